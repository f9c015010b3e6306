#include "itemdelegate.h"

#include "shell/base/themecolors.h"

#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

namespace variablesNmeView {

ItemDelegate::ItemDelegate(QListView *view)
    : QStyledItemDelegate(view), m_view(view), m_button(std::make_unique<QPushButton>())
{
    m_button->setStyleSheet(QStringLiteral("QPushButton {background-color: transparent;}"));
}

ItemDelegate::~ItemDelegate() = default;

QString ItemDelegate::wrapName(const QString &name, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    QString rest = name;
    while (!rest.isEmpty()) {
        int take = rest.size();
        while (take > 1 && metrics.horizontalAdvance(rest.left(take)) > width)
            --take;
        lines.append(rest.left(take));
        rest.remove(0, take);
    }
    return lines.join(QLatin1Char('\n'));
}

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QRect r = option.rect;
    const int w = r.width();
    const int h = r.height();
    painter->fillRect(r, themeColor(4));
    painter->setPen(QColor(255, 255, 255));
    painter->setFont(m_view->font());

    const int unit40 = int(w / 400.0 * 40);
    const int unit80 = int(w / 400.0 * 80);
    const int unit280 = int(w / 400.0 * 280);
    painter->drawText(QRect(r.x() + unit40, r.y(), unit40, h), Qt::AlignLeft | Qt::AlignVCenter,
                      QString::number(index.row() + 1) + tr("."));
    const QRect nameRect(r.x() + unit80, r.y(), unit280 - unit80, h);
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                      wrapName(index.data(Qt::DisplayRole).toString(), painter->fontMetrics(), nameRect.width()));
    const QString value = QLocale().toString(index.data(Qt::UserRole + 2).toDouble(), 'f',
                                             index.data(Qt::UserRole + 3).toInt())
                          + QLatin1Char(' ') + index.data(Qt::UserRole + 4).toString();
    painter->drawText(QRect(QPoint(r.x() + unit280 - 100, r.y()), r.bottomRight()), Qt::AlignLeft | Qt::AlignVCenter,
                      value);

    const double s = int(w / 400.0 * 24) < int(h / 80.0 * 24) ? w / 400.0 : h / 80.0;
    const int edge = int(24 * s);
    const QRect square(r.x() + int(w * 352 / 400.0), r.y() + int(h / 80.0 * 28), edge, edge);
    QStyleOptionButton button;
    button.rect = square;
    button.state = QStyle::State_Enabled;
    if (square.contains(m_mousePoint))
        button.state |= m_buttonState == 1 ? QStyle::State_Sunken : QStyle::State_MouseOver;
    m_button->style()->drawControl(QStyle::CE_PushButton, &button, painter, m_button.get());
    painter->restore();
}

bool ItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (!mouse)
        return false;
    m_buttonState = -1;
    m_mousePoint = mouse->position().toPoint();
    const QRect r = option.rect;
    const QRect square(r.right() - m_buttonWidth - 19, r.top() + (r.height() - m_buttonHeight) / 2, m_buttonWidth,
                       m_buttonHeight);
    if (!square.contains(m_mousePoint))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_buttonState = 1;
        break;
    case QEvent::MouseButtonRelease:
        emit pushButtonClick(index);
        break;
    case QEvent::MouseMove:
        m_buttonState = 0;
        break;
    default:
        break;
    }
    return true;
}

} // namespace variablesNmeView
