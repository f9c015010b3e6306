/*
 * Answers a version request with one debug line; nothing is sent.
 */
#include "softwareupdate.h"

#include "logcategories.h"


softwareUpdate::softwareUpdate(QObject *parent) : QObject(parent) {}

void softwareUpdate::requestVersionInfo()
{
    qCDebug(lcQuorUpdate) << "softwareUpdate::requestVersionInfo: no update service in this build";
}
