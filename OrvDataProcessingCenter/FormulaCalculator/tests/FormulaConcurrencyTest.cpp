// The host creates and deletes user variables, evaluates one-off formulas and
// changes sensor settings while the worker feeds samples through the data
// calculation. Meant for the ThreadSanitizer build; in other builds it checks
// that nothing deadlocks and samples keep coming.

#include "FormulaCalculator.h"

#include "OrvDataProcessingCenter.h"
#include "RecordingHost.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerVarNameManage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Three threads share one processing center. The worker feeds samples, while the host and settings
// threads change variables and settings until it finishes.
TEST(FormulaConcurrencyTest, HostChangesVariablesWhileTheWorkerFeedsSamples)
{
    OrvDataProcessingCenter* center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
    center->setCallbackFunction(&RecordingHost::callback);
    SensorDataBaseInfo temperature;
    temperature.id = 64;
    temperature.name_en = "Temperature";
    temperature.unit_en = "°C";
    temperature.varname = "T";
    // The formulas below read T1, so the database row with base name T and the channel 1 sensor
    // must both be in place before any variable is evaluated.
    sensorDataBaseMap table{{64, temperature}};
    center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
    center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);

    RealSensorInfo sensor;
    sensor.deviceMac = "dev-A";
    sensor.channel = 1;
    sensor.sensorID = 64;
    sensor.sensorParamList.resize(1);
    dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(sensor);
    // D is created before the threads start, because the host thread's formula T1+D depends on it.
    variableNameInfo doubled;
    doubled.varName = "D";
    doubled.formula = "T1*2";
    doubled.type = 3;
    center->dataLoggerCommonInterface(INTERFACETYPE_creatPersonVar, &doubled);

    constexpr int samples = 3000;
    // The worker clears this stop flag and the other two threads read it, so it has to be atomic.
    std::atomic<bool> feeding{true};
    std::thread worker([&] {
        for (int64_t i = 0; i < samples; ++i) {
            dataLoggerRawData raw;
            raw.deviceMac = "dev-A";
            raw.channel = 1;
            raw.sensorID = 64;
            // The index runs only to 2999, so the modulo never wraps here and each raw value
            // equals its index.
            raw.adValueList = {static_cast<int32_t>(i % 4096)};
            raw.index = i;
            dataLoggerDatacalculate({raw});
        }
        // Cleared after the last sample, so the other two loops stop at their next check instead
        // of running for a fixed number of passes.
        feeding = false;
    });
    std::thread host([&] {
        for (int n = 0; feeding; ++n) {
            variableNameInfo v;
            // Four names, V0 to V3, are used in rotation. Pass 4 creates V0 again after pass 0
            // deleted it, so names come back while samples are still flowing.
            v.varName = "V" + std::to_string(n % 4);
            v.formula = "T1+D";
            v.type = 3;
            center->dataLoggerCommonInterface(INTERFACETYPE_creatPersonVar, &v);
            // Binding x to n makes the expected result n+1, which differs on every pass, so a
            // result left over from an earlier pass would fail the check.
            CalculatorInfo info{"x+1", {{"x", static_cast<double>(n)}}};
            const auto* result = static_cast<const double*>(
                center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_calculatorFormula, &info));
            EXPECT_EQ(*result, n + 1.0);
            center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_getCurrentAllvarNameInfo, nullptr);
            // Deletion takes a pointer to the name string, whereas creation takes the whole
            // variableNameInfo.
            center->dataLoggerCommonInterface(INTERFACETYPE_deletePersonVar, &v.varName);
        }
    });
    std::thread settings([&] {
        for (int n = 0; feeding; ++n) {
            RealSensorInfo smooth;
            smooth.virtualChannel = 1;
            // Smoothing is on for even n and off for odd n, so the setting flips on every pass.
            smooth.dataSmooth = n % 2 == 0;
            center->dataLoggerCommonInterface(INTERFACETYPE_setSensorDataSmooth, &smooth);
            center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_getSensorInfo, nullptr);
            center->dataLoggerCommonInterface(INTERFACETYPE_triggerAddVarValue, nullptr);
        }
    });
    // The worker is joined first because its end is what lets the other two loops finish.
    worker.join();
    host.join();
    settings.join();

    EXPECT_TRUE(RecordingHost::instance().waitFor(CALLBACKTYPE_updateDataLoggerData, 1));
    bool sawDoubled = false;
    for (const dataLoggerDataMap& map : RecordingHost::instance().payloads<CALLBACKTYPE_updateDataLoggerData>()) {
        for (const auto& [key, readings] : map)
            for (const dataLoggerDataInfo& d : readings)
                sawDoubled = sawDoubled || d.vName == "D";
    }
    EXPECT_TRUE(sawDoubled);
    // Released only after all three threads are joined, since the host and settings threads use
    // the raw center pointer.
    OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj();
}
