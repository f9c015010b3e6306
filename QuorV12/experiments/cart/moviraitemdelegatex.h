#pragma once

#include <QStyledItemDelegate>

// Paints data cells in the item's own colours with a white outline, and a
// selected cell light blue; with paintEnabled 0 it paints nothing.
class moviraItemDelegateX : public QStyledItemDelegate
{
    Q_OBJECT

public:
    moviraItemDelegateX(int paintEnabled, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int paintEnabled;
};
