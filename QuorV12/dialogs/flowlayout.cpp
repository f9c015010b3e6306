/*
 * Wraps layout items into rows with one routine, doLayout, that serves both measuring and placing.
 * Qt asks heightForWidth for the height a given width needs, which runs doLayout as a dry run, and
 * setGeometry later runs it again to move the items. Because both take the same path, the height
 * promised matches the rows produced for the same width. Gaps come from itemSpacing, asked per
 * item.
 */
#include "flowlayout.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing) : m_hSpacing(hSpacing), m_vSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its item wrappers; widgets inside them belong to their parent widget and are
    // not deleted here.
    qDeleteAll(m_items);
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // Qt walks a layout by raising the index until it gets null, so an index past the end must
    // give null.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    // Ownership of the item passes to the caller, and later items move down one index.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    // Any item may end up alone in a row, so the widest and the tallest item set the minimum:
    // 40x20 and 30x50 give 40x50 plus margins.
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

int FlowLayout::itemSpacing(int stored, QStyle::PixelMetric metric, Qt::Orientation orientation, QLayoutItem *item) const
{
    if (stored >= 0)
        return stored;
    int fromParent = -1;
    if (QObject *owner = parent()) {
        if (owner->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(owner);
            fromParent = widget->style()->pixelMetric(metric, nullptr, widget);
        } else {
            fromParent = static_cast<QLayout *>(owner)->spacing();
        }
    }
    // A metric of -1 means the style has no uniform spacing and wants to be asked by control type.
    if (fromParent != -1)
        return fromParent;
    // A spacer item has no widget; the application's style answers for it.
    const QStyle *style = item->widget() ? item->widget()->style() : QApplication::style();
    return style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}

int FlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    const QMargins margins = contentsMargins();
    const QRect effective = rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;
    for (QLayoutItem *item : m_items) {
        const int spaceX = itemSpacing(m_hSpacing, QStyle::PM_LayoutHorizontalSpacing, Qt::Horizontal, item);
        const int spaceY = itemSpacing(m_vSpacing, QStyle::PM_LayoutVerticalSpacing, Qt::Vertical, item);
        const QSize hint = item->sizeHint();
        // With no margins, gaps of 10 and a width of 100, three 40x20 items start at x 0, 50 and
        // 100; the third would reach 140, so it moves to x 0, y 30, and the height returned is 50.
        // The lineHeight test keeps an item wider than the row from leaving an empty row above it.
        if (x + hint.width() > effective.right() && lineHeight > 0) {
            x = effective.x();
            y += lineHeight + spaceY;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + spaceX;
        lineHeight = std::max(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y() + margins.bottom();
}
