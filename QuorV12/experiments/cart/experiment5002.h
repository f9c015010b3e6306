#pragma once

#include "cartrun.h"
#include "cartsensor.h"
#include "experimentwidget.h"
#include "raillauncher.h"

class CustomPlotEx;
class frictionBalancer;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;

// Experiment 5002, momentum in the cart-cannon model: the rail launcher
// (attachment 307) on the rolling cart fires its shell forward and the cart
// recoils. The window records the cart's speed and position and shows the
// shell's launch speed that the launcher measures (its reading is 20 / the
// speed). From the stretch around the launch it takes the cart's speed
// before and after; with the masses in grams (computed in kg) and the
// launcher's energy of the chosen gear, the shell's speed after the launch
// follows from the energy balance, and the momenta of cart and shell and
// their total before and after fill the table.
class experiment5002 : public experimentWidget
{
    Q_OBJECT

public:
    explicit experiment5002(QWidget *parent = nullptr);

    // The shell's speed after the launch, from the energy balance: before,
    // cart and shell share v_b; after, the cart has v_a and the launcher
    // added `energy` J. NaN when the energies cannot balance.
    static double shellSpeed(double cartKg, double shellKg, double before, double after, double energy);
    // The shell's momentum after the launch: `shellMomentum` (unsigned) with
    // the sign under which the total after comes nearer the total before.
    static double signedShellMomentum(double totalBefore, double shellMomentum, double cartMomentum);

public slots:
    void startClicked();
    void stopClicked();
    void selectionRectClicked();
    void acqurieValueClicked();
    void calculateClicked();
    void clearSreenClicked();
    void balanceFrictionClicked();
    void plotUpdate();
    void continuousCollectShow();
    void vtClicked();
    void xtClicked();
    void railgunGear1Clicked();
    void railgunGear2Clicked();
    void railgunLaunchClicked();

protected:
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString vName, double value, int AD) override;
    void resetExperiment() override;
    void onAttachmentConfigure(std::vector<attachmentConfigure> list) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildWindow();
    void buildTable();
    QWidget *buildPlots();
    void initCartSensors();
    // A launcher reading of 0 tells no speed.
    void takeLauncherReading(double value);
    void showPage(QWidget *page);

    QToolButton *balanceButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *selectAreaButton;
    QToolButton *acquireButton;
    QToolButton *calculateButton;
    QToolButton *clearButton;
    QToolButton *vtButton;
    QToolButton *xtButton;
    CustomPlotEx *vtPlot;
    CustomPlotEx *xtPlot;
    QStackedWidget *plotStack;
    QTableWidget *momentumTable;
    QLineEdit *speedValueEdit = nullptr;
    QLineEdit *launchSpeedValueEdit = nullptr;
    QLineEdit *cartMassEdit = nullptr;
    QLineEdit *shellMassEdit = nullptr;

    cartRun run;
    cartSensor cartPosition;
    cartSensor cartSpeedSensor;
    cartSensor launcherSensor;
    frictionBalancer *friction;
    railLauncher launcher;
    double cartSpeed = 0;     // latest recorded cart speed (m/s)
    double launchSpeed = 0;   // latest launch speed of the shell (m/s)
    double shellEnergy = 0.02; // J the launcher gives at the chosen gear
};
