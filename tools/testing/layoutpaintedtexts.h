#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>

class QWidget;

// The texts the visible widgets of `window` paint (a view's items through
// their delegate, a widget's own painting) whose ink the painter cuts: beyond
// the clip the text is drawn in (a rectangle given to drawText), or, drawn
// without one, beyond its widget; a text drawn without one that the edge of
// a viewport cuts where its contents scroll is a part scrolled out of sight.
// Each widget is painted alone, without its children, onto a device that
// records the text runs.
QStringList cutPaintedTexts(QWidget *window);

namespace layoutkit {

// A text run as a widget painted it, in the widget's co-ordinates: its ink
// and the rectangle it could show in (the painter's clip, else the widget).
struct paintedRun
{
    QString text;
    QRectF ink;
    QRectF room;
    QFont font;
    bool inSight; // not in a part scrolled out of sight
    QColor colour; // the pen's, with the painter's opacity in its alpha
};

// The text runs `widget` paints itself, without its children: a plot
// drawn anew onto a recorder of text runs (on the screen it shows the
// picture of its last replot), any other widget as it paints.
QList<paintedRun> paintedRuns(QWidget *widget);

} // namespace layoutkit
