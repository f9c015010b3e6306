/*
 * Builds curve records and point maps for tests and keeps one chart shown at a fixed size, which
 * is settled once on construction and again whenever a test calls for it.
 */
#include "chartfixture.h"

#include "charts/customplotex.h"
#include "testing/dialogdriver.h"

lT_curveProerty unitCurve(const QString &key, const QString &name, const QColor &colour)
{
    lT_curveProerty r;
    r.chartIndex = 0;
    r.curveName = name;
    r.curveKey = key;
    r.pointProerty = {true, 3, 1, colour, lT_curveStyle(5)};
    r.lineProerty = {true, 2, 1, colour, lT_curveStyle(1)};
    r.visible = true;
    return r;
}

lT_curveProerty unitCurve(const QString &key, const QString &name, const QString &xName, const QString &xUnit,
                          const QString &yName, const QString &yUnit)
{
    // The colour is left to the default in the header, blue (0, 0, 255).
    lT_curveProerty r = unitCurve(key, name);
    r.xName = xName;
    r.xUnit = xUnit;
    r.yName = yName;
    r.yUnit = yUnit;
    return r;
}

QMap<double, double> points(std::initializer_list<std::pair<double, double>> list)
{
    QMap<double, double> map;
    // A key given twice keeps its last value: {1, 5}, {1, 8} yields one point, 1 to 8.
    for (const auto &p : list)
        map.insert(p.first, p.second);
    return map;
}

// Any family but PlayBack gets the plain line chart, so playBack(), an unchecked cast, is valid
// only after PlayBack.
ChartFixture::ChartFixture(chartFamily family)
    : m_chart(family == chartFamily::PlayBack ? std::make_unique<playBackChartWidget>()
                                              : std::make_unique<lineTypeChartWidget>())
{
    m_chart->plotId = 0;
    m_chart->pageId = 7;
    m_chart->setRangeZoom(true);
    m_chart->resize(1000, 600);
    m_chart->show();
    settle();
}

ChartFixture::~ChartFixture() = default;

void ChartFixture::settle()
{
    // Queued calls run first, so the replot draws what they changed.
    DialogDriver::deliverPosted();
    m_chart->plotWidget()->replot();
}

void ChartFixture::select(double from, double to)
{
    CustomPlotEx *plot = m_chart->plotWidget();
    plot->replot();
    plot->openSelectArea();
    plot->setSelectArea(from, to);
}
