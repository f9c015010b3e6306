#pragma once

// The data browser as the open benchmarks drive it: shown at 1280 x 800, the
// messages an open may give answered (a part left out, damaged lines), and
// painted() once the viewer of an open, page 1 of its stack, has painted its
// first frame and its plots have drawn all their curves (they come in turns
// after the viewer; those below the view's fold are drawn too, and shown by
// a scroll). Call clear() before each open. Beside it, the wait of both
// benchmarks that measures how long the event loop went unanswered.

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

// Waits, answering the event loop, until `done`; the longest gap between
// two turns of a 1 ms timer meanwhile, in milliseconds.
inline double waitAnswering(const std::function<bool()> &done)
{
    QElapsedTimer turn;
    turn.start();
    qint64 longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] { longest = std::max(longest, turn.restart()); });
    ticks.start(1);
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return double(std::max(longest, turn.elapsed()));
}
