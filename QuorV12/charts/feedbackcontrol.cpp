/*
 * Compares the readings of one variable with a threshold and sends a relay command only when the
 * outcome differs from the remembered relayOpen. stop leads to a delayed closing command through a
 * single-shot timer, which the destructor brings forward if it is still running.
 */
#include "feedbackcontrol.h"

#include "Telvane.h"

namespace {

constexpr int stopDelayMs = 300;

} // namespace

FeedbackControl::FeedbackControl(QObject *parent) : QObject(parent)
{
    stopDelay.setSingleShot(true);
    stopDelay.setInterval(stopDelayMs);
    connect(&stopDelay, &QTimer::timeout, this, &FeedbackControl::sendClosed);
}

FeedbackControl::~FeedbackControl()
{
    if (stopDelay.isActive()) {
        stopDelay.stop();
        sendClosed();
    }
}

void FeedbackControl::set(const QString &name, int conditionMode, double conditionValue)
{
    vName = name;
    mode = conditionMode;
    threshold = conditionValue;
}

void FeedbackControl::onValue(const QString &name, double reading)
{
    if (vName.isEmpty() || name != vName)
        return;
    if (mode != 0 && mode != 1)
        return;
    // Both comparisons include the threshold. In mode 0 with threshold 50, the readings 49, 50,
    // 51, 49 send open at 50, nothing at 51 and closed at the last 49.
    const bool met = mode == 0 ? reading >= threshold : reading <= threshold;
    if (met && !relayOpen) {
        relayOpen = true;
        Telvane::getDataLoggerCommunication()->deviceNormallyOpen(std::string());
    } else if (!met && relayOpen) {
        relayOpen = false;
        Telvane::getDataLoggerCommunication()->deviceNormallyClosed(std::string());
    }
}

void FeedbackControl::stop()
{
    // Starting a running timer again would push the closing command back.
    if (vName.isEmpty() || stopDelay.isActive())
        return;
    stopDelay.start();
}

void FeedbackControl::sendClosed()
{
    relayOpen = false;
    Telvane::getDataLoggerCommunication()->deviceNormallyClosed(std::string());
}
