#include "QSerialPortManagement.h"

QSerialPortManagement *QSerialPortManagement::instance = nullptr;

QSerialPortManagement *QSerialPortManagement::getInstance()
{
    if (!instance)
        instance = new QSerialPortManagement;
    return instance;
}

void QSerialPortManagement::releaseInstance()
{
    delete instance;
    instance = nullptr;
}
