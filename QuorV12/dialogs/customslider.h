#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

// A horizontal slider drawn from two pictures, a wedge-shaped track and a
// round handle, that picks a whole number from 0 to 20 with the mouse (the
// speed control of the motor-trailer panels). A picture that does not load
// leaves a grey track or a blue bar for the handle.
class CustomSlider : public QWidget
{
    Q_OBJECT

public:
    explicit CustomSlider(QWidget *parent = nullptr);

    // Clamps and stores the value, moves the handle; with notify it emits
    // valueChanged. Setting the stored value again does nothing.
    void setValue(int value, bool notify);
    int value() const { return m_value; }
    QRect handleRect() const { return m_handleRect; }
    int margin() const { return m_margin; }

signals:
    void valueChanged(int value);
    void sliderPressed();
    void sliderReleased();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int positionOf(int value) const;
    int valueAt(int x) const;
    void placeHandle();

    QPixmap m_track;
    QPixmap m_handle;
    int m_minimum = 0;
    int m_maximum = 20;
    int m_value = 0;
    bool m_pressed = false;
    QRect m_handleRect;
    int m_margin = 0;
};
