// The spectrometer window as a pupil uses it, on the simulated camera (a
// double slit, 650 nm, slits 0.25 mm apart, the sensor 50 cm behind them) and
// the program's own transport and line assembly, on a virtual X screen with
// a window manager: start draws the fringes, stop freezes them, a selection
// drawn with the mouse over five fringe spacings and L and n typed in give
// the wavelength; a screenshot, the guide page and back, unplugging.
// Screenshots go to CCD_SHOT_FOLDER.

#include "customplotex.h"
#include "guidancewidget.h"
#include "mainwindow.h"
#include "qusbmanagement.h"
#include "SimulatedLineCamera.h"
#include "windowtesting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

QString shotFolder()
{
    const QString folder = qEnvironmentVariable("CCD_SHOT_FOLDER", QDir::tempPath());
    QDir().mkpath(folder);
    return folder;
}

void saveScreen(const QString &name)
{
    QGuiApplication::primaryScreen()->grabWindow(0).save(shotFolder() + '/' + name);
}

int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The dark fringes of the drawn curve, as a pupil reads them off: the
// middle of each stretch that stays below a tenth of the brightest reading,
// from left to right. Only fringes under the bright middle of the envelope
// are taken.
std::vector<double> darkFringes(const QCPGraph *graph)
{
    std::vector<double> keys, values;
    for (const QCPGraphData &point : *graph->data()) {
        keys.push_back(point.key);
        values.push_back(point.value);
    }
    const double brightest = *std::max_element(values.begin(), values.end());
    std::vector<double> fringes;
    for (size_t i = 0; i < values.size();) {
        if (values[i] >= brightest / 10 || std::abs(keys[i]) > 5000) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < values.size() && values[end] < brightest / 10)
            ++end;
        // The middle of the dark stretch: the noise makes its lowest point unsure.
        fringes.push_back((keys[i] + keys[end - 1]) / 2);
        i = end;
    }
    return fringes;
}

class EndToEnd : public ::testing::Test
{
protected:
    void TearDown() override { QUSBManagement::releaseInstance(); }

    template <typename T = QToolButton>
    T *child(QWidget *parent, const char *name) const
    {
        return parent->findChild<T *>(name);
    }
    void click(QWidget *parent, const char *name)
    {
        QTest::mouseClick(child(parent, name), Qt::LeftButton);
        QCoreApplication::processEvents(); // the queued slot
    }
    // The page's maximized, or its size fixed at what it was given, and on
    // the screen at nearly its width.
    static bool settledOnTheScreen(const QWidget *page)
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        return (page->isMaximized() || page->minimumSize() == page->maximumSize())
               && screen.contains(page->frameGeometry()) && page->width() > screen.width() * 9 / 10;
    }

    ProgramFolders folders;
    SimulatedLineCamera camera{DoubleSlit{}};
};

} // namespace

TEST_F(EndToEnd, APupilMeasuresTheWavelengthOfTheLaserFromTheFringes)
{
    const DoubleSlit slit;
    MainWindow window;
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(waitUntil([&] { return child(&window, "startButton")->isEnabled(); }, 3000)) << "the camera is found";

    // Start: the live curve, 3720 points 8 µm apart.
    click(&window, "startButton");
    auto *plot = child<CustomPlotEx>(&window, "doubleSlitPlot");
    ASSERT_TRUE(waitUntil([&] { return plot->graph(0)->dataCount() == 3720; }, 3000));
    int redraws = 0;
    QObject::connect(plot, &QCustomPlot::afterReplot, plot, [&redraws] { ++redraws; });
    ASSERT_TRUE(waitUntil([&] { return redraws >= 3; }, 5000)) << "a few lines later";
    saveScreen("ccd_fringes_live.png");
    click(&window, "stopButton");
    ASSERT_TRUE(waitUntil([&] { return child(&window, "startButton")->isEnabled(); }, 3000)) << "stopped";
    const QCPGraph *curve = plot->graph(0);
    EXPECT_EQ(curve->data()->at(0)->key, -15000);
    EXPECT_EQ(curve->data()->at(3719)->key, 14752);

    // The fringes lie λL/d = 1300 µm apart.
    const std::vector<double> fringes = darkFringes(curve);
    ASSERT_GE(fringes.size(), 7u);
    const double spacing = (fringes.back() - fringes.front()) / double(fringes.size() - 1);
    EXPECT_NEAR(spacing, slit.fringeSpacingMicrometres(), 0.01 * slit.fringeSpacingMicrometres());
    std::printf("fringe spacing on the curve: %.1f µm over %zu dark fringes\n", spacing, fringes.size());

    // A selection drawn with the mouse from one dark fringe to the fifth after it.
    const auto left = std::min_element(fringes.begin(), fringes.end(),
                                       [](double a, double b) { return std::abs(a + 3250) < std::abs(b + 3250); });
    ASSERT_LE(left + 5, fringes.end() - 1);
    const int y = plot->height() / 2;
    const int x0 = int(std::lround(plot->xAxis->coordToPixel(*left)));
    const int x1 = int(std::lround(plot->xAxis->coordToPixel(*(left + 5))));
    click(&window, "selectButton");
    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, QPoint(x0, y));
    for (int x = x0; x <= x1; x += 20)
        QTest::mouseMove(plot, QPoint(x, y));
    QTest::mouseMove(plot, QPoint(x1, y));
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, QPoint(x1, y));
    auto *width = child<QLineEdit>(&window, "widthEdit");
    ASSERT_TRUE(waitUntil([&] { return !width->text().isEmpty(); }, 3000)) << "the selection's width taken";
    EXPECT_NEAR(width->text().toDouble(), 5 * 1300, 0.01 * 5 * 1300);

    // L and n typed in, d left at 0.25 mm.
    auto *distance = child<QLineEdit>(&window, "lEdit");
    QTest::mouseClick(distance, Qt::LeftButton);
    QTest::keyClicks(distance, "50");
    auto *n = child<QLineEdit>(&window, "nEdit");
    n->selectAll();
    QTest::mouseClick(n, Qt::LeftButton);
    n->selectAll();
    QTest::keyClicks(n, "5");
    EXPECT_EQ(child<QLineEdit>(&window, "dEdit")->text(), "0.25");
    click(&window, "calculateButton");
    const QString result = child<QLabel>(&window, "resultLabel")->text();
    ASSERT_TRUE(result.endsWith("nm")) << result.toStdString();
    EXPECT_NEAR(result.chopped(2).toDouble(), slit.wavelengthNm, 0.01 * slit.wavelengthNm) << result.toStdString();
    std::printf("selected width %s µm, wavelength %s\n", qPrintable(width->text()), qPrintable(result));
    saveScreen("ccd_wavelength.png");

    // The screenshot button's picture, in dataBrowsing.
    click(&window, "screenshotButton");
    const QStringList shots = QDir(folders.programFolder() + "/dataBrowsing").entryList({"*.png"}, QDir::Files);
    ASSERT_EQ(shots.size(), 1);
    const QImage shot(folders.programFolder() + "/dataBrowsing/" + shots.first());
    EXPECT_EQ(shot.size(), window.size() * window.devicePixelRatio());
    EXPECT_GT(distinctColours(shot), 50);

    // The guide page and back.
    click(&window, "infoButton");
    guidanceWidget *guide = guidanceWidget::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(guide));
    EXPECT_FALSE(window.isVisible());
    // Past the moment the sizes are fixed: the page fills the screen, not beyond it.
    EXPECT_TRUE(waitUntil([&] { return settledOnTheScreen(guide); }, 5000))
        << qPrintable(QDebug::toString(guide->frameGeometry()));
    saveScreen("ccd_guide.png");
    QTest::mouseClick(guide->findChild<QToolButton *>(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(guide->isVisible());
    EXPECT_TRUE(waitUntil([&] { return settledOnTheScreen(&window); }, 5000))
        << qPrintable(QDebug::toString(window.frameGeometry()));

    // Unplugged, the camera can no longer be started.
    camera.unplugCamera();
    EXPECT_TRUE(waitUntil([&] { return !child(&window, "startButton")->isEnabled(); }, 3000));
}
