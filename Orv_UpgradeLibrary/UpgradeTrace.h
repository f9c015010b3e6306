#pragma once
// The upgrade library's trace lines. They go to standard error, behind the
// debug switch of the plain C++ libraries (ORV_DEBUG, see orvDebug.h); each
// line is formatted first and written whole, so lines of the caller's thread
// and of the worker never mix inside a line.

#include "orvDebug.h"

#include <iostream>
#include <sstream>

#define upgradeTrace(streamed)                                                                     \
    do {                                                                                           \
        if (::orv::debugEnabled()) {                                                               \
            std::ostringstream traceLine;                                                          \
            traceLine << streamed;                                                                 \
            std::cerr << traceLine.str();                                                          \
        }                                                                                          \
    } while (0)
