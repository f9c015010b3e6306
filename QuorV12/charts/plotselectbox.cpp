/*
 * Lets the user pick one or both of two plot positions in a modal dialog. Two pages share one set
 * of slots and one result: exec picks the page, each click goes through toggle, and OK turns the
 * state of the visible page into a list of 0 and 1. The chosen state lives in a dynamic property
 * of each button, which also carries a pointer to its icon label so that the two change together.
 * Since toggle keeps one button of a page chosen, an empty result can only mean that the dialog
 * was not confirmed.
 */
#include "plotselectbox.h"

#include "dialogs/dialogslog.h"
#include "dialogs/dialogstyle.h"
#include "dialogs/maskwidget.h"
#include "plotdialogstyle.h"

#include "shell/base/themecolors.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

PlotSelectBox::PlotSelectBox(QWidget *parent) : BaseWindow(parent)
{
    titleLabel()->setText(tr("设置显示范围"));
    m_cancelButton = new QPushButton(tr("取消"));
    m_okButton = new QPushButton(tr("确定"));
    // Must come before addDialogName, which is given the current objectName().
    setObjectName(QStringLiteral("PlotSelectBox"));
    MaskWidget::instance()->addDialogName(objectName());

    const QSize size = plotDialogStyle::rangeDialogSize(parent);
    setFixedSize(size);
    titleLabel()->setFixedHeight(static_cast<int>(size.height() / 6.1));

    QLabel *leftIcon = nullptr;
    QLabel *rightIcon = nullptr;
    QLabel *topIcon = nullptr;
    QLabel *bottomIcon = nullptr;
    m_left = choice(tr("左侧"), leftIcon);
    m_right = choice(tr("右侧"), rightIcon);
    m_top = choice(tr("上层"), topIcon);
    m_bottom = choice(tr("下层"), bottomIcon);
    m_pages = new QStackedWidget;
    // The order of the pages matters: index 0 is left and right, index 1 top and bottom. exec and
    // onOkClicked both rely on it.
    m_pages->addWidget(page(m_left, leftIcon, m_right, rightIcon));
    m_pages->addWidget(page(m_top, topIcon, m_bottom, bottomIcon));

    const QFont font = dialogStyle::uiFont(12);
    titleLabel()->setFont(dialogStyle::uiFont(16));
    for (QPushButton *button : {m_cancelButton, m_okButton}) {
        button->setFont(font);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    m_cancelButton->setStyleSheet(dialogStyle::outlinedButtonSheet());
    m_okButton->setStyleSheet(dialogStyle::filledButtonSheet());
    m_pages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    bodyWidget()->setLayout(dialogStyle::stretchColumn({
        {m_pages, 186},
        {dialogStyle::stretchRow({81, {m_cancelButton, 160}, 248, {m_okButton, 160}, 81}), 70},
    }));

    dialogStyle::fill(titleLabel(), themeColor(2), themeColor(11));
    dialogStyle::fill(bodyWidget(), Qt::white);

    connect(m_left, &QPushButton::clicked, this, &PlotSelectBox::leftButtonClicked, Qt::QueuedConnection);
    connect(m_right, &QPushButton::clicked, this, &PlotSelectBox::rightButtonClicked, Qt::QueuedConnection);
    connect(m_top, &QPushButton::clicked, this, &PlotSelectBox::topButtonClicked, Qt::QueuedConnection);
    connect(m_bottom, &QPushButton::clicked, this, &PlotSelectBox::bottomButtonClicked, Qt::QueuedConnection);
    setAcceptButton(m_okButton);
    connect(m_okButton, &QPushButton::clicked, this, &PlotSelectBox::onOkClicked, Qt::QueuedConnection);
    connect(m_cancelButton, &QPushButton::clicked, this, &PlotSelectBox::onCancelClicked, Qt::QueuedConnection);
}

// Makes a button and its icon label, which is returned through `icon`. Neither has a parent yet;
// page() puts them into a layout, which gives them one.
QPushButton *PlotSelectBox::choice(const QString &text, QLabel *&icon)
{
    auto *button = new QPushButton(text);
    button->setFont(dialogStyle::uiFont(14));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::white);
    button->setPalette(palette);
    icon = new QLabel;
    icon->setAlignment(Qt::AlignCenter);
    // Presses on the label arrive in eventFilter, which turns them into clicks of the button.
    icon->installEventFilter(this);
    // Stored as QObject * because setChecked and eventFilter ask the variant for exactly that
    // type. It has to be set before setChecked, which finds the icon through it and would
    // otherwise leave the label without a picture.
    button->setProperty("IconLabel", QVariant::fromValue(static_cast<QObject *>(icon)));
    setChecked(button, true);
    return button;
}

QWidget *PlotSelectBox::page(QPushButton *first, QLabel *firstIcon, QPushButton *second, QLabel *secondIcon)
{
    auto *page = new QWidget;
    // The icons stand on the outer sides of the two buttons, and the weights 1, 2, 1 give the row
    // the middle half of the height.
    page->setLayout(dialogStyle::stretchColumn({
        1,
        {dialogStyle::stretchRow({{firstIcon, 40}, {first, 130}, 10, {second, 130}, {secondIcon, 40}}), 2},
        1,
    }));
    return page;
}

// Changes button colour, icon and stored state together; calling it is the way to keep the three
// in step.
void PlotSelectBox::setChecked(QPushButton *button, bool checked)
{
    auto *icon = qobject_cast<QLabel *>(button->property("IconLabel").value<QObject *>());
    const QString image = checked ? QStringLiteral(":/new/prefix1/radio_checked1")
                                  : QStringLiteral(":/new/prefix1/icon/radio_unchecked.png");
    button->setStyleSheet(checked ? QStringLiteral("background:#343E77;border:none;border-radius:5px;")
                                  : QStringLiteral("background:#8F9AD4;border:none;border-radius:5px;"));
    if (icon)
        icon->setPixmap(QPixmap(image).scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    qCDebug(lcDialogs) << (checked ? "label true" : "label false");
    // The buttons are not checkable in Qt's sense, so this property is the only record of the
    // choice. isChecked reads it under the same spelling.
    button->setProperty("checkd", checked);
}

bool PlotSelectBox::isChecked(const QPushButton *button)
{
    return button->property("checkd").toBool();
}

void PlotSelectBox::toggle(QPushButton *button, QPushButton *partner)
{
    // With left chosen and right not, a click on left ends here. With both chosen it clears left,
    // and the next click on left chooses it again; the partner is not touched in any case.
    if (isChecked(button) && !isChecked(partner))
        return;
    setChecked(button, !isChecked(button));
}

void PlotSelectBox::leftButtonClicked()
{
    toggle(m_left, m_right);
}

void PlotSelectBox::rightButtonClicked()
{
    toggle(m_right, m_left);
}

void PlotSelectBox::topButtonClicked()
{
    toggle(m_top, m_bottom);
}

void PlotSelectBox::bottomButtonClicked()
{
    toggle(m_bottom, m_top);
}

void PlotSelectBox::onOkClicked()
{
    m_result.clear();
    // Only the visible page counts. The buttons of the hidden one are still chosen from the
    // constructor and must not enter the result.
    const bool leftRight = m_pages->currentIndex() == 0;
    if (isChecked(leftRight ? m_left : m_top))
        m_result.append(0);
    // With both chosen the list is 0, 1; with only the right or bottom one it is 1.
    if (isChecked(leftRight ? m_right : m_bottom))
        m_result.append(1);
    close();
}

void PlotSelectBox::onCancelClicked()
{
    m_result.clear();
    close();
}

bool PlotSelectBox::eventFilter(QObject *watched, QEvent *event)
{
    // The type test also guards the loop: the filter is installed while the constructor is still
    // making the buttons, when some of the pointers are null.
    if (event->type() == QEvent::MouseButtonPress) {
        for (QPushButton *button : {m_left, m_right, m_top, m_bottom}) {
            if (button->property("IconLabel").value<QObject *>() == watched) {
                // click() emits the same signal as a press on the button itself, so the queued
                // slot does the toggling. The event is not consumed and goes on to the base class.
                button->click();
                break;
            }
        }
    }
    return BaseWindow::eventFilter(watched, event);
}

QList<int> PlotSelectBox::exec(QWidget *parent, int mode)
{
    auto dialog = std::make_unique<PlotSelectBox>();
    // Any mode other than 1 shows top and bottom. The page has to be set before runModal, as
    // onOkClicked reads the current index.
    dialog->m_pages->setCurrentIndex(mode == 1 ? 0 : 1);
    dialog->placeOverItsWindow(parent);
    dialog->runModal();
    return dialog->m_result;
}
