#pragma once

#include <QLoggingCategory>

// Debug output of the acquisition set-up dialogs.
Q_DECLARE_LOGGING_CATEGORY(lcAcquisition)
