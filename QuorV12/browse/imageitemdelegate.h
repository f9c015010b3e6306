#pragma once

#include <QStyledItemDelegate>

class QToolButton;

// Draws one saved picture of the saved pictures page: the thumbnail, its
// file name below it and, while the owning list's property "editState" is
// true, a check box showing the picture's mark.
class imageItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit imageItemDelegate(QObject *parent = nullptr);
    ~imageItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QToolButton *m_checkStyle; // the style source of the drawn check box
};
