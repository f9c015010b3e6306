#pragma once

#include <QWidget>

class CustomSlider;
class QLabel;
class QToolButton;

// The settings panel of the motor trailer: a constant speed of 0 to 20 cm/s
// on the slider, or acceleration gear 1 or 2, and a direction; start emits
// trailerConfiguration with the codes of the logger's trailer settings
// (261 speed, 262 acceleration, 263 direction) and hides the panel. The
// choice lives in the property "enable" of the buttons. A frameless window
// that blocks the program while shown, also when given a parent (the
// experiment window, so that it goes with it).
class TrailerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TrailerWidget(QWidget *parent = nullptr);

    // Shows a configuration (the logger's report); emits nothing.
    void setTrailerState(int velocity, int acceleration, int direction);

signals:
    // velocity: cm/s in the constant-speed mode, else 0; acceleration: 1 or 2
    // for gear 1 or 2 in the acceleration mode, else 0; direction: 1
    // backward, 0 forward.
    void trailerConfiguration(int velocity, int acceleration, int direction);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void constantSpeedMode();
    void chooseGear(int number);
    void chooseDirection(bool backward);
    void start();
    void sizeToHeight();

    QLabel *titleLabel;
    QToolButton *closeButton;
    QLabel *lowestSpeedLabel;
    QLabel *highestSpeedLabel;
    QToolButton *speedIndicator;
    QToolButton *accelerationIndicator;
    CustomSlider *slider;
    QToolButton *gear1Button;
    QToolButton *gear2Button;
    QToolButton *backwardButton;
    QToolButton *forwardButton;
    QToolButton *startButton;
};
