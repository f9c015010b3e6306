/*
 * Defines the program's logging categories, each enabled from info level upwards.
 */
#include "ccdlogging.h"

Q_LOGGING_CATEGORY(lcCcdApp, "ccd.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCcdUsb, "ccd.usb", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCcdLine, "ccd.line", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCcdWindow, "ccd.window", QtInfoMsg)
