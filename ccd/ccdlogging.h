#pragma once
// Logging categories of the spectrometer program. Debug lines are off unless
// switched on, e.g. QT_LOGGING_RULES="ccd.*.debug=true"; Qt writes them to
// standard error.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCcdApp)    // ccd.app: start-up, settings, translations
Q_DECLARE_LOGGING_CATEGORY(lcCcdUsb)    // ccd.usb: the camera's discovery, transfers and packets
Q_DECLARE_LOGGING_CATEGORY(lcCcdLine)   // ccd.line: lines assembled from the packets
Q_DECLARE_LOGGING_CATEGORY(lcCcdWindow) // ccd.window: the window, screenshots, the hand-back
