/*
 * Records a cart's speed and position while its launcher fires a shell, then turns a chosen
 * stretch of that recording into a momentum table. Sensors reported to the window are kept in
 * three records, and the cart is prepared once position and speed are both known. A run's samples
 * go into the v-t and x-t plots; after Stop, a selection on v-t supplies the speeds before and
 * after the launch. These go into the table's first row, and the calculation reads them back from
 * there together with the two masses. The launcher's gear feeds in separately through shellEnergy,
 * which the gear buttons and the launcher's own report both set.
 */
#include "experiment5002.h"

#include "cartconduct.h"
#include "frictionbalancer.h"
#include "moviraexpmanagement.h"
#include "moviraitemdelegatex.h"
#include "qanimationstackedwidget.h"

#include "charts/customplotex.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/logcategories.h"
#include "shell/base/typednumbers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kId = 5002;
constexpr int kRateCode = 5;
// Goes with kRateCode: a sample's key times this is its time, so key 40 lies at 2 s, the right end
// of kStartKeys. Changing the rate alone would stretch or squeeze the time axis.
constexpr double kSampleSeconds = 0.05;
// These three ids are compared with the sID that sensorCon receives, and so decide which record a
// sensor lands in.
constexpr quint64 kPositionSensor = 117;
constexpr quint64 kSpeedSensor = 256;
constexpr quint64 kLauncherSensor = 307;
constexpr double kLauncherSpan = 20; // the launcher reads 20 / the shell's speed
constexpr int kFrictionDecimals = 1;
// Rows of the table; column 0 before the launch, 1 after it.
enum Row { CartSpeed, ShellSpeed, CartMomentum, ShellMomentum, TotalMomentum, kRows };
constexpr int kColumns = 2;
constexpr int kSpeedDecimals = 2;
constexpr int kMomentumDecimals = 3;
// The axis ranges both plots start with and go back to when the window is cleared.
const QCPRange kStartKeys(0, 2);
const QCPRange kStartValues(0, 1);

// The lambda runs while the program's static objects are initialised, so the window is registered
// without a call from elsewhere. The constant exists for that side effect and is not read again,
// hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment5002; });
    return true;
}();

} // namespace

// Members are initialised in the order the header declares them, not in the order written here.
// run takes five of the buttons and vtPlot, so these must stay declared before it. The widgets
// start without a parent and get one when buildWindow puts them into layouts.
experiment5002::experiment5002(QWidget *parent)
    : experimentWidget(kId, parent),
      balanceButton(cartNamed(cartToolButton(tr("平衡摩擦力"), QStringLiteral("blance_normal")), "balanceButton")),
      startButton(cartNamed(cartToolButton(tr("开始"), QStringLiteral("start_normal")), "startButton")),
      stopButton(cartNamed(cartToolButton(tr("停止"), QStringLiteral("stop_enable")), "stopButton")),
      selectAreaButton(cartNamed(cartToolButton(tr("选区"), QStringLiteral("zoon_enable")), "selectAreaButton")),
      acquireButton(
          cartNamed(cartToolButton(tr("取值"), QStringLiteral("SaveToTable_disabled")), "acquireButton")),
      calculateButton(
          cartNamed(cartToolButton(tr("计算"), QStringLiteral("calculaBtn_enable")), "calculateButton")),
      clearButton(cartNamed(cartToolButton(tr("清屏"), QStringLiteral("clearBtn_normal")), "clearButton")),
      vtButton(cartNamed(cartSwitchButton(QStringLiteral("v-t"), 18), "vtButton")),
      xtButton(cartNamed(cartSwitchButton(QStringLiteral("x-t"), 18), "xtButton")),
      vtPlot(cartNamed(new CustomPlotEx, "vtPlot")),
      xtPlot(cartNamed(new CustomPlotEx, "xtPlot")),
      plotStack(cartNamed(new QStackedWidget, "plotStack")),
      momentumTable(cartNamed(new QTableWidget(kRows, kColumns), "momentumTable")),
      run(this, {startButton, stopButton, clearButton, selectAreaButton, acquireButton}, vtPlot),
      friction(new frictionBalancer(this, kFrictionDecimals)),
      launcher(this)
{
    buildWindow();
    // Each slot here takes no argument, so the checked flag that clicked() carries is dropped. A
    // new button needs a line here as well as a place in a layout.
    const std::pair<QToolButton *, void (experiment5002::*)()> wiring[] = {
        {balanceButton, &experiment5002::balanceFrictionClicked},
        {startButton, &experiment5002::startClicked},
        {stopButton, &experiment5002::stopClicked},
        {selectAreaButton, &experiment5002::selectionRectClicked},
        {acquireButton, &experiment5002::acqurieValueClicked},
        {calculateButton, &experiment5002::calculateClicked},
        {clearButton, &experiment5002::clearSreenClicked},
        {vtButton, &experiment5002::vtClicked},
        {xtButton, &experiment5002::xtClicked},
        {launcher.gear1Button, &experiment5002::railgunGear1Clicked},
        {launcher.gear2Button, &experiment5002::railgunGear2Clicked},
        {launcher.launchButton, &experiment5002::railgunLaunchClicked},
    };
    for (const auto &[button, slot] : wiring)
        connect(button, &QToolButton::clicked, this, slot);
}

// Sets speedValueEdit, launchSpeedValueEdit and the two mass fields, which the header starts as
// null. It therefore has to run before a sample or a click can reach them, and the constructor
// calls it before connecting the buttons.
void experiment5002::buildWindow()
{
    const cartLiveBar speed = makeCartLiveBar(tr("实时速度") + QStringLiteral(" v="), tr("m/s"), 3, {0, 20, 0, 20});
    const cartLiveBar launch =
        makeCartLiveBar(tr("炮弹发射速度") + QLatin1Char(' ') + tr("v发="), tr("m/s"), 3, {0, 20, 0, 20});
    speedValueEdit = cartNamed(speed.value, "speedValueEdit");
    launchSpeedValueEdit = cartNamed(launch.value, "launchSpeedValueEdit");
    buildTable();

    const QString white = QStringLiteral("color:#ffffff;");
    // Both masses are in grams, as the unit label beside the field says. calculateClicked divides
    // by 1000, so a typed 378 counts as 0.378 kg.
    cartMassEdit = cartNamed(
        cartInput(QStringLiteral("378"), 10),
        "cartMassEdit");
    shellMassEdit = cartNamed(cartInput(QStringLiteral("21"), 10), "shellMassEdit");
    auto massRow = [&](const QString &caption, QLineEdit *edit) {
        auto *row = new QHBoxLayout;
        row->setSpacing(5);
        row->addWidget(cartLabel(caption, 12, Qt::AlignRight, white), 3);
        row->addWidget(edit, 3);
        row->addWidget(cartLabel(tr("g"), 12, Qt::AlignLeft, white), 1);
        row->addStretch(5);
        return row;
    };
    auto *launcherRow = new QHBoxLayout;
    launcherRow->setSpacing(0);
    launcherRow->addStretch(3);
    launcherRow->addWidget(launcher.gear1Button, 3);
    launcherRow->addWidget(launcher.gear2Button, 3);
    launcherRow->addStretch(1);
    launcherRow->addWidget(launcher.launchButton, 3);
    launcherRow->addStretch(6);
    auto *tableColumn = new QVBoxLayout;
    tableColumn->setSpacing(15);
    tableColumn->addWidget(momentumTable, 9);
    tableColumn->addLayout(massRow(tr("小车质量"), cartMassEdit), 1);
    tableColumn->addLayout(massRow(tr("炮弹质量"), shellMassEdit), 1);
    tableColumn->addLayout(launcherRow, 1);

    auto *left = new QVBoxLayout;
    left->setSpacing(25);
    left->setContentsMargins(0, 30, 0, 0);
    left->addWidget(speed.panel, 1);
    left->addWidget(launch.panel, 1);
    left->addLayout(tableColumn, 12);

    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(20);
    content->setContentsMargins(10, 15, 15, 15);
    content->addLayout(left, 1);
    content->addWidget(buildPlots(), 2);

    QHBoxLayout *toolbar = addCartToolbar(bottomStack, 20);
    toolbar->addStretch(1);
    for (QToolButton *button : {balanceButton, startButton, stopButton, selectAreaButton, acquireButton,
                                calculateButton})
        toolbar->addWidget(button);
    toolbar->addStretch(3);
    toolbar->addWidget(clearButton);
}

// Sets the graph numbers the rest of the window relies on: on v-t, graph 0 (red) is the current
// run and graph 1 (grey) the previous one; x-t has graph 0 alone. The order of the addCartGraph
// calls gives these numbers, so swapping them would swap the two runs.
QWidget *experiment5002::buildPlots()
{
    styleCartPlot(vtPlot, tr("t(s)"), tr("V车(m/s)"), kStartKeys, kStartValues);
    addCartGraph(vtPlot, QColor(255, 0, 0), cartGraphStyle::LineAndDiscs);
    // The previous run is added second but drawn beneath, so that it does not cover the current
    // one.
    placeBeneath(vtPlot, addCartGraph(vtPlot, QColor(169, 169, 169), cartGraphStyle::LineAndDiscs));
    styleCartPlot(xtPlot, tr("t(s)"), tr("x(m)"), kStartKeys, kStartValues);
    addCartGraph(xtPlot, QColor(255, 0, 0), cartGraphStyle::Discs);
    plotStack->addWidget(vtPlot);
    plotStack->addWidget(xtPlot);
    // vtPlot was added to the stack first and is therefore the page shown at the start; its button
    // has to look chosen to match.
    vtButton->setStyleSheet(cartSwitchStyle(true));

    auto *pages = new QHBoxLayout;
    pages->setSpacing(8);
    pages->addWidget(vtButton, 1);
    pages->addWidget(xtButton, 1);
    pages->addStretch(12);
    auto *right = new QWidget;
    auto *column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(pages);
    column->addWidget(plotStack, 20);
    return right;
}

void experiment5002::buildTable()
{
    momentumTable->setHorizontalHeaderLabels({tr("发射前"), tr("发射后")});
    momentumTable->setVerticalHeaderLabels(
        {tr("V车(m/s)"), tr("v弹(m/s)"), tr("p车(N·S)"), tr("p弹(N·S)"), tr("p(N·S)")});
    styleCartTable(momentumTable);
    momentumTable->setSelectionMode(QAbstractItemView::NoSelection);
    momentumTable->verticalHeader()->setMinimumWidth(120);
    momentumTable->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // A view does not take ownership of its delegate, so the table is handed to the delegate as
    // well.
    momentumTable->setItemDelegate(new moviraItemDelegateX(1, momentumTable));
    // The corner button may not be found, hence the check. Its painting goes through eventFilter
    // below, which is why the window itself is passed in.
    if (QAbstractButton *corner = cartCornerButton(momentumTable, tr("物理量/状态"), this)) {
        setCartFont(corner, 13);
        corner->setStyleSheet(QStringLiteral("color: white;"));
    }
    fillCartCells(momentumTable);
}

void experiment5002::resizeEvent(QResizeEvent *event)
{
    experimentWidget::resizeEvent(event);
    launcher.fitTo(width());
}

bool experiment5002::eventFilter(QObject *watched, QEvent *event)
{
    // An event that the corner painting has dealt with stops here; others go on to the base
    // window.
    return paintCornerButton(momentumTable, watched, event) || experimentWidget::eventFilter(watched, event);
}

// Files a sensor under the record of its type: 117 is position, 256 speed, 307 the launcher.
// Another type, or a sensor that keep() turns down, ends the call with nothing further changed.
void experiment5002::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                               QString unit)
{
    cartSensor *record = sID == kPositionSensor  ? &cartPosition
                         : sID == kSpeedSensor    ? &cartSpeedSensor
                         : sID == kLauncherSensor ? &launcherSensor
                                                  : nullptr;
    if (!record || !record->keep(deviceMac, sID, channel, vChannel, vName, unit))
        return;
    // A sensor arriving while a run records leaves the run alone.
    if (run.collecting)
        return;
    // idle has two readers: startClicked needs it true to begin, and continuouslyCollectData drops
    // samples while it is true.
    run.idle = true;
    initCartSensors();
}

void experiment5002::sensorDis(QString vName)
{
    // A disconnect brings just the sensor's name, so the record is searched for by name among the
    // three.
    dropFirstOf({&cartSpeedSensor, &cartPosition, &launcherSensor}, vName);
}

void experiment5002::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    // Sensors can be reported while the window is still hidden, and initCartSensors then returns
    // without doing anything. The first show makes up for that.
    if (takeFirstShow())
        initCartSensors();
}

// Needs a visible window and both cart sensors; the launcher may be absent. It runs again whenever
// a sensor is kept outside a recording, so a launcher that comes last still gets into the set-up.
void experiment5002::initCartSensors()
{
    if (isHidden() || !cartPosition || !cartSpeedSensor)
        return;
    // This is a copy, so the change to words[7] holds for this call and leaves the stored set-up
    // as it is.
    cartSetup setup = *cartSetupOf(kId);
    setup.words[7] = launcherSensor ? 0x01 : 0x00; // the launcher's channel is sampled too
    prepareCart(this, setup, channelsOf({&cartPosition, &cartSpeedSensor}), nullptr);
}

// The launcher's reading is turned round to give a speed: a reading of 4 means 20 / 4 = 5 m/s. A
// reading of 0 would divide by zero, so the last speed is kept instead.
void experiment5002::takeLauncherReading(double value)
{
    if (value != 0)
        launchSpeed = kLauncherSpan / value;
}

void experiment5002::continuouslyCollectData(QString vName, double key, double value)
{
    // watch() stands first so that the friction balancing sees samples even while no run is on.
    // When it returns true, the sample goes no further.
    if (friction->watch(vName, value) || run.idle)
        return;
    const double t = key * kSampleSeconds;
    if (cartPosition.is(vName)) {
        addRunPoint(xtPlot, 0, t, value);
    } else if (cartSpeedSensor.is(vName)) {
        addRunPoint(vtPlot, 0, t, value);
        // Kept aside for continuousCollectShow, so the number field changes with that callback and
        // not with each sample.
        cartSpeed = value;
    } else if (launcherSensor.is(vName)) {
        takeLauncherReading(value);
    }
}

void experiment5002::singleData(QString vName, double value, int)
{
    if (cartSpeedSensor.is(vName)) {
        // Cut down to hundredths before formatting, so 0.567 shows as 0.56 and is not rounded up.
        speedValueEdit->setText(cartNumber(floorDecimals(value, 2), 2));
    } else if (launcherSensor.is(vName)) {
        takeLauncherReading(value);
        launchSpeedValueEdit->setText(cartNumber(launchSpeed, 2));
    }
}

// Passed to run.start as a callback. The launch speed shown here is the measured one;
// calculateClicked does not use it but works the shell's speed out from the energy.
void experiment5002::continuousCollectShow()
{
    speedValueEdit->setText(cartNumber(cartSpeed, 2));
    launchSpeedValueEdit->setText(cartNumber(launchSpeed, 2));
}

void experiment5002::plotUpdate()
{
    vtPlot->replot(QCustomPlot::rpRefreshHint);
    xtPlot->replot(QCustomPlot::rpRefreshHint);
}

void experiment5002::startClicked()
{
    if (refusedWithoutLogger() || !run.idle)
        return;
    const std::vector<int> channels = channelsOf({&cartSpeedSensor, &cartPosition, &launcherSensor});
    // One connected sensor is enough to start. The two graphs named here are those whose points
    // the start will lose, and the question comes before anything is changed, so a refusal leaves
    // both plots as they were.
    if (channels.empty() || !droppedRunMayGo({vtPlot->graph(1), xtPlot->graph(0)}))
        return;
    // The last run's v-t points move to the grey graph, replacing the run before it. The x-t plot
    // keeps no previous run and is simply emptied.
    keepAsPrevious(vtPlot, 0, 1);
    xtPlot->graph(0)->data()->clear();
    run.start(channels, kRateCode, [this] { plotUpdate(); }, [this] { continuousCollectShow(); });
    setCartIcon(calculateButton, QStringLiteral("calculaBtn_enable"));
}

void experiment5002::stopClicked()
{
    // False means that no run was stopped, and the page check below is then skipped.
    if (!run.stop())
        return;
    // Stopped on the x-t page, the selection waits for a Stop on the v-t page.
    if (plotStack->currentWidget() == xtPlot) {
        run.selectionAllowed = false;
        run.showSelection();
    }
}

void experiment5002::selectionRectClicked()
{
    run.toggleSelection();
}

void experiment5002::showPage(QWidget *page)
{
    plotStack->setCurrentWidget(page);
    vtButton->setStyleSheet(cartSwitchStyle(page == vtPlot));
    xtButton->setStyleSheet(cartSwitchStyle(page == xtPlot));
}

void experiment5002::vtClicked()
{
    showPage(vtPlot);
}

void experiment5002::xtClicked()
{
    showPage(xtPlot);
}

// Takes the speeds at the two ends of the selection. The masses are checked before anything is
// written, so after a refusal the selection is still there and the user can type the mass and
// press again.
void experiment5002::acqurieValueClicked()
{
    if (!run.selecting)
        return;
    // Graph 0 is the current run, so grey points of the previous run inside the rectangle do not
    // count.
    const QMap<double, double> points = vtPlot->selectAreaData(0);
    if (points.isEmpty())
        return;
    if (!cartMass(cartMassEdit))
        return cartInformation(this, tr("请输入小车质量"));
    if (!cartPositiveNumber(shellMassEdit))
        return cartInformation(this, tr("请输入炮弹质量"));
    // The map is sorted by time, so first() is the earliest point and last() the latest. With
    // points 0.40 s: 0.00, 0.45 s: 0.00 and 0.60 s: -0.07, the cells get 0.00 and -0.07. A single
    // point fills both cells with the same speed.
    setCartCell(momentumTable, CartSpeed, 0, points.first(), kSpeedDecimals);
    setCartCell(momentumTable, CartSpeed, 1, points.last(), kSpeedDecimals);
    // A selection is known to be on at this point, so the toggle ends it.
    selectionRectClicked();
    setCartIcon(calculateButton, QStringLiteral("calculaBtn_normal"));
}

double experiment5002::shellSpeed(double cartKg, double shellKg, double before, double after, double energy)
{
    const double kineticBefore = 0.5 * (shellKg + cartKg) * before * before;
    const double kineticAfter = 0.5 * cartKg * after * after;
    // What the shell has left, solved for its speed. With 0.378 kg, 0.021 kg, 0 m/s before, -0.07
    // m/s after and 0.02 J, the cart takes about 0.00093 J, the shell keeps 0.01907 J, and the
    // result is about 1.35 m/s. Squaring removes the direction of travel, so the result carries no
    // sign. shellKg must not be 0.
    return std::sqrt(2 * (kineticBefore + energy - kineticAfter) / shellKg);
}

double experiment5002::signedShellMomentum(double totalBefore, double shellMomentum, double cartMomentum)
{
    const double along = std::abs(totalBefore - double(float(shellMomentum + cartMomentum)));
    const double against = std::abs(totalBefore - double(float(cartMomentum - shellMomentum)));
    const bool sameWay = along <= against;
    const bool negative = sameWay ? cartMomentum < 0 : cartMomentum > 0;
    return negative ? -shellMomentum : shellMomentum;
}

// Works from the table's speed cells and the mass fields as they stand now, so a mass changed
// after the values were taken is used in its new form. If one of the four numbers is missing,
// nothing is written.
void experiment5002::calculateClicked()
{
    const std::optional<double> before = cartCellNumber(momentumTable, CartSpeed, 0);
    const std::optional<double> after = cartCellNumber(momentumTable, CartSpeed, 1);
    const std::optional<double> cartGrams = cartMass(cartMassEdit);
    const std::optional<double> shellGrams = cartPositiveNumber(shellMassEdit);
    if (!before || !after || !cartGrams || !shellGrams)
        return;
    const double cartKg = *cartGrams / 1000;
    const double shellKg = *shellGrams / 1000;
    const double vs = shellSpeed(cartKg, shellKg, *before, *after, shellEnergy);
    qCDebug(lcQuorExperiments) << "m1:" << cartKg << "m2:" << shellKg << "speed1:" << *before << "speed2:" << *after
                               << "shellEnergy:" << shellEnergy << "shellSpeed:" << vs;
    // Before the launch cart and shell move as one body, so this equals the sum of the two momenta
    // written above it in column 0.
    const double total = *before * (shellKg + cartKg);
    const double cart = cartKg * *after;
    const double shell = signedShellMomentum(total, vs * shellKg, cart);
    setCartCell(momentumTable, ShellSpeed, 0, *before, kSpeedDecimals);
    setCartCell(momentumTable, ShellSpeed, 1, vs, kSpeedDecimals);
    setCartCell(momentumTable, CartMomentum, 0, *before * cartKg, kMomentumDecimals);
    setCartCell(momentumTable, CartMomentum, 1, cart, kMomentumDecimals);
    setCartCell(momentumTable, ShellMomentum, 0, *before * shellKg, kMomentumDecimals);
    setCartCell(momentumTable, ShellMomentum, 1, shell, kMomentumDecimals);
    setCartCell(momentumTable, TotalMomentum, 0, total, kMomentumDecimals);
    setCartCell(momentumTable, TotalMomentum, 1, shell + cart, kMomentumDecimals);
}

void experiment5002::clearSreenClicked()
{
    // The confirmation is asked second, so the user is not questioned while clearing is not
    // allowed. The chosen gear and its shellEnergy outlast a clearing.
    if (!run.clearAllowed || !clearingConfirmed())
        return;
    if (plotStack->currentWidget() == xtPlot)
        vtClicked();
    clearCartCells(momentumTable);
    clearCartPlot(vtPlot, kStartKeys, kStartValues);
    clearCartPlot(xtPlot, kStartKeys, kStartValues);
    run.cleared();
    cartMassEdit->clear();
    shellMassEdit->clear();
    pointsCleared();
}

// The run is stopped first and clearing is then allowed by force. vtClicked follows once more
// because clearSreenClicked returns before changing the page when the user does not confirm.
void experiment5002::resetExperiment()
{
    stopClicked();
    run.clearAllowed = true;
    clearSreenClicked();
    vtClicked();
}

void experiment5002::balanceFrictionClicked()
{
    // The balancing gets its samples back through friction->watch at the top of
    // continuouslyCollectData.
    friction->run(cartPosition.get(), cartSpeedSensor.get(), channelsOf({&cartSpeedSensor, &cartPosition}),
                  kRateCode);
}

void experiment5002::railgunGear1Clicked()
{
    // The energy changes when the launcher accepts the gear, and otherwise keeps the value of the
    // gear before.
    if (launcher.choose(1))
        shellEnergy = 0.01;
}

void experiment5002::railgunGear2Clicked()
{
    if (launcher.choose(2))
        shellEnergy = 0.02;
}

void experiment5002::railgunLaunchClicked()
{
    launcher.launch();
}

void experiment5002::onAttachmentConfigure(std::vector<attachmentConfigure> list)
{
    // A reported gear 2 gives 0.02 J, the same value its button sets. A report that yields no gear
    // leaves the energy alone.
    if (const std::optional<int> gear = launcher.report(std::move(list)))
        shellEnergy = *gear * 0.01;
}
