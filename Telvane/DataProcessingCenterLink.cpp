/*
 * Supplies the default ways to pass a logger's frames on: each frame becomes one receive request
 * through the virtual dataLoggerCommonInterface, so a derived link need only implement that call.
 */
#include "DataProcessingCenterLink.h"

DataProcessingCenterLink::~DataProcessingCenterLink() = default;

void DataProcessingCenterLink::appendReceivedFrames(const DataLoggerInfo &sender,
                                                    std::span<const std::vector<uint8_t>> frames)
{
    receiveDataFlow record{sender, {}};
    for (const std::vector<uint8_t> &frame : frames) {
        record.dataFlow.assign(frame.begin(), frame.end());
        dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &record);
    }
}

void DataProcessingCenterLink::appendReplayedFrames(const DataLoggerInfo &sender,
                                                    std::vector<std::vector<uint8_t>> frames,
                                                    std::shared_ptr<OfflineReadingSink>)
{
    // The by-value vector outlives this call, so the span made from it stays valid.
    appendReceivedFrames(sender, frames);
}
