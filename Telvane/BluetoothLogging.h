#pragma once

// Debug lines of the Bluetooth transports, discovery and name tables:
// category telvane.bluetooth, off unless switched on, e.g.
//   QT_LOGGING_RULES="telvane.bluetooth.debug=true"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTelvaneBluetooth)
