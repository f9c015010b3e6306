/*
 * Defines the settings logging category, with info messages and above enabled by default.
 */
#include "SettingsLogging.h"

Q_LOGGING_CATEGORY(lcPlatformSettings, "platform.settings", QtInfoMsg)
