#pragma once

#include "devicelistview.h"

// The device tree of the wired loggers: USB and the serial link (connection
// types 0 and 1). Loggers appear as their transport reports them; a newly
// connected logger gets its start-up commands.
class usbDeviceListView : public deviceListView
{
    Q_OBJECT

public:
    explicit usbDeviceListView(QWidget *parent = nullptr);

public slots:
    void varSetClick() override;
    void refurbish() override;
    void updateDataLoggerStatus(dInfo dataLoggerInfo) override;
    void dataLoggerOccupyResult(QString deviceMac);

protected:
    void restartCollection() override;
};
