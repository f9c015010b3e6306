/*
 * Turns status reports of Bluetooth loggers into rows of the device tree and row clicks into link
 * commands. updateDataLoggerStatus() keeps ConnectedRole on the row, and loggerRowClicked() reads
 * that role to choose between connecting and disconnecting. Work that needs pauses is split with
 * delayCall(), so methods return before their later commands have gone out. The sensors last
 * remembered in m_previousSensors tell runCartStep() which addresses have a cart, both before a
 * collection restart and when the parameters are sent on request.
 */
#include "bluetoothdevicelistview.h"

#include "acquisition/customvariablebox.h"
#include "devicelooks.h"
#include "deviceslog.h"

#include "dialogs/treewidgetex/qtreewidgetex.h"
#include "dialogs/treewidgetex/treeroles.h"
#include "shell/base/delaycall.h"
#include "shell/base/themecolors.h"

#include "Telvane.h"

#include <QLocale>
#include <QStandardItem>

using namespace TreeWidgetEx;

namespace {

constexpr int cartModelId = 14;
constexpr int attachmentWaitMs = 300;
constexpr int disconnectDelayMs = 300;

deviceListView::Traits bluetoothTraits()
{
    return {{CONNECTTYPE_BLE, CONNECTTYPE_BLUETOOTH_SPP}, 50, true, false, true};
}

QPixmap iconOf(const QString &path)
{
    return QPixmap(path);
}

} // namespace

bluetoothDeviceListView::bluetoothDeviceListView(QWidget *parent)
    : deviceListView(QStringLiteral("bluetoothDeviceListView"), bluetoothTraits(), parent)
{
    // The connection is made by name and checked at run time, hence the warning. Being queued,
    // refurbish() runs after the tree's own handler has returned and may then remove rows.
    connectOrWarn(connect(tree(), SIGNAL(refurbish()), this, SLOT(refurbish()), Qt::QueuedConnection), "refurbish");
}

void bluetoothDeviceListView::varSetClick()
{
    customVariableDialog()->resize(1000, 800);
    customVariableDialog()->show();
}

void bluetoothDeviceListView::refurbish()
{
    // The scan stops before the disconnected rows go, so the list is emptied between two scans;
    // the new scan starts 10 ms later and lists the loggers again.
    m_facade->stopScanDevice();
    tree()->removeDisconnectedDevices();
    tree()->setRefreshing(true);
    delayCall(this, 10, [this] { m_facade->startScanDevice(); });
}

void bluetoothDeviceListView::stopRefurbish()
{
    m_facade->stopScanDevice();
    tree()->setRefreshing(false);
}

void bluetoothDeviceListView::updateDataLoggerStatus(dInfo dataLoggerInfo)
{
    qCDebug(lcDevices) << "updateDataLoggerStatus1";
    // A report of another connection type creates no row and forgets the remembered sensors, after
    // which runCartStep() finds no cart.
    if (!ownsConnectType(dataLoggerInfo.connectType)) {
        m_previousSensors.clear();
        return;
    }
    const QString address = QString::fromStdString(dataLoggerInfo.deviceMac);
    const QString name = QString::fromStdString(dataLoggerInfo.deviceName);
    QStandardItem *row = loggerRow(address);
    // Taken before a row may be added: a row that was there already can have a running pulse and a
    // colour to give back, a new one has neither.
    const bool existed = row;
    if (row) {
        row->setText(name);
    } else {
        row = tree()->addDeviceItem(name, address);
        row->setData(QVariant::fromValue(dataLoggerInfo), LoggerRole);
        row->setData(iconOf(advertisedNameIcon(m_facade->getRealBluetoothName(address)).icon), IconRole);
    }
    showConnectedCount(QLocale::system().toString(m_facade->getCurrentConnectDevice().size()));

    // Any state but 2 counts as not connected. The button is enabled again here, so after a failed
    // attempt the row can be clicked once more. The return comes before LoggerRole is written, so
    // an existing row keeps its stored record.
    if (dataLoggerInfo.connectState != 2) {
        row->setData(false, ConnectedRole);
        row->setData(true, ButtonEnabledRole);
        row->setBackground(themeColor(4));
        if (existed) {
            tree()->stopButtonPulse(address);
            releaseColour(row);
            refurbishSoon();
        }
        return;
    }
    // Repeated reports of a connected logger do not start the commands again: the states 2, 2, 0,
    // 2 run the sequence at the first and at the fourth report.
    if (!row->data(ConnectedRole).toBool()) {
        qCDebug(lcDevices) << "已连接设备:" << name;
        row->setData(true, ConnectedRole);
        row->setData(true, ButtonEnabledRole);
        tree()->stopButtonPulse(address);
        row->setBackground(themeColor(3));
        runStartupSequence(address, {
            {0, [](Telvane *f, const std::string &mac) { f->stopCollect(mac); }},
            {200, [](Telvane *f, const std::string &mac) { f->setFrequency(mac, 200.0); }},
            {500, [](Telvane *f, const std::string &mac) { f->getSensorInfo(mac); }},
            {800, [](Telvane *f, const std::string &mac) { f->getFWVersion(mac); }},
            {1100, [](Telvane *f, const std::string &mac) { f->getDeviceInfo(mac); }},
            {1400, [](Telvane *f, const std::string &mac) { f->getDataLoggerOccupationMode(mac); }},
        });
    }
    // A row added in this call already holds this report, so both types are equal for it and the
    // missing accent colour is what gets it coloured below.
    const int reported = int(dataLoggerInfo.deviceType);
    const int stored = int(row->data(LoggerRole).value<dInfo>().deviceType);
    // A report without a model id does not overwrite a known logger.
    if (reported == 0 && stored != 0)
        return;
    if (reported != stored || !row->data(AccentColorRole).value<QColor>().isValid())
        colourLogger(row, reported);
    row->setData(QVariant::fromValue(dataLoggerInfo), LoggerRole);
    // The icon of a recognised advertised name wins; otherwise the reported type picks the
    // family's icon.
    const advertisedNameLook look = advertisedNameIcon(m_facade->getRealBluetoothName(address));
    row->setData(iconOf(look.recognised ? look.icon : familyIcon(loggerFamily(reported))), IconRole);
    tree()->sortConnectedFirst();
    qCDebug(lcDevices) << "updateDataLoggerStatus2";
}

void bluetoothDeviceListView::loggerRowClicked(QStandardItem *row)
{
    const QString address = row->data(KeyRole).toString();
    // Collecting is stopped first and the link closed 300 ms later. The lambda holds the address
    // instead of the row, which may be gone by then.
    if (row->data(ConnectedRole).toBool()) {
        m_facade->stopCollect(address.toStdString());
        delayCall(this, disconnectDelayMs, [this, address] { m_facade->disConnectDevice(address); });
        return;
    }
    // The button stays disabled and pulsing until updateDataLoggerStatus() hears of this address
    // again, which keeps a second click from asking for the same connection.
    row->setData(false, ButtonEnabledRole);
    tree()->startButtonPulse(address);
    m_facade->connectDevice(address);
}

void bluetoothDeviceListView::onSensorReport()
{
    qCDebug(lcDevices) << "unit Test updateDataLoggerSensorInfo1";
}

void bluetoothDeviceListView::onRebuild()
{
    qCDebug(lcDevices) << "bluetoothDeviceListView::timerEvent";
}

void bluetoothDeviceListView::restartCollection()
{
    m_facade->stopCollect(std::string());
    delayCall(this, 200, [this] {
        const int carts = runCartStep();
        // Two carts give 2 * 300 + 500 = 1100 ms: their records go out at 600 ms and collecting
        // starts 500 ms after that. Without a cart the wait is 300 ms.
        const int delay = carts * attachmentWaitMs + (carts > 0 ? 500 : 300);
        qCDebug(lcDevices) << "isSendStart stopCollect:" << delay;
        delayCall(this, delay, [this] { m_facade->startContinuouslyCollect({}); });
    });
}

bool bluetoothDeviceListView::setVuvedCarParameter()
{
    // The answer comes at once, while the requests and records are still waiting for their turn.
    return runCartStep() > 0;
}

// Builds one record per logger address, so sensors sharing an address fill the same record and
// count once in the result.
int bluetoothDeviceListView::runCartStep()
{
    // A copy: a rebuild may replace the map while the step waits.
    const std::map<int, RealSensorInfo> sensors = m_previousSensors;
    std::map<std::string, SMARTCARPARAMETER> records;
    QList<std::string> asked;
    for (const auto &[key, sensor] : sensors) {
        if (sensor.deviceID != cartModelId)
            continue;
        auto record = records.find(sensor.deviceMac);
        if (record == records.end()) {
            SMARTCARPARAMETER fresh;
            fresh.deviceMac = sensor.deviceMac;
            fresh.parameters = {0, 0, 2, 0, 0, 0, 0x7F, 0};
            record = records.emplace(sensor.deviceMac, fresh).first;
        }
        if (!asked.contains(sensor.deviceMac))
            asked.append(sensor.deviceMac);
        // Channels 9 to 15 set bits 1 to 7 of the last byte, while 8 and 16 share bit 0: channels
        // 9 and 16 together give 0x02 | 0x01 = 0x03. Other channels set no bit, but their record
        // is still sent.
        if (sensor.channel >= 9 && sensor.channel <= 15)
            record->second.parameters[7] |= 1 << (sensor.channel - 8);
        else if (sensor.channel == 8 || sensor.channel == 16)
            record->second.parameters[7] |= 1;
    }
    for (int i = 0; i < asked.size(); ++i) {
        delayCall(this, i * attachmentWaitMs, [this, mac = asked.at(i)] {
            qCDebug(lcDevices) << "dataLoggerComm getAttachmentInfo";
            m_facade->getAttachmentInfo(mac);
        });
    }
    // The records follow one slot after the last request: three addresses are asked at 0, 300 and
    // 600 ms and the records leave at 900 ms. The map is captured by value because this method has
    // returned by then.
    delayCall(this, int(asked.size()) * attachmentWaitMs, [this, records] {
        for (const auto &[mac, record] : records)
            m_facade->setVuvedCartAcquisitionParameter(record);
    });
    return int(records.size());
}
