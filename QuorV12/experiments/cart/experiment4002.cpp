// Cart experiment 4002: the window, its sensors, the runs of both pages and
// their evaluation.

#include "experiment4002.h"

#include "frictionbalancer.h"
#include "cartpicture.h"
#include "moviraexpmanagement.h"
#include "qanimationstackedwidget.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "dialogs/readableplaceholder.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/delaycall.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace forceCart;

// The friction dialog's speeds are cut to one decimal.
constexpr int kFrictionDecimals = 1;

namespace {

// Number of record rows in both tables. Once five rows are used, the next take overwrites the last
// one (see rowForTake).
constexpr int kRows = 5;
// Item data of a row's first cell: the point the row plotted (key, value),
// and on page two its point of a against 1/m.
constexpr int kPointRole = Qt::UserRole + 2;
constexpr int kReciprocalPointRole = Qt::UserRole + 3;
constexpr std::array<int32_t, 8> kAcquisitionWords = {0, 0, 2, 0, 0x21, 0x01, 0x23, 0};
const QString kShownView = QStringLiteral(
    "border-style: solid; border-width: 2px;border-color:#ffffff;background-color:#ffffff;color:#808080;");
const QString kOtherView = QStringLiteral(
    "border-style: solid; border-width: 2px;border-color:#ffffff;background-color:#C0C0C0;color:#808080;");
const QString kWhiteText = QStringLiteral("color:#ffffff;");
const QString kEditLook = QStringLiteral("background-color:#ffffff;color:#666666;");
const QColor kGrey(169, 169, 169);
const QColor kRed(255, 0, 0);

QLabel *label(const QString &text, int pointSize, Qt::Alignment alignment, const QString &style = {})
{
    auto *l = new QLabel(text);
    l->setFont(QFont(uiFontFamily, pointSize));
    l->setProperty("InitFontPointSize", pointSize);
    l->setAlignment(alignment | Qt::AlignVCenter);
    l->setStyleSheet(style);
    return l;
}

QLineEdit *edit(const char *name, int pointSize)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    e->setFont(QFont(uiFontFamily, pointSize));
    e->setProperty("InitFontPointSize", pointSize);
    e->setAlignment(Qt::AlignCenter);
    e->setStyleSheet(kEditLook);
    return e;
}

// The button starts in the look of a view that is not in front. buildPage gives the run plot's
// button the other look, and setViewStyles keeps the looks right from then on.
QToolButton *viewButton(const char *name, const QString &text)
{
    auto *button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFont(QFont(uiFontFamily, 18));
    button->setProperty("InitFontPointSize", 18);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    button->setStyleSheet(kOtherView);
    return button;
}

// A fit counts only when intercept and slope are both finite. A single NaN or infinity in either
// sends the caller to fitFailed.
bool finite(double b, double k)
{
    return std::isfinite(b) && std::isfinite(k);
}

// The points come out sorted by key, one per key: of two graph points at the same key the later
// one in the graph replaces the earlier. The size of the map is therefore the number of distinct
// keys, and that is what the fits compare with their minimum.
QMap<double, double> pointsOf(const QCPGraph *graph)
{
    QMap<double, double> points;
    for (const QCPGraphData &d : *graph->data())
        points.insert(d.key, d.value);
    return points;
}

// Removes the graph's first point at exactly this key and value.
void removePoint(QCPGraph *graph, const QPointF &point)
{
    // The comparison is exact on purpose of the lookup: the rows keep the very doubles that were
    // added to the graph, so no tolerance is needed. If two rows plotted the same point, one call
    // takes out one of them and the other row keeps its own.
    QVector<QCPGraphData> kept(graph->data()->constBegin(), graph->data()->constEnd());
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const QCPGraphData &d) {
        return d.key == point.x() && d.value == point.y();
    });
    if (found == kept.end())
        return;
    kept.erase(found);
    // Erasing from a sorted copy leaves it sorted, so the container is told that no new sort is
    // needed.
    graph->data()->set(kept, true);
}

// Ranges of an empty plot. clearPage applies them to the run plot and the evaluation plots alike.
void resetRanges(CustomPlotEx *plot)
{
    plot->xAxis->setRange(0, 2);
    plot->yAxis->setRange(0, 2.5);
}

} // namespace

experiment4002::experiment4002(QWidget *parent)
    : experimentWidget(4002, parent), friction(new frictionBalancer(this, kFrictionDecimals))
{
    // start() serves both pages but has to launch the redraw loop of the page it was given, so
    // each page carries a pointer to its own loop.
    pages[0].replotLoop = &experiment4002::plotUpdate;
    pages[1].replotLoop = &experiment4002::plotUpdate1;
    buildLayout();
    connectButtons();
}

experiment4002::~experiment4002() = default;

// The order of the steps matters. The evaluations have to exist before buildPage, which lays out
// their view buttons and plots, and before buildToolBar, which adopts their fit buttons.
// connectButtons dereferences the finished buttons and so comes after this method.
void experiment4002::buildLayout()
{
    auto *outer = new QHBoxLayout(contentWidget);
    outer->setContentsMargins(10, 10, 20, 10);
    outer->setSpacing(10);

    // Left: the mode, the live values, the tables, the mass and the slope.
    auto *left = new QVBoxLayout;
    left->setSpacing(10);
    left->setContentsMargins(0, 0, 0, 0);
    auto *top = new QVBoxLayout;
    top->setSpacing(10);
    top->setContentsMargins(15, 0, 30, 10);
    auto *modes = new QVBoxLayout;
    modes->setSpacing(10);
    modeGroup = new QButtonGroup(this);
    // The ids 1 and 2 are the values that mode takes. checkbuttonClicked turns them into the
    // indices 0 and 1 of the page, table and tool bar stacks, so the pages must enter those stacks
    // in the same order.
    for (const auto &[id, text] : {std::pair{1, QStringLiteral("a - F")}, std::pair{2, QStringLiteral("a - m")}}) {
        auto *radio = new QRadioButton(text);
        radio->setObjectName(QStringLiteral("modeButton%1").arg(id));
        radio->setStyleSheet(QStringLiteral("color:#ffffff"));
        radio->setFont(QFont(uiFontFamily, 18));
        radio->setProperty("InitFontPointSize", 18);
        radio->setChecked(id == 1);
        modeGroup->addButton(radio, id);
        modes->addWidget(radio);
    }
    top->addLayout(modes, 1);
    top->addWidget(buildLiveValues(), 2);

    tableStack = new QStackedWidget;
    pages[0].table = buildTable({tr("数据序号"), "v1\n(" + tr("m/s") + ')', "v2\n(" + tr("m/s") + ')',
                                 "F\n(" + tr("N") + ')', tr("a\n(m/s²)"), tr("m\n(g)")},
                                true);
    pages[0].table->setObjectName(QStringLiteral("forceTable"));
    pages[1].table = buildTable({tr("序号"), "v1\n(" + tr("m/s") + ')', "v2\n(" + tr("m/s") + ')',
                                 "F\n(" + tr("N") + ')', tr("a\n(m/s²)"), tr("m\n(g)"), tr("1/m\n(1/g)")},
                                false);
    pages[1].table->setObjectName(QStringLiteral("massTable"));
    tableStack->addWidget(pages[0].table);
    tableStack->addWidget(pages[1].table);

    massEdit = edit("massEdit", 10);
    setReadablePlaceholder(massEdit, QStringLiteral("280"));
    slopeEdit = edit("slopeEdit", 10);
    // Output only: fitLine writes the slope here, for the line of either page.
    slopeEdit->setEnabled(false);
    auto *massRow = new QHBoxLayout;
    massRow->setSpacing(5);
    auto *slopeRow = new QHBoxLayout;
    const std::pair<QHBoxLayout *, std::array<QWidget *, 3>> rows[] = {
        {massRow,
         {label(tr("小车质量"), 12, Qt::AlignRight, kWhiteText), massEdit, label(tr("g"), 12, Qt::AlignLeft)}},
        {slopeRow, {label(tr("斜率"), 15, Qt::AlignRight, kWhiteText), slopeEdit, label(QStringLiteral(" "), 12, {})}},
    };
    for (const auto &[row, widgets] : rows) {
        // The stretches run 8, 4, 1 over the three widgets of a row: caption, field, unit. With
        // the Ignored size policy set below, these shares decide the widths and the length of the
        // texts does not.
        int stretch = 8;
        for (QWidget *w : widgets) {
            w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            row->addWidget(w, stretch);
            stretch = stretch == 8 ? 4 : 1;
        }
    }
    auto *massBlock = new QVBoxLayout;
    massBlock->setSpacing(10);
    massBlock->addLayout(massRow);
    massBlock->addLayout(slopeRow);

    left->addLayout(top, 2);
    left->addWidget(tableStack, 3);
    left->addLayout(massBlock, 1);

    // Right: the two pages of plots.
    oneFitButton = toolButton(nullptr, "oneFitButton", tr("一次拟合"), QStringLiteral(":/new/movira/linearFit_normal"));
    oneFitButton1 = toolButton(nullptr, "oneFitButton1", tr("一次拟合"), QStringLiteral(":/new/movira/linearFit_normal"));
    countdownFitButton =
        toolButton(nullptr, "countdownFitButton", tr("倒数拟合"), QStringLiteral(":/new/movira/recipFit_normal"));
    pages[0].runViewButton = viewButton("ftvtButton1", QStringLiteral("F-t v-t"));
    // The fit button belongs to the evaluation, so that switching the view can swap the matching
    // button into the tool bar.
    pages[0].evaluations = {
        buildEvaluation(tr("a(m/s²)"), tr("F(N)"), QStringLiteral("F-a"), 2, QStringLiteral("F-a"), oneFitButton)};
    pages[1].runViewButton = viewButton("ftvtButton2", QStringLiteral("F-t v-t"));
    pages[1].evaluations = {
        buildEvaluation(tr("m(g)"), tr("a(m/s²)"), QStringLiteral("a-m"), 2, QStringLiteral("a-m"),
                        countdownFitButton),
        buildEvaluation(tr("1/m(1/g)"), tr("a(m/s²)"), tr("a-1/m"), 1, QStringLiteral("a-1/m"),
                        oneFitButton1)};
    // Shortcuts to the plots held by the evaluations. The fits and the takes use them by name,
    // while view switching and clearing go through the evaluations list.
    faPlot = pages[0].evaluations[0].plot;
    amPlot = pages[1].evaluations[0].plot;
    a1mPlot = pages[1].evaluations[1].plot;
    for (auto [plot, name] : {std::pair{faPlot, "faPlot"}, std::pair{amPlot, "amPlot"}, std::pair{a1mPlot, "a1mPlot"}})
        plot->setObjectName(QLatin1String(name));
    pages[0].evaluations[0].viewButton->setObjectName(QStringLiteral("faButton"));
    pages[1].evaluations[0].viewButton->setObjectName(QStringLiteral("amButton"));
    pages[1].evaluations[1].viewButton->setObjectName(QStringLiteral("a1mButton"));

    pageStack = new QStackedWidget;
    pageStack->addWidget(buildPage(pages[0], tr("F(N)v(m/s)")));
    pageStack->addWidget(buildPage(pages[1], tr("v(m/s)") + ' ' + tr("F(N)")));
    pages[0].runPlot->setObjectName(QStringLiteral("runPlot"));
    pages[1].runPlot->setObjectName(QStringLiteral("runPlot1"));
    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 40, 0, 0);
    right->setSpacing(0);
    right->addWidget(pageStack);

    outer->addLayout(left, 2);
    outer->addLayout(right, 3);

    buildToolBar(pages[0], 5, "");
    buildToolBar(pages[1], 10, "1");
}

QWidget *experiment4002::buildLiveValues()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    forceEdit = edit("forceEdit", 15);
    velocityEdit = edit("velocityEdit", 15);
    const std::tuple<QString, QLineEdit *, QString> bars[] = {
        {tr("实时力") + QStringLiteral(" F="), forceEdit, tr("N")},
        {tr("实时速度") + QStringLiteral(" V="), velocityEdit, tr("m/s")},
    };
    for (const auto &[caption, field, unit] : bars) {
        auto *bar = new QWidget;
        bar->setStyleSheet(QStringLiteral("background-color:#65AEDC"));
        auto *row = new QHBoxLayout(bar);
        row->setContentsMargins(5, 15, 5, 15);
        row->setSpacing(5);
        QLabel *captionLabel = label(caption, 15, Qt::AlignRight);
        captionLabel->setWordWrap(field == velocityEdit);
        QLabel *unitLabel = label(unit, 15, Qt::AlignLeft);
        for (QLabel *l : {captionLabel, unitLabel})
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // The field only displays: singleData writes it between runs and continuousCollectShow
        // during one.
        field->setEnabled(false);
        field->setText(shownNumber(0.0, 2));
        row->addWidget(captionLabel, 3);
        row->addWidget(field, 2);
        row->addWidget(unitLabel, 1);
        layout->addWidget(bar);
    }
    return column;
}

// The order of the four graphs is a contract with the rest of the class: 0 and 1 are the grey
// force and velocity of the previous run, 2 and 3 the force and velocity being recorded. start,
// continuouslyCollectData and takeStretch address them by these numbers.
QWidget *experiment4002::buildPage(page &p, const QString &runValueLabel)
{
    p.runPlot = new CustomPlotEx;
    setUpPlot(p.runPlot, tr("t(s)"), runValueLabel);
    addRunGraph(p.runPlot, kGrey, {});
    addRunGraph(p.runPlot, kGrey, {});
    addRunGraph(p.runPlot, kRed, tr("力-F"));
    addRunGraph(p.runPlot, kCartYellow, tr("速度-v"));

    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    auto *views = new QHBoxLayout;
    views->setSpacing(&p == &pages[0] ? 10 : 5);
    views->addWidget(p.runViewButton, 1);
    p.runViewButton->setStyleSheet(kShownView);
    for (const evaluation &e : p.evaluations)
        views->addWidget(e.viewButton, 1);
    // Both pages divide the row into eight shares, so a view button is about equally wide on each:
    // two buttons plus 6 on page one, three plus 5 on page two.
    views->addStretch(&p == &pages[0] ? 6 : 5);
    // The run plot goes in first and thereby becomes the current widget, which agrees with the
    // look just given to its button. shownFitButton and showRunPlot compare against this current
    // widget.
    p.plotStack = new QStackedWidget;
    p.plotStack->addWidget(p.runPlot);
    for (const evaluation &e : p.evaluations)
        p.plotStack->addWidget(e.plot);
    layout->addLayout(views, 1);
    layout->addWidget(p.plotStack, 10);
    return widget;
}

// Graph 0 holds the taken points and graph 1 the fitted curve. The fits read the one and rewrite
// the other, and refitShown tells from graph 1 whether a fit is on display.
experiment4002::evaluation experiment4002::buildEvaluation(const QString &keyLabel, const QString &valueLabel,
                                                           const QString &name, int fitWidth,
                                                           const QString &viewText, QToolButton *fitButton)
{
    auto *plot = new CustomPlotEx;
    setUpPlot(plot, keyLabel, valueLabel);
    QCPGraph *points = plot->addGraph();
    points->setPen(QPen(kRed, 1));
    points->setLineStyle(QCPGraph::lsNone);
    points->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    points->setName(name);
    QCPGraph *fit = plot->addGraph();
    fit->setPen(QPen(kRed, fitWidth));
    fit->setName(tr("拟合线"));
    return {plot, viewButton("", viewText), fitButton};
}

QTableWidget *experiment4002::buildTable(const QStringList &headers, bool firstNumberColoured)
{
    auto *table = new QTableWidget(kRows, int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    lookOfRecordTable(table);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Every cell gets an item here, because fillRow, emptyRow and the take and delete slots use
    // item() without a null check. The first cell also carries the row's state: the used flag and,
    // once filled, the plotted points.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            auto *item = new QTableWidgetItem(column == 0 ? QString::number(row + 1) : QString());
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, column, item);
        }
        table->item(row, 0)->setData(kUsedFlagRole, false);
    }
    if (firstNumberColoured)
        table->item(0, 0)->setBackground(QColor(20, 102, 152));
    // With a current cell from the start, deleteClicked has a row to look at before the user has
    // picked one. That row is still unused, so nothing is deleted.
    table->setCurrentCell(0, 0);
    return table;
}

void experiment4002::buildToolBar(page &p, int spacing, const char *suffix)
{
    p.toolBar = new QWidget;
    p.toolBar->setStyleSheet(QStringLiteral("background-color:rgba(255,255,255,0)"));
    p.toolLayout = new QHBoxLayout(p.toolBar);
    p.toolLayout->setContentsMargins(0, 10, 0, 0);
    p.toolLayout->setSpacing(spacing);
    // Gives the buttons of the two tool bars distinct object names, such as startButton and
    // startButton1. The returned byte array is a temporary that lives until the end of the full
    // expression, so constData() stays valid during the toolButton call but must not be stored.
    auto named = [suffix](const char *name) { return (QByteArray(name) + suffix); };
    auto *balance = toolButton(p.toolBar, named("balanceButton").constData(), tr("平衡摩擦力"), QStringLiteral(":/new/movira/blance_normal"));
    auto *calibrate = toolButton(p.toolBar, named("calibrateButton").constData(), tr("校准"), QStringLiteral(":/new/movira/calibrat_normal"));
    p.startButton = toolButton(p.toolBar, named("startButton").constData(), tr("开始"), QStringLiteral(":/new/movira/start_normal"));
    p.stopButton = toolButton(p.toolBar, named("stopButton").constData(), tr("停止"), QStringLiteral(":/new/movira/stop_enable"));
    p.selectButton = toolButton(p.toolBar, named("selectButton").constData(), tr("选区"), QStringLiteral(":/new/movira/zoon_enable"));
    p.acquireButton =
        toolButton(p.toolBar, named("acquireButton").constData(), tr("取值"), QStringLiteral(":/new/movira/SaveToTable_disabled"));
    p.deleteButton = toolButton(p.toolBar, named("deleteButton").constData(), tr("删除"), QStringLiteral(":/new/movira/delete_normal"));
    p.clearButton = toolButton(p.toolBar, named("clearButton").constData(), tr("清屏"), QStringLiteral(":/new/movira/clearBtn_normal"));
    for (QToolButton *button :
         {balance, calibrate, p.startButton, p.stopButton, p.selectButton, p.acquireButton, p.deleteButton})
        p.toolLayout->addWidget(button, 1);
    // The stretch directly behind the delete button is a placeholder: showEvaluation takes it out
    // when a fit button comes in, and showRunPlot puts it back. The second one stays and keeps the
    // clear button apart.
    p.toolLayout->addStretch(1);
    p.toolLayout->addStretch(1);
    p.toolLayout->addWidget(p.clearButton, 1);
    p.toolLayout->addStretch(1);
    // The fit buttons belong to the bar but stay out of its layout, hidden, because the run plot
    // is the first view. showEvaluation inserts the one that is needed.
    for (const evaluation &e : p.evaluations) {
        e.fitButton->setParent(p.toolBar);
        e.fitButton->hide();
    }
    // The bars enter the stack in page order, as checkbuttonClicked selects them by id - 1.
    bottomStack->addWidget(p.toolBar);
    connect(balance, &QToolButton::clicked, this, &experiment4002::balanceFrictionClicked);
    connect(calibrate, &QToolButton::clicked, this, &experiment4002::calibrationZero);
}

void experiment4002::connectButtons()
{
    // checkbuttonClicked is overloaded, so the version taking the button has to be named.
    // buttonClicked comes from a user's click and not from setChecked, which is why
    // resetExperiment calls the slot itself after checking the first radio button.
    connect(modeGroup, &QButtonGroup::buttonClicked, this,
            qOverload<QAbstractButton *>(&experiment4002::checkbuttonClicked));
    const std::pair<QToolButton *, void (experiment4002::*)()> wiring[] = {
        {pages[0].runViewButton, &experiment4002::ftvtButton1Clicked},
        {pages[0].evaluations[0].viewButton, &experiment4002::faButtonClicked},
        {pages[1].runViewButton, &experiment4002::ftvtButton2Clicked},
        {pages[1].evaluations[0].viewButton, &experiment4002::amButtonClicked},
        {pages[1].evaluations[1].viewButton, &experiment4002::a1mButtonClicked},
        {pages[0].startButton, &experiment4002::startClicked},
        {pages[0].stopButton, &experiment4002::stopClicked},
        {pages[0].selectButton, &experiment4002::selectionRectClicked},
        {pages[0].acquireButton, &experiment4002::acqurieValueClicked},
        {pages[0].clearButton, &experiment4002::clearSreenClicked},
        {pages[0].deleteButton, &experiment4002::deleteClicked},
        {oneFitButton, &experiment4002::oneFitClicked},
        {pages[1].startButton, &experiment4002::startClicked1},
        {pages[1].stopButton, &experiment4002::stopClicked1},
        {pages[1].selectButton, &experiment4002::selectionRectClicked1},
        {pages[1].acquireButton, &experiment4002::acqurieValueClicked1},
        {pages[1].deleteButton, &experiment4002::deleteClicked1},
        {pages[1].clearButton, &experiment4002::clearSreenClicked1},
        {oneFitButton1, &experiment4002::oneFitClicked1},
        {countdownFitButton, &experiment4002::countdownFitClicked},
    };
    for (const auto &[button, slot] : wiring)
        connect(button, &QToolButton::clicked, this, slot);
    // A run that reaches the end of the track goes through the same slots as the stop button, so
    // both ways of ending leave the page in the same state.
    connect(this, &experiment4002::triggerStop, this, &experiment4002::stopClicked);
    connect(this, &experiment4002::triggerStop1, this, &experiment4002::stopClicked1);
    // Each page's Stop ends only its own run.
    stopRunOnLoggerLoss([this] { return pages[0].running || pages[1].running; },
                        [this] {
                            stopClicked();
                            stopClicked1();
                        });
}

// --- Sensors and the cart ---------------------------------------------------

void experiment4002::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                               QString unit)
{
    qCDebug(lcQuorExperiments) << "experiment4002::sensorCon sID:" << sID;
    qCDebug(lcQuorExperiments) << "experiment4002::sensorCon vName:" << vName;
    switch (sensors.arrive(deviceMac, sID, channel, vChannel, vName, unit)) {
    case sensorSet::Arrival::PrepareCart:
        prepareSensors();
        break;
    // An idle page becomes ready to start, while a recording page keeps ready at false. Setting it
    // there would let a second start through, and with both pages ready continuouslyCollectData
    // would drop the samples of the run.
    case sensorSet::Arrival::Ready:
        // A sensor arriving during a run leaves that run recording.
        for (page &p : pages)
            p.ready = p.ready || !p.running;
        break;
    case sensorSet::Arrival::Nothing:
        break;
    }
}

void experiment4002::sensorDis(QString vName)
{
    sensors.leave(vName);
}

void experiment4002::prepareSensors()
{
    prepareCart(this, sensors, kAcquisitionWords);
}

// Preparation on show depends on takeFirstShow. Afterwards sensorCon asks for it again whenever
// the sensor set answers PrepareCart.
void experiment4002::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    if (takeFirstShow())
        prepareSensors();
}

// --- Runs ----------------------------------------------------------------------

void experiment4002::startClicked()
{
    start(pages[0]);
}

void experiment4002::startClicked1()
{
    start(pages[1]);
}

// Starts a run on one page. All refusals come before the first change of state, so a refused start
// leaves curves, flags and pictures as they were. The page then stays in the running state until
// stop() is called for it.
void experiment4002::start(page &p)
{
    if (!deviceConnected) {
        showMessage(nullptr, QMessageBox::Warning, windowTitle(), tr("请先连接设备"), "cartNoDeviceBox");
        return;
    }
    // The question about the dropped run stands last, so it is reached only when the page is ready
    // and there are channels to collect. It concerns graphs 0 and 1, the grey curves that this
    // start is about to replace.
    const std::vector<int> channels = sensors.channels();
    if (!p.ready || channels.empty() || !droppedRunMayGo({p.runPlot->graph(0), p.runPlot->graph(1)}))
        return;
    // Velocity and force have a clock each, and both start afresh so that the new curves do not
    // continue the times of the run before.
    velocityClock = {};
    forceClock = {};
    // Set before the two loops below are scheduled: each of them looks at this flag to decide
    // whether to schedule itself again.
    p.refreshing = true;
    // Pairs of coloured graph and grey graph: force goes from 2 to 0, velocity from 3 to 1. This
    // leaves the coloured graphs to the new run.
    keepPreviousRun(p.runPlot, {{2, 0}, {3, 1}});
    // The loop redraws every 100 ms while the page is refreshing. Samples are only appended to the
    // graph as they arrive, so drawing does not have to keep up with the sample rate.
    delayCall(this, 100, [this, loop = p.replotLoop] { (this->*loop)(); });
    delayCall(this, 500, [this] { continuousCollectShow(); });
    restartCollect(channels, kRateCode);
    setPicture(p.startButton, QStringLiteral(":/new/movira/start_enable"));
    setPicture(p.stopButton, QStringLiteral(":/new/movira/stop_btn_bg_normal"));
    setPicture(p.clearButton, QStringLiteral(":/new/movira/clearBtn_enable"));
    p.runPlot->closeSelectArea();
    setPicture(p.selectButton, QStringLiteral(":/new/movira/zoon_enable"));
    setPicture(p.acquireButton, QStringLiteral(":/new/movira/SaveToTable_disabled"));
    // ready at false does two things: it refuses another start on this page and it lets samples
    // past the idle check in continuouslyCollectData.
    p.ready = false;
    p.running = true;
    // Selecting and clearing are locked while the curves are still growing; stop() unlocks both.
    p.selectable = false;
    p.clearable = false;
}

void experiment4002::stopClicked()
{
    stop(pages[0]);
}

void experiment4002::stopClicked1()
{
    stop(pages[1]);
}

// Ends the page's run, or does nothing if it has none. Mode switches, resets, a lost logger and
// the end of the track call it without asking first; the early return keeps them from restarting
// the default collection or unlocking the selection on an idle page.
void experiment4002::stop(page &p)
{
    if (!p.running)
        return;
    // motionStarted is shared by both pages. Cleared here, it makes the next run wait for the cart
    // to move again instead of recording from its first sample.
    motionStarted = false;
    // The loops are not cancelled. Each finds the flag down at its next turn and does not schedule
    // another.
    p.refreshing = false;
    p.ready = true;
    p.running = false;
    restartDefaultCollect();
    setPicture(p.startButton, QStringLiteral(":/new/movira/start_normal"));
    setPicture(p.stopButton, QStringLiteral(":/new/movira/stop_enable"));
    p.selectable = true;
    p.clearable = true;
    setPicture(p.selectButton, QStringLiteral(":/new/movira/zoon_normal"));
    setPicture(p.clearButton, QStringLiteral(":/new/movira/clearBtn_normal"));
}

// Takes the samples of a running collection. Position samples are not plotted; they open and close
// the recording through motionStarted, and velocity and force are appended only in between.
// Samples from before the cart moves or after it has passed the end are thus left out of the
// curves.
void experiment4002::continuouslyCollectData(QString vName, double key, double value)
{
    // When the friction dialog claims a sample, it goes no further and cannot end up in a run.
    if (friction->watch(vName, value))
        return;
    const sensorSet::Kind kind = sensors.kindOf(vName);
    // A running page has ready at false, so two ready pages mean that there is nothing to record
    // into.
    if (pages[0].ready && pages[1].ready)
        return; // no run goes
    switch (kind) {
    case sensorSet::Kind::Position:
        switch (trackAt(value, motionStarted)) {
        case Track::Moving:
            motionStarted = true;
            break;
        case Track::Past:
            // Closed before the signal goes out, so that velocity and force samples that follow
            // are no longer appended. The mode names the page to stop; that is the running one,
            // because changing the mode stops the page being left.
            motionStarted = false;
            if (mode == 1)
                emit triggerStop();
            else
                emit triggerStop1();
            break;
        case Track::Waiting:
            break;
        }
        break;
    case sensorSet::Kind::Velocity:
        if (motionStarted) {
            // Graph 3 takes the velocity and, below, graph 2 the force. The last value is kept as
            // well, for continuousCollectShow to display at its slower pace.
            appendRunPoint(current().runPlot, 3, velocityClock.timeOf(key), value);
            lastVelocity = value;
        }
        break;
    case sensorSet::Kind::Force:
        if (motionStarted) {
            appendRunPoint(current().runPlot, 2, forceClock.timeOf(key), value);
            lastForce = value;
        }
        break;
    case sensorSet::Kind::Other:
        break;
    }
}

void experiment4002::singleData(QString vName, double value, int AD)
{
    switch (sensors.kindOf(vName)) {
    case sensorSet::Kind::Velocity:
        velocityEdit->setText(cartNumber(value, 2));
        break;
    case sensorSet::Kind::Force:
        forceEdit->setText(cartNumber(value, 2));
        // The raw value belonging to the force shown is what calibrationZero sends as the new
        // zero. Run samples do not update it.
        lastForceAD = AD;
        break;
    default:
        break;
    }
}

// Shows the latest recorded values twice a second. The fields are written before the flags are
// asked, so one more pass follows a stop and displays the last values of the run. Both pages share
// this loop, as they share the two fields.
void experiment4002::continuousCollectShow()
{
    forceEdit->setText(cartNumber(lastForce, 2));
    velocityEdit->setText(cartNumber(lastVelocity, 2));
    if (pages[0].refreshing || pages[1].refreshing)
        delayCall(this, 500, [this] { continuousCollectShow(); });
}

// Draws first and asks afterwards, so the turn after a stop still brings the last points of the
// run onto the plot. plotUpdate1 does the same for page two.
void experiment4002::plotUpdate()
{
    pages[0].runPlot->replot(QCustomPlot::rpRefreshHint);
    if (pages[0].refreshing)
        delayCall(this, 100, [this] { plotUpdate(); });
}

void experiment4002::plotUpdate1()
{
    pages[1].runPlot->replot(QCustomPlot::rpRefreshHint);
    if (pages[1].refreshing)
        delayCall(this, 100, [this] { plotUpdate1(); });
}

// --- Friction, calibration, page switch, reset --------------------------------

void experiment4002::balanceFrictionClicked()
{
    // A run records until its stop; a balancing would end in the live display.
    if (!sensors.complete() || recording())
        return;
    // Needs the full sensor set, since it is given both the position and the velocity sensor. Its
    // samples come back through continuouslyCollectData, where watch() picks them out.
    friction->run(sensors.position(), sensors.velocity(), sensors.channels(), kRateCode);
}

void experiment4002::calibrationZero()
{
    qCDebug(lcQuorExperiments) << "experiment4002::calibrationZero1";
    // The zero is the raw value of a live force sample; without one nothing is sent.
    if (!sensors.force() || !lastForceAD)
        return;
    qCDebug(lcQuorExperiments) << "experiment4002::calibrationZero2";
    // The check above asks whether a raw value has arrived, not whether it differs from zero, so a
    // raw value of 0 is sent like any other.
    sendCalibrationZero(sensors.force()->vName, *lastForceAD);
}

// Stops the page being left, then brings the page, table and tool bar of the new mode to the front
// together. For id 2 page one is stopped and the three stacks go to index 1. Clicking the mode
// that is already chosen stops only the other, idle page and so does not disturb a run.
void experiment4002::checkbuttonClicked(int id)
{
    mode = id;
    if (id == 1)
        stopClicked1();
    else
        stopClicked();
    pageStack->setCurrentIndex(id - 1);
    tableStack->setCurrentIndex(id - 1);
    bottomStack->setCurrentIndex(id - 1);
}

void experiment4002::checkbuttonClicked(QAbstractButton *button)
{
    checkbuttonClicked(modeGroup->id(button));
}

// The order matters: stopping comes first because a running page refuses to be cleared, and
// clearable is then raised because clearPage returns at once without it. Both pages are set back
// to their run plot before they are cleared.
void experiment4002::resetExperiment()
{
    stopClicked();
    stopClicked1();
    for (page &p : pages)
        p.clearable = true;
    modeGroup->button(1)->setChecked(true);
    checkbuttonClicked(1);
    ftvtButton1Clicked();
    ftvtButton2Clicked();
    clearSreenClicked();
    clearSreenClicked1();
}

// --- Views ----------------------------------------------------------------------

void experiment4002::ftvtButton1Clicked()
{
    showRunPlot(pages[0]);
}

void experiment4002::faButtonClicked()
{
    showEvaluation(pages[0], 0);
}

void experiment4002::ftvtButton2Clicked()
{
    showRunPlot(pages[1]);
}

void experiment4002::amButtonClicked()
{
    showEvaluation(pages[1], 0);
}

void experiment4002::a1mButtonClicked()
{
    showEvaluation(pages[1], 1);
}

// The shown button may be the run plot's or an evaluation's; the others of the page get the grey
// look.
void experiment4002::setViewStyles(page &p, QToolButton *shown)
{
    p.runViewButton->setStyleSheet(p.runViewButton == shown ? kShownView : kOtherView);
    for (const evaluation &e : p.evaluations)
        e.viewButton->setStyleSheet(e.viewButton == shown ? kShownView : kOtherView);
}

// Null means that the run plot is in front. The view methods use this both to find the button to
// remove and to tell which layout the tool bar is in, so they must call it before they change the
// current widget.
QToolButton *experiment4002::shownFitButton(const page &p) const
{
    for (const evaluation &e : p.evaluations)
        if (p.plotStack->currentWidget() == e.plot)
            return e.fitButton;
    return nullptr;
}

void experiment4002::showRunPlot(page &p)
{
    QToolButton *fit = shownFitButton(p);
    // Without a fit button the run plot is already showing. Going on would insert one more stretch
    // with each click and push the clear button aside.
    if (!fit)
        return;
    setViewStyles(p, p.runViewButton);
    p.plotStack->setCurrentWidget(p.runPlot);
    p.toolLayout->removeWidget(fit);
    fit->hide();
    // Restores the layout of buildToolBar. With the fit button gone the delete button is back at
    // index 6, and the stretch returns to index 7.
    p.toolLayout->insertStretch(p.toolLayout->indexOf(p.deleteButton) + 1, 1);
}

// Coming from the run plot, the fit button is inserted at index 6, the delete button moves to 7
// and the stretch now at 8 is removed, so the number of items stays at 11. Going from one
// evaluation to the other exchanges just the fit buttons, and the stretch was already gone.
void experiment4002::showEvaluation(page &p, size_t index)
{
    const evaluation &shown = p.evaluations[index];
    if (p.plotStack->currentWidget() == shown.plot)
        return;
    setViewStyles(p, shown.viewButton);
    QToolButton *previous = shownFitButton(p);
    p.plotStack->setCurrentWidget(shown.plot);
    if (previous) {
        p.toolLayout->removeWidget(previous);
        previous->hide();
    }
    // The fit button stands just before 删除; from the run plot it takes the
    // place of the stretch after 删除.
    p.toolLayout->insertWidget(p.toolLayout->indexOf(p.deleteButton), shown.fitButton, 1);
    shown.fitButton->show();
    // takeAt hands the layout item over to the caller, so it has to be deleted here.
    if (!previous)
        delete p.toolLayout->takeAt(p.toolLayout->indexOf(p.deleteButton) + 1);
    shown.plot->fitValueRange(0, 0.2);
}

// --- Evaluation -------------------------------------------------------------------

void experiment4002::selectionRectClicked()
{
    toggleSelection(pages[0]);
}

void experiment4002::selectionRectClicked1()
{
    toggleSelection(pages[1]);
}

void experiment4002::toggleSelection(page &p)
{
    // Raised by stop() and lowered by a take, a start or a clear. A recorded run can therefore
    // have its selection opened and closed repeatedly, but after one take the next selection needs
    // a new run.
    if (!p.selectable)
        return;
    const bool open = !p.runPlot->isSelectAreaOpen();
    if (open)
        p.runPlot->openSelectArea();
    else
        p.runPlot->closeSelectArea();
    setPicture(p.selectButton, open ? QStringLiteral(":/new/movira/zoon_Selected") : QStringLiteral(":/new/movira/zoon_normal"));
    setPicture(p.acquireButton,
               open ? QStringLiteral(":/new/movira/SaveToTable_normal") : QStringLiteral(":/new/movira/SaveToTable_disabled"));
}

// Evaluates the selected part of the current run. The acceleration comes from the two end points
// alone: 0.20 m/s at 0.5 s and 0.80 m/s at 1.5 s give 0.6 / 1.0 = 0.6 m/s², whatever lies between.
// The force, in contrast, is the mean over the selection.
std::optional<experiment4002::stretch> experiment4002::takeStretch(const page &p) const
{
    const QMap<double, double> force = p.runPlot->selectAreaData(2);
    const QMap<double, double> velocity = p.runPlot->selectAreaData(3);
    // Two velocity points are the least that span a time. The map's keys are distinct, so with two
    // or more of them the divisor below cannot be zero.
    if (velocity.size() < 2)
        return std::nullopt;
    stretch s;
    s.meanForce = meanValue(force);
    s.v1 = velocity.first();
    s.v2 = velocity.last();
    s.acceleration = (s.v2 - s.v1) / std::abs(velocity.lastKey() - velocity.firstKey());
    return s;
}

// The first unused row, so a row emptied by a delete is filled before later ones: with rows 0, 1
// and 3 used the next take goes to row 2. With no row free it is the last one, and the caller has
// to remove that row's old point from the plot.
int experiment4002::rowForTake(const QTableWidget *table)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (!table->item(row, 0)->data(kUsedFlagRole).toBool())
            return row;
    return table->rowCount() - 1;
}

// The texts begin at column 1, since column 0 keeps the row number. There may be at most one text
// fewer than columns; beyond that item() would return null.
void experiment4002::fillRow(QTableWidget *table, int row, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        table->item(row, i + 1)->setText(texts[i]);
    table->item(row, 0)->setData(kUsedFlagRole, true);
}

// Leaves the row number in place and forgets the plotted points together with the texts. Callers
// that still need a point to remove it from a graph must read it first.
void experiment4002::emptyRow(QTableWidget *table, int row)
{
    for (int column = 1; column < table->columnCount(); ++column)
        table->item(row, column)->setText(QString());
    QTableWidgetItem *first = table->item(row, 0);
    first->setData(kUsedFlagRole, false);
    first->setData(kPointRole, QVariant());
    first->setData(kReciprocalPointRole, QVariant());
}

void experiment4002::closeSelectionAfterTake(page &p)
{
    p.selectable = false;
    p.runPlot->closeSelectArea();
    setPicture(p.selectButton, QStringLiteral(":/new/movira/zoon_enable"));
    setPicture(p.acquireButton, QStringLiteral(":/new/movira/SaveToTable_disabled"));
}

// Adds the selected stretch as a row and as a point of force over acceleration. The checks come
// before the first change, so a refused take leaves table, plot and selection alone. With a as key
// the slope of the fitted line is F/a: points on 0.28 N per 1 m/s² give 0.28, the mass in
// kilograms.
void experiment4002::acqurieValueClicked()
{
    page &p = pages[0];
    const std::optional<stretch> s = takeStretch(p);
    if (!s)
        return;
    // The cut values go into both the table and the plot, so the point drawn is the one that can
    // be read in the row.
    auto cut = [](double x) { return truncateDecimals(x, 2); };
    const double v1 = cut(s->v1), v2 = cut(s->v2), force = cut(s->meanForce), a = cut(s->acceleration);
    // The mass is only shown on this page: an empty field shows 0.
    const std::optional<double> typed = cartMass(massEdit);
    // Text that does not give a mass is turned down, while an empty field is accepted and recorded
    // as 0.
    if (!typed && !massEdit->text().trimmed().isEmpty()) {
        showMessage(this, QMessageBox::Information, tr("提示"), tr("请输入小车质量"), "cartMassMissingBox");
        return;
    }
    const double mass = typed.value_or(0);
    const int row = rowForTake(p.table);
    QTableWidgetItem *first = p.table->item(row, 0);
    // Has to be read before fillRow, which sets the used flag. Likewise the old point is removed
    // before its stored copy is overwritten below.
    const bool replacing = first->data(kUsedFlagRole).toBool();
    if (replacing)
        removePoint(faPlot->graph(0), first->data(kPointRole).toPointF());
    faPlot->graph(0)->addData(a, force);
    fillRow(p.table, row, {cartNumber(v1, 2), cartNumber(v2, 2), cartNumber(force, 2), cartNumber(a, 2), cartNumber(mass, 2)});
    first->setData(kPointRole, QPointF(a, force));
    // A replaced row has taken away a point that a shown line was based on, so the line is
    // computed again. A take into a free row leaves the line as it is until the fit button is
    // pressed.
    if (replacing)
        refitShown({{faPlot, &experiment4002::oneFitClicked}});
    closeSelectionAfterTake(p);
}

// Like the take of page one, but the row feeds two plots: acceleration over mass and over 1/mass.
// Here the points keep the full acceleration, and only the table text is shortened.
void experiment4002::acqurieValueClicked1()
{
    page &p = pages[1];
    const std::optional<stretch> s = takeStretch(p);
    if (!s)
        return;
    const std::optional<double> typed = cartMass(massEdit);
    // The mass is a key of the plot and a divisor below, so page two insists on a value above
    // zero.
    if (!typed || *typed <= 0) {
        showMessage(this, QMessageBox::Information, tr("提示"), tr("请输入小车质量"), "cartMassMissingBox");
        return;
    }
    const double mass = *typed;
    // Rounded to four decimals, half up: for 280 g, 1/280 × 10000 is 35.71, plus 0.5 is 36.21,
    // floored 36, so 0.0036. The plot and the table both use this rounded value.
    const double reciprocal = std::floor(1.0 / mass * 10000 + 0.5) / 10000;
    const int row = rowForTake(p.table);
    QTableWidgetItem *first = p.table->item(row, 0);
    const bool replacing = first->data(kUsedFlagRole).toBool();
    const std::pair<CustomPlotEx *, QPointF> points[] = {{amPlot, QPointF(mass, s->acceleration)},
                                                        {a1mPlot, QPointF(reciprocal, s->acceleration)}};
    // Runs parallel to points: the role at an index stores the point plotted at that index, so the
    // two arrays must keep the same order.
    const int roles[] = {kPointRole, kReciprocalPointRole};
    for (size_t i = 0; i < std::size(points); ++i) {
        const auto &[plot, point] = points[i];
        if (replacing)
            removePoint(plot->graph(0), first->data(roles[i]).toPointF());
        plot->graph(0)->addData(point.x(), point.y());
        // With true the axes only grow, so the new point comes into view without pushing earlier
        // ones out.
        plot->graph(0)->rescaleValueAxis(true);
        plot->graph(0)->rescaleKeyAxis(true);
        plot->replot();
        // Stored exactly as plotted, because removePoint later looks for equal doubles.
        first->setData(roles[i], point);
    }
    fillRow(p.table, row,
            {cartNumber(s->v1, 2), cartNumber(s->v2, 2), cartNumber(s->meanForce, 2), cartNumber(s->acceleration, 2),
             cartNumber(mass, 2), shownNumber(reciprocal, 4)});
    if (replacing)
        refitShown({{amPlot, &experiment4002::countdownFitClicked}, {a1mPlot, &experiment4002::oneFitClicked1}});
    closeSelectionAfterTake(p);
}

void experiment4002::deleteClicked()
{
    QTableWidget *table = pages[0].table;
    // The row is -1 when the table has no current cell. An unused row is skipped as well, as it
    // has no point to remove.
    const int row = table->currentRow();
    if (row < 0 || !table->item(row, 0)->data(kUsedFlagRole).toBool())
        return;
    // The point is read from the row before emptyRow forgets it, and the refit comes last so that
    // it works on the remaining points.
    removePoint(faPlot->graph(0), table->item(row, 0)->data(kPointRole).toPointF());
    faPlot->replot();
    emptyRow(table, row);
    refitShown({{faPlot, &experiment4002::oneFitClicked}});
}

void experiment4002::deleteClicked1()
{
    QTableWidget *table = pages[1].table;
    const int row = table->currentRow();
    if (row < 0 || !table->item(row, 0)->data(kUsedFlagRole).toBool())
        return;
    // A row of page two stands for one point in each of the two plots, so both have to go with it.
    removePoint(amPlot->graph(0), table->item(row, 0)->data(kPointRole).toPointF());
    removePoint(a1mPlot->graph(0), table->item(row, 0)->data(kReciprocalPointRole).toPointF());
    amPlot->replot();
    a1mPlot->replot();
    emptyRow(table, row);
    refitShown({{amPlot, &experiment4002::countdownFitClicked}, {a1mPlot, &experiment4002::oneFitClicked1}});
}

// Repeats only fits that are on display, recognised by more than one point in graph 1, so a delete
// never brings up a curve the user has not asked for. If too few points remain, the fit called
// here clears its old curve and draws none.
void experiment4002::refitShown(const std::vector<std::pair<CustomPlotEx *, void (experiment4002::*)()>> &fits)
{
    for (const auto &[plot, fit] : fits)
        if (plot->graph(1)->dataCount() > 1)
            (this->*fit)();
}

void experiment4002::clearSreenClicked()
{
    clearPage(pages[0]);
}

void experiment4002::clearSreenClicked1()
{
    clearPage(pages[1]);
}

void experiment4002::clearPage(page &p)
{
    // The user is asked only if the page may be cleared at all, and a refusal leaves everything in
    // place.
    if (!p.clearable || !clearingConfirmed())
        return;
    std::vector<CustomPlotEx *> plots;
    for (const evaluation &e : p.evaluations)
        plots.push_back(e.plot);
    plots.push_back(p.runPlot);
    // Covers all graphs of the page, including the grey previous run and the fitted curves.
    for (CustomPlotEx *plot : plots) {
        for (int i = 0; i < plot->graphCount(); ++i)
            plot->graph(i)->data()->clear();
        resetRanges(plot);
        plot->replot();
    }
    for (int row = 0; row < p.table->rowCount(); ++row)
        emptyRow(p.table, row);
    // The live values, the mass and the slope are shared by both pages, so clearing one page
    // resets them for the other too.
    forceEdit->setText(shownNumber(0.0, 2));
    velocityEdit->setText(shownNumber(0.0, 2));
    massEdit->clear();
    slopeEdit->clear();
    if (p.runPlot->isSelectAreaOpen())
        p.runPlot->closeSelectArea();
    p.selectable = false;
    setPicture(p.selectButton, QStringLiteral(":/new/movira/zoon_enable"));
    setPicture(p.acquireButton, QStringLiteral(":/new/movira/SaveToTable_disabled"));
    pointsCleared();
}

void experiment4002::oneFitClicked()
{
    fitLine(faPlot);
}

void experiment4002::oneFitClicked1()
{
    fitLine(a1mPlot);
}

// Fits value = k · key + b through graph 0 and draws it in graph 1. The old line is cleared first,
// so neither a failed fit nor too few points can leave its data behind. At least two distinct keys
// are needed.
void experiment4002::fitLine(CustomPlotEx *plot)
{
    const QMap<double, double> points = pointsOf(plot->graph(0));
    plot->graph(1)->data()->clear();
    if (points.size() > 1) {
        double b = 0;
        double k = 0;
        // The intercept comes first and the slope second, here and in inverseProportionFit.
        linearFit(points, &b, &k);
        if (!finite(b, k)) {
            fitFailed();
            return;
        }
        // Far beyond both ends, so the line crosses the whole plot.
        const double reach = std::abs(points.lastKey() - points.firstKey()) * 5000;
        // Two points are enough for a straight line. For keys from 0.4 to 0.9 the reach is 0.5 ×
        // 5000 = 2500, so the line runs from -2499.6 to 2500.9.
        for (double x : {points.firstKey() - reach, points.lastKey() + reach})
            plot->graph(1)->addData(x, x * k + b);
        slopeEdit->setText(cartNumber(k, 2));
    } else {
        qCDebug(lcQuorExperiments) << "4002:graphData.count < 2";
    }
    plot->replot();
}

// Fits a = k / m + b. Three distinct masses are required, because a curve with two free parameters
// could be made to pass through any two points and would show nothing.
void experiment4002::countdownFitClicked()
{
    const QMap<double, double> points = pointsOf(amPlot->graph(0));
    QCPGraph *curve = amPlot->graph(1);
    curve->data()->clear();
    if (points.size() < 3) {
        amPlot->replot();
        return;
    }
    double b = 0;
    double k = 0;
    inverseProportionFit(points, &b, &k);
    if (!finite(b, k)) {
        fitFailed();
        return;
    }
    // About one point per pixel from 0.8 of the smallest mass to 1.2 of the largest.
    const double from = points.firstKey() * 0.8;
    // The masses taken are above zero, so the curve starts above zero too and k / x never meets a
    // division by zero.
    const double to = points.lastKey() * 1.2;
    const double span = std::abs(to - from);
    // The share of the visible axis times the plot's width in pixels. Masses from 200 to 500 give
    // 160 to 600, a span of 440; on an axis 880 long and a plot 600 wide that makes 300 steps of
    // about 1.47. The minimum of 1 keeps the step from being divided by zero when the curve is
    // narrower than a pixel.
    const int n = std::max(1, int(span / amPlot->xAxis->range().size() * amPlot->width()));
    const double step = span / n;
    // Each x is computed from the index instead of being summed up, so rounding errors do not pile
    // up along the curve. The end itself is left out.
    for (int i = 0; from + i * step < to; ++i) {
        const double x = from + i * step;
        curve->addData(x, k / x + b);
    }
    amPlot->replot();
}

void experiment4002::fitFailed()
{
    showMessage(nullptr, QMessageBox::Warning, windowTitle(), tr("拟合失败,请正确取值"), "cartFitFailedBox");
}

namespace {

// The initialiser registers the factory while static objects are being set up; the constant itself
// is never read. At that time the statics of other source files may not exist yet, so
// registerExperiment must not depend on them. The factory returns a new window without a parent,
// which the caller has to take over.
[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(4002, [] { return new experiment4002; });
    return true;
}();

} // namespace
