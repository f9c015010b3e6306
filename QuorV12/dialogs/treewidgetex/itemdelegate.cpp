/*
 * Draws the rows of a two-level tree and answers the mouse on them: rows without a parent are
 * devices, the others sensors. Positions scale from a design row of 400 x 80, and painting, clicks
 * and tooltips share the same geometry helpers, so a change to one helper moves both the drawing
 * and what responds to it. For its text a row first gets a layout of rectangles and fonts, then
 * the name is broken into lines for that layout. What is shown is read from the model's roles at
 * each call.
 */
#include "itemdelegate.h"

#include "treeroles.h"

#include "DataLoggerTypes.h"
#include "dialogs/textroom.h"
#include "shell/base/sharedtables.h"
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

// Scales a share of the design length to the real one and drops the fraction: part(600, 400, 19)
// is 28.5, so 28. The double divisor keeps the ratio from being truncated first.
int part(int length, double design, double share)
{
    return static_cast<int>(length / design * share);
}

// The icon square of a row.
QRect iconSquare(const QRect &r)
{
    // The smaller of the two scales wins, so the icon fits both ways: a 400 x 80 row gives min(32,
    // 25) = 25.
    const int q = qMin(part(r.height(), 80, 32), part(r.width(), 400, 25));
    return QRect(r.x() + r.width() / 10, r.y() + (r.height() - q) / 2, q, q);
}

// Left of the icon: the warning of sensors that need Bluetooth 5.0.
QRect warningSquare(const QRect &r)
{
    const QRect icon = iconSquare(r);
    // Integer division comes first, so an icon of 25 gives 18, and one under 10 gives an empty
    // square in which nothing is drawn.
    const int p = icon.width() / 10 * 9;
    return QRect(icon.x() - p - 10, r.y() + (r.height() - p) / 2, p, p);
}

void drawFitted(QPainter *painter, const QRect &square, const QPixmap &pixmap)
{
    if (pixmap.isNull() || square.isEmpty())
        return;
    // The pixmap keeps its proportions: one of 64 x 32 in a square of 25 is drawn 25 x 12,
    // centred.
    QRect target(QPoint(), pixmap.size().scaled(square.size(), Qt::KeepAspectRatio));
    target.moveCenter(square.center());
    painter->drawPixmap(target, pixmap);
}

// The background role may hold either a colour or a brush; both are brought to a plain colour
// here.
QColor backgroundOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QColor)
        return value.value<QColor>();
    return value.value<QBrush>().color();
}

// A row without this role gives a default-constructed sensor, so callers always have a value to
// read.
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
    // The button is never shown; it only lends its style to the painting. With no background or
    // border of its own, just the icon appears over the row.
    m_button->setStyleSheet(QStringLiteral("QPushButton {background:transparent;border:none;}"));
}

// Defined here, where QPushButton is a complete type, as deleting it through the unique_ptr
// requires.
ItemDelegate::~ItemDelegate() = default;

QRect ItemDelegate::buttonHitArea(const QRect &r)
{
    const int side = part(r.height(), 80, 35);
    // For a 400 x 80 row at the origin this is the square of 35 at (345, 23). The side follows the
    // height and the margin the width, so a wide row does not stretch the button.
    return QRect(r.right() - part(r.width(), 400, 19) - side, r.y() + part(r.height(), 80, 23), side, side);
}

QString ItemDelegate::brokenLines(const QString &text, const QFontMetrics &metrics, int width)
{
    // The line's ink from where it is set, its first glyph's bearing too.
    const auto fits = [&](const QString &line) {
        const QRect ink = metrics.boundingRect(line);
        return ink.x() + ink.width() <= width;
    };
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        // One character is taken even when it does not fit, so each pass shortens the rest and the
        // loop ends.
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
            // The search began at the first character that did not fit, so a line ending exactly
            // at a word keeps that word: in "ab cd ef" with 5 characters fitting, the space at 5
            // is found and the line is "ab cd". A space at 0 is not taken, as it would give an
            // empty line.
            if (space > 0) {
                length = space;
                skipped = 1;
            } else if (!isIdeographic(word) && word.size() > length && fits(QString(QChar(0x2026)))) {
                // Reached only when the ellipsis itself fits; in a narrower column the word is
                // split by characters. The removal below takes the word's following space too, so
                // the next line starts on a word.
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
    // At least one line is shown however low the room, and the inner maximum prevents a division
    // by zero. A room 40 high with a spacing of 18 holds 2 lines.
    const qsizetype fitting = qMax(1, room.height() / qMax(1, metrics.lineSpacing()));
    QStringList lines = broken.split(QLatin1Char('\n'));
    if (lines.size() <= fitting)
        return broken;
    // What the lines shown leave of the text, its spaces kept.
    QString rest = text;
    // Replays all lines but the last shown one against the original text, to find where the last
    // one must start. With a single line the loop does not run and the whole text is elided.
    for (qsizetype i = 0; i < fitting - 1; ++i) {
        if (rest.startsWith(lines.at(i))) {
            rest.remove(0, lines.at(i).size());
        } else { // a word shortened on a line of its own
            const qsizetype space = rest.indexOf(QLatin1Char(' '));
            rest = space < 0 ? QString() : rest.mid(space);
        }
        if (rest.startsWith(QLatin1Char(' ')))
            rest.remove(0, 1);
    }
    lines.resize(fitting - 1);
    // The last line is elided from all the remaining text, not from its own broken line, so the
    // ellipsis appears whenever something is left out.
    lines << metrics.elidedText(rest, Qt::ElideRight, room.width());
    return lines.join(QLatin1Char('\n'));
}

// Compares the two without their breaks and spaces, so that only an ellipsis counts: "ab cd" on
// two lines equals the text, "ab c…" does not.
bool ItemDelegate::shortened(const QString &text, const QString &shown)
{
    // The lines break at spaces, which they drop.
    return QString(shown).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')) != QString(text).remove(QLatin1Char(' '));
}

QRect ItemDelegate::valueRect(const QRect &r, int readingWidth)
{
    const int right = r.x() + part(r.width(), 400, 335);
    // The design column runs from 215 to 335, and a wider reading pushes only its left edge: in a
    // row 400 wide, a reading of 150 starts at 185. A width of 0 gives the plain column.
    const int left = qMin(r.x() + part(r.width(), 400, 215), right - readingWidth);
    return QRect(left, r.y(), right - left, r.height());
}

QRect ItemDelegate::nameRect(const QRect &r, bool deviceRow, const QRect &reading)
{
    const int left = r.x() + part(r.width(), 400, 75);
    if (deviceRow)
        return QRect(left, r.y(), part(r.width(), 400, 250), r.height());
    QRect name(left + part(r.width(), 400, 30), r.y(), part(r.width(), 400, 100), r.height());
    // The name gives way to the reading: in a row 400 wide it would end at 204, but a reading that
    // starts at 185 holds it to 175. A null reading sets no limit.
    if (!reading.isNull())
        name.setRight(qMin(name.right(), reading.left() - part(r.width(), 400, 10)));
    return name;
}

QString ItemDelegate::readingText(const QModelIndex &index)
{
    return readingText(index, index.data(ValueRole).toDouble());
}

// Takes the value separately so that the ends of a range are measured with the same decimals and
// unit as the reading drawn. In an English locale 3.14159 with 2 decimals and "V" gives "3.14 V".
QString ItemDelegate::readingText(const QModelIndex &index, double value)
{
    return QLocale().toString(value, 'f', index.data(DecimalsRole).toInt()) + QLatin1Char(' ')
           + index.data(UnitRole).toString();
}

int ItemDelegate::widestReadingWidth(const QModelIndex &index, const QFontMetrics &metrics)
{
    int widest = metrics.horizontalAdvance(readingText(index));
    // The ends of the sensor's range, while it reads in the range's unit.
    const RealSensorInfo sensor = sensorOf(index);
    if (!sensor.sensorParamList.empty() && QString::fromStdString(sensor.unit) == index.data(UnitRole).toString()) {
        // An index outside the list falls back on the first entry, which exists because the list
        // was found not empty above.
        const size_t entry = sensor.paramIndex >= 0 && size_t(sensor.paramIndex) < sensor.sensorParamList.size()
                                 ? size_t(sensor.paramIndex)
                                 : 0;
        const sensorParam &range = sensor.sensorParamList.at(entry);
        // Both ends are measured, since a minus sign can make the minimum the wider: "-100.0"
        // against "100.0". The present reading counts as well, so one beyond the range still has
        // room.
        for (const double end : {range.minValue, range.maxValue})
            widest = qMax(widest, metrics.horizontalAdvance(readingText(index, end)));
    }
    // A pixel beyond the advance for the last glyph's antialiased edge.
    return widest + 1;
}

namespace {

QFont atSmallestBody(QFont font)
{
    font.setPointSizeF(kSmallestBodyPoints);
    return font;
}

} // namespace

// Gives the rectangles and fonts for one of three cases: a device row without a reading, name and
// reading side by side, or the two stacked. Painting and the tooltip both pass the view's font, so
// the tooltip tests the rectangle the name was drawn in.
ItemDelegate::RowLayout ItemDelegate::rowLayout(const QRect &r, const QModelIndex &index, const QFont &font)
{
    const bool device = !index.parent().isValid();
    const QString name = index.data(Qt::DisplayRole).toString();
    RowLayout layout{QRect(r.x() + part(r.width(), 400, 75), r.y(), part(r.width(), 400, 30), r.height()),
                     nameRect(r, device), QRect(), font, font};
    if (device)
        return layout;
    // One line: the reading in its column, grown to the left as far as the
    // sensor's widest reading needs (so that the name keeps its room as the
    // reading changes), leaving the name its first word; the reading drawn
    // smaller where it must, down to the smallest body size.
    const int gap = part(r.width(), 400, 10);
    const int columnRight = valueRect(r, 0).right() + 1;
    const int kept = keptNameWidth(name, QFontMetrics(font));
    // The room left for the reading once the name has its first word: in a row 400 wide with a
    // kept word of 60, 335 - 10 - 105 - 60 = 160.
    const int beside = columnRight - gap - layout.name.left() - kept;
    // The reading is tried at the smallest size before any shrinking, so the font chosen below has
    // a size at which it fits; otherwise the stacked layout is used.
    if (kept <= layout.name.width() && widestReadingWidth(index, QFontMetrics(atSmallestBody(font))) <= beside) {
        layout.readingFont = shrunkToFit(font, [&](const QFont &reading) {
            return widestReadingWidth(index, QFontMetrics(reading)) <= beside;
        });
        // The width is the widest reading's, not the present one's, and the name is cut against
        // it, so the order of these two lines matters.
        layout.reading = valueRect(r, widestReadingWidth(index, QFontMetrics(layout.readingFont)));
        layout.name = nameRect(r, false, layout.reading);
        // A name on more than one line: its number stands on the first.
        const QFontMetrics metrics(layout.nameFont);
        const qsizetype lines = shownLines(name, metrics, layout.name.size()).count(QLatin1Char('\n')) + 1;
        if (lines > 1) {
            const int block = int(lines) * metrics.height() + int(lines - 1) * metrics.leading();
            // The name is painted centred vertically, so its first line starts at half the height
            // left over. Setting the top leaves the bottom in place, which is why the height is
            // set after it.
            layout.number.setTop(layout.name.y() + (layout.name.height() - block) / 2);
            layout.number.setHeight(metrics.height());
        }
        return layout;
    }
    // A row too narrow for that (a large font step): the name on a line of
    // its own, up to the row's button, the reading on the line under it;
    // both drawn smaller where the two lines need it.
    const int right = r.right() - part(r.width(), 400, 19) - part(r.height(), 80, 25.5) - gap;
    // In a 400 x 80 row the text may reach 399 - 19 - 25 - 10 = 345; from the name's left at 105
    // that leaves 240.
    const int width = right - layout.name.left();
    const auto lines = [&](const QFont &nameFont, const QFont &readingFont) {
        return QFontMetrics(nameFont).lineSpacing() + QFontMetrics(readingFont).lineSpacing();
    };
    // The reading is sized first, against a name at its smallest, and so gets the larger share of
    // a low row. The name then takes what the chosen reading font leaves.
    layout.readingFont = shrunkToFit(font, [&](const QFont &reading) {
        return widestReadingWidth(index, QFontMetrics(reading)) <= width && lines(atSmallestBody(font), reading) <= r.height();
    });
    layout.nameFont = shrunkToFit(font, [&](const QFont &nameFont) {
        return keptNameWidth(name, QFontMetrics(nameFont)) <= width && lines(nameFont, layout.readingFont) <= r.height();
    });
    const int nameLine = QFontMetrics(layout.nameFont).lineSpacing();
    // The two lines are centred as one block: spacings of 20 and 18 in a row 80 high start 21
    // below its top.
    const int top = r.y() + (r.height() - lines(layout.nameFont, layout.readingFont)) / 2;
    layout.number.setTop(top);
    layout.number.setHeight(nameLine);
    layout.name = QRect(layout.name.left(), top, width, nameLine);
    layout.reading = QRect(layout.name.left(), top + nameLine, width, QFontMetrics(layout.readingFont).lineSpacing());
    return layout;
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
    // The selection colour overrides the row's background only if the model supplies one;
    // otherwise a selected row looks like the others.
    if ((option.state & QStyle::State_Selected) && selected.isValid())
        background = selected.value<QColor>();
    painter->fillRect(r, background);

    if (device) {
        const QVariant accent = index.data(AccentColorRole);
        // Without an accent the bar's colour has an alpha of 0, so the rectangle below leaves no
        // mark.
        const QColor bar = accent.isValid() ? accent.value<QColor>() : QColor(255, 255, 255, 0);
        painter->setPen(bar);
        painter->setBrush(bar);
        painter->drawRect(QRect(x, y, w / 66, h));

        if (index.model()->rowCount(index) > 0) {
            const int s = qMin(w / 20, h / 4);
            const QRect t(x + w / 32, y + (h - s) / 2, s, s);
            // The triangle points down for an open device and right for a closed one; a device
            // without children gets none.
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

    // A reading is never cut, and the name beside it keeps at least its
    // first word; a name shortened further shows whole in its tooltip.
    const RowLayout layout = rowLayout(r, index, m_view->font());
    painter->setFont(layout.nameFont);
    painter->setPen(m_textColor);
    // The number is set right-aligned, ending where the name begins, so numbers of different
    // lengths keep their points in line.
    if (!device)
        painter->drawText(layout.number, Qt::AlignRight | Qt::AlignVCenter,
                          QLocale().toString(index.data(SortKeyRole).toInt()) + QLatin1Char('.'));
    painter->drawText(layout.name, Qt::AlignLeft | Qt::AlignVCenter,
                      shownLines(index.data(Qt::DisplayRole).toString(), QFontMetrics(layout.nameFont),
                                 layout.name.size()));
    if (!device) {
        painter->setFont(layout.readingFont);
        painter->drawText(layout.reading, Qt::AlignLeft | Qt::AlignVCenter, readingText(index));
    }

    const int side = device ? part(h, 80, 35) : part(h, 80, 16);
    // In a 400 x 80 row a device's icon of 35 starts at 345, filling the hit area, while a
    // sensor's 16 starts at 355 and lies within the same 35, so its clickable area is larger than
    // its icon.
    const int left = r.right() - part(w, 400, 19) - (device ? part(h, 80, 35) : part(h, 80, 25.5));
    QStyleOptionButton button;
    button.rect = QRect(left, y + static_cast<int>((h - side) * 0.5), side, side);
    button.state = QStyle::State_Enabled;
    if (device)
        button.icon = index.data(ConnectedRole).toBool() ? m_disconnectIcon : m_connectIcon;
    else
        button.icon = sensor.channelState == occupiedByOtherDevice ? m_occupiedIcon : m_settingsIcon;
    const QVariant percent = index.data(ButtonPercentRole);
    // Multiplied before dividing, as whole percents would otherwise truncate to 0: 80 percent of
    // 35 is 28. An unset role means full size.
    const int iconSide = percent.isValid() ? percent.toInt() * side / 100 : side;
    button.iconSize = QSize(iconSide, iconSide);
    // The hidden button is passed as the widget so that its style sheet applies to the drawing.
    m_button->style()->drawControl(QStyle::CE_PushButton, &button, painter, m_button.get());

    painter->restore();
}

bool ItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    const QVariant enabled = index.data(ButtonEnabledRole);
    // A disabled button silences the whole row here, its expanding included. A row without this
    // role counts as enabled.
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
            // Only the release emits, so one click gives one signal. An occupied sensor emits
            // nothing, yet its event still counts as handled and does not go on to the expanding
            // below.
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

// The warning comes first, then the occupied button, then the shortened name; the first that
// matches shows its text, and other events go to the base class.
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
        const RowLayout layout = rowLayout(option.rect, index, m_view->font());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (layout.name.contains(event->pos())
            && shortened(text, shownLines(text, QFontMetrics(layout.nameFont), layout.name.size()))) {
            // Given the name's rectangle, the tooltip disappears once the cursor leaves it.
            QToolTip::showText(event->globalPos(), text, view, layout.name);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace TreeWidgetEx
