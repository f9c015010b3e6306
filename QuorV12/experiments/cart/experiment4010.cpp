/*
 * Draws up to three runs of the cart's speed into one plot and turns a selected stretch of time
 * into one deceleration per run, written to a group of the table. Start advances runIndex, which
 * names the graph and later the table column, and fixes the sample period and limit before it
 * starts the run. Samples then arrive in continuouslyCollectData, which waits for a positive
 * position, draws the speeds and emits triggerStop at the limit, so that stopClicked ends the run.
 * After the third run starting is refused until clearing sets runIndex back to -1. The flags of
 * `run` decide which of the buttons' actions go through.
 */
#include "experiment4010.h"

#include "cartconduct.h"
#include "frictionbalancer.h"
#include "moviraexpmanagement.h"
#include "qanimationstackedwidget.h"

#include "charts/customplotex.h"
#include "shell/base/sharedtables.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kId = 4010;
constexpr int kRuns = 3;
constexpr int kGroups = 5;
constexpr int kBalanceRateCode = 4;
constexpr int kSpeedDecimals = 2; // the cut of the friction dialog's speeds
// QComboBox::addItem stores its data argument under Qt::UserRole, so the rate code is found there;
// the period takes the next role, and one entry carries both.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kPeriodRole = Qt::UserRole + 1;
const QCPRange kStartKeys(0, 2);
const QCPRange kStartValues(0, 1);

// The collection times, and the intervals with their rate codes.
constexpr int kDurations[] = {20, 40, 60};
// The code goes to run.start; the period turns sample counts into seconds. Both must describe the
// same interval, or the time axis and the run's length would be wrong.
const struct
{
    int ms;
    int code;
    double period;
} kIntervals[] = {{5, 2, 0.005}, {10, 3, 0.01}, {20, 4, 0.02}, {50, 5, 0.05}};
// An index into kIntervals, not a time: it has to follow when entries are added before it or
// reordered.
constexpr int kStartInterval = 2; // 20 ms

// Initialising this constant registers the window during static initialisation; the returned true
// only gives the constant a value.
[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment4010; });
    return true;
}();

} // namespace

// The period must not be zero. The longest choice, 60 s at 0.005 s, gives 12000 samples, where the
// factor adds about 0.000000012: enough to lift a quotient just below a whole number, far too
// little to add a sample.
int experiment4010::sampleLimitOf(int seconds, double period)
{
    // Cut to whole samples; 20 s / 0.005 s is 4000 although the quotient of
    // the binary numbers may lie just below it.
    return int(std::floor(seconds / period * (1 + 1e-12)));
}

// Members are initialised in the order of their declaration, so the buttons, the plot and the
// table must stay declared before `run` and `dataSets`, which receive them here.
experiment4010::experiment4010(QWidget *parent)
    : experimentWidget(kId, parent),
      balanceButton(cartNamed(cartToolButton(tr("平衡摩擦力"), QStringLiteral("blance_normal")), "balanceButton")),
      startButton(cartNamed(cartToolButton(tr("开始"), QStringLiteral("start_normal")), "startButton")),
      stopButton(cartNamed(cartToolButton(tr("停止"), QStringLiteral("stop_enable")), "stopButton")),
      selectAreaButton(cartNamed(cartToolButton(tr("选区"), QStringLiteral("zoon_enable")), "selectAreaButton")),
      acquireButton(
          cartNamed(cartToolButton(tr("取值"), QStringLiteral("SaveToTable_disabled")), "acquireButton")),
      deleteButton(cartNamed(cartToolButton(tr("删除"), QStringLiteral("delete_normal")), "deleteButton")),
      clearButton(cartNamed(cartToolButton(tr("清屏"), QStringLiteral("clearBtn_normal")), "clearButton")),
      vtPlot(cartNamed(new CustomPlotEx, "vtPlot")),
      dataTable(cartNamed(new QTableWidget(kGroups, kRuns), "dataTable")),
      run(this, {startButton, stopButton, clearButton, selectAreaButton, acquireButton}, vtPlot),
      dataSets(dataTable, Qt::Vertical, 0, kGroups),
      friction(new frictionBalancer(this, kSpeedDecimals))
{
    buildWindow();
    connect(balanceButton, &QToolButton::clicked, this, &experiment4010::balanceFrictionClicked);
    connect(startButton, &QToolButton::clicked, this, &experiment4010::startClicked);
    connect(stopButton, &QToolButton::clicked, this, &experiment4010::stopClicked);
    connect(selectAreaButton, &QToolButton::clicked, this, &experiment4010::selectionRectClicked);
    connect(acquireButton, &QToolButton::clicked, this, &experiment4010::acqurieValueClicked);
    connect(deleteButton, &QToolButton::clicked, this, &experiment4010::deleteClicked);
    connect(clearButton, &QToolButton::clicked, this, &experiment4010::clearSreenClicked);
    // Sender and receiver are the same object, so an emission in its own thread calls stopClicked
    // directly, before the emitting continuouslyCollectData returns.
    connect(this, &experiment4010::triggerStop, this, &experiment4010::stopClicked);
}

void experiment4010::buildWindow()
{
    const cartLiveBar live =
        makeCartLiveBar(tr("实时速度") + QStringLiteral(" v="), tr("m/s"), 3, {0, 20, 0, 20});
    speedValueEdit = cartNamed(live.value, "speedValueEdit");
    buildTable();

    durationBox = cartNamed(new QComboBox, "durationBox");
    for (int seconds : kDurations)
        durationBox->addItem(QString::number(seconds) + tr("s"), seconds);
    intervalBox = cartNamed(new QComboBox, "intervalBox");
    for (const auto &interval : kIntervals) {
        intervalBox->addItem(QString::number(interval.ms) + tr("ms"), interval.code);
        // addItem takes data for one role only, so the period is added afterwards to the entry
        // just appended, at count() - 1.
        intervalBox->setItemData(intervalBox->count() - 1, interval.period, kPeriodRole);
    }
    intervalBox->setCurrentIndex(kStartInterval);
    auto *settings = new QVBoxLayout;
    settings->setSpacing(15);
    settings->setContentsMargins(0, 0, 30, 10);
    const auto settingRow = [&](const QString &caption, QComboBox *box) {
        setCartFont(box, 12);
        box->setStyleSheet(QStringLiteral("background-color:#ffffff;"));
        box->setMaximumHeight(40);
        auto *row = new QHBoxLayout;
        row->setSpacing(5);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(2);
        row->addWidget(cartLabel(caption, 12, Qt::AlignRight, QStringLiteral("color:#ffffff;")), 1);
        row->addWidget(box, 1);
        settings->addLayout(row);
    };
    settingRow(tr("采集时间"), durationBox);
    settingRow(tr("采集频率"), intervalBox);
    auto *left = new QVBoxLayout;
    left->setSpacing(25);
    left->setContentsMargins(0, 30, 0, 0);
    left->addWidget(live.panel, 1);
    left->addWidget(dataTable, 5);
    left->addLayout(settings, 1);

    styleCartPlot(vtPlot, tr("t(s)"), tr("v(m/s)"), kStartKeys, kStartValues);
    vtPlot->legend->setVisible(true);
    vtPlot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    // The order of the three graphs matters: graph 0 is the first run, and runIndex and the
    // columns of the table count the same way.
    addCartGraph(vtPlot, QColor(255, 0, 0), cartGraphStyle::LineAndDiscs, tr("第一次"));
    addCartGraph(vtPlot, kCartYellow, cartGraphStyle::LineAndDiscs, tr("第二次"));
    addCartGraph(vtPlot, QColor(0, 153, 0), cartGraphStyle::LineAndDiscs, tr("第三次"));

    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(20);
    content->setContentsMargins(10, 10, 10, 30);
    content->addLayout(left, 1);
    content->addWidget(vtPlot, 2);

    QHBoxLayout *toolbar = addCartToolbar(bottomStack, 20);
    for (QToolButton *button : {balanceButton, startButton, stopButton, selectAreaButton, acquireButton,
                                deleteButton})
        toolbar->addWidget(button);
    toolbar->addStretch(2);
    toolbar->addWidget(clearButton);
}

void experiment4010::buildTable()
{
    // Closes the bracket the captions leave open: "a1(m/s" becomes "a1(m/s²)".
    const QString squared = QStringLiteral("\u00B2)");
    dataTable->setHorizontalHeaderLabels(
        {tr("a1(m/s") + squared, tr("a2(m/s") + squared, tr("a3(m/s") + squared});
    dataTable->setVerticalHeaderLabels({tr("第一组"), tr("第二组"), tr("第三组"), tr("第四组"), tr("第五组")});
    styleCartTable(dataTable);
    dataTable->verticalHeader()->setMinimumWidth(80);
    dataTable->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    dataTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    dataTable->setCurrentCell(0, 0);
    if (QAbstractButton *corner = cartCornerButton(dataTable, tr("数据序号"), this)) {
        corner->setFont(QFont(uiFontFamily, 13));
        corner->setProperty("InitFontPointSize", 13);
        corner->setStyleSheet(QStringLiteral("QAbstractButton{color: white;background-color:#146698;}"));
        corner->setMinimumSize(dataTable->verticalHeader()->minimumWidth(),
                               dataTable->horizontalHeader()->minimumHeight());
    }
}

bool experiment4010::eventFilter(QObject *watched, QEvent *event)
{
    return paintCornerButton(dataTable, watched, event) || experimentWidget::eventFilter(watched, event);
}

void experiment4010::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                               QString unit)
{
    // The sensors may connect in either order; the setup is tried only when the second one
    // completes the pair.
    if (keepCartSensor(xSensor, vSensor, nullptr, deviceMac, sID, channel, vChannel, vName, unit)
        == cartArrival::PairCompleted) {
        run.idle = true;
        initExperimentParameter();
    }
}

void experiment4010::sensorDis(QString vName)
{
    dropFirstOf({&vSensor, &xSensor}, vName);
}

void experiment4010::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    // A pair completed while the window was hidden got no setup from sensorCon, so the first show
    // tries again.
    if (takeFirstShow())
        initExperimentParameter();
}

void experiment4010::initExperimentParameter()
{
    // Both callers may come too early, sensorCon before the window is shown and showEvent before
    // the sensors are there; whichever comes last gets past this check.
    if (isHidden() || !xSensor || !vSensor)
        return;
    prepareCart(this, *cartSetupOf(kId), channelsOf({&xSensor, &vSensor}), nullptr);
}

void experiment4010::singleData(QString vName, double value, int)
{
    if (vSensor.is(vName))
        speedValueEdit->setText(cartNumber(floorDecimals(value, 2), 2));
}

void experiment4010::continuouslyCollectData(QString vName, double key, double value)
{
    // Only a run's own samples: after the third run's Stop the window is not
    // idle, yet the samples still on their way belong to no run.
    if (friction->watch(vName, value) || !run.collecting)
        return;
    // The position is not drawn. Its first positive value opens the gate for the speeds, and the
    // gate stays open for the rest of the run even if the position falls back to zero.
    if (xSensor.is(vName)) {
        if (value > 0)
            moving = true;
        return;
    }
    if (!vSensor.is(vName) || !moving)
        return;
    if (startIndex < 0)
        startIndex = key;
    // Keys count samples, and the first drawn one counts as 1: with startIndex 137, key 137 is
    // drawn at 0.02 s and key 140 at 0.08 s for a period of 0.02 s. A skipped key leaves a gap in
    // the curve and does not shift later points.
    const double samples = key + 1 - startIndex;
    addRunPoint(vtPlot, runIndex, samples * samplePeriod, value);
    lastSpeed = value;
    // Compared with >= so that a skipped key cannot carry the run past its end. 20 s at 0.02 s
    // stops at sample 1000.
    if (samples >= sampleLimit) {
        moving = false;
        emit triggerStop();
    }
}

void experiment4010::startClicked()
{
    if (refusedWithoutLogger() || runIndex >= kRuns - 1)
        return;
    // Index, start key, period and limit are set before run.start, as the run's samples are placed
    // with them. The two boxes are read only here, so changing them during a run affects the next
    // one.
    ++runIndex;
    startIndex = -1;
    samplePeriod = intervalBox->currentData(kPeriodRole).toDouble();
    sampleLimit = sampleLimitOf(durationBox->currentData().toInt(), samplePeriod);
    run.start(channelsOf({&vSensor, &xSensor}), intervalBox->currentData(kCodeRole).toInt(),
              [this] { plotUpdate(); }, [this] { continuousCollectShow(); });
}

void experiment4010::stopClicked()
{
    // Reached from the button, from triggerStop and from resetExperiment; when stop() returns
    // false nothing below may change.
    if (!run.stop())
        return;
    moving = false;
    if (runIndex >= kRuns - 1) { // all three runs made: none until the window is cleared
        run.idle = false;
        setCartIcon(startButton, QStringLiteral("start_enable"));
    }
}

void experiment4010::plotUpdate()
{
    vtPlot->replot(QCustomPlot::rpRefreshHint);
}

void experiment4010::continuousCollectShow()
{
    speedValueEdit->setText(cartNumber(lastSpeed, 2));
}

void experiment4010::selectionRectClicked()
{
    run.toggleSelection();
}

void experiment4010::acqurieValueClicked()
{
    if (!run.selecting)
        return;
    // Only the end points of the stretch count: 0.80 m/s at 1.00 s and 0.50 m/s at 2.50 s give
    // 0.30 / 1.50 = 0.20 m/s². The keys of a QMap differ, so two entries are enough to keep the
    // divisor from being zero. The sign is dropped, so a gain in speed is positive too.
    QMap<int, double> decelerations; // by run
    for (int graph = 0; graph < kRuns; ++graph) {
        const QMap<double, double> selected = vtPlot->selectAreaData(graph);
        if (selected.size() >= 2)
            decelerations[graph] = std::abs(selected.first() - selected.last())
                                   / std::abs(selected.lastKey() - selected.firstKey());
    }
    // Checked before take(), so a stretch without usable points uses up no group.
    if (decelerations.isEmpty())
        return;
    const int group = dataSets.take();
    for (auto it = decelerations.cbegin(); it != decelerations.cend(); ++it)
        dataSets.setText(group, it.key(), cartNumber(it.value(), 2));
    // `selecting` is true here, so the toggle ends the selection.
    selectionRectClicked();
}

void experiment4010::deleteClicked()
{
    dataSets.releaseCurrent();
}

void experiment4010::clearSreenClicked()
{
    if (!run.clearAllowed || !clearingConfirmed())
        return;
    dataSets.releaseAll();
    clearCartPlot(vtPlot, kStartKeys, kStartValues);
    // Back to the state before the first run: the next start draws into graph 0, and idle undoes
    // the lock stopClicked set after the third run.
    runIndex = -1;
    run.idle = true;
    setCartIcon(startButton, QStringLiteral("start_normal"));
    run.cleared();
    speedValueEdit->setText(cartNumber(0, 2));
    pointsCleared();
}

void experiment4010::resetExperiment()
{
    // The run is stopped first, and clearAllowed is set so that the clearing does not return at
    // its first check; clearingConfirmed is still asked.
    stopClicked();
    run.clearAllowed = true;
    clearSreenClicked();
}

void experiment4010::balanceFrictionClicked()
{
    friction->run(xSensor.get(), vSensor.get(), channelsOf({&vSensor, &xSensor}), kBalanceRateCode);
}
