/*
 * Tests build their commands with the library's own encoder, give them to a simulated logger and
 * pass its answer to deliver(); what the library makes of it lands in the recording host, where
 * readings() gathers it by channel. The library center and the host are single objects shared by
 * the tests of a process, so each test starts by clearing the host and ends by releasing the
 * center. Results can come after deliver() has returned, so a test waits on the host before it
 * compares.
 */
#pragma once

// The fixture of the simulated-frame tests: the simulated logger's byte
// stream handed to the real data-processing library, one frame at a time, with
// a recording host that keeps what the library posts.

#include "MainFamilyLogger.h"
#include "OrvDataProcessingCenter.h"
#include "RecordingHost.h"
#include "SimulatedSensorTable.h"
#include "SimulatorOptions.h"
#include "dataLoggerMexicoProtocolAnalysis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

using Bytes = std::vector<uint8_t>;
inline constexpr int64_t kMs = 1'000'000;

inline Bytes command(int code, std::vector<uint8_t> payload = {})
{
    return dataLoggerMexicoProtocolAnalysis::getInstance()->makeCmdData(code, &payload);
}

// The interval goes in as a pointer to a double in milliseconds, not as the byte vector that
// command() hands over.
inline Bytes intervalCommand(double ms)
{
    return dataLoggerMexicoProtocolAnalysis::getInstance()->makeCmdData(0xA801, &ms);
}

class SimulatedFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.clear();
        center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
        center->setCallbackFunction(&RecordingHost::callback);
        sensorDataBaseMap table = simulatedSensorTable();
        center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
        center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
        // No port is opened: this status alone presents a connected logger of type 41, and
        // deliver() sends the same info along with each frame.
        info.deviceMac = "5";
        info.deviceType = 41;
        info.connectType = CONNECTTYPE_SERIAL;
        info.connectState = 2;
        center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &info);
    }
    void TearDown() override { OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj(); }

    // Hands the logger's byte stream to the library one frame (L + 1 bytes) at a time.
    void deliver(const Bytes& stream)
    {
        // The second byte is the length L, so 0x20 there means a frame of 33 bytes. The stream
        // must consist of whole frames; a single byte left at the end is ignored.
        for (size_t pos = 0; pos + 1 < stream.size();) {
            const size_t size = size_t(stream[pos + 1]) + 1;
            receiveDataFlow record{info, Bytes(stream.begin() + std::ptrdiff_t(pos),
                                               stream.begin() + std::ptrdiff_t(pos + size))};
            center->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &record);
            pos += size;
        }
    }

    // The readings of each channel of the data posts so far, by channel.
    std::map<int32_t, std::vector<dataLoggerDataInfo>> readings() const
    {
        // Built anew from the posts on every call, so a polling test sees the lists grow. A
        // channel without readings has no key.
        std::map<int32_t, std::vector<dataLoggerDataInfo>> byChannel;
        for (const dataLoggerDataMap& post : host.payloads<CALLBACKTYPE_updateDataLoggerData>())
            for (const auto& [channel, list] : post)
                byChannel[channel].insert(byChannel[channel].end(), list.begin(), list.end());
        return byChannel;
    }

    static void expectWaveform(const std::vector<dataLoggerDataInfo>& list, const SimulatedChannel& c,
                               size_t count)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(list.size(), count) << "channel " << c.channel;
        // Half of the sensor's smallest step, the most that rounding can shift a value: a multiple
        // of 100 gives 0.005.
        const double step = 0.5 / c.sensor.multiple();
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].pointIndex, int64_t(i)) << "channel " << c.channel;
            EXPECT_NEAR(list[i].value, c.waveform.valueAt(int64_t(i)), step) << "channel " << c.channel << " #" << i;
        }
    }

    OrvDataProcessingCenter* center = nullptr;
    RecordingHost& host = RecordingHost::instance();
    DataLoggerInfo info;
};

inline LoggerSetup setup(std::vector<uint32_t> sensors)
{
    LoggerSetup s;
    s.channels = makeChannels(sensors, {WaveShape::Sine, WaveShape::Ramp, WaveShape::Noise, WaveShape::Sine}, 3);
    return s;
}
