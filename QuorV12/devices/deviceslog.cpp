/*
 * Defines the logging category, with debug messages off by default.
 */
#include "deviceslog.h"

Q_LOGGING_CATEGORY(lcDevices, "quorv12.devices", QtInfoMsg)
