/*
 * Runs one chart of the graph view: it plots the curves it is sent, derives fits and copies from
 * them, restyles or deletes them, and evaluates a selected area or a hand-drawn line. A string key
 * ties each curve in graphs to its legend entry and its entry in the curve list, so adding or
 * removing a curve has to touch all three. The legend and the list report user actions back as
 * signals with that key. Cursor lines, area selection and hand drawing exclude one another, each
 * start ending the other two. documentLines() turns the same graphs into records for the document.
 */
#include "chartwidget.h"
#include "sharedkeygraph.h"

#include "linechart/chartparts.h"
#include "linechart/consulttable.h"
#include "linechart/curvefits.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/lt_chartsetwidget.h"
#include "linechart/lt_legendwidget.h"

#include "charts/axisrescale.h"
#include "charts/curvedataviewbox.h"
#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "charts/plotrangsetbox.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/ptforpx.h"
#include "shell/base/curvecolours.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"
#include "shell/base/logcategories.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QStandardItem>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A graph without this property gives a default-constructed value, not an error.
curvePartsProerty partOf(const QCPGraph *graph, const char *name)
{
    return graph->property(name).value<curvePartsProerty>();
}

// The points of a key-to-value map as the chart's curves keep them.
void setMapPoints(SharedKeyGraph *graph, const QMap<double, double> &points)
{
    // Splits the map into parallel vectors in ascending key order. The keys go into a shared,
    // constant vector so that several curves can hold the same one; the values belong to this
    // graph alone.
    std::vector<double> keys, values;
    keys.reserve(std::size_t(points.size()));
    values.reserve(std::size_t(points.size()));
    for (auto it = points.cbegin(); it != points.cend(); ++it) {
        keys.push_back(it.key());
        values.push_back(it.value());
    }
    graph->setPoints(std::make_shared<const std::vector<double>>(std::move(keys)), std::move(values));
}

// One row of the operation bar. `slot` holds the text made by SLOT(), which connect() resolves at
// run time, so a misspelt slot name compiles and only warns when connecting.
struct OperationButton
{
    const char *slot;
    const char *icon;
    const char *activeIcon; // empty: no active state
    const char *tip;
};

// The position matters: setOperationIcon(n) reads entry n - 1, and the bar's buttons are created
// in this order. The icon numbers differ from the slot numbers from the fifth entry on. The tips
// are only marked for translation here and translated in the constructor, under the same
// chartWidget context.
const OperationButton kOperations[] = {
    {SLOT(curveOperate1()), "curveOperation1", "", QT_TRANSLATE_NOOP("chartWidget", "设置显示范围")},
    {SLOT(curveOperate2()), "curveOperation2", "", QT_TRANSLATE_NOOP("chartWidget", "显示所有线")},
    {SLOT(curveOperate3()), "curveOperation3", "curveOperationHighLight3", QT_TRANSLATE_NOOP("chartWidget", "坐标线")},
    {SLOT(curveOperate4()), "curveOperation4", "curveOperationHighLight4", QT_TRANSLATE_NOOP("chartWidget", "缩放")},
    {SLOT(curveOperate5()), "curveOperation6", "", QT_TRANSLATE_NOOP("chartWidget", "删除点")},
    {SLOT(curveOperate6()), "curveOperation7", "curveOperationHighLight7", QT_TRANSLATE_NOOP("chartWidget", "手绘线")},
};

QIcon prefixIcon(const char *name)
{
    return QIcon(QStringLiteral(":/new/prefix1/") + QLatin1String(name));
}

} // namespace

// The plot is created without a parent and becomes a child of `container` through the layout it is
// added to below. The other widgets have a parent from the start.
chartWidget::chartWidget(QWidget *parent)
    : QWidget(parent), container(new QWidget(this)), menuButton1(new QToolButton(container)),
      menuButton2(new QToolButton(container)), plot(new CustomPlotEx()), operations(new QWidget(container)),
      operationsAnimation(new QPropertyAnimation(operations, "geometry", this)), legend(new legendWidget(this)),
      setWidget(new chartSetWidget(this)), consultButton(new QToolButton(this)), consultTable(new QTableWidget(this)),
      formulaLabel(new QLabel(this)), random(QRandomGenerator::global()->generate())
{
    // The record types have to be known to Qt's meta-type system before the queued connections
    // below can carry them, since a queued call stores copies of its arguments.
    registerCurveRecordTypes();
    qRegisterMetaType<drawStruct>("drawStruct");

    setUpChartPlot(plot);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(20, 10, 20, 10);
    outer->setSpacing(0);
    outer->addWidget(container);
    auto *column = new QVBoxLayout(container);
    column->setSpacing(10);
    column->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(10, 10, 20, 0);
    menuButton1->setObjectName(QStringLiteral("menuButton1"));
    menuButton1->setToolTip(tr("更多"));
    menuButton1->setIcon(prefixIcon("menu1"));
    menuButton1->setIconSize(QSize(20, 20));
    menuButton2->setObjectName(QStringLiteral("menuButton2"));
    menuButton2->setToolTip(tr("曲线操作"));
    menuButton2->setIcon(prefixIcon("menu2"));
    for (QToolButton *button : {menuButton1, menuButton2}) {
        button->setAccessibleName(button->toolTip());
        button->setMinimumSize(30, 30);
        button->setMaximumSize(50, 50);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        // The style is bound to the object name, so the names must be set before this loop.
        button->setStyleSheet(QStringLiteral("QToolButton#%1{border:1px;border-radius:10px;border-color:%2;"
                                             "background-color:%3;color:#ffffff;}QToolTip{font:12pt}")
                                  .arg(button->objectName(), themeColorHex(3), themeColorHex(12)));
    }
    top->addWidget(menuButton1, 100);
    top->addStretch(1279);
    top->addWidget(menuButton2, 70);
    column->addLayout(top, 70);
    auto *plotBox = new QHBoxLayout;
    plotBox->setContentsMargins(0, 0, 30, 30);
    plotBox->addWidget(plot);
    column->addLayout(plotBox, 1038);

    auto *bar = new QHBoxLayout(operations);
    bar->setSpacing(40);
    bar->setContentsMargins(30, 0, 0, 0);
    // Building the buttons from the table keeps operationButtons in table order, which the
    // numbered access depends on.
    for (const OperationButton &op : kOperations) {
        auto *button = new QToolButton(operations);
        button->setIcon(prefixIcon(op.icon));
        button->setToolTip(tr(op.tip));
        button->setStyleSheet(QStringLiteral("QToolButton{background:transparent;}QToolTip{font:12pt}"));
        connect(button, SIGNAL(clicked()), this, op.slot, Qt::QueuedConnection);
        bar->addWidget(button, 60);
        operationButtons << button;
    }
    bar->addStretch(550);
    // The bar starts hidden and without size; menu1Clicked() gives it its geometry.
    operations->setGeometry(0, 0, 0, 0);
    operations->hide();
    operationsAnimation->setDuration(10);
    operationsAnimation->setEasingCurve(QEasingCurve::InOutQuad);

    setUpConsultTable(consultButton, consultTable);
    formulaLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    formulaLabel->setStyleSheet(QStringLiteral("background:transparent;"));
    formulaLabel->hide();
    // The curve list drops down under the second menu button and closes
    // like a menu.
    setWidget->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setWidget->hide();

    // Queued, so the slots run from the event loop after the emitting widget has finished its own
    // event handling. The curve list's connections further down use the default type and run
    // directly inside its signals.
    connect(legend, SIGNAL(legendCheck(QVariant, bool)), this, SLOT(legendCheck(QVariant, bool)),
            Qt::QueuedConnection);
    connect(legend, SIGNAL(addGraph()), this, SIGNAL(drawRequest()), Qt::QueuedConnection);
    connect(plot, SIGNAL(selectAreaFinish()), this, SLOT(selectAreaFinish()), Qt::QueuedConnection);
    connect(plot, SIGNAL(manualGraphFinish(QMap<double, double>)), this,
            SLOT(manualGraphFinish(QMap<double, double>)), Qt::QueuedConnection);
    connect(consultButton, SIGNAL(clicked()), this, SLOT(consultTableShow()), Qt::QueuedConnection);
    connect(menuButton1, SIGNAL(clicked()), this, SLOT(menu1Clicked()), Qt::QueuedConnection);
    connect(menuButton2, SIGNAL(clicked()), this, SLOT(menu2Clicked()), Qt::QueuedConnection);
    connect(setWidget, SIGNAL(readCurveData(QString)), this, SLOT(readCurveData(QString)));
    connect(setWidget, SIGNAL(deleteCurve(QString)), this, SLOT(deleteCurve(QString)));
    connect(setWidget, SIGNAL(curveFitting(QString, FITTING)), this, SLOT(curveFitting(QString, FITTING)));
    connect(setWidget, SIGNAL(curvePropertyChange(QString, curveParts, curvePartsProerty)), this,
            SLOT(curvePropertyChange(QString, curveParts, curvePartsProerty)));
    connect(setWidget, SIGNAL(curveListViewSelect(QModelIndex)), this, SLOT(curveListViewSelect(QModelIndex)));
}

// Chooses a colour from those the curves use now, the one given last and the plot's ground, then
// stores its index. Because `lastColor` feeds the next choice, each call changes the outcome of
// the one after it.
int chartWidget::nextColorIndex()
{
    QList<QColor> taken;
    for (const SharedKeyGraph *graph : std::as_const(graphs))
        taken << graph->pen().color();
    const QColor colour =
        drawCurveColour(drawnCurvePalette(), taken, curveColorMap.value(lastColor), kPlotGround, random);
    // The map is searched backwards by colour; a colour missing from it would give the default
    // key.
    lastColor = curveColorMap.key(colour);
    return lastColor;
}

// Adds a drawn curve, or replaces the one with the same key. The key comes from the request, so
// drawing the same request again swaps the graph instead of adding a second one.
void chartWidget::drawPlot(drawStruct request)
{
    const QString key = drawGraphCurveKey(request);
    const QString name = drawDefaultCurveName(request);
    const bool replacing = graphs.contains(key);
    if (replacing) {
        // Taken out before the new colour is chosen, so the old curve's colour no longer counts as
        // in use. removeGraph() also deletes the graph, which is why take() drops the pointer from
        // the map in the same step.
        plot->removeGraph(graphs.take(key));
    }
    const QColor colour = curveColorMap.value(nextColorIndex());
    // The constructor registers the graph with the plot that owns the axes, and that plot then
    // owns it. No addGraph() call is needed.
    auto *graph = new SharedKeyGraph(plot->xAxis, plot->yAxis);
    graph->setName(name);
    graph->setPen(QPen(colour));
    graph->setLineStyle(request.showLine ? QCPGraph::lsLine : QCPGraph::lsNone);
    QCPScatterStyle scatter(request.showPoints ? QCPScatterStyle::ssDisc : QCPScatterStyle::ssNone, 3);
    scatter.setPen(QPen(colour));
    graph->setScatterStyle(scatter);
    setMapPoints(graph, request.points);
    shareKeys(graph);
    // The properties travel with the graph: the names and units feed the axis titles, and all six
    // go into the document.
    graph->setProperty("xName", QString::fromStdString(request.xVar.name));
    graph->setProperty("xUnit", QString::fromStdString(request.xVar.unit));
    graph->setProperty("yName", QString::fromStdString(request.yVar.name));
    graph->setProperty("yUnit", QString::fromStdString(request.yVar.unit));
    graph->setProperty("xvarName", QString::fromStdString(request.xVar.varName));
    graph->setProperty("yvarName", QString::fromStdString(request.yVar.varName));
    // The style numbers are QCustomPlot's own enum values, 5 for a disc, 1 for a joined line and 0
    // for none. overlay() and curvePropertyChange() cast them straight back, so they must keep
    // matching.
    const curvePartsProerty points{request.showPoints, 3, 0, colour, curveStyle(request.showPoints ? 5 : 0)};
    const curvePartsProerty line{request.showLine, 1, 0, colour, curveStyle(request.showLine ? 1 : 0)};
    graph->setProperty("pointProerty", QVariant::fromValue(points));
    graph->setProperty("lineProerty", QVariant::fromValue(line));
    graphs.insert(key, graph);
    // A replaced curve keeps its legend and list entries, which are updated in place.
    if (replacing) {
        legend->updateLegendItem(key, name, colour);
        setWidget->updateCurveItem(key, points, line);
    } else {
        // Mind the argument order: the adding calls take the name first and the updating calls the
        // key. Both are strings, so a swap would compile.
        legend->addLegendItem(name, key, colour, true);
        setWidget->addCurveItem(name, points, line, key);
    }

    rescaleAxisByRule(plot->xAxis, true);
    rescaleAxisByRule(plot->yAxis, true);
    plot->replot(QCustomPlot::rpQueuedReplot);
    // Comes after the graph is in the map, since the consult table and the axis titles are both
    // rebuilt from all the graphs.
    refreshConsultTable();
    updateAxisTitles();
}

// Rebuilt from every curve at each change rather than adjusted. Fitted and copied curves carry
// none of these properties and contribute empty values.
void chartWidget::updateAxisTitles()
{
    QList<AxisTexts> texts;
    for (QCPGraph *graph : std::as_const(graphs))
        texts << AxisTexts{graph->property("xName"), graph->property("xUnit"), graph->property("yName"),
                           graph->property("yUnit")};
    setAxisTitles(plot, texts);
}

// ---------------------------------------------------------------- fits and derived curves

QMap<double, double> chartWidget::sourcePoints(SharedKeyGraph *graph) const
{
    const auto points = graph->points();
    // An open selection limits a fit to the points inside it. If it holds none of this curve's
    // points, the whole curve is used, so a curve with points never gives an empty source.
    if (plot->isSelectAreaOpen()) {
        const QMap<double, double> selected = plot->setSelectedValueRange(*points);
        if (!selected.isEmpty())
            return selected;
    }
    return keyValueMap(*points);
}

// Offers the keys of each other curve to this one. The graph may already be in the map or not yet,
// hence the comparison with itself.
void chartWidget::shareKeys(SharedKeyGraph *graph) const
{
    for (SharedKeyGraph *other : graphs)
        if (other != graph)
            graph->shareKeysOf(*other);
}

// One more than the highest number in use. With curves 1, 2 and 3, deleting 2 makes the next one
// 4, while deleting 3 makes it 3 again; a number in use is never given twice, so the key "fit"
// plus number stays unique.
int chartWidget::nextFitNumber() const
{
    return fitNumbers.isEmpty() ? 1 : fitNumbers.lastKey() + 1;
}

// Dispatches an operation of the curve list. The enum value doubles as the kind number that names
// the new curve and is stored as its lineType.
void chartWidget::curveFitting(QString key, FITTING fit)
{
    SharedKeyGraph *graph = graphs.value(key);
    if (!graph)
        return;
    // Shared ending of the three computed fits: a usable result becomes a curve, any other opens
    // the warning box.
    const auto fitted = [this](const FittedCurve &curve, int kind) {
        if (curve.ok)
            addFitGraph(curve.points, derivedKindText(kind), kind, curve.formula);
        else
            warnFitFailure(window()->windowTitle());
    };
    switch (fit) {
    case LT_LINE:
        fitted(straightLineFit(sourcePoints(graph)), fit);
        return;
    case LT_PARABOLA:
        fitted(parabolaFit(sourcePoints(graph), plot->width()), fit);
        return;
    case LT_RECIPROCAL:
        fitted(reciprocalFit(sourcePoints(graph)), fit);
        return;
    case LT_INTEGRAL:
        // The area is no entry in `graphs`, so it gets no legend or list entry and no row in the
        // consult table. A second integral reuses the same graph and label.
        showArea(plot, areaGraph, areaLabel, sourcePoints(graph), key);
        return;
    case LT_CANCEL_INTEGRAL:
        hideArea(plot, areaGraph, areaLabel);
        return;
    case LT_DERIVATIVE: {
        const QMap<double, double> d = derivativeCurve(sourcePoints(graph));
        // An empty derivative adds no curve and, unlike a failed fit, shows no warning.
        if (!d.isEmpty())
            addFitGraph(d, derivedKindText(fit), fit, QString());
        return;
    }
    case LT_OVERLAY:
        overlay(key, graph);
        return;
    default:
        // Adds the named curve without points; an operation that is neither handled above nor a
        // placeholder does nothing.
        if (isPlaceholderKind(fit))
            addFitGraph({}, derivedKindText(fit), fit, QString());
        return;
    }
}

// Registers a derived curve everywhere a drawn one is registered, plus in fitNumbers, from which
// the next number is taken. The axes are not rescaled, so the view stays where the user left it.
void chartWidget::addFitGraph(const QMap<double, double> &points, const QString &kindText, int kind,
                              const QString &formula)
{
    const int m = nextFitNumber();
    const QString key = QStringLiteral("fit%1").arg(m);
    const QString name = derivedCurveName(kindText, m);
    const QColor red(255, 0, 0);
    auto *graph = new SharedKeyGraph(plot->xAxis, plot->yAxis);
    graph->setName(name);
    // A lineType other than 0 marks the curve as derived: overlay() refuses to copy it, and
    // documentLines() turns it into the line kind.
    graph->setProperty("lineType", kind);
    // curveListViewSelect() reads this property to show the formula.
    if (!formula.isEmpty())
        graph->setProperty("fitFormula", formula);
    // These records describe the pen, line and scatter style set below. They have to agree,
    // because the curve list and the document work from the records and the plot from the styles.
    const curvePartsProerty pointPart{false, 3, 1, red, curveStyle(0)};
    const curvePartsProerty linePart{true, 2, 1, red, curveStyle(1)};
    graph->setProperty("pointProerty", QVariant::fromValue(pointPart));
    graph->setProperty("lineProerty", QVariant::fromValue(linePart));
    graph->setPen(QPen(red, 2));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 3));
    setMapPoints(graph, points);
    shareKeys(graph);
    graphs.insert(key, graph);
    fitNumbers.insert(m, graph);
    legend->addLegendItem(name, key, red, true);
    setWidget->addCurveItem(name, pointPart, linePart, key);
    plot->replot(QCustomPlot::rpRefreshHint);
}

// Copies a drawn curve as a curve of its own, with all its points even while an area is selected.
// The copy shares the fit numbering, so its key has the same "fit" form.
void chartWidget::overlay(const QString &sourceKey, SharedKeyGraph *source)
{
    // A drawn curve has no such property, and an invalid QVariant converts to 0.
    if (source->property("lineType").toInt() != 0)
        return; // derived curves are not copied
    const int m = nextFitNumber();
    const QString key = QStringLiteral("fit%1").arg(m);
    // Counted per source name from 1: copies of "A" are "A_1", "A_2" and so on. Deleting a copy
    // does not lower the counter, so its suffix is not used again.
    const int c = ++overlayCounters[source->name()];
    const QString name = QStringLiteral("%1_%2").arg(source->name()).arg(c);
    // The look as the curve list holds it.
    qCDebug(lcQuorCharts) << "setWidget->item(key);" << sourceKey;
    const QStandardItem *item = setWidget->item(sourceKey);
    if (!item)
        return;
    const curvePartsProerty points = item->data(chartSetWidget::PointRole).value<curvePartsProerty>();
    const curvePartsProerty line = item->data(chartSetWidget::LineRole).value<curvePartsProerty>();
    auto *graph = new SharedKeyGraph(plot->xAxis, plot->yAxis);
    graph->setName(name);
    graph->setProperty("lineType", int(LT_OVERLAY));
    graph->setProperty("pointProerty", QVariant::fromValue(points));
    graph->setProperty("lineProerty", QVariant::fromValue(line));
    // The pen, line and scatter styles are rebuilt from the two records, because a new graph
    // starts with default styles. A hidden part gets style 0, which is none in both enums.
    graph->setPen(QPen(line.color, line.size));
    graph->setLineStyle(QCPGraph::LineStyle(line.show ? line.style.value() : 0));
    QCPScatterStyle scatter(QCPScatterStyle::ScatterShape(points.show ? points.style.value() : 0), points.size);
    scatter.setPen(QPen(points.color));
    graph->setScatterStyle(scatter);
    // Takes the source's keys as they are, so the search through the other curves with shareKeys()
    // is not needed.
    graph->setPoints(source->keys(), source->values());
    graphs.insert(key, graph);
    fitNumbers.insert(m, graph);
    legend->addLegendItem(name, key, line.color, true);
    setWidget->addCurveItem(name, points, line, key);
    plot->replot(QCustomPlot::rpRefreshHint);
}

void chartWidget::curveListViewSelect(const QModelIndex index)
{
    // The list model keeps the curve's key under this role.
    const QString key = index.data(Qt::UserRole + 1).toString();
    qCDebug(lcQuorCharts) << "curveListViewSelect:" << key;
    QCPGraph *graph = graphs.value(key);
    if (!graph)
        return;
    // A curve without a formula gives an empty text, which replaces the formula of the curve
    // selected before.
    const QString text = graph->property("fitFormula").toString();
    qCDebug(lcQuorCharts) << "fitFormula:" << text;
    showFormula(text);
}

// Serves both the fit formulas and the result of a hand-drawn line, so the later text replaces the
// earlier.
void chartWidget::showFormula(const QString &text)
{
    formulaLabel->setText(text);
    const QRect r = plot->axisRect()->rect();
    const QPoint origin = plot->mapTo(this, QPoint(0, 0));
    // Sets the text in by half the margin left beside 1288/1343 of the axis rectangle: a rectangle
    // 1343 wide leaves 55, so the label starts 27 to the right of its left edge. The origin
    // converts plot coordinates to those of this widget, the label's parent.
    const int x = origin.x() + r.left() + (r.width() - int(r.width() / 1343.0 * 1288)) / 2;
    formulaLabel->setGeometry(x, PtForPx::ptToPxY(60), formulaLabel->fontMetrics().boundingRect(text).width() + 10,
                              qMax(1, plot->height() / 14));
    formulaLabel->show();
    formulaLabel->raise();
}

void chartWidget::readCurveData(QString key)
{
    SharedKeyGraph *graph = graphs.value(key);
    if (!graph)
        return;
    // Shows all points of the curve, whether or not an area is selected. Points with equal keys
    // collapse into one.
    curveDataViewBox::exec(graph->name(), keyValueMap(*graph->points()), this);
}

// Removes a curve from every place that knows it. Taking it out of the map first means the
// refreshes at the end no longer see it.
void chartWidget::deleteCurve(QString key)
{
    SharedKeyGraph *graph = graphs.take(key);
    if (!graph)
        return;
    // fitNumbers is keyed by number, so the entry is found by its pointer. A drawn curve has none
    // and the loop ends without a match.
    for (auto it = fitNumbers.begin(); it != fitNumbers.end(); ++it) {
        if (it.value() == graph) {
            fitNumbers.erase(it);
            break;
        }
    }
    // Only the area under this very curve is hidden; one that belongs to another curve stays.
    if (areaGraph && areaGraph->property("key").toString() == key) {
        areaGraph->setVisible(false);
        if (areaLabel)
            areaLabel->hide();
    }
    // Deletes the graph, so everything that compares or reads the pointer has to come before this
    // line.
    plot->removeGraph(graph);
    setWidget->removeCurveItem(key);
    legend->removeLegendItem(key);
    plot->replot(QCustomPlot::rpQueuedReplot);
    refreshConsultTable();
    updateAxisTitles();
}

// Applies a change from the curve list to the graph and stores the record again, so that later
// copies and the saved document show the same look.
void chartWidget::curvePropertyChange(QString key, curveParts part, curvePartsProerty property)
{
    QCPGraph *graph = graphs.value(key);
    if (!graph)
        return;
    // A smoothness of -1 says "unchanged": the stored part keeps its own.
    if (property.smoothness < 0)
        property.smoothness = partOf(graph, part == curvePoint ? "pointProerty" : "lineProerty").smoothness;
    if (part == curvePoint) {
        qCDebug(lcQuorCharts) << "curvePropertyChange1";
        // Starts from the present scatter style, so that whatever the record does not describe is
        // kept while the points are shown.
        QCPScatterStyle scatter = graph->scatterStyle();
        if (property.show) {
            scatter.setShape(QCPScatterStyle::ScatterShape(property.style.value()));
            scatter.setSize(property.size);
            scatter.setPen(QPen(property.color));
        } else {
            scatter = QCPScatterStyle(QCPScatterStyle::ssNone, 0);
        }
        graph->setScatterStyle(scatter);
        graph->setProperty("pointProerty", QVariant::fromValue(property));
    } else if (part == curveLine) {
        qCDebug(lcQuorCharts) << "curvePropertyChange2";
        // When hidden, the line keeps its old pen and loses only its line style. The new colour
        // still reaches the legend and the stored record.
        if (property.show) {
            graph->setPen(QPen(property.color, property.size));
            graph->setLineStyle(QCPGraph::LineStyle(property.style.value()));
        } else {
            graph->setLineStyle(QCPGraph::lsNone);
        }
        legend->updateLegendItem(key, graph->name(), property.color);
        graph->setProperty("lineProerty", QVariant::fromValue(property));
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void chartWidget::legendCheck(QVariant v, bool state)
{
    // Unchecking only hides the curve: it keeps its key, colour and list entry, and
    // refreshConsultTable() skips it while it is hidden.
    if (QCPGraph *graph = graphs.value(v.toString())) {
        graph->setVisible(state);
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
}

// ---------------------------------------------------------------- consult table and hand line

void chartWidget::collapseConsultButton()
{
    ::collapseConsultButton(consultButton, legend->foldButtonWidget()->size(), width(), 4,
                            legend->y() + legend->height());
}

void chartWidget::selectAreaFinish()
{
    // The first finished selection brings up the button. It has to be visible before the refresh
    // below, which does nothing while it is hidden.
    if (consultButton->isHidden()) {
        collapseConsultButton();
        consultButton->show();
    }
    refreshConsultTable();
}

// Toggles between the open table and the collapsed button. Both are placed from the legend's
// current bottom edge, so they follow its folding only from the next call on.
void chartWidget::consultTableShow()
{
    const int b = legend->y() + legend->height();
    if (consultTable->isHidden()) {
        openConsultTable(consultButton, consultTable, width(), b);
        refreshConsultTable();
    } else {
        consultTable->hide();
        collapseConsultButton();
    }
}

// Rebuilds the table from the visible curves. The button's visibility stands for "an area has been
// selected", which lets drawPlot() and deleteCurve() call this without checking the mode.
void chartWidget::refreshConsultTable()
{
    if (consultButton->isHidden())
        return;
    QList<ConsultCurve> selected;
    for (SharedKeyGraph *graph : std::as_const(graphs)) {
        if (!graph->visible())
            continue;
        ConsultCurve c;
        c.name = graph->name();
        // The kind is left at 0, so every row gets maximum, minimum, spread and average, and no
        // note lines arise. A curve with no points in the selection gets no row.
        c.points = plot->setSelectedValueRange(*graph->points()); // the plain row kind
        selected << c;
    }
    fillConsultTable(consultTable, evaluateConsultTable(selected));
}

// Clears the previous text first, so a stroke of fewer than two points leaves no old result on
// display.
void chartWidget::manualGraphFinish(QMap<double, double> data)
{
    formulaLabel->setText(QString());
    if (data.size() < 2)
        return;
    const QString text = lineTypeChartWidget::handLineText(data);
    qCDebug(lcQuorCharts) << "lineTypeWidget::manualGraphFinish" << text;
    showFormula(text);
}

// ---------------------------------------------------------------- operations

void chartWidget::menu1Clicked()
{
    // Slides the operation bar out from beside the first menu button, or back in. Positions are
    // computed at each click because they depend on the current layout.
    const QRect b1 = menuButton1->geometry();
    const QRect start = operations->geometry();
    const QRect closed(b1.x() + 5, b1.y(), 0, b1.height());
    // With the first button at x = 10 and 30 wide and the second at x = 900, the bar starts at 40
    // and is 900 - 10 - 30 - 30 = 830 wide, ending 30 before the second button.
    const QRect open(b1.right() + 1, b1.y(), menuButton2->x() - b1.x() - b1.width() - 30, b1.height());
    operationsAnimation->stop();
    // Closing starts from the bar's present geometry, so a click during the opening turns it round
    // where it is. Opening starts from zero width.
    operationsAnimation->setStartValue(operationsOpen ? start : closed);
    operationsAnimation->setEndValue(operationsOpen ? closed : open);
    // Shown before the animation starts, as it begins hidden. Closing does not hide it again but
    // shrinks it to zero width.
    operations->show();
    operations->raise();
    operationsAnimation->start();
    operationsOpen = !operationsOpen;
}

void chartWidget::menu2Clicked()
{
    // A container 1483 wide gives a list 251 wide; at 900 the share would be 152, so the minimum
    // of 166 applies.
    const int w = qMax(166, int(container->width() / 1483.0 * 251));
    // The list is a popup window and needs screen coordinates. Its right edge is lined up with
    // that of the button, and its height reaches to the container's bottom.
    const QPoint corner = menuButton2->mapToGlobal(QPoint(menuButton2->width(), menuButton2->height()));
    setWidget->setGeometry(corner.x() - w, corner.y(), w,
                           qMax(1, container->height() - menuButton2->y() - menuButton2->height()));
    setWidget->show();
    setWidget->raise();
}

// `n` counts from 1, as in the curveOperate slots.
void chartWidget::setOperationIcon(int n, bool active)
{
    const OperationButton &op = kOperations[n - 1];
    // Tests the first character of the name, so an entry with an empty active icon keeps its
    // normal one.
    operationButton(n)->setIcon(prefixIcon(active && *op.activeIcon ? op.activeIcon : op.icon));
}

// Leaves the mode whether or not it was on, which is why the other modes call it unconditionally.
// The consult button goes too, so the next selection starts collapsed. The replot is left to the
// caller.
void chartWidget::endAreaSelection()
{
    areaSelectionOn = false;
    plot->closeSelectArea();
    setOperationIcon(4, false);
    consultButton->hide();
    consultTable->hide();
}

// Hides the formula label as well, and as that label is shared, a fit formula on display
// disappears with it.
void chartWidget::endHandDrawing()
{
    handDrawingOn = false;
    plot->closeManualGraph();
    setOperationIcon(6, false);
    formulaLabel->hide();
}

// Like the other two endings it may be called while the mode is off, and it leaves the replot to
// the caller.
void chartWidget::endCursorLines()
{
    cursorLinesOn = false;
    plot->hideCursorLines();
    setOperationIcon(3, false);
}

void chartWidget::curveOperate1()
{
    QList<QPair<double, double>> ranges;
    // The first pair is the x range and the second the y range. A cancelled dialog, or fewer than
    // two pairs, leaves the axes alone.
    if (!plotRangSetBox::exec(ranges, this) || ranges.size() < 2)
        return;
    plot->xAxis->setRange(ranges.at(0).first, ranges.at(0).second);
    plot->yAxis->setRange(ranges.at(1).first, ranges.at(1).second);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Brings all curves back into view. Without a single point there is nothing to scale to, and the
// ranges stay.
void chartWidget::curveOperate2()
{
    bool anyPoints = false;
    for (SharedKeyGraph *graph : std::as_const(graphs))
        anyPoints = anyPoints || graph->pointCount() > 0;
    if (!anyPoints)
        return;
    rescaleAxisByRule(plot->xAxis, true);
    rescaleAxisByRule(plot->yAxis, true);
    const QCPRange r = plot->yAxis->range();
    // Adds half the height above and below, which doubles the range: 0 to 10 becomes -5 to 15.
    plot->yAxis->setRange(r.lower - r.size() / 2, r.upper + r.size() / 2);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Each of the three mode slots ends the other two before it turns its own flag on, so at most one
// mode is active and at most one mode button shows its active icon.
void chartWidget::curveOperate3()
{
    if (cursorLinesOn) {
        endCursorLines();
    } else {
        endAreaSelection();
        endHandDrawing();
        cursorLinesOn = true;
        plot->showCursorLines();
        setOperationIcon(3, true);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Toggles the area selection, which also decides the source points of the fits and is required by
// curveOperate5(). The consult button appears only when a selection is finished.
void chartWidget::curveOperate4()
{
    if (areaSelectionOn) {
        endAreaSelection();
    } else {
        endCursorLines();
        endHandDrawing();
        areaSelectionOn = true;
        plot->openSelectArea();
        setOperationIcon(4, true);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void chartWidget::curveOperate5()
{
    // The selection supplies the key range to delete, so without that mode the user is told to
    // select an area first.
    if (!areaSelectionOn) {
        QMessageBox box(QMessageBox::Information, tr("提示"), tr("请先选择删除区域"), QMessageBox::NoButton);
        box.setObjectName(QStringLiteral("deleteAreaMissing"));
        box.addButton(tr("确定"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    const QCPRange range = plot->selectAreaKeyRange();
    // Applies to each curve in the map, including derived ones and those hidden through the
    // legend. nextafter() moves the upper bound up by one representable number, so a point exactly
    // on the selection's edge lies below the bound.
    for (SharedKeyGraph *graph : std::as_const(graphs))
        graph->removeKeysIn(range.lower, std::nextafter(range.upper, INFINITY));
    // A second loop, because keys can be compared between curves only when all of them have lost
    // their points.
    for (SharedKeyGraph *graph : std::as_const(graphs))
        shareKeys(graph); // curves that shared their keys share them again
    plot->replot(QCustomPlot::rpRefreshHint);
}

// Toggles hand drawing. The finished stroke arrives in manualGraphFinish(), which writes the
// result into the formula label.
void chartWidget::curveOperate6()
{
    if (handDrawingOn) {
        endHandDrawing();
    } else {
        endAreaSelection();
        endCursorLines();
        handDrawingOn = true;
        plot->openManualGraph();
        setOperationIcon(6, true);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// ---------------------------------------------------------------- document and layout

DocumentPlot chartWidget::documentPlot() const
{
    DocumentPlot object;
    setDocumentAxes(object, plot);
    return object;
}

// Writes one record per curve, derived curves and hidden ones included. The look comes from the
// stored records and not from the pens, so a hidden part keeps its size and colour.
QList<DocumentLine> chartWidget::documentLines() const
{
    QList<DocumentLine> lines;
    for (auto it = graphs.cbegin(); it != graphs.cend(); ++it) {
        const SharedKeyGraph *graph = it.value();
        const curvePartsProerty points = partOf(graph, "pointProerty");
        const curvePartsProerty line = partOf(graph, "lineProerty");
        DocumentLine object;
        object.pageId = {QStringLiteral("table_plot")};
        object.plotId = {QStringLiteral("0")};
        object.lineId = {it.key()};
        object.lineName = graph->name();
        // A drawn curve has no lineType and passes 0.
        object.lineKind = documentLineKind(graph->property("lineType").toInt());
        setDocumentLook(object, {points.show, points.size, points.style.value(), points.color},
                        {line.show, line.size, line.style.value(), line.color});
        // Derived curves carry no names or units, so these fields come out empty for them.
        object.xAxisName = graph->property("xName").toString();
        object.xAxisUnit = graph->property("xUnit").toString();
        object.xAxisVarColumn = graph->property("xvarName").toString();
        object.yAxisName = graph->property("yName").toString();
        object.yAxisUnit = graph->property("yUnit").toString();
        object.yAxisVarColumn = graph->property("yvarName").toString();
        object.lineSmoothLevel = points.smoothness;
        object.data = documentPoints(*graph->points());
        lines.append(std::move(object));
    }
    return lines;
}

// Places the legend over the plot, as it belongs to no layout and would not move by itself.
void chartWidget::layoutChildren()
{
    const QPoint origin = plot->mapTo(this, QPoint(0, 0));
    // The same distance is kept on both sides: with e = 60 in a widget 1000 wide the legend gets
    // 880. In a very narrow widget the width stops at 0.
    const int e = origin.x() + plot->axisRect()->left() + plot->yAxis->padding() + PtForPx::ptToPxX(10);
    legend->setGeometry(e, origin.y() + 10, qMax(0, width() - 2 * e),
                        legend->isExpanded() ? PtForPx::ptToPxY(80) : PtForPx::ptToPxY(40));
    legend->raise();
}

void chartWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

// Repeated on showing, because the layout may settle the plot's position only then and the legend
// is placed from it.
void chartWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    layoutChildren();
}
