#pragma once

#include <QString>

class QObject;
class QWebEnginePage;

// A page's way to the program: Qt's web channel client script
// "qwebchannel.js" from the working folder (the program folder), run at
// document creation in the page's main world and main frame only, with a
// start that puts the object registered as "bridge_name" at
// window.bridge_js. The bridge object should carry only what the page may
// call: everything public of it (slots, signals, properties) is reachable.

// Adds the script to the page and registers the bridge on a new web channel
// of the page. False, with the file's error, when the script cannot be read;
// the page is then left without script and channel.
bool setUpWebChannelBridge(QWebEnginePage *page, QObject *bridge, QString *error);
