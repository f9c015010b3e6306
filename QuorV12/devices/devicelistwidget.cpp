/*
 * Lists the connected loggers, one row each, and keeps everything known about a logger as a dInfo
 * in its item's Qt::UserRole. The facade's status, parameter and firmware reports arrive queued
 * and are matched to a row by the logger's address. Status reports add and remove rows; the other
 * two only fill in details of a logger already listed. Changes to a listed logger go through
 * takeDetail(), which merges, stores and then announces them, and a click sends the stored record
 * on.
 */
#include "devicelistwidget.h"

#include "deviceslog.h"
#include "dialogs/accessiblewidgets.h"
#include "shell/base/sharedtables.h"

#include "Telvane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace {

// What a report tells of a logger replaces what was known; what it leaves
// empty stays (a status report carries none of the logger's own facts).
void keepKnown(DataLoggerDetail &kept, const DataLoggerDetail &fresh)
{
    // Goes through the fields by pointer to member. With "80" known for electricity, an empty
    // report leaves "80" and a report of "75" replaces it. A field added to DataLoggerDetail is
    // merged only if it is listed here.
    for (std::string DataLoggerDetail::*field :
         {&DataLoggerDetail::macAddress, &DataLoggerDetail::uniqueID, &DataLoggerDetail::hardwareVersion,
          &DataLoggerDetail::firmwareVersion, &DataLoggerDetail::electricity, &DataLoggerDetail::storageRemaining}) {
        if (!(fresh.*field).empty())
            kept.*field = fresh.*field;
    }
}

} // namespace

deviceListWidget::deviceListWidget(QWidget *parent) : QWidget(parent), m_list(new QListWidget)
{
    // The style sheet below selects the list by this name, so the two must be changed together.
    m_list->setObjectName(QStringLiteral("sensorInfo"));
    exposeRowWidgets(m_list);
    m_list->setStyleSheet(QStringLiteral(
        "QListWidget#sensorInfo::item:selected{background:#6584EC;color:white;border:none;}"
        "QListWidget#sensorInfo::item{background:#343E77;color:white;border:none;border-radius:10px;}"));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSpacing(10);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemClicked, this, &deviceListWidget::deviceInfoShow);
    Telvane *facade = Telvane::getDataLoggerCommunication();
    const bool connected =
        connect(facade, SIGNAL(updateDataLoggerStatus_SIGNAL(dInfo)), this, SLOT(updateDataLoggerStatus(dInfo)),
                Qt::QueuedConnection) &&
        connect(facade, SIGNAL(updateDataLoggerParameter_SIGNAL(dpInfo)), this,
                SLOT(updateDataLoggerParameter(dpInfo)), Qt::QueuedConnection) &&
        connect(facade, SIGNAL(updateDataLoggerFWVersion_SIGNAL(fwVersionInfo)), this,
                SLOT(updateDataLoggerFWVersion(fwVersionInfo)), Qt::QueuedConnection);
    if (!connected)
        qCWarning(lcDevices) << "deviceListWidget: the facade's reports are not connected";
}

// Compares the addresses exactly as text and returns -1 for a logger that is not listed.
int deviceListWidget::rowOf(const std::string &deviceMac) const
{
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->data(Qt::UserRole).value<dInfo>().deviceMac == deviceMac)
            return i;
    }
    return -1;
}

void deviceListWidget::updateDataLoggerStatus(dInfo dataLoggerInfo)
{
    // State 2 is the only one that keeps a logger in the list; every other state removes its row.
    if (dataLoggerInfo.connectState == 2)
        addOrUpdateDevice(dataLoggerInfo);
    else
        removeDevice(QString::fromStdString(dataLoggerInfo.deviceMac));
}

void deviceListWidget::updateDataLoggerParameter(dpInfo deviceParameter)
{
    const int row = rowOf(deviceParameter.dataLoggerInfo.deviceMac);
    // The report's own dataLoggerInfo serves only to find the row. The connection facts stay those
    // already stored, and a report for an unlisted logger is dropped.
    if (row >= 0)
        takeDetail(row, m_list->item(row)->data(Qt::UserRole).value<dInfo>(), deviceParameter.parameter);
}

void deviceListWidget::updateDataLoggerFWVersion(fwVersionInfo fwVersion)
{
    const int row = rowOf(fwVersion.dataLoggerInfo.deviceMac);
    if (row < 0)
        return;
    // All other fields of this detail stay empty, so merging it can change nothing but the
    // firmware version.
    DataLoggerDetail detail;
    detail.firmwareVersion = fwVersion.version;
    takeDetail(row, m_list->item(row)->data(Qt::UserRole).value<dInfo>(), detail);
}

void deviceListWidget::takeDetail(int row, const DataLoggerInfo &info, const DataLoggerDetail &detail)
{
    DataLoggerInfo updated = info;
    // The stored detail is put back before the merge; otherwise a status report with empty details
    // would wipe out the battery and memory texts received earlier.
    updated.detail = m_list->item(row)->data(Qt::UserRole).value<dInfo>().detail;
    keepKnown(updated.detail, detail);
    m_list->item(row)->setData(Qt::UserRole, QVariant::fromValue(updated));
    // Sent after the item is updated, so a receiver that asks the list gets the same data.
    emit deviceUpdated(updated);
}

void deviceListWidget::addOrUpdateDevice(const DataLoggerInfo &info)
{
    const int row = rowOf(info.deviceMac);
    // A repeated status report updates the stored record and leaves the row's widgets as they are.
    // Only a logger not yet listed goes on to get a new row, and deviceUpdated is not sent for it.
    if (row >= 0) {
        takeDetail(row, info, info.detail);
        return;
    }
    const QString name = QString::fromStdString(info.deviceName);
    qCDebug(lcDevices) << name;
    auto *widget = new QWidget;
    widget->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *label = new QLabel(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(QFont(uiFontFamily, 12));
    label->setStyleSheet(QStringLiteral("color:white;"));
    auto *arrow = new QToolButton;
    arrow->setIcon(QIcon(QStringLiteral(":/new/prefix1/icon/next.png")));
    arrow->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    // Mouse events pass through the arrow to what lies beneath, so pressing it counts as a click
    // on the row.
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow->setAccessibleName(name); // the logger whose details it opens
    auto *layout = new QHBoxLayout(widget);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label, 18);
    layout->addStretch(100);
    layout->addWidget(arrow, 6);
    layout->addStretch(3);
    auto *item = new QListWidgetItem(m_list);
    // A tenth of the widget's height: 60 pixels at a height of 600. resizeEvent() applies the same
    // rule to the existing rows.
    item->setSizeHint(QSize(0, height() / 10));
    item->setData(Qt::UserRole, QVariant::fromValue(info));
    setRowWidget(m_list, item, widget, name);
}

void deviceListWidget::removeDevice(const QString &deviceMac)
{
    const int row = rowOf(deviceMac.toStdString());
    // takeItem() hands ownership of the item to the caller, so it has to be deleted here.
    if (row >= 0)
        delete m_list->takeItem(row);
}

void deviceListWidget::deviceInfoShow(QListWidgetItem *item)
{
    if (item && item->data(Qt::UserRole).isValid())
        emit enterDeviceInfo(item->data(Qt::UserRole).value<dInfo>());
}

dInfo deviceListWidget::getCurrentDInfo() const
{
    const QListWidgetItem *item = m_list->currentItem();
    qCDebug(lcDevices) << "deviceListWidget::getCurrentDInfo:" << (item ? item->text() : QString());
    // Without a current row the caller gets a default dInfo, whose deviceMac is empty, and must be
    // ready for that.
    return item ? item->data(Qt::UserRole).value<dInfo>() : dInfo{};
}

void deviceListWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSizeHint(QSize(0, height() / 10));
}
