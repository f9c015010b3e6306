/*
 * Paints table header sections as coloured shapes with wrapped text in place of QHeaderView's own
 * drawing, so a sort arrow is not drawn either. sectionColour() maps a column to its colour, and
 * paintSection() uses it both for the fill and for choosing a text colour that can be read on it.
 */
#include "shell/base/themecolors.h"
#include "customheaderview35009.h"


#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kCorner = 22; // px of the rounded outer corners
// Indexed by column minus kFirstForceColumn; the bound 4 in sectionColour() has to match the
// number of entries.
const char *const kForceColours[] = {"#E05D27", "#AA8C00", "#039F46", "#A92B75"};
constexpr int kFirstForceColumn = 2;

} // namespace

CustomHeaderView35009::CustomHeaderView35009(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    // The wrap flag is no alignment, but it is stored with it so that paintSection() can pass both
    // to drawText() in one value.
    setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
}

QColor CustomHeaderView35009::sectionColour(int logicalIndex)
{
    // Column 2 gives 0 and column 5 gives 3, the ends of the table; columns 1 and 6 give -1 and 4
    // and fall back to green.
    const int force = logicalIndex - kFirstForceColumn;
    return QColor(QLatin1String(force >= 0 && force < 4 ? kForceColours[force] : "#C2DF56"));
}

void CustomHeaderView35009::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The header paints its sections with one painter, so the pen and render hint set here must
    // not leak into the next section.
    painter->save();
    QPainterPath outline;
    const QRectF r(rect);
    // Tested before the last column, so in a table of one column just the left corner is rounded.
    if (logicalIndex == 0) {
        outline.moveTo(r.topRight());
        outline.lineTo(r.left() + kCorner, r.top());
        // The control point is the corner itself, which bends the curve from 22 px right of it to
        // 22 px below it.
        outline.quadTo(r.topLeft(), QPointF(r.left(), r.top() + kCorner));
        outline.lineTo(r.bottomLeft());
        outline.lineTo(r.bottomRight());
        outline.closeSubpath();
    } else if (logicalIndex == count() - 1) {
        outline.moveTo(r.topLeft());
        outline.lineTo(r.right() - kCorner, r.top());
        outline.quadTo(r.topRight(), QPointF(r.right(), r.top() + kCorner));
        outline.lineTo(r.bottomRight());
        outline.lineTo(r.bottomLeft());
        outline.closeSubpath();
    } else {
        outline.addRect(r);
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(outline, QBrush(sectionColour(logicalIndex), Qt::SolidPattern));
    // In the colour that reads on the section's (white on the darker ones).
    painter->setPen(readableTextOn(sectionColour(logicalIndex)));
    // A long header breaks at its blank, before the symbol.
    painter->drawText(rect, int(defaultAlignment()), model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString());
    painter->restore();
}
