/*
 * Brackets each test with the set-up and clean-up that experiment windows need, and builds the
 * sensor and photogate data that tests feed in. Set-up starts with the base fixture, and teardown
 * ends with it, so windows and folders go while that base still stands. Clicks and deletions are
 * flushed explicitly, since no event loop need be running.
 */
#include "experimentfixture.h"

#include "shell/base/experimentcatalogue.h"
#include "shell/base/settingsaccessors.h"

#include <QApplication>
#include <QPointer>
#include <QToolTip>

void ExperimentFixture::SetUp()
{
    TreeFixture::SetUp();
    folders = std::make_unique<IsolatedFolders>();
    buildExperimentCatalogue();
    setSavedLanguage(QStringLiteral("zh")); // the interface's own language
}

void ExperimentFixture::TearDown()
{
    QToolTip::hideText();
    // Guarded pointers, because deleting one window also deletes the top-level children it owns;
    // their entries turn null and deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (isExperimentWindow(widget))
            windows << widget;
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
    deliverDeletions();
    folders.reset();
    TreeFixture::TearDown();
}

void ExperimentFixture::click(QAbstractButton *button)
{
    button->click();
    DialogDriver::deliverPosted();
}

void ExperimentFixture::deliverDeletions()
{
    DialogDriver::deliverPosted();
    // Deferred deletions are requested by type, as a plain delivery outside an event loop can
    // leave them queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DialogDriver::deliverPosted();
}

QStringList ExperimentFixture::startsForALoggerRecognisedNow(const char *mac)
{
    connectLogger(mac, 41);
    reportSensors({{1, sensorOn(mac, 1, 1, "F1", 7)}, {2, sensorOn(mac, 2, 2, "T1", 30)},
                   {3, sensorOn(mac, 3, 3, "P1", 1)}});
    advance(3000);
    return takeRequests().filter(QStringLiteral(" start "));
}

RealSensorInfo sensorOf(uint32_t sensorId, int channel, const char *varName, int decimals)
{
    RealSensorInfo s = sensorOn("AA", channel, channel, varName, int(sensorId));
    s.sensorParamList.front().decimal = decimals;
    return s;
}

dataLoggerDataMap gateEdges(const char *varName, const std::vector<std::pair<double, bool>> &edges, int channel)
{
    std::vector<dataLoggerDataInfo> list;
    for (const auto &[ms, blocked] : edges) {
        dataLoggerDataInfo d;
        d.vName = varName;
        d.channel = channel;
        d.virtualChannel = channel;
        d.sensorID = 97;
        d.valid = blocked;
        d.GDMTime = ms;
        // 12.5 ms becomes 12500; any fraction of a µs is cut off.
        d.pointIndex = int64_t(ms * 1000.0); // the edge time in µs, as the logger link gives it
        list.push_back(d);
    }
    // Without edges the channel is still present, with an empty list.
    return {{channel, list}};
}
