// Photogate results end to end: loggersim with photogates on a
// pseudo-terminal named in SerialPort.ini of a temporary program folder, the
// real facade, serial transport, main-family codec, data calculation and
// photogate calculators behind it. The test configures the photogates through
// the facade as the photogate page does and compares the results it gets in
// the facade's signals with the ones the gate schedule stands for.

#include "LoggersimOnSerial.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A pass of a flag through a gate, in µs since the start of the collection.
struct Pass {
    int64_t blockedUs;
    int64_t restoredUs;

    double middleMs() const { return (blockedUs + restoredUs) / 2000.0; }
};

QString edgesOption(const std::vector<Pass>& passes)
{
    QStringList times;
    for (const Pass& p : passes)
        times << QString::number(p.blockedUs) << QString::number(p.restoredUs);
    return "edges:" + times.join(',');
}

GDMLabelInfo calculator(const std::string& className, std::vector<GDMParamInfo> params = {})
{
    GDMLabelInfo entry;
    entry.className = className;
    entry.paramList = std::move(params);
    return entry;
}

class PhotogateEndToEnd : public LoggersimOnSerial {
protected:
    // Starts loggersim with the photogates' schedules, opens it through the
    // facade and returns the virtual channels of its photogates by logger
    // channel (empty on failure).
    std::map<int32_t, int32_t> openLogger(const QStringList& arguments, size_t sensors)
    {
        if (!openLoggersim(arguments))
            return {};
        if (!waitUntil([&] { return !seen.status.empty() && seen.status.back().deviceType == 41; }, 10000)) {
            ADD_FAILURE() << "the logger on " << devicePath.toStdString() << " was not identified";
            return {};
        }
        deviceMac = seen.status.back().deviceMac;
        facade->getSensorInfo(deviceMac);
        if (!waitUntil([&] { return !seen.sensorInfo.empty() && seen.sensorInfo.back().size() == sensors; }, 5000)) {
            ADD_FAILURE() << "the photogates were not reported";
            return {};
        }
        std::map<int32_t, int32_t> gates;
        for (const auto& [key, sensor] : seen.sensorInfo.back()) {
            EXPECT_EQ(sensor.sensorID, 97u);
            gates[sensor.channel] = key;
        }
        return gates;
    }

    // Configures the photogates and waits for their variables.
    void configure(const ::setGDM& record, const std::vector<std::string>& variables)
    {
        seen.varNames.clear();
        facade->setGDM(record);
        ASSERT_TRUE(waitUntil(
            [&] {
                if (seen.varNames.empty())
                    return false;
                for (const std::string& name : variables)
                    if (!seen.varNames.back().count(name))
                        return false;
                return true;
            },
            5000))
            << "the photogate variables were not announced";
        for (const std::string& name : variables)
            EXPECT_EQ(seen.varNames.back().at(name).type, 2) << name;
    }

    // Starts the collection and waits for `count` readings under each key.
    void collect(const std::vector<int32_t>& keys, size_t count, int ms)
    {
        facade->startContinuouslyCollect({});
        const bool complete = waitUntil(
            [&] {
                for (int32_t key : keys)
                    if (!seen.byKey.count(key) || seen.byKey.at(key).size() < count)
                        return false;
                return true;
            },
            ms);
        facade->stopCollect(deviceMac);
        ASSERT_TRUE(complete) << "results so far: " << seen.byKey.size() << " keys";
        ASSERT_TRUE(seen.drain(facade, deviceMac)) << "no answer after the stop"; // what more came is counted
    }

};

} // namespace

TEST_F(PhotogateEndToEnd, BlockedTimesAndSpeedsOfOneGate)
{
    const std::vector<Pass> passes = {{200000, 212500}, {600000, 605000}, {1000000, 1025000}};
    const auto gates = openLogger({"--sensors", "97", "--gate", edgesOption(passes)}, 1);
    ASSERT_EQ(gates.size(), 1u);
    const int32_t c = gates.at(1);
    const std::string t = "t" + std::to_string(c);
    const std::string v = "v" + std::to_string(c);
    const int32_t tId = 50 * c + 50;
    const int32_t vId = 50 * c + 52;

    ::setGDM record;
    record.ASocket = c;
    record.BSocket = -1;
    record.configInfos = {calculator("TGDMCalc_A_BlockedTime_Normal"),
                          calculator("TGDMCalc_A_Speed_I", {{1, "", "Width", "cm", "", 3, 1.0}})};
    configure(record, {t, v});

    variableNameInfo scaled;
    scaled.varName = scaled.name = "v100";
    scaled.formula = v + "*100";
    scaled.type = 3;
    facade->creatPersonVar(&scaled);
    ASSERT_TRUE(waitUntil([&] { return !seen.varNames.empty() && seen.varNames.back().count("v100"); }, 5000));
    const int32_t customKey = seen.varNames.back().at("v100").virtualChannel;

    collect({tId, vId, customKey}, passes.size(), 10000);
    ASSERT_EQ(seen.byKey.at(tId).size(), passes.size());
    ASSERT_EQ(seen.byKey.at(vId).size(), passes.size());
    ASSERT_EQ(seen.byKey.at(customKey).size(), passes.size());
    for (size_t i = 0; i < passes.size(); ++i) {
        SCOPED_TRACE("pass " + std::to_string(i));
        const Pass& p = passes[i];
        const double blockedS = (p.restoredUs - p.blockedUs) / 1e6;
        const dataLoggerDataInfo& blocked = seen.byKey.at(tId)[i];
        EXPECT_EQ(blocked.vName, t);
        EXPECT_EQ(blocked.sensorID, 97u);
        EXPECT_DOUBLE_EQ(blocked.value, blockedS * 1000);
        EXPECT_DOUBLE_EQ(blocked.GDMTime, p.restoredUs / 1000.0);
        const dataLoggerDataInfo& speed = seen.byKey.at(vId)[i];
        EXPECT_EQ(speed.vName, v);
        EXPECT_DOUBLE_EQ(speed.value, 0.01 / blockedS);
        EXPECT_DOUBLE_EQ(speed.GDMTime, p.middleMs());
        const dataLoggerDataInfo& custom = seen.byKey.at(customKey)[i];
        EXPECT_EQ(custom.vName, "v100");
        EXPECT_DOUBLE_EQ(custom.value, 100 * 0.01 / blockedS);
        EXPECT_DOUBLE_EQ(custom.GDMTime, p.middleMs());
    }
}

TEST_F(PhotogateEndToEnd, TimeDifferencesOfAGatePair)
{
    const std::vector<Pass> a = {{100000, 110000}, {1100000, 1110000}};
    const std::vector<Pass> b = {{600000, 610000}, {1700000, 1720000}};
    const auto gates = openLogger({"--sensors", "97,97", "--gate", edgesOption(a), "--gate", edgesOption(b)}, 2);
    ASSERT_EQ(gates.size(), 2u);

    ::setGDM record;
    record.isAtoB = true;
    record.ASocket = gates.at(1);
    record.BSocket = gates.at(2);
    record.configInfos = {calculator("TGDMCalc_AB_TimeDiff_I")};
    configure(record, {"dt_ab1"});

    collect({100}, a.size(), 10000);
    const std::vector<dataLoggerDataInfo>& times = seen.byKey.at(100);
    ASSERT_EQ(times.size(), a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("pass " + std::to_string(i));
        EXPECT_EQ(times[i].vName, "dt_ab1");
        EXPECT_DOUBLE_EQ(times[i].value, (b[i].middleMs() - a[i].middleMs()) / 1000) << "s between the pass middles";
        EXPECT_DOUBLE_EQ(times[i].GDMTime, b[i].restoredUs / 1000.0) << "read at gate B's restoring edge";
    }
}
