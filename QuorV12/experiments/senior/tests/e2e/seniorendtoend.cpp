// The senior windows as a pupil uses them, on a virtual X screen: loggersim
// on a pseudo-terminal with the real logger link, each window opened through
// the senior launcher. Free fall 1002: a picket fence dropped from rest 5 cm
// above a photogate, one edge as each band reaches the beam and one as it
// leaves it, in g = 9.80 m/s²; the fitted g in the result table within 1 %.
// The force compositions with two ropes, 31002 (angle sensors) and 31003
// (angles typed): a 2.00 N weight first hangs from force sensor 1 alone
// ("取值"), then from ropes at 30° and 60° from the vertical (F1 1.73 N,
// F2 1.00 N); the composed F within 1 % of the weight and, in 31002, the
// theoretical rope forces within 0.01 N of the measured ones.
// The inclined plane 1013: a 2.00 N ball first hangs from force sensor 2
// ("取值"), then lies on a 30° slope (angle sensor 133), pulled by force
// sensor 1 along it (1.00 N) and held by force sensor 2 normal to it
// (1.73 N); the theoretical components equal the measured ones in the table.
// Newton's second law 1004: a cart with a 1.5 cm flag accelerating at
// m g / (M + m) through two photogates (the window's default masses); the
// acceleration in the table within 2 %. A free-fall window closed before
// sends the logger nothing during that run. Action and reaction 1005: two
// force sensors hooked together under one 0.5 Hz pull; F2 = -F1 in every
// row, also in a window opened while the logger is still being recognised
// (the program's device list beside it, the main window hidden).
// Overweight and weightlessness 1006: 0.50 kg on a force sensor in a lift
// that speeds up and slows down at 1.5 m/s²; the baseline is its weight
// and the extreme lines m(g ± a). Centripetal force 2004: an arm spun up
// from rest to 15 rad/s, F = m r ω² with m r = 0.020 kg·m, three runs; each
// run's fits give m r. The windows' own screenshots and
// the introduction page are checked and kept in $EXPERIMENT_SCREENSHOTS.
// The capacitor 31006: an RC circuit (5 V, 1 kΩ, 1000 µF) switched on as
// the run starts; the charge under five time constants of the current over
// the highest voltage in them is C within 1 %. The resistance 31013: 0.60 V
// across 0.5, 1.0 and 1.5 m of one wire driving 600, 300 and 200 mA; R per
// length and the slope of the R-L line within 1 %. The solenoid 31015: a
// background of 0.30 mT zeroed away, then the coil's current ramped up to
// 4.00 mT more during a timed run; every row of the table is the field the
// coil adds at its time. The induction 32001: a coil of N A = 1.5 m² in a
// field rising, held and falling at known rates; each span's K and E, and
// the U-K line's slope of 1.50 mV per mT/s within 1 %. The momentum theorem
// 35002: a 27.97 g, 1.9 cm ball through a photogate at 1.90 m/s, a 100 ms
// half-sine push from the force sensor, and back at 1.58 m/s; the area of
// the force curve dragged over equals the change of momentum within 1 %. The
// three-phase generator 35006: three 10 V sines 120° apart at 1 ms for 2 s;
// the effective value of each phase over a second of them within 1 % of
// 7.07 V. The enzyme activity 42005: three pH conditions, each its own
// column and curve of the simulated pressure (see its test).
#include "charts/customplotex.h"
#include "experiments/kit/testing/discardingunsavedruns.h"
#include "experiments/senior/exp1002.h"
#include "experiments/senior/exp1004.h"
#include "experiments/senior/exp1005.h"
#include "experiments/senior/exp1006.h"
#include "experiments/senior/exp1013.h"
#include "experiments/senior/exp2004.h"
#include "experiments/senior/exp31002.h"
#include "experiments/senior/exp31003.h"
#include "experiments/senior/exp31006.h"
#include "experiments/senior/exp31013.h"
#include "experiments/senior/exp31013setwidget1.h"
#include "experiments/senior/exp31015.h"
#include "experiments/senior/exp32001.h"
#include "experiments/senior/exp35002.h"
#include "experiments/senior/exp35002plot.h"
#include "experiments/senior/exp35006.h"
#include "experiments/senior/displaybox35009.h"
#include "experiments/senior/exp35009.h"
#include "experiments/senior/exp41001.h"
#include "experiments/senior/exp41005.h"
#include "experiments/senior/customconditionwidget.h"
#include "experiments/senior/exp41010.h"
#include "experiments/senior/exp42005.h"
#include "experiments/senior/ampereforcedisplaybox.h"
#include "experiments/senior/ampereforceexp.h"
#include "experiments/senior/exp60004.h"
#include "experiments/senior/hsbiologycalibrationwidget.h"
#include "experiments/senior/hscalibrationwidget1.h"
#include "experiments/senior/hsdemarcatewidget.h"
#include "experiments/senior/forcesdplot2.h"
#include "experiments/senior/seniorsecondaryexpmanagement.h"
#include "experiments/senior/seniorsecondaryfrictionexp.h"
#include "seniorwindowendtoend.h"
#include "devices/usbdevicelistview.h"
#include "shell/base/commandchain.h"
#include "shell/base/globalcontrol.h"
#include "dialogs/qradiobuttonlist.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/programtranslation.h"

#include "acquisition/sensorcalibration.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QToolTip>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QLocale>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {

constexpr double kGravity = 9.80; // m/s²

// The texts of the table's cells, row by row: a point or a result taken shows in them.
QString cellTexts(const QTableWidget *table)
{
    QString texts;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            texts += (item ? item->text() : QString()) + QLatin1Char('|');
        }
    return texts;
}

class SeniorEndToEnd : public SeniorWindowEndToEnd
{
protected:
    // loggersim with the sensors (a list of ids), channel n playing curve n
    // (a shorter list repeats its last curve), its clock `speed` times the
    // computer's, and the logger's variables known.
    bool openLogger(const char *sensors, const QList<QByteArray> &curves, size_t variables, int speed = 1)
    {
        QStringList waveforms;
        for (qsizetype i = 0; i < curves.size(); ++i) {
            const QString file = folder.filePath(QStringLiteral("curve%1.txt").arg(i));
            IsolatedFolders::writeFile(file, curves.at(i));
            waveforms << "file:" + file;
        }
        return openLoggersim({"--sensors", sensors, "--waveform", waveforms.join(','), "--speed", QString::number(speed)})
               && awaitLoggerWithVariables(41, variables);
    }
    // A run of 1005 of at least 3 s, started and stopped by its buttons: the
    // turned F2 is -F1 in every row and each row holds the pull at its time.
    void recordActionAndReaction(Exp1005 *window);
};

// The gate's edges, "edges:T1,T2,..." in µs since collection started, of a
// body falling from rest at `releaseS`: each of the `count` opaque bands
// (pitch `pitchM`, the first `firstM` below the gate, half the pitch wide)
// blocks the beam as its front reaches it and restores it as its back leaves.
QString fallingFence(double releaseS, double firstM, double pitchM, int count)
{
    QStringList times;
    const auto at = [&](double distance) {
        return QString::number(std::llround((releaseS + std::sqrt(2 * distance / kGravity)) * 1e6));
    };
    for (int band = 0; band < count; ++band) {
        const double front = firstM + band * pitchM;
        times << at(front) << at(front + pitchM / 2);
    }
    return QStringLiteral("edges:") + times.join(QLatin1Char(','));
}

TEST_F(SeniorEndToEnd, CapacitorChargeOverItsVoltageIsItsCapacitance)
{
    const double emf = 5.0, tau = 1.0; // V; s = 1 kΩ × 1000 µF
    const QString voltage = folder.filePath(QStringLiteral("voltage.txt"));
    const QString current = folder.filePath(QStringLiteral("current.txt"));
    IsolatedFolders::writeFile(voltage, curve(20, [&](double t) { return emf * (1 - std::exp(-t / tau)); }));
    IsolatedFolders::writeFile(current, curve(20, [&](double t) { return emf * std::exp(-t / tau); })); // mA
    ASSERT_TRUE(openLoggersim({"--sensors", "10,18", "--waveform", "file:" + voltage + ",file:" + current}));
    ASSERT_TRUE(awaitLoggerWithVariables(41, 2));
    QPointer<Exp31006> window = open<Exp31006>(31006);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(clickWhenEnabled(window->startToolButton())) << "not both sensors";
    QCPGraph *currentCurve = window->currentPlot()->graph(0);
    ASSERT_TRUE(waitUntil([&] { return !currentCurve->data()->isEmpty() && currentCurve->data()->constEnd()[-1].key > 5.5; },
                          15000))
        << "no current curve";
    ASSERT_TRUE(clickWhenEnabled(window->stopToolButton()));

    // Five time constants of the current, selected as a drag over them would.
    ASSERT_TRUE(clickWhenEnabled(window->selectToolButton()));
    window->currentPlot()->setSelectArea(-0.2, 5 * tau);
    ASSERT_TRUE(clickWhenEnabled(window->areaToolButton()));
    ASSERT_TRUE(clickWhenEnabled(window->calculateToolButton()));
    QTableWidget *table = window->table();
    ASSERT_TRUE(waitUntil([&] { return !table->item(0, 3)->text().isEmpty(); }, 3000)) << "no capacitance";
    const double reached = 1 - std::exp(-5.0);
    EXPECT_NEAR(shown(table, 0, 1), emf * reached, 0.01 * emf * reached);
    EXPECT_NEAR(shown(table, 0, 2), emf * tau * reached, 0.01 * emf * tau * reached); // mC
    EXPECT_NEAR(shown(table, 0, 3), 1.00, 0.01); // mF

    window->viewButton(2)->click();
    ASSERT_TRUE(clickWhenEnabled(window->pointsToolButton()));
    ASSERT_TRUE(waitUntil([&] { return window->chargePlot()->graph(0)->dataCount() == 1; }, 3000));
    window->viewButton(0)->click();
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_31006"));
    window->closeButton()->click();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }, 3000)) << "the closed window was kept";
}

TEST_F(SeniorEndToEnd, ResistanceGrowsWithTheWiresLength)
{
    const QString voltage = folder.filePath(QStringLiteral("voltage.txt"));
    const QString current = folder.filePath(QStringLiteral("current.txt"));
    IsolatedFolders::writeFile(voltage, "0 0.60\n");
    // The wire lengthened from 0.5 to 1.0 m at 4 s and to 1.5 m at 8 s.
    IsolatedFolders::writeFile(current, "0 600\n3.99 600\n4 300\n7.99 300\n8 200\n"); // mA
    ASSERT_TRUE(openLoggersim({"--sensors", "10,18", "--waveform", "file:" + voltage + ",file:" + current}));
    ASSERT_TRUE(awaitLoggerWithVariables(41, 2));
    QPointer<Exp31013> window = open<Exp31013>(31013);
    ASSERT_NE(window, nullptr);

    // The lengths 0.5 m on, 0.5 m apart, typed into the length set-up.
    ASSERT_TRUE(clickWhenEnabled(window->button(0, Exp31013::setButton)));
    Exp31013SetWidget1 *setUp = window->lengthSetUp();
    ASSERT_TRUE(waitUntil([&] { return setUp->isVisible(); }, 3000));
    setUp->startField()->setText(QLocale().toString(0.5));
    setUp->stepField()->setText(QLocale().toString(0.5));
    setUp->okToolButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !setUp->isVisible(); }, 3000));

    for (const char *amperes : {"0.600", "0.300", "0.200"}) {
        ASSERT_TRUE(waitUntil([&] { return window->currentReading()->text() == QLatin1String(amperes); }, 15000))
            << "no current of " << amperes << " A";
        const QString before = cellTexts(window->table(0));
        ASSERT_TRUE(clickWhenEnabled(window->button(0, Exp31013::acquireButton)));
        ASSERT_TRUE(waitUntil([&] { return cellTexts(window->table(0)) != before; }, 3000)) << "no point taken";
    }
    ASSERT_TRUE(clickWhenEnabled(window->button(0, Exp31013::calculateButton)));
    QTableWidget *table = window->table(0);
    ASSERT_TRUE(waitUntil([&] { return !table->item(2, 4)->text().isEmpty(); }, 3000)) << "no resistance";
    for (int row = 0; row < 3; ++row) {
        EXPECT_NEAR(shown(table, row, 1), 0.5 * (row + 1), 1e-9);
        EXPECT_NEAR(shown(table, row, 4), 1.0 * (row + 1), 0.01 * (row + 1));
    }
    ASSERT_TRUE(clickWhenEnabled(window->button(0, Exp31013::pointsButton)));
    ASSERT_TRUE(clickWhenEnabled(window->button(0, Exp31013::fitButton)));
    QCPGraph *line = window->lengthPlot()->graph(1);
    ASSERT_TRUE(waitUntil([&] { return line->dataCount() == 2; }, 3000)) << "no line";
    const QCPGraphData a = *line->data()->at(0), b = *line->data()->at(1);
    EXPECT_NEAR((b.value - a.value) / (b.key - a.key), 2.00, 0.02) << "Ω/m";
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_31013"));
    window->closeButton()->click();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }, 3000)) << "the closed window was kept";
}

TEST_F(SeniorEndToEnd, SolenoidFieldRowsFollowTheCoilsField)
{
    const double background = 0.30, coil = 4.00; // mT
    // Each start plays the curve from its beginning: the preview, the
    // zeroing's restart and the run all see the background alone for 3 s.
    const auto field = [&](double t) { return background + coil * std::clamp(t - 3.0, 0.0, 1.0); };
    ASSERT_TRUE(openLogger("3", {curve(10, field)}, 1));
    startPreview();
    QPointer<Exp31015> window = open<Exp31015>(31015);
    ASSERT_NE(window, nullptr);

    const QString shownBackground = QLocale().toString(background, 'f', 2);
    ASSERT_TRUE(waitUntil([&] { return window->reading()->text() == shownBackground; }, 5000))
        << window->reading()->text().toStdString();
    ASSERT_TRUE(clickWhenEnabled(window->zeroToolButton()));
    ASSERT_TRUE(waitUntil([&] { return !window->zeroToolButton()->isEnabled(); }, 3000));
    const QString shownZero = QLocale().toString(0.0, 'f', 2);
    ASSERT_TRUE(waitUntil([&] { return window->zeroToolButton()->isEnabled() && window->reading()->text() == shownZero; },
                          10000))
        << window->reading()->text().toStdString();

    // The shortest duration offered is two minutes: the run is cut to six
    // seconds by an entry of the test's own; it ends by itself.
    const int seconds = 6, rows = seconds * 10 + 1; // at 100 ms
    window->durationChooser()->addItem(QStringLiteral("6s"), seconds);
    window->durationChooser()->setCurrentIndex(window->durationChooser()->count() - 1);
    ASSERT_TRUE(clickWhenEnabled(window->startToolButton()));
    ASSERT_TRUE(waitUntil([&] { return window->recording(); }, 3000));
    ASSERT_TRUE(waitUntil([&] { return !window->recording(); }, (seconds + 5) * 1000)) << "the run did not end";
    QTableWidget *table = window->table();
    ASSERT_EQ(table->rowCount(), rows);
    for (int row = 0; row < rows; ++row) {
        ASSERT_NE(table->item(row, 1), nullptr) << "row " << row;
        const double t = row * 0.1;
        EXPECT_NEAR(shown(table, row, 0), t, 1e-9);
        EXPECT_NEAR(shown(table, row, 1), field(t) - background, 0.015) << "t = " << t << " s";
    }
    EXPECT_EQ(window->chart()->graph(0)->dataCount(), rows);
    ASSERT_TRUE(waitUntil([&] { return window->startToolButton()->isEnabled(); }, 3000));
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_31015"));
    window->closeButton()->click();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }, 3000)) << "the closed window was kept";
}

TEST_F(SeniorEndToEnd, InducedVoltageGrowsWithTheFieldsRateOfChange)
{
    // The field's rates in mT/s, piece by piece: rising, held, rising
    // faster, held, falling, held. The coil's E = N A K: 1.5 mV per mT/s.
    struct Piece {
        double from, to, rate;
    };
    const Piece pieces[] = {{0, 1, 0}, {1, 3, 2}, {3, 4, 0}, {4, 5, 6}, {5, 6, 0}, {6, 8, -4}, {8, 10.5, 0}};
    const double turnsArea = 1.5; // mV per mT/s
    QByteArray field = "0 0\n", voltage;
    double b = 0;
    for (const Piece &p : pieces) {
        b += p.rate * (p.to - p.from);
        field += QByteArray::number(p.to) + ' ' + QByteArray::number(b) + '\n';
        // The voltage steps within 10 ms of the piece's start.
        const double e = turnsArea * p.rate;
        voltage += QByteArray::number(p.from + (p.from > 0 ? 0.01 : 0)) + ' ' + QByteArray::number(e) + '\n' +
                   QByteArray::number(p.to) + ' ' + QByteArray::number(e) + '\n';
    }
    ASSERT_TRUE(openLogger("3,9", {field, voltage}, 2));
    QPointer<Exp32001> window = open<Exp32001>(32001);
    ASSERT_NE(window, nullptr);

    // The default run: 10 s at 50 ms, ended by itself.
    ASSERT_TRUE(clickWhenEnabled(window->startToolButton())) << "not both sensors";
    ASSERT_TRUE(waitUntil([&] { return window->recording(); }, 3000));
    ASSERT_TRUE(waitUntil([&] { return !window->recording(); }, 15000)) << "the run did not end";
    EXPECT_EQ(window->timePlot()->graph(0)->dataCount(), 201);
    EXPECT_EQ(window->timePlot()->graph(1)->dataCount(), 201);

    // A span inside each piece that changes the field, and one that holds it.
    QTableWidget *table = window->table();
    ASSERT_TRUE(clickWhenEnabled(window->selectToolButton()));
    const std::array<int, 4> spans = {1, 3, 5, 6};
    for (int n = 0; n < int(spans.size()); ++n) {
        const Piece &p = pieces[spans[n]];
        window->timePlot()->setSelectArea(p.from + 0.2, p.to - 0.2);
        ASSERT_TRUE(clickWhenEnabled(window->valueToolButton()));
        ASSERT_TRUE(waitUntil([&] { return !table->item(n, 2)->text().isEmpty(); }, 3000)) << "span " << n;
        EXPECT_NEAR(shown(table, n, 1), p.rate, 0.005) << "span " << n;
        EXPECT_NEAR(shown(table, n, 2), turnsArea * p.rate, 0.005) << "span " << n;
    }
    EXPECT_EQ(window->ratePlot()->graph(0)->dataCount(), int(spans.size()));

    window->rateTab()->click();
    ASSERT_TRUE(clickWhenEnabled(window->fitToolButton()));
    QCPGraph *line = window->ratePlot()->graph(1);
    ASSERT_TRUE(waitUntil([&] { return line->dataCount() == 2; }, 3000)) << "no line";
    const QCPGraphData from = *line->data()->at(0), to = *line->data()->at(1);
    EXPECT_NEAR((to.value - from.value) / (to.key - from.key), turnsArea, 0.01 * turnsArea) << "mV per mT/s";
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_32001_uk"));
    window->timeTab()->click();
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_32001_ut"));
    window->closeButton()->click();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }, 3000)) << "the closed window was kept";
}

TEST_F(SeniorEndToEnd, EachPhasesEffectiveValueIsItsAmplitudeOverRootTwo)
{
    // Three 10 V sines of 20 Hz, 120° apart: 50 samples a period at 1 ms.
    const double amplitude = 10, hertz = 20;
    QList<QByteArray> phases;
    for (int k = 0; k < 3; ++k)
        phases << curve(3, [&](double t) { return amplitude * std::sin(2 * M_PI * hertz * t - k * 2 * M_PI / 3); },
                        0.001);
    ASSERT_TRUE(openLogger("11,11,11", phases, 3));
    QPointer<Exp35006> window = open<Exp35006>(35006);
    ASSERT_NE(window, nullptr);
    window->intervalChooser()->setCurrentText(QStringLiteral("1ms"));
    ASSERT_EQ(window->durationChooser()->currentText(), QStringLiteral("2s"));

    // The run ends by itself with the first sample past 2 s.
    ASSERT_TRUE(clickWhenEnabled(window->startToolButton())) << "no voltage sensors";
    ASSERT_TRUE(waitUntil([&] { return window->recording(); }, 3000));
    ASSERT_TRUE(waitUntil([&] { return !window->recording(); }, 8000)) << "the run did not end";
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        QCPGraph *graph = window->chart()->graph(k);
        EXPECT_EQ(graph->dataCount(), 2001);
        // Phase k lags phase 1 by k × 120°, a third of the period each.
        EXPECT_NEAR(graph->data()->at(0)->value, amplitude * std::sin(-k * 2 * M_PI / 3), 0.011);
    }

    // One second selected on the plot, twenty whole periods within a pixel.
    ASSERT_TRUE(clickWhenEnabled(window->areaToolButton()));
    window->chart()->xAxis->setRange(0, 2);
    window->chart()->replot();
    window->chart()->setSelectArea(0.5, 1.5);
    ASSERT_TRUE(clickWhenEnabled(window->effectiveToolButton()));
    ASSERT_TRUE(waitUntil([&] { return window->resultPanel()->isVisible(); }, 3000));
    const double expected = amplitude / std::sqrt(2.0);
    for (int k = 0; k < 3; ++k) {
        const QString text = window->result(k)->text();
        ASSERT_TRUE(text.startsWith(QStringLiteral("U%1=").arg(k + 1))) << text.toStdString();
        EXPECT_NEAR(QLocale().toDouble(text.mid(3)), expected, 0.01 * expected) << text.toStdString();
    }
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_35006"));
    window->closeButton()->click();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }, 3000)) << "the closed window was kept";
}

class FreeFall : public SeniorEndToEnd, public ::testing::WithParamInterface<double>
{
};

TEST_P(FreeFall, TheFittedSlopeIsG)
{
    const double pitchCm = GetParam();
    // Seven bands: the run counts six and stops.
    ASSERT_TRUE(openLoggersim({"--sensors", "97", "--gate", fallingFence(0.5, 0.05, pitchCm / 100, 7)}));
    ASSERT_TRUE(awaitLoggerWithVariables(41, 1));
    QPointer<Exp1002> window = open<Exp1002>(1002);
    ASSERT_NE(window, nullptr);
    window->gratingChooser()->setCurrentIndex(window->gratingChooser()->findData(pitchCm));
    seen.readings.clear();
    ASSERT_TRUE(clickWhenEnabled(window->startToolButton())) << "no photogate";
    QTableWidget *speeds = window->speeds();
    ASSERT_TRUE(waitUntil([&] { return !speeds->item(1, 5)->text().isEmpty(); }, 5000)) << "five speeds";
    // The seventh band passes: its two edges come, the window's with them.
    ASSERT_TRUE(waitUntil([&] { return seen.totalReadings() >= 14; }, 5000)) << seen.totalReadings() << " edges";
    ASSERT_TRUE(seen.drain(facade, deviceMac));
    ASSERT_TRUE(clickWhenEnabled(window->stopToolButton()));
    ASSERT_TRUE(clickWhenEnabled(window->pointsButton()));
    ASSERT_TRUE(clickWhenEnabled(window->fitButton()));
    ASSERT_TRUE(waitUntil([&] { return !window->results()->item(1, 2)->text().isEmpty(); }, 3000));

    // Each speed is the fence's speed at the middle of its interval.
    const double firstTime = std::sqrt(2 * 0.05 / kGravity);
    const double secondTime = std::sqrt(2 * (0.05 + pitchCm / 100) / kGravity);
    EXPECT_NEAR(shown(speeds, 1, 1), kGravity * (firstTime + secondTime) / 2, 0.006);
    EXPECT_EQ(window->lastSpeed()->text(), speeds->item(1, 5)->text());
    EXPECT_EQ(window->chart()->graph(0)->dataCount(), 5);
    EXPECT_NEAR(shown(window->results(), 1, 1), pitchCm, 1e-9);
    EXPECT_NEAR(shown(window->results(), 1, 2), kGravity, 0.01 * kGravity);
    EXPECT_EQ(window->gValue()->text(), window->results()->item(1, 2)->text());

    const QString name = QStringLiteral("senior_1002_%1cm").arg(pitchCm * 10);
    checkScreenshot(window, window->screenshotToolButton(), name);

    checkIntroduction(window, name);
    window->closeButton()->click();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }, 3000)) << "the closed window was kept";
}

INSTANTIATE_TEST_SUITE_P(Gratings, FreeFall, ::testing::Values(2.0, 1.6),
                         [](const ::testing::TestParamInfo<double> &info) {
                             return info.param == 2.0 ? std::string("TwoCentimetres") : std::string("OnePointSixCentimetres");
                         });

// The edges of a flag `flagM` wide on a cart starting from rest at
// `releaseS` with acceleration `a`, through a gate `gateM` ahead of it.
QString passingFlag(double releaseS, double a, double gateM, double flagM)
{
    const auto at = [&](double distance) { return QString::number(std::llround((releaseS + std::sqrt(2 * distance / a)) * 1e6)); };
    return QStringLiteral("edges:%1,%2").arg(at(gateM), at(gateM + flagM));
}

// The collection commands the logger received (stop A4, start A2, interval
// A8), from command frame `from` on; and the number of frames so far.
QStringList collectionCommands(const QString &log, qsizetype from = 0)
{
    QFile file(log);
    QStringList commands;
    if (!file.open(QIODevice::ReadOnly))
        return commands;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype n = from; n < lines.size(); ++n) {
        const QString command = QString::fromLatin1(lines.at(n).left(2));
        if (command == QLatin1String("A4") || command == QLatin1String("A2") || command == QLatin1String("A8"))
            commands << command;
    }
    return commands;
}

qsizetype framesIn(const QString &log)
{
    QFile file(log);
    return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
}

TEST_F(SeniorEndToEnd, SecondLawAccelerationAfterAClosedFreeFallWindow)
{
    const double cart = 0.23, bucket = 0.0075; // kg, the window's defaults
    const double a = bucket * kGravity / (cart + bucket);
    const QString log = folder.filePath(QStringLiteral("commands.log"));
    ASSERT_TRUE(openLoggersim({"--sensors", "97,97", "--gate", passingFlag(1.5, a, 0.30, 0.015), "--gate",
                               passingFlag(1.5, a, 0.90, 0.015), "--command-log", log}));
    ASSERT_TRUE(awaitLoggerWithVariables(41, 2));

    // A free-fall window, opened and closed: its end starts collection again.
    QPointer<Exp1002> freeFall = open<Exp1002>(1002);
    ASSERT_NE(freeFall, nullptr);
    ASSERT_TRUE(waitUntil([&] { return freeFall->startToolButton()->isEnabled(); }, 5000));
    freeFall->closeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return freeFall.isNull(); }, 3000)) << "the closed window was kept";
    ASSERT_TRUE(waitUntil([&] { return collectionCommands(log).endsWith(QStringLiteral("A2")); }, 3000))
        << collectionCommands(log).join(' ').toStdString();
    const qsizetype mark = framesIn(log);

    QPointer<Exp1004> window = open<Exp1004>(1004);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(clickWhenEnabled(window->startToolButton())) << "not both photogates";
    QTableWidget *table = window->massResults();
    ASSERT_TRUE(waitUntil([&] { return !table->item(0, 0)->text().isEmpty(); }, 8000)) << "no acceleration";
    EXPECT_NEAR(shown(table, 0, 0), a, 0.02 * a);
    EXPECT_NEAR(shown(table, 0, 1), cart, 1e-9);
    EXPECT_NEAR(shown(table, 0, 2), 1 / cart, 1e-4);
    EXPECT_FALSE(window->armed()) << "the run ends with its acceleration";
    EXPECT_EQ(window->massPlot()->graph(0)->dataCount(), 1);

    // During the run the logger heard the new window's stop and start, and
    // from no one else a stop, a start or an interval.
    EXPECT_EQ(collectionCommands(log, mark), (QStringList{"A4", "A2"}));
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_1004"));
    checkIntroduction(window, QStringLiteral("senior_1004"));

    // The window's end asks for the preview interval and collection (the
    // link may send the two in either order).
    window->closeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return window.isNull(); }, 3000));
    waitUntil([&] { return collectionCommands(log, mark).size() >= 4; }, 5000);
    QStringList atEnd = collectionCommands(log, mark).mid(2);
    atEnd.sort();
    EXPECT_EQ(atEnd, (QStringList{"A2", "A8"}));
}

// The points of a graph, key to value.
std::map<double, double> pointsOf(const QCPGraph *graph)
{
    std::map<double, double> points;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        points.emplace(std::round(it->key * 10) / 10, it->value);
    return points;
}

// Two force sensors hooked together, pulled at 0.5 Hz up to 2 N: both read
// the same pull.
double pullAt(double t)
{
    return 1 - std::cos(M_PI * t);
}

void SeniorEndToEnd::recordActionAndReaction(Exp1005 *window)
{
    ASSERT_TRUE(clickWhenEnabled(window->startToolButton())) << "not two force sensors";
    QTableWidget *table = window->table();
    const auto written = [&](int row) {
        return row < table->rowCount() && table->item(row, 1) && table->item(row, 2);
    };
    ASSERT_TRUE(waitUntil([&] { return written(30); }, 8000)) << "the run wrote no 3 s";
    ASSERT_TRUE(clickWhenEnabled(window->stopToolButton()));
    ASSERT_TRUE(waitUntil([&] { return window->mirrorToolButton()->isEnabled(); }, 3000));

    int rows = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!written(row))
            continue;
        ++rows;
        SCOPED_TRACE(row);
        const double f1 = shown(table, row, 1);
        EXPECT_NEAR(shown(table, row, 2), -f1, 0.01);
        EXPECT_NEAR(shown(table, row, 0), row * 0.1, 1e-9);
        EXPECT_NEAR(f1, pullAt(row * 0.1), 0.01);
    }
    EXPECT_GE(rows, 30);
}

// The pull on both sensors: the turned F2 is -F1 in every row, each row
// holds the pull at its time, and the mirror F2' lies on F1 (one point later).
TEST_F(SeniorEndToEnd, ActionAndReactionAreEqualAndOpposite)
{
    ASSERT_TRUE(openLogger("7,7", {curve(60, pullAt)}, 2));
    startPreview();
    QPointer<Exp1005> window = open<Exp1005>(1005);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->f2Value()->text() != QLatin1String("N/A"); }, 5000))
        << "no live readings";
    ASSERT_NO_FATAL_FAILURE(recordActionAndReaction(window));

    window->mirrorToolButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !window->chart()->graph(1)->visible(); }, 3000));
    const std::map<double, double> f1 = pointsOf(window->chart()->graph(0));
    const std::map<double, double> mirrored = pointsOf(window->chart()->graph(2));
    ASSERT_GE(mirrored.size(), 30u);
    for (const auto &[key, value] : mirrored) {
        const auto before = f1.find(std::round((key - 0.1) * 10) / 10);
        if (before != f1.end()) {
            EXPECT_NEAR(value, before->second, 0.01) << key;
        }
    }
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_1005"));
}

// 1005 opened at once after the program starts, while the logger is still
// being recognised: the program's recognition (its device list, the main
// window hidden behind the experiment) stops the logger, sets the preview's
// interval, asks for its sensors and starts nothing; the window starts them,
// so F1 and F2 show the pull, and its runs record it.
TEST_F(SeniorEndToEnd, ActionAndReactionOpenedWhileTheLoggerIsRecognised)
{
    const QString file = folder.filePath(QStringLiteral("pull.txt"));
    IsolatedFolders::writeFile(file, curve(60, pullAt));
    globalControl::instance()->setMainWindowHidden(true);
    const auto mainWindowBack = qScopeGuard([] { globalControl::instance()->setMainWindowHidden(false); });
    usbDeviceListView recognition;
    QPointer<Exp1005> window = open<Exp1005>(1005);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(openLoggersim({"--sensors", "7,7", "--waveform", "file:" + file}));
    const auto reading = [](const QLabel *label) {
        bool number = false;
        const double value = QLocale().toDouble(label->text(), &number);
        return number ? std::optional<double>(value) : std::nullopt;
    };
    ASSERT_TRUE(waitUntil([&] { return reading(window->f1Value()) && reading(window->f2Value()); }, 15000))
        << "F1 " << window->f1Value()->text().toStdString() << ", F2 " << window->f2Value()->text().toStdString();
    // The live pull: within its span, and F2 its reaction.
    std::set<double> shownPulls;
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<double> f1 = reading(window->f1Value());
            const std::optional<double> f2 = reading(window->f2Value());
            if (f1 && f2 && std::abs(*f1 + *f2) <= 0.01) {
                EXPECT_GE(*f1, -0.01);
                EXPECT_LE(*f1, 2.01);
                shownPulls.insert(*f1);
            }
            return shownPulls.size() >= 3;
        },
        5000))
        << "the read-outs do not follow the pull";
    ASSERT_NO_FATAL_FAILURE(recordActionAndReaction(window));
}

// A lift at rest, speeding up upwards at 1.5 m/s² for 1 s, cruising, slowing
// down at 1.5 m/s² for 1 s, and at rest again: 0.50 kg on the force sensor
// weighs m(g + a) while speeding up and m(g - a) while slowing down; the
// acceleration sensor moving with it reads a in g.
TEST_F(SeniorEndToEnd, AMassInALiftIsOverweightAndWeightless)
{
    const double mass = 0.50, lift = 1.5;
    // The lift's acceleration at t, with 50 ms ramps between its stages.
    const auto acceleration = [lift](double t) {
        const auto stage = [](double t, double from, double to) {
            return std::clamp((t - from) / 0.05, 0.0, 1.0) - std::clamp((t - to) / 0.05, 0.0, 1.0);
        };
        return lift * (stage(t, 2, 3) - stage(t, 4, 5));
    };
    ASSERT_TRUE(openLogger("7,30,159",
                           {curve(60, [&](double t) { return mass * (kGravity + acceleration(t)); }),
                            curve(60, [](double) { return 20.0; }),
                            curve(60, [&](double t) { return acceleration(t) / kGravity; })},
                           3));
    startPreview();
    QPointer<Exp1006> window = open<Exp1006>(1006);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->force() && window->acceleration(); }, 5000));
    EXPECT_EQ(window->acceleration()->channel, 3);
    ASSERT_TRUE(clickWhenEnabled(window->startToolButton()));
    CustomPlotEx *plot = window->chart();
    const auto lastKey = [](const QCPGraph *graph) {
        return graph->data()->isEmpty() ? -1.0 : (graph->data()->constEnd() - 1)->key;
    };
    ASSERT_TRUE(waitUntil([&] { return lastKey(plot->graph(0)) >= 5.5; }, 12000)) << "the run drew no 5.5 s";
    ASSERT_TRUE(clickWhenEnabled(window->stopToolButton()));
    ASSERT_TRUE(waitUntil([&] { return window->startToolButton()->isEnabled(); }, 3000));

    const double half = 0.005; // half the shown last decimal
    EXPECT_NEAR(plot->graph(2)->data()->constBegin()->value, mass * kGravity, half) << "the baseline";
    EXPECT_NEAR(plot->graph(3)->data()->constBegin()->value, mass * (kGravity + lift), half) << "the largest force";
    EXPECT_NEAR(plot->graph(4)->data()->constBegin()->value, mass * (kGravity - lift), half) << "the smallest force";
    double highest = 0;
    for (auto it = plot->graph(1)->data()->constBegin(); it != plot->graph(1)->data()->constEnd(); ++it)
        highest = std::max(highest, it->value);
    EXPECT_NEAR(highest, lift / kGravity, 0.002) << "the acceleration in g";
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_1006"));
}

// Three runs of an arm spun up from rest to 15 rad/s in 4 s with
// F = 0.020 kg·m × ω²: each run's quadratic F-ω fit and its F-ω² line give
// the 0.020 within 1 %.
TEST_F(SeniorEndToEnd, TheCentripetalForceGrowsWithTheSquareOfOmega)
{
    const double massTimesRadius = 0.020; // kg·m
    const auto omega = [](double t) { return 15 * std::min(t / 4, 1.0); };
    ASSERT_TRUE(openLogger("7,132",
                           {curve(30, [&](double t) { return massTimesRadius * omega(t) * omega(t); }),
                            curve(30, omega)},
                           2));
    startPreview();
    QPointer<Exp2004> window = open<Exp2004>(2004);
    ASSERT_NE(window, nullptr);
    window->intervalChooser()->setCurrentIndex(1); // 100 ms
    CustomPlotEx *omegaPlot = window->plot(0);
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(clickWhenEnabled(window->startToolButton())) << "not both sensors";
        QCPGraph *points = omegaPlot->graph(run);
        const auto highest = [&] {
            double top = 0;
            for (auto it = points->data()->constBegin(); it != points->data()->constEnd(); ++it)
                top = std::max(top, it->key);
            return top;
        };
        ASSERT_TRUE(waitUntil([&] { return highest() >= 14.9; }, 10000)) << "the run never reached 15 rad/s";
        ASSERT_TRUE(clickWhenEnabled(window->stopToolButton()));
        ASSERT_TRUE(waitUntil([&] { return window->run() == run + 2; }, 3000));
        EXPECT_GE(points->dataCount(), 35);
    }
    ASSERT_TRUE(clickWhenEnabled(window->quadraticFitToolButton()));
    ASSERT_TRUE(waitUntil([&] { return omegaPlot->graph(8)->dataCount() > 0; }, 3000));
    for (int run = 0; run < 3; ++run)
        EXPECT_NEAR(omegaPlot->graph(run + 6)->property("c2").toDouble(), massTimesRadius, 0.01 * massTimesRadius)
            << "run " << run + 1;
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_2004_omega"));

    window->plotTab(1)->click();
    ASSERT_TRUE(clickWhenEnabled(window->lineFitToolButton()));
    CustomPlotEx *omega2Plot = window->plot(1);
    ASSERT_TRUE(waitUntil([&] { return omega2Plot->graph(8)->dataCount() == 2; }, 3000));
    for (int run = 0; run < 3; ++run) {
        const QCPGraph *line = omega2Plot->graph(run + 6);
        const auto first = line->data()->constBegin(), last = line->data()->constEnd() - 1;
        EXPECT_NEAR((last->value - first->value) / (last->key - first->key), massTimesRadius, 0.01 * massTimesRadius)
            << "run " << run + 1;
    }
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_2004_omega2"));
}

// Two ropes hold a weight of kWeight N at 30° (rope 1) and 60° (rope 2)
// from the vertical; before `hungAtS` the weight hangs from force sensor 1
// alone. The files of loggersim's --waveform, one a channel.
constexpr double kWeight = 2.00;

class RopeForces : public SeniorEndToEnd
{
protected:
    QString curve(const char *name, const QList<QPair<double, double>> &points)
    {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (const auto &[seconds, value] : points)
            file.write(QStringLiteral("%1 %2\n").arg(seconds).arg(value).toLatin1());
        return QStringLiteral("file:") + path;
    }
    // The force waveforms: the weight on sensor 1 alone, then on the ropes.
    QStringList forceCurves(double hungAtS)
    {
        const double f1 = kWeight * std::sin(M_PI / 3), f2 = kWeight * std::sin(M_PI / 6);
        return {curve("f1.txt", {{0, kWeight}, {hungAtS, kWeight}, {hungAtS + 0.2, f1}}),
                curve("f2.txt", {{0, 0}, {hungAtS, 0}, {hungAtS + 0.2, f2}})};
    }
    static double shownValue(const QString &text) { return QLocale().toDouble(text); }
    // Takes the weight on both pages while it hangs from sensor 1, then
    // waits for the ropes.
    void weighAndHang(ropeForceExp *window)
    {
        ASSERT_TRUE(waitUntil([&] { return window->force1Label()->text() == QLocale().toString(kWeight, 'f', 2); }, 8000))
            << window->force1Label()->text().toStdString();
        ASSERT_TRUE(clickWhenEnabled(window->takeWeightButton(ropeForceExp::page::composition)));
        window->subExperiments()->setCurrentRow(1);
        ASSERT_TRUE(clickWhenEnabled(window->takeWeightButton(ropeForceExp::page::decomposition)));
        window->subExperiments()->setCurrentRow(0);
        ASSERT_TRUE(waitUntil([&] { return window->force2Label()->text() == QLocale().toString(1.0, 'f', 2); }, 15000))
            << window->force2Label()->text().toStdString();
        // The readings that follow leave the weight taken as it is.
        seen.readings.clear();
        ASSERT_TRUE(waitUntil([&] { return seen.totalReadings() >= 6; }, 5000)) << "no readings after the weight";
        EXPECT_NEAR(shownValue(window->weightField(ropeForceExp::page::composition)->text()), kWeight, 0.005);
    }
    void checkResultant(ropeForceExp *window)
    {
        ASSERT_TRUE(clickWhenEnabled(window->computeButton(ropeForceExp::page::composition)));
        ASSERT_TRUE(waitUntil([&] { return window->resultantLabel()->text() != QStringLiteral("N/A"); }, 3000));
        EXPECT_NEAR(shownValue(window->resultantLabel()->text()), kWeight, 0.01 * kWeight);
    }
};

TEST_F(RopeForces, TwoAngleSensorsComposeAndDecomposeTheWeight)
{
    const QStringList forces = forceCurves(8);
    ASSERT_TRUE(openLoggersim({"--sensors", "7,7,91,91", "--waveform",
                               forces.join(',') + ',' + curve("a1.txt", {{0, 30}, {1, 30}}) + ',' +
                                   curve("a2.txt", {{0, 60}, {1, 60}})}));
    ASSERT_TRUE(awaitLoggerWithVariables(41, 4));
    for (const auto &[channel, sensor] : facade->getCurrentAllSensorInfo())
        qInfo() << "channel" << channel << "sensor" << sensor.sensorID << "virtual channel" << sensor.virtualChannel;
    startPreview();
    QPointer<Exp31002> window = open<Exp31002>(31002);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->ready(); }, 5000)) << "not the four sensors";
    weighAndHang(window);
    EXPECT_NEAR(shownValue(window->angle1Label()->text()), 30, 0.15);
    EXPECT_NEAR(shownValue(window->angle2Label()->text()), 60, 0.15);
    checkResultant(window);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_31002_composition"));

    window->subExperiments()->setCurrentRow(1);
    ASSERT_TRUE(clickWhenEnabled(window->computeButton(ropeForceExp::page::decomposition)));
    QTableWidget *table = window->resultTable();
    ASSERT_TRUE(waitUntil([&] { return table->item(6, 2)->text() != QStringLiteral("N/A"); }, 3000));
    EXPECT_NEAR(shown(table, 6, 2), shown(table, 2, 2), 0.01);
    EXPECT_NEAR(shown(table, 6, 4), shown(table, 2, 4), 0.01);
    EXPECT_NEAR(shown(table, 8, 2), 30, 0.15);
    EXPECT_NEAR(shown(table, 8, 4), 60, 0.15);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_31002_decomposition"));
    window->closeButton()->click();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }, 3000)) << "the closed window was kept";
}

TEST_F(RopeForces, TypedAnglesComposeTheWeight)
{
    ASSERT_TRUE(openLoggersim({"--sensors", "7,7", "--waveform", forceCurves(6).join(',')}));
    ASSERT_TRUE(awaitLoggerWithVariables(41, 2));
    startPreview();
    QPointer<Exp31003> window = open<Exp31003>(31003);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->ready(); }, 5000)) << "not the two force sensors";
    window->angle1Edit()->setText(QStringLiteral("30"));
    window->angle2Edit()->setText(QStringLiteral("60"));
    weighAndHang(window);
    checkResultant(window);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_31003"));
}

TEST_F(RopeForces, TheWeightOnTheInclinedPlaneSplitsIntoTheMeasuredForces)
{
    const double along = kWeight * std::sin(M_PI / 6), normal = kWeight * std::cos(M_PI / 6);
    const double onSlopeS = 8;
    ASSERT_TRUE(openLoggersim({"--sensors", "133,7,7", "--waveform",
                               curve("angle.txt", {{0, 30}, {1, 30}}) + ',' +
                                   curve("f1.txt", {{0, 0}, {onSlopeS, 0}, {onSlopeS + 0.2, along}}) + ',' +
                                   curve("f2.txt", {{0, kWeight}, {onSlopeS, kWeight}, {onSlopeS + 0.2, normal}})}));
    ASSERT_TRUE(awaitLoggerWithVariables(41, 3));
    startPreview();
    QPointer<exp1013> window = open<exp1013>(1013);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->ready(); }, 5000)) << "not the angle and two force sensors";
    window->subExperiments()->setCurrentRow(1);
    QTableWidget *table = window->resultTable();
    ASSERT_TRUE(waitUntil([&] { return table->item(2, 4)->text() == QLocale().toString(kWeight, 'f', 2); }, 8000))
        << table->item(2, 4)->text().toStdString();
    ASSERT_TRUE(clickWhenEnabled(window->takeWeightButton(forceCompositionExp::page::decomposition)));
    ASSERT_TRUE(waitUntil([&] { return table->item(2, 2)->text() == QLocale().toString(along, 'f', 2); }, 15000))
        << table->item(2, 2)->text().toStdString();
    seen.readings.clear();
    ASSERT_TRUE(waitUntil([&] { return seen.totalReadings() >= 6; }, 5000)) << "no readings after the weight";
    ASSERT_TRUE(clickWhenEnabled(window->computeButton(forceCompositionExp::page::decomposition)));
    ASSERT_TRUE(waitUntil([&] { return table->item(6, 2)->text() != QStringLiteral("0.00"); }, 3000));
    EXPECT_NEAR(shown(table, 6, 2), along, 0.01);
    EXPECT_NEAR(shown(table, 6, 4), normal, 0.01);
    EXPECT_NEAR(shown(table, 2, 2), along, 0.01);
    EXPECT_NEAR(shown(table, 2, 4), normal, 0.01);
    EXPECT_NEAR(shown(table, 4, 4), 30, 0.1);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_1013_decomposition"));

    window->subExperiments()->setCurrentRow(0);
    ASSERT_TRUE(clickWhenEnabled(window->computeButton(forceCompositionExp::page::composition)));
    ASSERT_TRUE(waitUntil([&] { return window->resultantLabel()->text() != QStringLiteral("N/A"); }, 3000));
    EXPECT_NEAR(shownValue(window->resultantLabel()->text()), kWeight, 0.01 * kWeight);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_1013_composition"));
}

// A ball of 27.97 g and 1.9 cm runs through the photogate at 1.90 m/s, is
// pushed back by the force sensor in a 100 ms half-sine pulse and leaves
// through the gate at 1.58 m/s: the pulse's impulse is m (v₂ + v₁).
TEST_F(SeniorEndToEnd, TheImpulseOfTheCollisionIsTheChangeOfMomentum)
{
    const double mass = 0.02797, diameter = 0.019;   // kg, m
    const double in = 1.90, out = 1.58;              // m/s
    const double contact = 1.020, pulse = 0.100;     // s after the run's start
    const double momentum = mass * (in + out);
    const double peak = momentum * M_PI / (2 * pulse); // the half-sine's area is 2 peak pulse / π
    const auto number = [](const QString &text) { return QLocale().toDouble(text); };
    const auto us = [](double s) { return QString::number(std::llround(s * 1e6)); };
    const QString gate = QStringLiteral("edges:%1,%2,%3,%4")
                             .arg(us(1.0), us(1.0 + diameter / in), us(1.130), us(1.130 + diameter / out));
    QByteArray force;
    for (int n = 0; n <= 3000; ++n) {
        const double t = n * 0.001;
        const double f = t > contact && t < contact + pulse ? peak * std::sin(M_PI * (t - contact) / pulse) : 0;
        force += QByteArray::number(t, 'f', 3) + ' ' + QByteArray::number(f, 'g', 8) + '\n';
    }
    const QString file = folder.filePath(QStringLiteral("force.txt"));
    IsolatedFolders::writeFile(file, force);
    ASSERT_TRUE(openLoggersim({"--sensors", "97,7", "--gate", gate, "--waveform", "file:" + file}));
    ASSERT_TRUE(awaitLoggerWithVariables(41, 2));
    startPreview();
    QPointer<Exp35002> window = open<Exp35002>(35002);
    ASSERT_NE(window, nullptr);

    window->massInput()->setText(QLocale().toString(27.97));
    window->diameterInput()->setText(QLocale().toString(1.9));
    ASSERT_TRUE(clickWhenEnabled(window->startToolButton())) << "not the photogate and the force sensor";
    ASSERT_TRUE(waitUntil([&] { return window->recording(); }, 3000));
    ASSERT_TRUE(waitUntil([&] { return !window->recording(); }, 5000)) << "the fourth edge did not end the run";
    EXPECT_NEAR(number(window->v1Reading()->text()), -in, 0.001);
    EXPECT_NEAR(number(window->v2Reading()->text()), out, 0.001);
    const double shownMomentum = number(window->momentumReading()->text());
    EXPECT_NEAR(shownMomentum, momentum, 0.0001);

    // The pupil drags over the pulse with the area button on.
    ASSERT_TRUE(clickWhenEnabled(window->areaToolButton()));
    ASSERT_TRUE(waitUntil([&] { return window->chart()->isSelectAreaOpen(); }, 3000));
    Exp35002Plot *plot = window->chart();
    const int y = plot->axisRect()->center().y();
    const QPoint from(int(plot->xAxis->coordToPixel(0.95)), y), to(int(plot->xAxis->coordToPixel(1.20)), y);
    QTest::mousePress(plot, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, plot->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(plot, &move);
    QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
    ASSERT_TRUE(waitUntil([&] { return !window->impulseReading()->text().isEmpty(); }, 3000)) << "no impulse";
    EXPECT_NEAR(number(window->impulseReading()->text()), shownMomentum, 0.01 * shownMomentum);
    EXPECT_TRUE(plot->markShown());
    EXPECT_NEAR(plot->markPoint().x(), contact + pulse / 2, 0.006) << "the mark at the largest force";
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_35002"));
    window->closeButton()->click();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }, 3000)) << "the closed window was kept";
}

// The chemistry windows. Reaction rate 41001: the gas of a reaction in a
// closed flask, P = 101.3 + 20 (1 - e^(-t / 30 s)) kPa, recorded at 200 ms
// for 2 min (the pressure sensor reads to 0.1 kPa, so the values are held
// within half of that); then a calibration to the standard atmosphere. The
// ionisation equilibrium 41010: the pH of acetic acid rising as ammonium
// acetate dissolves, pH = 2.88 + 1.9 (1 - e^(-t / 20 s)), at 500 ms for
// 2 min; then a two-point calibration at 4.00 and 9.18, after which the
// readings follow the new line. The logger's clock runs kChemistrySpeed
// times the computer's, so each two-minute run takes a fraction of that.
constexpr int kChemistrySpeed = 4;

double reactionPressure(double t)
{
    return 101.3 + 20 * (1 - std::exp(-t / 30));
}

double acetatePh(double t)
{
    return 2.88 + 1.9 * (1 - std::exp(-t / 20));
}

class ChemistryEndToEnd : public SeniorEndToEnd
{
protected:
    // Records the shown run's first condition until the window stops by itself.
    void recordUntilTheRunStops(tabbedRunsExperiment *window)
    {
        ASSERT_TRUE(clickWhenEnabled(window->startToolButton()));
        ASSERT_TRUE(waitUntil([&] { return window->collecting(); }, 5000));
        ASSERT_TRUE(waitUntil([&] { return !window->collecting(); }, 135000)) << "the run did not stop";
        // The stop's commands to the logger sent (a later sequence would cut them).
        ASSERT_TRUE(waitUntil([&] { return !CommandChain::pendingWithin(window); }, 5000));
    }
    // The interval chooser's entry, the question that clears the run answered yes.
    void chooseInterval(tabbedRunsExperiment *window, int index)
    {
        DialogDriver driver;
        driver.then(QStringLiteral("intervalQuestion"), [](QWidget *box) {
            auto *question = static_cast<QMessageBox *>(box);
            for (QAbstractButton *button : question->buttons()) {
                const QMessageBox::ButtonRole role = question->buttonRole(button);
                if (role == QMessageBox::YesRole || role == QMessageBox::AcceptRole)
                    button->click();
            }
        });
        window->intervalChooser()->setCurrentIndex(index);
        ASSERT_TRUE(waitUntil([&] { return driver.finished(); }, 5000)) << driver.report();
    }
    // The pressure sensor calibrated to `reference` and acknowledged, then the window closed.
    template <class Window>
    void calibrateThePressureAndClose(QPointer<Window> &window, double reference)
    {
        ASSERT_TRUE(clickWhenEnabled(window->calibrationToolButton()));
        pressureCalibrationDialog *dialog = window->calibrationWidget();
        ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, 3000));
        dialog->referenceLineEdit()->setText(QLocale().toString(reference));
        ASSERT_TRUE(clickWhenEnabled(dialog->confirmToolButton())) << "no live reading in the dialog";
        ASSERT_TRUE(waitUntil([&] { return QToolTip::text() == QStringLiteral("校准成功"); }, 10000))
            << QToolTip::text().toStdString();
        EXPECT_TRUE(dialog->exitToolButton()->isEnabled());
        dialog->exitToolButton()->click();
        window->backToolButton()->click();
        EXPECT_TRUE(waitUntil([&] { return window.isNull(); }, 3000)) << "the closed window was kept";
    }
    // The rows of the body's first condition: each the curve at its index × the interval.
    static void expectRowsFollow(QTableWidget *body, int lastIndex, double interval,
                                 const std::function<double(double)> &curve, double tolerance)
    {
        ASSERT_GE(body->rowCount(), lastIndex + 1);
        EXPECT_LE(body->rowCount(), lastIndex + 2) << "rows beyond the run";
        EXPECT_EQ(body->item(lastIndex, 0)->text(), QLocale().toString(lastIndex * interval, 'f', 2));
        for (int index = 0; index <= lastIndex; ++index) {
            const QTableWidgetItem *item = body->item(index, 1);
            ASSERT_TRUE(item && !item->text().isEmpty()) << "no reading at " << index;
            EXPECT_NEAR(QLocale().toDouble(item->text()), curve(index * interval), tolerance) << "at " << index;
        }
    }
};

TEST_F(ChemistryEndToEnd, TheReactionsPressureSpanAndItsCalibration)
{
    ASSERT_TRUE(openLogger("1", {curve(125, reactionPressure)}, 1, kChemistrySpeed));
    QPointer<Exp41001> window = open<Exp41001>(41001);
    ASSERT_NE(window, nullptr);
    startPreview();
    ASSERT_TRUE(waitUntil([&] { return window->heldSensor().has_value(); }, 5000));
    chooseInterval(window, 1);
    ASSERT_EQ(window->timeChooser()->currentText(), QStringLiteral("2min"));
    recordUntilTheRunStops(window);
    expectRowsFollow(window->bodyTable(0), 600, 0.2, reactionPressure, 0.05 + 1e-9);

    // The span from 10 to 60 s: the curve rises, so its ends are the extremes.
    ASSERT_TRUE(clickWhenEnabled(window->selectAreaToolButton()));
    CustomPlotEx *plot = window->runPlot(0);
    ASSERT_TRUE(waitUntil([&] { return plot->isSelectAreaOpen(); }, 3000));
    plot->setSelectArea(10, 60);
    window->selectAreaFinish();
    QTableWidget *results = window->resultTable(0);
    ASSERT_TRUE(results->isVisible());
    ASSERT_EQ(results->rowCount(), 2);
    const auto result = [&](int column) { return QLocale().toDouble(results->item(1, column)->text()); };
    EXPECT_NEAR(result(1), reactionPressure(60), 0.05);
    EXPECT_NEAR(result(2), reactionPressure(10), 0.05);
    EXPECT_NEAR(result(3), reactionPressure(60) - reactionPressure(10), 0.05);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_41001"));

    calibrateThePressureAndClose(window, 101.3);
}

TEST_F(ChemistryEndToEnd, APressureCalibrationTheLoggerDoesNotAcknowledgeIsNotASuccess)
{
    const QString file = folder.filePath(QStringLiteral("pressure.txt"));
    IsolatedFolders::writeFile(file, "0 101.3\n");
    ASSERT_TRUE(openLoggersim({"--sensors", "1", "--waveform", "file:" + file, "--no-calibration-acks"}));
    ASSERT_TRUE(awaitLoggerWithVariables(41, 1));
    QPointer<Exp41001> window = open<Exp41001>(41001);
    ASSERT_NE(window, nullptr);
    startPreview();
    ASSERT_TRUE(clickWhenEnabled(window->calibrationToolButton()));
    hsCalibrationWidget1 *dialog = window->calibrationWidget();
    ASSERT_TRUE(clickWhenEnabled(dialog->confirmToolButton())) << "no live reading in the dialog";
    ASSERT_TRUE(waitUntil([&] { return QToolTip::text() == sensorCalibration::unconfirmedText(); }, 10000))
        << QToolTip::text().toStdString();
    EXPECT_TRUE(dialog->confirmToolButton()->isEnabled());
}

// The chemistry windows' calibrations on the pressure sensor (0 to 700 kPa)
// and the pH sensor (0 to 14) under Chinese, English and German: a reference
// beyond the range and two buffers beyond it are refused with the range, the
// dialog stays usable, and the logger receives no calibration frame. (Two
// buffers of one value or at one reading the pH dialog refuses itself.)
TEST_F(ChemistryEndToEnd, CalibrationsTheSensorsCannotCarryAreRefusedAndNothingIsSent)
{
    const QString commandLog = folder.filePath(QStringLiteral("commands.log"));
    ASSERT_TRUE(openLoggersim({"--sensors", "1,20", "--waveform", "ramp", "--command-log", commandLog}));
    ASSERT_TRUE(awaitLoggerWithVariables(41, 2));
    const struct {
        const char *language; // null: the sources' Chinese
        QLocale locale;
        const char *pressure, *ph;
    } languages[] = {
        {nullptr, QLocale(QLocale::Chinese, QLocale::China), "校准值须在0到700kPa之间", "低端值和高端值须在0到14pH之间"},
        {"en", QLocale(QLocale::English, QLocale::UnitedKingdom), "The calibration value must lie between 0 and 700kPa",
         "The low and high values must lie between 0 and 14pH"},
        // German falls back to the English texts; its numbers are its own.
        {"en", QLocale(QLocale::German, QLocale::Germany), "The calibration value must lie between 0 and 700kPa",
         "The low and high values must lie between 0 and 14pH"},
    };
    // `check` in each language, its translation installed and its locale the program's.
    const auto inEachLanguage = [&](const std::function<void(const char *pressure, const char *ph)> &check) {
        const QLocale before;
        for (const auto &l : languages) {
            SCOPED_TRACE(l.locale.name().toStdString());
            const ProgramTranslation translation(l.language);
            ASSERT_TRUE(translation.installed());
            QLocale::setDefault(l.locale);
            check(l.pressure, l.ph);
        }
        QLocale::setDefault(before);
    };
    // The dialog's confirmation ends with the refusal shown, and gone again.
    const auto confirmIsRefused = [](calibrationDialogFrame *dialog, const char *refusal) {
        ASSERT_TRUE(clickWhenEnabled(dialog->confirmToolButton()));
        EXPECT_TRUE(waitUntil([&] { return QToolTip::text() == QString::fromUtf8(refusal); }, 5000))
            << QToolTip::text().toStdString();
        EXPECT_TRUE(dialog->confirmToolButton()->isEnabled());
        QToolTip::hideText();
        EXPECT_TRUE(waitUntil([] { return QToolTip::text().isEmpty(); }, 3000));
    };

    // The window of the id, its sensor held and its calibration dialog shown.
    const auto withItsCalibration = [&](auto *window) {
        EXPECT_NE(window, nullptr);
        startPreview();
        EXPECT_TRUE(waitUntil([&] { return window && window->heldSensor().has_value(); }, 5000));
        EXPECT_TRUE(window && clickWhenEnabled(window->calibrationToolButton()));
        EXPECT_TRUE(waitUntil([&] { return window && window->calibrationWidget()->isVisible(); }, 3000));
        return QPointer(window);
    };

    QPointer<Exp41001> reaction = withItsCalibration(open<Exp41001>(41001));
    ASSERT_NE(reaction, nullptr);
    hsCalibrationWidget1 *pressure = reaction->calibrationWidget();
    ASSERT_TRUE(waitUntil([&] { return pressure->currentValueText()->text() != "00.00"; }, 5000));
    inEachLanguage([&](const char *refusal, const char *) {
        pressure->referenceLineEdit()->setText(QLocale().toString(1013.25));
        confirmIsRefused(pressure, refusal);
    });
    pressure->exitToolButton()->click();
    reaction->backToolButton()->click();
    ASSERT_TRUE(waitUntil([&] { return reaction.isNull(); }, 3000));

    QPointer<Exp41010> acid = withItsCalibration(open<Exp41010>(41010));
    ASSERT_NE(acid, nullptr);
    hsDemarcateWidget *ph = acid->calibrationWidget();
    ASSERT_TRUE(waitUntil([&] { return ph->adValueText()->text() != "0000"; }, 5000));
    inEachLanguage([&](const char *, const char *refusal) {
        // The buffers 4 and 100 recorded at two readings; typing a buffer
        // gives up the one recorded before (the language before typed the same).
        for (QLineEdit *edit : {ph->lowLineEdit(), ph->highLineEdit()})
            edit->clear();
        ph->lowLineEdit()->setText(QStringLiteral("4"));
        ph->highLineEdit()->setText(QStringLiteral("100"));
        ASSERT_TRUE(waitUntil(
            [&] {
                return !ph->recordLowButton()->property("AD").isValid() &&
                       !ph->recordHighButton()->property("AD").isValid();
            },
            5000));
        // The dialog takes a buffer a turn after its click (a reading may
        // come in first); the high buffer is recorded once the reading shown
        // is no longer the one the low buffer took.
        const auto recorded = [](QToolButton *button) {
            button->click();
            EXPECT_TRUE(waitUntil([&] { return button->property("AD").isValid(); }, 5000));
            return button->property("AD").toLongLong();
        };
        const qlonglong lowAD = recorded(ph->recordLowButton());
        ASSERT_TRUE(waitUntil([&] { return ph->adValueText()->text().toLongLong() != lowAD; }, 10000));
        recorded(ph->recordHighButton());
        EXPECT_NE(ph->recordLowButton()->property("AD"), ph->recordHighButton()->property("AD"));
        confirmIsRefused(ph, refusal);
    });
    ph->exitToolButton()->click();

    EXPECT_FALSE(loggedCommands(commandLog, {"A2"}).isEmpty()) << "no start logged";
    EXPECT_EQ(loggedCommands(commandLog, {"A6", "A7"}), QList<QByteArray>{});
}

TEST_F(ChemistryEndToEnd, TheAcidsPhFollowsTheFileAndATwoPointCalibration)
{
    ASSERT_TRUE(openLogger("20", {curve(125, acetatePh)}, 1, kChemistrySpeed));
    QPointer<Exp41010> window = open<Exp41010>(41010);
    ASSERT_NE(window, nullptr);
    startPreview();
    ASSERT_TRUE(waitUntil([&] { return window->heldSensor().has_value(); }, 5000));
    ASSERT_EQ(window->runTabWidget()->count(), 3);
    chooseInterval(window, 2);
    recordUntilTheRunStops(window);
    expectRowsFollow(window->bodyTable(0), 240, 0.5, acetatePh, 0.005 + 1e-9);
    EXPECT_TRUE(window->runPlot(0)->graph(0)->smooth());
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_41010"));

    // The buffers: the low point at one reading, the high one at a later, other one.
    ASSERT_TRUE(clickWhenEnabled(window->calibrationToolButton()));
    hsDemarcateWidget *dialog = window->calibrationWidget();
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, 3000));
    EXPECT_EQ(dialog->lowLineEdit()->text(), QStringLiteral("4"));
    EXPECT_EQ(dialog->highLineEdit()->text(), QStringLiteral("9.18"));
    ASSERT_TRUE(clickWhenEnabled(dialog->recordLowButton())) << "no live reading in the dialog";
    // The dialog takes a buffer a turn after its click.
    ASSERT_TRUE(waitUntil([&] { return dialog->recordLowButton()->property("AD").isValid(); }, 5000));
    const int lowAD = dialog->recordLowButton()->property("AD").toInt();
    ASSERT_TRUE(waitUntil([&] { return dialog->adValueText()->text().toInt() > lowAD + 100; }, 20000))
        << "AD " << lowAD << " to " << dialog->adValueText()->text().toStdString();
    dialog->recordHighButton()->click();
    ASSERT_TRUE(waitUntil([&] { return dialog->recordHighButton()->property("AD").isValid(); }, 5000));
    const int highAD = dialog->recordHighButton()->property("AD").toInt();
    ASSERT_GT(highAD, lowAD);
    dialog->confirmToolButton()->click();
    ASSERT_TRUE(waitUntil([&] { return QToolTip::text() == QStringLiteral("标定成功"); }, 10000))
        << QToolTip::text().toStdString();

    // The readings on the new line through (lowAD, 4) and (highAD, 9.18).
    const auto onTheLine = [&] {
        const int ad = dialog->adValueText()->text().toInt();
        const double expected = 4 + (ad - lowAD) * (9.18 - 4) / (highAD - lowAD);
        return std::abs(QLocale().toDouble(window->valueText()->text()) - expected) <= 0.011;
    };
    EXPECT_TRUE(waitUntil(onTheLine, 5000)) << window->valueText()->text().toStdString() << " at AD "
                                             << dialog->adValueText()->text().toStdString();
    dialog->exitToolButton()->click();
}

// The titration: 150 drops every 0.3 s from each start at 62 drops a
// millilitre into 20 ml of 0.01 mol/L hydrochloric acid, the base 0.1 mol/L
// (equivalence at 2.00 ml, drop 124), the solution warming from 25 °C by
// 2 °C up to the equivalence. The pH crosses 7 within one drop of 2.00 ml;
// each row's temperature is the probe's of its drop.
TEST_F(ChemistryEndToEnd, TheTitrationCrossesNeutralAtTheEquivalenceAsTheSolutionWarms)
{
    constexpr int kDrops = 150;
    constexpr double kDropsPerMl = 62;
    constexpr double kDropSeconds = 0.3;
    // The base added s seconds after a start: drop n falls at (n - 1) × 0.3 s.
    const auto millilitres = [&](double s) { return (s / kDropSeconds + 1) / kDropsPerMl; };
    const auto ph = [&](double s) { return strongAcidPh(millilitres(s)); };
    const auto temperature = [&](double s) { return 25 + 2 * std::clamp(millilitres(s) / 2.00, 0.0, 1.0); };
    ASSERT_TRUE(openLogger("20,30", {curve(60, ph, 0.05), curve(60, temperature, 0.05)}, 2));
    ASSERT_TRUE(openDropCounter({"--drops", QStringLiteral("period:300000,%1,0").arg(kDrops)}, 3));
    startPreview();
    QPointer<Exp41005> window = open<Exp41005>(41005);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(clickWhenEnabled(window->startToolButton())) << "the three sensors were not found";
    QTableWidget *table = window->readingTable();
    const auto text = [&](int row, int column) {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return table->rowCount() >= kDrops && !text(kDrops - 1, 1).isEmpty(); }, 60000))
        << table->rowCount() << " rows; the counter received:\n" << counterCommands().toStdString();
    // Only a run enters rows: once it ended, none can follow the last drop's.
    window->stopToolButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !window->collecting(); }, 5000));
    EXPECT_EQ(table->rowCount(), kDrops) << "one row a drop";
    int crossing = -1;
    for (int row = 0; row < kDrops; ++row) {
        SCOPED_TRACE(row);
        const int drop = row + 1;
        EXPECT_EQ(text(row, 0), QLocale().toString(drop / kDropsPerMl, 'f', 3));
        if (crossing < 0 && QLocale().toDouble(text(row, 1)) >= 7)
            crossing = drop;
        // The probe's reading shown when the drop fell: at most a second
        // old (the readings arrive in deliveries), rounded to the shown decimal.
        const double at = row * kDropSeconds;
        const double shown = QLocale().toDouble(text(row, 2));
        EXPECT_GE(shown, temperature(at - 1) - 0.005);
        EXPECT_LE(shown, temperature(at + kDropSeconds) + 0.005);
    }
    EXPECT_NEAR(crossing / kDropsPerMl, 2.00, 1 / kDropsPerMl + 1e-9) << "pH 7 at drop " << crossing;
    EXPECT_EQ(text(kDrops - 1, 2), QLocale().toString(27.0, 'f', 2)) << "the warm solution after the equivalence";
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), kDrops);
    expectPoweredBeforeTheLastStart();
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_41005"));
}

// The enzyme activity 42005: catalase in a closed flask decomposing hydrogen
// peroxide, P = 101.3 + 12 (1 - e^(-t / 8 s)) kPa, with a pH sensor in the
// buffer at 7.00. Each of the three default conditions is recorded for a few
// seconds at 100 ms and stopped by hand; every row of its own column, and
// every point of its own curve, is the simulated pressure at the row's time
// within half the table's last decimal (0.05 kPa). The condition pop-up in
// automatic mode takes the live pH, and the pressure sensor's calibration is
// acknowledged by the logger.
double enzymePressure(double t)
{
    return 101.3 + 12 * (1 - std::exp(-t / 8));
}

TEST_F(ChemistryEndToEnd, EachPhConditionRecordsItsOwnPressureCurve)
{
    ASSERT_TRUE(openLogger("1,20", {curve(30, enzymePressure), QByteArray("0 7.00\n")}, 2));
    QPointer<Exp42005> window = open<Exp42005>(42005);
    ASSERT_NE(window, nullptr);
    // The choosers ask once the 500 ms timer the window started as it was made
    // has fired: timers fire in the order they are due, and this one, started
    // after it, is due after it even when that coarse timer is 5 % late.
    bool choosersAsk = false;
    QTimer::singleShot(525, Qt::PreciseTimer, window, [&choosersAsk] { choosersAsk = true; });
    startPreview();
    ASSERT_TRUE(waitUntil([&] { return window->heldPressureSensor() && window->heldPhSensor(); }, 5000));
    ASSERT_TRUE(waitUntil([&] { return choosersAsk; }, 5000));
    {
        DialogDriver driver;
        driver.press(QStringLiteral("biologyQuestion"), QStringLiteral("确定"));
        window->intervalChooser()->setChecked(0);
        ASSERT_TRUE(waitUntil([&] { return driver.finished(); }, 5000)) << driver.report();
    }
    window->timeChooser()->setChecked(0);

    constexpr int kRows = 30; // 3 s a condition
    QTableWidget *table = window->dataTableWidget();
    const QList<QAbstractButton *> conditions = window->conditions()->buttons();
    ASSERT_EQ(conditions.size(), 3);
    for (int condition = 0; condition < 3; ++condition) {
        SCOPED_TRACE(condition);
        conditions.at(condition)->click();
        ASSERT_TRUE(clickWhenEnabled(window->startToolButton()));
        ASSERT_TRUE(waitUntil([&] { return window->collecting(); }, 5000));
        const auto recorded = [&] {
            const QTableWidgetItem *item = table->item(kRows, condition + 1);
            return item && !item->text().isEmpty();
        };
        ASSERT_TRUE(waitUntil(recorded, 15000)) << "no rows recorded";
        ASSERT_TRUE(clickWhenEnabled(window->stopToolButton()));
        ASSERT_TRUE(waitUntil([&] { return !window->collecting(); }, 3000));
    }
    ASSERT_TRUE(waitUntil([&] { return !CommandChain::pendingWithin(window); }, 5000));
    for (int condition = 0; condition < 3; ++condition) {
        SCOPED_TRACE(condition);
        EXPECT_EQ(window->headerTableWidget()->item(1, condition + 1)->text(), conditions.at(condition)->text());
        for (int row = 0; row <= kRows; ++row) {
            const QTableWidgetItem *item = table->item(row, condition + 1);
            ASSERT_TRUE(item && !item->text().isEmpty()) << "no reading at " << row;
            EXPECT_NEAR(shown(table, row, condition + 1), enzymePressure(row * 0.1), 0.05 + 1e-9) << "at " << row;
        }
        const QCPGraph *curve = window->plotWidget()->graph(condition);
        EXPECT_EQ(curve->name(), conditions.at(condition)->text());
        ASSERT_GE(curve->dataCount(), kRows + 1);
        for (auto point = curve->data()->constBegin(); point != curve->data()->constEnd(); ++point)
            EXPECT_NEAR(point->value, enzymePressure(point->key), 0.05 + 1e-9) << "at " << point->key << " s";
    }
    window->tableButtonClicked();
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_42005_table"));
    window->plotButtonClicked();
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_42005"));

    // A new condition measured by the pH sensor.
    ASSERT_TRUE(clickWhenEnabled(window->addToolButton()));
    CustomConditionWidget *popup = window->conditionPopup();
    ASSERT_TRUE(waitUntil([&] { return popup->isVisible(); }, 3000));
    popup->autoButton->click();
    ASSERT_TRUE(waitUntil([&] { return popup->valueEdit->text() == QLocale().toString(7.0, 'f', 2); }, 5000))
        << popup->valueEdit->text().toStdString();
    popup->okButton->click();
    ASSERT_TRUE(waitUntil([&] { return window->conditions()->buttons().size() == 4; }, 3000));
    EXPECT_EQ(window->conditions()->buttons().last()->text(), QStringLiteral("pH=") + QLocale().toString(7.0, 'f', 2));

    calibrateThePressureAndClose(window, 113.3);
}

} // namespace

namespace {

using seniorSecondaryFriction::seniorSecondaryFrictionExp;

// The friction window's trial on the run shown, from Start until the plot
// has reached `untilS`, then Stop; false when it did not get there.
bool frictionTrial(seniorSecondaryFrictionExp *window, int run, double untilS)
{
    const seniorSecondaryFrictionExp::runButtons &buttons = window->buttonsOf(run);
    if (!waitUntil([&] { return buttons.start->isEnabled() && !window->recording(); }, 5000))
        return false;
    buttons.start->click();
    // Stop on at the click, recording once the plot is cleared and the logger restarted.
    if (!waitUntil([&] { return buttons.stop->isEnabled() && window->recording(); }, 3000))
        return false;
    const QCPGraph *graph = window->plotOf(run)->graph(0);
    const auto lastKey = [graph] { return graph->data()->isEmpty() ? -1.0 : (graph->data()->constEnd() - 1)->key; };
    if (!waitUntil([&] { return lastKey() >= untilS; }, int(untilS * 1000) + 8000))
        return false;
    buttons.stop->click();
    return waitUntil([&] { return buttons.selectArea->isEnabled() && !window->recording(); }, 3000);
}

// "缩放" (zoom) over the keys as a drag would select them, then "取平均值".
void averageOver(seniorSecondaryFrictionExp *window, int run, double fromS, double toS)
{
    const seniorSecondaryFrictionExp::runButtons &buttons = window->buttonsOf(run);
    buttons.selectArea->click();
    waitUntil([&] { return buttons.average->isEnabled(); }, 3000);
    window->plotOf(run)->setSelectArea(fromS, toS);
    const QString before = cellTexts(window->tableOf(run));
    buttons.average->click();
    waitUntil([&] { return cellTexts(window->tableOf(run)) != before; }, 3000);
}

} // namespace

// A pull on a cart that rises steadily to the largest static friction,
// 2.00 N from 1.0 s to 1.3 s, breaks loose and slides on at 1.50 N ± 0.02 N:
// Fmax is the peak, and the mean of the selected sliding stretch is the mean
// of the readings delivered in it, within half the last decimal.
TEST_F(SeniorEndToEnd, FrictionFmaxAndTheSlidingMeanOfAPull)
{
    const auto pull = [](double t) {
        if (t <= 1.0)
            return 2.0 * t;
        if (t <= 1.3)
            return 2.0;
        if (t < 1.4)
            return 2.0 - 5.0 * (t - 1.3);
        return 1.50 + 0.02 * std::sin(2 * M_PI * t);
    };
    ASSERT_TRUE(openLogger("7", {curve(60, pull)}, 1));
    startPreview();
    QPointer<seniorSecondaryFrictionExp> window = open<seniorSecondaryFrictionExp>(1012);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->forceValue()->text() != QLatin1String("N/A"); }, 5000))
        << "no live readings";
    ASSERT_TRUE(frictionTrial(window, 1, 6.0));
    const double half = 0.005;
    EXPECT_NEAR(shown(window->tableOf(1), 1, 0), 2.00, half) << "Fmax";
    const double maxKey = window->plotOf(1)->property("MaxKey").toDouble();
    EXPECT_TRUE(maxKey >= 1.0 && maxKey <= 1.3 + 0.021) << maxKey;

    averageOver(window, 1, 2.0, 5.0);
    double sum = 0;
    int count = 0;
    for (const auto &[key, value] : pointsOf(window->plotOf(1)->graph(0)))
        if (key >= 2.0 && key <= 5.0) {
            sum += value;
            ++count;
        }
    ASSERT_GT(count, 25);
    EXPECT_NEAR(shown(window->tableOf(1), 1, 1), sum / count, half) << "the sliding friction";
    EXPECT_NEAR(sum / count, 1.50, 0.02);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_1012"));
}

// Friction against normal force: a cart of 200, 400 and 600 g pulled across
// one board slides at 0.30 × its normal force m × 9.8 m/s². loggersim plays
// one curve for every trial, so the curve holds the three sliding stretches
// one after another and trial k selects the k-th; the fit window's line has
// the slope 0.30 within 1 %.
TEST_F(SeniorEndToEnd, FrictionGrowsWithTheNormalForce)
{
    const double mu = 0.30;
    const double masses[] = {200, 400, 600}; // g
    const auto friction = [&](int k) { return mu * masses[k] * 0.0098; };
    const auto pull = [&](double t) {
        const int k = std::min(int(t / 2.0), 2);
        const double into = t - 2.0 * k;
        const double before = k == 0 ? 0.0 : friction(k - 1);
        return into < 0.4 ? before + (friction(k) - before) * into / 0.4 : friction(k);
    };
    ASSERT_TRUE(openLogger("7", {curve(60, pull)}, 1));
    startPreview();
    QPointer<seniorSecondaryFrictionExp> window = open<seniorSecondaryFrictionExp>(1012);
    ASSERT_NE(window, nullptr);
    window->runListWidget()->setCurrentCell(2, 0);
    ASSERT_TRUE(waitUntil([&] { return window->plotOf(2)->isVisible(); }, 3000));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(masses[k]);
        window->massEditOf(2)->setText(QLocale().toString(masses[k]));
        ASSERT_TRUE(frictionTrial(window, 2, 6.0));
        averageOver(window, 2, 2.0 * k + 0.6, 2.0 * k + 1.8);
        EXPECT_NEAR(shown(window->tableOf(2), k + 1, 1), masses[k] * 0.0098, 0.005);
        EXPECT_NEAR(shown(window->tableOf(2), k + 1, 2), friction(k), 0.005 + 0.005);
    }
    ASSERT_TRUE(waitUntil([&] { return window->fitButton()->isEnabled(); }, 3000));
    window->fitButton()->click();
    QWidget *fit = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frictionFitWindow") && w->isVisible())
                fit = w;
        return fit != nullptr;
    }, 3000));
    const QCPGraph *line = fit->findChild<CustomPlotEx *>()->graph(2);
    ASSERT_EQ(line->dataCount(), 2);
    const auto first = line->data()->constBegin();
    const auto last = first + 1;
    EXPECT_NEAR((last->value - first->value) / (last->key - first->key), mu, 0.01 * mu);
    const QImage picture = grabbedOnceDrawn(fit, 20);
    EXPECT_GT(distinctColours(picture, picture.rect()), 20) << "the fit window looks blank";
    keep(picture, QStringLiteral("senior_1012_fit"));
    fit->close();
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_1012_pressure"));
}

namespace {

// A window whose logger is pulled out during a run: the logger's sensors
// (channel n plays curve n, a shorter list repeats its last one) at its
// clock's speed, the run's Start and Stop, the points the window holds of
// its runs, how many a run records before the logger goes, and whether a
// drop counter stays beside the logger.
struct pulledOutCase
{
    const char *name;
    int id;
    const char *sensors;
    QList<std::function<double(double)>> curves;
    int speed;
    std::function<QAbstractButton *(QWidget *)> start, stop;
    std::function<int(QWidget *)> points;
    int enough;
    bool dropCounter = false;
};

template <class Window>
QAbstractButton *startOf(QWidget *window)
{
    return static_cast<Window *>(window)->startToolButton();
}
template <class Window>
QAbstractButton *stopOf(QWidget *window)
{
    return static_cast<Window *>(window)->stopToolButton();
}
// The cells of a table's column that hold a reading.
int filled(const QTableWidget *table, int column)
{
    int cells = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, column);
        cells += item && !item->text().isEmpty() ? 1 : 0;
    }
    return cells;
}

const pulledOutCase kPulledOut[] = {
    {"LoggerPulledOutOf1005", 1005, "7,7", {pullAt}, 1, startOf<Exp1005>, stopOf<Exp1005>,
     [](QWidget *window) { return std::min(filled(static_cast<Exp1005 *>(window)->table(), 1),
                                           filled(static_cast<Exp1005 *>(window)->table(), 2)); },
     20},
    // Each trial has its own Start and Stop: the first one's.
    {"LoggerPulledOutOf1012", 1012, "7", {pullAt}, 1,
     [](QWidget *window) -> QAbstractButton * { return static_cast<seniorSecondaryFrictionExp *>(window)->buttonsOf(1).start; },
     [](QWidget *window) -> QAbstractButton * { return static_cast<seniorSecondaryFrictionExp *>(window)->buttonsOf(1).stop; },
     [](QWidget *window) { return static_cast<seniorSecondaryFrictionExp *>(window)->plotOf(1)->graph(0)->dataCount(); },
     20},
    // The rotation windows' base: a turntable turning 30° a second.
    {"LoggerPulledOutOf60004", 60004, "113", {[](double t) { return 30 * t; }}, 1, startOf<Exp60004>, stopOf<Exp60004>,
     [](QWidget *window) { return static_cast<Exp60004 *>(window)->chart()->graph(0)->dataCount(); }, 20},
    // The tabbed runs' base: the shown run's first condition, a sample a second.
    {"LoggerPulledOutOf41001", 41001, "1", {reactionPressure}, kChemistrySpeed, startOf<Exp41001>, stopOf<Exp41001>,
     [](QWidget *window) { return filled(static_cast<Exp41001 *>(window)->bodyTable(0), 1); }, 6},
    // The first pH condition's curve, a sample a second.
    {"LoggerPulledOutOf42005", 42005, "1,20", {enzymePressure, [](double) { return 7.0; }}, kChemistrySpeed,
     startOf<Exp42005>, stopOf<Exp42005>,
     [](QWidget *window) { return static_cast<Exp42005 *>(window)->plotWidget()->graph(0)->dataCount(); }, 6},
    // A point a drop of the counter, which stays: the pH logger goes.
    {"LoggerPulledOutOf41005", 41005, "20,30", {[](double t) { return 3 + t / 10; }, [](double) { return 25.0; }}, 1,
     startOf<Exp41005>, stopOf<Exp41005>,
     [](QWidget *window) { return static_cast<Exp41005 *>(window)->plot()->graph(0)->dataCount(); }, 6, true},
};

// loggersim on a port that stays the same, pulled out and plugged in again.
class PulledOutLogger : public SeniorEndToEnd
{
protected:
    // The logger with the sensors (a list of ids), channel n playing curve n
    // (a shorter list repeats its last one), its clock `speed` times the
    // computer's; true once the facade knows its variables. loggerName is
    // its name, as the notice names it.
    bool plugInLogger(const char *sensors, const QList<std::function<double(double)>> &curves, int speed)
    {
        QStringList waveforms;
        for (qsizetype n = 0; n < curves.size(); ++n) {
            const QString file = folder.filePath(QStringLiteral("curve%1.txt").arg(n));
            IsolatedFolders::writeFile(file, curve(130, curves.at(n)));
            waveforms << "file:" + file;
        }
        channels = int(QString::fromLatin1(sensors).count(QLatin1Char(',')) + 1);
        while (waveforms.size() < channels)
            waveforms << waveforms.constLast();
        if (!startPluggableLoggersim(
                {"--sensors", sensors, "--waveform", waveforms.join(','), "--speed", QString::number(speed)})
            || !openFacade(pluggedPath) || !awaitLoggerWithVariables(41, size_t(channels)))
            return false;
        loggerName = QString::fromStdString(facade->getCurrentConnectDevice().front().deviceName);
        return true;
    }
    // The logger plugged in again and recognised, its sensors asked for as
    // the program's device list asks.
    bool bringTheLoggerBack()
    {
        seen.status.clear();
        if (!plugLoggersimIn()
            || !waitUntil([&] { return seen.lastStatus(deviceMac) && seen.lastStatus(deviceMac)->connectState == 2; },
                          10000))
            return false;
        facade->getSensorInfo(deviceMac);
        return true;
    }

    QString loggerName;
    int channels = 0;
};

class LoggerLoss : public PulledOutLogger, public ::testing::WithParamInterface<pulledOutCase>
{
protected:
    // The case's logger plugged in (and its drop counter beside it), the
    // preview running and the case's window opened by the launcher, with its
    // Start and Stop; false when one of them failed.
    bool openCase(const pulledOutCase &c)
    {
        if (!plugInLogger(c.sensors, c.curves, c.speed))
            return false;
        if (c.dropCounter && !openDropCounter({"--drops", "period:300000,1000,0"}, size_t(channels) + 1))
            return false;
        startPreview();
        window = open<QWidget>(c.id);
        if (!window)
            return false;
        start = c.start(window);
        stop = c.stop(window);
        return true;
    }

    QPointer<QWidget> window;
    QAbstractButton *start = nullptr;
    QAbstractButton *stop = nullptr;
};

// The logger pulled out during a window's run: within seconds the pupil is
// told its name, the run ends as its Stop ends it and keeps its points; once
// the logger is back (recognised as the program's device list asks for its
// sensors) a new run records.
TEST_P(LoggerLoss, ARunEndsWithItsPointsAndANewRunRecordsOnceTheLoggerIsBack)
{
    const pulledOutCase &c = GetParam();
    ASSERT_TRUE(openCase(c));
    ASSERT_TRUE(clickWhenEnabled(start));
    ASSERT_TRUE(waitUntil([&] { return stop->isEnabled(); }, 5000)) << "no run";
    ASSERT_TRUE(waitUntil([&] { return c.points(window) >= c.enough; }, 15000)) << c.points(window);

    const QString notice = DialogDriver::laterMessageOf([&] { pullLoggersimOut(); });
    EXPECT_TRUE(notice.contains(loggerName)) << "told: " << notice.toStdString();
    EXPECT_TRUE(waitUntil([&] { return !stop->isEnabled(); }, 5000)) << "the run goes on";
    if (stop->isEnabled())
        stop->click(); // as the pupil would, to go on
    // What the logger sent before it went has come in once the facade told
    // its loss; the logger's next status, once it is back, comes after any
    // point the ended run could still take.
    ASSERT_TRUE(waitUntil([&] { return seen.lastStatus(deviceMac) && seen.lastStatus(deviceMac)->connectState == 0; },
                          5000));
    const int kept = c.points(window);
    EXPECT_GE(kept, c.enough);

    ASSERT_TRUE(bringTheLoggerBack());
    ASSERT_TRUE(waitUntil([&] { return start->isEnabled(); }, 10000));
    EXPECT_EQ(c.points(window), kept);
    // The run cut short holds points never saved: the pupil lets them go.
    const DiscardingUnsavedRuns pointsMayGo;
    start->click();
    EXPECT_TRUE(waitUntil([&] { return stop->isEnabled(); }, 5000)) << "no new run";
    EXPECT_TRUE(waitUntil([&] { return c.points(window) >= c.enough && c.points(window) != kept; }, 15000))
        << "a new run on the logger back holds " << c.points(window) << " points";
    ASSERT_TRUE(clickWhenEnabled(stop));
}

INSTANTIATE_TEST_SUITE_P(PulledOut, LoggerLoss, ::testing::ValuesIn(kPulledOut),
                         [](const ::testing::TestParamInfo<pulledOutCase> &info) { return std::string(info.param.name); });

using EarlyStop = LoggerLoss;

// Stop pressed at once after Start, before the window's loggers start for
// the run (about a second later): the run ends there and stays ended, once
// every command the window sent has run; a new run then records.
TEST_P(EarlyStop, AStopBeforeTheLoggersStartStaysAStopAndANewRunRecords)
{
    const pulledOutCase &c = GetParam();
    ASSERT_TRUE(openCase(c));
    ASSERT_TRUE(clickWhenEnabled(start));
    ASSERT_TRUE(waitUntil([&] { return !start->isEnabled(); }, 5000)) << "Start not taken";
    // Start pressed, the loggers not yet started for the run.
    ASSERT_TRUE(CommandChain::pendingWithin(window));
    EXPECT_TRUE(stop->isEnabled()) << "Stop is offered from the press";
    stop->click();
    EXPECT_TRUE(waitUntil([&] { return start->isEnabled() && !CommandChain::pendingWithin(window); }, 5000))
        << "the run goes on";
    const size_t streamed = seen.readings[1].size();
    EXPECT_TRUE(waitUntil([&] { return seen.readings[1].size() >= streamed + 5; }, 10000)) << "no live readings";
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_EQ(c.points(window), 0) << "recorded after its Stop";

    // Points recorded against the Stop would be unsaved: they may go.
    const DiscardingUnsavedRuns pointsMayGo;
    ASSERT_TRUE(clickWhenEnabled(start));
    EXPECT_TRUE(waitUntil([&] { return c.points(window) >= c.enough; }, 15000)) << "a new run holds " << c.points(window);
    ASSERT_TRUE(clickWhenEnabled(stop));
}

// The windows whose loggers started for a run a second after its Start.
std::vector<pulledOutCase> startedLate()
{
    std::vector<pulledOutCase> cases;
    for (const pulledOutCase &c : kPulledOut)
        if (c.id == 60004 || c.id == 41001 || c.id == 42005 || c.id == 41005)
            cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(PulledOut, EarlyStop, ::testing::ValuesIn(startedLate()),
                         [](const ::testing::TestParamInfo<pulledOutCase> &info) {
                             return std::string(info.param.name).replace(0, 17, "EarlyStopOf");
                         });

using AmpereForce::AmpereForceExp;

// A window that takes its readings a point at a time, its logger pulled out
// between two points: the logger's sensors and curves as above, the button
// that takes a point, the points the window holds, and whether it shows a
// reading of each sensor (a point takes them).
struct pulledOutBetweenPointsCase
{
    const char *name;
    int id;
    const char *sensors;
    QList<std::function<double(double)>> curves;
    std::function<QAbstractButton *(QWidget *)> take;
    std::function<int(QWidget *)> points;
    std::function<bool(QWidget *)> readings;
};

// Whether the texts are numbers.
bool numbers(std::initializer_list<QString> texts)
{
    return std::all_of(texts.begin(), texts.end(), [](const QString &text) {
        bool number = false;
        QLocale().toDouble(text, &number);
        return number;
    });
}

const pulledOutBetweenPointsCase kPulledOutBetweenPoints[] = {
    // 0.60 V across the wire, 600 mA through it.
    {"LoggerPulledOutOf31013", 31013, "10,18", {[](double) { return 0.60; }, [](double) { return 600.0; }},
     [](QWidget *window) -> QAbstractButton * { return static_cast<Exp31013 *>(window)->button(0, Exp31013::acquireButton); },
     [](QWidget *window) { return filled(static_cast<Exp31013 *>(window)->table(0), 1); },
     [](QWidget *window) {
         const auto *resistance = static_cast<Exp31013 *>(window);
         return numbers({resistance->voltageReading()->text(), resistance->currentReading()->text()});
     }},
    // 0.10 T, 2.00 A and 0.20 N on the F-I study.
    {"LoggerPulledOutOf31020", 31020, "3,19,7",
     {[](double) { return 100.0; }, [](double) { return 2.0; }, [](double) { return 0.2; }},
     [](QWidget *window) -> QAbstractButton * {
         return static_cast<AmpereForceExp *>(window)->button(AmpereForceExp::currentStudy, AmpereForceExp::recordCommand);
     },
     [](QWidget *window) {
         return filled(static_cast<AmpereForceExp *>(window)->table(AmpereForceExp::currentStudy), 1);
     },
     [](QWidget *window) {
         const auto *force = static_cast<AmpereForceExp *>(window);
         return numbers({force->currentBox()->valueEdit->text(), force->forceBox()->valueEdit->text()});
     }},
    // The suspension bridge's four piers, 0.50 N each.
    {"LoggerPulledOutOf35009", 35009, "7,7,7,7", {[](double) { return 0.5; }},
     [](QWidget *window) -> QAbstractButton * { return static_cast<Exp35009 *>(window)->button(0, Exp35009::recordCommand); },
     [](QWidget *window) { return filled(static_cast<Exp35009 *>(window)->table(0), 2); },
     [](QWidget *window) {
         const auto *bridge = static_cast<Exp35009 *>(window);
         for (int k = 0; k < Exp35009::kSensors; ++k)
             if (!numbers({bridge->box(k)->valueEdit->text()}))
                 return false;
         return true;
     }},
};

class LoggerLossBetweenPoints : public PulledOutLogger,
                                public ::testing::WithParamInterface<pulledOutBetweenPointsCase>
{
};

// The logger pulled out after two points: within seconds the pupil is told
// its name, a point asked for is not taken and the two stay; once the logger
// is back a point is taken again.
TEST_P(LoggerLossBetweenPoints, ThePointsStayAndAPointIsTakenOnceTheLoggerIsBack)
{
    const pulledOutBetweenPointsCase &c = GetParam();
    ASSERT_TRUE(plugInLogger(c.sensors, c.curves, 1));
    startPreview();
    QPointer<QWidget> window = open<QWidget>(c.id);
    ASSERT_NE(window, nullptr);
    QAbstractButton *take = c.take(window);
    for (int point = 1; point <= 2; ++point) {
        ASSERT_TRUE(waitUntil([&] { return c.readings(window); }, 5000)) << "no readings";
        ASSERT_TRUE(clickWhenEnabled(take));
        ASSERT_TRUE(waitUntil([&] { return c.points(window) == point; }, 3000)) << c.points(window);
    }

    const QString notice = DialogDriver::laterMessageOf([&] { pullLoggersimOut(); });
    EXPECT_TRUE(notice.contains(loggerName)) << "told: " << notice.toStdString();
    take->click();
    DialogDriver::deliverPosted();
    EXPECT_EQ(c.points(window), 2) << "a point without the logger";

    ASSERT_TRUE(bringTheLoggerBack());
    ASSERT_TRUE(waitUntil([&] { return take->isEnabled() && c.readings(window); }, 10000)) << "no point can be taken";
    take->click();
    EXPECT_TRUE(waitUntil([&] { return c.points(window) == 3; }, 3000))
        << "a point on the logger back: " << c.points(window) << " points";
}

INSTANTIATE_TEST_SUITE_P(PulledOut, LoggerLossBetweenPoints, ::testing::ValuesIn(kPulledOutBetweenPoints),
                         [](const ::testing::TestParamInfo<pulledOutBetweenPointsCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
