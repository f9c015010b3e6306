// The friction window 1012 on the facade's recording boundary: the force
// sensor it takes, trials of at most 30 s with their chains, Fmax and its
// mark, the live value's rounding, the row walk of the normal-force run,
// the mass check of the surface run, the fit window and the contact-area
// rows; and the mark of the static-friction plot.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/kit/testing/discardingunsavedruns.h"
#include "experiments/senior/customplotex1.h"
#include "experiments/senior/seniorsecondaryfrictionexp.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using seniorSecondaryFriction::seniorSecondaryFrictionExp;

// Drives a window with four runs; a run's number is both its row in the run list and the index of
// its plot, table and buttons. Tests on run 1 need no showRun, as the window opens on it. The
// usual order is connectForce, showRun, a trial, then its average.
class Friction : public SeniorWindowFixture<seniorSecondaryFrictionExp>
{
protected:
    void connectForce(int decimals = 2) { reportSensors({{1, sensorOf(7, 1, "F", decimals)}}); }
    void showRun(int run)
    {
        window->runListWidget()->setCurrentCell(run, 0);
        DialogDriver::deliverPosted();
    }
    const seniorSecondaryFrictionExp::runButtons &buttons(int run) const { return window->buttonsOf(run); }
    // Start of the run shown, its chain run through.
    void startTrial(int run)
    {
        click(buttons(run).start);
        // The start chain has steps at 0, 500 and 1000 ms, so a full second runs it through. A
        // failed ASSERT leaves only this helper, not the test that called it.
        advance(1000);
        ASSERT_TRUE(window->recording());
    }
    void stopTrial(int run)
    {
        click(buttons(run).stop);
        advance(1000);
    }
    // Samples `from`, `from` + 1 ... of the force, 20 ms apart.
    void pull(int64_t from, std::initializer_list<double> forces)
    {
        // Sample n lies at n * 0.02 s on the curve, so sample 1499 is at 29.98 s. Further calls
        // within a trial go on with the next free number.
        std::vector<std::pair<int64_t, double>> samples;
        for (double f : forces)
            samples.emplace_back(from++, f);
        reportData(readingsOf("F", samples));
    }
    // A trial of the run shown at a constant pull, 0 to 2 s, stopped, its
    // whole curve selected and averaged.
    void trialAt(int run, double force)
    {
        startTrial(run);
        std::vector<std::pair<int64_t, double>> samples;
        // 101 samples, both ends included, cover 0 to 2.00 s. As the pull is constant, the average
        // that reaches the table is the pull itself.
        for (int64_t n = 0; n <= 100; ++n)
            samples.emplace_back(n, force);
        reportData(readingsOf("F", samples));
        stopTrial(run);
        average(run, 0, 2);
    }
    void average(int run, double from, double to)
    {
        // This button is a toggle and the selection stays open after the average, so a second call
        // on the same curve would close it.
        click(buttons(run).selectArea);
        window->plotOf(run)->setSelectArea(from, to);
        click(buttons(run).average);
    }
    QString text(int run, int row, int column) const { return window->tableOf(run)->item(row, column)->text(); }
    // Runs `action` and answers the warning it shows; its text, or "" for none.
    QString warningOf(const std::function<void()> &action)
    {
        QString warning;
        // The reply is lined up before the action runs, since a modal box holds the action until
        // its button is pressed.
        DialogDriver driver;
        driver.then(QStringLiteral("frictionWarning"), [&](QWidget *box) {
            warning = box->windowTitle() + QLatin1Char('|') + static_cast<QMessageBox *>(box)->text();
            DialogDriver::pressButton(box, QStringLiteral("确定"));
        });
        action();
        DialogDriver::deliverPosted();
        return warning;
    }
    // Reads a dynamic property of run 1's plot. One that is not set comes back as an invalid
    // QVariant, which keeps "no mark" apart from a mark at 0.
    QVariant marker(const char *name) const { return window->plotOf(1)->property(name); }
};

TEST_F(Friction, StartFollowsTheForceSensorButNotDuringATrial)
{
    const auto starts = [&] {
        return enabledOf({buttons(1).start, buttons(2).start, buttons(3).start, buttons(4).start});
    };
    const std::vector<bool> none(4, false), all(4, true);
    EXPECT_EQ(starts(), none) << "no force sensor";
    reportSensors({{1, sensorOf(10, 1, "U")}});
    EXPECT_EQ(starts(), none);
    connectForce();
    EXPECT_EQ(starts(), all);

    startTrial(1);
    // When idle, a list with a force sensor switches Start on; in mid-trial it must not, and the
    // samples of F must still reach the curve.
    reportSensors({{1, sensorOf(7, 1, "F")}, {2, sensorOf(7, 2, "F2")}});
    EXPECT_FALSE(buttons(1).start->isEnabled()) << "a second Start would clear the trial";
    EXPECT_TRUE(buttons(1).stop->isEnabled());
    pull(0, {1.0});
    EXPECT_EQ(pointsOf(window->plotOf(1)->graph(0)).size(), 1) << "the first force sensor stays in use";

    reportSensors({});
    EXPECT_FALSE(window->recording());
    EXPECT_EQ(starts(), none);
    // Clear stays on, as the point recorded before the loss is still there to be cleared.
    EXPECT_EQ(enabledOf({buttons(1).stop, buttons(1).selectArea, buttons(1).average, buttons(1).clear}),
              (std::vector<bool>{false, false, false, true}));
    takeRequests();
    connectForce();
    // The log was emptied after the loss, and two seconds outlast a chain of 1000 ms, so a
    // leftover step or a trial resumed by the returning sensor would show up.
    advance(2000);
    pull(1, {1.0});
    EXPECT_EQ(pointsOf(window->plotOf(1)->graph(0)).size(), 1) << "nothing recorded after the loss";
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_F(Friction, TrialsRecordUpToThirtySecondsAndStopThemselves)
{
    connectForce();
    takeRequests();
    click(buttons(1).start);
    advance(1000);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 frequency  code 4", "1000 start 0"}));
    // Taken before the samples because their arrival sets off the stop chain. It begins 1 ms
    // later, hence the steps at 1, 501 and 1001 and the advance of 1001.
    const qint64 begin = clock->now();
    pull(1499, {1.0, 1.1, 1.2}); // 29.98, 30.00 and 30.02 s
    EXPECT_FALSE(window->recording()) << "at once";
    EXPECT_EQ(pointsOf(window->plotOf(1)->graph(0)), (QList<QPointF>{{29.98, 1.0}, {30.0, 1.1}}));
    advance(1001);
    EXPECT_EQ(requestsSince(begin), (QStringList{"1 stop ", "501 frequency  200", "1001 start 0"}));
    EXPECT_TRUE(buttons(1).start->isEnabled());
    EXPECT_TRUE(buttons(1).selectArea->isEnabled());
    EXPECT_EQ(marker("showText"), QVariant(true));
    pull(1502, {2.0});
    EXPECT_EQ(pointsOf(window->plotOf(1)->graph(0)).size(), 2);

    // Runs 2 to 4 stop by the same rule, through their own Stop.
    showRun(4);
    startTrial(4);
    // Sample 1500 is at exactly 30.00 s: a point there is still kept, yet it ends the trial by
    // itself. The buttons change within 10 ms, long before the stop chain is through.
    pull(1500, {0.5});
    advance(10);
    EXPECT_TRUE(buttons(4).start->isEnabled());
    EXPECT_FALSE(buttons(4).stop->isEnabled());
}

TEST_F(Friction, AStopBeforeTheStartHasFinishedEndsInThePreview)
{
    connectForce();
    takeRequests();
    click(buttons(1).start);
    // 600 ms falls between the start chain's second step at 500 and its last at 1000. The stop
    // chain counts from the press, giving 600, 1100 and 1600, and no "1000 start 0" may slip in
    // between.
    advance(600);
    click(buttons(1).stop);
    advance(2000);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 frequency  code 4", "600 stop ", "1100 frequency  200",
                                           "1600 start 0"}));
    EXPECT_FALSE(window->recording()) << "the start's last step dropped";
    pull(0, {1.0});
    EXPECT_EQ(pointsOf(window->plotOf(1)->graph(0)).size(), 0);
}

TEST_F(Friction, FmaxStartsAtZeroAndAfterAClearTheFirstBatchSetsIt)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectForce();
    startTrial(1);
    EXPECT_EQ(marker("MaxKey"), QVariant(0));
    pull(0, {-0.3, -0.1, 0.0});
    EXPECT_TRUE(text(1, 1, 0).isEmpty()) << "pulls at or below 0 never beat the start value";
    EXPECT_EQ(marker("MaxKey"), QVariant(0));
    // These are samples 3 to 5, so the largest, 1.9, is number 4 and its mark lies at 4 * 0.02 =
    // 0.08 s. The weaker 1.4 that follows must not replace it.
    pull(3, {0.8, 1.9, 1.5});
    EXPECT_EQ(text(1, 1, 0), QStringLiteral("1.9"));
    EXPECT_DOUBLE_EQ(marker("MaxKey").toDouble(), 0.08);
    pull(6, {1.4});
    EXPECT_DOUBLE_EQ(marker("MaxValue").toDouble(), 1.9);

    // Clearing in mid-trial does not end the recording, but it takes the start value of 0 away.
    // The next batch therefore sets Fmax although it is negative: -0.5 is sample 7, at 7 * 0.02 =
    // 0.14 s.
    window->clearButton1Clicked();
    EXPECT_FALSE(marker("MaxKey").isValid());
    EXPECT_FALSE(marker("MaxValue").isValid());
    pull(7, {-0.5, -0.6});
    EXPECT_EQ(text(1, 1, 0), QStringLiteral("-0.5"));
    EXPECT_DOUBLE_EQ(marker("MaxKey").toDouble(), 0.14);
}

TEST_F(Friction, TheLiveForceHasTheSensorsDecimalsAlsoAfterStop)
{
    // Halves round away from zero: 0.125 is exact in binary, so rounding to even would show 0.12.
    // 1.2345 has no exact double, yet must come out as its decimals read, 1.235.
    const struct
    {
        int decimals;
        double value;
        const char *shown;
    } cases[] = {{2, 1.2345, "1.23"}, {2, -0.125, "-0.13"}, {2, 0.125, "0.13"}, {1, 2.25, "2.3"}, {3, 1.2345, "1.235"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        connectForce(c.decimals);
        // Losing the sensor in between makes each case start from a newly taken sensor, not from
        // the one with the decimals of the case before.
        reportSensors({});
        connectForce(c.decimals);
        pull(0, {c.value});
        EXPECT_EQ(window->forceValue()->text(), QString::fromLatin1(c.shown));
    }
    reportSensors({});
    connectForce(2);
    startTrial(1);
    stopTrial(1);
    pull(0, {-0.125});
    EXPECT_EQ(window->forceValue()->text(), QStringLiteral("-0.13")) << "idle";

    RealSensorInfo bare = sensorOf(7, 1, "F");
    bare.sensorParamList.clear();
    reportSensors({});
    reportSensors({{1, bare}});
    pull(0, {1.2345});
    EXPECT_EQ(window->forceValue()->text(), QStringLiteral("1.23")) << "no ranges: two decimals";
}

TEST_F(Friction, AverageNeedsPointsInTheSelection)
{
    connectForce();
    startTrial(1);
    pull(0, {1.0, 1.5, 1.5, 1.6, 1.4});
    stopTrial(1);
    // The slot is called directly, so its own check is tested whatever state the button is in.
    EXPECT_EQ(warningOf([&] { window->averageButton1Clicked(); }), QStringLiteral("警告|请正确选区")) << "no selection";
    EXPECT_TRUE(text(1, 1, 1).isEmpty());
    EXPECT_EQ(warningOf([&] { average(1, 5, 6); }), QStringLiteral("警告|请正确选区")) << "no points in it";
    window->plotOf(1)->xAxis->setRange(-0.01, 0.1); // a pixel finer than the 20 ms between samples
    // 0.01 to 0.09 s leaves out sample 0: (1.5 + 1.5 + 1.6 + 1.4) / 4 = 1.5, where all five would
    // give 1.4. Fmax remains that of the whole curve, 1.6. The selection is still open from the
    // refused average, so selectArea is not clicked again.
    window->plotOf(1)->setSelectArea(0.01, 0.09);
    EXPECT_EQ(warningOf([&] { click(buttons(1).average); }), QString());
    EXPECT_EQ(text(1, 1, 1), QStringLiteral("1.5"));
    EXPECT_EQ(text(1, 1, 0), QStringLiteral("1.6"));
    click(buttons(1).selectArea);
    EXPECT_FALSE(buttons(1).average->isEnabled()) << "closed";
}

TEST_F(Friction, NormalForceTrialsWalkTheRowsAndStayInTheLast)
{
    connectForce();
    showRun(2);
    QTableWidget *table = window->tableOf(2);
    DialogDriver::deliverPosted(); // the page's layout gives the table its height
    advance(100);
    // This boundingRect overload measures the text as a single line, line breaks or not, so a
    // header of three lines needs 3 * h.
    const int h = QFontMetrics(table->font()).boundingRect(text(2, 0, 0)).height();
    EXPECT_EQ(table->rowHeight(0), 3 * h) << "the header three lines high";
    // The ten rows share the rest, none lower than the header view allows.
    EXPECT_EQ(table->rowHeight(5), std::max((table->height() - 3 * h) / 10, table->verticalHeader()->minimumSectionSize()));
    window->massEditOf(2)->setText(QStringLiteral("100"));
    trialAt(2, 0.3);
    EXPECT_EQ(table->currentRow(), 1) << "an empty row is filled first";
    // A mass of 100 gives 100 * 0.0098 = 0.98 as the normal force.
    EXPECT_EQ(text(2, 1, 1), QStringLiteral("0.98"));
    EXPECT_EQ(text(2, 1, 2), QStringLiteral("0.30"));
    for (int trial = 2; trial <= 10; ++trial) {
        window->massEditOf(2)->setText(QString::number(100 * trial));
        trialAt(2, 0.3 * trial);
        // The current row is still that of the trial just averaged: the table does not move on
        // with the average.
        EXPECT_EQ(table->currentRow(), trial);
    }
    window->massEditOf(2)->setText(QStringLiteral("1500"));
    startTrial(2);
    EXPECT_EQ(table->currentRow(), 10) << "the last row stays";
    // The eleventh trial finds no further row and overwrites the tenth. Only Start has been
    // pressed, so the normal force is written then, while the friction has to wait for the
    // average.
    EXPECT_EQ(text(2, 10, 1), QStringLiteral("14.70"));
    // The cell keeps the unrounded product under this role, so the two decimals shown do not limit
    // the number.
    EXPECT_EQ(table->item(10, 1)->data(seniorSecondaryFrictionExp::kNumberRole).toDouble(), 1500 * 0.0098);
}

TEST_F(Friction, TheSurfaceRunNeedsAMass)
{
    connectForce();
    showRun(3);
    for (const char *mass : {"0", "", "0.00"}) {
        SCOPED_TRACE(mass);
        window->massEditOf(3)->setText(QString::fromLatin1(mass));
        takeRequests();
        EXPECT_EQ(warningOf([&] { click(buttons(3).start); }), QStringLiteral("警告|请输入正确的数值"));
        // Longer than the whole start chain, so a request sent late would be caught too.
        advance(1500);
        EXPECT_TRUE(takeRequests().isEmpty());
        EXPECT_TRUE(buttons(3).start->isEnabled());
        EXPECT_TRUE(text(3, 1, 1).isEmpty());
    }
    window->massEditOf(3)->setText(QStringLiteral("500"));
    trialAt(3, 0.98);
    EXPECT_EQ(text(3, 1, 1), QStringLiteral("4.90"));
    EXPECT_EQ(text(3, 1, 2), QStringLiteral("0.98"));
    // The friction over the normal force: 500 * 0.0098 = 4.90 and 0.98 / 4.90 = 0.20. A mass of 0
    // would make this a division by zero.
    EXPECT_EQ(text(3, 1, 3), QStringLiteral("0.20"));
    EXPECT_TRUE(buttons(3).remove->isEnabled());
    click(buttons(3).remove);
    EXPECT_TRUE(text(3, 1, 1).isEmpty() && text(3, 1, 2).isEmpty() && text(3, 1, 3).isEmpty());
    EXPECT_FALSE(buttons(3).remove->isEnabled());

    // In a comma-decimal language the mass is read as the field shows it.
    const QLocale before;
    // The default locale belongs to the whole process, so it has to be put back at the end, or
    // later tests would see decimal commas.
    QLocale::setDefault(QLocale(QLocale::Russian));
    window->massEditOf(3)->setText(QStringLiteral("250,5"));
    EXPECT_EQ(warningOf([&] { click(buttons(3).start); }), QString());
    EXPECT_EQ(text(3, 1, 1), QStringLiteral("2,45"));
    QLocale::setDefault(before);
}

TEST_F(Friction, TheFitWindowOpensForThreeRowsOfDifferentForces)
{
    connectForce();
    showRun(2);
    QTableWidget *table = window->tableOf(2);
    // Gives a row both its numbers and their texts, and leaves it the current row, which is the
    // one the remove button empties.
    const auto fill = [&](int row, double force, double friction) {
        table->setCurrentCell(row, 0);
        for (auto [column, value] : {std::pair{1, force}, std::pair{2, friction}}) {
            table->item(row, column)->setData(seniorSecondaryFrictionExp::kNumberRole, value);
            table->item(row, column)->setText(QString::number(value));
        }
        DialogDriver::deliverPosted();
    };
    const auto fitWindows = [] {
        QList<QWidget *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frictionFitWindow") && w->isVisible())
                found << w;
        return found;
    };
    // A least-squares line. For {1, 0.5}, {2, 0.8}, {3, 1.1} the slope is 0.6 / 2 = 0.3 and the
    // intercept 0.8 - 0.3 * 2 = 0.2; an intercept of 0 is written with a minus. When all rows
    // share one normal force, the x values have no spread to divide by, so there is no line to
    // show, although three rows do enable the button.
    const struct
    {
        const char *name;
        std::vector<std::pair<double, double>> rows;
        const char *equation; // nullptr: no window
    } cases[] = {
        {"through the origin", {{2, 1}, {4, 2}, {6, 3}}, "y=0.5x-0"},
        {"an intercept above", {{1, 0.5}, {2, 0.8}, {3, 1.1}}, "y=0.3x+0.2"},
        {"an intercept below", {{1, 0.1}, {2, 0.4}, {3, 0.7}}, "y=0.3x-0.2"},
        {"one normal force", {{2, 0.5}, {2, 0.6}, {2, 0.7}}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        click(buttons(2).clear);
        EXPECT_FALSE(window->fitButton()->isEnabled());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            // Asked before the row goes in, so the button must be off with 0, 1 and 2 rows.
            EXPECT_FALSE(window->fitButton()->isEnabled()) << i << " rows";
            fill(int(i) + 1, c.rows[i].first, c.rows[i].second);
        }
        ASSERT_TRUE(window->fitButton()->isEnabled());
        click(window->fitButton());
        const QList<QWidget *> opened = fitWindows();
        if (!c.equation) {
            EXPECT_TRUE(opened.isEmpty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1);
        QLabel *equation = opened.first()->findChild<QLabel *>(QStringLiteral("fitEquation"));
        ASSERT_NE(equation, nullptr);
        EXPECT_EQ(equation->text(), QString::fromLatin1(c.equation));
        EXPECT_GE(equation->width(), QFontMetrics(equation->font()).horizontalAdvance(equation->text()))
            << "the whole equation shows";
        opened.first()->close();
        deliverDeletions();
        EXPECT_TRUE(fitWindows().isEmpty()) << "deleted when closed";
    }
    // Removing a complete row turns the fit off again.
    fill(1, 1, 0.3);
    fill(2, 2, 0.6);
    fill(3, 3, 0.9);
    EXPECT_TRUE(buttons(2).remove->isEnabled());
    // Row 3 was filled last and is current, so it is emptied, and two complete rows are too few
    // for a fit.
    click(buttons(2).remove);
    EXPECT_FALSE(window->fitButton()->isEnabled());
}

TEST_F(Friction, ContactAreaAveragesGoIntoTheCurrentRow)
{
    connectForce();
    showRun(4);
    trialAt(4, 1.2);
    EXPECT_EQ(text(4, 1, 1), QStringLiteral("1.20")) << "大";
    // The row is chosen by hand: unlike the normal-force run, this one does not move on by itself,
    // and a second trial would overwrite the first.
    window->tableOf(4)->setCurrentCell(2, 0);
    trialAt(4, 0.9);
    EXPECT_EQ(text(4, 2, 1), QStringLiteral("0.90")) << "小";
    EXPECT_EQ(text(4, 1, 1), QStringLiteral("1.20"));
    EXPECT_EQ(window->tableOf(4)->currentRow(), 2) << "no advance";
}

// The mark: nothing extra without a valid "MaxKey", the purple line at its
// time, the orange triangle only with "showText".
TEST(FrictionPlot, TheMarkFollowsMaxKeyAndShowText)
{
    seniorSecondaryFriction::CustomPlotEx1 plot;
    plot.resize(400, 300);
    plot.xAxis->setRange(0, 30);
    // Pixels of about the colour (antialiased edges blend it a little).
    const auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) < 30 && std::abs(a.green() - b.green()) < 30 && std::abs(a.blue() - b.blue()) < 30;
    };
    // Purple, also blended half into white on a line between two pixel columns.
    const auto purplish = [](const QColor &c) {
        return c.red() > c.green() + 40 && c.blue() > c.green() + 40 && std::abs(c.red() - c.blue()) < 30;
    };
    // Paints the plot anew on each call, so properties set just before are already in the image.
    const auto count = [&](const std::function<bool(const QColor &)> &matches) {
        const QImage image = plot.grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += matches(image.pixelColor(x, y));
        return n;
    };
    const QColor orange(230, 128, 77);
    const auto orangeish = [&](const QColor &c) { return near(c, orange); };
    // A key of 0 is a valid time and gets its line; only an unset one means no mark. Setting an
    // invalid QVariant removes the dynamic property, so nothing is left over from the case before.
    const struct
    {
        QVariant maxKey, showText;
        bool line, triangle;
    } cases[] = {
        {{}, {}, false, false},   {{}, true, false, false},   {QVariant(0), false, true, false},
        {15.0, false, true, false}, {15.0, true, true, true}, {15.0, QVariant(), true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.maxKey.toString().toStdString() + " " + c.showText.toString().toStdString());
        plot.setProperty("MaxKey", c.maxKey);
        plot.setProperty("showText", c.showText);
        // The line crosses most of a plot 300 pixels high, so a count above 100 is more than a few
        // blended edge pixels; for the small triangle one pixel is enough.
        EXPECT_EQ(count(purplish) > 100, c.line);
        EXPECT_EQ(count(orangeish) > 0, c.triangle);
    }
    plot.setProperty("MaxKey", 15.0);
    const QImage image = plot.grab().toImage();
    const int x = int(plot.xAxis->coordToPixel(15.0));
    // coordToPixel gives a fraction and antialiasing can spread the line over two columns, so a
    // row counts if either has the colour. Three quarters of the height leaves room for the
    // margins around the axes.
    int inColumn = 0;
    for (int y = 0; y < image.height(); ++y)
        inColumn += purplish(image.pixelColor(x, y)) || purplish(image.pixelColor(x - 1, y));
    EXPECT_GT(inColumn, image.height() * 3 / 4) << "the line at the time of the largest pull";
}

} // namespace
