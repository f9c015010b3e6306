#pragma once

#include "devicelistview.h"

// The device tree of the loggers reached over Bluetooth (connection types 2
// and 3): discovered loggers are listed, a click connects or disconnects
// them, and a newly connected logger gets its start-up commands. Before a
// collection restart the dynamics carts get their acquisition parameters.
class bluetoothDeviceListView : public deviceListView
{
    Q_OBJECT

public:
    explicit bluetoothDeviceListView(QWidget *parent = nullptr);

public slots:
    void varSetClick() override;
    void refurbish() override;
    void stopRefurbish();
    void updateDataLoggerStatus(dInfo dataLoggerInfo) override;
    // Sends the acquisition parameters of every cart among the sensors;
    // true when there was one.
    bool setVuvedCarParameter();

protected:
    void restartCollection() override;
    void loggerRowClicked(QStandardItem *row) override;
    void onSensorReport() override;
    void onRebuild() override;

private:
    // Asks each cart for its attachments (300 ms apart), then sends the
    // records; the number of carts.
    int runCartStep();
};
