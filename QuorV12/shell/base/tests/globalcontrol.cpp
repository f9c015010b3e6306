// globalControl: defaults, the interval texts, and a signal on every role and
// file-sharing change, also when the value stays the same.
#include "shell/base/globalcontrol.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "testing/isolatedfolders.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Every test works on the one process-wide globalControl, while its settings folders are new each
// time. Values set on the object outlive a test, so tests that change role or flags set them back
// before they end. The member order counts: members are initialized as declared, so the folders
// are in place before instance() can create the object and read the stored role.
class GlobalControlTest : public ::testing::Test
{
protected:
    IsolatedFolders folders;
    globalControl *control = globalControl::instance();
};

TEST_F(GlobalControlTest, StartsAsStudentWithTheIntervalTexts)
{
    EXPECT_EQ(control, globalControl::instance());
    EXPECT_TRUE(control->isAdaptiveLayout());
    EXPECT_FALSE(control->isMainWindowHidden());
    EXPECT_FALSE(control->isCollecting());
    EXPECT_FALSE(control->fileSharing());
    // 1 is the role when no settings file holds one; it is also the value that the role test
    // restores.
    EXPECT_EQ(control->role(), 1);

    EXPECT_EQ(samplingIntervalTexts.size(), 31);
    EXPECT_FALSE(samplingIntervalTexts.contains(22));
    EXPECT_FALSE(samplingIntervalTexts.contains(23));
    EXPECT_EQ(samplingIntervalTexts.value(24), QStringLiteral("0.2ms"));
    EXPECT_EQ(samplingIntervalTexts.value(19), QStringLiteral("1h"));
}

TEST_F(GlobalControlTest, SignalsAreDeclaredInOrder)
{
    // methodOffset() skips the methods inherited from QObject, so index 0 is the first one the
    // class itself declares. A signal declared ahead of these two would shift both positions.
    const QMetaObject &meta = globalControl::staticMetaObject;
    EXPECT_EQ(meta.method(meta.methodOffset()).name(), QByteArray("roleChange"));
    EXPECT_EQ(meta.method(meta.methodOffset() + 1).name(), QByteArray("fileSharingChange"));
}

TEST_F(GlobalControlTest, EverySetRoleStoresAndEmits)
{
    // Setting 0 twice must count as two signals, so setRole emits without comparing old and new
    // values. Receivers therefore have to cope with a repeat.
    QSignalSpy changes(control, &globalControl::roleChange);
    control->setRole(0);
    control->setRole(0);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(control->role(), 0);
    EXPECT_EQ(stateStorageValue(QStringLiteral("Native"), QStringLiteral("Role")), QStringLiteral("0"));
    // Read through a separate QSettings, which shows that the role has reached the file and not
    // only the cache checked above.
    EXPECT_EQ(QSettings(stateStoragePath(), QSettings::IniFormat).value(QStringLiteral("Native/Role")).toInt(), 0);
    control->setRole(1);
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(GlobalControlTest, EverySetFileSharingEmitsAlsoFromAServerThread)
{
    QSignalSpy changes(control, &globalControl::fileSharingChange);
    control->setFileSharing(true);
    control->setFileSharing(true);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(control->fileSharing());

    // A receiver on the GUI thread gets the change from a connection thread queued.
    int received = 0;
    QObject receiver;
    // The receiver is passed as context so that the connection type depends on its thread. The
    // signal comes from another thread, so the call is queued and runs on the receiver's thread;
    // that is why a plain int is enough for the counter.
    QObject::connect(control, &globalControl::fileSharingChange, &receiver, [&] {
        EXPECT_EQ(QThread::currentThread(), receiver.thread());
        ++received;
    });
    QThread *server = QThread::create([this] { control->setFileSharing(false); });
    server->start();
    // Blocks this thread without running its event loop. The flag is already false afterwards, but
    // the queued call waits until qWaitFor below processes events.
    server->wait();
    delete server;
    EXPECT_FALSE(control->fileSharing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return received == 1; }, 1000));
}

TEST_F(GlobalControlTest, OtherSettersOnlyStore)
{
    QSignalSpy roles(control, &globalControl::roleChange);
    QSignalSpy sharing(control, &globalControl::fileSharingChange);
    control->setCollecting(true);
    control->setMainWindowHidden(true);
    control->setAdaptiveLayout(false);
    EXPECT_TRUE(control->isCollecting());
    EXPECT_TRUE(control->isMainWindowHidden());
    EXPECT_FALSE(control->isAdaptiveLayout());
    EXPECT_EQ(roles.count() + sharing.count(), 0);
    // Puts the defaults back, as the first test of the fixture expects them from the same shared
    // object.
    control->setCollecting(false);
    control->setMainWindowHidden(false);
    control->setAdaptiveLayout(true);
}

} // namespace
