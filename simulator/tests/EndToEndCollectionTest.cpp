// The whole road of a measurement on this machine: loggersim on a
// pseudo-terminal, named in SerialPort.ini of a temporary program folder, and
// the real facade, communications manager, serial transport, framer,
// protocol manager, main-family codec and conversion behind it. The test
// sees only the facade's signals, as the main program does.

#include "LoggersimOnSerial.h"
#include "SimulatorOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<uint32_t> kSensors = {30, 7, 10};
const std::vector<WaveShape> kShapes = {WaveShape::Sine, WaveShape::Ramp, WaveShape::Noise};
constexpr uint64_t kSeed = 5;

class EndToEndCollection : public LoggersimOnSerial {
protected:
    void SetUp() override
    {
        LoggersimOnSerial::SetUp();
        ASSERT_TRUE(openLoggersim({"--model", "41", "--sensors", "30,7,10", "--waveform", "sine,ramp,noise", "--seed",
                                   QString::number(kSeed)}));
    }

    const DataLoggerInfo* lastStatus() const { return seen.lastStatus(deviceMac); }
    size_t fewestReadings() const { return seen.fewestReadings(kSensors.size()); }
    void expectWaveform(const std::map<int32_t, std::vector<dataLoggerDataInfo>>& byChannel, size_t atLeast) const
    {
        ::expectWaveform(channels, byChannel, atLeast);
    }

    const std::vector<SimulatedChannel> channels = makeChannels(kSensors, kShapes, kSeed);
};

} // namespace

TEST_F(EndToEndCollection, FromThePseudoTerminalToTheFacadesSignals)
{
    // Found: the scan opens the named port; identified: its family report
    // gives the logger's model.
    ASSERT_TRUE(waitUntil([&] { return !seen.status.empty(); }, 5000)) << "the serial scan did not open " << devicePath.toStdString();
    deviceMac = seen.status.front().deviceMac;
    EXPECT_EQ(seen.status.front().connectType, CONNECTTYPE_SERIAL);
    EXPECT_EQ(seen.status.front().connectState, 2);
    ASSERT_TRUE(waitUntil([&] { return lastStatus() && lastStatus()->deviceType == 41; }, 8000))
        << "the logger was not identified";

    // Sensor information.
    facade->getSensorInfo(deviceMac);
    ASSERT_TRUE(waitUntil(
        [&] { return !seen.sensorInfo.empty() && seen.sensorInfo.back().size() == kSensors.size(); }, 5000));
    seen.expectSensors(kSensors, deviceMac);

    // 10 ms and start: batches of readings without gaps, on the waveform.
    facade->setFrequency(deviceMac, 10.0);
    facade->startContinuouslyCollect({});
    ASSERT_TRUE(waitUntil([&] { return fewestReadings() >= 100; }, 10000))
        << "readings so far: " << seen.totalReadings();

    // Stop ends the stream.
    facade->stopCollect(deviceMac);
    // The run's last readings come before the answer; none after it, before the next answer.
    ASSERT_TRUE(seen.drain(facade, deviceMac)) << "no answer after the stop";
    const size_t afterStop = seen.totalReadings();
    expectWaveform(seen.readings, 100);

    // Offline experiments: the list, then the second one read back.
    facade->readCompleteOffLineExp(deviceMac);
    ASSERT_TRUE(waitUntil([&] { return seen.offlineList.size() == 2; }, 5000));
    EXPECT_EQ(seen.totalReadings(), afterStop) << "readings kept coming after the stop";
    facade->readOffLineExpData(seen.offlineList.at(1));
    ASSERT_TRUE(waitUntil([&] { return !seen.offlineData.empty(); }, 5000));
    EXPECT_EQ(seen.offlineData.front().createTime, "2025-03-15 10:05:30");
    {
        SCOPED_TRACE("offline experiment");
        std::map<int32_t, std::vector<dataLoggerDataInfo>> byChannel;
        for (const auto& [key, list] : seen.offlineData.front().data)
            for (const dataLoggerDataInfo& d : list)
                byChannel[d.channel].push_back(d);
        expectWaveform(byChannel, 50);
    }

    // The logger goes away in the middle of a collection: reported as a
    // disconnection, and what arrived before stays.
    seen.readings.clear();
    facade->startContinuouslyCollect({});
    ASSERT_TRUE(waitUntil([&] { return fewestReadings() >= 30; }, 10000));
    simulator.kill();
    ASSERT_TRUE(simulator.waitForFinished(5000));
    ASSERT_TRUE(waitUntil([&] { return lastStatus() && lastStatus()->connectState == 0; }, 5000))
        << "the lost logger was not reported";
    expectWaveform(seen.readings, 30);
}
