/*
 * Sends calibration records to the loggers on a window's chain and turns their acknowledgements
 * into one end text. The public calls check their input and build the records, then run() lays out
 * the timed steps. Its first send step opens the wait for acknowledgements, the facade's queued
 * signals strike loggers off the list meanwhile, and the last step closes the wait and judges what
 * is left. A chain cut short takes the handler given to chain.run() instead of that last step.
 */
#include "experimentcalibration.h"

#include "acquisition/calibrationrules.h"
#include "acquisition/sensorcalibration.h"
#include "shell/base/commandchain.h"

#include "Telvane.h"

#include <algorithm>

experimentCalibration::experimentCalibration(QObject *parent) : QObject(parent)
{
    Telvane *facade = Telvane::getDataLoggerCommunication();
    // The signals and slots are matched by their text at run time, so a renamed slot or changed
    // parameter still compiles but no longer connects. Queued delivery runs the slots from this
    // object's event loop, not inside the facade's call.
    connect(facade, SIGNAL(updateDataLoggerCalibrationSuccess_SIGNAL(dInfo)), this,
            SLOT(updateDataLoggerCalibrationSuccess(dInfo)), Qt::QueuedConnection);
    connect(facade, SIGNAL(updateDataLoggerDemarcateSuccess_SIGNAL(dInfo)), this,
            SLOT(updateDataLoggerDemarcateSuccess(dInfo)), Qt::QueuedConnection);
    connect(facade, SIGNAL(updateDataLoggerCalibrationNotSent_SIGNAL(dInfo)), this,
            SLOT(updateDataLoggerCalibrationNotSent(dInfo)), Qt::QueuedConnection);
}

bool experimentCalibration::calibrate(CommandChain &chain, const RealSensorInfo &sensor,
                                      const std::vector<int32_t> &raws, double measured, double target)
{
    return calibrateAll(chain, {{sensor, raws, measured, target}}, 0);
}

bool experimentCalibration::calibrateAll(CommandChain &chain, const std::vector<point> &points, int gapMs)
{
    // One reading without raw values stops the whole set. Unlike a refused record, this gives
    // false without finished(), so the caller has to handle it itself.
    if (points.empty() || std::any_of(points.begin(), points.end(), [](const point &p) { return p.raws.empty(); }))
        return false;
    sends records;
    // The records are all built before the chain starts: if the third of three is refused, the
    // first two are not sent either.
    for (const point &p : points) {
        const auto checked = calibrationRules::singlePointRecord(p.sensor, p.raws, p.measured, p.target);
        if (!checked.record)
            return refuse(checked.refusal);
        records.emplace_back(p.sensor.deviceMac,
                             [record = *checked.record] { Telvane::getDataLoggerCommunication()->setCalibrateInfo(record); });
    }
    run(chain, awaited::calibration, records, gapMs);
    return true;
}

bool experimentCalibration::demarcate(CommandChain &chain, const RealSensorInfo &sensor, double lValue, int32_t lAD,
                                      double hValue, int32_t hAD)
{
    // `lAD` goes in twice because the low raw value is also the record's offset.
    const auto checked = calibrationRules::twoPointRecord(sensor, lAD, lAD, hAD, lValue, hValue);
    if (!checked.record)
        return refuse(checked.refusal);
    run(chain, awaited::demarcation,
        {{sensor.deviceMac, [record = *checked.record] { Telvane::getDataLoggerCommunication()->setDemarcateInfo(record); }}},
        0);
    return true;
}

bool experimentCalibration::refuse(const QString &refusal)
{
    emit finished(refusal);
    return false;
}

// With three records and a gap of 200 ms, the sends fall at 500, 700 and 900 ms, the sensor
// information is asked for at 3900 ms and the result is given at 4400 ms.
void experimentCalibration::run(CommandChain &chain, awaited what, const sends &records, int gapMs)
{
    Telvane *facade = Telvane::getDataLoggerCommunication();
    QList<CommandChain::Step> steps{{0, [facade] { facade->stopCollect(std::string()); }}};
    for (size_t n = 0; n < records.size(); ++n) {
        std::function<void()> send = records[n].second;
        if (n == 0) {
            std::vector<std::string> loggers;
            // One entry for each record, repeats kept: two sensors on one logger need two
            // acknowledgements from it.
            for (const auto &record : records)
                loggers.push_back(record.first);
            // The wait opens here and not when the chain is started, so an acknowledgement
            // arriving during the first 500 ms is not counted. It is set before send(), so that no
            // answer to this record can come too early.
            steps.append({500, [this, what, loggers, send] {
                              m_awaited = what;
                              m_unconfirmed = loggers;
                              m_notSent = false;
                              send();
                          }});
        } else {
            steps.append({gapMs, send});
        }
    }
    steps.append({3000, [facade] { facade->getSensorInfo(std::string()); }});
    steps.append({500, [this, facade, what] {
                      m_awaited = awaited::none; // later acknowledgements are not this calibration's
                      facade->startContinuouslyCollect({});
                      // Tested first, because a record that was not sent also leaves its logger
                      // unconfirmed and would otherwise get the less exact text.
                      if (m_notSent)
                          emit finished(sensorCalibration::notSentText());
                      else if (!m_unconfirmed.empty())
                          emit finished(sensorCalibration::unconfirmedText());
                      else
                          emit finished(what == awaited::calibration ? tr("校准成功") : tr("标定成功"));
                  }});
    // Called when another chain cuts this one short; clearing the state keeps late
    // acknowledgements from counting.
    chain.run(steps, [this, what] {
        m_awaited = awaited::none;
        m_unconfirmed.clear();
        emit finished(cutShortText(what == awaited::demarcation));
    });
}

QString experimentCalibration::cutShortText(bool twoPoint)
{
    return twoPoint ? tr("标定被中断，请重新标定") : tr("校准被中断，请重新校准");
}

// Strikes off one entry per acknowledgement: with logger A listed twice, the first leaves one A
// and the calibration still counts as unconfirmed. Answers of the other kind, or from a logger not
// listed, change nothing.
void experimentCalibration::acknowledged(awaited what, const std::string &logger)
{
    if (m_awaited != what)
        return;
    const auto found = std::find(m_unconfirmed.begin(), m_unconfirmed.end(), logger);
    if (found != m_unconfirmed.end())
        m_unconfirmed.erase(found);
}

void experimentCalibration::updateDataLoggerCalibrationSuccess(dInfo dataLoggerInfo)
{
    acknowledged(awaited::calibration, dataLoggerInfo.deviceMac);
}

void experimentCalibration::updateDataLoggerDemarcateSuccess(dInfo dataLoggerInfo)
{
    acknowledged(awaited::demarcation, dataLoggerInfo.deviceMac);
}

void experimentCalibration::updateDataLoggerCalibrationNotSent(dInfo dataLoggerInfo)
{
    // A logger told that nothing was framed for one of this calibration's records.
    if (m_awaited != awaited::none
        && std::find(m_unconfirmed.begin(), m_unconfirmed.end(), dataLoggerInfo.deviceMac) != m_unconfirmed.end())
        m_notSent = true;
}
