#pragma once

// The wait of the benchmarks and tests that measures how long the event loop
// went unanswered meanwhile, the processor time a turn took, and the median
// of their figures.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The processor time of the calling thread, in milliseconds.
inline double threadProcessorMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Waits, answering the event loop, until `done`; the longest gap between
// two turns of a 1 ms timer meanwhile, in milliseconds. With `longestBusyMs`,
// also the most processor time the thread took between two turns: what a
// turn costs whatever else the machine runs (the gap grows with its load).
inline double waitAnswering(const std::function<bool()> &done, double *longestBusyMs = nullptr)
{
    QElapsedTimer turn;
    turn.start();
    qint64 longest = 0;
    double busySince = threadProcessorMs();
    double longestBusy = 0;
    const auto tick = [&] {
        longest = std::max(longest, turn.restart());
        const double now = threadProcessorMs();
        longestBusy = std::max(longestBusy, now - busySince);
        busySince = now;
    };
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, tick);
    ticks.start(1);
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    tick();
    if (longestBusyMs)
        *longestBusyMs = longestBusy;
    return double(longest);
}
