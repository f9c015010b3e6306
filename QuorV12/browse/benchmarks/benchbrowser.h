#pragma once

// The data browser as the open benchmarks drive it: shown at 1280 x 800, the
// messages an open may give answered (a part left out, damaged lines), and
// `painted` set once the viewer of an open, page 1 of its stack, has painted
// its first frame. Clear `painted` before each open.

#include "browse/databrowsewidget.h"
#include "dialogs/firstpaintwatch.h"

#include "testing/dialogdriver.h"

#include <QStackedWidget>

#include <algorithm>
#include <vector>

struct BenchBrowser
{
    BenchBrowser()
    {
        answers.press(QStringLiteral("MyMessageBox"), QStringLiteral("确定"));
        browser.resize(1280, 800);
        browser.show();
        QObject::connect(browser.stack(), &QStackedWidget::currentChanged, &browser, [this](int index) {
            if (index == 1)
                new FirstPaintWatch(browser.stack()->widget(1), [this] { painted = true; });
        });
    }
    BenchBrowser(const BenchBrowser &) = delete;
    BenchBrowser &operator=(const BenchBrowser &) = delete;

    DialogDriver answers;
    dataBrowseWidget browser;
    bool painted = false;
};

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
