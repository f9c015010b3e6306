/*
 * Runs a fan-force page from live sensor readings to fitted charts. Start copies the fan's limits
 * and empties the sample store; readings then arrive one by one, are turned in sign and timed from
 * the run's first sample, and the late force readings are kept. A run ends in stopClicked, which
 * writes the last kept force and the typed wind speed into a table column. From there on the
 * table's text is the source: Calculate fills in the powers, and charts and fits are rebuilt from
 * the cells, so typed values count like measured ones.
 */
#include "experiment5005.h"

#include "cartconduct.h"
#include "cartfan.h"
#include "frictionbalancer.h"
#include "moviraexpmanagement.h"
#include "moviraitemdelegate.h"
#include "qanimationstackedwidget.h"
#include "workspeedplots.h"

#include "charts/customplotex.h"
#include "experiments/kit/plotranges.h"
#include "shell/base/logcategories.h"
#include "shell/base/typednumbers.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kId = 5005;
// Tied to kSampleInterval: a run is started with this code, and its sample indices become seconds
// through that interval. Changing one without the other stretches or shrinks the time axis.
constexpr int kRateCode = 5;
constexpr double kSampleInterval = 0.05; // s per sample index at that code
constexpr double kRunSeconds = 10;       // a run's length
// With 0.05 s per index, 5 s is 100 indices after the first sample and the run's end at 10 s is
// 200 indices after it.
constexpr double kForceFrom = 5;         // s from which the force is kept
constexpr int kFrictionDecimals = 1;     // the cut of the friction dialog's speeds
constexpr int kDecimals = 3;
constexpr int kColumns = 5;
constexpr int kPointsGraph = 0;
constexpr int kLineGraph = 1;
const QCPRange kStartKeys(0, 2);
const QCPRange kStartValues(0, 2.5);

// The variable exists for the side effect of its initialiser, which registers the factory during
// static initialisation. Nothing reads it, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment5005; });
    return true;
}();

} // namespace

// The buttons are declared before run in the class, so they already exist when run receives them.
experiment5005::experiment5005(QWidget *parent)
    : experimentWidget(kId, parent),
      balanceButton(cartNamed(cartToolButton(tr("平衡摩擦力"), QStringLiteral("blance_normal")), "balanceButton")),
      calibrateButton(cartNamed(cartToolButton(tr("校准"), QStringLiteral("calibrat_normal")), "calibrateButton")),
      startButton(cartNamed(cartToolButton(tr("开始"), QStringLiteral("start_normal")), "startButton")),
      stopButton(cartNamed(cartToolButton(tr("停止"), QStringLiteral("stop_enable")), "stopButton")),
      calculateButton(
          cartNamed(cartToolButton(tr("计算"), QStringLiteral("calculaBtn_enable")), "calculateButton")),
      linearFitButton(
          cartNamed(cartToolButton(tr("一次拟合"), QStringLiteral("linearFit_enable")), "linearFitButton")),
      deleteButton(cartNamed(cartToolButton(tr("删除"), QStringLiteral("delete_normal")), "deleteButton")),
      clearButton(cartNamed(cartToolButton(tr("清屏"), QStringLiteral("clearBtn_normal")), "clearButton")),
      fan(new cartFan(this)), friction(new frictionBalancer(this, kFrictionDecimals)),
      run(this, {startButton, stopButton, clearButton})
{
    setLogoVisible(false);
    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(10);
    content->setContentsMargins(10, 10, 20, 50);
    // buildLeftColumn creates dataTable and buildCharts fills views. Both calls must stay ahead of
    // the connections below, which use those pointers.
    content->addWidget(buildLeftColumn(), 1);
    content->addWidget(buildCharts(), 2);
    buildToolbar();

    connect(dataTable, &QTableWidget::cellPressed, this, &experiment5005::tCurrentCellChanged);
    connect(dataTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &experiment5005::tsectionClicked);
    connect(startButton, &QToolButton::clicked, this, &experiment5005::startClicked);
    connect(stopButton, &QToolButton::clicked, this, &experiment5005::stopClicked);
    connect(calculateButton, &QToolButton::clicked, this, &experiment5005::calculateClicked);
    connect(linearFitButton, &QToolButton::clicked, this, &experiment5005::oneFitClicked);
    connect(clearButton, &QToolButton::clicked, this, &experiment5005::clearSreenClicked);
    connect(deleteButton, &QToolButton::clicked, this, &experiment5005::deleteClicked);
    connect(balanceButton, &QToolButton::clicked, this, &experiment5005::balanceFrictionClicked);
    connect(calibrateButton, &QToolButton::clicked, this, &experiment5005::calibrationZero);
    connect(views[0], &QToolButton::clicked, this, &experiment5005::vButton1Clicked);
    connect(views[1], &QToolButton::clicked, this, &experiment5005::vButton2Clicked);
    connect(views[2], &QToolButton::clicked, this, &experiment5005::vButton3Clicked);
    connect(views[3], &QToolButton::clicked, this, &experiment5005::vButton4Clicked);
    connect(this, &experiment5005::triggerStop, this, &experiment5005::stopClicked);
}

experiment5005::~experiment5005() = default;

// Puts the live force bar, the table and the fan's panels into one column in the height ratio
// 1:5:2. The wind speed field belongs to cartFan and is only placed here; startClicked and
// acqurieValueClicked read it through the same accessor.
QWidget *experiment5005::buildLeftColumn()
{
    const cartLiveBar live = makeCartLiveBar(tr("实时力") + QStringLiteral("="), tr("N"), 3, {5, 10, 5, 10});
    forceValueEdit = cartNamed(live.value, "forceValueEdit");
    forceValueEdit->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#666666;"));
    forceValueEdit->setText(cartNumber(0, kDecimals));

    const QString white = QStringLiteral("color:#ffffff;");
    auto *fanRow = new QHBoxLayout;
    fanRow->addWidget(fan->powerPanel(), 3);
    fanRow->addWidget(fan->stopPanel(), 1);
    auto *windRow = new QHBoxLayout;
    windRow->addWidget(cartLabel(tr("风速"), 12, Qt::AlignRight, white), 1);
    windRow->addWidget(fan->windSpeedEdit(), 2);
    windRow->addWidget(cartLabel(tr("m/s"), 12, Qt::AlignLeft, white), 1);
    windRow->addStretch(2);
    auto *fanPanel = new QVBoxLayout;
    fanPanel->addLayout(fanRow);
    fanPanel->addLayout(windRow);

    auto *column = new QWidget;
    auto *left = new QVBoxLayout(column);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(live.panel, 1);
    left->addWidget(buildTable(), 5);
    left->addLayout(fanPanel, 2);
    return column;
}

QWidget *experiment5005::buildTable()
{
    // Rows is the enum's last value and so the number of real rows, 5. With the caption column in
    // front, the table has 6 columns.
    dataTable = cartNamed(new QTableWidget(Rows, 1 + kColumns), "dataTable");
    dataTable->setHorizontalHeaderLabels({tr("数据序号"), QStringLiteral("1"), QStringLiteral("2"),
                                          QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    styleCartTable(dataTable);
    dataTable->verticalHeader()->setVisible(false);
    dataTable->setSelectionBehavior(QAbstractItemView::SelectColumns);
    // A pupil may type values in as well; only an acquisition takes a column.
    dataTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed);
    dataTable->setItemDelegateForColumn(0, new moviraItemDelegate(1, dataTable));
    // The captions must stand in the order of the Row enum, because the other methods address the
    // cells by those values.
    const QString captions[Rows] = {tr("F(N)"), tr("v(m/s)"), tr("\u221Av\n(\u221Am/s)"), tr("v\u00B2\n(m/s)\u00B2"),
                                    tr("v\u00B3\n(m/s)\u00B3")};
    for (int row = 0; row < Rows; ++row) {
        auto *caption = new QTableWidgetItem(captions[row]);
        // Without flags a caption can be neither selected nor edited, so the edit triggers set
        // above reach the data columns alone.
        caption->setFlags(Qt::NoItemFlags);
        caption->setTextAlignment(Qt::AlignCenter);
        dataTable->setItem(row, 0, caption);
    }
    fitCaptionRows(dataTable);
    // The 1 leaves the caption column out of the data sets; sets are counted from 0 while table
    // columns with data start at 1.
    dataSets.emplace(dataTable, Qt::Horizontal, 1, kColumns);
    // Agrees with the initial value of currentColumn.
    dataTable->setCurrentCell(0, 1);
    return dataTable;
}

// Builds four pages whose index ties everything together: charts[i], views[i], the page of
// chartStack and the entry i of chartRows in updateCustomPlot mean the same plot. Reordering one
// of these lists requires reordering the others.
QWidget *experiment5005::buildCharts()
{
    const QString captions[] = {QStringLiteral("F-\u221Av"), QStringLiteral("F-v"), QStringLiteral("F-v\u00B2"),
                                QStringLiteral("F-v\u00B3")};
    const QString keyLabels[] = {tr("\u221Av(\u221A(%1))").arg(tr("m/s")), tr("v(m/s)"),
                                 tr("v\u00B2(m\u00B2/s\u00B2)"), tr("v\u00B3(m\u00B3/s\u00B3)")};
    const char *names[] = {"fSqrtvPlot", "fvPlot", "fv2Plot", "fv3Plot"};
    auto *switches = new QHBoxLayout;
    switches->setSpacing(5);
    switches->setContentsMargins(0, 0, 0, 0);
    chartStack = cartNamed(new QStackedWidget, "chartStack");
    for (int page = 0; page < int(charts.size()); ++page) {
        views[page] = cartSwitchButton(captions[page], 18);
        views[page]->setObjectName(QStringLiteral("vButton%1").arg(page + 1));
        // Page 0 is marked as chosen because a QStackedWidget shows the first page added to it.
        views[page]->setStyleSheet(cartSwitchStyle(page == 0));
        switches->addWidget(views[page], 1);
        charts[page] = cartNamed(new CustomPlotEx, names[page]);
        styleWorkPlot(charts[page], keyLabels[page], tr("F(N)"));
        chartStack->addWidget(charts[page]);
    }
    switches->addStretch(4);
    // On the F-√v chart the line has discs too and lies beneath the points.
    SmoothGraph *rootLine = charts[0]->graph(kLineGraph);
    rootLine->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    placeBeneath(charts[0], rootLine);

    return cartPlotColumn(switches, chartStack);
}

void experiment5005::buildToolbar()
{
    QHBoxLayout *toolbar = addCartToolbar(bottomStack, 20, {0, 0, 50, 0});
    toolbar->addStretch(1);
    for (QToolButton *button : {balanceButton, calibrateButton, startButton, stopButton, calculateButton,
                                linearFitButton, deleteButton, clearButton})
        toolbar->addWidget(button);
}

void experiment5005::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                               QString unit)
{
    qCDebug(lcQuorExperiments).noquote() << "experiment5005::sensorCon:" << sID << "," << vName;
    // Offers the arriving sensor to the three records. The work below goes on only for a new
    // arrival that leaves all three filled, so the order in which the sensors report does not
    // matter.
    const cartArrival arrival = keepCartSensor(xSensor, vSensor, &fSensor, deviceMac, sID, channel, vChannel, vName, unit);
    if (arrival == cartArrival::AlreadyKept || arrival == cartArrival::OtherType || !xSensor || !vSensor || !fSensor)
        return;
    // A sensor that comes back during a run must not make the page idle, or startClicked would
    // accept a second start.
    run.idle = !run.collecting;
    prepareCartSensors();
}

void experiment5005::sensorDis(QString vName)
{
    dropFirstOf({&xSensor, &vSensor, &fSensor}, vName);
}

// Catches up on the set-up when the sensors were known before the page was shown:
// prepareCartSensors does nothing on a hidden page, so the call from sensorCon had no effect then.
void experiment5005::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    if (takeFirstShow())
        prepareCartSensors();
}

void experiment5005::resizeEvent(QResizeEvent *event)
{
    experimentWidget::resizeEvent(event);
    // Each field becomes twice as high as the text 0.000 in its own font; a text 14 pixels high
    // gives a field of 28.
    for (QLineEdit *field : {forceValueEdit, fan->windSpeedEdit()})
        field->setFixedHeight(2 * QFontMetrics(field->font()).boundingRect(QStringLiteral("0.000")).height());
}

void experiment5005::prepareCartSensors()
{
    if (isHidden() || !xSensor || !vSensor || !fSensor)
        return;
    // The set-up is dereferenced without a test, so cartSetupOf must have an entry for kId. The
    // force sensor is handed over apart from the position and speed channels.
    prepareCart(this, *cartSetupOf(kId), channelsOf({&xSensor, &vSensor}), fSensor.get());
}

void experiment5005::singleData(QString vName, double value, int AD)
{
    if (!run.idle || !fSensor.is(vName))
        return;
    forceValueEdit->setText(cartNumber(-value, kDecimals));
    // The AD value is kept as it came, without the change of sign, for calibrationZero to work
    // with.
    zero.remember(AD);
}

// Handles one sample of one sensor; key is the sample index, not a time. The limits are tested
// before the force is stored, so a sample that reaches the fan's stop time is not kept.
void experiment5005::continuouslyCollectData(QString vName, double key, double value)
{
    // The cart pushes on its sensors: every reading is taken the other way round.
    const double reading = -value;
    // watch stands first so that the friction balancer gets its readings even when no run is
    // collecting. A reading it claims goes no further.
    if (friction->watch(vName, reading) || !run.collecting)
        return;
    // The first sample of whichever sensor comes first sets time zero for all three.
    if (firstIndex < 0)
        firstIndex = key;
    // With firstIndex 40, the sample with key 140 lies at (140 - 40) * 0.05 = 5 s.
    const double t = (key - firstIndex) * kSampleInterval;
    if (t >= stopTime) {
        stopClicked();
        return;
    }
    if (fSensor.is(vName)) {
        // The countdown drops the fraction: at 5.25 s there are 4.75 s left and the field shows 4.
        forceValueEdit->setText(tr("采集中...") + QString::number(int(kRunSeconds - t)));
        if (t >= kForceFrom && t <= kRunSeconds)
            forceSamples.insert(key, reading);
        // Tested after the insertion above, so the sample at exactly 10 s still becomes the last
        // one kept.
        if (t >= kRunSeconds)
            stopClicked();
    } else if (xSensor.is(vName) && reading >= stopDisplacement) {
        stopClicked();
    }
}

// Starts a run once every check has passed. The checks come before the first change of state, so a
// refused start leaves the charts, the kept samples and the fan as they were.
void experiment5005::startClicked()
{
    if (refusedWithoutLogger())
        return;
    // The wind speed is demanded now because the end of the run writes it into the table beside
    // the force.
    if (!typedNumberOrNone(fan->windSpeedEdit()->text())) {
        cartWarning(this, tr("请输入风速"));
        return;
    }
    // refusedLimit yields the field whose entry is not accepted, and null when there is nothing to
    // refuse.
    if (const QLineEdit *limit = fan->refusedLimit()) {
        cartWarning(this, typedNumberRefusal(limit->text()));
        return;
    }
    if (!run.idle)
        return;
    if (chartStack->currentIndex() != 0)
        vButton1Clicked();
    // The limits are copied for the run; editing the fan's fields while it lasts does not move
    // them.
    stopTime = fan->stopTime();
    stopDisplacement = fan->stopDisplacement();
    keepAsPrevious(charts[0], kPointsGraph, kLineGraph);
    setTrailerOperatingStatus(true);
    // Samples and time zero are reset before collection begins. With an old firstIndex of 0, a
    // first key of 300 would count as 15 s and end the run at once.
    forceSamples.clear();
    firstIndex = -1;
    // The two empty callbacks mean that nothing is drawn while the run lasts; the live field is
    // written from continuouslyCollectData instead.
    run.start(channelsOf({&vSensor, &xSensor, &fSensor}), kRateCode, {}, {});
    // For this button the icon called enable goes with the state in which Calculate does nothing,
    // and the one called normal with the state in which it acts.
    setCartIcon(calculateButton, QStringLiteral("calculaBtn_enable"));
    setCartIcon(linearFitButton, QStringLiteral("linearFit_enable"));
    measured = false;
    forceValueEdit->setText(tr("采集中..."));
}

// Ends the run from the button, from a limit or from a reset. The guard makes further calls
// harmless, which matters because samples may still ask for a stop after the first one did.
void experiment5005::stopClicked()
{
    if (!run.collecting)
        return;
    setTrailerOperatingStatus(false);
    run.stop();
    // Set even if no force was kept, so Calculate also works on values typed into the table.
    measured = true;
    setCartIcon(calculateButton, QStringLiteral("calculaBtn_normal"));
    acqurieValueClicked();
    forceValueEdit->setText(cartNumber(0, kDecimals));
}

// Stores the outcome of a run. A run stopped before 5 s has kept no force and takes no column.
void experiment5005::acqurieValueClicked()
{
    if (forceSamples.isEmpty())
        return;
    const int set = dataSets->take();
    // QMap is sorted by key, so last is the latest sample, not a mean. After a full run it is the
    // reading at about 10 s.
    dataSets->setText(set, Force, cartNumber(forceSamples.last(), kDecimals));
    dataSets->setText(set, Speed, cartNumber(typedNumber(fan->windSpeedEdit()->text()), kDecimals));
}

void experiment5005::calculateClicked()
{
    if (!measured)
        return;
    for (int set = 0; set < kColumns; ++set) {
        // Goes by the cell's content and not by whether a run filled the column; one without a
        // readable speed is left as it is.
        const std::optional<double> v = typedNumberOrNone(dataSets->text(set, Speed));
        if (!v)
            continue;
        // A negative speed has no real root, so that cell is emptied while the others are filled:
        // v = 4 gives 2.000, 16.000 and 64.000, v = -2 gives an empty cell, 4.000 and -8.000.
        dataSets->setText(set, Root, *v < 0 ? QString() : cartNumber(std::sqrt(*v), kDecimals));
        dataSets->setText(set, Square, cartNumber(*v * *v, kDecimals));
        dataSets->setText(set, Cube, cartNumber(*v * *v * *v, kDecimals));
    }
    updateCustomPlot();
    calculated = true;
    setCartIcon(linearFitButton, QStringLiteral("linearFit_normal"));
}

// Rebuilds the points of the four charts from the cells, so they carry the table's three decimals:
// for v = 2 the root is plotted at 1.414. A column without a force gives no point at all; one
// without a root is missing from the first chart only.
void experiment5005::updateCustomPlot()
{
    for (CustomPlotEx *chart : charts)
        chart->graph(kPointsGraph)->data()->clear();
    // The row each chart plots F against, in the order of the charts.
    const Row chartRows[] = {Root, Speed, Square, Cube};
    for (int set = 0; set < kColumns; ++set) {
        const std::optional<double> force = typedNumberOrNone(dataSets->text(set, Force));
        if (!force)
            continue;
        for (size_t c = 0; c < charts.size(); ++c)
            if (const std::optional<double> x = typedNumberOrNone(dataSets->text(set, chartRows[c])))
                charts[c]->addData(kPointsGraph, *x, *force);
    }
    for (CustomPlotEx *chart : charts) {
        // getValueRange reports through found whether the graph has data. An empty chart keeps its
        // axes.
        bool found = false;
        const QCPRange values = chart->graph(kPointsGraph)->getValueRange(found);
        if (found)
            widenRanges(chart->xAxis, chart->yAxis, chart->graph(kPointsGraph)->getKeyRange(found), values);
    }
    // Renews just the lines already drawn, so they follow changed points without adding a line
    // nobody asked for.
    oneFitAll();
    for (CustomPlotEx *chart : charts)
        chart->replot();
}

void experiment5005::fitCharts(bool onlyFitted)
{
    for (CustomPlotEx *chart : charts) {
        if (onlyFitted && chart->graph(kLineGraph)->dataCount() == 0)
            continue;
        // Anything but a drawn line ends the loop, and the charts after that one keep the lines
        // they have. The order of the charts array therefore matters here.
        if (fitStraightLine(this, chart, 2) != cartFit::Drawn)
            return;
        chart->replot();
    }
}

void experiment5005::oneFitClicked()
{
    if (calculated)
        fitCharts(false);
}

// Not tied to calculated, unlike the button's handler: updateCustomPlot calls it on each rebuild,
// and without existing lines it changes nothing.
void experiment5005::oneFitAll()
{
    fitCharts(true);
}

void experiment5005::deleteClicked()
{
    const int set = dataSets->currentSet();
    // A negative number means that no data set is chosen.
    if (set < 0)
        return;
    dataSets->release(set);
    // The charts are rebuilt from the remaining cells, which takes the deleted column's points
    // away.
    updateCustomPlot();
}

void experiment5005::clearSreenClicked()
{
    // The question is put only if clearing is allowed at present.
    if (!run.clearAllowed || !clearingConfirmed())
        return;
    dataSets->releaseAll();
    for (CustomPlotEx *chart : charts)
        clearCartPlot(chart, kStartKeys, kStartValues);
    forceValueEdit->setText(cartNumber(0, kDecimals));
    // Both flags fall together, so neither Calculate nor the fit acts until a new run and a new
    // calculation.
    measured = calculated = false;
    setCartIcon(calculateButton, QStringLiteral("SaveToTable_disabled"));
    setCartIcon(linearFitButton, QStringLiteral("linearFit_enable"));
    pointsCleared();
}

// Stopping comes first because it may still write a column, which the clearing then removes.
// Clearing is allowed explicitly so that clearSreenClicked does not turn back at its first test.
void experiment5005::resetExperiment()
{
    stopClicked();
    run.clearAllowed = true;
    vButton1Clicked();
    clearSreenClicked();
}

void experiment5005::calibrationZero()
{
    zero.calibrate(fSensor);
}

void experiment5005::balanceFrictionClicked()
{
    if (!xSensor || !vSensor || !fSensor)
        return;
    // The readings of this balancing run come back through continuouslyCollectData, where watch
    // picks them out.
    friction->run(xSensor.get(), vSensor.get(), channelsOf({&vSensor, &xSensor, &fSensor}), kRateCode);
}

// Logs the attachments and passes the list on to the fan. Only the first configure value is
// logged, and front may be called only on a list that is not empty.
void experiment5005::onAttachmentConfigure(std::vector<attachmentConfigure> list)
{
    for (const attachmentConfigure &entry : list)
        qCDebug(lcQuorExperiments).noquote()
            << "masterMac:" + QString::fromStdString(entry.masterMac) + ",channel:" + QString::number(entry.channel)
                   + ",id:" + QString::number(entry.id)
                   + (entry.configure.empty() ? QString() : ",configure:" + QString::number(entry.configure.front()));
    fan->report(list);
}

void experiment5005::setTrailerOperatingStatus(bool b)
{
    fan->setRunning(b);
}

// Restyles all four buttons, so exactly the one of the visible page looks chosen.
void experiment5005::showChart(int page)
{
    chartStack->setCurrentIndex(page);
    for (int p = 0; p < int(views.size()); ++p)
        views[p]->setStyleSheet(cartSwitchStyle(p == page));
}

void experiment5005::vButton1Clicked()
{
    showChart(0);
}

void experiment5005::vButton2Clicked()
{
    showChart(1);
}

void experiment5005::vButton3Clicked()
{
    showChart(2);
}

void experiment5005::vButton4Clicked()
{
    showChart(3);
}

// Caption cells are disabled and Qt reports no press for them, so the column kept here is a data
// column.
void experiment5005::tCurrentCellChanged(int, int column)
{
    currentColumn = column;
}

// Pressing the caption header while column 3 is current puts the current cell back to row 0 of
// column 3.
void experiment5005::tsectionClicked(int logicalIndex)
{
    // The caption column never becomes the current one.
    if (logicalIndex == 0)
        dataTable->setCurrentCell(0, currentColumn);
    else
        currentColumn = logicalIndex;
}
