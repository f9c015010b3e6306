#pragma once

// The senior launcher and windows on the experiments' fixture
// (experiments/kit/testing/experimentfixture.h); the launcher looks for its
// outside programs in the test's own program folder.

#include "experiments/kit/testing/experimentfixture.h"

#include <QList>
#include <QPointF>

#include <initializer_list>
#include <memory>
#include <vector>

class QAbstractButton;
class QCPGraph;

class SeniorFixture : public ExperimentFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The launcher and the windows of the senior base.
    bool isExperimentWindow(QWidget *widget) const override;
};

// The label, edit and table texts of `window` (its own and its children's)
// that read "inf" or "nan" in any spelling, each with where it stands.
QStringList infiniteTexts(const QWidget *window);

// One experiment window, made and shown before each test.
template <class Window>
using SeniorWindowFixture = ExperimentWindowFixture<SeniorFixture, Window>;

// The points of a plot's graph, in its key order.
QList<QPointF> pointsOf(const QCPGraph *graph);
// Which of the buttons are enabled, in their order.
std::vector<bool> enabledOf(std::initializer_list<QAbstractButton *> buttons);
