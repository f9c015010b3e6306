// The simulated logger's frames through the real main-family codec and the
// exported interface of the data-processing library: identity texts, sensor
// descriptions, readings of both stream forms and the offline read-out come
// back as the values the logger meant.

#include "SimulatedFrames.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerMexicoProtocolAnalysis.h"
#include "dataLoggerSensorInfoManage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

TEST_F(SimulatedFrames, IdentityAnswersGiveTheLoggersTexts)
{
    MainFamilyLogger logger(setup({30}));
    Bytes stream;
    // The four answers are joined and handed over as one stream, so the library has to find the
    // frame borders itself.
    for (int code : {0xED, 0xAA, 0xAC, 0xAF}) {
        const Bytes answer = logger.receive(command(code), 0);
        stream.insert(stream.end(), answer.begin(), answer.end());
    }
    deliver(stream);
    // The serial number and the firmware version have no wait of their own: they must have been
    // reported by the time these two waits return.
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerCPUID, 1));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDeviceType, 1));
    EXPECT_EQ(host.payloads<CALLBACKTYPE_updateDeviceType>().front().deviceType, 41);
    EXPECT_EQ(host.payloads<CALLBACKTYPE_updateDataLoggerSerialNumber>().at(0).serialNumber,
              MainFamilyLogger::kSerialNumber);
    EXPECT_EQ(host.payloads<CALLBACKTYPE_updateDataLoggerFWVersion>().at(0).version, "25031401");
    EXPECT_EQ(host.payloads<CALLBACKTYPE_updateDataLoggerCPUID>().at(0).cpuID, "33064E20513837311C002A5F");
}

TEST_F(SimulatedFrames, EverySensorsReadingsConvertBackToTheValueSent)
{
    // One logger carries every simulated sensor at once, one channel for each id.
    const std::vector<uint32_t> ids = simulatedSensorIds();
    MainFamilyLogger logger(setup(ids));
    deliver(logger.receive(command(0xA5), 0));
    // One sensor report per description frame: every channel is known after the last.
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerSensorInfo, ids.size()));
    // Both are shared single instances. The first knows a sensor only through the descriptions
    // delivered above, looked up by logger and channel, and its record is what the second converts
    // with.
    const auto* sensors = dataLoggerSensorInfoManage::getInstance();
    const auto* conversion = dataLoggerDataBaseConversion::getInstance();
    for (const SimulatedChannel& c : logger.channels()) {
        const RealSensorInfo registered = sensors->findChannelSensorInfo(info.deviceMac, c.channel);
        ASSERT_EQ(registered.sensorID, c.sensor.sensorID);
        if (c.isGate() || reportsSteps(c.sensor))
            continue; // edges (PhotogateEdgesArriveAsGateReadings) and steps (RotationStepsAddUpToTheAngle)
        ASSERT_EQ(registered.sensorParamList.size(), 1u);
        EXPECT_EQ(registered.sensorParamList[0].decimal, c.sensor.decimal);
        EXPECT_DOUBLE_EQ(registered.sensorParamList[0].minValue, c.sensor.minimum());
        EXPECT_DOUBLE_EQ(registered.sensorParamList[0].maxValue, c.sensor.maximum());
        // This is the value of one raw count. With a multiple of 100 it is 0.01, and a converted
        // value may then be off by 0.005.
        const double lsb = 1.0 / c.sensor.multiple();
        // Both ends, the middle and two odd offsets are tried. The middle may lie between two
        // counts, which is why half a count of error is allowed.
        for (double v : {c.sensor.minimum(), c.sensor.maximum(), (c.sensor.minimum() + c.sensor.maximum()) / 2,
                         c.sensor.minimum() + 37 * lsb, c.sensor.maximum() - 1234 * lsb}) {
            const int32_t raw = c.sensor.rawFor(v);
            EXPECT_NEAR(conversion->convertRealValue(registered, {raw, 0, 0}, 0), v, lsb / 2)
                << "sensor " << c.sensor.sensorID << " value " << v;
        }
    }
}

TEST_F(SimulatedFrames, BothStreamFormsGiveTheWaveformWithoutGaps)
{
    struct Case {
        double intervalMs;
        int64_t runMs;
        size_t samples;
    };
    // Samples fall at 0 and then at each interval up to and including the end of the run: 0 to 190
    // ms in steps of 10 gives 20, and 0 to 39 ms in steps of 1 gives 40.
    for (const Case& c : {Case{10, 195, 20}, Case{1, 39, 40}}) {
        SCOPED_TRACE(c.intervalMs);
        // Without this the second case would find the readings of the first in front of its own.
        host.clear();
        MainFamilyLogger logger(setup({30, 7, 10, 1}));
        deliver(logger.receive(command(0xA5), 0));
        logger.receive(intervalCommand(c.intervalMs), 0);
        logger.receive(command(0xA2), 0);
        // Only the descriptions and these frames go to the library; what the logger returns for
        // the interval, start and stop commands is dropped.
        deliver(logger.framesDue(c.runMs * kMs));
        logger.receive(command(0xA4), c.runMs * kMs);
        ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerData, 1));
        // Results arrive in order; wait until the last sample of channel 4 is in.
        for (int i = 0; i < 300 && readings()[4].size() < c.samples; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The loop above gives up after 300 waits of 10 ms, about 3 s, without failing. Missing
        // samples therefore show in the checks that follow.
        const auto byChannel = readings();
        for (const SimulatedChannel& ch : logger.channels())
            expectWaveform(byChannel.at(ch.channel), ch, c.samples);
    }
}

TEST_F(SimulatedFrames, RotationStepsAddUpToTheAngle)
{
    // The rotation sensor's sine swings either way: its steps, through the
    // sign-magnitude conversion, add up to the angle turned since the first sample.
    MainFamilyLogger logger(setup({113}));
    deliver(logger.receive(command(0xA5), 0));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerSensorInfo, 1));
    logger.receive(intervalCommand(50), 0);
    logger.receive(command(0xA2), 0);
    // At 50 ms, the samples at 0, 50 ... 1950 ms are due by 1975 ms, which makes 40.
    deliver(logger.framesDue(1975 * kMs));
    logger.receive(command(0xA4), 1975 * kMs);
    for (int i = 0; i < 300 && readings()[1].size() < 40; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto list = readings()[1];
    // The exact count matters: one lost step would shift every later sum.
    ASSERT_EQ(list.size(), 40u);
    const SimulatedChannel& c = logger.channels().front();
    double total = 0;
    bool backwards = false;
    for (size_t i = 0; i < list.size(); ++i) {
        // Each reading is the change since the sample before, so the sum up to sample i is the
        // angle at i less the angle at 0. Angles of 2, 5 and 4 would give steps of 0, 3 and -1 and
        // sums of 0, 3 and 2. The first step must be 0.
        total += list[i].value;
        backwards = backwards || list[i].value < 0;
        EXPECT_NEAR(total, c.waveform.valueAt(int64_t(i)) - c.waveform.valueAt(0), 1e-6) << "#" << i;
    }
    // At least one step must be negative, or the sign part of the conversion would not have been
    // exercised.
    EXPECT_TRUE(backwards);
}

TEST_F(SimulatedFrames, OfflineListAndReadOut)
{
    MainFamilyLogger logger(setup({30, 7, 10}));
    deliver(logger.receive(command(0xC2), 0));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateCompleteOffLineExp, 2));
    // Experiments are numbered from 0, so the second entry of the list is number 1.
    EXPECT_EQ(host.payloads<CALLBACKTYPE_updateCompleteOffLineExp>().at(1).description.expNumber, 1);

    // The host asks for experiment 1; the library sends its read command.
    completeOffLineExpInfo wanted = host.payloads<CALLBACKTYPE_updateCompleteOffLineExp>().at(1);
    // The request record goes in by address; the library answers it with a command for the logger,
    // which arrives through the callback awaited next.
    center->dataLoggerCommonInterface(INTERFACETYPE_readOffLineExpData, &wanted);
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_sendCommandPackets, 1));
    const std::vector<CMDINFO> sent = host.payloads<CALLBACKTYPE_sendCommandPackets>().front();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].frame, command(0xC3, {1, 0}));
    // The logger is given the library's own frame, not one built by the test, so request and
    // answer are checked against each other.
    deliver(logger.receive(sent[0].frame, 0));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerDataOffLine, 1));
    const offlineExpData experiment = host.payloads<CALLBACKTYPE_updateDataLoggerDataOffLine>().front();
    // The logger's stored experiments are indexed by the same number that the host asked for.
    const StoredExperiment& stored = logger.experiments().at(1);
    EXPECT_EQ(experiment.createTime, "2025-03-15 10:05:30");
    EXPECT_EQ(experiment.infoText1, stored.text8);
    // The report carries the code of the sampling rate, not the interval. The dereference needs a
    // stored interval for which a code exists.
    EXPECT_EQ(experiment.frrequency, *MainFamilyLogger::rateCode(stored.intervalMs));
    ASSERT_EQ(experiment.data.size(), logger.channels().size());
    for (const SimulatedChannel& c : logger.channels()) {
        // Checked first because at() on a missing channel would throw and end the test without
        // naming the channel.
        ASSERT_TRUE(experiment.data.count(c.channel)) << c.channel;
        expectWaveform(experiment.data.at(c.channel), c, stored.records);
    }
}

TEST_F(SimulatedFrames, PhotogateEdgesArriveAsGateReadings)
{
    // Channel 1 samples a sine and channel 2 is the gate. The edge times are in µs, and the third
    // is 2^32 - 1, about 71.6 minutes after the start.
    LoggerSetup s;
    s.channels = makeChannels({30, 97}, {WaveShape::Sine}, 3,
                              {std::get<GateSchedule>(GateSchedule::parse("edges:150000,162500,4294967295"))});
    MainFamilyLogger logger(s);
    deliver(logger.receive(command(0xA5), 0));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerSensorInfo, 2));
    logger.receive(command(0xA2), 0);
    // No interval was set, so channel 1 runs at the logger's default, which the checks below
    // expect to be 100 ms.
    deliver(logger.framesDue(300 * kMs));
    logger.receive(command(0xA4), 300 * kMs);

    // The last reading of channel 1 (300 ms) comes after the edges: wait for both.
    std::vector<dataLoggerDataInfo> gate;
    // The assignment inside the condition keeps the newest list of gate readings, which the checks
    // below then use.
    for (int i = 0; i < 300 && ((gate = readings()[2]).size() < 2 || readings()[1].size() < 4); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(gate.size(), 2u) << "the edges due by 300 ms; the last one is due at the end of the 32-bit time";
    // For a gate, the valid flag tells the direction of the edge and not whether the reading is
    // good.
    EXPECT_TRUE(gate[0].valid) << "blocked";
    EXPECT_DOUBLE_EQ(gate[0].GDMTime, 150.0);
    EXPECT_FALSE(gate[1].valid) << "restored";
    EXPECT_DOUBLE_EQ(gate[1].GDMTime, 162.5);
    // The point index of an edge is its time in µs, not a running number; GDMTime gives the same
    // moment in ms.
    EXPECT_EQ(gate[1].pointIndex, 162500);
    EXPECT_EQ(readings()[1].size(), 4u) << "the readings of channel 1 at 0, 100, 200 and 300 ms go on beside the gate";
}


// A single point on the force channel and two points on the pH channel, as
// the library frames them: each is acknowledged unless the acknowledgements
// are withheld, and the next descriptions turn the same raw readings into
// the calibrated values.
TEST_F(SimulatedFrames, CalibrationsAreAcknowledgedAndShowInTheNextDescription)
{
    const auto* sensors = dataLoggerSensorInfoManage::getInstance();
    const auto* conversion = dataLoggerDataBaseConversion::getInstance();
    for (const bool acks : {true, false}) {
        SCOPED_TRACE(acks);
        // This also sets the callback counts back to 0, so the numbers awaited below belong to
        // this pass alone.
        host.clear();
        LoggerSetup s = setup({7, 20});
        s.acknowledgeCalibrations = acks;
        MainFamilyLogger logger(s);
        deliver(logger.receive(command(0xA5), 0));
        ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerSensorInfo, 2));
        // These are copies of the records before calibration; a later description does not change
        // them.
        const RealSensorInfo force = sensors->findChannelSensorInfo(info.deviceMac, 1);
        const RealSensorInfo ph = sensors->findChannelSensorInfo(info.deviceMac, 2);
        // The raw counts are fixed before any calibration, so that the same counts can be
        // converted again at the end.
        const int32_t forceRaw = logger.channels()[0].sensor.rawFor(1.0);
        const int32_t lowRaw = logger.channels()[1].sensor.rawFor(4.0);
        const int32_t highRaw = logger.channels()[1].sensor.rawFor(9.0);

        // The library frames the requests; the logger takes them.
        size_t sent = 0;
        // The number of packets grows by one with each request, so the wait cannot be met by an
        // earlier one and back() is the new frame. A failed ASSERT leaves only this lambda, not
        // the test.
        auto send = [&](INTERFACETYPE code, void* record) {
            center->dataLoggerCommonInterface(code, record);
            ASSERT_TRUE(host.waitFor(CALLBACKTYPE_sendCommandPackets, ++sent));
            const CMDINFO frame = host.payloads<CALLBACKTYPE_sendCommandPackets>().back().at(0);
            deliver(logger.receive(frame.frame, 0));
        };
        // The count that meant 1.0 is to read 1.25. The request names the virtual channel from the
        // sensor record, not the logger's channel.
        dataLoggerCalibrationInfoInfo single{int32_t(force.virtualChannel), 7, {forceRaw}, 1.0, 1.25};
        send(INTERFACETYPE_setCalibrateInfo, &single);
        // The counts for 4.0 and 9.0 are to read 4.25 and 9.5. A straight line through both has
        // slope 5.25 / 5 = 1.05 and offset 0.05.
        dataLoggerDemarcateInfoInfo points{0, int32_t(ph.virtualChannel), 0, lowRaw, lowRaw, highRaw, 4.25, 9.5};
        send(INTERFACETYPE_setDemarcateInfo, &points);
        // The library learns the new calibration from a description, so the logger has to be asked
        // again before anything is converted.
        deliver(logger.receive(command(0xA5), 0));
        // Two reports came from the first descriptions and two more from these.
        ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerSensorInfo, 4));
        if (acks) {
            EXPECT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, 1));
            EXPECT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerDemarcateSuccess, 1));
        } else {
            // Results arrive in order, and the descriptions requested after the calibrations are
            // already in. A count of 0 therefore means that no acknowledgement came, not that it
            // is still on its way.
            EXPECT_EQ(host.count(CALLBACKTYPE_updateDataLoggerCalibrationSuccess), 0u);
            EXPECT_EQ(host.count(CALLBACKTYPE_updateDataLoggerDemarcateSuccess), 0u);
        }
        // The records are looked up again because the copies taken earlier still hold the old
        // calibration.
        const RealSensorInfo newForce = sensors->findChannelSensorInfo(info.deviceMac, 1);
        const RealSensorInfo newPh = sensors->findChannelSensorInfo(info.deviceMac, 2);
        // This holds in both passes: the logger applies a calibration even when it withholds the
        // acknowledgement.
        EXPECT_NEAR(conversion->convertRealValue(newForce, {forceRaw, 0, 0}, 0), 1.25, 0.005);
        EXPECT_NEAR(conversion->convertRealValue(newPh, {lowRaw, 0, 0}, 0), 4.25, 0.005);
        EXPECT_NEAR(conversion->convertRealValue(newPh, {highRaw, 0, 0}, 0), 9.5, 0.005);
        // The readings themselves are what they were.
        EXPECT_EQ(logger.channels()[0].sensor.rawFor(1.0), forceRaw);
    }
}
