/*
 * Cuts commands out of a byte stream that may arrive in arbitrary pieces: bytes collect in
 * m_pending, and what is left of an unfinished frame stays there for the next call.
 */
#include "CommandStream.h"

#include "dataLoggerShortFrameCodings.h"

void CommandStream::take(std::span<const uint8_t> bytes, const std::function<void(Frame)>& command)
{
    m_pending.insert(m_pending.end(), bytes.begin(), bytes.end());
    size_t pos = 0;
    while (m_pending.size() - pos >= 2) {
        const size_t length = m_pending[pos + 1];
        if (length < 2 || length > kMaxCommandLength) {
            ++pos;
            continue;
        }
        if (m_pending.size() - pos < length + 1)
            break;
        // The span points into m_pending, so the observer and the command must use or copy it
        // before they return.
        const std::span<const uint8_t> frame(m_pending.data() + pos, length);
        if (dataLoggerShortFrame::frameSum(frame) != m_pending[pos + length]) {
            ++pos; // not a frame start: look for the next one
            continue;
        }
        if (m_observer)
            m_observer(frame);
        command(frame);
        pos += length + 1;
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(pos));
}
