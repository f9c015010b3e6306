#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QWebEnginePage;

// A page's way to the program: Qt's web channel client script
// "qwebchannel.js" from the working folder (the program folder), run at
// document creation in the page's main world and main frame only, with a
// start that puts the object registered as "bridge_name" at
// window.bridge_js. The bridge object should carry only what the page may
// call: everything public of it (slots, signals, properties) is reachable.

enum class BridgeStart {
    ChannelOnly, // window.bridge_js and nothing else
    // Also what the experiment pages expect beside it (the variable
    // workoutCreator and enableSaveButton(forceOff)), and the dispatcher of
    // the program's calls: the bridge's signal jsSignals(function, json)
    // calls the page function of that name, when it is one of
    // pageFunctionNames(), with the parsed JSON value, and the bridge hears
    // of it through its slot dispatcherReady() when it has one. So data
    // reaches a page as JSON, never as script text.
    ExperimentPages,
};

// The page functions the program may call through the dispatcher.
const QStringList &pageFunctionNames();

// Adds the script to the page and registers the bridge on a new web channel
// of the page. False, with the file's error, when the script cannot be read;
// the page is then left without script and channel. The script is read from
// `scriptFolder`, the working folder when it is empty.
bool setUpWebChannelBridge(QWebEnginePage *page, QObject *bridge, QString *error,
                           BridgeStart start = BridgeStart::ChannelOnly, const QString &scriptFolder = QString());
