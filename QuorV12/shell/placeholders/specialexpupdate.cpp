#include "specialexpupdate.h"

#include <QDebug>

specialExpUpdate::specialExpUpdate(QObject *parent) : QObject(parent) {}

void specialExpUpdate::requestSpecialExpInfo()
{
    qDebug() << "specialExpUpdate::requestSpecialExpInfo: no update service in this build";
}
