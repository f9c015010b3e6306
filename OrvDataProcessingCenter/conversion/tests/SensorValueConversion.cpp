// Forward conversions of raw readings, clamps, second readings, smoothing and
// the failure paths of the sensor value conversion.

#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerDeviceManage.h"
#include "support/SensorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ios>
#include <limits>
#include <string>
#include <vector>

namespace {

// One row of the forward table: a sensor, the raw words given to it and the value it must give.
// Rows share no state, so a new one can stand anywhere in the table.
struct ForwardCase
{
    // Printed with a failed check. The loop goes on after a failure, so this text is what tells
    // the rows apart.
    const char *what;
    RealSensorInfo sensor;
    // Most rows need one word. Sensors that combine two readings, such as 113 or 107, take the
    // second from raw[1].
    std::vector<int> raw;
    // Compared with a tolerance that grows with this value, so a rounded literal must still be
    // good to about nine digits.
    double expected;
};

// Sets the same clamp range in every calibration entry, whichever one the conversion picks. The
// sensor is taken by value, so the caller's copy keeps its range. Nothing orders the limits: one
// row passes 10 and 0 on purpose to fix what a reversed range gives.
RealSensorInfo withRange(RealSensorInfo s, double minValue, double maxValue)
{
    // The reference matters: a loop over copies would leave the list with the wide range of
    // makeParam, and the clamp rows would no longer clamp.
    for (sensorParam &p : s.sensorParamList) {
        p.minValue = minValue;
        p.maxValue = maxValue;
    }
    return s;
}

// Selects the active calibration entry. The index is not checked against the list, which the
// failure rows use: index 3 with two entries, or with one, must give 0.
RealSensorInfo withIndex(RealSensorInfo s, int index)
{
    s.paramIndex = index;
    return s;
}

// Builds one straight piece value = raw * k + b between two raw bounds. The two pieces used below
// meet at raw 200: 200 * 0.1 - 10 and 200 * 0.2 - 30 are both 10. The logarithm rows use only k
// and b and leave the four bounds at 0.
sensorParam segment(int lowAD, int highAD, int lowValue, int highValue, double k, double b)
{
    sensorParam p = makeParam(k);
    p.lowAD = lowAD;
    p.highAD = highAD;
    p.lowValue = lowValue;
    p.highValue = highValue;
    p.b = b;
    return p;
}

// Calibration entry for the curve sensors. The high pair comes first here, while segment takes
// both raw bounds first; all five arguments are int, so a swapped pair still compiles. highAD sets
// the gain: with 417 raw 100 gives the same value as raw 200 with 834.
sensorParam curveParam(int highAD, int highValue, int lowAD, int lowValue, int multiple)
{
    sensorParam p = makeParam(1.0, 0, lowValue, multiple);
    p.highAD = highAD;
    p.highValue = highValue;
    p.lowAD = lowAD;
    return p;
}

// b is the raw word of the centre: raw 2000 gives 90 degrees. Raw 5000 lies (5000 - 2000) / 100 =
// 30 steps away, far past a sine of 1, and must stop at 180 instead of giving not-a-number.
sensorParam angleParam()
{
    sensorParam p = makeParam(100.0);
    p.b = 2000.0;
    return p;
}

// Shared by the rows of sensors 93 and 28, so the same entry and the same raw words show that only
// the sensor id decides which table is used. The value arises from both raw words.
sensorParam oxygenParam()
{
    sensorParam p = makeParam(1.0, 50, 2);
    p.lowAD = 100;
    return p;
}

// Builds the table anew on each call. The loop that reads it binds the returned vector for its
// whole run, so references to the rows stay valid until the loop ends.
std::vector<ForwardCase> forwardCases()
{
    // Worked rows: "linear" is (303 - 100) * 0.5 + 7 = 108.5, cut to 108, then divided by 10 to
    // 10.8. "no offset" leaves out the 100: 303 * 0.5 + 7 = 158.5, cut to 158, gives 15.8.
    // "signed16 / multiple" reads 40000 as 40000 - 65536 = -25536 and gives -255.36. "C212 below
    // lowAD divides twice" is 5 / 10 / 10 = 0.05, while C90 divides whole numbers, so 5 / 10 is 0.
    return {
        // Default linear: the intermediate is truncated before the division.
        {"linear", makeSensor(1, {makeParam(0.5, 100, 7, 10)}), {303}, 10.8},
        {"linear signed16", makeSensor(10), {65535}, -1.0},
        {"linear at the int limit", makeSensor(1, {makeParam(1.0, 100)}), {std::numeric_limits<int>::min()}, -1e9},
        {"linear 32768 stays positive", makeSensor(10), {32768}, 32768.0},
        {"linear uses the active range", withIndex(makeSensor(2, {makeParam(1.0), makeParam(2.0)}), 1), {10}, 20.0},
        {"no offset", makeSensor(304, {makeParam(0.5, 100, 7, 10)}), {303}, 15.8},
        {"signed16 / multiple", makeSensor(30, {makeParam(1.0, 0, 0, 100)}), {40000}, -255.36},
        {"raw / multiple", makeSensor(31, {makeParam(1.0, 0, 0, 100)}), {12345}, 123.45},
        {"polyranger range 1", withIndex(makeSensor(6, {makeParam(1.0), makeParam(0.5, 0, 0, 10)}), 1), {300}, 15.0},
        {"polyranger signed16", withIndex(makeSensor(25, {makeParam(1.0)}), 0), {65534}, -2.0},
        {"polyranger invalid range", withIndex(makeSensor(6, {makeParam(1.0), makeParam(1.0)}), 3), {300}, 0.0},
        // Tables at their given points, between them and at both bounds.
        {"T29 between points", makeSensor(29), {101}, -53.5},
        {"T29 given point", makeSensor(29), {3884}, 124.0},
        {"T29 below", makeSensor(29), {92}, -55.0},
        {"T29 last point", makeSensor(29), {3889}, 125.0},
        {"T29 above", makeSensor(29), {3890}, 125.0},
        {"T64 below within range", withRange(makeSensor(64), -40, 140), {66}, -40.0},
        {"T64 above within range", withRange(makeSensor(64), -40, 140), {4022}, 140.0},
        {"T64 below", makeSensor(64), {66}, -50.0},
        {"T64 gap", makeSensor(64), {4021}, 0.0},
        {"T70 below", makeSensor(70), {296}, -25.0},
        {"T70 above", makeSensor(70), {3833}, 100.0},
        {"T72 between points", makeSensor(72), {27}, -185.0},
        {"T72 given point", makeSensor(72), {4061}, 1190.0},
        {"T72 below", makeSensor(72), {7}, -200.0},
        {"T72 above", makeSensor(72), {4089}, 1200.0},
        {"T73 first point", makeSensor(230), {213}, -30.0},
        {"T73 above", makeSensor(73), {4011}, 150.0},
        {"T106 below", makeSensor(106), {997}, 0.0},
        {"T106 last point", makeSensor(106), {3860}, 100.0},
        {"T106 above", makeSensor(106), {3861}, 100.0},
        {"T151 below", makeSensor(151), {8030}, -50.0},
        {"T151 gap", makeSensor(151), {24700}, 0.0},
        {"T151 above", makeSensor(151), {24710}, 400.0},
        {"T152 below", makeSensor(152), {221}, 155.0},
        {"T152 above", makeSensor(152), {13513}, -55.0},
        {"T152 given point after offset", makeSensor(152, {makeParam(1.0, 1000)}), {1248}, 150.0},
        {"T152 between falling points", makeSensor(152), {13481}, -52.459016393442624},
        {"T211 given point", makeSensor(211), {2083}, 145.0},
        {"T211 below", makeSensor(211), {1652}, 155.0},
        {"T211 above", makeSensor(211), {9630001}, -55.0},
        // Curves: gain 1 (highAD at the curve point of the high value), gain 2.
        {"C212 between points", makeSensor(212, {curveParam(417, 50, 0, 0, 10)}), {100}, 1.3953488372093024},
        {"C212 gain 2", makeSensor(212, {curveParam(834, 50, 0, 0, 10)}), {200}, 1.3953488372093024},
        {"C212 last point", makeSensor(212, {curveParam(417, 50, 0, 0, 10)}), {3600}, 55.0},
        {"C212 last point clamped", withRange(makeSensor(212, {curveParam(417, 50, 0, 0, 10)}), 0, 50), {3600}, 50.0},
        {"C212 zero", makeSensor(212, {curveParam(417, 50, 0, 0, 10)}), {0}, 0.0},
        {"C212 below lowAD divides twice", makeSensor(212, {curveParam(417, 50, 20, 5, 10)}), {10}, 0.05},
        {"C90 below lowAD integer quotient", makeSensor(90, {curveParam(417, 50000, 20, 5, 10)}), {10}, 0.0},
        {"C90 with multiple 0", makeSensor(90, {curveParam(417, 50000, 20, 5, 0)}), {10}, 0.0},
        {"C219 between points", makeSensor(219, {curveParam(257, 25000, 0, 0, 10)}), {385}, 3750.0},
        {"C219 last point", makeSensor(219, {curveParam(257, 25000, 0, 0, 10)}), {3545}, 55000.0},
        // Closed formulas.
        {"log", makeSensor(33, {segment(0, 0, 0, 0, 2.0, 10.0)}), {6}, 100.0},
        {"log with k 0", makeSensor(40, {segment(0, 0, 0, 0, 0.0, 10.0)}), {6}, 0.0},
        {"negative log", makeSensor(136, {makeParam(0.1, 100)}), {1100}, 1.0},
        {"exponential", makeSensor(68), {1000}, 89.28631394973536},
        {"exponential with offset bit", makeSensor(68, {makeParam(1.0, 0x8000)}), {0}, -90.0},
        {"half step", makeSensor(112, {makeParam(2.0, 1)}), {101}, 5398.0},
        {"echo", makeSensor(115, {makeParam(1.0, 10)}), {20000}, 330.0},
        {"angle centre", makeSensor(91, {angleParam()}), {2000}, 90.0},
        {"angle clamped to asin 1", makeSensor(91, {angleParam()}), {5000}, 180.0},
        {"ratio", makeSensor(153), {0}, -10.0},
        {"sign magnitude 24-bit", makeSensor(113), {0x800005, 25}, -5.25},
        {"sign magnitude 16-bit", makeSensor(113), {0x8003, 50}, -3.5},
        {"sign magnitude positive", makeSensor(113), {7, 50}, 7.5},
        {"cubic", makeSensor(148, {segment(0, 2000, 0, 0, 1.0, 0.0)}), {1000}, 6.494153906105766},
        {"segments below", makeSensor(160, {segment(100, 200, 0, 10, 0.1, -10), segment(200, 300, 10, 30, 0.2, -30)}),
         {50}, 0.0},
        {"segments above", makeSensor(160, {segment(100, 200, 0, 10, 0.1, -10), segment(200, 300, 10, 30, 0.2, -30)}),
         {300}, 30.0},
        {"segments second", makeSensor(181, {segment(100, 200, 0, 10, 0.1, -10), segment(200, 300, 10, 30, 0.2, -30)}),
         {250}, 20.0},
        {"flow", makeSensor(69), {646}, 3.382328398943327},
        {"flow negative", makeSensor(77), {-1293}, -0.2 * std::sqrt(2000.0)},
        {"flow K", makeSensor(120, {makeParam(2.0, 1000)}), {1500}, 0.03424799518240332},
        {"flow K negative", makeSensor(120, {makeParam(2.0, 1000)}), {500}, -0.03424799518240332},
        {"breath", makeSensor(121, {makeParam(1.0, 1000, 2000)}), {1500}, 5.351175795390764},
        {"breath negative", makeSensor(121, {makeParam(1.0, 1000, 2000)}), {500}, -5.351175795390764},
        {"noise floor loud", withRange(makeSensor(65), 0, 98), {90}, 60.0},
        {"noise floor loud, wide range", withRange(makeSensor(65), 0, 99), {90}, 64.41},
        {"noise floor segment", makeSensor(65), {60}, 51.351351351351354},
        {"noise floor quiet", makeSensor(65), {20}, 38.0},
        {"sound level loud", makeSensor(66), {1040}, 110.0},
        {"sound level quiet", makeSensor(66), {52}, 82.47425010840047},
        {"sound level silent", makeSensor(66), {0}, 0.0},
        {"oxygen, second table", makeSensor(93, {oxygenParam()}), {3000, 1000}, 564.36788707543},
        {"oxygen, first table has no data", makeSensor(28, {oxygenParam()}), {3000, 1000}, 0.0},
        {"conductivity compensated", makeSensor(107, {makeParam(0.5, 100, 10, 10)}), {2000, 1038}, 174.92711370262393},
        {"conductivity cold", makeSensor(186, {makeParam(0.5, 100, 10, 10)}), {2000, 997}, 0.0},
        {"conductivity hot", makeSensor(107, {makeParam(0.5, 100, 10, 10)}), {2000, 3861}, 100.0},
        {"signed16 / 1024", makeSensor(67), {64512}, -1.0},
        {"double", makeSensor(76), {21}, 42.0},
        {"milli", makeSensor(97), {2500}, 2.5},
        {"plain", makeSensor(161), {77}, 77.0},
        {"centi", makeSensor(258), {2500}, 25.0},
        {"negative signed16 / 4096", makeSensor(105), {4096}, -1.0},
        {"offset tenths", makeSensor(109, {makeParam(1.0, 5)}), {105}, 10.0},
        {"humidity", makeSensor(111), {65536}, 119.0},
        {"scaled 114", makeSensor(114), {1000}, 14.0},
        {"kelvin", makeSensor(118), {15000}, 26.85},
        {"temperature 126", makeSensor(126), {65536}, 128.87},
        {"twentieth", makeSensor(127), {100}, 5.0},
        {"negative signed16 / 2048", makeSensor(159), {63488}, 1.0},
        {"decibel", makeSensor(164), {49}, 41.868433703244705},
        {"decibel without signal lifted to the minimum", withRange(makeSensor(164), -20, 100), {48}, -20.0},
        // Range step.
        {"clamp above", withRange(makeSensor(31, {makeParam(1.0, 0, 0, 1)}), 0, 10), {11}, 10.0},
        {"clamp below", withRange(makeSensor(31, {makeParam(1.0, 0, 0, 1)}), 0, 10), {-1}, 0.0},
        {"clamp with min above max gives min", withRange(makeSensor(31), 10, 0), {5}, 10.0},
        {"no clamp for photogates", withRange(makeSensor(150), 0, 1), {2500}, 2.5},
        {"widened range", withRange(makeSensor(156), -10, 10), {11}, 11.0},
        {"widened range limit", withRange(makeSensor(156), -10, 10), {12}, 11.0},
        {"reversed 154", withRange(makeSensor(154), 0, 21.28), {30}, 500.0},
        {"reversed 155", withRange(makeSensor(155), 0, 100), {3}, 290.22},
    };
}

// Runs each row through the shared conversion object. No row switches smoothing on in its sensor,
// so every call stands for itself and the reading index can stay 0.
TEST(SensorValueConversion, ForwardFormulasAtTheirGivenPoints)
{
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    for (const ForwardCase &c : forwardCases()) {
        const double value = conversion->convertRealValue(c.sensor, c.raw, 0);
        // The tolerance is relative but never below 1e-9: an expected 0.05 may be off by 1e-9, an
        // expected -1e9 by 1. Without the lower bound, rows that expect 0 would need an exact
        // match.
        EXPECT_NEAR(value, c.expected, 1e-9 * std::max(1.0, std::abs(c.expected))) << c.what;
    }
}

// A dual range sensor delivers one word for each of its two entries. The first entry is preferred
// as long as its result lies within its own range.
TEST(SensorValueConversion, DualRangeFallsBackToTheSecondEntry)
{
    // The narrow entry: factor 1 and a range of 0 to 100, so its result equals raw[0] and is easy
    // to tell from the second entry, which multiplies by 10.
    sensorParam first = makeParam(1.0);
    first.minValue = 0;
    first.maxValue = 100;
    sensorParam second = makeParam(10.0, 0, 0, 1);
    second.maxValue = 1000;
    second.minValue = -1000;
    // The order in the list is part of the case: entry 0 belongs to raw[0] and entry 1 to raw[1].
    RealSensorInfo s = makeSensor(92, {first, second});
    // 50 lies within 0 to 100, so raw[1] is ignored; had entry 1 been used, the result would be 7
    // * 10 = 70.
    EXPECT_DOUBLE_EQ(dataLoggerDataBaseConversion::getInstance()->convertRealValue(s, {50, 7}, 0), 50.0);
    // 150 is outside entry 0, so raw[1] goes through entry 1 and the wider
    // range of entry 1 is used for the clamp.
    EXPECT_DOUBLE_EQ(dataLoggerDataBaseConversion::getInstance()->convertRealValue(s, {150, 7}, 0), 70.0);
    // 700 * 10 = 7000 is beyond the second range as well. There is no third entry to fall back to,
    // so the value is clamped to 1000.
    EXPECT_DOUBLE_EQ(dataLoggerDataBaseConversion::getInstance()->convertRealValue(s, {150, 700}, 0), 1000.0);
}

// The scaling of sensor 117 depends on the firmware text registered for its logger. The same raw
// word gives twice the value with the newer version, and anything that gives no usable version
// falls back to the older scaling.
TEST(SensorValueConversion, FirmwareDatedScalingOfSensor117)
{
    // Puts a logger in the shared device registry, where the conversion finds it by its deviceMac.
    // The registry outlives the test, so these keys should not be used for other loggers in the
    // same program.
    auto registerLogger = [](const std::string &mac, const std::string &firmware) {
        DataLoggerInfo logger;
        logger.deviceMac = mac;
        logger.connectState = 2;
        logger.detail.firmwareVersion = firmware;
        dataLoggerDeviceManage::getInstance()->updateDataLogger(logger);
    };
    registerLogger("new", "19041701");
    registerLogger("old", "19041601");
    // Ends in the same digits as the newer version but begins with letters. It must count as
    // unreadable and not be taken for the newer one by its tail.
    registerLogger("text", "AB041701");
    registerLogger("empty", "");

    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    RealSensorInfo s = makeSensor(117, {makeParam(2.0)});
    // The last row names a logger that was never registered, so a failed lookup is covered next to
    // an old, an unreadable and an empty version.
    const struct { const char *mac; double expected; } cases[] = {
        {"new", 0.6}, {"old", 0.3}, {"text", 0.3}, {"empty", 0.3}, {"unregistered", 0.3}};
    for (const auto &c : cases) {
        // Only the key changes between the rows; sensor, calibration and raw word stay the same,
        // so a difference in the result can come only from the registered logger.
        s.deviceMac = c.mac;
        EXPECT_DOUBLE_EQ(conversion->convertRealValue(s, {3000}, 0), c.expected) << c.mac;
    }
}

// A conversion that can't be done reports plain 0 and neither throws nor passes on a broken
// number. The checks are exact on purpose: infinity and not-a-number both compare unequal to 0.
TEST(SensorValueConversion, FailedConversionsGiveZero)
{
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    // makeSensor(1) holds one default entry, so index 0 is its only valid index.
    EXPECT_EQ(conversion->convertRealValue(withIndex(makeSensor(1), 3), {100}, 0), 0.0) << "range index past the end";
    EXPECT_EQ(conversion->convertRealValue(makeSensor(31), {}, 0), 0.0) << "no raw value";
    // Empty braces pass an empty list; leaving the argument out would give the default entry and
    // test nothing.
    EXPECT_EQ(conversion->convertRealValue(makeSensor(31, {}), {5}, 0), 0.0) << "no parameter entry";
    // Both raw words are present here, so the missing second entry is the only thing wrong.
    EXPECT_EQ(conversion->convertRealValue(makeSensor(82, {makeParam(1.0)}), {5, 5}, 0), 0.0) << "dual range, one entry";
    // A zero multiple or a logarithm of a non-positive value must not reach
    // the samples as infinity or not-a-number.
    EXPECT_EQ(conversion->convertRealValue(withRange(makeSensor(31, {makeParam(1.0, 0, 0, 0)}), 0, 10), {5}, 0), 0.0);
    // The offset takes 50 to 50 - 100 = -50, which has no logarithm.
    EXPECT_EQ(conversion->convertRealValue(withRange(makeSensor(136, {makeParam(1.0, 100)}), 0, 10), {50}, 0), 0.0);
    // 0 / 0 is not-a-number, which a comparison with either limit would not catch.
    EXPECT_EQ(conversion->convertRealValue(withRange(makeSensor(1, {makeParam(1.0, 0, 0, 0)}), -5, 5), {0}, 0), 0.0);
}

// The second reading comes with a tag that names it. An empty tag means that there is none; the
// value can't say so, because a thermistor below its table also gives 0 but keeps the tag
// "temperature".
TEST(SensorValueConversion, SecondReading)
{
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    sensorParam mV = makeParam(2.0, 100, 0, 10);
    // With this entry raw 300 gives ((300 - 100) * 2 + 4) / 10 = 40.4. The millivolt reading is
    // made from raw[0], the same word as the main value, so one word is enough.
    mV.b = 4.0;
    mV.ismVParam = true;
    // Copied after all factors are set, so the two entries differ in the flag alone and the empty
    // tag can't have another cause.
    sensorParam notMV = mV;
    notMV.ismVParam = false;

    const struct {
        const char *what;
        RealSensorInfo sensor;
        std::vector<int> raw;
        double expected;
        const char *tag;
    } cases[] = {
        {"temperature of 203", makeSensor(203), {0, 65286}, -25.0, "temperature"},
        {"temperature of 99", makeSensor(99), {0, 250}, 25.0, "temperature"},
        {"thermistor of 28", makeSensor(28), {0, 979}, 1.0, "temperature"},
        {"thermistor below the table", makeSensor(37), {0, 900}, 0.0, "temperature"},
        {"mV of an electrode", makeSensor(33, {makeParam(1.0), mV}), {300}, 40.4, "mV"},
        {"mV of 20", makeSensor(20, {makeParam(1.0), mV}), {300}, 40.4, "mV"},
        {"entry 1 is no mV entry", makeSensor(33, {makeParam(1.0), notMV}), {300}, 0.0, ""},
        {"single entry", makeSensor(33), {300}, 0.0, ""},
        {"no second reading", makeSensor(31), {1, 2}, 0.0, ""},
        {"missing raw[1]", makeSensor(203), {0}, 0.0, ""},
    };
    for (const auto &c : cases) {
        // A fresh string for each case; a tag left from the row before could otherwise hide a call
        // that writes none.
        std::string tag;
        EXPECT_NEAR(conversion->convertTemperatureValue(c.sensor, c.raw, tag), c.expected, 1e-12) << c.what;
        EXPECT_EQ(tag, c.tag) << c.what;
    }
}

// Smoothing gives the mean of the latest converted values, over 5 readings by default and over 10
// for some sensors. The readings must be passed in order, as each result depends on those before
// it.
TEST(SensorValueConversion, SmoothingWindowsByVariable)
{
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    RealSensorInfo five = makeSensor(31);
    five.dataSmooth = true;
    // Each series has its own variable name, so the readings of the one do not enter the window of
    // the other.
    five.varName = "Smooth5";
    // Until the window is full the mean is taken over what is there: (1 + 2) / 2 = 1.5. The sixth
    // reading pushes out the first: (2 + 3 + 4 + 5 + 6) / 5 = 4.
    const double expectedFive[] = {1, 1.5, 2, 2.5, 3, 4};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(conversion->convertRealValue(five, {i + 1}, i), expectedFive[i]) << "reading " << i + 1;

    // Sensor 33 smooths over 10 readings: the eleventh drops the first.
    RealSensorInfo ten = makeSensor(33, {segment(0, 0, 0, 0, -1.0, 0.0)}); // 10^raw
    // Ten raw words of 0 give 1 each, the eleventh, a 1, gives 10.
    ten.dataSmooth = true;
    ten.varName = "Smooth10";
    double last = 0;
    for (int i = 0; i < 11; ++i)
        last = conversion->convertRealValue(ten, {i < 10 ? 0 : 1}, i);
    // Nine ones and a ten make 1.9. A window of 11 would give 20 / 11, about 1.82, and a mean of
    // the raw words 10^0.1, about 1.26, so this also fixes that smoothing comes after the formula.
    EXPECT_DOUBLE_EQ(last, (9 * 1.0 + 10.0) / 10.0);

    EXPECT_EQ(dataLoggerDataBaseConversion::sensorSmoothWindow(63), 10);
    EXPECT_EQ(dataLoggerDataBaseConversion::sensorSmoothWindow(31), 5);
}

} // namespace

// readingsAsRead knows exactly the sensors whose conversion reads the first
// word as a signed 16-bit number: every sensor id is tried with a word above
// 0x8000 and with the same word as a negative number; a conversion that gives
// both the same value (and depends on the word at all) reads it signed.
TEST(SignedWords, TheHostGetsTheFirstWordSignedExactlyWhereTheConversionReadsItSo)
{
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    int signedSensors = 0;
    for (uint32_t id = 0; id < 512; ++id) {
        // Adds the sensor id to each failure inside this pass of the loop.
        SCOPED_TRACE(id);
        const RealSensorInfo s = makeSensor(id, {makeParam(1.0, 0, 0, 1)});
        // Three words are passed so that sensors that need more than one reading don't fail for a
        // missing one. The others stay 0, so only the first word can change the result.
        const auto value = [&](int word) { return conversion->convertRealValue(s, {word, 0, 0}, 0); };
        const double high = value(40000);
        // 40000 and 40000 - 65536 = -25536 share their low 16 bits, so equal results mean a signed
        // read. The comparison with 1000 drops sensors that give a constant, such as 0 for a
        // failed conversion, and the repeated 40000 drops results that change between equal calls.
        const bool readsSigned =
            std::isfinite(high) && high == value(40000 - 65536) && high != value(1000) && high == value(40000);
        // readingsAsRead works in place. The 7 behind the first word must come back unchanged for
        // every sensor.
        std::vector<int32_t> raw{40000, 7};
        dataLoggerDataBaseConversion::readingsAsRead(s, raw);
        EXPECT_EQ(raw, (readsSigned ? std::vector<int32_t>{40000 - 65536, 7} : std::vector<int32_t>{40000, 7}));
        // The same through the sensor's preparation, as the frame loop reads it.
        std::vector<int32_t> prepared{40000, 7};
        dataLoggerDataBaseConversion::readingsAsRead(conversion->prepare(s), prepared);
        // Both overloads must agree; otherwise the host would see different words depending on the
        // path a reading took.
        EXPECT_EQ(prepared, raw);
        signedSensors += readsSigned ? 1 : 0;
    }
    // Keeps the loop from passing on nothing: if no sensor were found to read signed words, a
    // readingsAsRead that does nothing would satisfy all checks above.
    EXPECT_GE(signedSensors, 10);
}

// The linear conversion truncates the snapped value in one inline step:
// truncSnapped must give what std::trunc(snapToWhole(v)) gives, bit for bit
// (the sign of a zero too), at halves, next to whole numbers and to the
// edges of the tolerance, around 5e8 where the tolerance reaches a half,
// for large, negative, tiny and non-finite values, and over the products
// the linear conversion forms from 16-bit readings.
TEST(LinearConversion, TruncatingTheSnappedValueInOneStepKeepsEveryResult)
{
    using Maps = dataLoggerNormalSensorDataMaps;
    // A plain == is not enough: it takes 0.0 and -0.0 as equal, hence the sign check, and never
    // matches not-a-number with itself, hence the first branch.
    const auto same = [](double a, double b) {
        return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
    };
    // 0.29 * 100 is 28.999999999999996 in a double: plain truncation gives 28, truncation after
    // snapping to the near whole number 29. Several of the values sit on such spots.
    std::vector<double> values{0.0, -0.0, 1e-12, -1e-12, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.29 * 100,
                               -0.29 * 100, 28.999999999999996, 29.000000000000004, 0.1 + 0.2, 4.35 * 100,
                               4.999999995e8, 5e8 - 0.5, 5e8 - 1e-7, 5e8, 5e8 + 0.5, 5e8 + 0.25, -5e8 - 0.5,
                               1e9 + 0.3, 1e9 + 0.6, -1e9 - 0.6, 2147483647.5, -2147483648.5, 4503599627370495.5,
                               9007199254740993.0, 1e20, -1e20, 9.3e18, -9.3e18,
                               std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                               -std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    // Each side of the tolerance and of the halfway point of whole numbers
    // from 0 to beyond 5e8, and the neighbours of each of those values.
    for (const double whole : {0.0, 1.0, 2.0, 7.0, 100.0, 65535.0, 123456789.0, 499999999.0, 5e8, 5e8 + 1, 1e9}) {
        // The tolerance is 1e-9 up to 1 and then grows with the number: 1e-7 at 100 and 0.5 at
        // 5e8, where the zones of neighbouring whole numbers meet.
        const double tolerance = 1e-9 * std::max(1.0, whole);
        for (const double offset : {tolerance, tolerance * (1 - 1e-6), tolerance * (1 + 1e-6), 0.5, 0.25, 0.75}) {
            for (const double v : {whole + offset, whole - offset}) {
                // Tries the value and the next representable doubles. For v = 100 the first step
                // goes down towards 0, the second up towards 201, as 2 * v + 1 is above v for
                // every v over -1.
                for (const double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 2 * v + 1)}) {
                    values.push_back(w);
                    values.push_back(-w);
                }
            }
        }
    }
    // Failures are printed in hexadecimal because the default six digits would show neighbouring
    // doubles as the same number.
    for (const double v : values)
        EXPECT_TRUE(same(Maps::truncSnapped(v), std::trunc(Maps::snapToWhole(v))))
            << std::hexfloat << v << " gives " << Maps::truncSnapped(v) << ", was "
            << std::trunc(Maps::snapToWhole(v));

    // (r - offset) * k + lowValue over every 16-bit reading, with factors a
    // calibration gives (decimal fractions, two-point slopes).
    int differ = 0;
    // 8 factors, 3 offsets and 3 low values over 65536 readings make 4,718,592 comparisons. They
    // are counted and checked once at the end, which keeps a failure from flooding the output.
    for (const double k : {0.01, 0.1, 0.29, 1.0 / 3.0, 2.5, 100.0 / 4095.0, -0.07, 1e4 / 65535.0}) {
        for (const int offset : {0, 2048, 32768}) {
            for (const int lowValue : {0, -1000, 12345}) {
                for (int r = 0; r < 65536; ++r) {
                    // With k = 0.29, offset 0 and low value 0, reading 100 forms the
                    // 28.999999999999996 from above, so real calibrations do meet the snapping
                    // case.
                    const double v = (double(r) - offset) * k + lowValue;
                    differ += same(Maps::truncSnapped(v), std::trunc(Maps::snapToWhole(v))) ? 0 : 1;
                }
            }
        }
    }
    EXPECT_EQ(differ, 0);
}
