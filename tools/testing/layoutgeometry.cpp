/*
 * Measures a shown window by the rectangles its widgets, plots and frame really have, and
 * describes each fault in a line of text. The widget checks start from shownWidgets and compare
 * two rectangles only in one co-ordinate system, the screen's or a common parent's. The plot check
 * redraws a plot before it reads the ticks. The window checks share frameOnScreen, and
 * framedAndStill belongs before the others: a frame or layout still on the move would be measured
 * halfway.
 */
#include "layoutgeometry.h"

#include "layoutshared.h"

#include "testing/WaitUntil.h"

#include <qcustomplot.h>

#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QWindow>

#include <cmath>

using namespace layoutkit;

QStringList widgetsOutside(QWidget *window, const QRect &area)
{
    QStringList faults;
    for (QWidget *widget : shownWidgets(window)) {
        // A widget's geometry() is relative to its parent, while `area` is in screen co-ordinates,
        // so the corner is mapped before the two are compared.
        const QRect onScreen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        // A widget gets one fault at most: its parent is looked at only when the screen's area
        // holds it. The parent is used without a null check, so shownWidgets must yield only
        // widgets that sit in another.
        if (!area.contains(onScreen))
            faults << fault(widget, window,
                            QStringLiteral("at %1,%2 %3 leaves the screen's %4")
                                .arg(onScreen.x())
                                .arg(onScreen.y())
                                .arg(sizeText(onScreen.size()), sizeText(area.size())));
        else if (!widget->parentWidget()->rect().contains(widget->geometry()))
            faults << fault(widget, window,
                            QStringLiteral("at %1,%2 %3 leaves its parent's %4")
                                .arg(widget->x())
                                .arg(widget->y())
                                .arg(sizeText(widget->size()), sizeText(widget->parentWidget()->size())));
    }
    return faults;
}

namespace {

// The widgets `layout` places, in its nested layouts too.
void laidOutWidgets(const QLayout *layout, QList<QWidget *> &widgets)
{
    for (int i = 0; i < layout->count(); ++i) {
        // A spacer item has neither widget nor layout and is passed over. The layout inside a
        // placed widget is not entered: its widgets use that widget's co-ordinates, and could not
        // be compared with these.
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget())
            widgets << widget;
        else if (const QLayout *inner = item->layout())
            laidOutWidgets(inner, widgets);
    }
}

} // namespace

QStringList overlappingWidgets(QWidget *window)
{
    QStringList faults;
    QList<QWidget *> parents{window};
    for (QWidget *widget : shownWidgets(window, true))
        parents << widget;
    for (QWidget *parent : std::as_const(parents)) {
        // Without a layout the children were placed by hand, and may overlap.
        if (!parent->layout())
            continue;
        QList<QWidget *> placed;
        laidOutWidgets(parent->layout(), placed);
        // Hidden widgets keep a geometry too: the pages of a stacked layout share one cell, and
        // would all seem to overlap.
        placed.removeIf([](const QWidget *widget) { return !widget->isVisible(); });
        for (int i = 0; i < placed.size(); ++i)
            for (int j = i + 1; j < placed.size(); ++j) {
                const QRect common = placed.at(i)->geometry().intersected(placed.at(j)->geometry());
                // Edges that only touch share no pixel. A widget 100 wide at x 0 and its neighbour
                // at x 100 pass; with the neighbour at x 95 they share a strip 5 wide, which is
                // reported.
                if (!common.isEmpty())
                    faults << fault(placed.at(i), window,
                                    QStringLiteral("lies over %1 by %2")
                                        .arg(fault(placed.at(j), window, QString()).chopped(2), sizeText(common.size())));
            }
    }
    return faults;
}

QStringList crowdedPlots(QWidget *window)
{
    QStringList faults;
    for (QCustomPlot *plot : window->findChildren<QCustomPlot *>()) {
        if (!plot->isVisibleTo(window) || plot->width() <= 0)
            continue;
        plot->replot(QCustomPlot::rpImmediateRefresh); // the ticks of the plot's present size
        for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
            if (!axis || !axis->visible() || !axis->tickLabels())
                continue;
            const QFontMetrics metrics(axis->tickLabelFont());
            // Neighbours keep a fifth of the font's size between their ink.
            const double apart = QFontInfo(axis->tickLabelFont()).pixelSize() / 5.0;
            const QVector<double> ticks = axis->tickVector();
            const QVector<QString> labels = axis->tickVectorLabels();
            const bool vertical = axis->orientation() == Qt::Vertical;
            // Starts at the second tick, as each is compared with the one before; an axis with
            // fewer than two labelled ticks is passed over.
            for (int n = 1; n < std::min(ticks.size(), labels.size()); ++n) {
                // Pixels grow downwards while a y axis usually grows upwards, hence the absolute
                // value.
                const double gap = std::abs(axis->coordToPixel(ticks[n]) - axis->coordToPixel(ticks[n - 1]));
                // A label is centred on its tick, so half of each reaches towards the other.
                // Labels 30 and 34 wide need 32 pixels; with a 20 pixel font `apart` adds 4, and a
                // gap below 36 is a fault.
                const double needed = vertical ? metrics.tightBoundingRect(labels[n]).height() / 2.0
                                                     + metrics.tightBoundingRect(labels[n - 1]).height() / 2.0
                                               : (metrics.horizontalAdvance(labels[n]) + metrics.horizontalAdvance(labels[n - 1])) / 2.0;
                if (gap < needed + apart) {
                    faults << QStringLiteral("%1 %2 axis: tick labels \"%3\" and \"%4\" overlap (%5 px apart, %6 needed)")
                                  .arg(pathOf(plot, window), vertical ? QStringLiteral("y") : QStringLiteral("x"),
                                       labels[n - 1], labels[n])
                                  .arg(gap, 0, 'f', 0)
                                  .arg(needed + apart, 0, 'f', 0);
                    // One line is enough for an axis: where one pair collides, others usually do
                    // as well.
                    break;
                }
            }
        }
        if (!plot->legend || !plot->legend->visible())
            continue;
        const QRect legend = plot->legend->outerRect();
        for (QLabel *label : plot->findChildren<QLabel *>())
            if (label->isVisibleTo(plot) && !label->text().trimmed().isEmpty() && label->geometry().intersects(legend))
                faults << QStringLiteral("%1 \"%2\" lies on the legend").arg(pathOf(label, window), label->text());
    }
    return faults;
}

namespace {

// The window's frame as the window system has it: a widget keeps the frame
// it read at its last move or resize, so a window manager's frame extents
// that arrive after them (a small dialog that moves no more) are not in it.
QRect frameOnScreen(const QWidget *window)
{
    // Before the native window exists there is no handle to ask, and the widget's own record is
    // all there is.
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
}

} // namespace

bool framedAndStill(QWidget *window, int timeoutMs, const std::function<bool()> &laidOut)
{
    const bool framed = window->windowType() != Qt::Popup && !window->windowFlags().testFlag(Qt::FramelessWindowHint);
    QRect last;
    int still = 0;
    return waitUntil(
        [&] {
            const QRect frame = frameOnScreen(window);
            // Any change of the frame starts the count again, as does a framed window whose frame
            // still equals its client area, or a `laidOut` that fails. An empty `laidOut` counts
            // as met, and a given one is called only once the other two conditions hold.
            still = frame == last && (!framed || frame != window->geometry()) && (!laidOut || laidOut()) ? still + 1
                                                                                                          : 0;
            last = frame;
            return window->windowHandle() && window->windowHandle()->isExposed() && still >= 10;
        },
        timeoutMs);
}

QStringList frameOutside(QWidget *window, const QRect &area)
{
    const QRect frame = frameOnScreen(window);
    const QRect client = window->geometry();
    const int border = client.left() - frame.left();
    // The left border's width is allowed above the area. With a border of 8 and an area from y 0,
    // a frame top at -8 passes and one at -9 is a fault; the client itself gets no allowance.
    if (area.contains(client) && frame.top() >= area.top() - border)
        return {};
    return {QStringLiteral("the window at %1,%2 %3 with its title bar from y %4 leaves the work area %5")
                .arg(client.x())
                .arg(client.y())
                .arg(sizeText(client.size()))
                .arg(frame.top())
                .arg(sizeText(area.size()))};
}
