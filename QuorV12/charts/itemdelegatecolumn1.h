#pragma once

#include <QPoint>
#include <QRect>
#include <QStyledItemDelegate>

class QToolButton;

// The visibility column of the curve editor: a check button centred in the
// cell; a mouse release on it flips the curve's visibility (role 257).
class ItemDelegateColumn1 : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ItemDelegateColumn1(QObject *parent = nullptr);
    ~ItemDelegateColumn1() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The check button's square in a cell.
    static QRect buttonRect(const QRect &cell);

signals:
    void checked(QModelIndex index, bool state);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QToolButton *m_styleButton = nullptr;
    mutable QRect m_buttonRect;
    QPoint m_mousePosition;
};
