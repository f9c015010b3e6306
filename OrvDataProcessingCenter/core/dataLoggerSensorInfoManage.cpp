/*
 * Keeps the registry of online sensors, a second one for off-line sensors and a channel list per
 * device, all guarded by m_mutex. A report to updateSensorInfo is checked against the sensor table
 * and then adds, refreshes, replaces or removes one entry keyed by virtual channel, while
 * varNameManage is told of the variable that belongs to it. Channel state changes and the host
 * callback are collected in PendingWork and run by finish after the lock is released.
 * refreshSensorInfo feeds the off-line registry without posting. Look-ups mostly return copies, so
 * callers don't hold references into the guarded maps.
 */
#include "dataLoggerSensorInfoManage.h"
#include "orvDebug.h"

#include "GDMCalculatorManage.h"
#include "dataLoggerChannelStateManage.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerSensorDataBase.h"
#include "dataLoggerUnitConversion.h"
#include "dataLoggerVarNameManage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr uint32_t respirationSensorId = 194;
constexpr uint32_t companionTemperatureSensorId = 64;
constexpr int32_t companionVariableType = 7;
constexpr int32_t defaultDecimals = 2;
constexpr int32_t maxDecimals = 10;
constexpr uint32_t extraNameSensorType = 4;
constexpr uint32_t axisLoggerModel = 60;

// Sensors whose smoothing flag cannot be switched by the host.
const std::vector<uint32_t> fixedSmoothSensorIds{96, 97, 150, 154, 155};
const std::vector<uint32_t> photogateSensorIds{97, 150};

bool contains(const std::vector<uint32_t>& ids, uint32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool hasMVPrefix(const std::string& text)
{
    return text.size() > 2 && text.compare(0, 3, "mV:") == 0;
}

constexpr size_t mVTextLength = 23; // "mV:" and ten hexadecimal pairs

int32_t hexPair(const std::string& text, size_t pos)
{
    // The digit check is needed because std::stoi alone would accept texts such as "+5" or "5g". A
    // pair cut short by the end of the text fails it too. "1A" gives 26.
    const std::string pair = text.substr(pos, 2);
    if (!std::isxdigit(static_cast<unsigned char>(pair[0]))
        || !std::isxdigit(static_cast<unsigned char>(pair[1])))
        throw std::invalid_argument("mV parameter text: not a hexadecimal pair: " + pair);
    return std::stoi(pair, nullptr, 16);
}

// Smallest non-negative key that the map does not hold.
template <typename Map>
int32_t smallestFreeKey(const Map& map)
{
    // With keys 0, 1 and 3 in use this returns 2, so gaps left by removed sensors are filled
    // first.
    int32_t key = 0;
    while (map.count(key))
        ++key;
    return key;
}

// A sensor keeps its hardware channel number as virtual channel unless another entry already has
// it. With keys 0, 1 and 2 taken, channel 1 of a second device gets 3, while channel 5 stays 5.
template <typename Map>
int32_t virtualChannelFor(const Map& map, int32_t channel)
{
    return map.count(channel) ? smallestFreeKey(map) : channel;
}

// Scales the limits of every calibration item by its decimals.
void scaleParameters(std::vector<sensorParam>& items)
{
    // Divides in place, so it must run exactly once on freshly reported limits; a second pass
    // would shrink them again. With a multiple of 100, a maxValue of 2500 becomes 25. A multiple
    // of 0 leaves the limits as they are.
    for (sensorParam& item : items) {
        item.multiple = dataLoggerDataBaseConversion::powTen(item.decimal);
        if (item.multiple != 0) {
            item.maxValue /= item.multiple;
            item.minValue /= item.multiple;
        }
    }
}

void resetPhotogateChannel(int32_t virtualChannel)
{
    GDMCalculatorManage::getInstance()->setGDMChannel(virtualChannel);
}

// Returns a pointer into the map itself, or nullptr. Use it only while the map cannot change,
// which for the member maps means while m_mutex is held; findFirst copies the entry for use beyond
// that.
template <typename Map, typename Pred>
const RealSensorInfo* firstMatch(const Map& map, Pred pred)
{
    for (const auto& [key, sensor] : map) {
        if (pred(sensor))
            return &sensor;
    }
    return nullptr;
}

template <typename Map, typename Pred>
RealSensorInfo findFirst(const Map& map, Pred pred)
{
    const RealSensorInfo* found = firstMatch(map, pred);
    return found ? *found : RealSensorInfo{};
}

// The predicate refers to the caller's deviceMac instead of copying it, so it must not outlive
// that string. The cheap channel comparison comes before the text comparison.
auto onChannel(const std::string& deviceMac, int32_t channel)
{
    return [&deviceMac, channel](const RealSensorInfo& e) { return e.channel == channel && e.deviceMac == deviceMac; };
}

auto onChannelWithId(const std::string& deviceMac, int32_t channel, uint32_t sensorID)
{
    return [&deviceMac, channel, sensorID](const RealSensorInfo& e) {
        return e.channel == channel && e.sensorID == sensorID && e.deviceMac == deviceMac;
    };
}

} // namespace

dataLoggerSensorInfoManage::dataLoggerSensorInfoManage()
    : varNameManage(dataLoggerVarNameManage::getInstance())
{
}

dataLoggerSensorInfoManage* dataLoggerSensorInfoManage::getInstance()
{
    static dataLoggerSensorInfoManage instance;
    return &instance;
}

void dataLoggerSensorInfoManage::setCallbackFunction(Callback fn)
{
    callback.store(fn);
    varNameManage->setCallbackFunction(fn);
}

void dataLoggerSensorInfoManage::setSystemLanguage(const std::string& text)
{
    // An empty text keeps the current language. A new one affects only entries filled from the
    // table afterwards; sensors already registered keep the name and unit they have.
    if (text.empty())
        return;
    std::lock_guard lock(m_mutex);
    language = text;
}

sensorParam dataLoggerSensorInfoManage::decodeMVParameterText(const std::string& text)
{
    // Checked up front so that each hexPair below finds its two characters. Anything after the
    // first 23 characters is ignored.
    if (text.size() < mVTextLength)
        throw std::out_of_range("mV parameter text too short: " + text);
    sensorParam item;
    // Numbers are stored lowest byte first: two bytes for the AD values, three for the others. In
    // "mV:0000E803000000102700" highAD is E8 03, or 1000, and highValue is 10 27 00, or 10000.
    // With both low numbers 0, k becomes 10000 / 1000 = 10.
    item.lowAD = hexPair(text, 3) | hexPair(text, 5) << 8;
    item.highAD = hexPair(text, 7) | hexPair(text, 9) << 8;
    item.lowValue = hexPair(text, 11) | hexPair(text, 13) << 8 | hexPair(text, 15) << 16;
    item.highValue = hexPair(text, 17) | hexPair(text, 19) << 8 | hexPair(text, 21) << 16;
    item.offset = item.lowAD;
    item.multiple = 1;
    // Equal AD values would mean a division by zero, so the slope falls back to 1.
    item.k = item.highAD == item.lowAD ? 1.0
                                       : static_cast<double>(item.highValue - item.lowValue)
                                             / static_cast<double>(item.highAD - item.lowAD);
    item.b = 0.0;
    item.ismVParam = true;
    return item;
}

// ---- posting -----------------------------------------------------------------

void dataLoggerSensorInfoManage::post()
{
    if (const Callback fn = callback.load()) {
        // The callback gets a copy and runs without the lock, so a slow receiver doesn't block
        // other threads and can call the look-ups here. The copy dies when the call returns, so a
        // receiver that needs the data later has to copy it. Without a callback only the variable
        // names are updated.
        sensorInfoMapType snapshot;
        {
            std::lock_guard lock(m_mutex);
            snapshot = sensorInfoMap;
        }
        fn(CALLBACKTYPE_updateDataLoggerSensorInfo, &snapshot);
    }
    varNameManage->updateVarNames();
}

// Must be called without m_mutex, because post takes it.
void dataLoggerSensorInfoManage::finish(PendingWork& work)
{
    dataLoggerChannelStateManage* states = dataLoggerChannelStateManage::getInstance();
    // Removals go first because a replacement often reuses the number. If a sensor with id 194
    // replaces another on virtual channel 3, both lists contain 3, and the opposite order would
    // remove the new registration.
    for (const int32_t virtualChannel : work.removedChannels)
        states->removeChannel(virtualChannel);
    for (const int32_t virtualChannel : work.registeredChannels)
        states->registerChannel(virtualChannel);
    if (work.post)
        post();
}

// ---- table look-ups ----------------------------------------------------------

void dataLoggerSensorInfoManage::fillSensorInfoFromTable(RealSensorInfo& s) const
{
    // Runs with m_mutex held, since it reads language. An id without a row leaves the sensor as it
    // was passed in.
    const dataLoggerSensorDataBase* table = dataLoggerSensorDataBase::getInstance();
    const auto id = static_cast<int32_t>(s.sensorID);
    SensorDataBaseInfo row;
    if (!table->findSensorDataBaseInfo(id, row))
        return;

    const std::map<std::string, std::pair<std::string SensorDataBaseInfo::*, std::string SensorDataBaseInfo::*>>
        columns{
            {"zh", {&SensorDataBaseInfo::name_zh, &SensorDataBaseInfo::unit_zh}},
            {"ru", {&SensorDataBaseInfo::name_ru, &SensorDataBaseInfo::unit_ru}},
            {"pl", {&SensorDataBaseInfo::name_pl, &SensorDataBaseInfo::unit_pl}},
            {"pt", {&SensorDataBaseInfo::name_pt, &SensorDataBaseInfo::unit_pt}},
            {"vi", {&SensorDataBaseInfo::name_vi, &SensorDataBaseInfo::unit_vi}},
            {"uk", {&SensorDataBaseInfo::name_uk, &SensorDataBaseInfo::unit_uk}},
            {"bg", {&SensorDataBaseInfo::name_bg, &SensorDataBaseInfo::unit_bg}},
        };
    const auto column = columns.find(language);
    // A language without a column of its own, including "en", takes the English name and unit.
    std::string name = column == columns.end() ? row.name_en : row.*(column->second.first);
    std::string unit = column == columns.end() ? row.unit_en : row.*(column->second.second);

    if (s.sensorType == extraNameSensorType) {
        SensorDataBaseInfo extra;
        if (table->findExtraSensorName(id, extra)) {
            // The second table has no Ukrainian or Bulgarian names.
            const bool ownName = column != columns.end() && language != "uk" && language != "bg";
            name = ownName ? extra.*(column->second.first) : extra.name_en;
        }
        // For model 60 the axis letter is appended to whichever name was chosen above: channel 8
        // adds X, 9 adds Y and 10 adds Z. Other channels keep the plain name.
        if (s.deviceID == axisLoggerModel) {
            const std::map<int32_t, std::string> axes{{8, "X"}, {9, "Y"}, {10, "Z"}};
            if (const auto axis = axes.find(s.channel); axis != axes.end())
                name += axis->second;
        }
    }

    s.name = name;
    s.unit = unit;
    // Sensors without an entry in the unit table get a list holding just their own unit. The list
    // is thus never empty after this step, and switchUnit can check requests against it.
    s.unitList = table->getUnitNameList(id);
    if (s.unitList.empty())
        s.unitList = {unit};
    s.calLen = static_cast<uint32_t>(row.calc_type);
    // A calc_type of 3 sets flag 2, one of the two values that isControlSensor accepts.
    s.sensorFlags = row.calc_type == 3 ? 2 : 0;
}

// ---- reports from the codecs ---------------------------------------------------

void dataLoggerSensorInfoManage::updateSensorInfo(RealSensorInfo s)
{
    orvDebug("updateSensorInfo:%u\r\n", s.sensorID);
    const dataLoggerSensorDataBase* table = dataLoggerSensorDataBase::getInstance();
    SensorDataBaseInfo row;
    const bool known = table->findSensorDataBaseInfo(static_cast<int32_t>(s.sensorID), row);
    // An id the table doesn't know is dropped before anything changes, and nothing is posted. Id 0
    // passes, because it reports an empty channel and is used to remove the sensor there.
    if (s.sensorID != 0 && !known)
        return;
    if (s.sensorID > 0) {
        for (sensorParam& item : s.sensorParamList) {
            // Decimals above 10 are replaced by the table's value here, before scaleParameters
            // derives the divisor of the limits from them.
            if (item.decimal > maxDecimals)
                item.decimal = known ? row.decimal_num : defaultDecimals;
        }
    }

    PendingWork work;
    // Set for every report that gets this far, so the host is also told when an empty channel is
    // reported empty again.
    work.post = true;
    {
        std::lock_guard lock(m_mutex);
        sensorsChanged();
        // The map is keyed by virtual channel, which can differ from the hardware channel, so the
        // entry has to be searched by device and channel.
        const auto found = std::find_if(sensorInfoMap.begin(), sensorInfoMap.end(), [&s](const auto& entry) {
            return entry.second.deviceMac == s.deviceMac && entry.second.channel == s.channel;
        });
        if (found == sensorInfoMap.end()) {
            if (s.sensorID != 0)
                addSensorInfo(s, work);
        } else if (s.sensorID == 0) {
            removeSensorInfoLocked(found->first, work);
        } else if (s.sensorID == found->second.sensorID) {
            // The same sensor reporting again keeps its virtual channel, variable, selected unit
            // and smoothing flag; only its calibration items are renewed.
            refreshParameters(found->second, s, true);
        } else {
            // The old sensor is removed first so that its number is free again. A new sensor on
            // channel 2 then gets virtual channel 2 back if the old one had it, instead of the
            // smallest unused number.
            removeSensorInfoLocked(found->first, work);
            addSensorInfo(s, work);
        }
    }
    finish(work);
}

// Replaces the calibration items of a stored sensor by the reported ones. withUnits is true for
// online sensors, whose displayed limits and decimals must follow the unit the user selected, and
// false for off-line ones.
void dataLoggerSensorInfoManage::refreshParameters(RealSensorInfo& e, const RealSensorInfo& s, bool withUnits)
{
    e.sensorParamList = s.sensorParamList;
    e.paramIndex = s.paramIndex;
    // Has to come before the decimals are overridden below, because the divisor belongs to the
    // reported decimals. For id 13 switched to "mg/m³", the limits are scaled with the reported
    // decimals and only then does the item get 7.
    scaleParameters(e.sensorParamList);
    if (withUnits) {
        const dataLoggerUnitConversion* units = dataLoggerUnitConversion::getInstance();
        int32_t unitDecimal = -1;
        // The first unit of the list keeps the reported decimals. For another unit the table value
        // applies, and -1 means that none was found and the reported decimals stay.
        if (!e.unitList.empty() && e.unit != e.unitList.front())
            unitDecimal = dataLoggerSensorDataBase::getInstance()->getUnitDecimal(static_cast<int32_t>(e.sensorID),
                                                                                  e.unit);
        for (size_t i = 0; i < e.sensorParamList.size(); ++i) {
            sensorParam& item = e.sensorParamList[i];
            if (unitDecimal >= 0)
                item.decimal = unitDecimal;
            // The variable has one decimals setting, so it follows the selected calibration item
            // and ignores the others.
            if (static_cast<int32_t>(i) == e.paramIndex)
                varNameManage->setVarDecimalNum(e.varName, item.decimal);
            item.lowReal = units->convertUnit(e, item.minValue);
            item.highReal = units->convertUnit(e, item.maxValue);
        }
    }
    dataLoggerDataBaseConversion::getInstance()->setKValue(e);
}

// Expects m_mutex to be held and the device channel to have no entry yet. The argument is a
// private copy that is completed step by step and then moved into the map.
void dataLoggerSensorInfoManage::addSensorInfo(RealSensorInfo s, PendingWork& work)
{
    const int32_t v = virtualChannelFor(sensorInfoMap, s.channel);
    s.virtualChannel = static_cast<uint32_t>(v);
    s.dataSmooth = contains(noSmoothSensorIds, s.sensorID) ? false : defaultDataSmooth;
    fillSensorInfoFromTable(s);
    varNameManage->creatVarName(s);
    // Needs the variable name, so it has to follow creatVarName. With an empty name no companion
    // variable is made.
    createTemperatureVariable(s.sensorID, s.varName, v);
    scaleParameters(s.sensorParamList);
    for (sensorParam& item : s.sensorParamList) {
        // A new sensor starts in its table unit, so the displayed limits equal the scaled ones
        // without conversion.
        item.lowReal = item.minValue;
        item.highReal = item.maxValue;
    }
    dataLoggerDataBaseConversion::getInstance()->setKValue(s);
    // The id is saved because s must not be read again after the move in the next line.
    const uint32_t sensorID = s.sensorID;
    sensorInfoMap[v] = std::move(s);
    sensorsChanged();
    // Only noted here; finish does the registration once the lock is released.
    if (sensorID == respirationSensorId)
        work.registeredChannels.push_back(v);
}

void dataLoggerSensorInfoManage::createTemperatureVariable(uint32_t sensorID, const std::string& sourceVar,
                                                           int32_t virtualChannel)
{
    // Only ids 203 and 99 get a companion variable.
    if ((sensorID != 203 && sensorID != 99) || sourceVar.empty())
        return;
    // A scratch sensor, never stored, used to fetch the name and unit of id 64 in the current
    // language.
    RealSensorInfo temperature;
    temperature.sensorID = companionTemperatureSensorId;
    fillSensorInfoFromTable(temperature);
    variableNameInfo companion;
    // The virtual channel makes the name distinct: a sensor on virtual channel 3 gets "Temp3".
    companion.varName = "Temp" + std::to_string(virtualChannel);
    companion.name = temperature.name;
    companion.unit = temperature.unit;
    companion.decimalNum = 1;
    companion.type = companionVariableType;
    // This link, together with type 7, is how deleteAliasVariables finds the companion when its
    // source sensor is removed.
    companion.relatedVariableList = {sourceVar};
    varNameManage->addPersonVar(companion);
}

void dataLoggerSensorInfoManage::refreshSensorInfo(RealSensorInfo s)
{
    // Unlike in updateSensorInfo, id 0 removes nothing here; off-line entries go only when another
    // sensor takes their channel or removeOffLineSensorInfo is called.
    if (s.sensorID == 0)
        return;
    std::lock_guard lock(m_mutex);
    const auto entry = offLineChannels.find({s.deviceMac, s.channel});
    if (entry != offLineChannels.end()) {
        RealSensorInfo& kept = offLineSensorInfoMap.at(entry->second);
        if (kept.sensorID == s.sensorID) {
            refreshParameters(kept, s, false);
            return;
        }
        removeOffLineSensorLocked(entry);
    }
    addOffLineSensorInfo(std::move(s));
}

void dataLoggerSensorInfoManage::removeOffLineSensorLocked(
    std::map<std::pair<std::string, int32_t>, int32_t>::iterator entry)
{
    // offLineChannels maps device and channel to a key of offLineSensorInfoMap, and each index
    // entry must have its sensor. Both are erased together, because other methods use at() and
    // would throw on a missing key. The variable is deleted first, while its name can still be
    // read.
    const auto sensor = offLineSensorInfoMap.find(entry->second);
    varNameManage->deleteOffLineVarName(sensor->second.varName);
    offLineSensorInfoMap.erase(sensor);
    offLineChannels.erase(entry);
}

void dataLoggerSensorInfoManage::addOffLineSensorInfo(RealSensorInfo s)
{
    // Off-line sensors are numbered within their own map, so an off-line and an online sensor can
    // have the same virtual channel.
    const int32_t v = virtualChannelFor(offLineSensorInfoMap, s.channel);
    offLineChannels[{s.deviceMac, s.channel}] = v;
    s.virtualChannel = static_cast<uint32_t>(v);
    fillSensorInfoFromTable(s);
    varNameManage->creatVarName_OffLine(s);
    scaleParameters(s.sensorParamList);
    for (sensorParam& item : s.sensorParamList) {
        item.lowReal = item.minValue;
        item.highReal = item.maxValue;
    }
    dataLoggerDataBaseConversion::getInstance()->setKValue(s);
    offLineSensorInfoMap[v] = std::move(s);
}

void dataLoggerSensorInfoManage::updateChannelSensorInfo(std::string deviceMac, RealSensorInfo& s)
{
    if (s.sensorID == 0)
        return;
    std::lock_guard lock(m_mutex);
    // Sensor and mV text may arrive in either order. A text that came first is decoded and added
    // here; if the sensor came first, setDeviceMVParameterText adds the item. The caller's s
    // receives the item as well. A malformed text throws before the channel list is touched.
    const auto text = mVParameterText.find(deviceMac);
    if (text != mVParameterText.end() && hasMVPrefix(text->second))
        s.sensorParamList.push_back(decodeMVParameterText(text->second));
    std::vector<RealSensorInfo>& sensors = deviceChannelSensorMap[deviceMac];
    // Id and channel together identify an entry, so two different sensors reported on the same
    // channel stand side by side.
    const auto same = std::find_if(sensors.begin(), sensors.end(), [&s](const RealSensorInfo& e) {
        return e.sensorID == s.sensorID && e.channel == s.channel;
    });
    if (same != sensors.end())
        *same = s;
    else
        sensors.push_back(s);
}

void dataLoggerSensorInfoManage::setDeviceMVParameterText(std::string deviceMac, std::string text)
{
    std::lock_guard lock(m_mutex);
    // emplace keeps a text already stored for the device, and the item below is decoded from the
    // stored one.
    const std::string& stored = mVParameterText.emplace(deviceMac, std::move(text)).first->second;
    const auto device = deviceChannelSensorMap.find(deviceMac);
    if (device == deviceChannelSensorMap.end())
        return;
    // A text without the "mV:" prefix yields a default item, which is still appended to each
    // sensor of the device.
    const sensorParam item = hasMVPrefix(stored) ? decodeMVParameterText(stored) : sensorParam{};
    for (RealSensorInfo& sensor : device->second)
        sensor.sensorParamList.push_back(item);
}

std::vector<RealSensorInfo> dataLoggerSensorInfoManage::getDeviceChannels(const std::string& deviceMac) const
{
    std::lock_guard lock(m_mutex);
    const auto it = deviceChannelSensorMap.find(deviceMac);
    return it == deviceChannelSensorMap.end() ? std::vector<RealSensorInfo>{} : it->second;
}

// ---- look-ups ------------------------------------------------------------------

RealSensorInfo dataLoggerSensorInfoManage::findSensorInfo(int32_t virtualChannel) const
{
    std::lock_guard lock(m_mutex);
    const auto it = sensorInfoMap.find(virtualChannel);
    return it == sensorInfoMap.end() ? RealSensorInfo{} : it->second;
}

RealSensorInfo dataLoggerSensorInfoManage::findChannelSensorInfo(const std::string& deviceMac, int32_t channel) const
{
    std::lock_guard lock(m_mutex);
    return findFirst(sensorInfoMap, onChannel(deviceMac, channel));
}

// Takes no lock, because it searches a map that the caller owns, such as a snapshot. The pointer
// is valid as long as that map is neither changed nor destroyed.
const RealSensorInfo* dataLoggerSensorInfoManage::findDeviceChannelSensor(const sensorInfoMapType& sensors,
                                                                          const std::string& deviceMac,
                                                                          int32_t channel, uint32_t sensorID)
{
    return firstMatch(sensors, onChannelWithId(deviceMac, channel, sensorID));
}

RealSensorInfo dataLoggerSensorInfoManage::findDeviceChannelSensorInfo(const std::string& deviceMac, int32_t channel,
                                                                       uint32_t sensorID) const
{
    std::lock_guard lock(m_mutex);
    return findFirst(sensorInfoMap, onChannelWithId(deviceMac, channel, sensorID));
}

uint32_t dataLoggerSensorInfoManage::findChannelSensorID(const std::string& deviceMac, int32_t channel) const
{
    std::lock_guard lock(m_mutex);
    const RealSensorInfo* found = firstMatch(sensorInfoMap, onChannel(deviceMac, channel));
    return found ? found->sensorID : 0;
}

RealSensorInfo dataLoggerSensorInfoManage::findSensorInfoByName(const std::string& varName) const
{
    // Without this check an empty name would match the first sensor whose variable name is empty.
    if (varName.empty())
        return RealSensorInfo{};
    std::lock_guard lock(m_mutex);
    return findFirst(sensorInfoMap, [&](const RealSensorInfo& e) { return e.varName == varName; });
}

RealSensorInfo dataLoggerSensorInfoManage::findOffLineSensorInfoByName(const std::string& varName) const
{
    if (varName.empty())
        return RealSensorInfo{};
    std::lock_guard lock(m_mutex);
    return findFirst(offLineSensorInfoMap, [&](const RealSensorInfo& e) { return e.varName == varName; });
}

RealSensorInfo dataLoggerSensorInfoManage::findOffLineDeviceChannelSensorInfo(const std::string& deviceMac,
                                                                              int32_t channel,
                                                                              uint32_t sensorID) const
{
    std::lock_guard lock(m_mutex);
    const auto entry = offLineChannels.find({deviceMac, channel});
    if (entry == offLineChannels.end())
        return RealSensorInfo{};
    // The index leads straight to the one sensor on this channel; a different id there counts as
    // not found.
    const RealSensorInfo& sensor = offLineSensorInfoMap.at(entry->second);
    return sensor.sensorID == sensorID ? sensor : RealSensorInfo{};
}

RealSensorInfo dataLoggerSensorInfoManage::findDeviceSensorInfo(const std::string& deviceMac, uint32_t sensorID) const
{
    std::lock_guard lock(m_mutex);
    const auto device = deviceChannelSensorMap.find(deviceMac);
    if (device == deviceChannelSensorMap.end())
        return RealSensorInfo{};
    // Searches the list filled by updateChannelSensorInfo, not the online map. If the device has
    // several sensors with this id, the one reported first is returned.
    for (const RealSensorInfo& e : device->second) {
        if (e.sensorID == sensorID)
            return e;
    }
    return RealSensorInfo{};
}

sensorInfoMapType dataLoggerSensorInfoManage::getOnlineSensorInfoMap() const
{
    std::lock_guard lock(m_mutex);
    return sensorInfoMap;
}

std::shared_ptr<const sensorInfoMapType> dataLoggerSensorInfoManage::onlineSensorsSnapshot() const
{
    std::lock_guard lock(m_mutex);
    // Callers share one immutable copy, which is made only when none is held. Someone still
    // holding an earlier snapshot keeps it unchanged through the shared pointer.
    if (!onlineSnapshot)
        onlineSnapshot = std::make_shared<const sensorInfoMapType>(sensorInfoMap);
    return onlineSnapshot;
}

const sensorInfoMapType* dataLoggerSensorInfoManage::getSensorInfoMap(const std::string* deviceMac) const
{
    // Each thread has its own buffer, so the returned pointer needs no freeing. The next call on
    // the same thread overwrites the content, even when it asks for another device.
    thread_local sensorInfoMapType snapshot;
    std::lock_guard lock(m_mutex);
    if (!deviceMac || deviceMac->empty()) {
        snapshot = sensorInfoMap;
        return &snapshot;
    }
    snapshot.clear();
    for (const auto& [key, sensor] : sensorInfoMap) {
        if (sensor.deviceMac == *deviceMac)
            snapshot.emplace(key, sensor);
    }
    return &snapshot;
}

void dataLoggerSensorInfoManage::setOffLineSensorInfo(const std::string& deviceMac,
                                                      std::vector<RealSensorInfo>& sensors) const
{
    if (deviceMac.empty())
        return;
    std::lock_guard lock(m_mutex);
    sensors.clear();
    // Keys sort by device and then channel, so starting at the lowest possible channel finds the
    // first entry of the device. The sensors come out in ascending channel order. An empty
    // deviceMac has already returned with the caller's vector untouched.
    for (auto entry = offLineChannels.lower_bound({deviceMac, INT32_MIN});
         entry != offLineChannels.end() && entry->first.first == deviceMac; ++entry)
        sensors.push_back(offLineSensorInfoMap.at(entry->second));
}

bool dataLoggerSensorInfoManage::isControlSensor(const RealSensorInfo& s)
{
    return s.sensorID != 0 && (s.sensorFlags == 1 || s.sensorFlags == 2);
}

// ---- removal -------------------------------------------------------------------

void dataLoggerSensorInfoManage::deleteAliasVariables(const std::string& varName)
{
    for (const auto& [name, person] : varNameManage->getPersonVarMap()) {
        const auto& related = person.relatedVariableList;
        // Both conditions count: other personal variables that refer to the same source but have a
        // different type stay.
        if (person.type == companionVariableType
            && std::find(related.begin(), related.end(), varName) != related.end())
            varNameManage->removePersonVar(name);
    }
}

void dataLoggerSensorInfoManage::removeSensorInfoLocked(int32_t virtualChannel, PendingWork& work)
{
    // Expects m_mutex to be held; an unknown virtual channel is ignored. Everything that needs the
    // variable name happens before the erase, and the channel state is left to finish.
    const auto it = sensorInfoMap.find(virtualChannel);
    if (it == sensorInfoMap.end())
        return;
    resetPhotogateChannel(virtualChannel);
    deleteAliasVariables(it->second.varName);
    varNameManage->deleteVarName(it->second.varName);
    work.removedChannels.push_back(virtualChannel);
    sensorInfoMap.erase(it);
    sensorsChanged();
}

void dataLoggerSensorInfoManage::removeSensorInfo(int32_t virtualChannel)
{
    PendingWork work;
    {
        std::lock_guard lock(m_mutex);
        removeSensorInfoLocked(virtualChannel, work);
    }
    finish(work);
}

void dataLoggerSensorInfoManage::removeDeviceSensorInfo(const std::string& deviceMac, bool renumber)
{
    {
        std::lock_guard lock(m_mutex);
        sensorsChanged();
        for (auto it = sensorInfoMap.begin(); it != sensorInfoMap.end();) {
            if (it->second.deviceMac != deviceMac) {
                ++it;
                continue;
            }
            // Here the calculator channel is reset just for ids 97 and 150, whereas
            // removeSensorInfoLocked resets it for any sensor.
            if (contains(photogateSensorIds, it->second.sensorID))
                resetPhotogateChannel(it->first);
            deleteAliasVariables(it->second.varName);
            varNameManage->deleteVarNameOfLostLogger(it->second);
            // erase returns the following entry, so the loop advances only in the branch that
            // keeps a sensor.
            it = sensorInfoMap.erase(it);
        }
        deviceChannelSensorMap.erase(deviceMac);

        if (renumber) {
            // Refilling from an empty map lets sensors move back to their hardware numbers. If
            // channels 1 and 2 of the remaining device had been pushed to 0 and 3, they now get 1
            // and 2. On a clash, the sensor with the lower former number chooses first.
            sensorInfoMapType remaining;
            remaining.swap(sensorInfoMap);
            for (auto& [key, sensor] : remaining) {
                const int32_t v = virtualChannelFor(sensorInfoMap, sensor.channel);
                sensor.virtualChannel = static_cast<uint32_t>(v);
                variableNameInfo variable = varNameManage->getVarNameInfo(sensor.varName);
                // Updates the variable only if a record with this very name came back, so that no
                // record is written for a sensor without one.
                if (variable.varName == sensor.varName && !sensor.varName.empty()) {
                    variable.virtualChannel = v;
                    varNameManage->updateVarNameInfo(variable);
                }
                sensorInfoMap.emplace(v, std::move(sensor));
            }
        }
    }
    post();
}

void dataLoggerSensorInfoManage::removeOffLineSensorInfo(const std::string& deviceMac)
{
    std::lock_guard lock(m_mutex);
    auto entry = offLineChannels.lower_bound({deviceMac, INT32_MIN});
    // The increment happens before the call, so entry already points to the next element when the
    // current one is erased.
    while (entry != offLineChannels.end() && entry->first.first == deviceMac)
        removeOffLineSensorLocked(entry++);
}

// ---- host requests -------------------------------------------------------------

void dataLoggerSensorInfoManage::setSensorDataSmooth(int32_t virtualChannel, bool on)
{
    {
        std::lock_guard lock(m_mutex);
        const auto it = sensorInfoMap.find(virtualChannel);
        // Unknown channels and sensors with a fixed flag return here without a post.
        if (it == sensorInfoMap.end() || contains(fixedSmoothSensorIds, it->second.sensorID))
            return;
        orvDebug("setSensorDataSmooth1:%d", it->second.dataSmooth ? 1 : 0);
        it->second.dataSmooth = on;
        sensorsChanged();
        orvDebug("setSensorDataSmooth2:%d", it->second.dataSmooth ? 1 : 0);
    }
    post();
}

void dataLoggerSensorInfoManage::setSensorDefaultDataSmooth(bool on)
{
    {
        std::lock_guard lock(m_mutex);
        // Applies to sensors added later, while the loop overwrites the flags of those already
        // present, including flags set singly by setSensorDataSmooth.
        defaultDataSmooth = on;
        for (auto& [key, sensor] : sensorInfoMap)
            sensor.dataSmooth = on;
        sensorsChanged();
    }
    post();
}

void dataLoggerSensorInfoManage::switchUnit(int32_t virtualChannel, const std::string& unit)
{
    {
        std::lock_guard lock(m_mutex);
        const auto it = sensorInfoMap.find(virtualChannel);
        if (it == sensorInfoMap.end())
            return;
        RealSensorInfo& r = it->second;
        // Only units offered for this sensor are accepted; any other text is ignored and nothing
        // is posted.
        if (std::find(r.unitList.begin(), r.unitList.end(), unit) == r.unitList.end())
            return;
        r.unit = unit;
        sensorsChanged();
        varNameManage->setVarUnit(r.varName, unit);
        // Stays -1 for a sensor that has no unit table entry, and its decimals are then kept. With
        // the default table, switching id 105 from "g" to "m/s²" changes them from 3 to 2.
        const int32_t d = dataLoggerSensorDataBase::getInstance()->getUnitDecimal(static_cast<int32_t>(r.sensorID), unit);
        orvDebug("setSensorUnit id:%u,unit:%s,decimal:%d\r\n", r.sensorID, unit.c_str(), d);
        if (d >= 0)
            varNameManage->setVarDecimalNum(r.varName, d);
        const dataLoggerUnitConversion* units = dataLoggerUnitConversion::getInstance();
        for (sensorParam& item : r.sensorParamList) {
            // Always converts from minValue and maxValue, which a unit switch doesn't alter, so
            // rounding doesn't build up over repeated switches. r already carries the new unit at
            // this point.
            item.lowReal = units->convertUnit(r, item.minValue);
            item.highReal = units->convertUnit(r, item.maxValue);
            if (d >= 0)
                item.decimal = d;
        }
    }
    post();
}

void dataLoggerSensorInfoManage::setChannelSensorState(const std::string& deviceMac,
                                                       const std::vector<int32_t>& channels, int32_t state)
{
    setStateOfChannels(deviceMac, &channels, state);
}

void dataLoggerSensorInfoManage::setChannelState(const std::string& deviceMac, int32_t state)
{
    setStateOfChannels(deviceMac, nullptr, state);
}

// A null list means all channels of the device, while an empty list matches none.
void dataLoggerSensorInfoManage::setStateOfChannels(const std::string& deviceMac,
                                                    const std::vector<int32_t>* channels, int32_t state)
{
    bool changed = false;
    {
        std::lock_guard lock(m_mutex);
        for (auto& [key, sensor] : sensorInfoMap) {
            if (sensor.deviceMac != deviceMac
                || (channels && std::find(channels->begin(), channels->end(), sensor.channel) == channels->end()))
                continue;
            // Compared before the new state is written. Setting a state that every chosen channel
            // already has leaves changed false, and the host gets no post.
            changed = changed || sensor.channelState != state;
            sensor.channelState = state;
        }
        if (changed)
            sensorsChanged();
    }
    if (changed)
        post();
}
