/*
 * Measures and collects what a shown window displays, so that tests can check its language and
 * layout. Both public functions walk the window's child widgets at any depth and branch on the
 * widget class, but one gathers strings while the other compares the room a text needs with the
 * room it has. The helpers in the unnamed namespace find that room and format the findings. Child
 * widgets count only while visible, so the window has to be shown before either function is
 * called.
 */
#include "widgettexts.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

namespace {

// The room a line edit draws its text in: its contents less the text
// margins and the edit's own margin of 2 pixels each side (qlineedit.cpp).
QRect lineEditTextRect(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // A frameless edit passes a width of 0, so the style takes no frame off the contents
    // rectangle.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // With no text margins, contents 100 pixels wide leave 96 for the text; the height loses
    // nothing here.
    return contents.marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
}

// Fills the style option from the button's own text, icon and icon size, then lets the style say
// which rectangle lies inside its border.
QRect pushButtonTextRect(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// Formats one finding, such as: okButton: "Save" needs 40 x 16, has 32 x 16. A widget without an
// object name goes by its class name.
QString describe(const QWidget *widget, const QString &text, const QSize &needed, const QSize &room)
{
    const QString name =
        widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
    return QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
        .arg(name, text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The size a label's plain text needs in its contents rectangle.
QSize labelTextSize(const QLabel *label, const QRect &room)
{
    const QFontMetrics metrics(label->font());
    // Wrapped text grows downwards: lines that come to 48 pixels in a room 40 high are too tall,
    // while the width exceeds the room only where a piece cannot be broken.
    if (label->wordWrap() || label->text().contains(QLatin1Char('\n')))
        return metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text()).size();
    return QSize(metrics.horizontalAdvance(label->text()), metrics.height());
}

} // namespace

// True as soon as one character lies in either range: U+4E2D matches, but the kana U+3042 lies
// below U+3400 and does not. The static expression is built once, on the first call.
bool hasHan(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("[\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}]"));
    return text.contains(han);
}

QStringList visibleTexts(const QWidget *window)
{
    QStringList texts{window->windowTitle()};
    // The window itself goes in unconditionally, so its own tool tip and text are read as well;
    // the visibility test applies to its children.
    QList<const QWidget *> widgets{window};
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        if (child->isVisible())
            widgets.append(child);
    }
    for (const QWidget *widget : std::as_const(widgets)) {
        texts.append(widget->toolTip());
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            texts.append(label->text());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            texts.append(button->text());
            if (const auto *tool = qobject_cast<const QToolButton *>(widget); tool && tool->menu()) {
                // A closed menu is not a visible widget, so its entries are read through the
                // button. A submenu contributes its title, not its own entries.
                for (const QAction *entry : tool->menu()->actions())
                    texts.append(entry->text());
            }
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
            texts << edit->text() << edit->placeholderText();
        } else if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
            texts.append(box->title());
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.append(tabs->tabText(i));
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts.append(combo->itemText(i));
        }
    }
    // An empty string compares equal to a null one, so this drops both kinds, including unset tool
    // tips and menu separators without text. Repeated texts stay.
    texts.removeAll(QString());
    return texts;
}

QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        // Polishing can change the font, for instance through a style sheet, so it must come
        // before the metrics are taken from that font.
        widget->ensurePolished();
        const QFontMetrics metrics(widget->font());
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            // Font metrics would count the tags of rich text as characters, so such labels are
            // left out.
            if (label->text().isEmpty() || Qt::mightBeRichText(label->text()))
                continue;
            const int margin = label->margin();
            // The label's margin lies inside its contents rectangle: 100 x 20 with a margin of 3
            // leaves 94 x 14. A text exactly as large as the room counts as fitting.
            const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
            const QSize needed = labelTextSize(label, room);
            if (needed.width() > room.width() || needed.height() > room.height())
                clipped.append(describe(label, label->text(), needed, room.size()));
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
            // The placeholder is what shows while the edit is empty, so it is measured then.
            const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
            if (text.isEmpty())
                continue;
            const QRect room = lineEditTextRect(edit);
            // One pixel more for the text cursor, which the edit keeps in view
            // (scrolling a text that does not fit and cutting its start).
            const QSize needed(metrics.horizontalAdvance(text) + 1, metrics.height());
            if (needed.width() > room.width() || needed.height() > room.height())
                clipped.append(describe(edit, text, needed, room.size()));
        } else if (const auto *tool = qobject_cast<const QToolButton *>(widget)) {
            if (tool->text().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            // The style's size of the text (and icon) with the button's
            // border and padding.
            const QSize needed = tool->sizeHint();
            if (needed.width() > tool->width() || needed.height() > tool->height())
                clipped.append(describe(tool, tool->text(), needed, tool->size()));
        } else if (const auto *push = qobject_cast<const QPushButton *>(widget)) {
            if (push->text().isEmpty())
                continue;
            const QRect room = pushButtonTextRect(push);
            // The flag makes the ampersand of a shortcut take no width: "&Save" is measured as
            // "Save".
            const QSize needed = metrics.size(Qt::TextShowMnemonic, push->text());
            if (needed.width() > room.width() || needed.height() > room.height())
                clipped.append(describe(push, push->text(), needed, room.size()));
        }
    }
    return clipped;
}
