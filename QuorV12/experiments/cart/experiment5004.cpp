/*
 * Builds the window with two page objects and runs their shared logic, so most steps take the page
 * they work on as an argument. Sensors are kept as they connect, start() empties the shown page's
 * lists and curves, continuouslyCollectData() fills them while the displacement lies in the
 * recorded stretch, and stop() or the track's end closes the run. A stretch picked on the v-t
 * chart then lets acquire() turn samples into a table column. The sensors, the mass field, the
 * `recording` flag, the first sample keys and the selection bounds belong to the window and are
 * shared by both pages, so changing page first stops the other page's run.
 */
#include "experiment5004.h"

#include "cartconduct.h"
#include "moviraexpmanagement.h"
#include "qanimationstackedwidget.h"
#include "titlewidget.h"

#include "charts/customplotex.h"
#include "shell/base/logcategories.h"
#include "shell/base/typednumbers.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kId = 5004;
// Handed to the run on start. It has to agree with kSampleSeconds, since sample keys become
// seconds, and seconds become list indices, through that constant alone.
constexpr int kRateCode = 5;
constexpr double kSampleSeconds = 0.05; // a run's samples with rate code 5
constexpr double kRecordFrom = 0.01;    // m: the cart has left its start
constexpr double kTrackEnd = 0.95;      // m: the run ends
// Time axis in seconds, used when the charts are built and again when they are cleared.
const QCPRange kStartKeys(0, 2);
// The default mass is in grams and the radii are in millimetres, as typed in the fields; acquire()
// divides by 1000. clear() puts these texts back.
const QString kMass = QStringLiteral("315");
const QString kInnerRadius = QStringLiteral("25");
const QString kOuterRadius = QStringLiteral("50");

// The rows of the two tables.
enum DiscRow { DiscStartSpeed, DiscEndSpeed, DiscMass, DiscEnergy, DiscWork };
// The values are table row numbers, so their order has to match the names listed in buildTable()
// and their count the row count given in page's constructor: 5 for the disc, 7 for the cylinder.
enum CylinderRow { CylStartSpeed, CylEndSpeed, CylInner, CylOuter, CylMass, CylEnergy, CylWork };

// The lambda runs while the program's static objects are initialised, which registers the factory
// without any call from elsewhere. The window itself is built only when the factory is called.
// Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment5004; });
    return true;
}();

} // namespace

// Creates the widgets without parents; the layouts and stacks filled by buildWindow() take them
// over. Members are initialised in the order of their declaration, so `run` has to stay declared
// after the buttons and charts it receives. The table has one column for the row names and three
// for trials.
experiment5004::page::page(experiment5004 *window, Shape shape)
    : shape(shape),
      table(new QTableWidget(shape == Disc ? 5 : 7, 4)),
      charts{new CustomPlotEx, new CustomPlotEx, new CustomPlotEx},
      views{cartSwitchButton(QStringLiteral("v-t"), 18), cartSwitchButton(QStringLiteral("x-t"), 18),
            cartSwitchButton(QStringLiteral("F-t"), 18)},
      chartStack(new QStackedWidget),
      calibrateButton(cartToolButton(experiment5004::tr("校准"), QStringLiteral("calibrat_normal"))),
      startButton(cartToolButton(experiment5004::tr("开始"), QStringLiteral("start_normal"))),
      stopButton(cartToolButton(experiment5004::tr("停止"), QStringLiteral("stop_enable"))),
      selectAreaButton(cartToolButton(experiment5004::tr("选区"), QStringLiteral("zoon_enable"))),
      acquireButton(cartToolButton(experiment5004::tr("取值"), QStringLiteral("SaveToTable_disabled"))),
      deleteButton(cartToolButton(experiment5004::tr("删除"), QStringLiteral("delete_normal"))),
      clearButton(cartToolButton(experiment5004::tr("清屏"), QStringLiteral("clearBtn_normal"))),
      run(window, {startButton, stopButton, clearButton, selectAreaButton, acquireButton}, charts[VtChart])
{
    // The disc's parts are named as the experiment text names them, the
    // cylinder's with the suffix of its slots.
    const QString toolSuffix = shape == Disc ? QString() : QStringLiteral("1");
    // Shape's values serve as the suffix, giving vtPlot1 and vtButton1 for the disc and vtPlot2
    // and vtButton2 for the cylinder. The toolbar differs: startButton for the disc, startButton1
    // for the cylinder.
    const QString viewSuffix = QString::number(int(shape));
    const char *const tools[] = {"calibrateButton", "startButton",  "stopButton", "selectAreaButton",
                                 "acquireButton",   "deleteButton", "clearButton"};
    // Runs parallel to `tools`: the same position has to mean the same button in both arrays.
    QToolButton *const toolButtons[] = {calibrateButton, startButton,  stopButton, selectAreaButton,
                                        acquireButton,   deleteButton, clearButton};
    for (size_t i = 0; i < std::size(tools); ++i)
        toolButtons[i]->setObjectName(QLatin1String(tools[i]) + toolSuffix);
    const char *const chartNames[] = {"vt", "xt", "ft"};
    for (size_t i = 0; i < charts.size(); ++i) {
        charts[i]->setObjectName(QLatin1String(chartNames[i]) + QStringLiteral("Plot") + viewSuffix);
        views[i]->setObjectName(QLatin1String(chartNames[i]) + QStringLiteral("Button") + viewSuffix);
    }
    table->setObjectName(shape == Disc ? QStringLiteral("discTable") : QStringLiteral("cylinderTable"));
    chartStack->setObjectName(QStringLiteral("chartStack") + viewSuffix);
}

experiment5004::experiment5004(QWidget *parent)
    : experimentWidget(kId, parent), disc(std::make_unique<page>(this, Disc)),
      cylinder(std::make_unique<page>(this, Cylinder))
{
    // Has to come before the connections, because shapeGroup is created in it.
    buildWindow();
    connect(shapeGroup, &QButtonGroup::buttonClicked, this, &experiment5004::checkbuttonClicked);
    // One entry per page pairs its buttons with its own slots, so the loop below connects both
    // pages alike. The initialisers are positional: a new member needs its slot at the same place
    // in both entries.
    const struct
    {
        page &p;
        void (experiment5004::*views[3])();
        void (experiment5004::*start)();
        void (experiment5004::*stop)();
        void (experiment5004::*select)();
        void (experiment5004::*acquire)();
        void (experiment5004::*remove)();
        void (experiment5004::*clear)();
    } wiring[] = {
        {*disc,
         {&experiment5004::vtButton1Clicked, &experiment5004::xtButton1Clicked, &experiment5004::ftButton1Clicked},
         &experiment5004::startClicked, &experiment5004::stopClicked, &experiment5004::selectionRectClicked,
         &experiment5004::acquireValueClicked, &experiment5004::deleteClicked, &experiment5004::clearSreenClicked},
        {*cylinder,
         {&experiment5004::vtButton2Clicked, &experiment5004::xtButton2Clicked, &experiment5004::ftButton2Clicked},
         &experiment5004::startClicked1, &experiment5004::stopClicked1, &experiment5004::selectionRectClicked1,
         &experiment5004::acquireValueClicked1, &experiment5004::deleteClicked1,
         &experiment5004::clearSreenClicked1},
    };
    for (const auto &s : wiring) {
        for (int chart = VtChart; chart <= FtChart; ++chart)
            connect(s.p.views[chart], &QToolButton::clicked, this, s.views[chart]);
        // Both calibrate buttons share one slot, since there is a single force sensor and a single
        // zero.
        connect(s.p.calibrateButton, &QToolButton::clicked, this, &experiment5004::calibrationZero);
        connect(s.p.startButton, &QToolButton::clicked, this, s.start);
        connect(s.p.stopButton, &QToolButton::clicked, this, s.stop);
        connect(s.p.selectAreaButton, &QToolButton::clicked, this, s.select);
        connect(s.p.acquireButton, &QToolButton::clicked, this, s.acquire);
        connect(s.p.deleteButton, &QToolButton::clicked, this, s.remove);
        connect(s.p.clearButton, &QToolButton::clicked, this, s.clear);
    }
    // Sender and receiver are the same object, so an emit from its own thread runs the stop slot
    // before the emit returns.
    connect(this, &experiment5004::triggerStop, this, &experiment5004::stopClicked);
    connect(this, &experiment5004::triggerStop1, this, &experiment5004::stopClicked1);
}

experiment5004::~experiment5004() = default;

void experiment5004::buildWindow()
{
    auto *discButton = cartNamed(new QRadioButton(tr("圆饼")), "discRadioButton");
    auto *cylinderButton = cartNamed(new QRadioButton(tr("圆筒")), "cylinderRadioButton");
    shapeGroup = new QButtonGroup(this);
    auto *shapes = new QHBoxLayout;
    for (QRadioButton *button : {discButton, cylinderButton}) {
        button->setStyleSheet(QStringLiteral("color:#ffffff;"));
        setCartFont(button, 18);
        shapes->addWidget(button);
    }
    // The ids are the Shape values 1 and 2. checkbuttonClicked() reads the shape back from them
    // and subtracts 1 for the stack index.
    shapeGroup->addButton(discButton, Disc);
    shapeGroup->addButton(cylinderButton, Cylinder);
    discButton->setChecked(true);

    const cartLiveBar force = makeCartLiveBar(tr("力") + QStringLiteral(" F="), tr("N"), 1, {5, 5, 5, 5});
    const cartLiveBar speed = makeCartLiveBar(tr("速度") + QStringLiteral(" V="), tr("m/s"), 1, {5, 5, 5, 5});
    forceValueEdit = cartNamed(force.value, "forceValueEdit");
    speedValueEdit = cartNamed(speed.value, "speedValueEdit");
    auto *bars = new QVBoxLayout;
    bars->setSpacing(5);
    bars->addWidget(force.panel);
    bars->addWidget(speed.panel);
    auto *shapeBlock = new QVBoxLayout;
    shapeBlock->addLayout(shapes, 1);
    shapeBlock->addLayout(bars, 2);

    tableStack = cartNamed(new QStackedWidget, "tableStack");
    buildTable(*disc);
    buildTable(*cylinder);
    // The disc's table has two rows fewer, so it sits above a stretch and takes about three
    // quarters of the height, while the cylinder's table fills its whole stack page.
    auto *discTablePage = new QWidget;
    auto *discTableLayout = new QVBoxLayout(discTablePage);
    discTableLayout->setContentsMargins(0, 0, 0, 0);
    discTableLayout->addWidget(disc->table, 3);
    discTableLayout->addStretch(1);
    // Disc first, then cylinder: the table, chart and toolbar stacks all have to be filled in this
    // order, because checkbuttonClicked() sets the same index on the three of them.
    tableStack->addWidget(discTablePage);
    tableStack->addWidget(cylinder->table);

    auto *left = new QVBoxLayout;
    left->setSpacing(10);
    left->addLayout(shapeBlock, 2);
    left->addWidget(tableStack, 3);
    left->addWidget(buildFields(), 1);

    pageStack = cartNamed(new QStackedWidget, "pageStack");
    pageStack->addWidget(buildChartPage(*disc));
    pageStack->addWidget(buildChartPage(*cylinder));

    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(10);
    content->setContentsMargins(10, 10, 20, 10);
    content->addLayout(left, 2);
    content->addWidget(pageStack, 4);

    buildToolbar(*disc);
    buildToolbar(*cylinder);
}

// Builds the input block: the mass in the left half, the two radii in the right half. The fields
// serve both pages, and the radius widgets are collected in radiusRow so that a change of shape
// can show or hide them together.
QWidget *experiment5004::buildFields()
{
    const QString white = QStringLiteral("color:#ffffff;");
    const auto field = [](const char *name) {
        QLineEdit *edit = cartInput(QString(), 12);
        edit->setObjectName(QLatin1String(name));
        dropZeroWhenFinished(edit);
        return edit;
    };
    massEdit = field("massEdit");
    innerRadiusEdit = field("innerRadiusEdit");
    outerRadiusEdit = field("outerRadiusEdit");
    massEdit->setText(kMass);
    innerRadiusEdit->setText(kInnerRadius);
    outerRadiusEdit->setText(kOuterRadius);

    const auto row = [&](const QString &caption, QLineEdit *edit, const QString &unit, bool radius) {
        auto *line = new QHBoxLayout;
        QLabel *label = cartLabel(caption + QStringLiteral("="), 12, Qt::AlignRight | Qt::AlignVCenter, white);
        QLabel *unitLabel = cartLabel(unit, 12, Qt::AlignLeft | Qt::AlignVCenter, white);
        line->addWidget(label, 2);
        line->addWidget(edit, 4);
        line->addWidget(unitLabel, 1);
        if (radius) {
            // A layout whose widgets are all hidden counts as empty and gets no room. Letting the
            // label keep its space holds the radius half open, so the mass field does not spread
            // over the whole block while the disc is shown.
            QSizePolicy keep = label->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            label->setSizePolicy(keep);
            for (QWidget *widget : {static_cast<QWidget *>(label), static_cast<QWidget *>(edit),
                                    static_cast<QWidget *>(unitLabel)}) {
                radiusRow.push_back(widget);
                // The window opens on the disc, which needs no radii. checkbuttonClicked() shows
                // these widgets for the cylinder.
                widget->hide();
            }
        }
        return line;
    };
    auto *massHalf = new QVBoxLayout;
    massHalf->addStretch(1);
    massHalf->addLayout(row(tr("m"), massEdit, tr("g"), false));
    auto *radiusHalf = new QVBoxLayout;
    radiusHalf->addLayout(row(tr("r内"), innerRadiusEdit, tr("mm"), true));
    radiusHalf->addLayout(row(tr("r外"), outerRadiusEdit, QStringLiteral("mm"), true));
    auto *block = new QWidget;
    auto *halves = new QHBoxLayout(block);
    halves->setContentsMargins(0, 0, 0, 0);
    halves->addLayout(massHalf, 1);
    halves->addLayout(radiusHalf, 1);
    return block;
}

// Gives every cell an item, including the empty trial cells. clear(), acquire() and removeTrial()
// rely on this: they use the result of item() without testing for null.
void experiment5004::buildTable(page &p)
{
    QTableWidget *table = p.table;
    table->setHorizontalHeaderLabels({tr("物理量"), tr("1"), tr("2"), tr("3")});
    styleCartTable(table);
    table->verticalHeader()->setVisible(false);
    // A click on a cell selects the whole trial; acquire() and removeTrial() then work on the
    // current column.
    table->setSelectionBehavior(QAbstractItemView::SelectColumns);
    const QString start = tr("v") + tr("初") + tr("(m/s)");
    const QString end = tr("v") + tr("末") + tr("(m/s)");
    const QStringList names = p.shape == Disc
                                  ? QStringList{start, end, tr("m(kg)"), tr("△Ek(J)"), tr("W(J)")}
                                  : QStringList{start,        end,          tr("r") + tr("内") + tr("(m)"),
                                                tr("r") + tr("外") + tr("(m)"), tr("m(kg)"), tr("△Ek(J)"),
                                                tr("W(J)")};
    for (int row = 0; row < table->rowCount(); ++row) {
        auto *name = new QTableWidgetItem(names.at(row));
        // Without flags the name cells can be neither selected nor edited, which keeps a click
        // from making column 0 the current one.
        name->setFlags(Qt::NoItemFlags);
        name->setTextAlignment(Qt::AlignCenter);
        name->setForeground(Qt::black); // not the pale text of a disabled cell
        table->setItem(row, 0, name);
        for (int column = 1; column < table->columnCount(); ++column) {
            auto *cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, column, cell);
        }
    }
    // Makes the first trial current from the start. Without a current cell currentColumn() is -1,
    // and acquire() would do nothing until the user clicked the table.
    table->setCurrentCell(0, 1);
}

QWidget *experiment5004::buildChartPage(page &p)
{
    // Indexed by Chart, so the entries have to stay in the order v-t, x-t, F-t. The upper axis
    // ends are the ones clear() restores: 2.5, 1 and 2.5.
    const struct
    {
        QString valueLabel;
        double top;
        QColor colour;
        const char *name;
    } looks[] = {
        {tr("v(m/s)"), 2.5, kCartYellow, "v-t"},
        {tr("x(m)"), 1, kCartGreen, "x-t"},
        {tr("F(N)"), 2.5, QColor(255, 0, 0), "F-t"},
    };
    auto *switches = new QHBoxLayout;
    // Charts enter the stack in Chart order, which lets the rest of the code use the stack's
    // current index as a Chart value and the other way round.
    for (int chart = VtChart; chart <= FtChart; ++chart) {
        CustomPlotEx *plot = p.charts[chart];
        styleCartPlot(plot, tr("t(s)"), looks[chart].valueLabel, kStartKeys, QCPRange(0, looks[chart].top));
        addCartGraph(plot, looks[chart].colour, cartGraphStyle::LineAndDiscs, QLatin1String(looks[chart].name));
        plot->legend->setVisible(true);
        plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
        p.chartStack->addWidget(plot);
        p.views[chart]->setStyleSheet(cartSwitchStyle(chart == VtChart));
        switches->addWidget(p.views[chart]);
    }
    switches->addStretch(1);
    auto *chartPage = new QWidget;
    auto *column = new QVBoxLayout(chartPage);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(switches);
    column->addWidget(p.chartStack, 1);
    return chartPage;
}

void experiment5004::buildToolbar(page &p)
{
    QHBoxLayout *toolbar = addCartToolbar(bottomStack, 5);
    for (QToolButton *button : {p.calibrateButton, p.startButton, p.stopButton, p.selectAreaButton,
                                p.acquireButton, p.deleteButton, p.clearButton})
        toolbar->addWidget(button);
    toolbar->addStretch(1);
}

// ---- Shape and charts ----

void experiment5004::checkbuttonClicked(QAbstractButton *button)
{
    // An id other than Cylinder counts as the disc.
    shape = shapeGroup->id(button) == Cylinder ? Cylinder : Disc;
    // Samples go to the page `shape` names, so a run left going on the hidden page would put its
    // data into the page now shown. If that page has nothing to stop, stop() changes nothing.
    stop(shape == Disc ? *cylinder : *disc);
    titleBar->setTitle(shape == Disc ? tr("验证圆饼的转动能量公式") : tr("验证圆筒的转动能量公式"));
    // Stack indices start at 0 and shapes at 1: the cylinder, 2, is at index 1.
    const int index = shape - 1;
    pageStack->setCurrentIndex(index);
    tableStack->setCurrentIndex(index);
    bottomStack->setCurrentIndex(index);
    for (QWidget *widget : radiusRow)
        widget->setVisible(shape == Cylinder);
}

// Switches the view and marks its button. Asking for the chart already shown does nothing, not
// even a redraw.
void experiment5004::showChart(page &p, Chart chart)
{
    if (p.chartStack->currentIndex() == chart)
        return;
    for (int other = VtChart; other <= FtChart; ++other)
        p.views[other]->setStyleSheet(cartSwitchStyle(other == chart));
    p.chartStack->setCurrentIndex(chart);
    // The F-t chart widens its axes as its samples come; a run redraws only
    // the chart shown, so it is redrawn here.
    if (chart != FtChart)
        p.charts[chart]->fitValueRange(0, 0.2);
    else
        p.charts[chart]->replot();
}

// The view slots count the pages 1 and 2. The toolbar slots further down use no suffix for the
// disc and 1 for the cylinder, so startClicked1() belongs with vtButton2Clicked().
void experiment5004::vtButton1Clicked() { showChart(*disc, VtChart); }
void experiment5004::xtButton1Clicked() { showChart(*disc, XtChart); }
void experiment5004::ftButton1Clicked() { showChart(*disc, FtChart); }
void experiment5004::vtButton2Clicked() { showChart(*cylinder, VtChart); }
void experiment5004::xtButton2Clicked() { showChart(*cylinder, XtChart); }
void experiment5004::ftButton2Clicked() { showChart(*cylinder, FtChart); }

// ---- Sensors and the set-up ----

void experiment5004::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                               QString unit)
{
    qCDebug(lcQuorExperiments) << "experiment5004 sensorCon sID:" << sID << ",vChannel:" << vChannel
                               << ",vName:" << vName;
    // The sensor id tells the quantity: 117 displacement, 256 speed, 147 force. When keep()
    // returns false the handler ends at once. Displacement and speed can arrive in either order;
    // the one that completes the pair triggers the preparation and returns.
    switch (sID) {
    case 117:
        if (!xSensor.keep(deviceMac, sID, channel, vChannel, vName, unit))
            return;
        if (vSensor)
            return prepareCartSensors();
        break;
    case 256:
        if (!vSensor.keep(deviceMac, sID, channel, vChannel, vName, unit))
            return;
        if (xSensor)
            return prepareCartSensors();
        break;
    case 147:
        if (!fSensor.keep(deviceMac, sID, channel, vChannel, vName, unit))
            return;
        break;
    default:
        break;
    }
    // start() refuses a page that is not idle, so this point, reached with a force sensor present,
    // is where both pages become ready. A collecting page is left out because once both pages are
    // idle continuouslyCollectData() drops what arrives.
    if (!fSensor)
        return;
    // A page whose run collects stays running.
    for (page *p : {disc.get(), cylinder.get()})
        if (!p->run.collecting)
            p->run.idle = true;
}

void experiment5004::sensorDis(QString vName)
{
    qCDebug(lcQuorExperiments) << "experiment5004 sensorDis:" << vName;
    dropFirstOf({&vSensor, &xSensor, &fSensor}, vName);
}

void experiment5004::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    // Sensors that connected while the window was hidden were turned away by the isHidden() test
    // in prepareCartSensors(). The first show makes up for that, after the base class has handled
    // the event.
    if (takeFirstShow())
        prepareCartSensors();
}

void experiment5004::prepareCartSensors()
{
    // Needs displacement and speed but not force: what fSensor.get() returns is passed on whether
    // or not a force sensor is connected.
    if (isHidden() || !xSensor || !vSensor)
        return;
    prepareCart(this, *cartSetupOf(kId), channelsOf({&xSensor, &vSensor}), fSensor.get());
    qCDebug(lcQuorExperiments) << "experiment5004::prepareCartSensors";
}

// ---- Samples ----

void experiment5004::singleData(QString vName, double value, int AD)
{
    // The live reading is cut to two decimals before it is formatted, so the formatting has
    // nothing left to round.
    const double hundredths = floorDecimals(value, 2);
    if (vSensor.is(vName)) {
        speedValueEdit->setText(cartNumber(hundredths, 2));
    } else if (fSensor.is(vName)) {
        forceValueEdit->setText(cartNumber(hundredths, 2));
        // Keeps the raw reading that goes with the force shown, for a later calibrationZero().
        zero.remember(AD);
    }
}

void experiment5004::continuouslyCollectData(QString vName, double key, double value)
{
    // Outside a run there is no list to fill. One busy page is enough to go on.
    if (disc->run.idle && cylinder->run.idle)
        return;
    page &p = shownPage();
    // Adds one sample to a list and its curve. The first recorded key of a quantity becomes its
    // time zero, with -1 meaning none yet, so each curve starts at 0 s. With a first key of 40,
    // key 46 is drawn at (46 - 40) * 0.05 = 0.3 s. acquire() reverses this to find the list index,
    // so list and curve have to be filled together.
    const auto record = [&](double &first, std::vector<double> &list, Chart chart) {
        if (first < 0)
            first = key;
        list.push_back(value);
        addRunPoint(p.charts[chart], 0, (key - first) * kSampleSeconds, value);
    };
    if (xSensor.is(vName)) {
        // Displacement opens and closes the recording. With a cart at rest at 0.004 m nothing is
        // kept; 0.012 m starts it; 0.95 m is still recorded and 0.96 m ends the run. Once
        // recording, a value that falls back below 0.01 m is kept too, so the list has no gap.
        if ((value >= kRecordFrom || recording) && value <= kTrackEnd) {
            recording = true;
            record(firstX, p.x, XtChart);
        } else if (value > kTrackEnd) {
            // Cleared before the emit, so that speed and force samples that follow are dropped
            // whatever stop() finds to do.
            recording = false;
            emit(shape == Disc ? triggerStop() : triggerStop1());
        }
    } else if (!recording) {
        // Speed and force have no threshold of their own. Dropping them until the displacement has
        // opened the recording makes the three lists begin at about the same moment, which the
        // common index in acquire() depends on.
        return;
    } else if (vSensor.is(vName)) {
        record(firstV, p.v, VtChart);
        lastSpeed = value;
    } else if (fSensor.is(vName)) {
        record(firstF, p.f, FtChart);
        lastForce = value;
    }
}

void experiment5004::plotUpdate(page &p)
{
    // The shown chart follows its samples at the refresh rate.
    p.charts[p.chartStack->currentIndex()]->replot(QCustomPlot::rpRefreshHint);
}

void experiment5004::continuousCollectShow()
{
    // Called back by the run that start() began. Both values change only with recorded samples, so
    // they hold still while the displacement is outside the recorded stretch.
    forceValueEdit->setText(cartNumber(lastForce, 2));
    speedValueEdit->setText(cartNumber(lastSpeed, 2));
}

// ---- Runs ----

void experiment5004::start(page &p)
{
    // The conditions are tested from left to right: droppedRunMayGo(), which looks at the curves
    // about to be emptied, is reached only if a logger is there and the page is idle.
    if (refusedWithoutLogger() || !p.run.idle
        || !droppedRunMayGo({p.charts[0]->graph(0), p.charts[1]->graph(0), p.charts[2]->graph(0)}))
        return;
    // Back to "no sample yet", so the next key of each quantity becomes its new time zero. The
    // lists and curves are emptied along with it; leftovers would shift the indices acquire()
    // computes.
    firstX = firstV = firstF = -1;
    p.x.clear();
    p.v.clear();
    p.f.clear();
    // All three charts are redrawn here because plotUpdate() redraws only the one shown.
    for (CustomPlotEx *chart : p.charts) {
        chart->graph(0)->data()->clear();
        chart->replot();
    }
    const std::vector<int> channels = channelsOf({&vSensor, &xSensor, &fSensor});
    qCDebug(lcQuorExperiments) << "experiment5004 start, channels:" << channels;
    // The callbacks hold a reference to the page. It stays valid because the window creates its
    // pages once and keeps them until it is destroyed.
    p.run.start(channels, kRateCode, [this, &p] { plotUpdate(p); }, [this] { continuousCollectShow(); });
    if (p.shape == Disc)
        setCartIcon(p.deleteButton, QStringLiteral("delete_enable"));
    // A run begins on the speed chart, the one chart on which toggleSelection() has an effect.
    if (p.chartStack->currentIndex() != VtChart)
        showChart(p, VtChart);
}

void experiment5004::stop(page &p)
{
    // With nothing to stop, the shared `recording` flag, the icon and the selection stay as they
    // are. That lets reset, a change of shape and the end of the track call stop() without asking
    // first.
    if (!p.run.stop())
        return;
    recording = false;
    // The speed curve decides, since selections are made on it: the displacement may have recorded
    // points while this one has none.
    if (p.charts[VtChart]->graph(0)->dataCount() > 0) {
        setCartIcon(p.deleteButton, QStringLiteral("delete_normal"));
    } else {
        // Nothing to select in an empty run.
        p.run.selectionAllowed = false;
        p.run.showSelection();
    }
}

void experiment5004::clear(page &p)
{
    if (!p.run.clearAllowed || !clearingConfirmed())
        return;
    for (int chart = VtChart; chart <= FtChart; ++chart)
        clearCartPlot(p.charts[chart], kStartKeys, QCPRange(0, chart == XtChart ? 1 : 2.5));
    // Starts at column 1 to spare the row names.
    for (int row = 0; row < p.table->rowCount(); ++row)
        for (int column = 1; column < p.table->columnCount(); ++column)
            p.table->item(row, column)->setText(QString());
    forceValueEdit->setText(cartNumber(0, 2));
    speedValueEdit->setText(cartNumber(0, 2));
    // The radii are put back from the cylinder's page only, as the disc does not use them. The
    // mass field serves both pages, so clearing either one resets it.
    if (p.shape == Cylinder) {
        innerRadiusEdit->setText(kInnerRadius);
        outerRadiusEdit->setText(kOuterRadius);
    }
    massEdit->setText(kMass);
    p.run.cleared();
    pointsCleared();
}

void experiment5004::startClicked() { start(*disc); }
void experiment5004::startClicked1() { start(*cylinder); }
void experiment5004::stopClicked() { stop(*disc); }
void experiment5004::stopClicked1() { stop(*cylinder); }
void experiment5004::clearSreenClicked() { clear(*disc); }
void experiment5004::clearSreenClicked1() { clear(*cylinder); }

void experiment5004::calibrationZero()
{
    zero.calibrate(fSensor);
}

void experiment5004::resetExperiment()
{
    stopClicked();
    stopClicked1();
    // stop() comes first and the permission second: clear() returns at once on a page whose
    // clearAllowed is false, and the reset has to reach both.
    disc->run.clearAllowed = cylinder->run.clearAllowed = true;
    QAbstractButton *discButton = shapeGroup->button(Disc);
    discButton->setChecked(true);
    // setChecked() does not emit buttonClicked, so the signal is sent by hand. Without it the
    // title, the stacks and the radius fields would stay on the cylinder.
    emit shapeGroup->buttonClicked(discButton);
    for (page *p : {disc.get(), cylinder.get()})
        showChart(*p, FtChart);
    clearSreenClicked();
    clearSreenClicked1();
}

// ---- Evaluation ----

void experiment5004::information(const QString &text)
{
    // exec() holds the caller until the message is closed.
    QMessageBox box(QMessageBox::Information, tr("动力学"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("cartInformationBox"));
    box.exec();
}

void experiment5004::toggleSelection(page &p)
{
    // On the x-t and F-t charts the button does nothing; the stretch comes from the speed curve.
    if (p.chartStack->currentIndex() == VtChart)
        p.run.toggleSelection();
}

void experiment5004::selectionRectClicked() { toggleSelection(*disc); }
void experiment5004::selectionRectClicked1() { toggleSelection(*cylinder); }

bool experiment5004::calculateValue(CustomPlotEx *chart)
{
    const QMap<double, double> points = chart->selectAreaData(0);
    if (points.isEmpty()) {
        information(tr("选区不能为空白区域"));
        return false;
    }
    // QMap is sorted by key, so these are the earliest and latest selected times. An empty
    // selection has returned above and leaves the previous bounds in place. A single point gives
    // equal bounds, which acquire() turns down.
    selectionStart = points.firstKey();
    selectionEnd = points.lastKey();
    return true;
}

void experiment5004::acquire(page &p)
{
    // Needs an open selection and a trial column; column 0 holds the names, and -1 means no
    // current cell.
    const int column = p.table->currentColumn();
    if (!p.run.selecting || column < 1)
        return;
    // The bounds are read anew only on the speed chart. On the other two the latest stretch is
    // used again.
    const bool onSpeedChart = p.chartStack->currentIndex() == VtChart;
    if (onSpeedChart && !calculateValue(p.charts[VtChart]))
        return;
    // Two equal bounds span no stretch. This also covers the initial 0 and 0, before any selection
    // was made.
    if (selectionStart == selectionEnd)
        return;
    const std::optional<double> grams = cartPositiveNumber(massEdit);
    if (!grams)
        return information(tr("质量不能为空且必须为正数"));
    // Both radii are read for either shape but demanded only for the cylinder. For the disc they
    // may be empty, so they must not be dereferenced outside the cylinder's branches.
    const std::optional<double> inner = cartPositiveNumber(innerRadiusEdit);
    const std::optional<double> outer = cartPositiveNumber(outerRadiusEdit);
    if (p.shape == Cylinder && !inner)
        return information(tr("内径不能为空且必须为正数"));
    if (p.shape == Cylinder && !outer)
        return information(tr("外径不能为空且必须为正数"));

    // The keys are whole multiples of the sample period: the nearest sample,
    // of this page's own run.
    const long first = std::lround(selectionStart / kSampleSeconds);
    // A stretch from 0.30 s to 0.80 s gives samples 6 and 16. Rounding matters: a quotient such as
    // 5.9999999 would otherwise be cut to 5.
    const long last = std::lround(selectionEnd / kSampleSeconds);
    // The bounds outlive a run and are shared by both pages, so they can point past the end of
    // this page's speed list. Such a take is dropped without a message.
    if (first < 0 || last < first || size_t(last) >= p.v.size())
        return;
    // The energy is computed from the two-decimal speeds that are also written to the table, so
    // the column can be checked by hand.
    const double v0 = truncateDecimals(p.v[size_t(first)], 2);
    const double v1 = truncateDecimals(p.v[size_t(last)], 2);
    const double kilograms = *grams / 1000;
    // A uniform disc has I = m r² / 2 and turns at v / r, so half I ω² becomes m v² / 4 and the
    // radius drops out. With 0.315 kg and speeds of 0.30 and 0.80 m/s: (0.64 - 0.09) * 0.315 *
    // 0.25 = 0.0433, shown as 0.043 J.
    double energy = (v1 * v1 - v0 * v0) * kilograms * 0.25;
    double innerMetres = 0;
    double outerMetres = 0;
    if (p.shape == Cylinder) {
        innerMetres = *inner / 1000;
        outerMetres = *outer / 1000;
        // For a ring I = m (r_in² + r_out²) / 2, with v taken at the outer radius. Radii of 0.025
        // and 0.050 m multiply the disc's value by 0.003125 / 0.0025 = 1.25, so the same speeds
        // and mass give 0.054 J.
        energy = (v1 * v1 - v0 * v0) * kilograms * (outerMetres * outerMetres + innerMetres * innerMetres) * 0.25
                 / outerMetres / outerMetres;
    }
    // The work over the same stretch as the energy: every displacement step
    // from the first sample to the last, at the force at its end.
    double work = 0;
    // For samples 6 to 8 this adds (x7 - x6) * f7 and (x8 - x7) * f8. The three lists grow
    // separately, so x or f may be shorter than v; the extra tests then end the sum early instead
    // of reading past the end.
    for (size_t j = size_t(first); j < size_t(last) && j + 1 < p.x.size() && j + 1 < p.f.size(); ++j)
        work += (p.x[j + 1] - p.x[j]) * p.f[j + 1];

    // Overwrites whatever the current trial column held.
    const auto write = [&](int row, double value, int decimals) {
        p.table->item(row, column)->setText(cartNumber(value, decimals));
    };
    if (p.shape == Disc) {
        write(DiscStartSpeed, v0, 2);
        write(DiscEndSpeed, v1, 2);
        write(DiscMass, kilograms, 3);
        write(DiscEnergy, energy, 3);
        write(DiscWork, work, 3);
    } else {
        write(CylStartSpeed, v0, 2);
        write(CylEndSpeed, v1, 2);
        write(CylInner, innerMetres, 3);
        write(CylOuter, outerMetres, 3);
        write(CylMass, kilograms, 3);
        write(CylEnergy, energy, 3);
        write(CylWork, work, 3);
    }
    // The selection closes; a take on the other charts keeps using its stretch.
    if (onSpeedChart)
        p.charts[VtChart]->closeSelectArea();
    setCartIcon(p.selectAreaButton, QStringLiteral("zoon_normal"));
    setCartIcon(p.acquireButton, QStringLiteral("SaveToTable_disabled"));
}

void experiment5004::acquireValueClicked() { acquire(*disc); }
void experiment5004::acquireValueClicked1() { acquire(*cylinder); }

void experiment5004::removeTrial(page &p)
{
    // Empties the current trial in the table only. The run's samples and curves stay, so the same
    // stretch can be taken again.
    const int column = p.table->currentColumn();
    if (column < 1)
        return;
    for (int row = 0; row < p.table->rowCount(); ++row)
        p.table->item(row, column)->setText(QString());
}

void experiment5004::deleteClicked() { removeTrial(*disc); }
void experiment5004::deleteClicked1() { removeTrial(*cylinder); }
