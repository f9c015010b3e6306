#include "usbdevicelistview.h"

#include "acquisition/customvariablebox.h"
#include "devicelooks.h"

#include "dialogs/treewidgetex/qtreewidgetex.h"
#include "dialogs/screenfit.h"
#include "dialogs/treewidgetex/treeroles.h"
#include "shell/base/delaycall.h"
#include "shell/base/localehelpers.h"
#include "shell/base/themecolors.h"

#include "Telvane.h"

#include <QStandardItem>

using namespace TreeWidgetEx;

namespace {

// Cleared when a logger's name changes.
constexpr int nameStampRole = Qt::UserRole + 15;

deviceListView::Traits usbTraits()
{
    return {{CONNECTTYPE_USB, CONNECTTYPE_SERIAL}, 10, false, true, false};
}

} // namespace

usbDeviceListView::usbDeviceListView(QWidget *parent)
    : deviceListView(QStringLiteral("usbDeviceListView"), usbTraits(), parent)
{
    tree()->setRefreshHidden(true);
    connectOrWarn(connect(m_facade, SIGNAL(dataLoggerOccupyResult_SIGNAL(QString)), this,
                          SLOT(dataLoggerOccupyResult(QString)), Qt::QueuedConnection),
                  "dataLoggerOccupyResult_SIGNAL");
    loadSkin();
}

void usbDeviceListView::varSetClick()
{
    QWidget *dialog = customVariableDialog();
    placeOverWindow(dialog, window());
    dialog->show();
}

void usbDeviceListView::refurbish()
{
    tree()->removeDisconnectedDevices();
}

void usbDeviceListView::dataLoggerOccupyResult(QString) {}

void usbDeviceListView::updateDataLoggerStatus(dInfo dataLoggerInfo)
{
    if (!ownsConnectType(dataLoggerInfo.connectType)) {
        m_previousSensors.clear();
        return;
    }
    const QString address = QString::fromStdString(dataLoggerInfo.deviceMac);
    const QString name = QString::fromStdString(dataLoggerInfo.deviceName);
    QStandardItem *row = loggerRow(address);
    const bool existed = row;
    // A wired logger that is not connected cannot be connected from here: a
    // late report of one that went away lists no row again.
    if (!row && dataLoggerInfo.connectState != 2)
        return;
    if (row) {
        if (row->text() != name)
            row->setData(QVariant(), nameStampRole);
        row->setText(name);
    } else {
        row = tree()->addDeviceItem(name, address);
        row->setData(QVariant::fromValue(dataLoggerInfo), LoggerRole);
    }
    showConnectedCount(QString::number(m_facade->getCurrentConnectDevice().size()));

    if (dataLoggerInfo.connectState != 2) {
        row->setData(false, ConnectedRole);
        row->setBackground(themeColor(4));
        if (existed) {
            releaseColour(row);
            refurbishSoon();
        }
        return;
    }
    if (!row->data(ConnectedRole).toBool()) {
        row->setData(true, ConnectedRole);
        row->setBackground(themeColor(3));
        runStartupSequence(address, {
            {0, [](Telvane *f, const std::string &mac) { f->stopCollect(mac); }},
            {500, [](Telvane *f, const std::string &mac) { f->setFrequency(mac, 200.0); }},
            {1000, [](Telvane *f, const std::string &mac) { f->getSensorInfo(mac); }},
            {1300, [](Telvane *f, const std::string &mac) {
                 f->getDeviceInfo(mac);
                 f->getDataLoggerOccupationMode(mac);
             }},
            {1500, [](Telvane *f, const std::string &mac) { f->getFWVersion(mac); }},
        });
    }
    const int reported = int(dataLoggerInfo.deviceType);
    const int stored = int(row->data(LoggerRole).value<dInfo>().deviceType);
    if (!existed || reported != stored || !row->data(AccentColorRole).value<QColor>().isValid())
        colourLogger(row, reported);
    row->setData(QVariant::fromValue(dataLoggerInfo), LoggerRole);
    row->setData(QPixmap(familyIcon(loggerFamily(reported))), IconRole);
    tree()->sortConnectedFirst();
}

void usbDeviceListView::restartCollection()
{
    m_facade->stopCollect(std::string());
    delayCall(this, 500, [this] { m_facade->startContinuouslyCollect({}); });
}
