// The curve request: defaults, shared points, the pseudo-variables, the
// answer of the curve dialogs turned into a request, and what the charts
// derive from it.
#include "collection/widgets/drawstruct.h"

#include <gtest/gtest.h>

namespace {

// Exercises the curve request and the free functions that fill, build and name it, with no widget
// involved. The helper builds a map holding U1, backed by sensor 12, and n, which sits in the
// group without a sensor. Tests hand this map to setDrawAxis or drawStructFromInfo and then
// compare the variable half and the sensor half of an axis separately. The key and legend test
// starts from axes filled by setDrawAxis, so it also depends on that lookup. No state is shared
// between the tests.
sortedSensorMap mapWithVoltage()
{
    sensorView voltage;
    voltage.variableInfo.varName = "U1";
    voltage.variableInfo.name = "电压";
    voltage.variableInfo.unit = "V";
    voltage.sensorInfo.sensorID = 12;
    voltage.sensorInfo.deviceMac = "AA:BB";
    sensorView manual;
    manual.variableInfo.varName = "n";
    manual.variableInfo.name = "次数";
    sortedSensorMap map;
    map[0][1] = voltage;
    map[variablesWithoutSensorGroup][0] = manual;
    return map;
}

TEST(DrawStruct, DefaultsAreEmptyWithTheCurveFlagSet)
{
    const drawStruct plot;
    EXPECT_EQ(plot.xVar, varNameInfo());
    EXPECT_EQ(plot.ySensor, RealSensorInfo());
    EXPECT_TRUE(plot.curveName.isEmpty());
    // isEmpty is also true for a null QString, so this pins the default as an empty string that is
    // not null.
    EXPECT_FALSE(plot.curveName.isNull());
    EXPECT_TRUE(plot.curveFlag);
    EXPECT_FALSE(plot.spareFlag || plot.showPoints || plot.showLine);
    EXPECT_FALSE(plot.color.isValid());
    EXPECT_TRUE(plot.points.isEmpty());
}

TEST(DrawStruct, CopiesShareThePointsUntilOneChanges)
{
    drawStruct first;
    first.points.insert(1.0, 2.0);
    drawStruct second = first;
    EXPECT_TRUE(second.points.isSharedWith(first.points));
    // The insert detaches the second copy: the first stays at one point while the second goes on
    // to two.
    second.points.insert(3.0, 4.0);
    EXPECT_FALSE(second.points.isSharedWith(first.points));
    EXPECT_EQ(first.points.size(), 1);
    EXPECT_EQ(second.points.size(), 2);
}

TEST(DrawStruct, TravelsThroughAVariantByName)
{
    qRegisterMetaType<drawStruct>("drawStruct");
    drawStruct plot;
    plot.curveKey = QStringLiteral("k");
    plot.points.insert(0.5, 1.5);
    const QVariant carried = QVariant::fromValue(plot);
    EXPECT_STREQ(carried.metaType().name(), "drawStruct");
    EXPECT_EQ(carried.value<drawStruct>().points.value(0.5), 1.5);
    EXPECT_EQ(carried.value<drawStruct>().curveKey, QStringLiteral("k"));
}

TEST(DrawStruct, AxisChoices)
{
    // The rows cover the ways a choice can resolve: time and index need no map entry, U1 brings
    // its sensor along, n is found but has none, and an unknown name leaves both outputs at their
    // defaults.
    struct Case {
        const char *choice;
        std::string varName, name, unit;
        uint32_t sensorID;
    } cases[] = {
        {"time", "time", "时间", "s", 0},
        {"index", "index", "序号", "", 0},
        {"U1", "U1", "电压", "V", 12},
        {"n", "n", "次数", "", 0},
        {"missing", "", "", "", 0},
    };
    const sortedSensorMap map = mapWithVoltage();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.choice);
        varNameInfo variable;
        // Both outputs start with leftovers, so a case passes only if setDrawAxis overwrites them,
        // even when the name is not found.
        variable.varName = "stale";
        RealSensorInfo sensor;
        sensor.sensorID = 99;
        setDrawAxis(QString::fromUtf8(c.choice), map, variable, sensor);
        EXPECT_EQ(variable.varName, c.varName);
        EXPECT_EQ(variable.name, c.name);
        EXPECT_EQ(variable.unit, c.unit);
        EXPECT_EQ(sensor.sensorID, c.sensorID);
        if (c.sensorID == 0) {
            // Comparing the whole record also catches a device address or name left behind beside
            // a cleared ID.
            EXPECT_EQ(sensor, RealSensorInfo());
        }
    }
}

TEST(DrawStruct, BuiltFromACurveDialogAnswer)
{
    drawInfo info;
    info.xVName = QStringLiteral("time");
    info.yVName = QStringLiteral("U1");
    info.name = QStringLiteral("mine");
    info.graphID = QStringLiteral("time_U1");
    info.isPoint = true;
    info.isLine = false;
    // False is the opposite of the curve flag's default, so the check below proves that the value
    // was carried over.
    info.isShow = false;
    // Set here but expected to be false in the request: this flag is not taken from the dialog
    // answer.
    info.spareFlag = true;
    info.color = Qt::red;
    const drawStruct plot = drawStructFromInfo(info, mapWithVoltage());
    EXPECT_EQ(plot.xVar.unit, "s");
    EXPECT_EQ(plot.xSensor, RealSensorInfo());
    EXPECT_EQ(plot.ySensor.deviceMac, "AA:BB");
    EXPECT_EQ(plot.curveName, QStringLiteral("mine"));
    EXPECT_EQ(plot.curveKey, QStringLiteral("time_U1"));
    EXPECT_TRUE(plot.showPoints);
    EXPECT_FALSE(plot.showLine);
    EXPECT_FALSE(plot.curveFlag);
    EXPECT_FALSE(plot.spareFlag);
    EXPECT_EQ(plot.color, QColor(Qt::red));
    // The builder settles axes, names and looks; it leaves the points for its caller to fill.
    EXPECT_TRUE(plot.points.isEmpty());
}

TEST(DrawStruct, KeysAndLegendTexts)
{
    drawStruct plot;
    // The time axis resolves without the map, so an empty one will do.
    setDrawAxis(QStringLiteral("time"), {}, plot.xVar, plot.xSensor);
    setDrawAxis(QStringLiteral("U1"), mapWithVoltage(), plot.yVar, plot.ySensor);
    // With no key of its own, the curve is keyed by its two variable names, x before y; a line
    // chart then appends its number.
    EXPECT_EQ(drawGraphCurveKey(plot), QStringLiteral("time_U1"));
    EXPECT_EQ(drawLineChartCurveKey(plot, 2), QStringLiteral("time_U1_chart2"));
    EXPECT_EQ(drawLegendText(plot), QStringLiteral("时间-电压"));
    plot.curveKey = QStringLiteral("mine");
    plot.curveName = QStringLiteral("named");
    EXPECT_EQ(drawLineChartCurveKey(plot, 0), QStringLiteral("mine_chart0"));
    EXPECT_EQ(drawLegendText(plot), QStringLiteral("named"));
    // The default name is still derived from the axes after the curve has been given its own name.
    EXPECT_EQ(drawDefaultCurveName(plot), QStringLiteral("时间-电压"));
}

} // namespace
