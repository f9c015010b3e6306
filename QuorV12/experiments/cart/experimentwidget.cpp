// The frame of a cart experiment window and the facade's reports turned into
// the experiment's virtual operations.

#include "experimentwidget.h"

#include "cartpicture.h"
#include "qanimationstackedwidget.h"
#include "titlewidget.h"

#include "acquisition/loggerloss.h"
#include "dialogs/loadingoverlay.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimenttitlebar.h"
#include "shell/base/delaycall.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/logcategories.h"
#include "shell/base/queuedconnections.h"

#include "Telvane.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// A logger whose name holds none of the model codes in isCartLogger still counts as a cart when
// its deviceType equals this value.
constexpr int kCartFamily = 14;
// updateDataLoggerStatus takes any other connectState as a disconnect, in-between states included.
constexpr int kConnected = 2;
constexpr int kPositionSensor = 117;

// A cart logger by the model code in its name, else by its family id.
bool isCartLogger(const DataLoggerInfo &info)
{
    // The codes are looked for anywhere in the name and with case respected, so "QF310-07" matches
    // and "qf310" falls through to the family test.
    static const char *const codes[] = {"QF310", "QF311", "LMV310", "LMV311"};
    for (const char *code : codes)
        if (info.deviceName.find(code) != std::string::npos)
            return true;
    return info.deviceType == kCartFamily;
}

// A linear search, because the maps are not keyed by variable name. updateDataLoggerSensorInfo
// calls it in both directions, to find the names that went and the names that are new.
bool holdsName(const std::map<int, RealSensorInfo> &sensors, const std::string &varName)
{
    for (const auto &[key, sensor] : sensors)
        if (sensor.varName == varName)
            return true;
    return false;
}

} // namespace

experimentWidget::experimentWidget(int experimentID, QWidget *parent) : QWidget(parent), m_experimentId(experimentID)
{
    setMinimumSize(1024, 768);
    setFocusPolicy(Qt::StrongFocus);
    setWindowIcon(QIcon(QStringLiteral(":/new/movira/icon_Orv")));
    qCDebug(lcQuorExperiments) << "windowFlags" << windowFlags();
    setWindowModality(Qt::NonModal);
    // Closing destroys the object, so the window has to live on the heap and no pointer to it may
    // be used after close() has taken effect.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("动力学实验系统"));

    titleBar = new titleWidget(this);
    mainLayout = new QVBoxLayout(this);
    contentWidget = new QWidget(this);
    bottomBar = new QWidget(this);
    // With the Ignored policy the parts' size hints do not count, and the stretch factors 1:7:1
    // given below decide the heights alone. At the minimum height of 768 that makes about 85, 597
    // and 85 pixels.
    for (QWidget *part : {static_cast<QWidget *>(titleBar), contentWidget, bottomBar})
        part->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // A style sheet without a selector also reaches the child widgets, so a child that needs
    // another background has to set its own, as logoLabel does.
    bottomBar->setStyleSheet(QStringLiteral("background-color:#146699"));
    contentWidget->setStyleSheet(QStringLiteral("background-color:#1E7CB7"));

    logoLabel = new QLabel(bottomBar);
    logoLabel->setStyleSheet(QStringLiteral("background-color:rgba(255,255,255,0)"));
    logoLabel->setMaximumSize(280, 50);
    logoLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    logoLabel->setAlignment(Qt::AlignLeft);
    logoLabel->setPixmap(QPixmap(QStringLiteral(":/new/movira/sensorCartAPP_Orv")));
    logoLabel->setScaledContents(true);

    bottomStack = new QAnimationStackedWidget(bottomBar);
    auto *bottomLayout = new QHBoxLayout(bottomBar);
    // The logo and the button stack share the width 2 to 11, but the logo stops growing at its
    // maximum of 280 pixels and the stack takes the rest.
    bottomLayout->addWidget(logoLabel, 2);
    bottomLayout->addWidget(bottomStack, 11);
    bottomLayout->setContentsMargins(10, 0, 0, 0);
    bottomLayout->setSpacing(0);

    mainLayout->addWidget(titleBar, 1);
    mainLayout->addWidget(contentWidget, 7);
    mainLayout->addWidget(bottomBar, 1);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    experimentTitle = experimentTitles().value(experimentID);
    experimentSubTitle = experimentPurposes().value(experimentID);
    titleBar->setTitle(experimentTitle);
    titleBar->setSubTitle(experimentSubTitle);

    connect(titleBar->minButton(), &QToolButton::clicked, this, &experimentWidget::minButtonClicked);
    connect(titleBar->bthButton(), &QToolButton::clicked, this, &experimentWidget::bthButtonClicked);
    connect(titleBar->saveButton(), &QToolButton::clicked, this, &experimentWidget::saveButtonClicked);

    communication = Telvane::getDataLoggerCommunication();
    // The refresh ends in virtual calls such as sensorCon, which is pure here. While this
    // constructor runs the derived part does not exist yet, so the refresh has to wait until the
    // experiment is fully built.
    delayCall(this, 500, [this] { refreshConnectedDevices(); });
    connectFacade();

    loadingOverlay = new LoadingOverlay(this, tr("校准中..."));
    m_zeroCalibration = new experimentCalibration(this);
    connect(m_zeroCalibration, &experimentCalibration::finished, this, &experimentWidget::zeroCalibrationEnded);
}

experimentWidget::~experimentWidget() = default;

void experimentWidget::connectFacade()
{
    // SIGNAL and SLOT signatures are compared as text at run time. int32 has to stay spelled as in
    // the slot declarations: writing int instead would still compile, but the connection would not
    // be made.
    connectQueued(communication, this,
                  {
                      {SIGNAL(updateDataLoggerStatus_SIGNAL(dInfo)), SLOT(updateDataLoggerStatus(dInfo))},
                      {SIGNAL(updateDataLoggerSensorInfo_SIGNAL(std::map<int32,RealSensorInfo>)),
                       SLOT(updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo>))},
                      {SIGNAL(updateDataLoggerData_SIGNAL(std::map<int32,std::vector<dataLoggerDataInfo>>)),
                       SLOT(updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>>))},
                      {SIGNAL(updateDataLoggerAttachmentConfigure_SIGNAL(std::vector<attachmentConfigure>)),
                       SLOT(updateDataLoggerAttachmentConfigure(std::vector<attachmentConfigure>))},
                  },
                  lcQuorExperiments);
    // The run's points are saved with the window's picture, as its save button saves them.
    watchExperimentRuns(communication, this, [this] { return saveScreen(); });
}

void experimentWidget::stopRunOnLoggerLoss(std::function<bool()> running, std::function<void()> stop)
{
    // The stop callback takes no argument, so the wrapper drops the loss report and every reported
    // loss ends the run in the same way.
    new loggerLossWatch(this, std::move(running), [stop = std::move(stop)](const loggerLoss &) { stop(); });
}

void experimentWidget::setLogoVisible(bool visible)
{
    logoLabel->setVisible(visible);
}

void experimentWidget::refreshConnectedDevices()
{
    // Loggers come before sensors, so an experiment hears onDeviceConnect for a cart before
    // sensorCon for its sensors. If a sensor report came earlier, the names already held are not
    // announced a second time.
    takeConnectedDevices();
    updateDataLoggerSensorInfo(communication->getCurrentAllSensorInfo());
}

void experimentWidget::takeConnectedDevices()
{
    // Set before the loop, so a sensor report handled from now on does not fetch the loggers
    // again. The refresh itself does not test the flag, so a logger can be reported twice.
    m_devicesTaken = true;
    for (const DataLoggerInfo &info : communication->getCurrentConnectDevice())
        updateDataLoggerStatus(info);
}

void experimentWidget::showConnection(bool connected)
{
    showLoggerLink(titleBar->bthButton(), connected,
                   {QStringLiteral(":/new/movira/ble_pressed"), QStringLiteral(":/new/movira/ble_normal")}, setPicture);
    // isConnect comes here too without touching connectedDevices, so the state it sets lasts only
    // until the next cart status report works it out again from the set.
    deviceConnected = connected;
}

void experimentWidget::updateDataLoggerStatus(dInfo dataLoggerInfo)
{
    qCDebug(lcQuorExperiments) << "updateDataLoggerStatus:" << dataLoggerInfo.deviceName.c_str();
    // Loggers of other kinds change neither the set nor the connection picture.
    if (!isCartLogger(dataLoggerInfo))
        return;
    const QString address = QString::fromStdString(dataLoggerInfo.deviceMac);
    const QString name = QString::fromStdString(dataLoggerInfo.deviceName);
    if (dataLoggerInfo.connectState == kConnected) {
        // Repeated reports of a connected logger skip this block, so its accessory is announced
        // and queried once per connection.
        if (!connectedDevices.contains(address)) {
            connectedDevices.insert(address);
            const bool attached = !dataLoggerInfo.attachmentParameterList.empty();
            qCDebug(lcQuorExperiments) << "dataLoggerInfo.attachmentParameterList:"
                            << dataLoggerInfo.attachmentParameterList.size();
            accessoryConnectionStatus(address, attached);
            if (attached) {
                // The address is captured by value because the lambda runs after this call has
                // returned. The configuration reaches the experiment later, through
                // updateDataLoggerAttachmentConfigure.
                delayCall(this, 10, [this, address] {
                    communication->getAttachmentOperatingStatus(address.toStdString());
                    qCDebug(lcQuorExperiments) << "getAttachmentConfigure";
                    communication->getAttachmentConfigure("");
                });
            }
        }
        // Outside the first-time test above, so it runs for every connected report. Overrides of
        // onDeviceConnect must bear being called repeatedly for the same logger.
        onDeviceConnect(address, name);
    } else {
        // Removing an address that is not in the set does nothing, yet the experiment is still
        // told of the disconnect.
        connectedDevices.remove(address);
        onDeviceDisConnect(address, name);
    }
    // Judged by the whole set: when one of two carts leaves, the other keeps the window connected.
    showConnection(!connectedDevices.isEmpty());
}

void experimentWidget::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    qCDebug(lcQuorExperiments) << "updateDataLoggerSensorInfo:" << rsInfoMap.size();
    // A report before the refresh (the loggers' smoothing switched off as the
    // window shows changes it) brings the sensors of carts connected before
    // the window opened: their loggers come first, as the refresh would
    // bring them, so a window holding a cart's sensors knows the cart (a
    // Start then is not refused for want of a logger).
    if (!m_devicesTaken)
        takeConnectedDevices();
    // The window is told with the new sensors held already, so that what a
    // new sensor sets off (a range switch) finds it.
    const std::map<int32, RealSensorInfo> previous = std::exchange(sensorInfoMap, rsInfoMap);
    // Told apart by variable name alone; a name is counted once.
    QSet<QString> gone;
    // Departures are told before arrivals. If x and v were held and the report brings v and a, x
    // goes to sensorDis, then a to sensorCon, and v causes no call.
    for (const auto &[key, sensor] : previous) {
        const QString name = QString::fromStdString(sensor.varName);
        if (!holdsName(rsInfoMap, sensor.varName) && !gone.contains(name)) {
            gone.insert(name);
            qCDebug(lcQuorExperiments) << "sensorDis:" << name;
            sensorDis(name);
        }
    }
    QSet<QString> arrived;
    // Where several entries share a name, the one with the lowest key is announced. A sensor that
    // keeps its name but changes channel or unit causes no call, though sensorInfoMap already
    // holds its new entry.
    for (const auto &[key, sensor] : rsInfoMap) {
        const QString name = QString::fromStdString(sensor.varName);
        if (!holdsName(previous, sensor.varName) && !arrived.contains(name)) {
            arrived.insert(name);
            sensorCon(QString::fromStdString(sensor.deviceMac), qulonglong(sensor.sensorID), sensor.channel,
                      int(sensor.virtualChannel), name, QString::fromStdString(sensor.unit));
        }
    }
}

void experimentWidget::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    qCDebug(lcQuorExperiments) << "updateDataLoggerData";
    // Samples that arrive while the window is hidden are dropped, not kept for later.
    if (isHidden())
        return;
    for (const auto &[key, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples) {
            const QString name = QString::fromStdString(sample.vName);
            qCDebug(lcQuorExperiments) << "updateDataLoggerData collectMode:" << collectMode << ",variableName:" << name
                            << ",index:" << sample.pointIndex;
            double value = sample.value;
            // The sample's virtual channel serves as the key into sensorInfoMap. Position values
            // in cm become metres, so 45 is passed on as 0.45; a sample without a known sensor
            // keeps its value.
            const auto sensor = sensorInfoMap.find(sample.virtualChannel);
            if (sensor != sensorInfoMap.end() && sensor->second.sensorID == kPositionSensor
                && sensor->second.unit == "cm")
                value /= 100;
            // Live samples carry the first entry of valueList, or 0 when the list is empty. Run
            // samples carry their point index as the key, which is a count and not a time. In any
            // other mode the sample goes nowhere.
            if (collectMode == 1)
                singleData(name, value, sample.valueList.empty() ? 0 : sample.valueList.front());
            else if (collectMode == 0)
                continuouslyCollectData(name, double(sample.pointIndex), value);
        }
    }
}

void experimentWidget::updateDataLoggerAttachmentConfigure(std::vector<attachmentConfigure> attachmentConfigureList)
{
    onAttachmentConfigure(std::move(attachmentConfigureList));
}

void experimentWidget::accessoryConnectionStatus(QString deviceMac, bool state)
{
    onAccessoryConnectionStatus(deviceMac, state);
}

void experimentWidget::isConnect(bool b)
{
    showConnection(b);
}

void experimentWidget::deviceConnect(QString deviceMac, QString name)
{
    deviceConnected = true;
    onDeviceConnect(deviceMac, name);
}

void experimentWidget::deviceDisConnect(QString deviceMac, QString name)
{
    onDeviceDisConnect(deviceMac, name);
}

// Empty defaults, so an experiment overrides only the reports it needs, unlike the pure virtual
// sensor and data operations.
void experimentWidget::onDeviceConnect(QString, QString) {}
void experimentWidget::onDeviceDisConnect(QString, QString) {}
void experimentWidget::onAccessoryConnectionStatus(QString, bool) {}
void experimentWidget::onAttachmentConfigure(std::vector<attachmentConfigure>) {}

bool experimentWidget::confirmClearData()
{
    QMessageBox box(QMessageBox::Question, tr("提示"), tr("是否清除所有数据"));
    box.setObjectName(QStringLiteral("cartClearDataBox"));
    QPushButton *cancel = box.addButton(tr("取消"), QMessageBox::NoRole);
    box.addButton(tr("确定"), QMessageBox::YesRole);
    // Escape or closing the box then counts as the cancel button, so the function returns false
    // and the data stay.
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() != cancel;
}

void experimentWidget::minButtonClicked()
{
    qCDebug(lcQuorExperiments) << "minButtonClicked";
    firstShow = true;
    // The button closes the window instead of minimising it: closeEvent runs, and the window is
    // then deleted.
    close();
}

void experimentWidget::bthButtonClicked() {}
void experimentWidget::pdfButtonClicked() {}

void experimentWidget::closeEvent(QCloseEvent *event)
{
    // A run or a trailer the window started does not outlive it: the
    // loggers stay stopped.
    if (m_recording) {
        // Sent only for a recording run; closing during the live display sends no stop from here.
        communication->stopCollect("");
        experimentRunEnds(this);
    }
    // The set is emptied first and the loop walks the part taken out, so changes to
    // m_runningTrailers made during the calls cannot disturb the iteration.
    for (const QString &logger : std::exchange(m_runningTrailers, {}))
        setAttachmentOperatingStatus(logger, 0);
    event->accept();
    // Emitted while the window still exists, since the deletion follows the close event; directly
    // connected receivers can still read from it.
    emit windowClosed();
}
