#pragma once

// Decides whether a logger's family report (the identity frame 0xFD, L,
// model id) may re-type the logger. The report carries no checksum, so four
// bytes of line noise can form one, and a wrong type picks the wrong framing
// and codec for every later byte. A report re-types a logger whose family is
// not known yet (its first report), a logger that is being asked for its
// identity, or when two reports in a row agree: the same family, and no other
// frame of the logger between them. Any other report is dropped.
//
// Status records of the transports tell the gate each logger's current
// family. The frames the transports hand to the library pass the gate in
// their order, so it knows of each report frame whether the logger's frame
// just before it was the same report; the library parses the frames in that
// order and asks the gate about each report as it meets it. Used from the
// manager's thread, the transports' threads and the library's frame worker.

#include "DataLoggerTypes.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

class FamilyReportGate
{
public:
    // A transport's record of a logger: its current family; a disconnected
    // logger is forgotten.
    void statusSeen(const DataLoggerInfo &info);
    // From the first identity request until the status report after the last.
    void identificationStarted(const std::string &deviceMac);
    void identificationEnded(const std::string &deviceMac);
    // Frames of a known logger on their way to the library, in order.
    void framesHanded(const std::string &deviceMac, std::span<const std::vector<uint8_t>> frames);
    // True when the report may re-type the logger; the logger then counts as
    // of the reported family.
    bool accept(const std::string &deviceMac, int64_t reportedType);

private:
    struct HandedReport {
        int64_t type = 0;
        bool repeatsTheFrameBefore = false;
    };
    struct Logger {
        int64_t type = 0;
        bool identifying = false;
        // The family of the last frame handed when it was a report.
        std::optional<int64_t> lastFrameReport;
        // Report frames handed and not yet judged, oldest first.
        std::deque<HandedReport> handedReports;
    };

    std::mutex mutex;
    std::map<std::string, Logger> loggers;
};
