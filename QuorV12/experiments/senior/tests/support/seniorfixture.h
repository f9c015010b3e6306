#pragma once

// The senior launcher and windows on the experiments' fixture
// (experiments/kit/testing/experimentfixture.h); the launcher looks for its
// outside programs in the test's own program folder.

#include "experiments/kit/testing/experimentfixture.h"

#include <memory>

class SeniorFixture : public ExperimentFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The launcher and the windows of the senior base.
    bool isExperimentWindow(QWidget *widget) const override;
};

// One experiment window, made and shown at 1024 × 768 before each test and
// deleted after it.
template <class Window>
class SeniorWindowFixture : public SeniorFixture
{
protected:
    void SetUp() override
    {
        SeniorFixture::SetUp();
        window = std::make_unique<Window>();
        window->resize(1024, 768);
        window->show();
        DialogDriver::deliverPosted();
    }
    void TearDown() override
    {
        window.reset();
        SeniorFixture::TearDown();
    }

    std::unique_ptr<Window> window;
};
