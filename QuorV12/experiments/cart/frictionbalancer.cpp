/*
 * Runs the friction dialog in a nested event loop while the window's samples flow through watch().
 * A position sample within a gate sets that gate's flag, and the next speed sample spends the flag
 * and sends its text to the dialog by signal. The vName of both sensors, noted when the run
 * starts, tells the two kinds of sample apart.
 */
#include "frictionbalancer.h"

#include "dialogs/screenfit.h"

#include "balancefriction.h"
#include "cartrecords.h"
#include "experimentwidget.h"

#include "experiments/kit/sensorvalues.h"
#include "shell/base/logcategories.h"

#include <utility>

namespace {

// The two stretches of travel, open below and closed above, in m.
struct Gate
{
    double from;
    double to;
};
constexpr Gate kGate1{0.10, 0.15};
constexpr Gate kGate2{0.50, 0.55};

bool inside(const Gate &gate, double x)
{
    // 0.10 itself is outside the first gate, 0.15 still inside.
    return x > gate.from && x <= gate.to;
}

} // namespace

frictionBalancer::frictionBalancer(experimentWidget *window, int decimals)
    : QObject(window), m_window(window), m_decimals(decimals), m_dialog(std::make_unique<balanceFriction>())
{
}

frictionBalancer::~frictionBalancer() = default;

void frictionBalancer::run(const connectedSensorInfo *position, const connectedSensorInfo *speed,
                           std::vector<int> channels, int rateCode)
{
    if (!position || !speed || m_window->recording())
        return;
    m_position = position->vName;
    m_speed = speed->vName;
    const QMetaObject::Connection first =
        connect(this, &frictionBalancer::balanceFrictionSpeed1, m_dialog.get(), &balanceFriction::setTextLine1);
    const QMetaObject::Connection second =
        connect(this, &frictionBalancer::balanceFrictionSpeed2, m_dialog.get(), &balanceFriction::setTextLine2);
    // Set before collecting starts, so that watch() claims the samples from the first one on.
    m_balancing = true;
    m_gate1Hit = m_gate2Hit = false;
    m_window->restartCollect(std::move(channels), rateCode);
    placeOverWindow(m_dialog.get(), m_window);
    m_dialog->exec();
    m_window->restartDefaultCollect();
    m_balancing = false;
    // Each run connects anew; a connection left over would deliver every speed twice in the next
    // run.
    disconnect(first);
    disconnect(second);
}

bool frictionBalancer::watch(const QString &vName, double value)
{
    if (!m_balancing)
        return false;
    if (vName == m_position) {
        if (inside(kGate1, value)) {
            m_gate1Hit = true;
            qCDebug(lcQuorExperiments) << "speed1 yes";
        } else if (inside(kGate2, value)) {
            m_gate2Hit = true;
            qCDebug(lcQuorExperiments) << "speed2 yes";
        }
    } else if (vName == m_speed) {
        const QString shown = shownNumber(experimentWidget::truncateDecimals(value, m_decimals), 1);
        // Taking the flag down lets one speed through per arming; a further position sample in the
        // gate, say 0.14 after 0.12, arms it again.
        if (std::exchange(m_gate1Hit, false))
            emit balanceFrictionSpeed1(shown);
        if (std::exchange(m_gate2Hit, false))
            emit balanceFrictionSpeed2(shown);
    }
    return true;
}
