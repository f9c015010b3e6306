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
#include <vector>

class QAbstractButton;
class QCPGraph;

// A timed chain of a window's logger commands, a row of a table of them.
struct timedChain
{
    const char *name;
    // Makes the window with its sensors and readings, up to the press.
    std::function<QWidget *()> open;
    // The press (its button's clicked, delivered); the buttons off while the chain runs.
    std::function<QAbstractButton *(QWidget *)> button;
    std::function<QList<QAbstractButton *>(QWidget *)> off;
    QStringList sent; // "<ms since the press> <request>"
};

// A chain, and what the window's end sends when it is deleted mid-chain.
struct chainRow
{
    timedChain chain;
    QStringList atDeletion;
};

// The window a table row made, as its own class.
template <class Window>
Window *as(QWidget *w)
{
    return static_cast<Window *>(w);
}

class SeniorFixture : public ExperimentFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The launcher and the windows of the senior base.
    bool isExperimentWindow(QWidget *widget) const override;

    // The chain sends what it should at its times, its buttons are off while
    // it runs, a second press during it sends nothing more, and a window
    // deleted 100 ms after the press sends nothing of the chain after its
    // first step, only `atDeletion` (what the window's end sends).
    void expectChain(const timedChain &chain, const QStringList &atDeletion = {});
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
