#include "FamilyReportGate.h"

void FamilyReportGate::statusSeen(const DataLoggerInfo &info)
{
    std::lock_guard lock(mutex);
    if (info.connectState == 0) {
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

bool FamilyReportGate::accept(const std::string &deviceMac, int64_t reportedType)
{
    std::lock_guard lock(mutex);
    Logger &logger = loggers[deviceMac];
    const bool agrees = logger.lastReport == reportedType;
    logger.lastReport = reportedType;
    if (logger.type != 0 && logger.type != reportedType && !logger.identifying && !agrees)
        return false;
    logger.type = reportedType;
    return true;
}
