/*
 * Gives dialogs a frameless window with its own title bar, close button, dragging and modal loop.
 * Showing goes through setVisible, which places the window and chooses the first focus before
 * QWidget maps it. A modal run waits in a local event loop that closeEvent ends through m_loop, so
 * the close button, the keyboard and a close() from a subclass all finish it the same way.
 */
#include "basewindow.h"

#include "accessiblewidgets.h"

#include "dialogslog.h"

#include "dialogkeys.h"
#include "screenfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

BaseWindow::BaseWindow(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    // The window system paints nothing behind a translucent window, so paintEvent has to fill it.
    setAttribute(Qt::WA_TranslucentBackground);

    m_titleLabel = new QLabel;
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);

    m_closeButton = new QToolButton;
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/close3")));
    m_closeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_closeButton->setAccessibleName(tr("关闭"));
    m_closeButton->setStyleSheet(QStringLiteral("border:none;background:transparent;"));

    auto *titleLayout = new QHBoxLayout(m_titleLabel);
    // The stretches share the title's width 698 to 30, which keeps the button at the right edge;
    // the size policy Ignored lets them decide instead of the icon.
    titleLayout->addStretch(698);
    titleLayout->addWidget(m_closeButton, 30);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_closeButton->raise();

    m_bodyWidget = new QWidget;
    m_bodyWidget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_titleLabel, 1);
    layout->addWidget(m_bodyWidget, 15);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    connect(m_closeButton, SIGNAL(clicked()), this, SLOT(onButtonCloseClicked()));
    // A reader is told of a dialog named by its title bar (the window has no
    // title of its own): it met a nameless filler.
    setAccessibleLook(this, {QAccessible::Dialog, [label = m_titleLabel] { return label->text(); }, {}, {}, {}});
}

void BaseWindow::onButtonCloseClicked()
{
    close();
}

void BaseWindow::runModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    // The loop lives on the stack, so m_loop is cleared as soon as it returns; a later close must
    // not reach it. The window has to outlive the loop for that write. Hiding alone sends no close
    // event and leaves the loop running.
    QEventLoop loop;
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
}

void BaseWindow::placeOverItsWindow(const QWidget *window)
{
    // The window given comes first, then the parent's, then the active one. A dialog that is
    // itself the result gets null, so it is not placed over itself.
    const QWidget *over = window           ? window->window()
                          : parentWidget() ? parentWidget()->window()
                                           : QApplication::activeWindow();
    placeOverWindow(this, over == this ? nullptr : over);
}

void BaseWindow::setVisibleRefitted(bool visible, const std::function<void()> &fit)
{
    // Runs only on the way from hidden to shown, before the window is placed, so the placement
    // sees the fitted size.
    if (visible && !isVisible())
        fit();
    // Named with its class so that an override of setVisible may call this method without being
    // called again.
    BaseWindow::setVisible(visible);
    // Gives up the native window on hiding, so the next show creates a new one. One never created
    // has nothing to destroy.
    if (!visible && testAttribute(Qt::WA_WState_Created))
        destroy();
}

void BaseWindow::setAcceptButton(QAbstractButton *button)
{
    m_acceptButton = button;
}

void BaseWindow::keyPressEvent(QKeyEvent *event)
{
    // The helper gets the accept button and the closing action; a key it does not take goes on to
    // QWidget.
    if (!answerDialogKey(event, this, m_acceptButton, [this] { onButtonCloseClicked(); }))
        QWidget::keyPressEvent(event);
}

void BaseWindow::setVisible(bool visible)
{
    // A dialog shown without a place of its own, placed before the window
    // manager first maps it.
    if (visible && !isVisible() && isWindow() && !testAttribute(Qt::WA_Moved))
        placeOverItsWindow();
    if (visible && !isVisible()) {
        // Enter presses the focused push button, as in a dialog of Qt's.
        for (QPushButton *button : findChildren<QPushButton *>())
            button->setAutoDefault(true);
        // A dialog that opens on a button (a question, a choice) opens on
        // its accept button; one with a field first opens in the field.
        QWidget *first = nextInFocusChain();
        // isVisibleTo is asked because no child counts as visible while the window is still
        // hidden. With nothing to focus the walk comes back to the window itself, which is no
        // button, and the focus is left alone.
        while (first != this && !(first->isEnabled() && first->isVisibleTo(this) && (first->focusPolicy() & Qt::TabFocus)))
            first = first->nextInFocusChain();
        if (m_acceptButton && qobject_cast<QAbstractButton *>(first))
            m_acceptButton->setFocus();
    }
    QWidget::setVisible(visible);
}

void BaseWindow::mousePressEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    if (m_titleLabel->geometry().contains(position)) {
        m_dragging = true;
        // The offset from the window's top left corner stays fixed through the drag: pressed at
        // (50, 10), a cursor at (650, 310) on the screen puts the window at (600, 300).
        m_pressOffset = position;
    }
    QWidget::mousePressEvent(event);
}

void BaseWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPosition().toPoint() - m_pressOffset);
    QWidget::mouseMoveEvent(event);
}

void BaseWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void BaseWindow::paintEvent(QPaintEvent *)
{
    qCDebug(lcDialogs) << "paintEvent";
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 255, 255));
}

void BaseWindow::showEvent(QShowEvent *event)
{
    // Done at showing because the title's height comes from the layout; a title 52 high gives an
    // icon of 20.
    const int side = static_cast<int>(m_titleLabel->height() / 2.6);
    m_closeButton->setIconSize(QSize(side, side));
    // A narrow window's button keeps room for its icon.
    m_closeButton->setMinimumWidth(side);
    QWidget::showEvent(event);
}

void BaseWindow::closeEvent(QCloseEvent *event)
{
    // Null when the window was shown without runModal; then there is no loop to end.
    if (m_loop)
        m_loop->exit(0);
    event->accept();
}
