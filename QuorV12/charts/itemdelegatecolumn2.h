#pragma once

#include <QStyledItemDelegate>

// The name column of the curve editor: a square in the curve's colour
// (role 261) and the curve name beside it; a name too long for its cell ends
// in an ellipsis (the item's tool tip gives it whole).
class ItemDelegateColumn2 : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ItemDelegateColumn2(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The name as the cell shows it.
    static QString shownName(const QStyleOptionViewItem &option, const QModelIndex &index);

private:
    static QRect nameRect(const QRect &cell);
};
