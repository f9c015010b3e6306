#pragma once
// Debug lines of the plain C++ libraries (the data-processing library and the
// wired upgrade library). They go to standard error and are off unless the
// environment variable ORV_DEBUG is set to a value other than "0" (read once,
// at the first line); tests switch them on with setDebugEnabled.

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orv {

namespace detail {

inline std::atomic<bool>& debugFlag()
{
    static std::atomic<bool> flag{[] {
        const char* value = std::getenv("ORV_DEBUG");
        return value && *value && std::strcmp(value, "0") != 0;
    }()};
    return flag;
}

} // namespace detail

inline bool debugEnabled()
{
    return detail::debugFlag().load(std::memory_order_relaxed);
}

inline void setDebugEnabled(bool on)
{
    detail::debugFlag().store(on, std::memory_order_relaxed);
}

__attribute__((format(printf, 1, 2))) inline void debugPrint(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

} // namespace orv

#define orvDebug(...)                                                                              \
    do {                                                                                           \
        if (::orv::debugEnabled())                                                                 \
            ::orv::debugPrint(__VA_ARGS__);                                                        \
    } while (0)
