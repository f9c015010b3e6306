/*
 * Runs the four friction trials of experiment 1012, each with its own plot, table, result page and
 * button bar at the same index of three stacks. A Start prepares the run and begins a 20 ms
 * collection through the chain; arriving readings go to the plot on show until Stop or 30 seconds.
 * The mean over a selected stretch of the curve then becomes the friction in the table. The run
 * list is locked during a trial, since the shown page decides where readings go. With three
 * complete rows, the pressure run can draw its fitted line in a window of its own.
 */
#include "seniorsecondaryfrictionexp.h"

#include "customplotex1.h"

#include "charts/curvefunctions.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/delaycall.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include "Telvane.h"

#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace seniorSecondaryFriction {

namespace {

// Sensors with another sensorID are passed over when the logger reports what is plugged in.
constexpr uint32_t kForceSensor = 7;
// This code and kSampleSeconds describe the same interval and have to change together, or the time
// axis no longer matches the collection.
constexpr int kRunIntervalCode = 4;   // 20 ms
constexpr double kSampleSeconds = 0.02;
// At 20 ms a sample, a full trial ends with the sample of index 1500.
constexpr double kTrialSeconds = 30;
// Grams to the weight in newtons, with g as 9.8: a mass of 500 g gives 4.9 N.
constexpr double kNewtonsPerGram = 0.0098;
// Ten new points are 0.2 s of readings, so a stream of small packets does not repaint the plot at
// each one.
constexpr int kReplotAfterPoints = 10;
constexpr int kSmoothingPoints = 3;
constexpr int kPressureRows = 11;     // the header and ten trials
constexpr int kFitRows = 3;           // complete rows that make a fit
const QColor kPurple(128, 0, 128);
const QColor kHeaderGreen(211, 231, 132);

const QString kTableStyle = QStringLiteral(
    "QTableWidget{background:#ffffff;color:#000000;border:2px solid #66CED6;border-radius:5px;gridline-color:#D8D8D8;}"
    "QTableWidget::item:selected{background:#39C4CE;}QScrollBar:vertical{width:0px;}");
// The enabled look, grey while disabled (however the button was disabled).
const QString kButtonOn =
    buttonSheet("QPushButton", QStringLiteral("background:#39C4CE;color:#ffffff;border-radius:10px;border:none;"),
                QStringLiteral("background:#B7B7B5;color:#ffffff;"))
    + QStringLiteral("QPushButton:hover:enabled{background:#C3DF57;border:2px solid #C3DF57;}");
// Has no look for the disabled state; it marks Select while its area is open, until
// setButtonEnabled puts the normal sheet back.
const QString kButtonSelected = QStringLiteral("QPushButton{background:#C3DF57;color:#ffffff;border-radius:10px;border:none;}");
const QString kEditStyle = QStringLiteral("background:#ffffff;border:1px solid #7a7a7a;");

// The colours are set on the item itself, and the table that receives the item by setItem owns it.
QTableWidgetItem *cell(const QString &text = {})
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(Qt::white);
    item->setForeground(Qt::black);
    return item;
}

QTableWidgetItem *headerCell(const QString &text)
{
    QTableWidgetItem *item = cell(text);
    item->setBackground(kHeaderGreen);
    // A header is an ordinary cell of row 0, as the tables' real headers are hidden. Without these
    // flags the user could select it like a trial.
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    return item;
}

// The cell, made empty when the table has none there.
QTableWidgetItem *cellAt(QTableWidget *table, int row, int column)
{
    if (!table->item(row, column))
        table->setItem(row, column, cell());
    return table->item(row, column);
}

bool hasText(const QTableWidget *table, int row, int column)
{
    // A cell that was never made counts as empty.
    const QTableWidgetItem *item = table->item(row, column);
    return item && !item->text().isEmpty();
}

// A number with its two-decimal text.
void writeNumber(QTableWidgetItem *item, double value)
{
    // The text is for reading, the number for calculating: 333 g gives 3.2634 N, shown as 3.26,
    // while μ and the fit can use the full value. Emptying a cell's text leaves the number behind,
    // so whoever reads kNumberRole asks hasText first.
    item->setText(typedNumberText(value, 'f', 2));
    item->setData(seniorSecondaryFrictionExp::kNumberRole, value);
}

QLabel *centredLabel(const QString &text, const QFont &font, const QString &style)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    // Expanding both ways, so that the stretch shares of the box decide the size and not the text.
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return label;
}

QWidget *page(QBoxLayout *layout)
{
    // The stacks hold widgets, so a box layout gets one of its own here; the widget then owns the
    // layout.
    auto *widget = new QWidget;
    widget->setLayout(layout);
    return widget;
}

void setAxisFonts(QCustomPlot *plot, const QFont &font)
{
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setLabelFont(font);
        // The fonts of the selected state are set too, or a clicked axis would change its
        // lettering.
        axis->setSelectedLabelFont(font);
        axis->setTickLabelFont(font);
        axis->setSelectedTickLabelFont(font);
    }
}

} // namespace

seniorSecondaryFrictionExp::seniorSecondaryFrictionExp(QWidget *parent)
    : seniorSecondaryExp(parent, 1012), runList(new QTableWidget(5, 1)), resultPanel(new QWidget),
      forceEdit(new QLineEdit(QStringLiteral("N/A"))), pageLayout(new QStackedLayout),
      massEdit2(new QLineEdit(QStringLiteral("0.00"))), massEdit3(new QLineEdit(QStringLiteral("0.00"))),
      plotStack(new QStackedWidget), plot1(new CustomPlotEx1), barLayout(new QStackedLayout), button2(new QPushButton),
      chain(this)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The order counts: initUi makes the widgets and connections, initTables needs the tables, and
    // initStyle picks current rows from the filled cells. The logger comes last, because its
    // reports use all of them.
    initUi();
    initTables();
    initStyle();
    connectDataLogger();
}

seniorSecondaryFrictionExp::~seniorSecondaryFrictionExp() = default;

// Makes the widgets of all four runs in one pass and joins them into the window. What differs
// between the runs is chosen by the index r, which is the run number less one.
void seniorSecondaryFrictionExp::initUi()
{
    const QFont buttonFont = experimentFont(currentLanguage() == QLatin1String("zh") ? 32 : 20);
    const QFont axisFont = experimentFont(uiPointSize(18));
    // runs[0] is the first run, with the plot type that can also mark the maximum; the others get
    // the plain plot. Row 0 of each table is its header.
    runs[0].plot = plot1;
    runs[0].table = new QTableWidget(2, 2);
    runs[1].table = new QTableWidget(kPressureRows, 3);
    runs[2].table = new QTableWidget(4, 4);
    runs[3].table = new QTableWidget(3, 2);
    for (int r = 1; r < 4; ++r)
        runs[r].plot = new CustomPlotEx;

    // The plots: force against time, one graph each.
    const QString keyLabel = tr("时间") + QLatin1Char(' ') + headerText(tr("t"), tr("s"));
    const QString valueLabel = tr("摩擦力") + QLatin1Char(' ') + headerText(tr("F"), tr("N"));
    // initStyle addresses this stack and the result panel by their object names, so a name changed
    // here must change there.
    plotStack->setObjectName(QStringLiteral("stackedWidget2"));
    for (int r = 0; r < 4; ++r) {
        CustomPlotEx *plot = runs[r].plot;
        plot->xAxis->setLabel(keyLabel);
        plot->yAxis->setLabel(valueLabel);
        // The frame of a whole trial: 30 s and 0 to 3 N. updateDataLoggerData rescales an axis
        // once readings fall outside it.
        plot->xAxis->setRange(0, kTrialSeconds);
        plot->yAxis->setRange(0, 3);
        setAxisFonts(plot, axisFont);
        // This is graph 0 of its plot, which recording, clearing and selecting all address by that
        // index.
        QCPGraph *graph = plot->addGraph();
        graph->setPen(QPen(r < 2 ? QColor(Qt::black) : kPurple, 2));
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
        // Added in run order. pageLayout and barLayout are filled in the same order, and
        // updateDataLoggerData takes this stack's index as the run's.
        plotStack->addWidget(plot);
    }
    plot1->setCursorLabelVisible(false);
    plot1->setShowText(tr("最大静摩擦"));

    // The live force.
    resultPanel->setObjectName(QStringLiteral("vWidget"));
    const QString onPanel = QStringLiteral("background:transparent;color:#ffffff;");
    forceEdit->setReadOnly(true);
    forceEdit->setFont(normalFont);
    forceEdit->setAlignment(Qt::AlignCenter);
    forceEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    stretchBox(QBoxLayout::TopToBottom,
               {boxItem(1),
                boxItem(stretchBox(QBoxLayout::LeftToRight, {boxItem(centredLabel(tr("摩擦力"), normalFont, onPanel), 75),
                                                             boxItem(forceEdit, 90),
                                                             boxItem(centredLabel(tr("N"), normalFont, onPanel), 30)}),
                        1),
                boxItem(1)},
               resultPanel);

    // The result pages.
    const QString onWhite = QStringLiteral("background:transparent;color:#000000;");
    // Builds the same line for both mass fields: caption, field and unit in shares of 75, 90 and
    // 30.
    const auto massRow = [&](QLineEdit *edit) {
        edit->setMaxLength(10);
        edit->setFont(normalFont);
        edit->setAlignment(Qt::AlignCenter);
        edit->setStyleSheet(kEditStyle);
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        edit->installEventFilter(this);
        return stretchBox(QBoxLayout::LeftToRight, {boxItem(centredLabel(tr("小车质量"), normalFont, onWhite), 75),
                                                    boxItem(edit, 90),
                                                    boxItem(centredLabel(tr("g"), normalFont, onWhite), 30)});
    };
    // The first and the last run need no mass, so their pages hold just the table; the two between
    // have a mass line above it.
    pageLayout->addWidget(page(stretchBox(QBoxLayout::TopToBottom, {boxItem(runs[0].table, 1), boxItem(1)})));
    pageLayout->addWidget(page(stretchBox(QBoxLayout::TopToBottom,
                                          {boxItem(massRow(massEdit2), 10), boxItem(1), boxItem(runs[1].table, 120)})));
    pageLayout->addWidget(page(stretchBox(
        QBoxLayout::TopToBottom,
        {boxItem(massRow(massEdit3), 10), boxItem(1), boxItem(runs[2].table, 100), boxItem(20)})));
    pageLayout->addWidget(page(stretchBox(QBoxLayout::TopToBottom, {boxItem(runs[3].table, 2), boxItem(1)})));

    // The button bars.
    const auto makeButton = [&](const QString &text) {
        auto *b = new QPushButton(text);
        b->setFont(buttonFont);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return b;
    };
    for (int r = 0; r < 4; ++r) {
        runButtons &b = runs[r].buttons;
        b.start = makeButton(tr("开始"));
        b.stop = makeButton(tr("停止"));
        // Runs 2 and 3 have several trials to delete from. For the others the pointer stays null,
        // and code that walks the buttons has to allow for that.
        b.remove = r == 1 || r == 2 ? makeButton(tr("删除")) : nullptr;
        b.selectArea = makeButton(tr("缩放"));
        b.average = makeButton(tr("取平均值"));
        b.clear = makeButton(tr("清屏"));
        // Six buttons are made narrower than five, to fit into the same bar.
        const int width = b.remove ? 70 : 80;
        // 318 is 19 + 243 + 56, the shares left of the plot in the main row, so the first run's
        // buttons start 80 units inside the plot's left edge. Its whole bar adds up to 1017, the
        // same as that row.
        QBoxLayout *bar = r == 0 ? stretchBox(QBoxLayout::LeftToRight, {boxItem(318), boxItem(80)})
                                 : stretchBox(QBoxLayout::LeftToRight, {boxItem(19)});
        if (r == 1)
            bar->addWidget(button2, 243);
        else if (r > 1)
            bar->addStretch(243);
        if (r > 0)
            bar->addStretch(80);
        bool first = true;
        for (QPushButton *button : {b.start, b.stop, b.remove, b.selectArea, b.average, b.clear}) {
            // Skipped before the gap is added, so a missing Delete does not leave a double gap.
            if (!button)
                continue;
            if (!first)
                bar->addStretch(50);
            first = false;
            bar->addWidget(button, width);
        }
        bar->addStretch(19);
        barLayout->addWidget(page(bar));
    }
    button2->setText(tr("描绘“滑动摩擦力-压力”关系曲线"));
    button2->setFont(buttonFont);
    button2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    runList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plotStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resultPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // From top to bottom: the run list, the live force and the page of the run on show.
    QBoxLayout *left = stretchBox(QBoxLayout::TopToBottom, {boxItem(runList, 164), boxItem(27), boxItem(resultPanel, 80),
                                                            boxItem(19), boxItem(pageLayout, 266)});
    QBoxLayout *mainRow = stretchBox(QBoxLayout::LeftToRight,
                                     {boxItem(19), boxItem(left, 243), boxItem(56), boxItem(plotStack, 680), boxItem(19)});
    stretchBox(QBoxLayout::TopToBottom,
               {boxItem(mainRow, 556), boxItem(5), boxItem(20), boxItem(barLayout, 35), boxItem(20)}, contentWidget);

    // Every connection queued: each slot runs on a later pass of the event loop.
    const auto queued = Qt::QueuedConnection;
    // The first selection is made in initStyle; being queued, its slot runs after the constructor
    // has finished.
    connect(runList, &QTableWidget::itemSelectionChanged, this, &seniorSecondaryFrictionExp::itemSelectionChanged, queued);
    using self = seniorSecondaryFrictionExp;
    // One line for each button and its slot. A button added to runButtons does nothing until it
    // has a line here too.
    const struct
    {
        QPushButton *button;
        void (self::*slot)();
    } clicks[] = {
        {runs[0].buttons.start, &self::startButton1Clicked},     {runs[0].buttons.stop, &self::stopButton1Clicked},
        {runs[0].buttons.selectArea, &self::selectAreaButton1Clicked},
        {runs[0].buttons.average, &self::averageButton1Clicked}, {runs[0].buttons.clear, &self::clearButton1Clicked},
        {button2, &self::button2Clicked},                         {runs[1].buttons.start, &self::startButton2Clicked},
        {runs[1].buttons.stop, &self::stopButton2Clicked},       {runs[1].buttons.remove, &self::removeButton2Clicked},
        {runs[1].buttons.selectArea, &self::selectAreaButton2Clicked},
        {runs[1].buttons.average, &self::averageButton2Clicked}, {runs[1].buttons.clear, &self::clearButton2Clicked},
        {runs[2].buttons.start, &self::startButton3Clicked},     {runs[2].buttons.stop, &self::stopButton3Clicked},
        {runs[2].buttons.remove, &self::removeButton3Clicked},
        {runs[2].buttons.selectArea, &self::selectAreaButton3Clicked},
        {runs[2].buttons.average, &self::averageButton3Clicked}, {runs[2].buttons.clear, &self::clearButton3Clicked},
        {runs[3].buttons.start, &self::startButton4Clicked},     {runs[3].buttons.stop, &self::stopButton4Clicked},
        {runs[3].buttons.selectArea, &self::selectAreaButton4Clicked},
        {runs[3].buttons.average, &self::averageButton4Clicked}, {runs[3].buttons.clear, &self::clearButton4Clicked},
    };
    for (const auto &c : clicks)
        connect(c.button, &QPushButton::clicked, this, c.slot, queued);
    // Queued delivery matters here: writeNumber changes the text and then the number, and the slot
    // sees the cell with both in place.
    connect(runs[1].table, &QTableWidget::itemChanged, this, &self::table2ItemChanged, queued);
    connect(runs[1].table, &QTableWidget::itemSelectionChanged, this, &self::table2ItemSelectionChanged, queued);
    connect(runs[2].table, &QTableWidget::itemChanged, this, &self::table3ItemChanged, queued);
    connect(runs[2].table, &QTableWidget::itemSelectionChanged, this, &self::table3ItemSelectionChanged, queued);
    // The window filters its own events, so that a press on its free area reaches eventFilter.
    installEventFilter(this);
    runs[1].table->installEventFilter(this);
}

void seniorSecondaryFrictionExp::initTables()
{
    const QString crlf = QStringLiteral("\r\n");
    // Puts a column's title together from the word, a line break and the symbol with its unit.
    const auto quantity = [](const QString &word, const QString &breakText, const QString &symbol, const QString &unit) {
        return word + breakText + headerText(symbol, unit);
    };
    const QString friction = quantity(tr("滑动摩擦力"), crlf, tr("F"), tr("N"));
    const QString pressure = quantity(tr("压力"), crlf, tr("F"), tr("N"));

    // The run list.
    const QString runNames[] = {tr("界面选择"), tr("静摩擦与动摩擦"), tr("压力不同"), tr("摩擦面不同"), tr("接触面积不同")};
    // Row 0 is the caption, and rows 1 to 4 stand for runs 1 to 4; itemSelectionChanged relies on
    // that order.
    for (int row = 0; row < 5; ++row) {
        QTableWidgetItem *item = cell(runNames[row]);
        if (row == 0) {
            item->setBackground(QColor(49, 191, 163));
            item->setForeground(Qt::white);
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        } else {
            item->setBackground(QColor(235, 254, 255));
            item->setForeground(QColor(111, 111, 111));
        }
        runList->setItem(row, 0, item);
    }

    // Run 1: Fmax and F, neither selectable.
    QTableWidget *staticTable = runs[0].table;
    staticTable->setItem(0, 0, headerCell(quantity(tr("最大静摩擦"), QStringLiteral("\n"), tr("Fmax"), tr("N"))));
    staticTable->setItem(0, 1, headerCell(friction));
    // The first run has this single result row, filled by the program, so it cannot be selected.
    for (int column = 0; column < 2; ++column) {
        QTableWidgetItem *item = cell();
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        staticTable->setItem(1, column, item);
    }
    // Run 2: ten trials.
    QTableWidget *pressureTable = runs[1].table;
    pressureTable->setItem(0, 0, headerCell(tr("序号")));
    pressureTable->setItem(0, 1, headerCell(pressure));
    pressureTable->setItem(0, 2, headerCell(friction));
    pressureTable->item(0, 2)->setSizeHint(QSize(pressureTable->item(0, 2)->sizeHint().width(), 100));
    // Run 3: three surfaces.
    QTableWidget *surfaceTable = runs[2].table;
    surfaceTable->setItem(0, 0, headerCell(tr("序号")));
    surfaceTable->setItem(0, 1, headerCell(pressure));
    surfaceTable->setItem(0, 2, headerCell(friction));
    surfaceTable->setItem(0, 3, headerCell(tr("动摩擦因数") + crlf + tr("μ")));
    // Both tables get numbered rows and an empty cell in each result column, so the cells exist
    // before the first trial.
    for (QTableWidget *table : {pressureTable, surfaceTable})
        for (int row = 1; row < table->rowCount(); ++row) {
            table->setItem(row, 0, cell(QLocale().toString(row)));
            for (int column = 1; column < table->columnCount(); ++column)
                table->setItem(row, column, cell());
        }
    // Run 4: the large and the small face.
    QTableWidget *areaTable = runs[3].table;
    areaTable->setItem(0, 0, headerCell(tr("接触面积")));
    areaTable->setItem(0, 1, headerCell(friction));
    areaTable->setItem(1, 0, cell(tr("大")));
    areaTable->setItem(2, 0, cell(tr("小")));
    areaTable->setItem(1, 1, cell());
    areaTable->setItem(2, 1, cell());
}

// Gives the widgets their looks and the starting state: the first run on show, row 1 current in
// the trial tables, and the buttons off until a force sensor is reported.
void seniorSecondaryFrictionExp::initStyle()
{
    const QFont listFont = experimentFont(uiPointSize(12));
    runList->setStyleSheet(QStringLiteral("QTableWidget{background:#ffffff;color:#6f6f6f;border:2px solid #D8D8D8;"
                                          "gridline-color:#D8D8D8;}QTableWidget::item:selected{background:#B9F0F4;color:#000000;}"));
    runList->setFont(listFont);
    runList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    runList->setFocusPolicy(Qt::NoFocus);
    runList->setSelectionMode(QAbstractItemView::SingleSelection);
    // With both headers stretching, the five rows fill the list at any size.
    for (QHeaderView *header : {runList->horizontalHeader(), runList->verticalHeader()}) {
        header->hide();
        header->setSectionResizeMode(QHeaderView::Stretch);
    }
    for (int r = 0; r < 4; ++r) {
        QTableWidget *table = runs[r].table;
        table->setStyleSheet(kTableStyle);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        // The pressure table is left out because layOutPressureRows computes its row heights.
        if (r != 1)
            table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The first run's table is left out: its results have a fixed place and need no current
        // row.
        if (r > 0) {
            table->setEditTriggers(QAbstractItemView::NoEditTriggers);
            table->setSelectionMode(QAbstractItemView::SingleSelection);
            table->setSelectionBehavior(QAbstractItemView::SelectRows);
            // A trial writes its results into the current row, so there has to be one before the
            // first Start.
            table->setCurrentCell(1, 0);
        }
        installItemToolTip(this, table);
    }
    runs[0].table->setFont(listFont);
    for (int r : {0, 3})
        runs[r].table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    runs[1].table->setRowHeight(0, 40);
    resultPanel->setStyleSheet(QStringLiteral("#vWidget{background:#39C4CE;border-radius:5px;}"));
    forceEdit->setStyleSheet(kEditStyle);
    plotStack->setStyleSheet(QStringLiteral("#stackedWidget2{border:2px solid #66CED6;border-radius:5px;background:#ffffff;}"));
    // Puts the first run on show through itemSelectionChanged.
    runList->setCurrentCell(1, 0);
    // Last, so that the buttons also get their normal sheet from the start.
    resetButtons();
}

void seniorSecondaryFrictionExp::connectDataLogger()
{
    dataLogger = connectDataLoggerOf(this);
}

void seniorSecondaryFrictionExp::setButtonEnabled(QPushButton *button, bool on)
{
    // Runs 1 and 4 have no Delete, and their null pointer arrives here from the loops over the
    // buttons.
    if (!button)
        return;
    button->setEnabled(on);
    // Set again each time, which also takes the mark of an open selection off the Select button.
    button->setStyleSheet(kButtonOn);
}

// The state without a sensor: Clear alone stays usable in each run, so that old results can still
// be removed.
void seniorSecondaryFrictionExp::resetButtons()
{
    setButtonEnabled(button2, false);
    for (run &r : runs)
        for (QPushButton *button : {r.buttons.start, r.buttons.stop, r.buttons.remove, r.buttons.selectArea,
                                    r.buttons.average, r.buttons.clear})
            setButtonEnabled(button, button == r.buttons.clear);
}

// Brings the four views of a run into step: the title, the result page, the plot and the button
// bar.
void seniorSecondaryFrictionExp::itemSelectionChanged()
{
    const QList<QTableWidgetItem *> selected = runList->selectedItems();
    // The selection can also change to nothing; the run on show then stays.
    if (selected.isEmpty())
        return;
    titleLabel->setText(QStringLiteral("%1-%2").arg(tr("摩擦力"), selected.first()->text()));
    const int row = selected.first()->row();
    if (row < 1)
        return;
    // Row 1 shows index 0, row 4 index 3. The three stacks have to move together, because the
    // plot's index decides where readings are stored.
    pageLayout->setCurrentIndex(row - 1);
    plotStack->setCurrentIndex(row - 1);
    barLayout->setCurrentIndex(row - 1);
    // The pressure table's real height is known once its page is on show, so the rows are measured
    // a moment later.
    if (row == 2)
        delayCall(this, 100, [this] { layOutPressureRows(); });
}

void seniorSecondaryFrictionExp::layOutPressureRows()
{
    QTableWidget *table = runs[1].table;
    // The height of the header text as measured in the table's own font; it is the unit for the
    // header row.
    const int h = QFontMetrics(table->font()).boundingRect(table->item(0, 0)->text()).height();
    table->setRowHeight(0, 3 * h);
    // The ten trials share evenly what three text heights leave over: in a table 460 high with
    // text 20 high, the header gets 60 and each trial 40. The division drops a remainder of up to
    // 9 pixels.
    for (int row = 1; row < table->rowCount(); ++row)
        table->setRowHeight(row, (table->height() - 3 * h) / (table->rowCount() - 1));
}

void seniorSecondaryFrictionExp::resizeEvent(QResizeEvent *event)
{
    // The base goes first, so the title bar is settled before the rows are measured.
    seniorSecondaryExp::resizeEvent(event);
    layOutPressureRows();
}

bool seniorSecondaryFrictionExp::eventFilter(QObject *watched, QEvent *event)
{
    // A press on the window's free area takes the cursor out of the mass field, as a press on a
    // plain widget would not do by itself. The event still goes on to the base.
    if (watched == this && event->type() == QEvent::MouseButtonPress) {
        if (massEdit2->hasFocus())
            massEdit2->clearFocus();
        else if (massEdit3->hasFocus())
            massEdit3->clearFocus();
    }
    return seniorSecondaryExp::eventFilter(watched, event);
}

void seniorSecondaryFrictionExp::warn(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("警告"), text);
    box.setObjectName(QStringLiteral("frictionWarning"));
    box.addButton(tr("确定"), QMessageBox::AcceptRole);
    // Blocks its caller until the user answers, while the event loop keeps running and readings go
    // on arriving.
    box.exec();
}

// Sensors and readings.

void seniorSecondaryFrictionExp::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    // Keeps track of whether this report names a force sensor at all, whichever sensor is in use.
    bool reported = false;
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (sensor.sensorID != kForceSensor)
            continue;
        reported = true;
        // The first one found stays in use over later reports, so a second force sensor does not
        // take over during a trial. The map is ordered, so at first the lowest channel wins.
        if (!forceSensor)
            forceSensor = sensor;
    }
    // Without a force sensor a running trial is over: the run list is freed again and the buttons
    // go back to their state without a sensor. The curve and the results stay.
    if (!reported) {
        forceSensor.reset();
        idle = 1;
        trialRun = 0;
        chain.cancel(); // a start still pending would record for a sensor that is gone
        runList->setSelectionMode(QAbstractItemView::SingleSelection);
        resetButtons();
        return;
    }
    if (trialRun == 0) // a Start during a trial would clear it
        for (const run &r : runs)
            setButtonEnabled(r.buttons.start, true);
}

void seniorSecondaryFrictionExp::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    // Nothing is shown or stored before a force sensor has been reported.
    if (!forceSensor)
        return;
    QVector<double> times, values;
    // The live display follows the sensor's own number of decimals.
    const int decimals = sensorDecimals(*forceSensor);
    for (const auto &[channel, samples] : dataInfoMap)
        for (const dataLoggerDataInfo &sample : samples) {
            // Other sensors may send in the same packet; their samples must not reach the curve.
            if (!isReadingOf(sample, *forceSensor))
                continue;
            // The time comes from the sample's index, not from its arrival: index 50 is at 1.00 s.
            // A late packet therefore still lands in its right place.
            const double t = double(sample.pointIndex) * kSampleSeconds;
            // Readings outside a trial or after its 30 s are not recorded, but they still reach
            // the live display below.
            if (t <= kTrialSeconds && idle == 0) {
                times.append(t);
                values.append(sample.value);
            }
            forceEdit->setText(shownNumber(roundedToDecimals(sample.value, decimals), decimals));
        }
    newPointCount += int(times.size());
    // The preview between trials ends here, after the live force has been updated.
    if (idle != 0 || times.isEmpty())
        return;

    const auto [tMin, tMax] = std::minmax_element(times.cbegin(), times.cend());
    // The iterators are kept, not just the values: the place of the maximum also gives its time
    // below. Among equal maxima in a packet, minmax_element returns the last one.
    const auto [vMin, vMax] = std::minmax_element(values.cbegin(), values.cend());
    // The page on show names the run that records. That holds because startTrial locks the run
    // list and stopTrial frees it again.
    const int shown = plotStack->currentIndex();
    run &current = runs[shown];
    CustomPlotEx *plot = current.plot;
    // The first run keeps its raw readings, as a mean over neighbours would lower the short peak
    // of the static friction. The others look at an even pull, so they are smoothed.
    if (shown == 0) {
        plot->graph(0)->addData(times, values);
    } else {
        for (qsizetype i = 0; i < times.size(); ++i)
            current.points.insert(times[i], values[i]);
        // Smoothed over again from all the points, because new readings can change the mean of
        // those before them. That is why the graph is emptied and filled anew.
        const QMap<double, double> smoothed = movingAverage(current.points, kSmoothingPoints);
        plot->graph(0)->data()->clear();
        for (auto it = smoothed.cbegin(); it != smoothed.cend(); ++it)
            plot->graph(0)->addData(it.key(), it.value());
    }
    // The axis is touched only when this packet leaves it; otherwise the user's view stays as it
    // is.
    if (*tMax > plot->xAxis->range().upper || plot->xAxis->range().lower > *tMin)
        plot->xAxis->rescale();
    if (plot->yAxis->range().upper < *vMax || plot->yAxis->range().lower > *vMin)
        plot->yAxis->rescale();
    if (shown == 0) {
        const QVariant maxValue = plot1->property("MaxValue");
        // A running maximum over the packets: after 1.8 N a packet with 2.3 N replaces it, and a
        // later one with 2.1 N changes nothing. An invalid property, left by clearRun, lets the
        // first value through.
        if (!maxValue.isValid() || maxValue.toDouble() < *vMax) {
            plot1->setProperty("MaxValue", *vMax);
            plot1->setProperty("MaxKey", times[vMax - values.cbegin()]);
            runs[0].table->item(1, 0)->setText(typedNumberText(*vMax));
        }
    }
    if (newPointCount >= kReplotAfterPoints) {
        plot->replot(QCustomPlot::rpQueuedReplot);
        newPointCount = 0;
    }
    // Recording stops at once, so that following packets are left out, and the rest of the stop
    // runs from the event loop after this slot has returned.
    if (times.last() >= kTrialSeconds) {
        idle = 1;
        // The run's number is fixed now, as the page on show may be another by the time the call
        // runs.
        const int ending = shown + 1;
        delayCall(this, 1, [this, ending] { stopTrial(ending); });
    }
}

// Trials.

void seniorSecondaryFrictionExp::startTrial(int runNumber)
{
    run &r = runs[runNumber - 1];
    collectionSteps steps;
    // Recording opens when the chain has reached its start, not at the click, so preview readings
    // do not get into the trial.
    steps.atStart = [this] { idle = 0; };
    // The third run works out μ by dividing by the normal force, so it does not start without a
    // usable mass. This and the question below come before anything is cleared.
    if (runNumber == 3 && !carQuality2EditingFinished())
        return;
    // The first run's trial again: its curve, Fmax and F before go.
    if (runNumber == 1 && holdsReadings(1) && !experimentRunMayClear(this, clearedPoints::part))
        return;
    newPointCount = 0;
    if (runNumber == 1) {
        // The first run has a single result row, so a new trial replaces the old results instead
        // of moving on.
        clearRun(1);
        // Emptied a second time at this step of the chain, so the curve starts clean. With the
        // maximum at 0, only a force above zero can become Fmax.
        steps.atInterval = [this] {
            plot1->graph(0)->data()->clear();
            plot1->replot(QCustomPlot::rpQueuedReplot);
            plot1->setProperty("showText", false);
            plot1->setProperty("MaxValue", 0);
            plot1->setProperty("MaxKey", 0);
        };
    } else {
        // The stored points have to go with the graph, or the next smoothing would bring the last
        // trial's curve back.
        r.points.clear();
        r.plot->closeSelectArea();
        // The fourth run waits with emptying its curve until the chain's interval step, and it
        // leaves the current row alone: the user chooses between the large and the small face.
        if (runNumber == 4) {
            steps.atInterval = [this] {
                runs[3].plot->graph(0)->data()->clear();
                runs[3].plot->replot(QCustomPlot::rpQueuedReplot);
            };
        } else {
            r.plot->graph(0)->data()->clear();
            r.plot->replot(QCustomPlot::rpQueuedReplot);
            // The row comes first: writeNormalForce writes into the current row, so the second
            // trial's load belongs in row 2 and not beside the first result.
            advanceRow(r.table);
            if (runNumber == 2)
                writeNormalForce(r.table, massEdit2);
        }
        setButtonEnabled(r.buttons.selectArea, false);
    }
    // During a trial Stop is the way out: a second Start or a Clear would take the curve away
    // while it is being recorded.
    setButtonEnabled(r.buttons.start, false);
    setButtonEnabled(r.buttons.stop, true);
    setButtonEnabled(r.buttons.clear, false);
    // Locked because readings are stored under the run on show; stopTrial or the sensor's loss
    // unlocks it.
    runList->setSelectionMode(QAbstractItemView::NoSelection);
    // Tells updateDataLoggerSensorInfo to leave the Start buttons alone while a run is under way.
    trialRun = runNumber;
    restartCollection(chain, kRunIntervalCode, steps);
}

// Reached from a Stop button and, after 30 s, from updateDataLoggerData.
void seniorSecondaryFrictionExp::stopTrial(int runNumber)
{
    run &r = runs[runNumber - 1];
    if (runNumber == 1) {
        qCDebug(lcQuorExperiments) << "stopButton1Clicked 1";
        qCDebug(lcQuorExperiments) << "stopButton1Clicked 2";
    }
    // Collection is not ended but restarted with the preview's period, so the live force goes on
    // after the trial. The third step closes recording; after a full 30 s it is closed already.
    restartCollection(chain, kPreviewPeriodMs,
                      {{},
                       [runNumber] {
                           if (runNumber == 1)
                               qCDebug(lcQuorExperiments) << "stopButton1Clicked A";
                       },
                       [this, runNumber] {
                           idle = 1;
                           if (runNumber == 1)
                               qCDebug(lcQuorExperiments) << "stopButton1Clicked C";
                       }});
    // From here on a sensor report may enable the Start buttons again.
    trialRun = 0;
    setButtonEnabled(r.buttons.start, true);
    setButtonEnabled(r.buttons.stop, false);
    // There is a curve to select from now. Average stays off until an area is open.
    setButtonEnabled(r.buttons.selectArea, true);
    setButtonEnabled(r.buttons.clear, true);
    runList->setSelectionMode(QAbstractItemView::SingleSelection);
    if (runNumber == 1) {
        // The maximum is marked when the trial is over, not while it may still rise.
        plot1->setProperty("showText", true);
        plot1->update();
    }
}

// Chooses the row for a new trial. A row whose friction is still empty is used again, so a trial
// that was stopped without an average does not cost a row.
void seniorSecondaryFrictionExp::advanceRow(QTableWidget *table)
{
    const int row = table->currentRow();
    const QTableWidgetItem *friction = table->item(row, 2);
    // With a friction in row 1 the next trial goes to row 2. From the last row there is nowhere to
    // go, so a further trial is written over it.
    if ((!friction || !friction->text().isEmpty()) && row + 1 < table->rowCount())
        table->setCurrentCell(row + 1, 0);
}

double seniorSecondaryFrictionExp::writeNormalForce(QTableWidget *table, QLineEdit *edit)
{
    // A mass of 250 gives 2.45 N. The unrounded force is returned as well, for a caller that
    // divides by it.
    const double force = typedNumber(edit->text()) * kNewtonsPerGram;
    writeNumber(cellAt(table, table->currentRow(), 1), force);
    return force;
}

void seniorSecondaryFrictionExp::carQualityEditingFinished()
{
    if (!massEdit2->text().trimmed().isEmpty() && !typedNumberOrNone(massEdit2->text())) {
        warn(tr("请输入正确的数值"));
        return;
    }
    writeNormalForce(runs[1].table, massEdit2);
}

bool seniorSecondaryFrictionExp::carQuality2EditingFinished()
{
    // Zero is refused because the force becomes the divisor of μ. The false answer keeps
    // startTrial from going on.
    if (typedNumber(massEdit3->text()) == 0) {
        warn(tr("请输入正确的数值"));
        return false;
    }
    QTableWidget *table = runs[2].table;
    const double force = writeNormalForce(table, massEdit3);
    const int row = table->currentRow();
    // A row that already has its friction gets μ for the new mass at once: 1.20 N over 2.45 N
    // gives 0.49.
    if (hasText(table, row, 2))
        cellAt(table, row, 3)->setText(typedNumberText(typedNumber(table->item(row, 2)->text()) / force, 'f', 2));
    return true;
}

// Selections and results.

void seniorSecondaryFrictionExp::toggleSelectArea(int runNumber)
{
    // The plot itself knows whether an area is open, so the same button opens and closes it and no
    // flag is kept here. Average is usable just as long as the area is open.
    run &r = runs[runNumber - 1];
    if (r.plot->isSelectAreaOpen()) {
        r.plot->closeSelectArea();
        setButtonEnabled(r.buttons.selectArea, true);
        setButtonEnabled(r.buttons.average, false);
    } else {
        r.plot->openSelectArea();
        setButtonEnabled(r.buttons.average, true);
        // Has to be the last change to this button, since setButtonEnabled would put the normal
        // sheet back.
        r.buttons.selectArea->setStyleSheet(kButtonSelected);
    }
}

// The mean of the points inside the open area, as the curve shows them; for runs 2 to 4 those are
// the smoothed values. The user is told about an empty area here, so callers simply stop on no
// value.
std::optional<double> seniorSecondaryFrictionExp::selectedMean(int runNumber)
{
    const QMap<double, double> points = runs[runNumber - 1].plot->selectAreaData(0);
    if (points.isEmpty()) {
        warn(tr("请正确选区"));
        return std::nullopt;
    }
    double sum = 0;
    for (double value : points)
        sum += value;
    return sum / double(points.size());
}

// Removes a run's results and curve without asking; clearAsked and startTrial put the question
// before it. Start and Clear keep their state.
void seniorSecondaryFrictionExp::clearRun(int runNumber)
{
    run &r = runs[runNumber - 1];
    // How far each trial table's results reach: for run 3, rows 1 to 3 and columns 1 to 3. Column
    // 0 holds the row's name and stays. Run 1 takes its own branch.
    const struct
    {
        int rows;
        int lastColumn; // columns 1 ... lastColumn are results
    } results[] = {{0, 0}, {10, 2}, {3, 3}, {2, 1}};
    if (runNumber == 1) {
        r.table->item(1, 0)->setText(QString());
        r.table->item(1, 1)->setText(QString());
        plot1->setProperty("showText", false);
        // Made invalid rather than 0, so that no maximum counts as known.
        plot1->setProperty("MaxValue", QVariant());
        plot1->setProperty("MaxKey", QVariant());
    } else {
        for (int row = 1; row <= results[runNumber - 1].rows; ++row)
            for (int column = 1; column <= results[runNumber - 1].lastColumn; ++column)
                cellAt(r.table, row, column)->setText(QString());
        // The next trial starts again in the first row.
        r.table->setCurrentCell(1, 0);
    }
    r.plot->graph(0)->data()->clear();
    r.plot->closeSelectArea();
    for (QPushButton *button : {r.buttons.stop, r.buttons.remove, r.buttons.selectArea, r.buttons.average})
        setButtonEnabled(button, false);
    r.plot->replot(QCustomPlot::rpQueuedReplot);
}

bool seniorSecondaryFrictionExp::holdsReadings(int runNumber) const
{
    // The trial's curve and the frictions taken from it: Fmax and F of the
    // first run, F of the others (the normal force and μ follow the mass).
    static const std::vector<int> frictionColumns[kRuns] = {{0, 1}, {2}, {2}, {1}};
    const run &r = runs[runNumber - 1];
    // Either is enough: a curve not yet averaged would be lost just like a result.
    return plotHoldsReadings(r.plot, 0) || tableHoldsReadings(r.table, frictionColumns[runNumber - 1], 1);
}

// The user is asked only when there is something to lose; a refusal leaves the run as it is.
void seniorSecondaryFrictionExp::clearAsked(int runNumber)
{
    if (holdsReadings(runNumber) && !experimentRunMayClear(this, clearedPoints::part))
        return;
    clearRun(runNumber);
    readingsCleared();
}

void seniorSecondaryFrictionExp::readingsCleared()
{
    // The kit is told whether the window as a whole still holds readings, so all four runs are
    // asked, not just the one cleared.
    experimentReadingsCleared(this, holdsReadings(1) || holdsReadings(2) || holdsReadings(3) || holdsReadings(4));
}

// For the two runs with several trials: Delete is on while the current row holds a normal force or
// a friction.
void seniorSecondaryFrictionExp::updateRemoveButton(int runNumber)
{
    const run &r = runs[runNumber - 1];
    const int row = r.table->currentRow();
    setButtonEnabled(r.buttons.remove, hasText(r.table, row, 1) || hasText(r.table, row, 2));
}

// One slot for each button, as a click brings no run number with it; the work is in the methods
// that take the number.
void seniorSecondaryFrictionExp::startButton1Clicked() { startTrial(1); }
void seniorSecondaryFrictionExp::stopButton1Clicked() { stopTrial(1); }
void seniorSecondaryFrictionExp::selectAreaButton1Clicked() { toggleSelectArea(1); }
void seniorSecondaryFrictionExp::clearButton1Clicked() { clearAsked(1); }
void seniorSecondaryFrictionExp::startButton2Clicked() { startTrial(2); }
void seniorSecondaryFrictionExp::stopButton2Clicked() { stopTrial(2); }
void seniorSecondaryFrictionExp::selectAreaButton2Clicked() { toggleSelectArea(2); }
void seniorSecondaryFrictionExp::clearButton2Clicked() { clearAsked(2); }
void seniorSecondaryFrictionExp::startButton3Clicked() { startTrial(3); }
void seniorSecondaryFrictionExp::stopButton3Clicked() { stopTrial(3); }
void seniorSecondaryFrictionExp::selectAreaButton3Clicked() { toggleSelectArea(3); }
void seniorSecondaryFrictionExp::clearButton3Clicked() { clearAsked(3); }
void seniorSecondaryFrictionExp::startButton4Clicked() { startTrial(4); }
void seniorSecondaryFrictionExp::stopButton4Clicked() { stopTrial(4); }
void seniorSecondaryFrictionExp::selectAreaButton4Clicked() { toggleSelectArea(4); }
void seniorSecondaryFrictionExp::clearButton4Clicked() { clearAsked(4); }

void seniorSecondaryFrictionExp::averageButton1Clicked()
{
    // The first run has one fixed place for its mean, next to Fmax, so no row is chosen.
    if (const std::optional<double> mean = selectedMean(1))
        runs[0].table->item(1, 1)->setText(typedNumberText(*mean));
}

void seniorSecondaryFrictionExp::averageButton2Clicked()
{
    averageIntoCurrentRow(2, 2);
}

void seniorSecondaryFrictionExp::averageButton3Clicked()
{
    QTableWidget *table = runs[2].table;
    // A failed selection has already been told, and the row keeps its friction and μ.
    const std::optional<double> mean = averageIntoCurrentRow(3, 2);
    if (!mean)
        return;
    const int row = table->currentRow();
    // Without a normal force the friction stands alone in its row, and μ is not worked out.
    if (!hasText(table, row, 1))
        return;
    // The stored number is used, not the two-decimal text: a mean of 1.23 N over 2.45 N gives
    // 0.50.
    const double force = table->item(row, 1)->data(kNumberRole).toDouble();
    if (force == 0)
        warn(tr("请输入正确的数值"));
    else
        cellAt(table, row, 3)->setText(typedNumberText(*mean / force, 'f', 2));
}

void seniorSecondaryFrictionExp::averageButton4Clicked()
{
    // The mean goes to the face that is current in the table.
    averageIntoCurrentRow(4, 1);
}

std::optional<double> seniorSecondaryFrictionExp::averageIntoCurrentRow(int runNumber, int column)
{
    QTableWidget *table = runs[runNumber - 1].table;
    // Measured before the cell is touched, so an empty selection leaves the earlier result in
    // place.
    const std::optional<double> mean = selectedMean(runNumber);
    if (mean)
        writeNumber(cellAt(table, table->currentRow(), column), *mean);
    return mean;
}

void seniorSecondaryFrictionExp::emptyCurrentRow(int runNumber, int lastColumn)
{
    // Empties the results but keeps the row and its number, so the rows below do not move up. With
    // its friction gone, advanceRow lets the next trial use this row again.
    QTableWidget *table = runs[runNumber - 1].table;
    for (int column = 1; column <= lastColumn; ++column)
        cellAt(table, table->currentRow(), column)->setText(QString());
}

void seniorSecondaryFrictionExp::removeButton2Clicked()
{
    // Run 3 has a third result, μ, which is why its slot empties one column more.
    emptyCurrentRow(2, 2);
    readingsCleared();
}

void seniorSecondaryFrictionExp::removeButton3Clicked()
{
    emptyCurrentRow(3, 3);
    readingsCleared();
}

void seniorSecondaryFrictionExp::table2ItemChanged(QTableWidgetItem *)
{
    QTableWidget *table = runs[1].table;
    int complete = 0;
    // Counting stops at the third complete row, as more do not change the answer.
    for (int row = 1; row < kPressureRows && complete < kFitRows; ++row)
        if (hasText(table, row, 1) && hasText(table, row, 2))
            ++complete;
    setButtonEnabled(button2, complete >= kFitRows);
    // The change may have filled or emptied the current row, so Delete is judged again as well.
    updateRemoveButton(2);
}

void seniorSecondaryFrictionExp::table2ItemSelectionChanged() { updateRemoveButton(2); }
void seniorSecondaryFrictionExp::table3ItemChanged(QTableWidgetItem *) { updateRemoveButton(3); }
void seniorSecondaryFrictionExp::table3ItemSelectionChanged() { updateRemoveButton(3); }

// The F-Fn points of the complete rows and their line, in a window of its own.
void seniorSecondaryFrictionExp::button2Clicked()
{
    QTableWidget *table = runs[1].table;
    // Keyed by the normal force, so rows with the same force count once, with the friction of the
    // lowest of them in the table: 2.45 N with 1.1 and then 1.3 leaves 1.3.
    QMap<double, double> points;
    // Incomplete rows are left out, and hasText is asked before the stored numbers are used,
    // because emptied cells still carry theirs.
    for (int row = 1; row < kPressureRows; ++row)
        if (hasText(table, row, 1) && hasText(table, row, 2))
            points.insert(table->item(row, 1)->data(kNumberRole).toDouble(),
                          table->item(row, 2)->data(kNumberRole).toDouble());
    qCDebug(lcQuorExperiments) << points;
    double b = 0;
    double k = 0;
    linearFit(points, &b, &k);
    // Without a finite slope and intercept there is no line to draw, so no window opens.
    if (!std::isfinite(b) || !std::isfinite(k)) {
        qCDebug(lcQuorExperiments) << "seniorSecondaryFriction Fit fail.";
        return;
    }

    // It has no parent and nobody keeps the pointer: closing the window deletes it together with
    // the plot and the label.
    auto *fitWindow = new QWidget(nullptr, Qt::WindowCloseButtonHint);
    fitWindow->setObjectName(QStringLiteral("frictionFitWindow"));
    // Modal, so the table cannot be changed while its line is on show.
    fitWindow->setAttribute(Qt::WA_ShowModal);
    fitWindow->setAttribute(Qt::WA_DeleteOnClose);
    fitWindow->resize(width() / 2, height() / 2);
    auto *plot = new CustomPlotEx(fitWindow);
    stretchBox(QBoxLayout::LeftToRight, {boxItem(plot, 1)}, fitWindow);
    plot->xAxis->setLabel(tr("压力") + tr("Fn/N"));
    plot->yAxis->setLabel(tr("滑动摩擦力") + QStringLiteral("F/N"));
    setAxisFonts(plot, experimentFont(uiPointSize(18)));
    plot->addGraph();
    QCPGraph *dots = plot->addGraph();
    dots->setPen(QPen(kPurple, 2));
    // The measured points stand as dots without a line between them; the fit is a graph of its
    // own.
    dots->setLineStyle(QCPGraph::lsNone);
    dots->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    for (auto it = points.cbegin(); it != points.cend(); ++it)
        dots->addData(it.key(), it.value());
    plot->rescaleAxes();
    // Widens each axis by one and a half spans on both sides, so the points fill the middle
    // quarter: 1 to 3 becomes -2 to 6.
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        const QCPRange range = axis->range();
        const double span = std::abs(range.upper - range.lower);
        axis->setRange(range.lower - 1.5 * span, range.upper + 1.5 * span);
    }
    const double lower = plot->xAxis->range().lower;
    const double upper = plot->xAxis->range().upper;
    // The line reaches two more widths past each edge, so it does not end in view when the plot is
    // moved: for -2 to 6 it runs from -18 to 22.
    const double x1 = lower - 2 * (upper - lower);
    const double x2 = upper + 2 * (upper - lower);
    QCPGraph *line = plot->addGraph();
    line->setPen(QPen(kPurple, 2));
    line->setLineStyle(QCPGraph::lsLine);
    line->addData(x1, k * x1 + b);
    line->addData(x2, k * x2 + b);

    // The sign is written by hand and the amount without it: k = 0.3 and b = -0.12 give
    // "y=0.3x-0.12", not "+-0.12".
    const QString equation = b > 0 ? QStringLiteral("y=%1x+%2").arg(k, 0, 'g', 6).arg(b, 0, 'g', 6)
                                   : QStringLiteral("y=%1x-%2").arg(k, 0, 'g', 6).arg(std::abs(b), 0, 'g', 6);
    auto *label = new QLabel(equation, fitWindow);
    label->setObjectName(QStringLiteral("fitEquation"));
    // Sized to the text in this font, and so shown in it: in a larger one the
    // end of the equation would be cut off.
    const QFont equationFont = experimentFont(10);
    label->setFont(equationFont);
    // Measured in the label's own font, so that the size fits the text drawn.
    const QRect bounds = QFontMetrics(equationFont).boundingRect(equation);
    label->resize(bounds.size());
    // Centred across the window, with its top at half the height.
    label->move(fitWindow->width() / 2 - bounds.width() / 2, fitWindow->height() / 2);
    label->raise();
    plot->replot();
    fitWindow->show();
}

} // namespace seniorSecondaryFriction
