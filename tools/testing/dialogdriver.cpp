#include "dialogdriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace {

// How long a press waits for its button to be shown, enabled and laid out.
constexpr int kPressMs = 5000;

// The buttons of `window` whose text or object name is `button`.
QList<QAbstractButton *> buttonsNamed(const QWidget *window, const QString &button)
{
    QList<QAbstractButton *> named = window->findChildren<QAbstractButton *>();
    named.removeIf([&](const QAbstractButton *candidate) {
        return candidate->text() != button && candidate->objectName() != button;
    });
    return named;
}

// A click lands on a button shown, enabled and given its size.
bool clickable(const QAbstractButton *button)
{
    return button->isVisible() && button->isEnabled() && !button->rect().isEmpty();
}

// Clicks the button with the mouse, as a pupil does (the press takes the focus
// first, so a field left commits what was typed); true once the button took
// the click, or went with its window as it did.
bool clickedWithTheMouse(QAbstractButton *button, const QDeadlineTimer &deadline)
{
    const QPointer<QAbstractButton> kept(button);
    // A pupil's click makes its window the active one before the button takes
    // it; a busy machine may not have activated a window just shown, and the
    // field left then never lost a focus it never had.
    QWidget *window = button->window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, int(qMax<qint64>(1, deadline.remainingTime())));
        if (!kept)
            return false;
    }
    bool clicked = false;
    const QMetaObject::Connection taken =
        QObject::connect(button, &QAbstractButton::clicked, [&clicked] { clicked = true; });
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    if (!kept)
        return true;
    QObject::disconnect(taken);
    return clicked;
}

} // namespace

DialogDriver::DialogDriver(int timeoutMs) : m_timeoutMs(timeoutMs)
{
    connect(&m_timer, &QTimer::timeout, this, &DialogDriver::poll);
    m_timer.setSingleShot(true);
    m_timer.setInterval(10);
}

DialogDriver &DialogDriver::then(const QString &objectName, Action action)
{
    if (m_steps.isEmpty())
        m_stepStarted = QDateTime::currentMSecsSinceEpoch();
    m_steps.append({objectName, std::move(action)});
    m_timer.start();
    return *this;
}

DialogDriver &DialogDriver::press(const QString &objectName, const QString &button)
{
    return then(objectName, [this, objectName, button](QWidget *dialog) {
        // A window may show before it builds the page that holds the button.
        const QPointer<QWidget> window(dialog);
        (void)QTest::qWaitFor([&] { return !window || !buttonsNamed(window, button).isEmpty(); }, m_timeoutMs);
        if (!pressButton(window, button))
            giveUp(QStringLiteral("%1: no visible enabled button \"%2\"").arg(objectName, button));
    });
}

QWidget *DialogDriver::findVisible(const QString &objectName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == objectName)
            return widget;
    }
    return nullptr;
}

namespace {

// The box `objectName` that `call` shows answered with `button`: its label
// texts, empty when none showed within the time limit. `call` gets the
// driver that answers it.
QString answeredMessage(const std::function<void(const DialogDriver &)> &call, const QString &objectName,
                        const QString &button, int timeoutMs)
{
    DialogDriver driver(timeoutMs);
    QString shown;
    driver.then(objectName, [&](QWidget *box) {
        shown = DialogDriver::labelTexts(box);
        DialogDriver::pressButton(box, button);
    });
    call(driver);
    return driver.finished() ? shown : QString();
}

} // namespace

QString DialogDriver::messageOf(const std::function<void()> &call, const QString &objectName, const QString &button,
                                int timeoutMs)
{
    return answeredMessage([&](const DialogDriver &) { call(); }, objectName, button, timeoutMs);
}

QString DialogDriver::laterMessageOf(const std::function<void()> &call, const QString &objectName,
                                     const QString &button, int timeoutMs)
{
    return answeredMessage(
        [&](const DialogDriver &driver) {
            call();
            // The driver answers the box once it shows, within the call or
            // after it (a box answered already is not waited for again);
            // none is the caller's finding.
            if (QTest::qWaitFor([&] { return driver.finished() || !driver.failures().isEmpty(); }, timeoutMs))
                (void)QTest::qWaitFor([&] { return findVisible(objectName) == nullptr; }, timeoutMs);
        },
        objectName, button, timeoutMs);
}

QString DialogDriver::labelTexts(const QWidget *box)
{
    QString texts;
    for (const QLabel *label : box->findChildren<QLabel *>())
        texts += label->text() + QLatin1Char('|');
    return texts;
}

QStringList DialogDriver::messageBoxesOf(const std::function<void()> &call)
{
    QStringList texts;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&texts] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->done(0);
        }
    });
    poll.start();
    call();
    return texts;
}

bool DialogDriver::pressButton(QWidget *dialog, const QString &button)
{
    // A busy machine can show the window before its button is enabled or laid
    // out, and a click it did not take is given again: the press waits for
    // the button the window has, never for one it has not.
    const QPointer<QWidget> window(dialog);
    const QDeadlineTimer deadline(kPressMs);
    while (window) {
        const QList<QAbstractButton *> named = buttonsNamed(window, button);
        if (named.isEmpty())
            return false;
        const auto target = std::find_if(named.cbegin(), named.cend(), clickable);
        if (target != named.cend() && clickedWithTheMouse(*target, deadline))
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return false;
}

void DialogDriver::deliverPosted()
{
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents();
}

void DialogDriver::poll()
{
    // Armed again before anything runs: a queued call delivered below may open
    // a modal dialog whose event loop runs inside this call, and Qt never fires
    // a timer again while its own timeout is being handled.
    m_timer.start();
    // An action that waits in a loop of its own finishes before the next step.
    if (m_acting)
        return;
    if (!m_steps.isEmpty())
        deliverPosted();
    // Delivering may have run polls of their own (the dialog just named).
    const qint64 waited = QDateTime::currentMSecsSinceEpoch() - m_stepStarted;
    if (m_steps.isEmpty()) {
        // A modal window still open long after the last step would block the test.
        if (waited > m_timeoutMs && hasVisibleModalWindow())
            giveUp(QStringLiteral("a modal window was left open after the last step"));
        return;
    }
    const Step &step = m_steps.constFirst();
    if (QWidget *dialog = findVisible(step.objectName)) {
        const Action action = step.action;
        m_steps.removeFirst();
        m_stepStarted = QDateTime::currentMSecsSinceEpoch();
        const QScopedValueRollback<bool> acting(m_acting, true);
        action(dialog);
        return;
    }
    if (waited > m_timeoutMs)
        giveUp(QStringLiteral("%1 did not appear within %2 ms").arg(step.objectName).arg(m_timeoutMs));
}

bool DialogDriver::hasVisibleModalWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *widget) {
        return widget->isVisible() && widget->windowModality() != Qt::NonModal;
    });
}

void DialogDriver::giveUp(const QString &reason)
{
    m_failures << reason;
    m_steps.clear();
    m_stepStarted = QDateTime::currentMSecsSinceEpoch();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowModality() != Qt::NonModal)
            widget->close();
    }
}
