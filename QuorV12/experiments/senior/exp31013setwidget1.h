#pragma once

#include "resistancesetwidget.h"

class QLineEdit;

// The wire lengths of the length study: the first length and the step
// between runs, in metres (0.05 each unless typed).
class Exp31013SetWidget1 : public resistanceSetWidget
{
    Q_OBJECT

public:
    explicit Exp31013SetWidget1(QWidget *parent = nullptr);

    QLineEdit *startField() const { return startEdit; }
    QLineEdit *stepField() const { return stepEdit; }

signals:
    void lenChange(double initV, double increase);

protected:
    bool handOn() override;

private:
    QLineEdit *startEdit;
    QLineEdit *stepEdit;
};
