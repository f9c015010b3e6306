#pragma once

// What the calibration, ion and titration pages of the sensor settings dialog
// do, without their widgets: the live value and raw texts of the dialog's
// sensor, the taken points, the request chains sent through the facade on
// the delay helper, the acknowledgements of the dialog's logger, the ion
// reports and the titration state. A page's slot calls one action and shows
// what comes back: a refusal text (nothing is sent), or the chain's signals.

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "TelvaneTypes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class Telvane;

class sensorCalibration : public QObject
{
    Q_OBJECT

public:
    // The facade reports it connects itself to: all of them, or only the
    // acknowledgements when its owner passes the others on to its slots.
    enum class Reports { All, AcknowledgementsOnly };

    // `facade` null takes the program's facade.
    explicit sensorCalibration(const RealSensorInfo &sensor, QObject *parent = nullptr, Telvane *facade = nullptr,
                               Reports reports = Reports::All);

    // A later sensor report's record of the same sensor.
    void setSensor(const RealSensorInfo &sensor) { m_sensor = sensor; }
    const RealSensorInfo &sensor() const { return m_sensor; }

    bool hasReading() const { return !m_raws.empty(); }
    double currentValue() const { return m_value; }
    double temperature() const { return m_temperature; }
    QString valueText() const { return m_valueText; }
    QString rawText() const { return m_rawText; }
    bool busy() const { return m_busy; }
    bool collecting() const { return m_collecting; }

    struct point
    {
        double value = 0.0;
        int64_t raw = 0;
        int64_t offset = 0; // the computed high point of sensors 28 and 93
    };
    const std::optional<point> &lowPoint() const { return m_low; }
    const std::optional<point> &highPoint() const { return m_high; }
    // An edited field gives its point up.
    void clearPoint(int which);

    // Each action returns an empty text when it went ahead, else why nothing
    // was sent: the record builders' refusals among them (a true value
    // outside the sensor's range in use, with the range; two points on one
    // value or one raw reading). `askLargeDifference` is asked for sensor 115
    // when the true value lies more than 5 from the current value; false
    // sends nothing. A calibration's chain, of one point or two, ends with
    // notSentText() when the library framed nothing for the logger (a value
    // its frame cannot carry), and so does the factory calibration of an ion.
    QString calibrateSinglePoint(const QString &trueValueText, const std::function<bool()> &askLargeDifference);
    // 0 low, 1 high; the field's text. Sensors 28, 37 and 93 compute their
    // high point, 213 to 217 average 20 readings (pointTaken when done).
    QString takePoint(int which, const QString &fieldText);
    QString calibrateTwoPoints();
    // The factory calibration of an ion key from the shared range table. The
    // logger does not acknowledge it: its chain ends with unconfirmedText(),
    // or notSentText() when the library framed it for no logger.
    QString calibrateIon(int ionKey);
    // The ion that the logger measures.
    QString chooseIon(int ionType);
    // Its chain ends "切换成功" when the channel's report came, else with
    // unconfirmedText(), or switchNotSentText() when nothing was framed.
    QString switchTitration(bool on);
    // The ambient-temperature calibration of the thermal-radiation sensor:
    // at once, without stopping the collection.
    void calibrateThermalRadiation();

    // The end text of a chain whose acknowledgement did not come in time.
    static QString unconfirmedText();
    // The end text of a calibration that the library framed for no logger.
    static QString notSentText();
    // The end text of a switch (a sensor's channel, a titration channel's
    // power) that the library framed for no logger.
    static QString switchNotSentText();

    // Readings collected for an averaged point, and the time allowed.
    static constexpr int kAveragedReadings = 20;
    static constexpr int kAveragedTimeoutMs = 20000;

signals:
    void liveValuesChanged(const QString &valueText, const QString &rawText);
    void busyChanged(bool busy);
    // A point was taken (averaged points arrive later).
    void pointTaken(int which);
    // A chain's end: the success text or that the logger did not confirm.
    void chainFinished(const QString &text);
    // A short notice of the page (the end of an averaged point, a time-out).
    void notice(const QString &text, int ms);
    // The ions a logger reported, by kind: the ion list's keys, the
    // high-precision ions.
    void ionsReported(const QList<RealSensorInfo> &ions, const QList<RealSensorInfo> &highPrecisionIons);
    void titrationStateReported(bool on);
    // The titration chain asks the dialog to close.
    void closeRequested();
    // A thermal-radiation result of the dialog's sensor (others are not shown).
    void thermalRadiationResult(const CalibrationThermalRadiationSensorResult &result);

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerCalibrationSuccess(dInfo dataLoggerInfo);
    void updateDataLoggerCalibrationNotSent(dInfo dataLoggerInfo);
    void updateDataLoggerSwitchNotSent(dInfo dataLoggerInfo);
    void updateDataLoggerDemarcateSuccess(dInfo dataLoggerInfo);
    void updateDataLoggerIonsCalibrateList(std::vector<RealSensorInfo> rsInfoList);
    void updateDataLoggeritrationChannelPowerSwitchStatus(TCPSStatus status);
    void calibrationThermalRadiationSensorResult(CalibrationThermalRadiationSensorResult result);

private:
    enum class awaited { none, calibration, demarcate, factory, titration };

    void setBusy(bool busy);
    QString refusedWhileBusy() const;
    void takeSample(const dataLoggerDataInfo &sample);
    void collectAveragedPoint(int which, double value);
    void checkAveragedPoint(int which, double value, int waitedMs);
    // Busy, collection stopped on every logger, then the steps at their
    // delays from each other; the last one ends the chain.
    struct step
    {
        int afterMs;
        std::function<void()> call;
    };
    void startChain(const QList<step> &steps);
    void runChain(const QList<step> &steps, int at);
    void await(awaited what);
    // The chain's end text: notSentText() (a switch: switchNotSentText())
    // when the library framed nothing, `success` when the awaited answer
    // came; no answer is awaited afterwards.
    QString endText(const QString &success);

    Telvane *m_facade;
    RealSensorInfo m_sensor;
    double m_value = 0.0;
    std::vector<int32_t> m_raws;
    double m_temperature = 0.0;
    QString m_valueText;
    QString m_rawText;
    QList<int64_t> m_samples;
    bool m_collecting = false;
    std::optional<point> m_low;
    std::optional<point> m_high;
    bool m_busy = false;
    awaited m_awaited = awaited::none;
    bool m_confirmed = false;
    bool m_notSent = false; // the awaited calibration or switch was framed for no logger
};
