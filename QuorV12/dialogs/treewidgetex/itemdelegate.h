#pragma once

#include <QColor>
#include <QFont>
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
    // A sensor row's reading, its number (now, or `value`) in the locale and
    // its unit; the width of its widest one in that font: the reading now or
    // either end of the sensor's range (while it reads in the range's unit).
    static QString readingText(const QModelIndex &index);
    static QString readingText(const QModelIndex &index, double value);
    static int widestReadingWidth(const QModelIndex &index, const QFontMetrics &metrics);
    // Where a row's parts are drawn, and their fonts: the view's `font`, or
    // smaller (never below the smallest body size) where they need it. A
    // sensor's reading stands whole beside a name that keeps at least its
    // number and first word (firstWordOf), the reading's column grown to the
    // left as far as the sensor's widest reading needs; in a row too narrow
    // for that the reading goes on a line under the name.
    struct RowLayout
    {
        QRect number; // a sensor row's
        QRect name;
        QRect reading; // a sensor row's
        QFont nameFont;
        QFont readingFont;
    };
    static RowLayout rowLayout(const QRect &row, const QModelIndex &index, const QFont &font);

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
