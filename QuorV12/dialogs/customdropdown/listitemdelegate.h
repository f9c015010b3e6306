#pragma once

#include <QStyledItemDelegate>

#include <memory>

class QListView;
class QToolButton;

namespace CustomDropDown {

// Paints a row of the drop-down: a number badge in the variable's colour,
// the name and a check button; a release on the button toggles the row.
class listItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit listItemDelegate(QListView *view);
    ~listItemDelegate() override;

    // The check button's square in a row.
    static QRect checkSquare(const QRect &row);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void checked(const QModelIndex &index, bool state);

private:
    std::unique_ptr<QToolButton> m_button; // its style draws the check buttons
};

} // namespace CustomDropDown
