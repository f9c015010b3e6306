/*
 * Carries calls between the program and its web pages in both directions. Calls to a page pass
 * through send(), which emits them at once when the page's dispatcher is connected and otherwise
 * queues them until dispatcherReady(). Calls from a page arrive at the slots of the bridge
 * subclasses, which hand them unchanged to the owning widget. attachPageBridge() joins a bridge to
 * a page and has to come before the page's load, so that the start of that load is noticed.
 */
#include "pagebridges.h"

#include "gdmconfigwidget.h"
#include "qwebexperimentview.h"
#include "web/bridge/webchannelbridge.h"

#include "shell/base/logcategories.h"

#include <QWebEnginePage>

#include <utility>

PageBridge::PageBridge(QObject *parent) : QObject(parent) {}

void PageBridge::send(const QString &function, const QString &json)
{
    if (m_ready) {
        emit jsSignals(function, json);
        return;
    }
    // The queue grows by one entry at a time, so testing for equality is enough: the 257th waiting
    // call pushes out the oldest.
    if (m_waiting.size() == 256)
        m_waiting.removeFirst();
    m_waiting.append({function, json});
}

void PageBridge::watch(QWebEnginePage *page)
{
    // Calls still waiting are kept across a new load and go to whichever dispatcher connects next.
    connect(page, &QWebEnginePage::loadStarted, this, [this] { m_ready = false; });
}

void PageBridge::dispatcherReady()
{
    m_ready = true;
    // The queue is emptied before the first signal goes out, so a slot that calls send() or
    // dispatcherReady() meanwhile neither changes the list being walked nor sends an entry twice.
    for (const auto &[function, json] : std::exchange(m_waiting, {}))
        emit jsSignals(function, json);
}

bool attachPageBridge(QWebEnginePage *page, QObject *bridge, bool ownersPage)
{
    // A bridge that is not a PageBridge is still set up, just not watched. Watching a second page
    // would let its loads mark the bridge as not ready while the first page is still listening.
    if (auto *pageBridge = qobject_cast<PageBridge *>(bridge); pageBridge && ownersPage)
        pageBridge->watch(page);
    QString error;
    if (setUpWebChannelBridge(page, bridge, &error, BridgeStart::ExperimentPages)) {
        qCDebug(lcQuorWeb) << "OK webEngineProfile";
        return true;
    }
    qCDebug(lcQuorWeb) << QStringLiteral("Couldn't open qwebchannel.js file: %1").arg(error);
    return false;
}

WebExperimentBridge::WebExperimentBridge(QWebExperimentView *view) : PageBridge(view), m_view(view)
{
    // The view's signals are repeated as signals of the bridge, because the page can connect only
    // to the object it was given.
    connect(view, &QWebExperimentView::closeSignals, this, &WebExperimentBridge::closeSignals);
    connect(view, &QWebExperimentView::screenCaptureFinish, this, &WebExperimentBridge::screenCaptureFinish);
}

void WebExperimentBridge::startScanDevice() { m_view->startScanDevice(); }
void WebExperimentBridge::stopScanDevice() { m_view->stopScanDevice(); }
void WebExperimentBridge::startContinuouslyCollect() { m_view->startContinuouslyCollect(); }
void WebExperimentBridge::startSingleCollect() { m_view->startSingleCollect(); }
void WebExperimentBridge::stopCollect() { m_view->stopCollect(); }
void WebExperimentBridge::setFrequency(int freq) { m_view->setFrequency(freq); }
void WebExperimentBridge::connectDevice(const QJsonArray &addr) { m_view->connectDevice(addr); }
void WebExperimentBridge::disconnectDevice(const QJsonArray &addr) { m_view->disconnectDevice(addr); }
void WebExperimentBridge::setDeviceConnectType(int mode) { m_view->setDeviceConnectType(mode); }
void WebExperimentBridge::setCalibrateInfo(const QJsonObject &calibrateInfo) { m_view->setCalibrateInfo(calibrateInfo); }
void WebExperimentBridge::setDemarcateInfo(const QJsonObject &demarcateInfo) { m_view->setDemarcateInfo(demarcateInfo); }
void WebExperimentBridge::getSensorInfo() { m_view->getSensorInfo(); }
void WebExperimentBridge::backHome() { m_view->backHome(); }
void WebExperimentBridge::getAllSensorInfo() { m_view->getAllSensorInfo(); }
void WebExperimentBridge::getSystemInfo() { m_view->getSystemInfo(); }
void WebExperimentBridge::setIonPowerInfo(const QJsonObject &jsObject) { m_view->setIonPowerInfo(jsObject); }
void WebExperimentBridge::setIonChannelSensorInfo(const QJsonObject &jsObject) { m_view->setIonChannelSensorInfo(jsObject); }
void WebExperimentBridge::screenshot(const QString &path) { m_view->screenshot(path); }
void WebExperimentBridge::screenshot() { m_view->screenshot(); }
void WebExperimentBridge::getFittingParameters(const QJsonObject &jsObject) { m_view->getFittingParameters(jsObject); }
void WebExperimentBridge::loadUpSystemInfo() { m_view->loadUpSystemInfo(); }

PhotogateBridge::PhotogateBridge(GDMConfigWidget *dialog) : PageBridge(dialog), m_dialog(dialog) {}

void PhotogateBridge::SetGDMConfig(const QJsonObject &gdmInfo) { m_dialog->SetGDMConfig(gdmInfo); }
void PhotogateBridge::closeWindows() { m_dialog->closeWindows(); }
void PhotogateBridge::getSystemInfo() { m_dialog->getSystemInfo(); }
