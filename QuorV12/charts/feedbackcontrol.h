#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Switches the relay output of every connected logger from live readings of
// one variable: when a reading meets the condition (mode 0: reading ≥
// threshold, mode 1: reading ≤ threshold) the normally-open command goes out
// once, when a reading no longer meets it the normally-closed command once.
// Idle while no variable is set; any other mode disables it.
//
// It has no signals or slots (and no meta-object of its own), so only its
// users need the facade at link time.
class FeedbackControl : public QObject
{
public:
    explicit FeedbackControl(QObject *parent = nullptr);
    // A stop still waiting sends its closing command at once.
    ~FeedbackControl() override;

    // An empty name makes the control idle. The relay state is kept.
    void set(const QString &vName, int mode, double threshold);
    void onValue(const QString &vName, double reading);
    // Unless idle: after 300 ms (the event loop running on) the relay is taken
    // as closed and the normally-closed command is sent, whether or not the
    // relay was open. A stop while one waits adds nothing.
    void stop();

private:
    void sendClosed();

    QString vName;
    int mode = 0;
    double threshold = 0;
    bool relayOpen = false;
    QTimer stopDelay;
};
