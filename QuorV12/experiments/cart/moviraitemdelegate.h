#pragma once

#include <QStyledItemDelegate>

// Paints the cells it serves as dark-blue header cells with their text in
// white, selected or not; with paintEnabled 0 it paints nothing.
class moviraItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    moviraItemDelegate(int paintEnabled, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int paintEnabled;
};
