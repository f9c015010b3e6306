/*
 * Paints one row of the condition list entirely by itself, so the look of the style never shows.
 * Sizes are worked out from the row's current rectangle against a fixed design size, and the tick
 * is drawn only for a selected row.
 */
#include "exp35003selectitemdelegate.h"

#include "experiments/kit/experimentwindows.h"
#include "shell/base/sharedtables.h"

#include <QPainter>
#include <QPixmap>

namespace {

// The row's design size: 355 × 58 pixels with a 23-pixel tick.
constexpr double kDesignWidth = 355;
constexpr double kDesignHeight = 58;
constexpr double kTick = 23;

} // namespace

void Exp35003SelectItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    painter->fillRect(row, QColor(255, 255, 255, 0)); // no selection or focus look of the style

    QRect textRect = row;
    // The left margin keeps its share of the row's width: a row 710 pixels wide gives 710 × 16 /
    // 355 = 32.
    textRect.setLeft(row.left() + int(row.width() * 16 / kDesignWidth));
    painter->setPen(Qt::black);
    painter->setFont(experimentFont(uiPointSize(12)));
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->setPen(QPen(QColor(191, 191, 191), 2));
    painter->drawLine(textRect.left(), row.bottom(), textRect.right(), row.bottom());

    if (option.state & QStyle::State_Selected) {
        const double byHeight = row.height() / kDesignHeight;
        const double byWidth = row.width() / kDesignWidth;
        // The smaller factor wins, so the tick fits a row stretched in one direction only: at 710
        // × 58 the factors are 2 and 1, and the tick stays 23 pixels.
        const double s = int(byHeight * kTick) < int(byWidth * kTick) ? byHeight : byWidth;
        const int side = int(s * kTick);
        const QPixmap tick = QPixmap(QStringLiteral(":/new/ProprietaryExp/SeniorMiddlePhysicsYes"))
                                 .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // QRect::right() is the last pixel inside the row, hence the + 1. The tick ends one tick
        // width before the edge: in a row of 355 × 58 at the origin it starts at 355 - 46 = 309,
        // 17 pixels down.
        painter->drawPixmap(row.right() + 1 - 2 * side, row.top() + (row.height() - side) / 2, tick);
    }
    painter->restore();
}
