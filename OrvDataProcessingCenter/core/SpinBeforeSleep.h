#pragma once

// A thread that has run out of work looks for more for a short while before
// it sleeps on its condition variable. Work that comes meanwhile is taken at
// once: the thread is not put to sleep and woken again (on another core that
// costs tens of microseconds, more than parsing a frame), and whoever queued
// the work makes no wake call. Where the threads take turns on one core
// (one core allowed, or under valgrind) a spin would only burn time, so none
// is made there.

#include <chrono>

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#endif

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#if defined(__linux__)
#include <sched.h>
#endif

namespace orv {

// Long enough to bridge the gaps between the frames of one read of a
// transport and between the results of one parsed batch; short enough that a
// logger sending a frame every millisecond keeps a thread busy for 5 % of a
// core at most.
inline constexpr std::chrono::microseconds kSpinBeforeSleep{50};

inline void cpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

// Whether the process may run on more than one core: on a single one a
// spinning thread only keeps the one that would bring the work from running.
inline bool severalCores()
{
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return CPU_COUNT(&set) > 1;
#endif
    return true;
}

// True as soon as `ready` is, false when the budget ran out first.
template <typename Ready>
bool spinBeforeSleep(Ready ready, std::chrono::microseconds budget = kSpinBeforeSleep)
{
    static const bool spins = !RUNNING_ON_VALGRIND && severalCores();
    if (!spins)
        return ready();
    const auto until = std::chrono::steady_clock::now() + budget;
    for (;;) {
        for (int i = 0; i < 32; ++i) {
            if (ready())
                return true;
            cpuRelax();
        }
        if (std::chrono::steady_clock::now() >= until)
            return ready();
    }
}

} // namespace orv
