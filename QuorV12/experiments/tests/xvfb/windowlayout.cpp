// Every experiment window that the special-experiments page opens, opened
// through its manager as the page opens it, and the information page its
// information button shows in its place, on the screen of the test's
// registration (1366 × 768, the common school laptop, or 1280 × 720, a
// classroom projector) with a window manager, in the interface language of
// $WINDOW_LAYOUT_LANGUAGE (zh when unset) at the interface zoom a new
// user's program starts with in it, or at the font step of
// $LAYOUT_FONT_STEP (tools/testing/layoutvariant.h). Read from the window's own
// widgets: the window and its title bar lie in the screen's work area, every
// visible widget inside the screen and inside its parent; no label, button,
// line edit, header or cell shows more text than it has room for at its font
// (also the negative readings of the force windows), no text runs into the
// widget beside it, no cell shows a picture in place of its text, no icon
// is larger than its button; every disabled button looks different enabled;
// every icon-only button has an accessible name; Tab leaves every table; no
// text or curve is nearly invisible on its background, no caption (a
// disabled one too) on what is painted behind it; no text is drawn below the
// smallest body size or in another face than the interface's; no plot's tick
// labels overlap or its legend lies under a label. A window is
// checked once framed, still and laid out (its deferred layout steps run).
// The screen of each window is kept as <id>.png in
// $EXPERIMENT_SCREENSHOTS/layout-<language>.

#include "experiments/cart/experimentwidget.h"
#include "experiments/cart/moviraexpmanagement.h"
#include "experiments/junior/juniormiddleexpmanagement.h"
#include "experiments/junior/primaryschoolexpmanagement.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/testing/experimentfixture.h"
#include "experiments/senior/seniorsecondaryexpmanagement.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"

#include "MainProgramSettings.h"

#include "testing/WaitUntil.h"
#include "testing/dialogdriver.h"
#include "testing/keyboardchecks.h"
#include "testing/placementchecks.h"
#include "testing/layoutchecks.h"
#include "testing/walkzoom.h"
#include "testing/screenshotchecks.h"


#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWindow>

#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kSettleMs = 5000;
// The contrast ratio below which a text or a curve is nearly invisible.
constexpr double kVisible = 2.0;
// A disabled caption may be fainter, as long as it is read (the senior
// windows' white on grey, 2:1).
constexpr double kReadableWhenDisabled = 1.8;

QString language()
{
    const QString chosen = qEnvironmentVariable("WINDOW_LAYOUT_LANGUAGE");
    return chosen.isEmpty() ? QStringLiteral("zh") : chosen;
}

// The four managers in the page's order of asking them, and how many windows
// each opens: a window that stops registering with its manager fails the
// count instead of going unchecked. The senior ids that start another
// program are left out.
struct managerWindows
{
    const char *manager;
    bool (*opens)(int id);
    size_t count;
};
const managerWindows kManagers[] = {
    {"senior", [](int id) { return seniorSecondaryExpManagement::checkExperimentID(id) && id != 35005 && id != 42010; },
     33},
    {"junior", [](int id) { return juniorMiddleExpManagement::checkExperimentID(id); }, 8},
    {"primary", [](int id) { return primarySchoolExpManagement::checkExperimentID(id); }, 2},
    {"cart", [](int id) { return moviraExpManagement::getInstance()->isExperimentRegistered(id); }, 18},
};

// The ids each manager opens a window for (an id the manager before took
// is that one's).
std::map<std::string, std::vector<int>> windowIdsByManager()
{
    std::map<std::string, std::vector<int>> ids;
    for (int id = 1; id <= 200000; ++id)
        for (const managerWindows &manager : kManagers)
            if (manager.opens(id)) {
                ids[manager.manager].push_back(id);
                break;
            }
    return ids;
}

std::vector<int> windowIds()
{
    std::vector<int> ids;
    for (const auto &[manager, its] : windowIdsByManager())
        ids.insert(ids.end(), its.begin(), its.end());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The windows of the senior and junior-high managers whose information
// button shows their manager's information page: all but the senior
// windows of the kit's tabbed runs and rotation kinds, which have no such
// button, and the junior ones the page has no text for.
std::vector<int> introductionIds()
{
    const std::vector<int> withoutButton = {41001, 41005, 41010, 42005, 60001, 60002, 60003,
                                            60004, 60005, 60006, 60007, 60008, 60009};
    const std::map<std::string, std::vector<int>> byManager = windowIdsByManager();
    std::vector<int> ids;
    for (int id : byManager.at("senior"))
        if (std::find(withoutButton.begin(), withoutButton.end(), id) == withoutButton.end())
            ids.push_back(id);
    for (int id : byManager.at("junior"))
        if (juniorMiddleExpManagement::isPhysicsExperiment(id))
            ids.push_back(id);
    return ids;
}

// A reading a window shows in a read-out field: negative ones are the widest.
struct shownReading
{
    int id;
    std::vector<std::pair<int, const char *>> sensors; // sensor id, variable name (on channels 1, 2, ...)
    double value;
};
const shownReading kReadings[] = {
    {1005, {{147, "F1"}, {147, "F2"}}, -36.01}, // a pull on the first sensor, a push on the second
    {35008, {{7, "F"}}, -15.12},
};

// The pixel size of the experiment windows' smallest body size.
int smallestBodyPixels()
{
    QFont font(uiFontFamily);
    font.setPointSize(kSmallestBodyPoints);
    return QFontInfo(font).pixelSize();
}

std::string lines(const QStringList &faults)
{
    return faults.join(QLatin1Char('\n')).toStdString();
}

// The windows opened on the virtual screen, in the interface's language.
class WindowsOnScreen : public ExperimentFixture
{
protected:
    void SetUp() override
    {
        ExperimentFixture::SetUp();
        seniorSecondaryExpManagement::setProgramFolder(noPrograms.path());
        setSavedLanguage(language());
        if (language() != QLatin1String("zh")) {
            ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() + QStringLiteral("/translations/QuorV12_")
                                        + language() + QStringLiteral(".qm")));
            QCoreApplication::installTranslator(&translator);
        }
        buildExperimentCatalogue(); // the titles in the language
        uiZoomFactor = walkZoomFactor(language(), QCoreApplication::applicationDirPath() + QStringLiteral("/config.ini"));
        QFont font(uiFontFamily);
        font.setPointSizeF(uiPointSize(12));
        QApplication::setFont(font); // as the start-up sets it
    }
    void TearDown() override
    {
        ExperimentFixture::TearDown();
        uiZoomFactor = 1.0;
        QCoreApplication::removeTranslator(&translator);
        seniorSecondaryExpManagement::setProgramFolder(QString());
    }
    bool isExperimentWindow(QWidget *widget) const override
    {
        return widget->inherits("experimentLauncher") || widget->inherits("seniorSecondaryExp")
               || widget->inherits("seniorSchoolWindow") || widget->inherits("experimentWidget")
               || widget->inherits("JuniorHighPhysics") || widget->inherits("primarySchoolExp");
    }

    // The window opened for the id, through the manager that takes it, as
    // the special-experiments page asks them.
    static QWidget *open(int id)
    {
        if (seniorSecondaryExpManagement::checkExperimentID(id)) {
            seniorSecondaryExpManagement *senior = seniorSecondaryExpManagement::getInstance();
            senior->setexperimentID(id);
            senior->enterExperiment();
            return senior->experimentWindow();
        }
        if (juniorMiddleExpManagement::checkExperimentID(id)) {
            juniorMiddleExpManagement *junior = juniorMiddleExpManagement::getInstance();
            junior->setexperimentID(id);
            junior->showExperiment();
            return junior->experimentWindow();
        }
        if (primarySchoolExpManagement::checkExperimentID(id)) {
            primarySchoolExpManagement *primary = primarySchoolExpManagement::getInstance();
            primary->setexperimentID(id);
            primary->showExperiment();
            return primary->experimentWindow();
        }
        const QList<QWidget *> before = QApplication::topLevelWidgets();
        if (!moviraExpManagement::getInstance()->enterExperiment(id))
            return nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (!before.contains(widget) && qobject_cast<experimentWidget *>(widget))
                return widget;
        return nullptr;
    }

    // Until the window manager has framed the window, its frame holds still
    // and the window has laid itself out (no deferred layout step to run).
    static bool settled(QWidget *window)
    {
        return framedAndStill(window, kSettleMs, [window] { return !layoutDeferred(window); });
    }

    // The window of the id once shown, framed and still, after the timed
    // steps of its start and the readings it shows (null when none opened).
    QWidget *openSettled(int id)
    {
        QPointer<QWidget> window(open(id));
        if (!window || !QTest::qWaitForWindowExposed(window) || !settled(window))
            return nullptr;
        advance(1000); // the managers' and windows' timed steps of the start
        feed(id);
        if (!settled(window))
            return nullptr;
        DialogDriver::deliverPosted();
        return window;
    }

    void feed(int id)
    {
        for (const shownReading &reading : kReadings) {
            if (reading.id != id)
                continue;
            std::map<int32_t, RealSensorInfo> sensors;
            int channel = 0;
            for (const auto &[sensorId, name] : reading.sensors) {
                ++channel;
                sensors[channel] = sensorOf(sensorId, channel, name);
            }
            reportSensors(sensors);
            channel = 0;
            for (const auto &[sensorId, name] : reading.sensors)
                reportData(readingsOf(name, {{1, reading.value}}, ++channel));
        }
    }

    // The window (or page) inside the screen's work area, every text whole,
    // readable, at the body size or above and in the interface's face, every
    // command named, nothing nearly invisible and no plot crowded.
    static void expectWholeOnScreen(QWidget *window)
    {
        const QRect area = window->screen()->availableGeometry();
        for (const QStringList &faults :
             {frameOutside(window, area), widgetsOutside(window, area), overlappingWidgets(window), cutTexts(window),
              textsRunningIntoNeighbours(window), textsUnderWidgets(window), buttonsLookingEnabledWhenDisabled(window),
              unnamedIconButtons(window), picturesInPlaceOfTexts(window), faintTexts(window, kVisible),
              faintCurves(window, kVisible), crowdedPlots(window), smallTexts(window, smallestBodyPixels()),
              textsInOtherFaces(window, uiFontFamily), textsFaintOnWhatIsBehind(window, kVisible, kReadableWhenDisabled),
              unreadableTexts(window), namelessToReaders(window), viewsKeepingTab(window)})
            EXPECT_TRUE(faults.isEmpty()) << lines(faults);
    }

    QTemporaryDir noPrograms; // the senior programs are not started
    QTranslator translator;
};

class WindowLayout : public WindowsOnScreen, public ::testing::WithParamInterface<int>
{
};

TEST_P(WindowLayout, FitsTheScreenAndShowsEveryText)
{
    const int id = GetParam();
    QPointer<QWidget> window(openSettled(id));
    ASSERT_TRUE(window) << "no window opened and held still for " << id;

    const QString shots = qEnvironmentVariable("EXPERIMENT_SCREENSHOTS");
    if (!shots.isEmpty()) {
        const QString folder = shots + QStringLiteral("/layout-") + language();
        QDir().mkpath(folder);
        grabScreen(folder + QStringLiteral("/%1.png").arg(id));
    }

    expectWholeOnScreen(window);
    window->close();
}

// The information page a pupil sees in the place of an experiment window:
// the window opened as the special-experiments page opens it, then its
// information button pressed (its slot, queued as the click delivers it).
// The page is read by the same checks as the windows; its screen is kept as
// <id>.png in $EXPERIMENT_SCREENSHOTS/introduction-<language>.
class IntroductionLayout : public WindowsOnScreen, public ::testing::WithParamInterface<int>
{
};

TEST_P(IntroductionLayout, FitsTheScreenAndShowsEveryText)
{
    const int id = GetParam();
    QPointer<QWidget> window(openSettled(id));
    ASSERT_TRUE(window) << "no window opened and held still for " << id;
    QPointer<QWidget> page = seniorSecondaryExpManagement::checkExperimentID(id)
                                 ? static_cast<QWidget *>(seniorSecondaryExpManagement::getInstance())
                                 : juniorMiddleExpManagement::getInstance();
    const auto closed = qScopeGuard([&page] {
        if (page)
            page->close(); // the hidden window first, then the page
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "iButtonClicked", Qt::QueuedConnection))
        << id << " has no information button";
    ASSERT_TRUE(waitUntil([&page] { return page && page->isVisible(); }, kSettleMs)) << id;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page) && settled(page)) << id;
    advance(1000); // the page's size held once shown
    ASSERT_TRUE(settled(page)) << id;
    DialogDriver::deliverPosted();
    if (const QString shots = qEnvironmentVariable("EXPERIMENT_SCREENSHOTS"); !shots.isEmpty()) {
        const QString folder = shots + QStringLiteral("/introduction-") + language();
        QDir().mkpath(folder);
        grabScreen(folder + QStringLiteral("/%1.png").arg(id));
    }
    expectWholeOnScreen(page);
    // Its purpose and conclusion show whole lines: a field's bottom cuts
    // through none, and a text longer than its field can be scrolled.
    for (QPlainTextEdit *field : page->findChildren<QPlainTextEdit *>()) {
        const int bottom = field->viewport()->height();
        const QRect lowest = field->cursorRect(field->cursorForPosition(QPoint(4, bottom - 1)));
        EXPECT_LT(lowest.bottom(), bottom) << id << ": a line of \"" << field->toPlainText().toStdString()
                                           << "\" is cut through at the field's bottom";
        EXPECT_TRUE(field->verticalScrollBar()->maximum() == 0 || field->verticalScrollBar()->isVisible()) << id;
    }
    // A picture's caption and room are there only with the picture.
    for (QLabel *picture : page->findChildren<QLabel *>()) {
        if (picture->property("pixPath").isValid()) {
            EXPECT_EQ(picture->isVisible(), !picture->pixmap().isNull())
                << id << " " << picture->property("pixPath").toString().toStdString();
        }
    }
}

// A dialog an experiment window opens (also a notice that a step taken
// before its time brings), opened as the pupil's button opens it: the
// window's slot the button calls (queued, as the click delivers it), and the
// dialog's object name: a window of its own, or, `inWindow`, a panel the
// window shows over itself. `cart` reports the dynamics cart's logger
// and its position, force and speed sensors first (the friction balancing
// is refused without them).
struct windowDialog
{
    int id;
    const char *slot;
    const char *dialog;
    bool inWindow = false;
    bool cart = false;
};
const windowDialog kDialogs[] = {
    {1002, "lineFitButtonClicked", "exp1002FitFailed"}, // a fit without points: its notice
    {1004, "balanceButtonClicked", "exp1004BalanceFriction"},
    {1006, "calibrateButtonClicked", "calibrationPanel"},
    {4001, "trailerClicked", "TrailerWidget"},
    {4001, "balanceFrictionClicked", "balanceFriction", false, true},
    {4002, "balanceFrictionClicked", "balanceFriction", false, true},
    {4003, "trailerClicked", "TrailerWidget"},
    {4003, "balanceFrictionClicked", "balanceFriction", false, true},
    {4004, "balanceFrictionClicked", "balanceFriction", false, true},
    {4006, "balanceFrictionClicked", "balanceFriction", false, true},
    {4007, "balanceFrictionClicked", "balanceFriction", false, true},
    {4010, "balanceFrictionClicked", "balanceFriction", false, true},
    {4011, "trailerClicked", "TrailerWidget"},
    {4012, "trailerClicked", "TrailerWidget"},
    {4206, "setButtonClicked", "frictionConditionsDialog"},
    {5002, "balanceFrictionClicked", "balanceFriction", false, true},
    {5003, "balanceFrictionClicked", "balanceFriction", false, true},
    {5005, "balanceFrictionClicked", "balanceFriction", false, true},
    {20101, "setButtonClicked", "setWidget", true},
    {20101, "calibrationClicked", "Exp20101CalibrationWidget"},
    {20301, "calibrationPHButtonClicked", "Exp20101DemarcateWidget"},
    {31006, "calibrateButtonClicked", "calibrationPanel"},
    {31013, "setButton1Clicked", "resistanceSetUp"},
    {31013, "setButton2Clicked", "resistanceSetUp"},
    {31013, "setButton3Clicked", "resistanceSetUp"},
    {31013, "calibrateButton1Clicked", "calibrationPanel"},
    {31020, "setButtonClicked1", "ampereForceSetUp"},
    {32001, "calibrateButtonClicked", "calibrationPanel"},
    {35003, "setButtonClicked", "exp35003SetUp"},
    {35003, "calibrateButtonClicked", "calibrationPanel"},
    {41001, "calibrationButtonClicked", "calibrationDialog"},
    {41001, "newExperiment", "runNameDialog"},
    {41005, "demarcateButtonClicked", "calibrationDialog"},
    {41010, "demarcateButtonClicked", "calibrationDialog"},
    {41010, "newExperiment", "runNameDialog"},
    {42005, "addButtonClicked", "customCondition"},
    {42005, "calibrationButtonClicked", "calibrationDialog"},
    {42005, "demarcateButtonClicked", "calibrationDialog"},
    {100204, "setButtonClicked", "frictionConditionsDialog"},
    {100208, "calibrationClicked", "calibrationPanel"},
    {100209, "calibrationClicked", "calibrationPanel"},
};

void PrintTo(const windowDialog &entry, std::ostream *out)
{
    *out << entry.id << " " << entry.slot;
}

class DialogLayout : public WindowsOnScreen, public ::testing::WithParamInterface<windowDialog>
{
protected:
    // The dynamics cart "A" connected, with its position (x1), force (F1)
    // and speed (v1) sensors.
    void connectCart()
    {
        reportStatus(logger("A", CONNECTTYPE_USB, 2, 14, "Cart"));
        reportSensors({{1, sensorOn("A", 1, 1, "x1", 117, 14)},
                       {2, sensorOn("A", 2, 2, "F1", 147, 14)},
                       {6, sensorOn("A", 6, 6, "v1", 256, 14)}});
        advance(2000);
    }
};

// Each dialog of an experiment window, opened over the window (a window of
// its own centred over it), framed, still
// and read by the same checks as the window: inside the screen, every text
// whole, at the body size or above and in the interface's face, every
// command named and nothing nearly invisible; Tab leaves its tables and Esc
// closes it. Its screen is kept as
// <id>-<slot>.png in $EXPERIMENT_SCREENSHOTS/dialogs-<language>.
TEST_P(DialogLayout, OverItsWindowShowsEveryText)
{
    const windowDialog &entry = GetParam();
    QPointer<QWidget> window(openSettled(entry.id));
    ASSERT_TRUE(window) << "no window opened and held still for " << entry.id;
    if (entry.cart)
        connectCart();
    const QString step = QStringLiteral("%1-%2").arg(entry.id).arg(QLatin1String(entry.slot));
    bool checked = false;
    const auto check = [&](QWidget *dialog) {
        const auto closed = qScopeGuard([dialog] { dialog->close(); });
        advance(1000); // the dialog's own timed steps once shown (the trailer panel's sizing)
        ASSERT_TRUE(dialog->isWindow() ? framedAndStill(dialog, kSettleMs) : settled(window)) << lines({step});
        DialogDriver::deliverPosted();
        if (const QString shots = qEnvironmentVariable("EXPERIMENT_SCREENSHOTS"); !shots.isEmpty()) {
            const QString folder = shots + QStringLiteral("/dialogs-") + language();
            QDir().mkpath(folder);
            grabScreen(folder + QStringLiteral("/%1.png").arg(step));
        }
        for (const QStringList &faults :
             {layoutFaults(dialog, kVisible), textsInOtherFaces(dialog, uiFontFamily),
              textsFaintOnWhatIsBehind(dialog, kVisible, kReadableWhenDisabled), viewsKeepingTab(dialog)})
            EXPECT_TRUE(faults.isEmpty()) << lines(faults);
        if (dialog->isWindow()) { // a dialog of its own opens over its window, not at the screen's corner
            EXPECT_TRUE(dialogNotOverItsWindow(dialog, window).isEmpty())
                << lines(dialogNotOverItsWindow(dialog, window));
        }
        // Esc closes it as its Cancel or close button does.
        const QStringList staysShown = escapeLeavesShown(dialog, kSettleMs);
        EXPECT_TRUE(staysShown.isEmpty()) << lines(staysShown);
        checked = true;
    };
    if (entry.inWindow) {
        ASSERT_TRUE(QMetaObject::invokeMethod(window, entry.slot)) << entry.slot;
        DialogDriver::deliverPosted();
        QWidget *panel = window->findChild<QWidget *>(QLatin1String(entry.dialog));
        ASSERT_TRUE(panel && panel->isVisible()) << entry.dialog;
        check(panel);
    } else {
        DialogDriver driver(kSettleMs);
        driver.then(QLatin1String(entry.dialog), check);
        ASSERT_TRUE(QMetaObject::invokeMethod(window, entry.slot, Qt::QueuedConnection)) << entry.slot;
        ASSERT_TRUE(waitUntil([&] { return driver.finished() || !driver.failures().isEmpty(); }, 2 * kSettleMs));
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    EXPECT_TRUE(checked);
    DialogDriver::deliverPosted();
    if (window)
        window->close();
}

// The notice that an experiment's program is not installed, in the kit's
// message box: every text whole, in the interface's face and at the
// smallest body size or above.
TEST_F(WindowsOnScreen, TheNoticeOfAProgramNotInstalledShowsEveryText)
{
    seniorSecondaryExpManagement *senior = seniorSecondaryExpManagement::getInstance();
    senior->setexperimentID(35005);
    senior->enterExperiment();
    QPointer<QWidget> box;
    ASSERT_TRUE(waitUntil([&box] { return (box = DialogDriver::findVisible(QStringLiteral("MyMessageBox"))); },
                          kSettleMs));
    const auto closed = qScopeGuard([&box] {
        if (box)
            box->close();
    });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    DialogDriver::deliverPosted();
    if (const QString shots = qEnvironmentVariable("EXPERIMENT_SCREENSHOTS"); !shots.isEmpty())
        grabScreen(shots + QStringLiteral("/layout-") + language() + QStringLiteral("/notice-not-installed.png"));
    for (const QStringList &faults : {layoutFaults(box, kVisible), smallTexts(box, smallestBodyPixels()),
                                      textsInOtherFaces(box, uiFontFamily)})
        EXPECT_TRUE(faults.isEmpty()) << lines(faults);
}

// The titration's pH chart of the junior window has the senior one's size
// of type: its tick labels are not the buttons' size.
TEST_F(WindowsOnScreen, TheTwoPhChartsShowOneSizeOfType)
{
    std::vector<int> sizes;
    for (int id : {20301, 41005}) {
        QPointer<QWidget> window(openSettled(id));
        ASSERT_TRUE(window) << id;
        const QList<QCustomPlot *> plots = window->findChildren<QCustomPlot *>();
        ASSERT_EQ(plots.size(), 1) << id;
        for (QCPAxis *axis : {plots.first()->xAxis, plots.first()->yAxis}) {
            sizes.push_back(QFontInfo(axis->tickLabelFont()).pixelSize());
            sizes.push_back(QFontInfo(axis->labelFont()).pixelSize());
        }
        window->close();
        deliverDeletions();
    }
    EXPECT_EQ(std::vector<int>(sizes.begin(), sizes.begin() + 4), std::vector<int>(sizes.begin() + 4, sizes.end()));
}

TEST(WindowLayoutList, HoldsEveryWindowOfTheFourManagers)
{
    const std::map<std::string, std::vector<int>> ids = windowIdsByManager();
    for (const managerWindows &manager : kManagers) {
        const auto its = ids.find(manager.manager);
        EXPECT_EQ(its == ids.end() ? 0 : its->second.size(), manager.count) << manager.manager;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLayout, ::testing::ValuesIn(windowIds()),
                         [](const ::testing::TestParamInfo<int> &info) { return std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(Introductions, IntroductionLayout, ::testing::ValuesIn(introductionIds()),
                         [](const ::testing::TestParamInfo<int> &info) { return std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLayout, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<windowDialog> &info) {
                             return std::to_string(info.param.id) + "_" + info.param.slot;
                         });

} // namespace
