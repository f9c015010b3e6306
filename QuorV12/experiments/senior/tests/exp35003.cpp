// The photoelectric effect 35003 on the facade's recording boundary: the
// voltage and micro-current sensors it holds, readings paired by sample
// index into the graph of the chosen light condition, its redraw stride,
// pause, and the conditions handed over by the condition dialog; the
// dialog's list rules and the pop-up list's rows.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/senior/exp35003.h"
#include "experiments/senior/exp35003selectitemdelegate.h"
#include "experiments/senior/exp35003setwidget.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the Exp35003 window with simulated sensors, readings and clicks, and checks its chart,
// buttons, requests and dialogs. A voltage and a current with the same sample index become one
// point, with the voltage along x, in the graph of the chosen condition. That condition comes from
// the pop-up list, whose names the condition dialog can replace, which also changes the number of
// graphs. Most tests connect both sensors, start, let the test clock pass the start delay and then
// deliver pairs. Separate tests below check the dialog's lists and the painting of a pop-up row
// without this window.
class Photoelectric : public SeniorWindowFixture<Exp35003>
{
protected:
    void connectSensors() { reportSensors({{1, sensorOf(10, 1, "U")}, {2, sensorOf(15, 2, "I")}}); }
    // The measurement is on after 600 ms of test time. As with any ASSERT in a helper, a failure
    // here does not end the calling test.
    void startMeasurement(const char *interval = "50ms")
    {
        connectSensors();
        window->intervalChooser()->setCurrentText(QLatin1String(interval));
        click(window->startToolButton());
        advance(600);
        ASSERT_TRUE(window->measuring());
    }
    // The voltage and current of sample `index`, in one delivery.
    void pair(int64_t index, double volts, double microamps)
    {
        dataLoggerDataMap both = readingsOf("U", {{index, volts}}, 1);
        both.merge(readingsOf("I", {{index, microamps}}, 2));
        reportData(both);
    }
    // Looked up anew on each call, because updateCondition changes the set of graphs and a kept
    // pointer could outlive its graph. QCustomPlot gives null for an index that does not exist, so
    // check the count first.
    QCPGraph *graph(int n) const { return window->chart()->graph(n); }
    std::vector<bool> measureButtons() const
    {
        return enabledOf({window->calibrateToolButton(), window->startToolButton(), window->pauseToolButton(),
                          window->stopToolButton()});
    }
};

TEST_F(Photoelectric, TheLaterChannelOfEachKindIsTakenAndBothAreNeeded)
{
    struct Case
    {
        const char *name;
        std::map<int32, RealSensorInfo> sensors;
        const char *voltage; // the held variable, "" for none
        const char *current;
        std::vector<bool> buttons; // calibrate, start, pause, stop
    };
    // The cases run in order on one window, and each report replaces the one before: "the current
    // lost" means something only because the case above it held I3. Kinds 10 and 60 count as
    // voltage, 15 and 131 as micro-current, 18 as neither. Pause is on as soon as both are held,
    // even before a start.
    const Case cases[] = {
        {"none", {}, "", "", {false, false, false, false}},
        {"voltage alone", {{1, sensorOf(60, 1, "U1")}}, "U1", "", {false, false, false, false}},
        {"the later of each", {{1, sensorOf(10, 1, "U1")}, {2, sensorOf(131, 2, "I2")}, {3, sensorOf(60, 3, "U3")},
                               {4, sensorOf(15, 4, "I4")}},
         "U3", "I4", {true, true, true, false}},
        {"other kinds ignored", {{1, sensorOf(10, 1, "U1")}, {2, sensorOf(18, 2, "mA")}, {3, sensorOf(15, 3, "I3")}},
         "U1", "I3", {true, true, true, false}},
        {"the current lost", {{1, sensorOf(10, 1, "U1")}}, "U1", "", {false, false, false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reportSensors(c.sensors);
        EXPECT_EQ(window->voltage() ? window->voltage()->varName : std::string(), c.voltage);
        EXPECT_EQ(window->microCurrent() ? window->microCurrent()->varName : std::string(), c.current);
        EXPECT_EQ(measureButtons(), c.buttons);
    }
}

TEST_F(Photoelectric, LosingThePairWhileMeasuringStopsAndStartReturnsOnlyWithBoth)
{
    startMeasurement();
    takeRequests();
    const qint64 begin = clock->now();
    // The report names only the voltage sensor, which takes the current away in the middle of the
    // measurement.
    reportSensors({{1, sensorOf(10, 1, "U")}});
    EXPECT_FALSE(window->measuring());
    advance(1000);
    // The stop goes out at once and the chain ends with a start at 600 ms, so 1000 ms are enough
    // to see all of it.
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "300 frequency  200", "600 start 0"}));
    EXPECT_EQ(measureButtons(), (std::vector<bool>{false, false, false, false}));
    // Clearing needs no sensor, so the points already taken can still be removed.
    EXPECT_TRUE(window->clearToolButton()->isEnabled());
    // A reading of the current sensor that is no longer held is not stored.
    connectSensors();
    EXPECT_EQ(measureButtons(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(Photoelectric, AVoltageWaitsForItsCurrentAndTheStrideDecidesTheRedraws)
{
    // A named local, so that it lasts to the end of the test and covers the clearing of points
    // further down.
    const DiscardingUnsavedRuns pointsMayGo;
    startMeasurement("20ms");
    int redraws = 0;
    QObject::connect(window->chart(), &QCustomPlot::afterReplot, window.get(), [&redraws] { ++redraws; });
    // Redraws still queued from the start are delivered first and the count is then set to 0, so
    // that only those caused by the readings below are counted.
    DialogDriver::deliverPosted();
    redraws = 0;

    // The voltage of sample 41 comes alone and is kept; the current with the same index, in a
    // later delivery, completes the point.
    reportData(readingsOf("U", {{41, 1.0}}, 1));
    DialogDriver::deliverPosted();
    EXPECT_EQ(graph(0)->dataCount(), 0) << "the voltage alone";
    reportData(readingsOf("I", {{41, 60.0}}, 2));
    // Posted events are delivered before the count is read; otherwise a queued redraw would be
    // missed and the 0 would prove nothing.
    DialogDriver::deliverPosted();
    ASSERT_EQ(graph(0)->dataCount(), 1);
    EXPECT_EQ(redraws, 0) << "41 is no multiple of 20";
    // Index 40 comes after 41 on purpose: the redraw depends on the index being a multiple of 20,
    // not on how many points have come, and an earlier index is still accepted.
    pair(40, 2.0, 70.0);
    DialogDriver::deliverPosted();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(graph(0)->dataCount(), 2);

    // A point at 13 V widens the x range to 18; "清屏" keeps the ranges.
    pair(42, 13.0, 75.0);
    // The upper end moves to 13 + 5 = 18, while the lower end stays at -12.
    EXPECT_DOUBLE_EQ(window->chart()->xAxis->range().upper, 18);
    EXPECT_DOUBLE_EQ(window->chart()->xAxis->range().lower, -12);
    click(window->stopToolButton());
    advance(1000);
    click(window->clearToolButton());
    EXPECT_EQ(graph(0)->dataCount(), 0);
    EXPECT_DOUBLE_EQ(window->chart()->xAxis->range().upper, 18);
    EXPECT_EQ(infiniteTexts(window.get()), QStringList());
}

TEST_F(Photoelectric, PausedReadingsAreDroppedAndAPauseBeforeStartStays)
{
    connectSensors();
    // The sensors are connected first, because the pause button is enabled only when both are
    // held.
    click(window->pauseToolButton());
    EXPECT_EQ(window->pauseToolButton()->text(), QStringLiteral("继续"));
    click(window->startToolButton());
    advance(600);
    pair(1, 1.0, 60.0);
    EXPECT_EQ(graph(0)->dataCount(), 0) << "paused before the start";
    click(window->pauseToolButton());
    EXPECT_EQ(window->pauseToolButton()->text(), QStringLiteral("暂停"));
    // The count becomes 1, not 2: the pair sent during the pause is lost and does not come back on
    // resuming.
    pair(2, 1.5, 62.0);
    EXPECT_EQ(graph(0)->dataCount(), 1);
    // Paused again just before the stop, to show that the stop itself resets the pause and the
    // button's text, so the next run does not begin paused.
    click(window->pauseToolButton());
    click(window->stopToolButton());
    advance(1000);
    EXPECT_FALSE(window->isPaused()) << "the stop ends the pause";
    EXPECT_EQ(window->pauseToolButton()->text(), QStringLiteral("暂停"));
}

TEST_F(Photoelectric, EachConditionHasItsGraphAndStartEmptiesOnlyTheChosenOne)
{
    const DiscardingUnsavedRuns pointsMayGo;
    // The six default conditions have one graph each, in the order of the list, so a row number is
    // also a graph number.
    ASSERT_EQ(window->chart()->graphCount(), 6);
    EXPECT_EQ(window->selectToolButton()->text(), QStringLiteral("红光(强)"));
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(graph(n)->pen().color(), exp35003LightColors.at(n)) << n;

    startMeasurement();
    pair(1, 1.0, 60.0);
    click(window->stopToolButton());
    advance(1000);
    // Changing the current row is what a choice in the pop-up does: row 2, the third condition,
    // becomes the target of the next start.
    window->conditionPopup()->setCurrentRow(2);
    EXPECT_EQ(window->selectToolButton()->text(), QStringLiteral("黄光(强)"));
    click(window->startToolButton());
    advance(600);
    pair(1, 2.0, 65.0);
    // The start cleared only graph 2 before filling it. Emptying all graphs at a start would lose
    // the curves that are to be compared.
    EXPECT_EQ(graph(0)->dataCount(), 1) << "the first condition's curve stays";
    EXPECT_EQ(graph(2)->dataCount(), 1);
    click(window->stopToolButton());
    advance(1000);
    click(window->clearToolButton());
    // Counts cannot be negative, so a sum of 0 means both are empty: unlike a start, "清屏" clears
    // the graphs of all conditions, not just the chosen one.
    EXPECT_EQ(graph(0)->dataCount() + graph(2)->dataCount(), 0);

    // Eight conditions: the seventh and eighth colours differ from the six and each other.
    window->updateCondition({"a", "b", "c", "d", "e", "f", "g", "h"});
    // An ASSERT, because graph(6) and graph(7) below would be null if the graphs had not been
    // added.
    ASSERT_EQ(window->chart()->graphCount(), 8);
    const QColor seventh = graph(6)->pen().color(), eighth = graph(7)->pen().color();
    EXPECT_FALSE(exp35003LightColors.contains(seventh));
    EXPECT_FALSE(exp35003LightColors.contains(eighth));
    EXPECT_NE(seventh, eighth);
    EXPECT_EQ(graph(6)->name(), QStringLiteral("g"));
    // ... and stand out from the white plot by 3:1 or more (random colours
    // were under it about one time in two).
    for (int again = 0; again < 10; ++again) {
        // The extra colours may differ at each call, so one good result says little; ten rounds
        // with two colours give twenty checks.
        window->updateCondition({"a", "b", "c", "d", "e", "f", "g", "h"});
        for (int n = 6; n < 8; ++n)
            EXPECT_GE(colourContrast(graph(n)->pen().color(), Qt::white), 3.0) << n;
    }

    // No condition: nothing is drawn, readings are still taken.
    window->updateCondition({});
    EXPECT_EQ(window->chart()->graphCount(), 0);
    // With no graph to write to, the start and the pair must neither crash nor end the
    // measurement.
    click(window->startToolButton());
    advance(600);
    pair(1, 2.0, 65.0);
    EXPECT_TRUE(window->measuring());
}

TEST_F(Photoelectric, ThePopUpListOpensUnderTheSelectButtonAndClosesAfterAChoice)
{
    QListWidget *popup = window->conditionPopup();
    click(window->selectToolButton());
    ASSERT_TRUE(popup->isVisible());
    // Twice the button's width, so the size follows the button and not a fixed number.
    EXPECT_EQ(popup->width(), 2 * window->selectToolButton()->width());
    // Row 1 differs from the current row 0, so the list reports a change. The pop-up is still open
    // 400 ms later and closed at 600 ms, which leaves the choice visible for a moment.
    popup->setCurrentRow(1);
    advance(400);
    EXPECT_TRUE(popup->isVisible());
    advance(200);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(window->selectToolButton()->text(), QStringLiteral("红光(弱)"));

    // A press elsewhere closes it.
    click(window->selectToolButton());
    ASSERT_TRUE(popup->isVisible());
    // Unlike a choice, a press outside takes effect at once: the clock is not advanced before the
    // check.
    QTest::mousePress(window->chart(), Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(Photoelectric, TheConditionDialogHandsOverTheChosenNamesAfterTheQuestion)
{
    Exp35003SetWidget *dialog = window->conditionDialog();
    click(window->setToolButton());
    ASSERT_TRUE(dialog->isVisible());
    // All six conditions start out chosen, so these clicks un-choose the first and the fourth.
    // Four remain, with 红光(弱) now in front.
    dialog->listWidget1ItemClicked(dialog->conditionList()->item(0));
    dialog->listWidget1ItemClicked(dialog->conditionList()->item(3));

    // Closing the question is "取消": nothing changes.
    struct Answer
    {
        const char *name;
        std::function<void(QWidget *)> answer;
        int graphs;
    };
    // The accepting answer has to come last. The two refusals must leave six graphs and the
    // dialog's choice untouched; once accepted, the window has four graphs and the dialog is
    // hidden.
    const Answer answers[] = {
        {"closed", [](QWidget *box) { box->close(); }, 6},
        {"取消", [](QWidget *box) { DialogDriver::pressButton(box, QStringLiteral("取消")); }, 6},
        {"确定", [](QWidget *box) { DialogDriver::pressButton(box, QStringLiteral("确定")); }, 4},
    };
    for (const Answer &a : answers) {
        SCOPED_TRACE(a.name);
        QString question;
        DialogDriver driver;
        // The answer is set up before confirmClicked, because the question is put and answered
        // within that call. Title and text are read before the box is closed.
        driver.then(QStringLiteral("exp35003ConfirmConditions"), [&](QWidget *box) {
            question = box->windowTitle() + QLatin1Char('|') + static_cast<QMessageBox *>(box)->text();
            a.answer(box);
        });
        dialog->confirmClicked();
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(question, QStringLiteral("提示|改变条件将清除所有数据,是否确定?"));
        EXPECT_EQ(window->chart()->graphCount(), a.graphs);
    }
    EXPECT_FALSE(dialog->isVisible());
    // The former first condition is gone, so the window selects the first of the new list, and
    // graph 0 takes its name.
    EXPECT_EQ(window->selectToolButton()->text(), QStringLiteral("红光(弱)"));
    EXPECT_EQ(graph(0)->name(), QStringLiteral("红光(弱)"));
}

// Built on SeniorFixture, without an experiment window: the test makes the dialog itself, so its
// list rules are checked apart from the chart.
class ConditionDialog : public SeniorFixture
{
};

TEST_F(ConditionDialog, ChoosingAddingAndDeletingKeepTheCurrentListNumbered)
{
    Exp35003SetWidget dialog;
    QListWidget *conditions = dialog.conditionList();
    // A click toggles the condition, so the same call chooses and un-chooses. The loop near the
    // end therefore looks at kChosenRole first; clicking every row would choose the unchosen ones.
    const auto clickRow = [&](int row) { dialog.listWidget1ItemClicked(conditions->item(row)); };
    const auto add = [&](const QString &name) {
        dialog.nameInput()->setText(name);
        dialog.addClicked();
    };
    // removeItem works on the current row and takes no argument, so the row has to be set first.
    const auto remove = [&](int row) {
        conditions->setCurrentRow(row);
        dialog.removeItem();
    };
    struct Step
    {
        const char *name;
        std::function<void()> act;
        QStringList current;
        int known; // conditions in the left list
    };
    // The steps build on one dialog and cannot be reordered. A condition chosen again goes to the
    // end, and a new name joins the left list unchosen, so after adding 绿光 the left list has 7
    // entries and the current one still 6. Rows refer to the left list, whose order differs: 红光(强)
    // is row 0 there but near the end of the current list when it is deleted.
    const Step steps[] = {
        {"the six defaults", [] {}, {"红光(强)", "红光(弱)", "黄光(强)", "黄光(弱)", "蓝光(强)", "蓝光(弱)"}, 6},
        {"un-choose the first", [&] { clickRow(0); }, {"红光(弱)", "黄光(强)", "黄光(弱)", "蓝光(强)", "蓝光(弱)"}, 6},
        {"choose it again: last", [&] { clickRow(0); },
         {"红光(弱)", "黄光(强)", "黄光(弱)", "蓝光(强)", "蓝光(弱)", "红光(强)"}, 6},
        {"a new name, twice", [&] { add("绿光"); add("绿光"); },
         {"红光(弱)", "黄光(强)", "黄光(弱)", "蓝光(强)", "蓝光(弱)", "红光(强)"}, 7},
        {"an empty name", [&] { add(QString()); },
         {"红光(弱)", "黄光(强)", "黄光(弱)", "蓝光(强)", "蓝光(弱)", "红光(强)"}, 7},
        {"the new one chosen", [&] { clickRow(6); },
         {"红光(弱)", "黄光(强)", "黄光(弱)", "蓝光(强)", "蓝光(弱)", "红光(强)", "绿光"}, 7},
        {"a chosen one deleted", [&] { remove(2); },
         {"红光(弱)", "黄光(弱)", "蓝光(强)", "蓝光(弱)", "红光(强)", "绿光"}, 6},
        {"an unchosen one deleted", [&] { clickRow(0); remove(0); },
         {"红光(弱)", "黄光(弱)", "蓝光(强)", "蓝光(弱)", "绿光"}, 5},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(dialog.chosenNames(), s.current);
        QStringList numbers;
        // The numbers must run from 1 without a gap after each step, so removing a name from the
        // middle has to renumber those after it.
        for (int n = 1; n <= s.current.size(); ++n)
            numbers << QString::number(n);
        EXPECT_EQ(dialog.shownNumbers(), numbers);
        EXPECT_EQ(conditions->count(), s.known);
    }
    EXPECT_EQ(dialog.nameInput()->maxLength(), 10);

    // With nothing chosen, "确定" hands over an empty list.
    for (int row = 0; row < conditions->count(); ++row)
        if (conditions->item(row)->data(Exp35003SetWidget::kChosenRole).toBool())
            clickRow(row);
    // Set up before the confirmation, as a spy records only signals sent after it was made. The
    // signal must come exactly once even for an empty list, which is how the window learns that no
    // condition is left.
    QSignalSpy handed(&dialog, &Exp35003SetWidget::updateCondition);
    DialogDriver driver;
    driver.then(QStringLiteral("exp35003ConfirmConditions"),
                [](QWidget *box) { DialogDriver::pressButton(box, QStringLiteral("确定")); });
    dialog.confirmClicked();
    // An ASSERT, since handed.at(0) must not be read when nothing was recorded.
    ASSERT_EQ(handed.count(), 1);
    EXPECT_EQ(handed.at(0).at(0).toStringList(), QStringList());
}

TEST(ConditionRows, TheRowHasItsRuleAndOnlyTheSelectedOneItsTick)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("红光(强)")));
    Exp35003SelectItemDelegate delegate;
    // Each call paints on a fresh white image with the row filling it, so row and image
    // coordinates agree and a white pixel shows that nothing visible was drawn there.
    const auto paintRow = [&](bool selected) {
        QImage image(355, 58, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
        delegate.paint(&painter, option, model.index(0, 0));
        return image;
    };
    const QImage plain = paintRow(false);
    const QImage selected = paintRow(true);
    // The image is 58 px high, so y = 57 is its last line. At x = 100 the rule is there; at x = 5,
    // left of the text, it is not.
    EXPECT_EQ(QColor(plain.pixel(100, 57)), QColor(191, 191, 191)) << "the rule along the bottom";
    EXPECT_EQ(QColor(plain.pixel(5, 57)), QColor(Qt::white)) << "the rule starts at the text";
    // The tick: 23 px square, its left edge 46 px before the right edge.
    const QRect tick(355 - 46, (58 - 23) / 2, 23, 23);
    // Same size and format as the copied piece, because QImage's comparison takes both into
    // account besides the pixels.
    QImage blank(tick.size(), QImage::Format_ARGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(plain.copy(tick), blank);
    // This shows only that selecting the row draws something in the square, not what shape it has.
    EXPECT_NE(selected.copy(tick), blank);
}

} // namespace
