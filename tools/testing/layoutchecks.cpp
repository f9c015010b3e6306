#include "layoutchecks.h"

#include "screenshotchecks.h"

#include "MainProgramSettings.h" // kSmallestBodyPoints
#include "testing/WaitUntil.h"

#include <qcustomplot.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMetaEnum>
#include <QPaintEngine>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScreen>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString pathOf(const QWidget *widget, const QWidget *window)
{
    QStringList names;
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names.join(QLatin1Char('/'));
}

QString shownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->displayText();
    return {};
}

QString fault(const QWidget *widget, const QWidget *window, const QString &what)
{
    QString text = shownText(widget).simplified();
    if (text.size() > 40)
        text = text.left(40) + QStringLiteral("...");
    return QStringLiteral("%1 \"%2\": %3").arg(pathOf(widget, window), text, what);
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Whether the widget lies in the scrolled contents of a scroll area below
// the window (its place there is the scroll position's business).
bool scrolled(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget()); area && area->viewport() == w)
            return true;
    return false;
}

// The visible widgets of the window; those in a scroll area's contents only
// when `scrolledToo` and wholly in sight in its viewport.
QList<QWidget *> shownWidgets(QWidget *window, bool scrolledToo = false)
{
    QList<QWidget *> shown;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->isWindow() || widget->width() <= 0 || widget->height() <= 0)
            continue;
        if (scrolled(widget, window) && (!scrolledToo || widget->visibleRegion() != QRegion(widget->rect())))
            continue;
        shown << widget;
    }
    return shown;
}

// A text laid out in a font, as the text layout lays it (with the fonts it
// falls back on): its widest line, the height of its lines, and where its
// ink begins and ends below the top of the first line.
struct laidText
{
    int width = 0;
    int height = 0;
    int inkTop = 0;
    int inkBottom = 0;
};

// Wrapped to `wrapWidth` when that is positive.
laidText layText(const QString &text, const QFont &font, int wrapWidth = 0)
{
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WordWrap : QTextOption::NoWrap); // as Qt::TextWordWrap wraps
    layout.setTextOption(option);
    layout.beginLayout();
    qreal width = 0, height = 0, firstAscent = 0, lastBaseline = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth > 0 ? wrapWidth : 1e6);
        if (height == 0)
            firstAscent = line.ascent();
        lastBaseline = height + line.ascent();
        width = std::max(width, line.naturalTextWidth());
        height += line.height();
    }
    layout.endLayout();
    QRect ink;
    for (const QString &line : text.split(QLatin1Char('\n')))
        ink |= QFontMetrics(font).tightBoundingRect(line);
    return {int(std::ceil(width)), int(std::ceil(height)), int(std::floor(firstAscent + ink.top())),
            int(std::ceil(lastBaseline + ink.bottom() + 1))};
}

laidText layRichText(const QString &html, const QFont &font, int wrapWidth)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setHtml(html);
    if (wrapWidth > 0)
        document.setTextWidth(wrapWidth);
    const int height = int(std::ceil(document.size().height()));
    return {int(std::ceil(wrapWidth > 0 ? document.size().width() : document.idealWidth())), height, 0, height};
}

// The fault of a text set in its room with the vertical alignment: wider
// than the room, or ink of it beyond the room's top or bottom (a line's
// leading beyond its ink may be clipped unseen).
QString cutIn(const laidText &text, const QRect &room, Qt::Alignment alignment)
{
    int top = (room.height() - text.height) / 2;
    if (alignment & Qt::AlignTop)
        top = 0;
    else if (alignment & Qt::AlignBottom)
        top = room.height() - text.height;
    // A pixel of tolerance: the edge of an antialiased glyph.
    if (text.width <= room.width() + 1 && top + text.inkTop >= -1 && top + text.inkBottom <= room.height() + 1)
        return {};
    return QStringLiteral("text %1x%2 (ink %3 to %4) in %5")
        .arg(text.width)
        .arg(text.height)
        .arg(top + text.inkTop)
        .arg(top + text.inkBottom)
        .arg(sizeText(room.size()));
}

// A label's room (its contents less its margin) and its text laid out there,
// plain or rich, wrapped where the label wraps.
laidText laidLabelText(const QLabel *label, QRect *room)
{
    const int margin = label->margin();
    *room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    const int wrap = label->wordWrap() ? room->width() : 0;
    return rich ? layRichText(label->text(), label->font(), wrap) : layText(label->text(), label->font(), wrap);
}

QString labelFault(const QLabel *label)
{
    if (label->text().isEmpty() || (label->pixmap().toImage().width() > 0))
        return {};
    QRect room;
    const laidText laid = laidLabelText(label, &room);
    return cutIn(laid, room, label->alignment());
}

// The room a button gives its caption: its contents less the icon, as the
// style lays a tool button's label out (the icon and 4 pixels, then the
// text), or the style's contents of a push, radio or check button.
QRect captionRoom(const QAbstractButton *button)
{
    QRect room = button->contentsRect();
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.rect = room;
        room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    } else if (qobject_cast<const QRadioButton *>(button) || qobject_cast<const QCheckBox *>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = room;
        const bool radio = qobject_cast<const QRadioButton *>(button) != nullptr;
        room = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                               &option, button);
    }
    if (button->icon().isNull())
        return room;
    const QSize icon = button->icon().actualSize(button->iconSize());
    const auto *tool = qobject_cast<const QToolButton *>(button);
    const Qt::ToolButtonStyle style = tool ? tool->toolButtonStyle() : Qt::ToolButtonTextBesideIcon;
    if (style == Qt::ToolButtonTextUnderIcon)
        room.setTop(room.top() + icon.height() + 3);
    else if (style == Qt::ToolButtonTextBesideIcon)
        room.setLeft(room.left() + icon.width() + 4);
    return room;
}

bool showsCaption(const QAbstractButton *button)
{
    if (button->text().isEmpty())
        return false;
    // A tool button showing only icons shows its text while it has none.
    const auto *tool = qobject_cast<const QToolButton *>(button);
    return !tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull();
}

QString buttonFault(const QAbstractButton *button)
{
    if (!button->icon().isNull()) {
        const QSize icon = button->icon().actualSize(button->iconSize());
        const QSize room = button->contentsRect().size();
        if (icon.width() > room.width() || icon.height() > room.height())
            return QStringLiteral("icon %1 in %2").arg(sizeText(icon), sizeText(room));
    }
    if (!showsCaption(button))
        return {};
    // A table's corner button is drawn as a header section, in the header's
    // font, its text wrapped.
    if (const auto *table = qobject_cast<const QTableView *>(button->parentWidget());
        table && button->inherits("QTableCornerButton"))
        return cutIn(layText(button->text(), table->horizontalHeader()->font(), button->width()), button->rect(),
                     Qt::AlignVCenter);
    const QRect room = captionRoom(button);
    QString caption = button->text();
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QChar(1), QLatin1Char('&'));
    return cutIn(layText(caption, button->font()), room, Qt::AlignVCenter);
}

QString lineEditFault(const QLineEdit *edit)
{
    const QString text = shownText(edit);
    if (text.isEmpty())
        return {};
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    // The line edit's own margins beside the text: 2 pixels left and right,
    // 1 above and below.
    const QRect room = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins())
                           .adjusted(2, 1, -2, -1);
    laidText laid = layText(text, edit->font());
    laid.width += 1; // the cursor
    return cutIn(laid, room, edit->alignment());
}

QStringList headerFaults(const QHeaderView *header, const QWidget *window)
{
    QStringList faults;
    const QAbstractItemModel *model = header->model();
    if (!model)
        return faults;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const bool wraps = header->defaultAlignment() & Qt::TextWordWrap;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
            continue;
        const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QFont font = header->font();
        if (const QVariant own = model->headerData(section, header->orientation(), Qt::FontRole); own.isValid())
            font = own.value<QFont>();
        // A section over selected items is drawn bold.
        const QItemSelectionModel *selection = header->selectionModel();
        if (header->highlightSections() && selection
            && (header->orientation() == Qt::Horizontal ? selection->columnIntersectsSelection(section, header->rootIndex())
                                                        : selection->rowIntersectsSelection(section, header->rootIndex())))
            font.setBold(true);
        const QSize room = header->orientation() == Qt::Horizontal
                               ? QSize(header->sectionSize(section) - 2 * margin, header->height())
                               : QSize(header->width() - 2 * margin, header->sectionSize(section));
        if (const QString what = cutIn(layText(text, font, wraps ? room.width() : 0), QRect(QPoint(), room),
                                       header->defaultAlignment());
            !what.isEmpty())
            faults << QStringLiteral("%1 section \"%2\": %3").arg(pathOf(header, window), text.simplified(), what);
    }
    return faults;
}

// The cells of an item view that show more text than their room: the cell
// less the style's margins beside the text (wrapped where the view wraps).
QStringList cellFaults(const QAbstractItemView *view, const QWidget *window)
{
    QStringList faults;
    const QAbstractItemModel *model = view->model();
    if (!model)
        return faults;
    const auto *table = qobject_cast<const QTableView *>(view);
    const bool wraps = table && table->wordWrap();
    // A view that shows its items' texts as tool tips may elide a text (the
    // tool tip shows it whole), never a number nor a text that ends in its
    // unit, [s] or (s), as a column's header does: what is read at a glance
    // (a unit is a short word, "(m/s²)", not a note such as "(digital)").
    // It clips no line of a text above or below.
    const bool toolTips = view->property("itemToolTips").toBool();
    static const QRegularExpression unit(QStringLiteral("[\\[(][^\\[\\]()\\s]{1,6}[\\])]$"));
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect shown = view->viewport()->rect();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QRect cell = view->visualRect(index);
            if (!cell.isValid() || !shown.contains(cell) || view->indexWidget(index))
                continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || index.data(Qt::DecorationRole).isValid())
                continue;
            QFont font = view->font();
            if (const QVariant own = index.data(Qt::FontRole); own.isValid())
                font = own.value<QFont>();
            bool number = false;
            QLocale().toDouble(text, &number);
            const bool mayElide = toolTips && !number && !unit.match(text.simplified()).hasMatch();
            const QRect room(0, 0, cell.width() - 2 * margin, cell.height());
            QString lines = text;
            lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            const QVariant aligned = index.data(Qt::TextAlignmentRole);
            const Qt::Alignment alignment = aligned.isValid() ? Qt::Alignment(aligned.toInt()) : Qt::AlignVCenter;
            laidText laid = layText(lines, font, wraps ? room.width() : 0);
            if (mayElide)
                laid.width = std::min(laid.width, room.width());
            if (const QString what = cutIn(laid, room, alignment); !what.isEmpty())
                faults << QStringLiteral("%1 cell %2,%3 \"%4\": %5")
                              .arg(pathOf(view, window))
                              .arg(row)
                              .arg(column)
                              .arg(text.simplified(), what);
        }
    }
    return faults;
}

// The part of a button's picture that shows its caption (all of it without
// one), in the picture's pixels.
QRect captionArea(const QAbstractButton *button, qreal ratio)
{
    const QRect area = showsCaption(button) ? captionRoom(button) : button->rect();
    return QRect(area.topLeft() * ratio, area.size() * ratio);
}

QImage pictureOf(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of the pixels that differ between two pictures of one size.
double differingShare(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return double(differing) / (qint64(a.width()) * a.height());
}

} // namespace

QStringList widgetsOutside(QWidget *window, const QRect &area)
{
    QStringList faults;
    for (QWidget *widget : shownWidgets(window)) {
        const QRect onScreen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        if (!area.contains(onScreen))
            faults << fault(widget, window,
                            QStringLiteral("at %1,%2 %3 leaves the screen's %4")
                                .arg(onScreen.x())
                                .arg(onScreen.y())
                                .arg(sizeText(onScreen.size()), sizeText(area.size())));
        else if (!widget->parentWidget()->rect().contains(widget->geometry()))
            faults << fault(widget, window,
                            QStringLiteral("at %1,%2 %3 leaves its parent's %4")
                                .arg(widget->x())
                                .arg(widget->y())
                                .arg(sizeText(widget->size()), sizeText(widget->parentWidget()->size())));
    }
    return faults;
}

namespace {

// The widgets `layout` places, in its nested layouts too.
void laidOutWidgets(const QLayout *layout, QList<QWidget *> &widgets)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget())
            widgets << widget;
        else if (const QLayout *inner = item->layout())
            laidOutWidgets(inner, widgets);
    }
}

} // namespace

QStringList overlappingWidgets(QWidget *window)
{
    QStringList faults;
    QList<QWidget *> parents{window};
    for (QWidget *widget : shownWidgets(window, true))
        parents << widget;
    for (QWidget *parent : std::as_const(parents)) {
        if (!parent->layout())
            continue;
        QList<QWidget *> placed;
        laidOutWidgets(parent->layout(), placed);
        placed.removeIf([](const QWidget *widget) { return !widget->isVisible(); });
        for (int i = 0; i < placed.size(); ++i)
            for (int j = i + 1; j < placed.size(); ++j) {
                const QRect common = placed.at(i)->geometry().intersected(placed.at(j)->geometry());
                if (!common.isEmpty())
                    faults << fault(placed.at(i), window,
                                    QStringLiteral("lies over %1 by %2")
                                        .arg(fault(placed.at(j), window, QString()).chopped(2), sizeText(common.size())));
            }
    }
    return faults;
}

QStringList cutTexts(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : shownWidgets(window, true)) {
        QString what;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            what = labelFault(label);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            what = buttonFault(button);
        else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            what = lineEditFault(edit);
        else if (const auto *header = qobject_cast<const QHeaderView *>(widget))
            faults += headerFaults(header, window);
        else if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
            faults += cellFaults(view, window);
        if (!what.isEmpty())
            faults << fault(widget, window, what);
    }
    return faults;
}

namespace {

// The gap a text keeps from what stands beside it: less and the two read as
// one (a space of the body size is 3 to 4 pixels).
constexpr int kLeastGapBesideText = 3;

// Where a label's or button's text lies across it (its widest line placed by
// its alignment in its room), in its parent's co-ordinates; empty for a
// widget that shows no text. The room's height, or with `inkOnly` the
// rows its ink takes, placed by the vertical alignment.
QRect textSpan(const QWidget *widget, bool inkOnly = false)
{
    QRect room;
    laidText laid;
    Qt::Alignment alignment = Qt::AlignLeft;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty() || label->pixmap().toImage().width() > 0)
            return {};
        laid = laidLabelText(label, &room);
        alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && showsCaption(button)) {
        room = captionRoom(button);
        laid = layText(button->text(), button->font());
        // A tool or push button centres its caption; a radio or check button
        // sets it after its indicator.
        alignment = qobject_cast<const QRadioButton *>(button) || qobject_cast<const QCheckBox *>(button)
                        ? Qt::AlignLeft
                        : Qt::AlignHCenter;
    } else {
        return {};
    }
    const int width = std::min(laid.width, room.width());
    int left = room.left();
    if (alignment & Qt::AlignRight)
        left = room.right() + 1 - width;
    else if (alignment & Qt::AlignHCenter)
        left = room.left() + (room.width() - width) / 2;
    if (!inkOnly)
        return QRect(left, room.top(), width, room.height()).translated(widget->pos());
    int top = room.top() + (room.height() - laid.height) / 2;
    if (alignment & Qt::AlignTop)
        top = room.top();
    else if (alignment & Qt::AlignBottom)
        top = room.bottom() + 1 - laid.height;
    return QRect(left, top + laid.inkTop, width, laid.inkBottom - laid.inkTop).translated(widget->pos());
}

} // namespace

QStringList textsRunningIntoNeighbours(QWidget *window)
{
    QStringList faults;
    const QList<QWidget *> shown = shownWidgets(window, true);
    for (QWidget *widget : shown) {
        const QRect text = textSpan(widget);
        // An item view's own parts (its corner button beside its headers)
        // are drawn as one.
        if (text.isEmpty() || qobject_cast<const QAbstractItemView *>(widget->parentWidget()))
            continue;
        for (QWidget *other : shown) {
            // Two buttons side by side each set their caption on a face of their own.
            if (other == widget || other->parentWidget() != widget->parentWidget()
                || (qobject_cast<const QAbstractButton *>(widget) && qobject_cast<const QAbstractButton *>(other)))
                continue;
            const QRect beside = other->geometry();
            // In its row: the other widget's height overlaps most of the text's.
            const int shared = std::min(text.bottom(), beside.bottom()) - std::max(text.top(), beside.top());
            if (shared < text.height() / 2 || beside.intersects(widget->geometry()))
                continue;
            // Up to its own text, where it shows one without a frame (a label).
            QRect edge = beside;
            if (qobject_cast<const QLabel *>(other))
                if (const QRect span = textSpan(other); !span.isEmpty())
                    edge = span;
            const int gap = edge.left() > text.right() ? edge.left() - text.right() - 1
                            : text.left() > edge.right() ? text.left() - edge.right() - 1
                                                         : -1;
            if (gap < kLeastGapBesideText)
                faults << fault(widget, window,
                                QStringLiteral("its text comes within %1 px of %2").arg(gap).arg(pathOf(other, window)));
        }
    }
    return faults;
}

QStringList textsUnderWidgets(QWidget *window)
{
    QStringList faults;
    // The window's picture, taken once when a first widget lies over a text.
    QImage with;
    for (QWidget *widget : shownWidgets(window)) {
        const QRect ink = textSpan(widget, true);
        if (ink.isEmpty() || !widget->parentWidget())
            continue;
        // A pixel of tolerance on each side: the edge of an antialiased glyph.
        const QRect inkInWindow =
            QRect(widget->parentWidget()->mapTo(window, ink.topLeft()), ink.size()).adjusted(1, 1, -1, -1);
        // The widgets drawn after it: its later siblings, and those of each
        // widget it lies in, up to the window.
        for (QWidget *node = widget; node != window && node->parentWidget(); node = node->parentWidget()) {
            const QObjectList &siblings = node->parentWidget()->children();
            for (qsizetype i = siblings.indexOf(node) + 1; i < siblings.size(); ++i) {
                auto *above = qobject_cast<QWidget *>(siblings.at(i));
                if (!above || above->isWindow() || !above->isVisible())
                    continue;
                const QRect over = QRect(above->parentWidget()->mapTo(window, above->pos()), above->size())
                                       .intersected(inkInWindow);
                if (over.isEmpty())
                    continue;
                // Covered where the widget above draws over the text: the
                // window's picture there differs without it (shown again
                // before any event is delivered, so nothing is laid out anew).
                if (with.isNull())
                    with = pictureOf(window);
                const qreal ratio = with.devicePixelRatio();
                const QRect area = QRect(over.topLeft() * ratio, over.size() * ratio) & with.rect();
                above->setVisible(false);
                const QImage without = pictureOf(window);
                above->setVisible(true);
                if (differingShare(with.copy(area), without.copy(area)) > 0.02)
                    faults << fault(widget, window,
                                    QStringLiteral("text under %1 by %2")
                                        .arg(fault(above, window, QString()).chopped(2), sizeText(over.size())));
            }
        }
    }
    return faults;
}

QStringList buttonsLookingEnabledWhenDisabled(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : shownWidgets(window)) {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (!button || button->isEnabled() || !button->parentWidget()->isEnabled())
            continue;
        const qreal ratio = button->devicePixelRatioF();
        const QRect area = captionArea(button, ratio) & QRect(QPoint(), button->size() * ratio);
        if (area.isEmpty())
            continue;
        const QImage disabled = pictureOf(button).copy(area);
        button->setEnabled(true);
        const QImage enabled = pictureOf(button).copy(area);
        button->setEnabled(false);
        if (differingShare(disabled, enabled) < 0.01)
            faults << fault(button, window, QStringLiteral("looks the same enabled"));
    }
    return faults;
}

QStringList faintCurves(QWidget *window, double minimum)
{
    QStringList faults;
    for (QCustomPlot *plot : window->findChildren<QCustomPlot *>()) {
        if (!plot->isVisibleTo(window))
            continue;
        const QColor background = plot->axisRect() && plot->axisRect()->backgroundBrush().style() != Qt::NoBrush
                                      ? plot->axisRect()->backgroundBrush().color()
                                      : plot->background().toImage().isNull() ? QColor(Qt::white)
                                                                              : QColor(plot->background().toImage().pixel(0, 0));
        for (int n = 0; n < plot->graphCount(); ++n) {
            const QCPGraph *graph = plot->graph(n);
            const double contrast = contrastRatio(graph->pen().color(), background);
            if (graph->visible() && graph->pen().style() != Qt::NoPen && contrast < minimum)
                faults << QStringLiteral("%1 graph %2 \"%3\": %4 on %5, contrast %6")
                              .arg(pathOf(plot, window))
                              .arg(n)
                              .arg(graph->name(), graph->pen().color().name(), background.name())
                              .arg(contrast, 0, 'f', 2);
        }
    }
    return faults;
}

QStringList crowdedPlots(QWidget *window)
{
    QStringList faults;
    for (QCustomPlot *plot : window->findChildren<QCustomPlot *>()) {
        if (!plot->isVisibleTo(window) || plot->width() <= 0)
            continue;
        plot->replot(QCustomPlot::rpImmediateRefresh); // the ticks of the plot's present size
        for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
            if (!axis || !axis->visible() || !axis->tickLabels())
                continue;
            const QFontMetrics metrics(axis->tickLabelFont());
            // Neighbours keep a fifth of the font's size between their ink.
            const double apart = QFontInfo(axis->tickLabelFont()).pixelSize() / 5.0;
            const QVector<double> ticks = axis->tickVector();
            const QVector<QString> labels = axis->tickVectorLabels();
            const bool vertical = axis->orientation() == Qt::Vertical;
            for (int n = 1; n < std::min(ticks.size(), labels.size()); ++n) {
                const double gap = std::abs(axis->coordToPixel(ticks[n]) - axis->coordToPixel(ticks[n - 1]));
                const double needed = vertical ? metrics.tightBoundingRect(labels[n]).height() / 2.0
                                                     + metrics.tightBoundingRect(labels[n - 1]).height() / 2.0
                                               : (metrics.horizontalAdvance(labels[n]) + metrics.horizontalAdvance(labels[n - 1])) / 2.0;
                if (gap < needed + apart) {
                    faults << QStringLiteral("%1 %2 axis: tick labels \"%3\" and \"%4\" overlap (%5 px apart, %6 needed)")
                                  .arg(pathOf(plot, window), vertical ? QStringLiteral("y") : QStringLiteral("x"),
                                       labels[n - 1], labels[n])
                                  .arg(gap, 0, 'f', 0)
                                  .arg(needed + apart, 0, 'f', 0);
                    break;
                }
            }
        }
        if (!plot->legend || !plot->legend->visible())
            continue;
        const QRect legend = plot->legend->outerRect();
        for (QLabel *label : plot->findChildren<QLabel *>())
            if (label->isVisibleTo(plot) && !label->text().trimmed().isEmpty() && label->geometry().intersects(legend))
                faults << QStringLiteral("%1 \"%2\" lies on the legend").arg(pathOf(label, window), label->text());
    }
    return faults;
}

QStringList unnamedIconButtons(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : shownWidgets(window, true)) {
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        if (button && !showsCaption(button) && !button->icon().isNull() && button->accessibleName().isEmpty())
            faults << fault(button, window, QStringLiteral("has no accessible name"));
    }
    return faults;
}

QStringList picturesInPlaceOfTexts(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : shownWidgets(window, true)) {
        const auto *label = qobject_cast<const QLabel *>(widget);
        const QWidget *viewport = widget->parentWidget();
        if (label && label->text().isEmpty() && !label->pixmap().isNull() && viewport
            && qobject_cast<const QAbstractItemView *>(viewport->parentWidget()))
            faults << fault(label, window, QStringLiteral("shows a picture in place of its cell's text"));
    }
    return faults;
}

QStringList missingPictures(QWidget *window)
{
    static const QRegularExpression image(QStringLiteral("url\\(\\s*['\"]?([^'\")]+?)['\"]?\\s*\\)"));
    // A picture that loads and draws something: a pixel not wholly transparent.
    const auto drawn = [](const QImage &picture) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 0)
                    return true;
        return false;
    };
    QStringList faults;
    for (QWidget *widget : shownWidgets(window, true)) {
        // An icon given a file (a key of its own) whose picture does not load
        // or draws nothing at the button's icon size: a blank button.
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
            button && button->icon().cacheKey() != 0 && !drawn(button->icon().pixmap(button->iconSize()).toImage()))
            faults << fault(widget, window, QStringLiteral("shows no icon: its picture does not load or draws nothing"));
        for (auto match = image.globalMatch(widget->styleSheet()); match.hasNext();) {
            const QString file = match.next().captured(1).trimmed();
            if (!QImageReader(file).canRead())
                faults << fault(widget, window, QStringLiteral("its style sheet's picture %1 does not load").arg(file));
        }
    }
    return faults;
}

namespace {

// A text run as a widget painted it, in the widget's co-ordinates: its ink
// and the rectangle it could show in (the painter's clip, else the widget).
struct paintedRun
{
    QString text;
    QRectF ink;
    QRectF room;
    QFont font;
    bool inSight; // not in a part scrolled out of sight
    QColor colour; // the pen's, with the painter's opacity in its alpha
};

// Records the text runs painted on it and draws nothing else.
class TextRunRecorder : public QPaintEngine
{
public:
    TextRunRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        const QString text = item.text();
        if (text.trimmed().isEmpty())
            return;
        const QTransform toDevice = painter()->deviceTransform();
        const QRectF ink = toDevice.mapRect(QFontMetricsF(item.font()).tightBoundingRect(text).translated(at));
        QColor colour = painter()->pen().color();
        colour.setAlphaF(colour.alphaF() * painter()->opacity());
        if (!painter()->hasClipping()) {
            runs.append({text, ink, bounds, item.font(), true, colour});
            return;
        }
        // A clip that the widget does not wholly show is a part scrolled out
        // of sight (an item view's row half shown): its place is the scroll
        // position's business.
        const QRectF clip = toDevice.mapRect(painter()->clipBoundingRect());
        runs.append({text, ink, clip, item.font(), bounds.adjusted(-1, -1, 1, 1).contains(clip), colour});
    }

    QRectF bounds;
    QList<paintedRun> runs;
};

class TextRunDevice : public QPaintDevice
{
public:
    explicit TextRunDevice(const QWidget *widget) : widget(widget) { engine.bounds = QRectF(widget->rect()); }

    QPaintEngine *paintEngine() const override { return &engine; }
    const QList<paintedRun> &runs() const { return engine.runs; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return widget->width();
        case PdmHeight:
            return widget->height();
        case PdmWidthMM:
            return widget->widthMM();
        case PdmHeightMM:
            return widget->heightMM();
        case PdmNumColors:
            return widget->colorCount();
        case PdmDepth:
            return widget->depth();
        case PdmDpiX:
            return widget->logicalDpiX();
        case PdmDpiY:
            return widget->logicalDpiY();
        case PdmPhysicalDpiX:
            return widget->physicalDpiX();
        case PdmPhysicalDpiY:
            return widget->physicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget *widget;
    mutable TextRunRecorder engine;
};

// The text runs `widget` paints itself, without its children: a plot
// drawn anew onto the recorder (on the screen it shows the picture of its
// last replot), any other widget as it paints.
QList<paintedRun> paintedRuns(QWidget *widget)
{
    TextRunDevice device(widget);
    if (auto *plot = qobject_cast<QCustomPlot *>(widget)) {
        QCPPainter painter(&device);
        plot->toPainter(&painter, plot->width(), plot->height());
    } else {
        widget->render(&device, QPoint(), QRegion(), {});
    }
    return device.runs();
}

// Whether the widget shows a part of contents that scroll (the viewport of
// a scroll area, or a header, that has more than it shows) across, along.
std::pair<bool, bool> scrollsAcrossAndAlong(const QWidget *widget)
{
    if (const auto *header = qobject_cast<const QHeaderView *>(widget->parentWidget());
        header && header->viewport() == widget) {
        const bool more = header->length() > (header->orientation() == Qt::Horizontal ? widget->width() : widget->height());
        return {header->orientation() == Qt::Horizontal && more, header->orientation() == Qt::Vertical && more};
    }
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
        area && area->viewport() == widget)
        return {area->horizontalScrollBar()->maximum() > 0, area->verticalScrollBar()->maximum() > 0};
    return {false, false};
}

} // namespace

QStringList cutPaintedTexts(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : shownWidgets(window, true)) {
        const auto [across, along] = scrollsAcrossAndAlong(widget);
        for (const paintedRun &run : paintedRuns(widget)) {
            if (!run.inSight)
                continue;
            // A pixel of tolerance: the edge of an antialiased glyph.
            QRectF room = run.room.adjusted(-1, -1, 1, 1);
            // Drawn without a clip, or in one that ends where the viewport
            // ends (a text edit clips each line to the part in sight), a
            // text that the viewport's edge cuts where its contents scroll
            // is a part scrolled out of sight.
            const QRectF shown(widget->rect());
            if (run.room == shown || (along && (run.room.top() <= shown.top() || run.room.bottom() >= shown.bottom()))
                || (across && (run.room.left() <= shown.left() || run.room.right() >= shown.right()))) {
                if (across)
                    room = room.united(QRectF(run.ink.left(), room.top(), run.ink.width(), room.height()));
                if (along)
                    room = room.united(QRectF(room.left(), run.ink.top(), room.width(), run.ink.height()));
            }
            if (room.contains(run.ink))
                continue;
            faults << QStringLiteral("%1 paints \"%2\": ink %3,%4 %5x%6 cut to %7,%8 %9x%10")
                          .arg(pathOf(widget, window), run.text.simplified())
                          .arg(run.ink.x(), 0, 'f', 0)
                          .arg(run.ink.y(), 0, 'f', 0)
                          .arg(run.ink.width(), 0, 'f', 0)
                          .arg(run.ink.height(), 0, 'f', 0)
                          .arg(run.room.x(), 0, 'f', 0)
                          .arg(run.room.y(), 0, 'f', 0)
                          .arg(run.room.width(), 0, 'f', 0)
                          .arg(run.room.height(), 0, 'f', 0);
        }
    }
    return faults;
}

namespace {

// The window's frame as the window system has it: a widget keeps the frame
// it read at its last move or resize, so a window manager's frame extents
// that arrive after them (a small dialog that moves no more) are not in it.
QRect frameOnScreen(const QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
}

} // namespace

bool framedAndStill(QWidget *window, int timeoutMs, const std::function<bool()> &laidOut)
{
    const bool framed = window->windowType() != Qt::Popup && !window->windowFlags().testFlag(Qt::FramelessWindowHint);
    QRect last;
    int still = 0;
    return waitUntil(
        [&] {
            const QRect frame = frameOnScreen(window);
            still = frame == last && (!framed || frame != window->geometry()) && (!laidOut || laidOut()) ? still + 1
                                                                                                          : 0;
            last = frame;
            return window->windowHandle() && window->windowHandle()->isExposed() && still >= 10;
        },
        timeoutMs);
}

QStringList frameOutside(QWidget *window, const QRect &area)
{
    const QRect frame = frameOnScreen(window);
    const QRect client = window->geometry();
    const int border = client.left() - frame.left();
    if (area.contains(client) && frame.top() >= area.top() - border)
        return {};
    return {QStringLiteral("the window at %1,%2 %3 with its title bar from y %4 leaves the work area %5")
                .arg(client.x())
                .arg(client.y())
                .arg(sizeText(client.size()))
                .arg(frame.top())
                .arg(sizeText(area.size()))};
}

QStringList layoutFaults(QWidget *part, double minimum)
{
    const QRect area = part->screen()->availableGeometry();
    QStringList faults;
    if (part->isWindow())
        faults += frameOutside(part, area);
    for (const QStringList &found :
         {widgetsOutside(part, area), overlappingWidgets(part), cutTexts(part), cutPaintedTexts(part),
          textsRunningIntoNeighbours(part), textsUnderWidgets(part), buttonsLookingEnabledWhenDisabled(part),
          unnamedIconButtons(part), picturesInPlaceOfTexts(part), missingPictures(part), faintTexts(part, minimum),
          faintCurves(part, minimum), crowdedPlots(part), smallTexts(part, smallestBodyPixels(part)),
          unreadableTexts(part), namelessToReaders(part)})
        faults += found;
    return faults;
}

namespace {

// The fonts a rich text is drawn in: the label's, and each part's own.
QList<QFont> richTextFonts(const QString &html, const QFont &font)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setHtml(html);
    QList<QFont> fonts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto part = block.begin(); !part.atEnd(); ++part)
            if (!part.fragment().text().trimmed().isEmpty())
                fonts << part.fragment().charFormat().font();
    return fonts;
}

// The pixel size of the smallest font in `fonts`.
int smallestPixels(const QList<QFont> &fonts)
{
    int smallest = std::numeric_limits<int>::max();
    for (const QFont &font : fonts)
        smallest = std::min(smallest, QFontInfo(font).pixelSize());
    return smallest;
}

} // namespace

namespace {

// Each text the visible widgets of `window` show, with the fonts it is drawn
// in: the labels (each part of a rich text too), button captions, line
// edits (a placeholder too), drop-downs, tabs and header sections, every
// text the other widgets paint themselves (an item view's cells as its
// delegate draws them on its viewport, in the delegate's own font, a
// widget's own texts), and the axis titles, tick labels and legends of its
// plots.
void forEachShownText(QWidget *window,
                      const std::function<void(const QWidget *, const QString &, const QList<QFont> &)> &take)
{
    const auto quoted = [](const QString &text) { return QStringLiteral("\"%1\"").arg(text.simplified().left(40)); };
    for (QWidget *widget : shownWidgets(window, true)) {
        if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().trimmed().isEmpty()) {
            const bool rich = label->textFormat() == Qt::RichText
                              || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            take(label, quoted(label->text()), rich ? richTextFonts(label->text(), label->font()) : QList{label->font()});
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && showsCaption(button)) {
            take(button, quoted(button->text()), {button->font()});
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(widget); edit && !shownText(edit).isEmpty()) {
            take(edit, quoted(shownText(edit)), {edit->font()});
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget); combo && !combo->currentText().isEmpty()) {
            take(combo, quoted(combo->currentText()), {combo->font()});
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                if (tabs->isTabVisible(tab) && !tabs->tabText(tab).isEmpty())
                    take(tabs, QStringLiteral("tab ") + quoted(tabs->tabText(tab)), {tabs->font()});
        } else if (const auto *header = qobject_cast<const QHeaderView *>(widget); header && header->model()) {
            for (int section = 0; section < header->count(); ++section) {
                const QString text = header->model()->headerData(section, header->orientation()).toString();
                if (text.isEmpty() || header->isSectionHidden(section) || header->sectionSize(section) <= 0)
                    continue;
                const QVariant own = header->model()->headerData(section, header->orientation(), Qt::FontRole);
                take(header, QStringLiteral("section ") + quoted(text),
                     {own.isValid() ? own.value<QFont>() : header->font()});
            }
        } else if (!qobject_cast<const QHeaderView *>(widget->parentWidget()) && !qobject_cast<QCustomPlot *>(widget)) {
            const auto *view = qobject_cast<const QAbstractItemView *>(widget->parentWidget());
            const bool cells = view && widget == view->viewport();
            for (const paintedRun &run : paintedRuns(widget)) {
                if (!cells) {
                    take(widget, QStringLiteral("paints ") + quoted(run.text), {run.font});
                    continue;
                }
                const QModelIndex index = view->indexAt(run.ink.center().toPoint());
                take(view, QStringLiteral("cell %1,%2 ").arg(index.row()).arg(index.column()) + quoted(index.data().toString()),
                     {run.font});
            }
        }
    }
    for (QCustomPlot *plot : window->findChildren<QCustomPlot *>()) {
        if (!plot->isVisibleTo(window))
            continue;
        for (QCPAxis *axis : plot->axisRect() ? plot->axisRect()->axes() : QList<QCPAxis *>()) {
            if (!axis->visible())
                continue;
            if (!axis->label().isEmpty())
                take(plot, QStringLiteral("axis title ") + quoted(axis->label()), {axis->labelFont()});
            if (axis->tickLabels() && !axis->tickVectorLabels().isEmpty())
                take(plot, QStringLiteral("tick labels of ") + quoted(axis->label()), {axis->tickLabelFont()});
        }
        if (plot->legend && plot->legend->visible())
            for (int item = 0; item < plot->legend->itemCount(); ++item)
                if (auto *entry = qobject_cast<QCPPlottableLegendItem *>(plot->legend->item(item)))
                    take(plot, QStringLiteral("legend ") + quoted(entry->plottable()->name()), {entry->font()});
    }
}

} // namespace

int smallestBodyPixels(const QWidget *widget)
{
    QFont font = widget->font();
    font.setPointSize(kSmallestBodyPoints);
    return QFontInfo(font).pixelSize();
}

QStringList smallTexts(QWidget *window, int minimumPixels)
{
    QStringList faults;
    forEachShownText(window, [&](const QWidget *widget, const QString &what, const QList<QFont> &fonts) {
        if (const int pixels = smallestPixels(fonts); pixels < minimumPixels)
            faults << QStringLiteral("%1 %2: drawn at %3 px, below %4")
                          .arg(pathOf(widget, window), what)
                          .arg(pixels)
                          .arg(minimumPixels);
    });
    // A text painted in runs (of its scripts, of its lines) is one fault.
    faults.removeDuplicates();
    return faults;
}

QStringList textsInOtherFaces(QWidget *window, const QString &family)
{
    QStringList faults;
    const QString face = QFontInfo(QFont(family)).family();
    forEachShownText(window, [&](const QWidget *widget, const QString &what, const QList<QFont> &fonts) {
        for (const QFont &font : fonts)
            if (const QString drawn = QFontInfo(font).family(); drawn != face) {
                faults << QStringLiteral("%1 %2: asks for \"%3\", drawn in %4, not %5")
                              .arg(pathOf(widget, window), what, font.family(), drawn, face);
                break;
            }
    });
    faults.removeDuplicates();
    return faults;
}

namespace {

// The contrast of the ink a text adds to `area` of a picture: the pixels
// that differ from the picture drawn without the text, each against its
// pixel there; 1 when the text adds no ink.
double inkContrast(const QImage &withText, const QImage &withoutText)
{
    double best = 1;
    for (int y = 0; y < std::min(withText.height(), withoutText.height()); ++y)
        for (int x = 0; x < std::min(withText.width(), withoutText.width()); ++x)
            if (const QRgb ink = withText.pixel(x, y), behind = withoutText.pixel(x, y); ink != behind)
                best = std::max(best, contrastRatio(QColor(ink), QColor(behind)));
    return best;
}

} // namespace

namespace {

// A text a widget paints, with the colour it is drawn in and the colour of
// the ground around its ink in the window's picture.
struct textOnGround
{
    const QWidget *widget;
    QString what; // the text, or the cell it is painted in
    QColor pen;   // as asked for
    QColor ink;   // as drawn: the pen laid over the ground by its alpha
    QColor ground;
    double points;
    double contrast;
};

// The colour the most pixels of `area` of the picture show, those wholly
// in the colour `ink` left out: the ground a text of that colour lies on
// (its glyphs may outnumber any one colour of a gradient behind them; the
// edges of its glyphs are mixtures of many colours).
QColor groundAround(const QImage &picture, const QRect &area, const QColor &ink)
{
    const QRgb glyph = ink.alpha() == 255 ? ink.rgb() : 0;
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QRgb pixel = picture.pixel(x, y); pixel != glyph || ink.alpha() != 255)
                ++counts[pixel];
    if (counts.isEmpty())
        return ink; // nothing but the ink: the text has no ground to stand out from
    QRgb most = 0;
    int highest = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > highest) {
            most = it.key();
            highest = it.value();
        }
    return QColor(most);
}

QColor laidOver(const QColor &pen, const QColor &ground)
{
    const double a = pen.alphaF();
    return QColor::fromRgbF(float(pen.redF() * a + ground.redF() * (1 - a)),
                            float(pen.greenF() * a + ground.greenF() * (1 - a)),
                            float(pen.blueF() * a + ground.blueF() * (1 - a)));
}

// The texts `widget` paints in a part in sight, each against the colour most
// of the pixels within 4 pixels of its ink show in `picture`, the picture
// of the whole top-level window `top` (a transparent widget's text shows on
// what lies behind it); `state` follows what each text is.
void readOnTheirGround(QWidget *widget, QWidget *top, const QImage &picture, const QString &state,
                       QList<textOnGround> &texts)
{
    const qreal ratio = picture.devicePixelRatio();
    const auto *view = qobject_cast<const QAbstractItemView *>(widget->parentWidget());
    const bool cells = view && widget == view->viewport() && !qobject_cast<const QHeaderView *>(view);
    for (const paintedRun &run : paintedRuns(widget)) {
        const QRect ink = run.ink.toAlignedRect() & run.room.toAlignedRect() & widget->rect();
        if (!run.inSight || ink.isEmpty())
            continue;
        const QRect around = ink.adjusted(-4, -4, 4, 4) & widget->rect();
        const QRect inTop(widget->mapTo(top, around.topLeft()), around.size());
        const QRect pixels = QRect(inTop.topLeft() * ratio, inTop.size() * ratio) & picture.rect();
        if (pixels.isEmpty())
            continue;
        const QColor ground = groundAround(picture, pixels, run.colour);
        const QColor drawn = laidOver(run.colour, ground);
        QString what = QStringLiteral("\"%1\"").arg(run.text.simplified().left(40));
        if (cells) {
            const QModelIndex index = view->indexAt(run.ink.center().toPoint());
            if (index.isValid() && !(index.flags() & Qt::ItemIsEnabled))
                continue; // a disabled row is meant to be fainter too
            what = QStringLiteral("cell %1,%2 \"%3\"").arg(index.row()).arg(index.column()).arg(index.data().toString().simplified().left(40));
        }
        texts.append({cells ? view : widget, what + state, run.colour, drawn, ground, QFontInfo(run.font).pointSizeF(),
                      contrastRatio(drawn, ground)});
    }
}

// Every text the visible enabled widgets of `window` paint (a disabled
// text is meant to be fainter) in a part in sight, on its ground. A
// progress bar's text moves between its empty and its filled part as the
// bar fills, so it is read at the bar's value and again with the bar empty
// and full (set for one picture each, its signals blocked, and put back).
QList<textOnGround> textsOnTheirGround(QWidget *window)
{
    QList<textOnGround> texts;
    QWidget *top = window->window();
    const QImage picture = pictureOf(top);
    for (QWidget *widget : shownWidgets(window, true)) {
        if (!widget->isEnabled())
            continue;
        readOnTheirGround(widget, top, picture, QString(), texts);
        auto *bar = qobject_cast<QProgressBar *>(widget);
        if (!bar || !bar->isTextVisible() || bar->minimum() == bar->maximum())
            continue;
        const int value = bar->value();
        for (const auto &[end, state] : {std::pair{bar->minimum(), " (the bar empty)"}, std::pair{bar->maximum(), " (the bar full)"}}) {
            if (end == value)
                continue;
            const QSignalBlocker quiet(bar);
            bar->setValue(end);
            readOnTheirGround(bar, top, pictureOf(top), QString::fromLatin1(state), texts);
            if (value < bar->minimum())
                bar->reset(); // a bar that was never set
            else
                bar->setValue(value);
        }
    }
    return texts;
}

QString contrastFault(const textOnGround &text, const QWidget *window, double needed)
{
    const QString pen = text.pen.alpha() == 255 ? text.pen.name()
                                                : QStringLiteral("%1 at %2 %").arg(text.pen.name()).arg(text.pen.alpha() * 100 / 255);
    return QStringLiteral("%1 %2: %3 on %4, contrast %5 (%6 needed)")
        .arg(pathOf(text.widget, window), text.what, pen, text.ground.name())
        .arg(text.contrast, 0, 'f', 2)
        .arg(needed, 0, 'f', 1);
}

} // namespace

namespace {

// Whether `widget`, or a widget it lies in up to its window, is of one of
// the classes or has one of the object names of `within`.
bool liesWithin(const QWidget *widget, const QList<const char *> &within)
{
    for (const QWidget *at = widget; at; at = at->isWindow() ? nullptr : at->parentWidget())
        for (const char *name : within)
            if (at->inherits(name) || at->objectName() == QLatin1String(name))
                return true;
    return false;
}

bool inKeptPair(const textOnGround &text, const QList<keptColourPair> &kept)
{
    return std::any_of(kept.cbegin(), kept.cend(), [&](const keptColourPair &pair) {
        return pair.text.rgb() == text.pen.rgb() && pair.ground.rgb() == text.ground.rgb()
               && liesWithin(text.widget, pair.within);
    });
}

} // namespace

QStringList textsFaintOnWhatIsBehind(QWidget *window, double minimum, double disabledMinimum,
                                     const QList<keptColourPair> &kept)
{
    QStringList faults;
    QList<std::pair<QWidget *, double>> faint; // each text below its floor, with its contrast
    const QImage picture = pictureOf(window);
    const qreal ratio = picture.devicePixelRatio();
    for (QWidget *widget : shownWidgets(window, true)) {
        auto *label = qobject_cast<QLabel *>(widget);
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (label && (label->text().trimmed().isEmpty() || label->pixmap().toImage().width() > 0))
            continue;
        if (!label && (!button || !showsCaption(button)))
            continue;
        const QString text = label ? label->text() : button->text();
        const QRect room = label ? label->contentsRect() : captionRoom(button);
        const QRect inWindow(widget->mapTo(window, room.topLeft()), room.size());
        const QRect area = QRect(inWindow.topLeft() * ratio, inWindow.size() * ratio) & picture.rect();
        if (area.isEmpty())
            continue;
        // The text taken away for one picture and put back before any event
        // is delivered, so nothing is laid out anew.
        label ? label->setText(QString()) : button->setText(QString());
        const QImage behind = pictureOf(window).copy(area);
        label ? label->setText(text) : button->setText(text);
        const double contrast = inkContrast(picture.copy(area), behind);
        if (contrast < (widget->isEnabled() ? minimum : disabledMinimum))
            faint.append({widget, contrast});
    }
    if (faint.isEmpty())
        return faults;
    // A text in the colours of a pair the design keeps: every run it paints.
    QHash<const QWidget *, bool> allKept;
    for (const textOnGround &text : textsOnTheirGround(window)) {
        auto it = allKept.find(text.widget);
        const bool inPair = inKeptPair(text, kept);
        if (it == allKept.end())
            allKept.insert(text.widget, inPair);
        else
            *it = *it && inPair;
    }
    for (const auto &[widget, contrast] : faint)
        if (!allKept.value(widget, false))
            faults << fault(widget, window,
                            QStringLiteral("%1contrast %2 with what is behind it")
                                .arg(widget->isEnabled() ? QString() : QStringLiteral("disabled, "))
                                .arg(contrast, 0, 'f', 2));
    return faults;
}

QStringList faintTexts(QWidget *window, double minimum, const QList<keptColourPair> &kept)
{
    QStringList faults;
    for (const textOnGround &text : textsOnTheirGround(window))
        if (text.contrast < minimum && !inKeptPair(text, kept))
            faults << contrastFault(text, window, minimum);
    faults.removeDuplicates();
    return faults;
}

const QList<keptColourPair> &keptColourPairs()
{
    // Each pair as the windows' own descriptions give both colours, in the
    // widgets those descriptions name.
    static const QList<keptColourPair> kept = {
        {QColor(0xff, 0xff, 0xff), QColor(0x39, 0xc5, 0xcd),
         {"seniorSecondaryExp", "startButton", "stopButton", "selectButton", "calculateButton", "clearButton"},
         "the teal command buttons and reading panels of the senior experiment windows and of the spectrometer"},
        {QColor(0xff, 0xff, 0xff), QColor(0x39, 0xc4, 0xce),
         {"seniorSecondaryExp", "singleSlitButton", "doubleSlitButton"},
         "the teal force headers, reading boxes and friction results of the senior windows, the spectrometer's chosen "
         "slit"},
        {QColor(0xff, 0xff, 0xff), QColor(0x39, 0xc3, 0xcd), {"Exp2004"},
         "the teal top bar of experiment 2004"},
        {QColor(0x39, 0xc4, 0xce), QColor(0xff, 0xff, 0xff), {"AmpereForce::AmpereForceExp"},
         "the teal condition label of experiment 31020"},
        {QColor(0x80, 0x80, 0x80), QColor(0xc0, 0xc0, 0xc0), {"experimentWidget"},
         "the cart windows' switches of the plots and pages not shown"},
        {QColor(0x80, 0x80, 0x80), QColor(0xff, 0xff, 0xff), {"experimentWidget"},
         "the cart windows' switch of the plot or page shown"},
        {QColor(0xff, 0xff, 0xff), QColor(0xf2, 0x87, 0x05), {"seniorSchoolChemistry"},
         "the chemistry windows' orange captions, tabs and headers"},
        {QColor(0xf2, 0x87, 0x05), QColor(0xff, 0xff, 0xff), {"seniorSchoolChemistry"},
         "the chemistry windows' orange drop-downs and tabs"},
        {QColor(0xf2, 0x87, 0x05), QColor(0xf5, 0xf7, 0xfd), {"seniorSchoolChemistry"},
         "the chemistry windows' orange buttons and labels"},
        {QColor(0x75, 0x76, 0x79), QColor(0xf5, 0xf7, 0xfd), {"seniorSchoolChemistry"},
         "the chemistry windows' grey row captions"},
        {QColor(0x00, 0x00, 0x00), QColor(0x07, 0x7f, 0x7b), {"Exp10203::Exp10203"},
         "the teal header rows of experiment 10203's table"},
        {QColor(0x00, 0x00, 0x00), QColor(0xd1, 0x28, 0x71), {"Exp10203::Exp10203"},
         "the magenta surface names of experiment 10203's table"},
        {QColor(0x92, 0x94, 0x97), QColor(0xff, 0xff, 0xff), {"Exp10203::Exp10203"},
         "the grey clock caption and value on experiment 10203's plate"},
        {QColor(0x92, 0x94, 0x97), QColor(0xf3, 0xf4, 0xff), {"Exp10203::Exp10203"},
         "the grey value on experiment 10203's plate"},
        {QColor(0xff, 0xff, 0xff), QColor(0x3c, 0x96, 0xcf), {"fanPowerPanel"},
         "the cart fan panel's power and presets"},
        {QColor(0xff, 0xff, 0xff), QColor(0xe6, 0x67, 0x26), {"experiment4005", "experiment4008"},
         "the orange result header of experiments 4005 and 4008"},
        {QColor(0xff, 0xff, 0xff), QColor(0x15, 0x9f, 0xec), {"experiment4011"},
         "the section panel of experiment 4011"},
        {QColor(0x6f, 0x6f, 0x6f), QColor(0xb9, 0xf0, 0xf4),
         {"seniorSecondaryFriction::seniorSecondaryFrictionExp", "forceCompositionExp"},
         "the force experiments' chosen sub-experiment"},
        {QColor(0xaa, 0xaa, 0xaa), QColor(0xff, 0xff, 0xff), {"Exp1005"},
         "the value labels of experiment 1005"},
        {QColor(0xff, 0xff, 0xff), QColor(0x78, 0x9c, 0xff), {"Exp20301"},
         "the blue caption and drops box of experiment 20301"},
        {QColor(0x78, 0x9c, 0xff), QColor(0xf5, 0xf7, 0xfd), {"Exp20301"},
         "the blue tool buttons of experiment 20301"},
        {QColor(0xff, 0xff, 0xff), QColor(0x31, 0xbf, 0xa3), {"seniorSecondaryFriction::seniorSecondaryFrictionExp"},
         "the header row of experiment 1012's run list"},
        {QColor(0xff, 0xff, 0xff), QColor(0x61, 0xbd, 0xa5), {"Exp1004"},
         "the caption of experiment 1004's view list"},
        {QColor(0x2c, 0x98, 0x12), QColor(0xff, 0xff, 0xff), {"Exp42005"},
         "the green condition caption of experiment 42005"},
        {QColor(0x2c, 0x98, 0x12), QColor(0xee, 0xee, 0xee), {"Exp42005"},
         "the green buttons of experiment 42005"},
        {QColor(0xff, 0xff, 0xff), QColor(0x65, 0x84, 0xec),
         {"FontSetWidget", "outLineWidget", "deviceInfoWidget", "deviceListWidget"},
         "the font page's chosen family, the logger page's title strip, the chosen connected logger"},
        {QColor(0xff, 0xff, 0xff), QColor(0x76, 0x82, 0xc4), {"sensorSetBox", "FileSendWidget", "FileReceiveWidget"},
         "the sensor settings' trailer panel, fan badge and chosen offline mode, the sending window's buttons, the "
         "receiving window's done button"},
        {QColor(0xff, 0xff, 0xff), QColor(0x70, 0x7c, 0xc1), {"sensorSetBox"},
         "the sensor settings' fire button"},
        {QColor(0xff, 0x00, 0x00), QColor(0xff, 0xff, 0xff), {"variableEditWidget"},
         "the custom variables' hint to the name's form"},
        {QColor(0xff, 0xff, 0xff), QColor(0xf1, 0x6e, 0x7e), {"calibrationPanel"},
         "the buttons of the experiment windows' calibration dialogs"},
        {QColor(0xd0, 0xd2, 0xd6), QColor(0xff, 0xff, 0xff), {"calibrationDialogFrame"},
         "the fields of the chemistry windows' calibration dialogs"},
        {QColor(0xf7, 0xad, 0x66), QColor(0xff, 0xff, 0xff), {"calibrationDialogFrame"},
         "the readings of the chemistry windows' calibration dialogs"},
        {QColor(0x75, 0x76, 0x79), QColor(0xf7, 0xad, 0x66), {"calibrationDialogFrame"},
         "the pH calibration's confirm button"},
        {QColor(0xff, 0xff, 0xff), QColor(0xe2, 0x75, 0x80), {"resistanceSetWidget"},
         "the buttons of experiment 31013's set-up dialog"},
        {QColor(0x8e, 0x8e, 0x8e), QColor(0xff, 0xff, 0xff), {"Exp35003SetWidget"},
         "the row numbers of experiment 35003's set-up dialog"},
        {QColor(0x64, 0xa2, 0xc0), QColor(0x76, 0xde, 0xf8), {"Exp1004BalanceFrictionForce"},
         "the units of experiment 1004's balance dialog"},
        {QColor(0xff, 0xff, 0xff), QColor(0x65, 0xc1, 0xcc), {"Exp1004BalanceFrictionForce"},
         "the done button of experiment 1004's balance dialog"},
        {QColor(0x78, 0x9c, 0xff), QColor(0xff, 0xff, 0xff), {"Exp20101DemarcateWidget"},
         "the reading of experiment 20301's pH calibration"},
        {QColor(0xff, 0xff, 0xff), QColor(0xff, 0x99, 0x94), {"Exp20101DemarcateWidget"},
         "the buttons of experiment 20301's pH calibration"},
    };
    return kept;
}

QStringList unreadableTexts(QWidget *window, const QList<keptColourPair> &kept)
{
    QStringList faults;
    for (const textOnGround &text : textsOnTheirGround(window)) {
        const double needed = text.points >= kLargeTextPoints ? kLargeTextContrast : kTextContrast;
        if (text.contrast < needed && !inKeptPair(text, kept))
            faults << contrastFault(text, window, needed);
    }
    // A text painted in runs (of its scripts, of its lines) is one fault.
    faults.removeDuplicates();
    return faults;
}

namespace {

// The roles of what a reader offers as a command or a row to choose: each
// must have a name to be told apart.
bool namedRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropGrid:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
    case QAccessible::TreeItem:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Whether the interface offers a reader something to do: press, toggle or
// open a menu (setting the focus is no action of a command).
bool offersAction(QAccessibleInterface *iface)
{
    const QAccessibleActionInterface *actions = iface->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction())
           || names.contains(QAccessibleActionInterface::toggleAction())
           || names.contains(QAccessibleActionInterface::showMenuAction());
}

// A widget of a class of our own that takes clicks as a button does: it
// tells of them with a signal of a button's.
bool takesClicks(const QWidget *widget)
{
    if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractItemView *>(widget)
        || qobject_cast<const QGroupBox *>(widget))
        return false;
    const QMetaObject *meta = widget->metaObject();
    for (const char *signal : {"clicked()", "clicked(bool)", "pressed()", "released()", "toggled(bool)"})
        if (meta->indexOfSignal(signal) >= 0)
            return true;
    return false;
}

// What a pupil commands with: buttons, drop-downs, typed fields, spin
// boxes, sliders (a scroll bar is no command) and widgets taking clicks.
// A table's corner button is the view's own.
bool isCommand(const QWidget *widget)
{
    if (widget->inherits("QTableCornerButton"))
        return false;
    if (qobject_cast<const QAbstractSlider *>(widget))
        return !qobject_cast<const QScrollBar *>(widget);
    // The field of a spin box or an editable drop-down is read as theirs.
    if (qobject_cast<const QLineEdit *>(widget)
        && (qobject_cast<const QAbstractSpinBox *>(widget->parentWidget())
            || qobject_cast<const QComboBox *>(widget->parentWidget())))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || takesClicks(widget);
}

// A label showing a bare number on a picture (a badge: the number of
// loggers on the link's icon, a channel on its flag), which a reader reads
// as the number alone: a picture in a label it holds, lies on or overlaps.
bool bareNumberOnAPicture(const QLabel *label, const QString &name)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?[\\d.,\\s]+$"));
    if (!number.match(name).hasMatch())
        return false;
    const auto picture = [](const QLabel *other) { return !other->pixmap().isNull(); };
    for (const QLabel *child : label->findChildren<const QLabel *>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(label) && picture(child))
            return true;
    if (!label->parentWidget())
        return false;
    if (const auto *under = qobject_cast<const QLabel *>(label->parentWidget()); under && picture(under))
        return true;
    for (const QLabel *sibling : label->parentWidget()->findChildren<const QLabel *>(Qt::FindDirectChildrenOnly))
        if (sibling != label && sibling->isVisible() && picture(sibling) && sibling->geometry().intersects(label->geometry()))
            return true;
    return false;
}

// Whether the widget lies in a cell of a table (set there with
// setIndexWidget or setCellWidget): Qt's table offers a reader its cells,
// never a widget in one, and its interface cannot be extended; a field
// there is reached where the keyboard focus takes a reader.
bool inTableCell(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget())
        if (const auto *table = qobject_cast<const QTableView *>(w->parentWidget()); table && table->viewport() == w)
            return true;
    return false;
}

QString readerFault(QAccessibleInterface *iface, const QWidget *window, const QString &what)
{
    const auto *widget = qobject_cast<const QWidget *>(iface->object());
    QString where;
    for (QAccessibleInterface *up = iface; up && !widget; up = up->parent())
        widget = qobject_cast<const QWidget *>(up->object());
    where = widget ? pathOf(widget, window) : QStringLiteral("?");
    return QStringLiteral("%1 (%2 \"%3\"): %4")
        .arg(where, roleName(iface->role()), iface->text(QAccessible::Name).simplified().left(40), what);
}

} // namespace

QStringList namelessToReaders(QWidget *window)
{
    QStringList faults;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    if (!root)
        return {pathOf(window, window) + QStringLiteral(": no accessibility interface")};
    // A popup is no child of the application's interface: a reader is told
    // of it when it opens, as Qt tells of a menu, or finds it where the
    // keyboard focus goes.
    if (QWidget *top = window->window(); top->windowType() == Qt::Popup && !qobject_cast<QMenu *>(top)) {
        const QWidget *focus = QApplication::focusWidget();
        if (!focus || (focus != top && !top->isAncestorOf(focus)))
            faults << QStringLiteral("the popup %1 is not told to a reader: the keyboard focus stays outside it")
                          .arg(QString::fromLatin1(top->metaObject()->className()));
        // A drop-down's list is read as the drop-down's items.
        QAccessibleInterface *popup = QAccessible::queryAccessibleInterface(top);
        if (!top->inherits("QComboBoxPrivateContainer") && popup && popup->text(QAccessible::Name).trimmed().isEmpty())
            faults << QStringLiteral("the popup %1 has no accessible name")
                          .arg(QString::fromLatin1(top->metaObject()->className()));
    }
    QSet<const QObject *> reached;
    QSet<QAccessibleInterface *> seen;
    QList<QAccessibleInterface *> pending{root};
    while (!pending.isEmpty() && seen.size() < 20000) {
        QAccessibleInterface *iface = pending.takeLast();
        if (!iface || !iface->isValid() || seen.contains(iface) || iface->state().invisible)
            continue;
        seen.insert(iface);
        if (QObject *object = iface->object())
            reached.insert(object);
        const QString name = iface->text(QAccessible::Name).trimmed();
        if (namedRole(iface->role()) && name.isEmpty())
            faults << readerFault(iface, window, QStringLiteral("has no accessible name"));
        if (const auto *widget = qobject_cast<const QWidget *>(iface->object());
            widget && takesClicks(widget) && !offersAction(iface))
            faults << readerFault(iface, window, QStringLiteral("takes clicks, yet offers a reader no action"));
        if (const auto *label = qobject_cast<const QLabel *>(iface->object());
            label && iface->role() == QAccessible::StaticText && bareNumberOnAPicture(label, name))
            faults << readerFault(iface, window, QStringLiteral("a bare number on a picture: its name says not what it counts"));
        for (int n = iface->childCount() - 1; n >= 0; --n)
            pending << iface->child(n);
    }
    for (QWidget *widget : shownWidgets(window, true))
        if (isCommand(widget) && !reached.contains(widget) && !inTableCell(widget, window))
            faults << fault(widget, window, QStringLiteral("absent from the accessibility tree"));
    return faults;
}
