#include "itemdelegate.h"

#include "treeroles.h"

#include "DataLoggerTypes.h"
#include "shell/base/themecolors.h"

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>

namespace TreeWidgetEx {

namespace {

// Text of a script that breaks between any two characters (Chinese).
bool isIdeographic(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

int part(int length, double design, double share)
{
    return static_cast<int>(length / design * share);
}

// The icon square of a row.
QRect iconSquare(const QRect &r)
{
    const int q = qMin(part(r.height(), 80, 32), part(r.width(), 400, 25));
    return QRect(r.x() + r.width() / 10, r.y() + (r.height() - q) / 2, q, q);
}

// Left of the icon: the warning of sensors that need Bluetooth 5.0.
QRect warningSquare(const QRect &r)
{
    const QRect icon = iconSquare(r);
    const int p = icon.width() / 10 * 9;
    return QRect(icon.x() - p - 10, r.y() + (r.height() - p) / 2, p, p);
}

void drawFitted(QPainter *painter, const QRect &square, const QPixmap &pixmap)
{
    if (pixmap.isNull() || square.isEmpty())
        return;
    QRect target(QPoint(), pixmap.size().scaled(square.size(), Qt::KeepAspectRatio));
    target.moveCenter(square.center());
    painter->drawPixmap(target, pixmap);
}

QColor backgroundOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QColor)
        return value.value<QColor>();
    return value.value<QBrush>().color();
}

RealSensorInfo sensorOf(const QModelIndex &index)
{
    return index.data(SensorRole).value<RealSensorInfo>();
}

} // namespace

ItemDelegate::ItemDelegate(QTreeView *view)
    : QStyledItemDelegate(view),
      m_button(std::make_unique<QPushButton>()),
      m_view(view),
      m_lineColor(themeColor(2)),
      m_defaultIcon(QStringLiteral(":/new/prefix1/defaultIcon")),
      m_warningIcon(QStringLiteral(":/new/prefix1/warning")),
      m_connectIcon(QStringLiteral(":/new/prefix1/connect")),
      m_disconnectIcon(QStringLiteral(":/new/prefix1/icon/disConnect.png")),
      m_settingsIcon(QStringLiteral(":/new/prefix1/set1")),
      m_occupiedIcon(QStringLiteral(":/new/prefix1/icon/setWaring.png"))
{
    m_button->setStyleSheet(QStringLiteral("QPushButton {background:transparent;border:none;}"));
}

ItemDelegate::~ItemDelegate() = default;

QRect ItemDelegate::buttonHitArea(const QRect &r)
{
    const int side = part(r.height(), 80, 35);
    return QRect(r.right() - part(r.width(), 400, 19) - side, r.y() + part(r.height(), 80, 23), side, side);
}

QString ItemDelegate::brokenLines(const QString &text, const QFontMetrics &metrics, int width)
{
    const auto fits = [&](const QString &line) { return metrics.boundingRect(line).width() <= width; };
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        qsizetype length = 1;
        while (length < rest.size() && fits(rest.left(length + 1)))
            ++length;
        qsizetype skipped = 0; // the space a line breaks at
        if (length < rest.size()) {
            // A script that spaces its words breaks a line after a word; a
            // word longer than a whole line is shortened, not split.
            const qsizetype space = rest.lastIndexOf(QLatin1Char(' '), length);
            const qsizetype wordEnd = rest.indexOf(QLatin1Char(' '));
            const QString word = rest.left(wordEnd < 0 ? rest.size() : wordEnd);
            if (space > 0) {
                length = space;
                skipped = 1;
            } else if (!isIdeographic(word) && word.size() > length && fits(QString(QChar(0x2026)))) {
                lines << metrics.elidedText(word, Qt::ElideRight, width);
                rest.remove(0, word.size() + (wordEnd < 0 ? 0 : 1));
                continue;
            }
        }
        lines << rest.left(length);
        rest.remove(0, length + skipped);
    }
    return lines.join(QLatin1Char('\n'));
}

QString ItemDelegate::shownLines(const QString &text, const QFontMetrics &metrics, const QSize &room)
{
    const QString broken = brokenLines(text, metrics, room.width());
    const qsizetype fitting = qMax(1, room.height() / qMax(1, metrics.lineSpacing()));
    QStringList lines = broken.split(QLatin1Char('\n'));
    if (lines.size() <= fitting)
        return broken;
    const QString rest = QStringList(lines.mid(fitting - 1)).join(QString());
    lines.resize(fitting - 1);
    lines << metrics.elidedText(rest, Qt::ElideRight, room.width());
    return lines.join(QLatin1Char('\n'));
}

bool ItemDelegate::shortened(const QString &text, const QString &shown)
{
    // The lines break at spaces, which they drop.
    return QString(shown).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')) != QString(text).remove(QLatin1Char(' '));
}

QRect ItemDelegate::valueRect(const QRect &r, int readingWidth)
{
    const int right = r.x() + part(r.width(), 400, 335);
    const int left = qMin(r.x() + part(r.width(), 400, 215), right - readingWidth);
    return QRect(left, r.y(), right - left, r.height());
}

QRect ItemDelegate::nameRect(const QRect &r, bool deviceRow, const QRect &reading)
{
    const int left = r.x() + part(r.width(), 400, 75);
    if (deviceRow)
        return QRect(left, r.y(), part(r.width(), 400, 250), r.height());
    QRect name(left + part(r.width(), 400, 30), r.y(), part(r.width(), 400, 100), r.height());
    if (!reading.isNull())
        name.setRight(qMin(name.right(), reading.left() - part(r.width(), 400, 10)));
    return name;
}

QString ItemDelegate::readingText(const QModelIndex &index)
{
    return QLocale().toString(index.data(ValueRole).toDouble(), 'f', index.data(DecimalsRole).toInt())
           + QLatin1Char(' ') + index.data(UnitRole).toString();
}

QRect ItemDelegate::readingRect(const QRect &row, const QModelIndex &index, const QFontMetrics &metrics)
{
    // A pixel beyond the advance for the last glyph's antialiased edge.
    return valueRect(row, metrics.horizontalAdvance(readingText(index)) + 1);
}

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRect r = option.rect;
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();
    const bool device = !index.parent().isValid();

    QColor background(53, 77, 159);
    const QVariant brush = index.data(Qt::BackgroundRole);
    if (brush.isValid())
        background = backgroundOf(brush);
    const QVariant selected = index.data(SelectedColorRole);
    if ((option.state & QStyle::State_Selected) && selected.isValid())
        background = selected.value<QColor>();
    painter->fillRect(r, background);

    if (device) {
        const QVariant accent = index.data(AccentColorRole);
        const QColor bar = accent.isValid() ? accent.value<QColor>() : QColor(255, 255, 255, 0);
        painter->setPen(bar);
        painter->setBrush(bar);
        painter->drawRect(QRect(x, y, w / 66, h));

        if (index.model()->rowCount(index) > 0) {
            const int s = qMin(w / 20, h / 4);
            const QRect t(x + w / 32, y + (h - s) / 2, s, s);
            const QPolygon triangle = m_view->isExpanded(index)
                                          ? QPolygon({t.topLeft(), t.topRight(), QPoint(t.center().x(), t.bottom())})
                                          : QPolygon({t.topLeft(), t.bottomLeft(), QPoint(t.right(), t.center().y())});
            painter->setPen(Qt::white);
            painter->setBrush(Qt::white);
            painter->drawPolygon(triangle, Qt::OddEvenFill);
        }

        painter->setPen(QPen(m_lineColor, 1, Qt::SolidLine));
        painter->drawLine(x, y, x + w, y);
    }

    const RealSensorInfo sensor = sensorOf(index);
    if (sensor.sensorID == bluetooth5SensorId)
        drawFitted(painter, warningSquare(r), m_warningIcon);
    const QVariant icon = index.data(IconRole);
    drawFitted(painter, iconSquare(r), icon.isValid() ? icon.value<QPixmap>() : m_defaultIcon);

    const QFont font = m_view->font();
    painter->setFont(font);
    painter->setPen(m_textColor);
    if (!device) {
        const QRect label(x + part(w, 400, 75), y, part(w, 400, 30), h);
        painter->drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                          QLocale().toString(index.data(SortKeyRole).toInt()) + QLatin1Char('.'));
    }
    // A reading is never cut: its column grows to the left and the name
    // beside it gives way (with its tooltip).
    const QFontMetrics metrics(font);
    const QRect reading = device ? QRect() : readingRect(r, index, metrics);
    const QRect name = nameRect(r, device, reading);
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                      shownLines(index.data(Qt::DisplayRole).toString(), metrics, name.size()));
    if (!device)
        painter->drawText(reading, Qt::AlignLeft | Qt::AlignVCenter, readingText(index));

    const int side = device ? part(h, 80, 35) : part(h, 80, 16);
    const int left = r.right() - part(w, 400, 19) - (device ? part(h, 80, 35) : part(h, 80, 25.5));
    QStyleOptionButton button;
    button.rect = QRect(left, y + static_cast<int>((h - side) * 0.5), side, side);
    button.state = QStyle::State_Enabled;
    if (device)
        button.icon = index.data(ConnectedRole).toBool() ? m_disconnectIcon : m_connectIcon;
    else
        button.icon = sensor.channelState == occupiedByOtherDevice ? m_occupiedIcon : m_settingsIcon;
    const QVariant percent = index.data(ButtonPercentRole);
    const int iconSide = percent.isValid() ? percent.toInt() * side / 100 : side;
    button.iconSize = QSize(iconSide, iconSide);
    m_button->style()->drawControl(QStyle::CE_PushButton, &button, painter, m_button.get());

    painter->restore();
}

bool ItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    const QVariant enabled = index.data(ButtonEnabledRole);
    if (enabled.isValid() && !enabled.toBool())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const QPoint position = static_cast<QMouseEvent *>(event)->position().toPoint();
        const bool release = event->type() == QEvent::MouseButtonRelease;
        if (buttonHitArea(option.rect).contains(position)) {
            if (release && sensorOf(index).channelState != occupiedByOtherDevice)
                emit pushButtonClick(index);
            return true;
        }
        if (release)
            m_view->setExpanded(index, !m_view->isExpanded(index));
        return false;
    }
    default:
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
}

bool ItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                             const QModelIndex &index)
{
    if (!event || !view)
        return false;
    if (event->type() == QEvent::ToolTip) {
        const RealSensorInfo sensor = sensorOf(index);
        if (sensor.sensorID == bluetooth5SensorId && warningSquare(option.rect).contains(event->pos())) {
            QToolTip::showText(event->globalPos(), tr("请使用蓝牙5.0及以上的设备"), view);
            return true;
        }
        if (sensor.channelState == occupiedByOtherDevice && buttonHitArea(option.rect).contains(event->pos())) {
            QToolTip::showText(event->globalPos(), tr("已被其他设备占用,无法操作"), view);
            return true;
        }
        // A name shortened to its rectangle is shown whole over it.
        const bool device = !index.parent().isValid();
        const QFontMetrics metrics(m_view->font());
        const QRect name = nameRect(option.rect, device, device ? QRect() : readingRect(option.rect, index, metrics));
        const QString text = index.data(Qt::DisplayRole).toString();
        if (name.contains(event->pos()) && shortened(text, shownLines(text, metrics, name.size()))) {
            QToolTip::showText(event->globalPos(), text, view, name);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace TreeWidgetEx
