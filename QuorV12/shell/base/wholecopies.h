#pragma once

#include <QString>

#include <functional>

// Copies of the user's files that are whole or not there, through the
// whole-file writers (platform/files): a full disk, a file-size limit or a
// read fault leaves no copy cut short under the target's name and says why.
// A copy keeps the source's permissions, as QFile::copy does.

// Copies `source` to the first free name of `pathOf(0)` to `pathOf(last)`.
// Returns the path written; empty when not copied (`error` says why).
QString copyToNewFile(const QString &source, const std::function<QString(int n)> &pathOf, int last,
                      QString *error = nullptr);

// Copies `source` in the place of the file at `target`. False when not
// copied (`error` says why): the old file stays as it was.
bool replaceWithCopy(const QString &source, const QString &target, QString *error = nullptr);
