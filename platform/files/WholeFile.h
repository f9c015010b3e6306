#pragma once

// Files written whole or not at all. The content goes to a temporary file
// beside the target, which takes the target's name only once every byte of
// it is on the disk: written, out of Qt's buffer and put on the disk by the
// system. A full disk or a file-size limit often shows only at the last of
// these, the flush of the buffer's last bytes, which QSaveFile::commit (and
// so QSettings and QImage::save) pass over in silence, leaving a file cut at
// the end under the target's name. Here a write that fails anywhere leaves
// no new file and the old one as it was, and says why. A file replaced keeps
// its mode (a new one gets 0666 under the umask, as any file the program
// makes), a symbolic link stays and its target takes the content, and the
// folder is synced after each name given or taken away, so that a file said
// written is still there after a power cut.

#include <QString>

#include <functional>

class QByteArray;
class QImage;
class QIODevice;
class QSettings;

// Writes the content into `out`; false when it could not give all of it.
using FileContent = std::function<bool(QIODevice &out)>;

// Writes a new file whole under the first free one of a row of names,
// `pathOf(0)` to `pathOf(last)`: one that no file has and no other writer of
// this program is writing. Neither a failed write nor a program killed
// meanwhile leaves a file of the name, and no file is replaced. Returns the
// path written; an empty text when no name was free or the file could not be
// written (`error` then says why).
QString writeNewFile(const std::function<QString(int n)> &pathOf, int last, const FileContent &write,
                     QString *error = nullptr);

// Writes the file at `path` whole, in the place of the one there. False when
// it could not (`error` says why): the old file, if any, stays as it was.
bool replaceFile(const QString &path, const FileContent &write, QString *error = nullptr);
bool replaceFile(const QString &path, const QByteArray &content, QString *error = nullptr);

// Moves the file `from` to `to`, where no file may be. Across file systems
// (where QFile::rename copies, keeps a copy cut short by a full disk and
// removes the source) it copies the file whole and removes the source only
// then; a symbolic link goes as a link to what it points at. False when it
// could not (`error` says why): the source stays.
bool moveWholeFile(const QString &from, const QString &to, QString *error = nullptr);

// Changes the INI file at `path` (made with its folder when missing) through
// QSettings: `change` sets and removes values on a QSettings of the file's
// content. The changed file takes the place of the old one only once it is
// on the disk and reads back as `change` left it; false when not (`error`
// says why), and the old file stays. Other programs' QSettings of the file
// are kept out meanwhile by its lock file, as QSettings does.
bool changeSettingsFile(const QString &path, const std::function<void(QSettings &settings)> &change,
                        QString *error = nullptr);

// Saves `picture` in `format` ("PNG", "JPG"; `quality` as QImageWriter takes
// it) to `path`, in the place of a file there, as replaceFile does.
bool replacePictureFile(const QString &path, const QImage &picture, const char *format, int quality = -1,
                        QString *error = nullptr);
