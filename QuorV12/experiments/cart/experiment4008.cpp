/*
 * Drives one force-and-speed run of a cart and turns a selected stretch of it into a table column.
 * startClicked resets the run's state and starts it; continuouslyCollectData then appends readings
 * to two curves until both have passed the last sample index, and emits triggerStop, which arrives
 * in stopClicked. Afterwards selectionRectClicked opens a selection on the plot, and
 * acqurieValueClicked reads the points inside it, computes momenta and impulse and fills a data
 * set. The flags in run decide which of these steps is open at a given moment.
 */
#include "experiment4008.h"

#include "cartconduct.h"
#include "moviraexpmanagement.h"
#include "qanimationstackedwidget.h"
#include "moviraitemdelegatex.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "shell/base/logcategories.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>


namespace {

constexpr int kId = 4008;
constexpr int kRateCode = 5;
constexpr double kSampleMs = 0.4; // the cart samples every 0.4 ms with this window's words
// The last index still drawn: 2500 * 0.4 ms = 1000 ms. Index 2501 is the first that ends a curve.
constexpr double kLastIndex = 2500; // one second of samples
// These four numbers are the order in which buildWindow adds the graphs to curvePlot, so the two
// must change together.
constexpr int kForceGraph = 0;
constexpr int kSpeedGraph = 1;
constexpr int kPreviousForceGraph = 2;
constexpr int kPreviousSpeedGraph = 3;
// Row numbers of dataTable, in the order of the rows array in buildTable. A row moved in one has
// to move in the other.
enum Row { V1, V2, Mass, P1, P2, MomentumChange, Impulse };
const QCPRange kStartKeys(0, 20);
const QCPRange kStartValues(-10, 2);

// The lambda runs while static objects are initialised, so the experiment is registered without a
// call from elsewhere.
[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment4008; });
    return true;
}();

} // namespace

// Members are initialised in the order the class declares them, not in the order written here. run
// and dataSets take the buttons, the plot and the table by pointer, so those have to stay declared
// ahead of them.
experiment4008::experiment4008(QWidget *parent)
    : experimentWidget(kId, parent),
      calibrateButton(cartNamed(cartToolButton(tr("校准"), QStringLiteral("calibrat_normal")), "calibrateButton")),
      startButton(cartNamed(cartToolButton(tr("开始"), QStringLiteral("start_normal")), "startButton")),
      stopButton(cartNamed(cartToolButton(tr("停止"), QStringLiteral("stop_enable")), "stopButton")),
      selectAreaButton(cartNamed(cartToolButton(tr("选区"), QStringLiteral("zoon_enable")), "selectAreaButton")),
      acquireButton(
          cartNamed(cartToolButton(tr("取值"), QStringLiteral("SaveToTable_disabled")), "acquireButton")),
      deleteButton(cartNamed(cartToolButton(tr("删除"), QStringLiteral("delete_normal")), "deleteButton")),
      clearButton(cartNamed(cartToolButton(tr("清屏"), QStringLiteral("clearBtn_normal")), "clearButton")),
      curvePlot(cartNamed(new CustomPlotEx, "curvePlot")),
      dataTable(cartNamed(new QTableWidget(7, 6), "dataTable")),
      run(this, {startButton, stopButton, clearButton, selectAreaButton, acquireButton}, curvePlot),
      dataSets(dataTable, Qt::Horizontal, 1, 5)
{
    buildWindow();
    connect(calibrateButton, &QToolButton::clicked, this, &experiment4008::calibrationZero);
    connect(startButton, &QToolButton::clicked, this, &experiment4008::startClicked);
    connect(stopButton, &QToolButton::clicked, this, &experiment4008::stopClicked);
    connect(selectAreaButton, &QToolButton::clicked, this, &experiment4008::selectionRectClicked);
    connect(acquireButton, &QToolButton::clicked, this, &experiment4008::acqurieValueClicked);
    connect(deleteButton, &QToolButton::clicked, this, &experiment4008::deleteClicked);
    connect(clearButton, &QToolButton::clicked, this, &experiment4008::clearSreenClicked);
    // The end of the recording takes the same path as a click on Stop.
    connect(this, &experiment4008::triggerStop, this, &experiment4008::stopClicked);
}

void experiment4008::buildWindow()
{
    const cartLiveBar force = makeCartLiveBar(tr("实时力") + QStringLiteral(" F="), tr("N"), 4, {0, 10, 0, 10});
    const cartLiveBar speed =
        makeCartLiveBar(tr("实时速度") + QStringLiteral(" V="), tr("m/s"), 4, {0, 10, 0, 10});
    speed.caption->setWordWrap(true);
    forceValueEdit = cartNamed(force.value, "forceValueEdit");
    speedValueEdit = cartNamed(speed.value, "speedValueEdit");
    auto *bars = new QVBoxLayout;
    bars->setSpacing(5);
    bars->setContentsMargins(10, 0, 20, 0);
    bars->addWidget(force.panel);
    bars->addWidget(speed.panel);
    buildTable();
    auto *left = new QVBoxLayout;
    left->setSpacing(10);
    left->setContentsMargins(0, 0, 0, 0);
    left->addLayout(bars, 1);
    left->addWidget(dataTable, 3);

    const QString white = QStringLiteral("color:#ffffff;");
    auto *interval = new QLineEdit(QLocale().toString(kSampleMs, 'g', 6) + QStringLiteral("ms"));
    cartNamed(interval, "intervalEdit");
    // The field just displays kSampleMs; nothing reads it back, so editing is switched off.
    interval->setEnabled(false);
    interval->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#000000;"));
    interval->setAlignment(Qt::AlignCenter);
    setCartFont(interval, 15);
    massEdit = cartNamed(
        cartInput(QStringLiteral("280"), 15),
        "massEdit");
    auto *settings = new QHBoxLayout;
    settings->setSpacing(5);
    settings->setContentsMargins(10, 0, 0, 10);
    settings->addStretch(1);
    settings->addWidget(cartLabel(tr("采集频率"), 12, Qt::AlignRight, white));
    settings->addWidget(interval);
    settings->addStretch(1);
    settings->addWidget(cartLabel(tr("小车质量"), 12, Qt::AlignRight, white));
    settings->addWidget(massEdit);
    settings->addWidget(cartLabel(tr("g"), 12, Qt::AlignLeft, white));

    styleCartPlot(curvePlot, tr("t(ms)"), tr("v(m/s)") + tr("F(N)"), kStartKeys, kStartValues);
    curvePlot->legend->setVisible(true);
    curvePlot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    addCartGraph(curvePlot, QColor(255, 0, 0), cartGraphStyle::LineAndDiscs, tr("力-F"));
    addCartGraph(curvePlot, kCartYellow, cartGraphStyle::LineAndDiscs, tr("速度-v"));
    // The grey pair becomes graphs 2 and 3, for the run before the current one, and lies beneath
    // the coloured curves so that it does not cover them.
    for (int previous = 0; previous < 2; ++previous)
        placeBeneath(curvePlot, addCartGraph(curvePlot, QColor(169, 169, 169), cartGraphStyle::LineAndDiscs));
    auto *right = new QVBoxLayout;
    right->setSpacing(10);
    right->setContentsMargins(0, 15, 0, 0);
    right->addWidget(curvePlot, 12);
    right->addLayout(settings, 1);

    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(15);
    content->setContentsMargins(15, 5, 8, 15);
    content->addLayout(left, 1);
    content->addLayout(right, 2);

    QHBoxLayout *toolbar = addCartToolbar(bottomStack, 20);
    for (QToolButton *button : {calibrateButton, startButton, stopButton, selectAreaButton, acquireButton,
                                deleteButton})
        toolbar->addWidget(button);
    toolbar->addStretch(2);
    toolbar->addWidget(clearButton);
}

// Column 0 holds the captions and columns 1 to 5 one data set each, matching the first column and
// the count given to dataSets in the constructor.
void experiment4008::buildTable()
{
    dataTable->setHorizontalHeaderLabels({tr("数据序号"), QStringLiteral("1"), QStringLiteral("2"),
                                          QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    styleCartTable(dataTable);
    dataTable->verticalHeader()->setVisible(false);
    dataTable->setSelectionBehavior(QAbstractItemView::SelectColumns);
    dataTable->setItemDelegate(new moviraItemDelegateX(1, dataTable));
    const QColor blue(20, 102, 152);
    const QColor orange(230, 103, 38);
    const struct
    {
        QString caption;
        QColor captionColour;
        QColor cellColour; // invalid: the table's own
    } rows[] = {
        {QStringLiteral("V1\n") + tr("(m/s)"), blue, {}},
        {QStringLiteral("V2\n") + tr("(m/s)"), blue, {}},
        {tr("m\n(g)"), blue, {}},
        {tr("p\u2081\n(N\u2219s)"), blue, {}},
        {tr("p\u2082\n(N\u2219s)"), blue, {}},
        {tr("\u2206p\n(N\u2219s)"), orange, QColor(251, 229, 214)},
        {tr("I\n(N\u2219s)"), orange, QColor(248, 203, 173)},
    };
    // rows is indexed up to the table's own row count, so its seven entries must match the 7 rows
    // given to QTableWidget; a further table row would read past the array.
    for (int row = 0; row < dataTable->rowCount(); ++row) {
        auto *caption = new QTableWidgetItem(rows[row].caption);
        caption->setFlags(Qt::NoItemFlags);
        caption->setTextAlignment(Qt::AlignCenter);
        caption->setBackground(rows[row].captionColour);
        caption->setForeground(Qt::white);
        dataTable->setItem(row, 0, caption);
        for (int column = 1; column < dataTable->columnCount(); ++column) {
            // QTableWidget::item returns null for a cell that has no item, so the cells of the
            // data columns must exist before this loop.
            QTableWidgetItem *cell = dataTable->item(row, column);
            cell->setForeground(Qt::black);
            if (rows[row].cellColour.isValid())
                cell->setBackground(rows[row].cellColour);
        }
    }
    dataTable->setCurrentCell(0, 1);
}

void experiment4008::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                               QString unit)
{
    qCDebug(lcQuorExperiments) << "experiment4008 sensorCon sID:" << sID << ",vChannel:" << vChannel
                               << ",vName:" << vName;
    switch (keepCartSensor(xSensor, vSensor, &fSensor, deviceMac, sID, channel, vChannel, vName, unit)) {
    case cartArrival::AlreadyKept:
        return;
    case cartArrival::PairCompleted:
        return initExperimentParameter();
    case cartArrival::Kept:
    case cartArrival::OtherType:
        break;
    }
    // startClicked refuses while run.idle is false, so holding a force sensor is what opens the
    // way to a run here.
    if (fSensor)
        run.idle = true;
}

void experiment4008::sensorDis(QString vName)
{
    qCDebug(lcQuorExperiments) << "experiment4008 sensorDis:" << vName;
    dropFirstOf({&vSensor, &xSensor, &fSensor}, vName);
}

void experiment4008::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    // The sensors may have arrived before the window was shown, in which case
    // initExperimentParameter returned early; this call makes up for it.
    if (takeFirstShow())
        initExperimentParameter();
}

void experiment4008::initExperimentParameter()
{
    // Setup needs a shown window and both the x and v sensors. The force sensor is not required at
    // this point and goes along as a pointer.
    if (isHidden() || !xSensor || !vSensor)
        return;
    prepareCart(this, *cartSetupOf(kId), channelsOf({&xSensor, &vSensor}), fSensor.get());
    qCDebug(lcQuorExperiments) << "experiment4008::initExperimentParameter";
}

// Feeds the live fields from single readings; the curves are untouched. A force reading also
// leaves its AD value with zero, the object calibrationZero works through.
void experiment4008::singleData(QString vName, double value, int AD)
{
    const double hundredths = floorDecimals(value, 2);
    if (vSensor.is(vName)) {
        speedValueEdit->setText(cartNumber(hundredths, 2));
    } else if (fSensor.is(vName)) {
        forceValueEdit->setText(cartNumber(hundredths, 2));
        zero.remember(AD);
    }
}

void experiment4008::continuouslyCollectData(QString vName, double key, double value)
{
    if (run.idle)
        return;
    // A sample up to kLastIndex is drawn and remembered for the live field, a later one merely
    // leaves its index in endIndex. Index 250 is drawn at 100 ms; index 2501 draws nothing.
    const auto record = [&](int graph, double &endIndex, double &last) {
        if (!plotting)
            return;
        if (key > kLastIndex) {
            endIndex = key;
            return;
        }
        addRunPoint(curvePlot, graph, key * kSampleMs, value);
        last = value;
    };
    if (vSensor.is(vName))
        record(kSpeedGraph, speedEndIndex, lastSpeed);
    else if (fSensor.is(vName))
        record(kForceGraph, forceEndIndex, lastForce);
    // Force and speed arrive in separate calls, so one curve can be finished while the other still
    // lacks samples. Clearing plotting before the signal keeps later readings from emitting it
    // again.
    if (plotting && forceEndIndex > kLastIndex && speedEndIndex > kLastIndex) {
        plotting = false;
        emit triggerStop();
    }
}

void experiment4008::startClicked()
{
    // The tests run left to right and stop at the first that refuses, so the check on the grey
    // curves comes up just when a run could otherwise begin.
    if (refusedWithoutLogger() || !run.idle
        || !droppedRunMayGo({curvePlot->graph(kPreviousForceGraph), curvePlot->graph(kPreviousSpeedGraph)}))
        return;
    // Below every index a run counts to, so the end test fails until this run's own samples pass
    // 2500. Values left from the last run, such as 2501 for both, would end the new run at its
    // first force or speed reading.
    forceEndIndex = speedEndIndex = -1;
    const std::vector<int> channels = channelsOf({&vSensor, &xSensor, &fSensor});
    keepAsPrevious(curvePlot, kForceGraph, kPreviousForceGraph);
    keepAsPrevious(curvePlot, kSpeedGraph, kPreviousSpeedGraph);
    plotting = true;
    lastForce = lastSpeed = 0;
    qCDebug(lcQuorExperiments) << "experiment4008::startClicked vCList:" << channels;
    // Samples come every 0.4 ms, so the data handler just stores them; redrawing and the live
    // fields are left to these two callbacks.
    run.start(channels, kRateCode, [this] { plotUpdate(); }, [this] { continuousCollectShow(); });
}

void experiment4008::stopClicked()
{
    // plotting falls when run.stop returns true; otherwise it keeps its value.
    if (run.stop())
        plotting = false;
}

void experiment4008::plotUpdate()
{
    curvePlot->replot(QCustomPlot::rpRefreshHint);
}

void experiment4008::continuousCollectShow()
{
    // These are the last drawn samples, not the last received: past the end of the second they no
    // longer change.
    forceValueEdit->setText(cartNumber(lastForce, 2));
    speedValueEdit->setText(cartNumber(lastSpeed, 2));
}

void experiment4008::selectionRectClicked()
{
    run.toggleSelection();
}

void experiment4008::acqurieValueClicked()
{
    if (!run.selecting)
        return;
    // The mass is checked before the selection is read, so a missing one is reported while the
    // selected area stays open for another try.
    const std::optional<double> typed = cartMass(massEdit);
    if (!typed)
        return cartInformation(this, tr("请输入小车质量"));
    const double grams = *typed;
    const QMap<double, double> force = curvePlot->selectAreaData(kForceGraph);
    const QMap<double, double> speed = curvePlot->selectAreaData(kSpeedGraph);
    if (force.isEmpty() || speed.isEmpty())
        return;
    // QMap keeps its keys sorted, here the time in ms, so first and last are the speeds at the
    // left and right end of the selection.
    const double v1 = speed.first();
    const double v2 = speed.last();
    // A steady 2 N over 100 ms has an area of 200, which becomes 0.2 N·s.
    const double impulse = areaUnderCurveUniform(force) / 1000; // N·ms to N·s
    // The typed mass is in grams: 280 g at 0.5 m/s gives 0.5 * 280 / 1000 = 0.14 N·s.
    const double p1 = v1 * grams / 1000;
    const double p2 = v2 * grams / 1000;
    // take comes after the last early return, so a refused attempt uses up no column.
    const int set = dataSets.take();
    dataSets.setText(set, V1, cartNumber(v1, 2));
    dataSets.setText(set, V2, cartNumber(v2, 2));
    dataSets.setText(set, Mass, massEdit->text());
    dataSets.setText(set, P1, cartNumber(p1, 2));
    dataSets.setText(set, P2, cartNumber(p2, 2));
    // The difference is taken before rounding, so it can be 0.01 off the cells above it: 0.144 and
    // 0.296 show as 0.14 and 0.30, while 0.152 shows as 0.15.
    dataSets.setText(set, MomentumChange, cartNumber(p2 - p1, 2));
    dataSets.setText(set, Impulse, cartNumber(impulse, 2));
    // run.selecting was true at the top, so this toggle closes the selection.
    selectionRectClicked();
}

void experiment4008::deleteClicked()
{
    dataSets.releaseCurrent();
}

void experiment4008::clearSreenClicked()
{
    // clearAllowed is tested first, so no confirmation is requested while clearing is barred.
    if (!run.clearAllowed || !clearingConfirmed())
        return;
    dataSets.releaseAll();
    clearCartPlot(curvePlot, kStartKeys, kStartValues);
    run.cleared();
    forceValueEdit->setText(cartNumber(0, 2));
    speedValueEdit->setText(cartNumber(0, 2));
    massEdit->clear();
    pointsCleared();
}

void experiment4008::resetExperiment()
{
    // Stopping comes first so that no sample of a running experiment lands in a plot just cleared.
    // Setting clearAllowed then passes the first guard of clearSreenClicked; clearingConfirmed is
    // still consulted.
    stopClicked();
    run.clearAllowed = true;
    clearSreenClicked();
}

void experiment4008::calibrationZero()
{
    zero.calibrate(fSensor);
}
