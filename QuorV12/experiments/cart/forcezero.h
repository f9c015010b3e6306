#pragma once

// The zero calibration of a cart window's force sensor: the raw reading of
// the latest force sample between runs becomes the sensor's zero. Every
// calibrate button of a window calls calibrate().

#include <optional>

class cartSensor;
class experimentWidget;

class forceZero
{
public:
    explicit forceZero(experimentWidget *window);

    // The raw reading of a force sample of the live display.
    void remember(int raw) { m_raw = raw; }
    // 50 ms later the calibration with the latest raw reading, 1500 ms after
    // that the sensor-information step. Nothing without the force record,
    // before a force sample arrived since the window opened, or while a run
    // of the window records.
    void calibrate(const cartSensor &force);

private:
    experimentWidget *m_window;
    std::optional<int> m_raw;
};
