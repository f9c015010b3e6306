/*
 * Finds the thrust of a fan on a moving cart and plots it against the square of the relative wind
 * speed. Two kinds of run share the same start, stop and selection code, and frictionMode decides
 * which chart, limits and evaluation apply. A friction run without the fan comes first, because
 * its acceleration af is demanded before a wind run can be stored. After a run the user marks a
 * stretch of the chart, takes its slope and mean into a column, lets Calculate derive the forces,
 * and fits a line.
 */
#include "experiment5006.h"

#include "cartconduct.h"
#include "cartfan.h"
#include "moviraexpmanagement.h"
#include "qanimationstackedwidget.h"

#include "charts/customplotex.h"
#include "shell/base/logcategories.h"
#include "shell/base/typednumbers.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kId = 5006;
constexpr int kRateCode = 5;
// Belongs to kRateCode: 20 indices make one second. The two must be changed together.
constexpr double kSampleInterval = 0.05; // s per sample index at that code
constexpr int kDecimals = 3;
constexpr int kColumns = 5;
constexpr double kLiveLimit = 3; // m/s the live speed shows at most either way
constexpr double kPlotWidening = 5; // widths the f chart shows beyond its points on each side
// The graphs of the charts.
constexpr int kDisplacementGraph = 0; // x-t: the run's displacement, speed, and the run before in grey
constexpr int kSpeedGraph = 1;
constexpr int kPreviousDisplacementGraph = 2;
constexpr int kPreviousSpeedGraph = 3;
constexpr int kRunGraph = 0;      // v-t: the friction run, and the one before in grey
constexpr int kPreviousGraph = 1;
constexpr int kPointsGraph = 0;   // f: the trials and their fitted line
constexpr int kLineGraph = 1;
const QCPRange kStartKeys(0, 2);
const QCPRange kStartValues(0, 1);
const QString kDeltaVSquared = QStringLiteral("\u2206v\u00B2");

[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment5006; });
    return true;
}();

// Makes a centred field that the user cannot type into; its text comes from the program alone.
// hasFrictionAndMass relies on this for af.
QLineEdit *display(const char *name)
{
    auto *field = cartNamed(new QLineEdit, name);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    field->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#666666;"));
    setCartFont(field, 12);
    return field;
}

// The first and last point of a selection and its mean value.
struct stretch
{
    QPointF first;
    QPointF last;
    double mean = 0;
    // Takes the slope from the two end points, not from a fit through all of them: (1.0, 0.8) and
    // (3.0, 0.4) give -0.4 / 2.0 = -0.2. The two x values must differ, which stretchOf ensures.
    double slope() const { return (last.y() - first.y()) / (last.x() - first.x()); }
};

// Sums up the selected points, keyed by time. The map is sorted and its keys are unique, so first
// and last are the earliest and latest points and lie at different times.
std::optional<stretch> stretchOf(const QMap<double, double> &points)
{
    // One point has no slope, and none would mean a division by zero in the mean. The callers
    // answer the empty result with a request to select properly.
    if (points.size() < 2)
        return std::nullopt;
    stretch s{{points.firstKey(), points.first()}, {points.lastKey(), points.last()}};
    for (double value : points)
        s.mean += value;
    s.mean /= points.size();
    return s;
}

} // namespace

experiment5006::experiment5006(QWidget *parent)
    : experimentWidget(kId, parent), xtPlot(cartNamed(new CustomPlotEx, "xtPlot")),
      vtPlot(cartNamed(new CustomPlotEx, "vtPlot")), fPlot(cartNamed(new CustomPlotEx, "fPlot")),
      frictionButton(
          cartNamed(cartToolButton(tr("测量摩擦力"), QStringLiteral("measureFriction_normal")), "frictionButton")),
      startButton(cartNamed(cartToolButton(tr("开始"), QStringLiteral("start_normal")), "startButton")),
      stopButton(cartNamed(cartToolButton(tr("停止"), QStringLiteral("stop_enable")), "stopButton")),
      selectButton(cartNamed(cartToolButton(tr("选区"), QStringLiteral("zoon_enable")), "selectAreaButton")),
      acquireButton(
          cartNamed(cartToolButton(tr("取值"), QStringLiteral("SaveToTable_disabled")), "acqurieValueButton")),
      calculateButton(
          cartNamed(cartToolButton(tr("计算"), QStringLiteral("calculaBtn_enable")), "calculateButton")),
      linearFitButton(
          cartNamed(cartToolButton(tr("一次拟合"), QStringLiteral("linearFit_enable")), "linearFitButton")),
      deleteButton(cartNamed(cartToolButton(tr("删除"), QStringLiteral("delete_normal")), "deleteButton")),
      clearButton(cartNamed(cartToolButton(tr("清屏"), QStringLiteral("clearBtn_normal")), "clearButton")),
      fan(new cartFan(this)), run(this, {startButton, stopButton, clearButton})
{
    setLogoVisible(false);
    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(20);
    content->setContentsMargins(10, 15, 15, 15);
    // The left column and the charts are built before the handler table below, which copies the
    // tab pointers set in buildCharts.
    content->addWidget(buildLeftColumn(), 1);
    content->addWidget(buildCharts(), 2);
    buildToolbar();

    const std::pair<QToolButton *, void (experiment5006::*)()> handlers[] = {
        {frictionButton, &experiment5006::measureFrictionClicked},
        {startButton, &experiment5006::startClicked},
        {stopButton, &experiment5006::stopClicked},
        {selectButton, &experiment5006::selectionRectClicked},
        {acquireButton, &experiment5006::acqurieValueClicked},
        {calculateButton, &experiment5006::calculateClicked},
        {linearFitButton, &experiment5006::oneFitClicked},
        {deleteButton, &experiment5006::deleteClicked},
        {clearButton, &experiment5006::clearSreenClicked},
        {xtTab, &experiment5006::xtClicked},
        {vtTab, &experiment5006::vtClicked},
        {fTab, &experiment5006::fClicked},
    };
    // Queued, so a handler runs from the event loop after the click has been dealt with. The state
    // may have changed by then, which is why the handlers test idle, canSelect or canAcquire
    // themselves.
    for (const auto &[button, handler] : handlers)
        connect(button, &QToolButton::clicked, this, handler, Qt::QueuedConnection);
    connect(this, &experiment5006::triggerStop, this, &experiment5006::stopClicked, Qt::QueuedConnection);
}

experiment5006::~experiment5006() = default;

QWidget *experiment5006::buildLeftColumn()
{
    const QString white = QStringLiteral("color:#ffffff;");
    const cartLiveBar live = makeCartLiveBar(tr("实时车速") + QStringLiteral("="), tr("m/s"), 3, {5, 10, 5, 10});
    speedValueEdit = cartNamed(live.value, "speedValueEdit");
    speedValueEdit->setText(cartNumber(0, kDecimals));

    // Both fields stay empty until acquireFrictionValue fills them, and an empty af blocks the
    // storing of wind runs.
    afEdit = display("afEdit");
    fEdit = display("fEdit");
    auto *frictionRow = new QHBoxLayout;
    frictionRow->addWidget(cartLabel(tr("摩擦加速度af"), 12, Qt::AlignRight, white), 2);
    frictionRow->addWidget(afEdit, 3);
    frictionRow->addWidget(cartLabel(tr("摩擦力f"), 12, Qt::AlignRight, white), 2);
    frictionRow->addWidget(fEdit, 3);

    // Must precede the layout below, which takes dataTable.
    buildTable();

    auto *fanTop = new QHBoxLayout;
    fanTop->addWidget(fan->powerPanel(), 12);
    fanTop->addStretch(1);
    fanTop->addWidget(fan->stopPanel(), 4);
    massEdit = cartNamed(cartInput(QString(), 12), "massEdit");
    // A starting value in grams. Clearing the screen empties the field and does not bring it back.
    massEdit->setText(QStringLiteral("20"));
    // Kept in a member because resizeEvent measures this label to set the height of the input
    // fields.
    massLabel = cartLabel(tr("小车质量"), 12, Qt::AlignRight, white);
    auto *fanBottom = new QHBoxLayout;
    fanBottom->addWidget(cartLabel(tr("风速"), 12, Qt::AlignRight, white));
    fanBottom->addWidget(fan->windSpeedEdit());
    fanBottom->addWidget(cartLabel(tr("m/s"), 12, Qt::AlignLeft, white));
    fanBottom->addStretch(1);
    fanBottom->addWidget(massLabel);
    fanBottom->addWidget(massEdit);
    fanBottom->addWidget(cartLabel(tr("g"), 12, Qt::AlignLeft, white));
    auto *fanPanel = new QVBoxLayout;
    fanPanel->addLayout(fanTop, 2);
    fanPanel->addLayout(fanBottom, 1);

    auto *lower = new QVBoxLayout;
    lower->setSpacing(15);
    lower->addWidget(dataTable, 7);
    lower->addLayout(fanPanel, 4);

    auto *column = new QWidget;
    auto *left = new QVBoxLayout(column);
    left->setSpacing(10);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(live.panel, 2);
    left->addLayout(frictionRow, 1);
    left->addLayout(lower, 12);
    return column;
}

void experiment5006::buildTable()
{
    dataTable = cartNamed(new QTableWidget(Rows, kColumns), "dataTable");
    dataTable->setHorizontalHeaderLabels({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                          QStringLiteral("4"), QStringLiteral("5")});
    // The captions must follow the order of the Row values, by which the cells are written and
    // read.
    dataTable->setVerticalHeaderLabels({tr("v风（m/s）"), tr("V\u0305（m/s）"), kDeltaVSquared, tr("a（m/s2）"),
                                        tr("F合（N）"), tr("[F合−f](N)")});
    styleCartTable(dataTable);
    dataTable->verticalHeader()->setMinimumWidth(80);
    dataTable->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    dataTable->setSelectionBehavior(QAbstractItemView::SelectColumns);
    // The captions sit in the vertical header here, so the data sets begin at column 0.
    dataSets.emplace(dataTable, Qt::Horizontal, 0, kColumns);
    dataTable->setCurrentCell(0, 0);
    // The button may not be found, hence the test. Its painting goes through eventFilter.
    if (QAbstractButton *corner = cartCornerButton(dataTable, tr("次数"), this)) {
        setCartFont(corner, 13);
        corner->setStyleSheet(QStringLiteral("color: white;"));
        corner->setMinimumSize(dataTable->verticalHeader()->minimumWidth(),
                               dataTable->horizontalHeader()->minimumHeight());
    }
}

QWidget *experiment5006::buildCharts()
{
    const QString f = tr("[F合−f](N)");
    xtTab = cartNamed(cartSwitchButton(QStringLiteral("x-t,V\u0305-t"), 18), "xtTab");
    vtTab = cartNamed(cartSwitchButton(QStringLiteral("v-t"), 18), "vtTab");
    fTab = cartNamed(cartSwitchButton(f + QStringLiteral("-") + kDeltaVSquared, 18), "fTab");
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(5);
    tabs->setContentsMargins(0, 0, 0, 0);
    // The tabs' order on screen is independent of the page order; the latter is fixed by the loop
    // that fills chartStack.
    for (QToolButton *tab : {vtTab, xtTab, fTab})
        tabs->addWidget(tab, 1);
    tabs->addStretch(11);

    const QColor red(255, 0, 0);
    const QColor grey(169, 169, 169);
    styleCartPlot(xtPlot, tr("t(s)"), tr("x(m)") + QStringLiteral(",") + tr("v(m/s)"), kStartKeys, kStartValues);
    // The order of the four calls gives the graphs their numbers, from kDisplacementGraph to
    // kPreviousSpeedGraph.
    addCartGraph(xtPlot, red, cartGraphStyle::LineAndDiscs, tr("位移-x"));
    addCartGraph(xtPlot, kCartYellow, cartGraphStyle::LineAndDiscs, tr("速度-v"));
    // The grey graphs of the run before go beneath, so that they do not cover the current run.
    placeBeneath(xtPlot, addCartGraph(xtPlot, grey, cartGraphStyle::LineAndDiscs));
    placeBeneath(xtPlot, addCartGraph(xtPlot, grey, cartGraphStyle::LineAndDiscs));
    xtPlot->legend->setVisible(true);
    xtPlot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);

    styleCartPlot(vtPlot, tr("t(s)"), tr("v(m/s)"), kStartKeys, kStartValues);
    addCartGraph(vtPlot, red, cartGraphStyle::LineAndDiscs);
    placeBeneath(vtPlot, addCartGraph(vtPlot, grey, cartGraphStyle::Line));

    styleCartPlot(fPlot, kDeltaVSquared, f, kStartKeys, kStartValues);
    addCartGraph(fPlot, red, cartGraphStyle::Discs);
    addCartGraph(fPlot, red, cartGraphStyle::Line)->setPen(QPen(red, 2));

    chartStack = cartNamed(new QStackedWidget, "chartStack");
    // The pages must be added in the order of the Page values, because showPage uses such a value
    // as the stack's index.
    for (CustomPlotEx *chart : {xtPlot, vtPlot, fPlot})
        chartStack->addWidget(chart);
    xtTab->setStyleSheet(cartSwitchStyle(true));
    vtTab->setStyleSheet(cartSwitchStyle(false));
    fTab->setStyleSheet(cartSwitchStyle(false));
    // The v-t tab appears only in friction mode; measureFrictionClicked swaps it with the other
    // two.
    vtTab->hide();

    return cartPlotColumn(tabs, chartStack);
}

void experiment5006::buildToolbar()
{
    QHBoxLayout *toolbar = addCartToolbar(bottomStack, 20, {0, 0, 50, 0});
    toolbar->addStretch(1);
    for (QToolButton *button : {frictionButton, startButton, stopButton, selectButton, acquireButton,
                                calculateButton, linearFitButton, deleteButton})
        toolbar->addWidget(button);
    toolbar->addStretch(2);
    toolbar->addWidget(clearButton);
    // showPage hides these four buttons on some pages. Keeping their space prevents the rest of
    // the toolbar from shifting.
    for (QToolButton *button : {calculateButton, linearFitButton, deleteButton, clearButton}) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    // The first page is x-t, where there is nothing to fit; showPage brings the button back on the
    // f page.
    linearFitButton->hide();
}

// The corner button gets the first look at an event. If paintCornerButton handles it, the base
// class does not see it.
bool experiment5006::eventFilter(QObject *watched, QEvent *event)
{
    return paintCornerButton(dataTable, watched, event) || experimentWidget::eventFilter(watched, event);
}

void experiment5006::resizeEvent(QResizeEvent *event)
{
    experimentWidget::resizeEvent(event);
    const int height = 2 * QFontMetrics(massLabel->font()).boundingRect(massLabel->text()).height();
    for (QLineEdit *field : {fan->windSpeedEdit(), massEdit})
        field->setFixedHeight(height);
}

void experiment5006::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    // Does the set-up that sensorCon could not do while the page was hidden.
    if (takeFirstShow())
        prepareCartSensors();
}

void experiment5006::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                               QString unit)
{
    qCDebug(lcQuorExperiments).noquote() << "experiment5006::sensorCon:" << sID << "," << vName;
    // The cart is set up once its position and speed are known (the
    // acceleration takes no part in the set-up).
    if (sID == 257) {
        // The acceleration sensor is told apart by its number and kept in its own record. If keep
        // reports nothing new, the rest is skipped.
        if (!aSensor.keep(deviceMac, sID, channel, vChannel, vName, unit))
            return;
    } else {
        const cartArrival arrival =
            keepCartSensor(xSensor, vSensor, nullptr, deviceMac, sID, channel, vChannel, vName, unit);
        if (arrival == cartArrival::AlreadyKept)
            return;
        // True for the arrival that completes position and speed, whichever of the two came last.
        if (arrival == cartArrival::PairCompleted)
            prepareCartSensors();
    }
    // A run collects from all three sensors, so Start is opened only when the acceleration is
    // there as well, and not in the middle of a run.
    if (xSensor && vSensor && aSensor)
        run.idle = !run.collecting;
}

// Each record is offered the name, so the caller need not know which sensor has gone.
void experiment5006::sensorDis(QString vName)
{
    for (cartSensor *record : {&xSensor, &vSensor, &aSensor})
        record->drop(vName);
}

void experiment5006::prepareCartSensors()
{
    if (isHidden() || !xSensor || !vSensor)
        return;
    // Passes the position channel alone and no force sensor. The set-up for kId must exist, since
    // it is dereferenced untested.
    prepareCart(this, *cartSetupOf(kId), channelsOf({&xSensor}), nullptr);
}

void experiment5006::singleData(QString vName, double value, int)
{
    // Cut to two decimals, limited, then written with three: 1.239 shows as 1.230 and 4.5 as
    // 3.000. The limit affects this display only, not the plotted samples.
    if (vSensor.is(vName))
        speedValueEdit->setText(cartNumber(std::clamp(floorDecimals(value, 2), -kLiveLimit, kLiveLimit), kDecimals));
}

// Sorts one sample into the chart of the current mode. Points are added without redrawing;
// plotUpdate does that for the run.
void experiment5006::continuouslyCollectData(QString vName, double key, double value)
{
    if (!run.collecting)
        return;
    // Time zero is the first sample of any sensor, so the displacement and speed curves share one
    // time axis.
    if (firstIndex < 0)
        firstIndex = key;
    const double t = (key - firstIndex) * kSampleInterval;
    // A friction run uses the speed alone and returns before the limits below, which belong to the
    // fan. It therefore goes on until the user stops it.
    if (frictionMode) {
        if (vSensor.is(vName)) {
            addRunPoint(vtPlot, kRunGraph, t, value);
            currentSpeed = value;
        }
        return;
    }
    if (t >= stopTime) {
        stopClicked();
    } else if (xSensor.is(vName)) {
        // The sample that reaches the limit ends the run and is not drawn.
        if (value >= stopDisplacement)
            stopClicked();
        else
            addRunPoint(xtPlot, kDisplacementGraph, t, value);
    } else if (vSensor.is(vName)) {
        addRunPoint(xtPlot, kSpeedGraph, t, value);
        // Only remembered here; continuousCollectShow writes it into the field when run calls
        // back.
        currentSpeed = value;
    }
}

// Maps the mode to the chart that receives the run, for starting, redrawing and selecting alike.
CustomPlotEx *experiment5006::runChart() const
{
    return frictionMode ? vtPlot : xtPlot;
}

// Starts a run of the current mode. The fan's limits are checked, copied and used only outside
// friction mode, where the fan is switched on.
void experiment5006::startClicked()
{
    if (refusedWithoutLogger() || !run.idle)
        return;
    if (!frictionMode) {
        if (const QLineEdit *limit = fan->refusedLimit()) {
            cartInformation(this, typedNumberRefusal(limit->text()));
            return;
        }
    }
    // Asks about the grey graphs that this start would overwrite, one in friction mode and two
    // otherwise. It has to come before keepAsPrevious replaces them.
    if (!droppedRunMayGo(frictionMode ? std::vector<const QCPGraph *>{vtPlot->graph(kPreviousGraph)}
                                      : std::vector<const QCPGraph *>{xtPlot->graph(kPreviousDisplacementGraph),
                                                                      xtPlot->graph(kPreviousSpeedGraph)}))
        return;
    if (frictionMode) {
        // The last run moves to the grey graph, leaving the current one to the new run.
        keepAsPrevious(vtPlot, kRunGraph, kPreviousGraph);
    } else {
        stopTime = fan->stopTime();
        stopDisplacement = fan->stopDisplacement();
        setTrailerOperatingStatus(true);
        keepAsPrevious(xtPlot, kDisplacementGraph, kPreviousDisplacementGraph);
        keepAsPrevious(xtPlot, kSpeedGraph, kPreviousSpeedGraph);
    }
    // Makes the next sample time zero. The open selection belongs to the run before and is closed
    // along with it.
    firstIndex = -1;
    runChart()->closeSelectArea();
    // run uses the first callback to redraw the chart and the second to refresh the live speed.
    run.start(channelsOf({&xSensor, &vSensor, &aSensor}), kRateCode, [this] { plotUpdate(); },
              [this] { continuousCollectShow(); });
    // No selecting or taking of values while the run lasts; stopClicked opens selecting again.
    canAcquire = canSelect = false;
    setCartIcon(selectButton, QStringLiteral("zoon_enable"));
    setCartIcon(acquireButton, QStringLiteral("SaveToTable_disabled"));
}

// Returns at once unless a run is collecting, so the button, a limit, triggerStop and a reset may
// all call it.
void experiment5006::stopClicked()
{
    if (!run.collecting)
        return;
    // A friction run never switched the fan on, so there is nothing to switch off.
    if (!frictionMode)
        setTrailerOperatingStatus(false);
    run.stop();
    setCartIcon(selectButton, QStringLiteral("zoon_normal"));
    canSelect = true;
}

void experiment5006::plotUpdate()
{
    // Leaves it to the plot's own hints whether it repaints at once or later.
    runChart()->replot(QCustomPlot::rpRefreshHint);
}

void experiment5006::continuousCollectShow()
{
    speedValueEdit->setText(cartNumber(currentSpeed, kDecimals));
}

void experiment5006::resetExperiment()
{
    // Comes first so that the fan is off and no more samples arrive while the charts are cleared.
    stopClicked();
    clearSreenClicked();
    xtClicked();
}

void experiment5006::onAttachmentConfigure(std::vector<attachmentConfigure> list)
{
    fan->report(list);
}

void experiment5006::setTrailerOperatingStatus(bool b)
{
    fan->setRunning(b);
}

void experiment5006::measureFrictionClicked()
{
    // The mode may change only between runs. A switch in the middle would send the samples to the
    // other chart, and stopClicked would leave the fan running because it goes by frictionMode.
    if (!run.idle)
        return;
    frictionMode = !frictionMode;
    setCartIcon(frictionButton, frictionMode ? QStringLiteral("measureFriction_highlighted")
                                             : QStringLiteral("measureFriction_normal"));
    frictionButton->setText(frictionMode ? tr("退出测量") : tr("测量摩擦力"));
    vtTab->setVisible(frictionMode);
    xtTab->setVisible(!frictionMode);
    fTab->setVisible(!frictionMode);
    // The page follows the mode, as the tab of the page shown so far has just been hidden.
    if (frictionMode)
        vtClicked();
    else
        xtClicked();
}

// Shows a page together with what can be done on it: the v-t page has no table actions, and the
// fit is offered on the f page alone.
void experiment5006::showPage(Page page)
{
    chartStack->setCurrentIndex(page);
    xtTab->setStyleSheet(cartSwitchStyle(page == XtPage));
    vtTab->setStyleSheet(cartSwitchStyle(page == VtPage));
    fTab->setStyleSheet(cartSwitchStyle(page == FPage));
    calculateButton->setVisible(page != VtPage);
    deleteButton->setVisible(page != VtPage);
    clearButton->setVisible(page != VtPage);
    linearFitButton->setVisible(page == FPage);
}

void experiment5006::xtClicked()
{
    if (chartStack->currentIndex() == XtPage)
        return;
    showPage(XtPage);
    // canSelect and canAcquire are shared by the two run charts, so they must be worked out anew
    // for the one now visible.
    followSelection(xtPlot);
}

void experiment5006::vtClicked()
{
    if (chartStack->currentIndex() == VtPage)
        return;
    showPage(VtPage);
    followSelection(vtPlot);
}

void experiment5006::fClicked()
{
    if (chartStack->currentIndex() == FPage)
        return;
    showPage(FPage);
    // A line needs two points, so the icon shows whether a fit can be drawn.
    setCartIcon(linearFitButton, fPlot->graph(kPointsGraph)->dataCount() < 2 ? QStringLiteral("linearFit_enable")
                                                                              : QStringLiteral("linearFit_normal"));
}

// Sets the flags and icons from the state of a chart: an open selection allows both actions, a
// chart with data but no selection allows selecting only, and an empty one neither.
void experiment5006::followSelection(CustomPlotEx *chart)
{
    if (chart->isSelectAreaOpen()) {
        canAcquire = canSelect = true;
        showSelectionIcons(true);
        return;
    }
    canAcquire = false;
    // Graph 0 is the current run on both charts this is called with.
    canSelect = chart->graph(0)->dataCount() > 0;
    setCartIcon(acquireButton, QStringLiteral("SaveToTable_disabled"));
    setCartIcon(selectButton, canSelect ? QStringLiteral("zoon_normal") : QStringLiteral("zoon_enable"));
}

void experiment5006::showSelectionIcons(bool open)
{
    setCartIcon(selectButton, open ? QStringLiteral("zoon_Selected") : QStringLiteral("zoon_normal"));
    setCartIcon(acquireButton, open ? QStringLiteral("SaveToTable_normal") : QStringLiteral("SaveToTable_disabled"));
}

void experiment5006::selectionRectClicked()
{
    if (!canSelect)
        return;
    CustomPlotEx *chart = runChart();
    if (chart->isSelectAreaOpen())
        chart->closeSelectArea();
    else
        chart->openSelectArea();
    // Reads the state back from the chart instead of assuming that the opening or closing took
    // place.
    canAcquire = chart->isSelectAreaOpen();
    showSelectionIcons(canAcquire);
}

void experiment5006::acqurieValueClicked()
{
    if (!canAcquire)
        return;
    if (frictionMode)
        acquireFrictionValue();
    else
        acquireWindValue();
}

// Takes af as the slope of the selected speeds and the friction from it. Both entries are checked
// first, so a refusal leaves the old values standing.
void experiment5006::acquireFrictionValue()
{
    if (!cartPositiveNumber(massEdit)) {
        cartInformation(this, tr("请输入小车质量"));
        return;
    }
    const std::optional<stretch> s = stretchOf(vtPlot->selectAreaData(kRunGraph));
    if (!s) {
        cartInformation(this, tr("请正确选区"));
        return;
    }
    const double af = s->slope();
    afEdit->setText(cartNumber(af, kDecimals));
    // The mass is in grams, hence the division by 1000: 500 g and af = -0.2 give -0.100 N. The
    // sign stays, as the cart slows down.
    fEdit->setText(cartNumber(typedNumber(massEdit->text()) * af / 1000, kDecimals));
}

void experiment5006::acquireWindValue()
{
    // Evaluated in one go, then reported one at a time: the first missing entry gives its message
    // and ends the attempt. Nothing has been written at that point.
    const std::pair<bool, QString> needed[] = {
        {typedNumberOrNone(afEdit->text()).has_value(), tr("请计算摩擦加速af的值")},
        {typedNumberOrNone(fan->windSpeedEdit()->text()).has_value(), tr("请输入风速")},
        {cartPositiveNumber(massEdit).has_value(), tr("请输入小车质量")}};
    for (const auto &[typed, message] : needed) {
        if (!typed) {
            cartInformation(this, message);
            return;
        }
    }
    // Uses the speed curve of the selection, so the slope is an acceleration and the mean is the
    // cart's average speed.
    const std::optional<stretch> s = stretchOf(xtPlot->selectAreaData(kSpeedGraph));
    if (!s) {
        cartInformation(this, tr("请正确选区"));
        return;
    }
    // Looks for the first free column. take is called only if there is one, and it must choose the
    // same column, because the values are written to the number found here.
    int set = 0;
    while (set < kColumns && dataSets->taken(set))
        ++set;
    // With all five columns taken nothing is stored; the user has to delete one first.
    if (set < kColumns) {
        dataSets->take();
        dataSets->setText(set, WindSpeed, cartNumber(typedNumber(fan->windSpeedEdit()->text()), kDecimals));
        dataSets->setText(set, MeanSpeed, cartNumber(s->mean, kDecimals));
        dataSets->setText(set, Acceleration, cartNumber(s->slope(), kDecimals));
    }
    setCartIcon(calculateButton, QStringLiteral("calculaBtn_normal"));
}

void experiment5006::calculateClicked()
{
    if (frictionMode)
        return;
    calculateTable();
    // Runs even if calculateTable gave up for lack of an entry; the chart then shows the columns
    // calculated earlier.
    plotForceAgainstSpeed();
}

bool experiment5006::hasFrictionAndMass()
{
    // An empty text is the only invalid state here, since the field is written by
    // acquireFrictionValue with a formatted number.
    if (afEdit->text().isEmpty()) {
        cartInformation(this, tr("请计算摩擦加速af的值"));
        return false;
    }
    if (!cartPositiveNumber(massEdit)) {
        cartInformation(this, tr("请输入小车质量"));
        return false;
    }
    return true;
}

void experiment5006::calculateTable()
{
    if (!hasFrictionAndMass())
        return;
    // From here on kilograms. af is read back from the field and so carries its three decimals.
    const double kg = typedNumber(massEdit->text()) / 1000;
    const double af = typedNumber(afEdit->text());
    for (int set = 0; set < kColumns; ++set) {
        // A column that already has a resultant force is left alone. A later change of mass or af
        // therefore affects new columns only, and each one keeps the values it was calculated
        // with.
        if (!dataSets->taken(set) || !dataSets->text(set, Resultant).isEmpty())
            continue;
        const std::optional<double> wind = typedNumberOrNone(dataSets->text(set, WindSpeed));
        const std::optional<double> mean = typedNumberOrNone(dataSets->text(set, MeanSpeed));
        if (!wind || !mean)
            continue;
        const double a = typedNumber(dataSets->text(set, Acceleration));
        // The square of the wind's speed relative to the cart: wind 3 and mean 0.5 give 2.5
        // squared, 6.250.
        dataSets->setText(set, RelativeSquare, cartNumber((*wind - *mean) * (*wind - *mean), kDecimals));
        // With 0.5 kg, a = 0.3 and af = -0.2 the resultant is 0.150 N and the thrust below 0.5 *
        // (0.3 + 0.2) = 0.250 N.
        dataSets->setText(set, Resultant, cartNumber(kg * a, kDecimals));
        // The fan's thrust: the resultant force less the friction f = m·af
        // (af the coasting cart's deceleration, negative), so |f| is added.
        dataSets->setText(set, Thrust, cartNumber(kg * (a - af), kDecimals));
    }
}

void experiment5006::plotForceAgainstSpeed()
{
    // Must be read before the line is emptied two statements further on; it tells whether the user
    // had asked for a fit.
    const bool fitted = fPlot->graph(kLineGraph)->dataCount() > 0;
    fPlot->graph(kPointsGraph)->data()->clear();
    fPlot->graph(kLineGraph)->data()->clear();
    for (int set = 0; set < kColumns; ++set) {
        const std::optional<double> x = typedNumberOrNone(dataSets->text(set, RelativeSquare));
        const std::optional<double> y = typedNumberOrNone(dataSets->text(set, Thrust));
        // Columns not calculated yet lack these cells and give no point.
        if (x && y)
            fPlot->graph(kPointsGraph)->addData(*x, *y);
    }
    fPlot->rescaleAxes();
    for (QCPAxis *axis : {fPlot->xAxis, fPlot->yAxis}) {
        const QCPRange range = axis->range();
        // Points from 2 to 4 have a width of 2, so the axis runs from 2 - 10 = -8 to 4 + 10 = 14.
        axis->setRange(range.lower - kPlotWidening * range.size(), range.upper + kPlotWidening * range.size());
    }
    const bool enough = fPlot->graph(kPointsGraph)->dataCount() >= 2;
    setCartIcon(linearFitButton, enough ? QStringLiteral("linearFit_normal") : QStringLiteral("linearFit_enable"));
    // Draws the line again for the new points, provided there was one and two points remain.
    if (fitted && enough)
        oneFitClicked();
    fPlot->replot();
}

void experiment5006::oneFitClicked()
{
    // Redraws on every result except a failed fit.
    if (fitStraightLine(this, fPlot, 2) != cartFit::Failed)
        fPlot->replot();
}

// Frees the chosen column, if there is one. Its point stays on the f chart until Calculate
// rebuilds the graph from the table.
void experiment5006::deleteClicked()
{
    const int set = dataSets->currentSet();
    if (set >= 0)
        dataSets->release(set);
}

void experiment5006::clearSreenClicked()
{
    // The confirmation is asked for only if clearing is allowed.
    if (!run.clearAllowed || !clearingConfirmed())
        return;
    dataSets->releaseAll();
    for (CustomPlotEx *chart : {xtPlot, vtPlot, fPlot})
        clearCartPlot(chart, kStartKeys, kStartValues);
    // An open selection on the x-t chart would refer to points that are gone, and taking values
    // from it must end too.
    if (xtPlot->isSelectAreaOpen()) {
        xtPlot->closeSelectArea();
        setCartIcon(acquireButton, QStringLiteral("SaveToTable_disabled"));
        canAcquire = false;
    }
    vtPlot->closeSelectArea();
    // There is no run left to select from; the next stopClicked sets this again.
    canSelect = false;
    setCartIcon(selectButton, QStringLiteral("zoon_enable"));
    speedValueEdit->setText(cartNumber(0, kDecimals));
    // With af and the mass emptied, a friction run has to be evaluated again before a wind run can
    // be stored.
    for (QLineEdit *field : {fan->windSpeedEdit(), massEdit, afEdit, fEdit})
        field->clear();
    pointsCleared();
}
