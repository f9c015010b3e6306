#include "dataLoggerDatacalculate.h"

#include "DataProcessingCenter.h"
#include "FormulaCalculator.h"
#include "GDMCalculatorManage.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerUnitConversion.h"
#include "dataLoggerVarNameManage.h"

#include <cstdio>
#include <map>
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

// The sample of one reading of a registered sensor, without its value: the
// identity of the sensor, its second reading (also returned in extraValue)
// and the raw values.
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
    d.valueList = raw;
    return d;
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

// Appends the results of a photogate processor and the custom variables they
// complete.
void appendGateResults(const std::vector<GDMResultItem> &items, dataLoggerDataMap &result)
{
    dataLoggerVarNameManage *names = dataLoggerVarNameManage::getInstance();
    FormulaCalculator *formulas = FormulaCalculator::getInstance();
    for (const GDMResultItem &e : items) {
        dataLoggerDataInfo g;
        g.vName = e.calculatorName;
        g.channel = e.calculatorId;
        g.virtualChannel = e.calculatorId;
        g.sensorID = static_cast<uint32_t>(e.typeId);
        g.value = e.value;
        g.pointIndex = static_cast<int64_t>(e.time);
        g.GDMTime = e.time / 1000.0;
        result[e.calculatorId].push_back(g);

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

void feedPhotogates(const dataLoggerDataInfo &d, dataLoggerDataMap &result)
{
    GDMCalculatorManage *gates = GDMCalculatorManage::getInstance();
    GDMCalculatorProcessor &single = gates->singleGate();
    const bool ok = single.addGateSample(d.virtualChannel, d.GDMTime, d.valid);
    if (single.channelSamplesEnabled)
        single.addChannelSamples(d.virtualChannel);
    if (single.gateSamplesEnabled)
        single.addGateSamples();
    if (ok)
        appendGateResults(single.getResults(), result);

    GDMCalculatorProcessor &pair = gates->gatePair();
    if (pair.addGateSample(d.virtualChannel, d.GDMTime, d.valid))
        appendGateResults(pair.getResults(), result);
}

void appendCustomVariables(const dataLoggerDataInfo &d, double extraValue, dataLoggerDataMap &result)
{
    dataLoggerVarNameManage *names = dataLoggerVarNameManage::getInstance();
    const indexValueMap values =
        FormulaCalculator::getInstance()->calculateSample(d.vName, d.pointIndex, d.value, extraValue);
    for (const auto &[name, points] : values) {
        const variableNameInfo w = names->getVarNameInfo(name);
        for (const auto &[index, value] : points)
            result[w.virtualChannel].push_back(variableSample(w, value, index));
    }
}

} // namespace

void dataLoggerDatacalculate(std::vector<dataLoggerRawData> rawDataList)
{
    dataLoggerSensorInfoManage *sensors = dataLoggerSensorInfoManage::getInstance();
    dataLoggerVarNameManage *names = dataLoggerVarNameManage::getInstance();
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    const dataLoggerUnitConversion *units = dataLoggerUnitConversion::getInstance();

    dataLoggerDataMap result;
    try {
        for (const dataLoggerRawData &r : rawDataList) {
            const RealSensorInfo s = sensors->findDeviceChannelSensorInfo(r.deviceMac, r.channel,
                                                                          static_cast<uint32_t>(r.sensorID));
            if (s.sensorID == 0 || s.varName.empty())
                continue;
            const variableNameInfo v = names->getVarNameInfo(s.varName);

            double extraValue = 0.0;
            dataLoggerDataInfo d = sensorSample(s, r.adValueList, v.varCount, extraValue);
            d.value = conversion->convertRealValue(s, r.adValueList, r.index);
            d.valid = r.bUpside;
            d.pointIndex = r.index;
            if (isPhotogate(d.sensorID))
                applyTimeBase(d);
            else if (d.sensorID == 96)
                d.GDMTime = static_cast<double>(d.pointIndex) / 1000.0;
            d.auxValue = d.value;
            d.value = units->convertUnit(s, d.value);
            result[d.virtualChannel].push_back(d);

            if (isPhotogate(d.sensorID)) {
                feedPhotogates(d, result);
                continue;
            }
            try {
                appendCustomVariables(d, extraValue, result);
            } catch (const std::out_of_range &e) {
                std::printf("DataProcessingCenter::dataLoggerDatacalculate:personVar:%s", e.what());
            }
        }
    } catch (const std::out_of_range &e) {
        std::printf("DataProcessingCenter::dataLoggerDatacalculate:%s", e.what());
    }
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
        for (const dataLoggerRawData &r : rawDataList) {
            const RealSensorInfo s = sensors->findOffLineDeviceChannelSensorInfo(r.deviceMac, r.channel,
                                                                                 static_cast<uint32_t>(r.sensorID));
            if (s.sensorID == 0 || s.varName.empty()) {
                std::printf("dataLoggerDatacalculate_OffLine rsInfo.sensorID is nULL:%d,%d\n", r.channel, r.sensorID);
                continue;
            }
            bool found = false;
            offlineExpData *experiment = devices->getOffLineExpObject(r.deviceMac, &found);
            if (!found) {
                std::printf("OFFLINEEXPDATA NO OK\r\n");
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
        std::printf("DataProcessingCenter::dataLoggerDatacalculate:%s\r\n", e.what());
    }
}

void dataLoggerDatacalculateBatch(std::vector<dataLoggerSingleRawData> rawDataList)
{
    dataLoggerSensorInfoManage *sensors = dataLoggerSensorInfoManage::getInstance();
    dataLoggerVarNameManage *names = dataLoggerVarNameManage::getInstance();
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    const dataLoggerUnitConversion *units = dataLoggerUnitConversion::getInstance();
    FormulaCalculator *formulas = FormulaCalculator::getInstance();

    dataLoggerDataMap result;
    try {
        for (const dataLoggerSingleRawData &r : rawDataList) {
            const RealSensorInfo s = sensors->findDeviceChannelSensorInfo(r.deviceMac, r.channel,
                                                                          static_cast<uint32_t>(r.sensorID));
            // A reading of an unregistered sensor would land nameless on
            // virtual channel 0 and mix with that channel's samples.
            if (s.sensorID == 0 || s.varName.empty())
                continue;
            const variableNameInfo v = names->getVarNameInfo(s.varName);
            double extraValue = 0.0;
            dataLoggerDataInfo d = sensorSample(s, r.adValueList, v.varCount, extraValue);
            d.value = conversion->convertRealValue(s, r.adValueList, 0);
            d.triggered = 1;
            d.auxValue = d.value;
            d.value = units->convertUnit(s, d.value);
            result[d.virtualChannel].push_back(std::move(d));
        }
        if (result.empty())
            return;

        // One row of custom variables per sample row of the sensor channels.
        const variableNameMap personVars = names->getPersonVarMap();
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
                std::printf("DataProcessingCenter::dataLoggerDatacalculate:personVar:%s", e.what());
            }
            formulas->resetValues();
        }
    } catch (const std::out_of_range &e) {
        std::printf("DataProcessingCenter::dataLoggerDatacalculate:%s", e.what());
        return;
    }
    DataProcessingCenter::getInstance()->postDataLoggerData(std::move(result));
}
