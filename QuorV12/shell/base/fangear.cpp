/*
 * Pure conversions between the signed slider position, the gear code and the percentage shown.
 */
#include "fangear.h"

int fanGearCode(int sliderPosition)
{
    return sliderPosition > 0 ? sliderPosition + 1 : sliderPosition < 0 ? 21 - sliderPosition : 0;
}

int fanSliderPosition(int64_t gear)
{
    if (gear > 1 && gear <= 20)
        return int(gear - 1);
    if (gear > 21 && gear <= 40)
        return int(21 - gear);
    return 0;
}

QString fanPowerText(int sliderPosition)
{
    if (sliderPosition == 0)
        return QStringLiteral("0%");
    // Moves one step away from zero, so 1 gives 2 / 20 = 10% and -19 gives -100%.
    const int shifted = sliderPosition > 0 ? sliderPosition + 1 : sliderPosition - 1;
    return QStringLiteral("%1%").arg(QString::number(shifted / 20.0 * 100, 'g', 6));
}
