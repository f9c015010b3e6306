#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <memory>

struct zlib_filefunc64_def_s;

// A file read for minizip, which moves about an archive reading a few dozen
// bytes at a time (the directory's entries, each local header): one
// descriptor and a read-ahead window, so that a seek only moves the
// position, a read inside the window is a copy and a read outside it fills
// the window with one pread. A read starting before the window (the search
// for the directory's end goes backwards from the end of the file) fills the
// window so that it ends with that read; a read as long as the window goes
// straight to the file.
class WindowedFile
{
public:
    enum Origin { FromStart, FromCurrent, FromEnd };
    // As long as the pieces minizip reads an entry's data in: those go
    // straight to the file, without a copy.
    static constexpr qint64 kWindow = 16 * 1024;

    // Null when the file cannot be opened; `localName` is the path in the
    // file system's encoding (QFile::encodeName).
    static std::unique_ptr<WindowedFile> open(const char *localName);
    ~WindowedFile();
    WindowedFile(const WindowedFile &) = delete;
    WindowedFile &operator=(const WindowedFile &) = delete;

    // Up to `length` bytes at the position, which moves past them; fewer at
    // the end of the file (its size when opened) or after a read error.
    qint64 read(char *data, qint64 length);
    // As fseeko: false, the position unchanged, for a position before the
    // start; beyond the end is allowed (a read there gives nothing).
    bool seek(qint64 offset, Origin origin);
    qint64 position() const { return m_position; }
    // Whether a read failed (not counting the end of the file).
    bool hasError() const { return m_error; }

    // The minizip file functions over WindowedFile, for unzOpen2_64 with the
    // path's local name.
    static void fillFileFunctions(zlib_filefunc64_def_s *functions);

private:
    WindowedFile(int descriptor, qint64 size);
    // Reads from `offset` into `data` until `length` bytes or the end.
    qint64 readAt(qint64 offset, char *data, qint64 length);

    int m_descriptor;
    qint64 m_size;
    qint64 m_position = 0;
    bool m_error = false;
    QByteArray m_window;
    qint64 m_windowStart = 0;
};
