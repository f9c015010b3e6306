#pragma once

// The junior and primary windows on the experiments' fixture
// (experiments/kit/testing/experimentfixture.h).

#include "experiments/kit/testing/experimentfixture.h"

class JuniorFixture : public ExperimentFixture
{
protected:
    // The junior manager and the windows of the three junior bases.
    bool isExperimentWindow(QWidget *widget) const override;
};

// One junior or primary window, made and shown before each test.
template <class Window>
using JuniorWindowFixture = ExperimentWindowFixture<JuniorFixture, Window>;

// Readings of the sensor: its variable, channel and id, one (sample index,
// value) each, with a raw value of value × 100.
dataLoggerDataMap readingsOfSensor(const RealSensorInfo &sensor, const std::vector<std::pair<int64_t, double>> &samples);
