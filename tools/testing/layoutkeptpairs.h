#pragma once

#include <QColor>
#include <QList>

class QWidget;

// A text colour on a ground colour that texts keep below the contrast they
// need, because the program's own design names both colours for some texts:
// `where` says which. The pair holds only on the widgets `within` names, each
// entry one of:
//   "name"          the text's widget has the class or the object name, or a
//                   widget it lies in up to its window has the object name;
//   "name in outer" that widget lies in a widget of the class or object name
//                   `outer` (a window's class narrows a common object name or
//                   a widget's class to that window).
// A class around the text alone names nothing: it would hold for a whole
// window. The same colours anywhere else are read as any text.
struct keptColourPair
{
    QColor text;
    QColor ground;
    QList<const char *> within;
    const char *where;
};
// The pairs of the program's design so kept, each named and placed.
const QList<keptColourPair> &keptColourPairs();

namespace layoutkit {

// Whether `widget` is one of the widgets `within` names, as keptColourPair
// reads its entries.
bool liesWithin(const QWidget *widget, const QList<const char *> &within);

} // namespace layoutkit
