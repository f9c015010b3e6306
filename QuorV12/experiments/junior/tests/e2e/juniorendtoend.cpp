// The junior and primary windows as a pupil uses them, on a virtual X
// screen: loggersim on a pseudo-terminal with the real logger link, each
// window opened through its manager. Friction work 100304 records a
// temperature warming 0.5 °C/s once a second; the electrocardiogram 5116
// records a heart beating 72 times a minute at 5 ms for 10 s and stops by
// itself; gas compression 100305 records the air warming as it is compressed
// at 0.1 s; fluid pressure 100208 calibrates one of two pressure sensors to
// the atmosphere, with and without the logger's acknowledgement; buoyancy
// 100209 records an object's weight and five immersions against the liquid
// they displace; sliding friction 100204 and primary friction 4206 average a
// steady pull from a photogate's first blocking edge and stop by themselves
// 2.5 s after a second edge 6.5 s later; the earthworm 10203 is timed
// between the restoring edges of two photogates; metal and acid 20101
// records a rising pressure at 0.5 s into one metal's column and calibrates
// the sensor to a typed pressure; acid-base neutralisation 20301 titrates a
// strong acid with a strong base from the drop counter (model 10) beside the
// pH sensor's logger, and calibrates the pH sensor at two points. Each
// window's own screenshot is checked and kept in $EXPERIMENT_SCREENSHOTS.
#include "charts/customplotex.h"
#include "experiments/kit/testing/discardingunsavedruns.h"
#include "experiments/junior/exp10203.h"
#include "experiments/junior/exp100204.h"
#include "experiments/junior/exp100204setwidget.h"
#include "experiments/junior/exp100208.h"
#include "experiments/junior/exp100209.h"
#include "experiments/junior/exp100304.h"
#include "experiments/junior/exp20101.h"
#include "experiments/junior/exp20101calibrationwidget.h"
#include "experiments/junior/exp20101demarcatewidget.h"
#include "experiments/junior/exp20301.h"
#include "experiments/junior/exp100305.h"
#include "experiments/junior/exp4206.h"
#include "experiments/junior/exp4206setwidget.h"
#include "experiments/junior/exp5116.h"
#include "experiments/junior/frictiontrials.h"
#include "experiments/junior/juniormiddleexpmanagement.h"
#include "experiments/junior/primaryschoolexpmanagement.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/commandchain.h"
#include "shell/base/typednumbers.h"
#include "experiments/kit/testing/experimentendtoend.h"

#include "WaveformFile.h"
#include "dialogdriver.h"

#include "acquisition/sensorcalibration.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

#include <cmath>
#include <functional>
#include <memory>

namespace {

class JuniorEndToEnd : public ExperimentEndToEnd
{
protected:
    // loggersim with its sensors (a list of ids) each playing its curve
    // file (a photogate none), the facade open on it and a variable of each
    // sensor known.
    // `pluggable`: on a fixed path the test can pull it out of.
    bool openLogger(const char *sensors, const QList<QByteArray> &curves, const QStringList &options = {},
                    bool pluggable = false)
    {
        QStringList waveforms;
        for (qsizetype i = 0; i < curves.size(); ++i) {
            const QString file = folder.filePath(QStringLiteral("curve%1.txt").arg(i));
            IsolatedFolders::writeFile(file, curves.at(i));
            waveforms << "file:" + file;
        }
        QStringList arguments{"--sensors", sensors};
        if (!waveforms.isEmpty())
            arguments << "--waveform" << waveforms.join(',');
        arguments += options;
        const bool opened = pluggable ? startPluggableLoggersim(arguments) && openFacade(pluggedPath)
                                      : openLoggersim(arguments);
        return opened && awaitLoggerWithVariables(41, size_t(QByteArray(sensors).count(',') + 1));
    }
    // The junior manager's window of the id.
    template <class Window>
    Window *openJunior(int id)
    {
        juniorMiddleExpManagement *manager = juniorMiddleExpManagement::getInstance();
        manager->setexperimentID(id);
        manager->showExperiment();
        return qobject_cast<Window *>(manager->experimentWindow());
    }
    // The information button shows the introduction page in the window's
    // place (not blank, and kept); its enter button brings the same window
    // back.
    void visitIntroduction(JuniorHighPhysics *window, const char *name)
    {
        juniorMiddleExpManagement *manager = juniorMiddleExpManagement::getInstance();
        window->iButtonClicked();
        ASSERT_TRUE(waitUntil([&] { return manager->isVisible() && !window->isVisible(); }, 3000));
        const QImage introduction = grabbedOnceDrawn(manager, 50);
        EXPECT_GT(distinctColours(introduction, introduction.rect()), 50) << "the introduction page looks blank";
        keep(introduction, QStringLiteral("junior_%1_introduction").arg(QLatin1String(name)));
        QToolButton *enter = nullptr;
        for (QToolButton *button : manager->findChildren<QToolButton *>())
            enter = button;
        ASSERT_NE(enter, nullptr);
        enter->click();
        ASSERT_TRUE(waitUntil([&] { return window->isVisible() && !manager->isVisible(); }, 3000));
        EXPECT_EQ(manager->experimentWindow(), window);
    }
    // Two pressure sensors at 100.0 kPa: the first calibrated to the
    // atmosphere, 101.325 kPa (shown 101.3), the second left alone; `endText`
    // is what the panel says at the end.
    void calibrateTheFirstPressure(const QString &endText, const char *name);
    // A pull of 1.20 N with ±0.03 N of noise from 1.5 s on, a photogate
    // blocked at 2 s and again 6.5 s later: the window's first trial
    // averages the readings after the first edge and stops by itself 2.5 s
    // after the second.
    template <class Window>
    void pullUntilTheGateStops(Window *window, const char *name);
    // The logger of that pull; before the window opens.
    bool openPullingLogger();
    // The pH sensor's logger playing the curve, and beside it the drop
    // counter (loggersim --model 10) with the options, whose command log is
    // counterLog; both loggers' variables known.
    bool openTitration(const QByteArray &phCurve, const QStringList &counterOptions);
};

bool JuniorEndToEnd::openTitration(const QByteArray &phCurve, const QStringList &counterOptions)
{
    return openLogger("20", {phCurve}) && openDropCounter(counterOptions, 2);
}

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
    ASSERT_TRUE(openLogger("30", {"0 20\n200 120\n"}));
    startPreview();
    ASSERT_TRUE(waitUntil([&] { return !seen.readings.empty(); }, 5000)) << "no preview readings";

    // The newest reading delivered and the newest of the delivery before, as
    // the test hears them, the logger's time of each, and whether the run's
    // own stream, which starts again at index 0, had begun with them. The
    // window hears each delivery through its own queued call, so at a tick it
    // may not have taken the test's newest yet.
    constexpr double kRunIntervalSeconds = 0.2; // the window's run interval
    struct heard
    {
        double value = qQNaN();
        double seconds = qQNaN();
        bool ofRun = false;
    } newest, before;
    bool started = false;
    QObject context;
    QObject::connect(facade, &Telvane::updateDataLoggerData_SIGNAL, &context,
                     [&](std::map<int32, std::vector<dataLoggerDataInfo>> batch) {
                         const heard previous = newest;
                         for (const auto &[channel, samples] : batch)
                             for (const dataLoggerDataInfo &s : samples) {
                                 before = previous;
                                 newest.ofRun = newest.ofRun || (started && s.pointIndex == 0);
                                 newest.value = s.value;
                                 newest.seconds = double(s.pointIndex) * kRunIntervalSeconds;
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

    // Each point as it is written: its column, its texts, the read-out then
    // and the newest two readings heard.
    struct point
    {
        int column;
        QString time;
        QString temperature;
        QString readout;
        heard newest;
        heard before;
    };
    QList<point> points;
    QTableWidget *table = window->table();
    QObject::connect(table->model(), &QAbstractItemModel::dataChanged, &context,
                     [&](const QModelIndex &from, const QModelIndex &) {
                         if (from.row() != 1)
                             return;
                         points.append({from.column(), table->item(0, from.column())->text(),
                                        table->item(1, from.column())->text(), window->readout()->text(), newest,
                                        before});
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
        ASSERT_FALSE(std::isnan(p.newest.value));
        // The newest reading the window had at the tick, one of the latest
        // the logger sent.
        EXPECT_EQ(p.readout, p.temperature + QStringLiteral(" °C")) << "not the newest reading before the tick";
        const bool latest = p.temperature == shownNumber(p.newest.value, 2);
        EXPECT_TRUE(latest || p.temperature == shownNumber(p.before.value, 2))
            << p.temperature.toStdString() << " is no reading of the last two deliveries";
        const heard &taken = latest ? p.newest : p.before;
        if (taken.ofRun)
            ofRun.append(QPointF(taken.seconds, taken.value));
    }
    // The readings written follow the simulated warming, 0.5 °C a second of
    // the logger's time (a tick the window's timer gives late under load
    // takes a later reading, so its column number is not that time).
    ASSERT_GE(ofRun.size(), 7) << "the run's own readings began late";
    EXPECT_NEAR(slopeOf(ofRun), 0.5, 0.005);
    EXPECT_NEAR((ofRun.last().x() - ofRun.first().x()) / double(ofRun.size() - 1), 1.0, 0.2)
        << "not a column a second of the logger's time";
    const QSharedPointer<QCPGraphDataContainer> curve = window->plot()->graph(0)->data();
    EXPECT_EQ(curve->size(), kLastColumn + 1);

    checkScreenshot(window, window->screenshotButton(), "junior_100304");

    visitIntroduction(window, "100304");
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
    ASSERT_TRUE(openLogger("27", {curveText}));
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
    seen.readings.clear();
    ASSERT_TRUE(waitUntil([&] { return seen.totalReadings() >= 6; }, 5000)) << "no preview after the run";
    EXPECT_EQ(points->size(), 2000);
    checkScreenshot(window, window->screenshotButton(), "junior_5116");
}

// Air compressed at 1 s: 3 °C warmer within 0.5 s, then cooling towards the
// room's 20 °C with a time constant of 20 s; a line every 10 ms for 20 s.
QByteArray compression()
{
    QByteArray text;
    for (int ms = 0; ms <= 20000; ms += 10) {
        const double t = ms / 1000.0;
        const double warming = t < 1.0 ? 0.0 : t < 1.5 ? 3.0 * (t - 1.0) / 0.5 : 3.0 * std::exp(-(t - 1.5) / 20.0);
        text += QByteArray::number(t, 'f', 2) + ' ' + QByteArray::number(20.0 + warming, 'f', 4) + '\n';
    }
    return text;
}

TEST_F(JuniorEndToEnd, GasCompressionRecordsTheCurveAtItsInterval)
{
    const QByteArray curveText = compression();
    ASSERT_TRUE(openLogger("30", {curveText}));
    const auto parsed = WaveformFile::parse(curveText.toStdString());
    ASSERT_TRUE(std::holds_alternative<WaveformFile>(parsed));
    const WaveformFile &curve = std::get<WaveformFile>(parsed);
    startPreview();

    QPointer<Exp100305> window = openJunior<Exp100305>(100305);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->startButton()->isEnabled(); }, 5000));
    window->intervalChooser()->setCurrentText(QStringLiteral("0.1s"));
    window->startButton()->click();
    QTableWidget *table = window->table();
    constexpr int kColumns = 40; // the first 4 s
    ASSERT_TRUE(waitUntil(
        [&] {
            const QTableWidgetItem *last = table->item(1, kColumns - 1);
            return last && !last->text().isEmpty();
        },
        10000));
    window->stopButton()->click();
    ASSERT_TRUE(waitUntil([&] { return window->startButton()->isEnabled(); }, 3000));

    for (int column = 0; column < kColumns; ++column) {
        SCOPED_TRACE(column);
        const QTableWidgetItem *time = table->item(0, column);
        const QTableWidgetItem *temperature = table->item(1, column);
        ASSERT_TRUE(time && temperature);
        EXPECT_EQ(time->text(), shownNumber(column * 0.1, 2));
        bool number = false;
        const double shown = QLocale().toDouble(temperature->text(), &number);
        ASSERT_TRUE(number) << temperature->text().toStdString();
        // Within half the last decimal shown.
        EXPECT_NEAR(shown, curve.valueAt(column * 0.1), 0.005 + 1e-9);
    }
    EXPECT_GE(window->plot()->graph(0)->dataCount(), kColumns);
    EXPECT_GT(window->plot()->yAxis->range().upper, 23.0) << "the peak is off the plot";
    checkScreenshot(window, window->screenshotButton(), "junior_100305");
    visitIntroduction(window, "100305");
}

void JuniorEndToEnd::calibrateTheFirstPressure(const QString &endText, const char *name)
{
    QPointer<Exp100208> window = openJunior<Exp100208>(100208);
    ASSERT_NE(window, nullptr);
    // Opening with its sensors starts the preview.
    ASSERT_TRUE(waitUntil(
        [&] {
            return window->valueLabel(0)->text() == QStringLiteral("100.0kPa")
                   && window->valueLabel(1)->text() == QStringLiteral("100.0kPa");
        },
        5000))
        << window->valueLabel(0)->text().toStdString() << " " << window->valueLabel(1)->text().toStdString();
    window->calibrateButton()->click();
    Exp100208CalibrationWidget *panel = window->sensorPanel();
    ASSERT_TRUE(waitUntil([&] { return panel->isVisible() && panel->readingLabel()->text() == QStringLiteral("100"); },
                          3000));
    panel->calibrateToolButton()->click();
    ASSERT_TRUE(waitUntil([&] { return panel->spinner()->isVisible(); }, 1000));
    DialogDriver::deliverPosted(); // the spinner drawn
    keep(panel->grab().toImage(), QStringLiteral("junior_100208_panel_busy_%1").arg(QLatin1String(name)));
    ASSERT_TRUE(waitUntil([&] { return panel->calibrateToolButton()->isEnabled(); }, 8000));
    EXPECT_EQ(QToolTip::text(), endText);
    const QImage shownPanel = panel->grab().toImage();
    EXPECT_GT(distinctColours(shownPanel, shownPanel.rect()), 50) << "the panel looks blank";
    keep(shownPanel, QStringLiteral("junior_100208_panel_%1").arg(QLatin1String(name)));
    EXPECT_TRUE(waitUntil([&] { return window->valueLabel(0)->text() == QStringLiteral("101.3kPa"); }, 3000))
        << window->valueLabel(0)->text().toStdString();
    // The readings that follow keep it so.
    seen.readings.clear();
    ASSERT_TRUE(waitUntil([&] { return seen.totalReadings() >= 6; }, 5000)) << "no readings after the calibration";
    EXPECT_EQ(window->valueLabel(0)->text(), QStringLiteral("101.3kPa"));
    EXPECT_EQ(window->valueLabel(1)->text(), QStringLiteral("100.0kPa"));
    EXPECT_EQ(panel->readingLabel()->text(), QStringLiteral("101.3"));
    panel->cancelToolButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !panel->isVisible(); }, 1000));
    checkScreenshot(window, window->screenshotButton(), QStringLiteral("junior_100208_%1").arg(QLatin1String(name)));
    visitIntroduction(window, "100208");
}

TEST_F(JuniorEndToEnd, FluidPressureCalibratesOneSensorToTheAtmosphere)
{
    ASSERT_TRUE(openLogger("1,1", {"0 100\n", "0 100\n"}));
    calibrateTheFirstPressure(QStringLiteral("校准成功"), "acknowledged");
}

TEST_F(JuniorEndToEnd, FluidPressureSaysSoWhenTheLoggerDoesNotConfirm)
{
    ASSERT_TRUE(openLogger("1,1", {"0 100\n", "0 100\n"}, {"--no-calibration-acks"}));
    calibrateTheFirstPressure(sensorCalibration::unconfirmedText(), "unconfirmed");
}

// The force sensors of the buoyancy experiment, 3 s a stage: first the object
// in air (2.50 N) and the empty cup (0.50 N, its sensor reading the
// negative), then five immersions, the buoyant force 0.20 N more each time
// and the cup gaining the liquid's weight, the same.
QList<QByteArray> immersions()
{
    QByteArray object;
    QByteArray cup;
    for (int k = 0; k <= 5; ++k) {
        for (const double t : {3.0 * k, 3.0 * k + 2.999}) {
            object += QByteArray::number(t, 'f', 3) + ' ' + QByteArray::number(2.5 - 0.2 * k, 'f', 2) + '\n';
            cup += QByteArray::number(t, 'f', 3) + ' ' + QByteArray::number(-(0.5 + 0.2 * k), 'f', 2) + '\n';
        }
    }
    return {object, cup};
}

TEST_F(JuniorEndToEnd, BuoyancyEqualsTheWeightOfTheLiquidDisplaced)
{
    ASSERT_TRUE(openLogger("7,7", immersions()));
    QPointer<Exp100209::Exp100209> window = openJunior<Exp100209::Exp100209>(100209);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->recordButton()->isEnabled(); }, 5000));
    startPreview(); // the window starts no collection of its own

    QTableWidget *table = window->table();
    for (int k = 0; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const QString object = shownNumber(2.5 - 0.2 * k, 2) + QStringLiteral("N");
        const QString cup = shownNumber(0.5 + 0.2 * k, 2) + QStringLiteral("N");
        ASSERT_TRUE(waitUntil(
            [&] { return window->readout(0)->text() == object && window->readout(1)->text() == cup; }, 5000))
            << window->readout(0)->text().toStdString() << " " << window->readout(1)->text().toStdString();
        // The weights first (their cell is current), then a row a stage.
        const int row = std::max(k, 1);
        const int column = k == 0 ? 1 : 2;
        window->recordButton()->click();
        ASSERT_TRUE(waitUntil([&] { return !table->item(row, column)->text().isEmpty(); }, 1000));
    }
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        const std::optional<double> buoyancy = Exp100209::Exp100209::cellNumber(table, row, 3);
        const std::optional<double> displaced = Exp100209::Exp100209::cellNumber(table, row, 6);
        ASSERT_TRUE(buoyancy && displaced);
        EXPECT_NEAR(*buoyancy, 0.2 * row, 0.01 + 1e-9);
        EXPECT_NEAR(*buoyancy, *displaced, 0.01 + 1e-9) << "F浮 is not G排";
    }
    checkScreenshot(window, window->screenshotButton(), "junior_100209");

    window->plotTab()->click();
    ASSERT_TRUE(waitUntil([&] { return window->fitButton()->isVisible(); }, 1000));
    window->describeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return window->plot()->graph(0)->dataCount() == 5; }, 1000));
    window->fitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return window->plot()->graph(1)->dataCount() == 2; }, 1000));
    const auto first = window->plot()->graph(1)->data()->constBegin();
    const auto last = window->plot()->graph(1)->data()->constEnd() - 1;
    EXPECT_NEAR((last->value - first->value) / (last->key - first->key), 1.0, 0.01);
    checkScreenshot(window, window->screenshotButton(), "junior_100209_plot");
    visitIntroduction(window, "100209");
}

// The buoyancy window takes a reading of both sensors at a click and has no
// run: its logger pulled out after two points is told within seconds, a
// point asked for without it is not taken and the two stay; once the logger
// is back a point is taken again.
TEST_F(JuniorEndToEnd, BuoyancyIsToldOfItsLoggerPulledOutAndTakesAPointOnceItIsBack)
{
    ASSERT_TRUE(openLogger("7,7", {"0 2.5\n", "0 -0.5\n"}, {}, true));
    QPointer<Exp100209::Exp100209> window = openJunior<Exp100209::Exp100209>(100209);
    ASSERT_NE(window, nullptr);
    startPreview();
    const QString loggerName = QString::fromStdString(facade->getCurrentConnectDevice().front().deviceName);
    QTableWidget *table = window->table();
    const auto filled = [&] {
        int cells = 0;
        for (int row = 1; row < table->rowCount(); ++row)
            for (int column = 1; column < table->columnCount(); ++column)
                cells += table->item(row, column) && !table->item(row, column)->text().isEmpty();
        return cells;
    };
    const auto shown = [&] {
        return window->readout(0)->text() == shownNumber(2.5, 2) + QStringLiteral("N")
               && window->readout(1)->text() == shownNumber(0.5, 2) + QStringLiteral("N");
    };
    const int empty = filled();
    // The weights, then the first immersion.
    for (const int point : {1, 2}) {
        ASSERT_TRUE(waitUntil([&] { return shown() && window->recordButton()->isEnabled(); }, 5000))
            << window->readout(0)->text().toStdString();
        const int before = filled();
        window->recordButton()->click();
        ASSERT_TRUE(waitUntil([&] { return filled() > before; }, 1000)) << "point " << point;
    }
    const int taken = filled();
    ASSERT_GT(taken, empty);

    const QString notice = DialogDriver::laterMessageOf([&] { pullLoggersimOut(); });
    EXPECT_TRUE(notice.contains(loggerName)) << "told: " << notice.toStdString();
    window->recordButton()->click();
    DialogDriver::deliverPosted();
    EXPECT_EQ(filled(), taken) << "a point without the logger";

    seen.status.clear();
    ASSERT_TRUE(plugLoggersimIn());
    ASSERT_TRUE(waitUntil([&] { return seen.lastStatus(deviceMac) && seen.lastStatus(deviceMac)->connectState == 2; },
                          10000));
    facade->getSensorInfo(deviceMac);
    ASSERT_TRUE(waitUntil([&] { return shown() && window->recordButton()->isEnabled(); }, 10000))
        << "no point can be taken";
    EXPECT_EQ(filled(), taken);
    window->recordButton()->click();
    EXPECT_TRUE(waitUntil([&] { return filled() > taken; }, 1000)) << "no point on the logger back";
}

// The pull of the friction trials: 1.20 N with ±0.03 N of noise from 1.5 s
// on, for 40 s.
QByteArray steadyPull()
{
    QByteArray pull;
    quint32 noise = 12345;
    for (int tenth = 0; tenth <= 400; ++tenth) {
        noise = noise * 1103515245u + 12345u;
        const double offset = (double((noise >> 8) % 6001) / 1000.0 - 3.0) / 100.0; // -0.03 ... 0.03
        const double force = tenth < 15 ? 0.0 : 1.20 + offset;
        pull += QByteArray::number(tenth / 10.0) + ' ' + QByteArray::number(force, 'f', 4) + '\n';
    }
    return pull;
}

// The photogate beside the force sensor, blocked at 2 s and 6.5 s later.
const QStringList kPullGate{"--gate", "edges:2000000,2050000,8500000,8550000"};

bool JuniorEndToEnd::openPullingLogger()
{
    return openLogger("7,97", {steadyPull()}, kPullGate);
}

template <class Window>
void JuniorEndToEnd::pullUntilTheGateStops(Window *window, const char *name)
{
    ASSERT_NE(window, nullptr);
    frictionTrials *trials = window->trials();
    ASSERT_TRUE(waitUntil([&] { return window->startToolButton()->isEnabled() && trials->gate(); }, 5000))
        << "force sensor and photogate of one logger";
    const std::string force = trials->force()->varName;
    const std::string gate = trials->gate()->varName;
    const int decimals = sensorDecimals(*trials->force());

    // The run's deliveries as the window takes them, in channel order: the
    // force readings after the first blocking edge, the mean before and
    // after the latest delivery (the automatic stop may come between the
    // window's delivery and the test's).
    bool started = false;
    bool ofRun = false;
    std::vector<int64_t> edges;
    double sum = 0.0;
    int count = 0;
    double meanBefore = qQNaN();
    double meanNow = qQNaN();
    QElapsedTimer sinceSecondEdge;
    QObject context;
    QObject::connect(facade, &Telvane::updateDataLoggerData_SIGNAL, &context,
                     [&](std::map<int32, std::vector<dataLoggerDataInfo>> batch) {
                         meanBefore = meanNow;
                         for (const auto &[channel, samples] : batch)
                             for (const dataLoggerDataInfo &s : samples) {
                                 ofRun = ofRun || (started && s.vName == force && s.pointIndex == 0);
                                 if (!ofRun)
                                     continue;
                                 if (s.vName == gate && s.valid) {
                                     edges.push_back(s.pointIndex);
                                     if (edges.size() == 2)
                                         sinceSecondEdge.start();
                                 } else if (s.vName == force && !edges.empty()) {
                                     sum += s.value;
                                     ++count;
                                 }
                             }
                         meanNow = count ? sum / count : qQNaN();
                     });
    QString written;
    qint64 writtenAfter = -1;
    QObject::connect(trials->table(), &QTableWidget::itemChanged, &context, [&](QTableWidgetItem *item) {
        if (item->row() == 0 && item->column() == 1 && written.isEmpty() && !item->text().isEmpty()) {
            written = item->text();
            writtenAfter = sinceSecondEdge.isValid() ? sinceSecondEdge.elapsed() : -1;
        }
    });

    started = true;
    window->startToolButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !written.isEmpty(); }, 20000)) << "the trial did not stop by itself";
    ASSERT_GE(edges.size(), 2u);
    EXPECT_EQ(edges[1] - edges[0], 6500000) << "edge times in µs";
    EXPECT_NEAR(double(writtenAfter), 2500.0, 600.0) << "the automatic stop 2.5 s after the second edge";
    bool number = false;
    const double cell = QLocale().toDouble(written, &number);
    ASSERT_TRUE(number) << written.toStdString();
    const double half = 0.5 * std::pow(10.0, -decimals);
    EXPECT_TRUE(std::fabs(cell - meanNow) <= half || std::fabs(cell - meanBefore) <= half)
        << written.toStdString() << " against " << meanBefore << " / " << meanNow;
    EXPECT_NEAR(cell, 1.20, 0.03);
    EXPECT_GT(count, 60);
    ASSERT_TRUE(waitUntil([&] { return window->startToolButton()->isEnabled(); }, 3000));
    EXPECT_FALSE(window->stopToolButton()->isEnabled());
    EXPECT_EQ(trials->table()->currentColumn(), 2);
    EXPECT_GT(trials->plot(0)->graph(0)->dataCount(), 60);
    checkScreenshot(window, window->screenshotButton(), QStringLiteral("junior_%1").arg(QLatin1String(name)));
    window->plotTab()->click();
    checkScreenshot(window, window->screenshotButton(), QStringLiteral("junior_%1_plot").arg(QLatin1String(name)));
    // The conditions dialog, as "设置" opens it.
    window->settingButton()->click();
    frictionConditionsDialog *dialog = window->conditionsDialog();
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, 2000));
    const QImage conditions = grabbedOnceDrawn(dialog, 20);
    EXPECT_GT(distinctColours(conditions, conditions.rect()), 20) << "the conditions dialog looks blank";
    keep(conditions, QStringLiteral("junior_%1_conditions").arg(QLatin1String(name)));
    dialog->cancelButton()->click();
}

TEST_F(JuniorEndToEnd, EarthwormIsTimedBetweenTheTwoGates)
{
    // Gate A's beam restored at 1.1 s, gate B's at 3.6 s of the collection.
    ASSERT_TRUE(openLoggersim({"--sensors", "97,97", "--gate", "edges:1000000,1100000", "--gate",
                               "edges:3500000,3600000"}));
    ASSERT_TRUE(awaitLoggerWithVariables(41, 2));
    startPreview();
    auto *window = openJunior<Exp10203::Exp10203>(10203);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->startButton()->isEnabled(); }, 5000)) << "two photogates";
    window->table()->item(2, 1)->setText(QLocale().toString(0.1));
    window->startButton()->click();
    ASSERT_TRUE(waitUntil([&] { return window->isRunning(); }, 2000));
    // The window sends nothing itself: the collection it listens to starts
    // again, and with it the gates' schedule.
    facade->stopCollect(std::string());
    ASSERT_TRUE(seen.drain(facade, deviceMac)) << "no answer after the stop";
    facade->startContinuouslyCollect({});
    ASSERT_TRUE(waitUntil([&] { return !window->isRunning(); }, 10000)) << "no run timed";
    EXPECT_EQ(window->timeLabel()->text(), QLocale().toString(2.5, 'f', 2));
    EXPECT_EQ(window->table()->item(2, 2)->text(), QLocale().toString(2.5, 'f', 2));
    EXPECT_EQ(window->table()->item(2, 3)->text(), QLocale().toString(0.1 / 2.5, 'f', 4));
    checkScreenshot(window, window->screenshotButton(), QStringLiteral("junior_10203"));
}

TEST_F(JuniorEndToEnd, MetalAndAcidRecordsThePressureAtItsInterval)
{
    // The pressure over the reaction: 100 kPa rising by 0.5 kPa/s.
    const QByteArray curveText = "0 100\n120 160\n";
    ASSERT_TRUE(openLogger("1", {curveText}));
    const auto parsed = WaveformFile::parse(curveText.toStdString());
    ASSERT_TRUE(std::holds_alternative<WaveformFile>(parsed));
    const WaveformFile &curve = std::get<WaveformFile>(parsed);
    startPreview();
    QPointer<Exp20101> window = openJunior<Exp20101>(20101);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->startButton()->isEnabled(); }, 5000));
    {
        DialogDriver driver;
        driver.press(QStringLiteral("Exp20101Message"), QStringLiteral("确定"));
        window->intervalChooser()->setCurrentText(QStringLiteral("500ms"));
        ASSERT_TRUE(waitUntil([&] { return driver.finished(); }, 5000)) << driver.report();
    }
    window->startButton()->click();
    QTableWidget *table = window->table();
    constexpr int kRows = 12; // the first 6 s
    ASSERT_TRUE(waitUntil(
        [&] {
            const QTableWidgetItem *last = table->item(kRows - 1, 1);
            return last && !last->text().isEmpty();
        },
        15000));
    window->stopButton()->click();
    ASSERT_TRUE(waitUntil([&] { return window->startButton()->isEnabled(); }, 3000));
    const int decimals = sensorDecimals(facade->getCurrentAllSensorInfo().begin()->second);
    for (int row = 0; row < kRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table->item(row, 0)->text(), shownNumber(row * 0.5, 2));
        bool number = false;
        const double shown = QLocale().toDouble(table->item(row, 1)->text(), &number);
        ASSERT_TRUE(number) << table->item(row, 1)->text().toStdString();
        EXPECT_NEAR(shown, curve.valueAt(row * 0.5), 0.5 * std::pow(10.0, -decimals) + 1e-9);
        EXPECT_EQ(table->item(row, 2)->text(), QString()) << "one metal a run";
    }
    EXPECT_GE(window->plot()->graph(0)->dataCount(), kRows);
    checkScreenshot(window, window->screenshotButton(), QStringLiteral("junior_20101"));
}

TEST_F(JuniorEndToEnd, MetalAndAcidCalibratesToATypedPressure)
{
    ASSERT_TRUE(openLogger("1", {"0 100\n"}));
    startPreview();
    QPointer<Exp20101> window = openJunior<Exp20101>(20101);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->calibrateButton()->isEnabled(); }, 5000));
    window->calibrateButton()->click();
    Exp20101CalibrationWidget *dialog = window->calibrationDialog();
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible() && dialog->readingLabel()->text() != "00.00"; }, 3000));
    EXPECT_EQ(dialog->referenceEdit()->text(), QStringLiteral("101.3"));
    dialog->calibrateButton()->click();
    ASSERT_TRUE(waitUntil([&] { return dialog->spinner()->isVisible(); }, 1000));
    ASSERT_TRUE(waitUntil([&] { return dialog->calibrateButton()->isEnabled(); }, 8000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准成功"));
    const QImage shown = dialog->grab().toImage();
    EXPECT_GT(distinctColours(shown, shown.rect()), 20) << "the dialog looks blank";
    keep(shown, QStringLiteral("junior_20101_calibration"));
    // The sensor reads the typed pressure from then on.
    const int decimals = sensorDecimals(facade->getCurrentAllSensorInfo().begin()->second);
    EXPECT_TRUE(waitUntil([&] { return window->readout()->text() == shownNumber(101.3, decimals); }, 3000))
        << window->readout()->text().toStdString();
    dialog->exitButton()->click();
    checkScreenshot(window, window->screenshotButton(), QStringLiteral("junior_20101_calibrated"));
}

// 186 drops every 0.3 s from the run's start at 62 drops a millilitre, the
// pH following the volume dripped in: a row per drop at n/62 ml, and the pH
// crosses 7 within one drop of the 2.00 ml of the equivalence (drop 124).
TEST_F(JuniorEndToEnd, AcidBaseRecordsARowPerDropAndCrossesNeutralAtTheEquivalence)
{
    constexpr int kDrops = 186;
    constexpr double kDropsPerMl = 62;
    constexpr double kDropSeconds = 0.3;
    QByteArray curve;
    for (int step = 0; step <= 1200; ++step) {
        const double seconds = step * 0.05;
        curve += QByteArray::number(seconds, 'f', 2) + ' '
                 + QByteArray::number(strongAcidPh(seconds / kDropSeconds / kDropsPerMl), 'f', 3) + '\n';
    }
    ASSERT_TRUE(openTitration(curve, {"--drops", QStringLiteral("period:300000,%1,0").arg(kDrops)}));
    startPreview();
    QPointer<Exp20301> window = openJunior<Exp20301>(20301);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->startButton()->isEnabled(); }, 8000));
    EXPECT_EQ(window->dropsEdit()->text(), QStringLiteral("62"));
    window->startButton()->click();
    QTableWidget *table = window->table();
    const auto phOf = [&](int row) {
        const QTableWidgetItem *item = table->item(row, 1);
        return item ? item->text() : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return table->rowCount() >= kDrops && !phOf(kDrops - 1).isEmpty(); }, 70000))
        << table->rowCount() << " rows; the counter received:\n" << counterCommands().toStdString();
    // The readings after the last drop add no row.
    seen.readings.clear();
    ASSERT_TRUE(waitUntil([&] { return seen.totalReadings() >= 6; }, 5000)) << "no readings after the last drop";
    EXPECT_EQ(table->rowCount(), kDrops) << "one row a drop";
    int crossing = -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        EXPECT_EQ(table->item(row, 0)->text(), shownNumber(row / kDropsPerMl, 3)) << row;
        const std::optional<double> ph = typedNumberOrNone(phOf(row));
        ASSERT_TRUE(ph.has_value()) << row;
        if (crossing < 0 && *ph >= 7)
            crossing = row;
    }
    EXPECT_NEAR(crossing / kDropsPerMl, 2.00, 1 / kDropsPerMl + 1e-9) << "pH 7 at row " << crossing;
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), kDrops);
    EXPECT_GE(window->plot()->xAxis->range().upper, (kDrops - 1) / kDropsPerMl);

    // The counter's channel was powered before the run's start.
    expectPoweredBeforeTheLastStart();
    window->stopButton()->click();
    checkScreenshot(window, window->screenshotButton(), QStringLiteral("junior_20301_titration"));
}

// Buffers of pH 4.00 and then 9.18: each recorded with its reading, the
// calibration sent and acknowledged by the pH sensor's logger.
TEST_F(JuniorEndToEnd, AcidBaseCalibratesThePhSensorAtTwoPoints)
{
    ASSERT_TRUE(openTitration("0 4.00\n12 4.00\n12.2 9.18\n", {}));
    startPreview();
    QPointer<Exp20301> window = openJunior<Exp20301>(20301);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->calibrateButton()->isEnabled(); }, 8000));
    // The counter's set-up chain restarts the curve, 2.3 s on.
    ASSERT_TRUE(waitUntil([&] { return !CommandChain::pendingWithin(window); }, 8000));
    window->calibrateButton()->click();
    Exp20101DemarcateWidget *dialog = window->calibrationDialog();
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible() && dialog->readingLabel()->text() == "4.00"; }, 5000));
    dialog->lowEdit()->setText(QStringLiteral("4.00"));
    dialog->lowRecordButton()->click();
    ASSERT_TRUE(waitUntil([&] { return dialog->readingLabel()->text() == "9.18"; }, 15000));
    dialog->highEdit()->setText(QStringLiteral("9.18"));
    dialog->highRecordButton()->click();
    EXPECT_EQ(dialog->lowRecordButton()->property("AD").toInt(), 400);
    EXPECT_EQ(dialog->highRecordButton()->property("AD").toInt(), 918);
    dialog->calibrateButton()->click();
    ASSERT_TRUE(waitUntil([&] { return dialog->spinner()->isVisible(); }, 1000));
    ASSERT_TRUE(waitUntil([&] { return dialog->exitButton()->isEnabled(); }, 8000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("标定成功"));
    EXPECT_EQ(dialog->calibrateButton()->text(), QStringLiteral("校准"));
    const QImage shown = dialog->grab().toImage();
    EXPECT_GT(distinctColours(shown, shown.rect()), 20) << "the dialog looks blank";
    keep(shown, QStringLiteral("junior_20301_calibration"));
    // The line through the two buffers is the one the sensor had: the curve,
    // started again after the calibration, reads its 4.00 again.
    EXPECT_TRUE(waitUntil([&] { return window->readout()->text() == QStringLiteral("4.00"); }, 3000))
        << window->readout()->text().toStdString();
    dialog->exitButton()->click();
    checkScreenshot(window, window->screenshotButton(), QStringLiteral("junior_20301_calibrated"));
}

TEST_F(JuniorEndToEnd, SlidingFrictionAveragesThePullFromTheGateAndStopsByItself)
{
    ASSERT_TRUE(openPullingLogger());
    startPreview();
    pullUntilTheGateStops(openJunior<Exp100204::Exp100204>(100204), "100204");
}

TEST_F(JuniorEndToEnd, PrimaryFrictionAveragesThePullFromTheGateAndStopsByItself)
{
    ASSERT_TRUE(openPullingLogger());
    startPreview();
    primarySchoolExpManagement *manager = primarySchoolExpManagement::getInstance();
    manager->setexperimentID(4206);
    manager->showExperiment();
    pullUntilTheGateStops(qobject_cast<Exp4206 *>(manager->experimentWindow()), "4206");
}

// The loggers of a run the logger pulled out ends: the sensors of the
// first logger and their curves, its further options (photogates' edges),
// the drop counter's options when a counter stands beside it, and which of
// the two is pulled out.
struct PulledOutLoggers
{
    const char *sensors;
    QList<QByteArray> curves;
    QStringList options = {};
    QStringList counter = {};
    LoggersimOnSerial::logger pulled = LoggersimOnSerial::logger::first;
};

// A window whose run the logger pulled out ends: its loggers, the manager
// that opens it, the interval chosen (none: the window's first), how many
// of its points show that a run records, and whether its runs add up (its
// table takes one run after another) or a new run starts afresh. The
// windows whose table holds a result a run (the friction trials' mean,
// which their Stop writes, the earthworm's time, which a Stop leaves
// unwritten) name how many results the table holds once the pull ended the
// run. A run timed between photogates is pulled out once a gate's beam was
// restored in it (its timing has begun).
struct PulledOutRun
{
    int id;
    bool primary;
    PulledOutLoggers loggers;
    const char *interval;
    int points;
    bool runsAddUp;
    int resultsAtLoss;
    bool pulledAfterAGate;
    QAbstractButton *(*start)(QWidget *);
    QAbstractButton *(*stop)(QWidget *);
    int (*recorded)(QWidget *);
    int (*results)(QWidget *);
    QComboBox *(*intervals)(QWidget *);
};

// The row's name: the window's id, and "_counter" where the counter is pulled out.
std::string nameOf(const PulledOutRun &row)
{
    return std::to_string(row.id) + (row.loggers.pulled == LoggersimOnSerial::logger::second ? "_counter" : "");
}

void PrintTo(const PulledOutRun &row, std::ostream *out)
{
    *out << nameOf(row);
}

// The points of a window's runs: the curve of its plot, the force curves of
// its friction trials, or the runs timed in its table (the earthworm's).
template <class Window>
int recordedPoints(QWidget *w)
{
    auto *window = static_cast<Window *>(w);
    int points = 0;
    if constexpr (requires { window->trials(); }) {
        for (int trial = 0; trial < 3; ++trial)
            for (int g = 0; g < window->trials()->plot(trial)->graphCount(); ++g)
                points += window->trials()->plot(trial)->graph(g)->dataCount();
    } else if constexpr (requires { window->plot(); }) {
        points = window->plot()->graph(0)->dataCount();
    } else {
        const QTableWidget *table = window->table();
        for (int row = 2; row < table->rowCount(); ++row)
            for (int column = 2; column <= 6; column += 2)
                points += table->item(row, column) && !table->item(row, column)->text().isEmpty();
    }
    return points;
}

// The trials' results written into the friction table.
template <class Window>
int trialResults(QWidget *w)
{
    const QTableWidget *table = static_cast<Window *>(w)->trials()->table();
    int written = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int trial = 1; trial <= 3; ++trial)
            written += table->item(row, trial) && !table->item(row, trial)->text().isEmpty();
    return written;
}

// The row of a window; `start` and `stop` give its Start and Stop.
template <class Window, auto start = &Window::startButton, auto stop = &Window::stopButton>
PulledOutRun pulledOutRun(int id, bool primary, const PulledOutLoggers &loggers, const char *interval, int points,
                          bool runsAddUp = false, int (*results)(QWidget *) = nullptr, int resultsAtLoss = 0,
                          bool pulledAfterAGate = false)
{
    return {id,
            primary,
            loggers,
            interval,
            points,
            runsAddUp,
            resultsAtLoss,
            pulledAfterAGate,
            [](QWidget *w) -> QAbstractButton * { return std::invoke(start, static_cast<Window *>(w)); },
            [](QWidget *w) -> QAbstractButton * { return std::invoke(stop, static_cast<Window *>(w)); },
            &recordedPoints<Window>,
            results,
            [](QWidget *w) -> QComboBox * {
                auto *window = static_cast<Window *>(w);
                if constexpr (requires { window->intervalChooser(); })
                    return window->intervalChooser();
                else
                    return nullptr;
            }};
}

// The earthworm's two photogates, their beams restored 2 s apart every 4 s
// (gate A at 1.1 s, gate B at 3.1 s, ...): a run lasts 2 s from the first
// restoring after its Start.
const QStringList kWormGates{"--gate", "period:4000000,100000,1000000", "--gate", "period:4000000,100000,3000000"};

// The titration's drop counter: a drop every 0.3 s from the start.
const QStringList kCounterDrops{"--drops", "period:300000,186,0"};

// One window of each base with a run: the temperature curve, the junior
// physics, the junior chemistry and the primary windows; the windows timed
// by photogates (the earthworm's gates, the friction trials' gate beside the
// force sensor, whose trial the pull cuts after the gate, so its Stop writes
// the mean) and the titration with its drop counter on a logger of its own,
// the pH sensor's logger pulled out or the counter.
const PulledOutRun kPulledOutRuns[] = {
    pulledOutRun<Exp100304>(100304, false, {"30", {"0 20\n200 120\n"}}, nullptr, 3),
    pulledOutRun<Exp100305>(100305, false, {"30", {"0 20\n200 120\n"}}, "0.1s", 20),
    pulledOutRun<Exp100208>(100208, false, {"1,1", {"0 100\n200 120\n", "0 100\n"}}, nullptr, 5),
    pulledOutRun<Exp20101>(20101, false, {"1", {"0 100\n120 160\n"}}, nullptr, 5),
    pulledOutRun<Exp5116>(5116, true, {"27", {heartbeat()}}, "5ms", 200),
    pulledOutRun<Exp10203::Exp10203>(10203, false, {"97,97", {}, kWormGates}, nullptr, 1, true,
                                     &recordedPoints<Exp10203::Exp10203>, 1, true),
    pulledOutRun<Exp100204::Exp100204, &Exp100204::Exp100204::startToolButton, &Exp100204::Exp100204::stopToolButton>(
        100204, false, {"7,97", {steadyPull()}, kPullGate}, nullptr, 35, true, &trialResults<Exp100204::Exp100204>, 1),
    pulledOutRun<Exp4206, &Exp4206::startToolButton, &Exp4206::stopToolButton>(
        4206, true, {"7,97", {steadyPull()}, kPullGate}, nullptr, 35, true, &trialResults<Exp4206>, 1),
    pulledOutRun<Exp20301>(20301, false, {"20", {"0 3\n60 11\n"}, {}, kCounterDrops}, nullptr, 10),
    pulledOutRun<Exp20301>(20301, false, {"20", {"0 3\n60 11\n"}, {}, kCounterDrops, LoggersimOnSerial::logger::second},
                           nullptr, 10),
};

// How many readings of the delivery are a photogate's beam restored (its
// own edges, not the timings derived from them).
int beamsRestored(const std::map<int32, std::vector<dataLoggerDataInfo>> &batch,
                  const std::map<int32, RealSensorInfo> &sensors)
{
    int restored = 0;
    for (const auto &[channel, samples] : batch)
        for (const dataLoggerDataInfo &reading : samples)
            for (const auto &[key, sensor] : sensors)
                restored += sensor.sensorID == 97 && !reading.valid && isReadingOf(reading, sensor);
    return restored;
}

class JuniorPulledOut : public JuniorEndToEnd, public ::testing::WithParamInterface<PulledOutRun>
{
};

// The logger pulled out during a run: within seconds the pupil is told its
// name, the run ends as its Stop ends it and keeps its points; once the
// logger is back (recognised as the program's device list asks for its
// sensors) a new run records.
TEST_P(JuniorPulledOut, DuringARunAndBackAgain)
{
    const PulledOutRun &row = GetParam();
    ASSERT_TRUE(openLogger(row.loggers.sensors, row.loggers.curves, row.loggers.options, true));
    const bool counterPulled = row.loggers.pulled == LoggersimOnSerial::logger::second;
    if (!row.loggers.counter.isEmpty()) {
        ASSERT_TRUE(openDropCounter(row.loggers.counter, facade->getCurrentAllvarNameInfo().size() + 1, counterPulled));
    }
    const std::string pulledMac = counterPulled ? counterMac : deviceMac;
    startPreview();
    QWidget *opened = nullptr;
    if (row.primary) {
        primarySchoolExpManagement *manager = primarySchoolExpManagement::getInstance();
        manager->setexperimentID(row.id);
        manager->showExperiment();
        opened = manager->experimentWindow();
    } else {
        opened = openJunior<QWidget>(row.id);
    }
    QPointer<QWidget> window = opened;
    ASSERT_NE(window, nullptr);
    QAbstractButton *start = row.start(window);
    QAbstractButton *stop = row.stop(window);
    const auto points = [&] { return row.recorded(window); };
    ASSERT_TRUE(waitUntil([&] { return start->isEnabled(); }, 8000));
    if (row.interval)
        row.intervals(window)->setCurrentText(QString::fromLatin1(row.interval));
    QString loggerName;
    QStringList staying; // the names of the loggers left in
    for (const DataLoggerInfo &logger : facade->getCurrentConnectDevice()) {
        const QString name = QString::fromStdString(logger.deviceName);
        if (logger.deviceMac == pulledMac)
            loggerName = name;
        else
            staying << name;
    }
    ASSERT_FALSE(loggerName.isEmpty());
    // Start, again as long as no run starts (100304 starts once it has a reading).
    const auto startRun = [&] {
        return waitUntil(
            [&] {
                if (!stop->isEnabled())
                    start->click();
                return stop->isEnabled();
            },
            5000);
    };
    // The photogates' beams restored, as the test hears them.
    int restorings = 0;
    QObject hearing;
    QObject::connect(facade, &Telvane::updateDataLoggerData_SIGNAL, &hearing,
                     [&](const std::map<int32, std::vector<dataLoggerDataInfo>> &batch) {
                         restorings += beamsRestored(batch, facade->getCurrentAllSensorInfo());
                     });
    ASSERT_TRUE(startRun()) << "no run";
    ASSERT_TRUE(waitUntil([&] { return points() >= row.points; }, 15000)) << points();
    // A run that ended by itself (the earthworm's, at the second gate) is
    // followed by the next, which the pull cuts short.
    if (!stop->isEnabled()) {
        ASSERT_TRUE(startRun()) << "no second run";
    }
    QCoreApplication::processEvents(); // the beams restored before the run
    const int restoredBefore = restorings;
    if (row.pulledAfterAGate) {
        ASSERT_TRUE(waitUntil([&] { return restorings > restoredBefore; }, 5000)) << "no gate passed in the run";
        ASSERT_TRUE(stop->isEnabled()) << "the run ended before the pull";
    }

    const QString notice = DialogDriver::laterMessageOf([&] { pullLoggersimOut(row.loggers.pulled); });
    EXPECT_TRUE(notice.contains(loggerName)) << notice.toStdString();
    for (const QString &left : staying)
        EXPECT_FALSE(notice.contains(left)) << notice.toStdString();
    EXPECT_TRUE(waitUntil([&] { return !stop->isEnabled(); }, 5000)) << "the run goes on";
    if (stop->isEnabled())
        stop->click(); // as the pupil would, to go on
    // What the logger sent before it went has come in once the facade told its loss.
    ASSERT_TRUE(waitUntil([&] { return seen.lastStatus(pulledMac) && seen.lastStatus(pulledMac)->connectState == 0; },
                          5000));
    const int kept = points();
    EXPECT_GE(kept, row.points);
    if (row.results) {
        EXPECT_EQ(row.results(window), row.resultsAtLoss) << "the table is not as the run's Stop leaves it";
    }

    seen.status.clear();
    ASSERT_TRUE(plugLoggersimIn(row.loggers.pulled));
    ASSERT_TRUE(waitUntil([&] { return seen.lastStatus(pulledMac) && seen.lastStatus(pulledMac)->connectState == 2; },
                          10000));
    facade->getSensorInfo(pulledMac);
    ASSERT_TRUE(waitUntil([&] { return start->isEnabled(); }, 10000)) << "no Start once the logger is back";
    EXPECT_EQ(points(), kept);
    // The run cut short holds points never saved: the pupil lets them go.
    const DiscardingUnsavedRuns pointsMayGo;
    EXPECT_TRUE(startRun()) << "no new run";
    const int least = row.runsAddUp ? kept + row.points : row.points;
    EXPECT_TRUE(waitUntil([&] { return points() >= least && points() != kept; }, 15000))
        << "a new run on the logger back draws " << points() << " points";
    if (stop->isEnabled())
        stop->click();
}

INSTANTIATE_TEST_SUITE_P(Windows, JuniorPulledOut, ::testing::ValuesIn(kPulledOutRuns),
                         [](const ::testing::TestParamInfo<PulledOutRun> &info) {
                             return nameOf(info.param);
                         });

} // namespace
