#pragma once

#include <QPoint>
#include <QRect>
#include <QStyledItemDelegate>

class QToolButton;

// Paints a row of the quick curve list (alternating background, check mark,
// text, elided with an ellipsis where it is longer than its room and then
// shown whole in its tool tip) and toggles the row's check state (role 259)
// on a mouse release.
class FDS_ListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kVariableRole = Qt::UserRole + 1; // 257: the variable name
    static constexpr int kCheckedRole = Qt::UserRole + 3;  // 259: checked (bool)

    explicit FDS_ListItemDelegate(QObject *parent = nullptr);
    ~FDS_ListItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Where a row's text is drawn, and the text shown there.
    static QRect textRect(const QRect &row);
    static QString shownText(const QRect &row, const QModelIndex &index);

signals:
    void checked(QModelIndex index, bool state);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QToolButton *m_styleButton = nullptr; // the style source of the check mark
    mutable QRect m_checkRect;
    QPoint m_mousePosition;
    int m_pressState = -1; // -1 none, 1 pressed, 0 moved
};
