#pragma once

#include <QLoggingCategory>

// Debug lines of the dialog kit and the plot dialogs ("quorv12.dialogs").
Q_DECLARE_LOGGING_CATEGORY(lcDialogs)
