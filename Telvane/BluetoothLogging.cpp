/*
 * Defines the log category, with info messages and above enabled by default.
 */
#include "BluetoothLogging.h"

Q_LOGGING_CATEGORY(lcTelvaneBluetooth, "telvane.bluetooth", QtInfoMsg)
