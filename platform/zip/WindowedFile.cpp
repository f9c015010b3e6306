/*
 * Serves minizip's file callbacks from a plain descriptor and a buffer that follows the read
 * position. openFile creates the object that minizip then passes back as its stream, and closeFile
 * deletes it. Seeks change only the position; read decides whether the buffer covers the request,
 * is refilled, or is bypassed. Failures reach minizip as short counts, with fileError telling them
 * from the end of the file.
 */
#include "WindowedFile.h"

#include <ioapi.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

WindowedFile *fileOf(voidpf stream)
{
    return static_cast<WindowedFile *>(stream);
}

voidpf ZCALLBACK openFile(voidpf, const void *localName, int mode)
{
    // Modes that include writing are refused, so an archive cannot be created or changed through
    // these functions.
    if (!localName || (mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ)
        return nullptr;
    // Ownership passes to minizip's stream pointer until closeFile.
    return WindowedFile::open(static_cast<const char *>(localName)).release();
}

uLong ZCALLBACK readFile(voidpf, voidpf stream, void *data, uLong size)
{
    return uLong(fileOf(stream)->read(static_cast<char *>(data), qint64(size)));
}

uLong ZCALLBACK writeFile(voidpf, voidpf, const void *, uLong)
{
    return 0; // read only
}

ZPOS64_T ZCALLBACK tellFile(voidpf, voidpf stream)
{
    return ZPOS64_T(fileOf(stream)->position());
}

long ZCALLBACK seekFile(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    static constexpr WindowedFile::Origin origins[] = {WindowedFile::FromStart, WindowedFile::FromCurrent,
                                                       WindowedFile::FromEnd};
    // The origin indexes the table above, so the constants must be exactly 0, 1 and 2 in this
    // order.
    static_assert(ZLIB_FILEFUNC_SEEK_SET == 0 && ZLIB_FILEFUNC_SEEK_CUR == 1 && ZLIB_FILEFUNC_SEEK_END == 2);
    if (origin < 0 || origin > 2)
        return -1;
    // As fseeko, which takes the offset as signed.
    return fileOf(stream)->seek(qint64(offset), origins[origin]) ? 0 : -1;
}

int ZCALLBACK closeFile(voidpf, voidpf stream)
{
    delete fileOf(stream);
    return 0;
}

int ZCALLBACK fileError(voidpf, voidpf stream)
{
    return fileOf(stream)->hasError() ? 1 : 0;
}

} // namespace

std::unique_ptr<WindowedFile> WindowedFile::open(const char *localName)
{
    const int descriptor = ::open(localName, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<WindowedFile>(new WindowedFile(descriptor, qint64(status.st_size)));
}

WindowedFile::WindowedFile(int descriptor, qint64 size)
    : m_descriptor(descriptor)
    , m_size(size)
{
}

WindowedFile::~WindowedFile()
{
    ::close(m_descriptor);
}

qint64 WindowedFile::read(char *data, qint64 length)
{
    // Up to the size the file had when opened: minizip reads on and on past
    // the end of a damaged archive, and those reads then make no call.
    length = qMin(length, m_size - m_position);
    if (length <= 0)
        return 0;
    const qint64 windowEnd = m_windowStart + m_window.size();
    if (m_position < m_windowStart || m_position + length > windowEnd) {
        // A long read leaves the window as it was, so the window stays valid for later short
        // reads.
        if (length >= kWindow) {
            const qint64 count = readAt(m_position, data, length);
            m_position += count;
            return count;
        }
        // Going backwards, 1000 bytes at 100000 give 100000 + 1000 - 16384 = 84616, so the window
        // ends at 101000 and the next earlier reads hit it. Near the start of the file it is held
        // at 0.
        const qint64 start = m_position < m_windowStart ? qMax<qint64>(0, m_position + length - kWindow) : m_position;
        m_window.resize(qMin(kWindow, m_size - start));
        // Shrunk to what was really read, so that bytes never filled do not count as window
        // contents.
        m_window.resize(readAt(start, m_window.data(), m_window.size()));
        m_windowStart = start;
    }
    // After a short read the window may end before the requested range does; the lower bound turns
    // a negative remainder into 0.
    const qint64 count = qBound<qint64>(0, m_windowStart + m_window.size() - m_position, length);
    if (count > 0)
        std::memcpy(data, m_window.constData() + (m_position - m_windowStart), size_t(count));
    m_position += count;
    return count;
}

bool WindowedFile::seek(qint64 offset, Origin origin)
{
    const qint64 base = origin == FromStart ? 0 : origin == FromCurrent ? m_position : m_size;
    qint64 position = 0;
    // The sum is checked because offsets come from archive fields, which can hold any value.
    if (__builtin_add_overflow(base, offset, &position) || position < 0)
        return false;
    m_position = position;
    return true;
}

qint64 WindowedFile::readAt(qint64 offset, char *data, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        // pread may return fewer bytes than asked, so the loop continues from what is done. It
        // leaves the descriptor's own offset alone; m_position is the one that counts.
        const ssize_t count = ::pread(m_descriptor, data + done, size_t(length - done), off_t(offset + done));
        if (count > 0) {
            done += count;
        } else if (count == 0 || errno != EINTR) {
            // An interrupted call is retried. A zero count is the end of the file and no error; a
            // real error stays recorded for the life of the object.
            m_error = m_error || count < 0;
            break;
        }
    }
    return done;
}

void WindowedFile::fillFileFunctions(zlib_filefunc64_def_s *functions)
{
    *functions = {openFile, readFile, writeFile, tellFile, seekFile, closeFile, fileError, nullptr};
}
