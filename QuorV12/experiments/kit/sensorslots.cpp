/*
 * Matches a sensor report to the slots by variable name in three steps: sensors already held go
 * back to their own slot, the rest queue for the gaps, and then the slots are overwritten and the
 * changes collected.
 */
#include "sensorslots.h"

#include <algorithm>

std::vector<size_t> placeSensors(std::span<std::optional<RealSensorInfo>> places,
                                 const std::map<int32_t, RealSensorInfo> &sensors,
                                 const std::function<bool(const RealSensorInfo &)> &accepts)
{
    const auto holding = [](const auto &list, const std::string &varName) {
        return std::find_if(list.begin(), list.end(),
                            [&](const std::optional<RealSensorInfo> &slot) { return slot && slot->varName == varName; });
    };
    std::vector<std::optional<RealSensorInfo>> placed(places.size());
    std::vector<std::optional<RealSensorInfo>> waiting;
    for (const auto &[channel, sensor] : sensors) {
        if (!accepts(sensor))
            continue;
        // Looks in the old slots, which stay untouched until the last loop. When two channels
        // carry the same held variable, the higher channel's record wins; among waiting sensors
        // the first is kept.
        if (const auto held = holding(places, sensor.varName); held != places.end())
            placed[size_t(held - places.begin())] = sensor;
        else if (holding(waiting, sensor.varName) == waiting.end()) // one slot a variable
            waiting.emplace_back(sensor);
    }
    auto next = waiting.begin();
    for (std::optional<RealSensorInfo> &slot : placed)
        if (!slot && next != waiting.end())
            slot = std::move(*next++);
    std::vector<size_t> changed;
    for (size_t i = 0; i < places.size(); ++i) {
        // Compared before the move below overwrites the old sensor; a newer record of the same
        // variable does not count as a change.
        if (places[i].has_value() != placed[i].has_value() || (placed[i] && places[i]->varName != placed[i]->varName))
            changed.push_back(i);
        places[i] = std::move(placed[i]);
    }
    return changed;
}
