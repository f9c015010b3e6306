#pragma once

// The acquisition dialogs and rules on the real facade with a recording
// library boundary, their timed chains on a manual clock. Every request that
// reaches the library is kept as "<ms> <what>" with the clock's time; the
// library's reports enter through its callback, as in the program.

#include "LinkFixture.h"
#include "kitenvironment.h"
#include "manualclock.h"

#include <QStringList>

#include <memory>

class AcquisitionFixture : public LinkFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The requests since the last call, and forgets them.
    QStringList takeRequests() { return std::exchange(requests, {}); }
    void advance(int ms) { clock->advance(ms); }

    // A library report with its payload, delivered to the receivers.
    template <typename Payload>
    void report(CALLBACKTYPE type, Payload payload)
    {
        CommunicationsManagement::dataLoggerCallback(type, &payload);
        deliver();
    }
    static void deliver();

    std::unique_ptr<KitEnvironment> kit;
    std::unique_ptr<ManualClock> clock;
    QStringList requests;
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
