/*
 * Prepares a page so that its scripts reach a native object as window.bridge_js. The text of
 * qwebchannel.js and a starter are joined into one script that runs as each document is created,
 * and the object is registered on the page's channel under the name the starter looks up. The
 * fuller starter also passes jsSignals on to page functions listed in pageFunctionNames().
 */
#include "webchannelbridge.h"

#include <QDir>
#include <QFile>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

// bridge_name must match the name registered below. The callback runs once the channel has
// answered, so bridge_js is not yet set when the document starts.
const char kBridgeStart[] = "\nnew QWebChannel(qt.webChannelTransport, function(channel) {"
                            "    window.bridge_js = channel.objects.bridge_name;});\n";

// The names are filled in from pageFunctionNames().
const char kPagesStart[] = R"(
var workoutCreator
new QWebChannel(qt.webChannelTransport, function(channel) {     window.bridge_js = channel.objects.bridge_name;
    var calls = %1;
    if (window.bridge_js && window.bridge_js.jsSignals) {
        window.bridge_js.jsSignals.connect(function(name, json) {
            if (calls.indexOf(name) >= 0 && typeof window[name] === 'function')
                window[name](JSON.parse(json));
        });
        if (window.bridge_js.dispatcherReady)
            window.bridge_js.dispatcherReady();
    }
});
function enableSaveButton(forceOff) {
    if (forceOff) {
        $('#btn-save-workout').prop('disabled', true);
        return;
    }
    var filled = $('#name-workout').val() && $('#plan-workout').val() && $('#creator-workout').val();
    $('#btn-save-workout').prop('disabled', !filled);
}
)";

QString startText(BridgeStart start)
{
    if (start == BridgeStart::ChannelOnly)
        return QString::fromLatin1(kBridgeStart);
    // Fills %1 with a JavaScript array such as ['loadUpSystemInfo', 'updateLabData', ...]. The
    // names go in unescaped, so none may contain a quote.
    return QString::fromLatin1(kPagesStart).arg("['" + pageFunctionNames().join("', '") + "']");
}

} // namespace

// A signal whose name is not listed here is ignored by the starter, even if the page defines that
// function.
const QStringList &pageFunctionNames()
{
    static const QStringList names{"loadUpSystemInfo",       "updateLabData",
                                   "updateAllSensorInfo",    "updateDevice",
                                   "uploadAllConnectState",  "setFittingParameters",
                                   "updateGDMInfo",          "uploadTheProprietaryExperimentDirectory",
                                   "updateDownCards"};
    return names;
}

// Call it before loading the page, as the script acts on documents created afterwards. On failure
// the page is left unchanged; error may be null and is written only then.
bool setUpWebChannelBridge(QWebEnginePage *page, QObject *bridge, QString *error, BridgeStart start,
                           const QString &scriptFolder)
{
    // An empty folder name means the working folder at the time of the call.
    const QDir folder = scriptFolder.isEmpty() ? QDir::current() : QDir(scriptFolder);
    QFile file(folder.filePath(QStringLiteral("qwebchannel.js")));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QWebEngineScript script;
    script.setName(QStringLiteral("qwebchannel.js"));
    // The library text comes first because the starter uses the QWebChannel it defines.
    script.setSourceCode(QString::fromUtf8(file.readAll()) + startText(start));
    // The page's own scripts run in this world; in another they would not see window.bridge_js.
    script.setWorldId(QWebEngineScript::MainWorld);
    // Runs ahead of the page's scripts. Their functions are looked up when a signal arrives, so
    // they may be defined later.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(false);
    page->scripts().insert(script);

    // The channel is a child of the page and goes with it; registering does not take ownership of
    // bridge.
    auto *channel = new QWebChannel(page);
    channel->registerObject(QStringLiteral("bridge_name"), bridge);
    page->setWebChannel(channel);
    return true;
}
