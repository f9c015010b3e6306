/*
 * Answers a request for experiment package information with one debug line; nothing is sent.
 */
#include "specialexpupdate.h"

#include "logcategories.h"


specialExpUpdate::specialExpUpdate(QObject *parent) : QObject(parent) {}

void specialExpUpdate::requestSpecialExpInfo()
{
    qCDebug(lcQuorUpdate) << "specialExpUpdate::requestSpecialExpInfo: no update service in this build";
}
