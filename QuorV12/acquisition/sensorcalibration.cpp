/*
 * Carries out calibration, ion selection and titration switching for one sensor by sending
 * commands to the facade as timed chains. A chain stops collection, sends its command, may ask for
 * fresh sensor information, then restarts collection and releases the busy state. Acknowledgement
 * slots set flags while a chain awaits them, and endText turns those flags into the closing
 * message. Live readings supply the display texts, the raw values of calibration points and the
 * samples of averaged points. Methods returning a QString give the refusal reason, or an empty
 * string once the work is accepted; results then arrive by signal.
 */
#include "sensorcalibration.h"

#include "calibrationrules.h"
#include "shell/base/delaycall.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include "Telvane.h"

#include <QLocale>

#include <utility>

using namespace calibrationRules;

namespace {

std::string mac(const RealSensorInfo &sensor)
{
    return sensor.deviceMac;
}

} // namespace

// A null facade selects the shared one. With AcknowledgementsOnly the object hears just the four
// reports connected first, so the facade feeds it no readings, ion lists, titration states or
// thermal radiation results.
sensorCalibration::sensorCalibration(const RealSensorInfo &sensor, QObject *parent, Telvane *facade, Reports reports)
    : QObject(parent), m_facade(facade ? facade : Telvane::getDataLoggerCommunication()), m_sensor(sensor)
{
    const auto queued = Qt::QueuedConnection;
    connect(m_facade, SIGNAL(updateDataLoggerCalibrationSuccess_SIGNAL(dInfo)), this,
            SLOT(updateDataLoggerCalibrationSuccess(dInfo)), queued);
    connect(m_facade, SIGNAL(updateDataLoggerCalibrationNotSent_SIGNAL(dInfo)), this,
            SLOT(updateDataLoggerCalibrationNotSent(dInfo)), queued);
    connect(m_facade, SIGNAL(updateDataLoggerSwitchNotSent_SIGNAL(dInfo)), this,
            SLOT(updateDataLoggerSwitchNotSent(dInfo)), queued);
    connect(m_facade, SIGNAL(updateDataLoggerDemarcateSuccess_SIGNAL(dInfo)), this,
            SLOT(updateDataLoggerDemarcateSuccess(dInfo)), queued);
    if (reports == Reports::AcknowledgementsOnly)
        return;
    connect(m_facade, SIGNAL(updateDataLoggerData_SIGNAL(std::map<int32,std::vector<dataLoggerDataInfo>>)), this,
            SLOT(updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>>)), queued);
    connect(m_facade, SIGNAL(updateDataLoggerIonsCalibrateList(std::vector<RealSensorInfo>)), this,
            SLOT(updateDataLoggerIonsCalibrateList(std::vector<RealSensorInfo>)), queued);
    connect(m_facade, SIGNAL(updateDataLoggeritrationChannelPowerSwitchStatus(TCPSStatus)), this,
            SLOT(updateDataLoggeritrationChannelPowerSwitchStatus(TCPSStatus)), queued);
    connect(m_facade, SIGNAL(calibrationThermalRadiationSensorResult_SIGNAL(CalibrationThermalRadiationSensorResult)),
            this, SLOT(calibrationThermalRadiationSensorResult(CalibrationThermalRadiationSensorResult)), queued);
}

QString sensorCalibration::unconfirmedText()
{
    return tr("已发送，未收到传感器的确认");
}

QString sensorCalibration::notSentText()
{
    return tr("采集器无法接收这个校准值，未发送校准");
}

QString sensorCalibration::switchNotSentText()
{
    return tr("采集器无法接收这个切换命令，命令未发送");
}

// ---- live values ---------------------------------------------------------------

void sensorCalibration::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    // Points into dataInfoMap, which is this call's own copy, so it stays valid until the function
    // returns.
    const dataLoggerDataInfo *last = nullptr;
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples) {
            if (sample.vName != m_sensor.varName)
                continue;
            // Every matching reading counts for an averaged point; the texts
            // show the last one.
            if (m_collecting && !sample.valueList.empty()) {
                // The first raw value is sampled, not the converted one. Collection stops in the
                // middle of a delivery once kAveragedReadings is reached, so a large batch cannot
                // overfill the list.
                m_samples.append(sample.valueList.front());
                if (m_samples.size() >= kAveragedReadings)
                    m_collecting = false;
            }
            last = &sample;
        }
    }
    // One signal per delivery, however many samples matched; a delivery without this sensor's
    // variable leaves the previous values and texts standing.
    if (last) {
        takeSample(*last);
        emit liveValuesChanged(m_valueText, m_rawText);
    }
}

// Stores the reading that later calibrations use and builds its two texts. With raw value 512 and
// an extra "mV" of "35.2", the raw text becomes "512(35.2mV)"; without extras it is just "512".
void sensorCalibration::takeSample(const dataLoggerDataInfo &sample)
{
    m_value = sample.value;
    m_raws = sample.valueList;
    // A sensor without parameters has no decimals setting, so its value is shown with none.
    const int decimals = m_sensor.sensorParamList.empty() ? 0 : m_sensor.sensorParamList.front().decimal;
    m_valueText = QLocale().toString(m_value, 'f', decimals) + QString::fromStdString(m_sensor.unit);
    m_rawText = m_raws.empty() ? QString() : QLocale().toString(m_raws.front());
    if (sample.extraValues.empty())
        return;
    // Just the first extra entry is used. The emptiness check above must stay ahead of this
    // dereference.
    const auto &[key, text] = *sample.extraValues.begin();
    m_rawText += QLatin1Char('(');
    if (key == "mV") {
        m_rawText += QString::fromStdString(text) + QStringLiteral("mV");
    } else if (key == "temperature") {
        // A temperature that is no number keeps the one before.
        bool ok = false;
        const double t = QString::fromStdString(text).toDouble(&ok);
        if (ok)
            m_temperature = t;
        m_rawText += QString::fromStdString(text) + QStringLiteral("℃");
    }
    m_rawText += QLatin1Char(')');
}

// ---- chains --------------------------------------------------------------------

void sensorCalibration::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

// An empty result means the caller may go on. Each operation that starts a chain or takes a point
// asks this first, which keeps two chains from interleaving their commands.
QString sensorCalibration::refusedWhileBusy() const
{
    return m_busy ? tr("请等待当前操作完成") : QString();
}

// Collection is stopped at once, before the first step's delay. Nothing here undoes that or the
// busy state: the steps themselves must call startContinuouslyCollect and setBusy(false), or the
// object goes on refusing work.
void sensorCalibration::startChain(const QList<step> &steps)
{
    setBusy(true);
    m_facade->stopCollect(std::string());
    runChain(steps, 0);
}

// Each delay counts from the step before, not from the start of the chain: delays of 500, 3000,
// 500 and 100 ms run the steps at about 500, 3500, 4000 and 4100 ms. The lambda holds its own copy
// of the list, since the caller's is gone by then.
void sensorCalibration::runChain(const QList<step> &steps, int at)
{
    if (at >= steps.size())
        return;
    delayCall(this, steps.at(at).afterMs, [this, steps, at] {
        steps.at(at).call();
        runChain(steps, at + 1);
    });
}

// Must run just before the command is sent: it clears what an earlier chain left behind, and
// acknowledgement slots ignore reports of a kind not awaited.
void sensorCalibration::await(awaited what)
{
    m_awaited = what;
    m_confirmed = false;
    m_notSent = false;
}

// Closes the wait as it reads it, so call it once, at the end of a chain. A command that was not
// sent outranks a confirmation, and with neither flag set the text says that no confirmation came.
QString sensorCalibration::endText(const QString &success)
{
    const awaited ended = std::exchange(m_awaited, awaited::none);
    if (m_notSent)
        return ended == awaited::titration ? switchNotSentText() : notSentText();
    return m_confirmed ? success : unconfirmedText();
}

void sensorCalibration::updateDataLoggerCalibrationSuccess(dInfo dataLoggerInfo)
{
    if (m_awaited == awaited::calibration && dataLoggerInfo.deviceMac == m_sensor.deviceMac)
        m_confirmed = true;
}

void sensorCalibration::updateDataLoggerCalibrationNotSent(dInfo dataLoggerInfo)
{
    // One report serves three kinds of command, so all three are accepted here; the titration
    // switch has its own.
    if ((m_awaited == awaited::calibration || m_awaited == awaited::demarcate || m_awaited == awaited::factory)
        && dataLoggerInfo.deviceMac == m_sensor.deviceMac)
        m_notSent = true;
}

void sensorCalibration::updateDataLoggerSwitchNotSent(dInfo dataLoggerInfo)
{
    if (m_awaited == awaited::titration && dataLoggerInfo.deviceMac == m_sensor.deviceMac)
        m_notSent = true;
}

void sensorCalibration::updateDataLoggerDemarcateSuccess(dInfo dataLoggerInfo)
{
    if (m_awaited == awaited::demarcate && dataLoggerInfo.deviceMac == m_sensor.deviceMac)
        m_confirmed = true;
}

// Checks run from cheap to intrusive: busy state, typed number, the rules for the record, a
// reading at hand, and last the question to the user. An empty askLargeDifference counts as a
// refusal when the question is due.
QString sensorCalibration::calibrateSinglePoint(const QString &trueValueText,
                                                const std::function<bool()> &askLargeDifference)
{
    if (const QString busy = refusedWhileBusy(); !busy.isEmpty())
        return busy;
    const std::optional<double> trueValue = typedNumberOrNone(trueValueText);
    if (!trueValue)
        return tr("请输入正确的校准值");
    const checkedRecord<dataLoggerCalibrationInfoInfo> checked =
        singlePointRecord(m_sensor, m_raws, m_value, *trueValue);
    if (!checked.record)
        return checked.refusal;
    if (!hasReading())
        return tr("尚未收到传感器的读数");
    if (asksBeforeCalibrating(m_sensor.sensorID, m_value, *trueValue) && !(askLargeDifference && askLargeDifference()))
        return tr("未发送校准");
    // Copied out of the local result because the steps run long after this function has returned.
    const dataLoggerCalibrationInfoInfo record = *checked.record;
    // The acknowledgement counts if it arrives between the sending at about 500 ms and the restart
    // of collection at about 4000 ms; the message follows 100 ms later.
    startChain({{500, [this, record] {
                   await(awaited::calibration);
                   m_facade->setCalibrateInfo(record);
               }},
              {3000, [this] { m_facade->getSensorInfo(std::string()); }},
              {500, [this] {
                   m_facade->startContinuouslyCollect({});
                   m_awaited = awaited::none; // later acknowledgements are not this chain's
               }},
              {100, [this] {
                   // Busy is released before the result is announced, so a handler of
                   // chainFinished can start the next operation without being refused.
                   setBusy(false);
                   emit chainFinished(endText(tr("校准成功")));
               }}});
    return QString();
}

// Afterwards calibrateTwoPoints refuses until the point is taken again.
void sensorCalibration::clearPoint(int which)
{
    (which == 0 ? m_low : m_high).reset();
}

// Takes the low point for 0 and the high point for 1, pairing a true value with the current raw
// reading. The value is either typed or, for some sensors' high point, computed; fieldText is then
// ignored.
QString sensorCalibration::takePoint(int which, const QString &fieldText)
{
    if (const QString busy = refusedWhileBusy(); !busy.isEmpty())
        return busy;
    const QString missing = which == 0 ? tr("请输入低端值") : tr("请输入高端值");
    const uint32_t id = m_sensor.sensorID;
    const bool computed = which == 1 && computesHighPoint(id);
    if (!hasReading())
        return computed ? tr("尚未收到传感器的读数") : missing;
    if (computed) {
        // Uses the last temperature that parsed as a number, which may come from an earlier
        // reading than the raw value. The offset kept here is passed on to twoPointOffset; typed
        // points carry 0.
        const computedPoint p = computedHighPoint(id, m_raws.front(), m_temperature);
        m_high = point{p.value, m_raws.front(), p.offset};
        emit pointTaken(which);
        return QString();
    }
    const std::optional<double> value = typedNumberOrNone(fieldText);
    if (!value)
        return missing;
    // The empty return here means that collecting has begun, not that the point exists: pointTaken
    // follows later, or a notice if too few readings came.
    if (highPrecisionIon(id)) {
        collectAveragedPoint(which, *value);
        return QString();
    }
    (which == 0 ? m_low : m_high) = point{*value, m_raws.front(), 0};
    emit pointTaken(which);
    return QString();
}

// Old samples are dropped before the flag is raised, so the mean holds readings of this attempt
// alone. updateDataLoggerData fills the list while checkAveragedPoint polls.
void sensorCalibration::collectAveragedPoint(int which, double value)
{
    setBusy(true);
    m_samples.clear();
    m_collecting = true;
    checkAveragedPoint(which, value, 0);
}

// Reschedules itself until the samples are complete or the time is up. waitedMs adds up the
// nominal delays, 400, 800, 1200 and so on, rather than measuring a clock.
void sensorCalibration::checkAveragedPoint(int which, double value, int waitedMs)
{
    constexpr int kPollMs = 400;
    if (m_collecting && waitedMs < kAveragedTimeoutMs) {
        delayCall(this, kPollMs, [this, which, value, waitedMs] { checkAveragedPoint(which, value, waitedMs + kPollMs); });
        return;
    }
    // On a timeout the flag is still up; lowering it keeps later readings out of the list.
    m_collecting = false;
    setBusy(false);
    const std::optional<int64_t> mean = m_samples.size() >= kAveragedReadings ? trimmedMean(m_samples) : std::nullopt;
    // A failed attempt leaves a point taken earlier in place.
    if (!mean) {
        emit notice(tr("20秒内未收到足够的读数，未取点"), 1500);
        return;
    }
    (which == 0 ? m_low : m_high) = point{value, *mean, 0};
    emit pointTaken(which);
    const QString done = which == 0 ? tr("低端标定完成") : tr("高端标定完成");
    delayCall(this, 200, [this, done] { emit notice(done, 1500); });
}

QString sensorCalibration::calibrateTwoPoints()
{
    if (const QString busy = refusedWhileBusy(); !busy.isEmpty())
        return busy;
    // Both points must be taken, in either order.
    if (!m_low || !m_high)
        return tr("请先取低端和高端两点");
    const uint32_t id = m_sensor.sensorID;
    // For these sensors a default point replaces the taken low one, both in the offset and in the
    // record.
    const point low = withoutLowPoint(id) ? point{} : *m_low;
    const int64_t offset = twoPointOffset(id, low.raw, m_high->offset);
    const checkedRecord<dataLoggerDemarcateInfoInfo> checked =
        twoPointRecord(m_sensor, offset, low.raw, m_high->raw, low.value, m_high->value);
    if (!checked.record)
        return checked.refusal;
    const dataLoggerDemarcateInfoInfo record = *checked.record;
    // The wait ends together with the chain here, so an acknowledgement counts until the last
    // step, about 4000 ms after the start.
    startChain({{500, [this, record] {
                   await(awaited::demarcate);
                   m_facade->setDemarcateInfo(record);
               }},
              {3000, [this] { m_facade->getSensorInfo(std::string()); }},
              {500, [this] {
                   m_facade->startContinuouslyCollect({});
                   setBusy(false);
                   emit chainFinished(endText(tr("标定成功")));
               }}});
    return QString();
}

// ---- ions and titration ----------------------------------------------------------

QString sensorCalibration::calibrateIon(int ionKey)
{
    if (const QString busy = refusedWhileBusy(); !busy.isEmpty())
        return busy;
    // Checked before the lookup because QMap-style value() would hand back a default entry for an
    // unknown key instead of failing.
    if (!sensorRangeTable.contains(ionKey))
        return tr("此离子没有标定数据");
    if (m_sensor.sensorParamList.empty())
        return tr("传感器没有量程，无法标定");
    const dataLoggerFactoryDemarcateInfo record = factoryRecord(m_sensor, ionKey, sensorRangeTable.value(ionKey));
    // The logger does not acknowledge a factory calibration: the chain ends
    // saying that it was sent, unless the library framed it for no logger.
    startChain({{500, [this, record] {
                   await(awaited::factory);
                   // The ion list is requested after this and after the sensor information, while
                   // collection is still stopped; the answer comes through ionsReported.
                   m_facade->setFactoryDemarcateInfo(record);
               }},
              {3000, [this] { m_facade->getSensorInfo(std::string()); }},
              {500, [this] { m_facade->getIonsCalibrateList(mac(m_sensor)); }},
              {500, [this] {
                   m_facade->startContinuouslyCollect({});
                   setBusy(false);
                   emit chainFinished(endText(unconfirmedText()));
               }}});
    return QString();
}

QString sensorCalibration::chooseIon(int ionType)
{
    if (const QString busy = refusedWhileBusy(); !busy.isEmpty())
        return busy;
    ionsTypeInfo choice;
    choice.deviceMac = m_sensor.deviceMac;
    choice.ionsType = ionType;
    // Nothing is awaited and no chainFinished is emitted: the end shows only as
    // busyChanged(false), about 1300 ms after the start.
    startChain({{500, [this, choice] { m_facade->selectIonsType(choice); }},
              {800, [this] {
                   m_facade->startContinuouslyCollect({});
                   setBusy(false);
               }}});
    return QString();
}

QString sensorCalibration::switchTitration(bool on)
{
    if (const QString busy = refusedWhileBusy(); !busy.isEmpty())
        return busy;
    titrationChannelPowerSwitchStatus status;
    status.deviceMac = m_sensor.deviceMac;
    status.channel = m_sensor.channel;
    // On is 1 and off is 2; the status report is read back with the same 1 for on.
    status.state = on ? 1 : 2;
    startChain({{500, [this, status] {
                   await(awaited::titration);
                   m_facade->titrationChannelPowerSwitch(status);
               }},
              {800, [this] {
                   m_facade->startContinuouslyCollect({});
                   setBusy(false);
                   emit chainFinished(endText(tr("切换成功")));
               }},
              {800, [this] { emit closeRequested(); }}});
    // The last step asks for closing 800 ms after the result was announced. Busy is already
    // released by then, so another operation may begin in between.
    return QString();
}

// Splits the report into two lists, each keeping the order received. The signal goes out even when
// both are empty.
void sensorCalibration::updateDataLoggerIonsCalibrateList(std::vector<RealSensorInfo> rsInfoList)
{
    QList<RealSensorInfo> ions;
    QList<RealSensorInfo> highPrecision;
    for (const RealSensorInfo &sensor : rsInfoList)
        (highPrecisionIon(sensor.sensorID) ? highPrecision : ions).append(sensor);
    emit ionsReported(ions, highPrecision);
}

void sensorCalibration::updateDataLoggeritrationChannelPowerSwitchStatus(TCPSStatus status)
{
    // Matched by channel as well as logger, since one logger's report may concern another channel.
    if (status.deviceMac != m_sensor.deviceMac || status.channel != m_sensor.channel)
        return;
    if (m_awaited == awaited::titration)
        m_confirmed = true;
    // Emitted whether or not a switch is awaited here, so a change made elsewhere is shown too.
    emit titrationStateReported(status.state == 1);
}

// Runs outside the chains: it neither checks nor sets the busy state and does not stop collection.
// The outcome arrives through calibrationThermalRadiationSensorResult.
void sensorCalibration::calibrateThermalRadiation()
{
    m_facade->calibrationThermalRadiationSensor(m_sensor.varName);
}

void sensorCalibration::calibrationThermalRadiationSensorResult(CalibrationThermalRadiationSensorResult result)
{
    const RealSensorInfo &named = result.sensorInfo;
    // The request names the variable, but the result is matched by logger and virtual channel;
    // results for other sensors are dropped.
    if (named.deviceMac == m_sensor.deviceMac && named.virtualChannel == m_sensor.virtualChannel)
        emit thermalRadiationResult(result);
}
