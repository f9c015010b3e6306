#include "webchannelbridge.h"

#include <QDir>
#include <QFile>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

const char kBridgeStart[] = "\nnew QWebChannel(qt.webChannelTransport, function(channel) {"
                            "    window.bridge_js = channel.objects.bridge_name;});\n";

} // namespace

bool setUpWebChannelBridge(QWebEnginePage *page, QObject *bridge, QString *error)
{
    QFile file(QDir::current().filePath(QStringLiteral("qwebchannel.js")));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QWebEngineScript script;
    script.setName(QStringLiteral("qwebchannel.js"));
    script.setSourceCode(QString::fromUtf8(file.readAll() + kBridgeStart));
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(false);
    page->scripts().insert(script);

    auto *channel = new QWebChannel(page);
    channel->registerObject(QStringLiteral("bridge_name"), bridge);
    page->setWebChannel(channel);
    return true;
}
