#pragma once
// Logging categories of the main program, one per area. Their debug lines are
// off unless switched on, e.g.
//   QT_LOGGING_RULES="quorv12.*.debug=true"      every area
//   QT_LOGGING_RULES="quorv12.link.debug=true"   the logger status reports
// Warnings and errors always show. Qt writes every line to standard error.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcQuorApp)    // quorv12.app: start-up, windows, global state
Q_DECLARE_LOGGING_CATEGORY(lcQuorConfig) // quorv12.config: settings files, tables, theme, locale
Q_DECLARE_LOGGING_CATEGORY(lcQuorLink)   // quorv12.link: what the logger link reports
Q_DECLARE_LOGGING_CATEGORY(lcQuorUpdate) // quorv12.update: downloads and update checks
Q_DECLARE_LOGGING_CATEGORY(lcQuorCharts) // quorv12.charts: plots, curve analysis, feedback criteria
Q_DECLARE_LOGGING_CATEGORY(lcQuorShare)  // quorv12.share: classroom discovery, file exchange and its windows
Q_DECLARE_LOGGING_CATEGORY(lcQuorWeb)    // quorv12.web: local web pages and their bridge
Q_DECLARE_LOGGING_CATEGORY(lcQuorExperiments) // quorv12.experiments: experiment windows and their managers
