// Shows the stored-file browser over the data category (a folder, documents,
// records and a picture) on the screen, in list or table mode, grabs the
// screen into a PNG and checks that its bars and its view are drawn.
// Usage: browser_shot <png file> list|table
#include "settings/filebroswerwidget.h"
#include "settings/tests/support/sharingfixture.h"
#include "shell/base/storagefolders.h"

#include "testing/kitenvironment.h"
#include "testing/screenshotchecks.h"
#include "testing/WaitUntil.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>

#include <cstdio>

namespace {

int g_failures = 0;

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++g_failures;
    }
}

void fillDataFolder(const QString &folder)
{
    QDir().mkpath(folder + QStringLiteral("/第一单元"));
    for (const char *name : {"自由落体.sorv", "温度记录.orv", "pendulum.sorv", "notes.txt"})
        IsolatedFolders::writeFile(folder + QLatin1Char('/') + QString::fromUtf8(name), QByteArray(1536, 'x'));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(40, 160, 90));
    QPainter painter(&picture);
    painter.fillRect(8, 8, 30, 20, QColor(230, 200, 40));
    painter.end();
    picture.save(folder + QStringLiteral("/截图.png"));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString mode = argc == 3 ? QString::fromLatin1(argv[2]) : QString();
    if (mode != QLatin1String("list") && mode != QLatin1String("table")) {
        std::fprintf(stderr, "usage: %s <png file> list|table\n", argv[0]);
        return 2;
    }
    IsolatedFolders folders;
    KitEnvironment environment;
    useLoopbackDiscovery();

    fileBroswerWidget browser;
    for (const QString &folder : browserCategoryFolders()) {
        QDir().mkpath(folder);
        browser.addRootPath(folder);
    }
    fillDataFolder(storedDataFolder());
    browser.setTitle(QStringLiteral("数据"));
    browser.openCategory(1);
    browser.setGeometry(0, 0, 1280, 800);
    browser.show();
    if (!QTest::qWaitForWindowExposed(&browser))
        return 3;
    if (mode == QLatin1String("table"))
        browser.findChild<QPushButton *>(QStringLiteral("tableModeButton"))->click();
    const auto *view = browser.findChild<QStackedWidget *>()->currentWidget();
    // The picture is shown by its own content, in list mode large enough to
    // find its two colours.
    const auto green = [view](const QImage &shot) {
        int n = 0;
        const QRect inside = onScreen(view) & shot.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                n += shot.pixelColor(x, y) == QColor(40, 160, 90);
        return n;
    };
    // The screen once the model has listed the folder and the picture loaded.
    QImage shot;
    waitUntil(
        [&] {
            shot = grabScreen(QString::fromLocal8Bit(argv[1]));
            return shot.isNull() ||
                   (distinctColours(shot, onScreen(view)) >= 32 && (mode != QLatin1String("list") || green(shot) > 500));
        },
        10000);
    if (shot.isNull())
        return 4;
    const QRect area = onScreen(&browser);
    std::printf("browser at %d,%d %dx%d\n", area.x(), area.y(), area.width(), area.height());
    check(distinctColours(shot, area) >= 64, "the browser is blank");
    check(distinctColours(shot, onScreen(browser.findChild<QLabel *>(QStringLiteral("titleLabel")))) >= 16,
          "the title bar has no text");
    check(distinctColours(shot, onScreen(browser.findChild<QToolBar *>(QStringLiteral("toolBar")))) >= 16,
          "the toolbar is blank");
    check(distinctColours(shot, onScreen(view)) >= 32, "the view shows no items");
    if (mode == QLatin1String("list")) {
        std::printf("%d pixels of the picture's green\n", green(shot));
        check(green(shot) > 500, "the picture is not shown by its content");
    }
    return g_failures ? 1 : 0;
}
