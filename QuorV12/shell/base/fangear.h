#pragma once

#include <QString>

#include <cstdint>

// The cart's fan (attachment 306) as its power slider shows it: slider
// positions -19 to 19, gear codes 0 (off), 1 to 20 (forward, 5 % a gear)
// and 21 to 40 (backward, 5 % a gear above 20). The slider reaches 10 % to
// 100 % either way, so the gears 1 and 21 (5 %) are never set from it.

// The fan's presets: the wind speed (m/s) the pupil knows a gear by, the
// gear and its slider position.
struct fanPreset
{
    const char *windSpeed;
    int gear;
    int sliderPosition;
};
inline constexpr fanPreset kFanPresets[] = {{"1.5", 2, 1}, {"2", 7, 6}, {"3", 20, 19}};

// The gear of a slider position: position + 1 forward, 21 - position
// backward, 0 at 0.
int fanGearCode(int sliderPosition);
// The slider position of a reported gear: gear - 1 for 1 to 20, 21 - gear
// for 21 to 40; 0 for a gear off the slider (0, 1, 21) or outside 0 to 40.
int fanSliderPosition(int64_t gear);
// The power a slider position sets, "35%", "-10%", "0%".
QString fanPowerText(int sliderPosition);
