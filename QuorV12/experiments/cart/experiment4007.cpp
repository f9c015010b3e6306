/*
 * Takes the speed of a cart just after it passes 0.5 m and plots 1 to 5 units of work against v,
 * √v, v² and v³, to be fitted with straight lines. During a run the displacement samples steer the
 * state: they tell when the cart moves, when the speed is to be captured and when the run ends,
 * while the speed samples draw the v-t curve and supply the captured value. That value waits in
 * vStr until it is taken into a table column after the Stop. The derived rows are then worked out
 * from the table's speeds, and each table row feeds the work plot of the same index.
 */
#include "experiment4007.h"

#include "cartconduct.h"
#include "frictionbalancer.h"
#include "moviraexpmanagement.h"
#include "moviraitemdelegate.h"
#include "qanimationstackedwidget.h"
#include "workspeedplots.h"

#include "charts/customplotex.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/logcategories.h"
#include "shell/base/typednumbers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kId = 4007;
constexpr int kRateCode = 5;
// Belongs to kRateCode: 0.05 s per index is 20 samples a second. Another rate code needs another
// interval here, or the time axis of the v-t plot is stretched or squeezed.
constexpr double kSampleInterval = 0.05; // s per sample index at that code
constexpr int kFrictionDecimals = 1;     // the cut of the friction dialog's speeds
constexpr double kMotionStart = 0.01;    // m the cart has moved when a run counts
// Has to lie between kMotionStart and kTrackEnd, because the displacement is compared with it only
// while the cart counts as moving and the run has not ended.
constexpr double kTakePoint = 0.5;       // m where the run's speed is captured
constexpr double kTrackEnd = 0.85;       // m past which a run ends by itself
// The set number doubles as the W coordinate: set index 0 is plotted at W = 1, index 4 at W = 5.
// The column headings in buildTable() are written out one by one and have to match this count.
constexpr int kDataSets = 5;             // data set n stands for n units of work
// Graph indices follow the order in which buildPlots() adds the graphs to vtPlot: the red curve
// first, the grey one second.
constexpr int kRunGraph = 0;
constexpr int kPreviousGraph = 1;
constexpr int kPointsGraph = 0;
constexpr int kLineGraph = 1;
const QCPRange kStartKeys(0, 2);
const QCPRange kStartValues(0, 2.5);

// The initializer runs during static initialization and has the registration as its side effect;
// the bool exists just to give it a place to run, hence maybe_unused. The factory creates the
// experiment without a parent.
[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment4007; });
    return true;
}();

// Rounds to two decimals, 0.4096 to 0.41. Points are drawn and later looked up for removal by
// their key, so both sides have to pass through this same rounding to arrive at the same double.
double hundredths(double x)
{
    return std::round(x * 100) / 100;
}

// A cell's text as a number; 0 when it is none.
double numberOf(const QString &text)
{
    return typedNumber(text);
}

} // namespace

// Members are initialized in the order of their declaration in the class, whatever the order of
// this list. The buttons therefore have to be declared before run, and dataTable before dataSets,
// as these receive the finished pointers.
experiment4007::experiment4007(QWidget *parent)
    : experimentWidget(kId, parent),
      balanceButton(cartNamed(cartToolButton(tr("平衡摩擦力"), QStringLiteral("blance_normal")), "balanceButton")),
      startButton(cartNamed(cartToolButton(tr("开始"), QStringLiteral("start_normal")), "startButton")),
      stopButton(cartNamed(cartToolButton(tr("停止"), QStringLiteral("stop_enable")), "stopButton")),
      acquireButton(
          cartNamed(cartToolButton(tr("取值"), QStringLiteral("SaveToTable_disabled")), "acquireButton")),
      linearFitButton(
          cartNamed(cartToolButton(tr("一次拟合"), QStringLiteral("linearFit_enable")), "linearFitButton")),
      sqrtButton(cartNamed(cartToolButton(tr("计算√v"), QStringLiteral("calc_v_root_disabled")), "sqrtButton")),
      pow2Button(cartNamed(cartToolButton(tr("计算v\u00B2"), QStringLiteral("calc_v_2_disabled")), "pow2Button")),
      pow3Button(cartNamed(cartToolButton(tr("计算v\u00B3"), QStringLiteral("calc_v_3_disabled")), "pow3Button")),
      deleteButton(cartNamed(cartToolButton(tr("删除"), QStringLiteral("delete_normal")), "deleteButton")),
      clearButton(cartNamed(cartToolButton(tr("清屏"), QStringLiteral("clearBtn_normal")), "clearButton")),
      dataTable(cartNamed(new QTableWidget(Rows, 1 + kDataSets), "dataTable")),
      vtPlot(cartNamed(new CustomPlotEx, "vtPlot")),
      wPlots{cartNamed(new CustomPlotEx, "wvPlot"), cartNamed(new CustomPlotEx, "wSqrtvPlot"),
             cartNamed(new CustomPlotEx, "wv2Plot"), cartNamed(new CustomPlotEx, "wv3Plot")},
      run(this, {startButton, stopButton, clearButton, nullptr, acquireButton}),
      dataSets(dataTable, Qt::Horizontal, 1, kDataSets),
      friction(new frictionBalancer(this, kFrictionDecimals))
{
    // Comes before the connections because buildPlots() creates the page switches connected below.
    buildWindow();
    connect(balanceButton, &QToolButton::clicked, this, &experiment4007::balanceFrictionClicked);
    connect(startButton, &QToolButton::clicked, this, &experiment4007::startClicked);
    connect(stopButton, &QToolButton::clicked, this, &experiment4007::stopClicked);
    connect(acquireButton, &QToolButton::clicked, this, &experiment4007::acqurieValueClicked);
    connect(linearFitButton, &QToolButton::clicked, this, &experiment4007::oneFitClicked);
    connect(sqrtButton, &QToolButton::clicked, this, &experiment4007::sqrtClicked);
    connect(pow2Button, &QToolButton::clicked, this, &experiment4007::pow2Clicked);
    connect(pow3Button, &QToolButton::clicked, this, &experiment4007::pow3Clicked);
    connect(deleteButton, &QToolButton::clicked, this, &experiment4007::deleteClicked);
    connect(clearButton, &QToolButton::clicked, this, &experiment4007::clearSreenClicked);
    // The page number is captured by value, so each switch keeps its own; a reference would point
    // to a loop variable that is gone when the button is clicked.
    for (int page = 0; page < int(pageSwitches.size()); ++page)
        connect(pageSwitches[page], &QToolButton::clicked, this, [this, page] { showPage(page); });
    // A run that reaches the end of the track stops through the same slot as the Stop button, so
    // both ways leave the same state.
    connect(this, &experiment4007::triggerStop, this, &experiment4007::stopClicked);
}

// Places the live speed, table and mass on the left and the plots on the right, at a width ratio
// of 1 to 2. The layouts also give the widgets made in the constructor their parents.
void experiment4007::buildWindow()
{
    setLogoVisible(false);
    const cartLiveBar live =
        makeCartLiveBar(tr("实时速度") + QStringLiteral(" v="), tr("m/s"), 3, {0, 10, 0, 10});
    speedValueEdit = cartNamed(live.value, "speedValueEdit");
    speedValueEdit->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#666666;"));
    buildTable();

    const QString white = QStringLiteral("color:#ffffff;");
    massEdit = cartNamed(
        cartInput(QStringLiteral("280"), 15),
        "massEdit");
    auto *mass = new QHBoxLayout;
    mass->setSpacing(5);
    mass->setContentsMargins(0, 0, 40, 0);
    mass->addWidget(cartLabel(tr("小车质量"), 12, Qt::AlignRight, white), 4);
    mass->addWidget(massEdit, 3);
    mass->addWidget(cartLabel(tr("g"), 12, Qt::AlignLeft, white), 1);

    auto *left = new QVBoxLayout;
    left->setSpacing(20);
    left->setContentsMargins(0, 50, 0, 0);
    left->addWidget(live.panel, 1);
    left->addWidget(dataTable, 5);
    left->addStretch(1);
    left->addLayout(mass, 1);

    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(10);
    content->setContentsMargins(10, 10, 20, 50);
    content->addLayout(left, 1);
    content->addWidget(buildPlots(), 2);

    QHBoxLayout *toolbar = addCartToolbar(bottomStack, 20, {0, 10, 50, 0});
    toolbar->addStretch(1);
    for (QToolButton *button : {balanceButton, startButton, stopButton, acquireButton, linearFitButton, sqrtButton,
                                pow2Button, pow3Button, deleteButton})
        toolbar->addWidget(button);
    // The second stretch keeps the nine buttons centred between the two stretches and pushes Clear
    // to the right, away from them.
    toolbar->addStretch(1);
    toolbar->addWidget(clearButton);
}

void experiment4007::buildTable()
{
    dataTable->setHorizontalHeaderLabels({tr("数据序号"), QStringLiteral("1"), QStringLiteral("2"),
                                          QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    styleCartTable(dataTable);
    dataTable->verticalHeader()->setVisible(false);
    dataTable->setSelectionBehavior(QAbstractItemView::SelectColumns);
    dataTable->setItemDelegateForColumn(0, new moviraItemDelegate(1, dataTable));
    // The order is that of the Row values and also of wPlots: derive() and deleteClicked() use one
    // row number for both the table row and its plot. A row moved here has to move in all three.
    const QString captions[Rows] = {tr("速度\nV(m/s)"), tr("\u221Av\n(\u221Am/s)"), tr("v\u00B2\n(m/s)\u00B2"),
                                    tr("v\u00B3\n(m/s)\u00B3")};
    for (int row = 0; row < Rows; ++row) {
        auto *caption = new QTableWidgetItem(captions[row]);
        // Without flags the caption cells can be neither selected nor edited.
        caption->setFlags(Qt::NoItemFlags);
        caption->setTextAlignment(Qt::AlignCenter);
        dataTable->setItem(row, 0, caption);
    }
    dataTable->setCurrentCell(0, 1);
    connect(dataTable, &QTableWidget::cellPressed, this, &experiment4007::tCurrentCellChanged);
    connect(dataTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &experiment4007::tsectionClicked);
}

QWidget *experiment4007::buildPlots()
{
    const QString captions[] = {tr("v-t"), tr("W-v"), tr("W-\u221Av"), tr("W-v\u00B2"), tr("W-v\u00B3")};
    auto *switches = new QHBoxLayout;
    switches->setSpacing(5);
    switches->setContentsMargins(0, 0, 0, 0);
    for (int page = 0; page < int(pageSwitches.size()); ++page) {
        pageSwitches[page] = cartSwitchButton(captions[page], 18);
        pageSwitches[page]->setObjectName(QStringLiteral("vButton%1").arg(page + 1));
        switches->addWidget(pageSwitches[page], 1);
    }
    pageSwitches[0]->setStyleSheet(cartSwitchStyle(true));
    switches->addStretch(4);

    plotStack = cartNamed(new QStackedWidget, "plotStack");
    styleCartPlot(vtPlot, tr("t(s)"), tr("v(m/s)"), kStartKeys, kStartValues);
    addCartGraph(vtPlot, QColor(255, 0, 0), cartGraphStyle::LineAndDiscs);
    // The grey curve has to be added second to get index 1, which would draw it over the red one;
    // placeBeneath() puts it below without changing the index.
    placeBeneath(vtPlot, addCartGraph(vtPlot, QColor(169, 169, 169), cartGraphStyle::LineAndDiscs));
    plotStack->addWidget(vtPlot);
    // The √v plot gets no key label here, as it goes into the stack inside the page that
    // rootPlotPage() makes for it.
    const QString keyLabels[] = {tr("v(m/s)"), QString(), tr("v\u00B2(m/s)\u00B2"), tr("v\u00B3(m/s)\u00B3")};
    for (size_t i = 0; i < wPlots.size(); ++i)
        styleWorkPlot(wPlots[i], keyLabels[i], tr("W"));
    // The order in the stack has to match the switches: page 0 is v-t and page n holds wPlots[n -
    // 1], which evaluationPlot() and the page 4 case in showPage() rely on.
    plotStack->addWidget(wPlots[0]);
    plotStack->addWidget(rootPlotPage(wPlots[1]));
    plotStack->addWidget(wPlots[2]);
    plotStack->addWidget(wPlots[3]);

    auto *right = new QWidget;
    auto *column = new QVBoxLayout(right);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(switches, 1);
    column->addWidget(plotStack, 20);
    return right;
}

void experiment4007::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                               QString unit)
{
    // Only the arrival that completes the pair of displacement and speed sensors makes the run
    // idle, which startClicked() requires, and sets the sensors up.
    if (keepCartSensor(xSensor, vSensor, nullptr, deviceMac, sID, channel, vChannel, vName, unit)
        == cartArrival::PairCompleted) {
        run.idle = true;
        initExperimentParameter();
    }
}

void experiment4007::sensorDis(QString vName)
{
    dropFirstOf({&xSensor, &vSensor}, vName);
}

void experiment4007::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    if (takeFirstShow())
        initExperimentParameter();
}

// Called both when the sensor pair is complete and at the first show. It returns unless the window
// is shown and both sensors are there, so the setup is done by whichever of the two comes last.
void experiment4007::initExperimentParameter()
{
    if (isHidden() || !xSensor || !vSensor)
        return;
    prepareCart(this, *cartSetupOf(kId), channelsOf({&xSensor, &vSensor}), nullptr);
}

void experiment4007::singleData(QString vName, double value, int)
{
    // Between runs the speed shows whole tenths (0.37 m/s as 0.30).
    if (vSensor.is(vName))
        speedValueEdit->setText(shownNumber(truncateDecimals(floorDecimals(value, 2), 1), 2));
}

// Displacement samples drive the state and draw nothing; speed samples are dropped until the cart
// moves. With displacements 0.004, 0.02, 0.49, 0.52 and 0.86 m, the run counts from 0.02, the
// speed sample after 0.52 is captured, and 0.86 ends the run.
void experiment4007::continuouslyCollectData(QString vName, double key, double value)
{
    // The friction balancer is asked first, before the check for a run, since it needs samples
    // while no run is collecting. A sample for which watch() returns true goes no further.
    if (friction->watch(vName, value) || !run.collecting)
        return;
    if (xSensor.is(vName)) {
        // Once moving is set, a reading that falls back below 0.01 m no longer interrupts the run.
        if ((value >= kMotionStart || moving) && value <= kTrackEnd) {
            moving = true;
            // takePointPassed stays set until the next Start, so later samples beyond 0.5 m don't
            // request another capture; captureSpeed is the request itself and is cleared by the
            // speed sample that answers it.
            if (value > kTakePoint && !takePointPassed)
                takePointPassed = captureSpeed = true;
        } else if (value > kTrackEnd) {
            moving = false;
            emit triggerStop();
        }
        return;
    }
    if (!vSensor.is(vName) || !moving)
        return;
    // The first speed sample of the moving cart becomes t = 0, not the press of Start. With an
    // origin of 40, index 43 is drawn at 3 × 0.05 = 0.15 s.
    if (vTimeOrigin < 0)
        vTimeOrigin = key;
    if (captureSpeed) {
        // Kept as the text that later goes into the table. acqurieValueClicked() reads the key of
        // the point back from it, so cell and point agree.
        vStr = cartNumber(value, 2);
        qCDebug(lcQuorExperiments) << "vStr:" << vStr;
        captureSpeed = false;
    }
    addRunPoint(vtPlot, kRunGraph, (key - vTimeOrigin) * kSampleInterval, value);
    lastSpeed = value;
}

void experiment4007::startClicked()
{
    // droppedRunMayGo() comes last, so it is asked only when nothing else stands against the
    // start. It concerns the grey curve, which keepAsPrevious() below replaces with the last run.
    if (refusedWithoutLogger() || !run.idle || !droppedRunMayGo({vtPlot->graph(kPreviousGraph)}))
        return;
    if (plotStack->currentIndex() != 0)
        showPage(0);
    // A negative origin means that no speed sample of this run has been drawn yet. It is set
    // before run.start(), as samples may arrive from then on.
    vTimeOrigin = -1;
    keepAsPrevious(vtPlot, kRunGraph, kPreviousGraph);
    takePointPassed = captureSpeed = false;
    vStr.clear();
    run.start(channelsOf({&vSensor, &xSensor}), kRateCode, [this] { plotUpdate(); },
              [this] { continuousCollectShow(); });
    setCartIcon(linearFitButton, QStringLiteral("linearFit_enable"));
    showDerivedIcons(sqrtButton, pow2Button, pow3Button, false);
    // Locks derive() until a speed is taken again; the columns already filled stay in the table.
    valuesTaken = false;
}

void experiment4007::stopClicked()
{
    if (run.stop())
        moving = false;
}

// Handed to run.start() as a callback, as is continuousCollectShow(), so that updating the display
// is kept apart from the arrival of samples.
void experiment4007::plotUpdate()
{
    vtPlot->replot(QCustomPlot::rpRefreshHint);
}

void experiment4007::continuousCollectShow()
{
    speedValueEdit->setText(cartNumber(lastSpeed, 2));
}

void experiment4007::acqurieValueClicked()
{
    // After a Stop until the speed is taken, cleared or a new run starts.
    if (!run.selectionAllowed)
        return;
    qCDebug(lcQuorExperiments) << "acqurieValueClicked vStr:" << vStr;
    // Empty when the run was stopped before a speed was captured. No column is filled then, but
    // the derived values of the columns taken earlier can still be calculated.
    if (!vStr.isEmpty()) {
        // Has to be found out before take() is called: it tells whether the column handed out
        // already holds a speed with a point on the plot.
        bool full = true;
        for (int set = 0; set < kDataSets; ++set)
            full = full && dataSets.taken(set);
        const int set = dataSets.take();
        CustomPlotEx *plot = wPlots[0];
        const double key = hundredths(numberOf(vStr));
        if (full) {
            // A reused column still shows its old speed at this stage. Its point is found through
            // that text, so it has to be removed before setText() overwrites the cell.
            removePointAt(plot, hundredths(numberOf(dataSets.text(set, Speed))));
            plot->graph(kPointsGraph)->addData(key, set + 1);
        } else {
            addRunPoint(plot, kPointsGraph, key, set + 1);
        }
        dataSets.setText(set, Speed, vStr);
        plot->replot();
    }
    showDerivedIcons(sqrtButton, pow2Button, pow3Button, true);
    valuesTaken = true;
    // One run gives one column: a second press does nothing until another run has been stopped.
    run.selectionAllowed = false;
    run.showSelection();
}

// Rebuilds the row's points from the speeds of all taken columns, so repeated presses add no
// duplicates. For a speed of 0.64 the rows get 0.80, 0.41 and 0.26. It must not be called with
// Speed, whose entry in the function table is null because that row is measured.
void experiment4007::derive(Row row)
{
    if (!valuesTaken)
        return;
    static double (*const kPowers[])(double) = {
        nullptr, [](double v) { return std::sqrt(v); }, [](double v) { return v * v; },
        [](double v) { return v * v * v; }};
    CustomPlotEx *plot = wPlots[row];
    plot->graph(kPointsGraph)->data()->clear();
    for (int set = 0; set < kDataSets; ++set) {
        if (!dataSets.taken(set))
            continue;
        // Rounded before it is plotted, so that the point lies at the value the cell shows and
        // deleteClicked() can find it again from the cell's text.
        const double r = hundredths(kPowers[row](numberOf(dataSets.text(set, Speed))));
        dataSets.setText(set, row, cartNumber(r, 2));
        plot->graph(kPointsGraph)->addData(r, set + 1);
    }
    plot->replot();
}

void experiment4007::sqrtClicked()
{
    derive(Root);
}

void experiment4007::pow2Clicked()
{
    derive(Square);
}

void experiment4007::pow3Clicked()
{
    derive(Cube);
}

// Null for page 0, the v-t plot, which has no points to fit; callers test for it.
CustomPlotEx *experiment4007::evaluationPlot(int page) const
{
    return page >= 1 && page <= int(wPlots.size()) ? wPlots[page - 1] : nullptr;
}

// Besides switching the page, decides whether a fit is possible there, by the number of points
// present at the moment of the switch.
void experiment4007::showPage(int page)
{
    plotStack->setCurrentIndex(page);
    for (int p = 0; p < int(pageSwitches.size()); ++p)
        pageSwitches[p]->setStyleSheet(cartSwitchStyle(p == page));
    CustomPlotEx *plot = evaluationPlot(page);
    if (plot) {
        plot->fitValueRange(kPointsGraph, 0.2);
        // The W-v³ line needs three points before it tells anything.
        const int needed = page == 4 ? 3 : 2;
        fitReady = plot->graph(kPointsGraph)->dataCount() >= needed;
    } else {
        fitReady = false;
    }
    setCartIcon(linearFitButton, fitReady ? QStringLiteral("linearFit_normal") : QStringLiteral("linearFit_enable"));
}

void experiment4007::oneFitClicked()
{
    CustomPlotEx *plot = evaluationPlot(plotStack->currentIndex());
    if (!fitReady || !plot)
        return;
    refitWorkPlot(this, plot, 3, cartFitReach::AcrossThePlot, nullptr);
    plot->replot();
}

void experiment4007::oneFitAll()
{
    for (CustomPlotEx *plot : wPlots) {
        fitStraightLine(this, plot, 2);
        plot->replot();
    }
}

// Removes the selected column and its point on each work plot. The points are looked up through
// the cells' texts, so release() has to wait until the loop is done.
void experiment4007::deleteClicked()
{
    const int set = dataSets.currentSet();
    if (set < 0)
        return;
    for (int row = 0; row < Rows; ++row) {
        CustomPlotEx *plot = wPlots[row];
        removePointAt(plot, hundredths(numberOf(dataSets.text(set, row))));
        plot->replot();
    }
    dataSets.release(set);
    // More than one point in the line graph means that W-v carries a fitted line; the lines of all
    // four plots are then fitted again to the points that remain.
    if (wPlots[0]->graph(kLineGraph)->dataCount() > 1)
        oneFitAll();
}

void experiment4007::tCurrentCellChanged(int, int column)
{
    currentColumn = column;
}

void experiment4007::tsectionClicked(int logicalIndex)
{
    // The caption column never becomes the current one.
    if (logicalIndex == 0)
        dataTable->setCurrentCell(0, currentColumn);
    else
        currentColumn = logicalIndex;
}

void experiment4007::clearSreenClicked()
{
    if (!run.clearAllowed || !clearingConfirmed())
        return;
    dataSets.releaseAll();
    clearCartPlot(vtPlot, kStartKeys, kStartValues);
    for (CustomPlotEx *plot : wPlots)
        clearCartPlot(plot, kStartKeys, kStartValues);
    speedValueEdit->setText(cartNumber(0, 2));
    massEdit->clear();
    moving = fitReady = valuesTaken = captureSpeed = false;
    // The 0 here is a plain reset; startClicked() sets the origin to -1, which the detection of
    // the first sample depends on.
    vTimeOrigin = lastSpeed = 0;
    vStr.clear();
    run.cleared();
    setCartIcon(linearFitButton, QStringLiteral("linearFit_enable"));
    showDerivedIcons(sqrtButton, pow2Button, pow3Button, false);
    pointsCleared();
}

// Stops first, so that no sample is drawn into the cleared plots. clearAllowed is forced because
// clearSreenClicked() returns at once without it; its confirmation still applies, and a refusal
// keeps the data.
void experiment4007::resetExperiment()
{
    stopClicked();
    run.clearAllowed = true;
    showPage(0);
    clearSreenClicked();
}

// Uses the same channels and rate as a run. While the balancing goes on, its samples reach it
// through watch() in continuouslyCollectData().
void experiment4007::balanceFrictionClicked()
{
    friction->run(xSensor.get(), vSensor.get(), channelsOf({&vSensor, &xSensor}), kRateCode);
}
