#pragma once

// Draws one row of the data table's variable list: the colour badge with the
// variable's number, the check box, the name and the unit. A release over the
// check box toggles the row's checked role and reports it.

#include <QRect>
#include <QStyledItemDelegate>

class QToolButton;

// Roles of the variable list's items.
enum variableListRole : int {
    VariableNameRole = Qt::UserRole + 1,
    VariableUnitRole = Qt::UserRole + 5,
    VariableBadgeRole = Qt::UserRole + 9,
    VariableColorRole = Qt::UserRole + 10,
    VariableCheckedRole = Qt::UserRole + 11,
};

class ListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ListItemDelegate(QObject *parent = nullptr);
    ~ListItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void checked(QModelIndex index, bool state);
    void setClicked(QModelIndex index);

private:
    QToolButton *m_checkStyle;
    QToolButton *m_setStyle;
    mutable QRect m_checkArea;
    mutable QRect m_setArea;
};
