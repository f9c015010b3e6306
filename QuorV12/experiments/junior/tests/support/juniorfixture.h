#pragma once

// The junior and primary windows on the trees' fixture: the real facade on a
// recording library boundary, chains on the manual clock, reports entering
// through the library's callback; folders of a temporary home for the
// screenshots. Windows left open are deleted after each test.

#include "devices/testing/treefixture.h"
#include "testing/isolatedfolders.h"

#include <QAbstractButton>

#include <memory>

class JuniorFixture : public TreeFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Clicks the button and delivers the queued slot call.
    static void click(QAbstractButton *button);
    // Runs the deletions that closed windows asked for.
    static void deliverDeletions();

    std::unique_ptr<IsolatedFolders> folders;
};

// A sensor of logger "AA" on the channel (virtual channel = channel).
RealSensorInfo sensorOf(uint32_t sensorId, int channel, const char *varName, int decimals = 2);
