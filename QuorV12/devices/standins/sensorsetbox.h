#pragma once

#include "basewindow.h"

#include "DataLoggerTypes.h"

// Stand-in of the sensor settings dialog until it is part of the program: a
// dialog with the sensor's name as its title and nothing else.
class sensorSetBox : public BaseWindow
{
    Q_OBJECT

public:
    // -1 at once while a collection runs; otherwise shows the dialog, returns
    // 1 when it is closed. `receiver` gets generalSetInfo(QString,int), queued.
    static int exec(QObject *receiver, const RealSensorInfo &sensor, int decimals);

signals:
    void generalSetInfo(QString unit, int decimal);

private:
    explicit sensorSetBox(const RealSensorInfo &sensor);
};
