#pragma once

#include <QLoggingCategory>

// Debug output of the dynamics-cart experiment windows.
Q_DECLARE_LOGGING_CATEGORY(lcCart)
