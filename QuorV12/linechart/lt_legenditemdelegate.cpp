/*
 * Draws one legend cell as a coloured mark followed by a name, reading key, colour, text and
 * background from the model through item roles. The horizontal places scale with the cell as
 * fractions of 500. The family given at construction decides whether the name is elided on one
 * line or broken by wrapped().
 */
#include "lt_legenditemdelegate.h"

#include "shell/base/sharedtables.h"

#include <QPainter>

lT_legendItemDelegate::lT_legendItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

lT_legendItemDelegate::lT_legendItemDelegate(chartFamily family, QObject *parent)
    : QStyledItemDelegate(parent), graphView(family == chartFamily::GraphView)
{
}

QFont lT_legendItemDelegate::nameFont()
{
    return QFont(uiFontFamily, int(uiPointSize(10)));
}

// Breaks between characters, not words; an empty text gives an empty string.
QString lT_legendItemDelegate::wrapped(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        // Starting at one character makes each pass shorten the rest, so the loop ends even where
        // a single character is wider than the width.
        int n = 1;
        while (n < rest.size() && metrics.horizontalAdvance(rest.left(n + 1)) <= width)
            ++n;
        lines << rest.left(n);
        rest = rest.mid(n);
    }
    return lines.join(QLatin1Char('\n'));
}

void lT_legendItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    // A cell without a key stays blank, as the second cell of the last row does when the number of
    // curves is odd.
    if (!index.isValid() || index.data(Qt::UserRole + 1).isNull())
        return;
    // The view uses the same painter for other cells, so restore() must undo the pen, font and
    // hints set here.
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRect r = option.rect;
    const QVariant background = index.data(Qt::BackgroundRole);
    painter->fillRect(r, background.isValid() ? background.value<QBrush>() : QBrush(QColor(255, 255, 255, 0)));

    const int y = r.y() + r.height() / 2 - (graphView ? 0 : 2);
    // In a cell 500 wide the mark ends at 115; the name starts at 144 in the graph view, otherwise
    // at 115 + 20 = 135.
    const int x2 = r.x() + int(r.width() / 500.0 * 115);
    painter->setPen(QPen(index.data(Qt::UserRole + 2).value<QColor>(), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(r.x(), y, x2, y);

    const QFont font = nameFont();
    painter->setFont(font);
    painter->setPen(Qt::black);
    const QString name = index.data(Qt::DisplayRole).toString();
    if (graphView) {
        // One line from 144/500 of the cell to its right edge; a name too
        // long for it ends in an ellipsis (the item's tool tip has it whole).
        const QRect text(QPoint(r.x() + int(r.width() / 500.0 * 144), r.top()), QPoint(r.right(), r.bottom()));
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(name, Qt::ElideRight, text.width()));
    } else {
        const QRect text(QPoint(x2 + int(r.width() / 500.0 * 20), r.top()), QPoint(r.right(), r.bottom()));
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, wrapped(name, QFontMetrics(font), text.width() - 5));
    }
    painter->setPen(Qt::transparent);
    painter->setBrush(Qt::transparent);
    painter->restore();
}
