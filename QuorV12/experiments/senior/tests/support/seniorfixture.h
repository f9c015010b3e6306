#pragma once

// The senior launcher and windows on the experiments' fixture
// (experiments/kit/testing/experimentfixture.h); the launcher looks for its
// outside programs in the test's own program folder.

#include "experiments/kit/testing/experimentfixture.h"

#include <utility>
#include <vector>

class SeniorFixture : public ExperimentFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The launcher and the windows of the senior base.
    bool isExperimentWindow(QWidget *widget) const override;
};

// Edges of a photogate on the channel (its key and virtual channel), each
// (time in ms since collection started, blocked): a blocking edge when
// blocked, else a clearing one.
dataLoggerDataMap gateEdges(const char *varName, const std::vector<std::pair<double, bool>> &edges, int channel = 1);
