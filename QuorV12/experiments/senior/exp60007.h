#pragma once

#include "rotationexperiment.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;

// Rotation experiment 60007, mechanical energy of a pendulum hung from the
// rotation sensor: the steps add up to the deflection θ, the bob's speed is
// the central difference of the last two steps times the length L, and with
// the mass m the kinetic energy K = ½ m v², the potential energy
// P = m g L (1 − cos θ) and the mechanical energy E = K + the previous
// reading's P (the instant v belongs to), all in mJ. A run plots E, K and
// that P, writes them with v and the height into the table, and stops by
// itself at the chosen collection time. Zero restarts θ at the bob's
// lowest point; Clear keeps it.
class Exp60007 : public rotationExperiment
{
    Q_OBJECT

public:
    explicit Exp60007(QWidget *parent = nullptr);

    QLabel *mechanical() const { return mechanicalLabel; }
    QLabel *kinetic() const { return kineticLabel; }
    QLabel *potential() const { return potentialLabel; }
    QLineEdit *lengthEntry() const { return lengthEdit; }
    QLineEdit *massEntry() const { return massEdit; }
    QTableWidget *table() const { return dataTable; }
    QStackedWidget *pages() const { return viewStack; }
    QToolButton *plotPage() const { return plotPageButton; }
    QToolButton *tablePage() const { return tablePageButton; }
    double deflection() const { return totalAngle; }

public slots:
    void plot1Clicked();
    void plot2Clicked();

protected:
    double takeStep(double step) override;
    QList<double> plotted(int64_t index, double value) override;
    void sampleTaken(int64_t index, double t) override;
    void clearRecords() override;
    void showCleared() override;
    void showNoSensor() override;
    void zero() override;
    void takeRunSettings() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The six columns and fourteen empty rows of a fresh table.
    void resetTable();
    void showEnergies(const QString &mechanicalText, const QString &kineticText, const QString &potentialText);

    QLabel *mechanicalLabel;
    QLabel *kineticLabel;
    QLabel *potentialLabel;
    QLineEdit *lengthEdit;
    QLineEdit *massEdit;
    QTableWidget *dataTable;
    QStackedWidget *viewStack;
    QToolButton *plotPageButton;
    QToolButton *tablePageButton;
    double m_swingLenValue = 0.315; // m
    double m_massValue = 0.2;       // kg
    double totalAngle = 0;          // °
    double previousStep = 0;        // °, of the previous reading
    double previousPotential = 0;   // mJ, of the previous reading
    // The last reading's numbers, for its point and its row.
    struct Energies
    {
        double mechanical = 0, kinetic = 0, previousPotential = 0, speed = 0, height = 0;
    } last;
};
