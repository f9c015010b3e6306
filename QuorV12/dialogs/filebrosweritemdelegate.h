#pragma once

#include <QStyledItemDelegate>

// The item delegate of the program's folder views; its editor renames an
// item in place (the model refuses empty names and path separators).
class fileBroswerItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit fileBroswerItemDelegate(QObject *parent = nullptr);
};
