/*
 * Routes the samples of two angle and two force sensors to the display slot of the sensor they
 * came from. The sensor-info slot picks both pairs and reports to the base class whether all four
 * are there; until then the data slot drops its samples, which is why it may dereference the
 * optionals unchecked.
 */
#include "exp31002.h"

#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"

#include <QLabel>

#include <utility>

namespace {

constexpr uint32_t kForceSensor = 7;
constexpr uint32_t kAngleSensor = 91;

// The first two sensors of the kind, in channel order; the second first
// when the first is on virtual channel 0.
void pickPair(const std::map<int32, RealSensorInfo> &sensors, uint32_t kind, std::optional<RealSensorInfo> (&pair)[2])
{
    // Clearing first leaves a place empty when its sensor is gone from the new map.
    pair[0] = pair[1] = std::nullopt;
    for (const auto &entry : sensors) {
        if (entry.second.sensorID != kind)
            continue;
        if (!pair[0])
            pair[0] = entry.second;
        else if (!pair[1])
            pair[1] = entry.second;
    }
    // With sensors on channels 0 and 1, pair[0] ends up as the one on channel 1. A single sensor
    // stays first whatever its channel.
    if (pair[0] && pair[1] && pair[0]->virtualChannel == 0)
        std::swap(pair[0], pair[1]);
}

} // namespace

Exp31002::Exp31002(QWidget *parent) : ropeForceExp(parent, 31002)
{
    angleLabels[0] = makeValueLabel();
    angleLabels[1] = makeValueLabel();
    buildRopeInterface(angleLabels[0], angleLabels[1], 10);
    connectDataLoggerOf(this);
}

void Exp31002::updateDataLoggerSensorInfo(std::map<int32, RealSensorInfo> rsInfoMap)
{
    pickPair(rsInfoMap, kAngleSensor, angleSensors);
    pickPair(rsInfoMap, kForceSensor, forceSensors);
    setSensorsReady(angleSensors[0] && angleSensors[1] && forceSensors[0] && forceSensors[1]);
}

void Exp31002::updateDataLoggerData(std::map<int32, std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!sensorsReady)
        return;
    for (const auto &entry : dataInfoMap)
        for (const dataLoggerDataInfo &sample : entry.second) {
            if (isReadingOf(sample, *angleSensors[0]))
                showAngle(0, sample);
            else if (isReadingOf(sample, *angleSensors[1]))
                showAngle(1, sample);
            else if (isReadingOf(sample, *forceSensors[0]))
                showForce(0, sample);
            else if (isReadingOf(sample, *forceSensors[1]))
                showForce(1, sample);
        }
}

void Exp31002::btn1_2Clicked()
{
    // Works on angle sensor 1 alone, so the other three need not be present, but a reading must
    // have come in, since its raw values go into the calibration.
    if (!angleSensors[0] || !angleReadings[0].value)
        return;
    startCalibration({{*angleSensors[0], angleReadings[0].raws, *angleReadings[0].value, 0.0}});
}
