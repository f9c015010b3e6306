/*
 * Paints each cell of the two-table formula check entirely by hand, without calling the base
 * class, so any look the cells need has to be drawn here. The mode given at construction picks the
 * branch: body cells return early, while header cells are told apart by row and column and share
 * the text drawing at the end. The painter's state is saved on entry and restored on both ways
 * out.
 */
#include "ampereforceitemdelegate.h"

#include "experiments/kit/experimentwindows.h"
#include "shell/base/sharedtables.h"

#include <QPainter>
#include <QPainterPath>

namespace AmpereForce {

namespace {

// Has to equal TDMSummaryTableWgt::computedColumn, which is 7, or the right end of the top row
// loses its rounded frame.
constexpr int kLastColumn = 7;

// The rectangle with only the corners named rounded (radius r).
QPainterPath topRounded(const QRectF &rect, qreal r, bool left, bool right)
{
    QPainterPath path;
    // The added rectangles overlap the rounded one. With the default odd-even rule the overlaps
    // would become holes; winding fill joins them, and simplified() then leaves a single outline.
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(rect, r, r);
    // Square off what is not to be round: the lower half, and the upper
    // corner of a side that stays square.
    path.addRect(rect.adjusted(0, rect.height() / 2, 0, 0));
    if (!left)
        path.addRect(QRectF(rect.topLeft(), QSizeF(rect.width() / 2, rect.height())));
    if (!right)
        path.addRect(QRectF(QPointF(rect.center().x(), rect.top()), QSizeF(rect.width() / 2, rect.height())));
    return path.simplified();
}

} // namespace

ItemDelegate::ItemDelegate(int mode, QObject *parent) : QStyledItemDelegate(parent), mode(mode) {}

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QFont font = experimentFont(uiPointSize(14));
    const QRect cell = option.rect;
    const QString text = index.data(Qt::DisplayRole).toString();
    if (mode == body) {
        // Nothing is filled for an unselected cell, so the view's own background shows through.
        if (option.state & QStyle::State_Selected)
            painter->fillRect(cell, QColor(57, 196, 206));
        painter->setPen(Qt::black);
        painter->setFont(font);
        painter->drawText(cell, Qt::AlignCenter, text);
        painter->setPen(QColor(248, 251, 255));
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
        painter->setPen(QColor(QStringLiteral("#CACACA")));
        painter->drawLine(cell.topLeft(), cell.bottomLeft());
        painter->restore();
        return;
    }
    const QColor green(QStringLiteral("#C1E058"));
    const int column = index.column();
    if (index.row() == 0 && (column == 0 || column == kLastColumn)) {
        // The ends of the top row: a green rounded frame, white inside.
        const bool left = column == 0;
        painter->setPen(Qt::NoPen);
        painter->setBrush(green);
        painter->drawPath(topRounded(cell, 10, left, !left));
        painter->setBrush(Qt::white);
        // Inset by 1 pixel at the left, top and right but not at the bottom, so the green beneath
        // stays visible as a thin frame that is open towards the second row.
        painter->drawPath(topRounded(QRectF(cell).adjusted(1, 1, -1, 0), 15, left, !left));
    } else if (index.row() == 0) {
        painter->setPen(QPen(QColor(194, 223, 86), 4, Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(cell);
    } else {
        painter->setPen(QPen(QColor(QStringLiteral("#CACACA")), 1));
        painter->setBrush(green);
        painter->drawRect(cell);
    }
    painter->setPen(QColor(51, 51, 51));
    painter->setFont(font);
    painter->drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter->restore();
}

} // namespace AmpereForce
