#pragma once

#include <QStyledItemDelegate>

// The rows of the photoelectric window's condition pop-up list: the name in
// black on a clear row over a grey rule, and a tick beside the chosen one.
class Exp35003SelectItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
