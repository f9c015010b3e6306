#pragma once
// Debug lines of the data-processing library. They go to standard error and are off unless the
// environment variable ORV_DEBUG is set to a value other than "0" (read once, at the first line);
// tests switch them on with setDebugEnabled.

namespace orv {

bool debugEnabled();
void setDebugEnabled(bool on);
void debugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace orv

#define orvDebug(...)                                                                              \
    do {                                                                                           \
        if (::orv::debugEnabled())                                                                 \
            ::orv::debugPrint(__VA_ARGS__);                                                        \
    } while (0)
