/*
 * Measures the firmware files first and streams them afterwards in fixed-size pages. open() fills
 * the list that the index arguments refer to, so it has to succeed before openFile(), and
 * nextPage() then yields pages until the measured size is used up. That size, not the end of the
 * stream, decides where a file ends, so a file that shrinks in between counts as a read failure.
 */
#include "dataLoggerFirmwareFileReader.h"
#include "orvDebug.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

namespace {

constexpr std::size_t maxFiles = 255;     // the file count is one byte
constexpr std::uint64_t maxPages = 65536; // the page number is 16 bits

} // namespace

bool dataLoggerFirmwareFileReader::open(const std::map<int32_t, std::vector<std::string>>& firmwareFiles)
{
    m_files.clear();
    m_totalSize = 0;
    for (const auto& [key, paths] : firmwareFiles) {
        for (const std::string& path : paths) {
            std::error_code error;
            const std::uint64_t size = std::filesystem::file_size(path, error);
            if (error || !std::ifstream(path, std::ios::binary)) {
                orvDebug("firmware file cannot be read:%s\n", path.c_str());
                return false;
            }
            // Rounds up so that a short last page counts: 2500 bytes give (2500 + 1023) / 1024 = 3
            // pages, an empty file gives 0.
            const std::uint64_t pages = (size + pageSize - 1) / pageSize;
            if (size > std::numeric_limits<std::uint32_t>::max() || pages > maxPages) {
                orvDebug("firmware file too large:%s\n", path.c_str());
                return false;
            }
            m_files.push_back({path, std::filesystem::path(path).filename().string(), static_cast<std::uint32_t>(size)});
            m_totalSize += size;
        }
    }
    if (m_files.size() > maxFiles) {
        orvDebug("too many firmware files:%zu\n", m_files.size());
        return false;
    }
    return !m_files.empty();
}

bool dataLoggerFirmwareFileReader::openFile(std::size_t index)
{
    // Drops the stream, its error flags and the byte count of the previous file before the next
    // one is opened.
    closeFile();
    m_stream.open(m_files[index].path, std::ios::binary);
    m_remaining = m_files[index].size;
    return m_stream.is_open();
}

std::optional<std::vector<uint8_t>> dataLoggerFirmwareFileReader::nextPage()
{
    if (m_remaining == 0 || !m_stream.is_open())
        return std::nullopt;
    std::vector<uint8_t> page(static_cast<std::size_t>(std::min<std::uint64_t>(pageSize, m_remaining)));
    m_stream.read(reinterpret_cast<char*>(page.data()), static_cast<std::streamsize>(page.size()));
    if (m_stream.gcount() != static_cast<std::streamsize>(page.size())) {
        // The file changed since it was measured.
        orvDebug("firmware file read failed\n");
        m_readFailed = true;
        // With nothing remaining, later calls return at once instead of reading on behind the
        // failure.
        m_remaining = 0;
        return std::nullopt;
    }
    m_remaining -= page.size();
    return page;
}

void dataLoggerFirmwareFileReader::closeFile()
{
    if (m_stream.is_open())
        m_stream.close();
    m_stream.clear();
    m_remaining = 0;
}
