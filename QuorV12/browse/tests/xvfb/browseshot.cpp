// The data browser with a document open and scrolled to its chart page, on
// the screen. Grabs the screen into a PNG and checks what is drawn.
// Usage: browse_shot <png file> viewer
#include "browse/databrowsewidget.h"
#include "browse/sorvview.h"
#include "browse/tests/support/documentfixtures.h"

#include "charts/customplotex.h"

#include "Telvane.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"
#include "testing/screenshotchecks.h"
#include "testing/WaitUntil.h"

#include <QApplication>
#include <QJsonDocument>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

// Returns 0 when the checks pass, 1 when no viewer opens or a check fails, 2 without a file
// argument, 3 when the window is not exposed and 4 when the PNG cannot be written.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    IsolatedFolders folders;
    KitEnvironment kit;
    const QString path = folders.root() + "/摩擦力.sorv";
    IsolatedFolders::writeFile(path, QJsonDocument(documentToJson(fixtures::collectionPageDocument())).toJson());
    int failures = 0;
    {
        // The browser has a block of its own so that it is destroyed before the logger
        // communication is released at the end.
        dataBrowseWidget browser;
        browser.resize(1280, 800);
        browser.move(0, 0);
        browser.show();
        if (!QTest::qWaitForWindowExposed(&browser))
            return 3;
        browser.openFile(path);
        if (!QTest::qWaitFor([&] { return browser.viewer() != nullptr; }, 5000)) {
            std::fprintf(stderr, "FAIL: no viewer opened\n");
            return 1;
        }
        sOrvView *view = browser.viewer();
        auto *scroll = view->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        // The pages laid out: taller than the view, their end below it.
        waitUntil([&] { return scroll->verticalScrollBar()->maximum() > 0; }, 5000);
        // The reference for the wait below, so it must be grabbed before the scroll bar moves.
        // Both grabs are converted to one format to make their pixels comparable.
        const QImage before = browser.screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        // Drawn scrolled to the end.
        const QWidget *chart = view->pages().plots().last();
        QImage shot;
        // Waits for both signs: a changed scroll area shows that the scroll reached the screen,
        // the colours that the chart itself is drawn and not just its empty background. The last
        // grab stays in shot, so the saved picture is the one measured below, also after a
        // timeout.
        waitUntil(
            [&] {
                shot = browser.screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
                // Clipped to the grabbed image, because copy() would fill any part outside it with
                // blank pixels.
                const QRect area = onScreen(scroll) & shot.rect();
                return shot.copy(area) != before.copy(area) &&
                       distinctColours(shot, onScreen(chart) & shot.rect()) >= 8;
            },
            10000);
        if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
            std::fprintf(stderr, "FAIL: cannot write the screenshot\n");
            return 4;
        }
        const int chartColours = distinctColours(shot, onScreen(chart) & shot.rect());
        const int treeColours = distinctColours(shot, onScreen(browser.tree()));
        std::printf("chart page: %d colours, category tree: %d colours\n", chartColours, treeColours);
        // Judged again because the wait may have run out. The PNG is already written by then, so a
        // failed check still leaves a picture to look at.
        if (chartColours < 8 || !chart->isVisible() || onScreen(chart).intersected(shot.rect()).isEmpty()) {
            std::fprintf(stderr, "FAIL: the chart page looks blank or is off the screen\n");
            ++failures;
        }
        if (treeColours < 4) {
            std::fprintf(stderr, "FAIL: the category tree looks blank\n");
            ++failures;
        }
    }
    Telvane::releaseDataLoggerCommunication();
    return failures ? 1 : 0;
}
