// The main window from the keyboard alone, against loggersim, on a virtual X
// screen with a window manager: the Tab key reaches the collection page's
// Data, Chart and Lines tabs, Enter switches to the chart view, and the run
// starts and stops from its collection bar; every stop of the Tab chain is
// named and shows when it has the focus.
#include "collection/plotwidget.h"
#include "collection/widgets/plottablewidget.h"
#include "collection/widgets/toolbarwidget.h"
#include "dialogs/animationbutton.h"
#include "dialogs/deferredstack.h"
#include "dialogs/ptforpx.h"
#include "shell/base/globalcontrol.h"

#include "shell/tests/support/mainwindowonloggersim.h"
#include "testing/dialogdriver.h"
#include "testing/keyboardchecks.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QString describe(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
}

class KeyboardOnTheMainWindow : public MainWindowOnLoggersim
{
protected:
    void SetUp() override
    {
        MainWindowOnLoggersim::SetUp();
        if (HasFatalFailure())
            return;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A key as the pupil presses it: to the widget with the focus.
    void press(Qt::Key key)
    {
        QWidget *focused = window->focusWidget();
        QTest::keyClick(focused ? focused : window.get(), key);
        DialogDriver::deliverPosted();
    }
    // Tab until `target` has the focus, at most once round the chain; the
    // kinds of stops passed on the way are named in `passed`.
    bool tabTo(const QWidget *target, QStringList *passed = nullptr)
    {
        for (int i = 0; i < 400; ++i) {
            if (window->focusWidget() == target)
                return true;
            press(Qt::Key_Tab);
            if (QWidget *now = window->focusWidget(); passed && now && !passed->contains(describe(now)))
                *passed << describe(now);
        }
        return window->focusWidget() == target;
    }
};

// Tab to the Chart tab, Enter, Tab to the variable list, Down and Space to
// tick a variable, Tab to Start, Space: the run collects (a refusal would
// be answered by Enter and fail the test); Tab to Stop, Space: it stops.
TEST_F(KeyboardOnTheMainWindow, ARunStartsAndStopsFromTheKeyboardOnly)
{
    QStringList passed;
    ASSERT_TRUE(tabTo(page->viewButton(1), &passed)) << "the Tab chain never reaches the Chart tab, only: "
                                                     << passed.join(QLatin1Char(' ')).toStdString();
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return page->views()->currentIndex() == 1; }, 5000)) << "Enter did not show the chart";
    toolBarWidget *bar = page->plotView()->findChild<plotTableWidget *>()->collectionBar();
    ASSERT_TRUE(waitUntil([&] { return bar->startButton->isEnabled(); }, 5000));
    // A variable to collect, ticked in the variable list: Down to its first
    // row, Space.
    auto *variables = page->plotView()->findChild<plotTableWidget *>()->findChild<QTreeView *>();
    ASSERT_TRUE(tabTo(variables)) << "the Tab chain never reaches the variable list";
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    ASSERT_TRUE(tabTo(bar->startButton)) << "the Tab chain never reaches Start";
    QString asked;
    DialogDriver question(30000);
    question.then(QStringLiteral("MyMessageBox"), [&asked](QWidget *box) {
        asked = DialogDriver::labelTexts(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    press(Qt::Key_Space);
    EXPECT_TRUE(asked.isEmpty()) << asked.toStdString();
    ASSERT_TRUE(waitUntil([] { return globalControl::instance()->isCollecting(); }, 10000)) << "Space did not start";
    ASSERT_TRUE(waitUntil([&] { return bar->stopButton->isEnabled(); }, 5000));
    ASSERT_TRUE(tabTo(bar->stopButton)) << "the Tab chain never reaches Stop";
    press(Qt::Key_Space);
    EXPECT_TRUE(waitUntil([] { return !globalControl::instance()->isCollecting(); }, 10000)) << "Space did not stop";
}

// The arrows go from tab to tab on the page's bar.
TEST_F(KeyboardOnTheMainWindow, TheArrowsMoveAlongTheTabs)
{
    ASSERT_TRUE(tabTo(page->viewButton(0)));
    press(Qt::Key_Right);
    EXPECT_EQ(window->focusWidget(), page->viewButton(1));
    press(Qt::Key_Right);
    EXPECT_EQ(window->focusWidget(), page->viewButton(2));
    press(Qt::Key_Left);
    EXPECT_EQ(window->focusWidget(), page->viewButton(1));
}

// On the collection page, in the data view and in the chart view: each stop
// of the Tab chain has a name, and its focus shows.
TEST_F(KeyboardOnTheMainWindow, EveryStopOfTheTabChainIsNamedAndShowsItsFocus)
{
    for (int view : {0, 1}) {
        page->viewButton(view)->setFocus();
        press(Qt::Key_Space);
        ASSERT_TRUE(waitUntil([&] { return page->views()->currentIndex() == view; }, 5000));
        DialogDriver::deliverPosted();
        const QStringList nameless = namelessTabStops(window.get());
        EXPECT_TRUE(nameless.isEmpty()) << "view " << view << ":\n"
                                        << nameless.join(QLatin1Char('\n')).toStdString();
        const QStringList unseen = focusNotShown(window.get());
        EXPECT_TRUE(unseen.isEmpty()) << "view " << view << ":\n" << unseen.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Chromium refuses its sandbox for root only.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu"); // the virtual screen has no GPU
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    PtForPx scaling(&app); // as the program's start does
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
