// Shows the settings window at one of its pages on the screen, grabs the
// screen into a PNG and checks that the menu and the page are drawn.
// Usage: settings_shots <png file> font|releases|local
#include "settings/sensorinfowidget.h"
#include "settings/setwidget.h"
#include "dialogs/deferredstack.h"
#include "settings/tests/support/sharingfixture.h"

#include "testing/kitenvironment.h"
#include "testing/screenshotchecks.h"
#include "testing/WaitUntil.h"

#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

#include <cstdio>

namespace {

// Puts the settings window on a real screen at the page named on the command line and judges the
// grabbed picture by how many distinct colours the menu and page areas hold. Folders, release
// notes, device name and role are prepared before the window is built. Failed colour checks add to
// this counter, which becomes exit code 1; bad usage, a window never exposed and a failed grab
// return 2, 3 and 4 at once.
int g_failures = 0;

// Does not stop the run, so a blank menu and a blank page can both be reported.
void fail(const char *what)
{
    std::fprintf(stderr, "FAIL: %s\n", what);
    ++g_failures;
}

// visualItemRect is in viewport coordinates, so the click goes to the viewport, not the list; the
// window must be shown first.
void clickRow(QListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList kinds = {QStringLiteral("font"), QStringLiteral("releases"), QStringLiteral("local")};
    if (argc != 3 || !kinds.contains(QString::fromLatin1(argv[2]))) {
        std::fprintf(stderr, "usage: %s <png file> font|releases|local\n", argv[0]);
        return 2;
    }
    const QString kind = QString::fromLatin1(argv[2]);
    IsolatedFolders folders;
    KitEnvironment environment;
    useLoopbackDiscovery();
    IsolatedFolders::writeFile(folders.programFolder() + QStringLiteral("/edtionInfo.json"),
                               R"({"0":{"name":"关于v1.3.3改进和问题修复","detail":["修复蓝牙连接"]},)"
                               R"("1":{"name":"关于v1.3.2改进和问题修复","detail":["新增实验"]}})");
    setLocalDeviceName(QStringLiteral("实验室-PC"));
    globalControl::instance()->setRole(kind == QLatin1String("local") ? 0 : 1);

    setWidget window;
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 3;
    // "font" clicks nothing and takes the page the window opens on.
    if (kind == QLatin1String("releases")) {
        clickRow(window.menu(), 1);
        auto *info = qobject_cast<sensorInfoWidget *>(window.pages()->currentWidget());
        info->changePage({}, 1);
    } else if (kind == QLatin1String("local")) {
        clickRow(window.menu(), 5);
    }
    // The screen once it shows the menu and the page chosen drawn.
    const QRect menu = onScreen(window.menu());
    // Read only after the click, since currentWidget() depends on the chosen page.
    const QRect page = onScreen(window.pages()->currentWidget());
    QImage shot;
    // Painting may lag behind exposure, so the screen is grabbed again until both areas have
    // enough colours, for 10 seconds at most. A null grab ends the wait early. The wait's own
    // result is not used, because the last shot is measured again below.
    waitUntil(
        [&] {
            shot = grabScreen(QString::fromLocal8Bit(argv[1]));
            return shot.isNull() || (distinctColours(shot, menu) >= 16 && distinctColours(shot, page) >= 32);
        },
        10000);
    if (shot.isNull())
        return 4;
    std::printf("menu at %d,%d %dx%d, page at %d,%d %dx%d\n", menu.x(), menu.y(), menu.width(), menu.height(),
                page.x(), page.y(), page.width(), page.height());
    if (distinctColours(shot, menu) < 16)
        fail("the menu is blank");
    if (distinctColours(shot, page) < 32)
        fail("the page is blank");
    return g_failures == 0 ? 0 : 1;
}
