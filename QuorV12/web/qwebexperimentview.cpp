/*
 * Makes a local page the front end of the data loggers: the page's commands become calls on the
 * shared communication object, and that object's signals go back to the page as a function name
 * with JSON text. Most messages leave through callPage(), whose queued signal ends in jsSlots()
 * and the bridge. Set-up commands stop the loggers, apply a change and start them again in timed
 * steps. The loggers are also started again after a run ends, so the collecting flag decides
 * whether samples go out live or wait for a single collection.
 */
#include "qwebexperimentview.h"

#include "pagebridges.h"
#include "acquisition/loggerloss.h"
#include "shell/base/delaycall.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"
#include "web/bridge/localwebpage.h"

#include "WholeFile.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QToolTip>
#include <QWebEngineProfile>

namespace {

// Every logger: the facade takes the empty device id and channel list so.
const std::string kAllLoggers;

} // namespace

QWebExperimentView::QWebExperimentView(QWidget *parent) : QWebEngineView(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Queued, so callPage() returns before the bridge is called, and messages keep the order in
    // which they were emitted.
    connect(this, &QWebExperimentView::jsSignals, this, &QWebExperimentView::jsSlots, Qt::QueuedConnection);
    connect(this, &QWebEngineView::loadFinished, this, &QWebExperimentView::webLoadFinished, Qt::QueuedConnection);
}

QWebExperimentView::QWebExperimentView(const QString &url, QWidget *parent) : QWebExperimentView(parent)
{
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    profile->setHttpAcceptLanguage(currentLanguage());

    // toLocalFile() leaves the fragment out, so the folder handed to the page object comes from
    // the file's path alone.
    const QUrl address = pageUrl(url);
    auto *page = new LocalWebPage(QFileInfo(address.toLocalFile()).absolutePath(), profile, this);
    setPage(page);
    m_bridge = new WebExperimentBridge(this);
    // Attached before load(), so the bridge is in place when the page's scripts start.
    attachPageBridge(page, m_bridge);

    pageAddress = url;
    page->setBackgroundColor(QColor(255, 255, 255));
    load(address);

    communication = Telvane::getDataLoggerCommunication();
    // Queued connections run these slots from the view's own event loop, whichever thread emits
    // the signal.
    connect(communication, &Telvane::updateDataLoggerStatus_SIGNAL, this, &QWebExperimentView::updateDataLoggerStatus,
            Qt::QueuedConnection);
    connect(communication, &Telvane::updateDataLoggerSensorInfo_SIGNAL, this,
            &QWebExperimentView::updateDataLoggerSensorInfo, Qt::QueuedConnection);
    connect(communication, &Telvane::updateDataLoggerVarNameInfo_SIGNAL, this,
            &QWebExperimentView::updateDataLoggerVarNameInfo, Qt::QueuedConnection);
    connect(communication, &Telvane::updateDataLoggerData_SIGNAL, this, &QWebExperimentView::updateDataLoggerData,
            Qt::QueuedConnection);
    // The page holds the run's points: a lost logger ends the run as the
    // page's Stop does, and the page hears of the logger as it always does.
    // It counts from the start on: its loggers start a second later.
    new loggerLossWatch(this, [this] { return runBegun || collecting; }, [this](const loggerLoss &) { stopCollect(); });
}

QWebExperimentView::~QWebExperimentView()
{
    qCDebug(lcQuorWeb) << "~QWebExperimentView";
}

QObject *QWebExperimentView::bridge() const
{
    return m_bridge;
}

QUrl QWebExperimentView::pageUrl(const QString &url)
{
    // A Windows path such as "C:/lab/a.html#p2" parses as a URL of scheme "c", which is no local
    // file, so it goes on to be split below into the file C:/lab/a.html and the fragment "p2".
    const QUrl asUrl(url);
    if (asUrl.isLocalFile())
        return asUrl;
    const qsizetype hash = url.indexOf(QLatin1Char('#'));
    // Without a '#', hash is -1 and left(-1) returns the whole text. The fragment is set
    // separately because fromLocalFile() would take '#' as part of the file name.
    QUrl address = QUrl::fromLocalFile(QFileInfo(url.left(hash)).absoluteFilePath());
    if (hash >= 0)
        address.setFragment(url.mid(hash + 1));
    return address;
}

QString QWebExperimentView::pictureFolder(const QString &path)
{
    if (path.isEmpty())
        return QDir::cleanPath(storedPicturesFolder());
    const QString root = QDir::cleanPath(pictureResourceFolder());
    const QString folder = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : root + QLatin1Char('/') + path);
    // cleanPath() has already resolved "..", so with the root /p/pics the path "../other" becomes
    // /p/other and is refused. The added slash keeps out a neighbour such as /p/pics2, and also
    // refuses the root itself.
    if (!folder.startsWith(root + QLatin1Char('/')))
        return QString();
    // A link on the way must not lead out either.
    QString existing = folder;
    // The folder may not have been created yet, and canonicalFilePath() is empty for a missing
    // path, so the check is made on the nearest parent that exists.
    while (!QFileInfo::exists(existing))
        existing = QFileInfo(existing).path();
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (!canonicalRoot.isEmpty() && canonical != canonicalRoot && !canonical.startsWith(canonicalRoot + QLatin1Char('/')))
        return QString();
    return folder;
}

QString QWebExperimentView::pictureFile(const QString &folder, const QDateTime &time)
{
    // Hyphens stand between hours, minutes and seconds because Windows allows no colon in a file
    // name.
    const QString stem = folder + QLatin1Char('/') + time.toString(QStringLiteral("yyyy-MM-dd hh-mm-ss-zzz"));
    QString file = stem + QStringLiteral(".png");
    for (int n = 1; QFileInfo::exists(file); ++n)
        file = QStringLiteral("%1(%2).png").arg(stem).arg(n);
    return file;
}

// The argument becomes text here, so later changes to the view's state do not alter a message
// already queued.
void QWebExperimentView::callPage(const QString &function, const QJsonValue &argument)
{
    emit jsSignals(function, indentedJson(argument));
}

void QWebExperimentView::jsSlots(const QString &function, const QString &json)
{
    // Null in a view built without a page address; the message is then dropped.
    if (m_bridge)
        m_bridge->send(function, json);
}

// Runs the leading steps that have no delay, then hands the rest to a timer and returns. With
// delays 0, 500 and 800 the first step runs at once, the second 500 ms later and the third 1300 ms
// after the start.
void QWebExperimentView::runChain(QList<Step> steps)
{
    while (!steps.isEmpty() && steps.first().first == 0)
        steps.takeFirst().second();
    if (steps.isEmpty())
        return;
    const int ms = steps.first().first;
    // This delay is spent by the timer below. Left in place, the next call would wait again and
    // never reach the step.
    steps.first().first = 0;
    delayCall(this, ms, [this, steps] { runChain(steps); });
}

void QWebExperimentView::startScanDevice()
{
    communication->startScanDevice();
}

void QWebExperimentView::stopScanDevice()
{
    communication->stopScanDevice();
}

void QWebExperimentView::startContinuouslyCollect()
{
    // Set at once, while collecting follows only in the last step: samples that arrive in between
    // are kept for a single collection, not sent live.
    runBegun = true;
    runSteps.run({
        {0, [this] { communication->stopCollect(kAllLoggers); }},
        {500,
         [this] {
             qCDebug(lcQuorWeb) << "startContinuouslyCollect - collectFrequency:" << collectFrequency;
             // Read when the step runs, so a setFrequency() that arrives during the first wait
             // still counts for this run.
             communication->setFrequency(kAllLoggers, collectFrequency);
         }},
        {500,
         [this] {
             collecting = true;
             communication->startContinuouslyCollect({});
         }},
    });
}

void QWebExperimentView::stopCollect()
{
    // Ends the run but not the sampling: the loggers are set back to 200.0 and started again, with
    // collecting false, so that latestSamples keeps filling for startSingleCollect().
    runBegun = false;
    runSteps.run({
        {0,
         [this] {
             qCDebug(lcQuorWeb) << "QWebExperimentView::stopCollect()";
             communication->stopCollect(kAllLoggers);
             collecting = false;
         }},
        {500, [this] { communication->setFrequency(kAllLoggers, 200.0); }},
        {200, [this] { communication->startContinuouslyCollect({}); }},
    });
}

void QWebExperimentView::getSensorInfo()
{
    // Asking for the sensors ends a run as well: both flags go false, and the samples after the
    // restart wait for a single collection. The restart comes 1500 ms after the stop (500 + 500 +
    // 500).
    runBegun = false;
    runChain({
        {0,
         [this] {
             communication->stopCollect(kAllLoggers);
             collecting = false;
         }},
        {500, [this] { communication->getSensorInfo(kAllLoggers); }},
        {500, [this] { communication->setFrequency(kAllLoggers, 200.0); }},
        {500, [this] { communication->startContinuouslyCollect({}); }},
    });
}

void QWebExperimentView::setCalibrateInfo(const QJsonObject &calibrateInfo)
{
    qCDebug(lcQuorWeb) << "QWebExperimentView::setCalibrateInfo(QJsonObject calibrateInfo)";
    // Converted before the chain starts and captured by value, because the caller's object may be
    // gone when the step runs. The chain leaves collecting as it is, so a run that was live goes
    // on live after the restart, 4000 ms after the stop (500 + 3000 + 500).
    const dataLoggerCalibrationInfoInfo record = calibrationRecord(calibrateInfo);
    runChain({
        {0, [this] { communication->stopCollect(kAllLoggers); }},
        {500, [this, record] { communication->setCalibrateInfo(record); }},
        {3000, [this] { communication->getSensorInfo(kAllLoggers); }},
        {500, [this] { communication->startContinuouslyCollect({}); }},
    });
}

void QWebExperimentView::setDemarcateInfo(const QJsonObject &demarcateInfo)
{
    qCDebug(lcQuorWeb) << "QWebExperimentView::setDemarcateInfo(QJsonObject demarcateInfo)";
    // Same timing as for calibration: the sensors are asked for again 3000 ms after the record is
    // sent, and sampling starts 500 ms after that.
    const dataLoggerDemarcateInfoInfo record = demarcateRecord(demarcateInfo);
    runChain({
        {0, [this] { communication->stopCollect(kAllLoggers); }},
        {500, [this, record] { communication->setDemarcateInfo(record); }},
        {3000, [this] { communication->getSensorInfo(kAllLoggers); }},
        {500, [this] { communication->startContinuouslyCollect({}); }},
    });
}

void QWebExperimentView::setIonChannelSensorInfo(const QJsonObject &jsObject)
{
    // No sensor query follows here, so the loggers start again 1300 ms after the stop (500 + 800).
    const ionsTypeInfo record = ionsTypeRecord(jsObject);
    runChain({
        {0, [this] { communication->stopCollect(kAllLoggers); }},
        {500, [this, record] { communication->selectIonsType(record); }},
        {800, [this] { communication->startContinuouslyCollect({}); }},
    });
}

void QWebExperimentView::setIonPowerInfo(const QJsonObject &jsObject)
{
    const titrationChannelPowerSwitchStatus record = channelPowerRecord(jsObject);
    runChain({
        {0, [this] { communication->stopCollect(kAllLoggers); }},
        {500, [this, record] { communication->titrationChannelPowerSwitch(record); }},
        {800, [this] { communication->startContinuouslyCollect({}); }},
    });
}

void QWebExperimentView::setFrequency(int freq)
{
    qCDebug(lcQuorWeb) << "QWebExperimentView::setFrequency:" << freq;
    // Only stored. The loggers get it in the second step of the next startContinuouslyCollect(); a
    // run past that step keeps its frequency.
    collectFrequency = freq;
}

void QWebExperimentView::startSingleCollect()
{
    // Sends nothing to the loggers: it reports the samples already gathered, after the page's call
    // has returned.
    delayCall(this, 1, [this] { sendSingleCollection(); });
}

void QWebExperimentView::sendSingleCollection()
{
    callPage(QStringLiteral("updateLabData"), singleSampleMessage(latestSamples));
    // Emptied so that the next single collection holds only samples that arrived after this one.
    latestSamples.clear();
}

void QWebExperimentView::connectDevice(const QJsonArray &addr)
{
    for (const QJsonValue &address : addr) {
        communication->connectDevice(address.toString());
        qCDebug(lcQuorWeb) << "connectDevice:" << address.toString();
    }
}

void QWebExperimentView::disconnectDevice(const QJsonArray &addr)
{
    for (const QJsonValue &address : addr) {
        communication->disConnectDevice(address.toString());
        qCDebug(lcQuorWeb) << "disConnectDevice:" << address.toString();
    }
}

// Accepts the page's call without doing anything, as does getSystemInfo().
void QWebExperimentView::setDeviceConnectType(int) {}

void QWebExperimentView::getSystemInfo() {}

void QWebExperimentView::getAllSensorInfo()
{
    // Reports the sensor information the communication object holds now, without stopping the
    // loggers as getSensorInfo() does.
    callPage(QStringLiteral("updateAllSensorInfo"), sensorMessage(communication->getCurrentAllSensorInfo()));
}

void QWebExperimentView::getFittingParameters(const QJsonObject &jsObject)
{
    QJsonObject reply;
    // When fitReply() returns false, the page gets no answer.
    if (fitReply(jsObject, &reply))
        callPage(QStringLiteral("setFittingParameters"), reply);
}

void QWebExperimentView::screenshot(const QString &path)
{
    qCDebug(lcQuorWeb) << "QWebExperimentView::screenshot:" << path;
    // A refused path arrives as an empty folder, which savePicture() reports as a failed capture.
    savePicture(pictureFolder(path));
}

void QWebExperimentView::screenshot()
{
    qCDebug(lcQuorWeb) << "QWebExperimentView::screenshot: emty";
    savePicture(pictureFolder(QString()));
}

void QWebExperimentView::savePicture(const QString &folder)
{
    // Taken before the tooltip is shown, so that this capture's own message is not in the picture.
    const QPixmap picture = grab();
    bool saved = false;
    if (!folder.isEmpty() && QDir().mkpath(folder))
        saved = replacePictureFile(pictureFile(folder, QDateTime::currentDateTime()), picture.toImage(), "PNG");
    QToolTip::setFont(QFont(uiFontFamily, 20));
    const QPoint centre = mapToGlobal(QPoint(width() / 2, height() / 2));
    if (saved) {
        emit screenCaptureFinish();
        QToolTip::showText(centre, tr("截图保存成功"), this);
    } else {
        qCDebug(lcQuorWeb) << "screen Capture failed";
        QToolTip::showText(centre, tr("截图保存失败"), this);
    }
}

void QWebExperimentView::backHome()
{
    close();
}

void QWebExperimentView::loadUpSystemInfo()
{
    const QJsonObject info =
        systemInformation(SystemInfoOwner::ExperimentView, currentSystemInfoSource(communication->getCommType()));
    callPage(QStringLiteral("loadUpSystemInfo"), info);
}

void QWebExperimentView::webLoadFinished(bool ok)
{
    // A failed load sends the page nothing.
    if (ok)
        delayCall(this, 200, [this] { pageReady(); });
}

void QWebExperimentView::pageReady()
{
    loadUpSystemInfo();
    qCDebug(lcQuorWeb) << "registerObsvr:" << this;
    // Loggers connected before this view existed sent their signals too early for it. Passing them
    // through the same slot tells the page about them and fills connectedDevices.
    for (const DataLoggerInfo &logger : communication->getCurrentConnectDevice())
        updateDataLoggerStatus(logger);
    getAllSensorInfo();
}

void QWebExperimentView::updateDataLoggerData(std::map<int32, std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (collecting) {
        callPage(QStringLiteral("updateLabData"), liveSampleMessage(dataInfoMap));
        return;
    }
    // The newest sample of each key waits for the page's single collection.
    for (const auto &[key, samples] : dataInfoMap) {
        // back() on an empty list is undefined; skipping it also keeps the key's earlier sample.
        if (!samples.empty())
            latestSamples[key] = samples.back();
    }
}

void QWebExperimentView::updateDataLoggerStatus(dInfo dataLoggerInfo)
{
    const QString id = QString::fromStdString(dataLoggerInfo.deviceMac);
    const QString name = bluetoothDisplayName(QString::fromStdString(dataLoggerInfo.deviceName));
    callPage(QStringLiteral("updateDevice"), deviceMessage(id, name, dataLoggerInfo.connectState));
    // Only state 2 counts as connected. The set is updated before the summary below is built: with
    // two loggers connected, losing one still reports true, losing the second reports false.
    if (dataLoggerInfo.connectState == 2)
        connectedDevices.insert(id);
    else
        connectedDevices.remove(id);
    callPage(QStringLiteral("uploadAllConnectState"), connectionSummary(!connectedDevices.isEmpty()));
}

void QWebExperimentView::updateDataLoggerSensorInfo(std::map<int32, RealSensorInfo> rsInfoMap)
{
    qCDebug(lcQuorWeb) << "updateDataLoggerSensorInfo:" << rsInfoMap.size();
    // Each new map replaces the waiting one, without merging, and restarts the wait. With maps at
    // 0 and 60 ms, the call at 100 ms finds an older generation and returns, and the one at 160 ms
    // sends the second map.
    pendingSensorInfo = std::move(rsInfoMap);
    const int generation = ++sensorInfoGeneration;
    delayCall(this, 100, [this, generation] { sendPendingSensors(generation); });
}

void QWebExperimentView::sendPendingSensors(int generation)
{
    if (generation != sensorInfoGeneration)
        return; // a later map restarted the wait
    // Already running from a delayed call, so it goes straight to the bridge without callPage()'s
    // queued signal.
    jsSlots(QStringLiteral("updateAllSensorInfo"), indentedJson(sensorMessage(pendingSensorInfo)));
    pendingSensorInfo.clear();
}

void QWebExperimentView::updateDataLoggerVarNameInfo(std::map<std::string, varNameInfo>) {}

void QWebExperimentView::closeEvent(QCloseEvent *event)
{
    // Emitted while the view is still whole; once the close is accepted, WA_DeleteOnClose has it
    // deleted.
    emit closeSignals();
    QWebEngineView::closeEvent(event);
}
