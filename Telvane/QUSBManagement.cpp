#include "QUSBManagement.h"

QUSBManagement *QUSBManagement::instance = nullptr;

QUSBManagement *QUSBManagement::getUSBManagement()
{
    if (!instance)
        instance = new QUSBManagement;
    return instance;
}

void QUSBManagement::releaseUSBManagement()
{
    delete instance;
    instance = nullptr;
}
