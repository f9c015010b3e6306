/*
 * Turns the latest raw force reading into the sensor's zero in two delayed steps on the window.
 */
#include "forcezero.h"

#include "cartsensor.h"
#include "experimentwidget.h"

#include "shell/base/delaycall.h"

namespace {

constexpr int kCalibrationDelayMs = 50;
constexpr int kSensorInformationDelayMs = 1500;

} // namespace

forceZero::forceZero(experimentWidget *window) : m_window(window) {}

void forceZero::calibrate(const cartSensor &force)
{
    if (!force || !m_raw || m_window->recording())
        return;
    // The name is copied now, but the reading is taken when the delay ends, so a sample arriving
    // meanwhile still counts.
    delayCall(m_window, kCalibrationDelayMs, [this, name = force->vName] {
        m_window->sendCalibrationZero(name, *m_raw);
        delayCall(m_window, kSensorInformationDelayMs, [this] { m_window->logSensorInfoRequest(); });
    });
}
