// The Ampère force window 31020 as a pupil uses it, on a virtual X screen:
// loggersim with a field sensor (3), a current sensor (19) and a force
// sensor (7) on one logger, the window opened through the senior launcher.
// A coil of n = 200 turns with L = 0.05 m across a field of 50.0 mT feels
// F = n B I L while the current steps through 0.5, 1.0, 1.5 and 2.0 A; the
// pupil sets the coil up, records a row at each step on the F-I page and on
// the formula page, fits the F-I line and computes the formula's force. The
// slope is n B L = 0.500 N/A within 1 %, each computed force the measured
// one within 1 %.
#include "charts/customplotex.h"
#include "experiments/senior/ampereforcecustombutton.h"
#include "experiments/senior/ampereforcedisplaybox.h"
#include "experiments/senior/ampereforceexp.h"
#include "experiments/senior/ampereforcesetwidget.h"
#include "experiments/senior/ampereforcesummarytable.h"
#include "seniorwindowendtoend.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>
#include <functional>

namespace {

using AmpereForce::AmpereForceExp;
using T = AmpereForce::TDMSummaryTableWgt;

constexpr int kTurns = 200;
constexpr double kField = 50.0;  // mT
constexpr double kLength = 0.05; // m
constexpr double kStepS = 4.0;   // s at each current
const double kCurrents[] = {0.5, 1.0, 1.5, 2.0}; // A

double currentAt(double t)
{
    return kCurrents[std::min<int>(int(t / kStepS), int(std::size(kCurrents)) - 1)];
}

double forceOf(double amperes)
{
    return kTurns * kField / 1000 * amperes * kLength; // N
}

class AmpereForceEndToEnd : public SeniorWindowEndToEnd
{
};

TEST_F(AmpereForceEndToEnd, TheForceGrowsAsNBILAndTheFormulaGivesIt)
{
    QStringList waveforms;
    const std::function<double(double)> curves[] = {[](double) { return kField; }, currentAt,
                                                    [](double t) { return forceOf(currentAt(t)); }};
    for (int i = 0; i < 3; ++i) {
        const QString file = folder.filePath(QStringLiteral("curve%1.txt").arg(i));
        IsolatedFolders::writeFile(file, curve(40, curves[i]));
        waveforms << "file:" + file;
    }
    ASSERT_TRUE(openLoggersim({"--sensors", "3,19,7", "--waveform", waveforms.join(',')}));
    ASSERT_TRUE(awaitLoggerWithVariables(41, 3));
    startPreview();
    QPointer<AmpereForceExp> window = open<AmpereForceExp>(31020);
    ASSERT_NE(window, nullptr);

    // The coil: 200 turns, 5 cm, across the field.
    DialogDriver driver;
    driver.then(QStringLiteral("ampereForceSetUp"), [](QWidget *w) {
        auto *dialog = static_cast<AmpereForce::setWidget *>(w);
        dialog->turnsBox(kTurns)->click();
        dialog->lengthBox(2)->click();
        dialog->angleField()->setText(QStringLiteral("90"));
        const QImage picture = dialog->grab().toImage();
        EXPECT_GT(distinctColours(picture, picture.rect()), 20) << "the set-up looks blank";
        keep(picture, QStringLiteral("senior_31020_setup"));
        dialog->okToolButton()->click();
    });
    ASSERT_TRUE(clickWhenEnabled(window->button(AmpereForceExp::currentStudy, AmpereForceExp::setCommand)));
    ASSERT_TRUE(waitUntil([&] { return driver.finished(); }, 5000)) << driver.report();
    ASSERT_EQ(window->turns(), kTurns);
    ASSERT_DOUBLE_EQ(window->length(), kLength);

    // A row on F-I and one on the formula page at each current.
    for (int taken = 0; const double amperes : kCurrents) {
        const QString current = QLocale().toString(amperes, 'f', 2);
        const QString force = QLocale().toString(forceOf(amperes), 'f', 2);
        ASSERT_TRUE(waitUntil([&] {
            return window->currentBox()->valueEdit->text() == current && window->forceBox()->valueEdit->text() == force;
        }, 15000)) << "no " << amperes << " A: " << window->currentBox()->valueEdit->text().toStdString();
        for (int study : {int(AmpereForceExp::currentStudy), int(AmpereForceExp::formulaStudy)}) {
            window->tab(study)->click();
            ASSERT_TRUE(clickWhenEnabled(window->button(study, AmpereForceExp::recordCommand)));
            // The row taken: its force written.
            const bool formula = study == AmpereForceExp::formulaStudy;
            const QTableWidget *rows = formula ? window->summary() : window->table(study);
            const int forceColumn = formula ? int(T::forceColumn) : 1;
            ASSERT_TRUE(waitUntil([&] {
                const QTableWidgetItem *force = rows->item(taken, forceColumn);
                return force && !force->text().isEmpty();
            }, 5000)) << "no row " << taken << " on study " << study;
        }
        window->tab(AmpereForceExp::currentStudy)->click();
        ++taken;
    }
    QTableWidget *table = window->table(AmpereForceExp::currentStudy);
    for (int row = 0; row < int(std::size(kCurrents)); ++row)
        EXPECT_NEAR(shown(table, row, 2), kCurrents[row], 1e-9);

    ASSERT_TRUE(clickWhenEnabled(window->button(AmpereForceExp::currentStudy, AmpereForceExp::fitCommand)));
    QCPGraph *line = window->plot(AmpereForceExp::currentStudy)->graph(1);
    ASSERT_TRUE(waitUntil([&] { return line->dataCount() == 2; }, 3000)) << "no line";
    const QCPGraphData a = *line->data()->at(0), b = *line->data()->at(1);
    const double slope = kTurns * kField / 1000 * kLength; // N/A
    EXPECT_NEAR((b.value - a.value) / (b.key - a.key), slope, 0.01 * slope) << "N/A";
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_31020_fi"));

    window->tab(AmpereForceExp::formulaStudy)->click();
    ASSERT_TRUE(clickWhenEnabled(window->button(AmpereForceExp::formulaStudy, AmpereForceExp::calculateCommand)));
    T *summary = window->summary();
    ASSERT_TRUE(waitUntil([&] { return summary->item(3, T::computedColumn); }, 3000)) << "no computed force";
    for (int row = 0; row < int(std::size(kCurrents)); ++row) {
        SCOPED_TRACE(row);
        EXPECT_NEAR(shown(summary, row, T::fieldColumn), kField, 0.01);
        const double measured = shown(summary, row, T::forceColumn);
        EXPECT_NEAR(shown(summary, row, T::computedColumn), measured, 0.01 * measured);
    }
    checkScreenshot(window, window->screenshotToolButton(), QStringLiteral("senior_31020_formula"));
    checkIntroduction(window, QStringLiteral("senior_31020"));
    window->closeButton()->click();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }, 3000)) << "the closed window was kept";
}

} // namespace
