/*
 * Defines each category once for the whole program; QtInfoMsg is the lowest level enabled by
 * default, which keeps qCDebug lines silent until a rule enables them.
 */
#include "logcategories.h"

Q_LOGGING_CATEGORY(lcQuorApp, "quorv12.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcQuorConfig, "quorv12.config", QtInfoMsg)
Q_LOGGING_CATEGORY(lcQuorLink, "quorv12.link", QtInfoMsg)
Q_LOGGING_CATEGORY(lcQuorUpdate, "quorv12.update", QtInfoMsg)
Q_LOGGING_CATEGORY(lcQuorCharts, "quorv12.charts", QtInfoMsg)
Q_LOGGING_CATEGORY(lcQuorShare, "quorv12.share", QtInfoMsg)
Q_LOGGING_CATEGORY(lcQuorWeb, "quorv12.web", QtInfoMsg)
Q_LOGGING_CATEGORY(lcQuorExperiments, "quorv12.experiments", QtInfoMsg)
