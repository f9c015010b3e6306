#pragma once

#include "resistancesetwidget.h"

class QLineEdit;

// The cross-section of the cross-section study, in mm² (1.5 unless typed).
class Exp31013SetWidget2 : public resistanceSetWidget
{
    Q_OBJECT

public:
    explicit Exp31013SetWidget2(QWidget *parent = nullptr);

    QLineEdit *areaField() const { return areaEdit; }

signals:
    void areaChange(double area);

protected:
    bool handOn() override;

private:
    QLineEdit *areaEdit;
};
