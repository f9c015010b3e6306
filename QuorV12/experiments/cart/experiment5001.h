#pragma once

#include "raillauncher.h"
#include "twocartexperiment.h"

#include <vector>

// Experiment 5001, momentum in the throw-and-catch model: the rail launcher
// (attachment 307) on cart 1 throws a shell to cart 2, which catches it
// (twoCartExperiment records both carts). From the stretch around the throw
// the window takes each cart's speed before and after, and with the masses
// of the carts and the shell in grams computes each cart's momentum, the
// total momentum and the kinetic energy of carts and shell before and after.
// The launcher's two gears (0.01 J and 0.02 J) are set and it is fired from
// the window; a launch locks the button for 4 s.
class experiment5001 : public twoCartExperiment
{
    Q_OBJECT

public:
    explicit experiment5001(QWidget *parent = nullptr);

public slots:
    void calculateClicked();
    void canculSpeedOne();
    void canculSpeedTwo();
    void canculEK();
    void railgunGear1Clicked();
    void railgunGear2Clicked();
    void railgunLaunchClicked();

protected:
    void clearValues() override;
    void onAttachmentConfigure(std::vector<attachmentConfigure> list) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLayout *buildInputs();
    void buildTable();
    // A mass field's grams as a number, 0 for a text that is none.
    static double gramsOf(const QLineEdit *edit);

    QTableWidget *momentumTable;
    QLineEdit *massEdit1 = nullptr;
    QLineEdit *massEdit2 = nullptr;
    QLineEdit *shellMassEdit = nullptr;
    railLauncher launcher;
};
