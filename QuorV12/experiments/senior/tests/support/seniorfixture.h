#pragma once

// The senior launcher and windows on the experiments' fixture
// (experiments/kit/testing/experimentfixture.h); the launcher looks for its
// outside programs in the test's own program folder.

#include "experiments/kit/testing/experimentfixture.h"

#include <QList>
#include <QPointF>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QCPGraph;

// One timed chain of a window: how the window is made up to the press, the
// button pressed, the buttons off while the chain runs, and what it sends.
struct seniorChain
{
    const char *name;
    std::function<QWidget *()> open;
    std::function<QAbstractButton *(QWidget *)> button;
    std::function<QList<QAbstractButton *>(QWidget *)> off;
    QStringList sent; // "<ms since the press> <request>"
    // What is sent when the window is deleted 100 ms after the press; the
    // chain's first step alone unless given.
    std::optional<QStringList> afterDeletion = std::nullopt;
};

class SeniorFixture : public ExperimentFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The launcher and the windows of the senior base.
    bool isExperimentWindow(QWidget *widget) const override;
    // The chain's requests at their times, its buttons off while it runs, a
    // second press during it sending nothing more; then, with the window
    // deleted 100 ms after the press, what is still sent.
    void checkChain(const seniorChain &chain);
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
