// The command sequences of the cart windows: a stop, then the command, then
// the restart or the sensor query, each step a delayCall on the window with
// copies of its data, so a closed window drops the rest; all but the zero
// calibration (the kit's, on a chain of its own) on the window's one chain,
// where a new sequence drops what is left of the one before and the cart's
// preparation, until its zeroing and words are sent, makes the others wait.
// And the two small calculations of what the windows show.

#include "experimentwidget.h"
#include "forcecart.h"

#include "acquisition/sensorcalibration.h"
#include "dialogs/loadingoverlay.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "shell/base/delaycall.h"
#include "shell/base/logcategories.h"

#include "Telvane.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr double kLiveDisplayMs = 200.0;
// A value meant as n decimals lies a rounding error below or above them
// (0.29 · 100 = 28.999…, −0.28 · 100 = −28.000…04): the cuts take it a
// billionth further away from zero (trunc) or up (floor) first.
constexpr double kCutTolerance = 1e-9;
// From a sequence's stop to its command (the interval, the zeroing, the words).
constexpr int kCommandAfterStopMs = 300;

// A step of sequences run side by side, at its time from their start.
struct timedStep
{
    int atMs;
    std::function<void()> action;
};

// The steps of the sequences, each begun at its offset, in the order of their
// times; steps of one time in the order of the sequences.
std::vector<timedStep> sideBySide(const std::vector<std::pair<int, QList<CommandChain::Step>>> &sequences)
{
    std::vector<timedStep> steps;
    for (const auto &[offsetMs, sequence] : sequences) {
        int at = offsetMs;
        for (const CommandChain::Step &step : sequence) {
            at += step.afterMs;
            steps.push_back({at, step.action});
        }
    }
    std::stable_sort(steps.begin(), steps.end(),
                     [](const timedStep &a, const timedStep &b) { return a.atMs < b.atMs; });
    return steps;
}

// The chain of the steps after `fromMs` (all from 0 when it is 0) up to
// `toMs` (to the end without it), begun at `fromMs`.
QList<CommandChain::Step> stepsBetween(const std::vector<timedStep> &steps, int fromMs, std::optional<int> toMs)
{
    QList<CommandChain::Step> chain;
    int last = fromMs;
    for (const timedStep &step : steps) {
        if ((fromMs > 0 && step.atMs <= fromMs) || (toMs && step.atMs > *toMs))
            continue;
        chain.append({step.atMs - last, step.action});
        last = step.atMs;
    }
    return chain;
}

} // namespace

// A sequence that may not cut a preparation's guarded part waits for it
// (CommandChain::runAfterGuard).
void experimentWidget::restartCollect(std::vector<int> channels, int frequency)
{
    m_recording = true;
    m_chain.runAfterGuard({{0, [this] { communication->stopCollect(""); }},
                           {kCommandAfterStopMs,
                            [this, frequency] {
                                if (frequency > 0)
                                    communication->setFrequency("", frequency);
                            }},
                           {500, [this, channels] {
                                experimentRunRecords(this);
                                collectMode = 0;
                                communication->startContinuouslyCollect(channels);
                            }}});
}

QList<CommandChain::Step> experimentWidget::liveSteps()
{
    return {{0, [this] { communication->stopCollect(""); }},
            {kCommandAfterStopMs, [this] { communication->setFrequency("", kLiveDisplayMs); }},
            {500, [this] {
                 collectMode = 1;
                 communication->startContinuouslyCollect({});
             }}};
}

void experimentWidget::restartDefaultCollect()
{
    m_recording = false;
    experimentRunEnds(this);
    m_chain.runAfterGuard(liveSteps());
}

QList<CommandChain::Step> experimentWidget::zeroSteps(std::vector<int> channels)
{
    return {{0, [this] { communication->stopCollect(""); }},
            {kCommandAfterStopMs, [this, channels] { communication->setVuvedCarSensorZero(channels); }},
            {200, [this] { communication->startContinuouslyCollect({}); }}};
}

void experimentWidget::setSensorZero(std::vector<int> channels)
{
    m_chain.runAfterGuard(zeroSteps(std::move(channels)));
}

QList<CommandChain::Step> experimentWidget::wordsSteps(SMARTCARPARAMETER parameter)
{
    return {{0, [this] { communication->stopCollect(""); }},
            {kCommandAfterStopMs, [this, parameter] { communication->setVuvedCartAcquisitionParameter(parameter); }},
            {500, [this] { communication->getSensorInfo(""); }}};
}

void experimentWidget::setAcquisitionParameter(std::vector<int>, SMARTCARPARAMETER parameter)
{
    m_chain.runAfterGuard(wordsSteps(std::move(parameter)));
}

void experimentWidget::runPreparation(std::vector<int> zeroChannels, SMARTCARPARAMETER words,
                                      std::function<void()> atStop, std::optional<int> liveAfterMs)
{
    // At one moment the live display's stop goes before the words' sensor
    // query, and the range switch after the stops.
    std::vector<std::pair<int, QList<CommandChain::Step>>> sequences{{0, zeroSteps(std::move(zeroChannels))}};
    if (liveAfterMs)
        sequences.emplace_back(*liveAfterMs, liveSteps());
    sequences.emplace_back(0, wordsSteps(std::move(words)));
    if (atStop)
        sequences.emplace_back(0, QList<CommandChain::Step>{{0, std::move(atStop)}});
    const std::vector<timedStep> steps = sideBySide(sequences);
    // Begun again, a preparation sends all of it anew.
    m_chain.run(stepsBetween(steps, 0, kCommandAfterStopMs),
                [] { qCDebug(lcQuorExperiments) << "cart preparation begun again"; });
    m_chain.runAfter(stepsBetween(steps, kCommandAfterStopMs, std::nullopt));
}

void experimentWidget::sendCalibrationZero(QString vName, int value)
{
    if (m_recording) {
        qCDebug(lcQuorExperiments) << "calibrationZero refused while a run records";
        return;
    }
    qCDebug(lcQuorExperiments) << "calibrationZero vName:" << vName;
    const auto found = std::find_if(sensorInfoMap.begin(), sensorInfoMap.end(), [&vName](const auto &entry) {
        return QString::fromStdString(entry.second.varName) == vName;
    });
    if (found == sensorInfoMap.end())
        return;
    // The raw reading `value` shall read 0; a refused record is told by the
    // calibration's end.
    if (!m_zeroCalibration->calibrate(m_zeroChain, found->second, {value}, 0.0, 0.0))
        return;
    loadingOverlay->resize(size());
    loadingOverlay->raise();
    loadingOverlay->show();
}

void experimentWidget::zeroCalibrationEnded(const QString &text)
{
    collectMode = 1;
    loadingOverlay->hide();
    // The cart acknowledges no calibration: a zero that went out ends in the
    // live display without a word; a refused one, one the library framed for
    // no logger or one cut short is told.
    if (text != sensorCalibration::unconfirmedText())
        forceCart::showMessage(this, QMessageBox::Warning, windowTitle(), text, "cartCalibrationBox");
}

void experimentWidget::setAttachmentConfigure(std::vector<attachmentConfigure> list)
{
    if (list.empty())
        return; // the logger needs at least one setting
    communication->setAttachmentConfigure(std::move(list));
}

void experimentWidget::setAttachmentOperatingStatus(QString deviceMac, int status)
{
    qCDebug(lcQuorExperiments) << "setAttachmentOperatingStatus";
    attachmentParameter parameter;
    parameter.deviceMac = deviceMac.toStdString();
    for (const DataLoggerInfo &logger : communication->getCurrentConnectDevice())
        if (logger.deviceMac == parameter.deviceMac && !logger.attachmentParameterList.empty())
            parameter = logger.attachmentParameterList.front();
    parameter.OperatingStatus = uint8_t(status);
    qCDebug(lcQuorExperiments) << "Parameter.OperatingStatus:" << parameter.OperatingStatus;
    if (status)
        m_runningTrailers.insert(deviceMac);
    else
        m_runningTrailers.remove(deviceMac);
    communication->setAttachmentOperatingStatus(parameter);
}

void experimentWidget::switchSensorRange(int channel, int min, int max)
{
    qCDebug(lcQuorExperiments) << "setStrengthSensorRange targetMinValue:" << min << ",targetMaxValue:" << max;
    const auto found = sensorInfoMap.find(channel);
    if (found == sensorInfoMap.end())
        return;
    const std::vector<sensorParam> &ranges = found->second.sensorParamList;
    if (ranges.empty())
        return; // no range to choose from
    auto hasBounds = [min, max](const sensorParam &range) {
        return int(range.minValue) == min && int(range.maxValue) == max;
    };
    const int current = found->second.paramIndex;
    if (current >= 0 && size_t(current) < ranges.size() && hasBounds(ranges[size_t(current)]))
        return;
    int index = 0;
    for (size_t i = 0; i < ranges.size(); ++i) {
        qCDebug(lcQuorExperiments) << "setStrengthSensorRange i:" << i << ",MinValue" << ranges[i].minValue
                        << ",maxValue:" << ranges[i].maxValue;
        if (hasBounds(ranges[i])) {
            index = int(i);
            break;
        }
    }
    qCDebug(lcQuorExperiments) << "setStrengthSensorRange:" << index;
    communication->sensorRangeSwitch({channel, int32_t(ranges.size()), index});
}

void experimentWidget::setStrengthSensorRange_1(int channel)
{
    qCDebug(lcQuorExperiments) << "setStrengthSensorRange_1";
    switchSensorRange(channel, -1, 1);
}

void experimentWidget::setStrengthSensorRange_10(int channel)
{
    qCDebug(lcQuorExperiments) << "setStrengthSensorRange_10";
    switchSensorRange(channel, -10, 10);
}

void experimentWidget::setStrengthSensorRange_50(int channel)
{
    qCDebug(lcQuorExperiments) << "setStrengthSensorRange_50";
    switchSensorRange(channel, -50, 50);
}

void experimentWidget::logSensorInfoRequest()
{
    qCDebug(lcQuorExperiments) << "getSensorInfo";
}

double experimentWidget::truncateDecimals(double x, int n)
{
    const double f = std::pow(10.0, n);
    return std::trunc(x * f * (1.0 + kCutTolerance)) / f;
}

double experimentWidget::floorDecimals(double x, int n)
{
    const double scaled = x * std::pow(10.0, n);
    return std::floor(scaled + kCutTolerance * std::max(1.0, std::abs(scaled))) / std::pow(10.0, n);
}

double experimentWidget::calculateWork(const QMap<double, double> &force, const QMap<double, double> &position)
{
    const QList<double> f = force.values();
    const QList<double> x = position.values();
    double work = 0;
    for (qsizetype i = 1; i < f.size() && i < x.size(); ++i)
        work += f[i] * (x[i] - x[i - 1]);
    return work;
}
