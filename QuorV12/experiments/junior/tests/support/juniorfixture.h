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
