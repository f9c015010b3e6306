#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace TreeWidgetEx {

// The round refresh button of the device tree's header. While it turns, its
// icon rotates by 15 degrees every 30 ms, a full turn in 24 steps.
class QToolButtonEx : public QAbstractButton
{
    Q_OBJECT

public:
    explicit QToolButtonEx(QWidget *parent = nullptr);

    // From angle 0; does nothing while it turns already.
    void startTurning();
    // Stops and goes back to angle 0.
    void stopTurning();
    bool isTurning() const { return m_timerId != 0; }
    int angle() const { return m_angle; }

public slots:
    // One rotation step, as a timer tick does.
    void timeOut();

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_icon;
    QPixmap m_background;
    int m_timerId = 0;
    int m_angle = 0;
};

} // namespace TreeWidgetEx
