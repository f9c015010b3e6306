#pragma once

#include "resistancesetwidget.h"

class QComboBox;
class QLineEdit;

// The wire of the material study: its material (a name the experiment
// writes into its table), its diameter in mm (0.2) and its length in m (0.15).
class Exp31013SetWidget3 : public resistanceSetWidget
{
    Q_OBJECT

public:
    explicit Exp31013SetWidget3(QWidget *parent = nullptr);

    QComboBox *materialChooser() const { return materialCombo; }
    QLineEdit *diameterField() const { return diameterEdit; }
    QLineEdit *lengthField() const { return lengthEdit; }

signals:
    void materialChange(QString material, double d, double l);

protected:
    bool handOn() override;

private:
    QComboBox *materialCombo;
    QLineEdit *diameterEdit;
    QLineEdit *lengthEdit;
};
