/*
 * Measures the cart's acceleration from velocity curves on two pages: one for sections of a single
 * run, one overlaying up to five runs. Both pages share the methods that take a page; the paired
 * slots, with and without the suffix 1, only choose the page. Samples reach runSample, which picks
 * the page by mode, uses the position to open and end the measurement, and plots the velocity. The
 * motion flag, time origin and sampling interval exist once for both pages, so changing the page
 * stops the other page's run.
 */
#include "experiment4001.h"

#include "cartpicture.h"
#include "moviraexpmanagement.h"
#include "qanimationstackedwidget.h"
#include "qcellstablewidget.h"

#include "charts/customplotex.h"
#include "shell/base/delaycall.h"
#include "shell/base/sharedtables.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Item data under this role, kept in column 0, tells the first page which record rows are already
// taken.
constexpr int kFilledRole = Qt::UserRole + 1;
constexpr int kRecordRows = 5;
constexpr int kPageTwoRuns = 5;

const QString kItemBorder = QStringLiteral("QTableView::item{border:1px solid rgb(255,255, 255); border-top:none;}");
const QString kGridColour = QStringLiteral("gridline-color:rgb(255, 255, 255);");
const QString kTableColours = QStringLiteral("alternate-background-color:#EAEFE7;background:#D2DEEF;");

// Entry n colours graph n, which holds run n of the second page.
const QColor kPageTwoColours[kPageTwoRuns] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};

QString picture(const char *name)
{
    return QStringLiteral(":/new/movira/") + QLatin1String(name);
}

} // namespace

// One measuring mode: its tables, plot, toolbar and state.
struct experiment4001::page
{
    int index = 0; // 0 page one, 1 page two
    QWidget *widget = nullptr;
    QToolButton *dataTab = nullptr;
    QToolButton *recordTab = nullptr;
    QStackedWidget *tables = nullptr;
    QCellsTableWidget *cells = nullptr;
    QTableWidget *records = nullptr;
    CustomPlotEx *plot = nullptr;
    QWidget *toolbar = nullptr;
    QToolButton *trailerButton = nullptr;
    QToolButton *startButton = nullptr;
    QToolButton *stopButton = nullptr;
    QToolButton *selectButton = nullptr;
    QToolButton *acquireButton = nullptr;
    QToolButton *clearButton = nullptr;

    bool ready = false;      // a run may be started
    bool running = false;    // a run is being collected
    bool selectable = false; // a finished run is on the plot
    bool selecting = false;  // the plot's area selection is open
    // False from Start to Stop, so that clear refuses while samples still arrive.
    bool clearable = true;
    bool refreshing = false; // the 100 ms refresh of the plot runs
};

experiment4001::experiment4001(QWidget *parent) : cartMotionExperiment(4001, parent)
{
    pages[0] = std::make_unique<page>();
    pages[1] = std::make_unique<page>();

    modeGroup = new QButtonGroup(this);
    auto *modes = new QVBoxLayout;
    modes->setSpacing(5);
    modes->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char *, QString> modeButtons[] = {{"sameMotionRadio", tr("同一运动中的加速度")},
                                                            {"differentMotionsRadio", tr("不同运动加速度的对比")}};
    for (const auto &[name, text] : modeButtons) {
        auto *radio = new QRadioButton(text);
        radio->setObjectName(QLatin1String(name));
        radio->setStyleSheet(QStringLiteral("QRadioButton{color:#ffffff}"));
        radio->setFont(QFont(uiFontFamily, 18));
        radio->setProperty("InitFontPointSize", 18);
        // The group's size before the insertion gives the ids 1 and 2. mode takes these values,
        // and the page and stack indices are always the id minus 1.
        modeGroup->addButton(radio, modeGroup->buttons().size() + 1);
        modes->addWidget(radio, 1);
    }
    // setChecked emits no buttonClicked, so nothing switches here; mode already starts at 1.
    modeGroup->button(1)->setChecked(true);

    auto *top = new QVBoxLayout;
    top->setSpacing(20);
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(modes, 1);
    top->addWidget(speedPanel(30), 1);

    pageStack = new QStackedWidget;
    pageStack->setObjectName(QStringLiteral("pageStack"));
    plotStack = new QStackedWidget;
    plotStack->setObjectName(QStringLiteral("plotStack"));
    // Each call appends one widget to the page, plot and toolbar stacks, so the building order
    // fixes the indices that checkbuttonClicked uses.
    for (int i = 0; i < 2; ++i)
        buildPage(*pages[i], i);

    auto *left = new QVBoxLayout;
    left->setSpacing(20);
    left->setContentsMargins(0, 0, 0, 0);
    left->addLayout(top, 3);
    left->addWidget(pageStack, 8);
    left->addLayout(intervalRow(tr("采集间隔")), 1);

    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(30);
    content->setContentsMargins(10, 10, 30, 10);
    content->addLayout(left, 1);
    content->addWidget(plotStack, 2);

    connect(modeGroup, &QButtonGroup::buttonClicked, this,
            qOverload<QAbstractButton *>(&experiment4001::checkbuttonClicked));
    // Through these signals runSample ends a run by the same slots as the Stop buttons.
    connect(this, &experiment4001::triggerStop, this, &experiment4001::stopClicked);
    connect(this, &experiment4001::triggerStop1, this, &experiment4001::stopClicked1);
    // Each page's Stop ends only its own run.
    stopRunOnLoggerLoss([this] { return pages[0]->running || pages[1]->running; },
                        [this] {
                            stopClicked();
                            stopClicked1();
                        });
}

// Defined here because page is complete only in this file, and the unique_ptr members need the
// complete type to delete it.
experiment4001::~experiment4001() = default;

void experiment4001::buildPage(page &p, int index)
{
    p.index = index;
    const bool one = index == 0;
    // The second page's widgets carry the same object names with a 1 appended, such as startButton
    // and startButton1, which keeps them apart in a lookup by name.
    const QString suffix = one ? QString() : QStringLiteral("1");
    auto named = [&suffix](QObject *object, const char *name) { object->setObjectName(QLatin1String(name) + suffix); };

    p.dataTab = tabButton("experimentDataButton", tr("实验数据"), true);
    p.recordTab = tabButton("recordTableButton", tr("记录表格"), false);
    // The tab helper has set the plain name already; this replaces it with the page's own.
    named(p.dataTab, "experimentDataButton");
    named(p.recordTab, "recordTableButton");
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(5);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->addWidget(p.dataTab, 1);
    tabs->addWidget(p.recordTab, 2);
    tabs->addStretch(1);

    const QString scrollBars = scrollBarStyle();
    const QString sheetA = kItemBorder + QStringLiteral("QTableWidget{") + kTableColours + kGridColour + '}';
    const QString sheetB = kItemBorder + QStringLiteral("QTableWidget{") + kTableColours + '}';
    const QString sheetC = QStringLiteral("QTableView::item{border:1px solid rgb(255,255, 255); }QTableWidget{")
                           + kTableColours + kGridColour + '}';
    p.cells = liveTable("realTimeTable", one ? sheetA : sheetC);
    named(p.cells, "realTimeTable");

    p.records = new QTableWidget(kRecordRows, 4);
    named(p.records, "recordTable");
    p.records->setHorizontalHeaderLabels(
        {tr("数据序号"), tr("∆v\n(m/s)"), tr("∆t\n(s)"), tr("a\n(m/s²)")});
    styleHeader(p.records->horizontalHeader(), 80, headerStyle());
    p.records->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    p.records->verticalHeader()->hide();
    p.records->setShowGrid(false);
    p.records->setAlternatingRowColors(true);
    p.records->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p.records->setStyleSheet((one ? sheetB : sheetC) + scrollBars);
    QFont font = p.records->font();
    font.setPointSize(12);
    p.records->setFont(font);
    p.records->setProperty("InitFontPointSize", 12);
    const QString rowNames[kRecordRows] = {tr("第一组"), tr("第二组"), tr("第三组"), tr("第四组"), tr("第五组")};
    for (int row = 0; row < kRecordRows; ++row) {
        for (int column = 0; column < 4; ++column) {
            auto *item = new QTableWidgetItem(column == 0 ? rowNames[row] : QString());
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
            if (column == 0) {
                item->setForeground(QColor(0, 0, 0));
                // The name cell also carries the row's filled flag, which is why clear leaves its
                // text alone and resets only the flag.
                item->setData(kFilledRole, false);
            }
            p.records->setItem(row, column, item);
        }
    }

    p.tables = new QStackedWidget;
    p.tables->addWidget(p.cells);
    p.tables->addWidget(p.records);

    p.widget = new QWidget;
    auto *pageLayout = new QVBoxLayout(p.widget);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addLayout(tabs, 1);
    pageLayout->addWidget(p.tables, 8);
    pageStack->addWidget(p.widget);

    p.plot = makePlot("plot", tr("t(s)"), tr("v(m/s)"));
    named(p.plot, "plot");
    // The order of the graphs carries meaning. On the first page graph 0 is the grey previous run
    // and graph 1 the current one; on the second page graph n belongs to run n and to record row
    // n.
    if (one) {
        forceCart::addRunGraph(p.plot, QColor(169, 169, 169), QString());
        forceCart::addRunGraph(p.plot, QColor(255, 0, 0), QString());
    } else {
        for (const QColor &colour : kPageTwoColours)
            forceCart::addRunGraph(p.plot, colour, QString());
    }
    plotStack->addWidget(p.plot);

    p.trailerButton = barButton("trailerButton", tr("拖车设置"), picture("cartSetBtn_normal"));
    QToolButton *balance = barButton("balanceFrictionButton", tr("平衡摩擦力"), picture("blance_normal"));
    p.startButton = barButton("startButton", tr("开始"), picture("start_normal"));
    p.stopButton = barButton("stopButton", tr("停止"), picture("stop_enable"));
    p.selectButton = barButton("selectionRectButton", tr("选区"), picture("zoon_enable"));
    p.acquireButton = barButton("acqurieValueButton", tr("取值"), picture("SaveToTable_disabled"));
    p.clearButton = barButton("clearSreenButton", tr("清屏"), picture("clearBtn_normal"));
    p.toolbar = new QWidget;
    p.toolbar->setStyleSheet(QStringLiteral("background-color:rgba(255,255,255,0)"));
    auto *bar = new QHBoxLayout(p.toolbar);
    bar->setSpacing(10);
    bar->setContentsMargins(0, 5, 0, 0);
    for (QToolButton *button : {p.trailerButton, balance, p.startButton, p.stopButton, p.selectButton, p.acquireButton}) {
        // The temporary byte array lives until the end of this full expression, long enough for
        // named to build the new name from it.
        named(button, button->objectName().toLatin1().constData());
        bar->addWidget(button, 1);
    }
    bar->addStretch(2);
    named(p.clearButton, "clearSreenButton");
    bar->addWidget(p.clearButton, 1);
    bar->addStretch(1);
    bottomStack->addWidget(p.toolbar);

    connect(p.trailerButton, &QToolButton::clicked, this, &experiment4001::trailerClicked);
    connect(balance, &QToolButton::clicked, this, &experiment4001::balanceFrictionClicked);
    using slot = void (experiment4001::*)();
    // Each row picks the slot for the page being built. The trailer and friction buttons above
    // need no such choice, as both pages share one trailer and one dialog.
    const std::pair<QToolButton *, slot> actions[] = {
        {p.startButton, one ? &experiment4001::startClicked : &experiment4001::startClicked1},
        {p.stopButton, one ? &experiment4001::stopClicked : &experiment4001::stopClicked1},
        {p.selectButton, one ? &experiment4001::selectionRectClicked : &experiment4001::selectionRectClicked1},
        {p.acquireButton, one ? &experiment4001::acqurieValueClicked : &experiment4001::acqurieValueClicked1},
        {p.clearButton, one ? &experiment4001::clearSreenClicked : &experiment4001::clearSreenClicked1},
        {p.dataTab, one ? &experiment4001::experimentDataButtonCilcked : &experiment4001::experimentDataButtonCilcked1},
        {p.recordTab, one ? &experiment4001::recordTableClicked : &experiment4001::recordTableClicked1},
    };
    for (const auto &[button, action] : actions)
        connect(button, &QToolButton::clicked, this, action);
}

// ---- sensors and samples -----------------------------------------------------------------

void experiment4001::sensorsReady()
{
    pages[0]->ready = true;
    pages[1]->ready = true;
}

void experiment4001::runSample(const QString &vName, double key, double value)
{
    // Only the page whose run records takes its samples; what still
    // arrives after a stop or from friction balancing stays out of the
    // finished curves.
    page &p = *pages[mode - 1];
    if (!p.running)
        return;
    if (isPosition(vName)) {
        // Position samples are never plotted and serve only as a gate: Moving lets the velocity
        // through from then on, Past ends the run through the page's own signal.
        const forceCart::Track step = forceCart::trackAt(value, motionStarted);
        if (step == forceCart::Track::Moving)
            motionStarted = true;
        else if (step == forceCart::Track::Past && p.index == 0)
            emit triggerStop();
        else if (step == forceCart::Track::Past)
            emit triggerStop1();
        return;
    }
    if (!isVelocity(vName) || !motionStarted)
        return;
    // The first page always draws into graph 1, the second into the graph of its current run.
    // After clearing that number is -1 until the next start, and the range check below turns such
    // a value away.
    const int graph = p.index == 0 ? 1 : pageTwoRun;
    if (graph < 0 || graph >= kPageTwoRuns)
        return;
    // start leaves -1 as the mark for no velocity yet, so the first one accepted becomes time
    // zero.
    if (runStartKey < 0)
        runStartKey = key;
    // Keys count samples, not seconds: with an interval of 0.02 s and a first key of 150, key 175
    // lies at 0.5 s.
    const double t = (key - runStartKey) * sampleInterval;
    // Read once, before either cell is written, so that time and speed land in the same row.
    const int row = p.cells->dataRowCount();
    forceCart::appendRunPoint(p.plot, graph, t, value);
    p.cells->setCellText(row, 0, cartNumber(t, 2));
    p.cells->setCellText(row, 1, cartNumber(value, 2));
}

// ---- runs --------------------------------------------------------------------------------

void experiment4001::startClicked()
{
    start(*pages[0]);
}

void experiment4001::startClicked1()
{
    start(*pages[1]);
}

void experiment4001::start(page &p)
{
    // All refusals come before the first change of state. The first page also checks graph 0,
    // whose grey curve is about to be replaced; the second page gives each run a graph of its own
    // and replaces nothing.
    if (refuseStart() || !p.ready || (p.index == 0 && !droppedRunMayGo({p.plot->graph(0)})))
        return;
    runStartKey = -1;
    // Moves on to the next free graph: from -1 after clearing, the first run gets graph 0 and the
    // fifth graph 4.
    if (p.index == 1)
        ++pageTwoRun;
    // Taken once per run, so a later change in the interval box cannot stretch the time axis
    // halfway. It has to match the rate code handed to restartCollect below.
    sampleInterval = intervalSeconds();
    const std::vector<int> channels = runChannels();
    p.refreshing = true;
    p.cells->clearCells();
    if (p.index == 0) {
        forceCart::keepPreviousRun(p.plot, {{1, 0}}); // the previous run turns grey
    }
    setTrailerOperatingStatus(true);
    delayCall(this, 100, [this, index = p.index] { refresh(*pages[index]); });
    restartCollect(channels, rateCode());

    setPicture(p.startButton, picture("start_enable"));
    setPicture(p.stopButton, picture("stop_btn_bg_normal"));
    p.plot->closeSelectArea();
    setPicture(p.selectButton, picture("zoon_enable"));
    setPicture(p.acquireButton, picture("SaveToTable_disabled"));
    setPicture(p.clearButton, picture("clearBtn_enable"));
    // Keeps the trailer panel from being opened with this button during a run; stop enables it
    // again.
    p.trailerButton->setEnabled(false);
    // A second press of Start during the run is refused by this flag.
    p.ready = false;
    p.running = true;
    p.selectable = false;
    p.selecting = false;
    p.clearable = false;
}

void experiment4001::stopClicked()
{
    stop(*pages[0]);
}

void experiment4001::stopClicked1()
{
    stop(*pages[1]);
}

void experiment4001::stop(page &p)
{
    // Page changes, a reset and the loss of the logger call this for pages that may not be
    // recording; those calls must leave the trailer and the flags as they are.
    if (!p.running)
        return;
    setTrailerOperatingStatus(false);
    // Closes the gate in runSample, so the next run again waits for the cart to move before it
    // takes a velocity.
    motionStarted = false;
    p.refreshing = false;
    p.ready = true;
    // Cleared before the default collection starts, so none of its samples enter the finished
    // curve.
    p.running = false;
    restartDefaultCollect();
    p.trailerButton->setEnabled(true);
    setPicture(p.startButton, picture("start_normal"));
    setPicture(p.stopButton, picture("stop_enable"));
    p.selectable = true;
    p.selecting = false;
    p.clearable = true;
    setPicture(p.selectButton, picture("zoon_normal"));
    setPicture(p.clearButton, picture("clearBtn_normal"));
    // The run number is 4 during the fifth run, so the limit takes hold only when that run stops.
    // clear lifts it by setting the number back to -1 and the page to ready.
    if (p.index == 1 && pageTwoRun >= kPageTwoRuns - 1) {
        // The fifth run has ended: no sixth until the page is cleared.
        p.ready = false;
        setPicture(p.startButton, picture("start_enable"));
    }
}

void experiment4001::plotUpdate()
{
    refresh(*pages[0]);
}

void experiment4001::plotUpdate1()
{
    refresh(*pages[1]);
}

void experiment4001::refresh(page &p)
{
    p.plot->replot(QCustomPlot::rpRefreshHint);
    p.cells->scrollToBottom();
    // Tested after drawing, so the call still pending at a Stop draws once more and shows the
    // samples that came since the previous refresh.
    if (p.refreshing)
        delayCall(this, 100, [this, index = p.index] { refresh(*pages[index]); });
}

// ---- evaluation --------------------------------------------------------------------------

void experiment4001::selectionRectClicked()
{
    toggleSelection(*pages[0]);
}

void experiment4001::selectionRectClicked1()
{
    toggleSelection(*pages[1]);
}

void experiment4001::toggleSelection(page &p)
{
    if (!p.selectable)
        return;
    // Derived from the plot's own state and not from the flag, so flag, icons and plot agree after
    // each press.
    p.selecting = !p.plot->isSelectAreaOpen();
    if (p.selecting)
        p.plot->openSelectArea();
    else
        p.plot->closeSelectArea();
    setPicture(p.selectButton, picture(p.selecting ? "zoon_Selected" : "zoon_normal"));
    setPicture(p.acquireButton, picture(p.selecting ? "SaveToTable_normal" : "SaveToTable_disabled"));
}

// Computes the mean acceleration between the earliest and latest point of the selection; points in
// between have no influence. From 0.2 m/s at 0.5 s to 0.8 m/s at 1.5 s, dv is 0.6, dt is 1 and a
// is 0.6. With fewer than two points the row keeps its old text and the result is false.
bool experiment4001::writeRecord(QTableWidget *records, int row, const QMap<double, double> &points)
{
    if (points.size() < 2)
        return false; // a single point spans no time
    const double dv = points.last() - points.first();
    // The map's keys are distinct and sorted, so two or more points give a dt above zero and the
    // division below is defined.
    const double dt = std::abs(points.lastKey() - points.firstKey());
    records->item(row, 1)->setText(cartNumber(dv, 2));
    records->item(row, 2)->setText(cartNumber(dt, 2));
    records->item(row, 3)->setText(cartNumber(dv / dt, 3));
    return true;
}

void experiment4001::acqurieValueClicked()
{
    page &p = *pages[0];
    if (!p.selecting)
        return;
    // The last row is the fallback: once all five are filled, a sixth record overwrites the fifth.
    int row = kRecordRows - 1;
    for (int r = 0; r < kRecordRows; ++r) {
        if (!p.records->item(r, 0)->data(kFilledRole).toBool()) {
            row = r;
            break;
        }
    }
    // Only graph 1, the current run, is evaluated; the grey previous run is left out. A row counts
    // as filled only when a record was really written.
    if (writeRecord(p.records, row, p.plot->selectAreaData(1))) {
        p.records->item(row, 0)->setData(kFilledRole, true);
        showTable(p, true);
    }
    // The selection is open at this point, so the toggle closes it, also when nothing could be
    // written.
    selectionRectClicked();
    // Blocks a new run after values were taken; clear makes the page ready again. The finished run
    // stays selectable, so further sections of it can go into the next rows.
    p.ready = false;
    setPicture(p.startButton, picture("start_enable"));
}

// Rows are fixed to runs here, so pressing again replaces the values in place. The selection stays
// open and, unlike on the first page, Start is not blocked.
void experiment4001::acqurieValueClicked1()
{
    page &p = *pages[1];
    bool written = false;
    // The call stands left of the || on purpose: the other way round, short-circuiting would skip
    // all runs after the first one written. A run with fewer than two points in the area leaves
    // its row unchanged.
    for (int run = 0; run < kPageTwoRuns; ++run)
        written = writeRecord(p.records, run, p.plot->selectAreaData(run)) || written;
    if (written)
        showTable(p, true);
}

void experiment4001::clearSreenClicked()
{
    clear(*pages[0]);
}

void experiment4001::clearSreenClicked1()
{
    clear(*pages[1]);
}

void experiment4001::clear(page &p)
{
    // clearable is tested first, so no confirmation is sought while a run records.
    if (!p.clearable || !clearingConfirmed())
        return;
    for (int graph = 0; graph < p.plot->graphCount(); ++graph)
        p.plot->graph(graph)->data()->clear();
    p.plot->xAxis->setRange(0, 2);
    p.plot->yAxis->setRange(0, 1);
    p.plot->replot(QCustomPlot::rpRefreshHint);
    p.cells->scrollToBottom();
    p.cells->clearCells();
    for (int row = 0; row < kRecordRows; ++row) {
        // Starts at column 1 because column 0 holds the fixed group names.
        for (int column = 1; column < 4; ++column)
            p.records->item(row, column)->setText(QString());
        p.records->item(row, 0)->setData(kFilledRole, false);
    }
    // The next start increments this to 0 and so begins again with the first graph and colour.
    if (p.index == 1)
        pageTwoRun = -1;
    showSpeed(0);
    if (p.plot->isSelectAreaOpen())
        p.plot->closeSelectArea();
    p.selectable = false;
    setPicture(p.selectButton, picture("zoon_enable"));
    p.selecting = false;
    setPicture(p.acquireButton, picture("SaveToTable_disabled"));
    // Lifts the block that taking values or the fifth run has put on Start.
    p.ready = true;
    setPicture(p.startButton, picture("start_normal"));
    pointsCleared();
}

// ---- tabs, modes and reset ---------------------------------------------------------------

void experiment4001::experimentDataButtonCilcked()
{
    showTable(*pages[0], false);
}

void experiment4001::recordTableClicked()
{
    showTable(*pages[0], true);
}

void experiment4001::experimentDataButtonCilcked1()
{
    showTable(*pages[1], false);
}

void experiment4001::recordTableClicked1()
{
    showTable(*pages[1], true);
}

void experiment4001::showTable(page &p, bool records)
{
    showTab(p.tables, p.dataTab, p.recordTab, records);
}

void experiment4001::checkbuttonClicked(QAbstractButton *button)
{
    checkbuttonClicked(modeGroup->id(button));
}

void experiment4001::checkbuttonClicked(int id)
{
    mode = id;
    // Leaving a page ends its run, since the motion flag and the time origin are shared and
    // runSample already looks at the newly chosen page.
    if (id == 1)
        stopClicked1();
    else
        stopClicked();
    pageStack->setCurrentIndex(id - 1);
    plotStack->setCurrentIndex(id - 1);
    bottomStack->setCurrentIndex(id - 1);
}

void experiment4001::resetExperiment()
{
    stopClicked();
    stopClicked1();
    pages[0]->clearable = true;
    pages[1]->clearable = true;
    // Each clear still goes through clearingConfirmed and leaves its page untouched when that
    // returns false.
    clearSreenClicked();
    clearSreenClicked1();
    modeGroup->button(1)->setChecked(true);
    // setChecked alone emits no buttonClicked, so the signal is sent by hand; it runs
    // checkbuttonClicked, which brings mode and the three stacks back to the first page.
    emit modeGroup->buttonClicked(modeGroup->button(1));
    for (const auto &p : pages)
        showTable(*p, false);
}

namespace {

// The initialiser registers the window during static initialisation, before anything asks for it
// by number in main. The bool only gives the lambda a place to run, hence maybe_unused; a window
// is created each time the inner lambda is called.
[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(4001, [] { return new experiment4001; });
    return true;
}();

} // namespace
