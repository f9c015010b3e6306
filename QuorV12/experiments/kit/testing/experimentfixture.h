#pragma once

// Experiment windows on the trees' fixture: the real facade on a recording
// library boundary, chains on the manual clock, reports entering through the
// library's callback; folders of a temporary home for the screenshots, the
// experiment catalogue built and a Chinese interface. The windows and
// managers of the stage that a test left open are deleted after it.

#include "devices/testing/treefixture.h"
#include "testing/isolatedfolders.h"

#include <QAbstractButton>

#include <memory>
#include <utility>
#include <vector>

class ExperimentFixture : public TreeFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Whether a top-level widget is one of the stage's windows or managers,
    // which the fixture deletes after the test.
    virtual bool isExperimentWindow(QWidget *widget) const = 0;

    // Clicks the button and delivers the queued slot call.
    static void click(QAbstractButton *button);
    // Runs the deletions that closed windows asked for.
    static void deliverDeletions();
    // The window open: a logger `mac` recognised now, connected and its
    // force, temperature and pressure sensors reported; the starts of
    // collection sent in the 3 s after the report.
    QStringList startsForALoggerRecognisedNow(const char *mac);

    std::unique_ptr<IsolatedFolders> folders;
};

// One experiment window on a stage's fixture, made and shown at 1024 × 768
// before each test and deleted after it; a close by the test leaves it to
// the fixture (no delete on close).
template <class StageFixture, class Window>
class ExperimentWindowFixture : public StageFixture
{
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        window = std::make_unique<Window>();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->resize(1024, 768);
        window->show();
        DialogDriver::deliverPosted();
    }
    void TearDown() override
    {
        window.reset();
        StageFixture::TearDown();
    }

    std::unique_ptr<Window> window;
};

// A sensor of logger "AA" on the channel (virtual channel = channel).
RealSensorInfo sensorOf(uint32_t sensorId, int channel, const char *varName, int decimals = 2);

// Edges of a photogate (sensor 97) on the channel (its key and virtual
// channel), each (time in ms since collection started, blocked): a blocking
// edge when blocked, else a clearing one; GDMTime the time in ms, pointIndex
// in µs.
dataLoggerDataMap gateEdges(const char *varName, const std::vector<std::pair<double, bool>> &edges, int channel = 1);
