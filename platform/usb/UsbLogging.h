#pragma once
// Logging category of the libusb layer: the event thread and the libusb
// calls behind UsbBackend. Debug lines are off unless switched on with
//   QT_LOGGING_RULES="platform.usb.debug=true"
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlatformUsb)
