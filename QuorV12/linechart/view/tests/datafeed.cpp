// The chart page's data feed: the time of a sample by mode, kind and trigger,
// the pairing of two variables, curve requests, the history replay into a
// new curve, the quick curve choice, smoothing and the redraws on the
// display refresh.
#include "linechart/view/tests/support/lineviewfixture.h"

#include "charts/customplotex.h"
#include "charts/displayrefresh.h"
#include "charts/grapheditbox.h"
#include "linechart/sampledcurve.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QCoreApplication>
#include <QListView>
#include <QSignalSpy>

#include <optional>

namespace {

// A page without a view, its collection state set by hand.
class PageProbe : public lineTypeUnitWidget
{
public:
    using lineTypeUnitWidget::collectMode;
    using lineTypeUnitWidget::isCollecting;
    using lineTypeUnitWidget::replotEvery;
    using lineTypeUnitWidget::sampleInterval;
    using lineTypeUnitWidget::smoothingOn;
    using lineTypeUnitWidget::pointBatchCount;

    void feed(std::list<CriteriaData> batch) { upDateData(batch); }
};

class DataFeed : public LineViewFixture
{
protected:
    void SetUp() override
    {
        LineViewFixture::SetUp();
        page = std::make_unique<PageProbe>();
        page->sensorSortMap(sensors());
        page->collectMode = 0;
        page->isCollecting = true;
        page->sampleInterval = 0.1;
    }
    void TearDown() override
    {
        page.reset();
        LineViewFixture::TearDown();
    }

    std::unique_ptr<PageProbe> page;
};

TEST_F(DataFeed, TheTimeOfASample)
{
    struct Case {
        const char *name;
        int mode;
        int kind;
        bool flag;
        bool trigger;
        bool filtered; // through the data filter's slot
        int64_t index;
        std::optional<double> time;
    } cases[] = {
        {"index times interval", 0, 30, false, false, false, 5, 0.5},
        {"photogate with its flag: own stamp", 0, 96, true, false, false, 5, 1.234},
        {"photogate without its flag: skipped", 0, 96, false, false, false, 5, std::nullopt},
        {"kind 97: own stamp", 0, 97, false, false, false, 5, 1.234},
        {"kind 150: own stamp", 0, 150, false, false, false, 5, 1.234},
        {"trigger: own stamp for every kind", 0, 30, false, true, false, 5, 1.234},
        {"filter, kind 150: index in microseconds", 0, 150, false, false, true, 2500000, 2.5},
        {"filter, trigger plays no part", 0, 30, false, true, true, 5, 0.5},
        {"single point, kind 150", 1, 150, false, false, false, 5, 0.5},
        {"single point, trigger", 1, 30, false, true, false, 5, 0.5},
        {"no mode: ignored", -1, 30, false, false, false, 5, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PageProbe probe;
        probe.sensorSortMap(sensors());
        probe.sampleInterval = 0.1;
        const QString key = draw(&probe, 0, "time", "T1");
        probe.collectMode = c.mode;
        probe.isCollecting = true;
        probe.setTriggerArmed(c.trigger);
        probe.setPointRequest(true);
        if (c.filtered) {
            dataLoggerDataInfo d = sample("T1", c.index, 7, uint32_t(c.kind));
            d.valid = c.flag;
            probe.filteredData({d});
        } else {
            probe.feed({record("T1", c.index, 7, c.kind, 1234, c.flag)});
        }
        const QList<QPointF> got = points(&probe, key);
        if (c.time) {
            ASSERT_EQ(got.size(), 1);
            EXPECT_DOUBLE_EQ(got.first().x(), *c.time);
            EXPECT_EQ(got.first().y(), 7);
        } else {
            EXPECT_TRUE(got.isEmpty());
        }
    }
}

TEST_F(DataFeed, TwoVariablesPairOnlyAtEqualTimes)
{
    const QString key = draw(page.get(), 0, "U1", "F1");
    const QString byIndex = draw(page.get(), 0, "index", "F1");
    page->feed({record("U1", 1, 2.0, 12), record("F1", 1, 10.0, 31), record("F1", 2, 11.0, 31),
                record("U1", 3, 4.0, 12)});
    page->feed({record("F1", 3, 12.0, 31)});
    EXPECT_EQ(points(page.get(), key), (QList<QPointF>{{2, 10}, {4, 12}}));
    EXPECT_EQ(points(page.get(), byIndex), (QList<QPointF>{{1, 10}, {2, 11}, {3, 12}}));
    // A variable that no curve uses is not stored; nor is anything while
    // not collecting.
    page->feed({record("T1", 4, 1.0)});
    EXPECT_FALSE(page->hasSeries("T1"));
    page->isCollecting = false;
    page->feed({record("F1", 5, 1.0, 31)});
    EXPECT_EQ(page->storedSeries("F1").size(), 3);
}

TEST_F(DataFeed, CurveRequestsAndTheHistoryReplay)
{
    CriteriaRecords history;
    history["T1"] = {keptSample(record("T1", 0, 1.0)), keptSample(record("T1", 1, 2.0))};
    history["U1"] = {keptSample(record("U1", 0, 5.0, 12))};
    page->setGCS([&history]() -> const CriteriaRecords & { return history; });

    const QString key = draw(page.get(), 0, "time", "T1");
    EXPECT_EQ(key, QStringLiteral("time_T1_chart0"));
    EXPECT_EQ(points(page.get(), key), (QList<QPointF>{{0, 1}, {0.1, 2}}));
    lineTypeChartWidget *chart = page->charts().first();
    const lT_curveProerty curve = chart->curve(key)->property("curveProerty").value<lT_curveProerty>();
    EXPECT_EQ(curve.curveName, QStringLiteral("时间-温度"));
    EXPECT_EQ(curve.xVarColumn, QStringLiteral("time"));
    EXPECT_EQ(curve.yUnit.toString(), QStringLiteral("°C"));
    EXPECT_TRUE(page->hasRealTimeCurve());

    // The same request again is ignored: its points stay.
    page->feed({record("T1", 2, 3.0)});
    draw(page.get(), 0, "time", "T1");
    EXPECT_EQ(chart->curveKeys().size(), 1);
    EXPECT_EQ(points(page.get(), key).size(), 3);

    // A new curve of T1 drops what the page stored of T1 and rebuilds it
    // from the history, with the live rule (trigger included).
    page->setTriggerArmed(true);
    history["T1"] = {keptSample(record("T1", 0, 1.0, 30, 500)), keptSample(record("T1", 1, 2.0, 30, 800))};
    const QString against = draw(page.get(), 0, "T1", "U1");
    EXPECT_EQ(page->storedSeries("T1"), (QMap<double, double>{{0.5, 1}, {0.8, 2}}));
    EXPECT_TRUE(points(page.get(), against).isEmpty()); // U1 lies at 0, T1 at 0.5 and 0.8

    // A sensor that goes takes its stored series with it.
    QMap<int, QMap<int, sensorView>> fewer = sensors();
    fewer[0].remove(2);
    page->sensorSortMap(fewer);
    EXPECT_FALSE(page->hasSeries("U1"));
    EXPECT_TRUE(page->hasSeries("T1"));
    // Listed again (its logger lost and back), the variable a curve draws
    // has its series again: the curve takes the next run's samples.
    page->sensorSortMap(sensors());
    EXPECT_TRUE(page->hasSeries("U1"));

    // A request for a chart the page lacks does nothing.
    page->drawPlot(3, request("time", "F1"));
    EXPECT_EQ(page->axesOfCurves().size(), 2);
}

// A live curve against time reads its points from the run's history
// instead of a copy while the points are the history's records; where they
// cease to be (smoothing, the trigger armed midway, an edit) the curve goes
// on with points of its own, the same as before.
TEST_F(DataFeed, LiveCurvesAgainstTimeReadTheRunsHistory)
{
    struct Case {
        const char *name;
        bool valueAbove25; // a trigger criterion: only records above 25 reach the curve
        bool smoothing;
        int armAt; // the trigger armed from this index on (-1: never)
        bool smoothedOnTheChart; // a smoothing pass on the chart before the run
        bool readsHistory;
    } cases[] = {
        {"every record", false, false, -1, false, true},
        {"a trigger criterion skips records", true, false, -1, false, true},
        {"smoothed: points of its own", false, true, -1, false, false},
        {"the trigger armed midway", false, false, 30, false, false},
        {"smoothed on the chart: points of its own", false, false, -1, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto manager = criteriaManage::create(criteriaManage::History::Kept);
        PageProbe probe;
        probe.sensorSortMap(sensors());
        probe.collectMode = 0;
        probe.isCollecting = true;
        probe.sampleInterval = 0.1;
        probe.smoothingOn = c.smoothing;
        probe.setGCS([&manager]() -> const CriteriaRecords & { return manager->history(); });
        manager->setCallback([&probe](std::list<CriteriaData> &records) { probe.feed(records); });
        if (c.valueAbove25) {
            criteriaDescription above;
            above.criterionKind = 1;
            above.op = 1;
            above.valueText = "25";
            manager->setCriteria(above);
        }
        const QString key = draw(&probe, 0, "time", "T1");
        const QString other = draw(&probe, 0, "time", "U1");
        if (c.smoothedOnTheChart)
            probe.charts().first()->curve(key)->smoothMore(3);
        QList<QPointF> expected;
        for (int batch = 0; batch < 6; ++batch) {
            std::map<std::string, std::vector<CriteriaData>> records;
            for (int i = batch * 10; i < batch * 10 + 10; ++i) {
                if (i == c.armAt)
                    probe.setTriggerArmed(true);
                const double value = (i * 7) % 50;
                records["T1"].push_back(record("T1", i, value, 30, 1000.0 + i));
                records["U1"].push_back(record("U1", i, value - 0.5, 30, 1000.0 + i));
                if ((!c.valueAbove25 || value > 25) && !c.smoothing)
                    expected << QPointF(c.armAt >= 0 && i >= c.armAt ? 1 + i / 1000.0 : i * 0.1, value);
            }
            manager->evaluate(records);
        }
        const SampledCurve *curve = probe.charts().first()->curve(key);
        EXPECT_EQ(curve->source() != nullptr, c.readsHistory);
        if (c.smoothing) {
            EXPECT_EQ(curve->pointCount(), 56) << "the first four fill the window";
            continue;
        }
        EXPECT_EQ(points(&probe, key), expected);
        EXPECT_EQ(points(&probe, other).size(), expected.size()) << "each curve reads its own variable";
        if (!c.readsHistory)
            continue;

        // The next run's history leaves the curve its points; an edit makes
        // them its own first.
        probe.isCollecting = false;
        manager->clearResults();
        manager->evaluate({{"T1", {record("T1", 0, 99)}}});
        EXPECT_EQ(points(&probe, key), expected);
        probe.charts().first()->curve(key)->removeKeysIn(0, 0.45);
        EXPECT_EQ(curve->source(), nullptr);
        while (!expected.isEmpty() && expected.first().x() <= 0.45)
            expected.removeFirst();
        EXPECT_EQ(points(&probe, key), expected);
    }
}

TEST_F(DataFeed, CurvesFromTheGraphEditor)
{
    page->chartSubfield();
    page->graphEditor()->setProperty("currentChart", 1);
    drawInfo info;
    info.xVName = QStringLiteral("index");
    info.yVName = QStringLiteral("T1");
    info.graphID = QStringLiteral("mine");
    info.isLine = true;
    page->newlyIncreasedGraph(info);
    lineTypeChartWidget *chart = page->charts().at(1);
    ASSERT_NE(chart->curve("mine_chart1"), nullptr);
    const lT_curveProerty curve = chart->curve("mine_chart1")->property("curveProerty").value<lT_curveProerty>();
    EXPECT_EQ(curve.xName.toString(), QStringLiteral("序号"));
    EXPECT_EQ(curve.xUnit.toString(), QString());
    EXPECT_EQ(curve.curveName, QStringLiteral("序号-温度"));
    EXPECT_EQ(curve.chartIndex, 1);

    // Removed through the editor: the curve goes, its axes stay known.
    page->removeGraph(QStringLiteral("mine_chart1"));
    EXPECT_EQ(chart->curve("mine_chart1"), nullptr);
    EXPECT_TRUE(page->axesOfCurves().contains("mine_chart1"));
    page->feed({record("T1", 1, 2.0)});
    EXPECT_TRUE(page->hasSeries("T1"));
}

TEST_F(DataFeed, QuickAddListsEverySensorOfEachLoggerAndTheCustomVariables)
{
    // As the library numbers them: the first sensor of each kind has the
    // variable count 1, so three kinds on one logger all count 1.
    QMap<int, QMap<int, sensorView>> map = sensors();
    for (sensorView &view : map[0])
        view.variableInfo.varCount = 1;
    sensorView power;
    power.variableInfo.varName = "P1";
    power.variableInfo.name = "功率";
    power.variableInfo.virtualChannel = -1;
    map[10000][-1] = power;
    page->sensorSortMap(map);

    QStringList rows;
    DialogDriver driver;
    driver.then(QStringLiteral("fastDrawSelectionBox"), [&rows](QWidget *box) {
        const QAbstractItemModel *model = box->findChild<QListView *>()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString();
        DialogDriver::pressButton(box, QStringLiteral("取消"));
    });
    emit page->charts().first()->drawRequest(); // queued to the page
    DialogDriver::deliverPosted();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(rows, (QStringList{"温度 (T1)", "电压 (U1)", "力 (F1)", "功率 (P1)"}));
}

TEST_F(DataFeed, SmoothingKeepsOneWindowPerVariable)
{
    const QString t = draw(page.get(), 0, "time", "T1");
    const QString u = draw(page.get(), 0, "time", "U1");
    const QString f = draw(page.get(), 0, "time", "F1");
    draw(page.get(), 0, "T1", "U1");
    page->smoothingOn = true;
    std::list<CriteriaData> batch;
    for (int i = 0; i < 7; ++i) {
        batch.push_back(record("T1", i, double(i)));
        batch.push_back(record("U1", i, 10.0 * i, 12));
        batch.push_back(record("F1", i, 100.0 * i, 31));
    }
    page->feed(batch);
    // From the fifth sample on, each sample gives the mean of the last five
    // at the middle one's time.
    EXPECT_EQ(points(page.get(), t), (QList<QPointF>{{0.2, 2}, {0.3, 3}, {0.4, 4}}));
    EXPECT_EQ(points(page.get(), u), (QList<QPointF>{{0.2, 20}, {0.3, 30}, {0.4, 40}}));
    EXPECT_EQ(points(page.get(), f), (QList<QPointF>{{0.2, 200}, {0.3, 300}, {0.4, 400}}));
    // T1, plotted against U1, keeps the middle samples' raw values; F1,
    // plotted against time only, keeps none beside its curve's points.
    EXPECT_EQ(page->storedSeries("T1").values(), (QList<double>{2, 3, 4}));
    EXPECT_TRUE(page->hasSeries("F1"));
    EXPECT_TRUE(page->storedSeries("F1").isEmpty());
}

TEST_F(DataFeed, BatchesRedrawOnTheDisplayRefreshAndThePlayBackPacingStillCounts)
{
    page->resize(800, 600);
    page->show();
    draw(page.get(), 0, "time", "T1");
    QCoreApplication::processEvents(); // the replot after the curve was drawn
    QSignalSpy replots(page->charts().first()->plotWidget(), &QCustomPlot::afterReplot);
    int index = 0;
    const auto batches = [&](int count, int samples) {
        for (int b = 0; b < count; ++b) {
            std::list<CriteriaData> list;
            for (int i = 0; i < samples; ++i)
                list.push_back(record("T1", index++, 1.0));
            page->feed(list);
        }
        QCoreApplication::processEvents();
    };
    // However many batches come, the chart redraws once, on the refresh.
    batches(10, 2);
    EXPECT_EQ(replots.size(), 0);
    advance(DisplayRefresh::kIntervalMs - 1);
    EXPECT_EQ(replots.size(), 0);
    advance(1);
    EXPECT_EQ(replots.size(), 1);
    advance(500);
    EXPECT_EQ(replots.size(), 1) << "nothing new, nothing redrawn";

    // The play-back page marks its charts every few samples.
    replots.clear();
    page->replotEvery = 3;
    batches(1, 2);
    advance(DisplayRefresh::kIntervalMs);
    EXPECT_EQ(replots.size(), 0);
    batches(1, 1);
    advance(DisplayRefresh::kIntervalMs);
    EXPECT_EQ(replots.size(), 1);
}

TEST_F(DataFeed, AHiddenBinderRedrawsOnlyWhenItIsShownAgain)
{
    view->show();
    lineTypeUnitWidget *first = firstPage();
    draw(first, 0, "time", "T1");
    view->newExperiment(); // the second binder is shown
    lineTypeUnitWidget *second = view->page(1);
    draw(second, 0, "time", "T1");
    QCoreApplication::processEvents();
    ASSERT_FALSE(first->isVisible());
    ASSERT_TRUE(second->isVisible());
    QSignalSpy hidden(first->charts().first()->plotWidget(), &QCustomPlot::afterReplot);
    QSignalSpy shown(second->charts().first()->plotWidget(), &QCustomPlot::afterReplot);
    startContinuous();
    hidden.clear();
    shown.clear();
    // A second at 100 Hz, a batch every 10 ms, to both binders.
    for (int i = 0; i < 100; ++i) {
        std::list<CriteriaData> batch{record("T1", i, double(i))};
        view->criteriaResult(batch);
        advance(10);
    }
    EXPECT_EQ(hidden.size(), 0);
    EXPECT_GE(shown.size(), 20);
    EXPECT_LE(shown.size(), DisplayRefresh::kMaxRate);
    EXPECT_EQ(points(first, first->charts().first()->curveKeys().first()).size(), 100) << "the hidden binder keeps its points";

    shown.clear();
    view->binders()->setCurrentIndex(0);
    advance(DisplayRefresh::kIntervalMs);
    EXPECT_EQ(hidden.size(), 1) << "redrawn once it shows";
    EXPECT_EQ(shown.size(), 0);
}

} // namespace
