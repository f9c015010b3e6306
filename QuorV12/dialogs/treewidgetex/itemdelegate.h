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
    // Whether `shown` (the lines of `text`) leaves out or shortens any of it.
    static bool shortened(const QString &text, const QString &shown);
    // Where a sensor row's reading is drawn: its column, grown to the left
    // as far as a reading `readingWidth` wide needs.
    static QRect valueRect(const QRect &row, int readingWidth);
    // Where a row's name is drawn; a sensor row's name ends before its
    // reading (`reading`, where the reading is drawn), which it gives way to.
    static QRect nameRect(const QRect &row, bool deviceRow, const QRect &reading = QRect());
    // A sensor row's reading, its number in the locale and its unit, and
    // where it is drawn in that font.
    static QString readingText(const QModelIndex &index);
    static QRect readingRect(const QRect &row, const QModelIndex &index, const QFontMetrics &metrics);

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
