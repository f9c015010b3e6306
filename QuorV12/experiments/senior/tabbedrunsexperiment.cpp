/*
 * Builds a chemistry window that records one sensor into several runs, each a tab with a plot and
 * a page with a header table and a body table. The tab index is the key that ties a run's plot,
 * tables and stored chooser positions together, and table column k belongs to graph k - 1. Start
 * empties the chosen column, locks the choosers and the runs and sets collectState to 0; from then
 * on incoming readings go through addRunPoint into cells and graph. Stop, the end of the chosen
 * time or the loss of the sensor sets collectState to 1 and returns to the preview.
 */
#include "tabbedrunsexperiment.h"

#include "buttonstatemachine.h"
#include "calibrationdialogframe.h"
#include "seniorwidgets.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include "Telvane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QFontMetrics>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

const QString kTheme = QStringLiteral("#F28705");
constexpr int kMostRuns = 5;
// The rows of an empty body table. A recording adds rows beyond them, emptyRun goes back to this
// number, and resizeEvent divides the body's height by it, so that exactly these rows fill the
// view.
constexpr int kBodyRows = 9;
constexpr int kLongestName = 30;
constexpr int kSecondsRole = Qt::UserRole + 1; // role 257: an interval's seconds

// One entry of a chooser. The text is only marked for translation here and looked up by tr when
// the combo box is filled, so the context in the macro has to stay the class's name or the lookup
// finds nothing.
struct choice
{
    const char *text;
    int data;        // the interval's code, or the time's seconds
    double seconds;  // the interval's
};
const choice kIntervals[] = {{QT_TRANSLATE_NOOP("tabbedRunsExperiment", "100ms"), 6, 0.1},
                             {QT_TRANSLATE_NOOP("tabbedRunsExperiment", "200ms"), 7, 0.2},
                             {QT_TRANSLATE_NOOP("tabbedRunsExperiment", "500ms"), 8, 0.5}};
const choice kTimes[] = {{QT_TRANSLATE_NOOP("tabbedRunsExperiment", "2min"), 120, 0},
                         {QT_TRANSLATE_NOOP("tabbedRunsExperiment", "5min"), 300, 0},
                         {QT_TRANSLATE_NOOP("tabbedRunsExperiment", "10min"), 600, 0}};

QFont zoomedFont(int points)
{
    return experimentFont(uiPointSize(points));
}

QTableWidgetItem *centredItem(const QString &text = QString())
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// A cell of the body's time column: pale, neither enabled nor selectable.
QTableWidgetItem *timeItem(const QString &text = QString())
{
    QTableWidgetItem *item = centredItem(text);
    item->setBackground(QColor("#FAE3CD"));
    item->setFlags(Qt::NoItemFlags);
    return item;
}

} // namespace

// The order of the building matters. The choosers are filled before the fixed runs are made,
// because newPlot stores their current positions for each run. The signals are connected at the
// very end, so that the index changes caused by filling the choosers and adding the tabs start no
// slot.
tabbedRunsExperiment::tabbedRunsExperiment(QWidget *parent, int experimentID, const runSetup &setup)
    : seniorSchoolChemistry(parent, experimentID), runTabs(new QTabWidget), runTableStack(new QStackedLayout),
      addRunButton(new QToolButton), runNameEdit(nullptr), timeCombo(new QComboBox), intervalCombo(new QComboBox),
      valueLabel(new QLabel(tr("无传感器"))), calibrationButton(new QToolButton), startButton(new QToolButton),
      stopButton(new QToolButton), selectAreaButton(new QToolButton), deleteButton(new QToolButton),
      clearButton(new QToolButton), chain(this),
      calibration(new experimentCalibration(this)), setup(setup)
{
    // The value box: its caption on orange beside the value on white.
    auto *caption = new QLabel(setup.valueCaption);
    caption->setObjectName(QStringLiteral("valueCaption"));
    // The caption's points shrink with the window as the value's do.
    QFont captionFont = valueFont;
    captionFont.setPointSize(zoomedFont(22).pointSize());
    caption->setFont(captionFont);
    caption->setAlignment(Qt::AlignCenter);
    // With ignored size hints the texts do not push the box wider; the 1 : 2 stretch of the value
    // row alone divides the width between caption and value, however long the reading gets.
    caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    caption->setStyleSheet(QStringLiteral("background:%1;color:#ffffff;border:2px solid %1;border-right-color:#789CFF;"
                                          "border-top-left-radius:5px;border-bottom-left-radius:5px;")
                               .arg(kTheme));
    valueLabel->setFont(valueFont);
    valueLabel->setAlignment(Qt::AlignCenter);
    valueLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    valueLabel->setStyleSheet(QStringLiteral("background:#ffffff;color:#474747;border:2px solid %1;"
                                             "border-top-right-radius:5px;border-bottom-right-radius:5px;")
                                  .arg(kTheme));
    if (!setup.valueUnit.isEmpty()) {
        auto *unit = new QLabel(setup.valueUnit);
        unit->setFont(zoomedFont(18));
        unit->setStyleSheet(QStringLiteral("color:#474747;background:transparent;border:none;"));
        // The unit lies inside the value label, in a layout of its own, and so stays in the lower
        // right corner while the reading's text is centred over the whole label.
        auto *corner = new QHBoxLayout(valueLabel);
        corner->setContentsMargins(0, 0, 5, 5);
        corner->addWidget(unit, 0, Qt::AlignRight | Qt::AlignBottom);
    }

    // The choosers and their captions.
    const QString chooserStyle = QStringLiteral(
        "QComboBox{background:#ffffff;border:2px solid %1;border-radius: 10px;color:%1;}QComboBox QAbstractItemView{"
        "outline: none;border: none;color: %1;background-color: #ffffff;}QComboBox::drop-down{width:30px;border:none;"
        "color: %1;}QComboBox::down-arrow{width: 20px;height:20px;background: transparent;padding: 0px 0px 0px 0px;"
        "image:url(:/new/ProprietaryExp/seniorSchoolChemistry_downArrow);}QComboBox::down-arrow:on{image:url(:/new/"
        "ProprietaryExp/seniorSchoolChemistry_downArrowOn);}").arg(kTheme);
    intervalCombo->setObjectName(QStringLiteral("intervalCombo"));
    timeCombo->setObjectName(QStringLiteral("timeCombo"));
    for (QComboBox *chooser : {intervalCombo, timeCombo}) {
        chooser->setView(new QListView(chooser));
        chooser->setItemDelegate(new QStyledItemDelegate(chooser));
        chooser->setFont(zoomedFont(18));
        chooser->view()->setFont(zoomedFont(18));
        chooser->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        chooser->setStyleSheet(chooserStyle);
    }
    // An interval entry carries two values. "200ms" has the code 7 as its normal data, which Start
    // hands to restartCollection, and 0.2 under kSecondsRole, which turns a point's index into its
    // time. Both have to describe the same interval, or the times in table and plot drift from the
    // real ones.
    for (const choice &c : kIntervals) {
        intervalCombo->addItem(tr(c.text), c.data);
        intervalCombo->setItemData(intervalCombo->count() - 1, c.seconds, kSecondsRole);
    }
    for (const choice &c : kTimes)
        timeCombo->addItem(tr(c.text), c.data);
    // Caption, chooser and an empty rest share the row as 239 : 214 : 141, the same for both
    // choosers, which keeps them in line under each other.
    const auto chooserRow = [](const QString &text, QComboBox *chooser) {
        auto *label = new QLabel(text);
        label->setObjectName(QStringLiteral("chooserCaption"));
        label->setFont(zoomedFont(18));
        label->setStyleSheet(QStringLiteral("color:#757679;background:transparent;"));
        label->adjustSize();
        return stretchBox(QBoxLayout::LeftToRight, {{label, 239}, {chooser, 214}, boxItem(141)});
    };

    // The six picture buttons.
    const std::tuple<QToolButton *, QString, const char *> buttons[] = {
        {calibrationButton, setup.calibrationText, setup.calibrationKey},
        {startButton, tr("开始"), "Start"},
        {stopButton, tr("停止"), "Stop"},
        {selectAreaButton, tr("选区"), "SelectArea"},
        {deleteButton, tr("删除"), "Delete"},
        {clearButton, tr("清屏"), "Clear"},
    };
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(0);
    // Seven gaps of 120 around six buttons of 72 make 1272 parts, so each button gets about 5.7 %
    // of the row's width.
    buttonRow->addStretch(120);
    for (const auto &[button, text, key] : buttons) {
        makePictureButton(button, text, QLatin1String(key));
        buttonRow->addWidget(button, 72);
        buttonRow->addStretch(120);
    }
    // These four wait for a sensor: updateDataLoggerSensorInfo enables calibration and Start once
    // one is there, and Stop during a run. Delete and clear stay usable, as they work on readings
    // already held.
    for (QToolButton *button : {calibrationButton, startButton, stopButton, selectAreaButton})
        setMachineButtonEnabled(button, false);

    // The runs.
    runTabs->setObjectName(QStringLiteral("runTabs"));
    runTabs->setTabsClosable(true);
    runTabs->setFont(zoomedFont(16));
    addRunButton->setIcon(QIcon(picture(QStringLiteral("addTab"))));
    addRunButton->setAccessibleName(tr("添加实验"));
    addRunButton->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    addRunButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    runTabs->setCornerWidget(addRunButton, Qt::BottomRightCorner);
    auto *tableArea = new QWidget;
    tableArea->setLayout(runTableStack);
    // Tables and plot of a run are added in pairs, so that the page's index in runTableStack
    // equals the tab's index in runTabs. The maps and currentChanged rely on this.
    for (const fixedRun &run : setup.fixedRuns) {
        initRunTables(run.conditions);
        newPlot(run.conditions, run.name);
    }
    runTabs->setCurrentIndex(0);
    runTableStack->setCurrentIndex(0);
    // Taking the close button off the tab leaves the pupil no way to close a fixed run; runs added
    // later keep theirs.
    for (int i = 0; i < setup.fixedRuns.size(); ++i)
        runTabs->tabBar()->setTabButton(i, QTabBar::RightSide, nullptr);
    // A child of the tab bar, so that the rectangle from tabRect, which is in the tab bar's
    // coordinates, can be used as its geometry unchanged.
    runNameEdit = new QLineEdit(runTabs->tabBar());
    runNameEdit->setFont(runTabs->font());
    runNameEdit->setStyleSheet(QStringLiteral("border:2px solid %1;border-radius:10px;background:%1;color:#ffffff;"
                                              "margin:2px;").arg(kTheme));
    runNameEdit->hide();

    // The layout.
    QBoxLayout *valueRow = stretchBox(QBoxLayout::LeftToRight, {{caption, 1}, {valueLabel, 2}});
    // The stretches of both columns add up to nearly the same sum, 1408 here and 1407 on the
    // right. The tables end at 116 + 240 + 68 + 762 = 1186 parts and the plots at 54 + 1133 =
    // 1187, so their lower edges meet. A changed number needs a matching change elsewhere in its
    // column to keep that.
    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addStretch(116);
    left->addLayout(valueRow, 240);
    left->addStretch(68);
    left->addWidget(tableArea, 762);
    left->addStretch(26);
    left->addLayout(chooserRow(tr("采集间隔"), intervalCombo), 64);
    left->addStretch(30);
    left->addLayout(chooserRow(tr("采集时间"), timeCombo), 64);
    left->addStretch(38);
    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addStretch(54);
    right->addWidget(runTabs, 1133);
    right->addStretch(67);
    right->addLayout(buttonRow, 113);
    right->addStretch(40);
    auto *outer = new QHBoxLayout(contentWidget);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Outer gap, left column, middle gap, right column, outer gap. An entry missing from the list
    // counts as 0, since value() gives the default for an index beyond the end.
    const QList<int> &s = setup.columnStretches;
    outer->addStretch(s.value(0));
    outer->addLayout(left, s.value(1));
    outer->addStretch(s.value(2));
    outer->addLayout(right, s.value(3));
    outer->addStretch(s.value(4));
    setFocusPolicy(Qt::ClickFocus);

    // The clicks are queued, so a slot runs after the button has finished handling its click. That
    // matters for the slots that open a modal question or disable the very button that was
    // pressed.
    connect(startButton, &QToolButton::clicked, this, &tabbedRunsExperiment::startButtonClicked, Qt::QueuedConnection);
    connect(stopButton, &QToolButton::clicked, this, &tabbedRunsExperiment::stopButtonClicked, Qt::QueuedConnection);
    connect(selectAreaButton, &QToolButton::clicked, this, &tabbedRunsExperiment::selectAreaButtonClicked,
            Qt::QueuedConnection);
    connect(deleteButton, &QToolButton::clicked, this, &tabbedRunsExperiment::clearSignalColumn, Qt::QueuedConnection);
    connect(clearButton, &QToolButton::clicked, this, &tabbedRunsExperiment::deleteButtonClicked, Qt::QueuedConnection);
    connect(addRunButton, &QToolButton::clicked, this, &tabbedRunsExperiment::newExperiment, Qt::QueuedConnection);
    connect(runTabs, &QTabWidget::tabCloseRequested, this, &tabbedRunsExperiment::slt_closeTab, Qt::QueuedConnection);
    connect(runTabs, &QTabWidget::tabBarDoubleClicked, this, &tabbedRunsExperiment::tabBarDoubleClicked,
            Qt::QueuedConnection);
    connect(runTabs, &QTabWidget::currentChanged, this, &tabbedRunsExperiment::currentChanged, Qt::QueuedConnection);
    connect(runNameEdit, &QLineEdit::editingFinished, this, &tabbedRunsExperiment::renameLabel);
    connectChoosers(true);
}

void tabbedRunsExperiment::connectLogger()
{
    communication = connectDataLoggerOf(this);
}

// Null for an index without a tab, -1 included, which callers use as their test for a missing run.
CustomPlotEx *tabbedRunsExperiment::runPlot(int run) const
{
    return qobject_cast<CustomPlotEx *>(runTabs->widget(run));
}

void tabbedRunsExperiment::styleTable(QTableWidget *table, bool header)
{
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setFocusPolicy(Qt::NoFocus);
    table->setFont(zoomedFont(16));
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The header shows a scroll bar as well, only with a transparent handle. It takes the same 5
    // pixels from the width as the body's, and so the stretched columns of the two tables line up.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QString handle = header ? QStringLiteral("transparent")
                                  : QStringLiteral("%1;border-radius:3px;%2").arg(
                                        kTheme, setup.tallBodyHandle ? QStringLiteral("min-height:60px;") : QString());
    table->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width:5px;background:transparent;}QScrollBar::handle:vertical{background:%1;}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}")
            .arg(handle));
    if (header)
        table->setStyleSheet(QStringLiteral(
            "QTableWidget{background:%1;color:#ffffff;border:2px solid %1;border-bottom:none;border-top-left-radius:5px;"
            "border-top-right-radius:5px;gridline-color:#F2D3B4;}QTableWidget::item:selected{background:%1;}").arg(kTheme));
    else
        table->setStyleSheet(QStringLiteral(
            "QTableWidget{background:#ffffff;color:%2;border:2px solid %1;border-top:none;border-bottom-left-radius:5px;"
            "border-bottom-right-radius:5px;gridline-color:#F2D3B4;}QTableWidget::item:selected{background:#FABF80;"
            "color:%2;}").arg(kTheme, QLatin1String(setup.bodyText)));
}

// Makes the page of one run: n conditions give n + 1 columns, column 0 being the time. Header and
// body are separate tables, so that the header stays in place while the body scrolls, and their
// selections are tied together below.
void tabbedRunsExperiment::initRunTables(const QStringList &conditions)
{
    const int n = int(conditions.size());
    auto *header = new QTableWidget(2, n + 1);
    auto *body = new QTableWidget(kBodyRows, n + 1);
    styleTable(header, true);
    styleTable(body, false);
    header->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    header->verticalHeader()->setStretchLastSection(true);
    // A condition's name too long for its cell is elided on its line (two
    // lines do not fit the row) and reads whole in its tool tip.
    header->setWordWrap(false);
    installItemToolTip(this, header);
    // The time cell covers both header rows, and the caption covers the n condition columns beside
    // it. With a single condition the caption needs no span, and Qt warns about a span of one
    // cell.
    header->setSpan(0, 0, 2, 1);
    if (n > 1)
        header->setSpan(0, 1, 1, n);
    const QColor theme(kTheme);
    const auto headerCell = [&](int row, int column, const QString &text, Qt::ItemFlags flags) {
        QTableWidgetItem *item = centredItem(text);
        item->setBackground(theme);
        item->setFlags(flags);
        header->setItem(row, column, item);
    };
    headerCell(0, 0, headerText(tr("时间"), tr("s")), Qt::NoItemFlags);
    headerCell(0, 1, setup.headerCaption, Qt::NoItemFlags);
    for (int k = 1; k <= n; ++k) {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // With three or more conditions the first one's name stays fixed and the others can be
        // edited; with one or two all of them can.
        if (!(k == 1 && n >= 3))
            flags |= Qt::ItemIsEditable;
        headerCell(1, k, conditions.at(k - 1), flags);
    }
    // The row numbers 0 to 8 only stand in until a recording writes its times over them. The time
    // cells have no item flags, so a click on them does not choose the column.
    for (int row = 0; row < kBodyRows; ++row)
        body->setItem(row, 0, timeItem(QLocale().toString(row)));
    body->setSelectionBehavior(QAbstractItemView::SelectColumns);
    body->setSelectionMode(QAbstractItemView::SingleSelection);
    body->setEditTriggers(QAbstractItemView::NoEditTriggers);
    header->setSelectionBehavior(QAbstractItemView::SelectColumns);
    header->setSelectionMode(QAbstractItemView::SingleSelection);
    // Zero until the first resize has measured a body table. A run added later takes the height
    // found then, because no resize follows its making.
    if (rowHeight > 0)
        body->verticalHeader()->setDefaultSectionSize(rowHeight);

    header->setObjectName(QStringLiteral("headerTable"));
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header, 113);
    column->addWidget(body, 648);
    const int p = runTableStack->addWidget(page);
    bodyTables[p] = body;
    headerTables[p] = header;
    // Column 1 is chosen from the beginning, since Start, delete and addRunPoint all work on the
    // body's current column and do nothing useful without a condition column.
    header->setCurrentCell(1, 1);
    header->selectColumn(1);
    body->setCurrentCell(0, 1);
    body->selectColumn(1);

    // Each table passes its chosen column to the other. The echo ends by itself: once both have
    // the same column selected, selecting it again changes nothing and sends no signal.
    connect(header, &QTableWidget::itemSelectionChanged, body, [header, body] { body->selectColumn(header->currentColumn()); });
    connect(body, &QTableWidget::itemSelectionChanged, header, [header, body] { header->selectColumn(body->currentColumn()); });
    connect(header, &QTableWidget::itemEntered, this, &tabbedRunsExperiment::slotItemEnter);
    if (setup.limitNames)
        connect(header, &QTableWidget::itemChanged, this, &tabbedRunsExperiment::itemLimit);
    // Keeps the legend in step with an edited condition name. Only row 1 holds names; the item in
    // column k names graph k - 1 of the plot in the current tab.
    connect(header, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        CustomPlotEx *plot = runPlot(runTabs->currentIndex());
        if (!plot || item->row() != 1 || !plot->graph(item->column() - 1))
            return;
        plot->graph(item->column() - 1)->setName(item->text());
        plot->replot(QCustomPlot::rpQueuedReplot);
    });
}

// Adds the tab with one graph per condition, in the order of the table columns. It makes the new
// tab current, and the stored positions of the choosers are those at the time of the call.
void tabbedRunsExperiment::newPlot(const QStringList &conditions, const QString &runName)
{
    auto *plot = new CustomPlotEx;
    plot->xAxis->setLabel(headerText(tr("时间"), tr("s")));
    plot->yAxis->setLabel(setup.plotLabel);
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setLabelFont(axisFont);
        axis->setSelectedLabelFont(axisFont);
        axis->setTickLabelFont(axisFont);
        axis->setSelectedTickLabelFont(axisFont);
    }
    plot->xAxis->setRange(0, 30);
    plot->yAxis->setRange(setup.yLower, setup.yUpper);
    if (setup.tightXAxis) {
        plot->xAxis->setLabelPadding(0);
        plot->xAxis->setTickLabelPadding(0);
    }
    plot->legend->setVisible(true);
    plot->legend->setFont(setup.legendInAxisFont ? axisFont : zoomedFont(14));
    plot->legend->setBrush(QColor(0, 0, 0, 0));
    plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
    // The result table floats over the plot as its child and stays hidden until an area has been
    // chosen. It is deleted together with the plot, so its entry in resultTables has to go when
    // the tab is closed.
    QTableWidget *results = createResultTable();
    results->setParent(plot);
    results->hide();
    for (int k = 0; k < conditions.size(); ++k) {
        SmoothGraph *graph = plot->addGraph();
        // The colours repeat when there are more conditions than colours: the modulo gives the
        // first graph past the end of the list the first colour again.
        graph->setPen(QPen(chemistryRunColors.at(k % chemistryRunColors.size()), 2));
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
        graph->setSelectable(QCP::stNone);
        graph->setName(conditions.at(k));
        graph->setSmooth(setup.smoothCurves);
    }
    const int h = runTabs->addTab(plot, runName);
    resultTables[h] = results;
    runTabs->setCurrentIndex(h);
    if (QWidget *close = runTabs->tabBar()->tabButton(h, QTabBar::RightSide))
        close->setToolTip(tr("关闭"));
    runTimeIndex[h] = timeCombo->currentIndex();
    runIntervalIndex[h] = intervalCombo->currentIndex();
    connect(plot, &CustomPlotEx::selectAreaFinish, this, &tabbedRunsExperiment::selectAreaFinish, Qt::QueuedConnection);
}

// Adds a run of two conditions, both named after the run with the first two circled labels behind
// it. newPlot already switches tabs, but currentChanged is connected queued and so comes after
// initRunTables has made the page it needs.
void tabbedRunsExperiment::newExperiment()
{
    if (runTabs->count() >= kMostRuns)
        return;
    QInputDialog ask;
    ask.setObjectName(QStringLiteral("runNameDialog"));
    ask.setOkButtonText(tr("确定"));
    ask.setCancelButtonText(tr("取消"));
    ask.setLabelText(tr("名称") + QStringLiteral(":"));
    ask.setWindowTitle(tr("自定义"));
    ask.setTextEchoMode(QLineEdit::Normal);
    ask.setInputMethodHints(Qt::ImhNone);
    const QString name = ask.exec() == QDialog::Accepted ? ask.textValue() : QString();
    // A cancelled dialog and an accepted one without text both end here, with no run added.
    if (name.isEmpty())
        return;
    const QStringList conditions{name + circledDigitLabels.at(0), name + circledDigitLabels.at(1)};
    newPlot(conditions, name);
    initRunTables(conditions);
    const auto fixHeader = [this] {
        if (QTableWidget *header = headerTables.value(runTableStack->currentIndex()))
            header->setFixedHeight(2 * header->verticalHeader()->defaultSectionSize());
    };
    if (setup.delayedCustomHeader)
        deferLayout(this, 100, fixHeader);
    else
        fixHeader();
}

void tabbedRunsExperiment::tabBarDoubleClicked(int index)
{
    // The first three tabs keep their names, and the same test drops the -1 that a double click
    // beside the tabs gives. As the signal is queued, a run may have locked the tabs since the
    // click, hence the check of isEnabled.
    if (!runTabs->isEnabled() || index <= 2)
        return;
    // The edit remembers which tab it was opened for, as its text is only taken over later, when
    // editing ends.
    runNameEdit->setProperty("currentIndex", index);
    runNameEdit->setText(runTabs->tabText(index));
    runNameEdit->setGeometry(runTabs->tabBar()->tabRect(index));
    runNameEdit->show();
    runNameEdit->setFocus();
}

// Runs when Return is pressed or the edit loses the focus. Hiding the edit can take the focus away
// and bring a second call, which sets the same texts again. The new header texts reach the legend
// through the itemChanged connection made in initRunTables.
void tabbedRunsExperiment::renameLabel()
{
    const int index = runNameEdit->property("currentIndex").toInt();
    const QString name = runNameEdit->text();
    runTabs->setTabText(index, name);
    runNameEdit->hide();
    QTableWidget *header = headerTables.value(index);
    if (index <= 2 || !header)
        return;
    if (header->rowCount() < 2)
        header->setRowCount(2);
    for (int k = 1; k < header->columnCount(); ++k) {
        QTableWidgetItem *item = header->item(1, k);
        if (!item) {
            item = centredItem();
            item->setBackground(QColor(kTheme));
            header->setItem(1, k, item);
        }
        item->setText(name + circledDigitLabels.value(k - 1));
    }
}

// Closes a run after a question. Tab, page and map entries have to go in the same call: the later
// runs move down by one, and the queued currentChanged that follows looks them up by their new
// index.
void tabbedRunsExperiment::slt_closeTab(int index)
{
    QMessageBox box(QMessageBox::Question, tr("警告"),
                    tr("您正在删除%1，删除后将同步删除%1下的所有数据，数据将无法恢复！请确认是否删除？")
                        .arg(runTabs->tabText(index)),
                    QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("closeRunQuestion"));
    box.setStyleSheet(QStringLiteral("QLabel{color:red};"));
    box.addButton(tr("确定"), QMessageBox::YesRole);
    QPushButton *cancel = box.addButton(tr("取消"), QMessageBox::NoRole);
    box.exec();
    if (box.clickedButton() == cancel)
        return;
    QWidget *plot = runTabs->widget(index);
    // removeTab only takes the page out of the tab widget and does not delete it, so the plot is
    // fetched before and deleted after.
    runTabs->removeTab(index);
    if (plot)
        plot->deleteLater();
    if (QWidget *page = runTableStack->widget(index)) {
        runTableStack->removeWidget(page);
        page->deleteLater();
    }
    // Drops the closed run's entry and moves the later ones down. With runs 0 to 4 and run 3
    // closed, the entries 0 to 2 keep their keys and the entry of 4 becomes that of 3. A new map
    // is filled because moving keys inside the one being walked could overwrite an entry or upset
    // the walk.
    const auto rekey = [index](auto &map) {
        std::remove_reference_t<decltype(map)> moved;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.key() != index)
                moved.insert(it.key() > index ? it.key() - 1 : it.key(), it.value());
        }
        map = moved;
    };
    rekey(headerTables);
    rekey(bodyTables);
    rekey(resultTables);
    rekey(runTimeIndex);
    rekey(runIntervalIndex);
    readingsCleared();
}

// Brings the table page, the area button and the choosers into line with the run now shown.
// Whether an area is open is kept by each plot, so the button's picture is worked out again for
// every switch; without a sensor the area is closed.
void tabbedRunsExperiment::currentChanged(int index)
{
    runTableStack->setCurrentIndex(index);
    if (QTableWidget *header = headerTables.value(index))
        header->setMinimumHeight(2 * header->verticalHeader()->defaultSectionSize());
    CustomPlotEx *plot = runPlot(runTabs->currentIndex());
    if (!plot)
        return;
    setMachineButtonRunning(selectAreaButton, true);
    if (selectedSensor) {
        if (plot->isSelectAreaOpen()) {
            selectAreaButton->setIcon(QIcon(picture(QStringLiteral("SelectAreaClick"))));
            setMachineButtonRunning(selectAreaButton, false);
        } else {
            selectAreaButton->setIcon(QIcon(picture(QStringLiteral("SelectAreaEnable"))));
        }
    } else {
        plot->closeSelectArea();
        if (QTableWidget *results = resultTables.value(index))
            results->hide();
        setMachineButtonRunning(selectAreaButton, false);
    }
    // The choosers are disconnected while the run's positions are put back. Otherwise the switch
    // itself would count as a choice by the pupil.
    connectChoosers(false);
    timeCombo->setCurrentIndex(runTimeIndex.value(index));
    intervalCombo->setCurrentIndex(runIntervalIndex.value(index));
    connectChoosers(true);
}

void tabbedRunsExperiment::connectChoosers(bool connected)
{
    if (connected) {
        connect(timeCombo, &QComboBox::currentIndexChanged, this, &tabbedRunsExperiment::timeCurrentIndexChanged,
                Qt::QueuedConnection);
        connect(intervalCombo, &QComboBox::currentIndexChanged, this, &tabbedRunsExperiment::frqCurrentIndexChanged,
                Qt::QueuedConnection);
    } else {
        disconnect(timeCombo, &QComboBox::currentIndexChanged, this, &tabbedRunsExperiment::timeCurrentIndexChanged);
        disconnect(intervalCombo, &QComboBox::currentIndexChanged, this, &tabbedRunsExperiment::frqCurrentIndexChanged);
    }
}

void tabbedRunsExperiment::resetSelectAreaButton()
{
    selectAreaButton->setIcon(QIcon(picture(QStringLiteral("SelectAreaEnable"))));
    setMachineButtonRunning(selectAreaButton, true);
}

void tabbedRunsExperiment::closeSelection(int run)
{
    if (CustomPlotEx *plot = runPlot(run))
        plot->closeSelectArea();
    if (QTableWidget *results = resultTables.value(run))
        results->hide();
}

void tabbedRunsExperiment::selectAreaButtonClicked()
{
    const int run = runTabs->currentIndex();
    CustomPlotEx *plot = runPlot(run);
    if (!plot)
        return;
    if (!plot->isSelectAreaOpen()) {
        plot->openSelectArea();
        selectAreaButton->setIcon(QIcon(picture(QStringLiteral("SelectAreaClick"))));
        setMachineButtonRunning(selectAreaButton, false);
    } else {
        closeSelection(run);
        resetSelectAreaButton();
    }
}

// Fills the floating table with the largest and smallest value and their difference for each graph
// in the chosen area. A graph with fewer than two points there is left out, and if none remains
// the table is hidden.
void tabbedRunsExperiment::selectAreaFinish()
{
    const int run = runTabs->currentIndex();
    CustomPlotEx *plot = runPlot(run);
    QTableWidget *results = resultTables.value(run);
    if (!plot || !results)
        return;
    results->clearContents();
    QList<QStringList> rows{{QString(), tr("最大值"), tr("最小值"), tr("差值")}};
    QList<QColor> colors;
    if (plot->isSelectAreaOpen()) {
        for (int j = 0; j < plot->graphCount(); ++j) {
            const QMap<double, double> points = plot->selectAreaData(j);
            if (points.size() < 2)
                continue;
            // Dereferencing a QMap iterator gives the value, so this compares the readings and not
            // their times.
            const auto [low, high] = std::minmax_element(points.cbegin(), points.cend());
            const QString name = setup.resultUnit.isEmpty() ? plot->graph(j)->name()
                                                            : plot->graph(j)->name() + QLatin1Char(' ') + setup.resultUnit;
            // The difference is taken from the unrounded readings. For 2.006 and 1.004 the table
            // shows 2.01 and 1.00, and 1.00 as the difference, although the rounded numbers are
            // 1.01 apart.
            rows.append({name, shownNumber(*high, 2), shownNumber(*low, 2), shownNumber(*high - *low, 2)});
            colors.append(plot->graph(j)->pen().color());
        }
    }
    if (rows.size() == 1) {
        results->hide();
        return;
    }
    fillResultTable(results, rows, colors);
    const int x = (plot->width() - results->width()) / 2;
    // For a plot 600 high and a table 120 high the centred table starts at 240, the other at 300,
    // with its upper edge on the middle line.
    const int y = setup.centredResults ? plot->height() / 2 - results->height() / 2 : plot->height() / 2;
    results->move(x, y);
    results->raise();
    results->show();
}

// A column below 0 asks about the whole plot; otherwise the column is turned into its graph,
// column 3 into graph 2.
bool tabbedRunsExperiment::holdsReadings(int run, int column) const
{
    const CustomPlotEx *plot = runPlot(run);
    return plot && plotHoldsReadings(plot, column < 0 ? -1 : column - 1);
}

// Called after readings have gone, so that it sees what remains: `left` is true if at least one
// run still holds some.
void tabbedRunsExperiment::readingsCleared()
{
    bool left = false;
    for (int run = 0; run < runTabs->count(); ++run)
        left = left || holdsReadings(run);
    experimentReadingsCleared(this, left);
}

void tabbedRunsExperiment::clearSignalColumn()
{
    dropSignalColumn();
}

// Empties the chosen condition and returns false only when experimentRunMayClear refuses, in which
// case nothing has been touched. Nothing to empty counts as success, which lets Start go on. The
// times in column 0 stay, as the other conditions share them.
bool tabbedRunsExperiment::dropSignalColumn()
{
    const int run = runTabs->currentIndex();
    QTableWidget *body = bodyTables.value(run);
    if (run < 0 || !body)
        return true;
    const int column = body->currentColumn();
    if (column <= 0)
        return true;
    if (holdsReadings(run, column) && !experimentRunMayClear(this, clearedPoints::part))
        return false;
    for (int row = 0; row < body->rowCount(); ++row)
        setRunCell(body, row, column, QString());
    body->selectColumn(column);
    CustomPlotEx *plot = runPlot(run);
    if (plot && plot->graph(column - 1)) {
        // An open area and its result table describe points that are about to go, so they are
        // closed along with the data.
        closeSelection(run);
        resetSelectAreaButton();
        plot->graph(column - 1)->data()->clear();
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
    readingsCleared();
    return true;
}

// Connected to clearButton and empties all conditions of the current run, whereas deleteButton
// leads to clearSignalColumn and empties one column.
void tabbedRunsExperiment::deleteButtonClicked()
{
    const int run = runTabs->currentIndex();
    if (holdsReadings(run) && !experimentRunMayClear(this, clearedPoints::part))
        return;
    emptyRun(run);
    readingsCleared();
}

void tabbedRunsExperiment::emptyRun(int run)
{
    QTableWidget *body = bodyTables.value(run);
    if (run < 0 || !body)
        return;
    // Read before clearContents, which also drops the selection; it is chosen again once the cells
    // are back, so the next Start records into the same column.
    const int column = body->currentColumn();
    const int columns = body->columnCount();
    body->clearContents();
    body->setRowCount(kBodyRows);
    body->setColumnCount(columns);
    for (int row = 0; row < kBodyRows; ++row) {
        body->setItem(row, 0, timeItem(QLocale().toString(row)));
        for (int k = 1; k < columns; ++k)
            setRunCell(body, row, k, QString());
    }
    body->selectColumn(column);
    if (CustomPlotEx *plot = runPlot(run)) {
        for (int j = 0; j < plot->graphCount(); ++j)
            plot->graph(j)->data()->clear();
        plot->replot(QCustomPlot::rpQueuedReplot);
        closeSelection(run);
        resetSelectAreaButton();
        if (!selectedSensor)
            setMachineButtonRunning(selectAreaButton, false);
    }
}

void tabbedRunsExperiment::frqCurrentIndexChanged(int index)
{
    const int run = runTabs->currentIndex();
    // Putting the chooser back after a refused change sends the signal again, with the run's own
    // position. Without this test the question would come up a second time.
    if (index == runIntervalIndex.value(run))
        return;
    askForTheInterval(index);
}

// A run holds readings of one interval only, because a row's number stands for a multiple of it.
// The change therefore empties the run on a yes, and any other answer puts the chooser back to the
// stored position.
void tabbedRunsExperiment::askForTheInterval(int index)
{
    const int run = runTabs->currentIndex();
    QMessageBox box(QMessageBox::Question, tr("清屏"), tr("切换采集间隔将会清除全部数据、是否切换？"),
                    QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("intervalQuestion"));
    QAbstractButton *yes = nullptr;
    if (setup.yesNoQuestion) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::NoButton);
        yes = box.button(QMessageBox::Yes);
    } else {
        yes = box.addButton(tr("确定"), QMessageBox::AcceptRole);
        box.addButton(tr("取消"), QMessageBox::RejectRole);
    }
    box.exec();
    if (box.clickedButton() == yes) {
        emptyRun(run);
        readingsCleared();
        runIntervalIndex[run] = index;
    } else {
        intervalCombo->setCurrentIndex(runIntervalIndex.value(run));
    }
}

// A new time clears nothing: Start reads the chooser, so the choice takes effect with the next
// run.
void tabbedRunsExperiment::timeCurrentIndexChanged(int) {}

// Shortening the text changes the item and calls this slot again. A name of 35 characters is cut
// to 30, and the second call finds 30 within the limit and stops.
void tabbedRunsExperiment::itemLimit(QTableWidgetItem *item)
{
    if (item->text().size() > kLongestName)
        item->setText(item->text().left(kLongestName));
}

// Writes a cell, making the row and the item if they are missing, and scrolls to it, so that a
// recording keeps its latest row in view. After new rows the column is selected again, to include
// them in the selection.
void tabbedRunsExperiment::setRunCell(QTableWidget *table, int row, int column, const QString &text)
{
    if (row >= table->rowCount()) {
        table->setRowCount(row + 1);
        table->selectColumn(table->currentColumn());
    }
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = column == 0 ? timeItem() : centredItem();
        table->setItem(row, column, item);
    }
    item->setText(text);
    table->scrollToItem(item);
}

// Puts one reading into row `index` and into the graph of the chosen column. Run and column are
// looked up anew for each reading; they stay the same during a run because lockForRun disables the
// tabs and the table page.
void tabbedRunsExperiment::addRunPoint(qint64 index, double value)
{
    const int run = runTabs->currentIndex();
    if (run < 0)
        return;
    // The rows of the run: a stray or restarted index would add rows without end.
    const qint64 last = std::llround(collectDuration / sampleInterval) + 1;
    if (index < 0 || index > last) {
        qCDebug(lcQuorExperiments) << "reading" << index << "outside the run of" << last << "samples skipped";
        return;
    }
    const double t = double(index) * sampleInterval;
    // Index 1200 gives 120 s and ends a run of 2 minutes; the small tolerance lets a product just
    // under 120 count as well. The point itself is still written below, so the table includes the
    // end time. The check of collectState stops the run only once.
    if (t >= collectDuration - 1e-9 && collectState == 0)
        stopButtonClicked();
    QTableWidget *body = bodyTables.value(run);
    if (!body)
        return;
    const int column = body->currentColumn();
    if (column <= 0)
        return;
    setRunCell(body, int(index), 0, shownNumber(t, 2));
    setRunCell(body, int(index), column, shownNumber(value, 2));
    CustomPlotEx *plot = runPlot(run);
    if (!plot || !plot->graph(column - 1))
        return;
    plot->graph(column - 1)->addData(t, value);
    // The time axis starts as 0 to 30, so a point at 30.1 s moves its end to 35.1.
    widenByFive(plot, t, value);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Besides the choosers this disables the tabs and the current table page, which fixes the run and
// the column that readings go to. Since the tabs are locked, the unlocking call meets the same
// page.
void tabbedRunsExperiment::lockForRun(bool locked)
{
    for (QWidget *widget : {static_cast<QWidget *>(intervalCombo), static_cast<QWidget *>(timeCombo),
                            static_cast<QWidget *>(runTabs), runTableStack->currentWidget()}) {
        if (widget)
            widget->setEnabled(!locked);
    }
}

// The question about old readings comes before anything is locked, so a refusal leaves the window
// as it was.
void tabbedRunsExperiment::startButtonClicked()
{
    // A condition recorded again: its readings before go.
    if (!dropSignalColumn())
        return;
    lockForRun(true);
    for (QToolButton *button : {calibrationButton, startButton, selectAreaButton, deleteButton, clearButton})
        setMachineButtonEnabled(button, false);
    // Stop is offered from the press: it drops what is left of the Start.
    restartCollection(chain, intervalCombo->currentData().toInt(),
                      {[this] { setMachineButtonEnabled(stopButton, true); },
                       [this] {
                           sampleInterval = intervalCombo->currentData(kSecondsRole).toDouble();
                           collectDuration = timeCombo->currentData().toInt();
                       },
                       [this] { collectState = 0; }});
}

// Reached from the button, from addRunPoint at the end of the time and from
// updateDataLoggerSensorInfo when the sensor is gone. It ends by restarting the collection at the
// preview period, so the value box goes on showing readings.
void tabbedRunsExperiment::stopButtonClicked()
{
    collectState = 1;
    for (QToolButton *button : {calibrationButton, startButton, deleteButton, clearButton, selectAreaButton})
        setMachineButtonEnabled(button, true);
    setMachineButtonEnabled(stopButton, false);
    lockForRun(false);
    restartCollection(chain, kPreviewPeriodMs);
}

// Keeps the chosen sensor as long as one with the same varName is reported, and takes over its new
// data. If it is gone, the run is stopped first and then the first other sensor with the wanted ID
// takes its place; with none, the box says that there is no sensor.
void tabbedRunsExperiment::updateDataLoggerSensorInfo(std::map<int32, RealSensorInfo> rsInfoMap)
{
    bool found = false;
    std::optional<RealSensorInfo> candidate;
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (sensor.sensorID != setup.sensorId)
            continue;
        if (!selectedSensor) {
            selectedSensor = sensor;
            found = true;
        } else if (sensor.varName == selectedSensor->varName) {
            found = true;
            selectedSensor = sensor;
        } else if (!candidate) {
            candidate = sensor;
        }
    }
    if (!found) {
        const bool lost = selectedSensor.has_value();
        if (lost)
            stopButtonClicked(); // a calibration it cuts short ends and says so
        selectedSensor = candidate;
    }
    valueLabel->setText(selectedSensor ? QStringLiteral("0.00") : tr("无传感器"));
    valueShown = 0;
    // A run that keeps its sensor goes on from its Start's press: Stop stays its only way out.
    const bool recording = experimentRunBegun(this);
    setMachineButtonEnabled(calibrationButton, selectedSensor && !recording);
    setMachineButtonEnabled(startButton, selectedSensor && !recording);
    setMachineButtonEnabled(stopButton, recording);
    setMachineButtonEnabled(selectAreaButton, false);
}

// While recording, every reading of the sensor counts, since each has its own row. In the preview
// the last one of a batch is enough for the value box.
void tabbedRunsExperiment::updateDataLoggerData(std::map<int32, std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!selectedSensor)
        return;
    const int decimals = sensorDecimals(*selectedSensor);
    const auto show = [this, decimals](double value) {
        valueShown = roundedToDecimals(value, decimals);
        valueLabel->setText(shownNumber(value, decimals));
    };
    if (collectState == 0) {
        // A batch may go past the end of the run. addRunPoint then stops the collection in
        // mid-loop, while the rest of the batch still passes through here and is held back by its
        // index limit.
        for (const auto &[channel, readings] : dataInfoMap) {
            for (const dataLoggerDataInfo &reading : readings) {
                if (!isReadingOf(reading, *selectedSensor))
                    continue;
                addRunPoint(reading.pointIndex, reading.value);
                show(reading.value);
            }
        }
        return;
    }
    for (const auto &[channel, readings] : dataInfoMap) {
        if (readings.empty() || !isReadingOf(readings.back(), *selectedSensor))
            continue;
        show(readings.back().value);
        showIdleReading(readings.back(), valueLabel->text());
    }
}

// The connection is made anew on each call, so a second call would report every end of a
// calibration twice.
void tabbedRunsExperiment::adoptCalibrationDialog(calibrationDialogFrame *dialog)
{
    calibrationFrame = dialog;
    connect(calibration, &experimentCalibration::finished, this,
            [this](const QString &text) { showCalibrationEnd(calibrationFrame, text); });
}

void tabbedRunsExperiment::resizeEvent(QResizeEvent *event)
{
    seniorSchoolChemistry::resizeEvent(event);
    if (QTableWidget *body = bodyTables.value(runTableStack->currentIndex())) {
        // A body 650 pixels high gives rows of 650 / 9 = 72 pixels. Only the current page is
        // measured, but the height goes to the tables of all runs and is kept for those added
        // later.
        rowHeight = body->height() / kBodyRows;
        for (QTableWidget *table : std::as_const(bodyTables))
            table->verticalHeader()->setDefaultSectionSize(rowHeight);
    }
    if (headerTables.value(runTableStack->currentIndex())) {
        for (QTableWidget *table : std::as_const(headerTables))
            table->setMinimumHeight(2 * table->verticalHeader()->defaultSectionSize());
    }
    // Sizes are given for a window of 2048 by 1536 and scaled with the real one: at a height of
    // 768 the tabs are 29 pixels high instead of 58. The style sheet holds these numbers as text
    // and so has to be set again on every resize.
    const int tabHeight = int(height() / 1536.0 * 58);
    const int minTabWidth = int(width() / 2048.0 * 156);
    addRunButton->resize(tabHeight, tabHeight);
    addRunButton->setIconSize(QSize(tabHeight, tabHeight));
    const QString close = QStringLiteral("image: url(:/new/ProprietaryExp/seniorSchoolChemistry_Close);");
    runTabs->setStyleSheet(
        QStringLiteral("QTabWidget::pane{border:2px solid %1;border-radius: 10px;background:#ffffff;}QTabWidget::tab-bar{"
                       "alignment:left;}QTabBar::tab{border: 2px solid %1;border-radius: 10px;background:#ffffff;color:"
                       "%1;height: %2px;min-width: %3px;margin:2px}")
            .arg(kTheme)
            .arg(tabHeight)
            .arg(minTabWidth) +
        QStringLiteral("QTabBar::tab:selected{border: 2px solid %1;border-top-left-radius: 10px;border-top-right-radius: "
                       "10px;background:%1;color:#ffffff;}").arg(kTheme) +
        QStringLiteral("QTabBar::close-button {%1}QTabBar::close-button:selected {%1}QTabBar::close-button:selected:hover "
                       "{%1}").arg(close));
    const int icon = int(height() / 1536.0 * 80);
    for (QToolButton *button : {calibrationButton, startButton, stopButton, selectAreaButton, deleteButton, clearButton})
        button->setIconSize(QSize(icon, icon));
}
