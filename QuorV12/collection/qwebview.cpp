/*
 * Feeds a local web page with sensor descriptions and samples, and takes its requests. Each call
 * is built as script text, emitted as jsSignals and run by jsSlots from the event loop, but
 * dropped while no page is loaded. Sensor updates are gathered until quiet, then sent and
 * remembered, so a page that loads later can be told again. The filter passes samples to
 * filteredData, which groups them by channel and, in mode 1, lets through one per marked variable.
 * intervalSeconds turns point numbers into times, so announceInterval must come before the
 * samples.
 */
#include "qwebview.h"

#include "collection/widgets/collectionlog.h"
#include "datafilter.h"
#include "qbridge.h"

#include "dialogs/mymessagebox.h"
#include "web/bridge/localwebpage.h"
#include "web/bridge/webchannelbridge.h"
#include "web/messages/pagemessages.h"

#include "Telvane.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTimer>
#include <QTimerEvent>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

QWebview::QWebview(QString url, QWidget *parent)
    : QWebEngineView(parent), pageUrl(std::move(url)), link(Telvane::getDataLoggerCommunication()),
      m_bridge(new QBridge(this)), m_filter(new dataFilter(this))
{
    auto *page = new LocalWebPage(QFileInfo(pageUrl).absolutePath(), QWebEngineProfile::defaultProfile(), this);
    setPage(page);
    connect(this, &QWebview::jsSignals, this, &QWebview::jsSlots, Qt::QueuedConnection);
    connect(page, &QWebEnginePage::loadStarted, this, [this] { pageLoaded = false; });
    connect(page, &QWebEnginePage::loadFinished, this, &QWebview::webLoadFinished);
    // Qt's client script comes from the program folder, like the page.
    QString error;
    // Set up before load(), so the channel is in place when the page's script runs; a failure is
    // only logged and the page still loads.
    if (!setUpWebChannelBridge(page, m_bridge, &error, BridgeStart::ChannelOnly,
                               QCoreApplication::applicationDirPath()))
        qCDebug(lcCollection) << QStringLiteral("Couldn't open qwebchannel.js file: %1").arg(error);

    load(QUrl::fromLocalFile(pageUrl));
    settings()->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    // These text signatures are matched at run time: a type spelled otherwise than in the
    // declaration leaves the signal unconnected with just a warning.
    connect(link, SIGNAL(updateDataLoggerStatus_SIGNAL(dInfo)), this, SLOT(updateDataLoggerStatus(dInfo)),
            Qt::QueuedConnection);
    connect(link, SIGNAL(updateDataLoggerSensorInfo_SIGNAL(std::map<int32,RealSensorInfo>)), this,
            SLOT(updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo>)), Qt::QueuedConnection);
    connect(link, SIGNAL(updateDataLoggerVarNameInfo_SIGNAL(std::map<std::string,varNameInfo>)), this,
            SLOT(updateDataLoggerVarNameInfo(std::map<std::string,varNameInfo>)), Qt::QueuedConnection);
    // A view built after the loggers described their sensors starts from them.
    if (std::map<int32, RealSensorInfo> sensors = link->getCurrentAllSensorInfo(); !sensors.empty())
        updateDataLoggerSensorInfo(std::move(sensors));

    page->setBackgroundColor(Qt::white);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QColor(255, 255, 255, 0));
    setPalette(palette);
    setAutoFillBackground(true);

    connect(m_filter, &dataFilter::filteredData, this, &QWebview::filteredData, Qt::QueuedConnection);
    connect(m_filter, &dataFilter::collectionFinish, this, &QWebview::collectionFinished, Qt::QueuedConnection);
    setContextMenuPolicy(Qt::NoContextMenu);
}

QString QWebview::pageCall(const QString &function, const QJsonValue &argument)
{
    // A plain value has no place here: toObject() turns anything but an object into an empty one,
    // so 5 would be sent as {}.
    const QJsonDocument document = argument.isArray() ? QJsonDocument(argument.toArray())
                                                      : QJsonDocument(argument.toObject());
    QString json = QString::fromUtf8(document.toJson(QJsonDocument::Compact));
    // Line and paragraph separators end a script line in older engines.
    json.replace(QChar(0x2028), QStringLiteral("\\u2028")).replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return function + QLatin1Char('(') + json + QLatin1Char(')');
}

void QWebview::jsSlots(QString cmd)
{
    // Tested when the queued call runs and not when it was emitted, so a call overtaken by a
    // reload is dropped.
    if (pageLoaded)
        page()->runJavaScript(cmd);
}

void QWebview::getAllSensorInfo()
{
    qCDebug(lcCollection) << "getAllSensorInfo";
}

void QWebview::checkExpStart(QJsonObject b)
{
    // Through QVariant a nonzero number, true or a numeric string counts; a missing value gives 0
    // and forbids the start.
    startAllowed = b.value(QStringLiteral("value")).toVariant().toInt() != 0;
}

void QWebview::getSystemInfo()
{
    const SystemInfoSource source = currentSystemInfoSource(int(link->getCommType()));
    emit jsSignals(pageCall(QStringLiteral("loadUpSystemInfo"), systemInformation(SystemInfoOwner::MixedView, source)));
}

void QWebview::webLoadFinished(bool ok)
{
    pageLoaded = ok;
    if (!ok)
        return;
    QTimer::singleShot(200, this, &QWebview::getSystemInfo);
    // Sensors described before the page could take them are described again.
    if (!sentSensors.empty())
        QTimer::singleShot(200, this, [this] {
            emit jsSignals(pageCall(QStringLiteral("updateAllSensorInfo"), sensorMessage(sentSensors)));
        });
}

void QWebview::updateDataLoggerStatus(dInfo) {}

void QWebview::updateDataLoggerVarNameInfo(std::map<std::string,varNameInfo>) {}

void QWebview::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    // The page hears of the latest sensors once they stay put for 100 ms.
    if (sensorTimerId != -1)
        killTimer(sensorTimerId);
    // Each update replaces the last and restarts the wait: updates at 0, 60 and 120 ms lead to one
    // message at 220 ms.
    pendingSensors = std::move(rsInfoMap);
    sensorTimerId = startTimer(100);
}

void QWebview::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != sensorTimerId) {
        QWebEngineView::timerEvent(event);
        return;
    }
    // Timers of startTimer repeat, so this one is ended by hand, and -1 keeps a later update from
    // killing an id no longer in use.
    killTimer(sensorTimerId);
    sensorTimerId = -1;
    sendSensorInfo();
}

void QWebview::sendSensorInfo()
{
    QSet<QString> current;
    for (const auto &[key, sensor] : pendingSensors) {
        const QString name = QString::fromStdString(sensor.varName);
        current.insert(name);
        if (!variables.contains(name))
            variables.insert(name, variableState());
    }
    // Names that remain keep their state, so a repeated description in mid-run does not reset
    // their single-point counts.
    for (auto it = variables.begin(); it != variables.end();) {
        if (current.contains(it.key()))
            ++it;
        else
            it = variables.erase(it);
    }
    sentSensors = std::map<int, RealSensorInfo>(pendingSensors.begin(), pendingSensors.end());
    emit jsSignals(pageCall(QStringLiteral("updateAllSensorInfo"), sensorMessage(sentSensors)));
    pendingSensors.clear();
}

void QWebview::resizeEvent(QResizeEvent *event)
{
    QWebEngineView::resizeEvent(event);
    reportSize();
}

void QWebview::reportSize()
{
    emit jsSignals(QStringLiteral("dragResize({preW:%1,nextW:%2,preH:%3,nextH:%4})")
                       .arg(lastWidth)
                       .arg(width())
                       .arg(lastHeight)
                       .arg(height()));
    lastWidth = width();
    lastHeight = height();
}

void QWebview::clearPage()
{
    emit jsSignals(QStringLiteral("clearAll()"));
}

void QWebview::announceInterval(double seconds)
{
    intervalSeconds = seconds;
    emit jsSignals(QStringLiteral("collectFreq(%1)").arg(QString::number(seconds, 'g', QLocale::FloatingPointShortest)));
}

void QWebview::setFilterLimit(quint64 limit)
{
    m_filter->collectLimit = limit;
}

void QWebview::connectFilter(bool on)
{
    dataFilter::connectLiveData(m_filter, on);
    filterConnected = on;
}

void QWebview::setViewMode(int mode)
{
    viewMode = mode;
    awaitedNames.clear();
    // Counts start again at 0 for a new single-point run; continuous mode leaves them, as it does
    // not use them.
    if (mode == 1) {
        for (variableState &state : variables)
            state = variableState();
    }
    for (const auto &[key, sensor] : pendingSensors)
        awaitedNames.insert(QString::fromStdString(sensor.varName));
}

void QWebview::markAllSinglePending()
{
    // A flag and not a counter: two presses before the next sample give one point.
    for (variableState &state : variables)
        state.singlePending = true;
}

void QWebview::filteredData(QList<dataLoggerDataInfo> dVector)
{
    QJsonObject groups;
    for (const dataLoggerDataInfo &sample : std::as_const(dVector)) {
        qint64 index = sample.pointIndex;
        QString single = sample.triggered ? QStringLiteral("1") : QStringLiteral("0");
        if (viewMode == 1) {
            const auto state = variables.find(QString::fromStdString(sample.vName));
            // Samples of a variable without a mark are skipped, so one batch adds at most one
            // point per variable.
            if (state == variables.end() || !state->singlePending)
                continue;
            state->singlePending = false;
            // The count before the increment is the point's index: the third point gets 2, which
            // at 0.2 s is time 0.4.
            index = state->singleCount++;
            single = QStringLiteral("1");
        }
        QJsonObject info = labDataInfo(sample, sample.value, index);
        // Continuous points keep the sample's own index: 150 at 0.02 s gives 3. The text holds up
        // to six significant digits.
        info.insert(QStringLiteral("time"), QString::number(double(index) * intervalSeconds, 'g', 6));
        const QString key = QString::number(sample.virtualChannel);
        // toArray() returns a copy, empty for a new channel, so the extended array has to be put
        // back.
        QJsonArray items = groups.value(key).toArray();
        items.append(QJsonObject{{QStringLiteral("isSingleCollect"), single}, {QStringLiteral("labDataInfo"), info}});
        groups.insert(key, items);
    }
    emit jsSignals(pageCall(QStringLiteral("updateLabData"), groups));
}

void QWebview::collectionFinished(QStringList vNameList)
{
    // A notice of a run already ended, or one without names (a batch wholly
    // past the limit, after the notice that ended the run), does nothing.
    if (!filterConnected || vNameList.isEmpty())
        return;
    for (const QString &name : std::as_const(vNameList))
        awaitedNames.remove(name);
    if (!awaitedNames.isEmpty())
        return;
    // The stop below ends the run for every logger, once.
    connectFilter(false);
    // Emitted before the box opens, so the stop is already queued and does not wait for the user;
    // with the filter off, further notices return at the top.
    emit stopCollect();
    MyMessageBox::exec(this, tr("提示"), tr("采集完毕"));
}
