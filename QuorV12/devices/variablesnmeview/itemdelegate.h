#pragma once

#include <QPoint>
#include <QStyledItemDelegate>

#include <memory>

class QListView;
class QPushButton;

namespace variablesNmeView {

// Paints a row of the variable list: number, wrapped name, value with its
// decimals and unit, and a button square at the right.
class ItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ItemDelegate(QListView *view);
    ~ItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The name broken into lines that fit `width` in the font; every line
    // takes at least one character.
    static QString wrapName(const QString &name, const QFontMetrics &metrics, int width);

signals:
    void pushButtonClick(const QModelIndex &index);

private:
    QListView *m_view;
    std::unique_ptr<QPushButton> m_button;
    QPoint m_mousePoint;
    int m_buttonState = -1; // -1 none, 0 hovered, 1 pressed
    int m_buttonWidth = 35;
    int m_buttonHeight = 35;
};

} // namespace variablesNmeView
