// The whole road of a measurement on this machine: loggersim on a
// pseudo-terminal, named in SerialPort.ini of a temporary program folder, and
// the real facade, communications manager, serial transport, framer,
// protocol manager, main-family codec and conversion behind it. The test
// sees only the facade's signals, as the main program does.

#include "SimulatorOptions.h"
#include "Telvane.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <map>
#include <vector>

namespace {

const std::vector<uint32_t> kSensors = {30, 7, 10};
const std::vector<WaveShape> kShapes = {WaveShape::Sine, WaveShape::Ramp, WaveShape::Noise};
constexpr uint64_t kSeed = 5;

bool waitUntil(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Everything the facade reported, collected on its thread.
struct Signals {
    std::vector<DataLoggerInfo> status;
    std::vector<std::map<int32, RealSensorInfo>> sensorInfo;
    std::map<int32_t, std::vector<dataLoggerDataInfo>> readings; // by logger channel
    std::vector<completeOffLineExpInfo> offlineList;
    std::vector<OFFLINEEXPDATA> offlineData;

    size_t fewestReadings() const
    {
        size_t fewest = SIZE_MAX;
        for (uint32_t c = 1; c <= kSensors.size(); ++c)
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

class EndToEndCollection : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        simulator.setProgram(QStringLiteral(LOGGERSIM_PATH));
        simulator.setArguments({"--model", "41", "--sensors", "30,7,10", "--waveform", "sine,ramp,noise", "--seed",
                                QString::number(kSeed)});
        simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        simulator.start();
        ASSERT_TRUE(simulator.waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return simulator.canReadLine(); }, 5000));
        devicePath = QString::fromUtf8(simulator.readLine()).trimmed();
        ASSERT_TRUE(devicePath.startsWith("/dev/")) << devicePath.toStdString();

        QFile ini(folder.filePath("SerialPort.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QString("[SerialPort]\nBaudRate=115200\nDataBits=8\nExtraPorts=%1\n").arg(devicePath).toUtf8());
        ini.close();
        QDir::setCurrent(folder.path());

        facade = Telvane::getDataLoggerCommunication();
        QObject::connect(facade, &Telvane::updateDataLoggerStatus_SIGNAL, &context,
                         [this](dInfo info) { seen.status.push_back(info); });
        QObject::connect(facade, &Telvane::updateDataLoggerSensorInfo_SIGNAL, &context,
                         [this](std::map<int32, RealSensorInfo> map) { seen.sensorInfo.push_back(map); });
        QObject::connect(facade, &Telvane::updateDataLoggerData_SIGNAL, &context,
                         [this](std::map<int32, std::vector<dataLoggerDataInfo>> map) {
                             for (const auto& [key, list] : map)
                                 for (const dataLoggerDataInfo& d : list)
                                     seen.readings[d.channel].push_back(d);
                         });
        QObject::connect(facade, &Telvane::updateCompleteOffLineExp_SIGNAL, &context,
                         [this](completeOffLineExpInfo entry) { seen.offlineList.push_back(entry); });
        QObject::connect(facade, &Telvane::updateDataLoggerDataOffLine_SIGNAL, &context,
                         [this](OFFLINEEXPDATA data) { seen.offlineData.push_back(data); });
        facade->loadSensorDataBase(QStringLiteral(SENSORS_DB_PATH));
        facade->setCommType(CONNECTTYPE_SERIAL);
    }

    void TearDown() override
    {
        QObject::disconnect(facade, nullptr, &context, nullptr);
        Telvane::releaseDataLoggerCommunication();
        simulator.kill();
        simulator.waitForFinished(5000);
        QDir::setCurrent(previousFolder);
    }

    // The last status the facade reported for the logger.
    const DataLoggerInfo* lastStatus() const
    {
        for (auto it = seen.status.rbegin(); it != seen.status.rend(); ++it)
            if (it->deviceMac == deviceMac)
                return &*it;
        return nullptr;
    }

    // Every channel's readings run 0, 1, 2 ... and follow the waveform
    // within the sensor's last decimal.
    void expectWaveform(const std::map<int32_t, std::vector<dataLoggerDataInfo>>& byChannel, size_t atLeast) const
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

    QTemporaryDir folder;
    QString previousFolder;
    QProcess simulator;
    QString devicePath;
    QObject context;
    Telvane* facade = nullptr;
    Signals seen;
    std::string deviceMac;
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
    for (const auto& [key, sensor] : seen.sensorInfo.back()) {
        ASSERT_GE(sensor.channel, 1);
        ASSERT_LE(sensor.channel, int32_t(kSensors.size()));
        EXPECT_EQ(sensor.sensorID, kSensors[size_t(sensor.channel - 1)]);
        EXPECT_EQ(sensor.deviceMac, deviceMac);
    }

    // 10 ms and start: batches of readings without gaps, on the waveform.
    facade->setFrequency(deviceMac, 10.0);
    QThread::msleep(200);
    facade->startContinuouslyCollect({});
    ASSERT_TRUE(waitUntil([&] { return seen.fewestReadings() >= 100; }, 10000))
        << "readings so far: " << seen.totalReadings();

    // Stop ends the stream.
    facade->stopCollect(deviceMac);
    waitUntil([] { return false; }, 600);
    const size_t afterStop = seen.totalReadings();
    waitUntil([] { return false; }, 600);
    EXPECT_EQ(seen.totalReadings(), afterStop) << "readings kept coming after the stop";
    expectWaveform(seen.readings, 100);

    // Offline experiments: the list, then the second one read back.
    facade->readCompleteOffLineExp(deviceMac);
    ASSERT_TRUE(waitUntil([&] { return seen.offlineList.size() == 2; }, 5000));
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
    ASSERT_TRUE(waitUntil([&] { return seen.fewestReadings() >= 30; }, 10000));
    simulator.kill();
    ASSERT_TRUE(simulator.waitForFinished(5000));
    ASSERT_TRUE(waitUntil([&] { return lastStatus() && lastStatus()->connectState == 0; }, 5000))
        << "the lost logger was not reported";
    waitUntil([] { return false; }, 300);
    expectWaveform(seen.readings, 30);
}
