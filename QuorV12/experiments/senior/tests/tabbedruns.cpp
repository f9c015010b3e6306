// The tabbed runs of the chemistry windows, on the reaction-rate window:
// custom runs (at most five, named by the pupil, renamed, closed with their
// data), condition names, the interval question, recording into the
// selected condition at the rows of the sample index, and the span results.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/kit/testing/discardingunsavedruns.h"
#include "experiments/senior/exp41001.h"

#include "shell/base/sharedtables.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Drives the window that the base makes for each test. The helpers work on the run and column
// selected at the time, so a test selects its column before it calls record().
class TabbedRuns : public SeniorWindowFixture<Exp41001>
{
protected:
    void SetUp() override
    {
        SeniorWindowFixture<Exp41001>::SetUp();
        // Needs the window from the base set-up. The name "P" is the one record() sends its
        // readings under.
        reportSensors({{1, sensorOf(1, 1, "P")}});
    }
    // A custom run named through the add button's dialog ("" cancels it).
    void addRun(const QString &name)
    {
        DialogDriver driver;
        // The answer is queued before the click, because the dialog opens in response to that
        // click and has to be answered while it is up.
        driver.then(QStringLiteral("runNameDialog"), [name](QWidget *dialog) {
            auto *ask = static_cast<QInputDialog *>(dialog);
            if (name.isEmpty()) {
                ask->reject();
                return;
            }
            ask->setTextValue(name);
            ask->accept();
        });
        click(window->addRunToolButton());
        DialogDriver::deliverPosted();
        // Fails if the dialog never showed, so a silent refusal to add a run is not taken for a
        // cancelled name.
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    QTabWidget *tabs() const { return window->runTabWidget(); }
    QString cell(QTableWidget *table, int row, int column) const
    {
        // A cell without an item and a cell with blank text both read as empty.
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QString();
    }
    // Recording the readings (index, value) into the shown run's selected column.
    void record(const std::vector<std::pair<int64_t, double>> &samples)
    {
        click(window->startToolButton());
        advance(1000);
        // A failed assertion leaves only this helper, before any reading is sent; the calling test
        // goes on.
        ASSERT_TRUE(window->collecting());
        reportData(readingsOf("P", samples));
    }
    void stop()
    {
        click(window->stopToolButton());
        advance(1000);
    }
};

TEST_F(TabbedRuns, AtMostFiveRunsTheCustomOnesNamedByThePupil)
{
    ASSERT_EQ(tabs()->count(), 3);
    EXPECT_EQ((QStringList{tabs()->tabText(0), tabs()->tabText(1), tabs()->tabText(2)}),
              (QStringList{"浓度", "温度", "催化剂"}));
    // The three fixed runs carry no close button; the custom run added below must have one.
    for (int fixed = 0; fixed < 3; ++fixed)
        EXPECT_EQ(tabs()->tabBar()->tabButton(fixed, QTabBar::RightSide), nullptr) << fixed;
    addRun(QString());
    EXPECT_EQ(tabs()->count(), 3) << "a cancelled name adds nothing";
    addRun(QStringLiteral("锌粒"));
    ASSERT_EQ(tabs()->count(), 4);
    EXPECT_EQ(tabs()->tabText(3), QStringLiteral("锌粒"));
    EXPECT_NE(tabs()->tabBar()->tabButton(3, QTabBar::RightSide), nullptr);
    // Both conditions take the run's name plus a circled number. Header column 1 belongs to graph
    // 0 and column 2 to graph 1, a shift of one that holds throughout these tests.
    EXPECT_EQ(cell(window->headerTable(3), 1, 1), QStringLiteral("锌粒①"));
    EXPECT_EQ(cell(window->headerTable(3), 1, 2), QStringLiteral("锌粒②"));
    EXPECT_EQ(window->runPlot(3)->graph(1)->name(), QStringLiteral("锌粒②"));
    EXPECT_TRUE(window->runPlot(3)->legend->visible());
    addRun(QStringLiteral("锌粉"));
    ASSERT_EQ(tabs()->count(), 5);

    // A sixth is not offered: no dialog shows.
    DialogDriver driver(300);
    driver.press(QStringLiteral("runNameDialog"), QStringLiteral("取消"));
    click(window->addRunToolButton());
    DialogDriver::deliverPosted();
    // Unfinished is the passing result: the queued press found no dialog to act on. Had one shown,
    // the press would have cancelled it.
    EXPECT_FALSE(driver.finished());
    EXPECT_EQ(tabs()->count(), 5);
}

TEST_F(TabbedRuns, OnlyCustomRunsAreRenamedWithTheirConditionsAndLegend)
{
    addRun(QStringLiteral("锌粒"));
    // The first and last fixed runs stand for the fixed ones; the custom run sits behind them at
    // index 3.
    for (int index : {0, 2}) {
        window->tabBarDoubleClicked(index);
        EXPECT_FALSE(window->runNameEditor()->isVisible()) << index;
    }
    window->tabBarDoubleClicked(3);
    ASSERT_TRUE(window->runNameEditor()->isVisible());
    EXPECT_EQ(window->runNameEditor()->text(), QStringLiteral("锌粒"));
    window->runNameEditor()->setText(QStringLiteral("镁条"));
    // Called directly, it takes the text now in the editor, hides the editor and passes the name
    // on to the tab, both header cells and the legend.
    window->renameLabel();
    EXPECT_FALSE(window->runNameEditor()->isVisible());
    EXPECT_EQ(tabs()->tabText(3), QStringLiteral("镁条"));
    EXPECT_EQ(cell(window->headerTable(3), 1, 1), QStringLiteral("镁条①"));
    EXPECT_EQ(cell(window->headerTable(3), 1, 2), QStringLiteral("镁条②"));
    EXPECT_EQ(window->runPlot(3)->graph(0)->name(), QStringLiteral("镁条①"));
}

TEST_F(TabbedRuns, ConditionNamesKeepThirtyCharactersAndTheControlGroupItsName)
{
    QTableWidget *concentration = window->headerTable(0);
    const QString long35(35, QChar(u'酸'));
    concentration->item(1, 2)->setText(long35);
    // The cut has already happened when setText() returns, without events being delivered, and the
    // graph takes the shortened name too.
    EXPECT_EQ(concentration->item(1, 2)->text(), long35.left(30));
    EXPECT_EQ(window->runPlot(0)->graph(1)->name(), long35.left(30));

    // Row 1 of a header table holds the condition names. Of the cells listed, only column 1 of run
    // 2 is locked, while its neighbours can be edited.
    const struct
    {
        int run, column;
        bool editable;
    } cells[] = {{0, 1, true}, {0, 2, true}, {1, 1, true}, {2, 1, false}, {2, 2, true}, {2, 3, true}};
    for (const auto &c : cells)
        EXPECT_EQ(bool(window->headerTable(c.run)->item(1, c.column)->flags() & Qt::ItemIsEditable), c.editable)
            << c.run << "," << c.column;
    EXPECT_EQ(cell(window->headerTable(0), 0, 1), QStringLiteral("压强[kPa]"));
    EXPECT_EQ(cell(window->headerTable(0), 0, 0), QStringLiteral("时间[s]"));
}

TEST_F(TabbedRuns, ClosingTheFourthOfFiveKeepsEachRunsTablesAndChoices)
{
    addRun(QStringLiteral("甲"));
    addRun(QStringLiteral("乙"));
    DialogDriver::deliverPosted();
    // With three fixed runs, 甲 gets index 3 and 乙 index 4, and the run added last is the current
    // one. The interval chosen next therefore belongs to 乙.
    ASSERT_EQ(tabs()->currentIndex(), 4);
    {
        DialogDriver driver;
        driver.press(QStringLiteral("intervalQuestion"), QStringLiteral("确定"));
        window->intervalChooser()->setCurrentIndex(2);
        DialogDriver::deliverPosted();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    // The pointers are taken before the closing, so the checks afterwards can tell that 乙 kept its
    // own objects and not just equal contents.
    QTableWidget *body = window->bodyTable(4);
    QTableWidget *header = window->headerTable(4);
    QTableWidget *results = window->resultTable(4);
    CustomPlotEx *plot = window->runPlot(4);

    DialogDriver keep;
    keep.press(QStringLiteral("closeRunQuestion"), QStringLiteral("取消"));
    // Closes a run that is not the current one; cancelling must leave all five.
    window->slt_closeTab(3);
    EXPECT_TRUE(keep.finished()) << keep.report();
    EXPECT_EQ(tabs()->count(), 5);

    DialogDriver close;
    close.then(QStringLiteral("closeRunQuestion"), [](QWidget *box) {
        EXPECT_TRUE(static_cast<QMessageBox *>(box)->text().startsWith(QStringLiteral("您正在删除甲，")));
        DialogDriver::pressButton(box, QStringLiteral("确定"));
    });
    window->slt_closeTab(3);
    DialogDriver::deliverPosted();
    EXPECT_TRUE(close.finished()) << close.report();
    ASSERT_EQ(tabs()->count(), 4);
    EXPECT_EQ(tabs()->tabText(3), QStringLiteral("乙"));
    // 乙 has moved from index 4 to 3 with its tables and plot, and index 4 now gives null.
    EXPECT_EQ(window->bodyTable(3), body);
    EXPECT_EQ(window->headerTable(3), header);
    EXPECT_EQ(window->resultTable(3), results);
    EXPECT_EQ(window->runPlot(3), plot);
    EXPECT_EQ(window->bodyTable(4), nullptr);
    tabs()->setCurrentIndex(0);
    DialogDriver::deliverPosted();
    // The chooser follows the shown run: run 0 still has choice 0, and going back to 乙 must bring
    // up 2. No press is queued for an interval question during these switches.
    EXPECT_EQ(window->intervalChooser()->currentIndex(), 0);
    tabs()->setCurrentIndex(3);
    DialogDriver::deliverPosted();
    EXPECT_EQ(window->intervalChooser()->currentIndex(), 2) << "the run's own interval, without a question";
    EXPECT_TRUE(body->isVisibleTo(window.get()));
}

TEST_F(TabbedRuns, CancellingTheIntervalQuestionKeepsTheChoiceAndTheData)
{
    record({{0, 101.3}, {1, 101.8}});
    stop();
    // The order matters: cancelling comes first and has to leave the recorded row for the
    // confirmed round to empty. Confirming turns the time "0.00" into the plain row number "0" and
    // blanks the pressure.
    const struct
    {
        const char *answer;
        int interval;
        const char *time, *pressure; // row 0 afterwards
    } answers[] = {{"取消", 0, "0.00", "101.30"}, {"确定", 1, "0", ""}};
    for (const auto &a : answers) {
        SCOPED_TRACE(a.answer);
        DialogDriver driver;
        driver.press(QStringLiteral("intervalQuestion"), QString::fromUtf8(a.answer));
        // The cancelled round puts the chooser back to 0, so choosing 1 is a real change in the
        // second round as well and raises the question again.
        window->intervalChooser()->setCurrentIndex(1);
        DialogDriver::deliverPosted();
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(window->intervalChooser()->currentIndex(), a.interval);
        EXPECT_EQ(cell(window->bodyTable(0), 0, 0), QString::fromUtf8(a.time));
        EXPECT_EQ(cell(window->bodyTable(0), 0, 1), QString::fromUtf8(a.pressure));
    }
}

TEST_F(TabbedRuns, RecordingWritesTheSelectedConditionAtTheRowsOfItsIndex)
{
    window->bodyTable(0)->selectColumn(2);
    // Index 3 arrives before index 2 on purpose: the row comes from the index, not from the order
    // of arrival. At 0.1 s a step, index 3 lands in row 3 with the time "0.30".
    record({{0, 101.3}, {3, 102.0}, {2, 101.9}});
    QTableWidget *body = window->bodyTable(0);
    EXPECT_EQ(cell(body, 3, 0), QStringLiteral("0.30"));
    EXPECT_EQ(cell(body, 3, 2), QStringLiteral("102.00"));
    EXPECT_EQ(cell(body, 2, 2), QStringLiteral("101.90"));
    // Column 1 and its graph 0 stay empty because column 2 was selected.
    EXPECT_TRUE(cell(body, 0, 1).isEmpty());
    EXPECT_EQ(pointsOf(window->runPlot(0)->graph(1)).size(), 3);
    EXPECT_TRUE(pointsOf(window->runPlot(0)->graph(0)).isEmpty());
    stop();

    // Without a condition column the readings change nothing.
    window->bodyTable(0)->setCurrentCell(-1, -1);
    // The current cell was just set to (-1, -1), so no column is selected; index 5 must add
    // neither a cell text nor a point.
    record({{5, 120.0}});
    EXPECT_TRUE(cell(body, 5, 2).isEmpty());
    EXPECT_EQ(pointsOf(window->runPlot(0)->graph(1)).size(), 3);
}

TEST_F(TabbedRuns, DeleteEmptiesTheConditionAndClearTheRun)
{
    // Named so that it lives to the end of the test; an unnamed temporary would be gone after this
    // statement.
    const DiscardingUnsavedRuns pointsMayGo;
    record({{0, 101.3}, {1, 101.5}});
    stop();
    window->bodyTable(0)->selectColumn(2);
    // Index 12 lies beyond the nine rows of an emptied table, so the table has to grow to hold it.
    record({{0, 102.3}, {1, 102.5}, {12, 103.0}});
    stop();
    QTableWidget *body = window->bodyTable(0);
    // Deleting acts on the selected column 2 only: its cells and graph 1 are emptied, while column
    // 1 keeps both its points.
    click(window->deleteToolButton());
    EXPECT_TRUE(cell(body, 1, 2).isEmpty());
    EXPECT_EQ(cell(body, 1, 1), QStringLiteral("101.50"));
    EXPECT_EQ(cell(body, 12, 0), QStringLiteral("1.20")) << "the times stay";
    EXPECT_TRUE(pointsOf(window->runPlot(0)->graph(1)).isEmpty());
    EXPECT_EQ(pointsOf(window->runPlot(0)->graph(0)).size(), 2);

    click(window->clearToolButton());
    // Clearing brings the table back to nine rows numbered 0 to 8 as plain integers, and the extra
    // rows made for index 12 are gone.
    ASSERT_EQ(body->rowCount(), 9);
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(cell(body, row, 0), QString::number(row));
        EXPECT_TRUE(cell(body, row, 1).isEmpty());
    }
    EXPECT_TRUE(pointsOf(window->runPlot(0)->graph(0)).isEmpty());
    // The column choice outlives the clearing.
    EXPECT_EQ(body->currentColumn(), 2);
}

TEST_F(TabbedRuns, SpanResultsNeedTwoPointsOfACurve)
{
    // At 0.1 s a step these indices are 0, 10, 30 and 50 s; those of the second curve are 0, 15,
    // 60 and 70 s. The spans below are given in seconds.
    record({{0, 101.0}, {100, 110.0}, {300, 120.0}, {500, 125.0}});
    stop();
    window->bodyTable(0)->selectColumn(2);
    record({{0, 101.0}, {150, 130.0}, {600, 135.0}, {700, 140.0}});
    stop();
    CustomPlotEx *plot = window->runPlot(0);
    QTableWidget *results = window->resultTable(0);
    click(window->selectAreaToolButton());
    ASSERT_TRUE(plot->isSelectAreaOpen());
    // Each row holds the name, maximum, minimum and their difference. From 5 to 75 s the first
    // curve has 110, 120 and 125, hence 125.00, 110.00 and 15.00; its point at 0 s is outside.
    // From 8 to 12 s only the point at 10 s remains, and one point gives no row.
    const struct
    {
        const char *name;
        double from, to;
        QList<QStringList> rows;
        QList<QColor> dots;
    } spans[] = {
        {"both curves", 5, 75, {{"0.1mol/L盐酸 kPa", "125.00", "110.00", "15.00"}, {"1mol/L盐酸 kPa", "140.00", "130.00", "10.00"}},
         {chemistryRunColors.at(0), chemistryRunColors.at(1)}},
        {"two points of the second curve only", 55, 75, {{"1mol/L盐酸 kPa", "140.00", "135.00", "5.00"}}, {chemistryRunColors.at(1)}},
        {"one point of one curve", 8, 12, {}, {}},
    };
    for (const auto &s : spans) {
        SCOPED_TRACE(s.name);
        plot->setSelectArea(s.from, s.to);
        // Called directly to work out the results for the span just set.
        window->selectAreaFinish();
        ASSERT_EQ(results->isVisibleTo(plot), !s.rows.isEmpty());
        if (s.rows.isEmpty())
            continue;
        // One more than the curves, for the heading row; that is why the results are read from row
        // r + 1.
        ASSERT_EQ(results->rowCount(), s.rows.size() + 1);
        EXPECT_EQ(cell(results, 0, 1), QStringLiteral("最大值"));
        for (int r = 0; r < s.rows.size(); ++r) {
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(cell(results, r + 1, c), s.rows.at(r).at(c)) << r << "," << c;
            // Samples the middle of a 60-pixel icon, where the dot is. The colour goes with the
            // curve and not with the row: in the second span the only row has the second colour.
            EXPECT_EQ(results->item(r + 1, 0)->icon().pixmap(60).toImage().pixelColor(30, 30), s.dots.at(r));
        }
    }
    // The same button that opened the selection closes it.
    click(window->selectAreaToolButton());
    EXPECT_FALSE(plot->isSelectAreaOpen());
    EXPECT_FALSE(results->isVisibleTo(plot));
}

} // namespace
