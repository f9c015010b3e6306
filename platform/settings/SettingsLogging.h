#pragma once
// Logging category of the settings files' readers. Debug lines are off unless
// switched on with QT_LOGGING_RULES="platform.settings.debug=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlatformSettings)
