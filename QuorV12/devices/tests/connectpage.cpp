// The connected-device page: the device list, the information page and the
// offline experiment list, on the real facade with a recording library
// boundary and a manual clock.
#include "browse/document/offlineexpview.h"
#include "collection/document/experimentdocument.h"
#include "devices/connectinfowidget.h"
#include "devices/deviceinfowidget.h"
#include "devices/devicelistwidget.h"
#include "devices/infodialogwidget.h"
#include "devices/outlinewidget.h"

#include "devices/testing/treefixture.h"

#include "shell/base/globalcontrol.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

namespace {

// Drives the connected-device page as a user and the library would, and reads the result from its
// widgets and from the recorded requests. The page is a stack: the device list at index 0, the
// logger's information at 1, the offline experiments at 2 and, while a document is open, a viewer
// at 3. Status reports enter through reportStatus and the logger's answers through
// dataLoggerCallback. Both reach the page by way of queued deliveries, so a test that calls the
// callback itself runs DialogDriver::deliverPosted before it looks at the widgets.
class ConnectPage : public TreeFixture
{
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        folders = std::make_unique<IsolatedFolders>();
        globalControl::instance(); // the interval texts
        page = std::make_unique<connectInfoWidget>();
        page->resize(1000, 700);
    }
    // Undoes SetUp in reverse: the page goes while its folders and the base fixture's clock and
    // library boundary still stand.
    void TearDown() override
    {
        page.reset();
        folders.reset();
        TreeFixture::TearDown();
    }

    // Gives "record name/label text" for each row. The two come from different places, the dInfo
    // stored under Qt::UserRole and the first QLabel of the row's widget, so "丙/甲" means that the
    // record was renamed while the label was not.
    QStringList rowNames() const
    {
        QStringList names;
        QListWidget *list = page->deviceList()->list();
        for (int i = 0; i < list->count(); ++i) {
            names << QString::fromStdString(list->item(i)->data(Qt::UserRole).value<dInfo>().deviceName) + '/' +
                         list->itemWidget(list->item(i))->findChild<QLabel *>()->text();
        }
        return names;
    }
    QStringList rowTexts(QListWidget *list) const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemWidget(list->item(i))->findChild<QLabel *>()->text();
        return texts;
    }
    // Reports one stored experiment the way the library does. The callback gets the address of the
    // by-value parameter, which lives until the deliveries have run.
    void listExperiment(completeOffLineExpInfo info)
    {
        CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateCompleteOffLineExp, &info);
        DialogDriver::deliverPosted();
    }
    // An experiment on the logger "/dev/pts/3". Frequency is an index into the interval texts,
    // where the default 9 reads "1s"; with index 0 the page shows `interval` instead.
    static completeOffLineExpInfo stored(int number, const char *name, const char *start = "2026-1-2 3:4:5",
                                         uint32_t frequency = 9, int64_t interval = 0)
    {
        completeOffLineExpInfo info;
        info.dataLoggerInfo.deviceMac = "/dev/pts/3";
        info.description.expNumber = number;
        info.description.describe = name;
        info.description.startTime = start;
        info.description.duration = "0:1:0";
        info.description.frequency = frequency;
        info.description.recordValue = interval;
        return info;
    }

    std::unique_ptr<IsolatedFolders> folders;
    std::unique_ptr<connectInfoWidget> page;
};

} // namespace

// Rows are matched by deviceMac, not by name: the third report differs from the first in its name
// only and still finds the first row.
TEST_F(ConnectPage, TheDeviceListFollowsStatusReports)
{
    reportStatus(logger("/dev/pts/3", CONNECTTYPE_SERIAL, 2, 41, "甲"));
    reportStatus(logger("/dev/pts/4", CONNECTTYPE_SERIAL, 2, 41, "乙"));
    EXPECT_EQ(rowNames(), QStringList({"甲/甲", "乙/乙"}));
    // Connected again under another name: the record is replaced in place,
    // the row keeps its place and its label.
    reportStatus(logger("/dev/pts/3", CONNECTTYPE_SERIAL, 2, 41, "丙"));
    EXPECT_EQ(rowNames(), QStringList({"丙/甲", "乙/乙"}));
    // Any other state removes the row; an unknown logger changes nothing.
    reportStatus(logger("/dev/pts/9", CONNECTTYPE_SERIAL, 0, 41, "丁"));
    reportStatus(logger("/dev/pts/3", CONNECTTYPE_SERIAL, 1, 41, "丙"));
    EXPECT_EQ(rowNames(), QStringList({"乙/乙"}));
    // The division is in whole pixels: a list 705 high would have rows of 70.
    EXPECT_EQ(page->deviceList()->list()->item(0)->sizeHint().height(), page->deviceList()->height() / 10);
}

// Walks down the stack from 0 to 3 and back up again. The back button is hidden at index 0 only,
// and each click on it goes up one level.
TEST_F(ConnectPage, BackButtonAndViewer)
{
    QToolButton *back = page->backButton();
    EXPECT_TRUE(back->isHidden());
    reportStatus(logger("/dev/pts/3", CONNECTTYPE_SERIAL, 2, 41, "甲"));
    QListWidget *list = page->deviceList()->list();
    list->setCurrentRow(0);
    page->deviceList()->deviceInfoShow(list->item(0));
    DialogDriver::deliverPosted();
    EXPECT_EQ(page->stack()->currentIndex(), 1);
    EXPECT_FALSE(back->isHidden());
    EXPECT_EQ(page->deviceInfo()->title(), QStringLiteral("甲"));

    // Drops what opening the information page may have requested, so that the next check sees the
    // offline page's request alone.
    takeRequests();
    page->deviceInfo()->showOutLinePage();
    DialogDriver::deliverPosted();
    EXPECT_EQ(page->stack()->currentIndex(), 2);
    // The leading 0 is the clock's time. Nothing has advanced it, so the list is asked for at once
    // and not after a delay.
    EXPECT_EQ(takeRequests(), QStringList({"0 experiments /dev/pts/3"}));
    EXPECT_EQ(page->offlineList()->currentLogger.deviceMac, "/dev/pts/3");

    // A document opens in a new viewer on page 3; back removes it.
    const QString path = outLineWidget::documentFolder() + QStringLiteral("a.sorv");
    QDir().mkpath(outLineWidget::documentFolder());
    ExperimentDocument pendulum;
    pendulum.name = QStringLiteral("单摆");
    IsolatedFolders::writeFile(path, QJsonDocument(documentToJson(pendulum)).toJson());
    // The second round shows that a viewer removed by the back button leaves nothing that hinders
    // opening the same document again.
    for (int round = 0; round < 2; ++round) {
        // Goes through the list's signal, so the connection to the page is tested too; further
        // down openOffLineExp is called directly.
        emit page->offlineList()->openOffLineExp(path);
        DialogDriver::deliverPosted();
        // The document is read on another thread, so neither the viewer nor the page change is
        // there when the signal returns. The wait runs the event loop until the page has taken the
        // result, for at most 5 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isOpening(); }, 5000)) << "the document was not read";
        ASSERT_NE(page->viewer(), nullptr);
        EXPECT_EQ(page->stack()->currentIndex(), 3);
        EXPECT_EQ(page->viewer()->pages().documentName(), QStringLiteral("单摆"));
        back->click();
        // No deliveries are run after the click: the page has to forget the viewer within the
        // click itself, and the stack is back to its three fixed pages.
        EXPECT_EQ(page->viewer(), nullptr);
        EXPECT_EQ(page->stack()->count(), 3);
        EXPECT_EQ(page->stack()->currentIndex(), 2);
        EXPECT_FALSE(back->isHidden());
    }
    // A document that cannot be opened says so and leaves the page where it is.
    const QJsonObject layoutsAList{{DocumentKeys::layouts, QJsonArray{}}};
    // Two unreadable contents, an empty file and JSON whose layouts entry is a list, are each
    // tried next to a name that was never written. That makes four openings, each with a message
    // box of its own.
    for (const QByteArray &broken : {QByteArray(), QJsonDocument(layoutsAList).toJson()}) {
        IsolatedFolders::writeFile(path + QStringLiteral(".bad"), broken);
        for (const QString &name : {QStringLiteral("a.sorv.gone"), QStringLiteral("a.sorv.bad")}) {
            // The answer is scripted before the document is opened, since the box appears while
            // the call or the wait below is running. Its label texts are collected before the
            // button closes it.
            DialogDriver driver;
            QString shown;
            driver.then(QStringLiteral("MyMessageBox"), [&](QWidget *box) {
                for (const QLabel *label : box->findChildren<QLabel *>())
                    shown += label->text();
                DialogDriver::pressButton(box, QStringLiteral("确定"));
            });
            page->openOffLineExp(outLineWidget::documentFolder() + name);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !page->isOpening(); }, 5000)) << "the document was not read";
            EXPECT_TRUE(driver.finished()) << driver.report();
            EXPECT_TRUE(shown.contains(name)) << shown.toStdString();
            EXPECT_EQ(page->viewer(), nullptr);
            EXPECT_EQ(page->stack()->currentIndex(), 2);
        }
    }

    // Gone back while a document is read (off the window's thread), the page
    // opens nothing.
    page->openOffLineExp(path);
    back->click();
    // First the worker finishes, then its queued result is delivered. Without both steps the
    // checks below could pass merely because the result had not arrived yet.
    QThreadPool::globalInstance()->waitForDone();
    DialogDriver::deliverPosted();
    EXPECT_EQ(page->viewer(), nullptr);
    EXPECT_EQ(page->stack()->currentIndex(), 1);
    EXPECT_FALSE(back->isHidden());
    back->click();
    EXPECT_EQ(page->stack()->currentIndex(), 0);
    EXPECT_TRUE(back->isHidden());
}

// levelText caps a plain number above 100, so "150" becomes "100%", and turns "255" into "N/A".
// Text that is no plain number, such as "80%", "abc" or the empty string, comes back unchanged.
TEST_F(ConnectPage, InformationLinesAndTheLevelRule)
{
    struct Level {
        const char *text;
        const char *shown;
    } levels[] = {{"255", "N/A"}, {"80%", "80%"}, {"150", "100%"}, {"", ""}, {"abc", "abc"}, {"100%", "100%"}};
    for (const Level &level : levels)
        EXPECT_EQ(deviceInfoWidget::levelText(level.text), QString::fromUtf8(level.shown)) << level.text;

    // Only the serial connection captions the name as 设备名. An unknown type such as -1 is shown
    // like Bluetooth.
    struct Kind {
        int connectType;
        const char *shown;
        const char *nameCaption;
    } kinds[] = {{CONNECTTYPE_USB, "USB", "蓝牙名"},        {CONNECTTYPE_SERIAL, "串口", "设备名"},
                 {CONNECTTYPE_BLE, "BLE", "蓝牙名"},        {CONNECTTYPE_BLUETOOTH_SPP, "BLE", "蓝牙名"},
                 {-1, "BLE", "蓝牙名"}};
    deviceInfoWidget *info = page->deviceInfo();
    // One widget shows all the kinds in turn. Comparing the whole list, always five lines, also
    // shows that the lines of the previous record are replaced and not added to.
    for (const Kind &kind : kinds) {
        DataLoggerInfo record = logger("m", kind.connectType, 2, 41, "Quor-1");
        record.detail.firmwareVersion = "0102A0B0";
        record.detail.electricity = "255";
        record.detail.storageRemaining = "150";
        info->showDeviceInfo(record);
        QStringList lines;
        for (int i = 0; i < info->lines()->count(); ++i)
            lines << info->lines()->item(i)->text();
        EXPECT_EQ(lines, QStringList({QStringLiteral("连接方式：   ") + QString::fromUtf8(kind.shown),
                                      QString::fromUtf8(kind.nameCaption) + QStringLiteral("：   Quor-1"),
                                      QStringLiteral("固件版本：   0102A0B0"), QStringLiteral("电源电量：   N/A"),
                                      QStringLiteral("剩余空间：   100%")}))
            << kind.connectType;
    }
}

// Answers are matched to the shown logger by the record they carry. Each fills only its own lines:
// the parameter answer the battery and storage, the firmware answer the version.
TEST_F(ConnectPage, WhatTheLoggerReportsOfItselfFillsItsPageAndSurvivesStatusReports)
{
    reportStatus(logger("/dev/pts/3", CONNECTTYPE_SERIAL, 2, 41, "甲"));
    QListWidget *loggers = page->deviceList()->list();
    ASSERT_EQ(loggers->count(), 1);
    page->deviceList()->deviceInfoShow(loggers->item(0));
    DialogDriver::deliverPosted();
    const auto shownLines = [this] {
        QStringList lines;
        for (int i = 2; i < page->deviceInfo()->lines()->count(); ++i)
            lines << page->deviceInfo()->lines()->item(i)->text();
        return lines;
    };
    // Values not yet reported stay blank. "N/A" is kept for a logger that did answer, with "255".
    EXPECT_EQ(shownLines(), QStringList({"固件版本：   ", "电源电量：   ", "剩余空间：   "}));

    // The parameter answer (battery, free memory), then the firmware answer,
    // while the page is shown; another logger's answer changes nothing.
    dataLoggerParameterInfo parameter;
    parameter.dataLoggerInfo = logger("/dev/pts/3", CONNECTTYPE_SERIAL, 2, 41, "甲");
    parameter.parameter.electricity = "76%";
    parameter.parameter.storageRemaining = "255";
    CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerParameter, &parameter);
    // Sent before the right firmware answer and delivered together with it; its version must not
    // show up on this logger's page.
    FirmwareVersion other;
    other.dataLoggerInfo = logger("/dev/pts/8", CONNECTTYPE_SERIAL, 2, 41, "乙");
    other.version = "99999999";
    CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerFWVersion, &other);
    FirmwareVersion firmware;
    firmware.dataLoggerInfo = parameter.dataLoggerInfo;
    firmware.version = "25031501";
    CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerFWVersion, &firmware);
    // One delivery serves all three reports. Their payloads are locals of the test and are still
    // alive here.
    DialogDriver::deliverPosted();
    const QStringList known{"固件版本：   25031501", "电源电量：   76%", "剩余空间：   N/A"};
    EXPECT_EQ(shownLines(), known);

    // A later status report carries none of it: what is known stays, also
    // when the page is opened again.
    reportStatus(logger("/dev/pts/3", CONNECTTYPE_SERIAL, 2, 41, "甲"));
    EXPECT_EQ(shownLines(), known);
    page->sensorBack();
    page->deviceList()->deviceInfoShow(loggers->item(0));
    DialogDriver::deliverPosted();
    EXPECT_EQ(shownLines(), known);
}

// Covers both halves of the offline page: the experiments stored on the logger and the documents
// in the local folder.
TEST_F(ConnectPage, OfflineListRowsDetailsAndDocuments)
{
    outLineWidget *offline = page->offlineList();
    // No logger: nothing is asked and the rows stay.
    listExperiment(stored(1, "kept"));
    // currentLogger still has an empty deviceMac, so the call ends without a request and without
    // clearing the list.
    offline->readDeviceExperiments();
    EXPECT_TRUE(takeRequests().isEmpty());
    EXPECT_EQ(offline->deviceList()->count(), 1);

    offline->currentLogger.deviceMac = "/dev/pts/3";
    offline->readDeviceExperiments();
    EXPECT_EQ(takeRequests(), QStringList({"0 experiments /dev/pts/3"}));
    listExperiment(stored(3, ""));
    listExperiment(stored(4, "OFFLINE/DATA/run4.dat", "0-0-0 0:0:0", 0, 50));
    // The row "kept" is gone, because reading with a logger set starts the list afresh. An empty
    // description is replaced by 离线实验_ and the number; a path is cut to its last part, so
    // "OFFLINE/DATA/run4.dat" gives "run4.dat".
    EXPECT_EQ(rowTexts(offline->deviceList()), QStringList({"离线实验_3", "run4.dat"}));

    // The detail lines: no start for "0-0-0 0:0:0", the interval value for index 0.
    const auto lines = [&](int row) {
        // Each row has its own button, but they share one dialog, so its list has to be filled
        // anew on every click.
        offline->deviceList()->itemWidget(offline->deviceList()->item(row))->findChild<QToolButton *>()->click();
        QStringList texts;
        for (int i = 0; i < offline->infoDialog()->list()->count(); ++i)
            texts << offline->infoDialog()->list()->item(i)->text();
        return texts;
    };
    EXPECT_EQ(lines(0), QStringList({"编号    3", "开始时间    2026-1-2 3:4:5", "持续时间    0:1:0", "频率    1s"}));
    // Frequency 0 takes the interval value 50 as it is, without a unit.
    EXPECT_EQ(lines(1), QStringList({"编号    4", "开始时间    ", "持续时间    0:1:0", "频率    50"}));
    EXPECT_TRUE(offline->infoDialog()->isVisible());
    offline->infoDialog()->closeDialog();
    DialogDriver::deliverPosted();
    EXPECT_FALSE(offline->infoDialog()->isVisible());

    // Documents in name order; other files are not listed.
    QDir().mkpath(outLineWidget::documentFolder());
    for (const char *name : {"b.sorv", "a.sorv", "c.txt", "offLineExp1.sorv"})
        IsolatedFolders::writeFile(outLineWidget::documentFolder() + name, "{}");
    // The files were written straight into the folder, so the list has to be told to read it
    // again.
    offline->refreshLocalDocuments();
    EXPECT_EQ(rowTexts(offline->documentList()), QStringList({"a.sorv", "b.sorv", "offLineExp1.sorv"}));

    // Buttons follow the selection; deleting a document refreshes the list.
    const auto enabled = [&](const char *name) { return offline->findChild<QToolButton *>(name)->isEnabled(); };
    EXPECT_FALSE(enabled("deleteDocumentButton") || enabled("openButton"));
    offline->documentList()->setCurrentRow(1);
    DialogDriver::deliverPosted();
    EXPECT_TRUE(enabled("deleteDocumentButton") && enabled("openButton"));
    // Row 1 is "b.sorv". No dialog is scripted here: a local document is deleted without a
    // question, unlike an experiment on the logger.
    offline->delete2();
    EXPECT_EQ(rowTexts(offline->documentList()), QStringList({"a.sorv", "offLineExp1.sorv"}));
    EXPECT_FALSE(QFile::exists(outLineWidget::documentFolder() + "b.sorv"));
}

// The clock runs on through both rows. The refusal comes first, uses up 300 ms and must leave the
// experiment selected for the second row. There the deletion goes out at once, at 300, and the new
// reading of the list 300 ms later, at 600.
TEST_F(ConnectPage, DeletingAnExperimentOnTheLoggerAsksFirst)
{
    outLineWidget *offline = page->offlineList();
    offline->currentLogger.deviceMac = "/dev/pts/3";
    listExperiment(stored(3, ""));
    offline->deviceList()->setCurrentRow(0);
    DialogDriver::deliverPosted();
    EXPECT_TRUE(offline->findChild<QToolButton *>("deleteExperimentButton")->isEnabled());
    takeRequests();
    struct Row {
        const char *answer;
        QStringList requests;
    } rows[] = {
        {"取消", {}},
        {"确定", {"300 delete /dev/pts/3 3", "600 experiments /dev/pts/3"}},
    };
    for (const Row &row : rows) {
        DialogDriver driver;
        driver.press(QStringLiteral("MyMessageBox"), row.answer);
        offline->delete1();
        EXPECT_TRUE(driver.finished()) << driver.report();
        advance(300);
        EXPECT_EQ(takeRequests(), row.requests) << row.answer;
    }
    // No experiment is reported after the new request, so an empty list shows that asking alone
    // clears the old rows.
    EXPECT_EQ(offline->deviceList()->count(), 0) << "read again from the start";
}
