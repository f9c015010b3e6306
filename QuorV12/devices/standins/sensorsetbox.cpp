/*
 * Runs a modal dialog that lives on the stack for one sensor and is refused during a collection.
 */
#include "sensorsetbox.h"

#include "shell/globalcontrol.h"

#include <QLabel>

sensorSetBox::sensorSetBox(const RealSensorInfo &sensor)
{
    setObjectName(QStringLiteral("sensorSetBox"));
    titleLabel()->setText(QString::fromStdString(sensor.name));
    resize(800, 600);
}

int sensorSetBox::exec(QObject *receiver, const RealSensorInfo &sensor, int)
{
    if (globalControl::instance()->isCollecting())
        return -1;
    sensorSetBox box(sensor);
    // Queued, so the slot runs later from the receiver's event loop and not inside the emit.
    QObject::connect(&box, SIGNAL(generalSetInfo(QString,int)), receiver, SLOT(generalSetInfo(QString,int)),
                     Qt::QueuedConnection);
    box.moveToWorkAreaCentre();
    box.runModal();
    return 1;
}
