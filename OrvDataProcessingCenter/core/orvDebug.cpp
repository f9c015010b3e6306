/*
 * Keeps one process-wide debug switch, seeded from the environment and changeable at run time, and
 * formats debug lines to standard error.
 */
#include "orvDebug.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orv {
namespace {

bool fromEnvironment()
{
    const char* value = std::getenv("ORV_DEBUG");
    // An unset or empty variable counts as off, like exactly "0"; "00" or "false" switches the
    // lines on.
    return value && *value && std::strcmp(value, "0") != 0;
}

std::atomic<bool>& enabledFlag()
{
    static std::atomic<bool> flag{fromEnvironment()};
    return flag;
}

} // namespace

bool debugEnabled()
{
    return enabledFlag().load(std::memory_order_relaxed);
}

void setDebugEnabled(bool on)
{
    enabledFlag().store(on, std::memory_order_relaxed);
}

void debugPrint(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

} // namespace orv
