// The friction trials of 100204 and 4206 on the facade's recording boundary
// and the manual clock: the gate that starts the averaging and stops the
// trial by itself, the cell walk and the means, the sensors, the zeroing,
// the conditions dialog.
#include "support/juniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/junior/exp100204.h"
#include "experiments/junior/exp100204setwidget.h"
#include "experiments/junior/exp4206.h"
#include "experiments/junior/exp4206setwidget.h"
#include "experiments/junior/frictiontrials.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/testing/discardingunsavedruns.h"
#include "shell/base/themecolors.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

namespace {

template <class Window>
class Friction : public JuniorWindowFixture<Window>
{
protected:
    using Base = JuniorWindowFixture<Window>;

    // A force sensor "F" and a photogate "G" on logger "AA".
    void connectSensors()
    {
        this->reportSensors({{1, sensorOf(7, 1, "F")}, {2, sensorOf(97, 2, "G")}});
    }
    frictionTrials *trials() const { return this->window->trials(); }
    QTableWidget *table() const { return trials()->table(); }
    QString readout() const { return trials()->readout()->text(); }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = table()->item(row, column);
        return item ? item->text() : QString();
    }
    std::pair<int, int> current() const { return {table()->currentRow(), table()->currentColumn()}; }
    void start()
    {
        Base::click(this->window->startToolButton());
        this->advance(1000);
    }
    void stop()
    {
        Base::click(this->window->stopToolButton());
        this->advance(1000);
    }
    // A whole trial by hand: the gate, then the force readings.
    void trial(const std::vector<std::pair<int64_t, double>> &forces)
    {
        start();
        this->reportData(gateEdges("G", {{1.0, true}}, 2));
        this->reportData(readingsOf("F", forces));
        stop();
    }
};

using Windows = ::testing::Types<Exp100204::Exp100204, Exp4206>;
TYPED_TEST_SUITE(Friction, Windows);

TYPED_TEST(Friction, TheGateStartsTheAverageAndEndsTheTrialOnce)
{
    this->connectSensors();
    ASSERT_TRUE(this->trials()->gate());
    this->reportData(readingsOf("F", {{3, 1.5}}));
    EXPECT_EQ(this->readout(), QStringLiteral("1.50"));
    this->takeRequests();
    this->start();
    EXPECT_EQ(this->takeRequests(), (QStringList{"0 stop ", "500 frequency  code 6", "1000 start 0"}));
    EXPECT_FALSE(this->window->startToolButton()->isEnabled());
    EXPECT_FALSE(this->window->settingButton()->isEnabled());
    EXPECT_TRUE(this->window->stopToolButton()->isEnabled());

    // Before the first blocking edge the read-out follows the force, and a
    // clearing edge starts nothing.
    this->reportData(readingsOf("F", {{1, 9.0}}));
    this->reportData(gateEdges("G", {{0.5, false}}, 2));
    EXPECT_EQ(this->readout(), QStringLiteral("9.00"));
    // Edges at 1000 µs and 6,001,000 µs, the force readings between them averaged.
    this->reportData(gateEdges("G", {{1.0, true}}, 2));
    this->reportData(readingsOf("F", {{2, 2.0}, {3, 3.0}}));
    EXPECT_EQ(this->readout(), QStringLiteral("2.50"));
    const qint64 secondEdge = this->clock->now();
    this->reportData(gateEdges("G", {{6001.0, true}}, 2));
    this->advance(1000);
    this->reportData(gateEdges("G", {{12002.0, true}}, 2));
    this->advance(1499);
    EXPECT_TRUE(this->requestsSince(secondEdge).isEmpty());
    EXPECT_TRUE(this->trials()->recording());
    this->advance(1);
    EXPECT_EQ(this->requestsSince(secondEdge), (QStringList{"2500 stop "}));
    this->advance(10000);
    EXPECT_EQ(this->requestsSince(secondEdge), (QStringList{"3000 frequency  200", "3500 start 0"}))
        << "one automatic stop a trial";
    EXPECT_EQ(this->cell(0, 1), QStringLiteral("2.50"));
    EXPECT_EQ(this->current(), std::make_pair(0, 2));
    EXPECT_TRUE(this->window->startToolButton()->isEnabled());
    EXPECT_FALSE(this->window->stopToolButton()->isEnabled());
    // The trial's curve, at 0.1 s a sample index.
    const QSharedPointer<QCPGraphDataContainer> curve = this->trials()->plot(0)->graph(0)->data();
    ASSERT_EQ(curve->size(), 3);
    EXPECT_DOUBLE_EQ(curve->constBegin()->key, 0.1);
    EXPECT_DOUBLE_EQ((curve->constEnd() - 1)->key, 0.3);

    // In preview again the read-out follows the sensor.
    this->reportData(readingsOf("F", {{9, 0.75}}));
    EXPECT_EQ(this->readout(), QStringLiteral("0.75"));
}

TYPED_TEST(Friction, AnAutomaticStopAfterAStopByHandWritesNothing)
{
    this->connectSensors();
    this->start();
    this->reportData(gateEdges("G", {{1.0, true}, {6001.0, true}}, 2));
    this->reportData(readingsOf("F", {{2, 2.0}}));
    this->stop();
    EXPECT_EQ(this->cell(0, 1), QStringLiteral("2.00"));
    // The next trial starts before the first one's automatic stop is due:
    // that stop belongs to the trial before and leaves this one running.
    this->start();
    this->takeRequests();
    const qint64 due = this->clock->now();
    this->advance(3000);
    EXPECT_TRUE(this->requestsSince(due).isEmpty());
    EXPECT_TRUE(this->trials()->recording());
    EXPECT_EQ(this->cell(0, 2), QString());
    EXPECT_EQ(this->current(), std::make_pair(0, 2));
}

TYPED_TEST(Friction, TrialsWalkTheTableAndTheirMeanFollows)
{
    const DiscardingUnsavedRuns pointsMayGo;
    this->connectSensors();
    // Two trials leave the mean empty, the third gives it.
    this->trial({{1, 1.2}});
    this->trial({{1, 1.3}});
    EXPECT_EQ(this->cell(0, 4), QString());
    this->trial({{1, 1.4}});
    EXPECT_EQ(this->cell(0, 3), QStringLiteral("1.40"));
    EXPECT_EQ(this->cell(0, 4), QStringLiteral("1.30"));
    EXPECT_EQ(this->current(), std::make_pair(1, 1));

    // Without a gate passed nothing is averaged: the trial records nothing
    // (a 0 would read as a measurement), says why, and its cell stays
    // current for the trial again; so does a gate with no force after it.
    this->reportSensors({{1, sensorOf(7, 1, "F")}});
    EXPECT_FALSE(this->trials()->gate());
    this->trial({{1, 5.0}});
    EXPECT_EQ(this->cell(1, 1), QString());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("未经过光电门，本次未记录"));
    EXPECT_EQ(this->current(), std::make_pair(1, 1));
    this->connectSensors();
    this->trial({});
    EXPECT_EQ(this->cell(1, 1), QString());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("光电门之后没有力的读数，本次未记录"));
    EXPECT_EQ(this->current(), std::make_pair(1, 1));
    this->trial({{1, 2.2}});
    EXPECT_EQ(this->cell(1, 1), QStringLiteral("2.20"));

    // The last row's third trial stays where it is; a trial in the mean
    // column draws nothing and moves on to the next row.
    this->connectSensors();
    this->table()->setCurrentCell(3, 3);
    this->trial({{1, 2.0}});
    EXPECT_EQ(this->current(), std::make_pair(3, 3));
    this->table()->setCurrentCell(2, 4);
    this->trial({{1, 2.5}});
    EXPECT_EQ(this->cell(2, 4), QStringLiteral("2.50"));
    EXPECT_EQ(this->current(), std::make_pair(3, 1));
    for (int trial = 0; trial < 3; ++trial)
        EXPECT_EQ(this->trials()->plot(trial)->graph(2)->dataCount(), 0) << trial;

    // Clear empties the cells and curves and goes back to the first trial.
    Friction<TypeParam>::click(this->window->clearToolButton());
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(this->cell(0, column), QString()) << column;
    EXPECT_EQ(this->trials()->plot(0)->graph(0)->dataCount(), 0);
    EXPECT_EQ(this->current(), std::make_pair(0, 1));
}

TYPED_TEST(Friction, TheSensorsItUsesAndTheZeroing)
{
    EXPECT_EQ(this->readout(), QStringLiteral("无传感器"));
    EXPECT_FALSE(this->window->startToolButton()->isEnabled());
    EXPECT_FALSE(this->window->calibrateButton()->isEnabled());
    // A photogate of another logger is not used.
    this->reportSensors({{1, sensorOf(7, 1, "F")}, {2, sensorOn("BB", 1, 2, "G", 97)}});
    EXPECT_TRUE(this->trials()->force());
    EXPECT_FALSE(this->trials()->gate());
    EXPECT_TRUE(this->window->startToolButton()->isEnabled());
    // Another force variable counts as absent once, then is taken over.
    this->reportSensors({{3, sensorOf(147, 3, "F2")}});
    EXPECT_FALSE(this->trials()->force());
    EXPECT_EQ(this->readout(), QStringLiteral("无传感器"));
    EXPECT_FALSE(this->window->calibrateButton()->isEnabled());
    this->reportSensors({{3, sensorOf(147, 3, "F2", 1)}});
    ASSERT_TRUE(this->trials()->force());
    EXPECT_EQ(this->trials()->force()->varName, "F2");

    // Zeroing before any reading sends nothing.
    this->takeRequests();
    Friction<TypeParam>::click(this->window->calibrateButton());
    this->advance(5000);
    EXPECT_TRUE(this->takeRequests().isEmpty());
    EXPECT_TRUE(this->window->calibrateButton()->isEnabled());

    // The last reading shown shall read 0; success only when acknowledged.
    this->reportData(readingsOf("F2", {{4, 0.34}}, 3));
    EXPECT_EQ(this->readout(), QStringLiteral("0.3"));
    const qint64 begin = this->clock->now();
    Friction<TypeParam>::click(this->window->calibrateButton());
    EXPECT_FALSE(this->window->calibrateButton()->isEnabled());
    EXPECT_FALSE(this->window->startToolButton()->isEnabled());
    this->advance(600);
    DataLoggerInfo logger;
    logger.deviceMac = "AA";
    this->report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
    this->advance(2950);
    this->reportSensors({{3, sensorOf(147, 3, "F2", 1)}});
    EXPECT_FALSE(this->window->startToolButton()->isEnabled()) << "until the chain ends";
    this->advance(1000);
    EXPECT_EQ(this->requestsSince(begin),
              (QStringList{"0 stop ", "500 calibrate 3 147 [34] 0.3 0", "3500 sensors ", "4000 start 0"}));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准成功"));
    EXPECT_TRUE(this->window->calibrateButton()->isEnabled());
    EXPECT_TRUE(this->window->startToolButton()->isEnabled());
}

TYPED_TEST(Friction, TabsAndTrialButtonsShowTheirPagesInTheirLook)
{
    auto *window = this->window.get();
    const auto look = [](QAbstractButton *button, const char *style) {
        return button->styleSheet() == button->property(style).toString();
    };
    Friction<TypeParam>::click(window->plotTab());
    EXPECT_EQ(window->pages()->currentIndex(), 1);
    EXPECT_TRUE(look(window->plotTab(), "style1"));
    EXPECT_TRUE(look(window->tableTab(), "style2"));
    QStackedWidget *plots = this->trials()->plots();
    EXPECT_EQ(plots->currentIndex(), 0);
    // The trial plots, each with its button in the selected look.
    QToolButton *trials[] = {nullptr, nullptr, nullptr};
    for (QToolButton *button : window->template findChildren<QToolButton *>())
        for (int k = 0; k < 3; ++k)
            if (button->text() == QStringList({"第一次", "第二次", "第三次"})[k])
                trials[k] = button;
    for (int k : {2, 1, 2, 0}) {
        SCOPED_TRACE(k);
        ASSERT_NE(trials[k], nullptr);
        Friction<TypeParam>::click(trials[k]);
        EXPECT_EQ(plots->currentIndex(), k);
        for (int other = 0; other < 3; ++other)
            EXPECT_TRUE(look(trials[other], other == k ? "style1" : "style2")) << other;
    }
    Friction<TypeParam>::click(window->tableTab());
    EXPECT_EQ(window->pages()->currentIndex(), 0);
    EXPECT_TRUE(look(window->tableTab(), "style1"));
}

// Each condition's graph, the window's first conditions and any given
// later, stands out from the white plot by 3:1 or more and is unlike the
// others (100204's first conditions took the table's (255,124,98) at 2.53:1,
// its eighth (98,255,177) at 1.28:1; random colours were under 3:1 about one
// time in two).
TYPED_TEST(Friction, EachConditionsGraphStandsOutFromThePlotAndIsUnlikeTheOthers)
{
    const auto check = [this](const char *what) {
        SCOPED_TRACE(what);
        for (int trial = 0; trial < 3; ++trial) {
            CustomPlotEx *plot = this->trials()->plot(trial);
            QSet<QRgb> distinct;
            for (int n = 0; n < plot->graphCount(); ++n) {
                const QColor colour = plot->graph(n)->pen().color();
                distinct.insert(colour.rgba());
                EXPECT_GE(colourContrast(colour, Qt::white), 3.0) << n << " " << colour.name().toStdString();
            }
            EXPECT_EQ(distinct.size(), plot->graphCount());
        }
    };
    check("the first conditions");
    QStringList twelve;
    for (int n = 1; n <= 12; ++n)
        twelve << QStringLiteral("c%1").arg(n);
    for (int again = 0; again < 5; ++again) {
        this->trials()->setConditions(twelve);
        check("twelve conditions");
    }
}

TYPED_TEST(Friction, TheConditionsDialogGivesTheTableItsRows)
{
    frictionConditionsDialog *dialog = this->window->conditionsDialog();
    Friction<TypeParam>::click(this->window->settingButton());
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->size(), QSize(600, 500));
    const QStringList initial = dialog->currentConditions();
    ASSERT_EQ(initial.size(), 4);
    EXPECT_EQ(this->cell(0, 0), initial[0].left(initial[0].size() - 1) + QStringLiteral(" 1"));

    // A text already offered adds nothing; one that differs in case is added, unticked.
    QListWidget *offered = dialog->conditionList();
    const auto add = [&](const QString &text) {
        dialog->newConditionEdit()->setText(text);
        dialog->addButton()->click();
    };
    add(initial[1]);
    add(QString());
    EXPECT_EQ(offered->count(), 4);
    add(QStringLiteral("wood"));
    add(QStringLiteral("Wood"));
    ASSERT_EQ(offered->count(), 6);
    EXPECT_EQ(offered->item(5)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialog->currentConditions(), initial);

    // Ticking uses a condition, unticking and removing drop it and renumber.
    offered->item(4)->setCheckState(Qt::Checked);
    dialog->listWidget1ItemClicked(offered->item(4));
    offered->item(0)->setCheckState(Qt::Unchecked);
    dialog->listWidget1ItemClicked(offered->item(0));
    offered->setCurrentRow(1);
    dialog->removeButton()->click();
    offered->setCurrentRow(2);
    dialog->removeButton()->click();
    EXPECT_EQ(offered->count(), 4);
    EXPECT_EQ(dialog->currentConditions(), (QStringList{initial[2], QStringLiteral("wood")}));
    QListWidget *used = dialog->currentList();
    EXPECT_EQ(qobject_cast<QLabel *>(used->itemWidget(used->item(1)))->text(), QStringLiteral("2"));

    // "取消" in the question changes nothing; "确定" gives a two-row table.
    this->trial({});
    {
        DialogDriver driver;
        driver.press(QStringLiteral("frictionConditionsQuestion"), QStringLiteral("取消"));
        dialog->confirmButton()->click();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    DialogDriver::deliverPosted();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(this->table()->rowCount(), 4);
    {
        DialogDriver driver;
        driver.press(QStringLiteral("frictionConditionsQuestion"), QStringLiteral("确定"));
        dialog->confirmButton()->click();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    DialogDriver::deliverPosted();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(this->table()->rowCount(), 2);
    EXPECT_EQ(this->cell(1, 0), QStringLiteral("wood"));
    EXPECT_EQ(this->cell(0, 1), QString());
    EXPECT_EQ(this->current(), std::make_pair(0, 1));
    for (int trial = 0; trial < 3; ++trial) {
        ASSERT_EQ(this->trials()->plot(trial)->graphCount(), 2);
        EXPECT_EQ(this->trials()->plot(trial)->graph(1)->name(), QStringLiteral("wood"));
        EXPECT_EQ(this->trials()->plot(trial)->graph(0)->dataCount(), 0);
    }
}

} // namespace
