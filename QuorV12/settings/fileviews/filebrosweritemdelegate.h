#pragma once

#include <QStyledItemDelegate>

// The item delegate of the program's folder views: renaming in place happens
// in a plain white line edit with a black border; committing and painting are
// the standard delegate's.
class fileBroswerItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit fileBroswerItemDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
