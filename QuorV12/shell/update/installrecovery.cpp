/*
 * Turns the outcome of an installation's recovery into leave to start, telling the user when there
 * is none.
 */
#include "installrecovery.h"

#include "shell/base/logcategories.h"
#include "shell/base/settingsaccessors.h"

#include <QMessageBox>

bool mayStartAfterRecovery(InstallJournal::Recovery recovery, const QString &folder)
{
    if (recovery != InstallJournal::Recovery::Failed)
        return true;
    qCCritical(lcQuorApp) << "[App] An update installation cut off in" << folder
                          << "could be neither undone nor finished: the program folder needs installing again";
    // Needs the application object to exist, and holds the start until the user closes it.
    QMessageBox box(QMessageBox::Critical, programTitle(), InstallJournal::notRestoredText(), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("installationNotRestored"));
    box.exec();
    return false;
}
