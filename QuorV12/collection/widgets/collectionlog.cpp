/*
 * Defines the logging category, silent below warnings unless logging rules enable more.
 */
#include "collectionlog.h"

Q_LOGGING_CATEGORY(lcCollection, "quorv12.collection", QtWarningMsg)
