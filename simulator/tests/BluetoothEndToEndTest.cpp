// A measurement over Bluetooth LE, end to end: the simulated logger on the
// simulated radio, and the real facade, communications manager, Bluetooth
// manager, LE transport, framer, protocol manager, main-family codec and
// conversion behind it. The test sees only the facade's signals.

#include "FacadeWatch.h"
#include "SimulatedLoggerPeripheral.h"
#include "SimulatedRadio.h"
#include "SimulatorOptions.h"

#include <QDir>

namespace {

const std::vector<uint32_t> kSensors = {30, 7, 10};
const std::vector<WaveShape> kShapes = {WaveShape::Sine, WaveShape::Ramp, WaveShape::Noise};
constexpr uint64_t kSeed = 5;

class BluetoothEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        BluetoothRadio::set(&radio);
        SimulatedLoggerPeripheral::Options options;
        options.setup.channels = channels;
        logger = std::make_unique<SimulatedLoggerPeripheral>(options);
        radio.addPeripheral(logger.get());
        deviceMac = logger->address().toStdString();

        facade = Telvane::getDataLoggerCommunication();
        seen.watch(facade);
        facade->loadSensorDataBase(QStringLiteral(SENSORS_DB_PATH));
        facade->setCommType(CONNECTTYPE_BLE);
        facade->setBluetoothNameFilterRule({"QD"});
    }

    void TearDown() override
    {
        seen.unwatch(facade);
        Telvane::releaseDataLoggerCommunication();
        logger.reset();
        BluetoothRadio::set(nullptr);
    }

    const DataLoggerInfo* lastStatus() const { return seen.lastStatus(deviceMac); }
    size_t fewestReadings() const { return seen.fewestReadings(kSensors.size()); }

    SimulatedRadio radio;
    std::unique_ptr<SimulatedLoggerPeripheral> logger;
    std::string deviceMac;
    Telvane* facade = nullptr;
    FacadeWatch seen;
    const std::vector<SimulatedChannel> channels = makeChannels(kSensors, kShapes, kSeed);
};

} // namespace

TEST_F(BluetoothEndToEnd, FromTheRadioToTheFacadesSignals)
{
    // A scan finds the logger under its advertised name.
    facade->startScanDevice();
    ASSERT_TRUE(waitUntil([&] { return lastStatus() != nullptr; }, 5000)) << "the scan found nothing";
    EXPECT_EQ(lastStatus()->connectType, CONNECTTYPE_BLE);
    EXPECT_EQ(lastStatus()->connectState, 0);
    EXPECT_EQ(lastStatus()->deviceName, "QD410001");
    EXPECT_EQ(lastStatus()->detail.advertisedState, 1);

    // Connected and identified by its family report.
    facade->connectDevice(QString::fromStdString(deviceMac));
    ASSERT_TRUE(waitUntil([&] { return lastStatus()->connectState == 2 && lastStatus()->deviceType == 41; }, 8000))
        << "the logger was not identified";
    EXPECT_EQ(facade->getCurrentConnectDevice().size(), 1);

    facade->getSensorInfo(deviceMac);
    ASSERT_TRUE(waitUntil(
        [&] { return !seen.sensorInfo.empty() && seen.sensorInfo.back().size() == kSensors.size(); }, 5000));
    seen.expectSensors(kSensors, deviceMac);

    // A run of 100 ms at 1 ms a sample.
    facade->setFrequency(deviceMac, 1.0);
    facade->startContinuouslyCollect({});
    ASSERT_TRUE(waitUntil([&] { return fewestReadings() >= 50; }, 5000)) << "readings so far: " << seen.totalReadings();
    facade->stopCollect(deviceMac);
    ASSERT_TRUE(seen.drain(facade, deviceMac)) << "no answer after the stop";
    expectWaveform(channels, seen.readings, 50);

    // The logger goes out of range in the middle of a run: reported as
    // state 0, and what arrived before stays.
    seen.readings.clear();
    facade->startContinuouslyCollect({});
    ASSERT_TRUE(waitUntil([&] { return fewestReadings() >= 30; }, 5000));
    logger->goAway();
    ASSERT_TRUE(waitUntil([&] { return lastStatus()->connectState == 0; }, 5000)) << "the lost link was not reported";
    EXPECT_TRUE(waitUntil([&] { return facade->getCurrentConnectDevice().isEmpty(); }, 5000));
    expectWaveform(channels, seen.readings, 30);
}
