#include "dataLoggerDatacalculate.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "FormulaCalculator.h"
#include "GDMCalculatorManage.h"
#include "dataLoggerDataBaseConversion.h"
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

namespace {

bool isPhotogate(uint32_t sensorID)
{
    return sensorID == 97 || sensorID == 150 || sensorID == 274;
}

std::string formatValue(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// The sample of one reading of a registered sensor, without its value and
// raw values: the identity of the sensor and its second reading (also
// returned in extraValue).
dataLoggerDataInfo sensorSample(const RealSensorInfo &s, const std::vector<int32_t> &raw, int32_t varCount,
                                double &extraValue)
{
    dataLoggerDataInfo d;
    d.vName = s.varName;
    d.channel = s.channel;
    d.virtualChannel = static_cast<int32_t>(s.virtualChannel);
    d.sensorID = s.sensorID;
    std::string extraName;
    extraValue = dataLoggerDataBaseConversion::getInstance()->convertTemperatureValue(s, raw, extraName);
    if (!extraName.empty())
        d.extraValues.emplace(extraName, formatValue(extraValue));
    d.decimal = static_cast<uint32_t>(varCount);
    return d;
}

// The number appended to a variable's base name; 0 for an unknown name.
int32_t varCountOf(const variableNameSnapshot &tables, const std::string &name)
{
    const variableNameInfo *v = tables.find(name);
    return v ? v->varCount : 0;
}

// The registered sensor of each reading (nullptr for none), from one copy of
// the sensor table for the whole frame. Readings of one channel come in runs.
std::vector<const RealSensorInfo *> sensorsOf(const sensorInfoMapType &table,
                                              const std::vector<dataLoggerRawData> &rawDataList)
{
    std::vector<const RealSensorInfo *> found;
    found.reserve(rawDataList.size());
    const dataLoggerRawData *previous = nullptr;
    for (const dataLoggerRawData &r : rawDataList) {
        if (previous && previous->channel == r.channel && previous->sensorID == r.sensorID
            && previous->deviceMac == r.deviceMac) {
            found.push_back(found.back());
        } else {
            found.push_back(dataLoggerSensorInfoManage::findDeviceChannelSensor(table, r.deviceMac, r.channel,
                                                                                 static_cast<uint32_t>(r.sensorID)));
        }
        previous = &r;
    }
    return found;
}

// A registered sensor with a variable: its readings become samples.
bool usable(const RealSensorInfo *s)
{
    return s && s->sensorID != 0 && !s->varName.empty();
}

// Room in the result for the samples of every virtual channel of the frame.
void reserveSamples(const std::vector<const RealSensorInfo *> &sensors, dataLoggerDataMap &result)
{
    for (size_t i = 0; i < sensors.size(); ++i) {
        if (!usable(sensors[i]))
            continue;
        const auto key = static_cast<int32_t>(sensors[i]->virtualChannel);
        const auto [samples, added] = result.try_emplace(key);
        if (!added)
            continue;
        const auto count = std::count_if(sensors.begin() + static_cast<std::ptrdiff_t>(i), sensors.end(),
                                         [key](const RealSensorInfo *s) {
                                             return usable(s) && static_cast<int32_t>(s->virtualChannel) == key;
                                         });
        samples->second.reserve(static_cast<size_t>(count));
    }
}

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

// A custom-variable sample computed from a sensor sample or a photogate result.
dataLoggerDataInfo variableSample(const variableNameInfo &w, double value, int64_t index)
{
    dataLoggerDataInfo h;
    h.vName = w.varName;
    h.channel = w.channel;
    h.virtualChannel = w.virtualChannel;
    h.value = value;
    h.pointIndex = index;
    h.decimal = static_cast<uint32_t>(w.varCount);
    return h;
}

// Files each photogate result as a reading under its variable id, and the
// custom variables it completes.
void appendGateResults(const std::vector<GDMResult> &results, dataLoggerDataMap &result)
{
    dataLoggerVarNameManage *names = dataLoggerVarNameManage::getInstance();
    FormulaCalculator *formulas = FormulaCalculator::getInstance();
    for (const GDMResult &e : results) {
        dataLoggerDataInfo g;
        g.vName = e.varname;
        g.channel = e.socket;
        g.virtualChannel = e.socket;
        g.sensorID = static_cast<uint32_t>(e.kind);
        g.value = e.value;
        g.pointIndex = static_cast<int64_t>(e.time);
        g.GDMTime = e.time / 1000.0;
        result[e.socket].push_back(g);

        for (const auto &[name, points] : formulas->addGDMVarValue(g.vName, g.GDMTime, g.value)) {
            const variableNameInfo w = names->getVarNameInfo(name);
            for (const auto &[time, value] : points) {
                dataLoggerDataInfo h = variableSample(w, value, g.pointIndex);
                h.sensorID = g.sensorID;
                h.GDMTime = time;
                result[w.virtualChannel].push_back(std::move(h));
            }
        }
    }
}

// One photogate edge through both calculator groups, in this order: the
// per-channel group, its synchronised sets, the gate-pair group. The
// manager's lock is held throughout, so no configuration changes the groups
// on the way.
void feedPhotogates(const dataLoggerDataInfo &d, dataLoggerDataMap &result)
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

void appendCustomVariables(const variableNameSnapshot &tables, const std::string &name, int64_t index,
                           double value, double extraValue, dataLoggerDataMap &result)
{
    static const variableNameInfo unknown;
    const indexValueMap values =
        FormulaCalculator::getInstance()->calculateSample(tables, name, index, value, extraValue);
    for (const auto &[varName, points] : values) {
        const variableNameInfo *found = tables.find(varName);
        const variableNameInfo &w = found ? *found : unknown;
        for (const auto &[pointIndex, pointValue] : points)
            result[w.virtualChannel].push_back(variableSample(w, pointValue, pointIndex));
    }
}

} // namespace

void dataLoggerDatacalculate(std::vector<dataLoggerRawData> rawDataList)
{
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    const dataLoggerUnitConversion *units = dataLoggerUnitConversion::getInstance();
    // The sensors and variables as they are when the frame is handled.
    const std::shared_ptr<const sensorInfoMapType> sensorTable =
        dataLoggerSensorInfoManage::getInstance()->onlineSensorsSnapshot();
    const std::shared_ptr<const variableNameSnapshot> variables = dataLoggerVarNameManage::getInstance()->snapshot();

    dataLoggerDataMap result;
    try {
        const std::vector<const RealSensorInfo *> sensors = sensorsOf(*sensorTable, rawDataList);
        reserveSamples(sensors, result);
        const RealSensorInfo *previous = nullptr;
        int32_t varCount = 0;
        for (size_t i = 0; i < rawDataList.size(); ++i) {
            dataLoggerRawData &r = rawDataList[i];
            if (!usable(sensors[i]))
                continue;
            const RealSensorInfo &s = *sensors[i];
            if (&s != previous)
                varCount = varCountOf(*variables, s.varName);
            previous = &s;

            double extraValue = 0.0;
            dataLoggerDataInfo d = sensorSample(s, r.adValueList, varCount, extraValue);
            d.value = conversion->convertRealValue(s, r.adValueList, r.index);
            d.valueList = std::move(r.adValueList);
            d.valid = r.bUpside;
            d.pointIndex = r.index;
            if (isPhotogate(d.sensorID))
                applyTimeBase(d);
            else if (d.sensorID == 96)
                d.GDMTime = static_cast<double>(d.pointIndex) / 1000.0;
            d.auxValue = d.value;
            d.value = units->convertUnit(s, d.value);

            if (isPhotogate(d.sensorID)) {
                result[d.virtualChannel].push_back(d);
                feedPhotogates(d, result);
                continue;
            }
            const double value = d.value;
            const int64_t index = d.pointIndex;
            result[d.virtualChannel].push_back(std::move(d));
            try {
                appendCustomVariables(*variables, s.varName, index, value, extraValue, result);
            } catch (const std::out_of_range &e) {
                orvDebug("DataProcessingCenter::dataLoggerDatacalculate:personVar:%s", e.what());
            }
        }
    } catch (const std::out_of_range &e) {
        orvDebug("DataProcessingCenter::dataLoggerDatacalculate:%s", e.what());
    }
    // Channels reserved for readings that all failed stay out of the result.
    std::erase_if(result, [](const auto &entry) { return entry.second.empty(); });
    if (!result.empty())
        DataProcessingCenter::getInstance()->postDataLoggerData(std::move(result));
}

void dataLoggerDatacalculate_OffLine(std::vector<dataLoggerRawData> rawDataList)
{
    dataLoggerSensorInfoManage *sensors = dataLoggerSensorInfoManage::getInstance();
    dataLoggerVarNameManage *names = dataLoggerVarNameManage::getInstance();
    dataLoggerDeviceManage *devices = dataLoggerDeviceManage::getInstance();
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();

    // Earlier records of each variable in this call.
    std::map<std::string, int64_t> counts;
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
            d.auxValue = d.value;
            d.valid = r.bUpside;
            // The reserve field of the experiment object holds the number of
            // samples per offline block, fixed by the first block read back.
            const int64_t blockSamples = experiment->reserve;
            d.pointIndex = blockSamples > 0 && r.blockNumber > 0 ? r.blockNumber * blockSamples + count->second : r.index;
            if (isPhotogate(d.sensorID))
                applyTimeBase(d);
            experiment->data[d.channel].push_back(std::move(d));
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
