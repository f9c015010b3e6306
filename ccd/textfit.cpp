#include "textfit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

TextFit::TextFit(QWidget *widget, const QFont &font) : QObject(widget), m_widget(widget), m_font(font)
{
    widget->setSizePolicy(QSizePolicy::Ignored, widget->sizePolicy().verticalPolicy());
    widget->setMinimumHeight(QFontMetrics(font).height() + widget->height() - room().height());
    widget->installEventFilter(this);
    refit();
}

void TextFit::keep(QLabel *label, const QFont &font)
{
    new TextFit(label, font);
}

void TextFit::keep(QLineEdit *edit, const QFont &font)
{
    new TextFit(edit, font);
}

bool TextFit::eventFilter(QObject *watched, QEvent *event)
{
    // A text changes without an event of its own: it is fitted before it is
    // painted.
    if (watched == m_widget
        && (event->type() == QEvent::Resize || (event->type() == QEvent::Paint && text() != m_fittedText)))
        refit();
    return QObject::eventFilter(watched, event);
}

QString TextFit::text() const
{
    if (const auto *label = qobject_cast<const QLabel *>(m_widget))
        return label->text();
    const auto *edit = static_cast<const QLineEdit *>(m_widget);
    return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
}

// The rectangle the widget draws its text in; for a line edit as it lays out
// its text: its contents less the text margins and 2 pixels each side.
QRect TextFit::room() const
{
    if (const auto *label = qobject_cast<const QLabel *>(m_widget)) {
        const int margin = label->margin();
        return label->contentsRect().adjusted(margin, margin, -margin, -margin);
    }
    const auto *edit = static_cast<const QLineEdit *>(m_widget);
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.state |= QStyle::State_Sunken;
    return edit->style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
        .marginsRemoved(edit->textMargins())
        .adjusted(2, 0, -2, 0);
}

// A line edit needs one pixel more for its cursor, or it scrolls the text
// to the cursor and cuts its start.
bool TextFit::fits(const QFont &font, const QString &text, const QRect &room) const
{
    const QFontMetrics metrics(font);
    const int cursor = qobject_cast<const QLineEdit *>(m_widget) ? 1 : 0;
    return metrics.horizontalAdvance(text) + cursor <= room.width() && metrics.height() <= room.height();
}

void TextFit::refit()
{
    m_fittedText = text();
    const QRect space = room();
    QFont font = m_font;
    for (int size = m_font.pointSize(); size >= kSmallestPointSize; --size) {
        font.setPointSize(size);
        if (fits(font, m_fittedText, space))
            break;
    }
    if (m_widget->font() != font)
        m_widget->setFont(font);
}
