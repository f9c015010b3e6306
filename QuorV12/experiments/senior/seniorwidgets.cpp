/*
 * Supplies the parts that the senior experiment windows are assembled from: styled panels, plot
 * frames, tabs, tables and plots. Table cells hold a rounded number beside their text;
 * setCellNumber writes both, cellNumber reads them back, and showTablePoints turns pairs of them
 * into the points of graph 0. fitLineAcrossKeys then fits those points and draws the result into
 * graph 1, so a plot needs both graphs in that order, as seniorPointsAndLinePlot creates them.
 * Other helpers widen axes as readings arrive and choose a sensor from those reported. The
 * functions keep no state of their own; it lives in the widgets passed in.
 */
#include "seniorwidgets.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "dialogs/readableplaceholder.h"
#include "dialogs/typednumberrefusal.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/headersections.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/localehelpers.h"
#include "shell/base/themecolors.h"

#include "Telvane.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// The name serves both as object name and as the sheet's ID selector, so it must be a plain
// identifier. The caller's reading label joins the panel's layout and so becomes the panel's
// child.
QWidget *seniorReadingPanel(const char *name, const QString &caption, QLabel *reading, const QString &unit,
                            const QFont &font, const QString &ground)
{
    auto *panel = new QWidget;
    panel->setObjectName(QLatin1String(name));
    // Has the style draw the sheet's ground and rounded corners for a bare QWidget.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(
        QStringLiteral("#%1{background-color:%2;border-radius:10px;}").arg(QLatin1String(name), ground));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(10, 10, 10, 10);
    auto *captionLabel = new QLabel(caption);
    auto *unitLabel = new QLabel(unit);
    for (QLabel *label : {captionLabel, unitLabel}) {
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color:#ffffff;background:transparent;"));
    }
    captionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption and the unit as wide as their texts, the reading the rest.
    captionLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    unitLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    reading->setFont(font);
    reading->setAlignment(Qt::AlignCenter);
    reading->setStyleSheet(QStringLiteral("background:#ffffff;color:#000000;border-radius:8px;"));
    // The reading's own width is ignored, so the panel does not shift as the digits change.
    reading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    row->addWidget(captionLabel, 0);
    row->addWidget(reading, 1);
    row->addWidget(unitLabel, 0);
    return panel;
}

QTableWidgetItem *seniorCell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setBackground(Qt::white);
    item->setForeground(Qt::black);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// The look is inserted directly before the selection colours, so it must consist of complete
// declarations, the last one ending in a semicolon.
QString seniorTableSheet(const QString &look)
{
    return QStringLiteral("QAbstractItemView{%1selection-background-color:%2;selection-color:#ffffff;}")
        .arg(look, themeColorHex(12));
}

// Set the row count before calling: cells are created only for the rows that exist then. A second
// call replaces the cells, and their texts and numbers go with them.
void seniorDataTable(QTableWidget *table, const QStringList &headers, const QFont &font)
{
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    // A long header on two lines rather than cut (the header keeps room for two).
    table->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    table->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A column as wide as its heading needs on its two lines (the number
    // column gives up room to "Capacitance C (mF)" on a 4:3 screen).
    keepStretchedSectionsAsWideAsTheirHeadings(table->horizontalHeader());
    // Fixed rows ignore dragging and contents, which leaves their height to fitSeniorRows.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setFont(font);
    // English words are longer than a header's Chinese and break only
    // between words: a point smaller, not below the smallest body size.
    QFont headerFont = font;
    if (currentLanguage() != QLatin1String("zh"))
        headerFont.setPointSize(std::max(kSmallestBodyPoints, font.pointSize() - 1));
    table->horizontalHeader()->setFont(headerFont);
    table->setStyleSheet(seniorTableSheet(QStringLiteral("background:#ffffff;border-radius:5px;")));
    // setCellNumber writes into an existing item, so each cell gets one here. Rows added later
    // need cells of their own before a number is written to them.
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            table->setItem(row, column, seniorCell());
}

// The height is split into equal parts, the header being meant as one of them; parts must not be
// zero. A table 400 high with 8 parts gets rows of 50. With a line spacing of 24 the header needs
// 2 × 24 + 8 = 56 and takes that instead.
void fitSeniorRows(QTableWidget *table, int parts)
{
    const int height = std::max(1, table->height() / parts);
    table->verticalHeader()->setDefaultSectionSize(height);
    // A header of two lines keeps room for both.
    table->horizontalHeader()->setFixedHeight(
        std::max(height, 2 * table->horizontalHeader()->fontMetrics().lineSpacing() + 8));
}

// The layout makes the plot a child of the frame, so deleting the frame deletes the plot too.
QWidget *seniorPlotFrame(const char *name, CustomPlotEx *plot, int margin)
{
    auto *frame = new QWidget;
    frame->setObjectName(QLatin1String(name));
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setStyleSheet(QStringLiteral("#%1{background:#ffffff;border-radius:20px;}").arg(QLatin1String(name)));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(plot);
    return frame;
}

QWidget *seniorTabbedPlots(QLayout *tabs, QWidget *plotStack)
{
    auto *frame = new QWidget;
    frame->setObjectName(QStringLiteral("tempW2"));
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setStyleSheet(QStringLiteral("#tempW2{background:#ffffff;border-radius:10px;}"));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(0);
    layout->addLayout(tabs, 1);
    layout->addWidget(plotStack, 12);
    return frame;
}

void seniorAxes(CustomPlotEx *plot, const QString &xLabel, const QString &yLabel, const QFont &font)
{
    plot->xAxis->setLabel(xLabel);
    plot->yAxis->setLabel(yLabel);
    // The selected fonts are set as well, otherwise the labels would change font when an axis is
    // selected.
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setLabelFont(font);
        axis->setSelectedLabelFont(font);
        axis->setTickLabelFont(font);
        axis->setSelectedTickLabelFont(font);
    }
}

void seniorTextButton(QToolButton *button, const QString &text, const QFont &font)
{
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFont(font);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// A disc size of zero or less draws no markers; with line also false, the graph shows nothing.
void seniorStyleGraph(QCPGraph *graph, const QString &name, const QColor &colour, bool line, int disc)
{
    graph->setName(name);
    graph->setPen(QPen(colour, 2));
    graph->setLineStyle(line ? QCPGraph::lsLine : QCPGraph::lsNone);
    graph->setScatterStyle(disc > 0 ? QCPScatterStyle(QCPScatterStyle::ssDisc, disc) : QCPScatterStyle());
}

// Moves just the bounds that the point lies beyond, to 5 units past it: on a 0 to 10 axis a key of
// 12 gives 0 to 15, while a key of 10 changes nothing. The plot is not redrawn here, so the caller
// must replot.
void widenByFive(QCustomPlot *plot, double key, double value)
{
    QCPRange keys = plot->xAxis->range(), values = plot->yAxis->range();
    bool grown = false;
    const auto widen = [&grown](double &bound, bool beyond, double to) {
        if (beyond) {
            bound = to;
            grown = true;
        }
    };
    widen(keys.lower, key < keys.lower, key - 5);
    widen(keys.upper, key > keys.upper, key + 5);
    widen(values.lower, value < values.lower, value - 5);
    widen(values.upper, value > values.upper, value + 5);
    if (grown) {
        plot->xAxis->setRange(keys);
        plot->yAxis->setRange(values);
    }
}

void seniorTabLook(QToolButton *button, bool shown)
{
    button->setStyleSheet(QStringLiteral("QToolButton{background:%1;color:#000000;border:1px solid #b7b8b5;"
                                         "border-bottom:none;border-top-left-radius:8px;border-top-right-radius:8px;}")
                              .arg(shown ? QStringLiteral("#ffffff") : QStringLiteral("#e7e3e3")));
}

namespace {

// The friction window keeps its numbers one role higher, so cellNumber does not find those.
constexpr int kNumberRole = Qt::UserRole;

} // namespace

// A cell counts as empty when its item is missing, its text is empty or no number was stored. Text
// set without setCellNumber is therefore not read as a number.
std::optional<double> cellNumber(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    if (!item || item->text().isEmpty() || !item->data(kNumberRole).isValid())
        return std::nullopt;
    return item->data(kNumberRole).toDouble();
}

// The item must already exist. The stored number is rounded like the text, so 1.234 at two
// decimals is later read as 1.23 and calculations agree with what the table shows. No value clears
// both.
void setCellNumber(QTableWidget *table, int row, int column, std::optional<double> value, int decimals)
{
    QTableWidgetItem *item = table->item(row, column);
    item->setText(value ? shownNumber(*value, decimals) : QString());
    // The text is set before the number, so a slot on the table's item change can run in between
    // and see the new text with the old number.
    item->setData(kNumberRole, value ? QVariant(roundedToDecimals(*value, decimals)) : QVariant());
}

// Rebuilds graph 0 from the rows that have both numbers; half-filled rows are skipped. With no
// complete row the points vanish and the axes stay as they were. Graph 1 is not touched.
void showTablePoints(CustomPlotEx *plot, const QTableWidget *table, int keyColumn, int valueColumn)
{
    QCPGraph *points = plot->graph(0);
    points->data()->clear();
    for (int row = 0; row < table->rowCount(); ++row) {
        const std::optional<double> key = cellNumber(table, row, keyColumn);
        const std::optional<double> value = cellNumber(table, row, valueColumn);
        if (key && value)
            points->addData(*key, *value);
    }
    if (!points->data()->isEmpty()) {
        points->rescaleAxes();
        for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
            const QCPRange range = axis->range();
            // Adds 1.2 times the span on each side: keys from 1 to 3 span 2, so the axis runs from
            // -1.4 to 5.4.
            axis->setRange(range.lower - 1.2 * range.size(), range.upper + 1.2 * range.size());
        }
    }
    // Queued, so several calls in one pass of the event loop lead to a single redraw.
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void seniorOutlinedTab(QPushButton *tab, const QString &text, const QFont &font)
{
    tab->setText(text);
    tab->setFont(font);
    // Keeps the full text visible, with 20 pixels to spare for border and padding.
    tab->setMinimumWidth(QFontMetrics(font).horizontalAdvance(text) + 20);
    tab->setStyleSheet(QStringLiteral("border:1px solid #CACACA;border-bottom:none;border-top-left-radius:5px;"
                                      "border-top-right-radius:5px;color:#000000;"));
}

// The order of the graphs matters: showTablePoints fills graph 0 and fitLineAcrossKeys draws into
// graph 1.
CustomPlotEx *seniorPointsAndLinePlot(const QString &xLabel, const QString &yLabel, const QFont &font)
{
    auto *plot = new CustomPlotEx;
    QCPGraph *points = plot->addGraph();
    points->setPen(QPen(QColor(255, 0, 0), 1));
    points->setLineStyle(QCPGraph::lsNone);
    points->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    QCPGraph *line = plot->addGraph();
    line->setPen(QPen(QColor(255, 0, 0), 1));
    line->setLineStyle(QCPGraph::lsLine);
    seniorAxes(plot, xLabel, yLabel, font);
    plot->xAxis->setRange(0, 2);
    plot->yAxis->setRange(0, 1);
    return plot;
}

void seniorBridgeContent(QWidget *content, QLayout *main, QWidget *bars)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(main, 786);
    layout->addStretch(36);
    layout->addWidget(bars, 50);
    layout->addStretch(26);
}

// Fits the points of graph 0 and draws the line in graph 1. If slope or intercept is not finite it
// returns false before touching the old line, so the caller can tell the user.
bool fitLineAcrossKeys(CustomPlotEx *plot)
{
    QList<QPointF> points;
    const QSharedPointer<QCPGraphDataContainer> data = plot->graph(0)->data();
    for (auto it = data->constBegin(); it != data->constEnd(); ++it)
        points.append(QPointF(it->key, it->value));
    double b = 0;
    double k = 0;
    linearFit(points, &b, &k);
    if (!std::isfinite(k) || !std::isfinite(b))
        return false;
    const QCPRange keys = plot->xAxis->range();
    // The line reaches one full axis width past both ends, so it still spans the plot after some
    // dragging. With keys 0 to 2, slope 0.5 and intercept 1 it runs from (-2, 0) to (4, 3).
    const double x1 = keys.lower - keys.size();
    const double x2 = keys.upper + keys.size();
    QCPGraph *line = plot->graph(1);
    line->data()->clear();
    line->addData(x1, k * x1 + b);
    line->addData(x2, k * x2 + b);
    plot->replot(QCustomPlot::rpQueuedReplot);
    return true;
}

// The table takes ownership of the field. What is typed stays in the field and not in the cell's
// item, so read it through typedCell, not cellNumber.
QLineEdit *addTypedCell(QTableWidget *table, int row, int column, const QString &placeholder)
{
    auto *field = new QLineEdit;
    // Set before the field enters the table: a style sheet over it keeps the
    // font the field had then, and gives it back whenever it styles the
    // field anew (the application's, below the table's).
    field->setFont(table->font());
    field->setAlignment(Qt::AlignCenter);
    setReadablePlaceholder(field, placeholder);
    refuseNonNumbersWhenFinished(field);
    table->setIndexWidget(table->model()->index(row, column), field);
    return field;
}

// Null when the cell holds no widget or one that is not a line edit.
QLineEdit *typedCell(const QTableWidget *table, int row, int column)
{
    return qobject_cast<QLineEdit *>(table->indexWidget(table->model()->index(row, column)));
}

// The map is walked in ascending channel order. If channels 1 and 3 are both accepted, the result
// is 1's sensor, or 3's with lastWins; if none is, the result is empty.
std::optional<RealSensorInfo> pickSensor(const std::map<int32, RealSensorInfo> &sensors,
                                         const std::function<bool(const RealSensorInfo &)> &accepts, bool lastWins)
{
    std::optional<RealSensorInfo> picked;
    for (const auto &[channel, sensor] : sensors) {
        if (!accepts(sensor))
            continue;
        picked = sensor;
        if (!lastWins)
            break;
    }
    return picked;
}

// The text is translated once, when added; the seconds travel as the item's data, so code can read
// them whatever the language.
void addDurationChoice(QComboBox *chooser, const char *context, const durationChoice &choice)
{
    chooser->addItem(QCoreApplication::translate(context, choice.text), choice.seconds);
}

QLabel *seniorChoiceCaption(const QString &text, const QFont &font)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color:#000000;"));
    return label;
}

namespace {

// A value exactly on a bound counts as inside. For a range of 0 to 10 and a margin of 3, 12 moves
// the upper bound to 15.
bool reach(QCPRange &range, double at, double margin)
{
    if (at < range.lower) {
        range.lower = at - margin;
        return true;
    }
    if (at > range.upper) {
        range.upper = at + margin;
        return true;
    }
    return false;
}

} // namespace

bool keepPointInSight(QCPAxis *xAxis, QCPAxis *yAxis, double key, double value, double keyMargin,
                      double valueMargin)
{
    QCPRange keys = xAxis->range();
    QCPRange values = yAxis->range();
    // Both calls are made before the results are combined; joined in one || expression, a moved
    // key would keep the value range from being checked.
    const bool keyMoved = reach(keys, key, keyMargin);
    const bool valueMoved = reach(values, value, valueMargin);
    if (!keyMoved && !valueMoved)
        return false;
    xAxis->setRange(keys);
    yAxis->setRange(values);
    // True tells the caller that the axes moved; the redraw is left to it.
    return true;
}

void tipAtCentre(QWidget *window, const QString &text)
{
    // showText expects screen coordinates, hence the mapping: a window of 800 by 600 gives its
    // local point (400, 300). An empty text hides the tip.
    QToolTip::showText(window->mapToGlobal(QPoint(window->width() / 2, window->height() / 2)), text, window);
}
