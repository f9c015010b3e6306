/*
 * Turns the shared layout into charts with curves and feeds replayed samples into them. The page
 * that contains it owns the run state; this widget works on copies, so that page has to set its
 * fields and have them copied before it hands over a batch. For a run the calls come in the order
 * clearForNewRun, reserveRun, then upDateData once per tick. Axis names recorded while the curves
 * are built later tell reserveRun how much room each curve needs.
 */
#include "playbackunitwidget.h"

#include "linechart/linetypechartwidget.h"
#include "linechart/lt_chartsetwidget.h"
#include "linechart/sampledcurve.h"
#include "linechart/view/linechartsettings.h"
#include "playbackwidget.h"
#include "shell/base/logcategories.h"

#include <QSplitter>

namespace {

// The analysis curves that a new run removes: every fit and derived curve
// but the integral's cancel code and the overlay copies.
const QList<int> kRunAnalysisTypes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
constexpr int kOverlayCopy = 13;

} // namespace

// The options come from a lambda called on the spot because the base class needs them before this
// constructor's body runs.
playBackUnitWidget::playBackUnitWidget(QWidget *parent)
    : lineTypeUnitWidget(parent, [] {
          variantOptions options;
          options.keepsEveryVariable = true;
          options.triggerButton = false;
          options.playBackButton = false;
          options.exportOperations = false;
          options.copiesViewState = false;
          options.family = chartFamily::PlayBack;
          return options;
      }())
{
}

// upDateConfig casts the splitter's widgets to this type and skips those that fail the cast, so
// another chart type here would stay without curves.
lineTypeChartWidget *playBackUnitWidget::createChart()
{
    return new playBackChartWidget;
}

// Under a container of another type the fields keep their present values.
void playBackUnitWidget::copyCollectParameters()
{
    auto *page = qobject_cast<playbackWidget *>(container);
    if (!page)
        return;
    collectMode = page->collectMode;
    isCollecting = page->isCollecting;
    sampleInterval = page->sampleInterval;
    replotEvery = page->replotEvery;
    samplesSinceReplot = page->samplesSinceReplot;
    pageFlag = page->pageFlag;
    smoothingOn = page->smoothingOn;
}

void playBackUnitWidget::upDateConfig()
{
    qCDebug(lcQuorCharts) << "playBackUnitWidget::upDateConfig()";
    qCDebug(lcQuorCharts) << Qt::Orientation(playBackLayout.orientation) << playBackLayout.chartCount;
    QSplitter *plots = splitter();
    // The stored orientation is a plain number; whatever is not Vertical becomes Horizontal.
    plots->setOrientation(playBackLayout.orientation == Qt::Vertical ? Qt::Vertical : Qt::Horizontal);
    // Deleting a chart takes it out of the splitter at once, so index 0 is the next chart and the
    // loop ends.
    while (plots->count() > 0) {
        QWidget *chart = plots->widget(0);
        chart->close();
        delete chart;
    }
    static_cast<pB_chartSetWidget *>(curveList())->clearCurveItems();
    for (int i = 0; i < playBackLayout.chartCount; ++i) {
        addChart();
        curveList()->appendCurveItem(QString());
        resetCurveOperationIcons();
    }
    qCDebug(lcQuorCharts) << plots->count();
    styleSplitButton(plots->count() > 1);
    setSectionTitles();

    for (auto it = playBackLayout.curvesByChart.cbegin(); it != playBackLayout.curvesByChart.cend(); ++it) {
        if (it.key() < 0 || it.key() >= plots->count())
            continue;
        auto *chart = qobject_cast<playBackChartWidget *>(plots->widget(it.key()));
        if (!chart)
            continue;
        for (const lT_curveProerty &curve : it.value()) {
            if (curve.xVarColumn.isEmpty() || curve.yVarColumn.isEmpty())
                continue;
            chart->addCurve(curve, 0, {});
            // The first axis pair seen for a key stays; reserveRun looks it up by that key.
            if (!curveAxes.contains(curve.curveKey))
                curveAxes.insert(curve.curveKey, {curve.xVarColumn, curve.yVarColumn});
        }
    }
}

void playBackUnitWidget::clearForNewRun()
{
    QStringList removed;
    for (lineTypeChartWidget *chart : charts()) {
        removed << chart->removeCurvesOfTypes(kRunAnalysisTypes);
        chart->clearCurvesExcept({kOverlayCopy});
    }
    // The curve list is a separate widget, so the removed keys are collected from the charts first
    // and then dropped there too.
    for (const QString &key : std::as_const(removed))
        curveList()->removeCurveItem(key);
}

void playBackUnitWidget::reserveRun(const QMap<QString, qsizetype> &samplesByVariable)
{
    for (auto it = samplesByVariable.cbegin(); it != samplesByVariable.cend(); ++it)
        seriesByName[it.key()].reserve(std::size_t(it.value()));
    for (lineTypeChartWidget *chart : charts()) {
        for (const QString &key : chart->curveKeys()) {
            const QPair<QString, QString> axes = curveAxes.value(key);
            // An axis without samples counts as 0: with none for x and 200 for y, the curve gets
            // room for 200 points.
            const qsizetype n = qMax(samplesByVariable.value(axes.first), samplesByVariable.value(axes.second));
            if (SampledCurve *curve = chart->curve(key))
                curve->reservePoints(int(qMin<qsizetype>(n, INT_MAX)));
        }
    }
}

void playBackUnitWidget::upDateData(std::vector<CriteriaData> dataList)
{
    // This is the copied flag, so a batch sent before the page's state was copied is dropped.
    if (!isCollecting)
        return;
    for (const CriteriaData &sample : dataList)
        takeSample(QString::fromStdString(sample.vName), sample.value, sample.kind, sample.upside, sample.index,
                   criteriaTime(sample.kind, sample.index, sample.time));
    // Once per batch, after all curves have their sample for this tick.
    finishBatch();
}
