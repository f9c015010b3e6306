#include "headerviewex.h"

#include <QLabel>
#include <QPainter>

namespace movira {

namespace {

const QColor kTotalColour(230, 103, 38);

// The runs become the label's text and stay in its "richTextProperty",
// from which the window's scaling writes the text again at its size.
void setRuns(QLabel *label, const QList<richText> &runs)
{
    if (!label)
        return;
    label->setProperty("richTextProperty", QVariant::fromValue(runs));
    label->setText(richTextOf(runs));
}

} // namespace

headerViewEx::headerViewEx(Qt::Orientation orientation, QWidget *parent) : QHeaderView(orientation, parent) {}

void headerViewEx::setSection5RichText(const QList<richText> &runs)
{
    setRuns(section5Label, runs);
}

void headerViewEx::setSection6RichText(const QList<richText> &runs)
{
    setRuns(section6Label, runs);
}

void headerViewEx::setSection7RichText(const QList<richText> &runs)
{
    setRuns(section7Label, runs);
}

void headerViewEx::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    const auto paintTotal = [&](bool withText) {
        painter->save();
        painter->setPen(Qt::white);
        painter->setBrush(kTotalColour);
        painter->drawRect(rect);
        if (withText) {
            painter->setFont(font());
            painter->drawText(rect, Qt::AlignCenter,
                              model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString());
        }
        painter->restore();
    };
    // The labels lie on the viewport's sections, which start at the header's
    // origin plus the viewport's offset.
    const auto place = [&](QLabel *label) {
        if (label)
            label->setGeometry(rect.translated(viewport()->pos()));
    };
    switch (logicalIndex) {
    case 4:
        paintTotal(true);
        break;
    case 5:
        place(section5Label);
        break;
    case 6:
        place(section6Label);
        break;
    case 7:
        place(section7Label);
        paintTotal(false);
        break;
    default:
        break;
    }
}

} // namespace movira
