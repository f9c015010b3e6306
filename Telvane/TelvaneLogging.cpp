#include "TelvaneLogging.h"

Q_LOGGING_CATEGORY(lcTelvaneUsb, "telvane.usb", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTelvaneSerial, "telvane.serial", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTelvaneSensorDb, "telvane.sensordb", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTelvaneLink, "telvane.link", QtInfoMsg)
