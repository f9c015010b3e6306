#pragma once

#include <QLoggingCategory>

// Debug lines of the collection views ("quorv12.collection").
Q_DECLARE_LOGGING_CATEGORY(lcCollection)
