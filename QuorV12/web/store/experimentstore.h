#pragma once

#include <QList>
#include <QString>

// The downloaded experiments of a user: one folder per unpacked archive in
// the user's folder and the index "ExperimentPageInfo.orv" beside them, a
// compact JSON array of {"URL": folder, "id": experiment id, "time":
// version stamp}. Every operation reads the index whole and rewrites it
// whole, all at once (a failed write leaves the old index); an index that is
// not valid JSON is never overwritten. User folders
// are given with their closing "/". GUI thread only.

// The ids in the index, in order; `read` tells whether the index was read.
QList<int> downloadedExperimentIds(const QString &userFolder, bool *read = nullptr);
// The folder recorded for the id; empty when there is none.
QString experimentFolder(const QString &userFolder, int id);
// The version recorded for the id; 0 when there is none.
qint64 experimentTime(const QString &userFolder, int id);
// The index file of the user's folder.
QString experimentIndexPath(const QString &userFolder);
// Whether the index is there but cannot be read as one: it cannot be opened
// (a folder, a link that leads nowhere, no access) or is not valid JSON, so
// that nothing can be recorded in it. A missing or empty index stands for no
// experiment and is not damaged. Writes nothing, not even a log line.
bool experimentIndexDamaged(const QString &userFolder);

// Records the experiment unpacked into `folder` (a folder of the user's
// folder) with the stamp of the folder's name, after the entries of other
// ids. An older entry of the id is dropped and, once the new index is written,
// its folder removed, unless it is this folder. True when an older entry was
// replaced and the index written; `recorded` tells whether the index was
// written with the entry (not when it is damaged or could not be written).
bool addExperimentEntry(int id, const QString &folder, bool *recorded = nullptr);
// Drops the id's entry and, once the new index is written, removes its folder.
void removeExperimentEntry(const QString &userFolder, int id);

// The version stamp in a name: its last date and time written
// "yyyy-MM-dd-hh-mm-ss", as milliseconds since 1970 (local time); 0 when the
// name holds none.
qint64 stampTime(const QString &name);

// Empties the folder (hidden items too; what cannot be deleted stays, with
// the folders that hold it); with `removeSelf` the folder goes too, and then
// each parent that this leaves empty, as long as it lies below `keepFolder`
// (none when `keepFolder` is empty). False when the folder did not exist.
bool removeFolder(const QString &path, bool removeSelf, const QString &keepFolder = QString());
