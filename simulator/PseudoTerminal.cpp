/*
 * Carries bytes between the simulator and whatever program opens the terminal device. open must
 * succeed before the other calls that move bytes. Outgoing bytes pass through one queue, which
 * write fills and flush empties as far as the line allows; drain repeats flush until the queue is
 * empty or time runs out.
 */
#include "PseudoTerminal.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

PseudoTerminal::~PseudoTerminal()
{
    // Both descriptors start at -1, so this also cleans up after an open that failed halfway.
    if (m_terminal >= 0)
        ::close(m_terminal);
    if (m_master >= 0)
        ::close(m_master);
}

bool PseudoTerminal::open(std::string& error)
{
    // Non-blocking, so that the loops in read and flush end when the line has nothing to give or
    // take.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        error = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    const char* name = ::ptsname(m_master);
    if (!name) {
        error = std::string("cannot name the pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    m_path = name;
    // Works only after grantpt and unlockpt above.
    m_terminal = ::open(name, O_RDWR | O_NOCTTY);
    // Raw mode stops the terminal from echoing or translating bytes, which would corrupt binary
    // frames.
    termios mode{};
    if (m_terminal < 0 || ::tcgetattr(m_terminal, &mode) != 0) {
        error = std::string("cannot set up ") + m_path + ": " + std::strerror(errno);
        return false;
    }
    ::cfmakeraw(&mode);
    ::tcsetattr(m_terminal, TCSANOW, &mode);
    return true;
}

std::vector<uint8_t> PseudoTerminal::read()
{
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

namespace {

// Bytes kept for a line that nobody reads; what comes beyond is dropped
// whole, as on a serial line without a listener.
constexpr size_t kMaxQueued = 1 << 20;

} // namespace

void PseudoTerminal::write(std::span<const uint8_t> bytes)
{
    // Refusing the whole piece keeps a frame from being queued in part.
    if (m_out.size() + bytes.size() > kMaxQueued)
        return;
    m_out.insert(m_out.end(), bytes.begin(), bytes.end());
    flush();
}

void PseudoTerminal::flush()
{
    size_t done = 0;
    while (done < m_out.size()) {
        const ssize_t n = ::write(m_master, m_out.data() + done, m_out.size() - done);
        if (n <= 0)
            break;
        done += size_t(n);
    }
    // What the line did not take stays at the front, in order.
    m_out.erase(m_out.begin(), m_out.begin() + std::ptrdiff_t(done));
}

bool PseudoTerminal::drain(int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    flush();
    while (!m_out.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        // Less than a whole millisecond left counts as time run out.
        if (left <= 0)
            return false;
        pollfd watch{m_master, POLLOUT, 0};
        if (::poll(&watch, 1, int(left)) > 0)
            flush();
    }
    return true;
}
