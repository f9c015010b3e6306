/*
 * Ties a QApplication to a SingleInstanceGuard, which answers the queries and whose incoming
 * messages are passed on as the application's own signal. That signal can in turn bring a chosen
 * window to the front.
 */
#include "SingleApplication.h"

#include "SingleInstanceGuard.h"

#include <QWidget>

SingleApplication::SingleApplication(const QString &appId, int &argc, char **argv)
    : QApplication(argc, argv), m_guard(new SingleInstanceGuard(appId, this))
{
    connect(m_guard, &SingleInstanceGuard::messageReceived, this, &SingleApplication::messageReceived);
}

SingleApplication::~SingleApplication() = default;

QString SingleApplication::id() const
{
    return m_guard->id();
}

bool SingleApplication::isRunning() const
{
    return m_guard->isRunning();
}

bool SingleApplication::sendMessage(const QString &message, int timeoutMs)
{
    return m_guard->sendMessage(message, timeoutMs);
}

void SingleApplication::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    m_activationWindow = window;
    // The former connection goes first, so repeated calls never make one message activate the
    // window twice.
    disconnect(m_activateOnMessage);
    if (activateOnMessage)
        m_activateOnMessage = connect(this, &SingleApplication::messageReceived, this,
                                      &SingleApplication::activateWindow);
}

void SingleApplication::activateWindow()
{
    // The QPointer becomes null when the window is destroyed, so a late message does nothing.
    if (!m_activationWindow)
        return;
    // Clears only the minimised bit, so a maximised window comes back maximised.
    m_activationWindow->setWindowState(m_activationWindow->windowState() & ~Qt::WindowMinimized);
    m_activationWindow->raise();
    m_activationWindow->activateWindow();
}
