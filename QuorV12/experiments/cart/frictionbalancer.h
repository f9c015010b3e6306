#pragma once

// The friction balancing of a cart window: the friction dialog runs modally
// while the cart's position and speed are collected; the cart's speed just
// after it passed 0.10 to 0.15 m and 0.50 to 0.55 m of travel goes into the
// dialog's two fields, so the pupil tilts the track until they agree. The
// window hands every run sample to watch() first and leaves it to the
// balancing while that runs.

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class balanceFriction;
struct connectedSensorInfo;
class experimentWidget;

class frictionBalancer : public QObject
{
    Q_OBJECT

public:
    // The speeds are cut to `decimals` and shown with one decimal.
    frictionBalancer(experimentWidget *window, int decimals);
    ~frictionBalancer() override;

    // Collects the channels at the rate code and runs the dialog until it
    // closes, then the live display again. Nothing without both records or
    // while a run of the window records.
    void run(const connectedSensorInfo *position, const connectedSensorInfo *speed, std::vector<int> channels,
             int rateCode);
    // While the dialog runs: a position sample inside a gate arms it, the
    // speed sample after it is shown; true for every sample then.
    bool watch(const QString &vName, double value);
    bool balancing() const { return m_balancing; }
    balanceFriction *dialog() const { return m_dialog.get(); }

signals:
    void balanceFrictionSpeed1(QString str);
    void balanceFrictionSpeed2(QString str);

private:
    experimentWidget *m_window;
    int m_decimals;
    std::unique_ptr<balanceFriction> m_dialog; // parentless, as a window of its own
    bool m_balancing = false;
    bool m_gate1Hit = false;
    bool m_gate2Hit = false;
    QString m_position;
    QString m_speed;
};
