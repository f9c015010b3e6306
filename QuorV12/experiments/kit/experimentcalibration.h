#pragma once

#include "DataLoggerTypes.h"
#include "TelvaneTypes.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CommandChain;

// The calibration of one sensor from an experiment window, on the window's
// chain: collection stopped on every logger at once, the calibration 500 ms
// later, the loggers' sensor information asked for 3000 ms after that and
// collection started again 500 ms later. finished() then gives the end text:
// "校准成功" (one point) or "标定成功" (two points) only when the sensor's
// logger acknowledged the calibration before that last step,
// sensorCalibration::notSentText() when the library framed it for no logger
// (a value the logger's frame cannot carry), otherwise
// sensorCalibration::unconfirmedText(). A calibration whose reading has no
// raw values sends nothing: a record without them would overwrite the
// sensor's stored calibration with nonsense.
//
// The records are made by the builders every calibration shares
// (calibrationRules): one they refuse (a target outside the sensor's range
// in use, two points on one value or one raw reading) sends nothing either,
// and finished() gives the refusal at once, before the call returns false,
// so that the window shows it as it shows any end.
//
// A chain that cuts the calibration short (a Start, a Stop, a sensor report
// that restarts the loggers) ends it as well: finished() then gives
// cutShortText(), the window's box and buttons go idle, and the pupil knows
// to calibrate again (a record may have gone out, or, of several, only the
// first). What a sensor report asks for meanwhile waits for the calibration's
// end (CommandChain::guarded).
//
// Several sensors calibrated together (calibrateAll) send their records
// one after another on the same chain; success then needs an
// acknowledgement for each of them.
class experimentCalibration : public QObject
{
    Q_OBJECT

public:
    // Follows the facade's acknowledgements; `parent` is the window.
    explicit experimentCalibration(QObject *parent);

    // The one-point calibration of the sensor: the reading `measured` with its
    // raw values shall read `target`. False, nothing sent, without raw values
    // or when the record is refused.
    bool calibrate(CommandChain &chain, const RealSensorInfo &sensor, const std::vector<int32_t> &raws,
                   double measured, double target);
    // One sensor of a calibration of several: its reading `measured` with
    // the raw values `raws` shall read `target`.
    struct point
    {
        RealSensorInfo sensor;
        std::vector<int32_t> raws;
        double measured = 0;
        double target = 0;
    };
    // The one-point calibrations of the sensors in one chain, each record
    // `gapMs` after the one before. False, nothing sent, when a reading has
    // no raw values or a record is refused.
    bool calibrateAll(CommandChain &chain, const std::vector<point> &points, int gapMs);
    // The two-point calibration of the sensor read `lAD` in the low reference
    // `lValue` and `hAD` in the high one `hValue`: its record has kind 0, the
    // sensor's virtual channel, its range in use (the range the points are
    // checked against and were read in) and the low raw value as the offset.
    // False, nothing sent, when the record is refused.
    bool demarcate(CommandChain &chain, const RealSensorInfo &sensor, double lValue, int32_t lAD, double hValue,
                   int32_t hAD);

    // The end text of a calibration (two points: `twoPoint`) that another
    // chain cut short.
    static QString cutShortText(bool twoPoint);

signals:
    void finished(const QString &text);

private slots:
    void updateDataLoggerCalibrationSuccess(dInfo dataLoggerInfo);
    void updateDataLoggerDemarcateSuccess(dInfo dataLoggerInfo);
    void updateDataLoggerCalibrationNotSent(dInfo dataLoggerInfo);

private:
    enum class awaited { none, calibration, demarcation };

    // The records to send: each with the logger that acknowledges it.
    using sends = std::vector<std::pair<std::string, std::function<void()>>>;
    void run(CommandChain &chain, awaited what, const sends &records, int gapMs);
    void acknowledged(awaited what, const std::string &logger);
    // Ends a calibration that sends nothing: finished() with the refusal.
    bool refuse(const QString &refusal);

    awaited m_awaited = awaited::none;
    std::vector<std::string> m_unconfirmed; // a logger for each record not yet acknowledged
    bool m_notSent = false;                 // the library framed a record for no logger
};
