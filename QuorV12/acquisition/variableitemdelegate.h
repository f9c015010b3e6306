#pragma once

#include <QStyledItemDelegate>

// Paints one sensor variable of the custom variables dialog: a rounded badge
// with the channel number in the logger's colour, the display name and the
// variable name.
class variableItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Roles {
        ChannelTextRole = Qt::UserRole + 2,
        SensorColorRole = Qt::UserRole + 3,
        DisplayNameRole = Qt::UserRole + 4,
        VariableNameRole = Qt::UserRole + 5,
    };

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
