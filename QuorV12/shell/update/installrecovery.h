#pragma once

#include "InstallJournal.h"

#include <QString>

// The start's answer to the recovery of an update installation cut off in
// the program folder `folder` (InstallJournal::recover, run before the
// application exists): true when the program may start there. A folder left
// neither old nor new is logged and said, as the installer says it, and the
// program does not start on it; the journal stays, so every start says so
// until the program is installed again.
bool mayStartAfterRecovery(InstallJournal::Recovery recovery, const QString &folder);
