#pragma once

// For the end-to-end tests: everything the facade reports, collected on the
// test's thread as the main program sees it, and the check that readings
// follow the simulated logger's waveforms.

#include "MainFamilyLogger.h"
#include "Telvane.h"
#include "../../tools/testing/WaitUntil.h" // also for the targets without the test kit on their path

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct FacadeWatch {
    std::vector<DataLoggerInfo> status;
    std::vector<std::map<int32, RealSensorInfo>> sensorInfo;
    std::map<int32_t, std::vector<dataLoggerDataInfo>> readings; // by logger channel
    std::map<int32_t, std::vector<dataLoggerDataInfo>> byKey;    // by key of the data map
    std::vector<std::map<std::string, varNameInfo>> varNames;
    std::vector<completeOffLineExpInfo> offlineList;
    std::vector<OFFLINEEXPDATA> offlineData;
    QObject context;

    void watch(Telvane* facade)
    {
        QObject::connect(facade, &Telvane::updateDataLoggerStatus_SIGNAL, &context,
                         [this](dInfo info) { status.push_back(info); });
        QObject::connect(facade, &Telvane::updateDataLoggerSensorInfo_SIGNAL, &context,
                         [this](std::map<int32, RealSensorInfo> map) { sensorInfo.push_back(map); });
        QObject::connect(facade, &Telvane::updateDataLoggerData_SIGNAL, &context,
                         [this](std::map<int32, std::vector<dataLoggerDataInfo>> map) {
                             for (const auto& [key, list] : map)
                                 for (const dataLoggerDataInfo& d : list) {
                                     readings[d.channel].push_back(d);
                                     byKey[key].push_back(d);
                                 }
                         });
        QObject::connect(facade, &Telvane::updateDataLoggerVarNameInfo_SIGNAL, &context,
                         [this](std::map<std::string, varNameInfo> map) { varNames.push_back(map); });
        QObject::connect(facade, &Telvane::updateCompleteOffLineExp_SIGNAL, &context,
                         [this](completeOffLineExpInfo entry) { offlineList.push_back(entry); });
        QObject::connect(facade, &Telvane::updateDataLoggerDataOffLine_SIGNAL, &context,
                         [this](OFFLINEEXPDATA data) { offlineData.push_back(data); });
    }
    void unwatch(Telvane* facade) { QObject::disconnect(facade, nullptr, &context, nullptr); }

    // The last status reported for the logger.
    const DataLoggerInfo* lastStatus(const std::string& deviceMac) const
    {
        for (auto it = status.rbegin(); it != status.rend(); ++it)
            if (it->deviceMac == deviceMac)
                return &*it;
        return nullptr;
    }

    // The last sensor report holds one sensor per channel 1, 2 ... of the
    // logger, with the given ids.
    void expectSensors(const std::vector<uint32_t>& sensorIds, const std::string& deviceMac) const
    {
        ASSERT_FALSE(sensorInfo.empty());
        ASSERT_EQ(sensorInfo.back().size(), sensorIds.size());
        for (const auto& [key, sensor] : sensorInfo.back()) {
            ASSERT_GE(sensor.channel, 1);
            ASSERT_LE(sensor.channel, int32_t(sensorIds.size()));
            EXPECT_EQ(sensor.sensorID, sensorIds[size_t(sensor.channel - 1)]);
            EXPECT_EQ(sensor.deviceMac, deviceMac);
        }
    }

    // Asks the logger for its sensors and waits for the answer: whatever the
    // logger sent before it (after a stop, the run's last readings) has come.
    bool drain(Telvane* facade, const std::string& deviceMac)
    {
        const size_t answers = sensorInfo.size();
        facade->getSensorInfo(deviceMac);
        return waitUntil([&] { return sensorInfo.size() > answers; }, 5000);
    }

    size_t fewestReadings(size_t channels) const
    {
        size_t fewest = SIZE_MAX;
        for (size_t c = 1; c <= channels; ++c)
            fewest = std::min(fewest, readings.count(int32_t(c)) ? readings.at(int32_t(c)).size() : 0);
        return fewest;
    }
    size_t totalReadings() const
    {
        size_t total = 0;
        for (const auto& [channel, list] : readings)
            total += list.size();
        return total;
    }
};

// Every channel's readings run 0, 1, 2 ... and follow the waveform within
// the sensor's last decimal.
inline void expectWaveform(const std::vector<SimulatedChannel>& channels,
                           const std::map<int32_t, std::vector<dataLoggerDataInfo>>& byChannel, size_t atLeast)
{
    for (const SimulatedChannel& c : channels) {
        ASSERT_TRUE(byChannel.count(c.channel)) << "channel " << c.channel;
        const std::vector<dataLoggerDataInfo>& list = byChannel.at(c.channel);
        ASSERT_GE(list.size(), atLeast) << "channel " << c.channel;
        const double halfStep = 0.5 / c.sensor.multiple() + 1e-9;
        for (size_t i = 0; i < list.size(); ++i) {
            ASSERT_EQ(list[i].pointIndex, int64_t(i)) << "channel " << c.channel << ": a gap or a repeat";
            EXPECT_EQ(list[i].sensorID, c.sensor.sensorID);
            EXPECT_NEAR(list[i].value, c.waveform.valueAt(int64_t(i)), halfStep)
                << "channel " << c.channel << " sample " << i;
        }
    }
}
