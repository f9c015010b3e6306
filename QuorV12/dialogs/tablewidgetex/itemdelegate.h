#pragma once

#include <QMargins>
#include <QStyledItemDelegate>

#include <memory>

class QToolButton;

namespace TableWidgetEx {

// Cells of the data table: a number editor, and while the table is editable
// a delete button in the row-number column of every numbered row.
class ItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ItemDelegate(QObject *parent = nullptr);
    ~ItemDelegate() override;

    // The delete button's square in a cell of the row-number column.
    static QRect deleteSquare(const QRect &cell);
    // Cells are painted only right of this x: the part of the view that the
    // frozen columns cover (0: all of it).
    void setCoveredWidth(int width) { m_coveredWidth = width; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    // Writes a number as typed (or an empty text); other input leaves the
    // cell, and a message refuses it.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    // The delete button of that row was pressed.
    void deleteIndex(const QModelIndex &index);

private:
    static bool hasDeleteButton(const QModelIndex &index);

    std::unique_ptr<QToolButton> m_button; // its style draws the delete button
    QMargins m_margins;
    int m_coveredWidth = 0;
};

} // namespace TableWidgetEx
