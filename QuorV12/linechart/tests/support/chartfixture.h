#pragma once

// A shown line chart of a known size on the test screen, and curve records
// as the unit view makes them.

#include "charts/curverecords.h"
#include "linechart/linetypechartwidget.h"

#include "testing/kitenvironment.h"

#include <QMap>
#include <memory>

lT_curveProerty unitCurve(const QString &key, const QString &name, const QColor &colour = QColor(0, 0, 255));
lT_curveProerty unitCurve(const QString &key, const QString &name, const QString &xName, const QString &xUnit,
                          const QString &yName, const QString &yUnit);
QMap<double, double> points(std::initializer_list<std::pair<double, double>> list);

class ChartFixture
{
public:
    // The line chart, or with chartFamily::PlayBack the play-back chart.
    explicit ChartFixture(chartFamily family = chartFamily::LineChart);
    ~ChartFixture();
    lineTypeChartWidget &chart() { return *m_chart; }
    playBackChartWidget &playBack() { return static_cast<playBackChartWidget &>(*m_chart); }
    // Delivers queued calls and replots.
    void settle();
    // Opens the area selection over keys from … to.
    void select(double from, double to);

private:
    KitEnvironment m_kit;
    std::unique_ptr<lineTypeChartWidget> m_chart;
};
