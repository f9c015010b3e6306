#pragma once

#include <QPoint>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

class QToolButton;

// The display column of the curve editor: a check button for the points
// (role 258) and one for the line (role 259), each followed by its name; a
// mouse release on a button flips its flag.
class ItemDelegateColumn5 : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ItemDelegateColumn5(QObject *parent = nullptr);
    ~ItemDelegateColumn5() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The squares of the points button and the line button in a cell.
    static QRect pointButtonRect(const QRect &cell);
    static QRect lineButtonRect(const QRect &cell);

signals:
    void checked1(QModelIndex index, bool state);
    void checked2(QModelIndex index, bool state);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QToolButton *m_pointButton = nullptr;
    QToolButton *m_lineButton = nullptr;
    mutable QStyleOptionButton m_pointOption;
    mutable QStyleOptionButton m_lineOption;
    QPoint m_mousePosition;
};
