#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// The pop-up of experiment 1004 for balancing friction: while the pupil
// tilts the track, it shows how long the cart's flag blocked each of the two
// photogates (ms). The track is balanced when both times are equal. A
// frameless window of its own, modal while shown; "完成" hides it.
class Exp1004BalanceFrictionForce : public QWidget
{
    Q_OBJECT

public:
    explicit Exp1004BalanceFrictionForce(QWidget *parent = nullptr);

    // An edge of gate 1 or 2 (`gate` 0 or 1) at `timeMs`: a blocking edge
    // starts the gate's time, a clearing edge shows the time since.
    void takeEdge(int gate, bool blocked, double timeMs);

    QLabel *gateLabel(int gate) const { return gate == 0 ? gate1Label : gate2Label; }
    QToolButton *doneButton() const { return okButton; }

public slots:
    void okButtonClicked();

private:
    QLabel *gate1Label;
    QLabel *gate2Label;
    double gate1Start = 0; // ms, the gate's last blocking edge
    double gate2Start = 0;
    QToolButton *okButton;
};
