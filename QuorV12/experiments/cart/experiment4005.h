#pragma once

#include "cartrecords.h"
#include "cartrun.h"
#include "cartsensor.h"
#include "experimentwidget.h"

#include <optional>

class CustomPlotEx;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;

// Experiment 4005, the conservation of momentum: two carts, each with its
// own cart logger, collide on one track. The first logger to connect is
// cart 1, the second cart 2. Between Start and Stop the window records both
// carts' speeds (v-t) and displacements (x-t) against time, cart 1 with its
// sign reversed (it is mounted facing cart 2), the previous run grey
// beneath. From the collision stretch selected on the v-t plot it takes
// each cart's first and last speed and, with the typed masses, computes
// both carts' momenta and kinetic energies before and after the collision
// and their totals.
class experiment4005 : public experimentWidget
{
    Q_OBJECT

public:
    explicit experiment4005(QWidget *parent = nullptr);

signals:
    void triggerStop();

public slots:
    void startClicked();
    void stopClicked();
    void selectionRectClicked();
    void acqurieValueClicked();
    void calculateClicked();
    void clearSreenClicked();
    void plotUpdate();
    void continuousCollectShow();
    void vtClicked();
    void xtClicked();

protected:
    void onDeviceConnect(QString deviceMac, QString name) override;
    void onDeviceDisConnect(QString deviceMac, QString name) override;
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString vName, double value, int AD) override;
    void resetExperiment() override;
    void showEvent(QShowEvent *event) override;

private:
    struct cart
    {
        std::optional<connectedDeviceInfo> device;
        cartSensor position;
        cartSensor speed;
        QToolButton *indicator = nullptr;
        QString caption; // "小车1:" before the logger's name
    };

    void buildWindow();
    void buildTable();
    QWidget *buildPlots();
    void zeroCartSensors();
    // The cart whose logger is deviceMac, if any.
    cart *cartOf(const QString &deviceMac);
    // A cell of the result table: the number kept beside the text shown.
    void setCell(int row, int column, double value, int decimals);
    std::optional<double> cellNumber(int row, int column) const;

    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *selectButton;
    QToolButton *acquireButton;
    QToolButton *calculateButton;
    QToolButton *clearButton;
    QToolButton *vtButton;
    QToolButton *xtButton;
    CustomPlotEx *vtPlot;
    CustomPlotEx *xtPlot;
    QStackedWidget *plotStack;
    QTableWidget *resultTable;
    QLineEdit *speed1Edit = nullptr;
    QLineEdit *speed2Edit = nullptr;
    QLineEdit *mass1Edit = nullptr;
    QLineEdit *mass2Edit = nullptr;

    cartRun run;
    cart carts[2];
    bool calculateEnabled = false; // values were taken since the last Start
    bool vtSelectEnabled = false;  // the selection may open when the v-t page is shown again
    double speed1 = 0;             // latest recorded speed of cart 1, sign reversed (m/s)
    double speed2 = 0;             // latest recorded speed of cart 2 (m/s)
};
