#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes a new file whole under the first free one of a row of names,
// `pathOf(0)` to `pathOf(last)`: one that no file has and no other writer of
// this program is writing. `write` fills a temporary file, which takes the
// name only once it is whole and on the disk; neither a failed write nor a
// program killed meanwhile leaves a file of the name, and no file is
// replaced. Returns the path written; an empty text when no name was free or
// the file could not be written (`error` then says why).
QString writeNewFile(const std::function<QString(int n)> &pathOf, int last,
                     const std::function<bool(QIODevice &out)> &write, QString *error = nullptr);
