/*
 * Offers two sensors in a combo box, shows the reading of one, and carries calibrations between
 * the panel and its experiment. bindTo() wires both directions; after that readings come in
 * through updataData(), a request from the panel is answered with calibrate(), and the
 * calibration's finished signal leads back to an idle panel. followSensors() drops readings whose
 * sensor has changed.
 */
#include "seniorcalibrationwidget.h"

#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/sharedtables.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

seniorCalibrationWidget::seniorCalibrationWidget(const seniorCalibrationChoices &choices, QWidget *parent)
    : calibrationPanel(parent), m_choices(choices)
{
    retranslateUi();
    connect(sensorCombo, &QComboBox::currentIndexChanged, this,
            [this] { valueLabel->setText(QStringLiteral("N/A")); });
    hide();
}

// Translates the two names afresh on each call from the pointers in m_choices, so those strings
// must live as long as the widget. Rebuilding the list also puts the selection back on choice 0.
void seniorCalibrationWidget::retranslateUi()
{
    // Keeps clear() and addItem() from emitting currentIndexChanged while the list is half built.
    const QSignalBlocker quiet(sensorCombo);
    sensorCombo->clear();
    sensorCombo->addItem(QCoreApplication::translate(m_choices.context, m_choices.first));
    sensorCombo->addItem(QCoreApplication::translate(m_choices.context, m_choices.second));
    valueLabel->setText(QStringLiteral("0.00N"));
}

void seniorCalibrationWidget::bindTo(QObject *experiment, experimentCalibration *calibration,
                                     std::function<void()> afterwards)
{
    // A queued call stores copies of its arguments, so std::vector<int32> must be known to Qt's
    // meta-type system under that name.
    connect(this, SIGNAL(calibrationValue(int,std::vector<int32>,double)), experiment,
            SLOT(calibrationValue(int,std::vector<int32>,double)), Qt::QueuedConnection);
    // The experiment is the context object, yet the lambda uses this panel, so the panel must live
    // as long as the connection. A second bindTo() would run `afterwards` twice per calibration.
    connect(calibration, &experimentCalibration::finished, experiment,
            [this, afterwards = std::move(afterwards)](const QString &text) {
                finishCalibration(text);
                afterwards();
            });
}

void seniorCalibrationWidget::openForExperiment()
{
    open(uiZoomFactor > 1 ? QSize(1200, 750) : QSize(800, 500));
}

void seniorCalibrationWidget::calibrate(experimentCalibration &calibration, CommandChain &chain,
                                        const RealSensorInfo *sensor, const std::vector<int32> &ADList, double value)
{
    // A busy panel has one calibration on its way already.
    if (sensor && calibrateButton->isEnabled() && calibration.calibrate(chain, *sensor, ADList, value, 0.0))
        setButtonsEnabled(false);
}

void seniorCalibrationWidget::updataData(int index, std::vector<int32> ADList, double value)
{
    showReading(index, ADList, value, shownNumber(value, index == 0 ? m_choices.firstDecimals : m_choices.secondDecimals));
}

void seniorCalibrationWidget::followSensors(const std::optional<RealSensorInfo> &firstBefore,
                                            const std::optional<RealSensorInfo> &first,
                                            const std::optional<RealSensorInfo> &secondBefore,
                                            const std::optional<RealSensorInfo> &second)
{
    const auto changed = [](const std::optional<RealSensorInfo> &before, const std::optional<RealSensorInfo> &now) {
        // Equal has_value() on both sides makes now->varName valid whenever before is set. None to
        // none counts as unchanged, as does a sensor reported again with the same varName.
        return before.has_value() != now.has_value() || (before && before->varName != now->varName);
    };
    if (changed(firstBefore, first))
        forgetReading(0);
    if (changed(secondBefore, second))
        forgetReading(1);
}
