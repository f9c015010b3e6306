#pragma once

// The device trees on the real facade with a recording library boundary and
// recording transports, their timed chains on a manual clock. Every request
// that reaches the library is kept as "<ms> <what>" with the clock's time;
// reports enter where the program's do: status reports from the transport
// managers, sensors, variables and data through the library's callback.

#include "LinkFixture.h"
#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"

#include "RequestRecords.h"

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class TreeFixture : public LinkFixture
{
public:
    QStringList &connectWarningsForHandler() { return connectWarnings; }

protected:
    void SetUp() override;
    void TearDown() override;

    // The requests since the last call, and forgets them.
    QStringList takeRequests();
    // The same, timed from `start` (a time of the clock).
    QStringList requestsSince(qint64 start);
    // Runs the manual clock (and the queued deliveries).
    void advance(int ms) { clock->advance(ms); }

    static DataLoggerInfo logger(const char *mac, int connectType, int state, int model, const char *name = "L");
    // A status report of the Bluetooth or the USB transport manager.
    void reportStatus(const DataLoggerInfo &info);
    // A logger on USB, reported connected; its start-up requests are dropped.
    void connectLogger(const char *mac, int model);
    void reportSensors(std::map<int32_t, RealSensorInfo> sensors);
    void reportVariables(std::map<std::string, variableNameInfo> variables);
    void reportData(dataLoggerDataMap data);
    // Any library report with its payload (an acknowledgement such as
    // CALLBACKTYPE_updateDataLoggerCalibrationSuccess with the logger's
    // record, a list, a result), delivered to the receivers.
    template <typename Payload>
    void report(CALLBACKTYPE type, Payload payload)
    {
        CommunicationsManagement::dataLoggerCallback(type, &payload);
        DialogDriver::deliverPosted();
    }

    std::unique_ptr<KitEnvironment> kit;
    std::unique_ptr<ManualClock> clock;
    QStringList requests;
    QStringList connectWarnings;
};

RealSensorInfo sensorOn(const char *mac, int channel, int virtualChannel, const char *varName, int sensorId = 30,
                        int model = 41);
// Readings of one variable on a channel (also its key and virtual channel),
// one (sample index, value) each, with a raw value of value × 100.
dataLoggerDataMap readingsOf(const char *varName, const std::vector<std::pair<int64_t, double>> &samples,
                             int channel = 1);
