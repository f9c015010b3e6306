// The local page of the settings window: the role through the role switch
// confirmation, the machine name, the receive folder through the folder
// chooser, and the file-sharing switch against a loopback PC that the
// program's own discovery has heard.
#include "settings/heartbeat.h"
#include "settings/localsetwidget.h"
#include "settings/requestmapper.h"
#include "settings/tests/support/sharingfixture.h"
#include "settings/tests/support/urlcapture.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qrcodereading.h"
#include "testing/qtprinters.h"

#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/storagefolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

const QString kPeer = QStringLiteral("127.0.5.31");
const QString kSelf = QStringLiteral("127.0.5.250"); // the loopback discovery's own address

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Chooses `folder` in the folder chooser and presses OK; an empty folder
// cancels.
void choose(DialogDriver &driver, const QString &folder, QString *title)
{
    driver.then(QStringLiteral("fileSelectDialog"), [folder, title](QWidget *dialog) {
        *title = dialog->findChild<QLabel *>()->text();
        if (folder.isEmpty()) {
            DialogDriver::pressButton(dialog, QStringLiteral("取消"));
            return;
        }
        auto *tree = dialog->findChild<QTreeView *>();
        auto *model = qobject_cast<QFileSystemModel *>(tree->model());
        QModelIndex index;
        for (int i = 0; i < 500 && !(index = model->index(folder)).isValid(); ++i)
            QTest::qWait(10);
        tree->setCurrentIndex(index);
        DialogDriver::pressButton(dialog, QStringLiteral("确定"));
    });
}

class LocalPage : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sharedFolders();
        discovery() = useLoopbackDiscovery();
    }
    static heartBeat::Options &discovery()
    {
        static heartBeat::Options options;
        return options;
    }
    void SetUp() override
    {
        globalControl::instance()->setFileSharing(false);
        globalControl::instance()->setRole(1);
    }
    KitEnvironment environment;
};

TEST_F(LocalPage, OnlyAConfirmedSwitchMakesATeacherAndATeacherBecomesStudentAtOnce)
{
    LocalSetWidget page;
    page.resize(1400, 900);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(page.roleButton()->property("role").toInt(), 1);
    EXPECT_EQ(page.roleTextButton()->text(), "学生");
    EXPECT_FALSE(page.teacherSection()->isVisible());

    // Closed without the number: still a student, for both buttons.
    for (QToolButton *button : {page.roleButton(), page.roleTextButton()}) {
        DialogDriver driver;
        driver.then(QStringLiteral("AuthenticationBox"),
                    [](QWidget *box) { DialogDriver::pressButton(box, QStringLiteral("closeButton")); });
        click(button);
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(page.roleButton()->property("role").toInt(), 1);
        EXPECT_EQ(page.roleTextButton()->text(), "学生");
        EXPECT_FALSE(page.teacherSection()->isVisible());
        EXPECT_EQ(globalControl::instance()->role(), 1);
    }

    // The number of the QR code typed back.
    const QRect nameRow = page.nameStack()->geometry();
    DialogDriver driver;
    driver.then(QStringLiteral("AuthenticationBox"), [](QWidget *box) {
        QTest::keyClicks(box->findChild<QLineEdit *>(), decodeQrCodeOf(box));
    });
    click(page.roleButton());
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(page.roleButton()->property("role").toInt(), 0);
    EXPECT_EQ(page.roleTextButton()->text(), "教师");
    EXPECT_TRUE(page.teacherSection()->isVisible());
    EXPECT_EQ(globalControl::instance()->role(), 0);
    EXPECT_EQ(QSettings(stateStoragePath(), QSettings::IniFormat).value("Native/Role").toInt(), 0);

    // Back to student without a dialog; nothing above moves.
    DialogDriver none;
    click(page.roleTextButton());
    EXPECT_TRUE(none.finished()) << none.report();
    EXPECT_EQ(globalControl::instance()->role(), 1);
    EXPECT_EQ(page.roleTextButton()->text(), "学生");
    EXPECT_FALSE(page.teacherSection()->isVisible());
    DialogDriver::deliverPosted();
    EXPECT_EQ(page.nameStack()->geometry(), nameRow);
}

TEST_F(LocalPage, TheNameTakesFiftyCharactersAndAnEmptyEntryKeepsTheOldName)
{
    setLocalDeviceName(QStringLiteral("lab-07"));
    LocalSetWidget page;
    page.show();
    EXPECT_EQ(page.nameView()->text(), "lab-07");
    click(page.editButton());
    ASSERT_EQ(page.nameStack()->currentIndex(), 1);
    EXPECT_EQ(page.nameEditor()->placeholderText(), "lab-07");
    EXPECT_EQ(page.nameCounter()->text(), "0/50");
    QTest::keyClicks(page.nameEditor(), QString(51, QLatin1Char('n')));
    EXPECT_EQ(page.nameEditor()->text(), QString(50, QLatin1Char('n')));
    EXPECT_EQ(page.nameCounter()->text(), "50/50");
    click(page.confirmButton());
    EXPECT_EQ(page.nameStack()->currentIndex(), 0);
    EXPECT_EQ(page.nameView()->text(), QString(50, QLatin1Char('n')));
    EXPECT_EQ(localDeviceName(), QString(50, QLatin1Char('n')));

    click(page.editButton());
    EXPECT_TRUE(page.nameEditor()->text().isEmpty());
    click(page.confirmButton());
    EXPECT_EQ(page.nameStack()->currentIndex(), 0);
    EXPECT_EQ(page.nameView()->text(), QString(50, QLatin1Char('n')));
    EXPECT_EQ(localDeviceName(), QString(50, QLatin1Char('n')));
}

TEST_F(LocalPage, OnlyTheReceiveFolderOrAFolderBelowItIsStored)
{
    const QString parent = receiveResourceFolder();
    for (const char *folder : {"AllDocuments/class1/group", "beside"})
        ASSERT_TRUE(QDir().mkpath(parent + QLatin1Char('/') + QLatin1String(folder)));
    globalControl::instance()->setRole(0);
    setStateStorageconfigValue(QStringLiteral("PATH"), QStringLiteral("Recevie"), QStringLiteral("/old"));
    UrlCapture desktop({QStringLiteral("file")});
    LocalSetWidget page;
    page.show();
    EXPECT_EQ(page.folderLabel()->text(), "old");

    const struct
    {
        const char *chosen; // below the receive parent; empty: cancelled
        const char *stored;
        const char *shown;
    } cases[] = {
        {"AllDocuments/class1", "/class1", "class1"},
        {"", "/class1", "class1"},
        {"AllDocuments", "", ""},
        {"AllDocuments/class1/group", "/class1/group", "class1/group"},
        {"beside", "/class1/group", "class1/group"},
        {"AllDocuments/class1", "/class1", "class1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        QString title;
        DialogDriver driver;
        choose(driver, *c.chosen ? parent + QLatin1Char('/') + QLatin1String(c.chosen) : QString(), &title);
        click(page.changeFolderButton());
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(title, "选择接收保存目录");
        EXPECT_EQ(stateStorageValue(QStringLiteral("PATH"), QStringLiteral("Recevie")), c.stored);
        EXPECT_EQ(QSettings(stateStoragePath(), QSettings::IniFormat).value("PATH/Recevie").toString(), c.stored);
        EXPECT_EQ(page.folderLabel()->text(), c.shown);
    }
    click(page.openFolderButton());
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.at(0), QUrl::fromLocalFile(receivedFilesFolder() + QStringLiteral("/class1")));
}

TEST_F(LocalPage, TheSwitchIsPostedOncePerChangeToEveryHeardPcAndFollowsARemotePush)
{
    heartBeat *discovery = heartBeat::getInstance();
    // The heard PC's service, and this PC's own, on the discovery's service port.
    PeerService peer("desk");
    QSettings peerSettings(sharedFolders().root() + QStringLiteral("/peer.ini"), QSettings::IniFormat);
    const auto peerListener = startListener(peerSettings, kPeer, discovery->servicePort(), &peer);
    ASSERT_TRUE(peerListener->isListening());
    RequestMapper mapper(discovery, nullptr);
    QSettings ownSettings(sharedFolders().root() + QStringLiteral("/own.ini"), QSettings::IniFormat);
    const auto ownListener = startListener(ownSettings, kSelf, discovery->servicePort(), &mapper);
    ASSERT_TRUE(ownListener->isListening());

    globalControl::instance()->setRole(0);
    LocalSetWidget page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_TRUE(page.closeShareButton()->property("current").toBool());
    EXPECT_FALSE(page.openShareButton()->property("current").toBool());

    const auto pushes = [&] {
        std::vector<QByteArray> bodies;
        for (const PeerService::Seen &seen : peer.seen()) {
            if (seen.path == "/fileSharing")
                bodies.push_back(seen.body);
        }
        return bodies;
    };
    const auto settle = [] {
        QElapsedTimer wait;
        wait.start();
        waitFor([&] { return wait.elapsed() > 600; }, 2000);
    };
    // Nobody heard yet: only this PC's flag changes.
    click(page.openShareButton());
    EXPECT_TRUE(globalControl::instance()->fileSharing());
    click(page.closeShareButton());
    EXPECT_FALSE(globalControl::instance()->fileSharing());
    settle();
    EXPECT_TRUE(pushes().empty());

    // Heard and probed while this PC is a student's, so the discovery itself
    // sends the heard PC no switch of its own.
    globalControl::instance()->setRole(1);
    announceFrom(kPeer, LocalPage::discovery().discoveryPort, "desk");
    ASSERT_TRUE(waitFor([&] { return discovery->wasHeard(kPeer) && !peer.seen().empty(); }));
    settle();
    globalControl::instance()->setRole(0);

    click(page.closeShareButton()); // already off: nothing
    click(page.openShareButton());
    click(page.openShareButton()); // already on: nothing
    ASSERT_TRUE(waitFor([&] { return !pushes().empty(); }));
    settle();
    EXPECT_EQ(pushes(), std::vector<QByteArray>{R"({"fileSharing":true})"});
    EXPECT_TRUE(globalControl::instance()->fileSharing());
    EXPECT_TRUE(page.openShareButton()->property("current").toBool());

    // Another PC switches sharing off; the page shows it, and "打开" acts again.
    const CurlAnswer answer = curlPost(QStringLiteral("http://%1:%2/fileSharing").arg(kSelf).arg(discovery->servicePort()),
                                       R"({"fileSharing":false})", kPeer);
    EXPECT_EQ(answer.status, 200);
    ASSERT_TRUE(waitFor([] { return !globalControl::instance()->fileSharing(); }));
    DialogDriver::deliverPosted();
    EXPECT_TRUE(page.closeShareButton()->property("current").toBool());
    EXPECT_FALSE(page.openShareButton()->property("current").toBool());
    click(page.openShareButton());
    ASSERT_TRUE(waitFor([&] { return pushes().size() == 2; }));
    EXPECT_EQ(pushes().back(), R"({"fileSharing":true})");
    EXPECT_TRUE(page.openShareButton()->property("current").toBool());
}

} // namespace
