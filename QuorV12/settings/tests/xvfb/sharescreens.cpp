// A large monitor, the primary, beside a classroom's 4:3 projector on an
// extended desktop (the test's registration gives them), with a window
// manager. The send and receive windows are made once, while the main window
// lies on the primary (as at start-up); each time the pupil opens one it
// fits the work area of the monitor the main window is on then and opens
// over it: on the primary, and again once the main window was moved to the
// projector.
#include "settings/filereceivewidget.h"
#include "settings/filesendwidget.h"
#include "settings/tests/support/sharingfixture.h"

#include "testing/WaitUntil.h"
#include "testing/kitenvironment.h"
#include "testing/layoutgeometry.h"
#include "testing/placementchecks.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int kSettleMs = 10000;

std::string lines(const QStringList &faults)
{
    return faults.join(QLatin1Char('\n')).toStdString();
}

struct sharingWindow
{
    const char *name;
    // Opens the window as the pupil meets it and returns it.
    std::function<QWidget *()> open;
};

const sharingWindow kWindows[] = {
    // The file browser's send button.
    {"TheSendWindow",
     [] {
         FileSendWidget *window = FileSendWidget::getInstance();
         window->setFiles({QStringLiteral("/tmp/orvExp2027-01-03.orv")});
         window->show();
         return static_cast<QWidget *>(window);
     }},
    // Another PC announces a file.
    {"TheReceiveWindow",
     [] {
         FileReceiveWidget *window = FileReceiveWidget::getInstance();
         static int sent = 0;
         ++sent;
         FileRequestInfo info;
         info.hostName = QStringLiteral("PC-%1").arg(sent);
         info.ip = QStringLiteral("127.0.0.2");
         info.file_name = QStringLiteral("orvExp%1").arg(sent);
         info.file_type = QStringLiteral("orv");
         info.file_size = 4096;
         info.Transmission_ID = QStringLiteral("screens-%1").arg(sent);
         window->fileSendRequest(info);
         waitUntil([window] { return window->isVisible(); }, kSettleMs);
         return static_cast<QWidget *>(window);
     }},
};

void PrintTo(const sharingWindow &window, std::ostream *out)
{
    *out << window.name;
}

class SharingWindowOnTheMainWindowsMonitor : public ::testing::TestWithParam<sharingWindow>
{
protected:
    static void SetUpTestSuite()
    {
        sharedFolders();
        useLoopbackDiscovery();
    }

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the X screen is not split into two monitors";
        projector = monitorBesidePrimary();
        ASSERT_LT(projector->availableGeometry().width(), QGuiApplication::primaryScreen()->availableGeometry().width());
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setWindowTitle(QStringLiteral("the main window"));
        mainWindow->resize(800, 600);
        moveMainWindowTo(QGuiApplication::primaryScreen());
        mainWindow->show();
        ASSERT_TRUE(framedAndStill(mainWindow.get(), kSettleMs));
        activateMainWindow();
        // Made at start-up, over the main window on the primary.
        FileSendWidget::getInstance()->hide();
        FileReceiveWidget::getInstance()->hide();
    }

    void moveMainWindowTo(QScreen *screen)
    {
        QRect placed(QPoint(), mainWindow->size());
        placed.moveCenter(screen->availableGeometry().center());
        mainWindow->move(placed.topLeft());
    }

    void activateMainWindow()
    {
        mainWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get()));
    }

    // Opens the window with the main window on `screen` and reads where it
    // lies; closes it again.
    void openOn(QScreen *screen, const std::string &where)
    {
        ASSERT_TRUE(waitUntil([&] { return QGuiApplication::screenAt(mainWindow->frameGeometry().center()) == screen; },
                              kSettleMs))
            << where << ": the main window did not reach the monitor";
        ASSERT_TRUE(framedAndStill(mainWindow.get(), kSettleMs)) << where;
        activateMainWindow();
        QWidget *window = GetParam().open();
        ASSERT_TRUE(window->isVisible()) << where;
        ASSERT_TRUE(framedAndStill(window, kSettleMs)) << where;
        const QRect area = screen->availableGeometry();
        EXPECT_TRUE(frameOutside(window, area).isEmpty())
            << where << ": " << window->width() << " x " << window->height() << " on a work area of " << area.width()
            << " x " << area.height() << ":\n"
            << lines(frameOutside(window, area));
        EXPECT_TRUE(dialogNotOverItsWindow(window, mainWindow.get()).isEmpty())
            << where << ":\n"
            << lines(dialogNotOverItsWindow(window, mainWindow.get()));
        window->hide();
        ASSERT_TRUE(waitUntil([window] { return !window->isVisible(); }, kSettleMs)) << where;
    }

    KitEnvironment environment;
    QScreen *projector = nullptr;
    std::unique_ptr<QWidget> mainWindow;
};

TEST_P(SharingWindowOnTheMainWindowsMonitor, FitsAndOpensOverTheMainWindowOnEachMonitor)
{
    openOn(QGuiApplication::primaryScreen(), "on the primary");
    moveMainWindowTo(projector);
    openOn(projector, "moved to the projector");
    moveMainWindowTo(QGuiApplication::primaryScreen());
    openOn(QGuiApplication::primaryScreen(), "moved back to the primary");
}

INSTANTIATE_TEST_SUITE_P(Sharing, SharingWindowOnTheMainWindowsMonitor, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<sharingWindow> &info) { return info.param.name; });

} // namespace
