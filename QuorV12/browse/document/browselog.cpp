/*
 * Defines the log category; its debug lines stay off by default.
 */
#include "browselog.h"

Q_LOGGING_CATEGORY(lcBrowse, "quorv12.browse", QtWarningMsg)
