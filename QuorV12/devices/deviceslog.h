#pragma once

#include <QLoggingCategory>

// Debug output of the device panels.
Q_DECLARE_LOGGING_CATEGORY(lcDevices)
