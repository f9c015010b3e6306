#pragma once

// The data browser as the open benchmarks and tests drive it: shown at
// 1280 x 800, the messages an open may give answered (a part left out,
// damaged lines), and painted() once the viewer of an open, page 1 of its
// stack, has painted its first frame and its plots have drawn all their
// curves (they come in turns after the viewer; those below the view's fold
// are drawn too, and shown by a scroll). Call clear() before each open.
// Beside it, the wait of the benchmarks and tests that measures how long the
// event loop went unanswered.

#include "browse/databrowsewidget.h"
#include "browse/sorvview.h"
#include "dialogs/firstpaintwatch.h"

#include "testing/dialogdriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

struct BenchBrowser
{
    BenchBrowser()
    {
        answers.press(QStringLiteral("MyMessageBox"), QStringLiteral("确定"));
        browser.resize(1280, 800);
        browser.show();
        QObject::connect(browser.stack(), &QStackedWidget::currentChanged, &browser, [this](int index) {
            sOrvView *viewer = browser.viewer();
            if (index != 1 || !viewer)
                return;
            new FirstPaintWatch(viewer, [this] { framed = true; });
            shown = viewer;
        });
    }
    BenchBrowser(const BenchBrowser &) = delete;
    BenchBrowser &operator=(const BenchBrowser &) = delete;

    DialogDriver answers;
    dataBrowseWidget browser;
    bool framed = false;
    QPointer<sOrvView> shown;

    bool painted() const { return framed && shown && !shown->pages().curvesPending(); }
    void clear()
    {
        framed = false;
        shown = nullptr;
    }
};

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
