#include "dataLoggerDatacalculate.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "FormulaCalculator.h"
#include "GDMCalculatorManage.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerDataMapBuilder.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerUnitConversion.h"
#include "dataLoggerVarNameManage.h"

#include <cstdio>
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

bool isPhotogate(uint32_t sensorID)
{
    return sensorID == 97 || sensorID == 150 || sensorID == 274;
}

// The extra value of a sample, as text.
[[gnu::noinline]] void setExtraValue(dataLoggerDataInfo &d, const std::string &name, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    dataLoggerDataMapBuilder::setExtraValue(d, name, text);
}

// The identity of a registered sensor's sample, its variable's number and
// its second reading, when the sensor has one, as its only extra value.
inline void describeSensorSample(dataLoggerDataInfo &d, const RealSensorInfo &s, int32_t varCount,
                                 const std::string &extraName, double extraValue)
{
    setText(d.vName, s.varName);
    d.channel = s.channel;
    d.virtualChannel = static_cast<int32_t>(s.virtualChannel);
    d.sensorID = s.sensorID;
    if (extraName.empty()) {
        if (!d.extraValues.empty())
            d.extraValues.clear();
    } else {
        setExtraValue(d, extraName, extraValue);
    }
    d.decimal = static_cast<uint32_t>(varCount);
}

// A sample of a registered sensor, without its value and raw values, for the
// calls that build their samples one by one.
dataLoggerDataInfo sensorSample(const RealSensorInfo &s, const std::vector<int32_t> &raw, int32_t varCount,
                                double &extraValue)
{
    dataLoggerDataInfo d;
    std::string extraName;
    extraValue = dataLoggerDataBaseConversion::getInstance()->convertTemperatureValue(s, raw, extraName);
    describeSensorSample(d, s, varCount, extraName, extraValue);
    return d;
}

// The number appended to a variable's base name; 0 for an unknown name.
int32_t varCountOf(const variableNameSnapshot &tables, const std::string &name)
{
    const variableNameInfo *v = tables.find(name);
    return v ? v->varCount : 0;
}

// A registered sensor with a variable: its readings become samples.
bool usable(const RealSensorInfo *s)
{
    return s && s->sensorID != 0 && !s->varName.empty();
}

// The sensor and variable tables of the frames, and the registered sensors
// of the channels of a logger with their variables, found once for each
// version of the tables: a stream of frames of one logger looks them up by
// channel and sensor id. The tables are taken again only after their
// managers changed them.
class SensorLookup
{
public:
    struct Entry {
        int32_t channel;
        int32_t sensorID;
        const RealSensorInfo *sensor; // null: not registered, or no variable
        int variable;                 // id in the variable tables, -1 for none
        int32_t varCount;
        dataLoggerDataBaseConversion::Prepared conversion;
        dataLoggerUnitConversion::Rule unit;
        bool photogate;         // its readings are gate edges
        bool millisecondIndex;  // sensor 96: the index of a reading is its time in ms
    };

    // The tables as they are now.
    void refresh()
    {
        const uint64_t sensorVersion = m_sensorManager->onlineSensorsVersion();
        const uint64_t variableVersion = m_names->snapshotVersion();
        if (m_sensors && sensorVersion == m_sensorVersion && m_tables && variableVersion == m_variableVersion)
            return;
        m_sensors = m_sensorManager->onlineSensorsSnapshot();
        m_tables = m_names->snapshot();
        m_sensorVersion = sensorVersion;
        m_variableVersion = variableVersion;
        forget();
    }
    const std::shared_ptr<const variableNameSnapshot> &variables() const { return m_tables; }

    // The entry of a reading; `logger`: the id of the logger every reading
    // of the frame is of, compared at its first reading, or null.
    const Entry &find(const dataLoggerRawData &r, const std::string *logger, bool first)
    {
        if (logger ? first && !sameText(*logger, m_deviceMac) : !sameText(r.deviceMac, m_deviceMac)) {
            m_deviceMac = r.deviceMac;
            forget();
        }
        // The entry the reading's channel had last, else any.
        const Entry *&slot = m_byChannel[static_cast<uint32_t>(r.channel) % channelSlots];
        if (slot && slot->channel == r.channel && slot->sensorID == r.sensorID)
            return *slot;
        for (const Entry &e : m_entries) {
            if (e.channel == r.channel && e.sensorID == r.sensorID) {
                slot = &e;
                return e;
            }
        }
        const RealSensorInfo *s = dataLoggerSensorInfoManage::findDeviceChannelSensor(
            *m_sensors, r.deviceMac, r.channel, static_cast<uint32_t>(r.sensorID));
        Entry e{r.channel, r.sensorID, usable(s) ? s : nullptr, -1, 0, {}, {}, false, false};
        if (e.sensor) {
            e.photogate = isPhotogate(s->sensorID);
            e.millisecondIndex = s->sensorID == 96;
            e.variable = m_tables->idOf(s->varName);
            e.varCount = e.variable >= 0 ? m_tables->records[static_cast<size_t>(e.variable)]->varCount : 0;
            e.conversion = dataLoggerDataBaseConversion::getInstance()->prepare(*s);
            e.unit = dataLoggerUnitConversion::getInstance()->ruleFor(*s);
        }
        if (m_entries.size() == m_entries.capacity())
            std::fill_n(m_byChannel, channelSlots, nullptr); // growing moves the entries
        slot = &m_entries.emplace_back(e);
        return *slot;
    }

private:
    void forget()
    {
        m_entries.clear();
        std::fill_n(m_byChannel, channelSlots, nullptr);
    }

    const dataLoggerSensorInfoManage *const m_sensorManager = dataLoggerSensorInfoManage::getInstance();
    const dataLoggerVarNameManage *const m_names = dataLoggerVarNameManage::getInstance();
    std::shared_ptr<const sensorInfoMapType> m_sensors;
    std::shared_ptr<const variableNameSnapshot> m_tables;
    uint64_t m_sensorVersion = 0;
    uint64_t m_variableVersion = 0;
    std::string m_deviceMac;
    std::vector<Entry> m_entries;
    static constexpr size_t channelSlots = 16;
    const Entry *m_byChannel[channelSlots] = {}; // an entry by the channel's low bits, or null
};

// Photogate time base: a rising edge stores its time as the variable's base
// and reads 0; any other reading is its time since that base.
void applyTimeBase(dataLoggerDataInfo &d)
{
    dataLoggerVarNameManage *names = dataLoggerVarNameManage::getInstance();
    d.GDMTime = d.value;
    if (d.valid) {
        names->setVarValue(d.vName, d.value, 0, 0);
        d.value = 0;
    } else {
        d.value -= names->getVarNameInfo(d.vName).reserve1;
    }
}

// A custom-variable sample computed from a sensor sample or a photogate
// result, written into a fresh sample of the builder.
void describeVariableSample(dataLoggerDataInfo &h, const variableNameInfo &w, double value, int64_t index)
{
    setText(h.vName, w.varName);
    h.channel = w.channel;
    h.virtualChannel = w.virtualChannel;
    h.value = value;
    h.pointIndex = index;
    h.decimal = static_cast<uint32_t>(w.varCount);
    h.valueList.clear();
    if (!h.extraValues.empty())
        h.extraValues.clear();
}

// Files each photogate result as a reading under its variable id, and the
// custom variables it completes.
void appendGateResults(const std::vector<GDMResult> &results, dataLoggerDataMapBuilder &result)
{
    dataLoggerVarNameManage *names = dataLoggerVarNameManage::getInstance();
    FormulaCalculator *formulas = FormulaCalculator::getInstance();
    for (const GDMResult &e : results) {
        dataLoggerDataInfo &g = result.append(e.socket);
        g.vName = e.varname;
        g.channel = e.socket;
        g.virtualChannel = e.socket;
        g.sensorID = static_cast<uint32_t>(e.kind);
        g.value = e.value;
        g.pointIndex = static_cast<int64_t>(e.time);
        g.GDMTime = e.time / 1000.0;
        g.valueList.clear();
        g.extraValues.clear();
        const uint32_t sensorID = g.sensorID;
        const int64_t pointIndex = g.pointIndex;

        for (const auto &[name, points] : formulas->addGDMVarValue(g.vName, g.GDMTime, g.value)) {
            const variableNameInfo w = names->getVarNameInfo(name);
            for (const auto &[time, value] : points) {
                dataLoggerDataInfo &h = result.append(w.virtualChannel);
                describeVariableSample(h, w, value, pointIndex);
                h.sensorID = sensorID;
                h.GDMTime = time;
            }
        }
    }
}

// One photogate edge through both calculator groups, in this order: the
// per-channel group, its synchronised sets, the gate-pair group. The
// manager's lock is held throughout, so no configuration changes the groups
// on the way.
void feedPhotogates(const dataLoggerDataInfo &d, dataLoggerDataMapBuilder &result)
{
    GDMCalculatorManage *gates = GDMCalculatorManage::getInstance();
    const auto lock = gates->lock();
    const uint8_t level = d.valid ? 1 : 0;
    GDMCalculatorGroup &channels = gates->channelGroup();
    const bool produced = channels.addGateSample(d.virtualChannel, d.GDMTime, level);
    if (channels.getSyncAllTime())
        channels.addChannelSamples(d.virtualChannel);
    if (channels.getSyncSomePhotoGate())
        channels.addGateSamples();
    if (produced)
        appendGateResults(channels.getResults(), result);

    GDMCalculatorGroup &pair = gates->pairGroup();
    if (pair.addGateSample(d.virtualChannel, d.GDMTime, level))
        appendGateResults(pair.getResults(), result);
}

void appendCustomVariables(const std::vector<VariablePoint> &points, dataLoggerDataMapBuilder &result)
{
    static const variableNameInfo unknown;
    for (const VariablePoint &p : points) {
        const variableNameInfo &w = p.variable ? *p.variable : unknown;
        describeVariableSample(result.append(w.virtualChannel), w, p.value, p.index);
    }
}

// What the frame loop keeps from frame to frame on its thread, with its room.
struct FrameScratch {
    FormulaCalculator &formulas = *FormulaCalculator::getInstance();
    SensorLookup sensors;
    dataLoggerDataMapBuilder result;
    std::vector<VariablePoint> points;
    std::string extraName;
};

// The frame loop proper. It gets its thread's scratch as a plain reference:
// in a shared library every look-up of thread storage is a call, which the
// compiler would otherwise repeat inside the loop (hence no
// interprocedural optimisation of this call either).
#if defined(__clang__)
[[gnu::noinline]]
#else
[[gnu::noipa]]
#endif
void calculateFrame(FrameScratch &scratch, const std::vector<dataLoggerRawData> &rawDataList,
                    const std::string *logger);

FrameScratch &threadScratch()
{
    thread_local FrameScratch scratch;
    return scratch;
}

} // namespace

void dataLoggerDatacalculate(const std::vector<dataLoggerRawData> &rawDataList)
{
    if (!rawDataList.empty())
        calculateFrame(threadScratch(), rawDataList, nullptr);
}

void dataLoggerDatacalculate(dataLoggerRawDataList &readings)
{
    const std::vector<dataLoggerRawData> &rawDataList = readings.readings();
    if (!rawDataList.empty())
        calculateFrame(threadScratch(), rawDataList, &readings.logger());
}

namespace {

// `logger`: the id every reading has, or null.
void calculateFrame(FrameScratch &scratch, const std::vector<dataLoggerRawData> &rawDataList,
                    const std::string *logger)
{
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    SensorLookup &sensors = scratch.sensors;
    dataLoggerDataMapBuilder &result = scratch.result;
    std::vector<VariablePoint> &points = scratch.points;
    std::string &extraName = scratch.extraName;
    // The sensors and variables as they are when the frame is handled.
    sensors.refresh();
    FormulaCalculator::FrameSession formulas(scratch.formulas, sensors.variables());
    result.start();
    try {
        for (const dataLoggerRawData &r : rawDataList) {
            const SensorLookup::Entry &found = sensors.find(r, logger, &r == rawDataList.data());
            if (!found.sensor)
                continue;
            const RealSensorInfo &s = *found.sensor;

            extraName.clear();
            const double extraValue = found.conversion.hasSecondReading()
                                          ? conversion->convertTemperatureValue(found.conversion, s, r.adValueList, extraName)
                                          : 0.0;
            const double value = conversion->convertRealValue(found.conversion, s, r.adValueList, r.index);
            // Every field is set here (those that may stay unset below first).
            dataLoggerDataInfo &d = result.appendToFill(static_cast<int32_t>(s.virtualChannel));
            d.triggered = 0;
            d.auxValue = 0.0;
            d.GDMTime = 0.0;
            describeSensorSample(d, s, found.varCount, extraName, extraValue);
            d.value = value;
            setRawValues(d.valueList, r.adValueList);
            dataLoggerDataBaseConversion::readingsAsRead(found.conversion, d.valueList);
            d.valid = r.bUpside;
            d.pointIndex = r.index;
            const bool photogate = found.photogate;
            if (photogate) {
                formulas.release(); // the time base is the variable-name manager's
                applyTimeBase(d);
            } else if (found.millisecondIndex) {
                d.GDMTime = static_cast<double>(d.pointIndex) / 1000.0;
            }
            d.auxValue = d.value;
            d.value = dataLoggerUnitConversion::convertUnit(found.unit, d.value);

            if (photogate) {
                const dataLoggerDataInfo gate = d; // the gate results are appended behind it
                feedPhotogates(gate, result);
                continue;
            }
            points.clear();
            try {
                formulas.sample(found.variable, d.pointIndex, d.value, extraValue, points);
            } catch (const std::out_of_range &e) {
                orvDebug("DataProcessingCenter::dataLoggerDatacalculate:personVar:%s", e.what());
            }
            if (!points.empty())
                appendCustomVariables(points, result);
        }
    } catch (const std::out_of_range &e) {
        orvDebug("DataProcessingCenter::dataLoggerDatacalculate:%s", e.what());
    }
    formulas.release();
    result.post();
}

} // namespace

void dataLoggerDatacalculate_OffLine(std::vector<dataLoggerRawData> rawDataList)
{
    dataLoggerSensorInfoManage *sensors = dataLoggerSensorInfoManage::getInstance();
    dataLoggerVarNameManage *names = dataLoggerVarNameManage::getInstance();
    dataLoggerDeviceManage *devices = dataLoggerDeviceManage::getInstance();
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();

    // Earlier records of each variable in this call.
    std::map<std::string, int64_t> counts;
    // The devices whose readings this call made, for their sinks.
    std::vector<std::string> made;
    try {
        for (dataLoggerRawData &r : rawDataList) {
            const RealSensorInfo s = sensors->findOffLineDeviceChannelSensorInfo(r.deviceMac, r.channel,
                                                                                 static_cast<uint32_t>(r.sensorID));
            if (s.sensorID == 0 || s.varName.empty()) {
                orvDebug("dataLoggerDatacalculate_OffLine rsInfo.sensorID is nULL:%d,%d\n", r.channel, r.sensorID);
                continue;
            }
            bool found = false;
            offlineExpData *experiment = devices->getOffLineExpObject(r.deviceMac, &found);
            if (!found) {
                orvDebug("OFFLINEEXPDATA NO OK\r\n");
                continue;
            }
            const auto [count, first] = counts.try_emplace(s.varName, 0);
            if (!first)
                ++count->second;
            const variableNameInfo v = names->getOffLineVarNameInfo(s.varName);

            double extraValue = 0.0;
            dataLoggerDataInfo d = sensorSample(s, r.adValueList, v.varCount, extraValue);
            d.value = s.deviceID == 60 ? r.adValueList.at(0) / 1000.0
                                       : conversion->convertRealValue(s, r.adValueList, r.index);
            d.valueList = std::move(r.adValueList);
            dataLoggerDataBaseConversion::readingsAsRead(s, d.valueList);
            d.auxValue = d.value;
            d.valid = r.bUpside;
            // The reserve field of the experiment object holds the number of
            // samples per offline block, fixed by the first block read back.
            const int64_t blockSamples = experiment->reserve;
            d.pointIndex = blockSamples > 0 && r.blockNumber > 0 ? r.blockNumber * blockSamples + count->second : r.index;
            if (isPhotogate(d.sensorID))
                applyTimeBase(d);
            experiment->data[d.channel].push_back(std::move(d));
            if (std::find(made.begin(), made.end(), r.deviceMac) == made.end())
                made.push_back(r.deviceMac);
        }

        if (!counts.empty()) {
            const auto &[name, count] = *counts.begin();
            const RealSensorInfo s = sensors->findOffLineSensorInfoByName(name);
            bool found = false;
            offlineExpData *experiment = devices->getOffLineExpObject(s.deviceMac, &found);
            if (found && experiment->reserve < 1)
                experiment->reserve = count + 1;
        }
    } catch (const std::out_of_range &e) {
        orvDebug("DataProcessingCenter::dataLoggerDatacalculate:%s\r\n", e.what());
    }
    // A device with a sink (a replayed record file) keeps none of them.
    for (const std::string &device : made)
        devices->handOffLineReadings(device);
}

void dataLoggerDatacalculateBatch(std::vector<dataLoggerSingleRawData> rawDataList)
{
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    const dataLoggerUnitConversion *units = dataLoggerUnitConversion::getInstance();
    FormulaCalculator *formulas = FormulaCalculator::getInstance();
    const std::shared_ptr<const sensorInfoMapType> sensorTable =
        dataLoggerSensorInfoManage::getInstance()->onlineSensorsSnapshot();
    const std::shared_ptr<const variableNameSnapshot> variables = dataLoggerVarNameManage::getInstance()->snapshot();

    dataLoggerDataMap result;
    try {
        for (dataLoggerSingleRawData &r : rawDataList) {
            const RealSensorInfo *found = dataLoggerSensorInfoManage::findDeviceChannelSensor(
                *sensorTable, r.deviceMac, r.channel, static_cast<uint32_t>(r.sensorID));
            // A reading of an unregistered sensor would land nameless on
            // virtual channel 0 and mix with that channel's samples.
            if (!usable(found))
                continue;
            const RealSensorInfo &s = *found;
            double extraValue = 0.0;
            dataLoggerDataInfo d = sensorSample(s, r.adValueList, varCountOf(*variables, s.varName), extraValue);
            d.value = conversion->convertRealValue(s, r.adValueList, 0);
            d.valueList = std::move(r.adValueList);
            dataLoggerDataBaseConversion::readingsAsRead(s, d.valueList);
            d.triggered = 1;
            d.auxValue = d.value;
            d.value = units->convertUnit(s, d.value);
            result[d.virtualChannel].push_back(std::move(d));
        }
        if (result.empty())
            return;

        // One row of custom variables per sample row of the sensor channels.
        const variableNameMap &personVars = variables->persons;
        std::vector<int32_t> sensorKeys;
        for (const auto &[key, samples] : result)
            sensorKeys.push_back(key);
        const std::size_t rows = result.begin()->second.size();
        for (std::size_t n = 0; n < rows; ++n) {
            try {
                for (int32_t key : sensorKeys) {
                    const dataLoggerDataInfo &sample = result.at(key).at(n);
                    formulas->setVarValue(sample.vName, sample.value);
                }
                const int64_t index = result.at(sensorKeys.front()).at(n).pointIndex;
                for (const auto &[name, w] : personVars) {
                    dataLoggerDataInfo h;
                    h.triggered = 1;
                    h.vName = w.varName;
                    h.value = formulas->evaluate(w.formula);
                    h.pointIndex = index;
                    result[-1].push_back(std::move(h));
                }
            } catch (const std::out_of_range &e) {
                orvDebug("DataProcessingCenter::dataLoggerDatacalculate:personVar:%s", e.what());
            }
            formulas->resetValues();
        }
    } catch (const std::out_of_range &e) {
        orvDebug("DataProcessingCenter::dataLoggerDatacalculate:%s", e.what());
        return;
    }
    DataProcessingCenter::getInstance()->postDataLoggerData(std::move(result));
}
