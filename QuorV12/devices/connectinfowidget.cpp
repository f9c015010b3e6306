/*
 * Leads through a stack of pages, from the logger list at index 0 over the information page at 1
 * and the offline experiments at 2 to a document viewer at 3. The first three live as long as the
 * widget, while the viewer is made for a document and deleted on the way back. Signals of the
 * pages move forward, sensorBack() moves one index down. A document is read in the background with
 * m_reading as the one pending read.
 */
#include "connectinfowidget.h"

#include "browse/document/documentfile.h"
#include "collection/document/experimentdocumentfile.h"
#include "browse/document/offlineexpview.h"
#include "deviceinfowidget.h"
#include "devicelistwidget.h"
#include "deviceslog.h"
#include "dialogs/backgroundwork.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/pagetitlestrip.h"
#include "outlinewidget.h"
#include "shell/base/sharedtables.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

connectInfoWidget::connectInfoWidget(QWidget *parent)
    : QWidget(parent),
      m_deviceList(new deviceListWidget),
      m_deviceInfo(new deviceInfoWidget),
      m_offlineList(new outLineWidget(this)),
      m_stack(new QStackedWidget),
      m_backButton(new QToolButton)
{
    QLabel *title = makePageTitleStrip(tr("已连接设备信息"), m_backButton);

    auto *body = new QWidget;
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet(QStringLiteral("background-color:#343E77;"));
    m_stack->setStyleSheet(QStringLiteral("background-color:#20264A;"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(m_stack);
    // The order of these three calls fixes the indexes that the slots and sensorBack() use as
    // numbers.
    m_stack->addWidget(m_deviceList);
    m_stack->addWidget(m_deviceInfo);
    m_stack->addWidget(m_offlineList);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title, 99);
    layout->addWidget(body, 1402);

    // Queued, so the page changes after the emitting page has finished its own handler.
    connect(m_deviceList, &deviceListWidget::enterDeviceInfo, this, &connectInfoWidget::enterDeviceInfo,
            Qt::QueuedConnection);
    connect(m_deviceInfo, &deviceInfoWidget::enterDeviceinfo2, this, &connectInfoWidget::enterDeviceinfo2,
            Qt::QueuedConnection);
    connect(m_offlineList, &outLineWidget::openOffLineExp, this, &connectInfoWidget::openOffLineExp,
            Qt::QueuedConnection);
    connect(m_backButton, &QToolButton::clicked, this, &connectInfoWidget::sensorBack);
    // What the logger reports of itself after its page was opened shows at once.
    connect(m_deviceList, &deviceListWidget::deviceUpdated, this, [this](const dInfo &info) {
        // Reports of other loggers arrive here as well; without the address check they would
        // replace the shown one.
        if (m_stack->currentWidget() == m_deviceInfo && info.deviceMac == m_shownDevice)
            m_deviceInfo->showDeviceInfo(info);
    });
}

void connectInfoWidget::enterDeviceInfo(dInfo dataLoggerInfo)
{
    m_stack->setCurrentIndex(1);
    m_backButton->show();
    m_shownDevice = dataLoggerInfo.deviceMac;
    m_deviceInfo->showDeviceInfo(dataLoggerInfo);
}

void connectInfoWidget::enterDeviceinfo2()
{
    // The page gets its logger before the two loads are started.
    m_offlineList->currentLogger = m_deviceList->getCurrentDInfo();
    m_offlineList->refreshLocalDocuments();
    m_offlineList->readDeviceExperiments();
    m_stack->setCurrentIndex(2);
    m_backButton->show();
}

void connectInfoWidget::openOffLineExp(QString fileName)
{
    // Read off the window's thread (a long run's document takes seconds);
    // an open still being read is dropped.
    delete m_reading;
    m_reading = offThread<DocumentReading>(
        this, [fileName] { return readExperimentDocument(fileName); },
        [this, fileName](const DocumentReading &reading) {
            // Cleared first, so isOpening() is already false while the result or a message is
            // shown, and sensorBack() has nothing left to delete.
            m_reading = nullptr;
            showOffLineExp(fileName, reading);
        });
}

void connectInfoWidget::showOffLineExp(const QString &fileName, const DocumentReading &reading)
{
    const QString message = documentReadingText(fileName, reading);
    // Without a document the current page and an older viewer stay as they are.
    if (!reading.document) {
        qCDebug(lcDevices) << "File open error" << message;
        MyMessageBox::exec(this, tr("提示"), message);
        return;
    }
    qCDebug(lcDevices) << "File open!";
    // Deleting the old viewer also takes it off the stack, so the new one gets index 3 again, the
    // index sensorBack() tests.
    delete m_viewer;
    m_viewer = new offLineExpView;
    m_stack->addWidget(m_viewer);
    m_viewer->loadDocument(*reading.document);
    m_stack->setCurrentWidget(m_viewer);
    m_backButton->show();
    for (const DocumentFault &fault : reading.faults)
        qCDebug(lcDevices) << "left out of" << fileName << fault.text();
    if (!message.isEmpty())
        MyMessageBox::exec(this, tr("提示"), message);
}

void connectInfoWidget::sensorBack()
{
    // A document still being read opens nothing once the user went back.
    delete m_reading;
    m_reading = nullptr;
    // Read before the viewer is removed, since the removal changes the current index.
    const int index = m_stack->currentIndex();
    if (index < 0)
        return;
    if (index == 3 && m_viewer) {
        m_stack->removeWidget(m_viewer);
        delete m_viewer;
        m_viewer = nullptr;
    }
    // One step back from the page just left: 3 to 2, 2 to 1, 1 to 0, and 0 stays 0.
    m_stack->setCurrentIndex(index - 1 < 0 ? 0 : index - 1);
    // The index is still that of the page left, so the button disappears on reaching the list.
    if (index <= 1)
        m_backButton->hide();
}
