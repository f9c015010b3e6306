#include "layouttexts.h"

#include "layoutpaintedtexts.h"
#include "layoutshared.h"

#include "MainProgramSettings.h" // kSmallestBodyPoints

#include <qcustomplot.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

using namespace layoutkit;

namespace {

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

} // namespace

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
