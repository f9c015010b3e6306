/*
 * Defines the lcCart category, whose debug messages are off by default.
 */
#include "cartlog.h"

Q_LOGGING_CATEGORY(lcCart, "quorv12.cart", QtInfoMsg)
