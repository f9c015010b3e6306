#pragma once
// Logging categories of the logger-link library, one per area. Their debug
// lines are off unless switched on, e.g.
//   QT_LOGGING_RULES="telvane.*.debug=true"     every area
//   QT_LOGGING_RULES="telvane.sensordb.debug=true"
// Warnings and errors always show. Qt writes every line to standard error.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTelvaneUsb)      // telvane.usb: USB discovery, hot-plug, transfers, frames
Q_DECLARE_LOGGING_CATEGORY(lcTelvaneSerial)   // telvane.serial: serial ports and their frames
Q_DECLARE_LOGGING_CATEGORY(lcTelvaneSensorDb) // telvane.sensordb: reading sensors.db
Q_DECLARE_LOGGING_CATEGORY(lcTelvaneLink)     // telvane.link: communications manager, facade, results
