#pragma once

// What the collection-load benchmark measures of a window's process while its
// event loop runs for a while (tools/collection_load/collection_load.sh): the
// processor time of every thread and of the main thread, the lateness of a
// 50 ms timer on the event loop, the resident memory at the end and, with a
// pinger (tools/collection_load/wmping.cpp), how long the window took to
// answer a window manager's pings sent from outside the process.

#include <QString>

#include <functional>

class QCoreApplication;
class QWidget;

// The drivers' command line.
struct LoadOptions
{
    QString intervalMs; // "10" or "1"
    int seconds = 55;   // measured of the run
    int restSeconds = 0; // measured at rest before it
    size_t variables = 8; // waited for
    QString pinger;
    bool linesOnly = false; // the floor draws its curves without dots
};
LoadOptions parseLoadOptions(const QCoreApplication &app);

struct LoadFigures
{
    double seconds = 0;
    double cpuPercent = 0;  // of one core, every thread
    double mainPercent = 0; // of one core, the main thread
    int lateMsP50 = 0;
    int lateMsP99 = 0;
    int lateMsMax = 0;
    double rssMb = 0;
    QString pings; // the pinger's line, or empty

    // "cpu_percent=… main_percent=… late_ms_p50=… … rss_mb=… pings=…"
    QString fields() const;
};

// Runs the event loop for `seconds` and measures it; `window` is pinged
// when `pinger` names the pinger program. Once a second, when given,
// `perSecond` is called with the second's number and the worst lateness in
// that second.
LoadFigures measureLoad(int seconds, QWidget *window, const QString &pinger,
                        const std::function<void(int second, int lateMsMax)> &perSecond = {});

// Runs the event loop until `done` holds or `ms` pass; whether it held.
bool waitFor(const std::function<bool()> &done, int ms);
