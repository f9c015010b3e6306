// The junior and primary managers and the three window bases: the id tables,
// the window of each id, re-entry, the size rules, closing (smoothing on
// again, one closeSignals(), a fresh junior manager), the introduction page
// closed while its experiment is hidden, the page's layout, the logger
// status icons and their names, and the screenshots.
#include "support/juniorfixture.h"

#include "experiments/junior/exp10203.h"
#include "experiments/junior/exp100204.h"
#include "experiments/junior/exp100208.h"
#include "experiments/junior/exp20101.h"
#include "experiments/junior/exp100209.h"
#include "experiments/junior/exp100304.h"
#include "experiments/junior/exp100305.h"
#include "experiments/junior/exp4206.h"
#include "experiments/junior/exp5116.h"
#include "experiments/junior/juniormiddleexpmanagement.h"
#include "experiments/junior/exp20301.h"
#include "experiments/junior/primaryschoolexpmanagement.h"
#include "experiments/kit/experimentwindows.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/storagefolders.h"

#include "testing/qtprinters.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolTip>

#include <functional>

namespace {

using JuniorManagers = JuniorFixture;

// Each manager must accept its own ids and refuse the other's: 100304 and 20301 belong to the
// junior manager, 4206 and 5116 to the primary one. Neighbours such as 20302, zero and negative
// numbers are refused too, so -5116 does not pass for 5116. openThroughManager() relies on this
// split to choose a manager.
TEST_F(JuniorManagers, IdTables)
{
    for (int id : {10203, 20101, 20301, 100204, 100208, 100209, 100304, 100305})
        EXPECT_TRUE(juniorMiddleExpManagement::checkExperimentID(id)) << id;
    for (int id : {20302, 100206, 0, -1, 4206, 5116, 3101})
        EXPECT_FALSE(juniorMiddleExpManagement::checkExperimentID(id)) << id;
    for (int id : {4206, 5116})
        EXPECT_TRUE(primarySchoolExpManagement::checkExperimentID(id)) << id;
    for (int id : {0, -5116, 3101, 100304, 20301})
        EXPECT_FALSE(primarySchoolExpManagement::checkExperimentID(id)) << id;
}

// The title a user reads in the window. Labels are matched against the whole catalogue, not
// against the expected id's title, so a window showing another experiment's title returns that
// title and fails the caller's comparison. With no such label, the window's own title is used.
QString shownTitle(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>())
        if (!label->text().isEmpty() && experimentTitles().values().contains(label->text()))
            return label->text();
    return window->windowTitle();
}

// Opens the id through its manager; the window, or null.
QWidget *openThroughManager(int id)
{
    // The junior table decides, and an id it refuses goes to the primary manager. The manager is
    // fetched again on each call because closing a junior window also ends its manager, so a
    // pointer kept from an earlier call would dangle.
    if (juniorMiddleExpManagement::checkExperimentID(id)) {
        juniorMiddleExpManagement *manager = juniorMiddleExpManagement::getInstance();
        manager->setexperimentID(id);
        manager->showExperiment();
        return manager->experimentWindow();
    }
    primarySchoolExpManagement *manager = primarySchoolExpManagement::getInstance();
    manager->setexperimentID(id);
    manager->showExperiment();
    return manager->experimentWindow();
}

// Opens the ten ids one after another in the same test. Each round has to close its window and
// deliver the deletion, so that the next round starts with no window and, for a junior id, with a
// new manager.
TEST_F(JuniorManagers, EveryIdOpensItsWindowOnItsBase)
{
    struct Case
    {
        int id;
        // Wraps the cast to the one concrete class the id stands for; a null result of
        // qobject_cast turns into false.
        std::function<bool(QWidget *)> isItsClass;
        // Whether the junior manager builds an introduction page for the id. It is true for the
        // six-digit ids only, and it is not looked at for the two primary ids.
        bool introduction;
    };
    const Case cases[] = {
        {10203, [](QWidget *w) { return qobject_cast<Exp10203::Exp10203 *>(w); }, false},
        {20101, [](QWidget *w) { return qobject_cast<Exp20101 *>(w); }, false},
        {20301, [](QWidget *w) { return qobject_cast<Exp20301 *>(w); }, false},
        {100204, [](QWidget *w) { return qobject_cast<Exp100204::Exp100204 *>(w); }, true},
        {100208, [](QWidget *w) { return qobject_cast<Exp100208 *>(w); }, true},
        {100209, [](QWidget *w) { return qobject_cast<Exp100209::Exp100209 *>(w); }, true},
        {100304, [](QWidget *w) { return qobject_cast<Exp100304 *>(w); }, true},
        {100305, [](QWidget *w) { return qobject_cast<Exp100305 *>(w); }, true},
        {4206, [](QWidget *w) { return qobject_cast<Exp4206 *>(w); }, false},
        {5116, [](QWidget *w) { return qobject_cast<Exp5116 *>(w); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // Drops what the previous round left, such as the request its closing made, so that the
        // list compared below holds only the requests of this opening.
        takeRequests();
        QPointer<QWidget> window = openThroughManager(c.id);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(c.isItsClass(window));
        EXPECT_TRUE(window->isVisible());
        // The window has no parent and deletes itself on closing, so nobody else may delete it.
        // The QPointer is what lets the end of the round see that it is gone.
        EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_EQ(window->parent(), nullptr);
        // The kit's minimum, less the frame where it would leave the work area.
        const QSize frame = window->frameGeometry().size() - window->size();
        // boundedTo() takes the smaller value in each direction. For example, with a kit minimum
        // 900 high, a work area 800 high and a frame adding 30, the expected minimum height is
        // 770.
        EXPECT_EQ(window->minimumSize(),
                  experimentMinimumSize().boundedTo(window->screen()->availableGeometry().size() - frame));
        EXPECT_EQ(shownTitle(window), experimentTitles().value(c.id));
        // The clock runs on through the rounds, 100 ms in each, so the expected time is read from
        // it: 0 for the first id, 100 for the second.
        EXPECT_EQ(takeRequests(), QStringList{QStringLiteral("%1 default smoothing off").arg(clock->now())});
        // The manager is itself the introduction page, so it must stay hidden while the experiment
        // shows. The page is recognised by its text boxes, which must be absent for an id without
        // an introduction.
        if (juniorMiddleExpManagement::checkExperimentID(c.id)) {
            juniorMiddleExpManagement *manager = juniorMiddleExpManagement::getInstance();
            EXPECT_FALSE(manager->isVisible());
            EXPECT_EQ(manager->findChild<QPlainTextEdit *>() != nullptr, c.introduction);
        }
        // 100 ms later the maximized size is fixed.
        advance(100);
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        // Closing only schedules the deletion. It has to be delivered before the QPointer can turn
        // null.
        window->close();
        deliverDeletions();
        EXPECT_TRUE(window.isNull());
    }
}

// A logger recognised while a window is open (the program's recognition
// stops it and, its main window hidden, starts nothing) is started once its
// sensors are reported, whatever sensors they are.
TEST_F(JuniorManagers, EveryWindowStartsALoggerRecognisedAfterItOpened)
{
    for (int id : {10203, 20101, 20301, 100204, 100208, 100209, 100304, 100305, 4206, 5116}) {
        SCOPED_TRACE(id);
        QPointer<QWidget> window = openThroughManager(id);
        ASSERT_NE(window, nullptr);
        // Two seconds pass first, so that the logger arrives well after the opening and not in the
        // middle of it.
        advance(2000);
        // The name differs in each round, L10203 and then L20101, so that no round repeats the
        // name of an earlier one. A list that is not empty means the open window asked for a
        // start.
        EXPECT_FALSE(startsForALoggerRecognisedNow(("L" + std::to_string(id)).c_str()).isEmpty());
        window->close();
        deliverDeletions();
        takeRequests();
    }
}

// The two managers live differently. The junior one goes with its window, and getInstance() then
// makes another; the primary one survives the closing and opens a new window on the next call.
TEST_F(JuniorManagers, ReEntryShowsTheSameWindowAndClosingEndsTheJuniorManager)
{
    // Held through a QPointer because the manager is deleted in the course of the test, and its
    // end is checked below.
    QPointer<juniorMiddleExpManagement> manager = juniorMiddleExpManagement::getInstance();
    QSignalSpy closed(manager.data(), &juniorMiddleExpManagement::closeSignals);
    manager->setexperimentID(100304);
    manager->showExperiment();
    QPointer<QWidget> window = manager->experimentWindow();
    // Entering again must keep the window but still ask for smoothing to be switched off, which is
    // why the request is expected twice.
    manager->enterExp();
    EXPECT_EQ(manager->experimentWindow(), window.data());
    EXPECT_EQ(requestsSince(0), (QStringList{"0 default smoothing off", "0 default smoothing off"}));

    window->close();
    deliverDeletions();
    // Only the closing's request is expected here, as the two for switching off were already read
    // above.
    EXPECT_EQ(takeRequests(), QStringList{"0 default smoothing on"});
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(manager.isNull());
    // The new manager must start empty: no window and no text boxes of an introduction page
    // carried over from 100304.
    juniorMiddleExpManagement *fresh = juniorMiddleExpManagement::getInstance();
    EXPECT_EQ(fresh->experimentWindow(), nullptr);
    EXPECT_EQ(fresh->findChild<QPlainTextEdit *>(), nullptr);

    // The primary manager stays; its next showExperiment makes a new window.
    primarySchoolExpManagement *primary = primarySchoolExpManagement::getInstance();
    QSignalSpy primaryClosed(primary, &primarySchoolExpManagement::closeSignals);
    primary->setexperimentID(5116);
    primary->showExperiment();
    QPointer<QWidget> first = primary->experimentWindow();
    primary->showExperiment();
    EXPECT_EQ(primary->experimentWindow(), first.data());
    first->close();
    deliverDeletions();
    EXPECT_EQ(primaryClosed.count(), 1);
    EXPECT_EQ(takeRequests(),
              (QStringList{"0 default smoothing off", "0 default smoothing off", "0 default smoothing on"}));
    EXPECT_EQ(primarySchoolExpManagement::getInstance(), primary);
    // The id is not set again: the primary manager still holds 5116 after the closing and opens a
    // new window for it.
    primary->showExperiment();
    EXPECT_NE(primary->experimentWindow(), nullptr);
    primary->experimentWindow()->close();
    deliverDeletions();

    // An id outside the tables opens nothing and leaves smoothing alone.
    takeRequests();
    primary->setexperimentID(3101);
    primary->showExperiment();
    fresh->setexperimentID(20302);
    fresh->showExperiment();
    EXPECT_EQ(primary->experimentWindow(), nullptr);
    EXPECT_EQ(fresh->experimentWindow(), nullptr);
    EXPECT_TRUE(takeRequests().isEmpty());
}

// While the page is shown, the experiment's window is hidden and has no parent, so nothing but the
// manager can end it. Closing the page must therefore take the window along, or it would live on
// unseen.
TEST_F(JuniorManagers, TheIntroductionPageClosedWhileItsExperimentIsHiddenClosesTheExperimentFirst)
{
    QPointer<juniorMiddleExpManagement> manager = juniorMiddleExpManagement::getInstance();
    QSignalSpy closed(manager.data(), &juniorMiddleExpManagement::closeSignals);
    manager->setexperimentID(100304);
    manager->showExperiment();
    QPointer<QWidget> window = manager->experimentWindow();
    auto *experiment = qobject_cast<Exp100304 *>(window);
    ASSERT_NE(experiment, nullptr);
    takeRequests();

    // The information button: the introduction page in the window's place.
    experiment->iButtonClicked();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(manager->isVisible());
    // The page's size, like a window's, is fixed only 100 ms after it is shown. Minimum and
    // maximum must then both equal the hidden window's size, so that the page fills exactly the
    // same place.
    advance(100);
    EXPECT_EQ(manager->minimumSize(), window->size());
    EXPECT_EQ(manager->maximumSize(), window->size());

    manager->close();
    deliverDeletions();
    EXPECT_TRUE(window.isNull()) << "an orphaned experiment window was left behind";
    EXPECT_TRUE(manager.isNull());
    // Two widgets were closed, but the signal and the request to switch smoothing on must each
    // come once. The request bears the time 100 because of the advance above.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(takeRequests(), QStringList{"100 default smoothing on"});
}

TEST_F(JuniorManagers, TheIntroductionPageLaysOutOnItsDesignGrid)
{
    juniorMiddleExpManagement *manager = juniorMiddleExpManagement::getInstance();
    manager->setexperimentID(100304);
    // Fills the page with the id's texts and picture without opening the experiment, so the page
    // can be laid out alone.
    manager->updateExperimentInfo();
    manager->resize(1024, 768);
    manager->show();
    // The layout is only complete once the posted events have been handled; geometry read earlier
    // could be out of date.
    DialogDriver::deliverPosted();
    const auto labelWith = [&](const QString &text) {
        for (QLabel *label : manager->findChildren<QLabel *>())
            if (label->text() == text)
                return label;
        // The cast gives both returns the type QLabel *, without which the lambda's return type
        // could not be deduced.
        return static_cast<QLabel *>(nullptr);
    };
    QLabel *title = labelWith(QStringLiteral("摩擦生热"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->geometry(), QRect(140, 30, 700, 90));
    EXPECT_EQ(title->font().pointSize(), 42);
    // The picture's label has no text to search for, so it is found by the property that holds its
    // resource path.
    QLabel *apparatus = nullptr;
    for (QLabel *label : manager->findChildren<QLabel *>())
        if (label->property("pixPath").isValid())
            apparatus = label;
    ASSERT_NE(apparatus, nullptr);
    EXPECT_EQ(apparatus->property("pixPath").toString(), QStringLiteral(":/new/ProprietaryExp/100304Exp"));
    EXPECT_EQ(apparatus->geometry(), QRect(690, 330, 233, 427));
    EXPECT_FALSE(apparatus->pixmap().isNull());
    const QList<QPlainTextEdit *> texts = manager->findChildren<QPlainTextEdit *>();
    // The order counts: the purpose must be the first text box among the children and the
    // conclusion the second.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.at(0)->toPlainText(), experimentPurposes().value(100304));
    EXPECT_EQ(texts.at(1)->toPlainText(), experimentConclusions().value(100304));
    EXPECT_TRUE(texts.at(0)->isReadOnly());
    for (const char *heading : {"实验目的", "实验结论", "实验装置图"})
        EXPECT_NE(labelWith(QString::fromUtf8(heading)), nullptr) << heading;

    setSavedLanguage(QStringLiteral("en"));
    // Qt sends a resize event only when the size really changes. One pixel less in height makes
    // the page lay itself out again, now with the saved language, and the title drops from 42 to
    // 30 points.
    manager->resize(1024, 767);
    DialogDriver::deliverPosted();
    EXPECT_EQ(title->font().pointSize(), 30);
}

// The window is made directly, without the manager, so that only the frame's own layout is
// measured.
TEST_F(JuniorManagers, ThePrimaryFrameLaysOutOnItsDesignGrid)
{
    Exp4206 window;
    window.show();
    window.resize(2048, 1536);
    DialogDriver::deliverPosted();
    EXPECT_EQ(window.statusButton()->geometry(), QRect(1928, 0, 120, 124)); // flush with the right edge
    // The buttons stand side by side with a gap of 8: this one ends at 1800 + 120 = 1920 and the
    // status button starts at 1928.
    EXPECT_EQ(window.screenshotButton()->geometry(), QRect(1800, 0, 120, 124));
    EXPECT_EQ(window.statusButton()->iconSize(), QSize(62, 62));
    QLabel *title = nullptr;
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->text() == experimentTitles().value(4206))
            title = label;
    ASSERT_NE(title, nullptr);
    // The title takes the full width of 2048, so it is centred on the window and not on the space
    // left of the buttons; it shares its height of 124 with them.
    EXPECT_EQ(title->geometry(), QRect(0, 0, 2048, 124));
    EXPECT_EQ(title->font().pointSize(), 42);
    bool sketch = false;
    for (QLabel *label : window.findChildren<QLabel *>())
        sketch = sketch || label->property("img").toString() == QStringLiteral(":/new/ProprietaryExp/primarySchool_4206Sketch");
    EXPECT_TRUE(sketch);
}

// Opens 100304 through the junior manager, to which the window still belongs. The result is null
// if the manager's window is of another class.
Exp100304 *openFrictionWork()
{
    juniorMiddleExpManagement *manager = juniorMiddleExpManagement::getInstance();
    manager->setexperimentID(100304);
    manager->showExperiment();
    return qobject_cast<Exp100304 *>(manager->experimentWindow());
}

// Each window's logger button shows whether a logger is connected, and its
// accessible name tells the same.
TEST_F(JuniorManagers, StatusIconsFollowTheConnectedLoggers)
{
    // QIcon has no comparison of its own, so icons are compared by the pixels they give at size
    // 32.
    const auto iconOf = [](QToolButton *button) { return button->icon().pixmap(32).toImage(); };
    connectLogger("AA", 41);
    // Windows opened while a logger is connected show it at once.
    primarySchoolExpManagement::getInstance()->setexperimentID(5116);
    primarySchoolExpManagement::getInstance()->showExperiment();
    auto *primary = qobject_cast<primarySchoolExp *>(primarySchoolExpManagement::getInstance()->experimentWindow());
    ASSERT_NE(primary, nullptr);
    JuniorHighPhysics *physics = openFrictionWork();
    // The junior manager already holds the physics window, so these two are made directly and must
    // be deleted by the test itself.
    auto *chemistry = new Exp20301;
    auto *biology = new Exp10203::Exp10203;
    struct Window
    {
        QToolButton *status;
        // Resource names without their common prefix, for the states with no logger and with at
        // least one.
        const char *plain;
        const char *linked;
    };
    const Window windows[] = {
        {physics->statusButton(), "juniorMiddlePhysicsBLE", "juniorMiddlePhysicsBLEHL"},
        {chemistry->statusButton(), "JuniorHighChymist_BLENormal", "JuniorHighChymist_BLELink"},
        {primary->statusButton(), "primarySchoolBle", "primarySchoolBleHL"},
        {biology->statusButton(), "JuniorMiddleBiologyBLE", "JuniorMiddleBiologyBLEHL"},
    };
    // Checks picture and accessible name together in all four windows; the text in when tells
    // which step failed.
    const auto expectIcons = [&](bool linked, const char *when) {
        for (const Window &w : windows) {
            const QString name = QStringLiteral(":/new/ProprietaryExp/") + QLatin1String(linked ? w.linked : w.plain);
            EXPECT_EQ(iconOf(w.status), QIcon(name).pixmap(32).toImage()) << when << ": " << name.toStdString();
            EXPECT_EQ(w.status->accessibleName(), linked ? QStringLiteral("数据采集器已连接") : QStringLiteral("数据采集器未连接"))
                << when << ": " << name.toStdString();
        }
    };
    for (const Window &w : windows)
        EXPECT_FALSE(QIcon(QStringLiteral(":/new/ProprietaryExp/") + QLatin1String(w.plain)).isNull());
    expectIcons(true, "one logger at the start");

    connectLogger("BB", 41);
    expectIcons(true, "two loggers");
    // Losing one of two loggers must change nothing. The icons go back to plain only when the last
    // one is gone.
    reportStatus(logger("AA", CONNECTTYPE_USB, 0, 41));
    expectIcons(true, "one left");
    reportStatus(logger("BB", CONNECTTYPE_USB, 0, 41));
    expectIcons(false, "none left");
    delete biology;
    delete chemistry;
}

TEST_F(JuniorManagers, ScreenshotsAreSavedRelayedOnceAndAFailureIsShown)
{
    juniorMiddleExpManagement *manager = juniorMiddleExpManagement::getInstance();
    QSignalSpy relayed(manager, &juniorMiddleExpManagement::screenCaptureFinish);
    Exp100304 *window = openFrictionWork();
    ASSERT_NE(window, nullptr);
    QToolButton *photo = window->screenshotButton();
    // The window saves the picture and the manager passes the news on. One click must give one
    // file and one relayed signal, not one from each of them.
    click(photo);
    advance(0);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("截图保存成功"));
    EXPECT_EQ(relayed.count(), 1);
    EXPECT_EQ(QDir(storedPicturesFolder()).entryList({"*.png"}, QDir::Files).size(), 1);

    primarySchoolExpManagement *primary = primarySchoolExpManagement::getInstance();
    QSignalSpy primaryRelayed(primary, &primarySchoolExpManagement::screenCaptureFinish);
    primary->setexperimentID(5116);
    primary->showExperiment();
    auto *ecg = qobject_cast<primarySchoolExp *>(primary->experimentWindow());
    ecg->printscreenClicked();
    DialogDriver::deliverPosted();
    EXPECT_EQ(primaryRelayed.count(), 1);

    // The pictures' folder cannot be made: nothing saved, nothing relayed.
    QDir(storedPicturesFolder()).removeRecursively();
    // A plain file now occupies the folder's path, so the folder cannot be created again and
    // saving has to fail.
    IsolatedFolders::writeFile(storedPicturesFolder(), "x");
    // Clears the tip of the earlier success, so that the text read below can only come from this
    // click.
    QToolTip::hideText();
    click(photo);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("截图保存失败"));
    // The count is still the 1 from the first picture.
    EXPECT_EQ(relayed.count(), 1);
}

} // namespace
