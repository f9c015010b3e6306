#pragma once

// The sensor settings dialog on the trees' fixture: the real facade on a
// recording library boundary, the dialog's timed chains on the manual clock.

#include "sensorsetbox.h"
#include "treefixture.h"

#include <QStringList>

#include <memory>

class SettingsFixture : public TreeFixture
{
protected:
    void TearDown() override;

    // A dialog set up for `sensor`, not shown.
    sensorSetBox *open(const RealSensorInfo &sensor, int decimals = -1);
    // The dialog's child of that class and object name (a failure if none).
    template <class T>
    T *child(const char *name) const
    {
        T *widget = box->findChild<T *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Clicks a button and delivers the queued slot call.
    void click(const char *name);
    // The requests since the last call, timed from `start`.
    QStringList requestsSince(qint64 start);
    // Whether row `row` of the page list is enabled.
    bool rowEnabled(int row) const;
    // A logger on USB, reported connected; its start-up requests are dropped.
    void connectLogger(const char *mac, int model);

    std::unique_ptr<sensorSetBox> box;
};
