// The command sequences of the cart windows on the real facade and a manual
// clock: what reaches the library and when, where the samples go afterwards,
// and that a closed window sends nothing more.

#include "support/recordingexperiment.h"

#include "acquisition/sensorcalibration.h"
#include "devices/testing/treefixture.h"
#include "dialogs/loadingoverlay.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QPointer>

namespace {

// A force sensor on logger "A" with exactly the given ranges. The index of the range in use is not
// checked against them, so a test can report one that lies outside the list.
RealSensorInfo forceSensor(int key, std::vector<std::pair<double, double>> ranges, int current)
{
    RealSensorInfo s = sensorOn("A", key, key, "F", 147, 14);
    s.sensorParamList.clear();
    for (const auto &[minimum, maximum] : ranges) {
        sensorParam p;
        p.minValue = minimum;
        p.maxValue = maximum;
        s.sensorParamList.push_back(p);
    }
    s.paramIndex = current;
    return s;
}

// A trailer with a single channel, whose number tells two trailers of the same logger apart.
attachmentParameter trailer(const char *mac, int channel)
{
    attachmentParameter a;
    a.deviceMac = mac;
    a.attachmentName = "MotorTrailer";
    a.channelList = {attachmentChannel{channel, 0, 0}};
    return a;
}

// The address and the 8 are the same for all settings made here; only the id and its value show up
// in the expected "configure" request.
attachmentConfigure setting(int id, int64_t value)
{
    return {"A", 8, id, {value}};
}

// Each test gets a window that has settled: what it sent and called in its first 500 ms is
// dropped, so the tests compare only what they cause themselves.
class CartSequences : public TreeFixture
{
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        // The connection type is chosen before the window exists, so the window never runs without
        // one.
        facade->setCommType(CONNECTTYPE_USB);
        window = new RecordingExperiment;
        window->resize(1100, 900);
        window->show();
        advance(500);
        window->takeCalls();
        takeRequests();
    }
    void TearDown() override
    {
        // Closing can already have destroyed the window; the QPointer is null then and the delete
        // does nothing.
        delete window;
        TreeFixture::TearDown();
    }

    // The requests of a sequence started now, with their times from its start.
    QStringList run(const std::function<void()> &start, int ms = 5000)
    {
        // Recorded lines begin with the absolute clock time, which is rewritten as an offset from
        // t0: with t0 = 500, "1300 start 2" becomes "800 start 2". The default of 5000 ms outlasts
        // the longest sequence here, whose last step comes at 4000, so nothing of it leaks into
        // the next call.
        const qint64 t0 = clock->now();
        takeRequests();
        start();
        advance(ms);
        QStringList relative;
        for (const QString &line : takeRequests()) {
            const qsizetype space = line.indexOf(' ');
            // The separating space stays with the rest of the line, and a request without
            // arguments keeps its trailing space, hence "0 stop " in the expectations.
            relative << QString::number(line.left(space).toLongLong() - t0) + line.mid(space);
        }
        return relative;
    }

    // Delivers one sample through the link's data report, so the window itself decides by its mode
    // which operation receives it.
    void reportSample(const char *varName, int key, double value, int64_t index)
    {
        dataLoggerDataInfo d;
        d.vName = varName;
        d.virtualChannel = key;
        d.value = value;
        d.valueList = {3};
        d.pointIndex = index;
        reportData({{key, {d}}});
    }

    QPointer<RecordingExperiment> window;
};

TEST_F(CartSequences, EachSequenceSendsItsStepsAtTheirOffsets)
{
    // The calibration looks its sensor up by name, so "F" has to be known first; its key 2 and
    // type 147 come back in the "calibrate" request.
    reportSensors({{2, forceSensor(2, {{-50, 50}}, 0)}});
    SMARTCARPARAMETER parameter;
    parameter.parameters = {0, 0, 2, 0, 0x20, 0x00, 0x22, 0x00};
    struct Case {
        const char *what;
        std::function<void(experimentWidget &)> start;
        QStringList requests;
        int modeAfter;
    };
    // The cases share one window and run in this order, so a case that sends nothing keeps the
    // mode of the one before it. Rate code 0 leaves out the frequency step, yet the start stays at
    // 800.
    const Case cases[] = {
        {"a run keeping the rate", [](experimentWidget &w) { w.restartCollect({1, 2}, 0); },
         {"0 stop ", "800 start 2"}, 0},
        {"a run at rate code 3", [](experimentWidget &w) { w.restartCollect({1, 6}, 3); },
         {"0 stop ", "300 frequency  code 3", "800 start 2"}, 0},
        {"the live display", [](experimentWidget &w) { w.restartDefaultCollect(); },
         {"0 stop ", "300 frequency  200", "800 start 0"}, 1},
        {"zeroing", [](experimentWidget &w) { w.setSensorZero({1, 6}); }, {"0 stop ", "300 zero 1,6", "500 start 0"}, 1},
        {"acquisition parameters", [&](experimentWidget &w) {
             // The words are changed right after the call, 300 ms before they are sent. The
             // request still shows 20 and not 21, so the sequence must hold its own copy.
             w.setAcquisitionParameter({1, 6}, parameter);
             parameter.parameters[4] = 0x21; // the sequence sends what was asked at the call
         },
         {"0 stop ", "300 cart  0,0,2,0,20,0,22,0", "800 sensors "}, 1},
        {"the preparation: zeroing and words side by side, a range switch, the live display",
         [&](experimentWidget &w) {
             // Undoes the 0x21 left by the case above, since all lambdas share this one record.
             // The two stops at 0 belong to the zeroing and to the words. The live display begins
             // at the 800 passed in, which puts its own steps of 0, 300 and 800 at 800, 1100 and
             // 1600.
             parameter.parameters[4] = 0x20;
             w.runPreparation({1, 6}, parameter, [&w] { w.switchSensorRange(2, -10, 10); }, 800);
         },
         {"0 stop ", "0 stop ", "0 range 2 1 0", "300 zero 1,6", "300 cart  0,0,2,0,20,0,22,0", "500 start 0", "800 stop ",
          "800 sensors ", "1100 frequency  200", "1600 start 0"},
         1},
        {"the preparation without the live display", [&](experimentWidget &w) {
             // Without a delay for the live display its stop, frequency and start are missing,
             // while the zeroing's restart at 500 and the sensor query at 800 remain.
             w.runPreparation({1}, parameter, {}, std::nullopt);
         },
         {"0 stop ", "0 stop ", "300 zero 1", "300 cart  0,0,2,0,20,0,22,0", "500 start 0", "800 sensors "}, 1},
        {"zero calibration", [](experimentWidget &w) { w.sendCalibrationZero("F", 1234); },
         {"0 stop ", "500 calibrate 2 147 [1234] 0 0", "3500 sensors ", "4000 start 0"}, 1},
        {"calibration of an unknown sensor", [](experimentWidget &w) { w.sendCalibrationZero("G", 1); }, {}, 1},
        {"trailer settings, at once", [](experimentWidget &w) {
             w.setAttachmentConfigure({setting(261, 12), setting(262, 0), setting(263, 1)});
         },
         {"0 configure 261=12,262=0,263=1"}, 1},
        {"no trailer settings", [](experimentWidget &w) { w.setAttachmentConfigure({}); }, {}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run([&] { c.start(*window); }), c.requests);
        EXPECT_EQ(window->collectionMode(), c.modeAfter);
    }
}

// A sample carries no hint of its purpose: the same variable goes to the run after restartCollect
// and to the live display after restartDefaultCollect.
TEST_F(CartSequences, SamplesAfterARestartReachTheOperationOfItsMode)
{
    run([&] { window->restartCollect({1, 2}, 0); });
    reportSample("x", 1, 0.25, 17);
    run([&] { window->restartDefaultCollect(); });
    reportSample("x", 1, 0.5, 3);
    EXPECT_EQ(window->takeCalls(), (QStringList{"run x 17 0.25", "live x 0.5 3"}));
}

// The newest sequence wins: steps of the live display that are still due must be dropped, or its
// late "start 0" would take the logger out of the run.
TEST_F(CartSequences, ARunStartedWhileTheLiveDisplayRestartsKeepsTheLogger)
{
    struct Case {
        const char *what;
        std::function<void(experimentWidget &)> live;
        int startAfterMs;
        QStringList requests;
    };
    // The run's steps count from its own call. Asked for at 400, it stops at 400 and starts at 400
    // + 800 = 1200, and the live display's start due at 800 is gone. In the last case the live
    // display began at 800, so its frequency at 1100 and its start at 1600 are dropped.
    const Case cases[] = {
        {"between the live display's stop and its interval",
         [](experimentWidget &w) { w.restartDefaultCollect(); }, 100,
         {"0 stop ", "100 stop ", "900 start 2"}},
        {"between its interval and its start", [](experimentWidget &w) { w.restartDefaultCollect(); }, 400,
         {"0 stop ", "300 frequency  200", "400 stop ", "1200 start 2"}},
        {"in the live display after a preparation",
         [](experimentWidget &w) { w.runPreparation({1}, SMARTCARPARAMETER{}, {}, 800); }, 1000,
         {"0 stop ", "0 stop ", "300 zero 1", "300 cart  0,0,0,0,0,0,0,0", "500 start 0", "800 stop ", "800 sensors ",
          "1000 stop ", "1800 start 2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run([&] {
                      c.live(*window);
                      advance(c.startAfterMs);
                      window->restartCollect({1, 2}, 0);
                  }),
                  c.requests);
        EXPECT_EQ(window->collectionMode(), 0) << "the run's samples go to the run";
        EXPECT_TRUE(window->recording());
    }
}

// Every window that prepares the cart prepares it through the base: a run
// asked for before the zeroing and the words are sent waits for them, one
// asked for later cuts what is left (the zeroing's restart, the sensor
// query, the live display); a Stop after a waiting Start leaves the live
// display in its place.
TEST_F(CartSequences, ARunAskedForDuringThePreparationWaitsForItsZeroingAndWordsAndCutsTheRest)
{
    // These four requests go out in every case, however early the run is asked for; the tails
    // differ only in what follows them.
    const QStringList prepared{"0 stop ", "0 stop ", "300 zero 1", "300 cart  0,0,0,0,0,0,0,0"};
    struct Case {
        const char *what;
        int runAfterMs;
        bool stopAfter; // a Stop 100 ms after the Start
        QStringList tail; // after the preparation's zeroing and words
        bool recording;
    };
    // A Start at 100 is held until the words have gone out at 300 and then runs its steps from
    // there: 300, 600 and 1100. A Start at 400 has nothing to wait for and begins at once, which
    // removes the zeroing's restart due at 500. One at 900 comes after that restart and after the
    // live display's stop at 800, so both stay in the list.
    const Case cases[] = {
        {"a Start before the words", 100, false, {"300 stop ", "600 frequency  code 5", "1100 start 2"}, true},
        {"a Start and a Stop before the words", 100, true, {"300 stop ", "600 frequency  200", "1100 start 0"}, false},
        {"a Start between the words and the zeroing's restart", 400, false,
         {"400 stop ", "700 frequency  code 5", "1200 start 2"}, true},
        {"a Start after the sensor query", 900, false,
         {"500 start 0", "800 stop ", "800 sensors ", "900 stop ", "1200 frequency  code 5", "1700 start 2"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList sent = run([&] {
            // The empty function means no extra step beside the zeroing and the words, so no range
            // request is expected.
            window->runPreparation({1}, SMARTCARPARAMETER{}, {}, 800);
            advance(c.runAfterMs);
            window->restartCollect({1, 2}, 5);
            if (c.stopAfter) {
                advance(100);
                // Called at 200 while the run is still waiting, this takes the run's place: at 300
                // the live display's steps follow, with its own rate and "start 0".
                window->restartDefaultCollect();
            }
        });
        EXPECT_EQ(sent, prepared + c.tail);
        EXPECT_EQ(window->recording(), c.recording);
        EXPECT_EQ(window->collectionMode(), c.recording ? 0 : 1);
    }
}

TEST_F(CartSequences, TheCalibrationCoverStaysUpUntilTheLiveDisplayRunsAgain)
{
    reportSensors({{2, forceSensor(2, {{-50, 50}}, 0)}});
    window->sendCalibrationZero("F", 40);
    EXPECT_TRUE(window->loadingOverlay->isVisible());
    EXPECT_EQ(window->loadingOverlay->size(), window->size());
    // The last step, "start 0", is due at 4000 ms, so the cover must still be up one millisecond
    // earlier.
    advance(3999);
    EXPECT_TRUE(window->loadingOverlay->isVisible());
    advance(1);
    EXPECT_FALSE(window->loadingOverlay->isVisible());
}

// The refusal has to come before the cover is raised, since without a sequence nothing would take
// it down again. Once the live display is back, the same call sends its four requests.
TEST_F(CartSequences, NoCalibrationWhileARunRecords)
{
    reportSensors({{2, forceSensor(2, {{-50, 50}}, 0)}});
    run([&] { window->restartCollect({1, 2}, 5); });
    EXPECT_TRUE(window->recording());
    EXPECT_TRUE(run([&] { window->sendCalibrationZero("F", 40); }).isEmpty());
    EXPECT_FALSE(window->loadingOverlay->isVisible());
    run([&] { window->restartDefaultCollect(); });
    EXPECT_FALSE(window->recording());
    EXPECT_EQ(run([&] { window->sendCalibrationZero("F", 40); }).size(), 4);
}

// The zero calibration is the kit's: its record from the shared builder (a
// zero outside the sensor's range in use is refused and nothing is sent),
// and the library's word that it framed the record for no logger is told.
// A zero that went out ends in the live display without a word: the cart
// acknowledges no calibration.
TEST_F(CartSequences, AZeroRefusedOrFramedForNoLoggerIsTold)
{
    const struct
    {
        const char *what;
        std::vector<std::pair<double, double>> ranges;
        int current;
        // A null pointer means that no such report is made in the case.
        const char *notSentFrom; // the logger whose library framed nothing
        int requests;
        QString told;
    } cases[] = {
        {"sent", {{-50, 50}}, 0, nullptr, 4, {}},
        {"another logger framed nothing", {{-50, 50}}, 0, "B", 4, {}},
        {"framed for no logger", {{-50, 50}}, 0, "A", 4, sensorCalibration::notSentText()},
        {"zero outside the range", {{5, 50}}, 0, nullptr, 0, QStringLiteral("校准值须在5到50°C之间")},
        {"zero outside the range in use", {{-50, 50}, {5, 50}}, 1, nullptr, 0, QStringLiteral("校准值须在5到50°C之间")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        reportSensors({{2, forceSensor(2, c.ranges, c.current)}});
        QStringList sent;
        const QStringList told = DialogDriver::messageBoxesOf([&] {
            sent = run([&] {
                window->sendCalibrationZero("F", 40);
                // The calibration goes out at 500, so at 600 the library's report arrives after
                // the request it speaks of and before the sequence has ended.
                advance(600);
                if (c.notSentFrom) {
                    DataLoggerInfo logger;
                    logger.deviceMac = c.notSentFrom;
                    report(CALLBACKTYPE_updateDataLoggerCalibrationNotSent, logger);
                }
            });
        });
        EXPECT_EQ(sent.size(), c.requests) << sent.join(" | ").toStdString();
        EXPECT_EQ(told, c.told.isEmpty() ? QStringList() : QStringList{c.told});
        // By now more than 4000 ms have passed since the call, so the cover must be down whether
        // the zero was sent, refused or reported as not framed.
        EXPECT_FALSE(window->loadingOverlay->isVisible());
        EXPECT_EQ(window->collectionMode(), 1);
    }
}

TEST_F(CartSequences, AClosedWindowDropsTheRestOfItsSequences)
{
    reportSensors({{2, forceSensor(2, {{-50, 50}}, 0)}});
    struct Case {
        std::function<void(experimentWidget &)> start;
        QStringList requests;
    };
    // Each sequence gets only its immediate stop out before the window closes. The first case
    // shows a second one, because closing during a run stops the run as well.
    const Case cases[] = {
        {[](experimentWidget &w) { w.restartCollect({1}, 4); }, {"0 stop ", "0 stop "}}, // closed mid-run
        {[](experimentWidget &w) { w.restartDefaultCollect(); }, {"0 stop "}},
        {[](experimentWidget &w) { w.setSensorZero({1}); }, {"0 stop "}},
        {[](experimentWidget &w) { w.setAcquisitionParameter({1}, SMARTCARPARAMETER{}); }, {"0 stop "}},
        {[](experimentWidget &w) { w.sendCalibrationZero("F", 5); }, {"0 stop "}},
    };
    for (const Case &c : cases) {
        QPointer<RecordingExperiment> closing = new RecordingExperiment;
        closing->show();
        // The new window is handed its sensor directly, so that the calibration case finds "F" and
        // really starts a sequence that can be cut.
        closing->updateDataLoggerSensorInfo({{2, forceSensor(2, {{-50, 50}}, 0)}});
        EXPECT_EQ(run([&] {
                      c.start(*closing);
                      closing->close();
                      // A deferred delete waits for an event loop, so it is delivered by hand
                      // here. The 5000 ms that run() then advances show that no step outlives the
                      // window.
                      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                  }),
                  c.requests);
        EXPECT_TRUE(closing.isNull());
    }
}

TEST_F(CartSequences, ClosingMidRunStopsTheRunAndTheTrailerItStarted)
{
    // The trailer is listed on the connected logger because the operating status is sent with the
    // attachment found there.
    usb->connected = {logger("A", CONNECTTYPE_USB, 2, 14, "Cart")};
    usb->connected.front().attachmentParameterList = {trailer("A", 8)};
    run([&] { window->restartCollect({1, 6}, 3); });
    EXPECT_EQ(run([&] { window->setAttachmentOperatingStatus("A", 1); }), QStringList{"0 operate A 1"});
    // The stop of the run comes first, then the trailer is switched off; both are sent at the
    // moment of closing.
    EXPECT_EQ(run([&] { window->close(); }), (QStringList{"0 stop ", "0 operate A 0"}));

    // The live display is no run, and a stopped trailer is left alone.
    RecordingExperiment *previewing = new RecordingExperiment;
    previewing->show();
    run([&] { previewing->restartDefaultCollect(); });
    run([&] {
        previewing->setAttachmentOperatingStatus("A", 1);
        previewing->setAttachmentOperatingStatus("A", 0);
    });
    EXPECT_TRUE(run([&] { previewing->close(); }).isEmpty());
}

TEST_F(CartSequences, TheOperatingStatusGoesWithTheLoggersFirstAttachment)
{
    DataLoggerInfo cart = logger("A", CONNECTTYPE_USB, 2, 14, "Cart");
    cart.attachmentParameterList = {trailer("A", 8), trailer("A", 9)};
    cart.attachmentParameterList.front().versionCode = "00000102";
    // "B" stands first in the list, so taking the first connected logger instead of matching the
    // address would fail. Of the two trailers of "A", the one on channel 8 is expected.
    usb->connected = {logger("B", CONNECTTYPE_USB, 2, 14, "Cart"), cart};
    attachmentParameter sent;
    // The record arrives as an untyped pointer, so the request code has to be checked before the
    // cast; the copy is kept for the checks after the call.
    center->onRequest = [&](INTERFACETYPE code, const void *record) {
        if (code == INTERFACETYPE_setAttachmentOperatingStatus)
            sent = *static_cast<const attachmentParameter *>(record);
    };
    window->setAttachmentOperatingStatus("A", 1);
    EXPECT_EQ(sent.versionCode, "00000102");
    EXPECT_EQ(sent.channelList.front().channel, 8);
    EXPECT_EQ(sent.OperatingStatus, 1);
    window->setAttachmentOperatingStatus("C", 0); // no such logger: the address and the status only
    EXPECT_EQ(sent, (attachmentParameter{"C", "", 0, "", "", 0, {}}));
}

TEST_F(CartSequences, ARangeIsChosenByItsBounds)
{
    const std::vector<std::pair<double, double>> three = {{-50, 50}, {-10, 10}, {-1, 1}};
    struct Case {
        const char *what;
        RealSensorInfo sensor;
        int minimum, maximum;
        QStringList requests;
    };
    // A request names the sensor's key, the number of ranges and the chosen index. Bounds that
    // match no range choose index 0. Nothing is sent if the range in use already has the bounds,
    // or if the sensor has no ranges; an index outside the list counts as no range in use.
    const Case cases[] = {
        {"the current range already", forceSensor(2, three, 1), -10, 10, {}},
        {"another range", forceSensor(2, three, 0), -10, 10, {"0 range 2 3 1"}},
        {"bounds no range has", forceSensor(2, three, 1), -20, 20, {"0 range 2 3 0"}},
        {"a current index outside the list", forceSensor(2, three, 7), -1, 1, {"0 range 2 3 2"}},
        {"no ranges", forceSensor(2, {}, 0), -10, 10, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        reportSensors({{2, c.sensor}});
        EXPECT_EQ(run([&] { window->switchSensorRange(2, c.minimum, c.maximum); }), c.requests);
    }
    EXPECT_TRUE(run([&] { window->switchSensorRange(5, -10, 10); }).isEmpty()); // no sensor under key 5
    reportSensors({{2, forceSensor(2, three, 0)}});
    // The requests do not change what the window takes as the range in use: the sensor was last
    // reported at index 0, so after asking for 1 N and 10 N the call for 50 N still finds its
    // range set and sends nothing.
    EXPECT_EQ(run([&] { window->setStrengthSensorRange_1(2); }), QStringList{"0 range 2 3 2"});
    EXPECT_EQ(run([&] { window->setStrengthSensorRange_10(2); }), QStringList{"0 range 2 3 1"});
    EXPECT_TRUE(run([&] { window->setStrengthSensorRange_50(2); }).isEmpty());
}

} // namespace
