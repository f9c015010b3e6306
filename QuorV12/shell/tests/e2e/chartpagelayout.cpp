// The chart page, the Lines page, the first screen and each page of the
// navigation bar, in Chinese and in English, read by the layout checks
// (ChartPageOnScreen).
#include "chartpageonscreen.h"

namespace {

// On a Chinese system (LANG=zh_CN.UTF-8).
class ChartPageLayout : public ChartPageOnScreen<StartedMainWindow>
{
protected:
    QString language() const override { return QStringLiteral("zh"); }
};

TEST_F(ChartPageLayout, TheChartPageItsLegendAndItsCurveToolsShowEveryText)
{
    checkChartPage();
}

TEST_F(ChartPageLayout, TheFirstScreenAndEachPageOfTheNavigationBarShowEveryText)
{
    checkNavigationPages();
}

class EnglishChartPageLayout : public ChartPageOnScreen<EnglishMainWindow>
{
};

TEST_F(EnglishChartPageLayout, TheChartPageItsLegendAndItsCurveToolsShowEveryText)
{
    checkChartPage();
}

TEST_F(EnglishChartPageLayout, TheFirstScreenAndEachPageOfTheNavigationBarShowEveryText)
{
    checkNavigationPages();
}

// The Lines page with the eight curves of the page's two loggers.
class LinesPageLayout : public ChartPageLayout
{
};

TEST_F(LinesPageLayout, TheLinesPageWithEightCurvesOfTwoLoggersShowsEveryText)
{
    checkLinesPage();
}

class EnglishLinesPageLayout : public EnglishChartPageLayout
{
};

TEST_F(EnglishLinesPageLayout, TheLinesPageWithEightCurvesOfTwoLoggersShowsEveryText)
{
    checkLinesPage();
}

} // namespace
