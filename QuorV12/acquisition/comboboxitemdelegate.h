#pragma once

#include <QStyledItemDelegate>

#include <memory>

class QPushButton;

// Draws the rows of the ion list: the ion's name and, on a row that cannot be
// chosen yet, an add button at its right end. A click on that button reports
// the row by pushButtonClick; clicks beside it go to the view.
class comboBoxItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboBoxItemDelegate(QObject *parent = nullptr);
    ~comboBoxItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The add button's square in a row rectangle.
    static QRect addButtonRect(const QRect &row);

signals:
    void pushButtonClick(QModelIndex index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    std::unique_ptr<QPushButton> m_button;
};
