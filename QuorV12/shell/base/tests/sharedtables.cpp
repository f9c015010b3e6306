// Shared tables: the palettes' least-used-first rule with give-back, and the
// lookup tables other pages rely on.
#include "shell/base/sharedtables.h"

#include "testing/screenshotchecks.h"

#include <gtest/gtest.h>

namespace {

// Each case uses its own palette: the use counters are process-wide.

TEST(Palettes, HandOutColoursInOrderThenStartAgain)
{
    const QColor blue[] = {QColor(95, 186, 254), QColor(61, 79, 149), QColor(24, 59, 99),
                           QColor(22, 102, 191), QColor(0, 64, 136),  QColor(60, 102, 175)};
    for (const QColor &expected : blue)
        EXPECT_EQ(takeColor(paletteKind::Blue), expected);
    EXPECT_EQ(takeColor(paletteKind::Blue), blue[0]);
    EXPECT_EQ(takeColor(paletteKind::Blue), blue[1]);
}

TEST(Palettes, AReleasedColourIsTakenAgainFirst)
{
    EXPECT_EQ(takeColor(paletteKind::Orange), QColor(236, 187, 101));
    EXPECT_EQ(takeColor(paletteKind::Orange), QColor(200, 147, 53));
    releaseCurveColor(QColor(236, 187, 101));
    EXPECT_EQ(takeColor(paletteKind::Orange), QColor(236, 187, 101));
    EXPECT_EQ(takeColor(paletteKind::Orange), QColor(229, 101, 53));
}

TEST(Palettes, LeastUsedFirstWithTiesToTheEarlierColour)
{
    const QColor green[] = {QColor(38, 199, 106), QColor(62, 168, 1), QColor(64, 125, 92),
                            QColor(13, 75, 56)};
    for (int round = 0; round < 2; ++round)
        for (const QColor &color : green)
            EXPECT_EQ(takeColor(paletteKind::Green), color);
    // Counts 2,2,2,2 -> give back the fourth twice and the second once: 2,1,2,0.
    releaseCurveColor(green[3]);
    releaseCurveColor(green[3]);
    releaseCurveColor(green[1]);
    releaseCurveColor(QColor(1, 2, 3)); // in no palette: ignored
    EXPECT_EQ(takeColor(paletteKind::Green), green[3]); // use 0
    EXPECT_EQ(takeColor(paletteKind::Green), green[1]); // use 1, earlier than the fourth
    EXPECT_EQ(takeColor(paletteKind::Green), green[3]); // use 1
    EXPECT_EQ(takeColor(paletteKind::Green), green[0]); // all at 2 again
}

TEST(Palettes, GivingBackNeverGoesBelowZero)
{
    // Wine is only searched on give-back; a surplus release must not make it
    // hand out its colour more often afterwards.
    releaseCurveColor(QColor(116, 54, 67));
    EXPECT_EQ(takeColor(paletteKind::Wine), QColor(116, 54, 67));
    for (int i = 1; i < 100; ++i)
        takeColor(paletteKind::Wine);
    EXPECT_EQ(takeColor(paletteKind::Wine), QColor(240, 240, 240));
}

TEST(Palettes, OneColourPaletteGivesGreyAfterAHundredTakes)
{
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(takeColor(paletteKind::Lime), QColor(134, 205, 25)) << i;
    EXPECT_EQ(takeColor(paletteKind::Lime), QColor(240, 240, 240));
    EXPECT_EQ(takeColor(paletteKind::Lime), QColor(240, 240, 240));
}

TEST(Palettes, LoggerModelsPickTheirPalette)
{
    const std::pair<int, paletteKind> cases[] = {
        {17, paletteKind::Blue},   {59, paletteKind::Blue},     {1, paletteKind::Orange},
        {60, paletteKind::Orange}, {0, paletteKind::Green},     {14, paletteKind::Green},
        {13, paletteKind::Slate},  {23, paletteKind::Graphite}, {11, paletteKind::Purple},
        {9, paletteKind::Rust},    {16, paletteKind::Lime},
    };
    for (const auto &[model, palette] : cases)
        EXPECT_EQ(paletteForDeviceType(model), palette) << model;
}

TEST(SharedTables, IntervalSecondsCoverEveryIntervalKey)
{
    // Every key the logger's interval choices offer, 0.2 ms down to 0.01 ms
    // among them, so no time axis falls back to one second a sample.
    EXPECT_EQ(samplingIntervalSeconds.size(), 33);
    const QList<QPair<int, double>> fast = {{24, 0.0002}, {26, 0.0001}, {27, 0.00005}, {28, 0.00002}, {29, 0.00001}};
    for (const auto &[key, seconds] : fast)
        EXPECT_DOUBLE_EQ(samplingIntervalSeconds.value(key), seconds) << key;
    EXPECT_DOUBLE_EQ(samplingIntervalSeconds.value(9), 1.0);
    EXPECT_DOUBLE_EQ(samplingIntervalSeconds.value(23), samplingIntervalSeconds.value(30));
    EXPECT_DOUBLE_EQ(samplingIntervalSeconds.value(32), 0.00003125);
}

TEST(SharedTables, CalibrationDefaults)
{
    EXPECT_EQ(sensorSettingIdLists.onePointCalibration.size(), 57);
    EXPECT_EQ(sensorSettingIdLists.twoPointCalibration.size(), 33);
    EXPECT_EQ(sensorDefaultValues.size(), 33);
    EXPECT_DOUBLE_EQ(sensorDefaultValues.value(1), 101.3);
    EXPECT_DOUBLE_EQ(sensorDefaultValues.value(23), 20.9);
    EXPECT_FALSE(sensorDefaultValues.contains(3));

    EXPECT_EQ(sensorRangeTable.size(), 10);
    const sensorRangeRecord ph = sensorRangeTable.value(20);
    EXPECT_DOUBLE_EQ(ph.lowValue, 4.0);
    EXPECT_DOUBLE_EQ(ph.highValue, 9.18);
    EXPECT_DOUBLE_EQ(ph.maxValue, 14.0);
    EXPECT_DOUBLE_EQ(ph.minValue, 0.0);
    EXPECT_EQ(ph.decimal, 2);
    const sensorRangeRecord none = sensorRangeTable.value(21);
    EXPECT_EQ(none.offset + none.lowAD + none.highAD + none.decimal, 0);
    EXPECT_DOUBLE_EQ(none.lowValue + none.highValue + none.maxValue + none.minValue, 0.0);
    EXPECT_TRUE(none.name.isEmpty() && none.unit.isEmpty());
}

TEST(SharedTables, ColourAndIdTables)
{
    EXPECT_EQ(curveColorMap.size(), 17);
    EXPECT_EQ(curveColorMap.value(1), QColor(255, 120, 120));
    EXPECT_EQ(curveColorMap.value(17), QColor(255, 255, 0));
    EXPECT_EQ(curveColorMap10.size(), 10);
    EXPECT_EQ(seniorExperimentIds.size(), 35);
    EXPECT_EQ(circledDigitLabels.size(), 9);
    EXPECT_EQ(playbackSpeedFactors, (QList<double>{0.5, 0.75, 1.0, 1.5, 2.0}));
    EXPECT_EQ(uiFontFamily, QStringLiteral("Microsoft YaHei"));
    EXPECT_DOUBLE_EQ(uiZoomFactor, 1.0);
}

// Every font step draws the program's texts at their design size scaled by
// the step's zoom, never below the smallest body size: the small steps on
// a classroom laptop drew the body and the settings' rows at 8 and 9 points.
TEST(SharedTables, InterfacePointSizesKeepTheSmallestBodySize)
{
    const double saved = uiZoomFactor;
    const struct
    {
        double zoom;
        double design;
        double points;
    } cases[] = {
        {1.0, 12, 12}, {0.9, 12, 10.8}, {0.8, 12, 10}, {0.7, 12, 10}, {0.6, 12, 10},
        {0.7, 18, 12.6}, {0.6, 16, 10}, {1.0, 8, 10}, {0.8, 24, 19.2},
    };
    for (const auto &c : cases) {
        uiZoomFactor = c.zoom;
        EXPECT_DOUBLE_EQ(uiPointSize(c.design), c.points) << c.zoom << " x " << c.design;
    }
    uiZoomFactor = saved;
    EXPECT_EQ(kSmallestBodyPoints, 10);
}

// The colours a chart draws a curve in of itself (1 .. 16) can be told from
// its white plot: 2:1 or more, the layout checks' bound for a visible curve.
TEST(SharedTables, TheCurveColoursChartsChooseStandOutFromAWhitePlot)
{
    for (int key = 1; key <= 16; ++key)
        EXPECT_GE(contrastRatio(curveColorMap.value(key), Qt::white), 2.0) << key;
}

} // namespace

// 37 texts in their order; a later build keeps what the dialog appended.
TEST(SharedTables, CustomUnitListIsBuiltOnce)
{
    buildCustomUnitList();
    ASSERT_EQ(customUnitList.size(), 37);
    EXPECT_EQ(customUnitList.first(), QStringLiteral("自定义"));
    EXPECT_EQ(customUnitList.at(1), QStringLiteral("A"));
    EXPECT_EQ(customUnitList.at(35), QStringLiteral("°C"));
    EXPECT_EQ(customUnitList.last(), QStringLiteral("Ω"));
    customUnitList << QStringLiteral("rpm");
    buildCustomUnitList();
    EXPECT_EQ(customUnitList.size(), 38);
    customUnitList.removeLast();
}
