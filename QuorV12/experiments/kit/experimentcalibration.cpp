#include "experimentcalibration.h"

#include "acquisition/calibrationrules.h"
#include "acquisition/sensorcalibration.h"
#include "shell/base/commandchain.h"

#include "Telvane.h"

experimentCalibration::experimentCalibration(QObject *parent) : QObject(parent)
{
    Telvane *facade = Telvane::getDataLoggerCommunication();
    connect(facade, SIGNAL(updateDataLoggerCalibrationSuccess_SIGNAL(dInfo)), this,
            SLOT(updateDataLoggerCalibrationSuccess(dInfo)), Qt::QueuedConnection);
    connect(facade, SIGNAL(updateDataLoggerDemarcateSuccess_SIGNAL(dInfo)), this,
            SLOT(updateDataLoggerDemarcateSuccess(dInfo)), Qt::QueuedConnection);
}

bool experimentCalibration::calibrate(CommandChain &chain, const RealSensorInfo &sensor,
                                      const std::vector<int32_t> &raws, double measured, double target)
{
    if (raws.empty())
        return false;
    const dataLoggerCalibrationInfoInfo record = calibrationRules::singlePointRecord(sensor, raws, measured, target);
    run(chain, sensor, awaited::calibration,
        [record] { Telvane::getDataLoggerCommunication()->setCalibrateInfo(record); });
    return true;
}

bool experimentCalibration::demarcate(CommandChain &chain, const RealSensorInfo &sensor,
                                      const std::vector<int32_t> &raws, const dataLoggerDemarcateInfoInfo &record)
{
    if (raws.empty())
        return false;
    run(chain, sensor, awaited::demarcation,
        [record] { Telvane::getDataLoggerCommunication()->setDemarcateInfo(record); });
    return true;
}

void experimentCalibration::run(CommandChain &chain, const RealSensorInfo &sensor, awaited what,
                                std::function<void()> send)
{
    Telvane *facade = Telvane::getDataLoggerCommunication();
    const std::string logger = sensor.deviceMac;
    chain.run({{0, [facade] { facade->stopCollect(std::string()); }},
               {500,
                [this, logger, what, send] {
                    m_awaited = what;
                    m_logger = logger;
                    m_confirmed = false;
                    send();
                }},
               {3000, [facade] { facade->getSensorInfo(std::string()); }},
               {500, [this, facade, what] {
                    m_awaited = awaited::none; // later acknowledgements are not this calibration's
                    facade->startContinuouslyCollect({});
                    if (!m_confirmed)
                        emit finished(sensorCalibration::unconfirmedText());
                    else
                        emit finished(what == awaited::calibration ? tr("校准成功") : tr("标定成功"));
                }}});
}

void experimentCalibration::updateDataLoggerCalibrationSuccess(dInfo dataLoggerInfo)
{
    if (m_awaited == awaited::calibration && dataLoggerInfo.deviceMac == m_logger)
        m_confirmed = true;
}

void experimentCalibration::updateDataLoggerDemarcateSuccess(dInfo dataLoggerInfo)
{
    if (m_awaited == awaited::demarcation && dataLoggerInfo.deviceMac == m_logger)
        m_confirmed = true;
}
