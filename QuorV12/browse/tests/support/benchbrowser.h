#pragma once

// The data browser as the open benchmarks and tests drive it: shown at
// 1280 x 800, the messages an open may give answered (a part left out,
// damaged lines), and painted() once the viewer of an open, page 1 of its
// stack, has painted its first frame and its plots have drawn all their
// curves (they come in turns after the viewer; those below the view's fold
// are drawn too, and shown by a scroll). Call clear() before each open.

#include "browse/databrowsewidget.h"
#include "browse/sorvview.h"
#include "dialogs/firstpaintwatch.h"

#include "testing/answeringwait.h"
#include "testing/dialogdriver.h"

#include <QPointer>
#include <QStackedWidget>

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
