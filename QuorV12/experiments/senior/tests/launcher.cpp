// The senior launcher: its ids and the window class of each, the
// introduction page, re-entry, closing (smoothing on again, one
// closeSignals(), the window deleted, a fresh launcher), the page closed
// while its experiment is hidden, a window that deletes itself, and the two
// ids that start programs of the program folder.
#include "support/seniorfixture.h"

#include "experiments/kit/experimentwindows.h"
#include "experiments/senior/exp1002.h"
#include "experiments/senior/seniorsecondaryexpmanagement.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/settingsaccessors.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

namespace {

using SeniorLauncher = SeniorFixture;

// The notice that an id's program is not in the program folder: whether it
// was shown (then closed).
bool closeNotInstalledNotice()
{
    // No visible box gives false and is no failure by itself; the caller decides whether a missing
    // notice is right.
    QWidget *box = DialogDriver::findVisible(QStringLiteral("MyMessageBox"));
    if (!box)
        return false;
    // The sentence may sit in any label of the box, so all texts are collected and the whole lot
    // is printed when it is not among them.
    QStringList texts;
    for (const QLabel *label : box->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("该实验的页面未安装"))) << texts.join('|').toStdString();
    // Closed here so that a later call cannot find this box again and take it for a new notice.
    box->close();
    return true;
}

// The ids that open a window, and the class of each.
const std::pair<int, const char *> kWindows[] = {
    {31020, "AmpereForce::AmpereForceExp"},
    {1012, "seniorSecondaryFriction::seniorSecondaryFrictionExp"},
    {1002, "Exp1002"},   {1006, "Exp1006"},   {1013, "exp1013"},   {2004, "Exp2004"},   {35002, "Exp35002"},
    {35003, "Exp35003"}, {35006, "Exp35006"}, {35007, "Exp35007"}, {35008, "Exp35008"}, {35009, "Exp35009"},
    {1004, "Exp1004"},   {1005, "Exp1005"},   {31015, "Exp31015"}, {31006, "Exp31006"}, {31013, "Exp31013"},
    {32001, "Exp32001"}, {31002, "Exp31002"}, {31003, "Exp31003"}, {41001, "Exp41001"}, {41005, "Exp41005"},
    {41010, "Exp41010"}, {42005, "Exp42005"}, {60001, "Exp60001"}, {60002, "Exp60002"}, {60003, "Exp60003"},
    {60004, "Exp60004"}, {60005, "Exp60005"}, {60006, "Exp60006"}, {60007, "Exp60007"}, {60008, "Exp60008"},
    {60009, "Exp60009"},
};

// Sets the id and enters it; the window, or null.
QWidget *enter(int id)
{
    // The instance is asked for on each call: closing an experiment deletes the launcher too, so a
    // pointer kept from an earlier entry could dangle.
    seniorSecondaryExpManagement *launcher = seniorSecondaryExpManagement::getInstance();
    // The id has to be set before entering, because enterExperiment() takes no argument and works
    // on the id the launcher holds.
    launcher->setexperimentID(id);
    launcher->enterExperiment();
    return launcher->experimentWindow();
}

// Each id goes through a whole life: entered, checked, closed and deleted together with its
// launcher. As the launcher is gone at the end of a round, the next round starts on a fresh one
// and no id depends on the one before it.
TEST_F(SeniorLauncher, EachIdOpensItsClassAndTheProgramIdsOpenNothing)
{
    for (const auto &[id, className] : kWindows) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(seniorSecondaryExpManagement::checkExperimentID(id));
        // Guarded pointers turn null when their object is deleted, which is how the end of the
        // round can tell that the window and the launcher are gone.
        QPointer<seniorSecondaryExpManagement> launcher = seniorSecondaryExpManagement::getInstance();
        // Taking the requests empties the record, so the smoothing request found below must come
        // from this entry.
        takeRequests();
        QPointer<QWidget> window = enter(id);
        // An assertion rather than an expectation, since the lines below dereference the window.
        ASSERT_NE(window, nullptr);
        EXPECT_STREQ(window->metaObject()->className(), className);
        // Without a parent the window is not deleted through Qt's object tree along with the
        // launcher; its end has to come from its own closing.
        EXPECT_EQ(window->parent(), nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(launcher->isVisible());
        // The kit's minimum, less the frame where it would leave the work area.
        const QSize frame = window->frameGeometry().size() - window->size();
        // boundedTo() takes the smaller width and the smaller height separately. With a frame of
        // 10 × 40 and a work area of 1366 × 768, for example, the minimum may be at most 1356 ×
        // 728.
        EXPECT_EQ(window->minimumSize(),
                  experimentMinimumSize().boundedTo(window->screen()->availableGeometry().size() - frame));
        EXPECT_EQ(window->windowTitle(), experimentTitles().value(id));
        EXPECT_FALSE(window->windowTitle().isEmpty());
        // A request starts with the clock time at which it was made. This check must stay before
        // advance(), or now() would no longer match the time of the entry.
        EXPECT_TRUE(takeRequests().contains(QStringLiteral("%1 default smoothing off").arg(clock->now())));
        // 100 ms later the maximized size is fixed.
        advance(100);
        // Equal minimum and maximum sizes are what makes a Qt widget's size fixed.
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        window->close();
        // Deletions that wait in the event queue have not happened yet when close() returns, so
        // the pointers are read only after this call.
        deliverDeletions();
        EXPECT_TRUE(window.isNull());
        EXPECT_TRUE(launcher.isNull());
    }
    // These two ids are valid but start a program instead of opening a window, so entering them
    // has to leave the window null and the smoothing as it was.
    for (int id : {35005, 42010}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(seniorSecondaryExpManagement::checkExperimentID(id));
        takeRequests();
        EXPECT_EQ(enter(id), nullptr);
        EXPECT_TRUE(takeRequests().isEmpty()) << "smoothing changed for a program";
        // The answer is dropped on purpose: the call only clears away a notice that may be open,
        // so that it does not stay up for the next id.
        closeNotInstalledNotice();
    }
    // The table holds 33 ids and the two program ids make 35. Adding an id to the table without
    // changing this number fails here.
    EXPECT_EQ(std::size(kWindows) + 2, 35u);
    // 1003, 1007 and 35004 lie right beside accepted ids (1002, 1006, 35003), so a check by range
    // instead of by exact id would let them through.
    for (int id : {-1, 0, 1003, 1007, 35004})
        EXPECT_FALSE(seniorSecondaryExpManagement::checkExperimentID(id)) << id;
}

// A logger recognised while a window is open (the program's recognition
// stops it and, its main window hidden, starts nothing) is started once its
// sensors are reported, whatever sensors they are; the free-fall window,
// which keeps every logger stopped between its runs, leaves it stopped.
TEST_F(SeniorLauncher, EveryWindowStartsALoggerRecognisedAfterItOpened)
{
    for (const auto &[id, className] : kWindows) {
        SCOPED_TRACE(id);
        QPointer<QWidget> window = enter(id);
        ASSERT_NE(window, nullptr);
        // The recognition has to come well after the entry, when steps such as the fixing of the
        // size at 100 ms are over.
        advance(2000);
        // The name differs for each window, such as "L31020". The temporary string lives until the
        // end of the full expression, so its c_str() stays valid during the call.
        const QStringList starts = startsForALoggerRecognisedNow(("L" + std::to_string(id)).c_str());
        // The comparison works both ways: 1002 must give no start at all, and each other id must
        // give at least one.
        EXPECT_EQ(starts.isEmpty(), id == 1002) << starts.join('|').toStdString();
        window->close();
        deliverDeletions();
        // Closing makes requests of its own; they are dropped here so that they are not counted
        // for the next window.
        takeRequests();
    }
}

// Finds a label by the mere presence of a dynamic property, whatever its value; property() gives
// an invalid variant for a name that was not set. The first match wins, and null means that no
// label has it.
QLabel *labelWithProperty(QWidget *page, const char *name)
{
    for (QLabel *label : page->findChildren<QLabel *>())
        if (label->property(name).isValid())
            return label;
    return nullptr;
}

// Walks one launcher through several ids and languages without entering an experiment, and
// compares the page's texts with the catalogue and the picture's path with the table.
TEST_F(SeniorLauncher, TheIntroductionPageOfEachIdInEachLanguage)
{
    struct Case
    {
        int id;
        const char *language;
        const char *caption;
        const char *heading;
        const char *picture;
    };
    // The captions and headings are expected in Chinese for every language; only the picture
    // follows it. Russian and Ukrainian get the picture ending in "_en", and 31003 shares the
    // picture of 31002.
    const Case cases[] = {
        {1002, "zh", "实验装置图", "实验器测量原理:", ":/new/ProprietaryExp/1002_prinpicle_zh"},
        {1004, "zh", "实验原理图", "实验结论:", ":/new/ProprietaryExp/1004_prinpicle_zh"},
        {1004, "en", "实验原理图", "实验结论:", ":/new/ProprietaryExp/1004_prinpicle_en"},
        {31003, "zh", "实验原理图", "实验结论:", ":/new/ProprietaryExp/31002_prinpicle_zh"},
        {31020, "en", "实验装置图", "左手定则:", ":/new/ProprietaryExp/AmpereForce_en"},
        {31020, "ru", "实验装置图", "左手定则:", ":/new/ProprietaryExp/AmpereForce_en"},
        {1002, "uk", "实验装置图", "实验器测量原理:", ":/new/ProprietaryExp/1002_prinpicle_en"},
    };
    seniorSecondaryExpManagement *launcher = seniorSecondaryExpManagement::getInstance();
    // The spy is connected before the first id is set, so that no change escapes it.
    QSignalSpy changed(launcher, &seniorSecondaryExpManagement::experimentIDChanged);
    EXPECT_EQ(launcher->experimentID(), -1);
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.id).arg(QLatin1String(c.language)).toStdString());
        // The language is saved before the id is set, because the page chooses its picture when
        // the id changes.
        setSavedLanguage(QLatin1String(c.language));
        // Back to -1 first: 1004 comes twice in a row with different languages, and setting the id
        // it already has would not rebuild the page.
        launcher->setProperty("experimentID", -1);
        // Drops the signal of the reset to -1, so that the count of one below belongs to the new
        // id alone.
        changed.clear();
        // Written by name, so the write goes through the declared Qt property and not straight
        // through the setter.
        launcher->setProperty("experimentID", c.id);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toInt(), c.id);
        QStringList texts;
        for (QLabel *label : launcher->findChildren<QLabel *>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(experimentTitles().value(c.id)));
        EXPECT_TRUE(texts.contains(QStringLiteral("实验目的")));
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.caption))) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.heading))) << texts.join('|').toStdString();
        const QList<QPlainTextEdit *> edits = launcher->findChildren<QPlainTextEdit *>();
        // Both edits are addressed by position, first the purpose and then the conclusion. The
        // assertion guards the index 1.
        ASSERT_EQ(edits.size(), 2);
        EXPECT_EQ(edits.at(0)->toPlainText(), experimentPurposes().value(c.id));
        EXPECT_EQ(edits.at(1)->toPlainText(), experimentConclusions().value(c.id));
        EXPECT_TRUE(edits.at(0)->isReadOnly() && edits.at(1)->isReadOnly());
        ASSERT_NE(labelWithProperty(launcher, "pixPath"), nullptr);
        // Only the path is compared here; that the picture really loads is a matter for the tests
        // that show the page.
        EXPECT_EQ(labelWithProperty(launcher, "pixPath")->property("pixPath").toString(), QLatin1String(c.picture));
    }
    // The same id again changes nothing.
    changed.clear();
    // The loop ended on 1002, so the first call is a real change and the second is not: one signal
    // in all.
    launcher->setexperimentID(1004);
    launcher->setexperimentID(1004);
    EXPECT_EQ(changed.count(), 1);
    // Two empty texts would also compare equal above, so at least these ids must have something in
    // the catalogue.
    for (int id : {1002, 1004})
        EXPECT_FALSE(experimentPurposes().value(id).isEmpty() || experimentConclusions().value(id).isEmpty()) << id;
}

TEST_F(SeniorLauncher, ThePageLaysOutOnItsDesignGridAndShowsThePicture)
{
    seniorSecondaryExpManagement *launcher = seniorSecondaryExpManagement::getInstance();
    launcher->setexperimentID(1002);
    launcher->show();
    QToolButton *enterButton = launcher->findChild<QToolButton *>();
    ASSERT_NE(enterButton, nullptr);
    struct Size
    {
        QSize window;
        QRect button;
        int icon;
    };
    // Positions scale with the window from a grid of 2048 × 1536. At 3072 the factor is 1.5: the
    // button moves from 1900 to 2850 and grows from 100 to 150, and the icon's 65 becomes 97.5,
    // cut to 97.
    for (const Size &s : {Size{{2048, 1536}, {1900, 0, 100, 100}, 65}, Size{{3072, 2304}, {2850, 0, 150, 150}, 97}}) {
        SCOPED_TRACE(s.window.width());
        launcher->resize(s.window);
        DialogDriver::deliverPosted();
        // The numbers below hold for exactly this size, so a window that was not given it ends the
        // test here.
        ASSERT_EQ(launcher->size(), s.window);
        EXPECT_EQ(enterButton->geometry(), s.button);
        EXPECT_EQ(enterButton->iconSize(), QSize(s.icon, s.icon));
        QLabel *picture = labelWithProperty(launcher, "pixPath");
        EXPECT_FALSE(picture->pixmap().isNull());
        // Width and height are scaled each by its own factor and cut to whole pixels: 812 × 566 on
        // the grid gives 1218 × 849 at 3072 × 2304.
        EXPECT_EQ(picture->pixmap().size(), QSize(int(812 * s.window.width() / 2048.0), int(566 * s.window.height() / 1536.0)));
    }
    // An id without its picture yet shows none.
    launcher->setexperimentID(35006);
    // The new size makes the page lay itself out again while it has no picture to scale.
    launcher->resize(1100, 800);
    DialogDriver::deliverPosted();
    EXPECT_TRUE(labelWithProperty(launcher, "pixPath")->pixmap().isNull());
}

// The ids whose introduction shows a picture of its principle or apparatus
// draw it in Chinese and in English; the others show neither the picture's
// caption nor an empty room for it.
TEST_F(SeniorLauncher, EachIntroductionShowsItsPictureOrNoRoomForOne)
{
    const int withPicture[] = {1002, 1004,  1005,  1006,  1012,  1013,  2004,  31002,
                               31003, 31006, 31013, 31015, 31020, 32001, 35002, 35003};
    const int withoutPicture[] = {35006, 35007, 41001, 60001};
    seniorSecondaryExpManagement *launcher = seniorSecondaryExpManagement::getInstance();
    launcher->resize(1366, 768);
    launcher->show();
    // Either of the two captions counts, since the ids differ in which one they use. The cast
    // gives the null the same type as the other return, which the lambda's deduced return type
    // needs.
    const auto caption = [launcher] {
        for (QLabel *label : launcher->findChildren<QLabel *>())
            if (label->text() == QStringLiteral("实验原理图") || label->text() == QStringLiteral("实验装置图"))
                return label;
        return static_cast<QLabel *>(nullptr);
    };
    for (const char *language : {"zh", "en"}) {
        setSavedLanguage(QLatin1String(language));
        for (int id : withPicture) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(id).arg(QLatin1String(language)).toStdString());
            launcher->setexperimentID(id);
            // The width goes back and forth between 1366 and 1367, because resizing a widget to
            // the size it already has brings no resize event and so no new layout for the new
            // picture.
            launcher->resize(launcher->width() == 1366 ? 1367 : 1366, 768);
            DialogDriver::deliverPosted();
            QLabel *picture = labelWithProperty(launcher, "pixPath");
            // QFile also reads ":/" paths, so this shows that the picture is really in the
            // program's resources.
            EXPECT_TRUE(QFile::exists(picture->property("pixPath").toString()));
            EXPECT_FALSE(picture->pixmap().isNull());
            EXPECT_TRUE(picture->isVisible());
            ASSERT_NE(caption(), nullptr);
            EXPECT_TRUE(caption()->isVisible());
        }
        for (int id : withoutPicture) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(id).arg(QLatin1String(language)).toStdString());
            launcher->setexperimentID(id);
            DialogDriver::deliverPosted();
            EXPECT_FALSE(labelWithProperty(launcher, "pixPath")->isVisible());
            // The caption's label is still there with its text when the id has no picture; it is
            // hidden, not removed. The lookup must therefore succeed before its visibility is
            // asked.
            ASSERT_NE(caption(), nullptr);
            EXPECT_FALSE(caption()->isVisible());
        }
    }
}

TEST_F(SeniorLauncher, ReEntryShowsTheSameWindowAndClosingDeletesItAndTheLauncher)
{
    QPointer<seniorSecondaryExpManagement> launcher = seniorSecondaryExpManagement::getInstance();
    // The spy keeps the signals it recorded after the launcher is deleted, so the count can be
    // read at the end.
    QSignalSpy closed(launcher.data(), &seniorSecondaryExpManagement::closeSignals);
    QPointer<QWidget> window = enter(1002);
    ASSERT_NE(qobject_cast<Exp1002 *>(window), nullptr);
    // The second entry gives the same window but asks for smoothing off once more, hence the two
    // equal requests below. Both carry the time 0, as the clock has not been advanced.
    launcher->enterExperiment();
    EXPECT_EQ(launcher->experimentWindow(), window.data());
    EXPECT_EQ(takeRequests().filter(QStringLiteral("smoothing")),
              (QStringList{"0 default smoothing off", "0 default smoothing off"}));

    qobject_cast<Exp1002 *>(window)->closeButton()->click();
    deliverDeletions();
    EXPECT_TRUE(window.isNull()) << "the closed window was kept";
    EXPECT_TRUE(launcher.isNull());
    EXPECT_EQ(closed.count(), 1);
    // Smoothing on again; the free-fall window's end starts collection again.
    EXPECT_EQ(takeRequests(), (QStringList{"0 default smoothing on", "0 start 0"}));
    // The old launcher is gone, so this call creates one that holds neither an id nor a window.
    seniorSecondaryExpManagement *fresh = seniorSecondaryExpManagement::getInstance();
    EXPECT_EQ(fresh->experimentID(), -1);
    EXPECT_EQ(fresh->experimentWindow(), nullptr);

    // The loggers' reports reach no closed window: a sensor report without a
    // photogate would make a free-fall window stop collection.
    reportSensors({});
    // A second is let pass so that a delayed reaction to the report would show up as well.
    advance(1000);
    EXPECT_TRUE(takeRequests().isEmpty());
    EXPECT_NE(enter(1002), nullptr) << "the next entry makes a new window";
}

TEST_F(SeniorLauncher, TheIntroductionPageClosedWhileItsExperimentIsHiddenClosesTheExperimentFirst)
{
    QPointer<seniorSecondaryExpManagement> launcher = seniorSecondaryExpManagement::getInstance();
    QSignalSpy closed(launcher.data(), &seniorSecondaryExpManagement::closeSignals);
    QPointer<QWidget> window = enter(1004);
    auto *experiment = qobject_cast<seniorSecondaryExp *>(window);
    ASSERT_NE(experiment, nullptr);
    click(experiment->informationButton());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(launcher->isVisible());
    // The enter button brings the same window back; the information button
    // shows the page again.
    click(launcher->findChild<QToolButton *>());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(launcher->isVisible());
    click(experiment->informationButton());
    // Closing tests the wanted case only if the page is really the visible one and the experiment
    // the hidden one.
    ASSERT_TRUE(launcher->isVisible());

    // The hidden experiment cannot be closed by the user any more, so the page's closing has to
    // take it along. Both go, yet closeSignals() is sent only once.
    launcher->close();
    deliverDeletions();
    EXPECT_TRUE(window.isNull()) << "an orphaned experiment window was left behind";
    EXPECT_TRUE(launcher.isNull());
    EXPECT_EQ(closed.count(), 1);
}

// A window with WA_DeleteOnClose both closes and is destroyed by itself. The two events must not
// count as two ends, so the signal and the "smoothing on" request are each expected exactly once.
TEST_F(SeniorLauncher, AWindowThatDeletesItselfIsForgottenOnce)
{
    QPointer<seniorSecondaryExpManagement> launcher = seniorSecondaryExpManagement::getInstance();
    QSignalSpy closed(launcher.data(), &seniorSecondaryExpManagement::closeSignals);
    QPointer<QWidget> window = enter(31020);
    // The test means something only for a window with this attribute, so it is checked before
    // closing.
    ASSERT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    window->close();
    deliverDeletions();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(launcher.isNull());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(takeRequests().filter(QStringLiteral("smoothing on")).size(), 1);
}

// Enters the id inside the application's event loop; true when the
// application was asked to quit (the loop then returns 0 at once).
bool quitsOnEntering(int id)
{
    // The timers are bound to this object; when it goes out of scope on return, one still pending
    // is cancelled and cannot end a later loop.
    QObject context;
    // The entry is put off until the loop runs, because a quit asked for before exec() would have
    // no effect.
    QTimer::singleShot(0, &context, [id, &context] {
        enter(id);
        // The way out when nothing asks to quit: after 200 ms the loop ends with 1, which the
        // function reports as false.
        QTimer::singleShot(200, &context, [] { QCoreApplication::exit(1); });
    });
    return QCoreApplication::exec() == 0;
}

// Puts small shell scripts into the program folder under the names of the programs and enters the
// id in a running event loop. A start shows in three ways: the application quits, the flag is
// cleared and the script leaves its file.
TEST_F(SeniorLauncher, TheProgramIdsStartTheirProgramAndEndThisOne)
{
    struct Case
    {
        int id;
        const char *language;
        QStringList present;
        const char *started; // null: nothing
    };
    // Only 42010 depends on the language: Ukrainian takes "SPO2_uk" and Russian takes "SPO2". With
    // "SPO2_uk" alone in the folder, the Russian case therefore starts nothing.
    const Case cases[] = {
        {35005, "zh", {"ccd"}, "ccd"},
        {35005, "uk", {"ccd"}, "ccd"},
        {42010, "en", {"SPO2", "SPO2_uk"}, "SPO2"},
        {42010, "uk", {"SPO2", "SPO2_uk"}, "SPO2_uk"},
        {42010, "ru", {"SPO2_uk"}, nullptr},
        {35005, "zh", {"SPO2"}, nullptr},
        {42010, "zh", {}, nullptr},
    };
    const QString folder = folders->programFolder();
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.id).arg(QLatin1String(c.language), c.present.join(',')).toStdString());
        setSavedLanguage(QLatin1String(c.language));
        // Set before each case, so that a flag found false afterwards was cleared by this start.
        setRecordGlobalFlag(true);
        // Removes the programs and the result of the case before, which could otherwise make this
        // one pass.
        for (const QString &name : {QStringLiteral("ccd"), QStringLiteral("SPO2"), QStringLiteral("SPO2_uk"),
                                    QStringLiteral("started")})
            QFile::remove(folder + QLatin1Char('/') + name);
        // Each program writes its name into "started" in the folder it runs in.
        for (const QString &name : c.present) {
            const QString path = folder + QLatin1Char('/') + name;
            // The name goes to a second file that is then renamed, so "started" appears only when
            // complete and the wait below cannot read it half written. The relative path means
            // that the program must run with this folder as its working directory.
            IsolatedFolders::writeFile(path, "#!/bin/sh\nbasename \"$0\" > started.part && mv started.part started\n");
            // Without the right to execute, the script could not be started even though the file
            // is there.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The launcher lives on between these cases, so the id is reset to make the next one a
        // real change.
        seniorSecondaryExpManagement::getInstance()->setexperimentID(-1);
        EXPECT_EQ(quitsOnEntering(c.id), c.started != nullptr);
        EXPECT_EQ(recordGlobalFlag(), c.started == nullptr) << "the camera program's flag";
        EXPECT_EQ(seniorSecondaryExpManagement::getInstance()->experimentWindow(), nullptr);
        // A program that is not there is said to be not installed.
        EXPECT_EQ(closeNotInstalledNotice(), c.started == nullptr);
        if (!c.started)
            continue;
        // The script is a process of its own and may finish after the loop has ended, so its file
        // is waited for.
        ASSERT_TRUE(spinUntil([&] { return QFile::exists(folder + QStringLiteral("/started")); }, 5000));
        EXPECT_EQ(IsolatedFolders::readFile(folder + QStringLiteral("/started")).trimmed(), QByteArray(c.started));
    }
}

} // namespace
