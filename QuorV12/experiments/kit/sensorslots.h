#pragma once

#include "DataLoggerTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

// The sensors an experiment window reads in its slots (its first, second,
// ... read-out), placed anew from every sensor report in one pass:
// - a slot whose sensor's variable name is still in the report keeps it,
//   with the report's newest record of it;
// - every other slot is emptied;
// - the accepted sensors of the report that hold no slot then fill the empty
//   slots in channel order, from the first slot; those left over stay
//   without a slot until a slot is free.
// So a complete change of sensors fills the slots from the first one, and a
// sensor waiting for a slot takes one freed in the same report. Returns the
// slots whose sensor changed (emptied, or now another sensor's), ascending.
// (The window's slots are called `places` here: Qt's keyword takes "slots".)
std::vector<size_t> placeSensors(std::span<std::optional<RealSensorInfo>> places,
                                 const std::map<int32_t, RealSensorInfo> &sensors,
                                 const std::function<bool(const RealSensorInfo &)> &accepts);
