/*
 * Keeps the drop-down list's ticks and the sensor panels in step and turns live samples into panel
 * readings. A tick restores or removes a panel, and closing a panel clears its tick, both by the
 * same key. The sorted sensors fill the list, the panels and the pairing of position channels,
 * which showSample needs before it can show a position reading. Samples arrive only between the
 * show and hide events.
 */
#include "datawidget.h"

#include "datafilter.h"
#include "devices/sensorpanellist.h"

#include "dialogs/customdropdown/dropdownroles.h"
#include "dialogs/customdropdown/qcustomdropdownlist.h"
#include "dialogs/ptforpx.h"

#include "Telvane.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr uint32_t kPositionFirst = 174;
constexpr uint32_t kPositionSecond = 175;

// The two channels of one position sensor share logger and channel.
QString positionKey(const RealSensorInfo &sensor)
{
    return QStringLiteral("%1/%2").arg(QString::fromStdString(sensor.deviceMac)).arg(sensor.channel);
}

} // namespace

// Both widgets are created without a parent and become this widget's children, deleted with it,
// once the layouts take them.
dataWidget::dataWidget(QWidget *parent)
    : QWidget(parent), panelList(new sensorPanelList), dropDownList(new CustomDropDown::QCustomDropDownList(0))
{
    panelList->setObjectName(QStringLiteral("spList"));
    panelList->setFocusPolicy(Qt::NoFocus); // the panels' area, no command of its own
    panelList->setStyleSheet(QStringLiteral("#spList{border:none;background:transparent;}"));

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(dropDownList, 1);
    row->addStretch(7);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(PtForPx::ptToPxX(10), PtForPx::ptToPxY(10), PtForPx::ptToPxX(10), PtForPx::ptToPxY(10));
    layout->setSpacing(10);
    layout->addLayout(row, 1);
    layout->addWidget(panelList, 18);

    connect(panelList, &sensorPanelList::panelCloseNotify, this, &dataWidget::panelClose);
    // Queued, so panels are added or removed only after the list has finished the click that sent
    // the signal.
    connect(dropDownList, &CustomDropDown::QCustomDropDownList::popupItemcheckedStateSlot, this,
            &dataWidget::popupItemcheckedStateSlot, Qt::QueuedConnection);
}

void dataWidget::sensorSortMap(QMap<int, QMap<int, sensorView>> sortSensorMap)
{
    sensorList.clear();
    for (const QMap<int, sensorView> &inner : std::as_const(sortSensorMap)) {
        for (const sensorView &entry : inner) {
            sensorList.append(entry);
            const uint32_t id = entry.sensorInfo.sensorID;
            if (id != kPositionFirst && id != kPositionSecond)
                continue;
            // The pair is created by whichever channel comes first and completed by the other, so
            // their order in the map does not matter.
            QPair<QString, QString> &pair = positionPairs[positionKey(entry.sensorInfo)];
            (id == kPositionFirst ? pair.first : pair.second) = QString::fromStdString(entry.variableInfo.varName);
        }
    }
    dropDownList->setItems(sensorList);
    panelList->sensorSortMap(sensorList);
}

void dataWidget::popupItemcheckedStateSlot(QModelIndex index, bool state)
{
    const QString key = index.data(CustomDropDown::KeyRole).toString();
    if (state) {
        panelList->recoverPanel(key);
        dropDownList->refreshText();
    } else {
        panelList->removePanel(key);
    }
}

void dataWidget::panelClose(QString panelKey)
{
    dropDownList->setItemChecked(panelKey, false);
}

void dataWidget::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples)
            showSample(sample);
    }
}

void dataWidget::showSample(const dataLoggerDataInfo &sample)
{
    // A photogate reading counts only on its rising edge.
    if (sample.sensorID == 96 && !sample.valid)
        return;
    const QString key = QString::fromStdString(sample.vName);
    if (sample.sensorID == kPositionFirst || sample.sensorID == kPositionSecond) {
        // Only a first-channel sample draws. A second-channel value of 2.5 is just stored; when
        // the first channel then brings 1.0, both panels get 2.5 and 1.0. Until a second value has
        // been stored, nothing is shown.
        lastPositionValues.insert(key, sample.value);
        if (sample.sensorID != kPositionFirst)
            return;
        for (const QPair<QString, QString> &pair : std::as_const(positionPairs)) {
            if (pair.first != key || !lastPositionValues.contains(pair.second))
                continue;
            // Both panels show the pair: the second channel's last value, then this one.
            const double second = lastPositionValues.value(pair.second).toDouble();
            panelList->updatePanelValue(key, second, sample.value);
            panelList->updatePanelValue(pair.second, second, sample.value);
        }
        return;
    }
    QString extra;
    // Only the first extra value is looked at. A temperature text of "23.46" becomes a second line
    // reading (23.5℃).
    if ((sample.sensorID == 99 || sample.sensorID == 203) && !sample.extraValues.empty()
        && sample.extraValues.begin()->first == "temperature") {
        const double temperature = QString::fromStdString(sample.extraValues.begin()->second).toDouble();
        extra = QStringLiteral("\r\n(") + QString::number(temperature, 'f', 1) + tr("℃") + QStringLiteral(")");
    }
    panelList->updatePanelData(key, sample.value, extra);
}

void dataWidget::calibrationThermalRadiationSensorResult(CalibrationThermalRadiationSensorResult result)
{
    // A first result of 0 leaves the panel as it is.
    if (result.resultValue1 != 0)
        panelList->thermalRadiationResult(QString::fromStdString(result.sensorInfo.varName), QString());
}

void dataWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Both connections are unique, so repeated show events do not deliver a sample or a result
    // twice.
    dataFilter::connectLiveData(this, true);
    connect(Telvane::getDataLoggerCommunication(),
            SIGNAL(calibrationThermalRadiationSensorResult_SIGNAL(CalibrationThermalRadiationSensorResult)), this,
            SLOT(calibrationThermalRadiationSensorResult(CalibrationThermalRadiationSensorResult)),
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void dataWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only the live samples stop here; the calibration connection stays, and its results still
    // reach the panels while the view is hidden.
    dataFilter::connectLiveData(this, false);
}
