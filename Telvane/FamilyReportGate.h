#pragma once

// Decides whether a logger's family report (the identity frame that names
// its model id) may re-type the logger. The report carries no checksum, so
// four bytes of line noise can form one, and a wrong type picks the wrong
// framing and codec for every later byte. A report re-types a logger whose
// family is not known yet (its first report), a logger that is being asked
// for its identity, or when two reports in a row agree; any other report is
// dropped. Status records of the transports tell the gate each logger's
// current family. Used from the manager's thread and the library's frame
// worker.

#include "DataLoggerTypes.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

class FamilyReportGate
{
public:
    // A transport's record of a logger: its current family; a disconnected
    // logger is forgotten.
    void statusSeen(const DataLoggerInfo &info);
    // From the first identity request until the status report after the last.
    void identificationStarted(const std::string &deviceMac);
    void identificationEnded(const std::string &deviceMac);
    // True when the report may re-type the logger; the logger then counts as
    // of the reported family.
    bool accept(const std::string &deviceMac, int64_t reportedType);

private:
    struct Logger {
        int64_t type = 0;
        bool identifying = false;
        std::optional<int64_t> lastReport;
    };

    std::mutex mutex;
    std::map<std::string, Logger> loggers;
};
