// The calibration, ion and titration actions on the facade with a manual
// clock: live texts, the request chains and their timing, acknowledgements
// of the dialog's logger only and its word that nothing was framed, the
// refusals that send nothing, the averaged point and its time-out, ion
// reports and the titration state.

#include "acquisition/sensorcalibration.h"

#include "acquisition/tests/support/settingsfixture.h"
#include "testing/qtprinters.h"

#include <QLocale>
#include <QSignalSpy>

namespace {

// Tests run on this fixture, which feeds a sensorCalibration with library callbacks through
// report(), moves the manual clock with advance() and reads back the recorded requests as texts
// that begin with their time in milliseconds. Tests that use make() can also check the closing
// text of a chain through finishedText(), while those that build the object directly check the
// return value, busy() and the requests. A point or a single calibration needs a reading first, so
// the order is reading, then action, then clock. Tests that run several cases on one fixture
// either empty the request list with takeRequests() or count from a start time with
// requestsSince().
class SensorCalibration : public SettingsFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first. The C locale is then set for every test, because
        // number texts follow the default locale and the German test changes it for the whole
        // process.
        SettingsFixture::SetUp();
        QLocale::setDefault(QLocale::c());
    }

    // Builds the object for one sensor and points the chainFinished spy at it. A second call
    // replaces the spy, so texts of an earlier object cannot leak into the next case of a loop.
    std::unique_ptr<sensorCalibration> make(uint32_t sensorId, const char *mac = "AA")
    {
        auto c = std::make_unique<sensorCalibration>(calibrationSensor(mac, sensorId), nullptr, facade);
        finished = std::make_unique<QSignalSpy>(c.get(), &sensorCalibration::chainFinished);
        return c;
    }
    // Delivers a reading of the variable T1, the one the tested objects listen to. The tests use
    // it before taking a point, since the point takes its raw value from the latest reading.
    void readingOf(double value, int32_t raw, std::map<std::string, std::string> extras = {})
    {
        report(CALLBACKTYPE_updateDataLoggerData, reading("T1", value, raw, std::move(extras)));
    }
    // The text of the last chainFinished since make(), or an empty string when no chain has ended
    // yet. An empty result therefore differs from unconfirmedText(), which a chain reports when it
    // ends without an acknowledgement.
    QString finishedText() const { return finished->isEmpty() ? QString() : finished->last().at(0).toString(); }

    std::unique_ptr<QSignalSpy> finished;
};

TEST_F(SensorCalibration, LiveTextsShowTheUnitAndTheFirstExtraValue)
{
    auto c = make(30);
    const struct {
        std::map<std::string, std::string> extras;
        const char *raw;
        double temperature;
    } cases[] = {
        {{}, "1234", 0.0},
        {{{"mV", "56.7"}}, "1234(56.7mV)", 0.0},
        {{{"temperature", "21.5"}}, "1234(21.5℃)", 21.5},
        // The first key counts: the millivolts, the temperature left as it was.
        {{{"mV", "3"}, {"temperature", "30"}}, "1234(3mV)", 21.5},
        {{{"other", "1"}}, "1234()", 21.5},
        // A temperature that is no number keeps the one before.
        {{{"temperature", "n/a"}}, "1234(n/a℃)", 21.5},
    };
    // The cases run in order on one object and depend on each other: the 21.5 set by the third
    // case is what the later ones must still find. The extras are a std::map, so "mV" sorts before
    // "temperature" whatever order they are written in.
    for (const auto &k : cases) {
        readingOf(20.456, 1234, k.extras);
        EXPECT_EQ(c->valueText(), QStringLiteral("20.46°C")); // `unit`, not the first of the unit list
        EXPECT_EQ(c->rawText(), QString::fromUtf8(k.raw));
        EXPECT_DOUBLE_EQ(c->temperature(), k.temperature) << k.raw;
    }
    // Another variable's reading changes nothing.
    report(CALLBACKTYPE_updateDataLoggerData, reading("T2", 1.0, 5));
    // The raw text is still that of the last T1 case; the 5 reported for T2 does not appear.
    EXPECT_EQ(c->rawText(), QStringLiteral("1234(n/a℃)"));
}

// Follows one accepted calibration from the click to the restart of the collection, with the
// acknowledgement arriving right after the request went out.
TEST_F(SensorCalibration, SinglePointChainAndItsAcknowledgement)
{
    auto c = make(30);
    readingOf(20.0, 1000);
    QSignalSpy busy(c.get(), &sensorCalibration::busyChanged);
    // The actions return an empty string when they were accepted and the reason for the refusal
    // otherwise. This convention holds for all the action calls in these tests.
    EXPECT_EQ(c->calibrateSinglePoint("25.5", nullptr), QString());
    EXPECT_TRUE(c->busy());
    // A second click while the chain runs sends nothing.
    EXPECT_FALSE(c->calibrateSinglePoint("25.5", nullptr).isEmpty());
    // The stop goes out at 0 and the calibration only at 500 ms, so lastCalibration is filled from
    // here on.
    advance(500);
    EXPECT_EQ(lastCalibration, (dataLoggerCalibrationInfoInfo{7, 30, {1000, 1001}, 20.0, 25.5}));
    report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, loggerOf("AA"));
    // 500 + 4100 = 4600 ms, which is past the start at 4000 that ends the chain.
    advance(4100);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 calibrate 7 30 [1000,1001] 20 25.5", "3500 sensors ", "4000 start 0"}));
    EXPECT_EQ(finishedText(), QStringLiteral("校准成功"));
    EXPECT_FALSE(c->busy());
    // One change to busy and one back: the refused second click must not emit another.
    EXPECT_EQ(busy.count(), 2);
}

TEST_F(SensorCalibration, OnlyTheOwnLoggersAcknowledgementInTimeConfirms)
{
    // The request leaves at 500 ms and the collection restarts at 4000 ms. An acknowledgement at
    // 200 comes before there is anything to confirm, and one at 4050 comes after the chain is
    // over, so both end like no answer at all.
    const struct {
        const char *name;
        const char *mac;
        int atMs; // -1: none
    } cases[] = {
        {"none", "AA", -1},
        {"another logger", "BB", 1000},
        {"before the request", "AA", 200},
        {"after the restart", "AA", 4050},
    };
    for (const auto &k : cases) {
        auto c = make(30);
        readingOf(20.0, 1000);
        ASSERT_EQ(c->calibrateSinglePoint("25", nullptr), QString());
        if (k.atMs >= 0) {
            advance(k.atMs);
            report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, loggerOf(k.mac));
        }
        advance(5000);
        EXPECT_EQ(finishedText(), sensorCalibration::unconfirmedText()) << k.name;
        // Empties the recorded requests so that they do not pile up over the cases.
        takeRequests();
    }
}

// A true value beyond the range in use (the entry of the sensor's
// paramIndex, a force sensor's -50 to 50 N here) is refused with the range
// and nothing is sent: the logger would store an offset its field wraps.
TEST_F(SensorCalibration, ATrueValueOutsideTheRangeInUseIsRefusedWithTheRange)
{
    // Entry 0 is given the narrower limits of -5 to 5 on purpose: "10" is accepted below, which
    // shows that the check reads entry 1. The limits themselves are allowed, so "50" passes and
    // "50.01" does not.
    RealSensorInfo force = calibrationSensor("AA", 7);
    force.unit = "N";
    force.sensorParamList[0].minValue = -5; // not in use
    force.sensorParamList[0].maxValue = 5;
    force.sensorParamList[1].minValue = -50;
    force.sensorParamList[1].maxValue = 50;
    const QString refused = QStringLiteral("校准值须在-50到50N之间");
    const std::pair<const char *, bool> cases[] = {
        {"2000", false}, {"-1000", false}, {"1e308", false}, {"50.01", false}, {"-50.5", false},
        {"50", true},    {"-50", true},    {"10", true},     {"0", true},
    };
    for (const auto &[typed, sent] : cases) {
        SCOPED_TRACE(typed);
        sensorCalibration c(force, nullptr, facade);
        // Without a reading the calibration would be refused for that reason, and the range check
        // would not be what is tested.
        report(CALLBACKTYPE_updateDataLoggerData, reading("T1", 1.0, 1000));
        const qint64 start = clock->now();
        EXPECT_EQ(c.calibrateSinglePoint(QString::fromUtf8(typed), nullptr), sent ? QString() : refused);
        // The clock also moves on after a refusal, so that a chain started in spite of it would
        // show up in the requests.
        advance(4200);
        // The four are the stop, the calibration, the sensor query and the start.
        EXPECT_EQ(requestsSince(start).size(), sent ? 4 : 0);
        EXPECT_FALSE(c.busy());
    }
    // Without limits in the range in use nothing is refused for its range.
    force.sensorParamList[1].minValue = force.sensorParamList[1].maxValue = 0;
    // Equal limits of 0 and 0 count as no limits, so the 2000 refused above is now accepted.
    sensorCalibration unlimited(force, nullptr, facade);
    report(CALLBACKTYPE_updateDataLoggerData, reading("T1", 1.0, 1000));
    EXPECT_EQ(unlimited.calibrateSinglePoint("2000", nullptr), QString());
    advance(4200);
    takeRequests();
}

// The library tells at once when it framed a calibration, of one point, two
// or an ion's factory calibration, or the titration switch for no logger (a
// value its frame cannot carry, a family without the frame): the chain
// still restarts the collection, and ends saying that nothing was sent, not
// that it waits for the logger (or, for the factory calibration, which no
// logger confirms, that it was sent).
TEST_F(SensorCalibration, ARequestFramedForNoLoggerEndsSayingNothingWasSent)
{
    // The last two members default to the calibration callback and its text. Only the titration
    // row overrides them, because its switch has a callback and a text of its own.
    const struct {
        const char *what;
        std::function<QString(sensorCalibration &)> start;
        QStringList sent; // the requests after the stop
        CALLBACKTYPE told = CALLBACKTYPE_updateDataLoggerCalibrationNotSent;
        QString notSent = sensorCalibration::notSentText();
    } kinds[] = {
        {"one point", [](sensorCalibration &c) { return c.calibrateSinglePoint("25", nullptr); },
         {"500 calibrate 7 30 [1000,1001] 20 25", "3500 sensors ", "4000 start 0"}},
        {"two points",
         [this](sensorCalibration &c) {
             // The low point keeps raw 1000 from the reading given before start(). The high point
             // needs a new reading of 1100, as two points on one raw value are refused.
             EXPECT_EQ(c.takePoint(0, "4"), QString());
             readingOf(21.0, 1100);
             EXPECT_EQ(c.takePoint(1, "9"), QString());
             return c.calibrateTwoPoints();
         },
         {"500 demarcate 7 range 1 offset 1000 AD 1000-1100 value 4-9", "3500 sensors ", "4000 start 0"}},
        {"an ion's factory calibration", [](sensorCalibration &c) { return c.calibrateIon(42); },
         {"500 factory AA channel 3 sensor 42", "3500 sensors ", "4000 ions AA", "4500 start 0"}},
        {"the titration switch", [](sensorCalibration &c) { return c.switchTitration(true); },
         {"500 titration AA 1 1", "1300 start 0"}, CALLBACKTYPE_updateDataLoggerSwitchNotSent,
         sensorCalibration::switchNotSentText()},
    };
    const std::pair<const char *, bool> loggers[] = {{"AA", true}, {"BB", false}}; // another logger's word
    for (const auto &k : kinds) {
        for (const auto &[mac, own] : loggers) {
            SCOPED_TRACE(testing::Message() << k.what << ", told for " << mac);
            auto c = make(30);
            readingOf(20.0, 1000);
            const qint64 start = clock->now();
            ASSERT_EQ(k.start(*c), QString());
            advance(500);
            report(k.told, loggerOf(mac));
            // 500 + 4100 = 4600 ms covers the longest of the chains, the ion one, which starts the
            // collection at 4500.
            advance(4100);
            EXPECT_EQ(requestsSince(start), QStringList{"0 stop "} + k.sent);
            // The same word for logger BB must be ignored, and the chain then ends as unconfirmed.
            EXPECT_EQ(finishedText(), own ? k.notSent : sensorCalibration::unconfirmedText());
            EXPECT_FALSE(c->busy());
        }
    }
}

// Two points outside the range in use (pH 0 to 14) or without a line
// through them are refused with why, and nothing is sent: the logger would
// store a line its fields wrap, or none (the reading then sits at an end of
// the range or is flat).
TEST_F(SensorCalibration, TwoPointsOutsideTheRangeOrOnOneValueOrReadingAreRefused)
{
    // The limits are checked when the two points are sent, not when they are taken: takePoint()
    // accepts "100000" and calibrateTwoPoints() refuses it. In the last row both values lie in the
    // range, so only the equal raw values can cause the refusal.
    RealSensorInfo ph = calibrationSensor("AA", 20);
    ph.unit = "pH";
    ph.sensorParamList[1].minValue = 0;
    ph.sensorParamList[1].maxValue = 14;
    const struct {
        const char *low;
        int32_t lowRaw;
        const char *high;
        int32_t highRaw;
        QString refusal; // empty: sent
    } cases[] = {
        {"4", 1000, "9.18", 1800, QString()},
        {"100000", 1000, "200000", 1800, QStringLiteral("低端值和高端值须在0到14pH之间")},
        {"-2000", 1000, "2000", 1800, QStringLiteral("低端值和高端值须在0到14pH之间")},
        {"1e30", 1000, "2e30", 1800, QStringLiteral("低端值和高端值须在0到14pH之间")},
        {"7", 1000, "7", 1800, QStringLiteral("低端值与高端值不能相同")},
        {"4", 1000, "10", 1000, QStringLiteral("两点的AD值相同，请在不同的读数下取点")},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << k.low << " / " << k.high << " at " << k.lowRaw << " / " << k.highRaw);
        sensorCalibration c(ph, nullptr, facade);
        report(CALLBACKTYPE_updateDataLoggerData, reading("T1", 7.0, k.lowRaw));
        ASSERT_EQ(c.takePoint(0, QString::fromUtf8(k.low)), QString());
        report(CALLBACKTYPE_updateDataLoggerData, reading("T1", 7.0, k.highRaw));
        ASSERT_EQ(c.takePoint(1, QString::fromUtf8(k.high)), QString());
        const qint64 start = clock->now();
        EXPECT_EQ(c.calibrateTwoPoints(), k.refusal);
        // An accepted calibration is busy at once, before its first delay has passed, and a
        // refused one must not become busy.
        EXPECT_EQ(c.busy(), k.refusal.isEmpty());
        advance(4200);
        EXPECT_EQ(requestsSince(start).size(), k.refusal.isEmpty() ? 4 : 0);
    }
}

// The program's locale reads the true value ("25,5" in German), and the C
// form still passes.
TEST_F(SensorCalibration, TrueValueInTheProgramsLocale)
{
    // Changes the default of the whole process; SetUp() puts the C locale back before the next
    // test of this fixture.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto c = make(30);
    readingOf(20.0, 1000);
    for (const char *text : {"25,5", "25.5"}) {
        ASSERT_EQ(c->calibrateSinglePoint(QString::fromUtf8(text), nullptr), QString()) << text;
        advance(500);
        EXPECT_DOUBLE_EQ(lastCalibration.calibrateValue, 25.5) << text;
        // Completes the chain at 4000 ms, 500 of which have already passed. Otherwise the second
        // text would be refused because the object is busy.
        advance(4000);
    }
    EXPECT_EQ(c->valueText(), QStringLiteral("20,00°C"));
}

TEST_F(SensorCalibration, ThermalRadiationResultsOfTheOwnSensorOnly)
{
    auto c = make(273);
    QSignalSpy results(c.get(), &sensorCalibration::thermalRadiationResult);
    c->calibrateThermalRadiation();
    deliver();
    CalibrationThermalRadiationSensorResult other;
    other.sensorInfo = calibrationSensor("AA", 273);
    // Logger and sensor ID are the same as the own sensor's, so only the virtual channel sets this
    // result apart.
    other.sensorInfo.virtualChannel = 8;
    report(CALLBACKTYPE_calibrationThermalRadiationSensorResult, other);
    EXPECT_EQ(results.count(), 0);
    CalibrationThermalRadiationSensorResult own;
    own.sensorInfo = calibrationSensor("AA", 273);
    report(CALLBACKTYPE_calibrationThermalRadiationSensorResult, own);
    EXPECT_EQ(results.count(), 1);
    // This calibration sends its single request at once, without the stop and start that frame the
    // other chains.
    EXPECT_EQ(takeRequests(), QStringList{"0 thermal T1"});
}

TEST_F(SensorCalibration, SensorOneHundredFifteenAsksAboutLargeDifferences)
{
    // The reading is 20. A true value of 25 is sent without a question, while 25.01 makes the
    // object call the function it was given. The answer false refuses the calibration and the
    // answer true lets it start.
    auto c = make(115);
    readingOf(20.0, 1000);
    int asked = 0;
    const auto no = [&] { ++asked; return false; };
    EXPECT_EQ(c->calibrateSinglePoint("25", no), QString());
    EXPECT_EQ(asked, 0);
    // Lets the first chain end, so that the refusal that follows comes from the answer and not
    // from being busy.
    advance(5000);
    takeRequests();
    EXPECT_FALSE(c->calibrateSinglePoint("25.01", no).isEmpty());
    EXPECT_EQ(asked, 1);
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty());
    EXPECT_EQ(c->calibrateSinglePoint("25.01", [] { return true; }), QString());
}

TEST_F(SensorCalibration, TwoPointChainWithTheComputedHighPoint)
{
    // For sensor 28 the high value is computed and not typed: at a temperature of 20.5 it is 8.99,
    // whatever the reading of 8.0 says. The raw value still comes from that reading.
    auto c = make(28);
    readingOf(5.0, 400, {{"temperature", "20.5"}});
    EXPECT_EQ(c->takePoint(0, "0"), QString());
    readingOf(8.0, 1000, {{"temperature", "20.5"}});
    EXPECT_EQ(c->takePoint(1, ""), QString()); // computed: no text needed
    EXPECT_NEAR(c->highPoint()->value, 8.99, 1e-9);
    EXPECT_EQ(c->calibrateTwoPoints(), QString());
    advance(500);
    // The computed high value is compared with itself here, which leaves it out of this check; the
    // request text below pins it to 8.99.
    EXPECT_EQ(lastDemarcate, (dataLoggerDemarcateInfoInfo{0, 7, 1, 745, 400, 1000, 0.0, lastDemarcate.highValue}));
    advance(1000);
    report(CALLBACKTYPE_updateDataLoggerDemarcateSuccess, loggerOf("AA"));
    advance(3000);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 demarcate 7 range 1 offset 745 AD 400-1000 value 0-8.99", "3500 sensors ", "4000 start 0"}));
    EXPECT_EQ(finishedText(), QStringLiteral("标定成功"));
}

TEST_F(SensorCalibration, SensorsWithoutLowPointSendZeros)
{
    // The low point is taken at 10 with raw 300, yet the request carries 0 for the offset, the low
    // raw value and the low value. Only the high point, 90 at raw 900, is used.
    auto c = make(135);
    readingOf(10.0, 300);
    ASSERT_EQ(c->takePoint(0, "10"), QString());
    readingOf(90.0, 900);
    ASSERT_EQ(c->takePoint(1, "90"), QString());
    ASSERT_EQ(c->calibrateTwoPoints(), QString());
    advance(500);
    EXPECT_EQ(lastDemarcate, (dataLoggerDemarcateInfoInfo{0, 7, 1, 0, 0, 900, 0.0, 90.0}));
}

TEST_F(SensorCalibration, RefusalsSendNothing)
{
    const struct {
        const char *name;
        uint32_t sensor;
        bool withReading;
        std::function<QString(sensorCalibration &)> act;
    } cases[] = {
        {"empty true value", 30, true, [](sensorCalibration &c) { return c.calibrateSinglePoint("", nullptr); }},
        {"true value no number", 30, true, [](sensorCalibration &c) { return c.calibrateSinglePoint("2x", nullptr); }},
        {"single point before a reading", 30, false, [](sensorCalibration &c) { return c.calibrateSinglePoint("5", nullptr); }},
        {"low point empty", 20, true, [](sensorCalibration &c) { return c.takePoint(0, ""); }},
        {"low point no number", 20, true, [](sensorCalibration &c) { return c.takePoint(0, "abc"); }},
        {"low point before a reading", 20, false, [](sensorCalibration &c) { return c.takePoint(0, "4"); }},
        {"computed high point of 28 before a reading", 28, false, [](sensorCalibration &c) { return c.takePoint(1, ""); }},
        {"... of 37", 37, false, [](sensorCalibration &c) { return c.takePoint(1, "1"); }},
        {"... of 93", 93, false, [](sensorCalibration &c) { return c.takePoint(1, ""); }},
        {"two points without points", 20, true, [](sensorCalibration &c) { return c.calibrateTwoPoints(); }},
        {"ion key without a table row", 96, true, [](sensorCalibration &c) { return c.calibrateIon(99); }},
    };
    // A new object for each case, so no point or reading of an earlier case can make a later
    // action pass.
    for (const auto &k : cases) {
        auto c = make(k.sensor);
        if (k.withReading)
            readingOf(1.0, 100);
        EXPECT_FALSE(k.act(*c).isEmpty()) << k.name;
        EXPECT_FALSE(c->busy()) << k.name;
        // 6000 ms is longer than any chain here, the longest ending at 4500, so a delayed request
        // would be seen too.
        advance(6000);
        EXPECT_TRUE(takeRequests().isEmpty()) << k.name;
    }
    // Ion 42 is accepted for sensor 96 when its ranges are present, so the refusal here is due to
    // the empty range list.
    RealSensorInfo noRanges = calibrationSensor("AA", 96);
    noRanges.sensorParamList.clear();
    sensorCalibration c(noRanges, nullptr, facade);
    EXPECT_FALSE(c.calibrateIon(42).isEmpty());
    advance(6000);
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_F(SensorCalibration, AveragedPointOfTwentyReadings)
{
    // For this sensor takePoint() only starts collecting, and the point exists after twenty
    // readings. The 50 reported beforehand must not count: with it the first twenty would average
    // 107.
    auto c = make(214);
    readingOf(1.0, 50);
    QSignalSpy notices(c.get(), &sensorCalibration::notice);
    ASSERT_EQ(c->takePoint(1, "100"), QString());
    EXPECT_TRUE(c->collecting());
    EXPECT_TRUE(c->busy());
    for (int32_t raw = 119; raw >= 100; --raw) {
        readingOf(1.0, raw);
        advance(100);
    }
    EXPECT_FALSE(c->collecting());
    advance(700);
    ASSERT_TRUE(c->highPoint());
    // The raw values 119 down to 100 add up to 2190, and 2190 / 20 = 109.5 is cut to 109, not
    // rounded up.
    EXPECT_EQ(c->highPoint()->raw, 109);
    EXPECT_DOUBLE_EQ(c->highPoint()->value, 100.0);
    EXPECT_FALSE(c->busy());
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), QStringLiteral("高端标定完成"));
    // Taking a point is local: nothing goes to the logger until the calibration itself is started.
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_F(SensorCalibration, AveragedPointEndsAfterTwentySeconds)
{
    auto c = make(213);
    readingOf(1.0, 50);
    QSignalSpy notices(c.get(), &sensorCalibration::notice);
    ASSERT_EQ(c->takePoint(0, "1"), QString());
    // One reading fewer than the point needs, so only the time-out can end the collection.
    for (int i = 0; i < 19; ++i)
        readingOf(1.0, 100 + i);
    // Stops 400 ms short of the limit to show that the collection is still open, then the next
    // step reaches it exactly.
    advance(sensorCalibration::kAveragedTimeoutMs - 400);
    EXPECT_TRUE(c->collecting());
    advance(400);
    EXPECT_FALSE(c->collecting());
    EXPECT_FALSE(c->busy());
    EXPECT_FALSE(c->lowPoint());
    ASSERT_EQ(notices.count(), 1);
    // This would be the twentieth reading. After the time-out it must not complete the point that
    // was given up.
    readingOf(1.0, 7);
    EXPECT_EQ(c->lowPoint(), std::nullopt);
}

TEST_F(SensorCalibration, FactoryIonCalibrationIsNeverConfirmed)
{
    auto c = make(96);
    ASSERT_EQ(c->calibrateIon(42), QString());
    advance(500);
    EXPECT_EQ(lastFactory.channel, 3);
    EXPECT_EQ(lastFactory.sensorID, 42u);
    // A demarcation acknowledgement of the own logger, within the time in which it would confirm a
    // two-point chain. Here it must leave the result unconfirmed.
    report(CALLBACKTYPE_updateDataLoggerDemarcateSuccess, loggerOf("AA"));
    advance(4000);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 factory AA channel 3 sensor 42", "3500 sensors ", "4000 ions AA", "4500 start 0"}));
    EXPECT_EQ(finishedText(), sensorCalibration::unconfirmedText());
}

TEST_F(SensorCalibration, IonChoiceChain)
{
    auto c = make(214);
    ASSERT_EQ(c->chooseIon(215), QString());
    // The chain is shorter than a calibration, with no sensor query before the start. The clock
    // stops exactly on its last step at 1300, and the object must already be free again.
    advance(1300);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 ion AA 215", "1300 start 0"}));
    EXPECT_FALSE(c->busy());
}

TEST_F(SensorCalibration, IonReportsSplitByKind)
{
    auto c = make(96);
    QSignalSpy reported(c.get(), &sensorCalibration::ionsReported);
    // One callback carries both kinds in a single list. The signal is emitted once with two lists:
    // sensor 42 goes into the first and 214 into the second.
    report(CALLBACKTYPE_updateDataLoggerIonsCalibrateList,
           std::vector<RealSensorInfo>{calibrationSensor("AA", 42), calibrationSensor("AA", 214)});
    ASSERT_EQ(reported.count(), 1);
    const auto ions = reported.at(0).at(0).value<QList<RealSensorInfo>>();
    const auto precise = reported.at(0).at(1).value<QList<RealSensorInfo>>();
    ASSERT_EQ(ions.size(), 1);
    EXPECT_EQ(ions.at(0).sensorID, 42u);
    ASSERT_EQ(precise.size(), 1);
    EXPECT_EQ(precise.at(0).sensorID, 214u);
}

TEST_F(SensorCalibration, TitrationSwitchFollowsOnlyItsChannelsReport)
{
    // The state is 1 for on and 2 for off, both in the requests and in the reports. A report
    // counts only if the logger and the channel both match, here AA and channel 1.
    auto c = make(96);
    QSignalSpy state(c.get(), &sensorCalibration::titrationStateReported);
    QSignalSpy close(c.get(), &sensorCalibration::closeRequested);
    ASSERT_EQ(c->switchTitration(true), QString());
    advance(600);
    report(CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus, TCPSStatus{"AA", 2, 1}); // another channel
    report(CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus, TCPSStatus{"BB", 1, 1}); // another logger
    EXPECT_EQ(state.count(), 0);
    // 600 + 700 = 1300 ms, the end of the chain. Neither report was its own, so it ends
    // unconfirmed, and the request to close follows within the next 800 ms.
    advance(700);
    EXPECT_EQ(finishedText(), sensorCalibration::unconfirmedText());
    advance(800);
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 titration AA 1 1", "1300 start 0"}));

    ASSERT_EQ(c->switchTitration(false), QString());
    advance(600);
    report(CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus, TCPSStatus{"AA", 1, 2});
    ASSERT_EQ(state.count(), 1);
    EXPECT_FALSE(state.at(0).at(0).toBool());
    advance(700);
    EXPECT_EQ(finishedText(), QStringLiteral("切换成功"));
    // The times count from the start of the test, not from the click: 600 + 700 + 800 = 2100 is
    // when the second switch began, and its request follows 500 ms later. Index 0 is the stop.
    EXPECT_EQ(takeRequests().at(1), QStringLiteral("2600 titration AA 1 2"));
}

} // namespace
