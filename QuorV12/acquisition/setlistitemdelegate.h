#pragma once

#include <QStyledItemDelegate>

// Draws the rows of the sensor settings dialog's page list: a thin rule under
// the text, the text bold on the selected row and grey on a disabled one.
class setListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
