// What the chart pages hand on: the line charts' part of the experiment
// document, the play-back layout given to the play-back page, and the CSV
// export of a page with two charts.
#include "linechart/view/tests/support/lineviewfixture.h"

#include "browse/playback/playbackunitwidget.h"
#include "browse/playback/playbackwidget.h"
#include "charts/customplotex.h"
#include "linechart/chartparts.h"
#include "linechart/lt_chartsetwidget.h"
#include "shell/base/localehelpers.h"
#include "testing/dialogdriver.h"
#include "testing/documentprinters.h"
#include "testing/isolatedfolders.h"
#include "testing/qtprinters.h"

#include <QDir>
#include <QFileInfo>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Checks what leaves a line-chart page: the saved layout, the play-back layout, the CSV text, and
// the page's own split and close behaviour. A test builds its curves through the fixture's draw(),
// feeds samples between startContinuous() and stop(), then compares the result with literal
// values. The curve keys returned by draw() are the thread through it: the same key must turn up
// as the line id in the document, in the play-back layout and in the play-back page's charts.
// Two-chart tests split the page before drawing on chart 1.
class PageDocument : public LineViewFixture
{
protected:
    // A page of two charts: T1 against time, U1 against time; collected.
    void twoChartsCollected(std::vector<dataLoggerDataInfo> samples)
    {
        // The split comes first because a new page has one chart, so chart index 1 exists only
        // after it.
        firstPage()->chartSubfield();
        tKey = draw(firstPage(), 0, "time", "T1");
        uKey = draw(firstPage(), 1, "time", "U1");
        startContinuous();
        reportData({{1, std::move(samples)}});
        stop();
        takeRequests();
    }

    // Keys of the T1 and U1 curves. They stay empty until a test draws those curves, so a test
    // that doesn't call the helper must fill them itself before comparing.
    QString tKey;
    QString uKey;
};

TEST_F(PageDocument, ChartLayoutBeforeAnyCollection)
{
    const DocumentChart chart = view->documentChart();
    EXPECT_EQ(chart.frqValue, 1.0);
    EXPECT_EQ(chart.frqIndex, 0);
    ASSERT_EQ(chart.pages.size(), 1);
    const DocumentPage &page = chart.pages.at(0);
    EXPECT_EQ(page.pageName, QStringLiteral("活页夹1"));
    // Ids are numbers held as text. Pages count from 1 while plots count from 0, so the first plot
    // of the first page is plot "0" on page "1".
    EXPECT_EQ(page.pageId, DocumentId{QStringLiteral("1")});
    EXPECT_FALSE(page.isDouble);
    EXPECT_EQ(page.layout, 0);
    EXPECT_EQ(page.collectInterval, 1.0);
    EXPECT_FALSE(page.startTime) << "never started: no start or stop time";
    EXPECT_FALSE(page.stopTime);
    EXPECT_TRUE(page.lines.isEmpty());
    ASSERT_EQ(page.plots.size(), 1);
    EXPECT_EQ(page.plots.at(0).plotId, DocumentId{QStringLiteral("0")});
    EXPECT_FALSE(page.plots.at(0).pageId);
}

TEST_F(PageDocument, ChartLayoutAfterACollection)
{
    view->newExperiment();
    // The new experiment adds a second page, which the page count of 2 below relies on. Binder 0
    // is selected so that the run goes with the first page, where the helper draws.
    view->binders()->setCurrentIndex(0);
    twoChartsCollected({sample("T1", 0, 1), sample("T1", 1, 2), sample("U1", 0, 5, 12)});
    firstPage()->chartSubfield(); // two charts: one above the other now

    const DocumentChart chart = view->documentChart();
    EXPECT_DOUBLE_EQ(chart.frqValue, 0.2);
    EXPECT_EQ(chart.frqIndex, 7);
    ASSERT_EQ(chart.pages.size(), 2);
    EXPECT_EQ(chart.pages.at(1).pageName, QStringLiteral("活页夹2"));
    EXPECT_EQ(chart.pages.at(1).pageId, DocumentId{QStringLiteral("2")});

    const DocumentPage &page = chart.pages.at(0);
    EXPECT_TRUE(page.isDouble);
    // The helper's split puts the charts side by side, and the extra chartSubfield() call above
    // turns them. The layout value therefore goes from 0 to 1 while the page still has two plots.
    EXPECT_EQ(page.layout, 1);
    ASSERT_TRUE(page.collectInterval);
    EXPECT_DOUBLE_EQ(*page.collectInterval, 0.2);
    ASSERT_TRUE(page.startTime && page.stopTime);
    // Qt::ISODate text carries whole seconds, so the milliseconds are taken off the expected time
    // first. A start at 10:00:03.457 is compared as 10:00:03.000; without this the test would pass
    // only for starts on a full second.
    EXPECT_EQ(QDateTime::fromString(*page.startTime, Qt::ISODate),
              lineChartCollect.collectStartTime.addMSecs(-lineChartCollect.collectStartTime.time().msec()));
    EXPECT_TRUE(QDateTime::fromString(*page.stopTime, Qt::ISODate).isValid());
    ASSERT_EQ(page.plots.size(), 2);
    EXPECT_EQ(page.plots.at(1).plotId, DocumentId{QStringLiteral("1")});
    ASSERT_EQ(page.lines.size(), 2);
    const DocumentLine &first = page.lines.at(0);
    EXPECT_EQ(first.lineId, DocumentId{tKey});
    EXPECT_EQ(first.plotId, DocumentId{QStringLiteral("0")});
    EXPECT_EQ(first.pageId, DocumentId{QStringLiteral("1")});
    EXPECT_EQ(first.lineName, QStringLiteral("时间-温度"));
    EXPECT_EQ(first.xAxisVarColumn, QStringLiteral("time"));
    EXPECT_EQ(first.yAxisVarColumn, QStringLiteral("T1"));
    EXPECT_EQ(first.lineKind, 1);
    EXPECT_EQ(first.lineShowType, 2);
    // Two T1 samples were reported, so two points are stored; the U1 sample belongs to the other
    // line.
    EXPECT_EQ(first.data.size(), 2);
    EXPECT_EQ(page.lines.at(1).lineId, DocumentId{uKey});
    EXPECT_EQ(page.lines.at(1).plotId, DocumentId{QStringLiteral("1")});
}

TEST_F(PageDocument, PlayBackHandsOverTheLayout)
{
    auto *page = qobject_cast<playbackWidget *>(view->playbackPage());
    ASSERT_NE(page, nullptr);
    // Reads the charts afresh on each call, because the play-back page is configured in the middle
    // of the test and a list taken here would stay empty.
    const auto played = [page] { return page->unitPage()->charts(); };

    // Nothing collected yet: the warning, nothing handed over.
    firstPage()->chartSubfield();
    tKey = draw(firstPage(), 0, "time", "T1");
    uKey = draw(firstPage(), 1, "time", "U1");
    {
        // The driver is set up before chartPlayBack() so that it can answer the box raised during
        // that call. Curves are drawn already, which shows that curves without points aren't
        // enough for play-back.
        DialogDriver driver;
        answer(driver, QStringLiteral("lineChartMessage"));
        firstPage()->chartPlayBack();
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(boxes, QStringList{"警告|无有效回放数据"});
        EXPECT_TRUE(played().isEmpty()) << "the play-back page was not configured";
    }

    startContinuous();
    reportData({{1, {sample("T1", 0, 1), sample("U1", 0, 5, 12)}}});
    stop();
    firstPage()->chartPlayBack();
    EXPECT_EQ(playBackLayout.chartCount, 2);
    EXPECT_EQ(playBackLayout.orientation, int(Qt::Horizontal));
    // The layout is keyed by chart number. The extra parentheses keep the comma inside the braces
    // from splitting the macro's arguments.
    ASSERT_EQ(playBackLayout.curvesByChart.keys(), (QList<int>{0, 1}));
    EXPECT_EQ(playBackLayout.curvesByChart.value(0).size(), 1);
    EXPECT_EQ(playBackLayout.curvesByChart.value(0).first().curveKey, tKey);
    EXPECT_EQ(playBackLayout.curvesByChart.value(1).first().curveKey, uKey);
    ASSERT_EQ(played().size(), 2);
    EXPECT_EQ(played().at(0)->curveKeys(), QStringList{tKey});
    EXPECT_EQ(played().at(1)->curveKeys(), QStringList{uKey});
    for (int i = 0; i < 2; ++i) {
        const CustomPlotEx *plot = firstPage()->charts().at(i)->plotWidget();
        EXPECT_EQ(wholeAxisTitle(played().at(i)->plotWidget()->xAxis), wholeAxisTitle(plot->xAxis)) << i;
        EXPECT_EQ(wholeAxisTitle(played().at(i)->plotWidget()->yAxis), wholeAxisTitle(plot->yAxis)) << i;
    }
    EXPECT_TRUE(page->isVisible());
    // Hidden here so that the isHidden() check at the end can tell a refused play-back from a page
    // left open by the successful one.
    page->hide();

    // A chart without curves: the warning again.
    firstPage()->deleteCurve(uKey);
    // Emptied so that the comparison below sees this warning alone and not the earlier one with
    // the same text.
    boxes.clear();
    DialogDriver driver;
    answer(driver, QStringLiteral("lineChartMessage"));
    firstPage()->chartPlayBack();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(boxes, QStringList{"警告|无有效回放数据"});
    EXPECT_TRUE(page->isHidden()) << "not opened again";
    EXPECT_EQ(played().size(), 2) << "nor configured again";
}

TEST_F(PageDocument, CsvOfTwoChartsSideBySide)
{
    IsolatedFolders folders;
    twoChartsCollected({sample("T1", 0, 1), sample("T1", 1, 2), sample("U1", 0, 5, 12), sample("U1", 1, 6, 12),
                        sample("U1", 2, 7, 12)});
    const QString s = listSeparator();
    // Each chart fills two columns, and every cell ends with a separator. T1 has two samples and
    // U1 three, so the last row starts with two blank cells. Sample indexes 0, 1, 2 become times
    // 0, 0.2, 0.4. The semicolons are placeholders for the list separator in use.
    const QString expected = QStringLiteral("时间-温度;;时间-电压;;\n"
                                            "x-时间;y-温度;x-时间;y-电压;\n"
                                            "0;1;0;5;\n"
                                            "0.2;2;0.2;6;\n"
                                            ";;0.4;7;\n")
                                 .replace(QLatin1Char(';'), s);
    const QString file = QDir(folders.root()).filePath(QStringLiteral("page.csv"));
    // If the export overwrote without truncating, the rest of the 4000 bytes would follow the
    // table and the exact comparison would fail.
    IsolatedFolders::writeFile(file, QByteArray(4000, 'o')); // an older, longer file
    EXPECT_TRUE(firstPage()->exportCsv(file));
    EXPECT_EQ(QString::fromUtf8(IsolatedFolders::readFile(file)), expected);

    // A target that cannot be written: the message, the folder as it was.
    const QString folder = QDir(folders.root()).filePath(QStringLiteral("taken"));
    QDir().mkpath(folder);
    DialogDriver driver;
    answer(driver, QStringLiteral("MyMessageBox"));
    EXPECT_FALSE(firstPage()->exportCsv(folder));
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(boxes, QStringList{"数据导出|导出失败：Filename refers to a directory"}) << "with the reason";
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // Names that hold the separator are quoted by the chart.
    EXPECT_EQ(lineTypeUnitWidget::combineCsvLines({{"a,,", "1,2,"}, {"b,,", "3,4,", "5,6,"}}, ","),
              (QStringList{"a,,b,,", "1,2,3,4,", ",,5,6,"}));
}

TEST_F(PageDocument, SplitAndCloseCharts)
{
    lineTypeUnitWidget *page = firstPage();
    EXPECT_EQ(page->charts().size(), 1);
    EXPECT_TRUE(page->charts().first()->close()->isHidden());
    page->chartSubfield();
    ASSERT_EQ(page->charts().size(), 2);
    EXPECT_EQ(page->splitter()->orientation(), Qt::Horizontal);
    // Two more calls turn the splitter to vertical and back, so horizontal is expected again; the
    // fourth call below leaves it vertical, and the list headings then read upper and lower.
    page->chartSubfield();
    page->chartSubfield();
    EXPECT_EQ(page->charts().size(), 2); // no third chart; the orientation toggles
    EXPECT_EQ(page->splitter()->orientation(), Qt::Horizontal);
    page->chartSubfield();
    EXPECT_EQ(page->splitter()->orientation(), Qt::Vertical);
    EXPECT_EQ(page->curveList()->curveModel()->item(0)->text(), QStringLiteral("上层曲线:"));
    EXPECT_EQ(page->curveList()->curveModel()->item(1)->text(), QStringLiteral("下层曲线:"));

    const QString key = draw(page, 0, "time", "T1");
    emit page->charts().at(1)->chartClose();
    // Posted events are delivered before the chart count is read, so that work the close has
    // queued is done by then.
    DialogDriver::deliverPosted();
    ASSERT_EQ(page->charts().size(), 1);
    EXPECT_EQ(page->charts().first()->plotId, 0);
    EXPECT_TRUE(page->charts().first()->close()->isHidden());
    EXPECT_EQ(page->curveList()->curveModel()->rowCount(), 1);
    EXPECT_EQ(page->curveList()->curveModel()->item(0)->text(), QStringLiteral("曲线:"));
    EXPECT_EQ(page->curveList()->curveModel()->item(0)->rowCount(), 1); // the T1 curve stays listed
    EXPECT_NE(page->charts().first()->curve(key), nullptr);

    // Range zoom toggled twice is back where it began.
    QToolButton *zoom = page->operationButtons().at(6);
    // The starting state is read rather than assumed. The button's property and the chart's own
    // flag must agree after every toggle.
    const bool before = zoom->property("iRangeZoom").toBool();
    EXPECT_EQ(page->charts().first()->isRangeZoom(), before);
    page->curveOperate7();
    EXPECT_EQ(page->charts().first()->isRangeZoom(), !before);
    EXPECT_EQ(zoom->property("iRangeZoom").toBool(), !before);
    page->curveOperate7();
    EXPECT_EQ(zoom->property("iRangeZoom").toBool(), before);
    EXPECT_EQ(page->charts().first()->isRangeZoom(), before);
}

} // namespace
