#pragma once

// The acquisition dialogs and rules on the trees' fixture: the real facade on
// a recording library boundary, their timed chains on the manual clock, the
// library's reports entering through its callback, as in the program.

#include "acquisition/sensorsetbox.h"
#include "devices/testing/treefixture.h"

#include "CommunicationsManagement.h"

#include <QStringList>

#include <memory>

class SettingsFixture : public TreeFixture
{
protected:
    void SetUp() override;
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
    // Whether row `row` of the page list is enabled.
    bool rowEnabled(int row) const;

    static void deliver();

    std::unique_ptr<sensorSetBox> box;
    // The records of the last requests of these kinds.
    variableNameInfo lastCreated;
    dataLoggerCalibrationInfoInfo lastCalibration;
    dataLoggerDemarcateInfoInfo lastDemarcate;
    dataLoggerFactoryDemarcateInfo lastFactory;
};

// A sensor of logger `mac` on channel 1 with one range of 2 decimals.
RealSensorInfo calibrationSensor(const char *mac, uint32_t sensorId, const char *varName = "T1");
// One reading of a variable with its raw value and extra values.
dataLoggerDataMap reading(const char *varName, double value, int32_t raw,
                          std::map<std::string, std::string> extras = {});
DataLoggerInfo loggerOf(const char *mac);
