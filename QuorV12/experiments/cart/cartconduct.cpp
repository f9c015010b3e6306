/*
 * Builds the shared look of the cart windows, puts numbers into cells and plots, reads typed ones,
 * fits evaluation lines and sends a window's measuring set-up. Buttons, labels, inputs and live
 * bars come back without a parent, for the calling window to place. The cell functions rely on
 * fillCartCells having made the items, and keep each shown number beside its text. Several plot
 * functions address graphs by index, so the order in which a window adds its graphs matters. For a
 * measurement, cartSetupOf finds the set-up by window id and prepareCart turns it into one
 * runPreparation chain.
 */
#include "cartconduct.h"

#include "cartpicture.h"
#include "cartrecords.h"
#include "experimentwidget.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "dialogs/readableplaceholder.h"
#include "experiments/kit/plotranges.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/typednumbers.h"
#include "shell/base/sharedtables.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace {

const QString kIconFolder = QStringLiteral(":/new/movira/");
constexpr int kCartForceSensor = 147;
constexpr int kLiveDisplayDelayMs = 800;
// How far the fitted line runs past the outermost points, in key spans.
constexpr double kFitReach = 5000;

// The same colour as #146698 in kHeaderStyle; paintCornerButton fills with it, so the two have to
// change together or the corner stands out from the headers.
const QColor kHeaderColour(0x14, 0x66, 0x98);
const QString kHeaderStyle = QStringLiteral(
    "QHeaderView::section{border-style: solid; border-width: 1px;border-color:#ffffff;background-color:#146698;"
    "color: white;gridline-color:rgb(255, 255, 255);};");
const QString kTableStyle = QStringLiteral(
    "QTableWidget{background-color:#C8D5E8;alternate-background-color:#E5EAF5;}"
    "QTableWidget::item{border:1px solid #ffffff;}"
    "QTableWidget::item:selected{background-color:#75B6E0;color:#000000;}"
    "QScrollBar:vertical{width:8px;}");

// The first-show set-up of every cart window.
const cartSetup kSetups[] = {
    {4005, {0, 0, 2, 0, 0x20, 0x00, 0x22, 0x00}, 0, true},
    {4006, {0, 0, 2, 0, 0x01, 0x01, 0x23, 0x00}, 10, true},
    {4007, {0, 0, 2, 0, 0x00, 0x01, 0x22, 0x00}, 0, true},
    {4008, {50, 1, 1, 0, 0x20, 0x00, 0x21, 0x00}, 50, false},
    {4009, {0, 0, 2, 0, 0x00, 0x00, 0x02, 0x00}, 0, true},
    {4010, {0, 0, 2, 0, 0x20, 0x00, 0x22, 0x00}, 0, true},
    {4011, {0, 0, 2, 0, 0x00, 0x00, 0x02, 0x00}, 0, true},
    {4012, {0, 0, 2, 0, 0x00, 0x00, 0x02, 0x00}, 0, true},
    {5001, {0, 0, 2, 0, 0x20, 0x00, 0x22, 0x00}, 0, true},
    {5002, {0, 0, 2, 0, 0x00, 0x00, 0x22, 0x00}, 0, true}, // the last word 0x01 with the launcher
    {5003, {0, 0, 2, 0, 0x21, 0x01, 0x23, 0x00}, 10, true},
    {5004, {0, 0, 2, 0, 0x21, 0x01, 0x23, 0x00}, 10, true},
    {5005, {0, 0, 2, 0, 0x00, 0x01, 0x23, 0x00}, 1, true},
    {5006, {0, 0, 2, 0, 0x00, 0x00, 0x22, 0x00}, 0, true},
};

} // namespace

void setCartFont(QWidget *widget, int points)
{
    // Starts from the widget's present font, so weight and slant survive; only family and size
    // change.
    QFont font = widget->font();
    font.setFamily(uiFontFamily);
    font.setPointSize(points);
    widget->setFont(font);
    widget->setProperty("InitFontPointSize", points);
}

void setCartIcon(QAbstractButton *button, const QString &name)
{
    setPicture(button, kIconFolder + name);
}

QHBoxLayout *addCartToolbar(QStackedWidget *stack, int spacing, const QMargins &margins)
{
    auto *toolbar = new QWidget;
    // The stack takes ownership and numbers its pages in the order of these calls.
    stack->addWidget(toolbar);
    toolbar->setStyleSheet(QStringLiteral("background-color:transparent;"));
    auto *row = new QHBoxLayout(toolbar);
    row->setSpacing(spacing);
    row->setContentsMargins(margins);
    return row;
}

QToolButton *cartToolButton(const QString &caption, const QString &icon)
{
    auto *button = new QToolButton;
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(60, 60));
    // The unscaled size, kept as setCartFont keeps the point size; it has to equal the size set
    // above.
    button->setProperty("InitIconSize", QSize(60, 60));
    setCartFont(button, 11);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    button->setStyleSheet(QStringLiteral("QToolButton{border:none;color:#ffffff;background-color:transparent;}"));
    setCartIcon(button, icon);
    return button;
}

QToolButton *cartSwitchButton(const QString &caption, int points)
{
    auto *button = new QToolButton;
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setCartFont(button, points);
    // Starts in the unselected look; the page shown first needs cartSwitchStyle(true) from its
    // window.
    button->setStyleSheet(cartSwitchStyle(false));
    return button;
}

QString cartSwitchStyle(bool selected)
{
    // Both looks have a 2 px border, so a switch keeps its size when its page is chosen.
    return selected ? QStringLiteral("border-style: solid; border-width: 2px;border-color:#ffffff;"
                                     "background-color:#ffffff;color:#808080;")
                    : QStringLiteral("border-style: solid;border-width: 2px;border-color:#ffffff;"
                                     "background-color:#C0C0C0;color:#808080;");
}

QWidget *cartPlotColumn(QLayout *switches, QWidget *stack)
{
    auto *column = new QWidget;
    auto *rows = new QVBoxLayout(column);
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(switches, 1);
    rows->addWidget(stack, 20);
    return column;
}

QLabel *cartLabel(const QString &text, int points, Qt::Alignment alignment, const QString &style)
{
    auto *label = new QLabel(text);
    setCartFont(label, points);
    // Vertical centring is added here, so callers pass the horizontal part only.
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (!style.isEmpty())
        label->setStyleSheet(style);
    return label;
}

QLineEdit *cartInput(const QString &placeholder, int points)
{
    auto *field = new QLineEdit;
    setReadablePlaceholder(field, placeholder);
    field->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#666666;"));
    field->setAlignment(Qt::AlignCenter);
    setCartFont(field, points);
    return field;
}

std::optional<double> cartPositiveNumber(const QLineEdit *field)
{
    const std::optional<double> number = typedNumberOrNone(field->text());
    // Zero is refused here, whereas cartMass accepts it.
    return number && *number > 0 ? number : std::nullopt;
}

std::optional<double> cartMass(const QLineEdit *field)
{
    const std::optional<int> grams = typedWholeNumberOrNone(field->text());
    return grams && *grams >= 0 ? std::optional<double>(*grams) : std::nullopt;
}

void dropZeroWhenFinished(QLineEdit *field)
{
    QObject::connect(field, &QLineEdit::editingFinished, field, [field] {
        const QString text = field->text();
        const std::optional<double> value = typedNumberOrNone(text);
        // "05" begins with 0 and has no point after it, so it is cleared; "0.5" has the point and
        // stays. "0.0" passes this test too, but goes because its value is 0. "-05" begins with
        // the sign and stays.
        const bool leadingZero =
            text.startsWith(QLatin1Char('0')) && !(text.size() > 1 && text.at(1) == QLatin1Char('.'));
        // clear() does not emit editingFinished, so the handler does not call itself again.
        // Handlers connected after it already find the field empty.
        if (value && (*value == 0 || leadingZero))
            field->clear();
    });
}

cartLiveBar makeCartLiveBar(const QString &caption, const QString &unit, int captionStretch, const QMargins &margins)
{
    // The braces follow the order of the struct's members: panel, caption, value, unit. The last
    // three have no parent until the row below, which is the panel's layout, takes them in.
    cartLiveBar bar{new QWidget, cartLabel(caption, 15, Qt::AlignRight), new QLineEdit,
                    cartLabel(unit, 15, Qt::AlignLeft)};
    bar.panel->setStyleSheet(QStringLiteral("background-color:#65AEDC;"));
    bar.value->setEnabled(false);
    bar.value->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#000000;"));
    bar.value->setAlignment(Qt::AlignCenter);
    bar.value->setText(cartNumber(0, 2));
    setCartFont(bar.value, 15);
    auto *row = new QHBoxLayout(bar.panel);
    row->setSpacing(5);
    row->setContentsMargins(margins);
    row->addWidget(bar.caption, captionStretch);
    row->addWidget(bar.value, 2);
    row->addWidget(bar.unit, 1);
    return bar;
}

void styleCartTable(QTableWidget *table)
{
    for (QHeaderView *header : {table->horizontalHeader(), table->verticalHeader()}) {
        header->setStyleSheet(kHeaderStyle);
        // Sets the mode of all sections at once, so fitCaptionRows has to run after this function
        // or its taller rows are stretched again.
        header->setSectionResizeMode(QHeaderView::Stretch);
        setCartFont(header, 13);
    }
    // The header keeps room for two lines: a long heading wraps onto the
    // second rather than running out of its narrower column on a 4:3 screen.
    table->horizontalHeader()->setMinimumHeight(50);
    // TextWordWrap belongs to another enum than the alignment flags, hence the explicit
    // conversion.
    table->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    table->setStyleSheet(kTableStyle);
    setCartFont(table, 12);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFocusPolicy(Qt::NoFocus);
}

void fitCaptionRows(QTableWidget *table)
{
    // Reads the captions as they are now, so they have to be in the table beforehand. Rows without
    // an item in column 0 are passed over.
    for (int row = 0; row < table->rowCount(); ++row)
        if (const QTableWidgetItem *caption = table->item(row, 0); caption && caption->text().contains(QLatin1Char('\n')))
            table->verticalHeader()->setSectionResizeMode(row, QHeaderView::ResizeToContents);
}

QAbstractButton *cartCornerButton(QTableWidget *table, const QString &caption, QObject *painter)
{
    // Qt offers no accessor for the corner button, so it is found as a button that is a direct
    // child of the table. The caller gets null if there is none.
    auto *corner = table->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    if (!corner)
        return nullptr;
    corner->setText(caption);
    // Qt does not draw the caption of this button, so `painter` has to pass its events on to
    // paintCornerButton for the text to appear.
    corner->installEventFilter(painter);
    return corner;
}

bool paintCornerButton(const QTableWidget *table, QObject *watched, QEvent *event)
{
    auto *corner = qobject_cast<QAbstractButton *>(watched);
    // The parent check tells the tables apart when one window filters the corner buttons of
    // several.
    if (event->type() != QEvent::Paint || !corner || corner->parent() != table)
        return false;
    // Drawn as the header sections beside it are: white on their blue, in
    // their font, a long caption on two lines.
    QPainter painter(corner);
    painter.fillRect(corner->rect(), kHeaderColour);
    painter.setPen(Qt::white);
    painter.setFont(table->horizontalHeader()->font());
    painter.drawText(corner->rect(), int(Qt::AlignCenter | Qt::TextWordWrap), corner->text());
    return true;
}

// Needs the table's row and column counts set first, and has to run before captions are written,
// since setItem() deletes the item it replaces. setCartCell, cartCellNumber and clearCartCells use
// the items without checking for null.
void fillCartCells(QTableWidget *table, std::initializer_list<int> totalRows)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::NoItemFlags);
            // An item without flags is drawn as disabled, in grey; the explicit black keeps it
            // readable.
            item->setForeground(Qt::black);
            if (std::find(totalRows.begin(), totalRows.end(), row) != totalRows.end())
                item->setBackground(QColor(245, 192, 157));
            table->setItem(row, column, item);
        }
    }
}

void setCartCell(QTableWidget *table, int row, int column, double value, int decimals)
{
    // The cut value is also the one stored: 1.239 with two decimals shows 1.23, and cartCellNumber
    // gives back 1.23. Results computed from cells therefore agree with what the user can
    // recalculate from the table.
    const double shown = experimentWidget::truncateDecimals(value, decimals);
    QTableWidgetItem *item = table->item(row, column);
    item->setText(shownNumber(shown, decimals));
    item->setData(Qt::UserRole, shown);
}

std::optional<double> cartCellNumber(const QTableWidget *table, int row, int column)
{
    const QVariant number = table->item(row, column)->data(Qt::UserRole);
    if (!number.isValid())
        return std::nullopt;
    return number.toDouble();
}

void clearCartCells(QTableWidget *table)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            table->item(row, column)->setText(QString());
            // The number has to go with the text, or cartCellNumber would still report it for a
            // cell that looks empty.
            table->item(row, column)->setData(Qt::UserRole, QVariant());
        }
    }
}

void styleCartPlot(CustomPlotEx *plot, const QString &keyLabel, const QString &valueLabel, const QCPRange &keys,
                   const QCPRange &values)
{
    plot->xAxis->setLabel(keyLabel);
    plot->yAxis->setLabel(valueLabel);
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        QFont label = axis->labelFont();
        label.setFamily(uiFontFamily);
        label.setPointSize(18);
        axis->setLabelFont(label);
        // QCustomPlot keeps a separate font for a selected axis label; without this the label
        // would change its look when clicked.
        axis->setSelectedLabelFont(label);
        QFont ticks = axis->tickLabelFont();
        ticks.setFamily(uiFontFamily);
        ticks.setPointSize(12);
        axis->setTickLabelFont(ticks);
        // These repeat the 18 and 12 points set above and have to change with them.
        axis->setProperty("InitLabelFontPointSize", 18);
        axis->setProperty("InitTickLabelFontPointSize", 12);
    }
    plot->xAxis->setRange(keys);
    plot->yAxis->setRange(values);
}

// The extern declaration in the header gives these constants external linkage; a const at this
// level would otherwise be visible in this file only.
const QColor kCartYellow(179, 134, 0);
const QColor kCartGreen(30, 150, 10);

SmoothGraph *addCartGraph(CustomPlotEx *plot, const QColor &colour, cartGraphStyle style, const QString &name)
{
    // The new graph takes the next free index, the one addRunPoint, keepAsPrevious and
    // fitStraightLine work with.
    SmoothGraph *graph = plot->addGraph();
    graph->setPen(QPen(colour, 1));
    graph->setLineStyle(style == cartGraphStyle::Discs ? QCPGraph::lsNone : QCPGraph::lsLine);
    if (style != cartGraphStyle::Line)
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    // QCustomPlot enters a new graph in the legend by itself, so a nameless one has to be taken
    // out.
    if (name.isEmpty())
        graph->removeFromLegend();
    else
        graph->setName(name);
    return graph;
}

void addRunPoint(CustomPlotEx *plot, int graph, double key, double value)
{
    // Nothing is redrawn here; the point appears with the plot's next replot.
    plot->addData(graph, key, value);
    widenRanges(plot->xAxis, plot->yAxis, QCPRange(key, key), QCPRange(value, value));
}

void placeBeneath(CustomPlotEx *plot, SmoothGraph *graph)
{
    const QString beneath = QStringLiteral("beneath");
    // The layer is made on first use, just below "main", and shared by all graphs put beneath in
    // this plot.
    if (!plot->layer(beneath))
        plot->addLayer(beneath, plot->layer(QStringLiteral("main")), QCustomPlot::limBelow);
    graph->setLayer(beneath);
}

void keepAsPrevious(CustomPlotEx *plot, int runGraph, int greyGraph)
{
    // Copies the points into the grey graph's own container. Sharing the container between the
    // graphs instead would let the clear() below empty both.
    plot->graph(greyGraph)->data()->set(*plot->graph(runGraph)->data());
    plot->graph(runGraph)->data()->clear();
}

void clearCartPlot(CustomPlotEx *plot, const QCPRange &keys, const QCPRange &values)
{
    for (int graph = 0; graph < plot->graphCount(); ++graph)
        plot->graph(graph)->data()->clear();
    plot->xAxis->setRange(keys);
    plot->yAxis->setRange(values);
    plot->replot();
}

QString cartNumber(double value, int decimals)
{
    return shownNumber(experimentWidget::truncateDecimals(value, decimals), decimals);
}

void cartWarning(const QWidget *window, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, window->windowTitle(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("cartWarningBox"));
    box.exec();
}

void cartInformation(QWidget *window, const QString &text)
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("cartConduct", "提示"), text, QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("cartInformationBox"));
    box.exec();
}

cartFit fitStraightLine(QWidget *window, CustomPlotEx *plot, int minimumPoints, cartFitReach reach, double *slope)
{
    // The map sorts by key and merges equal keys, so the minimum counts distinct keys: points at
    // 1, 1 and 2 count as two.
    QMap<double, double> points;
    for (const QCPGraphData &point : *plot->graph(0)->data())
        points.insert(point.key, point.value);
    // Emptied before any return, so that an earlier line cannot stay beside points it does not
    // fit. The plot needs its graphs 0 and 1 by now.
    plot->graph(1)->data()->clear();
    // The minimum should be at least 1, as firstKey() and lastKey() below need a point.
    if (points.size() < minimumPoints)
        return cartFit::TooFewPoints;
    double b = 0;
    double k = 0;
    linearFit(points, &b, &k);
    if (!std::isfinite(b) || !std::isfinite(k)) {
        cartWarning(window, QCoreApplication::translate("cartConduct", "拟合失败,请正确取值"));
        return cartFit::Failed;
    }
    const double first = points.firstKey();
    const double last = points.lastKey();
    // Keys from 2 to 6 span 4, which gives 20000 on either side: the line runs from -19998 to
    // 20006. NearThePoints takes it from 1.6 to 7.2 instead. Two end points are enough for a
    // straight line.
    const double beyond = std::abs(last - first) * kFitReach;
    const double from = reach == cartFitReach::AcrossThePlot ? first - beyond : 0.8 * first;
    const double to = reach == cartFitReach::AcrossThePlot ? last + beyond : 1.2 * last;
    plot->graph(1)->addData(from, k * from + b);
    plot->graph(1)->addData(to, k * to + b);
    // Written only when a line is drawn; after TooFewPoints or Failed the caller's variable keeps
    // its old value.
    if (slope)
        *slope = k;
    return cartFit::Drawn;
}

std::optional<cartSetup> cartSetupOf(int id)
{
    const auto found = std::find_if(std::begin(kSetups), std::end(kSetups),
                                    [id](const cartSetup &setup) { return setup.id == id; });
    if (found == std::end(kSetups))
        return std::nullopt;
    // A copy, so a window can change a word of its set-up before prepareCart without touching the
    // table.
    return *found;
}

void prepareCart(experimentWidget *window, const cartSetup &setup, const std::vector<int> &channels,
                 const connectedSensorInfo *force)
{
    if (window->recording())
        return;
    SMARTCARPARAMETER parameter;
    parameter.parameters = setup.words;
    // Stays empty when no range has to be switched: no force sensor, one of another type, or a
    // set-up with range 0.
    std::function<void()> rangeSwitch;
    if (force && force->sID == kCartForceSensor && setup.forceRange > 0) {
        // Channel and range are captured by value because the switch may run after this function
        // returns, when `force` and `setup` may be gone. A range of 10 switches the sensor to -10
        // to 10.
        rangeSwitch = [window, channel = force->vChannel, range = setup.forceRange] {
            window->switchSensorRange(channel, -range, range);
        };
    }
    // Of the set-ups in the table, only 4008 passes no delay and so starts no live display.
    window->runPreparation(channels, parameter, std::move(rangeSwitch),
                           setup.liveAfter ? std::optional<int>(kLiveDisplayDelayMs) : std::nullopt);
}
