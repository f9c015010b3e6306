#pragma once

#include <QLoggingCategory>

// Debug lines of the data browser, its viewers and the saved pictures page.
Q_DECLARE_LOGGING_CATEGORY(lcBrowse)
