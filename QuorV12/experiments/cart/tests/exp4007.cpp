// Experiment 4007, work and speed change II, on the recording facade and the
// manual clock: a run's speed captured after 0.5 m and its stop past 0.85 m,
// five data sets taken and the sixth overwriting the fifth, the derived rows,
// the fits of the four W plots and a deleted data set leaving them.

#include "support/cartwindowfixture.h"

#include "experiments/cart/experiment4007.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QStackedWidget>

namespace {

class Experiment4007 : public CartWindowFixture
{
protected:
    void SetUp() override
    {
        CartWindowFixture::SetUp();
        window = open<experiment4007>();
        connectCart();
        reportInTurn({position(), speed()});
        advance(2000);
        takeRequests();
    }

    void startRun()
    {
        press(window, "startButton");
        advance(800);
        takeRequests();
    }
    // A run of the cart coasting at `speed`: it moves, passes the take
    // point, and past the track's end stops itself.
    void coastAt(double speed)
    {
        startRun();
        reportSamples("x1", {{1, 0.3}});
        reportSamples("v1", {{1, speed}});
        reportSamples("x1", {{2, 0.55}});
        reportSamples("v1", {{2, speed}});
        reportSamples("x1", {{3, 0.9}});
        advance(1000);
    }
    CustomPlotEx *plot(const char *name) const { return part<CustomPlotEx>(window, name); }
    static QList<QPointF> points(const CustomPlotEx *plot, int graph = 0)
    {
        QList<QPointF> list;
        for (const QCPGraphData &p : *plot->graph(graph)->data())
            list << QPointF(p.key, p.value);
        return list;
    }
    QStringList row(int r) const
    {
        QStringList texts;
        for (int c = 1; c <= 5; ++c)
            texts << cell(window, r, c);
        return texts;
    }
    void showPage(int page)
    {
        press(window, QStringLiteral("vButton%1").arg(page).toLatin1().constData());
    }

    experiment4007 *window = nullptr;
};

TEST_F(Experiment4007, ARunCapturesTheFirstSpeedAfterHalfAMetreAndStopsPastTheTrackEnd)
{
    startRun();
    EXPECT_EQ(iconOf(window, "startButton"), "start_enable");
    reportSamples("x1", {{0, 0.005}});
    reportSamples("v1", {{0, 0.02}}); // the cart has not moved: not drawn
    reportSamples("x1", {{4, 0.2}});
    reportSamples("v1", {{4, 0.30}}); // the run's time starts here
    reportSamples("x1", {{10, 0.5}});
    reportSamples("v1", {{10, 0.41}});
    reportSamples("x1", {{11, 0.51}});
    reportSamples("v1", {{11, 0.4567}}); // the first reading past 0.5 m
    reportSamples("v1", {{12, 0.47}});
    reportSamples("x1", {{13, 0.005}}); // back below 0.01 m: the run goes on
    reportSamples("v1", {{13, 0.48}});
    advance(500);
    EXPECT_EQ(part<QLineEdit>(window, "speedValueEdit")->text(), "0.48");
    EXPECT_TRUE(takeRequests().isEmpty());
    reportSamples("x1", {{14, 0.86}});
    reportSamples("v1", {{14, 0.49}});
    advance(1000);
    EXPECT_EQ(takeRequests().mid(0, 1), QStringList{QStringLiteral("%1 stop ").arg(clock->now() - 1000)});
    EXPECT_EQ(iconOf(window, "stopButton"), "stop_enable");
    EXPECT_EQ(points(plot("vtPlot")), (QList<QPointF>{{0, 0.30}, {0.3, 0.41}, {0.35, 0.4567}, {0.4, 0.47},
                                                       {0.45, 0.48}}));
    EXPECT_EQ(iconOf(window, "acquireButton"), "SaveToTable_normal");
    press(window, "acquireButton");
    EXPECT_EQ(cell(window, 0, 1), "0.45");
    EXPECT_EQ(points(plot("wvPlot")), (QList<QPointF>{{0.45, 1}}));

    // Between runs the live speed shows whole tenths.
    reportSamples("v1", {{0, 0.37}});
    EXPECT_EQ(part<QLineEdit>(window, "speedValueEdit")->text(), "0.30");
}

TEST_F(Experiment4007, FiveRunsFillTheDataSetsAndASixthOverwritesTheFifth)
{
    const double speeds[] = {0.63, 0.89, 1.09, 1.26, 1.41};
    // From the third run on, each Start drops the run two back, never saved.
    const DiscardingUnsavedRuns pointsMayGo;
    for (double v : speeds) {
        coastAt(v);
        press(window, "acquireButton");
        press(window, "acquireButton"); // once a run
    }
    EXPECT_EQ(row(0), (QStringList{"0.63", "0.89", "1.09", "1.26", "1.41"}));
    coastAt(1.5);
    press(window, "acquireButton");
    EXPECT_EQ(row(0), (QStringList{"0.63", "0.89", "1.09", "1.26", "1.50"}));
    EXPECT_EQ(points(plot("wvPlot")), (QList<QPointF>{{0.63, 1}, {0.89, 2}, {1.09, 3}, {1.26, 4}, {1.50, 5}}));
    EXPECT_EQ(iconOf(window, "acquireButton"), "SaveToTable_disabled");

    // A run that never passed 0.5 m takes nothing, yet allows the derived rows.
    startRun();
    reportSamples("x1", {{1, 0.3}});
    reportSamples("v1", {{1, 0.2}});
    press(window, "stopButton");
    advance(1000);
    press(window, "acquireButton");
    EXPECT_EQ(row(0), (QStringList{"0.63", "0.89", "1.09", "1.26", "1.50"}));
    EXPECT_EQ(iconOf(window, "sqrtButton"), "calc_v_root");
}

TEST_F(Experiment4007, DerivedRowsFitsAndADeleteFollowTheTakenSpeeds)
{
    for (double v : {0.49, 0.81}) {
        coastAt(v);
        press(window, "acquireButton");
    }
    press(window, "sqrtButton");
    press(window, "pow2Button");
    press(window, "pow3Button");
    EXPECT_EQ(row(1), (QStringList{"0.70", "0.90", "", "", ""}));
    EXPECT_EQ(row(2), (QStringList{"0.24", "0.66", "", "", ""}));
    EXPECT_EQ(row(3), (QStringList{"0.12", "0.53", "", "", ""}));
    EXPECT_EQ(points(plot("wv2Plot")), (QList<QPointF>{{0.24, 1}, {0.66, 2}}));

    // Two points: usable on the W-v² page, not on the W-v³ page; the fit needs three.
    const struct
    {
        int page;
        const char *plot;
        const char *icon;
    } pages[] = {{2, "wvPlot", "linearFit_normal"}, {4, "wv2Plot", "linearFit_normal"},
                 {5, "wv3Plot", "linearFit_enable"}, {1, nullptr, "linearFit_enable"}};
    for (const auto &p : pages) {
        showPage(p.page);
        EXPECT_EQ(part<QStackedWidget>(window, "plotStack")->currentIndex(), p.page - 1);
        EXPECT_EQ(iconOf(window, "linearFitButton"), p.icon) << p.page;
        press(window, "linearFitButton");
        if (p.plot) {
            EXPECT_EQ(plot(p.plot)->graph(1)->dataCount(), 0) << p.page;
        }
    }

    // The third Start drops the first run, never saved.
    const DiscardingUnsavedRuns pointsMayGo;
    coastAt(1.0);
    press(window, "acquireButton");
    press(window, "pow2Button");
    showPage(2);
    press(window, "linearFitButton");
    // Through (0.49, 1), (0.81, 2), (1, 3): W = 3.83843 v − 0.94280, drawn 5000 spans (0.51) beyond.
    const QList<QPointF> line = points(plot("wvPlot"), 1);
    ASSERT_EQ(line.size(), 2);
    EXPECT_NEAR(line[0].x(), 0.49 - 2550, 1e-9);
    EXPECT_NEAR(line[0].y(), 3.8384345 * line[0].x() - 0.9427998, 1e-3);
    EXPECT_NEAR(line[1].y(), 3.8384345 * line[1].x() - 0.9427998, 1e-3);

    // Deleting the second data set takes its points from every plot and refits them.
    part<QTableWidget>(window, "dataTable")->setCurrentCell(0, 2);
    press(window, "deleteButton");
    EXPECT_EQ(row(0), (QStringList{"0.49", "", "1.00", "", ""}));
    EXPECT_EQ(points(plot("wvPlot")), (QList<QPointF>{{0.49, 1}, {1.00, 3}}));
    EXPECT_EQ(points(plot("wSqrtvPlot")), (QList<QPointF>{{0.70, 1}}));
    EXPECT_EQ(points(plot("wv2Plot")), (QList<QPointF>{{0.24, 1}, {1.00, 3}}));
    EXPECT_EQ(plot("wv2Plot")->graph(1)->dataCount(), 2) << "refitted";
    EXPECT_EQ(plot("wSqrtvPlot")->graph(1)->dataCount(), 0) << "one point gives no line";
    const QList<QPointF> refit = points(plot("wvPlot"), 1);
    ASSERT_EQ(refit.size(), 2);
    EXPECT_NEAR((refit[1].y() - refit[0].y()) / (refit[1].x() - refit[0].x()), 2 / 0.51, 1e-9);

    // Clearing empties the table and every plot.
    DialogDriver driver;
    driver.press("cartClearDataBox", "确定");
    press(window, "clearButton");
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(row(0), QStringList(5, QString()));
    for (const char *name : {"vtPlot", "wvPlot", "wSqrtvPlot", "wv2Plot", "wv3Plot"})
        EXPECT_EQ(plot(name)->graph(0)->dataCount() + plot(name)->graph(1)->dataCount(), 0) << name;
    EXPECT_EQ(iconOf(window, "sqrtButton"), "calc_v_root_disabled");
}

} // namespace
