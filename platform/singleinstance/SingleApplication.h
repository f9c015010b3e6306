#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

class SingleInstanceGuard;

// A widget application of which one copy runs per user. The first start runs
// normally; a later start finds isRunning() true, may send the first a
// message and ends. The first copy emits messageReceived for each message
// and, when asked to, raises its activation window.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    SingleApplication(const QString &appId, int &argc, char **argv);
    ~SingleApplication() override;

    QString id() const;
    bool isRunning() const;
    bool sendMessage(const QString &message, int timeoutMs = 5000);

    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const { return m_activationWindow; }

public slots:
    // Restores the activation window from minimised, raises and activates it.
    void activateWindow();

signals:
    void messageReceived(const QString &message);

private:
    SingleInstanceGuard *m_guard = nullptr;
    QPointer<QWidget> m_activationWindow;
    QMetaObject::Connection m_activateOnMessage;
};
