/*
 * Shows line charts in a splitter under a menu bar and feeds them samples while a collection runs.
 * A request from a dialog goes through requestFor() to drawPlot(), which registers the curve's two
 * variables in curveAxes and seriesByName and then loads their history. Live samples come in by
 * upDateData() or filteredData() and pass through takeSample() and pointFor() to addPoint();
 * finishBatch() decides when the charts are marked for redrawing. A chart is known by its position
 * in the splitter, which the dialogs, the curve list's sections and the play-back layout share.
 */
#include "linetypeunitwidget.h"

#include "linechart/linetypechartwidget.h"
#include "linechart/chartparts.h"
#include "linechart/lt_chartsetwidget.h"
#include "linechart/sampledcurve.h"
#include "historycurvepoints.h"
#include "linechartsettings.h"
#include "linetypewidget.h"
#include "playbackpagebase.h"

#include "charts/curvedataviewbox.h"
#include "charts/customplotex.h"
#include "charts/displayrefresh.h"
#include "charts/drawselectionbox.h"
#include "charts/fastdrawselectionbox.h"
#include "charts/grapheditbox.h"
#include "charts/plotrangsetbox.h"
#include "charts/plotselectbox.h"
#include "dialogs/backgroundwork.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/ptforpx.h"
#include "dialogs/savefilename.h"
#include "dialogs/screenfit.h"
#include "shell/base/curvecolours.h"
#include "shell/base/delaycall.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/themecolors.h"
#include "shell/base/logcategories.h"

#include "WholeFile.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QLocale>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Names of the two axes that are no variables: pointFor() fills them from a sample's time or
// index, and drawPlot() makes no series for them.
const QString timeName = QStringLiteral("time");
const QString indexName = QStringLiteral("index");

bool isTimingKind(int kind)
{
    return kind == 96 || kind == 97 || kind == 150;
}

// The time of a record in seconds: continuous collection takes the time
// stamp (milliseconds) of a timing sensor's records, and of all while the
// trigger is armed; otherwise the index at the sample interval.
double ruleTime(int collectMode, bool triggerArmed, double sampleInterval, int kind, qint64 index, double ms)
{
    // In mode 0 a record of kind 97 stamped 2500 ms lies at 2.5 s. A record of kind 30 with index
    // 2500 at an interval of 0.001 s lies at 2.5 s too, but once the trigger is armed its own
    // stamp counts instead.
    if (collectMode == 0 && (triggerArmed || isTimingKind(kind)))
        return ms / 1000.0;
    return double(index) * sampleInterval;
}

QString buttonStyle(const char *objectName, int border, int background)
{
    // The selector goes by object name, so it must be the name that menuButton() gave the button.
    // Border and background are numbers of theme colours, looked up by themeColorHex().
    return QStringLiteral("QToolButton#%1{border:1px;border-radius:10px;border-color:%2;background-color:%3;"
                          "color:#ffffff;}QToolTip{font:12pt}")
        .arg(QLatin1String(objectName), themeColorHex(border), themeColorHex(background));
}

QToolButton *menuButton(QWidget *parent, const char *objectName, const char *icon, int iconSize,
                        const QString &toolTip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(40, 40);
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
}

// The derived curves that a new collection removes.
const QList<int> analysisLineTypes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};

} // namespace

// ---- sampleSeries -------------------------------------------------------------

void sampleSeries::store(double time, double value)
{
    // A time later than the last one is appended without a search. An equal or earlier one is
    // placed by binary search, which keeps the times sorted and unique: with times {1, 2, 3},
    // storing at 2 overwrites that value and storing at 2.5 inserts between 2 and 3.
    if (points.empty() || points.back().first < time) {
        points.emplace_back(time, value);
        return;
    }
    auto at = std::lower_bound(points.begin(), points.end(), time,
                               [](const std::pair<double, double> &p, double t) { return p.first < t; });
    if (at != points.end() && at->first == time)
        at->second = value;
    else
        points.insert(at, {time, value});
}

// Answers for an exactly equal time, with no interpolation and no tolerance, and leaves *value
// alone when there is none. Two variables pair up because equal indexes at the same interval give
// identical times. Looking at the last sample first spares the search when the partner has just
// been stored.
bool sampleSeries::valueAt(double time, double *value) const
{
    if (points.empty())
        return false;
    if (points.back().first == time) {
        *value = points.back().second;
        return true;
    }
    auto at = std::lower_bound(points.begin(), points.end(), time,
                               [](const std::pair<double, double> &p, double t) { return p.first < t; });
    if (at == points.end() || at->first != time)
        return false;
    *value = at->second;
    return true;
}

// ---- construction -------------------------------------------------------------

lineTypeUnitWidget::lineTypeUnitWidget(QWidget *parent) : lineTypeUnitWidget(parent, variantOptions()) {}

// `container` keeps the parent given at construction, so copyCollectParameters() still finds the
// view after a splitter, tab or layout has taken this widget as its child.
lineTypeUnitWidget::lineTypeUnitWidget(QWidget *parent, const variantOptions &options)
    : QWidget(parent), container(parent), variant(options)
{
    registerCurveRecordTypes();
    qRegisterMetaType<drawInfo>("drawInfo");
    qRegisterMetaType<drawStruct>("drawStruct");
    if (auto *view = qobject_cast<lineTypeWidget *>(parent))
        playback = view->playbackPage();
    colorRandom.seed(QRandomGenerator::global()->generate());
    build();
    applyStyles();
}

lineTypeUnitWidget::~lineTypeUnitWidget()
{
    // build() makes this dialog without a parent, so no Qt parent deletes it.
    delete graphEditDialog;
}

lineTypeChartWidget *lineTypeUnitWidget::createChart()
{
    return new lineTypeChartWidget();
}

void lineTypeUnitWidget::build()
{
    menuWidget = new QWidget(this);
    menuWidget->setObjectName(QStringLiteral("menuWidget"));
    menuButton1 = menuButton(menuWidget, "menuButton1", ":/new/prefix1/menu1", 20, tr("更多"));
    menuButton2 = menuButton(menuWidget, "menuButton2", ":/new/prefix1/menu2", 20, tr("曲线操作"));
    dropTriggerButton = menuButton(menuWidget, "dropTriggerButton", ":/new/prefix1/Sensor96_2", 40, tr("触发采集"));
    subfieldButton = menuButton(menuWidget, "subfieldButton", ":/new/prefix1/grid", 20, tr("分表"));
    playBackButton = menuButton(menuWidget, "playBackButton", ":/new/prefix1/playBack", 20, tr("回放"));
    dropTriggerButton->setVisible(variant.triggerButton);
    playBackButton->setVisible(variant.playBackButton);

    auto *menuLayout = new QHBoxLayout(menuWidget);
    menuLayout->addWidget(menuButton1, 100);
    menuLayout->addStretch(1165);
    menuLayout->addWidget(dropTriggerButton, 70);
    menuLayout->addStretch(44);
    menuLayout->addWidget(subfieldButton, 70);
    menuLayout->addStretch(44);
    menuLayout->addWidget(playBackButton, 70);
    menuLayout->addStretch(44);
    menuLayout->addWidget(menuButton2, 70);
    menuLayout->setSpacing(0);
    menuLayout->setContentsMargins(10, 0, 0, 0);
    menuWidget->setStyleSheet(QStringLiteral("#menuWidget{background:#ffffff;}"));

    chartSplitter = new QSplitter(Qt::Horizontal, this);
    // The charts take their new sizes once the handle is let go, so the plots are not laid out
    // again at each mouse move of the drag.
    chartSplitter->setOpaqueResize(false);
    chartSplitter->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    chartSplitter->setHandleWidth(PtForPx::ptToPx(5));

    auto *column = new QVBoxLayout;
    column->addStretch(10);
    column->addWidget(menuWidget, 50);
    column->addStretch(10);
    column->addWidget(chartSplitter, 1145);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->addLayout(column);
    row->setContentsMargins(20, 0, 20, 0);
    auto *page = new QVBoxLayout(this);
    page->addLayout(row, 1258);
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);

    const bool playBack = variant.family == chartFamily::PlayBack;
    // Made before the first chart, because addChart() connects the chart to this list in
    // wireChart().
    chartSetWidget = playBack ? new pB_chartSetWidget(this) : new lT_chartSetWidget(this);
    chartSetWidget->setWindowFlags(Qt::Popup);
    if (!playBack)
        chartSetWidget->appendCurveItem(tr("曲线:"));
    chartSetWidget->setGeometry(0, 0, 0, 0);
    connect(chartSetWidget, &lT_chartSetWidget::readCurveData, this, &lineTypeUnitWidget::readCurveData);
    connect(chartSetWidget, &lT_chartSetWidget::deleteCurve, this, &lineTypeUnitWidget::deleteCurve);

    // A section of the list and a chart belong together by number: section 0 was appended above
    // for this chart. A play-back page gets neither here.
    if (!playBack)
        addChart();

    // The panel lies in the menu bar but outside its layout, so its geometry is set by hand: here
    // to zero width, then by the animation in menu1Clicked(), and by panelGeometryOpen() after a
    // resize.
    curveOperationPanel = new QWidget(menuWidget);
    auto *panelLayout = new QHBoxLayout(curveOperationPanel);
    struct operation
    {
        const char *icon;
        QString toolTip;
        void (lineTypeUnitWidget::*slot)();
    };
    // The order counts, because resetCurveOperationIcons(), switchTool() and curveOperate7() reach
    // the buttons by position: 2 is the cursor lines, 3 the area, 5 the manual curve and 6 the
    // range zoom. A new button in the middle would shift them.
    QList<operation> operations = {
        {":/new/prefix1/curveOperation1", tr("设置显示范围"), &lineTypeUnitWidget::curveOperate1},
        {":/new/prefix1/curveOperation2", tr("显示所有线"), &lineTypeUnitWidget::curveOperate2},
        {":/new/prefix1/curveOperation3", tr("坐标线"), &lineTypeUnitWidget::curveOperate3},
        {":/new/prefix1/curveOperation4", tr("缩放"), &lineTypeUnitWidget::curveOperate4},
        {":/new/prefix1/curveOperation6", tr("删除点"), &lineTypeUnitWidget::curveOperate5},
        {":/new/prefix1/curveOperation7", tr("手绘线"), &lineTypeUnitWidget::curveOperate6},
    };
    if (variant.exportOperations) {
        operations.append({":/new/prefix1/curveOperation9", tr("区域缩放"), &lineTypeUnitWidget::curveOperate7});
        operations.append({":/new/prefix1/export", tr("数据导出"), &lineTypeUnitWidget::curveOperate8});
    }
    for (const operation &op : operations) {
        auto *button = new QToolButton(curveOperationPanel);
        button->setIcon(QIcon(QLatin1String(op.icon)));
        button->setToolTip(op.toolTip);
        button->setAccessibleName(op.toolTip);
        button->setStyleSheet(QStringLiteral("QToolButton{background:transparent;}QToolTip{font:12pt}"));
        connect(button, &QToolButton::clicked, this, op.slot);
        panelLayout->addWidget(button, 60);
        curveOperationButtons << button;
    }
    // Button 6 exists with the export operations alone. Its property is the page's record of the
    // range zoom: curveOperate7() flips it and addChart() reads it for a new chart.
    if (variant.exportOperations)
        curveOperationButtons.at(6)->setProperty("iRangeZoom", true);
    panelLayout->addStretch(550);
    // The panel slides from zero width: its buttons set it no minimum.
    panelLayout->setSizeConstraint(QLayout::SetNoConstraint);
    panelLayout->setSpacing(40);
    panelLayout->setContentsMargins(30, 0, 0, 0);
    curveOperationPanel->setGeometry(0, 0, 0, 0);

    panelAnimation = new QPropertyAnimation(curveOperationPanel, "geometry", this);
    panelAnimation->setDuration(10);
    panelAnimation->setEasingCurve(QEasingCurve::InOutQuad);

    graphEditDialog = new graphEditBox();
    connect(graphEditDialog, &graphEditBox::newlyIncreasedGraph_SIGNALS, this,
            &lineTypeUnitWidget::newlyIncreasedGraph);
    connect(graphEditDialog, &graphEditBox::removeGraph_SIGNALS, this, &lineTypeUnitWidget::removeGraph);
    connect(graphEditDialog, &graphEditBox::updataGraphInfo, this, &lineTypeUnitWidget::updataGraphInfo);

    connect(menuButton1, &QToolButton::clicked, this, &lineTypeUnitWidget::menu1Clicked);
    connect(menuButton2, &QToolButton::clicked, this, &lineTypeUnitWidget::menu2Clicked);
    connect(subfieldButton, &QToolButton::clicked, this, &lineTypeUnitWidget::chartSubfield);
    connect(dropTriggerButton, &QToolButton::clicked, this, &lineTypeUnitWidget::dropTriggerClicked);
    connect(playBackButton, &QToolButton::clicked, this, &lineTypeUnitWidget::chartPlayBack);
    chartSetWidget->raise();
    menuButton2->raise();
}

void lineTypeUnitWidget::applyStyles()
{
    menuButton1->setStyleSheet(buttonStyle("menuButton1", 17, 17));
    menuButton2->setStyleSheet(buttonStyle("menuButton2", 12, 12));
    playBackButton->setStyleSheet(buttonStyle("playBackButton", 12, 12));
    setTriggerArmed(triggerArmed);
    styleSplitButton(false);
    curveOperationPanel->setStyleSheet(
        QStringLiteral("border:1px;border-radius:10px;border-color:%1;background-color:%2;color:#ffffff;")
            .arg(themeColorHex(17), themeColorHex(17)));
}

void lineTypeUnitWidget::styleSplitButton(bool split)
{
    subfieldButton->setStyleSheet(buttonStyle("subfieldButton", 12, split ? 4 : 12));
}

lineTypeChartWidget *lineTypeUnitWidget::addChart()
{
    lineTypeChartWidget *chart = createChart();
    chart->pageId = id;
    // build() makes the first chart before the operation buttons exist, so the list's size is
    // checked before at(6) is used. Such a chart, and one on a page without the export operations,
    // starts with range zoom on; later charts follow the button.
    chart->setRangeZoom(!variant.exportOperations || curveOperationButtons.size() < 7
                        || curveOperationButtons.at(6)->property("iRangeZoom").toBool());
    wireChart(chart);
    chartSplitter->addWidget(chart);
    chartSplitter->setStretchFactor(chartSplitter->indexOf(chart), 1);
    renumberCharts();
    return chart;
}

void lineTypeUnitWidget::wireChart(lineTypeChartWidget *chart)
{
    // Queued, so that fastAddGraph() with its dialog runs after the chart's handler that sent the
    // signal has returned.
    connect(chart, &lineTypeChartWidget::drawRequest, this, &lineTypeUnitWidget::fastAddGraph, Qt::QueuedConnection);
    connect(chartSetWidget, &lT_chartSetWidget::curveLT_FITTING, chart, &lineTypeChartWidget::curveLT_FITTING);
    connect(chartSetWidget,
            qOverload<QString, lT_curveParts, lT_curvePartsProerty>(&lT_chartSetWidget::curvePropertyChange), chart,
            qOverload<QString, lT_curveParts, lT_curvePartsProerty>(&lineTypeChartWidget::curvePropertyChange));
    connect(chartSetWidget, &lT_chartSetWidget::curveListViewSelect, chart, &lineTypeChartWidget::curveListViewSelect);
    connect(chart, &lineTypeChartWidget::addFitLineFinish, chartSetWidget, &lT_chartSetWidget::addCurveItem);
    // Queued, because chartClose() takes the sending chart out of the page and has it deleted,
    // which must not happen inside the chart's own handler.
    connect(chart, &lineTypeChartWidget::chartClose, this, &lineTypeUnitWidget::chartClose, Qt::QueuedConnection);
}

// A chart's number is its place in the splitter, so the numbers are given again after a chart
// comes or goes: when chart 0 of two closes, the other turns from 1 to 0.
void lineTypeUnitWidget::renumberCharts()
{
    const QList<lineTypeChartWidget *> all = charts();
    for (int i = 0; i < all.size(); ++i) {
        all.at(i)->plotId = i;
        all.at(i)->pageId = id;
    }
}

QList<lineTypeChartWidget *> lineTypeUnitWidget::charts() const
{
    // In splitter order. chartAt() counts the splitter's widgets and this list counts charts; the
    // two agree as long as addChart() puts nothing but charts into the splitter.
    QList<lineTypeChartWidget *> all;
    for (int i = 0; i < chartSplitter->count(); ++i)
        if (auto *chart = qobject_cast<lineTypeChartWidget *>(chartSplitter->widget(i)))
            all << chart;
    return all;
}

lineTypeChartWidget *lineTypeUnitWidget::chartAt(int index) const
{
    if (index < 0 || index >= chartSplitter->count())
        return nullptr;
    return qobject_cast<lineTypeChartWidget *>(chartSplitter->widget(index));
}

lineTypeChartWidget *lineTypeUnitWidget::senderChart() const
{
    // sender() is set while a slot runs for a signal, also a queued one, and stays set in methods
    // that the slot calls. That is how fastAddGraph() can pass on to graphEditClicked(). When the
    // sender is no chart, or there is none, the result is null and the callers return.
    return qobject_cast<lineTypeChartWidget *>(sender());
}

QToolButton *lineTypeUnitWidget::button(const char *objectName) const
{
    return findChild<QToolButton *>(QLatin1String(objectName));
}

// ---- calls from the view --------------------------------------------------------

void lineTypeUnitWidget::setTriggerArmed(bool armed)
{
    // The flag does more than colour the button: in mode 0 criteriaTime() takes a record's own
    // time stamp while it is set.
    triggerArmed = armed;
    dropTriggerButton->setStyleSheet(buttonStyle("dropTriggerButton", 12, armed ? 4 : 12));
}

void lineTypeUnitWidget::setCollecting(bool on)
{
    menuButton2->setEnabled(!on);
    playBackButton->setEnabled(!on);
    if (!on)
        return;
    resetCurveOperationIcons();
    // The series are emptied but their names stay: takeSample() drops samples of names without a
    // series unless the variant keeps every variable.
    for (sampleSeries &series : seriesByName)
        series.clear();
    // A curve takes up the history again at its next point, provided it holds no points by then;
    // see takeFromHistory().
    historyPoints.clear();
}

void lineTypeUnitWidget::setPointRequest(bool on)
{
    // Asks for one point on each known curve. In mode 1 takeSample() clears a curve's request as
    // soon as that curve has got its point, so one request gives at most one point.
    pointRequested = on;
    for (bool &request : curvePointRequest)
        request = on;
}

bool lineTypeUnitWidget::hasRealTimeCurve() const
{
    for (lineTypeChartWidget *chart : charts())
        if (!chart->lacksLineType(0))
            return true;
    return false;
}

void lineTypeUnitWidget::replotAll()
{
    for (lineTypeChartWidget *chart : charts())
        chart->plotWidget()->replot(QCustomPlot::rpQueuedReplot);
}

void lineTypeUnitWidget::markChartsDirty()
{
    for (lineTypeChartWidget *chart : charts())
        DisplayRefresh::instance().markDirty(chart->plotWidget());
}

void lineTypeUnitWidget::clearAnalysisCurves()
{
    // The charts and the list hold the curves separately, so the keys that the charts report as
    // removed are taken out of the list as well.
    QStringList removed;
    for (lineTypeChartWidget *chart : charts())
        removed += chart->removeCurvesOfTypes(analysisLineTypes);
    for (const QString &key : removed)
        chartSetWidget->removeCurveItem(key);
}

void lineTypeUnitWidget::resetCurveOperationIcons()
{
    // Puts the buttons of the three exclusive tools back to their plain icons and closes the tools
    // on each chart. Button 6, the range zoom, is a switch of its own and keeps its state.
    curveOperationButtons.at(3)->setIcon(QIcon(QStringLiteral(":/new/prefix1/curveOperation4")));
    curveOperationButtons.at(2)->setIcon(QIcon(QStringLiteral(":/new/prefix1/curveOperation3")));
    curveOperationButtons.at(5)->setIcon(QIcon(QStringLiteral(":/new/prefix1/curveOperation7")));
    tool = Tool::None;
    for (lineTypeChartWidget *chart : charts())
        chart->closeTools();
}

void lineTypeUnitWidget::addPoint(const QString &key, double x, double y, qint64 kept)
{
    for (lineTypeChartWidget *chart : charts()) {
        SampledCurve *curve = chart->curve(key);
        if (!curve)
            continue;
        // A `kept` of 0 or more is the sample's position in the variable's history. If the curve
        // can read the point from there, the chart is told just the new x; otherwise the point
        // goes to the chart to be appended.
        if (kept >= 0 && takeFromHistory(key, curve, kept, x, y))
            chart->followPoint(curve, x);
        else
            chart->appendPoint(key, x, y);
    }
}

bool lineTypeUnitWidget::takeFromHistory(const QString &key, SampledCurve *curve, qint64 kept, double x, double y)
{
    // The [] makes an empty entry for a new key, so the paths that give up remove it again.
    // `points` refers into the map and must not be used after such a remove().
    std::shared_ptr<HistoryCurvePoints> &points = historyPoints[key];
    if (!points || curve->source() != points.get()) {
        // A curve reads the history from its first point on, or not at all;
        // one smoothed on the chart keeps points of its own.
        if (!criteriaSource || curve->pointCount() > 0 || curve->level() > 0) {
            historyPoints.remove(key);
            return false;
        }
        // The curve's second axis is its variable here, because pointFor() passes `kept` along for
        // a variable y against time alone.
        const CriteriaRecords &history = criteriaSource();
        const auto series = history.find(curveAxes.value(key).second.toStdString());
        if (series == history.end()) {
            historyPoints.remove(key);
            return false;
        }
        // The source gets the present time rule. take() compares the time made by that rule with
        // x, so a change of interval, mode or trigger that moves the time makes it refuse, and the
        // curve goes on with points of its own.
        points = std::make_shared<HistoryCurvePoints>(series->second.share(), timeRule());
        curve->showSource(points);
    }
    if (points->take(kept, x, y))
        return true;
    historyPoints.remove(key); // the curve copies the points and goes on with its own
    return false;
}

void lineTypeUnitWidget::setGCS(GETCriteriaSrouce g)
{
    criteriaSource = std::move(g);
}

void lineTypeUnitWidget::setCollectParameter()
{
    copyCollectParameters();
}

void lineTypeUnitWidget::copyCollectParameters()
{
    // A page whose parent is no line-chart view keeps the values its members already have, so a
    // derived page can set them itself.
    auto *view = qobject_cast<lineTypeWidget *>(container);
    if (!view)
        return;
    const lineTypeWidget::collectState &s = view->state();
    smoothingOn = s.smoothingOn;
    if (variant.copiesViewState)
        containerNameSet = s.collectNameSet.value_or(QSet<QString>());
    sampleInterval = s.sampleInterval;
    highSpeedMode = s.highSpeedMode;
    sampleCounter = s.sampleCounter;
    collectMode = s.collectMode;
    isCollecting = s.isCollecting;
    if (variant.copiesViewState) {
        pointRequested = s.pointRequested;
        pointBatchCount = quint64(s.pointBatchCount);
        smoothingWindow = s.smoothingWindow;
    }
}

// ---- the data feed ----------------------------------------------------------------

double lineTypeUnitWidget::criteriaTime(int kind, qint64 index, double ms) const
{
    return ruleTime(collectMode, triggerArmed, sampleInterval, kind, index, ms);
}

std::function<double(const CriteriaSample &)> lineTypeUnitWidget::timeRule() const
{
    // Captures values and not the page, so points that a curve has already taken keep their times
    // when the settings change.
    return [mode = collectMode, armed = triggerArmed, interval = sampleInterval](const CriteriaSample &s) {
        return ruleTime(mode, armed, interval, s.kind, s.index, s.time);
    };
}

void lineTypeUnitWidget::upDateData(std::list<CriteriaData> &dataList)
{
    if (!isCollecting)
        return;
    for (const CriteriaData &sample : dataList)
        takeSample(QString::fromStdString(sample.vName), sample.value, sample.kind, sample.upside, sample.index,
                   criteriaTime(sample.kind, sample.index, sample.time), sample.kept);
    finishBatch();
}

void lineTypeUnitWidget::filteredData(QList<dataLoggerDataInfo> dVector)
{
    if (!isCollecting)
        return;
    for (const dataLoggerDataInfo &sample : std::as_const(dVector)) {
        const int kind = int(sample.sensorID);
        // A timing kind's pointIndex counts microseconds here: 1500000 gives 1.5 s. For other
        // kinds it is a sample number: 1500 at an interval of 0.001 s gives 1.5 s as well.
        const double time = collectMode == 0 && isTimingKind(kind) ? double(sample.pointIndex) / 1000000.0
                                                                  : double(sample.pointIndex) * sampleInterval;
        takeSample(QString::fromStdString(sample.vName), sample.value, kind, sample.valid, sample.pointIndex, time);
    }
    finishBatch();
}

// Replaces value and time by the mean and the middle time of the five highest indexes. With
// indexes 10 to 14, values 1, 2, 3, 4, 10 and an interval of 0.1 s the result is 4 at 1.2 s. While
// the window holds fewer than five samples it returns false, so a smoothed curve starts at the
// third sample and runs two behind.
bool lineTypeUnitWidget::smooth(const QString &name, qint64 index, double &value, double &time)
{
    QMap<qint64, double> &window = smoothingWindow[name];
    window.insert(index, value);
    if (window.size() > 5)
        window.erase(window.begin());
    if (window.size() < 5)
        return false;
    double sum = 0;
    for (double v : std::as_const(window))
        sum += v;
    value = sum / 5.0;
    time = double(std::next(window.constBegin(), 2).key()) * sampleInterval;
    return true;
}

void lineTypeUnitWidget::takeSample(const QString &name, double value, int kind, bool flag, qint64 index,
                                    double time, qint64 kept)
{
    if (collectMode == 0) {
        if (kind == 96 && !flag)
            return;
        double raw = value;
        if (smoothingOn) {
            kept = -1; // the point is no record of the history
            if (!smooth(name, index, value, time))
                return;
            // smooth() has just updated the window, and its middle is the recorded value at the
            // smoothed time. The series stores this value, while the curve's point uses the mean
            // for this variable.
            raw = std::next(smoothingWindow[name].constBegin(), 2).value();
        }
        auto series = seriesByName.find(name);
        // drawPlot() makes the series of the variables it draws. A name without one is dropped
        // here, unless the variant keeps every variable, in which case it gets its series now.
        if (series == seriesByName.end()) {
            if (!variant.keepsEveryVariable)
                return;
            series = seriesByName.insert(name, sampleSeries());
        }
        // Stored before the curves are gone through, so that the second variable of a pair finds
        // the first one's value under the same time, whichever of the two arrives first.
        storeInSeries(*series, name, time, raw);
        ++samplesSinceReplot;
        for (auto curve = curveAxes.constBegin(); curve != curveAxes.constEnd(); ++curve)
            pointFor(curve.key(), curve.value(), name, value, index, time, true, kept);
        return;
    }
    if (collectMode != 1)
        return;
    auto series = seriesByName.find(name);
    if (series == seriesByName.end())
        return;
    storeInSeries(*series, name, time, value);
    for (auto curve = curveAxes.constBegin(); curve != curveAxes.constEnd(); ++curve) {
        // A request stays open until its curve gets a point. For a curve of two variables the
        // first sample finds no partner and leaves it set; the partner's sample at the same time
        // then completes the point.
        bool &requested = curvePointRequest[curve.key()];
        if (requested && pointFor(curve.key(), curve.value(), name, value, index, time, false))
            requested = false;
    }
}

// Works out the point that one sample of `name` gives the curve and adds it; false when it gives
// none. Time goes before index, and a curve of time against index gets no point, since neither
// axis is a variable and the two differ. For A against B, a sample A = 3 at 0.5 s becomes (3, B at
// 0.5 s), or nothing while B has no value there.
bool lineTypeUnitWidget::pointFor(const QString &key, const QPair<QString, QString> &axes, const QString &name,
                                  double value, qint64 index, double time, bool withIndex, qint64 kept)
{
    const QString &x = axes.first;
    const QString &y = axes.second;
    double px = 0;
    double py = 0;
    if (x == timeName || y == timeName || x == indexName || y == indexName) {
        const bool byTime = x == timeName || y == timeName;
        if (!byTime && !withIndex)
            return false; // single points know no index curve
        const double t = byTime ? time : double(index);
        const QString &pseudo = byTime ? timeName : indexName;
        if (x == name) {
            px = value;
            py = t;
        } else if (y == name) {
            px = t;
            py = value;
            // This form, a variable over time, is the one that a curve can read from the history,
            // so `kept` is passed on here and dropped for the others.
            if (byTime) {
                addPoint(key, px, py, kept);
                return true;
            }
        } else if (x == pseudo && y == pseudo) {
            px = py = t;
        } else {
            return false;
        }
    } else if (x == name) {
        auto series = seriesByName.constFind(y);
        if (series == seriesByName.constEnd() || !series->valueAt(time, &py))
            return false;
        px = value;
    } else if (y == name) {
        auto series = seriesByName.constFind(x);
        if (series == seriesByName.constEnd() || !series->valueAt(time, &px))
            return false;
        py = value;
    } else {
        return false;
    }
    addPoint(key, px, py);
    return true;
}

void lineTypeUnitWidget::storeInSeries(sampleSeries &series, const QString &name, double time, double value)
{
    // A curve over time or index needs no stored samples, so just the variables of two-variable
    // curves are kept, or all of them where the variant asks for it.
    if (variant.keepsEveryVariable || pairedVariables.contains(name))
        series.store(time, value);
}

void lineTypeUnitWidget::finishBatch()
{
    if (collectMode == 1) {
        ++pointBatchCount;
        pointRequested = false;
    } else if (collectMode != 0) {
        return;
    }
    // Counts samples, not batches: with replotEvery at 40 and ten counted samples in a batch, the
    // charts are marked on the fourth batch. The count restarts at zero, so a surplus is not
    // carried over.
    if (samplesSinceReplot >= replotEvery) {
        samplesSinceReplot = 0;
        markChartsDirty();
    }
}

QMap<double, double> lineTypeUnitWidget::storedSeries(const QString &variable) const
{
    QMap<double, double> out;
    auto series = seriesByName.constFind(variable);
    if (series != seriesByName.constEnd())
        for (const auto &p : series->samples())
            out.insert(p.first, p.second);
    return out;
}

// ---- curves -------------------------------------------------------------------------

drawStruct lineTypeUnitWidget::requestFor(const QString &xName, const QString &yName) const
{
    // drawStructFromInfo() takes sensors sorted by device and number, while the page keeps them by
    // name, so all go under one device 0 with running numbers.
    sortedSensorMap sensors;
    int n = 0;
    for (const sensorView &view : sensorByName)
        sensors[0][n++] = view;
    drawInfo info;
    info.xVName = xName;
    info.yVName = yName;
    drawStruct plot = drawStructFromInfo(info, sensors);
    plot.curveName.clear();
    plot.curveKey.clear();
    plot.curveFlag = true;
    return plot;
}

// Adds a curve to a chart and fills it from the history. Nothing happens for a chart index out of
// range or for a key the chart already has, so the same request made twice gives one curve.
void lineTypeUnitWidget::drawPlot(int chartID, drawStruct plot)
{
    lineTypeChartWidget *chart = chartAt(chartID);
    if (!chart)
        return;
    const QString x = QString::fromStdString(plot.xVar.varName);
    const QString y = QString::fromStdString(plot.yVar.varName);
    const QString key = drawLineChartCurveKey(plot, chartID);
    if (chart->curve(key))
        return;
    QColor color = plot.color;
    if (!color.isValid()) {
        color = drawCurveColour(drawnCurvePalette(), chart->curveColours(), lastColor, kPlotGround, colorRandom);
        lastColor = color;
    }
    const uint32_t ySensor = plot.ySensor.sensorID;
    lT_curveProerty record;
    record.sensorKind = (ySensor == 22 || ySensor == 162) ? 1 : (ySensor == 103 || ySensor == 161) ? 2 : 0;
    record.chartIndex = chartID;
    record.visible = plot.curveFlag;
    record.isY2Axis = false;
    record.curveName = drawLegendText(plot);
    record.curveKey = key;
    record.lineProerty.show = plot.showLine;
    record.lineProerty.color = color;
    record.lineProerty.size = 2;
    record.lineProerty.style = lT_curveStyle(1);
    record.lineProerty.smoothness = 1;
    record.pointProerty.show = plot.showPoints;
    record.pointProerty.color = color;
    record.pointProerty.size = 3;
    record.pointProerty.style = lT_curveStyle(5);
    record.pointProerty.smoothness = 1;
    record.xVarColumn = x;
    record.yVarColumn = y;
    record.xName = QString::fromStdString(plot.xVar.name);
    record.xUnit = QString::fromStdString(plot.xVar.unit);
    record.yName = QString::fromStdString(plot.yVar.name);
    record.yUnit = QString::fromStdString(plot.yVar.unit);
    const auto pseudo = [](const QString &name) { return name == timeName || name == indexName; };
    const bool paired = !pseudo(x) && !pseudo(y);
    for (const QString &name : {x, y}) {
        if (pseudo(name))
            continue;
        // Emptied because loadData() below goes through the whole history of both variables again.
        // The [] also makes a missing series, without which loadData() would skip the variable.
        // Pairs are noted before the loading, since storeInSeries() passes over names that are not
        // noted unless the variant keeps every variable.
        seriesByName[name].clear();
        if (paired)
            pairedVariables.insert(name);
    }
    // The order matters: loadData() returns for a key that is not in curveAxes, addPoint() needs
    // the curve on the chart, and takeFromHistory() starts on the history only with a curve that
    // has no points yet.
    curveAxes.insert(key, {x, y});
    curvePointRequest.insert(key, false);
    chart->addCurve(record, 0, {});
    loadData(key);
}

void lineTypeUnitWidget::loadData(QString curveID)
{
    if (!criteriaSource || !curveAxes.contains(curveID))
        return;
    const QPair<QString, QString> axes = curveAxes.value(curveID);
    const CriteriaRecords &history = criteriaSource();
    // For a curve of two different variables, the one met first fills its series and gives no
    // points, because the other series is still empty. The samples of the second then find their
    // partners by time.
    for (const auto &[variable, samples] : history) {
        const QString name = QString::fromStdString(variable);
        if (name != axes.first && name != axes.second)
            continue;
        auto series = seriesByName.find(name);
        if (series == seriesByName.end())
            continue;
        // Counts each record, also one that gives no point, because the number is the record's
        // position in the history.
        qint64 kept = 0;
        for (const CriteriaSample &sample : samples) {
            const double time = criteriaTime(sample.kind, sample.index, sample.time); // the live rule, trigger included
            storeInSeries(*series, name, time, sample.value);
            ++samplesSinceReplot;
            pointFor(curveID, axes, name, sample.value, sample.index, time, true, kept++);
        }
    }
    replotAll();
}

void lineTypeUnitWidget::fastAddGraph()
{
    if (globalControl::instance()->isCollecting())
        return;
    for (lineTypeChartWidget *chart : charts()) {
        // The quick dialog is for an empty page; as soon as a chart has a curve, the full editor
        // opens instead.
        if (!chart->curveKeys().isEmpty()) {
            graphEditClicked();
            return;
        }
    }
    // Sorted by device, then by channel. Sensors without a device share the key vMac and are
    // numbered 0, 1, 2 as they come.
    QMap<QString, QMap<int, QJsonObject>> table;
    int unnamed = 0;
    for (const sensorView &view : std::as_const(sensorByName)) {
        QJsonObject entry;
        entry.insert(QStringLiteral("name"), QString::fromStdString(view.variableInfo.name));
        entry.insert(QStringLiteral("checkedState"), view.sensorInfo.channelState != 4);
        entry.insert(QStringLiteral("vName"), QString::fromStdString(view.variableInfo.varName));
        const QString device = QString::fromStdString(view.sensorInfo.deviceMac);
        entry.insert(QStringLiteral("deviceMac"), device);
        // A logger's sensors in channel order: each sensor has a channel of
        // its own (the variable count is 1 for the first sensor of every
        // kind, so it would let one sensor replace another).
        if (device.isEmpty())
            table[QStringLiteral("vMac")].insert(unnamed++, entry);
        else
            table[device].insert(view.sensorInfo.channel, entry);
    }
    lineTypeChartWidget *chart = senderChart();
    if (!chart)
        return;
    const QColor border = chart->property("borderColor").value<QColor>();
    if (border.isValid())
        fastDrawSelectionBox::setBorderColor(border);
    QList<drawInfo> choices;
    const int result = fastDrawSelectionBox::exec(this, table, choices);
    if (result == fastDrawSelectionBox::MoreSettings) {
        graphEditClicked();
        return;
    }
    if (result != fastDrawSelectionBox::Draw)
        return;
    // The curves are drawn after this slot has returned, and the chart may be closed by then: the
    // guarded pointer turns null once it is deleted. Its index is asked for at drawing time,
    // because the closing of another chart shifts it. A chart already out of the splitter gives
    // -1, which drawPlot() ignores.
    QPointer<lineTypeChartWidget> asking(chart);
    for (const drawInfo &choice : std::as_const(choices)) {
        drawStruct plot = requestFor(choice.xVName, choice.yVName);
        plot.showPoints = choice.isPoint;
        plot.showLine = choice.isLine;
        delayCall(this, 1, [this, asking, plot] {
            if (asking)
                drawPlot(chartSplitter->indexOf(asking), plot);
        });
    }
}

void lineTypeUnitWidget::addGraph()
{
    lineTypeChartWidget *chart = senderChart();
    if (!chart)
        return;
    const QColor border = chart->property("borderColor").value<QColor>();
    if (border.isValid())
        drawSelectionBox::setBorderColor(border);
    QMap<QString, QString> variables;
    for (auto it = sensorByName.constBegin(); it != sensorByName.constEnd(); ++it)
        variables.insert(it.key(), QString::fromStdString(it.value().variableInfo.name));
    drawInfo info;
    info.isPoint = true;
    info.isLine = true;
    const int result = drawSelectionBox::exec(this, variables, info);
    if (result == drawSelectionBox::Draw) {
        drawStruct plot = requestFor(info.xVName, info.yVName);
        plot.showPoints = info.isPoint;
        plot.showLine = info.isLine;
        drawPlot(chartSplitter->indexOf(chart), plot);
    } else if (result == drawSelectionBox::QuickDialog) {
        fastAddGraph();
    }
}

void lineTypeUnitWidget::refillGraphEditor(int chartIndex)
{
    // The editor is filled with the curves' properties from outside, so the slots that add, remove
    // or change a curve for it call this afterwards.
    if (lineTypeChartWidget *chart = chartAt(chartIndex))
        graphEditDialog->applyCurveProperties(curvePropertyList(chart));
}

void lineTypeUnitWidget::graphEditClicked()
{
    lineTypeChartWidget *chart = senderChart();
    if (!chart)
        return;
    const int index = chartSplitter->indexOf(chart);
    // The editor's later signals have the editor as their sender and not a chart, so the chart's
    // index travels in this property.
    graphEditDialog->setProperty("currentChart", index);
    refillGraphEditor(index);
    graphEditDialog->sizeFor(this);
    placeOverWindow(graphEditDialog, this);
    graphEditDialog->show();
}

void lineTypeUnitWidget::newlyIncreasedGraph(drawInfo info)
{
    const int index = graphEditDialog->property("currentChart").toInt();
    drawStruct plot = requestFor(info.xVName, info.yVName);
    plot.showPoints = info.isPoint;
    plot.showLine = info.isLine;
    plot.curveName = info.name;
    plot.curveKey = info.graphID;
    plot.curveFlag = info.isShow;
    plot.color = info.color;
    plot.spareFlag = false;
    drawPlot(index, plot);
    refillGraphEditor(index);
}

void lineTypeUnitWidget::removeGraph(QString graphID)
{
    const int index = graphEditDialog->property("currentChart").toInt();
    lineTypeChartWidget *chart = chartAt(index);
    if (!chart)
        return;
    chart->removeCurve(graphID);
    chartSetWidget->removeCurveItem(graphID);
    refillGraphEditor(index);
}

void lineTypeUnitWidget::updataGraphInfo(lT_curveProerty curveProerty)
{
    const int index = graphEditDialog->property("currentChart").toInt();
    lineTypeChartWidget *chart = chartAt(index);
    if (!chart)
        return;
    chart->curvePropertyChange(curveProerty.curveKey, curveProerty);
    chartSetWidget->updateCurveItem(curveProerty);
    refillGraphEditor(index);
}

void lineTypeUnitWidget::readCurveData(QString key)
{
    for (lineTypeChartWidget *chart : charts()) {
        if (SampledCurve *curve = chart->curve(key)) {
            curveDataViewBox::exec(curve->name(), curve->keyValueMap(), this);
            return;
        }
    }
}

void lineTypeUnitWidget::deleteCurve(QString key)
{
    for (lineTypeChartWidget *chart : charts()) {
        if (chart->curve(key)) {
            chart->removeCurve(key);
            break;
        }
    }
    chartSetWidget->removeCurveItem(key);
}

// ---- sensors --------------------------------------------------------------------------

void lineTypeUnitWidget::sensorSortMap(QMap<int, QMap<int, sensorView>> sortSensorMap)
{
    sensorByName.clear();
    // Starts with the names that have a series and loses those in the new sensor list; what
    // remains has no sensor any more, and its stored samples go.
    QSet<QString> leftOver(seriesByName.keyBegin(), seriesByName.keyEnd());
    QMap<QString, QString> displayNames;
    for (const auto &device : std::as_const(sortSensorMap)) {
        for (const sensorView &view : device) {
            const QString name = QString::fromStdString(view.variableInfo.varName);
            sensorByName.insert(name, view);
            leftOver.remove(name);
            displayNames.insert(name, QString::fromStdString(view.variableInfo.name));
        }
    }
    for (const QString &name : std::as_const(leftOver)) {
        seriesByName.remove(name);
        containerNameSet.remove(name);
    }
    // A variable that a curve of the page draws gets its series again when it
    // is listed again (its logger lost and back, the variable under its
    // name): the curve takes the samples of the next run.
    for (const QPair<QString, QString> &axes : std::as_const(curveAxes))
        for (const QString &name : {axes.first, axes.second})
            if (sensorByName.contains(name) && !seriesByName.contains(name))
                seriesByName.insert(name, sampleSeries());
    graphEditDialog->setCurveList(displayNames);
}

// ---- menu bar ---------------------------------------------------------------------------

void lineTypeUnitWidget::setOperationIconSize()
{
    const int side = qMax(1, menuButton1->height() - 10);
    for (QToolButton *button : std::as_const(curveOperationButtons))
        button->setIconSize(QSize(side, side));
}

void lineTypeUnitWidget::panelGeometryOpen()
{
    const QRect b = menuButton1->geometry();
    // The panel ends 30 pixels short of the next button to its right: the trigger button or, where
    // that is hidden, the split button. With menuButton1 at x 10 and 40 wide and that button at x
    // 600, the panel is 600 - 10 - 40 - 30 = 520 wide; in a narrow window the width stops at 0.
    const int d = (dropTriggerButton->isVisible() ? dropTriggerButton : subfieldButton)->x();
    curveOperationPanel->setGeometry(b.x() + b.width(), b.y(), qMax(0, d - b.x() - b.width() - 30), b.height());
}

void lineTypeUnitWidget::menu1Clicked()
{
    const QRect b = menuButton1->geometry();
    const int d = (dropTriggerButton->isVisible() ? dropTriggerButton : subfieldButton)->x();
    if (!panelShown) {
        panelAnimation->setStartValue(QRect(b.x() + 5, b.y(), 0, b.height()));
        panelAnimation->setEndValue(QRect(b.x() + b.width(), b.y(), qMax(0, d - b.x() - b.width() - 30), b.height()));
        setOperationIconSize();
    } else {
        panelAnimation->setStartValue(
            QRect(b.x() + b.width(), b.y(), curveOperationPanel->width(), b.height()));
        panelAnimation->setEndValue(QRect(b.x() + 5, b.y(), 0, b.height()));
    }
    // Flipped at the start of the slide and not at its end: from here on resizeEvent() places an
    // open panel itself.
    panelShown = !panelShown;
    panelAnimation->start();
}

void lineTypeUnitWidget::menu2Clicked()
{
    // The list takes the share 251/1548 of the page's width, but at least 166 pixels: a width of
    // 1548 gives 251, while 800 would give 129 and so becomes 166. Its right edge is the button's,
    // in screen coordinates because a popup is a window of its own.
    const int w = qMax(166, int(width() / 1548.0 * 251));
    const QPoint corner = menuButton2->mapToGlobal(QPoint(menuButton2->width(), menuButton2->height()));
    chartSetWidget->setGeometry(corner.x() - w, corner.y(), w, chartSplitter->height());
    chartSetWidget->show();
}

void lineTypeUnitWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (panelShown)
        panelGeometryOpen();
}

void lineTypeUnitWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setOperationIconSize();
    if (property("isFast").toBool())
        return;
    // When an empty page with sensors is first shown, the draw dialog opens by itself a moment
    // later. The signal is emitted on the chart, so fastAddGraph() finds its sender. The property
    // is set in any case, so a page first shown without sensors does not ask at a later showing.
    delayCall(this, 100, [this] {
        const QList<lineTypeChartWidget *> all = charts();
        if (!sensorByName.isEmpty() && all.size() <= 1 && !all.isEmpty() && all.first()->curveKeys().isEmpty())
            emit all.first()->drawRequest();
        setProperty("isFast", true);
    });
}

void lineTypeUnitWidget::setSectionTitles()
{
    if (charts().size() < 2) {
        chartSetWidget->setCurveName(0, tr("曲线:"));
        subfieldButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/grid")));
        return;
    }
    // Section 0 is the left or upper chart and section 1 the right or lower one, following the
    // splitter's own order.
    const bool horizontal = chartSplitter->orientation() == Qt::Horizontal;
    chartSetWidget->setCurveName(0, horizontal ? tr("左侧曲线:") : tr("上层曲线:"));
    chartSetWidget->setCurveName(1, horizontal ? tr("右侧曲线:") : tr("下层曲线:"));
    subfieldButton->setIcon(
        QIcon(horizontal ? QStringLiteral(":/new/prefix1/horizontal") : QStringLiteral(":/new/prefix1/vertical")));
}

void lineTypeUnitWidget::chartSubfield()
{
    if (charts().size() >= 2) {
        chartSplitter->setOrientation(chartSplitter->orientation() == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal);
        setSectionTitles();
        return;
    }
    addChart();
    chartSplitter->setOrientation(Qt::Horizontal);
    // The second chart needs its section before setSectionTitles() names section 1.
    chartSetWidget->appendCurveItem(QString());
    for (lineTypeChartWidget *each : charts())
        chartSplitter->setStretchFactor(chartSplitter->indexOf(each), 1);
    setSectionTitles();
    // A tool left open would run on the first chart and be missing on the new one, so the tools
    // are closed.
    resetCurveOperationIcons();
    // close() hands back an object that can be shown, so it is the chart's own method and not
    // QWidget::close(), which returns a bool. chartClose() hides that object again when one chart
    // is left.
    for (lineTypeChartWidget *each : charts())
        each->close()->show();
    styleSplitButton(true);
}

void lineTypeUnitWidget::chartClose()
{
    lineTypeChartWidget *chart = senderChart();
    // A second close request for a chart already taken out finds it no longer in the splitter and
    // ends here.
    if (!chart || chartSplitter->indexOf(chart) < 0)
        return;
    // Read before setParent(nullptr), after which the chart has no index. It is also the row of
    // the chart's section in the list.
    const int index = chartSplitter->indexOf(chart);
    // The chart's curves leave the list with its section.
    for (const QString &key : chart->curveKeys())
        chartSetWidget->removeCurveItem(key);
    chartSetWidget->curveModel()->removeRow(index);
    chart->hide();
    chart->setParent(nullptr);
    chart->deleteLater();
    renumberCharts();
    const QList<lineTypeChartWidget *> all = charts();
    if (all.size() <= 1)
        for (lineTypeChartWidget *each : all)
            each->close()->hide();
    chartSetWidget->setCurveName(0, tr("曲线:"));
    subfieldButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/grid")));
    styleSplitButton(false);
}

// ---- play-back ----------------------------------------------------------------------------

void lineTypeUnitWidget::chartPlayBack()
{
    if (!lineChartCollect.collectStartTime.isValid()) {
        lineTypeWidget::message(this, QMessageBox::Warning, tr("警告"), tr("无有效回放数据"));
        return;
    }
    if (!playback)
        return;
    const QList<lineTypeChartWidget *> all = charts();
    // Filled aside and published at the end, so a refusal because of a chart without curves leaves
    // the earlier layout untouched.
    playBackLayoutRecord layout;
    layout.chartCount = int(all.size());
    layout.orientation = int(chartSplitter->orientation());
    qCDebug(lcQuorCharts) << "lineTypeUnitWidget::chartPlayBack";
    for (int i = 0; i < all.size(); ++i) {
        const QList<lT_curveProerty> curves = curvePropertyList(all.at(i));
        if (curves.isEmpty()) {
            lineTypeWidget::message(this, QMessageBox::Warning, tr("警告"), tr("无有效回放数据"));
            return;
        }
        layout.curvesByChart.insert(i, curves);
        qCDebug(lcQuorCharts) << "chartCountIndex:" << i;
        for (const lT_curveProerty &curve : curves)
            qCDebug(lcQuorCharts) << "chartID:" << curve.chartIndex << " curveName:" << curve.curveName;
        qCDebug(lcQuorCharts) << "********************************************************";
    }
    // The play-back page reads the shared record, so it has to be in place before upDateConfig().
    // The axis titles follow, chart by chart.
    playBackLayout = layout;
    playback->upDateConfig();
    for (int i = 0; i < all.size(); ++i)
        playback->setChartAxisLabels(i, wholeAxisTitle(all.at(i)->plotWidget()->xAxis),
                                     wholeAxisTitle(all.at(i)->plotWidget()->yAxis));
    showMaximizedOnScreen(playback, this);
}

// ---- curve operations ------------------------------------------------------------------------

void lineTypeUnitWidget::curveOperate1()
{
    const QList<lineTypeChartWidget *> all = charts();
    // The play-back page sets every chart; the line-chart page asks which.
    QList<int> chosen = {0};
    if (variant.family == chartFamily::PlayBack) {
        chosen.clear();
        for (int i = 0; i < all.size(); ++i)
            chosen << i;
    } else if (all.size() > 1) {
        chosen = PlotSelectBox::exec(this, chartSplitter->orientation() == Qt::Horizontal ? 0 : 1);
        if (chosen.isEmpty())
            return;
    }
    QList<QPair<double, double>> ranges;
    if (!plotRangSetBox::exec(ranges, this) || ranges.size() < 2)
        return;
    for (int index : std::as_const(chosen)) {
        // The indexes are checked because the selection box is told the orientation but not the
        // number of charts.
        if (index < 0 || index >= all.size())
            continue;
        CustomPlotEx *plot = all.at(index)->plotWidget();
        plot->xAxis->setRange(ranges.at(0).first, ranges.at(0).second);
        plot->yAxis->setRange(ranges.at(1).first, ranges.at(1).second);
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
}

void lineTypeUnitWidget::curveOperate2()
{
    for (lineTypeChartWidget *chart : charts()) {
        chart->rescaleToData();
        chart->plotWidget()->replot(QCustomPlot::rpQueuedReplot);
    }
}

void lineTypeUnitWidget::switchTool(Tool wanted)
{
    // Asked before the reset, which sets the tool back to None. Clicking the open tool again thus
    // closes it, and clicking another one closes the first, so at most one is open.
    const bool off = tool == wanted;
    resetCurveOperationIcons();
    if (off)
        return;
    tool = wanted;
    for (lineTypeChartWidget *chart : charts()) {
        CustomPlotEx *plot = chart->plotWidget();
        if (wanted == Tool::Cursor)
            plot->showCursorLines();
        else if (wanted == Tool::Area)
            plot->openSelectArea();
        else if (wanted == Tool::Manual)
            plot->openManualGraph();
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
    const int button = wanted == Tool::Cursor ? 2 : wanted == Tool::Area ? 3 : 5;
    const char *icon = wanted == Tool::Cursor ? ":/new/prefix1/curveOperationHighLight3"
                       : wanted == Tool::Area ? ":/new/prefix1/curveOperationHighLight4"
                                              : ":/new/prefix1/curveOperationHighLight7";
    curveOperationButtons.at(button)->setIcon(QIcon(QLatin1String(icon)));
}

void lineTypeUnitWidget::curveOperate3()
{
    switchTool(Tool::Cursor);
}

void lineTypeUnitWidget::curveOperate4()
{
    switchTool(Tool::Area);
}

void lineTypeUnitWidget::curveOperate5()
{
    for (lineTypeChartWidget *chart : charts()) {
        if (!chart->plotWidget()->isSelectAreaOpen()) {
            MyMessageBox::exec(this, tr("提示"), tr("请先选择删除区域"));
            return;
        }
        chart->deleteSelectedArea();
    }
}

void lineTypeUnitWidget::curveOperate6()
{
    switchTool(Tool::Manual);
}

void lineTypeUnitWidget::curveOperate7()
{
    if (!variant.exportOperations)
        return;
    QToolButton *zoom = curveOperationButtons.at(6);
    const bool on = zoom->property("iRangeZoom").toBool();
    zoom->setIcon(QIcon(on ? QStringLiteral(":/new/prefix1/curveOperationHighLight9")
                           : QStringLiteral(":/new/prefix1/curveOperation9")));
    for (lineTypeChartWidget *chart : charts())
        chart->setRangeZoom(!on);
    zoom->setProperty("iRangeZoom", !on);
}

// Puts the charts' lines side by side. A chart with more lines than those before it gets rows
// begun with as many separators as the first line has, so its columns stay in place: the line
// "x,y," joined with the lines "p,q," and "5,6," gives "x,y,p,q," and ",,5,6,". No separator is
// added between the parts, so a part has to bring its own.
QStringList lineTypeUnitWidget::combineCsvLines(const QList<QStringList> &charts, const QString &separator)
{
    if (charts.isEmpty())
        return {};
    QStringList lines = charts.first();
    for (int c = 1; c < charts.size(); ++c) {
        const QString filler =
            lines.isEmpty() ? QString() : QString(separator).repeated(lines.first().count(separator));
        const QStringList &more = charts.at(c);
        for (int j = 0; j < more.size(); ++j) {
            if (j >= lines.size())
                lines.append(filler);
            lines[j] += more.at(j);
        }
    }
    return lines;
}

bool lineTypeUnitWidget::exportCsv(const QString &fileName)
{
    // The charts' curves as they stand, their rows made and written off the
    // window's thread.
    QList<QList<lineTypeChartWidget::CsvCurve>> parts;
    for (lineTypeChartWidget *chart : charts())
        parts << chart->csvCurves();
    struct Written
    {
        bool whole = false;
        QString error;
    };
    // The job gets copies of the name, the curves and the separator, so it needs no widget while
    // it runs.
    const Written written = waitOffThread<Written>([fileName, parts, separator = listSeparator()] {
        QList<QStringList> rows;
        for (const QList<lineTypeChartWidget::CsvCurve> &part : parts)
            rows << lineTypeChartWidget::csvRows(part, separator);
        const QStringList lines = combineCsvLines(rows, separator);
        Written w;
        w.whole = replaceFile(fileName, [&lines](QIODevice &file) {
            for (const QString &line : lines) {
                const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
                if (file.write(bytes) != bytes.size())
                    return false;
            }
            return true;
        }, &w.error);
        return w;
    });
    if (!written.whole) {
        qCDebug(lcQuorCharts) << "file open false";
        MyMessageBox::exec(this, tr("数据导出"), tr("导出失败：%1").arg(written.error));
    }
    return written.whole;
}

void lineTypeUnitWidget::curveOperate8()
{
    if (!variant.exportOperations)
        return;
    bool any = false;
    for (lineTypeChartWidget *chart : charts())
        any = any || !chart->curveKeys().isEmpty(); // a chart without curves gives no lines
    if (!any)
        return;
    const QString fileName = askSaveFileName(this, tr("数据导出"),
                                             QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                             QStringLiteral("CSV Files (*.csv)"));
    if (fileName.isEmpty()) {
        qCDebug(lcQuorCharts) << "No path selected";
        return;
    }
    exportCsv(fileName);
}

// ---- the page document ----------------------------------------------------------------------

DocumentPage lineTypeUnitWidget::documentPage() const
{
    const QLocale locale = QLocale::system();
    DocumentPage page;
    const QList<lineTypeChartWidget *> all = charts();
    page.pageName = name;
    page.pageId = {locale.toString(id)};
    page.isDouble = all.size() > 1;
    // 0 and 1 here, whereas the play-back layout holds Qt's own orientation values 1 and 2.
    page.layout = chartSplitter->orientation() == Qt::Horizontal ? 0 : 1;
    for (lineTypeChartWidget *chart : all) {
        page.plots.append(chart->documentPlot());
        chart->appendDocumentLines(page.lines);
    }
    // The times belong to the whole process and not to this page. One that is not valid yet leaves
    // its field as it was.
    if (lineChartCollect.collectStartTime.isValid())
        page.startTime = lineChartCollect.collectStartTime.toString(Qt::ISODate);
    if (lineChartCollect.collectStopTime.isValid())
        page.stopTime = lineChartCollect.collectStopTime.toString(Qt::ISODate);
    page.collectInterval = lineChartCollect.collectIntervalSeconds;
    return page;
}
