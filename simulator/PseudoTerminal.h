#pragma once

// The logger's end of a pseudo-terminal: the master side, non-blocking, with
// the terminal side in raw mode. The program keeps the terminal side open
// itself, so the line stays up while no port has it open.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class PseudoTerminal
{
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Opens the pair; false with `error` set when the system refuses.
    bool open(std::string& error);

    const std::string& devicePath() const { return m_path; }
    int fd() const { return m_master; }

    // Reads what has arrived (empty when nothing).
    std::vector<uint8_t> read();
    // Queues bytes and writes as many as the line takes now. Bytes that do
    // not fit the queue of a line nobody reads are dropped.
    void write(std::span<const uint8_t> bytes);
    // Writes more of the queue; call when the line can take bytes again.
    void flush();
    // Writes the queue, waiting for the line to take it, for at most
    // timeoutMs; true when nothing is left queued. A stream's last bytes
    // reach the reader only once this (or flush when the line can take
    // them) has run.
    bool drain(int timeoutMs);
    size_t queued() const { return m_out.size(); }

private:
    int m_master = -1;
    int m_terminal = -1;
    std::string m_path;
    std::vector<uint8_t> m_out;
};
