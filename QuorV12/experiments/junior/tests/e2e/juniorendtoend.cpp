// The junior and primary windows as a pupil uses them, on a virtual X
// screen: loggersim on a pseudo-terminal with the real logger link, each
// window opened through its manager. Friction work 100304 records a
// temperature warming 0.5 °C/s once a second; the electrocardiogram 5116
// records a heart beating 72 times a minute at 5 ms for 10 s and stops by
// itself. Each window's own screenshot is checked and kept in
// $EXPERIMENT_SCREENSHOTS.
#include "charts/customplotex.h"
#include "experiments/junior/exp100304.h"
#include "experiments/junior/exp5116.h"
#include "experiments/junior/juniormiddleexpmanagement.h"
#include "experiments/junior/primaryschoolexpmanagement.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/testing/experimentendtoend.h"

#include "WaveformFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

class JuniorEndToEnd : public ExperimentEndToEnd
{
protected:
    // loggersim with one sensor playing the curve file, the facade open on it
    // and the logger's variable known.
    bool openLogger(const char *sensor, const QByteArray &curve)
    {
        const QString file = folder.filePath(QStringLiteral("curve.txt"));
        IsolatedFolders::writeFile(file, curve);
        return openLoggersim({"--sensors", sensor, "--waveform", "file:" + file}) && awaitLoggerWithVariables(41, 1);
    }
};

// The least-squares slope of the points.
double slopeOf(const QList<QPointF> &points)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const QPointF &p : points) {
        sx += p.x();
        sy += p.y();
        sxx += p.x() * p.x();
        sxy += p.x() * p.y();
    }
    const double n = double(points.size());
    return (sxy - sx * sy / n) / (sxx - sx * sx / n);
}

TEST_F(JuniorEndToEnd, FrictionWorkRecordsTheNewestReadingEachSecond)
{
    ASSERT_TRUE(openLogger("30", "0 20\n200 120\n"));
    startPreview();
    ASSERT_TRUE(waitUntil([&] { return !seen.readings.empty(); }, 5000)) << "no preview readings";

    // The newest reading delivered, as the test hears it (before the window
    // does: the test's connection is the older one), and whether the run's
    // own stream, which starts again at index 0, has begun.
    struct heard
    {
        double value = qQNaN();
        bool ofRun = false;
    } newest;
    bool started = false;
    QObject context;
    QObject::connect(facade, &Telvane::updateDataLoggerData_SIGNAL, &context,
                     [&](std::map<int32, std::vector<dataLoggerDataInfo>> batch) {
                         for (const auto &[channel, samples] : batch)
                             for (const dataLoggerDataInfo &s : samples) {
                                 newest.ofRun = newest.ofRun || (started && s.pointIndex == 0);
                                 newest.value = s.value;
                             }
                     });
    juniorMiddleExpManagement *manager = juniorMiddleExpManagement::getInstance();
    manager->setexperimentID(100304);
    manager->showExperiment();
    QPointer<Exp100304> window = qobject_cast<Exp100304 *>(manager->experimentWindow());
    ASSERT_NE(window, nullptr);
    // Start records nothing before the window has a reading (its read-out
    // starts at "0.0 °C").
    const QString initial = window->readout()->text();
    ASSERT_TRUE(waitUntil(
        [&] { return window->startButton()->isEnabled() && window->readout()->text() != initial; }, 5000))
        << window->readout()->text().toStdString();

    // Each point as it is written: its column, text and the reading it should be.
    struct point
    {
        int column;
        QString time;
        QString temperature;
        heard expected;
    };
    QList<point> points;
    QTableWidget *table = window->table();
    QObject::connect(table->model(), &QAbstractItemModel::dataChanged, &context,
                     [&](const QModelIndex &from, const QModelIndex &) {
                         if (from.row() != 1)
                             return;
                         points.append({from.column(), table->item(0, from.column())->text(),
                                        table->item(1, from.column())->text(), newest});
                     });

    window->intervalChooser()->setCurrentText(QStringLiteral("1s"));
    started = true;
    window->startButton()->click();
    constexpr int kLastColumn = 9;
    ASSERT_TRUE(waitUntil([&] { return points.size() > kLastColumn; }, 15000)) << points.size() << " points";
    window->stopButton()->click();
    ASSERT_TRUE(waitUntil([&] { return window->startButton()->isEnabled(); }, 3000));

    QList<QPointF> ofRun;
    for (int n = 0; n <= kLastColumn; ++n) {
        SCOPED_TRACE(n);
        const point &p = points.at(n);
        EXPECT_EQ(p.column, n);
        EXPECT_EQ(p.time, QString::number(n));
        ASSERT_FALSE(std::isnan(p.expected.value));
        EXPECT_EQ(p.temperature, shownNumber(p.expected.value, 2)) << "not the newest reading before the tick";
        if (p.expected.ofRun)
            ofRun.append(QPointF(n, p.expected.value));
    }
    ASSERT_GE(ofRun.size(), 7) << "the run's own readings began late";
    EXPECT_NEAR(slopeOf(ofRun), 0.5, 0.005);
    const QSharedPointer<QCPGraphDataContainer> curve = window->plot()->graph(0)->data();
    EXPECT_EQ(curve->size(), kLastColumn + 1);

    checkScreenshot(window, window->screenshotButton(), "junior_100304");

    // The information button shows the introduction page in the window's
    // place; its enter button brings the same window back.
    window->iButtonClicked();
    ASSERT_TRUE(waitUntil([&] { return manager->isVisible() && !window->isVisible(); }, 3000));
    waitUntil([] { return false; }, 500);
    const QImage introduction = manager->grab().toImage();
    EXPECT_GT(distinctColours(introduction, introduction.rect()), 50) << "the introduction page looks blank";
    keep(introduction, QStringLiteral("junior_100304_introduction"));
    QToolButton *enter = nullptr;
    for (QToolButton *button : manager->findChildren<QToolButton *>())
        enter = button;
    ASSERT_NE(enter, nullptr);
    enter->click();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible() && !manager->isVisible(); }, 3000));
    EXPECT_EQ(manager->experimentWindow(), window.data());
    window->close();
    ASSERT_TRUE(waitUntil([&] { return window.isNull(); }, 3000));
}

// A heart beating 72 times a minute: P, Q, R, S and T waves of each beat,
// one line a millisecond for 12 s.
QByteArray heartbeat()
{
    const double period = 60.0 / 72.0;
    struct wave
    {
        double at, amplitude, width;
    };
    const wave waves[] = {{0.10, 0.15, 0.025}, {0.20, -0.10, 0.008}, {0.22, 1.20, 0.010},
                          {0.245, -0.25, 0.010}, {0.45, 0.30, 0.040}};
    QByteArray text;
    for (int ms = 0; ms <= 12000; ++ms) {
        const double phase = std::fmod(ms / 1000.0, period);
        double mv = 0;
        for (const wave &w : waves)
            mv += w.amplitude * std::exp(-0.5 * std::pow((phase - w.at) / w.width, 2));
        text += QByteArray::number(ms / 1000.0, 'f', 3) + ' ' + QByteArray::number(mv, 'f', 4) + '\n';
    }
    return text;
}

TEST_F(JuniorEndToEnd, ElectrocardiogramStopsByItselfWithTheWholeRecording)
{
    const QByteArray curveText = heartbeat();
    ASSERT_TRUE(openLogger("27", curveText));
    const auto curve = WaveformFile::parse(curveText.toStdString());
    ASSERT_TRUE(std::holds_alternative<WaveformFile>(curve));

    primarySchoolExpManagement *manager = primarySchoolExpManagement::getInstance();
    manager->setexperimentID(5116);
    manager->showExperiment();
    QPointer<Exp5116> window = qobject_cast<Exp5116 *>(manager->experimentWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->startButton()->isEnabled(); }, 5000));
    window->intervalChooser()->setCurrentText(QStringLiteral("5ms"));
    window->timeChooser()->setCurrentText(QStringLiteral("10s"));
    window->startButton()->click();
    ASSERT_TRUE(waitUntil([&] { return window->recording(); }, 1000));
    ASSERT_TRUE(waitUntil([&] { return !window->recording(); }, 20000)) << "it did not stop by itself";
    EXPECT_TRUE(window->startButton()->isEnabled());
    EXPECT_FALSE(window->stopButton()->isEnabled());

    const QSharedPointer<QCPGraphDataContainer> points = window->plot()->graph(0)->data();
    ASSERT_EQ(points->size(), 2000);
    EXPECT_DOUBLE_EQ(points->constBegin()->key, 0.0);
    EXPECT_DOUBLE_EQ((points->constEnd() - 1)->key, 9.995);
    int rPeaks = 0;
    for (auto it = points->constBegin(); it != points->constEnd(); ++it) {
        EXPECT_NEAR(it->value, std::get<WaveformFile>(curve).valueAt(it->key), 0.005 + 1e-9) << "at " << it->key;
        // An R peak: above 0.6 mV and the highest within 50 ms either way.
        bool highest = it->value > 0.6;
        for (auto other = points->findBegin(it->key - 0.05); highest && other != points->findEnd(it->key + 0.05);
             ++other)
            highest = other->value <= it->value && (other->value < it->value || other->key >= it->key);
        rPeaks += highest;
    }
    EXPECT_EQ(rPeaks, 12);

    // The preview runs again; its readings leave the curve alone.
    waitUntil([] { return false; }, 1500);
    EXPECT_EQ(points->size(), 2000);
    checkScreenshot(window, window->screenshotButton(), "junior_5116");
}

} // namespace
