#pragma once
// Reads the firmware files of an upgrade request as plain binary, one file
// after the other, in pages of pageSize bytes (the last page of a file may be
// shorter). The files are taken in the key order of the request's map, and
// within one entry in list order.

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

class dataLoggerFirmwareFileReader {
public:
    // 1024 bytes: the block size of the wired boot-loader transfer of the
    // same loggers; with the page number a page frame stays far inside the
    // 16-bit length field.
    static constexpr std::size_t pageSize = 1024;

    // Measures every file; false (with a debug line) when one cannot be
    // opened, or when the files do not fit the upgrade commands: more than
    // 255 files, a file above 4 GiB or with more than 65536 pages.
    bool open(const std::map<int32_t, std::vector<std::string>>& firmwareFiles);

    std::size_t fileCount() const { return m_files.size(); }
    std::uint64_t totalSize() const { return m_totalSize; }
    std::uint32_t fileSize(std::size_t index) const { return m_files[index].size; }
    // The file's name without its folders: the logger has no use for them.
    const std::string& fileName(std::size_t index) const { return m_files[index].name; }

    bool openFile(std::size_t index);
    // The next page of the open file; nullopt at its end or on a read error
    // (readFailed() tells which).
    std::optional<std::vector<uint8_t>> nextPage();
    bool readFailed() const { return m_readFailed; }
    void closeFile();

private:
    struct File {
        std::string path;
        std::string name;
        std::uint32_t size = 0;
    };
    std::vector<File> m_files;
    std::uint64_t m_totalSize = 0;
    std::ifstream m_stream;
    std::uint64_t m_remaining = 0;
    bool m_readFailed = false;
};
