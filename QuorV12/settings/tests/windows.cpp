// The receive, send and record windows offscreen: size texts, simulated
// progress, filters, summaries and close questions.
#include "settings/filereceivewidget.h"
#include "settings/filesendwidget.h"
#include "settings/fileviews/sharenames.h"
#include "settings/receiverecordwidget.h"
#include "settings/tests/support/sharingfixture.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include "shell/base/receiverecords.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimerEvent>

namespace {

// Drives the receive, send and record windows through their public calls and reads the results
// back from child widgets looked up by object name, so those names are part of what the tests rely
// on. Receive rows are found by sender address plus transfer id, and send clients by address
// alone. Progress is moved by hand-made timer events, while delayed cancellation is polled with a
// time limit. Questions and modal windows are answered by a DialogDriver scripted before the call
// that opens them. The folders are shared by the whole suite, but each test builds its own
// windows.
class ShareWindows : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Runs once, before the first test, so that no window is built before the shared folders
        // and loopback discovery are in place.
        sharedFolders();
        useLoopbackDiscovery();
    }
    // Built anew for each test and, as a fixture member, outlives the windows that the test body
    // creates on its stack.
    KitEnvironment kit;
};

TEST_F(ShareWindows, SizeTexts)
{
    // KB values are cut to whole numbers, so 1536 bytes read 1KB and 1048575 read 1023KB; from
    // 1048576 on there are two decimals. The last case lies past the signed 32-bit range and still
    // reads in M, as no larger unit takes over.
    const std::pair<quint64, const char *> cases[] = {
        {0, "0Byte"},          {1023, "1023Byte"},    {1024, "1KB"},         {1536, "1KB"},
        {1048575, "1023KB"},   {1048576, "1.00M"},    {1572864, "1.50M"},    {2621440, "2.50M"},
        {(quint64(1) << 31) + 5, "2048.00M"},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(shareSizeText(bytes), text) << bytes;
}

TEST_F(ShareWindows, ReceiveRowsTickFilterAndComplete)
{
    FileReceiveWidget window;
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("fileTable"));
    auto *filter = window.findChild<QComboBox *>(QStringLiteral("statusFilter"));
    auto *summary = window.findChild<QLabel *>(QStringLiteral("statusLabel"));
    window.addReviceInfo("A", "10.0.0.1", "big", 3120000, "{1}");
    window.addReviceInfo("B", "10.0.0.2", "small", 1000, "{2}");
    window.addReviceInfo("C", "10.0.0.3", "empty", 0, "{3}");
    // Repeats both the address and the id of the row above, yet gets a row of its own; the failure
    // further down has to reach both.
    window.addReviceInfo("C", "10.0.0.3", "again", 10, "{3}");
    EXPECT_EQ(table->item(0, 0)->text(), "A(10.0.0.1)");
    // 3120000 / 1048576 is 2.975, shown as 2.98.
    EXPECT_EQ(table->item(0, 1)->text(), "big(2.98M)");
    // The bar sits inside a container widget in column 3, so it is found by name within the cell;
    // the row must already exist.
    const auto bar = [&](int row) { return table->cellWidget(row, 3)->findChild<QProgressBar *>("progress")->value(); };
    std::vector<int> ticks;
    // sendEvent delivers each tick synchronously, so the ten readings do not depend on real time.
    // The large row gains 10 per tick but stops at 99 on the tenth: 100 is left for a reported
    // success.
    for (int i = 0; i < 10; ++i) {
        QTimerEvent tick(window.progressTimerId());
        QCoreApplication::sendEvent(&window, &tick);
        ticks.push_back(bar(0));
        if (i == 0) {
            EXPECT_EQ(bar(1), 99) << "a 1000-byte file parks at 99 on the first tick";
            EXPECT_EQ(bar(2), 0) << "an empty announcement stays at 0";
        }
    }
    EXPECT_EQ(ticks, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 99}));

    filter->setCurrentIndex(1); // 接收成功
    // Added while the filter shows successes only, so the unfinished row starts hidden and must
    // appear by itself once its completion arrives, without the filter being touched.
    window.addReviceInfo("D", "10.0.0.4", "late", 10, "{4}");
    EXPECT_TRUE(table->isRowHidden(4));
    window.fileReviceComplete(QHostAddress("10.0.0.4").toIPv4Address(), "{4}", true);
    EXPECT_FALSE(table->isRowHidden(4));
    EXPECT_EQ(table->item(4, 2)->text(), "成功");
    EXPECT_EQ(bar(4), 100);
    // Rows 2 and 3 share this address and id, so one report fails both.
    window.fileReviceComplete(QHostAddress("10.0.0.3").toIPv4Address(), "{3}", false);
    EXPECT_EQ(table->item(2, 2)->text(), "失败");
    EXPECT_EQ(table->item(3, 2)->text(), "失败") << "both rows of one address and id";
    EXPECT_EQ(bar(3), 99) << "a failure keeps the bar where it got to";
    // The id belongs to row 4 but the address does not, so nothing matches and the counts stay
    // put: row 4 succeeded, rows 2 and 3 failed, rows 0 and 1 are still receiving. The summary
    // counts hidden rows too, as the success filter is still on.
    window.fileReviceComplete(QHostAddress("10.0.0.9").toIPv4Address(), "{4}", true);
    EXPECT_EQ(summary->text(), "当前总数:5 成功:1 失败:2 接收中:2");
    filter->setCurrentIndex(0);
    for (int row = 0; row < table->rowCount(); ++row)
        EXPECT_FALSE(table->isRowHidden(row));

    // Closing with incomplete rows asks; No keeps everything.
    DialogDriver no;
    no.then(QStringLiteral("FileReceiveCloseQuestion"),
            [](QWidget *box) { static_cast<QMessageBox *>(box)->button(QMessageBox::No)->click(); });
    window.show();
    window.onButtonCloseClicked();
    EXPECT_TRUE(no.finished()) << no.report();
    EXPECT_TRUE(window.isVisible());
    // Row 0 never completed, so a Yes would have cancelled it; answering No must leave its
    // transfer running.
    EXPECT_FALSE(window.isTransferCancelled("{1}"));
}

TEST_F(ShareWindows, ClosingWithEveryRowReceivedAsksNothingAndCancelsLater)
{
    FileReceiveWidget window;
    window.addReviceInfo("A", "10.0.0.1", "done", 10, "{done}");
    // The text "false" stands here as a transfer id; unlike {done}, it must not end up among the
    // cancelled ones.
    window.addReviceInfo("A", "10.0.0.1", "noid", 10, "false");
    window.fileReviceComplete(QHostAddress("10.0.0.1").toIPv4Address(), "{done}", true);
    window.fileReviceComplete(QHostAddress("10.0.0.1").toIPv4Address(), "false", true);
    window.show();
    window.onButtonCompleteClicked();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isTransferCancelled("{done}")) << "only 300 ms later";
    // Waiting for {done} first gives the next check its meaning: the delayed cancellation has run
    // by then, and "false" was still left out.
    EXPECT_TRUE(waitFor([&] { return window.isTransferCancelled("{done}"); }, 2000));
    EXPECT_FALSE(window.isTransferCancelled("false"));
}

// A transfer refused for a fault shows it beside its failure, and counts as
// failed; one refused as cancelled leaves the window closed by the user.
TEST_F(ShareWindows, AFailedTransferShowsItsFaultAndACancelledOneKeepsTheWindowClosed)
{
    FileReceiveWidget window;
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("fileTable"));
    auto *summary = window.findChild<QLabel *>(QStringLiteral("statusLabel"));
    // Rows are announced with the address as text but completed with it as an IPv4 number, so both
    // forms must lead to the same row.
    const quint32 ip = QHostAddress("10.0.0.1").toIPv4Address();
    window.addReviceInfo("A", "10.0.0.1", "sized", 10, "{sized}");
    window.addReviceInfo("A", "10.0.0.1", "closed", 10, "{closed}");
    window.fileReviceComplete(ip, "{sized}", false, ShareUploadFault::WrongSize);
    // The cell joins the failure and its fault, while the tooltip carries the fault alone.
    EXPECT_EQ(table->item(0, 2)->text(), "失败(大小不符)");
    EXPECT_EQ(table->item(0, 2)->toolTip(), "大小不符");

    DialogDriver yes;
    yes.then(QStringLiteral("FileReceiveCloseQuestion"),
             [](QWidget *box) { static_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click(); });
    // The {closed} row is still unfinished, so the question appears and Yes lets the window close.
    window.onButtonCompleteClicked();
    EXPECT_TRUE(yes.finished()) << yes.report();
    ASSERT_TRUE(waitFor([&] { return window.isTransferCancelled("{closed}"); }, 2000));
    // This report arrives after the window was closed: the row and the summary still change, but
    // the window must not come back up. A cancelled row counts as failed, hence 2 failures and
    // none receiving.
    window.fileReviceComplete(ip, "{closed}", false, ShareUploadFault::Cancelled);
    EXPECT_EQ(table->item(1, 2)->text(), "失败(已取消)");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(summary->text(), "当前总数:2 成功:0 失败:2 接收中:0");
}

TEST_F(ShareWindows, SendWindowRowsFollowTheDiscoveryAndTheTransfers)
{
    FileSendWidget window;
    auto *clients = window.findChild<QTableWidget *>(QStringLiteral("clientTable"));
    window.heartBeatStatus(1, "192.168.1.5", "Lab-PC");
    window.heartBeatStatus(1, "192.168.1.6", "desk");
    window.heartBeatStatus(1, "10.1.1.7", "Other");
    // A heartbeat from a known address renames its row instead of adding a fourth.
    window.heartBeatStatus(1, "192.168.1.6", "renamed");
    ASSERT_EQ(clients->rowCount(), 3);
    EXPECT_EQ(clients->item(1, 0)->text(), "renamed(192.168.1.6)");
    // The search matches part of the address here and, below, the host name regardless of case:
    // "lab-pc" finds Lab-PC.
    window.iPSearch("192.168.1.");
    EXPECT_FALSE(clients->isRowHidden(0));
    EXPECT_FALSE(clients->isRowHidden(1));
    EXPECT_TRUE(clients->isRowHidden(2));
    window.iPSearch("lab-pc");
    EXPECT_FALSE(clients->isRowHidden(0));
    EXPECT_TRUE(clients->isRowHidden(1));
    window.iPSearch("");
    // Status 0 takes a client away; for the unknown address after it nothing happens, so 3 rows
    // become 2.
    window.heartBeatStatus(0, "10.1.1.7", "");
    window.heartBeatStatus(0, "10.9.9.9", "");
    EXPECT_EQ(clients->rowCount(), 2);

    // Transfer rows: status texts, summary and the filter.
    auto *transfers = window.findChild<QTableWidget *>(QStringLiteral("transferTable"));
    auto *summary = window.findChild<QLabel *>(QStringLiteral("sendSummary"));
    auto *filter = window.findChild<QComboBox *>(QStringLiteral("sendFilter"));
    filter->setCurrentIndex(2); // 发送失败
    // An id seen for the first time creates its row, so ids 1 to 4 become rows 0 to 3, all hidden
    // by the failure filter.
    for (int id = 1; id <= 4; ++id)
        window.setSendItemStatus(id, TransferWaiting);
    EXPECT_TRUE(transfers->isRowHidden(0));
    window.setSendItemStatus(1, TransferSent);
    // Id 2 is row 1, which now passes the filter and appears.
    window.setSendItemStatus(2, TransferFailed);
    EXPECT_FALSE(transfers->isRowHidden(1));
    EXPECT_EQ(transfers->item(1, 2)->text(), "发送失败");
    EXPECT_NE(transfers->cellWidget(1, 0), nullptr) << "a failed row has its checkbox";
    EXPECT_EQ(transfers->cellWidget(1, 4)->findChild<QPushButton *>("transferAction")->text(), "重新发送");
    EXPECT_EQ(summary->text(), "当前总数:4 发送成功:1 发送失败:1 待发送:2 发送中:0");
}

// The record window in both layouts over a kept file whose name has two dots,
// a file deleted since it arrived and a path that was never received.
TEST_F(ShareWindows, RecordWindowListsNewestFirstAndShowsOneFile)
{
    const QString folder = sharedFolders().root() + QStringLiteral("/received");
    QDir().mkpath(folder);
    const QString kept = folder + QStringLiteral("/a.b.txt");
    const QString gone = folder + QStringLiteral("/gone.v1.csv");
    IsolatedFolders::writeFile(kept, QByteArray(1536, 'x'));
    // 5000 bytes would read 4KB; the 0Byte expected later shows that the size is not kept from the
    // time of the record.
    IsolatedFolders::writeFile(gone, QByteArray(5000, 'y'));
    // The older record goes in first, so newest first means the reverse of this order.
    addRecord(gone, "desk/(10.0.0.2)", "2024-05-06 10:15");
    addRecord(kept, "(10.0.0.1)", "2024-05-07 08:30");
    // Removed only after its record was added, so the record outlives the file.
    ASSERT_TRUE(QFile::remove(gone));

    DialogDriver driver;
    driver.then(QStringLiteral("AuthenticationBox"), [](QWidget *record) {
        EXPECT_EQ(record->findChild<QLabel *>(QStringLiteral("countLabel"))->text(), "接收成功2个文件");
        auto *list = record->findChild<QTableWidget *>(QStringLiteral("recordTable"));
        ASSERT_EQ(list->rowCount(), 2);
        // The list cuts names at the first dot, a.b.txt to "a", while the one-file layout below
        // drops only the last suffix and gives "a.b".
        const char *rows[][3] = {{"(10.0.0.1)", "a(1KB)", "2024-05-07 08:30"},
                                 {"desk/(10.0.0.2)", "gone(0Byte)", "2024-05-06 10:15"}};
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(list->item(row, column)->text(), rows[row][column]) << row << "," << column;
        DialogDriver::pressButton(record, QStringLiteral("确定"));
    });
    // A null path selects the list of all records; a file path gives the four-row layout.
    ReceiveRecordWidget::showRecord(QString(), nullptr);
    EXPECT_TRUE(driver.finished()) << driver.report();

    const struct
    {
        QString path;
        QStringList shown; // column 1, top to bottom; empty when there is no record
    } files[] = {
        {kept, {"(10.0.0.1)", "a.b", "2024-05-07 08:30", "1KB"}},
        {gone, {"desk/(10.0.0.2)", "gone.v1", "2024-05-06 10:15", "0Byte"}},
        {folder + QStringLiteral("/never.txt"), {}},
    };
    for (const auto &[path, shown] : files) {
        ReceiveRecordWidget window(path, nullptr);
        auto *table = window.findChild<QTableWidget *>(QStringLiteral("recordTable"));
        ASSERT_EQ(table->rowCount(), 4) << path.toStdString();
        QStringList labels, values;
        for (int row = 0; row < 4; ++row) {
            labels << table->item(row, 0)->text();
            // A path without a record keeps its four labels but has no items in column 1, so
            // item() returns null there and values stays empty.
            if (QTableWidgetItem *value = table->item(row, 1))
                values << value->text();
        }
        EXPECT_EQ(labels, QStringList({"机器名", "文件名称", "接收时间", "文件大小"})) << path.toStdString();
        EXPECT_EQ(values, shown) << path.toStdString();
    }
}

} // namespace
