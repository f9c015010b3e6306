/*
 * Records runs of force against angular velocity and turns them into curves, fits and a table of
 * results. During a run updateDataLoggerData stores samples by row, and addPointsOfRow plots a
 * point once both sensors have delivered that row. Quadratic fits of F over ω let the user pick
 * one ω and read the fitted runs' forces into the record table, whose rows feed the F-r and F-M
 * plots. Run n is tied to record row n and point graph n - 1. collectState is 0 while samples are
 * recorded and 1 after a stop.
 */
#include "exp2004.h"

#include "seniorwidgets.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "dialogs/readableplaceholder.h"
#include "dialogs/typednumberrefusal.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include "Telvane.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>

namespace {

// The record table is built with one heading row plus this many rows, and exp2004CurveColors must
// hold at least this many colours, since it is read with at(run - 1).
constexpr int kRuns = 6;
constexpr int kFitGraphOffset = 6; // graph of run n's fit: n + 5
// Interval entries keep the collection code under this role and the seconds under the next one.
// Record cells use the same role value for their number, which cannot clash because those items
// belong to another widget.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kSecondsRole = Qt::UserRole + 1;
// The number a record cell holds beside its text.
constexpr int kNumberRole = Qt::UserRole;
constexpr collectionDelays kStopWaits{300, 300};
constexpr double kDefaultRadius = 0.08; // m
constexpr double kDefaultMass = 0.04;   // kg
// Dynamic properties of valueLabel: the force reading it shows and the raw values of the same
// sample, kept for calibrateButtonClicked.
const char kValueProperty[] = "value";
const char kRawsProperty[] = "ADList";

// Both enumerations are positions. The columns must follow the order of the record table's titles,
// and the pages the order in which the plots are added to plotStacked; the first three pages are
// also the tab numbers used by showTab.
enum recordColumns { runColumn, radiusColumn, massColumn, forceColumn };
enum pages { omegaPage, omega2Page, timePage, radiusPage, massPage };

const QString kShownTab = QStringLiteral(
    "background:#ffffff;border-top:2px solid #8b8b8b;border-left:2px solid #8b8b8b;border-right:2px solid "
    "#8b8b8b;border-top-left-radius:12px;border-top-right-radius:12px;color:#000000;");
// Derived by text replacement, so the searched background must occur in kShownTab exactly as
// written; otherwise both tabs would look the same. The copy is needed because replace changes the
// string it is called on.
const QString kOtherTab = QString(kShownTab).replace(QStringLiteral("background:#ffffff"),
                                                     QStringLiteral("background:#e7e3e3"));
const QString kShownPage = QStringLiteral("background:#ffffff;border: none;border-radius:5px;color:#000000;");
const QString kOtherPage = QStringLiteral("background:transparent;border: none;border-radius:5px;color:#000000;");

QTableWidgetItem *centred(const QString &text = {})
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// The styles passed in select by object name, so the name and the selector must agree; that also
// keeps the border and background off the child widgets. With the Ignored policy the layout's
// stretch factors set the size instead of the content's size hint.
QWidget *frame(const char *name, const QString &style)
{
    auto *widget = new QWidget;
    widget->setObjectName(QLatin1String(name));
    widget->setStyleSheet(style);
    widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return widget;
}

QLabel *label(const QString &text, const QFont &font, const QString &style)
{
    auto *l = new QLabel(text);
    l->setFont(font);
    l->setStyleSheet(style);
    l->setAlignment(Qt::AlignCenter);
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return l;
}

// A label that wraps a long caption onto a second line.
QLabel *wrapped(QLabel *label)
{
    label->setWordWrap(true);
    return label;
}

// The points of a graph, in key order (equal keys all count).
QList<QPointF> pointsOf(const QCPGraph *graph)
{
    QList<QPointF> points;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        points.append(QPointF(it->key, it->value));
    return points;
}

// A fitted curve runs from -D to xmax + 10 D, D the points' key spread.
std::pair<double, double> fitRange(const QList<QPointF> &points)
{
    // The list must not be empty, because constFirst has no element to return then; the callers
    // check the number of points beforehand. Keys from 2 to 6 give D = 4 and a range from -4 to
    // 46.
    double low = points.constFirst().x(), high = low;
    for (const QPointF &p : points) {
        low = std::min(low, p.x());
        high = std::max(high, p.x());
    }
    const double spread = high - low;
    return {-spread, high + 10 * spread};
}

// A record cell's number: the one written beside its text, else its text in
// C form; 0 when it is none.
double recordNumber(const QTableWidgetItem *item)
{
    // An invalid variant means no number was stored, as after setRecord was given an empty
    // QVariant.
    const QVariant kept = item->data(kNumberRole);
    return kept.isValid() ? kept.toDouble() : item->text().toDouble();
}

bool filled(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item && !item->text().isEmpty();
}

void setRecord(QTableWidgetItem *item, const QString &text, const QVariant &number)
{
    // Stores the number separately so that plotting does not depend on parsing the shown text,
    // which may be rounded or typed in another notation. An empty QVariant removes the number.
    // Changing either part can emit itemChanged, which reaches recordDataItemChanged through a
    // queued connection.
    item->setData(kNumberRole, number);
    item->setText(text);
}

void setUpTable(QTableWidget *table, const QFont &font)
{
    // Row 0 of each table serves as the heading row, hence the hidden headers. With no edit
    // triggers the user cannot type into cells; their contents come from the code.
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setFont(font);
    table->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void setUpPlot(CustomPlotEx *plot, const QString &x, const QString &y, const QFont &font, const QCPRange &keys,
               const QCPRange &values)
{
    seniorAxes(plot, x, y, font);
    plot->xAxis->setRange(keys);
    plot->yAxis->setRange(values);
}

void setUpLegend(CustomPlotEx *plot, const QFont &font)
{
    plot->legend->setVisible(true);
    // With columns filled first, the legend wraps after six entries. The six runs therefore stand
    // in the first row and, where a plot has fits, f1 to f6 stand below them, each under its run.
    plot->legend->setWrap(6);
    plot->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    plot->legend->setColumnSpacing(5);
    plot->legend->setRowSpacing(2);
    plot->legend->setFont(font);
    plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
}

QCPGraph *addRunGraph(CustomPlotEx *plot, const QString &name, const QColor &colour, bool line, bool points)
{
    // addGraph appends, so the order of the calls fixes the graph index that the rest of the class
    // uses to find a run's points or its fit.
    QCPGraph *graph = plot->addGraph();
    graph->setName(name);
    graph->setPen(QPen(colour, 2));
    graph->setLineStyle(line ? QCPGraph::lsLine : QCPGraph::lsNone);
    if (points)
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    return graph;
}

} // namespace

// Creates the widgets in the initializer list, then styles and lays them out, and connects them at
// the end, so that no handler meets a half-built window.
Exp2004::Exp2004(QWidget *parent)
    : seniorSecondaryExp(parent, 2004), valueLabel(new QLabel(QStringLiteral("N/A"))),
      expDataButton(new QToolButton), recordDataButton(new QToolButton), tableStack(new QStackedLayout),
      dataTable(new QTableWidget(7, 4)), recordTable(new QTableWidget(7, 4)), intervalCombo(new QComboBox),
      radiusEdit(new QLineEdit), massEdit(new QLineEdit), plotButton1(new QToolButton),
      plotButton2(new QToolButton), plotButton3(new QToolButton), plotStacked(new QStackedWidget),
      omegaPlot(new CustomPlotEx), omega2Plot(new CustomPlotEx), timePlot(new CustomPlotEx),
      radiusPlot(new CustomPlotEx), massPlot(new CustomPlotEx), calibrateButton(new QToolButton),
      startButton(new QToolButton), stopButton(new QToolButton), deleteButton(new QToolButton),
      quadraticFitButton(new QToolButton), clearButton(new QToolButton), selectValueButton(new QToolButton),
      fRButton(new QToolButton), fMButton(new QToolButton), lineFitButton(new QToolButton),
      calibration(new experimentCalibration(this))
{
    largeFont = experimentFont(20);
    if (currentLanguage() != QLatin1String("zh"))
        largeFont.setPointSize(experimentPoints(14));
    const QFont uiFont = experimentFont(uiPointSize(14));
    const QFont tableFont = experimentFont(uiPointSize(12));
    const QString onBar = QStringLiteral("background:transparent;color:#ffffff;");
    const QString plain = QStringLiteral("background:transparent;border:none;color:#000000;");

    // The force read-out.
    QWidget *topBar = frame("tempW1", QStringLiteral("#tempW1{background:#39c3cd;border:none;border-radius:5px;}"));
    valueLabel->setFont(valueFont);
    valueLabel->setAlignment(Qt::AlignCenter);
    valueLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    valueLabel->setStyleSheet(QStringLiteral("background:#ffffff;border:1px solid #cdcdcd;border-radius:5px;color:#000000;"));
    stretchBox(QBoxLayout::LeftToRight,
               {{label(tr("F") + QStringLiteral(" ="), valueFont, onBar), 100}, {valueLabel, 160},
                {label(tr("N"), valueFont, onBar), 80}},
               topBar)
        ->setContentsMargins(5, 5, 5, 5);

    // The data and record tables, one page each.
    QWidget *pageBar = frame("tempW2", QStringLiteral("#tempW2{background:#dfdfe0;border:none;border-radius:5px;}"));
    for (const auto &[button, text, look] : {std::tuple{expDataButton, tr("实验数据"), kShownPage},
                                             std::tuple{recordDataButton, tr("记录表格"), kOtherPage}}) {
        button->setText(text);
        button->setFont(uiFont);
        button->setStyleSheet(look);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    stretchBox(QBoxLayout::LeftToRight, {{expDataButton, 1}, {recordDataButton, 1}}, pageBar)->setContentsMargins(4, 4, 4, 4);
    setUpTable(dataTable, tableFont);
    dataTable->setSelectionMode(QAbstractItemView::NoSelection);
    dataTable->setStyleSheet(QStringLiteral("QTableWidget{background:#ffffff;color:#000000;border:2px solid "
                                            "#dfdfdf;border-radius:5px;gridline-color: #dfdfdf;}"));
    resetDataTable();
    setUpTable(recordTable, tableFont);
    recordTable->setSelectionMode(QAbstractItemView::SingleSelection);
    recordTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Extends the data table's style, so that one has to be set before this line.
    recordTable->setStyleSheet(dataTable->styleSheet() + QStringLiteral("QTableWidget::item::selected{background:#39C4Ce;}"));
    const QString titles[] = {tr("次数"), headerText(tr("r"), tr("m")), headerText(tr("m"), tr("kg")),
                              headerText(tr("F"), tr("N"))};
    for (int column = 0; column < 4; ++column) {
        QTableWidgetItem *title = centred(titles[column]);
        // A heading that is neither enabled nor selectable cannot be clicked into being the
        // current row, which would otherwise become the target of the next run or deletion.
        title->setFlags(title->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        title->setForeground(Qt::black);
        recordTable->setItem(0, column, title);
    }
    for (int row = 1; row <= kRuns; ++row) {
        QTableWidgetItem *number = centred(QLocale().toString(row));
        // The run number has the colour of that run's curves, which links table and plots.
        number->setForeground(exp2004CurveColors.at(row - 1));
        recordTable->setItem(row, runColumn, number);
        for (int column = radiusColumn; column <= forceColumn; ++column) {
            QTableWidgetItem *item = centred();
            item->setForeground(Qt::black);
            recordTable->setItem(row, column, item);
        }
    }
    // The current row decides which run startButtonClicked records, so the first run goes to row
    // 1.
    recordTable->setCurrentCell(1, 0);
    installItemToolTip(this, dataTable);
    installItemToolTip(this, recordTable);
    tableStack->addWidget(dataTable);
    tableStack->addWidget(recordTable);
    auto *left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(topBar, 60);
    left->addWidget(pageBar, 40);
    left->addLayout(tableStack, 430);

    // The five plots under their three tabs.
    const QString newton = headerText(tr("F"), tr("N"));
    setUpPlot(omegaPlot, headerText(tr("ω"), tr("rad/s")), newton, normalFont, {-0.5, 50}, {-0.5, 4});
    setUpPlot(omega2Plot, headerText(tr("ω²"), tr("(rad/s)²")), newton, normalFont, {0, 20}, {0, 2.5});
    setUpPlot(timePlot, headerText(tr("t"), tr("s")), newton, normalFont, {0, 20}, {0, 2.5});
    setUpPlot(radiusPlot, headerText(tr("r"), tr("m")), newton, normalFont, {0, 20}, {0, 2.5});
    setUpPlot(massPlot, headerText(tr("M"), tr("kg")), newton, normalFont, {0, 20}, {0, 2.5});
    // Adds the point graphs at indexes 0 to 5 of each plot. Only the time plot joins its points
    // with lines; in the other two the lines are left to the fits.
    for (CustomPlotEx *plot : {omegaPlot, omega2Plot, timePlot}) {
        setUpLegend(plot, normalFont);
        for (int run = 1; run <= kRuns; ++run)
            addRunGraph(plot, QLocale().toString(run), exp2004CurveColors.at(run - 1), plot == timePlot, true);
    }
    // The fits come in a second loop so that they take indexes 6 to 11, after all the point
    // graphs. Adding them run by run would break the fixed offset between a run's points and its
    // fit.
    for (CustomPlotEx *plot : {omegaPlot, omega2Plot})
        for (int run = 1; run <= kRuns; ++run)
            addRunGraph(plot, QStringLiteral("f") + QLocale().toString(run), exp2004CurveColors.at(run - 1), true, false);
    // Graph 0 holds the points and graph 1 the red fitted line, as plotRecords and
    // lineFitButtonClicked expect.
    for (CustomPlotEx *plot : {radiusPlot, massPlot}) {
        addRunGraph(plot, QString(), exp2004CurveColors.at(0), false, true);
        addRunGraph(plot, QString(), QColor(255, 0, 0), true, false);
    }
    plotStacked->setObjectName(QStringLiteral("plotStacked"));
    plotStacked->setStyleSheet(QStringLiteral(
        "#plotStacked{background:#ffffff;border:none;border-top:2px solid #6f6f6f;border-radius:15px;}"));
    for (CustomPlotEx *plot : {omegaPlot, omega2Plot, timePlot, radiusPlot, massPlot})
        plotStacked->addWidget(plot);
    plotStacked->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QWidget *plotFrame =
        frame("tempW3", QStringLiteral("#tempW3{background:transparent;border:2px solid #39C3CD;border-radius:15px;}"));
    const std::pair<QToolButton *, QString> tabs[] = {
        {plotButton1, tr("F-ω")}, {plotButton2, tr("F-ω²")}, {plotButton3, tr("F-t")}};
    for (const auto &[button, text] : tabs) {
        button->setText(text);
        button->setFont(uiFont);
        button->setStyleSheet(button == plotButton1 ? kShownTab : kOtherTab);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    const auto row = [](std::initializer_list<boxItem> items) { return stretchBox(QBoxLayout::LeftToRight, items); };
    stretchBox(QBoxLayout::TopToBottom,
               {{row({boxItem(10), {plotButton1, 80}, {plotButton2, 80}, {plotButton3, 80}, boxItem(400)}), 40},
                {plotStacked, 500}},
               plotFrame)
        ->setContentsMargins(6, 6, 6, 6);

    // The run's settings.
    QWidget *intervalFrame = frame("tempW3", plotFrame->styleSheet());
    QWidget *radiusFrame =
        frame("tempW4", QStringLiteral("#tempW4{background:transparent;border:2px solid #39C3CD;border-radius:15px;}"));
    QWidget *massFrame =
        frame("tempW5", QStringLiteral("#tempW5{background:transparent;border:2px solid #39C3CD;border-radius:15px;}"));
    // Each entry holds the caption, the code passed to restartCollection and the interval in
    // seconds from which times are computed. The code and the seconds of an entry must describe
    // the same interval, or the time axis would be scaled wrongly.
    const std::tuple<const char *, int, double> intervals[] = {
        {"50ms", 5, 0.05}, {"100ms", 6, 0.1}, {"200ms", 7, 0.2}, {"500ms", 8, 0.5}, {"1s", 9, 1.0}};
    for (const auto &[text, code, seconds] : intervals) {
        intervalCombo->addItem(QLatin1String(text));
        intervalCombo->setItemData(intervalCombo->count() - 1, code, kCodeRole);
        intervalCombo->setItemData(intervalCombo->count() - 1, seconds, kSecondsRole);
    }
    // Index 3 is the 500ms entry.
    intervalCombo->setCurrentIndex(3);
    intervalCombo->setFont(uiFont);
    intervalCombo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    const QString editStyle = QStringLiteral("background:transparent;color:#000000;border:2px solid #39c4ce;");
    // The placeholders double as defaults: an empty field records the placeholder's text with
    // kDefaultRadius or kDefaultMass as its number, so text and constant have to be changed
    // together.
    for (const auto &[edit, placeholder] : {std::pair{radiusEdit, "0.08"}, std::pair{massEdit, "0.04"}}) {
        setReadablePlaceholder(edit, QLatin1String(placeholder));
        refuseNonNumbersWhenFinished(edit);
        edit->setFont(uiFont);
        edit->setStyleSheet(editStyle);
        edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    stretchBox(QBoxLayout::LeftToRight, {{label(tr("角速度采集间隔"), uiFont, plain), 3}, {intervalCombo, 2}}, intervalFrame)
        ->setContentsMargins(8, 4, 8, 4);
    stretchBox(QBoxLayout::LeftToRight,
               {{wrapped(label(tr("重心到圆心距离") + QStringLiteral("d="), uiFont, plain)), 3}, {radiusEdit, 2},
                {label(unitText(tr("m")), uiFont, plain), 1}},
               radiusFrame)
        ->setContentsMargins(8, 4, 8, 4);
    stretchBox(QBoxLayout::LeftToRight,
               {{label(tr("重物的质量") + QStringLiteral("m="), uiFont, plain), 3}, {massEdit, 2},
                {label(unitText(tr("kg")), uiFont, plain), 1}},
               massFrame)
        ->setContentsMargins(8, 4, 8, 4);

    // The action row.
    const std::pair<QToolButton *, QString> actions[] = {
        {calibrateButton, tr("校准")},   {startButton, tr("开始")},       {stopButton, tr("停止")},
        {deleteButton, tr("删除")},      {quadraticFitButton, tr("二次拟合")}, {selectValueButton, tr("选择ω值")},
        {lineFitButton, tr("一次拟合")}, {fRButton, tr("F-r图像")},      {fMButton, tr("F-M图像")},
        {clearButton, tr("清屏")}};
    auto *actionRow = new QHBoxLayout;
    actionRow->setSpacing(6);
    for (const auto &[button, text] : actions) {
        seniorTextButton(button, text, largeFont);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // Delete, clear and select are usable from the start; the other buttons wait for the
        // sensors or for a complete record row.
        setButtonState(button, button == deleteButton || button == clearButton || button == selectValueButton);
        actionRow->addWidget(button, 1);
    }
    // Remembers which half of the two-click selection comes next; selectValueButtonClicked flips
    // it.
    selectValueButton->setProperty("selectState", false);

    stretchBox(QBoxLayout::TopToBottom,
               {boxItem(15),
                {row({boxItem(15), {left, 360}, boxItem(15), {plotFrame, 620}, boxItem(15)}), 540},
                boxItem(12),
                {row({boxItem(15), {intervalFrame, 330}, boxItem(15), {radiusFrame, 330}, boxItem(15),
                      {massFrame, 330}, boxItem(15)}),
                 50},
                boxItem(12),
                {row({boxItem(15), {actionRow, 1010}, boxItem(15)}), 50},
                boxItem(15)},
               contentWidget);

    const std::pair<QToolButton *, const char *> handlers[] = {
        {expDataButton, SLOT(expDataButtonClicked())},         {recordDataButton, SLOT(recordDataClicked())},
        {plotButton1, SLOT(plotButton1Clicked())},             {plotButton2, SLOT(plotButton2Clicked())},
        {plotButton3, SLOT(plotButton3Clicked())},             {calibrateButton, SLOT(calibrateButtonClicked())},
        {startButton, SLOT(startButtonClicked())},             {stopButton, SLOT(stopButtonClicked())},
        {deleteButton, SLOT(deleteButtonClicked())},           {quadraticFitButton, SLOT(quadraticFitButtonClicked())},
        {clearButton, SLOT(clearButtonClicked())},             {selectValueButton, SLOT(selectValueButtonClicked())},
        {fRButton, SLOT(fRButtonClicked())},                   {fMButton, SLOT(fMValueButtonClicked())},
        {lineFitButton, SLOT(lineFitButtonClicked())}};
    // Queued, so a handler runs from the event loop after the button has finished its own click
    // handling.
    for (const auto &[button, handler] : handlers)
        connect(button, SIGNAL(clicked()), this, handler, Qt::QueuedConnection);
    // Queued, so the check runs after the code that changes several cells in a row has finished,
    // and sees their final contents.
    connect(recordTable, SIGNAL(itemChanged(QTableWidgetItem*)), this, SLOT(recordDataItemChanged(QTableWidgetItem*)),
            Qt::QueuedConnection);
    // Queued, so this slot runs after a tab's click handler has returned and has the last word on
    // the two fit buttons whenever the page really changed.
    connect(plotStacked, SIGNAL(currentChanged(int)), this, SLOT(plotStackedCurrentChanged(int)), Qt::QueuedConnection);
    connect(calibration, &experimentCalibration::finished, this, [this](const QString &text) {
        // Ends the lock set in calibrateButtonClicked. The sensor may have gone in the meantime,
        // so the button comes back only if there still is one.
        calibrationIdle = true;
        tipAtCentre(this, text);
        setButtonState(calibrateButton, forceSensor.has_value());
    });

    // Connected last, because the sensor and data slots use the buttons, tables and plots built
    // above.
    facade = connectDataLoggerOf(this);
}

Exp2004::~Exp2004()
{
    // A run that records is handed back by the kit's watch of its runs.
    handLoggersBack(chain.pending());
}

CustomPlotEx *Exp2004::plot(int page) const
{
    // The array follows the order of the pages enumeration. The index is not checked, so page must
    // lie between omegaPage and massPage.
    CustomPlotEx *const all[] = {omegaPlot, omega2Plot, timePlot, radiusPlot, massPlot};
    return all[page];
}

void Exp2004::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    // Taken before the reset, to tell a change from a repeated report. If both sensors were there
    // and still are, their stored information is renewed but the buttons stay as they are, so a
    // report during a run does not enable the start button.
    const bool bothBefore = angularSensor && forceSensor;
    angularSensor.reset();
    forceSensor.reset();
    // Channels come in ascending order: the first force sensor found is kept, while a later
    // angular sensor replaces an earlier one.
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (sensor.sensorID == 132)
            angularSensor = sensor;
        else if (sensor.sensorID == 7 && !forceSensor)
            forceSensor = sensor;
    }
    if (angularSensor && forceSensor) {
        if (bothBefore)
            return;
        for (QToolButton *button : {calibrateButton, startButton, selectValueButton})
            setButtonState(button, true);
        setButtonState(stopButton, false);
        const int page = plotStacked->currentIndex();
        if (page == omegaPage) {
            setButtonState(quadraticFitButton, true);
        } else if (page == omega2Page) {
            setButtonState(lineFitButton, true);
        } else {
            setButtonState(quadraticFitButton, false);
            setButtonState(lineFitButton, false);
        }
        return;
    }
    // Losing a sensor during a run stops it first, and the buttons are switched off after that.
    // The stop's closing step looks at the sensors again, so it does not turn start and calibrate
    // back on while one is missing.
    if (bothBefore && experimentRunBegun(this))
        stopButtonClicked();
    for (QToolButton *button : {calibrateButton, startButton, stopButton, quadraticFitButton, selectValueButton,
                                lineFitButton})
        setButtonState(button, false);
}

void Exp2004::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!angularSensor || !forceSensor)
        return;
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples) {
            const bool omega = isReadingOf(sample, *angularSensor);
            const bool force = !omega && isReadingOf(sample, *forceSensor);
            if (!omega && !force)
                continue;
            // Recording happens only during a run, whereas the force read-out further down is
            // updated in the preview as well.
            if (collectState == 0) {
                // Row n holds sample index n - 1: the run's first sample is row 1.
                if (const std::optional<int> slot = sampleSlot(sample.pointIndex, 0, lastRow - 1)) {
                    const int n = *slot + 1;
                    prepareRow(n);
                    if (omega) {
                        // Either sensor may deliver a row first. Each branch stores its value and
                        // then calls addPointsOfRow, which waits until the partner is there too.
                        omegaBySample.insert(n, sample.value);
                        setCell(n, 2, sample.value, false);
                        setCell(n, 3, sample.value * sample.value, false);
                        addPointsOfRow(n);
                    } else {
                        forceBySample.insert(n, sample.value);
                        setCell(n, 1, sample.value, true);
                        addPointsOfRow(n);
                        if (QCPGraph *graph = timePlot->graph(currentRun - 1)) {
                            // Row 1 lies one interval after zero: at 500ms its point is at 0.5 s,
                            // row 2 at 1.0 s. The force needs no partner here, so it is drawn at
                            // once.
                            graph->addData(n * intervalSeconds, sample.value);
                            keepPointInSight(timePlot->xAxis, timePlot->yAxis, n * intervalSeconds, sample.value, 5, 5);
                            timePlot->replot(QCustomPlot::rpQueuedReplot);
                        }
                    }
                }
            }
            if (force) {
                const int decimals = sensorDecimals(*forceSensor);
                valueLabel->setText(shownNumber(sample.value, decimals));
                // Keeps the rounded number, so that a calibration starts from the value the user
                // sees, together with the raw values of the same sample.
                valueLabel->setProperty(kValueProperty, roundedToDecimals(sample.value, decimals));
                valueLabel->setProperty(kRawsProperty, QVariant::fromValue(sample.valueList));
            }
        }
    }
}

// Grows the table as samples come in: it starts with seven rows, heading included, so row 7 is the
// first to enlarge it. The time cell is written once per row; at 200ms row 3 gets 0.6 s. lastRow
// feeds the index check of the next sample.
void Exp2004::prepareRow(int n)
{
    if (n >= dataTable->rowCount())
        dataTable->setRowCount(n + 1);
    lastRow = std::max(lastRow, n);
    if (!dataTable->item(n, 0))
        dataTable->setItem(n, 0, centred(shownNumber(n * intervalSeconds, 2)));
}

// With keepExisting a cell that is already there keeps its text, as for the force; without it the
// text is replaced, as for ω and ω².
void Exp2004::setCell(int n, int column, double value, bool keepExisting)
{
    QTableWidgetItem *item = dataTable->item(n, column);
    if (item && keepExisting)
        return;
    if (!item) {
        item = centred();
        dataTable->setItem(n, column, item);
    }
    item->setText(shownNumber(value, 2));
}

// Adds nothing until both maps hold row n, so whichever sample comes second completes the point.
// With ω = 3 and F = 0.5 the first plot gets (3, 0.5) and the second (9, 0.5).
void Exp2004::addPointsOfRow(int n)
{
    for (const auto &[plot, squared] : {std::pair{omegaPlot, false}, std::pair{omega2Plot, true}}) {
        QCPGraph *graph = plot->graph(currentRun - 1);
        if (graph && omegaBySample.contains(n) && forceBySample.contains(n)) {
            const double omega = omegaBySample.value(n);
            const double x = squared ? omega * omega : omega;
            graph->addData(x, forceBySample.value(n));
            keepPointInSight(plot->xAxis, plot->yAxis, x, forceBySample.value(n), 5, 5);
        }
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
}

void Exp2004::calibrateButtonClicked()
{
    // calibrationIdle is false from an accepted calibration until its finished signal, which keeps
    // a second one from starting in between.
    if (!forceSensor || !calibrationIdle)
        return;
    const QVariant shown = valueLabel->property(kValueProperty);
    if (!shown.isValid())
        return; // no reading yet ("N/A")
    // Passes the shown reading with its raw values and 0.0 as the target. If the calibration does
    // not start, the button and calibrationIdle stay untouched, so the user can try again.
    if (!calibration->calibrate(chain, *forceSensor, valueLabel->property(kRawsProperty).value<std::vector<int32_t>>(),
                                shown.toDouble(), 0.0))
        return;
    setButtonState(calibrateButton, false);
    calibrationIdle = false;
    tipAtCentre(this, tr("校准传感器"));
}

void Exp2004::startButtonClicked()
{
    // Without a current run row (none is ever chosen away) the run is row 1's.
    const int run = recordTable->currentRow() >= 1 ? recordTable->currentRow() : 1;
    // Each run has its row and curves; one run again replaces its curve.
    if (!timePlot->graph(run - 1)->data()->isEmpty() && !experimentRunMayClear(this, clearedPoints::part))
        return;
    const QVariant code = intervalCombo->currentData(kCodeRole);
    intervalSeconds = intervalCombo->currentData(kSecondsRole).toDouble();
    // Samples enter the table only after the chain has run the callback that sets collectState to
    // 0.
    restartCollection(chain, code.toInt(), {nullptr, nullptr, [this] { collectState = 0; }});
    currentRun = run;
    // Resets lastRow as well, so that the new run's rows are counted from 1 again.
    resetDataTable();
    // Both maps must be emptied, or a sample of the new run would be paired with the partner left
    // in the same row by the run before.
    omegaBySample.clear();
    forceBySample.clear();
    for (CustomPlotEx *plot : {omegaPlot, omega2Plot}) {
        // Only this run's points and fit go; the other runs stay for comparison. For run 2 these
        // are graphs 1 and 7.
        plot->graph(currentRun - 1)->data()->clear();
        plot->graph(currentRun + 5)->data()->clear();
    }
    timePlot->graph(currentRun - 1)->data()->clear();
    for (CustomPlotEx *plot : {omegaPlot, omega2Plot, timePlot})
        plot->replot(QCustomPlot::rpQueuedReplot);
    for (QToolButton *button : {calibrateButton, startButton, deleteButton, clearButton})
        setButtonState(button, false);
    setButtonState(stopButton, true);
    // Notes the radius and mass that belong to this run as it starts, so later changes in the
    // fields do not affect it. Text that is no number is kept as typed, with 0 as its value.
    for (const auto &[edit, column, fallback] : {std::tuple{radiusEdit, int(radiusColumn), kDefaultRadius},
                                                 std::tuple{massEdit, int(massColumn), kDefaultMass}}) {
        QTableWidgetItem *item = recordTable->item(currentRun, column);
        if (!item)
            continue;
        const std::optional<double> typed = typedNumberOrNone(edit->text());
        if (edit->text().isEmpty())
            setRecord(item, edit->placeholderText(), fallback);
        else
            setRecord(item, edit->text(), typed ? QVariant(*typed) : QVariant(0.0));
    }
}

void Exp2004::stopButtonClicked()
{
    // Set at once and not in the callback, so samples that arrive while the collection is being
    // restarted are no longer recorded.
    collectState = 1;
    restartCollection(chain, kPreviewPeriodMs,
                      {nullptr, nullptr,
                       [this] {
                           // Evaluated when the callback runs, since a sensor can disappear
                           // between the click and this step.
                           const bool both = angularSensor && forceSensor;
                           setButtonState(calibrateButton, both);
                           setButtonState(startButton, both);
                           setButtonState(deleteButton, true);
                           setButtonState(clearButton, true);
                           setButtonState(stopButton, false);
                           // Moves on to the next row, which the next start will use: after run 1
                           // it is row 2. Row 6 stays current after run 6, so another start
                           // records run 6 again.
                           currentRun = std::min(currentRun + 1, kRuns);
                           recordTable->setCurrentCell(currentRun, 0);
                       }},
                      kStopWaits);
}

void Exp2004::clearButtonClicked()
{
    // Asks before anything is touched, so a refusal leaves tables and plots as they were.
    if (!experimentRunMayClear(this))
        return;
    resetDataTable();
    // Starts below the headings and to the right of the run numbers, which remain.
    for (int row = 1; row < recordTable->rowCount(); ++row)
        for (int column = radiusColumn; column < recordTable->columnCount(); ++column)
            if (QTableWidgetItem *item = recordTable->item(row, column))
                setRecord(item, QString(), QVariant());
    recordTable->setCurrentCell(1, 0);
    // Empties the graphs but keeps them, because runs and fits are found by graph index.
    for (CustomPlotEx *plot : {omegaPlot, omega2Plot, timePlot, radiusPlot, massPlot})
        for (int graph = 0; graph < plot->graphCount(); ++graph)
            plot->graph(graph)->data()->clear();
    for (CustomPlotEx *plot : {omegaPlot, omega2Plot}) {
        plot->xAxis->setRange(-0.5, 50);
        plot->yAxis->setRange(-0.5, 4);
    }
    for (CustomPlotEx *plot : {timePlot, radiusPlot, massPlot}) {
        plot->xAxis->setRange(0, 20);
        plot->yAxis->setRange(0, 2.5);
    }
    for (CustomPlotEx *plot : {omegaPlot, omega2Plot, timePlot, radiusPlot, massPlot})
        plot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp2004::resetDataTable()
{
    // clearContents removes the headings in row 0 too, which is why they are written again below.
    // Setting seven rows drops those a longer run has added.
    dataTable->clearContents();
    dataTable->setRowCount(7);
    lastRow = 0;
    const std::tuple<QString, QString, QString> titles[] = {{tr("时间"), tr("t"), tr("s")},
                                                            {tr("力"), tr("F"), tr("N")},
                                                            {tr("角速度"), tr("ω"), tr("rad/s")},
                                                            {tr("角速度"), tr("ω²"), tr("(rad/s)²")}};
    for (int column = 0; column < 4; ++column) {
        const auto &[name, symbol, unit] = titles[column];
        dataTable->setItem(0, column, centred(name + QLatin1Char(' ') + headerText(symbol, unit)));
    }
}

void Exp2004::expDataButtonClicked()
{
    expDataButton->setStyleSheet(kShownPage);
    recordDataButton->setStyleSheet(kOtherPage);
    tableStack->setCurrentIndex(0);
}

void Exp2004::recordDataClicked()
{
    recordDataButton->setStyleSheet(kShownPage);
    expDataButton->setStyleSheet(kOtherPage);
    tableStack->setCurrentIndex(1);
}

void Exp2004::showTab(int shown)
{
    for (int n = 0; n < 3; ++n)
        plotTab(n)->setStyleSheet(n == shown ? kShownTab : kOtherTab);
    // A negative number highlights no tab and leaves the page alone; plotRecords uses this for the
    // radius and mass pages, which have no tab of their own.
    if (shown >= 0)
        plotStacked->setCurrentIndex(shown);
}

void Exp2004::plotButton1Clicked()
{
    showTab(omegaPage);
    if (angularSensor && forceSensor) {
        setButtonState(quadraticFitButton, true);
        setButtonState(selectValueButton, true);
        setButtonState(lineFitButton, false);
    }
}

void Exp2004::plotButton2Clicked()
{
    showTab(omega2Page);
    if (angularSensor && forceSensor) {
        setButtonState(quadraticFitButton, false);
        setButtonState(selectValueButton, false);
        setButtonState(lineFitButton, true);
    }
}

// Leaves the fit buttons to plotStackedCurrentChanged, which switches both off for the time page.
void Exp2004::plotButton3Clicked()
{
    showTab(timePage);
}

void Exp2004::plotStackedCurrentChanged(int index)
{
    // Which fit each page offers: (quadratic, line).
    static const QMap<int, std::pair<bool, bool>> fits = {{omegaPage, {true, false}},   {omega2Page, {false, true}},
                                                         {timePage, {false, false}},   {radiusPage, {false, true}},
                                                         {massPage, {false, true}}};
    const auto found = fits.constFind(index);
    // An index without an entry, such as the -1 of an empty stack, leaves the buttons unchanged.
    if (found == fits.constEnd())
        return;
    setButtonState(quadraticFitButton, found->first);
    setButtonState(lineFitButton, found->second);
}

void Exp2004::deleteButtonClicked()
{
    const int row = recordTable->currentRow();
    // Covers the heading row and the -1 that stands for no current row. Only the row's radius,
    // mass and force are cleared; the run's curves stay in the plots.
    if (row < 1)
        return;
    for (int column = radiusColumn; column < recordTable->columnCount(); ++column)
        if (QTableWidgetItem *item = recordTable->item(row, column))
            setRecord(item, QString(), QVariant());
}

void Exp2004::recordDataItemChanged(QTableWidgetItem *)
{
    // Ignores which item changed and scans the table again. One row with radius, mass and force is
    // enough to enable both plot buttons, and clearing the last such row disables them.
    bool complete = false;
    for (int row = 1; row < recordTable->rowCount() && !complete; ++row)
        complete = filled(recordTable, row, radiusColumn) && filled(recordTable, row, massColumn) &&
                   filled(recordTable, row, forceColumn);
    setButtonState(fRButton, complete);
    setButtonState(fMButton, complete);
}

// Two end points suffice for a straight line. With k = 0.5, b = 0 and keys from 0 to 4, the line
// runs from (-4, -2) to (44, 22). A coefficient that is not finite counts as no fit, and the line
// graph then keeps its old data.
bool Exp2004::fitLine(const QCPGraph *points, QCPGraph *line)
{
    const QList<QPointF> list = pointsOf(points);
    double b = 0, k = 0;
    linearFit(list, &b, &k);
    if (!std::isfinite(b) || !std::isfinite(k))
        return false;
    const auto [x0, x1] = fitRange(list);
    line->data()->clear();
    line->addData(x0, k * x0 + b);
    line->addData(x1, k * x1 + b);
    return true;
}

void Exp2004::fitFailed()
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), tr("拟合失败,请正确取值"));
    box.setObjectName(QStringLiteral("exp2004FitFailed"));
    box.setDefaultButton(box.addButton(tr("确定"), QMessageBox::AcceptRole));
    // Blocks until the user closes the box, so the callers continue only afterwards.
    box.exec();
}

void Exp2004::lineFitButtonClicked()
{
    const int page = plotStacked->currentIndex();
    if (page == omega2Page) {
        // Twelve graphs give i from 0 to 5, the point graphs; the fits behind them are not fitted
        // themselves. A run with fewer than three points is skipped without a warning.
        for (int i = 0; i <= omega2Plot->graphCount() - 7; ++i) {
            if (omega2Plot->graph(i)->dataCount() < 3)
                continue;
            if (!fitLine(omega2Plot->graph(i), omega2Plot->graph(i + kFitGraphOffset))) {
                fitFailed(); // the runs after it are not fitted
                return;
            }
        }
        omega2Plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    CustomPlotEx *target = page == radiusPage ? radiusPlot : page == massPage ? massPlot : nullptr;
    // Each point here stands for a whole record row, so two are enough, and the time and ω pages
    // end here without a target.
    if (!target || target->graph(0)->dataCount() < 2)
        return;
    if (!fitLine(target->graph(0), target->graph(1))) {
        fitFailed();
        return;
    }
    target->replot(QCustomPlot::rpQueuedReplot);
}

void Exp2004::quadraticFitButtonClicked()
{
    // A run whose points lie at fewer than three ω has no curve to read a
    // force off: the others are fitted, and the warning says so.
    bool refused = false;
    for (int i = 0; i <= omegaPlot->graphCount() - 7; ++i) {
        const QList<QPointF> points = pointsOf(omegaPlot->graph(i));
        if (points.size() < 3)
            continue;
        double c0 = 0, c1 = 0, c2 = 0;
        quadraticFitForChart(points, &c0, &c1, &c2);
        if (!std::isfinite(c0) || !std::isfinite(c1) || !std::isfinite(c2)) {
            refused = true;
            continue;
        }
        const auto [x0, x1] = fitRange(points);
        // One curve point per pixel of the plot's width, and at least 1 so that the division below
        // stays defined. A width of 500 and a range from -4 to 46 give a step of 0.1, with the
        // last point at 45.9.
        const int width = std::max(omegaPlot->width(), 1);
        const double step = std::abs(x1 - x0) / width;
        QCPGraph *fit = omegaPlot->graph(i + kFitGraphOffset);
        fit->data()->clear();
        for (int j = 0; j < width; ++j) {
            const double omega = x0 + j * step;
            fit->addData(omega, c0 + c1 * omega + c2 * omega * omega);
        }
        // The coefficients stay with the fit's graph, where selectValueButtonClicked reads them to
        // compute a force at the chosen ω.
        fit->setProperty("c0", c0);
        fit->setProperty("c1", c1);
        fit->setProperty("c2", c2);
    }
    omegaPlot->replot(QCustomPlot::rpQueuedReplot);
    if (refused)
        fitFailed();
}

// Works in two clicks: the first shows the cursor lines and renames the button, the second hides
// them and writes the force of each fitted run at the cursor's ω. Using one ω for all runs makes
// their forces comparable over radius or mass.
void Exp2004::selectValueButtonClicked()
{
    const bool selecting = selectValueButton->property("selectState").toBool();
    if (!selecting) {
        omegaPlot->showCursorLines();
        selectValueButton->setText(tr("确定ω值"));
    } else {
        omegaPlot->hideCursorLines();
        selectValueButton->setText(tr("选择ω值"));
        for (int i = kFitGraphOffset; i < omegaPlot->graphCount(); ++i) {
            const QCPGraph *fit = omegaPlot->graph(i);
            // A run without a fitted curve is passed over, so its force cell keeps what it had.
            if (fit->dataCount() < 1)
                continue;
            const double c0 = fit->property("c0").toDouble();
            const double c1 = fit->property("c1").toDouble();
            const double c2 = fit->property("c2").toDouble();
            const double omega = omegaPlot->cursorKey();
            qCDebug(lcQuorExperiments) << "Exp2004::selectValueButtonClicked::" << omega;
            // Run n's force is read off run n's own curve.
            if (QTableWidgetItem *item = recordTable->item(i - 5, forceColumn)) {
                // With c0 = 0.1, c1 = 0, c2 = 0.02 and ω = 10 the force is 2.1. The stored number
                // is rounded like the text, so the plots use the value shown in the table.
                const double force = c2 * omega * omega + c1 * omega + c0;
                setRecord(item, shownNumber(force, 2), roundedToDecimals(force, 2));
            }
        }
    }
    selectValueButton->setProperty("selectState", !selecting);
}

void Exp2004::plotRecords(int column, CustomPlotEx *target, int page)
{
    // Rebuilds the points from the table on each call. A row counts only if both this column and
    // the force are filled, so a deleted or unfinished run leaves no point at zero.
    QCPGraph *points = target->graph(0);
    points->data()->clear();
    for (int row = 1; row < recordTable->rowCount(); ++row)
        if (filled(recordTable, row, column) && filled(recordTable, row, forceColumn))
            points->addData(recordNumber(recordTable->item(row, column)),
                            recordNumber(recordTable->item(row, forceColumn)));
    target->fitValueRange(0, 0.2);
    target->replot(QCustomPlot::rpQueuedReplot);
    showTab(-1);
    // The page change brings plotStackedCurrentChanged into play, which enables the line fit for
    // these two pages.
    plotStacked->setCurrentIndex(page);
}

void Exp2004::fRButtonClicked()
{
    plotRecords(radiusColumn, radiusPlot, radiusPage);
}

void Exp2004::fMValueButtonClicked()
{
    plotRecords(massColumn, massPlot, massPage);
}

void Exp2004::resizeEvent(QResizeEvent *event)
{
    seniorSecondaryExp::resizeEvent(event);
    // Gives each row a seventh of the height, so the heading and six rows fill the table and
    // further rows scroll. The minimum of 1 covers a table that has no height yet.
    dataTable->verticalHeader()->setDefaultSectionSize(std::max(dataTable->height() / 7, 1));
}
