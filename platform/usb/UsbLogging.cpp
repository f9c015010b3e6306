/*
 * Defines the logging category, with messages enabled from info level upwards.
 */
#include "UsbLogging.h"

Q_LOGGING_CATEGORY(lcPlatformUsb, "platform.usb", QtInfoMsg)
