/*
 * Passes the page's calls straight to the launcher, the picked id still as a raw JSON value.
 */
#include "launcherbridge.h"

#include "specialusewidget.h"

LauncherBridge::LauncherBridge(SpecialUseWidget *launcher) : PageBridge(launcher), m_launcher(launcher) {}

void LauncherBridge::SelectExperimentInfo(const QJsonValue &id) { m_launcher->SelectExperimentInfo(id); }
void LauncherBridge::getSystemInfo() { m_launcher->getSystemInfo(); }
