// The simulated dynamics cart against the real data-processing library: the
// library frames the requests of the cart windows, the cart takes them, and
// its 64-byte frames go back through the real cart codec, so the values come
// out as the cart's motion meant them. And its command line.

#include "CartFrames.h"
#include "CartLogger.h"
#include "OrvDataProcessingCenter.h"
#include "RecordingHost.h"
#include "SimulatedSensorTable.h"
#include "SimulatorOptions.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerSensorInfoManage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <map>
#include <thread>

namespace {

using Bytes = std::vector<uint8_t>;
// Nanoseconds in a millisecond. The tests give times in milliseconds, while the cart takes its
// times and reports its sampling interval in nanoseconds, so times are multiplied by this on the
// way to the cart.
constexpr int64_t kMs = 1'000'000;
// Used both in the set-up of the fixture's first run and in the expected values, so the two stay
// in step when it is changed.
constexpr double kAcceleration = 0.5;

// Holds both ends of the line: the library with its recorded callbacks, and a cart whose clock is
// whatever time the test passes in. A request goes from the library to the recorder to the cart,
// and the cart's answer goes back into the library. No real time passes for the motion itself;
// waiting is needed just for the library's threads.
class SimulatedCart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The recorder is one shared instance that outlives a test, so what an earlier test left
        // would upset the callback counts that the waits rely on.
        host.clear();
        center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
        center->setCallbackFunction(&RecordingHost::callback);
        sensorDataBaseMap table = simulatedCartSensorTable();
        center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
        center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
        // The key of the device in the sensor lookups; the attachment requests further down spell
        // it out as the literal "7", so the two must change together.
        info.deviceMac = "7";
        info.deviceType = CartLogger::kModel;
        info.connectType = CONNECTTYPE_SERIAL;
        info.connectState = 2;
        center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &info);
    }
    // The library object is shared as well; releasing it here pairs with the request for it in
    // SetUp.
    void TearDown() override { OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj(); }

    // The cart's stream to the library in its 64-byte packets, as the serial
    // transport cuts it.
    void deliver(const Bytes& stream)
    {
        // An assertion in a helper leaves just the helper, so a bad stream is reported and not
        // delivered while the test itself goes on. An empty stream passes and delivers nothing.
        ASSERT_EQ(stream.size() % cartFrames::kPacket, 0u);
        for (size_t pos = 0; pos < stream.size(); pos += cartFrames::kPacket) {
            receiveDataFlow record{info, Bytes(stream.begin() + std::ptrdiff_t(pos),
                                               stream.begin() + std::ptrdiff_t(pos + cartFrames::kPacket))};
            center->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &record);
        }
    }
    // A request the library frames for the cart; the cart takes the frames
    // at `nowMs` and its answers go back.
    template <typename Record>
    void request(INTERFACETYPE code, Record record, int64_t nowMs = 0)
    {
        // The record is the helper's own copy, taken by value, so a temporary at the call site can
        // be handed on by address. Its type must be the one that goes with the request code.
        center->dataLoggerCommonInterface(code, &record);
        // Counts one callback per request since the last clear of the recorder: the first request
        // waits for one, the second for two. Whoever clears the recorder must therefore set sent
        // back to 0, or the next request waits for a count that is never reached.
        ASSERT_TRUE(host.waitFor(CALLBACKTYPE_sendCommandPackets, ++sent)) << "no frame for request " << int(code);
        // Kept as a local copy so that the loop below can walk the latest callback's packets while
        // the answers it delivers cause more callbacks. The last entry belongs to this request,
        // and it may hold several packets.
        const std::vector<std::vector<CMDINFO>> sentSoFar = host.payloads<CALLBACKTYPE_sendCommandPackets>();
        for (const CMDINFO& packet : sentSoFar.back())
            deliver(cart.receive(packet.frame, nowMs * kMs));
    }
    // The cart's sensors known, up to the last one it describes: the
    // trailer's on channel 8, or the force sensor on 2 with the launcher.
    void describe(int lastChannel = 8)
    {
        // The answers are processed on the library's threads. So the callback is awaited first,
        // and then the sensor table itself is polled until the last channel described has an ID
        // other than 0.
        request(INTERFACETYPE_getSensorInfo, std::string());
        ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerSensorInfo, 1));
        ASSERT_TRUE(eventually(
            [&] { return sensors()->findChannelSensorInfo(info.deviceMac, lastChannel).sensorID != 0; }));
    }
    // A run of the given length at the rate code; the readings of each
    // channel.
    std::map<int32_t, std::vector<dataLoggerDataInfo>> run(int rateCode, int64_t ms, int64_t fromMs = 0)
    {
        // Starts the count and the readings afresh, so that the posts gathered below belong to
        // this run alone. Attachment and sensor callbacks of earlier steps are forgotten too.
        host.clear();
        sent = 0;
        // The rate has to be set before the start and before the interval is read below, since the
        // expected number of samples is worked out from it.
        request(INTERFACETYPE_setFrequency, frequencyRequest{0.0, rateCode, ""}, fromMs);
        request(INTERFACETYPE_startContinuouslyCollect, std::vector<int32_t>{}, fromMs);
        // Both ends count: 1000 ms at one sample every 50 ms gives 20 steps and 21 samples, the
        // first at 0 ms.
        const size_t expected = size_t(ms * kMs / cart.intervalNs()) + 1;
        // Asks for the whole run's frames at once by naming its end time, before the stop request
        // is sent with that same time.
        deliver(cart.framesDue((fromMs + ms) * kMs));
        request(INTERFACETYPE_stopCollect, std::string(), fromMs + ms);
        std::map<int32_t, std::vector<dataLoggerDataInfo>> byChannel;
        // Polls up to 300 times, 10 ms apart, so about 3 s. When the readings don't all come, what
        // has arrived is returned and the assertions of the test show the lack.
        for (int i = 0; i < 300; ++i) {
            // Each pass reads every post since the clear again, so the lists must be emptied first
            // or the samples would be counted twice.
            byChannel.clear();
            for (const dataLoggerDataMap& post : host.payloads<CALLBACKTYPE_updateDataLoggerData>())
                for (const auto& [key, list] : post)
                    for (const dataLoggerDataInfo& d : list)
                        byChannel[d.channel].push_back(d);
            // Channel 6, the velocity, serves as the gauge of completeness. Samples that don't
            // fill a frame are not waited for: with 31 expected at 4 a frame, 28 are enough. The
            // index operator also creates the entry for channel 6, whereas at() on another channel
            // throws if nothing came for it.
            if (byChannel[6].size() >= expected - expected % size_t(samplesPerFrame(rateCode)))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return byChannel;
    }
    // Just rate codes 2 and 3 pack several samples into a frame here; any other code counts as
    // one, for which the rounding in run() changes nothing.
    static int64_t samplesPerFrame(int rateCode) { return rateCode == 2 ? 4 : rateCode == 3 ? 2 : 1; }
    // Waits until the library's state holds (its results come on its threads).
    static bool eventually(const std::function<bool()>& holds)
    {
        // The condition is called again and again on the test's thread for about 3 s, so one that
        // gathers data has to reset it at each call.
        for (int i = 0; i < 300; ++i) {
            if (holds())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    static dataLoggerSensorInfoManage* sensors() { return dataLoggerSensorInfoManage::getInstance(); }

    OrvDataProcessingCenter* center = nullptr;
    RecordingHost& host = RecordingHost::instance();
    // Sent once as the device's status in SetUp and then copied into each packet that deliver()
    // hands over, which ties the packets to that device.
    DataLoggerInfo info;
    // Two runs played in this order, on a cart of 500 g. Two launcher tests declare a local of the
    // same name that hides this one.
    CartSetup setup{{{CartRun::Kind::Acceleration, kAcceleration}, {CartRun::Kind::Speed, 0.3}}, 500};
    // Built from the member above, so it must stay declared after it: members are initialised in
    // the order of their declaration.
    CartLogger cart{setup};
    // Requests framed since the recorder was last cleared; see request().
    size_t sent = 0;
};

TEST_F(SimulatedCart, ItsSensorsAndTrailerAreKnownFromItsDescriptions)
{
    // The family report in a packet: cut by the main family's sum rule at
    // first, then as one of the cart's packets when it is asked again.
    Bytes report(cartFrames::kPacket, 0);
    report[0] = 0xFD;
    report[1] = 0x03;
    report[2] = 0x0E;
    // The request's last byte is the sum of the two before it: 0xED + 0x02 = 0xEF. The cart is
    // asked directly here, so the library sees nothing of it and the count of sent requests stays
    // at 0.
    EXPECT_EQ(cart.receive(Bytes{0xED, 0x02, 0xEF}, 0), report);
    describe();
    const struct {
        int channel;
        uint32_t sensorID;
        double minimum, maximum;
    } expected[] = {{1, 117, -100, 100}, {2, 147, -50, 50}, {3, 258, -180, 180}, {4, 259, -180, 180},
                    {5, 260, -180, 180}, {6, 256, -10, 10},  {7, 257, -20, 20},   {8, 261, 0, 20}};
    // Channel 8 is the last to be described and describe() has waited for it, so the table can be
    // read here without further polling.
    for (const auto& e : expected) {
        const RealSensorInfo s = sensors()->findChannelSensorInfo(info.deviceMac, e.channel);
        EXPECT_EQ(s.sensorID, e.sensorID) << "channel " << e.channel;
        // Must end the test on a mismatch, since the next two lines index the list without a
        // check.
        ASSERT_EQ(s.sensorParamList.size(), 1u) << "channel " << e.channel;
        EXPECT_DOUBLE_EQ(s.sensorParamList[0].minValue, e.minimum) << "channel " << e.channel;
        EXPECT_DOUBLE_EQ(s.sensorParamList[0].maxValue, e.maximum) << "channel " << e.channel;
    }
    // The trailer is known in two ways: as the sensor on channel 8, checked above, and as an
    // attachment with a name and version, reported by a callback of its own.
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_attachment, 1));
    const attachmentParameter trailer = host.payloads<CALLBACKTYPE_attachment>().front();
    EXPECT_EQ(trailer.attachmentName, "Trailer");
    EXPECT_EQ(trailer.deviceMac, info.deviceMac);
    EXPECT_EQ(trailer.versionCode, "00010000");
    ASSERT_EQ(trailer.channelList.size(), 1u);
    EXPECT_EQ(trailer.channelList[0].channel, 8);
}

// Compares each sample with the closed formula of uniform acceleration, at four rates, two of
// which put several samples in a frame. An error in the order of samples within a frame would show
// up here.
TEST_F(SimulatedCart, ARunsReadingsAreItsMotion)
{
    describe();
    for (int code : {2, 3, 4, 5}) {
        SCOPED_TRACE(code);
        CartLogger fresh(setup);
        // Without a new cart the second pass would play the set-up's second run, a steady 0.3 m/s,
        // and miss the expected values.
        std::swap(cart, fresh); // every run from the first of the set-up: accel
        // After 1.5 s the cart is at ½ × 0.5 × 1.5² = 0.5625 m, still short of the track's end at
        // 1 m, so the formula holds for the whole run.
        const auto readings = run(code, 1500);
        const double dt = double(cart.intervalNs()) / 1e9;
        // One fewer than the number of sampling instants: at 20 ms a sample, 1500 ms has 76
        // instants and 75 are asked for.
        ASSERT_GE(readings.at(1).size(), size_t(1500 * kMs / cart.intervalNs()));
        for (int channel : {1, 2, 6}) {
            const std::vector<dataLoggerDataInfo>& list = readings.at(channel);
            for (size_t i = 0; i < list.size(); ++i) {
                // The index has to equal the place in the list, because the time of a sample is
                // derived from that place; one lost sample would shift all that follow.
                ASSERT_EQ(list[i].pointIndex, int64_t(i)) << "channel " << channel << ": a gap or a repeat";
                const double t = double(i) * dt;
                // At 1 s this gives 0.25 m for the position and 0.5 m/s for the speed, with 0.25 N
                // for the force throughout.
                const double want = channel == 1 ? 0.5 * kAcceleration * t * t
                                    : channel == 6 ? kAcceleration * t
                                                   : 0.5 * kAcceleration; // 500 g × 0.5 m/s²
                // Position is held to 0.1 mm. The speed comes in steps of 1 mm/s, so it needs the
                // wider bound.
                EXPECT_NEAR(list[i].value, want, channel == 1 ? 0.0001 : 0.001) << "channel " << channel << " #" << i;
            }
        }
    }
}

TEST_F(SimulatedCart, RunsFollowTheSetUpAndEndAtTheTracksEnd)
{
    describe();
    const auto accelerating = run(5, 2500); // reaches 1 m at 2 s and stands
    // From ½ × 0.5 × t² = 1 m follows t = 2 s, so the last half second of the run is spent
    // standing at the end, with neither speed nor force.
    EXPECT_NEAR(accelerating.at(1).back().value, 1.0, 1e-9);
    EXPECT_NEAR(accelerating.at(6).back().value, 0.0, 1e-9);
    EXPECT_NEAR(accelerating.at(2).back().value, 0.0, 1e-9);
    // Each run begins later than the one before has stopped, as the cart's clock goes forward.
    // This one starts at position 0 again although the last ended at 1 m.
    const auto steady = run(5, 1000, 3000); // the second run: 0.3 m/s from the start, no force
    EXPECT_NEAR(steady.at(1).at(0).value, 0.0, 1e-9);
    // Sample 20 at 50 ms a sample is 1 s into the run, so 0.3 m/s has made 0.3 m.
    EXPECT_NEAR(steady.at(1).at(20).value, 0.3, 0.0001);
    EXPECT_NEAR(steady.at(6).at(20).value, 0.3, 0.001);
    EXPECT_NEAR(steady.at(2).at(20).value, 0.0, 1e-9);
    // The set-up lists two runs and this is the third start, so the list must not run out or begin
    // again with the acceleration.
    const auto again = run(5, 1000, 5000); // the last one repeats
    EXPECT_NEAR(again.at(6).at(10).value, 0.3, 0.001);
    // Rate code 7 neither takes a run from the set-up nor puts the cart back to the start of the
    // track.
    const auto preview = run(7, 1000, 7000); // the live display is no run: the cart stands
    EXPECT_NEAR(preview.at(1).at(0).value, 0.3, 0.0001); // where the last run stopped
    EXPECT_NEAR(preview.at(1).back().value, 0.3, 0.0001);
    EXPECT_NEAR(preview.at(6).back().value, 0.0, 1e-9);
}

TEST_F(SimulatedCart, AnUnpluggedPositionSensorGoesFromTheReportAndComesBack)
{
    CartSetup loose = setup;
    // Milliseconds counted from the start of a run, not on the cart's clock: the run below starts
    // at 2000, so the gap lies from 2500 to 2900.
    loose.positionUnplugged = CartSetup::Gap{500, 900};
    cart = CartLogger(loose);
    describe();
    // The library's view, not the cart's: channel 1 carries ID 117 while the sensor is plugged in
    // and another value once it has gone.
    const auto positionKnown = [&] { return sensors()->findChannelSensorInfo(info.deviceMac, 1).sensorID == 117; };
    ASSERT_TRUE(positionKnown());
    // The 1000 ms of display cover the whole span of the gap, so equal counts on both channels
    // show that nothing was left out.
    const auto preview = run(7, 1000); // the live display keeps its plug
    EXPECT_EQ(preview.at(1).size(), preview.at(6).size());

    // The steps of run() are written out here, because the sensor table has to be looked at in the
    // middle of the run, between two deliveries.
    host.clear();
    sent = 0;
    request(INTERFACETYPE_setFrequency, frequencyRequest{0.0, 5, ""}, 2000);
    request(INTERFACETYPE_startContinuouslyCollect, std::vector<int32_t>{}, 2000);
    // 700 ms into the run, which is inside the gap.
    deliver(cart.framesDue(2700 * kMs));
    EXPECT_TRUE(eventually([&] { return !positionKnown(); })) << "the position sensor stayed";
    // Shows that the library dropped the one sensor and not the whole device.
    EXPECT_TRUE(eventually([&] { return sensors()->findChannelSensorInfo(info.deviceMac, 6).sensorID == 256; }))
        << "the velocity sensor went too";
    // 1500 ms into the run, well past the gap's end at 900 ms. The frames that were not yet due at
    // the first delivery are the ones that come now.
    deliver(cart.framesDue(3500 * kMs));
    EXPECT_TRUE(eventually(positionKnown)) << "the position sensor did not come back";
    // The recorder was not cleared between the deliveries, so the posts counted below cover the
    // run from its first sample.
    request(INTERFACETYPE_stopCollect, std::string(), 3500);
    // Positions of the samples before 500 ms and from 900 ms on; speeds of all.
    std::map<int32_t, std::vector<int64_t>> indices;
    ASSERT_TRUE(eventually([&] {
        indices.clear();
        for (const dataLoggerDataMap &post : host.payloads<CALLBACKTYPE_updateDataLoggerData>())
            for (const auto &[key, list] : post)
                for (const dataLoggerDataInfo &d : list)
                    indices[d.channel].push_back(d.pointIndex);
        // 1500 ms at 50 ms a sample, both ends counted, is 31.
        return indices[6].size() == 31;
    }));
    // The gap takes the samples from 500 / 50 = 10 up to but not including 900 / 50 = 18, which is
    // 8 of them.
    EXPECT_EQ(indices[1].size(), 31u - 8u);
    // The samples after the gap keep their own indices instead of closing up, so the gap can be
    // seen in the numbering.
    EXPECT_EQ(std::count_if(indices[1].begin(), indices[1].end(), [](int64_t i) { return i >= 10 && i < 18; }), 0);

    // Stopped while loose, the plug is back at the stop.
    host.clear();
    sent = 0;
    request(INTERFACETYPE_setFrequency, frequencyRequest{0.0, 5, ""}, 5000);
    request(INTERFACETYPE_startContinuouslyCollect, std::vector<int32_t>{}, 5000);
    // 600 ms into this run, so the stop that follows comes 300 ms before the gap would have ended
    // by itself.
    deliver(cart.framesDue(5600 * kMs));
    ASSERT_TRUE(eventually([&] { return !positionKnown(); }));
    request(INTERFACETYPE_stopCollect, std::string(), 5600);
    EXPECT_TRUE(eventually(positionKnown));
}

// Plays four kinds of run in turn, each on a new cart with its own set-up. The cart is replaced
// but the library and the recorder stay, so the count of sent requests goes on across the
// replacement.
TEST_F(SimulatedCart, ImpactVibrationBrakingAndPushingFollowTheirPhysics)
{
    // The impact sampled every 0.4 ms, as the acquisition words 50, 1, 1 ask:
    // the force's impulse is the change of momentum, 0.5 kg × (−0.5 − 0.5) m/s.
    cart = CartLogger(CartSetup{{{CartRun::Kind::Impact, 0.5, 500}}, 200});
    describe();
    SMARTCARPARAMETER words;
    words.parameters = {50, 1, 1, 0, 0x20, 0, 0x21, 0};
    request(INTERFACETYPE_setVuvedCartAcquisitionParameter, words, 1000);
    const auto impact = run(5, 1000, 1000);
    // Read after the run, which has set rate code 5 in the meantime: the interval from the
    // acquisition words outlasts that.
    EXPECT_EQ(cart.intervalNs(), 400'000);
    const std::vector<dataLoggerDataInfo>& force = impact.at(2);
    const std::vector<dataLoggerDataInfo>& speed = impact.at(6);
    // 1000 ms at 0.4 ms a sample has 2501 instants. The bound leaves some room at the end and
    // still covers the samples indexed below.
    ASSERT_GE(speed.size(), 2400u);
    // No sample was lost in the first 0.8 s at this dense rate; the impulse sum below relies on
    // evenly spaced samples.
    EXPECT_EQ(speed[2000].pointIndex, 2000);
    // Adds the area under the force by the trapezoid rule, with 0.0004 s between samples.
    double impulse = 0;
    for (size_t i = 1; i < force.size(); ++i)
        impulse += (force[i].value + force[i - 1].value) / 2 * 0.0004;
    EXPECT_NEAR(impulse, -0.5, 0.005);
    EXPECT_NEAR(speed[500].value, 0.5, 1e-9);   // 0.2 s: on its way to the bumper
    EXPECT_NEAR(speed[1250].value, -0.5, 1e-9); // 0.5 s: back from it
    const auto byValue = [](const dataLoggerDataInfo& a, const dataLoggerDataInfo& b) { return a.value < b.value; };
    EXPECT_NEAR(std::max_element(force.begin(), force.end(), byValue)->value, 0.0, 1e-9); // it only pushes back
    // The peak of a half-sine push that lasts 0.05 s: about −15.71 N, whose area 15.71 × 0.05 × 2
    // / π gives back the 0.5 N·s of the impulse.
    EXPECT_NEAR(std::min_element(force.begin(), force.end(), byValue)->value, -0.5 * 0.5 * std::numbers::pi / 0.05,
                0.02);
    EXPECT_NEAR(impact.at(1).back().value, 0.0, 1e-9); // at rest at the start again

    // On springs about the middle: x = 0.5 + 0.1 sin(2π · 1.25 t) every 20 ms.
    cart = CartLogger(CartSetup{{{CartRun::Kind::Sine, 0.1, std::nullopt, 1.25}}, 500});
    describe();
    const auto sine = run(4, 2000, 1000);
    // 2000 ms at 20 ms a sample has 101 instants, and the loop compares the first 100.
    ASSERT_GE(sine.at(1).size(), 100u);
    for (size_t k = 0; k < 100; ++k) {
        const double t = 0.02 * double(k);
        EXPECT_NEAR(sine.at(1)[k].value, 0.5 + 0.1 * std::sin(2 * std::numbers::pi * 1.25 * t), 0.0001) << k;
        // The derivative of the position above. The cart starts in the middle of the track at its
        // top speed, 0.1 × 2π × 1.25 ≈ 0.785 m/s.
        EXPECT_NEAR(sine.at(6)[k].value, 0.1 * 2 * std::numbers::pi * 1.25 * std::cos(2 * std::numbers::pi * 1.25 * t),
                    0.001)
            << k;
    }

    // Launched at 0.6 m/s and braked at 0.6 m/s²: at rest after 1 s at 0.3 m,
    // where it stays.
    cart = CartLogger(CartSetup{{{CartRun::Kind::Brake, 0.6, std::nullopt, 0.6}}, 500});
    // The cart's clock may begin at 1000 again in the run below, since the cart is a new one with
    // no earlier runs.
    describe();
    const auto braked = run(5, 2000, 1000);
    // 0.6 − 0.6 × 0.5 = 0.3 m/s. The force is there just while the cart is slowing down and must
    // go back to 0 at rest, which sample 30 checks.
    EXPECT_NEAR(braked.at(6).at(10).value, 0.3, 0.001); // 0.5 s
    EXPECT_NEAR(braked.at(2).at(10).value, -0.3, 0.01); // 500 g × −0.6 m/s²
    EXPECT_NEAR(braked.at(6).at(30).value, 0.0, 1e-9);  // 1.5 s
    EXPECT_NEAR(braked.at(2).at(30).value, 0.0, 1e-9);
    // The braking distance is 0.6² / (2 × 0.6) = 0.3 m.
    EXPECT_NEAR(braked.at(1).at(30).value, 0.3, 0.0001);
    EXPECT_NEAR(braked.at(1).back().value, 0.3, 0.0001);

    // Pushed with 2 units of work (0.2 J): 500 g coast at √(2 · 0.2 / 0.5) m/s
    // without a force; 1 unit on 400 g gives √(2 · 0.1 / 0.4) m/s.
    cart = CartLogger(CartSetup{{{CartRun::Kind::Push, 2}, {CartRun::Kind::Push, 1, 400}}, 500});
    describe();
    const auto pushed = run(5, 1000, 1000);
    const double v = std::sqrt(0.8);
    // The first sample already has the full speed, about 0.894 m/s: the push itself is over when
    // the run begins, which is why no force is read.
    EXPECT_NEAR(pushed.at(6).at(0).value, v, 0.001);
    EXPECT_NEAR(pushed.at(6).at(10).value, v, 0.001);
    EXPECT_NEAR(pushed.at(1).at(10).value, v * 0.5, 0.0001);
    EXPECT_NEAR(pushed.at(2).at(10).value, 0.0, 1e-9);
    // The second run carries its own 400 g and must not fall back on the 500 g of the set-up; the
    // speed expected is about 0.707 m/s.
    EXPECT_NEAR(run(5, 1000, 3000).at(6).at(10).value, std::sqrt(0.5), 0.001);
}

TEST_F(SimulatedCart, TwoCartsCollideOrPassAShellOneSecondAfterTheStart)
{
    // 250 g coming in at 0.60 m/s onto 500 g at rest; a shell of 24 g thrown
    // on at 1.5 m/s from 365 g at 0.5 m/s and caught by 300 g. Each cart's
    // own sensor reads toward the other cart as forward, every 50 ms.
    const struct
    {
        const char *run;
        double before;
        // In the elastic case 250 g at 0.6 m/s on 500 g keeps (250 − 500) / 750 × 0.6 = −0.2 m/s
        // and gives 2 × 250 / 750 × 0.6 = 0.4 m/s. The second cart reads that as −0.4, because it
        // moves away from the other. With restitution 0.5 the same masses give 0 and 0.3 m/s.
        double after;
        // Metres along the track; the second cart's position falls from here as it is pushed away.
        double place; // where it stands at the start
    } cases[] = {
        {"collision:cart=1,mass1=250,mass2=500", 0.60, -0.20, 0.0},
        {"collision:cart=2,mass1=250,mass2=500", 0.0, -0.40, 0.9},
        {"collision:cart=1,mass1=250,mass2=500,restitution=0.5", 0.60, 0.0, 0.0},
        {"collision:cart=2,mass2=500,mass1=250,restitution=0.5", 0.0, -0.30, 0.9},
        {"throw:speed=0.5,mass=365,shell=24,launch=1.5", 0.5, (389 * 0.5 - 24 * 1.5) / 365, 0.0},
        {"catch:mass=300,shell=24,launch=1.5", 0.0, -24 * 1.5 / 324, 0.9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.run);
        // The runs are given as command-line text, so the parser is tested along with the motion,
        // and the last collision case names its masses in the other order.
        const auto parsed = CartRun::parse(c.run);
        ASSERT_TRUE(std::holds_alternative<CartRun>(parsed));
        // The expected speeds follow from the masses in the run's text; the 100 g here differ from
        // all of them, so a fallback to the set-up's mass would be noticed.
        cart = CartLogger(CartSetup{{std::get<CartRun>(parsed)}, 100});
        describe();
        const auto collision = run(5, 2000, 1000);
        const std::vector<dataLoggerDataInfo> &speed = collision.at(6);
        const std::vector<dataLoggerDataInfo> &position = collision.at(1);
        ASSERT_GE(speed.size(), 40u);
        // Samples 19 and 21 lie 50 ms before and after the event at 1 s. Sample 20 falls right on
        // it and is left out.
        EXPECT_NEAR(speed[19].value, c.before, 1e-9); // 0.95 s
        EXPECT_NEAR(speed[21].value, c.after, 0.001); // 1.05 s, in steps of 1 mm/s
        EXPECT_NEAR(position[0].value, c.place, 1e-4);
        // Sample 30 is at 1.5 s: one second at the first speed and half a second at the second.
        // For the first case that is 0 + 0.6 − 0.2 × 0.5 = 0.5 m.
        EXPECT_NEAR(position[30].value, c.place + c.before + c.after * 0.5, 2e-4);
    }
}

TEST_F(SimulatedCart, ZeroingRangesCalibrationAndAcquisitionWords)
{
    cart = CartLogger(CartSetup{{{CartRun::Kind::Acceleration, kAcceleration}}, 500});
    describe();
    // Leaves the cart standing at ½ × 0.5 × 1² = 0.25 m, so that the zeroing below has something
    // to take away.
    run(5, 1000);
    // Zeroing the position where the cart stands: it reads 0 there.
    request(INTERFACETYPE_setVuvedCarSensorZero, std::vector<int32_t>{1}, 2000);
    // The display leaves the cart where it is, so the reading is taken at the very place that was
    // zeroed.
    EXPECT_NEAR(run(7, 400, 2000).at(1).back().value, 0.0, 1e-9);

    // The force range ±10 N, and a run read in it.
    request(INTERFACETYPE_sensorRangeSwitch, sensorRangeInfo{2, 3, 1}, 3000);
    // The wait is for the library to take over the new range from the cart's answer; channel 2 had
    // ±50 before.
    ASSERT_TRUE(eventually([&] { return sensors()->findChannelSensorInfo(info.deviceMac, 2).sensorParamList[0].maxValue == 10; }));
    // A copy from before the calibration. It is used again below to show what the same raw reading
    // gives without it.
    const RealSensorInfo force = sensors()->findChannelSensorInfo(info.deviceMac, 2);
    EXPECT_DOUBLE_EQ(force.sensorParamList[0].maxValue, 10);
    EXPECT_EQ(cart.forceRange(), 1u);
    // The one run of the set-up is played again: 0.5 kg × 0.5 m/s² = 0.25 N, here read in the new
    // range.
    EXPECT_NEAR(run(4, 400, 4000).at(2).at(3).value, 0.25, 1e-9);

    // A zero calibration at a raw reading of 30: that reading is 0 N from then on.
    request(INTERFACETYPE_setCalibrateInfo,
            dataLoggerCalibrationInfoInfo{int32_t(force.virtualChannel), 147, {30}, 0.0, 0.0}, 5000);
    // The sensors are asked for again after the calibration, and the wait below is for the
    // library's entry to show it.
    request(INTERFACETYPE_getSensorInfo, std::string(), 5000);
    const auto* conversion = dataLoggerDataBaseConversion::getInstance();
    ASSERT_TRUE(eventually([&] {
        return conversion->convertRealValue(sensors()->findChannelSensorInfo(info.deviceMac, 2), {30}, 0) == 0.0;
    }));
    const RealSensorInfo calibrated = sensors()->findChannelSensorInfo(info.deviceMac, 2);
    EXPECT_NEAR(conversion->convertRealValue(calibrated, {30}, 0), 0.0, 1e-9);
    // One raw step is 0.01 N in this range: (55 − 30) × 0.01 = 0.25 N with the calibration, and 55
    // × 0.01 = 0.55 N without it.
    EXPECT_NEAR(conversion->convertRealValue(calibrated, {55}, 0), 0.25, 1e-9);
    EXPECT_NEAR(conversion->convertRealValue(force, {55}, 0), 0.55, 1e-9);

    SMARTCARPARAMETER words;
    words.parameters = {1000, 1, 2, 3, 4, 5, 6, 7};
    request(INTERFACETYPE_setVuvedCartAcquisitionParameter, words, 6000);
    // The first word takes four bytes, lowest first, so 1000 = 0x3E8 becomes E8 03 00 00. The
    // other seven take one byte each.
    EXPECT_EQ(cart.acquisitionWords(), (Bytes{0xE8, 0x03, 0x00, 0x00, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SimulatedCart, TheLauncherTakesItsGearAndFiresOnItsOperatingStatus)
{
    CartSetup setup;
    setup.launcher = true;
    cart = CartLogger(setup);
    // With the launcher fitted the force sensor on channel 2 is the last to be described, so a
    // wait for channel 8 would time out.
    describe(2);
    request(INTERFACETYPE_getAttachmentConfigure, std::string("7"));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerAttachmentConfigure, 1));
    // Device, channel, configuration ID and values. Gear 2 is what the cart starts with, before
    // anything has been set.
    EXPECT_EQ(host.payloads<CALLBACKTYPE_updateDataLoggerAttachmentConfigure>().back(),
              (std::vector<attachmentConfigure>{{"7", 8, 307, {2}}}));
    request(INTERFACETYPE_setAttachmentConfigure, std::vector<attachmentConfigure>{{"7", 8, 307, {1}}});
    // The recorder has not been cleared since the query, so the answer to the setting is the
    // second report.
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerAttachmentConfigure, 2));
    EXPECT_EQ(host.payloads<CALLBACKTYPE_updateDataLoggerAttachmentConfigure>().back().front().configure,
              std::vector<int64_t>{1});
    EXPECT_EQ(cart.launcherGear(), 1);

    attachmentParameter fire;
    fire.deviceMac = "7";
    fire.OperatingStatus = 1;
    request(INTERFACETYPE_setAttachmentOperatingStatus, fire, 1000);
    EXPECT_EQ(cart.launches(), 1);
    // The trailer is started by the same request and the same status value, so firing must not be
    // taken for that.
    EXPECT_FALSE(cart.trailerRunning());
}

TEST_F(SimulatedCart, ALaunchFiresTheShellForwardAndTheCartRecoils)
{
    // 404 g rolling at 0.5 m/s fires its shell of 21 g at gear 1 (0.01 J):
    // ½ μ w² = E with μ = m M / (m + M) gives the speed apart w; the
    // momentum is kept.
    CartSetup setup{{{CartRun::Kind::Speed, 0.5}}, 404};
    setup.launcher = true;
    cart = CartLogger(setup);
    describe(2);
    // Set while the cart is idle, well before the shot, as the gear decides the energy that the
    // shot gets.
    request(INTERFACETYPE_setAttachmentConfigure, std::vector<attachmentConfigure>{{"7", 8, 307, {1}}});
    // Started by hand and not with run(), since the shot has to fall in the middle of the motion,
    // 500 ms after the start.
    request(INTERFACETYPE_setFrequency, frequencyRequest{0.0, 5, ""}, 1000);
    request(INTERFACETYPE_startContinuouslyCollect, std::vector<int32_t>{}, 1000);
    attachmentParameter fire;
    fire.deviceMac = "7";
    fire.OperatingStatus = 1;
    request(INTERFACETYPE_setAttachmentOperatingStatus, fire, 1500);
    const double m = 0.021;
    const double M = 0.404;
    // Comes to about 1.001 m/s. The cart drops from 0.5 to about 0.451 m/s and the shell leaves at
    // about 1.451 m/s.
    const double apart = std::sqrt(2 * 0.01 * (m + M) / (m * M));
    const double cartAfter = 0.5 - m / (m + M) * apart;
    // Asked of the cart itself and not read from its frames, so no rounding of the readings comes
    // in and the bound can be this tight.
    EXPECT_NEAR(cart.motionAt(1600 * kMs).velocity, cartAfter, 1e-12);
    EXPECT_NEAR(cart.launchSpeed(), 0.5 + M / (m + M) * apart, 1e-12);
    EXPECT_NEAR(M * cartAfter + m * cart.launchSpeed(), (M + m) * 0.5, 1e-12);
    // The kinetic energy afterwards is that of cart and shell rolling together at 0.5 m/s, plus
    // the 0.01 J of the gear.
    EXPECT_NEAR(0.5 * M * cartAfter * cartAfter + 0.5 * m * cart.launchSpeed() * cart.launchSpeed(),
                0.5 * (M + m) * 0.25 + 0.01, 1e-12);
    // The launcher's channel reads 20 / the shell's speed from then on.
    const auto after = run(5, 500, 2000);
    ASSERT_FALSE(after.at(8).empty());
    // With the shell at about 1.451 m/s the reading is near 13.78.
    EXPECT_NEAR(after.at(8).back().value, 20 / cart.launchSpeed(), 0.001);
}

TEST_F(SimulatedCart, TheTrailerIsConfiguredAndRunByItsOperatingStatus)
{
    describe();
    // Takes the latest report as a map from configuration ID to value, so the order of the entries
    // doesn't matter. It may be called just after a report has been awaited, because it looks at
    // the last one without checking that there is one.
    auto lastConfiguration = [&] {
        std::map<int32_t, int64_t> values;
        const auto reports = host.payloads<CALLBACKTYPE_updateDataLoggerAttachmentConfigure>();
        for (const attachmentConfigure& c : reports.back()) {
            EXPECT_EQ(c.channel, 8);
            values[c.id] = c.configure.at(0);
        }
        return values;
    };
    request(INTERFACETYPE_getAttachmentConfigure, std::string("7"));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerAttachmentConfigure, 1));
    // The three settings: 261 is the speed in hundredths of a metre per second, 262 the gear, and
    // 263 the direction, where 1 means backward.
    EXPECT_EQ(lastConfiguration(), (std::map<int32_t, int64_t>{{261, 0}, {262, 0}, {263, 0}}));
    request(INTERFACETYPE_setAttachmentConfigure,
            std::vector<attachmentConfigure>{{"7", 8, 261, {12}}, {"7", 8, 262, {0}}, {"7", 8, 263, {0}}});
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerAttachmentConfigure, 2));
    EXPECT_EQ(lastConfiguration(), (std::map<int32_t, int64_t>{{261, 12}, {262, 0}, {263, 0}}));

    attachmentParameter running;
    running.deviceMac = "7";
    running.OperatingStatus = 1;
    request(INTERFACETYPE_setAttachmentOperatingStatus, running, 1000);
    // The first attachment callback came with the description of the sensors; the second is the
    // answer to the status just set.
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_attachment, 2));
    EXPECT_EQ(host.payloads<CALLBACKTYPE_attachment>().back().OperatingStatus, 1);
    // The setting 12 means 0.12 m/s. The trailer drives the cart although no run has been started.
    EXPECT_NEAR(cart.motionAt(2000 * kMs).velocity, 0.12, 1e-12);
    // A run started while the trailer runs: from the track's start at its speed.
    const auto driven = run(5, 1000, 2000);
    EXPECT_NEAR(driven.at(6).at(10).value, 0.12, 1e-9);
    EXPECT_NEAR(driven.at(1).at(10).value, 0.06, 0.0001);

    request(INTERFACETYPE_setAttachmentConfigure,
            std::vector<attachmentConfigure>{{"7", 8, 261, {0}}, {"7", 8, 262, {2}}, {"7", 8, 263, {1}}}, 3000);
    // The new setting takes hold here and not when it was configured at 3000: until now the cart
    // went on at 0.12 m/s for 2 s from the run's start, hence 0.24 m.
    request(INTERFACETYPE_setAttachmentOperatingStatus, running, 4000); // gear 2 backward, from 0.24 m
    // Still on its way at 5000, as 0.24 m at 0.2 m/s lasts 1.2 s; by 9000 it has long been stopped
    // at the start.
    EXPECT_NEAR(cart.motionAt(5000 * kMs).velocity, -0.2, 1e-12);
    EXPECT_NEAR(cart.motionAt(5000 * kMs).force, -0.1, 1e-12);
    EXPECT_NEAR(cart.motionAt(9000 * kMs).position, 0.0, 1e-12); // stopped at the start
    running.OperatingStatus = 0;
    // At 4500, earlier than the times asked about above: motionAt() answers for a later moment
    // without moving the cart's clock forward.
    request(INTERFACETYPE_setAttachmentOperatingStatus, running, 4500);
    EXPECT_FALSE(cart.trailerRunning());
    EXPECT_NEAR(cart.motionAt(6000 * kMs).velocity, 0.0, 1e-12);
    request(INTERFACETYPE_getAttachmentOperatingStatus, std::string("7"), 5000);
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_attachment, 3)); // since the run: two settings and the query
    EXPECT_EQ(host.payloads<CALLBACKTYPE_attachment>().back().OperatingStatus, 0);

    // Running, but set to neither a speed nor a gear: a run moves as the
    // set-up says (its second run, 0.3 m/s).
    request(INTERFACETYPE_setAttachmentConfigure,
            std::vector<attachmentConfigure>{{"7", 8, 261, {0}}, {"7", 8, 262, {0}}, {"7", 8, 263, {0}}}, 6000);
    running.OperatingStatus = 1;
    request(INTERFACETYPE_setAttachmentOperatingStatus, running, 6500);
    // The second run, because the one driven by the trailer used up the first even though it did
    // not follow it.
    const auto pushed = run(5, 1000, 7000);
    EXPECT_NEAR(pushed.at(6).at(20).value, 0.3, 0.001);
    EXPECT_NEAR(pushed.at(1).at(20).value, 0.3, 0.0001);
}

// The fan: its gear and operating status as the trailer's are set; held,
// the cart's force sensor reads the thrust k·w² of the gear's wind w as a
// press; free, the cart speeds up toward the wind as the thrust and the
// friction give (u = w − v falls as u = c·coth(c·k·t/m + arcoth(u₀/c)),
// c² = f/k), and with the fan off it is launched and coasts to rest.
TEST_F(SimulatedCart, TheFanBlowsAtItsGearsWindOnAHeldOrAFreeCart)
{
    // These three must agree with the k and friction in the run texts and with the set-up's 500 g,
    // as the expected values are worked out from them.
    const double k = 0.08;
    const double f = 0.05;
    const double m = 0.5;
    cart = CartLogger(CartSetup{{{std::get<CartRun>(CartRun::parse("fan:k=0.08,friction=0.05,held=1"))}}, 500});
    describe();
    request(INTERFACETYPE_getAttachmentConfigure, std::string("7"));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerAttachmentConfigure, 1));
    // The fan reports one setting, its gear under ID 306, and starts at gear 0.
    EXPECT_EQ(host.payloads<CALLBACKTYPE_updateDataLoggerAttachmentConfigure>().back(),
              (std::vector<attachmentConfigure>{{"7", 8, 306, {0}}}));
    request(INTERFACETYPE_setAttachmentConfigure, std::vector<attachmentConfigure>{{"7", 8, 306, {27}}});
    EXPECT_EQ(cart.fanGear(), 27);
    // Gears 1 to 20 follow 3 × (gear / 20)^0.30103 m/s, so gear 2 gives half of gear 20. Gears 21
    // to 40 repeat this in the other direction, 22 matching 2, and gear 41 is out of range and
    // gives no wind.
    const struct
    {
        int gear;
        double wind;
    } winds[] = {{0, 0}, {1, 3 * std::pow(0.05, 0.30103)}, {2, 1.5}, {20, 3}, {22, -1.5}, {40, -3}, {41, 0}};
    for (const auto& c : winds)
        EXPECT_NEAR(CartLogger::fanWind(c.gear), c.wind, 1e-4) << c.gear;

    request(INTERFACETYPE_setAttachmentConfigure, std::vector<attachmentConfigure>{{"7", 8, 306, {20}}}, 500);
    attachmentParameter running;
    running.deviceMac = "7";
    running.OperatingStatus = 1;
    request(INTERFACETYPE_setAttachmentOperatingStatus, running, 1000);
    EXPECT_TRUE(cart.fanRunning());
    const auto held = run(5, 1000, 2000);
    ASSERT_FALSE(held.at(2).empty());
    // −0.08 × 3² = −0.72 N, negative because the wind presses on the sensor; the held cart does
    // not leave its place.
    EXPECT_NEAR(held.at(2).back().value, -k * 9, 0.01);
    EXPECT_NEAR(held.at(1).back().value, 0, 1e-9);

    CartRun free = std::get<CartRun>(CartRun::parse("fan:k=0.08,friction=0.05,launch=0.4"));
    // The new cart starts with the fan off and the gear at its first value, so the gear is set
    // again; without an operating status the fan stays off.
    cart = CartLogger(CartSetup{{free}, 500});
    request(INTERFACETYPE_setAttachmentConfigure, std::vector<attachmentConfigure>{{"7", 8, 306, {20}}});
    // The fan off: launched at 0.4 m/s, slowed by f / m to rest, and there
    // it stays.
    request(INTERFACETYPE_setFrequency, frequencyRequest{0.0, 5, ""}, 1000);
    request(INTERFACETYPE_startContinuouslyCollect, std::vector<int32_t>{}, 1000);
    // The friction slows the cart by 0.05 / 0.5 = 0.1 m/s²: after half a second 0.35 m/s, and at
    // rest after 4 s and 0.8 m.
    EXPECT_NEAR(cart.motionAt(1500 * kMs).velocity, 0.4 - f / m * 0.5, 1e-9);
    EXPECT_NEAR(cart.motionAt(6000 * kMs).velocity, 0, 1e-12);
    EXPECT_NEAR(cart.motionAt(6000 * kMs).position, 0.4 * 0.4 / (2 * f / m), 1e-4);
    request(INTERFACETYPE_stopCollect, std::string(), 6000);

    // The fan on: from rest toward the wind.
    request(INTERFACETYPE_setAttachmentOperatingStatus, running, 7000);
    // The set-up's one run is played again, but with the fan on it begins at rest and not at the
    // launch speed.
    request(INTERFACETYPE_setFrequency, frequencyRequest{0.0, 5, ""}, 8000);
    request(INTERFACETYPE_startContinuouslyCollect, std::vector<int32_t>{}, 8000);
    const double c = std::sqrt(f / k);
    const double u0 = 3;
    // The inverse hyperbolic cotangent of u0 / c, written with a logarithm. It needs u0 above c,
    // here 3 against about 0.79, which also means that the thrust at rest exceeds the friction.
    const double phase = 0.5 * std::log((u0 / c + 1) / (u0 / c - 1));
    for (double t : {0.2, 0.5, 1.0}) {
        // Gives back u0 at t = 0. At 1 s it is about 2.10, so the cart has reached about 0.90 m/s
        // of the wind's 3 m/s.
        const double u = c / std::tanh(c * k * t / m + phase);
        EXPECT_NEAR(cart.motionAt(int64_t((8 + t) * 1000) * kMs).velocity, 3 - u, 1e-5) << t;
    }
    // The fan stopped: the cart coasts on from where it was.
    const CartLogger::Motion before = cart.motionAt(9000 * kMs);
    running.OperatingStatus = 0;
    request(INTERFACETYPE_setAttachmentOperatingStatus, running, 9000);
    EXPECT_NEAR(cart.motionAt(9100 * kMs).velocity, before.velocity - f / m * 0.1, 1e-9);
}

TEST_F(SimulatedCart, APulledCartMovesAtForceOverMassAndItsRestingReadingCalibratesAway)
{
    // The last value, 0.15, is what the force sensor reads with nothing pulling; it adds to the
    // force of the string.
    CartSetup pulled{{{CartRun::Kind::Pulled, 0.20}, {CartRun::Kind::Pulled, 0.30, 400}}, 500, 0.15};
    cart = CartLogger(pulled);
    describe();
    // 0.20 N on the 500 g of --mass: 0.4 m/s²; the sensor reads the string's force and its rest.
    const auto first = run(5, 1000);
    for (size_t i = 0; i < first.at(6).size(); ++i) {
        const double t = double(i) * 0.05;
        // 0.20 N / 0.5 kg = 0.4 m/s², so the position is 0.2 t². The force reads 0.20 + 0.15 =
        // 0.35 N at every sample.
        ASSERT_NEAR(first.at(6)[i].value, 0.4 * t, 0.001) << "#" << i;
        ASSERT_NEAR(first.at(1)[i].value, 0.2 * t * t, 0.0001) << "#" << i;
        ASSERT_NEAR(first.at(2)[i].value, 0.35, 1e-9) << "#" << i;
    }
    // With the run over the string no longer counts and the resting value is left alone.
    const auto resting = run(7, 400, 1000);
    EXPECT_NEAR(resting.at(2).back().value, 0.15, 1e-9);

    // The zero calibration at the resting raw value: a run of its own mass then reads 0.30 N.
    request(INTERFACETYPE_setCalibrateInfo,
            dataLoggerCalibrationInfoInfo{2, 147, {resting.at(2).back().valueList.at(0)}, 0.0, 0.0}, 1500);
    request(INTERFACETYPE_getSensorInfo, std::string(), 1500);
    const auto* conversion = dataLoggerDataBaseConversion::getInstance();
    // Raw 15 is the resting 0.15 N, so the calibration has arrived in the library once it converts
    // to 0.
    ASSERT_TRUE(eventually([&] {
        return conversion->convertRealValue(sensors()->findChannelSensorInfo(info.deviceMac, 2), {15}, 0) == 0.0;
    }));
    EXPECT_NEAR(run(7, 400, 2000).at(2).back().value, 0.0, 1e-9);
    // The reading is now 0.30 N, with the resting part taken away. The run's own 400 g decide the
    // acceleration in place of the set-up's 500 g.
    const auto second = run(5, 1000, 3000); // 0.30 N on 400 g: 0.75 m/s²
    for (size_t i = 0; i < second.at(6).size(); ++i) {
        ASSERT_NEAR(second.at(6)[i].value, 0.75 * double(i) * 0.05, 0.001) << "#" << i;
        ASSERT_NEAR(second.at(2)[i].value, 0.30, 1e-9) << "#" << i;
    }
}

TEST_F(SimulatedCart, APulledFlywheelGainsTheWorkOfThePullAsItsEnergy)
{
    // The disc of 315 g and the ring of 315 g with radii 25 and 50 mm (the
    // set-up's mass), each pulled by 0.5 N from rest.
    const auto disc = std::get<CartRun>(CartRun::parse("flywheel:mass=315"));
    const auto ring = std::get<CartRun>(CartRun::parse("flywheel:inner=25,outer=50"));
    // The ring's text names no mass, so it takes the 315 g given here; both bodies weigh the same
    // and differ in shape alone.
    cart = CartLogger(CartSetup{{disc, ring}, 315});
    describe();
    struct Body {
        const char* name;
        // From E = ½ I ω² with v the speed at the rim: a disc has I = ½ m r², which gives ¼ m v².
        double energyShare; // E = share × m v²
    };
    // For the ring the share is 0.25 × (25² + 50²) / 50² = 0.3125. It stores more energy at the
    // same speed, so it gains speed more slowly under the same pull.
    const Body bodies[] = {{"disc", 0.25}, {"ring", 0.25 * (0.025 * 0.025 + 0.05 * 0.05) / (0.05 * 0.05)}};
    int64_t at = 1000;
    for (const Body& body : bodies) {
        const auto samples = run(5, 800, at);
        // Puts the second run well after the end of the first, which lasts 800 ms.
        at += 2000;
        ASSERT_GE(samples.at(6).size(), 12u) << body.name;
        for (size_t i = 1; i < 12; ++i) {
            const double v = samples.at(6)[i].value;
            const double x = samples.at(1)[i].value;
            ASSERT_NEAR(samples.at(2)[i].value, CartLogger::kFlywheelPull, 1e-9) << body.name << " #" << i;
            // The pull's work so far is the energy the body gained.
            ASSERT_NEAR(CartLogger::kFlywheelPull * x, body.energyShare * 0.315 * v * v, 0.0005) << body.name << " #" << i;
            // A body that never moved would also satisfy the energy balance, with 0 on both sides,
            // so the speed has to grow from sample to sample.
            ASSERT_GT(v, samples.at(6)[i - 1].value) << body.name << " #" << i;
        }
    }
}

// Needs neither the library nor the cart, so it stands outside the fixture.
TEST(CartOptions, TheCommandLineOfTheCart)
{
    struct Case {
        std::vector<std::string> args;
        // Compared as a whole, so a change to the wording of a message in the parser has to be
        // made here too.
        std::string error; // empty: accepted
    };
    // Besides each option's limits, the cases cover that options of another model are refused
    // whichever comes first, the model or the option, and that the names within a run may come in
    // any order.
    const Case cases[] = {
        {{"--model", "14"}, ""},
        {{"--model", "14", "--run", "accel:0.5", "--run", "speed:0.25", "--mass", "250", "--command-log", "x"}, ""},
        {{"--run", "accel:0.5"}, "--run is an option of the cart: give --model 14"},
        {{"--model", "41", "--mass", "200"}, "--mass is an option of the cart: give --model 14"},
        {{"--model", "14", "--sensors", "30"}, "--sensors is not an option of the cart (--model 14)"},
        {{"--sensors", "30", "--model", "14"}, "--sensors is not an option of the cart (--model 14)"},
        {{"--model", "14", "--run", "pulled:force=0.3,mass=400", "--run", "pulled:mass=250,force=0.2",
          "--force-offset", "-0.15"}, ""},
        {{"--model", "14", "--run", "impact:speed=0.50,mass=500", "--run", "sine:amplitude=0.10,frequency=1.25",
          "--run", "brake:speed=0.8,decel=0.30"},
         ""},
        {{"--model", "14", "--run", "fast:1"},
         "--run: 'fast:1' is not accel:A, speed:V, pulled:force=F[,mass=G], impact:speed=V,mass=G, "
         "sine:amplitude=A,frequency=F, brake:speed=V,decel=D, push:work=N[,mass=G], "
         "flywheel:[mass=G][,inner=R1,outer=R2], collision:cart=N,mass1=G,mass2=G[,restitution=E], "
         "throw:speed=U,mass=G,shell=S,launch=V, catch:mass=G,shell=S,launch=V "
         "or fan:k=K,friction=F[,held=1][,launch=V]"},
        {{"--model", "14", "--run", "fan:k=0.08,friction=0.05,held=1", "--run", "fan:friction=0.05,k=0.08,launch=0.6"},
         ""},
        {{"--model", "14", "--run", "fan:k=0.08"}, "--run: 'fan:k=0.08': friction= is missing"},
        {{"--model", "14", "--run", "fan:k=0.08,friction=0.05,held=0.5"},
         "--run: 'fan:k=0.08,friction=0.05,held=0.5': give held=1 or leave it out"},
        {{"--model", "14", "--run", "flywheel:mass=315", "--run", "flywheel:inner=25,outer=50", "--run", "flywheel"}, ""},
        {{"--model", "14", "--run", "flywheel:inner=25"},
         "--run: 'flywheel:inner=25': give inner= and outer= together (a ring) or neither (a disc)"},
        {{"--model", "14", "--run", "flywheel:inner=50,outer=50"},
         "--run: 'flywheel:inner=50,outer=50': give inner= below outer="},
        {{"--model", "14", "--run", "flywheel:radius=5"},
         "--run: 'flywheel:radius=5': 'radius=5' is not one of mass=, inner=, outer="},
        {{"--model", "14", "--launcher", "--run", "throw:speed=0.5,mass=365,shell=24,launch=1.5"}, ""},
        {{"--launcher"}, "--launcher is an option of the cart: give --model 14"},
        {{"--model", "14", "--run", "catch:mass=300,shell=24"}, "--run: 'catch:mass=300,shell=24': launch= is missing"},
        {{"--model", "14", "--run", "collision:cart=1.5,mass1=250,mass2=500"},
         "--run: 'collision:cart=1.5,mass1=250,mass2=500': give cart 1 or 2"},
        {{"--model", "14", "--run", "collision:cart=1,mass1=250"},
         "--run: 'collision:cart=1,mass1=250': mass2= is missing"},
        {{"--model", "14", "--run", "impact:speed=0.5"}, "--run: 'impact:speed=0.5': mass= is missing"},
        {{"--model", "14", "--run", "sine:amplitude=0.5,frequency=1"},
         "--run: 'sine:amplitude=0.5,frequency=1': give amplitude a number above 0 and up to 0.45"},
        {{"--model", "14", "--run", "pulled:mass=400"}, "--run: 'pulled:mass=400': force= is missing"},
        {{"--model", "14", "--run", "pulled"}, "--run: 'pulled': force= is missing"},
        {{"--model", "14", "--run", "pulled:force=0.3,force=0.2"}, "--run: 'pulled:force=0.3,force=0.2': force is given twice"},
        {{"--model", "14", "--run", "pulled:force=11"}, "--run: 'pulled:force=11': give force a number above 0 and up to 10"},
        {{"--model", "14", "--run", "pulled:force=0.3,mass=0"},
         "--run: 'pulled:force=0.3,mass=0': give mass a number above 0 and up to 100000"},
        {{"--model", "14", "--run", "pulled:force=0.3,weight=2"},
         "--run: 'pulled:force=0.3,weight=2': 'weight=2' is not one of force=, mass="},
        {{"--model", "14", "--run", "pulled:force"}, "--run: 'pulled:force': 'force' is not one of force=, mass="},
        {{"--model", "14", "--force-offset", "12"}, "--force-offset: '12' is not a force in N (from -10 to 10)"},
        {{"--model", "41", "--force-offset", "1"}, "--force-offset is an option of the cart: give --model 14"},
        {{"--model", "14", "--run", "accel:0"}, "--run: 'accel:0': give accel a number above 0 and up to 10"},
        {{"--model", "14", "--run", "speed:"}, "--run: 'speed:': give speed a number above 0 and up to 10"},
        {{"--model", "14", "--mass", "-3"}, "--mass: '-3' is not a mass in grams (above 0, up to 100000)"},
        {{"--model", "15"}, "--model: '15' is not a model the serial line serves (0, 41, 10 or 14)"},
        {{"--model", "14", "--unplug-position", "500,900"}, ""},
        {{"--model", "14", "--unplug-position", "900,500"},
         "--unplug-position: '900,500' is not FROM,TO in ms with FROM below TO"},
        {{"--model", "14", "--unplug-position", "500"}, "--unplug-position: '500' is not FROM,TO in ms with FROM below TO"},
        {{"--unplug-position", "500,900"}, "--unplug-position is an option of the cart: give --model 14"},
        {{"--speed", "4"}, ""},
        {{"--speed", "0"}, "--speed: '0' is not a whole number from 1 to 100"},
        {{"--model", "14", "--speed", "4"}, "--speed is not an option of the cart (--model 14)"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseSimulatorOptions(c.args);
        if (c.error.empty()) {
            // The message is evaluated just when the assertion fails, and the variant then holds
            // the error text, so the access does not throw for an accepted command line.
            ASSERT_TRUE(std::holds_alternative<SimulatorOptions>(parsed)) << std::get<std::string>(parsed);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.error;
        EXPECT_EQ(std::get<std::string>(parsed), c.error);
    }
    // An accepted line was checked above for its acceptance alone; from here on it is the values
    // that count. A refused line would make this access throw and fail the test.
    const auto options = std::get<SimulatorOptions>(parseSimulatorOptions(
        {"--model", "14", "--run", "accel:0.5", "--run", "speed:0.25", "--mass", "250"}));
    ASSERT_EQ(options.cart.runs.size(), 2u);
    // The runs keep the order of the command line, which is the order in which the cart plays
    // them.
    EXPECT_EQ(options.cart.runs[1].kind, CartRun::Kind::Speed);
    EXPECT_DOUBLE_EQ(options.cart.runs[1].value, 0.25);
    EXPECT_DOUBLE_EQ(options.cart.massGrams, 250);
    const auto shaped = std::get<SimulatorOptions>(parseSimulatorOptions(
        {"--model", "14", "--run", "sine:amplitude=0.10,frequency=1.25", "--run", "impact:speed=0.5,mass=800"}));
    EXPECT_EQ(shaped.cart.runs[0].kind, CartRun::Kind::Sine);
    EXPECT_DOUBLE_EQ(shaped.cart.runs[0].value, 0.10);
    // The second number of a run holds the frequency for a sine, while its amplitude is the main
    // value.
    EXPECT_DOUBLE_EQ(shaped.cart.runs[0].second, 1.25);
    EXPECT_EQ(shaped.cart.runs[1].massGrams, 800);
    const auto pulled = std::get<SimulatorOptions>(parseSimulatorOptions(
        {"--model", "14", "--run", "pulled:force=0.3,mass=400", "--run", "pulled:force=0.25", "--force-offset", "0.15"}));
    ASSERT_EQ(pulled.cart.runs.size(), 2u);
    EXPECT_EQ(pulled.cart.runs[0].kind, CartRun::Kind::Pulled);
    EXPECT_DOUBLE_EQ(pulled.cart.runs[0].value, 0.3);
    EXPECT_EQ(pulled.cart.runs[0].massGrams, 400);
    EXPECT_DOUBLE_EQ(pulled.cart.runs[1].value, 0.25);
    EXPECT_FALSE(pulled.cart.runs[1].massGrams.has_value()); // the cart's mass of --mass
    EXPECT_DOUBLE_EQ(pulled.cart.forceOffset, 0.15);
    const auto pushed = std::get<SimulatorOptions>(
        parseSimulatorOptions({"--model", "14", "--run", "push:work=3", "--run", "push:work=1,mass=400"}));
    EXPECT_EQ(pushed.cart.runs[0].kind, CartRun::Kind::Push);
    // The work stays in the units of the command line; the cart turns it into joules, at 0.1 J a
    // unit.
    EXPECT_DOUBLE_EQ(pushed.cart.runs[0].value, 3);
    EXPECT_EQ(pushed.cart.runs[1].massGrams, 400);
    const auto defaults = std::get<SimulatorOptions>(parseSimulatorOptions({"--model", "14"}));
    // Without any --run there is still one run, so the cart has something to play when it is
    // started.
    ASSERT_EQ(defaults.cart.runs.size(), 1u);
    EXPECT_DOUBLE_EQ(defaults.cart.runs[0].value, 0.5);
    EXPECT_FALSE(defaults.cart.positionUnplugged.has_value());
    const auto unplugged =
        std::get<SimulatorOptions>(parseSimulatorOptions({"--model", "14", "--unplug-position", "500,900"}));
    // Must end the test when there is no gap, as the two lines below read through the optional.
    ASSERT_TRUE(unplugged.cart.positionUnplugged.has_value());
    EXPECT_EQ(unplugged.cart.positionUnplugged->fromMs, 500);
    EXPECT_EQ(unplugged.cart.positionUnplugged->toMs, 900);
}

} // namespace
