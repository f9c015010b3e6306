/*
 * Measures a cart's acceleration with two photogates and plots it against the cart's mass or the
 * pulling force. Start stores the typed width and masses and opens a run; logger data then reaches
 * takeRunEdge, which turns each passage of the flag into a speed and, once both gates have one,
 * ends the run and writes a table row. The tables are the source of the plots: a new row rebuilds
 * the points from the complete rows, and a fit already on screen is computed again. The current
 * row of selectList decides which table and plots a result, a fit or a clear applies to. Outside a
 * run the same edges go to the friction balance window while it is visible.
 */
#include "exp1004.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "dialogs/readableplaceholder.h"
#include "dialogs/typednumberrefusal.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include "Telvane.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Both tables have this fixed number of rows; once the last one is filled, further runs overwrite
// it unless another row is selected.
constexpr int kRows = 10;
constexpr double kGravity = 9.8; // N/kg, the bucket's weight per kilogram
// Fits and plots read the number stored under this role, not the cell's text, so the rounding of
// the shown text does not enter them.
constexpr int kValueRole = Qt::UserRole; // the number a cell shows
// All three plots start with this key range. A car mass of 0.23 kg fits in it, but its reciprocal,
// about 4.35, does not, so addPoint widens the a-1/m plot at its first point.
const QCPRange kKeyRange(0, 0.5);
const QCPRange kValueRange(0, 1.45);

const QString kShownTab = QStringLiteral(
    "background:#ffffff;border-top:2px solid #8b8b8b;border-left:2px solid #8b8b8b;border-right:2px solid #8b8b8b;"
    "border-top-left-radius:12px;border-top-right-radius:12px;color:#000000;");
const QString kOtherTab = QStringLiteral(
    "background:#e7e3e3;border-top:2px solid #8b8b8b;border-left:2px solid #8b8b8b;border-right:2px solid #8b8b8b;"
    "border-top-left-radius:12px;border-top-right-radius:12px;color:#000000;");

QFont sized(int points)
{
    return experimentFont(uiPointSize(points));
}

// Builds a read-only table whose current row marks where the next result goes. Selecting another
// row therefore redirects the next result to that row.
QTableWidget *resultTable(const QStringList &headers)
{
    auto *table = new QTableWidget(kRows, int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setStyleSheet(QStringLiteral("QTableWidget{background:#ffffff;border:2px solid #39C3CD;border-radius:15px;"
                                        "color:#000000;gridline-color: #aaaaaa;}QTableWidget::item::selected{"
                                        "background:#65c1cc;}"));
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView{background:#C8DE6C;color:#000000;}QHeaderView::section{background:#C8DE6C;border:1px solid "
        "#aaaaaa;color:#000000;}"));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFont(sized(12));
    // The styled header would take the application's font (its style sheet
    // sets none): it is given the table's.
    table->horizontalHeader()->setFont(table->font());
    // Every cell gets an item here because setCell, completeRows and the clear command use
    // table->item() without checking for null.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            auto *item = new QTableWidgetItem;
            item->setBackground(Qt::white);
            item->setForeground(Qt::black);
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, column, item);
        }
    // The first result goes to the top row.
    table->setCurrentCell(0, 0);
    return table;
}

// Stores the value twice: as text to be read and as a double under kValueRole for calculations.
// The clear command has to empty both.
void setCell(QTableWidget *table, int row, int column, double value)
{
    QTableWidgetItem *item = table->item(row, column);
    item->setText(shownNumber(value, 4));
    item->setData(kValueRole, value);
}

// The rows of the table whose cells all hold a number.
QList<QList<double>> completeRows(const QTableWidget *table)
{
    QList<QList<double>> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QList<double> values;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            // A missing value ends only this row, which is then too short to be added below; later
            // rows are still examined. A stored 0 counts as a number.
            if (item->text().isEmpty() || !item->data(kValueRole).isValid())
                break;
            values.append(item->data(kValueRole).toDouble());
        }
        if (values.size() == table->columnCount())
            rows.append(values);
    }
    return rows;
}

// A measured point: the axes widen to one unit beyond it when it lies
// outside them, and never narrow until the next clear.
void addPoint(CustomPlotEx *plot, double x, double y)
{
    // This only adds a point. Callers that rebuild a plot from its table clear graph 0 first, or
    // the old points would appear twice.
    plot->graph(0)->addData(x, y);
    QCPRange keys = plot->xAxis->range();
    QCPRange values = plot->yAxis->range();
    const QCPRange before[] = {keys, values};
    // With the upper bound at 0.5, x = 4.35 moves it to 5.35, and a following x = 4.0 changes
    // nothing. The lower and upper bounds are tested separately, so one point moves at most one
    // end of each axis.
    if (x < keys.lower)
        keys.lower = x - 1;
    if (x > keys.upper)
        keys.upper = x + 1;
    if (y < values.lower)
        values.lower = y - 1;
    if (y > values.upper)
        values.upper = y + 1;
    // The ranges are written back only when a bound has moved, so a point inside the view leaves
    // the axes untouched.
    if (keys != before[0] || values != before[1]) {
        plot->xAxis->setRange(keys);
        plot->yAxis->setRange(values);
    }
}

// The graph's container keeps its data sorted by key, so the first point has the smallest x and
// the last the largest, whatever the order of the table rows. Both fits rely on this for their
// span.
QList<QPointF> measuredPoints(const CustomPlotEx *plot)
{
    QList<QPointF> points;
    const QSharedPointer<QCPGraphDataContainer> data = plot->graph(0)->data();
    for (auto it = data->constBegin(); it != data->constEnd(); ++it)
        points.append(QPointF(it->key, it->value)); // in key order
    return points;
}

// The line through the points, across the whole visible area; nothing with
// fewer than two points or without a line through them.
void fitLine(CustomPlotEx *plot)
{
    const QList<QPointF> points = measuredPoints(plot);
    // Every early return here leaves graph 1 as it was, so a line drawn before stays on screen.
    if (points.size() < 2)
        return;
    double b = 0, k = 0;
    linearFit(points, &b, &k);
    // Points that share one x value have no usable slope; a result that is not finite is dropped
    // before it can reach the graph.
    if (!std::isfinite(k) || !std::isfinite(b))
        return;
    // Two end points are enough for a straight line. With keys from 2 to 4 the span is 2, so the
    // line runs from x = -2 to x = 24, well past the measured points on both sides.
    const double span = points.constLast().x() - points.constFirst().x();
    const double x0 = -span;
    const double x1 = points.constLast().x() + 10 * span;
    QCPGraph *line = plot->graph(1);
    line->data()->clear();
    line->addData(x0, k * x0 + b);
    line->addData(x1, k * x1 + b);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// y = k/x + b through the points, one point of the curve per pixel; nothing
// with fewer than three points or without such a curve through them.
void fitReciprocal(CustomPlotEx *plot)
{
    const QList<QPointF> points = measuredPoints(plot);
    if (points.size() < 3)
        return;
    double b = 0, k = 0;
    inverseProportionFit(points, &b, &k);
    if (!std::isfinite(k) || !std::isfinite(b))
        return;
    // The curve reaches ten spans past the largest key. Keys from 0.2 to 0.5 give a reach of 0.5 +
    // 10 * 0.3 = 3.5.
    const double xmax = points.constLast().x();
    const double reach = std::abs(xmax + 10 * (xmax - points.constFirst().x()));
    const int pixels = plot->width();
    QCPGraph *curve = plot->graph(1);
    curve->data()->clear();
    // Starting at 1 keeps x above 0, where k / x would divide by zero. With a reach of 3.5 and a
    // width of 700 the samples lie 0.005 apart, the first at x = 0.005.
    for (int i = 1; i < pixels; ++i) {
        const double x = i * reach / pixels;
        curve->addData(x, k / x + b);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Emptying graph 1 also turns off the automatic refit, because the write methods fit again only
// while that graph holds data. This is also the one place after construction where the axes return
// to their starting ranges.
void clearPlot(CustomPlotEx *plot)
{
    plot->graph(0)->data()->clear();
    plot->graph(1)->data()->clear();
    plot->xAxis->setRange(kKeyRange);
    plot->yAxis->setRange(kValueRange);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

} // namespace

// Builds the whole window, then connects the commands and starts the loggers. The widgets made in
// the initialiser list get their parents when layouts and stacks take them in; balanceWidget is
// the exception, owned by its unique_ptr.
Exp1004::Exp1004(QWidget *parent)
    : seniorSecondaryExp(parent, 1004), selectList(new QListWidget), tableStack(new QStackedWidget),
      plotStack(new QStackedWidget), mPlotButton1(new QToolButton), mPlotButton2(new QToolButton),
      mPlotStack(new QStackedWidget), mPlot1(new CustomPlotEx), mPlot2(new CustomPlotEx), nPlotButton1(new QToolButton),
      nPlotStack(new QStackedWidget), nPlot1(new CustomPlotEx), widthEdit(new QLineEdit), carMassEdit(new QLineEdit),
      bucketMassEdit(new QLineEdit), balanceButton(new QToolButton), startButton(new QToolButton),
      stopButton(new QToolButton), lineFitButton(new QToolButton), quadraticFitButton(new QToolButton),
      clearButton(new QToolButton), balanceWidget(std::make_unique<Exp1004BalanceFrictionForce>())
{
    const QString perSecondSquared = tr("m/s²");
    const QString kilogram = tr("kg");
    const QString perKilogram = tr("kg⁻¹");
    const QString acceleration = headerText(tr("a"), perSecondSquared);

    // The two sub-experiments.
    auto *listPanel = new QWidget;
    // The object name lets the style sheet address this panel alone; without the selector the
    // background and border would also apply to its children.
    listPanel->setObjectName(QStringLiteral("tempW1"));
    listPanel->setStyleSheet(QStringLiteral("#tempW1{background:#61bda5;border: 1px solid #65c1cc;}"));
    auto *listCaption = new QLabel(tr("界面选择"));
    listCaption->setStyleSheet(QStringLiteral("background:transparent;color:#ffffff;"));
    listCaption->setFont(sized(12));
    listCaption->setAlignment(Qt::AlignCenter);
    // The order matters: row 0 is mass and row 1 is force, and selectListChanged uses the row
    // directly as the page index of both tableStack and plotStack.
    selectList->addItems({tr("加速度与质量的关系"), tr("加速度与力的关系")});
    selectList->setFont(sized(12));
    selectList->setStyleSheet(QStringLiteral("QListWidget{background:#ffffff;color:#6f6f6f;border:none;}"
                                             "QListWidget::item:selected{background:#c4eef3;color:#000000;}"));
    // Done before the signal is connected, so selectListChanged does not run for it; both stacks
    // are set to page 0 by hand further down.
    selectList->setCurrentRow(0);
    auto *listLayout = new QVBoxLayout(listPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    listLayout->addWidget(listCaption, 33);
    listLayout->addWidget(selectList, 89);
    listLayout->addStretch(13);

    // The result tables.
    const auto header = [](const QString &name, const QString &symbolAndUnit) { return name + QLatin1Char('\n') + symbolAndUnit; };
    massTable = resultTable({header(tr("加速度"), acceleration), header(tr("小车质量"), headerText(tr("M"), kilogram)),
                             header(tr("质量倒数"), headerText(tr("(1/M)"), perKilogram))});
    forceTable = resultTable({header(tr("加速度"), acceleration), header(tr("拉力"), headerText(tr("F"), tr("N")))});
    for (QTableWidget *table : {massTable, forceTable}) {
        installItemToolTip(this, table);
        tableStack->addWidget(table);
    }
    tableStack->setObjectName(QStringLiteral("tableStacked"));
    tableStack->setCurrentIndex(0);

    // The plots: a-M and a-1/M on the mass page, a-F on the force page.
    const std::pair<CustomPlotEx *, QString> plots[] = {
        {mPlot1, headerText(tr("m"), kilogram)},
        {mPlot2, headerText(tr("(1/m)"), perKilogram)},
        {nPlot1, headerText(tr("F"), tr("N"))},
    };
    for (const auto &[plot, keyLabel] : plots) {
        plot->xAxis->setLabel(keyLabel);
        plot->yAxis->setLabel(acceleration);
        for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
            axis->setLabelFont(normalFont);
            axis->setSelectedLabelFont(normalFont);
            axis->setTickLabelFont(normalFont);
            axis->setSelectedTickLabelFont(normalFont);
        }
        plot->xAxis->setRange(kKeyRange);
        plot->yAxis->setRange(kValueRange);
        plot->legend->setVisible(true);
        plot->legend->setFont(normalFont);
        plot->legend->setWrap(1);
        plot->legend->setColumnSpacing(50);
        plot->legend->setRowSpacing(20);
        plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
        // The order of the two addGraph calls is a rule for the rest of the code: graph 0 holds
        // the measured points and graph 1 the fitted line or curve.
        QCPGraph *points = plot->addGraph();
        points->setName(tr("数据点"));
        points->setPen(QPen(Qt::black, 2));
        points->setLineStyle(QCPGraph::lsNone);
        points->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
        QCPGraph *fit = plot->addGraph();
        fit->setName(tr("拟合线"));
        fit->setPen(QPen(QColor(255, 0, 0), 2));
        fit->setLineStyle(QCPGraph::lsLine);
        fit->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    }
    for (QStackedWidget *stack : {mPlotStack, nPlotStack}) {
        stack->setObjectName(QStringLiteral("plotStacked"));
        stack->setStyleSheet(QStringLiteral("#plotStacked{background:#ffffff;border:none;border-top:2px solid #6f6f6f;"
                                            "border-radius:15px;}"));
        stack->setContentsMargins(5, 5, 5, 5);
    }
    mPlotStack->addWidget(mPlot1);
    mPlotStack->addWidget(mPlot2);
    nPlotStack->addWidget(nPlot1);
    // QT_TR_NOOP only marks the texts for translation; the tr call in the loop looks them up.
    const std::pair<QToolButton *, const char *> tabs[] = {
        {mPlotButton1, QT_TR_NOOP("a-m")}, {mPlotButton2, QT_TR_NOOP("a-1/m")}, {nPlotButton1, QT_TR_NOOP("a-F")}};
    for (const auto &[tab, text] : tabs) {
        tab->setText(tr(text));
        tab->setFont(sized(14));
        // With the size hints ignored, the tabs take their size from the layout's stretch factors
        // alone.
        tab->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    showTab(mPlotButton1, mPlotButton2);
    nPlotButton1->setStyleSheet(kShownTab);
    // Makes one page with a row of tabs above its stack of plots. The caller picks rest so that
    // the stretches add up to the same total: 14 + 2 * 69 + 516 and 14 + 69 + 585 are both 668,
    // which keeps a tab equally wide on both pages.
    const auto plotPage = [](const char *name, const QList<QToolButton *> &pageTabs, int rest, QStackedWidget *stack) {
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(name));
        page->setStyleSheet(QStringLiteral("#%1{background:transparent;border:none;border-radius:15px;}").arg(QLatin1String(name)));
        auto *tabRow = new QHBoxLayout;
        tabRow->setSpacing(0);
        tabRow->addStretch(14);
        for (QToolButton *tab : pageTabs)
            tabRow->addWidget(tab, 69);
        tabRow->addStretch(rest);
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(2, 0, 2, 2);
        layout->setSpacing(0);
        layout->addStretch(16);
        layout->addLayout(tabRow, 31);
        layout->addWidget(stack, 475);
        return page;
    };
    // The pages are added in the order of the list: mass first, force second.
    plotStack->addWidget(plotPage("tempW2", {mPlotButton1, mPlotButton2}, 516, mPlotStack));
    plotStack->addWidget(plotPage("tempW3", {nPlotButton1}, 585, nPlotStack));
    plotStack->setObjectName(QStringLiteral("plotStacked"));
    plotStack->setStyleSheet(QStringLiteral("#plotStacked{background:transparent;border:2px solid #39C3CD;border-radius:15px;}"));
    plotStack->setCurrentIndex(0);

    auto *listRow = new QHBoxLayout;
    listRow->setSpacing(0);
    listRow->addStretch(11);
    listRow->addWidget(listPanel, 200);
    listRow->addStretch(88);
    auto *left = new QVBoxLayout;
    left->setSpacing(0);
    left->addStretch(5);
    left->addLayout(listRow, 135);
    left->addStretch(28);
    left->addWidget(tableStack, 403);
    auto *mainRow = new QHBoxLayout;
    mainRow->setSpacing(0);
    mainRow->addStretch(20);
    mainRow->addLayout(left, 299);
    mainRow->addStretch(33);
    mainRow->addWidget(plotStack, 728);
    mainRow->addStretch(32);

    // The flag width and the two masses.
    const auto caption = [](const QString &text, Qt::Alignment alignment) {
        auto *l = new QLabel(text);
        l->setStyleSheet(QStringLiteral("background:transparent;color:#000000;"));
        l->setFont(sized(14));
        l->setAlignment(alignment | Qt::AlignVCenter);
        return l;
    };
    // These numbers are placeholders only. They are not the edit's text, so Start sees an empty
    // edit and keeps the stored value.
    const std::pair<QLineEdit *, const char *> edits[] = {{widthEdit, "1.5"}, {carMassEdit, "0.23"}, {bucketMassEdit, "0.0075"}};
    for (const auto &[edit, placeholder] : edits) {
        edit->setStyleSheet(QStringLiteral("background:transparent;color:#000000;border:1px solid #65c1cc;"));
        edit->setFont(sized(12));
        setReadablePlaceholder(edit, QLatin1String(placeholder));
    }
    auto *parameters = new QHBoxLayout;
    parameters->setSpacing(0);
    parameters->addWidget(caption(tr("挡板宽度"), Qt::AlignRight), 135);
    parameters->addStretch(24);
    parameters->addWidget(widthEdit, 60);
    parameters->addStretch(10);
    parameters->addWidget(caption(tr("cm"), Qt::AlignLeft), 55);
    parameters->addWidget(caption(tr("小车质量"), Qt::AlignRight), 124);
    parameters->addStretch(22);
    parameters->addWidget(carMassEdit, 65);
    parameters->addStretch(20);
    parameters->addWidget(caption(tr("kg"), Qt::AlignLeft), 55);
    parameters->addWidget(caption(tr("小桶质量"), Qt::AlignRight), 342);
    parameters->addStretch(14);
    parameters->addWidget(bucketMassEdit, 75);
    parameters->addStretch(18);
    parameters->addWidget(caption(kilogram, Qt::AlignLeft), 96);

    // The commands.
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    // Each entry holds the button, its text, the stretch of the gap before it and the stretch of
    // the button itself.
    const std::tuple<QToolButton *, QString, int, int> commands[] = {
        {balanceButton, tr("平衡摩擦力"), 25, 135}, {startButton, tr("开始"), 36, 74},
        {stopButton, tr("停止"), 138, 74},          {lineFitButton, tr("直线拟合"), 96, 125},
        {quadraticFitButton, tr("倒数拟合"), 71, 125}, {clearButton, tr("清屏"), 96, 74},
    };
    for (const auto &[button, text, before, stretch] : commands) {
        button->setText(text);
        button->setFont(largeFont);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Only the clear button starts enabled. Balance and Start wait until two photogates are
        // known, and the fit buttons wait for applyFitRule.
        setButtonState(button, button == clearButton);
        buttons->addStretch(before);
        buttons->addWidget(button, stretch);
    }
    buttons->addStretch(45);

    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    content->addStretch(43);
    content->addLayout(mainRow, 570);
    content->addStretch(24);
    content->addLayout(parameters, 33);
    content->addStretch(20);
    content->addLayout(buttons, 40);
    content->addStretch(26);

    // The queued connections let a click finish its own event handling before the slot runs. Calls
    // made directly in the code, such as stopButtonClicked from takeRunEdge, still take effect at
    // once.
    connect(balanceButton, SIGNAL(clicked()), this, SLOT(balanceButtonClicked()), Qt::QueuedConnection);
    connect(startButton, SIGNAL(clicked()), this, SLOT(startButtonClicked()), Qt::QueuedConnection);
    connect(stopButton, SIGNAL(clicked()), this, SLOT(stopButtonClicked()), Qt::QueuedConnection);
    connect(lineFitButton, SIGNAL(clicked()), this, SLOT(lineFitButtonClicked()), Qt::QueuedConnection);
    connect(quadraticFitButton, SIGNAL(clicked()), this, SLOT(quadraticFitButtonClicked()), Qt::QueuedConnection);
    connect(clearButton, SIGNAL(clicked()), this, SLOT(clearButtonClicked()), Qt::QueuedConnection);
    connect(mPlotButton1, SIGNAL(clicked()), this, SLOT(mPlotButton1Clicked()), Qt::QueuedConnection);
    connect(mPlotButton2, SIGNAL(clicked()), this, SLOT(mPlotButton2Clicked()), Qt::QueuedConnection);
    connect(nPlotButton1, SIGNAL(clicked()), this, SLOT(nPlotButton1Clicked()), Qt::QueuedConnection);
    connect(selectList, SIGNAL(currentRowChanged(int)), this, SLOT(selectListChanged(int)), Qt::QueuedConnection);

    // The loggers collect while the window is open; a run only reads them.
    facade = Telvane::getDataLoggerCommunication();
    chain.run({{0, [this] { facade->stopCollect(std::string()); }},
               {500, [this] { facade->startContinuouslyCollect({}); }}});
    // Connected last, when the widgets that the data slots use are all in place.
    connectDataLoggerOf(this);
}

// Puts the loggers back to the preview period and leaves them collecting when the window goes
// away.
Exp1004::~Exp1004()
{
    facade->setFrequency(std::string(), kPreviewPeriodMs);
    facade->startContinuouslyCollect({});
}

// Treats the map as the full list of sensors: both gates are emptied and filled again from the
// first two photogates in key order, and further photogates are ignored. The buttons change only
// when the pair becomes complete or is incomplete.
void Exp1004::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    // Has to be read before the resets below, as it is the only record of whether the pair was
    // complete before this update.
    const bool hadBoth = gates[0].sensor && gates[1].sensor;
    gates[0].sensor.reset();
    gates[1].sensor.reset();
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (!isPhotogate(sensor))
            continue;
        qCDebug(lcQuorExperiments) << QString::fromStdString(sensor.deviceMac) << ":" << sensor.virtualChannel;
        if (!gates[0].sensor)
            gates[0].sensor = sensor;
        else if (!gates[1].sensor)
            gates[1].sensor = sensor;
    }
    if (gates[0].sensor && gates[1].sensor) {
        // The gate on virtual channel 0 is the second one the cart reaches.
        if (gates[0].sensor->virtualChannel == 0)
            std::swap(gates[0].sensor, gates[1].sensor);
        qCDebug(lcQuorExperiments) << "gdm1 gdm2:";
        for (const gateState &g : gates)
            qCDebug(lcQuorExperiments) << QString::fromStdString(g.sensor->deviceMac) << ":" << g.sensor->virtualChannel;
        // A repeated update with both gates still present must not touch the buttons, or it would
        // enable Start and disable Stop in the middle of a run.
        if (hadBoth)
            return;
        setButtonState(balanceButton, true);
        setButtonState(startButton, true);
        setButtonState(stopButton, false);
        return;
    }
    // A run needs a speed from both gates, so it is ended when one disappears. This comes before
    // the loop below because stopButtonClicked enables balance and Start, which must end up
    // disabled.
    if (hadBoth && !idle)
        stopButtonClicked();
    for (QToolButton *button : {balanceButton, startButton, stopButton})
        setButtonState(button, false);
}

// Sorts incoming samples by gate and hands each to the run or to the balance window, never to
// both.
void Exp1004::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    // Both optionals are dereferenced below, so nothing is handled until the pair is complete.
    if (!gates[0].sensor || !gates[1].sensor)
        return;
    for (const auto &[channel, samples] : dataInfoMap)
        for (const dataLoggerDataInfo &sample : samples) {
            const int gate = isReadingOf(sample, *gates[0].sensor) ? 0 : isReadingOf(sample, *gates[1].sensor) ? 1 : -1;
            if (gate < 0)
                continue;
            // idle is tested for each sample because takeRunEdge can end the run partway through a
            // batch; the samples after that no longer count for the run. The balance window gets
            // the logger's time unchanged, while takeRunEdge converts it to seconds.
            if (!idle)
                takeRunEdge(gate, sample);
            else if (balanceWidget->isVisible())
                balanceWidget->takeEdge(gate, sample.valid, sample.GDMTime);
        }
}

// A blocking edge (valid is true) stores its time, and the next clearing edge at the same gate
// turns the time between them into a speed. If the flag passes one gate again before the other has
// a speed, the newer speed replaces the older one.
void Exp1004::takeRunEdge(int gate, const dataLoggerDataInfo &edge)
{
    gateState &g = gates[gate];
    const double t = edge.GDMTime / 1000;
    if (edge.valid) {
        g.time = t;
        g.blocked = true;
        return;
    }
    // A clearing edge without its blocking edge in this run (the flag was in
    // the gate at Start) gives no speed.
    if (!g.blocked || !(t > g.time))
        return;
    // gateWidth is in metres and the times in seconds: a 1.5 cm flag that blocks the beam for 0.03
    // s gives 0.015 / 0.03 = 0.5 m/s.
    g.speed = gateWidth / (t - g.time);
    // From here time holds the moment of clearing instead of blocking; the acceleration below uses
    // the interval between the two gates' clearings.
    g.time = t;
    g.blocked = false;
    if (!gates[0].speed || !gates[1].speed)
        return;
    // Speeds of 0.5 and 1.0 m/s with clearings 0.8 s apart give 0.5 / 0.8 = 0.625 m/s². The
    // absolute value keeps the divisor from being negative when gates[1] is passed first, so the
    // sign comes from the speeds alone.
    const double a = (*gates[1].speed - *gates[0].speed) / std::abs(gates[1].time - gates[0].time);
    gates[0].speed.reset();
    gates[1].speed.reset();
    // The run ends before the result is checked, so one that cannot be shown still ends it and
    // adds no row.
    stopButtonClicked();
    // Both gates cleared at the same moment: no acceleration to show.
    if (!std::isfinite(a))
        return;
    // The list is read now, not at Start, so the result goes to the sub-experiment selected when
    // the second speed arrives.
    if (selectList->currentRow() == 0)
        writeMassRow(a);
    else
        writeForceRow(a);
}

// Fills the current row, then rebuilds both mass plots from the table. Rebuilding, rather than
// adding one point, makes the point of an overwritten row disappear.
void Exp1004::writeMassRow(double acceleration)
{
    // currentRow() is -1 when no cell is current; the result then goes to the first row.
    const int row = std::max(massTable->currentRow(), 0);
    setCell(massTable, row, 0, acceleration);
    // carMass is the value stored at Start, so text typed during the run does not alter this row.
    // Start accepts only typed masses above 0, which the reciprocal needs: 0.23 kg gives about
    // 4.35 per kilogram.
    setCell(massTable, row, 1, carMass);
    setCell(massTable, row, 2, 1 / carMass);
    // Moves on to the next row, but no further than the last.
    massTable->setCurrentCell(std::min(row + 1, kRows - 1), 0);
    // Only the points are removed. The axis ranges stay as they are, and graph 1 is kept because
    // its content tells below whether a fit is on screen.
    for (CustomPlotEx *plot : {mPlot1, mPlot2})
        plot->graph(0)->data()->clear();
    for (const QList<double> &values : completeRows(massTable)) {
        addPoint(mPlot1, values[1], values[0]);
        addPoint(mPlot2, values[2], values[0]);
    }
    // A fit is renewed only if the user has already asked for one; otherwise the new row adds just
    // its points.
    if (!mPlot1->graph(1)->data()->isEmpty())
        fitReciprocal(mPlot1);
    if (!mPlot2->graph(1)->data()->isEmpty())
        fitLine(mPlot2);
    // Needed even after a fit, which may return early without replotting. Queued replots that
    // follow one another are merged into one.
    mPlot1->replot(QCustomPlot::rpQueuedReplot);
    mPlot2->replot(QCustomPlot::rpQueuedReplot);
}

void Exp1004::writeForceRow(double acceleration)
{
    const int row = std::max(forceTable->currentRow(), 0);
    setCell(forceTable, row, 0, acceleration);
    // The pull is taken as the bucket's weight: 0.0075 kg * 9.8 N/kg = 0.0735 N. The car's mass is
    // not recorded in this table.
    setCell(forceTable, row, 1, bucketMass * kGravity);
    forceTable->setCurrentCell(std::min(row + 1, kRows - 1), 0);
    nPlot1->graph(0)->data()->clear();
    for (const QList<double> &values : completeRows(forceTable))
        addPoint(nPlot1, values[1], values[0]);
    if (!nPlot1->graph(1)->data()->isEmpty())
        fitLine(nPlot1);
    nPlot1->replot(QCustomPlot::rpQueuedReplot);
}

// Opens the balance window, which then receives gate edges for as long as it is visible and no run
// is on.
void Exp1004::balanceButtonClicked()
{
    // Integer division makes the scale a whole step: heights up to 1535 give 1 and 1536 or more
    // give 2. The clamp also lifts the 0 of a window lower than 768 to 1.
    const int scale = std::clamp(height() / 768, 1, 2);
    balanceWidget->resize(621 * scale, 360 * scale);
    showOverWindow(balanceWidget.get(), this);
}

void Exp1004::startButtonClicked()
{
    // An empty edit keeps the value before; a width or mass that is no
    // number above 0 is refused, and the run does not start.
    const auto take = [this](const QLineEdit *edit, double &value, double scale) {
        if (edit->text().trimmed().isEmpty())
            return true;
        const std::optional<double> typed = typedNumberOrNone(edit->text());
        if (!typed || *typed <= 0) {
            refuseTypedNumber(this, edit->text());
            return false;
        }
        value = *typed * scale;
        return true;
    };
    // The first refusal skips the remaining edits, while values accepted before it are already
    // stored. The factor 0.01 turns the width from centimetres into metres, 1.5 into 0.015; the
    // masses are typed in kilograms.
    if (!take(widthEdit, gateWidth, 0.01) || !take(carMassEdit, carMass, 1) || !take(bucketMassEdit, bucketMass, 1))
        return;
    // Clears what an earlier run left behind, such as a speed from only one gate, which would
    // otherwise be paired with a speed of this run. It is done before idle is set to false.
    for (gateState &g : gates) {
        g.time = 0;
        g.blocked = false;
        g.speed.reset();
    }
    idle = false;
    experimentRunRecords(this);
    setButtonState(balanceButton, false);
    setButtonState(startButton, false);
    setButtonState(stopButton, true);
    setButtonState(lineFitButton, false);
    setButtonState(quadraticFitButton, false);
    setButtonState(clearButton, false);
}

// Ends a run in three cases: the Stop button, a second speed in takeRunEdge, and the loss of a
// photogate. It writes no row itself, so stopping by hand discards a speed taken at one gate.
void Exp1004::stopButtonClicked()
{
    idle = true;
    experimentRunEnds(this);
    setButtonState(balanceButton, true);
    setButtonState(startButton, true);
    setButtonState(stopButton, false);
    applyFitRule();
    setButtonState(clearButton, true);
}

// Enables exactly one of the two fit buttons. The reciprocal fit belongs to the a-m plot on the
// mass page; the a-1/m plot and the force page take the straight line. The force page decides by
// itself, whichever mass tab was last shown.
void Exp1004::applyFitRule()
{
    const bool line = plotStack->currentIndex() == 1 || mPlotStack->currentIndex() == 1;
    setButtonState(lineFitButton, line);
    setButtonState(quadraticFitButton, !line);
}

// On the mass page the straight line always goes to the a-1/m plot, never to a-m.
void Exp1004::lineFitButtonClicked()
{
    fitLine(selectList->currentRow() == 0 ? mPlot2 : nPlot1);
}

// The curve fitted here is y = k/x + b, not a quadratic. With the force page selected the call
// does nothing.
void Exp1004::quadraticFitButtonClicked()
{
    if (selectList->currentRow() == 0)
        fitReciprocal(mPlot1);
}

// Empties only the selected sub-experiment; the table and plots of the other one stay as they are.
void Exp1004::clearButtonClicked()
{
    if (!experimentRunMayClear(this, clearedPoints::part))
        return;
    const bool mass = selectList->currentRow() == 0;
    QTableWidget *table = mass ? massTable : forceTable;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            table->item(row, column)->setText(QString());
            // An invalid QVariant marks the cell as holding no number, so completeRows skips the
            // row.
            table->item(row, column)->setData(kValueRole, QVariant());
        }
    // Called after the cells are emptied, so that it reports what is left: true if the other table
    // still holds readings.
    experimentReadingsCleared(this, tableHoldsReadings(massTable) || tableHoldsReadings(forceTable));
    // The next result starts again at the top row.
    table->setCurrentCell(0, 0);
    for (CustomPlotEx *plot : mass ? QList<CustomPlotEx *>{mPlot1, mPlot2} : QList<CustomPlotEx *>{nPlot1})
        clearPlot(plot);
}

// Changes only the look of the two tabs; the caller switches the plot itself.
void Exp1004::showTab(QToolButton *shown, QToolButton *other)
{
    shown->setStyleSheet(kShownTab);
    other->setStyleSheet(kOtherTab);
}

void Exp1004::mPlotButton1Clicked()
{
    mPlotStack->setCurrentWidget(mPlot1);
    showTab(mPlotButton1, mPlotButton2);
    // Has to follow the page switch, because the rule reads the current index of mPlotStack.
    applyFitRule();
}

void Exp1004::mPlotButton2Clicked()
{
    mPlotStack->setCurrentWidget(mPlot2);
    showTab(mPlotButton2, mPlotButton1);
    applyFitRule();
}

// nPlotStack has a single page, so this leaves the plot as it is and just sets the tab's style and
// the fit buttons again.
void Exp1004::nPlotButton1Clicked()
{
    nPlotStack->setCurrentWidget(nPlot1);
    nPlotButton1->setStyleSheet(kShownTab);
    applyFitRule();
}

// Shows the table and plot page of the chosen sub-experiment. Their contents are kept, so
// switching back brings the earlier rows and fits into view again.
void Exp1004::selectListChanged(int row)
{
    tableStack->setCurrentIndex(row);
    plotStack->setCurrentIndex(row);
    applyFitRule();
}

void Exp1004::resizeEvent(QResizeEvent *event)
{
    seniorSecondaryExp::resizeEvent(event);
    for (int row = 0; row < selectList->count(); ++row) {
        QListWidgetItem *item = selectList->item(row);
        item->setTextAlignment(Qt::AlignCenter);
        // Two entries share the list, so each takes half of its height.
        item->setSizeHint(QSize(item->sizeHint().width(), selectList->height() / 2));
    }
    // One eighth of the height goes to the header and to each row: a height of 400 gives 50, which
    // leaves room for about seven of the ten rows below the header.
    const int rowHeight = tableStack->height() / 8;
    for (QTableWidget *table : {massTable, forceTable}) {
        table->verticalHeader()->setDefaultSectionSize(rowHeight);
        // Only the first header item is given the height; the header takes its height from the
        // tallest section, so that is enough for all columns.
        if (QTableWidgetItem *first = table->horizontalHeaderItem(0))
            first->setSizeHint(QSize(first->sizeHint().width(), rowHeight));
    }
}
