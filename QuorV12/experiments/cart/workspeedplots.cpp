/*
 * Builds and maintains plots that hold measured points in one graph and a fitted line in another.
 * styleWorkPlot has to run first, since removePointAt and refitWorkPlot reach the graphs by index.
 */
#include "workspeedplots.h"

#include "charts/customplotex.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kPointsGraph = 0;
constexpr int kLineGraph = 1;
const QCPRange kStartKeys(0, 2);
const QCPRange kStartValues(0, 2.5);

} // namespace

void styleWorkPlot(CustomPlotEx *plot, const QString &keyLabel, const QString &valueLabel)
{
    const QColor red(255, 0, 0);
    styleCartPlot(plot, keyLabel, valueLabel, kStartKeys, kStartValues);
    // The order of these two calls gives the points index 0 and the line index 1.
    addCartGraph(plot, red, cartGraphStyle::Discs);
    addCartGraph(plot, red, cartGraphStyle::Line)->setPen(QPen(red, 2));
}

QWidget *rootPlotPage(CustomPlotEx *plot)
{
    auto *page = cartNamed(new QWidget, "customPlot3Widget");
    // The name selector confines the white background to the page itself, so its child widgets do
    // not inherit the rule.
    page->setStyleSheet(QStringLiteral("QWidget#customPlot3Widget{background-color:#ffffff;}"));
    auto *unit = cartNamed(new QLabel, "plotUnitLabel");
    // A text, as the other plots' key labels, at their size.
    unit->setText(QCoreApplication::translate("workSpeedPlots", "\u221Av(\u221Am/s)"));
    setCartFont(unit, 18);
    unit->setStyleSheet(QStringLiteral("QLabel{background-color:#ffffff;color:#000000;}"));
    unit->setAlignment(Qt::AlignCenter);
    // With its size hint ignored, the label gets its room from the stretch factors alone.
    unit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *unitRow = new QHBoxLayout;
    unitRow->addStretch(5);
    unitRow->addWidget(unit, 4);
    unitRow->addStretch(5);
    auto *column = new QVBoxLayout(page);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(plot, 60);
    column->addStretch(1);
    column->addLayout(unitRow, 4);
    column->addStretch(1);
    return page;
}

QMap<double, double> graphPoints(const CustomPlotEx *plot, int graph)
{
    QMap<double, double> points;
    for (const QCPGraphData &point : *plot->graph(graph)->data())
        points.insert(point.key, point.value);
    return points;
}

void showDerivedIcons(QAbstractButton *sqrtButton, QAbstractButton *pow2Button, QAbstractButton *pow3Button,
                      bool usable)
{
    const QString ending = usable ? QString() : QStringLiteral("_disabled");
    setCartIcon(sqrtButton, QStringLiteral("calc_v_root") + ending);
    setCartIcon(pow2Button, QStringLiteral("calc_v_2") + ending);
    setCartIcon(pow3Button, QStringLiteral("calc_v_3") + ending);
}

void removePointAt(CustomPlotEx *plot, double key)
{
    // The key must equal the stored one exactly; a rounded value removes nothing.
    plot->graph(kPointsGraph)->data()->remove(key);
}

bool refitWorkPlot(QWidget *window, CustomPlotEx *plot, int minimumPoints, cartFitReach reach, double *slope)
{
    // A copy of the points, not of the shared pointer: the fit works on the same plot, and a
    // shared container would change along with it.
    const QCPGraphDataContainer earlier(*plot->graph(kLineGraph)->data());
    if (fitStraightLine(window, plot, minimumPoints, reach, slope) == cartFit::Drawn)
        return true;
    plot->graph(kLineGraph)->data()->set(earlier);
    return false;
}
