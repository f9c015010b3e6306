/*
 * Builds a message box, fits it to its text and reports which button closed it. The static exec
 * drives the steps in a fixed order: size for the screen, set texts and buttons, grow, place, then
 * show. Button handlers store the answer in m_result before closing, and exec reads it once the
 * modal run ends. Closing by any other way leaves the initial 0, the same as cancel.
 */
#include "mymessagebox.h"

#include "dialogslog.h"
#include "dialogstyle.h"
#include "maskwidget.h"
#include "screenfit.h"

#include "shell/base/themecolors.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <memory>

MyMessageBox::MyMessageBox(QWidget *parent) : BaseWindow(parent)
{
    setWindowFlags(windowFlags() | Qt::Window);
    setWindowModality(Qt::ApplicationModal);
    titleLabel()->setFont(dialogStyle::uiFont(12));

    m_textLabel = new QLabel;
    m_textLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_cancelButton = new QPushButton;
    m_discardButton = new QPushButton;
    m_okButton = new QPushButton;
    for (QPushButton *button : {m_cancelButton, m_discardButton, m_okButton}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setFont(dialogStyle::uiFont(12));
    }

    using dialogStyle::stretchRow;
    bodyWidget()->setLayout(dialogStyle::stretchColumn({
        {m_textLabel, 220, Qt::AlignCenter},
        // The middle button shows only in the save, discard and cancel box;
        // hidden, the row is the two buttons' as before.
        {stretchRow({80, {m_cancelButton, 160}, 125, {m_discardButton, 160}, 125, {m_okButton, 160}, 80}), 70},
        30,
    }));
    setAcceptButton(m_okButton);
    // Queued, so the handler closes the box from the event loop after the button has finished with
    // its click, not from inside the click signal.
    connect(m_okButton, &QPushButton::clicked, this, &MyMessageBox::onOkClicked, Qt::QueuedConnection);
    connect(m_cancelButton, &QPushButton::clicked, this, &MyMessageBox::onCancelClicked, Qt::QueuedConnection);
    connect(
        m_discardButton, &QPushButton::clicked, this,
        [this] {
            m_result = Discarding;
            close();
        },
        Qt::QueuedConnection);
    m_discardButton->hide();

    dialogStyle::fill(titleLabel(), themeColor(2), themeColor(11));
    dialogStyle::fill(bodyWidget(), Qt::white);
    dialogStyle::fill(m_textLabel, QColor(255, 255, 255, 0), themeColor(2));
    m_cancelButton->setStyleSheet(dialogStyle::outlinedButtonSheet());
    m_discardButton->setStyleSheet(dialogStyle::outlinedButtonSheet());
    m_okButton->setStyleSheet(dialogStyle::filledButtonSheet());

    // MaskWidget recognises dialogs by object name, so the name must be set before it is
    // registered.
    setObjectName(QStringLiteral("MyMessageBox"));
    MaskWidget::instance()->addDialogName(objectName());

    sizeFor(parent);
}

void MyMessageBox::sizeFor(const QWidget *owner)
{
    const QScreen *screen = ownerScreen(owner);
    const int screenWidth = screen ? screen->size().width() : 0;
    // A screen 1920 wide gives a 480x240 box and a title bar at least 48 high. Without a screen
    // the sizes are 0.
    setFixedSize(screenWidth / 4, screenWidth / 8);
    titleLabel()->setMinimumHeight(screenWidth / 40);
}

int MyMessageBox::exec(QWidget *parent, const QString &title, const QString &text, int, int buttons, QSize, bool modal)
{
    // The box gets no parent; the one passed in serves for choosing the screen and the position.
    auto box = std::make_unique<MyMessageBox>();
    box->sizeFor(parent);
    box->titleLabel()->setText(title);
    box->titleLabel()->setMinimumWidth(box->width());
    box->m_textLabel->setText(text);
    box->m_textLabel->setWordWrap(true);
    QFont textFont = dialogStyle::uiFont(12);
    textFont.setBold(true);
    box->m_textLabel->setFont(textFont);
    if (buttons == 0) {
        box->m_okButton->setText(tr("确定"));
        box->m_cancelButton->hide();
    } else if (buttons == 1) {
        box->m_okButton->setText(tr("确定"));
        box->m_cancelButton->setText(tr("取消"));
    } else if (buttons == 2) {
        // Three buttons take a wider box than two.
        box->setFixedWidth(box->width() * 6 / 5); // 3/10 of the screen's width
        // The width has just changed (480 becomes 576), so the title's minimum must follow it.
        box->titleLabel()->setMinimumWidth(box->width());
        box->m_okButton->setText(tr("保存"));
        box->m_discardButton->setText(tr("不保存"));
        box->m_discardButton->show();
        box->m_cancelButton->setText(tr("取消"));
    }
    // Growing needs the final text, font and width, as these decide the line breaks; placing needs
    // the final height.
    box->growToText(parent);
    box->placeOverItsWindow(parent);

    if (!modal) {
        box->setAttribute(Qt::WA_DeleteOnClose);
        // The box now deletes itself on close, so the smart pointer must let go or it would
        // destroy the box as exec returns. The window modality set in the constructor still
        // applies; only the waiting is left out.
        box.release()->show();
        return -1;
    }
    box->runModal();
    qCDebug(lcDialogs) << "result:" << box->m_result;
    return box->m_result;
}

void MyMessageBox::growToText(const QWidget *owner)
{
    const auto lacking = [this] {
        // Nothing has been shown yet, so both layouts are made to run now; otherwise the label's
        // size would be out of date. A positive result is the number of pixels the text lacks.
        layout()->activate();
        bodyWidget()->layout()->activate();
        return m_textLabel->heightForWidth(m_textLabel->width()) - m_textLabel->height();
    };
    if (lacking() <= 0)
        return;
    // What the box gains goes to the text's row; the title bar keeps its
    // height. A few rounds give the row the lines it lacks.
    titleLabel()->setFixedHeight(titleLabel()->height());
    const int most = ownerWorkArea(owner).height();
    // A label 150 high that needs 200 gets a minimum of 200, and a 240 box becomes 291, unless the
    // work area is lower. The shortage is measured anew each round, as the layout shares out the
    // new height.
    for (int round = 0, more = lacking(); round < 4 && more > 0 && height() < most; ++round, more = lacking()) {
        m_textLabel->setMinimumHeight(m_textLabel->height() + more);
        setFixedHeight(qMin(most, height() + more + 1));
    }
}

void MyMessageBox::onOkClicked()
{
    // The discard button tells the two kinds of box apart: hidden means plain OK, shown means
    // save. isHidden reports the explicit hide, whether or not the box itself is on screen.
    m_result = m_discardButton->isHidden() ? 1 : Saving;
    close();
}

void MyMessageBox::onCancelClicked()
{
    m_result = 0;
    close();
}

void MyMessageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A fully transparent fill changes no pixels; what is seen comes from the child widgets.
    painter.fillRect(rect(), QColor(255, 255, 255, 0));
}
