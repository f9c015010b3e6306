#include "headersections.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The lines `text` takes wrapped at its spaces (and between Chinese
// characters) to `width`, each of its own line breaks starting a line; none
// where a word is wider than that.
std::optional<int> wrappedLines(const QString &text, const QFont &font, int width)
{
    int lines = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(QString(paragraph).remove(QLatin1Char('\r')), font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (line.naturalTextWidth() > width) {
                layout.endLayout();
                return std::nullopt;
            }
            ++lines;
        }
        layout.endLayout();
    }
    return lines;
}

bool keepsTo(const QString &text, const QFont &font, int width, int lines)
{
    const std::optional<int> taken = wrappedLines(text, font, width);
    return taken && *taken <= lines;
}

// Watches one header and shares its width among its stretching sections.
class sectionSharer : public QObject
{
public:
    sectionSharer(QHeaderView *header, int headingRow) : QObject(header), header(header), headingRow(headingRow)
    {
        header->installEventFilter(this);
        // A hidden header is told of no resize: its view's viewport is.
        if (auto *view = qobject_cast<QAbstractItemView *>(header->parentWidget()))
            view->viewport()->installEventFilter(this);
        if (QAbstractItemModel *model = header->model()) {
            connect(model, &QAbstractItemModel::headerDataChanged, this, &sectionSharer::share);
            if (headingRow >= 0)
                connect(model, &QAbstractItemModel::dataChanged, this, &sectionSharer::share);
            connect(model, &QAbstractItemModel::columnsInserted, this, &sectionSharer::share);
            connect(model, &QAbstractItemModel::rowsInserted, this, &sectionSharer::share);
        }
        share();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || (watched == header && event->type() == QEvent::FontChange)) {
            share();
            // Once more when the view has laid itself out (a scroll bar
            // shown or hidden before a first show leaves no resize behind).
            if (!queued) {
                queued = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        queued = false;
                        share();
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void share()
    {
        // Sizing the sections may show or hide a scroll bar, which resizes
        // the viewport again within: that is shared once this is done.
        if (sharing) {
            again = true;
            return;
        }
        sharing = true;
        for (int pass = 0; pass < 3; ++pass) {
            again = false;
            shareOnce();
            if (!again)
                break;
        }
        sharing = false;
    }

    void shareOnce()
    {
        const QAbstractItemModel *model = header->model();
        const auto *view = qobject_cast<const QAbstractItemView *>(header->parentWidget());
        const bool inRow = headingRow >= 0;
        if (!model || header->orientation() != Qt::Horizontal || (inRow && !view))
            return;
        // A heading in a cell wraps onto as many lines as its row grows to.
        const bool wraps = inRow || header->defaultAlignment() & Qt::TextWordWrap;
        QFont font = inRow ? view->font() : header->font();
        font.setBold(font.bold() || (!inRow && header->highlightSections())); // a section over a selection is bold
        const int lineHeight = int(std::ceil(QFontMetricsF(font).lineSpacing()));
        const int lines =
            inRow ? std::numeric_limits<int>::max()
                  : (wraps ? std::max(1, (header->height() - 2) / std::max(1, lineHeight)) : 1);
        const QStyle::PixelMetric margin = inRow ? QStyle::PM_FocusFrameHMargin : QStyle::PM_HeaderMargin;
        const int margins = 2 * (header->style()->pixelMetric(margin, nullptr, header) + (inRow ? 1 : 0)) + 2;
        // The view's viewport, whose width the header takes (after the resize).
        int room = view ? view->viewport()->width() : header->width();
        QList<int> shared;
        QList<int> needs;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            // A section that stretches, or one this shares that no one
            // has sized since; another keeps its mode and size.
            const bool stretches = header->sectionResizeMode(section) == QHeaderView::Stretch;
            const bool ours = given.contains(section) && header->sectionResizeMode(section) == QHeaderView::Fixed
                              && header->sectionSize(section) == given.value(section);
            if (!stretches && !ours) {
                given.remove(section);
                room -= header->sectionSize(section);
                continue;
            }
            shared << section;
            const QString text = inRow ? model->index(headingRow, section).data().toString()
                                       : model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
            needs << (text.isEmpty() ? 0 : headingWidthForLines(text, font, lines) + margins);
        }
        if (shared.isEmpty() || room <= 0)
            return;
        QList<int> widths(shared.size(), 0);
        long long needed = 0;
        for (int need : needs)
            needed += need;
        if (needed > room) {
            // Not every heading's need: each in proportion to it.
            for (qsizetype i = 0; i < shared.size(); ++i)
                widths[i] = int(room * double(needs[i]) / double(needed));
        } else {
            // An equal share, a section that needs more taking its need.
            QList<bool> fixed(shared.size(), false);
            int left = room;
            qsizetype free = shared.size();
            for (bool changed = true; changed && free > 0;) {
                changed = false;
                const int share = int(left / free);
                for (qsizetype i = 0; i < shared.size(); ++i)
                    if (!fixed[i] && needs[i] > share) {
                        fixed[i] = true;
                        widths[i] = needs[i];
                        left -= needs[i];
                        --free;
                        changed = true;
                    }
            }
            for (qsizetype i = 0, handed = 0; i < shared.size(); ++i)
                if (!fixed[i]) {
                    // The pixels an equal division leaves go to the last sections.
                    widths[i] = int(left / free) + (handed++ >= free - left % free ? 1 : 0);
                }
        }
        for (qsizetype i = 0; i < shared.size(); ++i) {
            header->setSectionResizeMode(shared[i], QHeaderView::Fixed);
            header->resizeSection(shared[i], std::max(1, widths[i]));
            given.insert(shared[i], header->sectionSize(shared[i]));
        }
    }

    QPointer<QHeaderView> header;
    int headingRow;
    QHash<int, int> given; // section -> the width this gave it
    bool sharing = false;
    bool again = false;
    bool queued = false;
};

} // namespace

int headingWidthForLines(const QString &text, const QFont &font, int lines)
{
    const QFontMetricsF metrics(font);
    int whole = 1;
    for (const QString &paragraph : text.split(QLatin1Char('\n')))
        whole = std::max(whole, int(std::ceil(metrics.horizontalAdvance(QString(paragraph).remove(QLatin1Char('\r'))))));
    // The least width up to the whole line that keeps to the lines (the
    // whole line where even that takes more: its own line breaks).
    int low = 1;
    int high = whole;
    if (!keepsTo(text, font, high, lines))
        return high;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (keepsTo(text, font, middle, lines))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

void keepStretchedSectionsAsWideAsTheirHeadings(QHeaderView *header, int headingRow)
{
    constexpr char kShared[] = "sectionsShared";
    if (header->property(kShared).toBool())
        return;
    header->setProperty(kShared, true);
    new sectionSharer(header, headingRow);
}
