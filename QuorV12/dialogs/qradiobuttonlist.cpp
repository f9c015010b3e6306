/*
 * Shows a column or row of tool buttons that behave as radio buttons. The exclusive button group
 * keeps one checked at a time, and toggled signals lead to radioChecked, which swaps the icons and
 * emits radioChannge. Values travel as dynamic properties on the buttons, so the checked button
 * answers for its data. Button style and separators are read while a button is added, so set them
 * before addButton.
 */
#include "qradiobuttonlist.h"

#include "dialogslog.h"

#include <QButtonGroup>
#include <QToolButton>

namespace {

const QString lineName = QStringLiteral("line");

// The separator paints only the middle 4 px of its width.
QString lineSheet(int width)
{
    // A width of 24 gives margins of 10 on both sides, leaving 4 in the middle.
    return QStringLiteral("background:#489F8B;border:none;margin-left:%1px;margin-right:%1px;").arg((width - 4) / 2);
}

} // namespace

QRadioButtonList::QRadioButtonList(QWidget *parent)
    : QWidget(parent),
      m_group(new QButtonGroup(this)),
      m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this)),
      m_checkedIcon(QStringLiteral(":/new/ProprietaryExp/seniorSchoolBiology_RadioTrue")),
      m_uncheckedIcon(QStringLiteral(":/new/ProprietaryExp/seniorSchoolBiology_RadioFalse"))
{
    setObjectName(QStringLiteral("QRadioButtonList"));
    setAttribute(Qt::WA_StyledBackground);
    m_group->setExclusive(true);
    m_layout->setAlignment(Qt::AlignCenter);
    m_layout->setSpacing(10);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void QRadioButtonList::addButton(const QString &label, const QVariant &data)
{
    auto *button = new QToolButton(this);
    button->setText(label);
    button->setProperty("UserData", data);
    // Ids follow the order of adding: 0, 1, 2 and so on. setChecked and setButtonProperty take
    // these ids.
    const int id = m_group->buttons().size();
    m_group->addButton(button, id);

    // A line goes in front of a button, never before the first, so three buttons get two lines.
    if (id > 0 && m_separators) {
        auto *line = new QWidget(this);
        line->setObjectName(lineName);
        line->setAttribute(Qt::WA_StyledBackground);
        line->setMinimumSize(4, m_iconSize.height());
        // Uses the list's width for now; resizeEvent sets the margins again from the line's own
        // width.
        line->setStyleSheet(lineSheet(width()));
        m_layout->addWidget(line, 0, Qt::AlignCenter);
    }

    button->setToolButtonStyle(m_buttonStyle);
    button->setIcon(m_uncheckedIcon);
    button->setIconSize(m_iconSize);
    button->setFont(font());
    button->setCheckable(true);
    button->setChecked(false);
    connect(button, &QToolButton::toggled, this, &QRadioButtonList::radioChecked);
    m_layout->addWidget(button, 0, Qt::AlignCenter);
}

void QRadioButtonList::setButtonProperty(int id, const QString &name, const QVariant &value)
{
    // An id that no button has is ignored.
    if (QAbstractButton *button = m_group->button(id))
        button->setProperty(name.toUtf8().constData(), value);
}

QVariant QRadioButtonList::checkedProperty(const QString &name) const
{
    const QAbstractButton *button = m_group->checkedButton();
    // With nothing checked the result is an invalid QVariant, which callers can tell from stored
    // data.
    return button ? button->property(name.toUtf8().constData()) : QVariant();
}

QVariant QRadioButtonList::checkedData() const
{
    return checkedProperty(QStringLiteral("UserData"));
}

void QRadioButtonList::setChecked(int id)
{
    if (QAbstractButton *button = m_group->button(id))
        button->setChecked(true);
}

void QRadioButtonList::setDirection(QBoxLayout::Direction direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    m_layout->setDirection(direction);
}

void QRadioButtonList::setIconSize(const QSize &size)
{
    m_iconSize = size;
    // Reaches the buttons already present; m_iconSize serves those added later. Existing
    // separators keep their height.
    for (QToolButton *button : findChildren<QToolButton *>())
        button->setIconSize(size);
}

void QRadioButtonList::setToolButtonStyle(Qt::ToolButtonStyle style)
{
    // Buttons already added keep their style.
    m_buttonStyle = style;
}

void QRadioButtonList::setSeparatorShown(bool shown)
{
    m_separators = shown;
}

void QRadioButtonList::radioChecked(bool checked)
{
    // The sender is the toggled button; a direct call has none and does nothing.
    auto *button = qobject_cast<QAbstractButton *>(sender());
    if (!button)
        return;
    button->setIcon(checked ? m_checkedIcon : m_uncheckedIcon);
    // A change of choice toggles two buttons, one off and one on; emitting just for the one
    // switched on gives a single signal.
    if (checked)
        emit radioChannge();
}

void QRadioButtonList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The lines are found by the object name addButton gave them, as no list of them is kept.
    for (QWidget *line : findChildren<QWidget *>(lineName)) {
        line->setStyleSheet(lineSheet(line->width()));
        qCDebug(lcDialogs) << "w:" << (line->width() - 4) / 2;
    }
}
