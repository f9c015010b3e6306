#pragma once

#include <QColor>
#include <QPoint>
#include <QTimer>
#include <QWidget>

// A round progress indicator filled with animated water waves, the
// percentage in its centre. It can be dragged inside its parent.
class updateProcessBar : public QWidget
{
    Q_OBJECT

public:
    explicit updateProcessBar(QWidget *parent = nullptr);

    // Below the minimum: the minimum; above the maximum: ignored.
    void setValue(int value);
    int value() const { return m_value; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint m_dragOrigin;
    bool m_pressed = false;
    bool m_moved = false;
    QTimer *m_refreshTimer = nullptr;
    QColor m_borderColor = Qt::black;
    QColor m_circleColor = Qt::gray;
    QColor m_waveColor{0, 255, 127};
    QColor m_lowWaveColor{0, 255, 127};
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 100;
    double m_waveHeight = 0.07;
    double m_wavePhase = 50.0;
    int m_borderWidth = 4;
};
