#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <memory>

class QPushButton;
class QTreeView;

namespace TreeWidgetEx {

// Paints the rows of the device tree from their data roles: background,
// accent bar, expand triangle and top line of device rows, the icon, the
// name, the live value of sensor rows and the button at the right; all
// lengths are fractions of the row rectangle.
class ItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ItemDelegate(QTreeView *view);
    ~ItemDelegate() override;

    void setTextColor(const QColor &color) { m_textColor = color; }
    void setLineColor(const QColor &color) { m_lineColor = color; }

    // The square in a row where a press reaches the row's button.
    static QRect buttonHitArea(const QRect &row);
    // The name broken into lines no wider than `width` in that font, at
    // least one character a line; Chinese anywhere, a text of spaced words
    // after a word, a word wider than a line shortened with an ellipsis.
    static QString brokenLines(const QString &text, const QFontMetrics &metrics, int width);
    // The broken lines that fit `room`: at least one; when some are left
    // out, the last one shown ends in an ellipsis.
    static QString shownLines(const QString &text, const QFontMetrics &metrics, const QSize &room);
    // Where a row's name is drawn.
    static QRect nameRect(const QRect &row, bool deviceRow);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

signals:
    // The button of that row was released on.
    void pushButtonClick(const QModelIndex &index);

private:
    std::unique_ptr<QPushButton> m_button; // its style draws the buttons
    QTreeView *m_view;
    QColor m_textColor{Qt::white};
    QColor m_lineColor;
    QPixmap m_defaultIcon;
    QPixmap m_warningIcon;
    QIcon m_connectIcon;
    QIcon m_disconnectIcon;
    QIcon m_settingsIcon;
    QIcon m_occupiedIcon;
};

} // namespace TreeWidgetEx
