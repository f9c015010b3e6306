/*
 * Relates the work of the pulling force to the cart's speed on two pages that share one stream of
 * samples. On the first page each run ends at one common take-point displacement and fills one
 * table column; on the second a single run along the track is read at five displacements. Samples
 * go into the curve plot of the current page, taking values turns them into force, work and speed,
 * and from these come the powers of v, the W plots and their fitted slopes. The motion flag, the
 * time origins and the end displacement are shared by both pages, so changing the page stops the
 * run of the one left.
 */
#include "experiment4006.h"

#include "cartconduct.h"
#include "forcecart.h"
#include "frictionbalancer.h"
#include "moviraexpmanagement.h"
#include "moviraitemdelegate.h"
#include "qanimationstackedwidget.h"
#include "workspeedplots.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "dialogs/readableplaceholder.h"
#include "shell/base/logcategories.h"
#include "shell/base/typednumbers.h"
#include "shell/base/sharedtables.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kId = 4006;
// Goes with kSampleInterval: a change of this code needs the matching interval, or the time axis
// and the times read from it are stretched.
constexpr int kRateCode = 5;
constexpr double kSampleInterval = 0.05; // s per sample index at that code
constexpr int kFrictionDecimals = 2;     // the cut of the friction dialog's speeds
constexpr double kMotionStart = 0.01;    // m the cart has moved when a run counts
// In metres. It stands in for an empty field on the first page and is the first column's
// displacement on the second.
constexpr double kDefaultTakePoint = 0.5;
// Lies beyond kHighestTakePoint, so a run that goes to its end has passed each displacement
// allowed in the second page's table.
constexpr double kTrackEnd = 0.85; // m: the end of a run of the second page
constexpr double kLowestTakePoint = 0.2;
constexpr double kHighestTakePoint = 0.7;
// Data columns only. Column 0 holds the captions, so the tables have one more and data columns
// count from 1.
constexpr int kColumns = 5;
constexpr int kTakenRole = Qt::UserRole + 1;
constexpr int kPointsGraph = 0;
constexpr int kLineGraph = 1;
const QCPRange kStartKeys(0, 2);
const QCPRange kStartValues(0, 2.5);

[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment4006; });
    return true;
}();

// A typed or shown number; 0 when it is none.
double numberOf(const QString &text)
{
    return typedNumber(text);
}

// Drops the further decimals instead of rounding: 0.456 cut to two decimals gives 0.45.
double cut(double x, int decimals)
{
    return experimentWidget::truncateDecimals(x, decimals);
}

// Both ends count: 0.2 and 0.7 are accepted.
bool isTakePoint(double x)
{
    return x >= kLowestTakePoint && x <= kHighestTakePoint;
}

// The default take-point displacement of a column of the second page: 0.50 m to 0.70 m.
double defaultTakePoint(int column)
{
    return kDefaultTakePoint + 0.05 * (column - 1);
}

// The powers of v of the derived rows √v, v² and v³.
double (*const kPowers[])(double) = {
    [](double v) { return std::sqrt(v); },
    [](double v) { return v * v; },
    [](double v) { return v * v * v; },
};

} // namespace

// The window is built before the connections, since these need the widgets of both pages. From
// then on the buttons of the first page lead to the slots without a suffix, those of the second to
// the slots ending in 1, and the slots common to both pages are connected in the loop.
experiment4006::experiment4006(QWidget *parent) : experimentWidget(kId, parent)
{
    friction = new frictionBalancer(this, kFrictionDecimals);
    buildWindow();
    connect(takeDisplacementEdit, &QLineEdit::editingFinished, this, &experiment4006::editingFinished);
    connect(pages[0].table->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &experiment4006::t1sectionClicked);
    // Each field hands its own column to takePointEdited, counted from 1 as in the table.
    for (int column = 1; column <= kColumns; ++column)
        connect(takePointEdits[column - 1], &QLineEdit::editingFinished, this,
                [this, column] { takePointEdited(column); });
    connect(modeGroup, &QButtonGroup::idClicked, this, &experiment4006::checkbuttonClicked);
    connect(pages[1].table, &QTableWidget::cellChanged, this, &experiment4006::cellChanged);
    connect(pages[0].table, &QTableWidget::cellPressed, this, &experiment4006::t1CurrentCellChanged);
    const Page &f = pages[0];
    const Page &x = pages[1];
    connect(f.startButton, &QToolButton::clicked, this, &experiment4006::startClicked);
    connect(f.stopButton, &QToolButton::clicked, this, &experiment4006::stopClicked);
    connect(f.acquireButton, &QToolButton::clicked, this, &experiment4006::acqurieValueClicked);
    connect(f.linearFitButton, &QToolButton::clicked, this, &experiment4006::oneFitClicked);
    connect(f.clearButton, &QToolButton::clicked, this, &experiment4006::clearSreenClicked);
    connect(f.deleteButton, &QToolButton::clicked, this, &experiment4006::deleteClicked);
    connect(x.startButton, &QToolButton::clicked, this, &experiment4006::startClicked1);
    connect(x.stopButton, &QToolButton::clicked, this, &experiment4006::stopClicked1);
    connect(x.acquireButton, &QToolButton::clicked, this, &experiment4006::acqurieValueClicked1);
    connect(x.linearFitButton, &QToolButton::clicked, this, &experiment4006::oneFitClicked1);
    connect(x.clearButton, &QToolButton::clicked, this, &experiment4006::clearSreenClicked1);
    for (Page &page : pages) {
        connect(page.calibrateButton, &QToolButton::clicked, this, &experiment4006::calibrationZero);
        connect(page.balanceButton, &QToolButton::clicked, this, &experiment4006::balanceFrictionClicked);
        const std::pair<QToolButton *, Row> derivedButtons[] = {
            {page.sqrtButton, Root}, {page.pow2Button, Square}, {page.pow3Button, Cube}};
        // The row is copied by an init-capture because it comes from a structured binding. The
        // page is captured by reference and means the element of pages, which outlives the loop.
        for (const auto &[button, row] : derivedButtons)
            connect(button, &QToolButton::clicked, this, [this, &page, row = row] { derive(page, row); });
        for (int n = 1; n <= int(page.switches.size()); ++n)
            connect(page.switches[n - 1], &QToolButton::clicked, this, [this, &page, n] { showPlot(page, n); });
    }
    // continuouslyCollectData emits these signals when the cart passes the end displacement, so a
    // run that ends by itself takes the same way as the Stop button.
    connect(this, &experiment4006::triggerStop, this, &experiment4006::stopClicked);
    connect(this, &experiment4006::triggerStop1, this, &experiment4006::stopClicked1);
    setFocusPolicy(Qt::ClickFocus);
}

experiment4006::~experiment4006() = default;

// The three stacks must exist before buildPage, which adds the page's table and plots to them; the
// data sets and the input bars come after it because they use the table, the mass field and the
// slope field it makes.
void experiment4006::buildWindow()
{
    setLogoVisible(false);
    const QString white = QStringLiteral("color:#ffffff;");
    fRadioButton = cartNamed(new QRadioButton(tr("F(N)")), "fRadioButton");
    xRadioButton = cartNamed(new QRadioButton(tr("x(m)")), "xRadioButton");
    modeGroup = new QButtonGroup(this);
    auto *choice = new QVBoxLayout;
    choice->setSpacing(10);
    choice->setContentsMargins(10, 0, 0, 0);
    for (QRadioButton *radio : {fRadioButton, xRadioButton}) {
        radio->setStyleSheet(QStringLiteral("color:#ffffff"));
        setCartFont(radio, 18);
        // The button ids 1 and 2 become currentMode; less one, they index pages and the stacks.
        modeGroup->addButton(radio, radio == fRadioButton ? 1 : 2);
        choice->addWidget(radio);
    }
    fRadioButton->setChecked(true);

    const cartLiveBar force = makeCartLiveBar(tr("实时力") + QStringLiteral(" F="), tr("N"), 3, {0, 10, 0, 10});
    const cartLiveBar speed =
        makeCartLiveBar(tr("实时速度") + QStringLiteral(" V="), tr("m/s"), 3, {0, 10, 0, 10});
    speed.caption->setWordWrap(true);
    forceValueEdit = cartNamed(force.value, "forceValueEdit");
    speedValueEdit = cartNamed(speed.value, "speedValueEdit");
    for (QLineEdit *value : {forceValueEdit, speedValueEdit})
        value->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#666666;"));
    auto *bars = new QVBoxLayout;
    bars->setSpacing(5);
    bars->addWidget(force.panel);
    bars->addWidget(speed.panel);
    auto *panels = new QVBoxLayout;
    panels->setSpacing(15);
    panels->setContentsMargins(5, 0, 20, 0);
    panels->addLayout(choice, 1);
    panels->addLayout(bars, 2);

    plotPageStack = cartNamed(new QStackedWidget, "plotPageStack");
    tableStack = cartNamed(new QStackedWidget, "tableStack");
    inputBarStack = cartNamed(new QStackedWidget, "inputBarStack");
    for (int index = 0; index < 2; ++index)
        buildPage(pages[index], index);
    // Covers the first page's table only, which buildPage has just made. Sets count from 0 to 4,
    // while the second page's cells are addressed directly by column.
    dataSets.emplace(pages[0].table, Qt::Horizontal, 1, kColumns);

    takeDisplacementEdit = cartNamed(new QLineEdit, "takeDisplacementEdit");
    // The placeholder shows the value that startClicked uses when the field is left empty, 0.50 m.
    setReadablePlaceholder(takeDisplacementEdit, cartNumber(kDefaultTakePoint, 2) + QStringLiteral("m"));
    takeDisplacementEdit->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#666666;"));
    takeDisplacementEdit->setAlignment(Qt::AlignCenter);
    takeDisplacementEdit->setFocusPolicy(Qt::StrongFocus);
    setCartFont(takeDisplacementEdit, 10);
    for (int index = 0; index < 2; ++index) {
        Page &page = pages[index];
        auto *bar = new QWidget;
        auto *row = new QHBoxLayout(bar);
        row->setSpacing(5);
        row->setContentsMargins(0, 10, 10, 10);
        if (index == 0) {
            row->addStretch(4);
            row->addWidget(cartLabel(tr("取点位移"), 12, Qt::AlignRight, white), 1);
            row->addWidget(takeDisplacementEdit, 1);
            row->addStretch(1);
        } else {
            // Stretch 7 replaces the 4 + 1 + 1 + 1 of the first page, so that the mass and slope
            // fields keep their places when the page changes.
            row->addStretch(7);
        }
        row->addWidget(cartLabel(tr("小车质量"), 12, Qt::AlignRight, white), 1);
        row->addWidget(page.massEdit, 1);
        row->addWidget(cartLabel(tr("g"), 12, Qt::AlignLeft, white));
        row->addWidget(cartLabel(tr("斜率"), 12, Qt::AlignRight, white), 1);
        row->addWidget(page.slopeEdit, 1);
        inputBarStack->addWidget(bar);
    }

    auto *left = new QVBoxLayout;
    left->setSpacing(15);
    left->addLayout(panels, 1);
    left->addWidget(tableStack, 2);
    auto *top = new QHBoxLayout;
    top->setSpacing(20);
    top->addLayout(left, 1);
    top->addWidget(plotPageStack, 2);
    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(15, 5, 10, 0);
    content->addLayout(top, 14);
    content->addWidget(inputBarStack, 1);
}

// Makes the widgets of one page and adds them to the stacks. The pages must be built in the order
// 0, 1, as checkbuttonClicked picks the page by its stack index. The second page's buttons and
// fields get the suffix 1, which keeps the object names apart.
void experiment4006::buildPage(Page &page, int index)
{
    const QString suffix = index == 0 ? QString() : QStringLiteral("1");
    const auto named = [&](QToolButton *button, const char *name) {
        button->setObjectName(QString::fromLatin1(name) + suffix);
        return button;
    };
    page.balanceButton = named(cartToolButton(tr("平衡摩擦力"), QStringLiteral("blance_normal")), "balanceButton");
    page.calibrateButton = named(cartToolButton(tr("校准"), QStringLiteral("calibrat_normal")), "calibrateButton");
    page.startButton = named(cartToolButton(tr("开始"), QStringLiteral("start_normal")), "startButton");
    page.stopButton = named(cartToolButton(tr("停止"), QStringLiteral("stop_enable")), "stopButton");
    page.acquireButton = named(cartToolButton(tr("取值"), QStringLiteral("SaveToTable_disabled")), "acquireButton");
    page.linearFitButton =
        named(cartToolButton(tr("一次拟合"), QStringLiteral("linearFit_enable")), "linearFitButton");
    page.sqrtButton = named(cartToolButton(tr("计算√v"), QStringLiteral("calc_v_root_disabled")), "sqrtButton");
    page.pow2Button = named(cartToolButton(tr("计算v\u00B2"), QStringLiteral("calc_v_2_disabled")), "pow2Button");
    page.pow3Button = named(cartToolButton(tr("计算v\u00B3"), QStringLiteral("calc_v_3_disabled")), "pow3Button");
    // The second page has no deletion of a single column, since its five columns come from one
    // run; its pointer stays null and buildToolbar passes over it.
    if (index == 0)
        page.deleteButton = named(cartToolButton(tr("删除"), QStringLiteral("delete_normal")), "deleteButton");
    page.clearButton = named(cartToolButton(tr("清屏"), QStringLiteral("clearBtn_normal")), "clearButton");
    // The run gets the buttons themselves, so they have to be made first. The null entry is a
    // button this experiment does not have.
    page.run = std::make_unique<cartRun>(
        this, cartRun::Buttons{page.startButton, page.stopButton, page.clearButton, nullptr, page.acquireButton});

    page.massEdit = cartInput(QStringLiteral("280"), 10);
    page.massEdit->setObjectName(QStringLiteral("massEdit") + suffix);
    page.slopeEdit = cartInput(QString(), 10);
    page.slopeEdit->setObjectName(QStringLiteral("slopeEdit") + suffix);
    // Output only: showPlot and the fits write the slope here.
    page.slopeEdit->setEnabled(false);

    buildTable(page, index);
    tableStack->addWidget(page.table);
    plotPageStack->addWidget(buildPlots(page, index));
    buildToolbar(page, index);
}

// Gives both pages the same rows but different cells. On the first page whole columns are
// selected, for deletion, and the data go in through dataSets. On the second page each cell gets
// an item at once, because later code calls item() there without testing for null.
void experiment4006::buildTable(Page &page, int index)
{
    const QString prefix = index == 0 ? QStringLiteral("f") : QStringLiteral("x");
    QTableWidget *table = page.table = new QTableWidget(Rows, 1 + kColumns);
    table->setObjectName(prefix + QStringLiteral("Table"));
    table->setHorizontalHeaderLabels({tr("数据序号"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4"), QStringLiteral("5")});
    styleCartTable(table);
    table->verticalHeader()->setVisible(false);
    table->setItemDelegateForColumn(0, new moviraItemDelegate(1, table));
    const QString captions[Rows] = {tr("拉力\nF(N)"), tr("取点位移\nx(m)"), tr("功\nW(F.x)"), tr("速度\nV(m/s)"),
                                    QStringLiteral("\u221Av"), QStringLiteral("v\u00B2"), QStringLiteral("v\u00B3")};
    for (int row = 0; row < Rows; ++row) {
        auto *caption = new QTableWidgetItem(captions[row]);
        caption->setFlags(Qt::NoItemFlags);
        caption->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, 0, caption);
    }
    fitCaptionRows(table);
    if (index == 0) {
        table->setSelectionBehavior(QAbstractItemView::SelectColumns);
        table->setCurrentCell(0, 1);
        return;
    }
    // The second page: only the take-point displacements of row 1 can be
    // chosen and typed; its selection shows nothing.
    table->horizontalHeader()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    table->setFocusPolicy(Qt::StrongFocus);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    table->setStyleSheet(table->styleSheet()
                         + QStringLiteral("QTableWidget::item:selected{background-color:transparent;}"));
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            // Without flags a cell can be neither selected nor edited, so computed values cannot
            // be typed over.
            if (row != Displacement)
                item->setFlags(Qt::NoItemFlags);
            table->setItem(row, column, item);
        }
        table->item(Force, column)->setData(kTakenRole, false);
        // The field lies over the cell and holds the displacement that counts: takePointOf reads
        // this field, not the item beneath it.
        auto *edit = new QLineEdit(cartNumber(defaultTakePoint(column), 2));
        edit->setObjectName(QStringLiteral("takePointEdit%1").arg(column));
        edit->setStyleSheet(QStringLiteral("border:none;background:rgba(255,255,255,0);color:#909090;"));
        edit->setAlignment(Qt::AlignCenter);
        edit->setFont(QFont(uiFontFamily, 12));
        // The table owns the cell widget from here on; takePointEdits only refers to it.
        table->setCellWidget(Displacement, column, edit);
        takePointEdits[column - 1] = edit;
    }
}

// Builds the five views of a page, switch n showing stack index n - 1: first the curves against
// time, then wPlots[0] to wPlots[3]. showPlot, derive and fit count on this order.
QWidget *experiment4006::buildPlots(Page &page, int index)
{
    const QString prefix = index == 0 ? QStringLiteral("f") : QStringLiteral("x");
    const QString captions[] = {tr("v x Fx-t"), tr("W-v"), tr("W-\u221Av"), tr("W-v\u00B2"), tr("W-v\u00B3")};
    auto *switches = new QHBoxLayout;
    switches->setSpacing(5);
    for (int n = 1; n <= int(page.switches.size()); ++n) {
        QToolButton *button = page.switches[n - 1] = cartSwitchButton(captions[n - 1], 18);
        button->setObjectName(prefix + QStringLiteral("Button%1").arg(n));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        switches->addWidget(button, 1);
    }
    page.switches[0]->setStyleSheet(cartSwitchStyle(true));
    switches->addStretch(4);

    page.plotStack = new QStackedWidget;
    page.plotStack->setObjectName(prefix + QStringLiteral("PlotStack"));
    page.curvePlot = new CustomPlotEx;
    page.curvePlot->setObjectName(prefix + QStringLiteral("CurvePlot"));
    styleCartPlot(page.curvePlot, tr("t(s)"), tr("F(N)") + QStringLiteral(" ") + tr("v(m/s)") + QStringLiteral(" ") + tr("x(m)"),
                  kStartKeys, kStartValues);
    page.curvePlot->legend->setVisible(true);
    page.curvePlot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    // The order of creation gives the graph numbers: force, speed, displacement, then the three
    // grey graphs. The grey partner of graph g is looked up at Previous + g, so a graph inserted
    // between them would shift the pairs.
    addCartGraph(page.curvePlot, QColor(255, 0, 0), cartGraphStyle::LineAndDiscs, tr("力-F"));
    addCartGraph(page.curvePlot, kCartYellow, cartGraphStyle::LineAndDiscs, tr("速度-v"));
    addCartGraph(page.curvePlot, kCartGreen, cartGraphStyle::LineAndDiscs, tr("位移-x"));
    for (int previous = 0; previous < 3; ++previous)
        placeBeneath(page.curvePlot, addCartGraph(page.curvePlot, QColor(169, 169, 169), cartGraphStyle::LineAndDiscs));
    page.plotStack->addWidget(page.curvePlot);
    const char *names[] = {"WvPlot", "WsqrtvPlot", "Wv2Plot", "Wv3Plot"};
    const QString keyLabels[2][4] = {
        {tr("v(m/s)"), QString(), tr("v\u00B2(m/s)\u00B2"), tr("v\u00B3(m/s)\u00B3")},
        {tr("v(m/s)"), QString(), tr("v\u00B2((m/s)\u00B2)"), tr("v\u00B3((m/s)\u00B3)")}};
    for (int i = 0; i < 4; ++i) {
        CustomPlotEx *plot = page.wPlots[i] = new CustomPlotEx;
        plot->setObjectName(prefix + QString::fromLatin1(names[i]));
        styleWorkPlot(plot, keyLabels[index][i], tr("W(J)"));
        // The root plot goes into the stack inside a page of its own, but wPlots still points to
        // the plot itself, so the later code treats the four alike.
        page.plotStack->addWidget(i == 1 ? rootPlotPage(plot) : plot);
    }

    auto *area = new QWidget;
    auto *column = new QVBoxLayout(area);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(switches, 1);
    column->addWidget(page.plotStack, 20);
    return area;
}

void experiment4006::buildToolbar(Page &page, int index)
{
    QHBoxLayout *toolbar = addCartToolbar(bottomStack, 20, {50, 10, 0, 0});
    for (QToolButton *button : {page.balanceButton, page.calibrateButton, page.startButton, page.stopButton,
                                page.acquireButton, page.linearFitButton, page.sqrtButton, page.pow2Button,
                                page.pow3Button, page.deleteButton}) {
        // Null for the delete button of the second page.
        if (button)
            toolbar->addWidget(button, 1);
    }
    // Takes the room of the delete button, so that the clear button stands at the same place on
    // both pages.
    if (index == 1)
        toolbar->addStretch(1);
    toolbar->addWidget(page.clearButton, 1);
}

void experiment4006::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                               QString unit)
{
    // Completing the displacement and speed pair leads to the preparation and returns; other new
    // arrivals go on to the force check below.
    switch (keepCartSensor(xSensor, vSensor, &fSensor, deviceMac, sID, channel, vChannel, vName, unit)) {
    case cartArrival::AlreadyKept:
        return;
    case cartArrival::PairCompleted:
        return initExperimentParameter();
    case cartArrival::Kept:
    case cartArrival::OtherType:
        break;
    }
    // Both pages may start once the force is measured.
    if (fSensor)
        pages[0].run->idle = pages[1].run->idle = true;
}

void experiment4006::sensorDis(QString vName)
{
    dropFirstOf({&vSensor, &xSensor, &fSensor}, vName);
}

void experiment4006::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    // Sensors may be known before the window is first shown. Their preparation was then put off,
    // because initExperimentParameter returns while the window is hidden, and is made up for here.
    if (takeFirstShow())
        initExperimentParameter();
}

// Called both from the first show and when the sensor pair is complete. Whichever comes first
// returns at the guard, and the later one prepares the cart. The force sensor is not required for
// this.
void experiment4006::initExperimentParameter()
{
    if (isHidden() || !xSensor || !vSensor)
        return;
    prepareCart(this, *cartSetupOf(kId), channelsOf({&xSensor, &vSensor}), fSensor.get());
}

// Live values outside a run, cut down to hundredths: 1.239 shows as 1.23. With each force sample
// the raw value is remembered too, which calibrationZero relies on. Displacement samples are not
// shown.
void experiment4006::singleData(QString vName, double value, int AD)
{
    const double hundredths = floorDecimals(value, 2);
    if (vSensor.is(vName)) {
        speedValueEdit->setText(cartNumber(hundredths, 2));
    } else if (fSensor.is(vName)) {
        forceValueEdit->setText(cartNumber(hundredths, 2));
        zero.remember(AD);
    }
}

// Sorts each sample of a run into the curve plot of the current page. Displacement controls the
// run: it opens the recording at 0.01 m and closes it past takeDisplacement, while speed and force
// are recorded only in between.
void experiment4006::continuouslyCollectData(QString vName, double key, double value)
{
    // The friction balancer sees the sample first, also when no run goes; a sample it claims is
    // not drawn.
    if (friction->watch(vName, value) || !(pages[0].run->collecting || pages[1].run->collecting))
        return;
    CustomPlotEx *plot = pages[currentMode - 1].curvePlot;
    // Keys are sample indices. The first one drawn for a sensor becomes its origin, a negative
    // origin meaning none yet, so each curve starts at 0: keys 12, 13 and 14 give 0, 0.05 and 0.10
    // s.
    const auto draw = [&](int graph, double &origin) {
        if (origin < 0)
            origin = key;
        addRunPoint(plot, graph, (key - origin) * kSampleInterval, value);
    };
    if (xSensor.is(vName)) {
        // The lower limit only opens the recording; once the cart moves, a sample below 0.01 m
        // still counts. With an end at 0.50 m, 0.005 is ignored, 0.012 starts, 0.50 is still drawn
        // and 0.51 ends the run without being drawn.
        if ((value >= kMotionStart || moving) && value <= takeDisplacement) {
            moving = true;
            draw(DisplacementGraph, xTimeOrigin);
        } else if (value > takeDisplacement) {
            moving = false;
            // currentMode decides which page's run is stopped; the plot was chosen above by the
            // same value.
            emit currentMode == 1 ? triggerStop() : triggerStop1();
        }
    } else if (moving && vSensor.is(vName)) {
        draw(SpeedGraph, vTimeOrigin);
        // Kept for continuousCollectShow, which shows the latest speed and force at its own pace
        // and not with each sample.
        lastSpeed = value;
    } else if (moving && fSensor.is(vName)) {
        draw(ForceGraph, fTimeOrigin);
        lastForce = value;
    }
}

// Collects the grey curves, which the next start replaces, so that the start slots can ask before
// they are lost.
std::vector<const QCPGraph *> experiment4006::previousRun(const Page &page)
{
    std::vector<const QCPGraph *> previous;
    for (int graph = ForceGraph; graph < Previous; ++graph)
        previous.push_back(page.curvePlot->graph(Previous + graph));
    return previous;
}

// Common start of both pages. The caller must have set takeDisplacement already, since the first
// samples are compared with it.
void experiment4006::startRun(Page &page, std::function<void()> replot)
{
    if (page.plotStack->currentIndex() != 0)
        showPlot(page, 1);
    // Marks the origins as not set; otherwise the new curves would be timed from the start of the
    // last run.
    xTimeOrigin = vTimeOrigin = fTimeOrigin = -1;
    // The finished run becomes the grey one before new samples arrive.
    for (int graph = ForceGraph; graph < Previous; ++graph)
        keepAsPrevious(page.curvePlot, graph, Previous + graph);
    page.run->start(channelsOf({&vSensor, &xSensor, &fSensor}), kRateCode, std::move(replot),
                    [this] { continuousCollectShow(); });
}

void experiment4006::startClicked()
{
    Page &page = pages[0];
    // The question about the dropped run comes last, so the user is not asked when the start is
    // refused anyway.
    if (refusedWithoutLogger() || !page.run->idle || !droppedRunMayGo(previousRun(page)))
        return;
    // An empty field stands for 0.50 m, not for the 0 that numberOf would give.
    takeDisplacement =
        takeDisplacementEdit->text().isEmpty() ? kDefaultTakePoint : numberOf(takeDisplacementEdit->text());
    // Filled in for all five columns at once, as the series has one displacement.
    for (int set = 0; set < kColumns; ++set)
        dataSets->setText(set, Displacement, cartNumber(takeDisplacement, 2));
    // One take-point displacement for the whole series, until clearing.
    takeDisplacementEdit->setEnabled(false);
    startRun(page, [this] { plotUpdate(pages[0]); });
}

// Unlike on the first page, one run supplies the whole table, so a new start drops all values and
// W points of the page. They are cleared only after the user has agreed.
void experiment4006::startClicked1()
{
    Page &page = pages[1];
    if (refusedWithoutLogger() || !page.run->idle)
        return;
    // The values taken on this page and their W plots go too.
    std::vector<const QCPGraph *> dropped = previousRun(page);
    for (const CustomPlotEx *plot : page.wPlots)
        dropped.insert(dropped.end(), {plot->graph(kPointsGraph), plot->graph(kLineGraph)});
    if (!droppedRunMayGo(dropped))
        return;
    clearXTableValues();
    for (CustomPlotEx *plot : page.wPlots) {
        plot->graph(kPointsGraph)->data()->clear();
        plot->graph(kLineGraph)->data()->clear();
    }
    // The common sample code ends the run here at 0.85 m instead of at a typed displacement.
    takeDisplacement = kTrackEnd;
    startRun(page, [this] { plotUpdate(pages[1]); });
    setCartIcon(page.linearFitButton, QStringLiteral("linearFit_enable"));
    showDerivedIcons(page.sqrtButton, page.pow2Button, page.pow3Button, false);
}

void experiment4006::stopClicked()
{
    // The motion flag belongs to both pages. It is cleared only when this page's run reports a
    // stop, so stopping an idle page does not touch it.
    if (pages[0].run->stop())
        moving = false;
}

void experiment4006::stopClicked1()
{
    if (pages[1].run->stop())
        moving = false;
}

void experiment4006::plotUpdate(Page &page)
{
    page.curvePlot->replot(QCustomPlot::rpRefreshHint);
}

void experiment4006::continuousCollectShow()
{
    forceValueEdit->setText(cartNumber(lastForce, 2));
    speedValueEdit->setText(cartNumber(lastSpeed, 2));
}

// Turns the finished run into one column of the table and one point of the W-v plot. Work comes
// from the force and displacement samples together, the speed from the end of the run.
void experiment4006::acqurieValueClicked()
{
    Page &page = pages[0];
    // After a Stop, once.
    if (!page.run->selectionAllowed)
        return;
    const QMap<double, double> force = graphPoints(page.curvePlot, ForceGraph);
    const QMap<double, double> displacement = graphPoints(page.curvePlot, DisplacementGraph);
    const QMap<double, double> speed = graphPoints(page.curvePlot, SpeedGraph);
    const double meanForce = forceCart::meanValue(force);
    const double work = cut(calculateWork(force, displacement), 2);
    // The map is ordered by time, so its last value is the speed nearest the take point, where the
    // run ended. Without speed samples it counts as 0.
    const double v = cut(speed.isEmpty() ? 0 : speed.last(), 2);
    // Asked before take(), which changes what is taken. When all five columns are in use, take()
    // hands out one that still has a point in the plot.
    bool full = true;
    for (int set = 0; set < kColumns; ++set)
        full = full && dataSets->taken(set);
    const int set = dataSets->take();
    CustomPlotEx *plot = page.wPlots[0];
    // The old point is found by the speed still standing in the column, so this must come before
    // the new speed is written.
    if (full)
        removePointAt(plot, numberOf(dataSets->text(set, Speed)));
    // The point uses the same two-decimal speed as the table. Replacing and deleting look the
    // point up by the number read back from the cell and would miss it if the full value were
    // plotted.
    plot->graph(kPointsGraph)->addData(v, work);
    dataSets->setText(set, Force, cartNumber(meanForce, 2));
    dataSets->setText(set, Work, cartNumber(work, 2));
    dataSets->setText(set, Speed, cartNumber(v, 2));
    plot->replot();
    // One run gives one column; the next column needs another run.
    page.run->selectionAllowed = false;
    page.run->showSelection();
    showDerivedIcons(page.sqrtButton, page.pow2Button, page.pow3Button, true);
    // Calling showPlot for the plot already on view brings its range, slope and readiness for a
    // fit up to date.
    if (page.plotStack->currentIndex() == 1)
        showPlot(page, 2);
}

// Reads one run at five displacements. For each column it averages the force up to x, finds the
// time at which the cart was at x and takes the speed at that time. It may be repeated after the
// displacements were changed.
void experiment4006::acqurieValueClicked1()
{
    // At any time: each column's values at its take-point displacement.
    Page &page = pages[1];
    const QMap<double, double> force = graphPoints(page.curvePlot, ForceGraph);
    const QMap<double, double> speed = graphPoints(page.curvePlot, SpeedGraph);
    const QMap<double, double> displacement = graphPoints(page.curvePlot, DisplacementGraph);
    QTableWidget *table = page.table;
    for (int column = 1; column <= kColumns; ++column) {
        const double x = takePointOf(column);
        // The mean of the force samples recorded before the cart passed x.
        double sum = 0;
        int count = 0;
        auto f = force.cbegin();
        // Pairs the samples by their position, the first force with the first displacement and so
        // on. With displacements 0.01, 0.20, 0.45 and 0.52 m and x = 0.50 m, the first three
        // forces are averaged. It also ends when the forces run out.
        for (auto d = displacement.cbegin(); d != displacement.cend() && d.value() <= x; ++d) {
            if (f == force.cend())
                break;
            sum += f.value();
            ++count;
            ++f;
        }
        bool found = false;
        // The time usually lies between two samples: with 0.48 m at 1.00 s and 0.52 m at 1.05 s,
        // the cart was at 0.50 m between these times.
        const double t = interpolateKeyForValue(displacement, x, &found);
        // A take point the run did not reach, or reached before the first
        // speed or force sample, gives no values.
        const bool reached = found && count > 0 && !speed.isEmpty() && t >= speed.firstKey();
        // Emptied before the test, so a column that is not reached does not keep figures of an
        // earlier reading. derive also takes an empty speed as the end of the values.
        for (int row : {Force, Work, Speed})
            table->item(row, column)->setText(QString());
        if (!reached)
            continue;
        const double meanForce = sum / count;
        // Mean force times displacement, cut to three decimals: 0.857 N over 0.50 m is 0.4285,
        // shown as 0.428 J.
        const double work = cut(meanForce * x, 3);
        const double v = cut(interpolateValueForKey(speed, t), 2);
        page.wPlots[0]->graph(kPointsGraph)->addData(v, work);
        table->item(Force, column)->setText(cartNumber(meanForce, 2));
        table->item(Work, column)->setText(cartNumber(work, 3));
        table->item(Speed, column)->setText(cartNumber(v, 2));
    }
    page.wPlots[0]->replot();
    showDerivedIcons(page.sqrtButton, page.pow2Button, page.pow3Button, true);
    if (page.plotStack->currentIndex() == 1)
        showPlot(page, 2);
}

// Fills one of the rows √v, v² or v³ from the speeds in the table and plots the work against it.
// The row picks both the function and the plot: Square has kPowers[1] and wPlots[2], since
// wPlots[0] belongs to v itself.
void experiment4006::derive(Page &page, Row row)
{
    double (*const power)(double) = kPowers[row - Root];
    const int plotIndex = row - Root + 1;
    CustomPlotEx *plot = page.wPlots[plotIndex];
    QTableWidget *table = page.table;
    if (&page == &pages[0]) {
        // Rebuilt from the table each time, so pressing the button again does not double the
        // points.
        plot->graph(kPointsGraph)->data()->clear();
        for (int set = 0; set < kColumns; ++set) {
            if (!dataSets->taken(set))
                continue;
            // Starts from the speed as shown and cuts the result: 0.64 m/s gives v² = 0.4096 and
            // so 0.40. Point and cell agree, which deleteClicked needs to find the point.
            const double d = cut(power(numberOf(dataSets->text(set, Speed))), 2);
            dataSets->setText(set, row, cartNumber(d, 2));
            plot->graph(kPointsGraph)->addData(d, cut(numberOf(dataSets->text(set, Work)), 2));
        }
        plot->replot();
    } else {
        // The second page adds the columns' points up to the first column without a speed.
        for (int column = 1; column <= kColumns && !table->item(Speed, column)->text().isEmpty(); ++column) {
            // Here the point keeps the full power, and only the cell is brought to two decimals.
            const double d = power(numberOf(table->item(Speed, column)->text()));
            table->item(row, column)->setText(cartNumber(d, 2));
            plot->graph(kPointsGraph)->addData(d, numberOf(table->item(Work, column)->text()));
        }
    }
    // Stack indices count from 0 and showPlot's numbers from 1. For v², plotIndex is 2, the stack
    // index 3 and the number 4.
    if (page.plotStack->currentIndex() == plotIndex + 1)
        showPlot(page, plotIndex + 2);
}

// n runs from 1, the curves, to 5, the W-v³ plot. Besides changing the view it sets fitReady, so
// it has to be called again whenever the points of the plot on view change.
void experiment4006::showPlot(Page &page, int n)
{
    page.plotStack->setCurrentIndex(n - 1);
    for (int s = 1; s <= int(page.switches.size()); ++s)
        page.switches[s - 1]->setStyleSheet(cartSwitchStyle(s == n));
    if (n == 1) {
        page.slopeEdit->clear();
        page.fitReady = false;
    } else {
        // Each W plot keeps its own slope, so coming back to a plot shows its last fit; before a
        // fit this is 0.00.
        page.slopeEdit->setText(cartNumber(page.slopes[n - 2], 2));
        CustomPlotEx *plot = page.wPlots[n - 2];
        plot->fitValueRange(kPointsGraph, 0.2);
        // On the second page the W-v³ line needs three points before it tells anything.
        const int needed = &page == &pages[1] && n == 5 ? 3 : 2;
        // Counted from the points drawn, not from the table, as a derived plot stays empty until
        // its power has been calculated.
        page.fitReady = plot->graph(kPointsGraph)->dataCount() >= needed;
    }
    setCartIcon(page.linearFitButton,
                page.fitReady ? QStringLiteral("linearFit_normal") : QStringLiteral("linearFit_enable"));
}

// Fits the plot on view. Stack index 0 holds the curves, which have no line, and index i belongs
// to wPlots[i - 1].
void experiment4006::fit(Page &page, cartFitReach reach)
{
    const int shown = page.plotStack->currentIndex();
    if (!page.fitReady || shown < 1)
        return;
    CustomPlotEx *plot = page.wPlots[shown - 1];
    // The slope goes straight into the page's store; the field changes only when the fit reports
    // success.
    if (refitWorkPlot(this, plot, 3, reach, &page.slopes[shown - 1]))
        page.slopeEdit->setText(cartNumber(page.slopes[shown - 1], 2));
    plot->replot();
}

void experiment4006::oneFitClicked()
{
    // The two pages differ only in how far the line is drawn: across the plot here, near the
    // points on the second page.
    fit(pages[0], cartFitReach::AcrossThePlot);
}

void experiment4006::oneFitClicked1()
{
    fit(pages[1], cartFitReach::NearThePoints);
}

// Fits all four W plots of the first page again after a deletion. Each slope is stored, but the
// field shows only the one whose plot is on view.
void experiment4006::oneFitAll()
{
    Page &page = pages[0];
    for (int i = 0; i < int(page.wPlots.size()); ++i) {
        if (fitStraightLine(this, page.wPlots[i], 2, cartFitReach::AcrossThePlot, &page.slopes[i]) == cartFit::Drawn
            && page.plotStack->currentIndex() == i + 1)
            page.slopeEdit->setText(cartNumber(page.slopes[i], 2));
        page.wPlots[i]->replot();
    }
}

// Removes the current column and its point in each W plot. The points go first, because their
// positions are read from the cells that release() empties.
void experiment4006::deleteClicked()
{
    const int set = dataSets->currentSet();
    if (set < 0)
        return;
    Page &page = pages[0];
    for (int i = 0; i < int(page.wPlots.size()); ++i) {
        // Relies on the rows v, √v, v² and v³ following each other in the order of wPlots: i = 2
        // reads the v² row for the W-v² plot.
        removePointAt(page.wPlots[i], numberOf(dataSets->text(set, Speed + i)));
        page.wPlots[i]->replot();
    }
    // The take-point displacement of the series stays.
    const QString displacement = dataSets->text(set, Displacement);
    // The saved text is written back after the release, which would otherwise take the
    // displacement with it.
    dataSets->release(set);
    dataSets->setText(set, Displacement, displacement);
    // A line with more than one point means that W-v has been fitted; the lines no longer match
    // the remaining points and are drawn anew.
    if (page.wPlots[0]->graph(kLineGraph)->dataCount() > 1)
        oneFitAll();
}

// Common part of both clear slots: plots, slopes, typed mass and button states. The table is left
// to the caller, since the pages keep their values in different ways. The live values are shared,
// so clearing either page sets them to 0.00.
void experiment4006::clearPage(Page &page)
{
    clearCartPlot(page.curvePlot, kStartKeys, kStartValues);
    for (CustomPlotEx *plot : page.wPlots)
        clearCartPlot(plot, kStartKeys, kStartValues);
    page.slopes = {};
    forceValueEdit->setText(cartNumber(0, 2));
    speedValueEdit->setText(cartNumber(0, 2));
    page.massEdit->clear();
    page.slopeEdit->clear();
    page.fitReady = false;
    page.run->cleared();
    setCartIcon(page.linearFitButton, QStringLiteral("linearFit_enable"));
    showDerivedIcons(page.sqrtButton, page.pow2Button, page.pow3Button, false);
}

void experiment4006::clearSreenClicked()
{
    if (!pages[0].run->clearAllowed || !clearingConfirmed())
        return;
    dataSets->releaseAll();
    clearPage(pages[0]);
    // startClicked locked the field for the series; with the columns released a new displacement
    // may be chosen.
    takeDisplacementEdit->setEnabled(true);
    takeDisplacementEdit->clear();
    pointsCleared();
}

void experiment4006::clearSreenClicked1()
{
    if (!pages[1].run->clearAllowed || !clearingConfirmed())
        return;
    clearXTableValues();
    clearPage(pages[1]);
    pointsCleared();
}

// Empties the computed rows but keeps the take-point displacements, so the next run can be read at
// the same places.
void experiment4006::clearXTableValues()
{
    QTableWidget *table = pages[1].table;
    // Setting a text makes the table emit cellChanged. The blocker holds this back until the
    // function returns.
    const QSignalBlocker quiet(table);
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            if (row != Displacement)
                table->item(row, column)->setText(QString());
        }
        table->item(Force, column)->setData(kTakenRole, false);
    }
}

// Refuses an empty field as well as one out of range. After the message the field is empty, and a
// start then uses 0.50 m.
void experiment4006::editingFinished()
{
    const QString text = takeDisplacementEdit->text();
    if (text.isEmpty() || !isTakePoint(numberOf(text))) {
        cartInformation(this, tr("请输入范围0.2-0.7"));
        takeDisplacementEdit->clear();
    }
}

double experiment4006::takePointOf(int column) const
{
    return numberOf(takePointEdits[column - 1]->text());
}

void experiment4006::setTakePoint(int column, double x)
{
    // setText from code does not emit editingFinished, so filling the later columns does not lead
    // back into takePointEdited.
    takePointEdits[column - 1]->setText(typedNumberText(x));
}

// Checks the typed displacement and carries its spacing on to the columns on the right; the
// columns on the left stay as they are.
void experiment4006::takePointEdited(int column)
{
    QLineEdit *edit = takePointEdits[column - 1];
    const QString text = edit->text();
    // The last column may stay empty. Its displacement then reads as 0, which lies before the
    // first recorded sample, so the column gets no values.
    if (text.isEmpty() && column == kColumns)
        return;
    double x = numberOf(text);
    if (text.isEmpty() || !isTakePoint(x)) {
        cartInformation(this, tr("请输入范围0.2-0.7"));
        edit->setText(cartNumber(defaultTakePoint(column), 2));
        return;
    }
    if (column == kColumns)
        return;
    // The columns after it keep the step from the column before it (0.05 m
    // after the first), in whole hundredths, and stop at 0.7 m.
    const double step = column == 1 ? 0.05 : std::round((x - takePointOf(column - 1)) * 100) / 100;
    qCDebug(lcQuorExperiments) << "experiment4006 take-point step:" << step;
    // With 0.30 typed in column 2 after 0.20 in column 1, the step is 0.10 and the rest become
    // 0.40, 0.50 and 0.60. With 0.55 in column 1 they become 0.60, 0.65, 0.70 and again 0.70.
    for (int next = column + 1; next <= kColumns; ++next) {
        // Rounding at each step keeps binary errors from adding up over the columns.
        x = std::round((x + step) * 100) / 100;
        if (!isTakePoint(x))
            x = kHighestTakePoint;
        setTakePoint(next, x);
    }
}

// Watches the items of the displacement row, which are separate from the fields lying over them.
void experiment4006::cellChanged(int row, int column)
{
    if (row != Displacement || column < 1)
        return;
    QTableWidgetItem *item = pages[1].table->item(row, column);
    if (!isTakePoint(numberOf(item->text()))) {
        cartInformation(this, tr("请输入范围0.2-0.7"));
        // Emits cellChanged once more. The nested call finds a default between 0.50 and 0.70 and
        // returns, so the recursion ends there.
        item->setText(typedNumberText(defaultTakePoint(column)));
    }
}

void experiment4006::t1CurrentCellChanged(int, int column)
{
    // Remembered so that a press on the caption column's header can put the selection back.
    currentColumn = column;
}

void experiment4006::t1sectionClicked(int logicalIndex)
{
    // The caption column never becomes the current one.
    if (logicalIndex == 0)
        pages[0].table->setCurrentCell(0, currentColumn);
    else
        currentColumn = logicalIndex;
}

// Changes the page: id 1 is the first, id 2 the second. currentMode also directs the samples, so
// it has to agree with the page on view.
void experiment4006::checkbuttonClicked(int id)
{
    currentMode = id;
    // The page left stops its run.
    if (id == 1)
        stopClicked1();
    else
        stopClicked();
    // All these stacks hold the pages in the same order. The cast gives the list a single pointer
    // type.
    for (QStackedWidget *stack : {plotPageStack, tableStack, static_cast<QStackedWidget *>(bottomStack), inputBarStack})
        stack->setCurrentIndex(id - 1);
}

// Stops both runs before it clears, then allows clearing on both pages, as the clear slots would
// otherwise return at their first test.
void experiment4006::resetExperiment()
{
    stopClicked();
    stopClicked1();
    pages[0].run->clearAllowed = pages[1].run->clearAllowed = true;
    fRadioButton->setChecked(true);
    // Checking a button from code does not emit idClicked, so the page change is called directly.
    checkbuttonClicked(1);
    showPlot(pages[0], 1);
    showPlot(pages[1], 1);
    clearSreenClicked();
    clearSreenClicked1();
}

void experiment4006::calibrationZero()
{
    // Works from the raw force value last remembered in singleData.
    zero.calibrate(fSensor);
}

void experiment4006::balanceFrictionClicked()
{
    if (!fSensor)
        return;
    // While the balancer works, its samples reach it through friction->watch in
    // continuouslyCollectData, before a run could draw them.
    friction->run(xSensor.get(), vSensor.get(), channelsOf({&vSensor, &xSensor, &fSensor}), kRateCode);
}
