/*
 * Measures how much processor time the process uses and how promptly its event loop runs while
 * that loop is left to work. Processor figures are differences between two readings of running
 * totals, lateness is sampled by a timer inside the loop, and memory is read once at the end. The
 * thread and memory readings need Linux's /proc and come out as 0 where it cannot be opened.
 * Waiting for a condition pumps events in short slices instead, for the steps between
 * measurements.
 */
#include "loadmeter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

// Serves as both the probe timer's interval and the expected gap between ticks; lateness is only
// right while the two agree.
constexpr int kProbeMs = 50;

double processCpuSeconds()
{
    rusage usage{};
    // RUSAGE_SELF adds up the threads of this process but not running children, so the pinger's
    // own work stays out.
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The main thread's time on a processor, from the scheduler's statistics.
double mainThreadCpuSeconds()
{
    // On Linux the main thread's id equals the process id. The first number in schedstat is the
    // time spent running, in nanoseconds.
    QFile stat(QStringLiteral("/proc/self/task/%1/schedstat").arg(getpid()));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    return stat.readAll().split(' ').value(0).toDouble() / 1e9;
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The value is in kB: "VmRSS:  174080 kB" gives 174080 / 1024 = 170.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Takes a copy, so sorting leaves the caller's samples in order. The index is rounded down: with
// 1100 samples, 0.99 gives 1088.01, hence index 1088, and 1.0 gives the largest.
int percentile(std::vector<int> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(size_t(p * double(values.size() - 1)));
}

} // namespace

LoadOptions parseLoadOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("interval-ms"), QStringLiteral("Sampling interval: 10 or 1."), QStringLiteral("ms"),
                      QStringLiteral("10")});
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("Seconds measured."), QStringLiteral("s"),
                      QStringLiteral("55")});
    parser.addOption({QStringLiteral("variables"), QStringLiteral("Variables to wait for."), QStringLiteral("n"),
                      QStringLiteral("8")});
    parser.addOption({QStringLiteral("rest-seconds"), QStringLiteral("Seconds measured at rest first."),
                      QStringLiteral("s"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("pinger"), QStringLiteral("The pinger program (wm_ping)."), QStringLiteral("path")});
    parser.addOption({QStringLiteral("lines-only"), QStringLiteral("The floor: curves without dots.")});
    parser.addHelpOption();
    // Ends the program itself on --help or an unknown option, so the lines below see only accepted
    // arguments.
    parser.process(app);
    LoadOptions options;
    options.intervalMs = parser.value(QStringLiteral("interval-ms"));
    options.seconds = parser.value(QStringLiteral("seconds")).toInt();
    options.restSeconds = parser.value(QStringLiteral("rest-seconds")).toInt();
    options.variables = parser.value(QStringLiteral("variables")).toUInt();
    options.pinger = parser.value(QStringLiteral("pinger"));
    options.linesOnly = parser.isSet(QStringLiteral("lines-only"));
    return options;
}

QString LoadFigures::fields() const
{
    QString line = QStringLiteral("seconds=%1 cpu_percent=%2 main_percent=%3 late_ms_p50=%4 late_ms_p99=%5 "
                                  "late_ms_max=%6 rss_mb=%7")
                       .arg(seconds, 0, 'f', 1)
                       .arg(cpuPercent, 0, 'f', 1)
                       .arg(mainPercent, 0, 'f', 1)
                       .arg(lateMsP50)
                       .arg(lateMsP99)
                       .arg(lateMsMax)
                       .arg(rssMb, 0, 'f', 0);
    if (!pings.isEmpty())
        line += QLatin1Char(' ') + pings;
    return line;
}

LoadFigures measureLoad(int seconds, QWidget *window, const QString &pinger,
                        const std::function<void(int, int)> &perSecond)
{
    std::vector<int> lateness;
    int secondMax = 0;
    QElapsedTimer since;
    since.start();
    qint64 due = kProbeMs;
    QTimer probe;
    // The default coarse timer may be off by 5 percent of its interval, which would show up as
    // lateness.
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = since.elapsed();
        const int late = int(std::max<qint64>(0, now - due));
        lateness.push_back(late);
        secondMax = std::max(secondMax, late);
        // Counted from the actual tick, so one stall is not charged again to later ticks: due at
        // 50 and run at 180 is 130 late, and the next is due at 230.
        due = now + kProbeMs;
    });
    QTimer everySecond;
    int second = 0;
    QObject::connect(&everySecond, &QTimer::timeout, [&] {
        if (perSecond)
            perSecond(++second, secondMax);
        secondMax = 0;
    });
    QProcess pings;
    const bool pinging = !pinger.isEmpty() && window;
    if (pinging)
        pings.start(pinger, {QString::number(window->winId()), QString::number(seconds)});

    // Read after the pinger is launched, which keeps the cost of launching it out of the figures.
    const double cpuBefore = processCpuSeconds();
    const double mainBefore = mainThreadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    probe.start(kProbeMs);
    everySecond.start(1000);
    // With a pinger, until it ends: it pings while the loop answers.
    QEventLoop loop;
    QObject::connect(&pings, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&pings, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // With a pinger this is only an upper limit: 55 seconds become 60000 ms.
    QTimer::singleShot(seconds * 1000 + (pinging ? 5000 : 0), &loop, &QEventLoop::quit);
    loop.exec();

    LoadFigures figures;
    // Uses the time that really passed, since the loop can end before or after the seconds asked
    // for.
    figures.seconds = double(wall.elapsed()) / 1000.0;
    figures.cpuPercent = 100.0 * (processCpuSeconds() - cpuBefore) / figures.seconds;
    figures.mainPercent = 100.0 * (mainThreadCpuSeconds() - mainBefore) / figures.seconds;
    probe.stop();
    everySecond.stop();
    figures.lateMsP50 = percentile(lateness, 0.5);
    figures.lateMsP99 = percentile(lateness, 0.99);
    figures.lateMsMax = percentile(lateness, 1.0);
    figures.rssMb = residentMegabytes();
    if (pinging)
        figures.pings = QString::fromLocal8Bit(pings.readAllStandardOutput()).trimmed();
    return figures;
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested first, so one that already holds returns at once without running
    // events. A condition that never holds makes this a pause that keeps the window alive.
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Keeps the wait from spinning on a processor when no events are pending.
        QThread::msleep(5);
    }
    return true;
}
