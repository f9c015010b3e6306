#pragma once

// The process's memory as the system counts it, for the memory tests and
// benchmarks: a field of /proc/self/status in bytes (VmRSS, the resident
// memory now; VmHWM, the most it was since the peak was last reset), and the
// reset of that peak.

#include <fstream>
#include <string>

inline double processStatusBytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ':';
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::stod(line.substr(key.size())) * 1024;
    return 0;
}

// VmHWM starts again from the resident memory now.
inline void resetResidentPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
