#pragma once

#include <QColor>
#include <QList>

class QWidget;

// A text colour on a ground colour that texts keep below the contrast they
// need, because the program's own design names both colours for some texts:
// `where` says which. The pair holds only `within` them: a text is kept when
// it, or a widget it lies in up to its window, is of one of these classes (a
// base class naming its family) or has one of these object names. The same
// colours anywhere else are read as any text.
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

// Whether `widget`, or a widget it lies in up to its window, is of one of
// the classes or has one of the object names of `within`.
bool liesWithin(const QWidget *widget, const QList<const char *> &within);

} // namespace layoutkit
