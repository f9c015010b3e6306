// The bridge models as a pupil uses them, on a virtual X screen: loggersim
// with force sensors on the real logger link, each window opened through the
// senior launcher. The suspension bridge 35009: four force sensors under the
// piers, each with a background zeroed away first; then the tower raised
// through four heights, each giving the piers known forces; every recorded
// row equals the simulated forces within half the last decimal. The
// cable-stayed bridge 35008: the cable pulls 9.80 N with the load's arm
// 20 cm, the load 0.5 kg, the deck's arm 30 cm, the deck 1 kg and the
// cable's arm 40 cm typed in: both torques about the pivot are 3.92 N·m.
#include "charts/customplotex.h"
#include "experiments/senior/custombutton35008.h"
#include "experiments/senior/displaybox35008.h"
#include "experiments/senior/displaybox35009.h"
#include "experiments/senior/exp35008.h"
#include "experiments/senior/exp35009.h"
#include "seniorwindowendtoend.h"
#include "testing/isolatedfolders.h"

#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTableWidget>
#include <QToolButton>

#include <array>
#include <cmath>
#include <functional>

namespace {

class BridgesEndToEnd : public SeniorWindowEndToEnd
{
protected:
    // loggersim with a force sensor a curve, its variables known.
    bool openForces(const std::vector<std::function<double(double)>> &curves)
    {
        QStringList ids, waveforms;
        for (size_t i = 0; i < curves.size(); ++i) {
            const QString file = folder.filePath(QStringLiteral("force%1.txt").arg(i));
            IsolatedFolders::writeFile(file, curve(60, curves[i]));
            ids << QStringLiteral("7");
            waveforms << "file:" + file;
        }
        return openLoggersim({"--sensors", ids.join(u','), "--waveform", waveforms.join(u',')}) &&
               awaitLoggerWithVariables(41, curves.size());
    }
};

TEST_F(BridgesEndToEnd, ThePierForcesOfEachTowerHeightAreRecorded)
{
    // Each start plays the curves from their beginning: the preview and the
    // zeroing's restart both see the backgrounds alone for 8 s, then the
    // tower stands at each height for 4 s.
    constexpr double kBackgroundS = 8.0, kStepS = 4.0;
    const std::array<double, 4> backgrounds = {0.30, 0.20, -0.10, 0.40}; // N
    const std::array<double, 4> heights = {10, 20, 30, 40};              // cm
    const auto pier = [](int k, int step) { return 0.50 * (k + 1) + 0.25 * step; }; // N on top of the background
    const auto stepAt = [&](double t) { return std::min<int>(int((t - kBackgroundS) / kStepS), 3); };
    std::vector<std::function<double(double)>> curves;
    for (int k = 0; k < 4; ++k)
        curves.push_back([&, k](double t) { return backgrounds[k] + (t < kBackgroundS ? 0.0 : pier(k, stepAt(t))); });
    ASSERT_TRUE(openForces(curves));
    startPreview();
    QPointer<Exp35009> window = open<Exp35009>(35009);
    ASSERT_NE(window, nullptr);
    const auto boxesRead = [&](const std::function<double(int)> &value) {
        return waitUntil([&] {
            for (int k = 0; k < 4; ++k)
                if (window->box(k)->valueEdit->text() != QLocale().toString(value(k), 'f', 2))
                    return false;
            return true;
        }, 15000);
    };
    ASSERT_TRUE(boxesRead([&](int k) { return backgrounds[k]; })) << window->box(0)->valueEdit->text().toStdString();

    ASSERT_TRUE(clickWhenEnabled(window->button(0, Exp35009::calibrateCommand)));
    ASSERT_TRUE(waitUntil([&] { return !window->button(0, Exp35009::calibrateCommand)->isEnabled(); }, 3000));
    ASSERT_TRUE(waitUntil([&] { return window->button(0, Exp35009::calibrateCommand)->isEnabled(); }, 10000));
    ASSERT_TRUE(boxesRead([](int) { return 0.0; })) << "not zeroed: " << window->box(0)->valueEdit->text().toStdString();

    QTableWidget *table = window->table(0);
    for (int step = 0; step < 4; ++step) {
        ASSERT_TRUE(boxesRead([&](int k) { return pier(k, step); })) << "no step " << step;
        window->positionField(0, step)->setText(QLocale().toString(heights[step]));
        ASSERT_TRUE(clickWhenEnabled(window->button(0, Exp35009::recordCommand)));
        ASSERT_TRUE(waitUntil([&] { return table->currentRow() == step + 1; }, 3000));
    }
    for (int step = 0; step < 4; ++step)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(QLocale().toDouble(table->item(step, 2 + k)->text()), pier(k, step), 0.005)
                << "height " << heights[step] << " sensor " << k + 1;
    ASSERT_TRUE(clickWhenEnabled(window->button(0, Exp35009::drawCommand)));
    ASSERT_TRUE(waitUntil([&] { return window->plot(0)->graph(3)->dataCount() == 4; }, 3000));
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_35009"));
    window->closeButton()->click();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }, 3000)) << "the closed window was kept";
}

TEST_F(BridgesEndToEnd, TheTorquesAboutThePivotBalance)
{
    ASSERT_TRUE(openForces({[](double) { return 9.80; }}));
    startPreview();
    QPointer<Exp35008> window = open<Exp35008>(35008);
    ASSERT_NE(window, nullptr);
    const QString pull = QLocale().toString(9.80, 'f', 2);
    ASSERT_TRUE(waitUntil([&] { return window->forceBox()->valueEdit->text() == pull; }, 15000))
        << window->forceBox()->valueEdit->text().toStdString();

    window->tab(Exp35008::torqueStudy)->click();
    window->deckArmBox()->valueEdit->setText(QLocale().toString(30));
    window->deckWeightBox()->valueEdit->setText(QLocale().toString(1));
    const std::pair<int, double> typed[] = {{Exp35008::loadArmColumn, 20}, {Exp35008::loadColumn, 0.5},
                                            {Exp35008::cableArmColumn, 40}};
    for (const auto &[column, value] : typed)
        window->field(Exp35008::torqueStudy, 0, column)->setText(QLocale().toString(value));
    ASSERT_TRUE(clickWhenEnabled(window->button(Exp35008::torqueStudy, Exp35008::recordCommand)));
    ASSERT_TRUE(clickWhenEnabled(window->button(Exp35008::torqueStudy, Exp35008::calculateCommand)));
    QTableWidget *table = window->table(Exp35008::torqueStudy);
    ASSERT_TRUE(waitUntil([&] { return !table->item(0, Exp35008::cableTorqueColumn)->text().isEmpty(); }, 3000));
    const QString torque = QLocale().toString(3.92, 'f', 2);
    EXPECT_EQ(table->item(0, Exp35008::pullColumn)->text(), pull);
    EXPECT_EQ(table->item(0, Exp35008::loadTorqueColumn)->text(), torque);
    EXPECT_EQ(table->item(0, Exp35008::cableTorqueColumn)->text(), torque);
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_35008"));
    window->closeButton()->click();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }, 3000)) << "the closed window was kept";
}

} // namespace
