#include "softwareupdate.h"

#include <QDebug>

softwareUpdate::softwareUpdate(QObject *parent) : QObject(parent) {}

void softwareUpdate::requestVersionInfo()
{
    qDebug() << "softwareUpdate::requestVersionInfo: no update service in this build";
}
