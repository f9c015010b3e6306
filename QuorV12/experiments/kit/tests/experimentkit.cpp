// The experiment kit's rules without the logger link: decimals and shown
// numbers, the sample slots of a run, the window's minimum size, the logger
// status set, the button icons, the widening axes and the screenshot files.
#include "experiments/kit/experimentscreenshot.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/plotranges.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/sharedtables.h"

#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"

#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

namespace {

RealSensorInfo sensorWithDecimals(std::vector<int> decimals)
{
    RealSensorInfo sensor;
    for (int d : decimals) {
        sensorParam range;
        range.decimal = d;
        sensor.sensorParamList.push_back(range);
    }
    return sensor;
}

TEST(ExperimentKit, DecimalsAndShownNumbersInTheProgramsLocale)
{
    EXPECT_EQ(sensorDecimals(sensorWithDecimals({})), 2);
    EXPECT_EQ(sensorDecimals(sensorWithDecimals({1, 3})), 1);
    EXPECT_EQ(sensorDecimals(sensorWithDecimals({0})), 0);

    struct Case
    {
        QLocale::Language language;
        double value;
        int decimals;
        const char *shown;
    };
    const Case cases[] = {
        {QLocale::C, 25.0, 1, "25.0"},       {QLocale::C, -0.256, 2, "-0.26"},
        {QLocale::German, 25.04, 1, "25,0"}, {QLocale::German, 1234.5, 0, "1.235"},
    };
    const QLocale previous;
    for (const Case &c : cases) {
        QLocale::setDefault(QLocale(c.language));
        EXPECT_EQ(shownNumber(c.value, c.decimals), QString::fromLatin1(c.shown)) << c.value;
    }
    QLocale::setDefault(previous);
}

TEST(ExperimentKit, ASampleIndexIsASlotOnlyWithinTheRun)
{
    struct Case
    {
        int64_t index;
        int64_t runLength;
        int64_t lastSlot;
        std::optional<int> slot;
    };
    const Case cases[] = {
        {0, 26, -1, 0},           {25, 26, 24, 25},       {26, 26, 25, std::nullopt},
        {-1, 26, -1, std::nullopt}, {9999, 0, -1, 9999},  {10000, 0, -1, std::nullopt},
        {10030, 0, 30, 10030},    {10031, 0, 30, std::nullopt}, {int64_t(1) << 40, 0, 5, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sampleSlot(c.index, c.runLength, c.lastSlot), c.slot) << c.index << " of " << c.runLength;
}

TEST(ExperimentKit, MinimumSizeIsTheStandardOrASmallerWorkArea)
{
    EXPECT_EQ(experimentMinimumSize(QSize(1000, 700)), QSize(1000, 700));
    EXPECT_EQ(experimentMinimumSize(QSize(1920, 1040)), QSize(1024, 768));
    EXPECT_EQ(experimentMinimumSize(QSize(1280, 720)), QSize(1280, 720));
    EXPECT_EQ(experimentMinimumSize(QSize(1024, 768)), QSize(1024, 768));
}

TEST(ExperimentKit, TheStatusSetStaysLinkedWhileAnyLoggerIsConnected)
{
    const auto status = [](const char *mac, int state) {
        DataLoggerInfo info;
        info.deviceMac = mac;
        info.connectState = state;
        return info;
    };
    QSet<QString> connected;
    EXPECT_FALSE(followLoggerStatus(connected, status("A", 0))); // never added: nothing to remove
    EXPECT_TRUE(followLoggerStatus(connected, status("A", 2)));
    EXPECT_TRUE(followLoggerStatus(connected, status("B", 2)));
    EXPECT_TRUE(followLoggerStatus(connected, status("A", 1)));
    EXPECT_TRUE(followLoggerStatus(connected, status("B", 2))); // again: still one
    EXPECT_FALSE(followLoggerStatus(connected, status("B", 0)));
}

TEST(ExperimentKit, ButtonStateTakesTheIconOfItsProperty)
{
    KitEnvironment kit;
    IsolatedFolders folders;
    const auto picture = [&](const char *name, Qt::GlobalColor colour) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folders.root() + QLatin1Char('/') + QLatin1String(name);
        image.save(path, "PNG");
        return path;
    };
    const QString original = picture("original.png", Qt::blue);
    const QString enabled = picture("enabled.png", Qt::green);
    const QString disabled = picture("disabled.png", Qt::gray);
    const auto colourOf = [](const QToolButton &b) { return b.icon().pixmap(16).toImage().pixelColor(8, 8); };

    QToolButton button;
    button.setIcon(QIcon(original));
    setButtonState(&button, false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(colourOf(button), QColor(Qt::blue)) << "no property: the icon stays";

    button.setProperty("status_true", enabled);
    button.setProperty("status_false", disabled);
    for (bool on : {true, false, true}) {
        setButtonState(&button, on);
        EXPECT_EQ(button.isEnabled(), on);
        EXPECT_EQ(colourOf(button), QColor(on ? Qt::green : Qt::gray));
    }
    setButtonState(nullptr, true); // ignored
}

TEST(ExperimentKit, TableItemsShowTheirTextAsToolTip)
{
    KitEnvironment kit;
    QTableWidget table(1, 2);
    table.setFont(QFont(uiFontFamily, 17));
    table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("12.5")));
    table.show();
    QObject owner;
    installItemToolTip(&owner, &table);
    EXPECT_TRUE(table.hasMouseTracking());
    QToolTip::hideText();
    emit table.entered(table.model()->index(0, 1)); // an empty cell
    EXPECT_FALSE(QToolTip::isVisible());
    emit table.entered(table.model()->index(0, 0));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("12.5"));
    EXPECT_EQ(QToolTip::font().pointSize(), 17);
    QToolTip::hideText();
}

TEST(ExperimentKit, AxesOnlyWiden)
{
    struct Case
    {
        const char *name;
        QCPRange x, y;   // before
        double t, v;     // the new point
        QCPRange wantX, wantY;
    };
    const Case cases[] = {
        {"a first reading above the default range", {0, 5}, {0, 5}, 0, 25.0, {0, 5}, {0, 30}},
        {"a time beyond the right", {0, 5}, {0, 30}, 10, 25.0, {0, 12}, {0, 30}},
        {"21.5 on the default range", {0, 5}, {0, 5}, 0, 21.5, {0, 5}, {0, 25.8}},
        {"below the bottom", {0, 5}, {10, 20}, 1, 5.0, {0, 5}, {2, 20}},
        {"inside", {0, 12}, {0, 30}, 6, 20.0, {0, 12}, {0, 30}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QCustomPlot plot;
        plot.xAxis->setRange(c.x);
        plot.yAxis->setRange(c.y);
        widenRanges(plot.xAxis, plot.yAxis, QCPRange(c.t, c.t), QCPRange(c.v, c.v));
        EXPECT_DOUBLE_EQ(plot.xAxis->range().lower, c.wantX.lower);
        EXPECT_DOUBLE_EQ(plot.xAxis->range().upper, c.wantX.upper);
        EXPECT_DOUBLE_EQ(plot.yAxis->range().lower, c.wantY.lower);
        EXPECT_DOUBLE_EQ(plot.yAxis->range().upper, c.wantY.upper);
    }
}

TEST(ExperimentKit, ScreenshotsGetAFreeNameAndAFailureSaysSo)
{
    KitEnvironment kit;
    IsolatedFolders folders;
    ManualClock clock;
    QWidget window;
    window.resize(200, 120);
    window.show();
    const QString folder = folders.root() + QStringLiteral("/pictures/AllDocuments");
    const QDateTime when(QDate(2026, 3, 1), QTime(9, 30, 5, 42));
    for (const char *name : {"2026-03-01 09-30-05-042.png", "2026-03-01 09-30-05-042 (1).png",
                             "2026-03-01 09-30-05-042 (2).png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(screenshotFileName(folder, when), folder + QLatin1Char('/') + QLatin1String(name));
        EXPECT_TRUE(saveExperimentScreenshot(&window, folder, when));
        EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + QLatin1String(name)));
        clock.advance(0);
        EXPECT_EQ(QToolTip::text(), QStringLiteral("截图保存成功"));
        QToolTip::hideText();
    }
    EXPECT_TRUE(QImage(folder + QStringLiteral("/2026-03-01 09-30-05-042.png")).size() == window.size());
    EXPECT_EQ(screenshotFileName(folder, when, QStringLiteral("experiment")),
              folder + QStringLiteral("/experiment2026-03-01 09-30-05-042.png")); // another name: free

    // A file where the folder should be: nothing can be written.
    const QString blocked = folders.root() + QStringLiteral("/blocked");
    IsolatedFolders::writeFile(blocked, "x");
    EXPECT_FALSE(saveExperimentScreenshot(&window, blocked, when));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("截图保存失败"));
}

} // namespace
