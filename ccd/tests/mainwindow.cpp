// The spectrometer window driven through its buttons and fed lines and
// device reports as the USB side sends them: the wavelength, its warnings,
// the button states, the device map, the curve, screenshots, the guide page
// and the hand-back to the main program.

#include "ccdtypes.h"
#include "customplotex.h"
#include "FakeUsbBackend.h"
#include "guidancewidget.h"
#include "mainwindow.h"
#include "qusbmanagement.h"
#include "windowtesting.h"

#include "testing/widgettexts.h"

#include "TypedTexts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

// The tests report state 2 for a camera that is plugged in and 0 for one that has gone; the key
// tells one device from another.
dInfo camera(const char *key, int state)
{
    dInfo info;
    info.deviceMac = key;
    info.connectState = state;
    return info;
}

// Sample i has the value 1000 + i, so a drawn value tells which sample it came from: 1099 is
// sample 99. The line carries the key "1-5", the same one the tests report as connected before
// they press start.
ccdDataStruct lineOf(int samples)
{
    ccdDataStruct line;
    line.dataLoggerInfo = camera("1-5", 2);
    for (int i = 0; i < samples; ++i)
        line.data.append(1000 + i);
    return line;
}

// The members are constructed before SetUp and destroyed after TearDown, so the folders and the
// USB backend are there for the whole life of the window, including one a test deletes and builds
// again.
class Window : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false); // the tests close windows
        window = new MainWindow;
    }
    void TearDown() override
    {
        // The window goes first and the USB singleton after it, both while the backend member
        // still exists. A test that replaces the window must leave the new one in this pointer, as
        // it is the one deleted here.
        delete window;
        QUSBManagement::releaseInstance();
    }

    // These lookups go by object name and give null for a name the window does not have. The
    // callers use the result unchecked, so a widget renamed in the window has to be renamed here
    // too.
    QToolButton *button(const char *name) const { return window->findChild<QToolButton *>(name); }
    QLineEdit *edit(const char *name) const { return window->findChild<QLineEdit *>(name); }
    CustomPlotEx *plot(const char *name) const { return window->findChild<CustomPlotEx *>(name); }
    QString result() const { return window->findChild<QLabel *>("resultLabel")->text(); }
    int page() const { return window->findChild<QStackedWidget *>("m_stackedWidget")->currentIndex(); }

    // Clicks the button and lets its queued slot run; the texts of the
    // message boxes it showed.
    QStringList click(const char *name)
    {
        // The events are processed inside the callable, because the queued slot runs only then and
        // its message boxes must appear while they are being answered. Qt ignores click() on a
        // disabled button, so such a click gives an empty list.
        return answerMessageBoxes([&] {
            button(name)->click();
            QCoreApplication::processEvents();
        });
    }
    QStringList report(const dInfo &info)
    {
        return answerMessageBoxes([&] { window->updatedeviceStatus(info); });
    }
    // Enabled states of start, stop, select, calculate, clear, single, double.
    std::vector<bool> states() const
    {
        std::vector<bool> on;
        for (const char *name : {"startButton", "stopButton", "selectButton", "calculateButton", "clearButton",
                                 "singleSlitButton", "doubleSlitButton"})
            on.push_back(button(name)->isEnabled());
        return on;
    }
    // Returns once a timer started now and due two redraw intervals on has
    // fired: timers fire in the order they are due, so the redraw a line
    // given before would have started (a coarse timer, at most 5 % late) has
    // come by then.
    static void waitPastARedraw()
    {
        // With 30 redraws a second the interval is 1000 / 30 + 1 = 34 ms, and the timer is due
        // after 68 ms. The assertion returns from this helper only, not from the test that called
        // it.
        bool fired = false;
        QTimer::singleShot(2 * (1000 / MainWindow::kRedrawsPerSecond + 1), Qt::PreciseTimer, [&fired] { fired = true; });
        ASSERT_TRUE(waitUntil([&] { return fired; }, 5000));
    }
    // The script writes its marker into its own folder, found from $0, so the proof of a start
    // does not depend on the working directory it is launched with.
    void writeMainProgramStandIn()
    {
        const QString path = folders.programFolder() + "/QuorV12";
        ProgramFolders::writeFile(path, "#!/bin/sh\necho started > \"$(dirname \"$0\")/marker\"\n");
        // A freshly written file is not executable; without the owner's execute bit the script
        // could not be launched and the marker would never appear.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The process runs on its own after the launch, so the marker is polled for. A test expecting
    // no start waits out the whole timeout and should pass a short one.
    bool mainProgramStarted(int timeoutMs = 3000) const
    {
        return waitUntil([&] { return QFile::exists(folders.programFolder() + "/marker"); }, timeoutMs);
    }

    ProgramFolders folders;
    FakeUsbBackend usb{true};
    MainWindow *window = nullptr;
};

} // namespace

// The first row works out as 0.25 · (6400 / 5) · 100 / 50 = 0.25 · 1280 · 2 = 640. The second has
// n = 1 and gives 0.25 · 1300 · 2 = 650.
TEST_F(Window, WavelengthFromTheWidthAndTheInputsOrAWarning)
{
    struct Case {
        const char *d, *L, *n, *width;
        const char *result;  // the label afterwards
        const char *warning; // empty: none
    };
    const Case cases[] = {
        {"0.25", "50", "5", "6400.0", "640.000nm", ""},
        {"0.25", "50", "1", "1300.0", "650.000nm", ""},
        {"", "", "", "", "N/A", "警告|请先选区"}, // the width is checked first
        {"0.25", "50", "5", "", "N/A", "警告|请先选区"},
        {"0.25", "50", "0", "6400.0", "N/A", "警告|请输入参数"},
        {"0.25", "50", "-5", "6400.0", "N/A", "警告|请输入参数"},
        {"0.25", "0", "5", "6400.0", "N/A", "警告|请输入参数"},
        {"0.25", "-50", "5", "6400.0", "N/A", "警告|请输入参数"},
        {"", "50", "5", "6400.0", "N/A", "警告|请输入参数"},
        {"0.25", "50", "", "6400.0", "N/A", "警告|请输入参数"},
        {"0.25", "5e", "5", "6400.0", "N/A", "警告|请输入参数"},
        {"0.25", "1e-320", "5", "6400.0", "N/A", "警告|请输入参数"}, // no infinite wavelength either
    };
    for (const Case &c : cases) {
        edit("dEdit")->setText(c.d);
        edit("lEdit")->setText(c.L);
        edit("nEdit")->setText(c.n);
        edit("widthEdit")->setText(c.width);
        // Reset for each row, so that a wavelength left by an earlier row cannot show up in a row
        // that must be refused.
        window->findChild<QLabel *>("resultLabel")->setText("N/A");
        // The slot is called directly because the calculate button is still disabled in a window
        // that has not been started and stopped.
        const QStringList warnings = answerMessageBoxes([&] { window->calculateButtonClicked(); });
        EXPECT_EQ(result(), c.result) << c.d << ' ' << c.L << ' ' << c.n << ' ' << c.width;
        EXPECT_EQ(warnings, *c.warning ? QStringList{c.warning} : QStringList{}) << c.d << ' ' << c.L << ' ' << c.n;
    }
}

TEST_F(Window, InputsAreReadInTheLocaleTheyWereTypedIn)
{
    // A default-constructed QLocale copies the current default, which is put back below before the
    // check, so a failure does not leave later tests in German.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The default locale is changed before the window is built; the one from SetUp was built under
    // the previous locale and would not show what a German start does.
    delete window;
    window = new MainWindow; // a window started under German
    edit("dEdit")->setText("0,25");
    edit("lEdit")->setText("50");
    edit("nEdit")->setText("5");
    // Two notations meet in one calculation: d is typed with a decimal comma, while the width
    // keeps its decimal point even under German.
    edit("widthEdit")->setText("6400.0"); // as the selection writes it
    window->calculateButtonClicked();
    QLocale::setDefault(previous);
    EXPECT_EQ(result(), "640.000nm");
}

TEST_F(Window, TypedParametersAreTakenAsTypedOrRefused)
{
    // Beside d 1 mm, L 100 cm, n 1 and a width of 100 µm, each field in turn
    // gets each text, typed key by key and confirmed with Return where the
    // pupil types it (d, L and n; the selection writes the width): λ follows
    // the number typed, computed as d·(W/n)·100/L in that order, or the
    // calculation is refused.
    struct Inputs
    {
        // These numbers must match the texts in the inputs table below, since the expected λ is
        // worked out from them. Unchanged they give 1 · (100 / 1) · 100 / 100 = 100.
        double d = 1, L = 100, n = 1, width = 100;
    };
    const std::pair<const char *, double Inputs::*> fields[] = {
        {"dEdit", &Inputs::d}, {"lEdit", &Inputs::L}, {"nEdit", &Inputs::n}, {"widthEdit", &Inputs::width}};
    const std::pair<const char *, const char *> inputs[] = {
        {"dEdit", "1"}, {"lEdit", "100"}, {"nEdit", "1"}, {"widthEdit", "100.0"}};
    // Empty at first, so the first text already replaces the window from SetUp; after that a new
    // one is built only when the locale's name changes.
    QString windowLocale;
    typedTexts::forEachTypedText([&](const QString &typed, std::optional<double> read) {
        if (QLocale().name() != windowLocale) { // a window started under the language
            delete window;
            window = new MainWindow;
            windowLocale = QLocale().name();
        }
        for (const auto &[name, value] : fields) {
            SCOPED_TRACE(name);
            for (const auto &[input, text] : inputs)
                edit(input)->setText(text);
            QLineEdit *field = edit(name);
            field->clear();
            // A disabled field takes no key events, so its text is set directly, as the selection
            // would do it.
            if (field->isEnabled()) {
                QTest::keyClicks(field, typed);
                QTest::keyClick(field, Qt::Key_Return);
            } else {
                field->setText(typed);
            }
            // Catches a field that drops or rewrites characters while they are typed, before the
            // calculation is judged on a different text.
            EXPECT_EQ(field->text(), typed);
            window->findChild<QLabel *>("resultLabel")->setText("N/A");
            const QStringList warnings = answerMessageBoxes([&] { window->calculateButtonClicked(); });
            Inputs in;
            if (read)
                in.*value = *read;
            // NAN stands for a refusal, and isfinite also turns an overflow to infinity into one.
            // Only n and L have to be positive here; a d of 0 would be expected to give 0.000nm.
            // Keep the order of the operations: another order can round differently or overflow at
            // another point.
            const double lambda = read && in.n > 0 && in.L > 0 ? in.d * (in.width / in.n) * 100 / in.L : NAN;
            if (std::isfinite(lambda)) {
                EXPECT_EQ(result(), QString::number(lambda, 'f', 3) + "nm");
                EXPECT_EQ(warnings, QStringList{});
            } else {
                EXPECT_EQ(result(), "N/A");
                EXPECT_EQ(warnings, QStringList{"警告|请输入参数"});
            }
        }
    });
}

// Each vector is compared in the order states() lists the buttons, so both must change together.
// Start leaves only stop enabled, and stop enables everything but itself on the double-slit page.
TEST_F(Window, ButtonStatesFollowDevicesStartStopAndTheSlitMode)
{
    using S = std::vector<bool>;
    //                  start  stop   select calc   clear  single double
    EXPECT_EQ(states(), S({false, false, false, false, true, true, true}));
    report(camera("1-5", 2));
    EXPECT_EQ(states(), S({true, false, false, false, true, true, true}));
    click("startButton");
    EXPECT_EQ(states(), S({false, true, false, false, false, false, false}));
    click("stopButton");
    EXPECT_EQ(states(), S({true, false, true, true, true, true, true}));

    // Single slit: calculate is off there and comes back as it was.
    click("singleSlitButton");
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(button("calculateButton")->isEnabled());
    click("startButton");
    click("stopButton");
    EXPECT_FALSE(button("calculateButton")->isEnabled()) << "stop on the single-slit page leaves calculate";
    click("doubleSlitButton");
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(button("calculateButton")->isEnabled());
    // Calculate does nothing on the single-slit page.
    click("singleSlitButton");
    edit("widthEdit")->setText("6400.0");
    edit("lEdit")->setText("50");
    // Called past the disabled button, so it is the slot's own check of the page that is tested:
    // neither a warning nor a result may come.
    EXPECT_TRUE(answerMessageBoxes([&] { window->calculateButtonClicked(); }).isEmpty());
    EXPECT_EQ(result(), "N/A");

    report(camera("1-5", 0));
    EXPECT_FALSE(button("startButton")->isEnabled());
    // Disabled, it looks disabled: not as it looks enabled.
    QToolButton *start = button("startButton");
    // The same button is grabbed in both states with nothing else changed, so any difference comes
    // from the enabled state alone. It is disabled again afterwards, as the device report left it.
    const QImage disabled = start->grab().toImage();
    start->setEnabled(true);
    const QImage enabled = start->grab().toImage();
    start->setEnabled(false);
    EXPECT_NE(disabled, enabled) << "the disabled Start looks enabled";
}

TEST_F(Window, SeveralCamerasAreCountedByKeyAndWarnedAbout)
{
    const QString warning = "警告|当前有多台设备连接，请断开多余设备，只保留一台！";
    // Taken before the first report. The cache key identifies an icon's contents, so a different
    // key shows that the icon was replaced without comparing pixels.
    const QIcon disconnected = button("connectButton")->icon();
    EXPECT_TRUE(report(camera("1-5", 2)).isEmpty());
    EXPECT_TRUE(report(camera("1-5", 2)).isEmpty()) << "the same key again replaces its entry";
    EXPECT_NE(button("connectButton")->icon().cacheKey(), disconnected.cacheKey());
    EXPECT_EQ(report(camera("2-7", 2)), QStringList{warning});
    // Removing a key that is not in the map changes nothing, but the count is judged on each
    // report: "1-5" and "2-7" remain, so the warning comes again.
    EXPECT_EQ(report(camera("9-9", 0)), QStringList{warning}) << "an unknown key leaves two";
    EXPECT_TRUE(report(camera("2-7", 0)).isEmpty());
    EXPECT_TRUE(button("startButton")->isEnabled());
    EXPECT_TRUE(report(camera("1-5", 0)).isEmpty());
    EXPECT_FALSE(button("startButton")->isEnabled());
}

// Sample i lies at −15000 + 8 · i: sample 99 at −14208 and the last of 3720 samples at −15000 + 8
// · 3719 = 14752.
TEST_F(Window, LinesAreDrawnOnlyWhileStartedAtEightMicrometresAPixel)
{
    report(camera("1-5", 2));
    CustomPlotEx *doubleSlit = plot("doubleSlitPlot");
    window->CCDDataChange(lineOf(3720));
    waitPastARedraw();
    EXPECT_EQ(doubleSlit->graph(0)->dataCount(), 0) << "not started";

    click("startButton");
    window->CCDDataChange(lineOf(100));
    // A line is not drawn by the call that delivers it but by a later redraw, hence the wait. The
    // 100 samples differ from the 3720 sent before start, so that earlier line cannot pass for
    // this one.
    ASSERT_TRUE(waitUntil([&] { return doubleSlit->graph(0)->dataCount() == 100; }, 1000));
    EXPECT_EQ(doubleSlit->graph(0)->data()->at(0)->key, -15000);
    EXPECT_EQ(doubleSlit->graph(0)->data()->at(99)->key, -15000 + 8 * 99);
    EXPECT_EQ(doubleSlit->graph(0)->data()->at(99)->value, 1099);
    window->CCDDataChange(lineOf(3720));
    ASSERT_TRUE(waitUntil([&] { return doubleSlit->graph(0)->dataCount() == 3720; }, 1000));
    EXPECT_EQ(doubleSlit->graph(0)->data()->at(3719)->key, 14752);
    EXPECT_DOUBLE_EQ(doubleSlit->xAxis->range().lower, -15000) << "the axes follow the data";
    EXPECT_DOUBLE_EQ(doubleSlit->xAxis->range().upper, 14752);

    click("stopButton");
    window->CCDDataChange(lineOf(50));
    waitPastARedraw();
    EXPECT_EQ(doubleSlit->graph(0)->dataCount(), 3720) << "stopped";
    // The double-slit page was showing throughout, and its lines must not reach the other plot.
    EXPECT_EQ(plot("singleSlitPlot")->graph(0)->dataCount(), 0);
}

TEST_F(Window, TheCurveIsRedrawnAtMostThirtyTimesASecond)
{
    report(camera("1-5", 2));
    click("startButton");
    int replots = 0;
    QObject::connect(plot("doubleSlitPlot"), &QCustomPlot::afterReplot, [&] { ++replots; });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000) {
        window->CCDDataChange(lineOf(3720)); // far more lines than redraws
        // The wait runs the event loop, without which no redraw timer could fire. Up to about 500
        // lines arrive in the second.
        QTest::qWait(2);
    }
    // One more than the rate is allowed, since a redraw can fall at both ends of the second. The
    // lower bound catches a redraw that every new line puts off again, which would hardly ever
    // come.
    EXPECT_LE(replots, MainWindow::kRedrawsPerSecond + 1);
    EXPECT_GE(replots, MainWindow::kRedrawsPerSecond / 2);
}

TEST_F(Window, TheSelectedWidthComesFromTheDoubleSlitCurveOnly)
{
    report(camera("1-5", 2));
    click("selectButton"); // off until stopped
    edit("widthEdit")->setText("12.5");
    window->selectAreaFinish(); // no curve yet: nothing taken
    EXPECT_EQ(edit("widthEdit")->text(), "12.5");

    CustomPlotEx *doubleSlit = plot("doubleSlitPlot");
    click("startButton");
    window->CCDDataChange(lineOf(3720));
    ASSERT_TRUE(waitUntil([&] { return doubleSlit->graph(0)->dataCount() == 3720; }, 1000));
    click("stopButton");
    // Set directly in place of a mouse drag. The field shows one decimal, so 6400.04 becomes
    // 6400.0.
    doubleSlit->selectAreaWidth = 6400.04;
    window->selectAreaFinish();
    EXPECT_EQ(edit("widthEdit")->text(), "6400.0");

    // Clear closes an open selection and empties the page; select opens it again.
    click("selectButton");
    EXPECT_TRUE(doubleSlit->isSelectAreaOpen());
    edit("dEdit")->setText("0.3");
    click("clearButton");
    EXPECT_FALSE(doubleSlit->isSelectAreaOpen());
    EXPECT_EQ(doubleSlit->graph(0)->dataCount(), 0);
    EXPECT_EQ(edit("widthEdit")->text(), "");
    EXPECT_EQ(result(), "N/A");
    EXPECT_EQ(edit("dEdit")->text(), "0.3") << "the inputs stay";
    click("selectButton");
    EXPECT_TRUE(doubleSlit->isSelectAreaOpen());
}

TEST_F(Window, ScreenshotsGoToDataBrowsingUnderNamesOfTheirOwn)
{
    window->resize(800, 600);
    window->show();
    const QString folder = folders.programFolder() + "/dataBrowsing";
    // Every name of the coming half second is taken already.
    const QDateTime now = QDateTime::currentDateTime();
    // Names for 0 to 499 ms after now are occupied by empty files, so the click has to take its
    // picture within that half second to meet a taken name and get the suffix _1.
    for (int ms = 0; ms < 500; ++ms)
        ProgramFolders::writeFile(folder + '/' + now.addMSecs(ms).toString("yyyy-MM-dd hh-mm-ss-zzz") + ".png", "");
    click("screenshotButton");
    const QStringList shots = QDir(folder).entryList({"*_1.png"}, QDir::Files);
    // Fatal, because first() below needs a non-empty list.
    ASSERT_EQ(shots.size(), 1);
    const QImage image(folder + '/' + shots.first());
    EXPECT_EQ(image.size(), window->size());
    // Empty until the test wrote them: none was overwritten.
    for (const QFileInfo &file : QDir(folder).entryInfoList({"*.png"}, QDir::Files)) {
        if (!file.fileName().endsWith("_1.png")) {
            EXPECT_EQ(file.size(), 0) << file.fileName().toStdString();
        }
    }
}

TEST_F(Window, ClosingStartsTheMainProgramBesideIt)
{
    writeMainProgramStandIn();
    window->show();
    click("backButton");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(mainProgramStarted());
}

TEST_F(Window, ClosingWithoutTheMainProgramStillCloses)
{
    // No script is written here, so the launch finds no program to start, and the window must
    // close all the same.
    window->show();
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Window, TheGuidePageTakesTurnsWithTheWindowAndClosesLikeIt)
{
    writeMainProgramStandIn();
    window->show();
    click("infoButton");
    guidanceWidget *guide = guidanceWidget::instance();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->findChildren<QLabel *>().size(), 7);
    guide->enterExperiment();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(guide->isVisible());
    // Going back to the window must not launch anything. It also shows that no marker exists yet,
    // so the one found at the end comes from closing the guide page.
    EXPECT_FALSE(mainProgramStarted(100));

    click("infoButton");
    // QPointer turns null when the page is deleted, which a plain pointer could not show. The
    // instance() call at the end must then give a page again.
    const QPointer<guidanceWidget> shown = guidanceWidget::instance();
    shown->close(); // by its frame
    EXPECT_TRUE(waitUntil([&] { return shown.isNull(); }, 3000)) << "a closed page is gone";
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(mainProgramStarted());
    EXPECT_NE(guidanceWidget::instance(), nullptr);
}

TEST_F(Window, NumberFieldsAndTheResultShowTheirWholeNumber)
{
    window->show();
    const QStringList numbers = {"0.25", "0.125", "120.5", "29752.0"};
    for (const QSize &size : {QSize(2048, 1536), QSize(1366, 768), QSize(1024, 768)}) {
        window->resize(size);
        QApplication::processEvents();
        for (const QString &number : numbers) {
            for (const char *name : {"dEdit", "lEdit", "nEdit", "widthEdit"})
                edit(name)->setText(number);
            // With its sign and unit the result is three characters longer than the number in the
            // fields, so the label is tested with the longest text.
            window->findChild<QLabel *>("resultLabel")->setText("-" + number + "nm");
            // Painted before the texts are measured, so that what is checked is the state after a
            // paint at this size.
            window->grab(); // as painted
            QStringList cut = clippedTexts(window);
            // Keeps only the entries of the number fields and the result; clipped texts of other
            // widgets are not judged here.
            cut = cut.filter(QRegularExpression("^(dEdit|lEdit|nEdit|widthEdit|resultLabel):"));
            EXPECT_TRUE(cut.isEmpty()) << size.width() << " x " << size.height() << ": " << cut.join('\n').toStdString();
        }
    }
    // Where the number fits, it keeps the value font.
    window->resize(2048, 1536);
    QApplication::processEvents();
    edit("dEdit")->setText("0.25");
    window->grab();
    EXPECT_EQ(edit("dEdit")->font().pointSize(), 30);
    EXPECT_TRUE(edit("dEdit")->font().bold());
}
