#pragma once

#include <QStringList>

class QWidget;

// Checks of the texts a shown window shows, read from its own widgets: cut,
// run into a neighbour, hidden under a widget, too small or in another
// face. One line per fault, empty when all is well.

// The visible labels, buttons, line edits (their text, or their placeholder
// while empty), header sections and item view cells of `window` whose text,
// at the widget's font, is wider than the room the widget gives it or has
// ink beyond its top or bottom: the room is its contents rectangle, less the
// icon of a button and the margins the style keeps (the text wrapped where
// the widget wraps it, placed by its alignment). A view whose items show
// their texts as tool tips (its property "itemToolTips" true) may elide a
// text, never a number nor a text ending in its unit in brackets, and clips
// none above or below. Also the buttons whose icon is larger than the
// button.
QStringList cutTexts(QWidget *window);

// The visible labels and button captions of `window` whose text comes
// nearer than a few pixels to a widget beside it in its row (one of the same
// parent; of two buttons side by side, each sets its caption on a face of
// its own), or to that widget's own text: "Interval" touching its
// drop-down, "Count" and "Duration" read as one word.
QStringList textsRunningIntoNeighbours(QWidget *window);

// The visible labels and button captions of `window` whose text's ink lies
// under a widget drawn after it (a later sibling of it or of a widget it lies
// in) that paints over it: a caption hidden under the picture placed beside it.
QStringList textsUnderWidgets(QWidget *window);

// The texts of `window` drawn in a font smaller than `minimumPixels` (its
// pixel size): the visible labels (each part of a rich text too), button
// captions, line edits (a placeholder too), drop-downs, tabs and header
// sections, every text the other visible widgets paint themselves (an item
// view's cells through its delegate, in the delegate's own font, a widget's
// own texts), and the axis titles, tick labels and legends of its plots.
QStringList smallTexts(QWidget *window, int minimumPixels);
// The same texts of `window` drawn in another face than the interface's
// `family` is drawn in (a family the system lacks, replaced by another).
QStringList textsInOtherFaces(QWidget *window, const QString &family);
// The pixel size of the smallest body size, kSmallestBodyPoints, in the
// family of the widget's font.
int smallestBodyPixels(const QWidget *widget);
