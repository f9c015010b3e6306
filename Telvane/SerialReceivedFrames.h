#pragma once

// The frames of one read of one serial port as they travel from the port to
// the data-processing library: the sender's record and the frames, lent for
// the call on the port's thread. Where a receiver wants one record a frame,
// handEachFrame makes them in one record kept by the caller.

#include "OrvCommon.h"

#include <cstdint>
#include <span>
#include <vector>

using ReceivedFrames = std::span<const std::vector<uint8_t>>;

template <class Hand>
void handEachFrame(receiveDataFlow &record, const DataLoggerInfo &sender, ReceivedFrames frames, Hand hand)
{
    if (frames.empty())
        return;
    record.dataLoggerInfo = sender;
    for (const std::vector<uint8_t> &frame : frames) {
        record.dataFlow.assign(frame.begin(), frame.end());
        hand(record);
    }
}
