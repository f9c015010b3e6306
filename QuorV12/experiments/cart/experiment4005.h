#pragma once

#include "twocartexperiment.h"

// Experiment 4005, the conservation of momentum: two carts collide on one
// track (twoCartExperiment records them). From the collision stretch the
// window takes each cart's speed before and after into its result table
// and, with the typed masses in grams, computes both carts' momenta and
// kinetic energies before and after the collision and their totals.
class experiment4005 : public twoCartExperiment
{
    Q_OBJECT

public:
    explicit experiment4005(QWidget *parent = nullptr);

public slots:
    void calculateClicked();

protected:
    void clearValues() override;

private:
    void buildTable();

    QTableWidget *resultTable;
    QLineEdit *mass1Edit = nullptr;
    QLineEdit *mass2Edit = nullptr;
};
