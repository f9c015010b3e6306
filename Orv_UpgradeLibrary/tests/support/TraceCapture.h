#pragma once

// The library's trace lines for a test: startTrace switches them on and
// captures standard error, takeTrace returns what was written and switches
// them off again.

#include "orvDebug.h"

#include <gtest/gtest.h>

#include <string>

inline void startTrace()
{
    orv::setDebugEnabled(true);
    testing::internal::CaptureStderr();
}

inline std::string takeTrace()
{
    std::string trace = testing::internal::GetCapturedStderr();
    orv::setDebugEnabled(false);
    return trace;
}
