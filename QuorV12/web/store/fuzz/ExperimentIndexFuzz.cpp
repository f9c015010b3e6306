// The index of downloaded experiments on arbitrary files: read, looked up,
// and changed by recording an experiment and dropping another. An index that
// can be changed names the recorded experiment afterwards; one that is
// damaged records nothing.
#include "web/store/experimentstore.h"

#include "FuzzInputFile.h"

#include <QDir>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input(QStringLiteral("ExperimentPageInfo.orv"));
    const QString userFolder = QFileInfo(input.write(data, size)).absolutePath() + QLatin1Char('/');
    bool read = false;
    const QList<int> ids = downloadedExperimentIds(userFolder, &read);
    for (int id : ids.mid(0, 8)) {
        (void)experimentFolder(userFolder, id);
        (void)experimentTime(userFolder, id);
    }
    const QString folder = userFolder + QStringLiteral("kit-2024-01-02-03-04-05");
    QDir().mkpath(folder);
    // What is damaged records nothing; anything else records the experiment.
    const bool damaged = experimentIndexDamaged(userFolder);
    bool recorded = false;
    addExperimentEntry(7, folder, &recorded);
    if (recorded == damaged)
        __builtin_trap();
    const QList<int> after = downloadedExperimentIds(userFolder, &read);
    if (read && !after.contains(7))
        __builtin_trap();
    if (!ids.isEmpty())
        removeExperimentEntry(userFolder, ids.first());
    // Nothing outside the user's folder is touched: the index is still there.
    if (!QFileInfo::exists(input.path()))
        __builtin_trap();
    return 0;
}
