// The program and special-experiment updates against a loopback https
// stand-in of the update service (a certificate made for the test and
// trusted only in this process), with a stand-in installer that records
// its arguments.
#include "shell/update/softwareupdate.h"
#include "shell/update/specialexpupdate.h"
#include "shell/update/updateprocessbar.h"

#include "dialogs/ptforpx.h"
#include "dialogs/unsavedrun.h"
#include "shell/base/settingsaccessors.h"
#include "shell/update/updateservice.h"

#include "LogCapture.h"
#include "ZipFixture.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/updatestandin.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

const QString kKeyTemplate = QStringLiteral("QV-%1-key");
const QString kPackage = QStringLiteral("QuorV12_20250101.zip");
const QString kOffered = QStringLiteral("20250101120000");

// Runs the event loop between checks, so timers, sockets and dialogs go on working. The condition
// is tested before the deadline, so one that comes true during the last wait still counts. False
// means that time ran out.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

// Everything below a folder with its content, to see that nothing changed.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // Folders are entered beside files, so even an empty folder left behind makes two snapshots
    // differ. Hidden entries count too, which covers the staging folder of the special package,
    // whose name starts with a dot. Keys are relative to `folder`.
    QMap<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), IsolatedFolders::readFile(path));
    }
    return files;
}

// Builds the archive in `folder` and returns its bytes; the file itself is removed again. Empty
// when the fixture could not be written.
QByteArray zipOf(const QList<ZipFixtureEntry> &entries, const QString &folder)
{
    const QString path = folder + QStringLiteral("/fixture.zip");
    if (!writeZipFixture(path, entries))
        return {};
    const QByteArray zip = IsolatedFolders::readFile(path);
    QFile::remove(path);
    return zip;
}

class UpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come first: writeConfig needs the address of the running service. A skip returns
        // from here, and the test body is then not run.
        if (!service.start(work.path()))
            GTEST_SKIP() << "openssl is needed to make the test certificates";
        program = folders.programFolder();
        writeConfig({});
        // Records its arguments, one a line, in the folder it was started in.
        IsolatedFolders::writeFile(program + QStringLiteral("/update"),
                                   "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$PWD/installer-arguments.part\"\n"
                                   "mv \"$PWD/installer-arguments.part\" \"$PWD/installer-arguments\"\n");
        // Without the execute permission the script could not be started as the installer.
        QFile::setPermissions(program + QStringLiteral("/update"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The package that offers of kPackage lead to. A test that needs other content serves its
        // own under another name.
        service.servePackage(kPackage, zipOf({{"QuorV12", "new program"}, {"html/index.html", "<html/>"}}, work.path()));
    }

    // Replaces the whole file. `extra` follows the keys of [UpdateService], so it has to open with
    // a group header of its own.
    void writeConfig(const QByteArray &extra)
    {
        IsolatedFolders::writeFile(program + QStringLiteral("/config.ini"),
                                   "[UpdateService]\nURL=" + service.address().toUtf8() + "\nAccessKeyTemplate=" +
                                       kKeyTemplate.toUtf8() + "\n" + extra);
    }

    // The text has no time zone and is read as local time, so the number depends on the machine's
    // zone and is worked out here instead of being written down.
    static qint64 offeredMs() { return QDateTime::fromString(kOffered, QStringLiteral("yyyyMMddhhmmss")).toMSecsSinceEpoch(); }

    static bool noMessageBoxShown()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox *>(widget) && widget->isVisible())
                return false;
        }
        return true;
    }

    // The service's answer to the update's request has been handled: the
    // update drops its reply then.
    static bool answerHandled(const QObject &update) { return update.findChildren<QNetworkReply *>().isEmpty(); }

    // A download started shows its progress bar at once.
    static bool progressBarShown()
    {
        // Looks through child widgets as well as windows, so a bar placed inside another window is
        // found too.
        const QList<QWidget *> widgets = QApplication::allWidgets();
        return std::any_of(widgets.begin(), widgets.end(), [](QWidget *widget) {
            return qobject_cast<updateProcessBar *>(widget) && widget->isVisible();
        });
    }

    // Kept apart from the program folder, so that certificates and fixtures do not show up in its
    // snapshots. It is declared before `service` and therefore outlives it.
    QTemporaryDir work;
    IsolatedFolders folders;
    UpdateService service;
    QString program;
};

TEST_F(UpdateTest, AnAcceptedOfferIsDownloadedUnpackedAndHandedToTheInstaller)
{
    LogCapture log;
    service.offer(kOffered, kPackage);
    softwareUpdate update;
    QString offerText;
    // Starts as the wrong answer: the check below can pass only if the offer was shown and its box
    // was found unticked.
    bool neverNotifyShownChecked = true;
    DialogDriver driver(10000);
    driver
        .then(QStringLiteral("softwareUpdateOffer"),
              [&](QWidget *dialog) {
                  auto *box = static_cast<QMessageBox *>(dialog);
                  offerText = box->windowTitle() + QLatin1Char('|') + box->text();
                  neverNotifyShownChecked = box->checkBox()->isChecked();
                  DialogDriver::pressButton(dialog, QStringLiteral("现在升级"));
              })
        .press(QStringLiteral("softwareUpdateDone"), QStringLiteral("确定"));

    update.requestVersionInfo();
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(program + QStringLiteral("/installer-arguments")); }))
        << driver.report();
    EXPECT_TRUE(driver.finished()) << driver.report();

    EXPECT_EQ(offerText, QStringLiteral("升级提示|发现新版本,是否下载新版本？"));
    EXPECT_FALSE(neverNotifyShownChecked);
    const QString folder = program + QStringLiteral("/QuorV12_20250101");
    // One argument a line: the release time in milliseconds, then the unpack folder, which is the
    // package's path without ".zip".
    EXPECT_EQ(IsolatedFolders::readFile(program + QStringLiteral("/installer-arguments")),
              QString::number(offeredMs()).toUtf8() + "\n" + folder.toUtf8() + "\n");
    EXPECT_EQ(IsolatedFolders::readFile(folder + QStringLiteral("/QuorV12")), QByteArray("new program"));
    EXPECT_EQ(IsolatedFolders::readFile(folder + QStringLiteral("/html/index.html")), QByteArray("<html/>"));
    EXPECT_FALSE(QFileInfo::exists(program + QLatin1Char('/') + kPackage));
    EXPECT_EQ(service.downloads, QStringList({kPackage}));

    const QString token = updateAccessToken(kKeyTemplate, QDate::currentDate());
    // An assertion, not an expectation, because the lines below read the first element. One
    // request also shows that accepting the offer does not ask the service again.
    ASSERT_EQ(service.requests.size(), 1);
    // The whole body is compared, so an additional field or a changed order would fail here.
    EXPECT_EQ(service.requests.at(0), "access_token=" + token.toLatin1() + "&md5=windows_X64_QuorV12");
    EXPECT_EQ(service.contentTypes.at(0), QByteArray("application/x-www-form-urlencoded"));
    // The log has the comparison, never the token or the body.
    EXPECT_TRUE(log.text().contains(QStringLiteral("old: 0  new: %1").arg(offeredMs()))) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(token));
    EXPECT_FALSE(log.text().contains(QStringLiteral("access_token")));
}

// The restart after an update, over a run that was never saved (the record
// the collection page and each experiment window keep, which their closes
// ask about): the question first. Cancelled, or saved without success, no
// installer starts, no box is left open and the run is still unsaved;
// discarded or saved, the installer starts. Without an unsaved run nothing
// is asked.
TEST_F(UpdateTest, ARestartOverAnUnsavedRunAsksFirstAndCancelledInstallsNothing)
{
    // `answer` is the button pressed in the question and stays empty where no question is
    // expected. `saveSucceeds` matters only when that button is the one that saves.
    struct Case
    {
        const char *name;
        bool unsaved;
        QString answer;
        bool saveSucceeds;
        bool installs;
    };
    const Case cases[] = {
        {"no unsaved run", false, {}, false, true},
        {"cancelled", true, QStringLiteral("取消"), false, false},
        {"discarded", true, QStringLiteral("不保存"), false, true},
        {"saved", true, QStringLiteral("保存"), true, true},
        {"the save failed", true, QStringLiteral("保存"), false, false},
    };
    // The question takes its size from the screen's, as the program's start
    // gives it: without it the box is 0 px wide and its buttons are pressed
    // nowhere.
    const PtForPx scaling{qApp};
    const QString arguments = program + QStringLiteral("/installer-arguments");
    service.offer(kOffered, kPackage);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The file of the case before would end the wait below at once and make a cancelled update
        // look installed.
        QFile::remove(arguments);
        LogCapture log;
        QObject window;
        QObject chart(&window);
        // Plays the save of a run. When it succeeds it marks the record as saved itself before
        // returning true; when it fails the record stays unsaved, and the restart has to be given
        // up.
        auto *record = new UnsavedRun(&window, [&] {
            if (c.saveSucceeds)
                UnsavedRun::of(&window)->saved();
            return c.saveSucceeds;
        });
        // A record on which nothing was recorded is not unsaved, so the first case goes through
        // without a question.
        if (c.unsaved)
            record->recorded(&chart);

        softwareUpdate update;
        bool asked = false;
        DialogDriver driver(10000);
        // The question about the run is expected third, after the offer and the box that reports
        // the finished download: it guards the restart, not the download.
        driver.press(QStringLiteral("softwareUpdateOffer"), QStringLiteral("现在升级"))
            .press(QStringLiteral("softwareUpdateDone"), QStringLiteral("确定"));
        if (c.unsaved)
            driver.then(QStringLiteral("MyMessageBox"), [&](QWidget *box) {
                asked = DialogDriver::labelTexts(box).contains(UnsavedRun::questionText());
                DialogDriver::pressButton(box, c.answer);
            });
        update.requestVersionInfo();
        // Either outcome ends the wait: the installer has written its arguments, or the log says
        // that the restart was given up. Waiting for the file alone would let the cancelled cases
        // run into the time limit.
        ASSERT_TRUE(waitUntil([&] {
            return QFileInfo::exists(arguments) || log.text().contains(QStringLiteral("restart kept for an unsaved run"));
        }, 20000)) << driver.report();
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(asked, c.unsaved);
        EXPECT_EQ(QFileInfo::exists(arguments), c.installs);
        // Covers both the cancelled question and the failed save.
        if (!c.installs) {
            EXPECT_TRUE(record->isUnsaved()) << "kept, the run is still unsaved";
        }
        // Nothing waits for an answer once the program stays.
        const QWidgetList shown = QApplication::topLevelWidgets();
        EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](const QWidget *widget) {
            return widget->isVisible() && (widget->isModal() || qobject_cast<const QDialog *>(widget));
        }));
    }
    // The service is shared by the cases, so its list grows by one each time and reaches 5. The
    // cases that install nothing count too, because their package was fetched before the question
    // came.
    EXPECT_EQ(service.downloads.size(), int(std::size(cases)));
}

TEST_F(UpdateTest, TheInstalledReleaseIsTheLatestWithoutAnyDialog)
{
    // The installed time equals the offered one. Equal stamps count as up to date; an offer needs
    // a newer one.
    writeConfig("[VersionDate]\ntime=" + QByteArray::number(offeredMs()) + "\n");
    service.offer(kOffered, kPackage);
    softwareUpdate update;
    QSignalSpy latest(&update, &softwareUpdate::isLatestVersion);
    DialogDriver driver;
    update.requestVersionInfo();
    // The signal is the end of the whole check, so the absence of a box and of downloads can be
    // tested right after it.
    ASSERT_TRUE(waitUntil([&] { return latest.count() == 1; }));
    EXPECT_TRUE(latest.at(0).at(0).toBool());
    EXPECT_TRUE(noMessageBoxShown());
    EXPECT_TRUE(service.downloads.isEmpty());
}

TEST_F(UpdateTest, LaterWithTheBoxTickedStopsTheReminderAndDownloadsNothing)
{
    service.offer(kOffered, kPackage);
    softwareUpdate update;
    DialogDriver driver;
    driver.then(QStringLiteral("softwareUpdateOffer"), [](QWidget *dialog) {
        // The tick has to be set before the button is pressed, since the press closes the box.
        static_cast<QMessageBox *>(dialog)->checkBox()->setChecked(true);
        DialogDriver::pressButton(dialog, QStringLiteral("下次再说"));
    });
    update.requestVersionInfo();
    ASSERT_TRUE(waitUntil([&] { return driver.finished(); })) << driver.report();
    // Read as a non-zero integer, which the start-up's check needs.
    EXPECT_EQ(stateStorageValue(QStringLiteral("softwareUpdate"), QStringLiteral("NeverNotify")), QStringLiteral("1"));
    // The driver is finished once the button is pressed, which may be before the update has acted
    // on the answer. Only when the reply is dropped do the checks for a missing progress bar and
    // an empty download list mean something.
    ASSERT_TRUE(waitUntil([&] { return answerHandled(update); }));
    EXPECT_FALSE(progressBarShown());
    EXPECT_TRUE(service.downloads.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral("/installer-arguments")));
}

TEST_F(UpdateTest, NothingIsSentWithoutAnHttpsService)
{
    // The access key template is present, so the plain http address is the one thing that keeps
    // the request from being sent.
    IsolatedFolders::writeFile(program + QStringLiteral("/config.ini"),
                               "[UpdateService]\nURL=http://127.0.0.1:1\nAccessKeyTemplate=x%1\n");
    softwareUpdate update;
    EXPECT_FALSE(update.requestVersionInfo()) << "nothing asked";
    // A request under way would hold a QNetworkReply below `update`.
    EXPECT_TRUE(answerHandled(update)) << "no request under way";
    EXPECT_TRUE(service.requests.isEmpty());
}

// Each way the download or the package can go wrong: the user is told, and
// the program folder is as it was.
struct Failure
{
    const char *name;
    // Runs while the offer is open, after the version request was answered and before the download
    // starts. The service can thus be broken for the download alone. Null when nothing has to
    // change at that moment.
    std::function<void(UpdateService &, QWidget *offer)> beforeAccepting;
    QString path = kPackage;
    // Left empty, no package is served beyond the one from SetUp, so an offer of another name
    // leads to nothing.
    QList<ZipFixtureEntry> package;
};

// GoogleTest finds this by its name and signature and prints the case's name instead of the bytes
// of the structure.
void PrintTo(const Failure &failure, std::ostream *out)
{
    *out << failure.name;
}

class UpdateFailureTest : public UpdateTest, public ::testing::WithParamInterface<Failure>
{
};

TEST_P(UpdateFailureTest, TellsTheUserAndLeavesTheProgramFolderAsItWas)
{
    const Failure &failure = GetParam();
    service.offer(kOffered, failure.path);
    if (!failure.package.isEmpty())
        service.servePackage(failure.path, zipOf(failure.package, work.path()));
    const QMap<QString, QByteArray> before = snapshot(program);

    softwareUpdate update;
    DialogDriver driver(10000);
    driver
        .then(QStringLiteral("softwareUpdateOffer"),
              [&](QWidget *dialog) {
                  if (failure.beforeAccepting)
                      failure.beforeAccepting(service, dialog);
                  DialogDriver::pressButton(dialog, QStringLiteral("现在升级"));
              })
        .press(QStringLiteral("updateFailedBox"), QStringLiteral("确定"));
    update.requestVersionInfo();
    // A failure noted by the driver ends the wait early, so a wrong box is reported at once and
    // not after 20 seconds.
    ASSERT_TRUE(waitUntil([&] { return driver.finished() || !driver.failures().isEmpty(); }, 20000));
    EXPECT_TRUE(driver.finished()) << driver.report();
    // The folder is compared once the box has gone, not while the update is still waiting for an
    // answer.
    ASSERT_TRUE(waitUntil([] { return noMessageBoxShown(); }));
    EXPECT_EQ(snapshot(program), before);
}

// In the entry above the folder, a sound file comes first, so a partly unpacked folder must be
// removed again. Its second entry, taken from program/QuorV12_20250103, would land at
// program/QuorV12, where the snapshot would show it. The table uses kPackage, which is defined
// earlier in the same source and therefore initialised first.
const Failure kFailures[] = {
    {"RefusedConnection", [](UpdateService &service, QWidget *) { service.stop(); }, kPackage, {}},
    {"NotFound", nullptr, QStringLiteral("QuorV12_20250102.zip"), {}},
    {"TruncatedBody", [](UpdateService &service, QWidget *) { service.setDelivery(UpdateService::Delivery::Truncated); },
     kPackage, {}},
    {"UntrustedCertificate",
     [](UpdateService &service, QWidget *) { ASSERT_TRUE(service.presentUntrustedCertificate()); }, kPackage, {}},
    {"PathAboveTheFolder", nullptr, QStringLiteral("../QuorV12_20250101.zip"), {}},
    {"EntryAboveTheFolder", nullptr, QStringLiteral("QuorV12_20250103.zip"),
     {{"QuorV12", "new"}, {"../QuorV12", "escaped"}}},
    {"DamagedEntry", nullptr, QStringLiteral("QuorV12_20250104.zip"),
     {{"QuorV12", "new", ZipFixtureEntry::File, 0755, true}}},
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, so `name` in the table has to keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, UpdateFailureTest, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<Failure> &info) { return std::string(info.param.name); });

TEST_F(UpdateTest, TheSpecialPackageIsAskedOnceInstalledOverTheProgramAndNotOfferedAgain)
{
    IsolatedFolders::writeFile(program + QStringLiteral("/experiments.csv"), "old list");
    const QString special = QStringLiteral("special_pack.zip");
    // This package's stamp is sent as a plain number of milliseconds, while the program's own
    // release is offered as a date text like kOffered.
    service.offer(QStringLiteral("1735732800000"), special);
    service.servePackage(special, zipOf({{"experiments.csv", "new list"}, {"html/special/index.html", "<p/>"}},
                                        work.path()));

    // Held by pointer so that it can be replaced further down by a new object, which stands for
    // the next run of the program.
    auto update = std::make_unique<specialExpUpdate>();
    QSignalSpy started(update.get(), &specialExpUpdate::startUpdate);
    QSignalSpy finished(update.get(), &specialExpUpdate::updateFinish);
    QString offerText;
    DialogDriver driver(10000);
    driver.then(QStringLiteral("specialExpUpdateOffer"), [&](QWidget *dialog) {
        auto *box = static_cast<QMessageBox *>(dialog);
        offerText = box->windowTitle() + QLatin1Char('|') + box->text();
        DialogDriver::pressButton(dialog, QStringLiteral("更新"));
    });
    update->requestSpecialExpInfo();
    update->requestSpecialExpInfo(); // a second opening of the page
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; })) << driver.report();
    EXPECT_TRUE(driver.finished()) << driver.report();

    EXPECT_EQ(offerText, QStringLiteral("专用实验更新提示|专用实验存在更新,是否更新？"));
    EXPECT_EQ(started.count(), 1);
    // Two calls, one request: the second call found m_requested already set.
    ASSERT_EQ(service.requests.size(), 1);
    EXPECT_TRUE(service.requests.at(0).endsWith("&md5=windows_specialExperiment_updatePack"));
    // The file was there before, so this shows a replacement; the page below it needed folders
    // that did not exist yet.
    EXPECT_EQ(IsolatedFolders::readFile(program + QStringLiteral("/experiments.csv")), QByteArray("new list"));
    EXPECT_EQ(IsolatedFolders::readFile(program + QStringLiteral("/html/special/index.html")), QByteArray("<p/>"));
    EXPECT_EQ(configValue(QStringLiteral("specialExperiment"), QStringLiteral("time")), QStringLiteral("1735732800000"));
    // No staging folder or package file is left behind.
    QStringList names = QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Sorted again by plain string comparison, so that the expected order does not depend on how
    // QDir sorts names.
    names.sort();
    EXPECT_EQ(names, QStringList({"config.ini", "experiments.csv", "html", "update"}));

    // The next run asks again and is offered nothing.
    update = std::make_unique<specialExpUpdate>();
    // The new object has not asked yet, so a request goes out. The stamp recorded by the first run
    // equals the one offered, so nothing is newer.
    update->requestSpecialExpInfo();
    // First the request has to arrive and then its answer has to be handled; checked earlier, the
    // missing box would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return service.requests.size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return answerHandled(*update); }));
    EXPECT_TRUE(noMessageBoxShown());
    EXPECT_EQ(service.downloads, QStringList({special}));
}

TEST_F(UpdateTest, ADamagedSpecialPackageChangesNoProgramFile)
{
    IsolatedFolders::writeFile(program + QStringLiteral("/experiments.csv"), "old list");
    const QString special = QStringLiteral("special_pack.zip");
    service.offer(QStringLiteral("1735732800000"), special);
    // The sound entry comes before the damaged one. Unpacked straight into the program folder, it
    // would leave "html" behind; through the staging folder nothing of it is seen.
    service.servePackage(special, zipOf({{"html/special/index.html", "<p/>"},
                                         {"experiments.csv", "new list", ZipFixtureEntry::File, 0644, true}},
                                        work.path()));
    const QMap<QString, QByteArray> before = snapshot(program);

    specialExpUpdate update;
    QSignalSpy finished(&update, &specialExpUpdate::updateFinish);
    DialogDriver driver(10000);
    driver.press(QStringLiteral("specialExpUpdateOffer"), QStringLiteral("更新"))
        .press(QStringLiteral("updateFailedBox"), QStringLiteral("确定"));
    update.requestSpecialExpInfo();
    ASSERT_TRUE(waitUntil([&] { return driver.finished() || !driver.failures().isEmpty(); }));
    EXPECT_TRUE(driver.finished()) << driver.report();
    // Also shows that the package file and the hidden staging folder are gone after the failure.
    EXPECT_EQ(snapshot(program), before);
    EXPECT_EQ(finished.count(), 0);
    // With no stamp recorded, the installed one still reads as 0 and the same package can be
    // offered again.
    EXPECT_EQ(configValue(QStringLiteral("specialExperiment"), QStringLiteral("time")), QString());
}

TEST(UpdateService, TokenAndPackageFolder)
{
    // md5("QV-20241121-key"), worked out apart from the code.
    EXPECT_EQ(updateAccessToken(kKeyTemplate, QDate(2024, 11, 21)), QStringLiteral("72025b0470116c595c49e0ae954e3757"));
    // Only the last suffix is cut off, so "pack.v2.zip" keeps its ".v2". An empty result means
    // that no folder can be named: the file does not end in ".zip", or nothing stands before it.
    const struct
    {
        const char *package;
        const char *folder;
    } cases[] = {
        {"/p/QuorV12_20250101.zip", "/p/QuorV12_20250101"},
        {"/p/pack.v2.zip", "/p/pack.v2"},
        {"/p/pack", ""},
        {"/p/.zip", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(packageFolderOf(QString::fromLatin1(c.package)), QString::fromLatin1(c.folder)) << c.package;
    // Refused are the two dot names, the empty name, both kinds of slash, a colon as in a drive
    // prefix, and a control character.
    for (const char *name : {"..", ".", "", "a/b.zip", "a\\b.zip", "C:b.zip", "a\nb.zip"})
        EXPECT_FALSE(isPlainFileName(QString::fromLatin1(name))) << name;
    // Spaces and brackets are allowed, as in the name of a second copy of a file.
    EXPECT_TRUE(isPlainFileName(QStringLiteral("QuorV12 2025 (1).zip")));
}

} // namespace
