/*
 * Keeps, per deviceMac, the current type and a queue of notes on report frames that were handed
 * over but not yet judged. framesHanded writes the notes ahead of time, and accept later takes
 * them off the front to learn whether a report repeated the frame before it. The result therefore
 * depends on frames being noted here before the library asks about them.
 */
#include "FamilyReportGate.h"

namespace {

// Reports handed but never judged (a frame the library found malformed) are
// forgotten beyond this many.
constexpr size_t kHandedReportsKept = 16;

} // namespace

void FamilyReportGate::statusSeen(const DataLoggerInfo &info)
{
    std::lock_guard lock(mutex);
    if (info.connectState == 0) {
        // Drops the queued notes and the identifying mark too, so a reconnected logger starts
        // afresh.
        loggers.erase(info.deviceMac);
        return;
    }
    loggers[info.deviceMac].type = info.deviceType;
}

void FamilyReportGate::identificationStarted(const std::string &deviceMac)
{
    std::lock_guard lock(mutex);
    loggers[deviceMac].identifying = true;
}

void FamilyReportGate::identificationEnded(const std::string &deviceMac)
{
    std::lock_guard lock(mutex);
    const auto logger = loggers.find(deviceMac);
    if (logger != loggers.end())
        logger->second.identifying = false;
}

void FamilyReportGate::framesHanded(const std::string &deviceMac, std::span<const std::vector<uint8_t>> frames)
{
    std::lock_guard lock(mutex);
    const auto found = loggers.find(deviceMac);
    if (found == loggers.end())
        return;
    Logger &logger = found->second;
    for (const std::vector<uint8_t> &frame : frames) {
        if (frame.size() < 3 || frame[0] != 0xFD) {
            // Any other frame breaks the run: reports 17, 17 mark the second as a repeat, but 17,
            // data, 17 mark neither.
            logger.lastFrameReport.reset();
            continue;
        }
        const int64_t type = frame[2];
        logger.handedReports.push_back({type, logger.lastFrameReport == type});
        if (logger.handedReports.size() > kHandedReportsKept)
            logger.handedReports.pop_front();
        logger.lastFrameReport = type;
    }
}

bool FamilyReportGate::accept(const std::string &deviceMac, int64_t reportedType)
{
    std::lock_guard lock(mutex);
    // Creates the entry when there is none; its type of 0 lets the first report through.
    Logger &logger = loggers[deviceMac];
    // The library meets the reports in the order they were handed; one it
    // did not report (malformed) is passed over.
    bool agrees = false;
    // With 17 and 54 queued and 54 reported, 17 is discarded and the note of 54 decides. Without a
    // match the queue ends empty and agrees stays false.
    while (!logger.handedReports.empty()) {
        const HandedReport handed = logger.handedReports.front();
        logger.handedReports.pop_front();
        if (handed.type == reportedType) {
            agrees = handed.repeatsTheFrameBefore;
            break;
        }
    }
    if (logger.type != 0 && logger.type != reportedType && !logger.identifying && !agrees)
        return false;
    logger.type = reportedType;
    return true;
}
