// Shows one of the file-sharing windows with a few rows on the screen, grabs
// the screen into a PNG and checks that the window and its tables are drawn.
// Usage: share_shots <png file> receive|send|record|record-file
#include "settings/filereceivewidget.h"
#include "settings/filesendwidget.h"
#include "settings/receiverecordwidget.h"
#include "settings/tests/support/sharingfixture.h"

#include "testing/kitenvironment.h"
#include "testing/screenshotchecks.h"
#include "testing/themedmainwindow.h"
#include "testing/WaitUntil.h"

#include "shell/base/receiverecords.h"

#include <QApplication>
#include <QDir>
#include <QHostAddress>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

int g_failures = 0;

void fail(const char *what)
{
    std::fprintf(stderr, "FAIL: %s\n", what);
    ++g_failures;
}

std::unique_ptr<QWidget> makeWindow(const QString &which, const QString &folder)
{
    if (which == QLatin1String("receive")) {
        auto window = std::make_unique<FileReceiveWidget>();
        window->addReviceInfo(QStringLiteral("实验室-PC"), QStringLiteral("192.168.1.5"), QStringLiteral("温度记录.csv"),
                              3120000, QStringLiteral("{1}"));
        window->addReviceInfo(QStringLiteral("desk"), QStringLiteral("192.168.1.6"), QStringLiteral("report.txt"), 1536,
                              QStringLiteral("{2}"));
        window->addReviceInfo(QStringLiteral("desk"), QStringLiteral("192.168.1.6"), QStringLiteral("photo.png"),
                              2621440, QStringLiteral("{3}"));
        window->fileReviceComplete(QHostAddress(QStringLiteral("192.168.1.6")).toIPv4Address(), QStringLiteral("{2}"),
                                   true);
        // One refused, with its fault.
        window->fileReviceComplete(QHostAddress(QStringLiteral("192.168.1.6")).toIPv4Address(), QStringLiteral("{3}"),
                                   false, ShareUploadFault::WrongSize);
        return window;
    }
    if (which == QLatin1String("send")) {
        // Three PCs found; a file sent to two of them, whose service does not
        // answer, so both transfers fail and offer to send again.
        auto window = std::make_unique<FileSendWidget>();
        window->heartBeatStatus(1, QStringLiteral("127.0.5.21"), QStringLiteral("实验室-PC"));
        window->heartBeatStatus(1, QStringLiteral("127.0.5.22"), QStringLiteral("desk"));
        window->heartBeatStatus(1, QStringLiteral("127.0.5.23"), QStringLiteral("教师机"));
        const QString file = folder + QStringLiteral("/温度记录.csv");
        IsolatedFolders::writeFile(file, QByteArray(1536, 'x'));
        window->setFiles({file});
        auto *clients = window->findChild<QTableWidget *>(QStringLiteral("clientTable"));
        for (int row : {1, 0})
            clients->cellWidget(row, 1)->findChild<QPushButton *>()->click();
        // Both transfers told failed, once the receivers stayed silent.
        const QString failed = QCoreApplication::translate("FileSendWidget", "发送失败");
        const auto failures = [&] {
            int n = 0;
            for (const QTableWidget *table : window->findChildren<QTableWidget *>())
                for (int row = 0; row < table->rowCount(); ++row)
                    for (int column = 0; column < table->columnCount(); ++column)
                        n += table->item(row, column) && table->item(row, column)->text() == failed;
            return n;
        };
        if (!waitUntil([&] { return failures() >= 2; }, 30000))
            fail("the transfers were never told failed");
        return window;
    }
    // Two received files on record, one of them with a size on disk.
    const QString kept = folder + QStringLiteral("/温度记录.csv");
    IsolatedFolders::writeFile(kept, QByteArray(1536, 'x'));
    addRecord(kept, QStringLiteral("实验室-PC/(192.168.1.5)"), QStringLiteral("2024-05-06 10:15"));
    addRecord(folder + QStringLiteral("/report.v2.txt"), QStringLiteral("(192.168.1.6)"),
              QStringLiteral("2024-05-07 08:30"));
    return std::make_unique<ReceiveRecordWidget>(which == QLatin1String("record") ? QString() : kept, nullptr);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList kinds = {QStringLiteral("receive"), QStringLiteral("send"), QStringLiteral("record"),
                               QStringLiteral("record-file")};
    if (argc != 3 || !kinds.contains(QString::fromLatin1(argv[2]))) {
        std::fprintf(stderr, "usage: %s <png file> receive|send|record|record-file\n", argv[0]);
        return 2;
    }
    IsolatedFolders folders;
    KitEnvironment environment;
    // The discovery stays on loopback, and nothing listens on the service
    // port it gives: the receivers never answer.
    useLoopbackDiscovery();

    // The main window the record window darkens while it is shown.
    QWidget mainWindow;
    if (!showThemedMainWindow(mainWindow))
        return 3;

    const std::unique_ptr<QWidget> window = makeWindow(QString::fromLatin1(argv[2]), folders.root());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return 3;
    // The screen once it shows the window as it draws itself.
    const QRect area = onScreen(window.get());
    const auto shownAsDrawn = [&](const QImage &shot) {
        const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int same = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                same += drawn.pixel(x, y) == shot.pixel(area.x() + x, area.y() + y);
        return same;
    };
    QImage shot;
    waitUntil(
        [&] {
            shot = grabScreen(QString::fromLocal8Bit(argv[1]));
            return shot.isNull() || shownAsDrawn(shot) >= area.width() * area.height() * 9 / 10;
        },
        10000);
    if (shot.isNull())
        return 4;
    std::printf("window at %d,%d %dx%d\n", area.x(), area.y(), area.width(), area.height());
    if (area.width() < 200 || area.height() < 150 || !shot.rect().contains(area.center()))
        fail("the window is not on the screen");
    if (distinctColours(shot, area) < 32)
        fail("the window is blank");
    // Nothing covers the window: the screen shows what the window draws.
    const int same = shownAsDrawn(shot);
    std::printf("%d of %d pixels on the screen as the window draws them\n", same, area.width() * area.height());
    if (same < area.width() * area.height() * 9 / 10)
        fail("the window is covered");
    const auto tables = window->findChildren<QTableWidget *>();
    if (tables.isEmpty())
        fail("the window has no table");
    for (const QTableWidget *table : tables) {
        if (!table->isVisible())
            continue;
        if (table->rowCount() == 0)
            fail("a table has no rows");
        // Text is drawn with smoothed edges: many shades in the table.
        if (distinctColours(shot, onScreen(table)) < 16)
            fail("a table is blank");
    }
    return g_failures ? 1 : 0;
}
