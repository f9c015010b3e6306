/*
 * Defines the logging category; debug messages stay off unless logging rules enable them.
 */
#include "acquisitionlog.h"

Q_LOGGING_CATEGORY(lcAcquisition, "quorv12.acquisition", QtInfoMsg)
