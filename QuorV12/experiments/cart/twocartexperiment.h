#pragma once

#include "cartrecords.h"
#include "cartrun.h"
#include "cartsensor.h"
#include "experimentwidget.h"

#include <optional>

class CustomPlotEx;
class QLayout;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;

// The window of the experiments with two carts on one track, each with its
// own cart logger (4005 collision, 5001 throw and catch): the first logger
// to connect is cart 1, the second cart 2. Between Start and Stop it
// records both carts' speeds (v-t) and displacements (x-t) against time,
// cart 1 with its sign reversed (it is mounted facing cart 2), the previous
// run grey beneath. A stretch selected on the v-t plot gives each cart's
// first and last speed, which go into the experiment's table; the
// experiment computes from them and clears its table and inputs.
class twoCartExperiment : public experimentWidget
{
    Q_OBJECT

public:
    twoCartExperiment(int experimentID, QWidget *parent = nullptr);

signals:
    void triggerStop();

public slots:
    void startClicked();
    void stopClicked();
    void selectionRectClicked();
    void acqurieValueClicked();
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

    // The window's content: the two live speeds, the experiment's table and
    // inputs beneath them, the plots on the right with their legend where
    // the experiment puts it; the toolbar with calculateButton, which the
    // experiment connects. The speeds at both ends of a selected stretch go
    // into rows 0 (cart 1, as drawn) and 1 of the table, columns 0 and 1,
    // with `speedDecimals`.
    void buildWindow(QTableWidget *table, int speedDecimals, int tableStretch, QLayout *inputs, int inputsStretch,
                     Qt::Alignment legend);
    // The table and the typed inputs emptied.
    virtual void clearValues() = 0;

    QToolButton *calculateButton;
    bool calculateEnabled = false; // values were taken since the last Start

private:
    struct cart
    {
        std::optional<connectedDeviceInfo> device;
        cartSensor position;
        cartSensor speed;
        QToolButton *indicator = nullptr;
        QString caption; // before the logger's name
    };

    QWidget *buildPlots(Qt::Alignment legend);
    // The cart's button shows its logger's name and the connected icon, or
    // the disconnected icon alone; its accessible name tells the same.
    void showConnection(cart &c);
    void zeroCartSensors();
    // The cart whose logger is deviceMac, if any.
    cart *cartOf(const QString &deviceMac);

    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *selectButton;
    QToolButton *acquireButton;
    QToolButton *clearButton;
    QToolButton *vtButton;
    QToolButton *xtButton;
    CustomPlotEx *vtPlot;
    CustomPlotEx *xtPlot;
    QStackedWidget *plotStack;
    QLineEdit *speed1Edit = nullptr;
    QLineEdit *speed2Edit = nullptr;
    QTableWidget *m_table = nullptr;
    int m_speedDecimals = 2;

    int m_id;
    cartRun run;
    cart carts[2];
    bool vtSelectEnabled = false; // the selection may open when the v-t page is shown again
    double speed1 = 0;            // latest recorded speed of cart 1, sign reversed (m/s)
    double speed2 = 0;            // latest recorded speed of cart 2 (m/s)
};
