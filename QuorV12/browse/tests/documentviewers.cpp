// The two document viewers on experiment documents: what each page shows,
// the size and style rules of non-desktop documents, the plot captions, and
// what the play-back button hands the play-back page, read on the page.
#include "browse/tests/support/documentfixtures.h"

#include "browse/document/offlineexpview.h"
#include "browse/playback/experinfowidget.h"
#include "browse/playback/playbackunitwidget.h"
#include "browse/playback/playbackwidget.h"
#include "browse/sorvview.h"
#include "charts/customplotex.h"
#include "collection/widgets/palybacktoolbarwidget.h"
#include "linechart/chartparts.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/sampledcurve.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"
#include "testing/screenshotchecks.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

using namespace fixtures;

class DocumentViewers : public ::testing::Test
{
protected:
    KitEnvironment kit;
    ManualClock clock;

    template <typename View>
    std::unique_ptr<View> open(const ExperimentDocument &document)
    {
        auto view = std::make_unique<View>();
        view->loadDocument(document);
        view->resize(1200, 900);
        view->show();
        DialogDriver::deliverPosted();
        // The document viewer's curves come in a turn after it is shown.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view->pages().curvesPending(); }, 5000)) << "no curves came";
        return view;
    }
    static QStringList titles(const QWidget *view)
    {
        QStringList texts;
        for (const QLabel *label : view->findChildren<QLabel *>(QStringLiteral("subTitle")))
            texts.append(label->text());
        return texts;
    }
    static void clickPlayBack(QWidget *view, int i = 0)
    {
        view->findChildren<QToolButton *>(QStringLiteral("playBackButton")).at(i)->click();
        DialogDriver::deliverPosted();
    }
    // The play-back bar's interval and its progress bar.
    static QString intervalText(const playbackWidget *page)
    {
        return page->toolBar()->findChildren<QComboBox *>().at(0)->currentText();
    }
    static QProgressBar *progressBar(const playbackWidget *page)
    {
        return page->toolBar()->findChild<QProgressBar *>();
    }
};

// The information, table and chart pages of a saved document, alike in both
// viewers; only the document viewer has a title strip and play-back buttons.
TEST_F(DocumentViewers, BothViewersShowTheSummaryTableAndChartPages)
{
    const ExperimentDocument document = collectionPageDocument();
    const auto check = [](QWidget *view, const DocumentPages &pages) {
        SCOPED_TRACE(view->objectName().toStdString());
        auto *summary = view->findChild<QTableWidget *>(QStringLiteral("summaryLabel"));
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->item(0, 1)->text(), QStringLiteral("李老师"));
        EXPECT_EQ(summary->item(1, 1)->text(), QStringLiteral("2025-03-14 09:30:00"));
        EXPECT_EQ(summary->item(2, 1)->text(), QStringLiteral("摩擦力"));
        EXPECT_EQ(qobject_cast<QPlainTextEdit *>(summary->cellWidget(3, 1))->toPlainText(),
                  QStringLiteral("水平面上的滑动摩擦"));

        auto *table = view->findChild<QTableView *>(QStringLiteral("table"));
        ASSERT_NE(table, nullptr);
        const QAbstractItemModel *cells = table->model();
        EXPECT_EQ(cells->columnCount(), 3);
        EXPECT_EQ(cells->rowCount(), 5);
        EXPECT_EQ(cells->headerData(0, Qt::Horizontal).toString(), QStringLiteral("序号"));
        EXPECT_EQ(cells->headerData(2, Qt::Horizontal).toString(), QStringLiteral("力(N)"));
        EXPECT_EQ(cells->headerData(2, Qt::Horizontal, Qt::UserRole).toString(), QStringLiteral("F1"));
        EXPECT_EQ(cells->index(4, 0).data().toString(), QStringLiteral("5"));
        EXPECT_EQ(cells->index(4, 2).data().toString(), QStringLiteral("8"));
        EXPECT_EQ(cells->index(4, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

        // The table's plot, then the chart page's plot with its 21 points.
        ASSERT_EQ(pages.plots().size(), 2);
        EXPECT_EQ(pages.plots().at(0)->graphCount(), 1);
        EXPECT_EQ(pages.plots().at(0)->graph(0)->dataCount(), 5);
        EXPECT_EQ(pages.plots().at(1)->graph(0)->dataCount(), 21);
        EXPECT_EQ(pages.plots().at(1)->xAxis->label(), QStringLiteral("时间"));
        EXPECT_EQ(titles(view), (QStringList{"信息", "数据表格", "图表数据", "活页夹1"}));
    };
    auto document1 = open<sOrvView>(document);
    check(document1.get(), document1->pages());
    EXPECT_EQ(document1->findChild<QLabel *>(QStringLiteral("mainTitle"))->text(), QStringLiteral("摩擦力"));
    EXPECT_EQ(document1->findChildren<QToolButton *>(QStringLiteral("playBackButton")).size(), 1);

    // The offline viewer: no title strip, no play-back, and nothing of the
    // page's times anywhere.
    auto offline = open<offLineExpView>(document);
    check(offline.get(), offline->pages());
    EXPECT_EQ(offline->findChild<QLabel *>(QStringLiteral("mainTitle")), nullptr);
    EXPECT_TRUE(offline->findChildren<QToolButton *>().isEmpty());
    for (const QLabel *label : offline->findChildren<QLabel *>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("2025-03-14T"))) << label->text().toStdString();
    // Its data table can be selected; the document viewer's cannot.
    EXPECT_NE(offline->findChild<QTableView *>(QStringLiteral("table"))->selectionMode(),
              QAbstractItemView::NoSelection);
    EXPECT_EQ(document1->findChild<QTableView *>(QStringLiteral("table"))->selectionMode(),
              QAbstractItemView::NoSelection);
}

// A run cut short by a lost logger: the part it was saved in says so under
// its heading (the table's, each page of the line chart's), with when and
// which loggers, in both viewers; a part whose run went on to its Stop says
// nothing. A mark of no loggers (a reader fills none when they are missing)
// or a time the reader cannot read still says the run was cut.
TEST_F(DocumentViewers, ARunCutShortSaysWhenAndByWhichLoggerInItsPart)
{
    const DocumentCut lost{QStringLiteral("2026-05-04T10:11:12"), {QStringLiteral("采集器 A"), QStringLiteral("B")}};
    const QString lostText = QStringLiteral("本次采集于 2026-05-04 10:11:12 中断：采集器“采集器 A”、“B”已断开连接，此后没有采集到数据。");
    const QList<DocumentPage> pages{page("1", "P", {plot("0", "t", "a"), plot("1", "t", "b")}, {}, true, 0),
                                    page("2", "Q", {plot("0", "t", "a")}, {line("0", "a", 3)})};
    struct Case
    {
        const char *name;
        std::optional<DocumentCut> table;
        std::optional<DocumentCut> chart;
        QStringList shown; // the headings and notes, in their order
    };
    const Case cases[] = {
        {"uncut", std::nullopt, std::nullopt, {"信息", "数据表格", "图表数据", "P-图线表左", "P-图线表右", "Q"}},
        {"table", lost, std::nullopt, {"信息", "数据表格", lostText, "图表数据", "P-图线表左", "P-图线表右", "Q"}},
        {"chart", std::nullopt, lost,
         {"信息", "数据表格", "图表数据", "P-图线表左", lostText, "P-图线表右", "Q", lostText}},
        {"no loggers, a time not read", DocumentCut{QStringLiteral("昨天"), {}}, std::nullopt,
         {"信息", "数据表格", "本次采集于 昨天 中断：采集器已断开连接，此后没有采集到数据。", "图表数据", "P-图线表左",
          "P-图线表右", "Q"}},
    };
    const auto shown = [](const QWidget *view) {
        QStringList texts;
        for (const QLabel *label : view->findChildren<QLabel *>())
            if (label->objectName() == QLatin1String("subTitle") || label->objectName() == QLatin1String("runCutNote"))
                texts.append(label->text());
        return texts;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ExperimentDocument cut = document(pages);
        cut.table->cut = c.table;
        cut.chart->cut = c.chart;
        auto viewer = open<sOrvView>(cut);
        EXPECT_EQ(shown(viewer.get()), c.shown);
        auto offline = open<offLineExpView>(cut);
        EXPECT_EQ(shown(offline.get()), c.shown);
        // Each note is laid out whole, one line beside the page's edges.
        for (const QLabel *label : offline->findChildren<QLabel *>(QStringLiteral("runCutNote"))) {
            EXPECT_GT(label->height(), label->fontMetrics().height());
            EXPECT_TRUE(label->toolTip().isEmpty()) << "the note is cut at the width of a viewer of 1200 px";
        }
    }
}

// An experiment name of 120 characters and a page name of 100 (one of about
// 60 widened the data page past the window, its title over the back
// button): each title keeps to its room, elided, with its whole text as its
// tool tip, the name beside the back button; the viewer keeps the window's
// width. Short titles are whole, without a tool tip.
TEST_F(DocumentViewers, LongTitlesAreElidedWithTheirToolTip)
{
    const QString name(120, QChar(0x957F));
    const QString pageName(100, QChar(0x9875));
    ExperimentDocument longNamed = document({page("1", pageName, {plot("0", "t", "y")}, {line("0", "a", 3)})});
    longNamed.name = name;
    const auto check = [&](QWidget *view) {
        SCOPED_TRACE(view->objectName().toStdString());
        view->resize(1000, 700);
        DialogDriver::deliverPosted();
        EXPECT_EQ(view->width(), 1000);
        for (const QLabel *label : view->findChildren<QLabel *>(QStringLiteral("subTitle"))) {
            SCOPED_TRACE(label->text().left(10).toStdString());
            EXPECT_LE(QRect(label->mapTo(view, QPoint()), label->size()).right(), view->width());
            EXPECT_EQ(label->toolTip(), label->text() == pageName ? pageName : QString());
        }
    };
    auto viewer = open<sOrvView>(longNamed);
    check(viewer.get());
    const auto *title = viewer->findChild<QLabel *>(QStringLiteral("mainTitle"));
    EXPECT_EQ(title->text(), name);
    EXPECT_EQ(title->toolTip(), name);
    const QRect titleRect(title->mapTo(viewer.get(), QPoint()), title->size());
    EXPECT_LE(titleRect.right(), viewer->width());
    for (const QToolButton *button : viewer->findChildren<QToolButton *>()) {
        if (button->objectName() == QLatin1String("playBackButton"))
            continue;
        EXPECT_GT(titleRect.left(), QRect(button->mapTo(viewer.get(), QPoint()), button->size()).right())
            << "the title over the back button";
    }
    check(open<offLineExpView>(longNamed).get());
}

// A plot's long curves are drawn a turn of the event loop each, so that the
// window answers between them (eight curves of a minute at 1 kHz, drawn in
// one turn, held it 35 ms); short ones come together. Drawn so, the plot
// looks as drawn at once.
TEST_F(DocumentViewers, LongCurvesAreDrawnATurnEachAndLookAsDrawnAtOnce)
{
    struct Case
    {
        int curves;
        int points;
        int mostInOneTurn;
    };
    for (const Case &c : {Case{6, 30000, 1}, Case{4, 100, 4}}) {
        SCOPED_TRACE(std::to_string(c.curves) + " curves of " + std::to_string(c.points) + " points");
        QList<DocumentLine> lines;
        for (int i = 0; i < c.curves; ++i)
            lines.append(line(QStringLiteral("0"), QStringLiteral("力%1").arg(i), c.points, 10.0 / c.points, 2,
                              0.3 * (i + 1)));
        sOrvView view;
        view.loadDocument(
            document({page(QStringLiteral("1"), QStringLiteral("活页夹1"),
                           {plot(QStringLiteral("0"), QStringLiteral("时间"), QStringLiteral("力"))}, lines)}));
        view.resize(1200, 900);
        view.show();
        CustomPlotEx *chart = view.pages().plots().at(1);
        const auto withPoints = [chart] {
            int count = 0;
            for (int i = 0; i < chart->graphCount(); ++i)
                count += chart->graph(i)->dataCount() > 0;
            return count;
        };
        // One pass of the event loop at a time.
        int given = 0;
        int most = 0;
        const QDeadlineTimer deadline(20000);
        while (view.pages().curvesPending() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            most = std::max(most, withPoints() - given);
            given = withPoints();
        }
        ASSERT_FALSE(view.pages().curvesPending()) << "the curves did not come";
        EXPECT_EQ(given, c.curves);
        EXPECT_EQ(most, c.mostInOneTurn);

        // The same curves drawn at once, as they were, on the plot's main
        // layer: alike but for the rounding of a few pixels' blending.
        const QImage turnByTurn = chart->grab().toImage();
        for (int i = 0; i < chart->graphCount(); ++i)
            chart->graph(i)->setLayer(QStringLiteral("main"));
        chart->replot();
        const int difference = largestColourDifference(chart->grab().toImage(), turnByTurn);
        EXPECT_GE(difference, 0);
        EXPECT_LE(difference, 1) << "drawn at once, the plot looks otherwise";
    }
}

// A document from a system that is neither windows nor mac draws its sizes
// four times larger and ignores the stored line and point styles; a
// desktop document keeps them. Sizes from a damaged file are capped.
TEST_F(DocumentViewers, NonDesktopDocumentsScaleSizesAndIgnoreStyles)
{
    struct Case
    {
        const char *system;
        int lineSize;
        int width;
        int shape;
        QCPGraph::LineStyle style;
        int pointSize;
    };
    const Case cases[] = {
        {"windows10", 2, 2, QCPScatterStyle::ssSquare, QCPGraph::lsStepLeft, 12},
        {"macOS14", 2, 2, QCPScatterStyle::ssSquare, QCPGraph::lsStepLeft, 12},
        {"debian12", 2, 8, QCPScatterStyle::ssDisc, QCPGraph::lsLine, 48},
        {"debian12", 100000, 64, QCPScatterStyle::ssDisc, QCPGraph::lsLine, 48},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.system) + " line size " + std::to_string(c.lineSize));
        DocumentLine l = line("0", "a", 3);
        l.lineSize = c.lineSize;
        l.pointSize = 12;
        l.lineStyle = 2;
        l.pointStyle = 6;
        auto view = open<offLineExpView>(document({page("1", "p", {plot("0", "t", "y")}, {l})}, QString::fromLatin1(c.system)));
        const QCPGraph *graph = view->pages().plots().last()->graph(0);
        EXPECT_EQ(graph->pen().width(), c.width);
        EXPECT_EQ(graph->lineStyle(), c.style);
        EXPECT_EQ(int(graph->scatterStyle().shape()), c.shape);
        EXPECT_EQ(int(graph->scatterStyle().size()), std::min(c.pointSize, 64));
    }
}

// Stored colours keep their low 24 bits, a signed ARGB value included, on
// the chart page and in what the play-back button hands over.
TEST_F(DocumentViewers, StoredColoursKeepTheirRgb)
{
    const std::pair<qint64, QRgb> cases[] = {{0x33aa55, 0x33aa55}, {-13421722, 0x333366}, {0x7f102030, 0x102030}};
    for (const auto &[stored, rgb] : cases) {
        SCOPED_TRACE(stored);
        DocumentLine l = line("0", "a", 3);
        l.lineColor = stored;
        l.pointColor = stored;
        auto view = open<sOrvView>(document({page("1", "p", {plot("0", "t", "y")}, {l})}));
        const QCPGraph *graph = view->pages().plots().last()->graph(0);
        EXPECT_EQ(graph->pen().color(), QColor(rgb));
        EXPECT_EQ(graph->scatterStyle().pen().color(), QColor(rgb));
        const PlaybackPageData *data = view->playbackData(QStringLiteral("1"));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->curvesByChart.value(0).first().pointProerty.color, QColor(rgb));
        EXPECT_EQ(data->curvesByChart.value(0).first().lineProerty.color, QColor(rgb));
    }
}

// Plot titles: left/right for layout 0, top/bottom for layout 1; a third
// plot or an unknown layout has no caption and shows the page name.
TEST_F(DocumentViewers, DoublePagesCaptionTheirPlotsWithinTheFourCaptions)
{
    const QList<DocumentPlot> three{plot("0", "t", "a"), plot("1", "t", "b"), plot("2", "t", "c")};
    const QList<DocumentPage> pages{page("1", "P", three, {}, true, 0), page("2", "Q", three, {}, true, 1),
                                    page("3", "R", {plot("0", "t", "a")}, {}, true, 7)};
    auto view = open<sOrvView>(document(pages));
    EXPECT_EQ(titles(view.get()).mid(3), (QStringList{"P-图线表左", "P-图线表右", "P", "Q-图线表上", "Q-图线表下", "Q", "R"}));
    EXPECT_EQ(view->pages().plots().size(), 1 + 7);
}

// A page of two plots, as the line chart saves it (plot ids "0" and "1"):
// each line on its own plot. The play-back button hands the play-back page
// the page's columns (one x column for two plots with the same x title, y
// columns by line and plot, so equal line names on two plots stay apart),
// the mean x step without a stored interval, the length of the first
// column, no times without stored ones, the layout and the axis titles;
// played, each curve ends with its line's points.
TEST_F(DocumentViewers, PlayBackHandsOverColumnsIntervalLayoutAndTimes)
{
    const QList<DocumentPlot> plots{plot("0", "时间", "力"), plot("1", "时间", "速度")};
    const QList<DocumentLine> lines{line("0", "时间-甲", 8, 0.25), line("1", "时间-甲", 8, 0.25, 1, 2.0)};
    auto view = open<sOrvView>(document({page("7", "双图", plots, lines, true, 1)}));
    const QList<CustomPlotEx *> shown = view->pages().plots(); // the table's, then the page's two
    ASSERT_EQ(shown.size(), 3);
    for (int i = 1; i <= 2; ++i) {
        ASSERT_EQ(shown.at(i)->graphCount(), 1) << "plot " << i;
        EXPECT_EQ(shown.at(i)->graph(0)->lineStyle() == QCPGraph::lsNone, i == 2) << "plot " << i << ": the points-only line";
    }
    clickPlayBack(view.get());
    playbackWidget *playback = view->playbackPage();
    ASSERT_NE(playback, nullptr);
    EXPECT_TRUE(playback->isVisible());
    EXPECT_EQ(playback->curveKeys(), (QStringList{"时间", "时间-甲_0", "时间-甲_1"}));
    EXPECT_DOUBLE_EQ(playback->sampleInterval, 0.25);
    EXPECT_EQ(intervalText(playback), QStringLiteral("250ms"));
    EXPECT_EQ(playback->tickInterval(), 250);
    EXPECT_EQ(progressBar(playback)->maximum(), 8);
    EXPECT_EQ(playback->totalTime(), QStringLiteral("00:00:02")) << "8 samples of 0.25 s";
    EXPECT_TRUE(playback->infoStrip()->isHidden()) << "no times to show";

    // Two plots side by side (layout 1), each with its line's curve, both
    // against the one x column, and the plots' axis titles.
    const playBackUnitWidget *unit = playback->unitPage();
    EXPECT_EQ(unit->splitter()->orientation(), Qt::Horizontal);
    const QList<lineTypeChartWidget *> charts = unit->charts();
    ASSERT_EQ(charts.size(), 2);
    const char *const axisTitles[][2] = {{"时间", "力"}, {"时间", "速度"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString key = QStringLiteral("时间-甲_%1").arg(i);
        EXPECT_EQ(charts.at(i)->curveKeys(), QStringList{key});
        EXPECT_EQ(unit->axesOfCurves().value(key), (QPair<QString, QString>{"时间", key}));
        EXPECT_EQ(wholeAxisTitle(charts.at(i)->plotWidget()->xAxis), QString::fromUtf8(axisTitles[i][0]));
        EXPECT_EQ(wholeAxisTitle(charts.at(i)->plotWidget()->yAxis), QString::fromUtf8(axisTitles[i][1]));
    }
    const QList<lT_curveProerty> second = curvePropertyList(charts.at(1));
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second.first().chartIndex, 1);
    EXPECT_EQ(second.first().curveName, QStringLiteral("时间-甲"));
    EXPECT_EQ(second.first().xVarColumn, QStringLiteral("时间"));
    EXPECT_EQ(second.first().yVarColumn, QStringLiteral("时间-甲_1"));
    EXPECT_TRUE(second.first().pointProerty.show); // points only
    EXPECT_FALSE(second.first().lineProerty.show);
    EXPECT_EQ(second.first().pointProerty.color, QColor(0x33aa55));
    EXPECT_EQ(second.first().yName.toString(), QStringLiteral("时间-甲"));

    // Played to the end: every point of both lines, each from its own column.
    playback->startButtonClicked();
    for (int tick = 0; tick < 8 && playback->isPlaying(); ++tick)
        clock.advance(250);
    EXPECT_FALSE(playback->isPlaying());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const SampledCurve *curve = charts.at(i)->curve(QStringLiteral("时间-甲_%1").arg(i));
        ASSERT_EQ(curve->data()->size(), 8);
        for (int p = 0; p < 8; ++p) {
            EXPECT_DOUBLE_EQ(curve->data()->at(p)->key, 0.25 * p) << p;
            EXPECT_DOUBLE_EQ(curve->data()->at(p)->value, (i + 1) * std::sin(p / 5.0)) << p;
        }
    }

    // The same page again reuses the page, configured afresh.
    clickPlayBack(view.get());
    EXPECT_EQ(view->playbackPage(), playback);
    EXPECT_EQ(progressBar(playback)->value(), 0);
    ASSERT_EQ(unit->charts().size(), 2);
    EXPECT_EQ(unit->charts().at(1)->curve(QStringLiteral("时间-甲_1"))->data()->size(), 0);
    EXPECT_EQ(playback->curveKeys().size(), 3);
}

// A page that carries its times and interval hands those over; one whose
// lines hold a single point each plays back at 1 s, without the times of
// the page shown before.
TEST_F(DocumentViewers, PlayBackTakesStoredTimesAndIntervalOrOneSecond)
{
    const DocumentPage single = page("2", "单点", {plot("0", "", "y")}, {line("0", "a", 1), line("0", "b", 1)});
    const DocumentPage stored = collectionPageDocument().chart->pages.first();
    auto view = open<sOrvView>(document({stored, single}));
    clickPlayBack(view.get(), 0);
    playbackWidget *playback = view->playbackPage();
    ASSERT_NE(playback, nullptr);
    EXPECT_DOUBLE_EQ(playback->sampleInterval, 0.5);
    EXPECT_EQ(intervalText(playback), QStringLiteral("500ms"));
    EXPECT_FALSE(playback->infoStrip()->isHidden());
    EXPECT_EQ(playback->infoStrip()->startTime(), QStringLiteral("2025/03/14 09:30:00"));
    EXPECT_EQ(playback->infoStrip()->endTime(), QStringLiteral("2025/03/14 09:30:10"));
    EXPECT_EQ(playback->infoStrip()->progress(), QStringLiteral("00:00:00/00:00:10"));
    EXPECT_EQ(playback->totalTime(), QStringLiteral("00:00:10"));

    clickPlayBack(view.get(), 1);
    EXPECT_EQ(view->playbackPage(), playback);
    EXPECT_DOUBLE_EQ(playback->sampleInterval, 1.0);
    EXPECT_EQ(intervalText(playback), QStringLiteral("1.0s"));
    EXPECT_EQ(progressBar(playback)->maximum(), 1);
    EXPECT_TRUE(playback->infoStrip()->isHidden());
    // An empty x title names the x column after the plot.
    EXPECT_EQ(playback->curveKeys(), (QStringList{"0_x", "a_0", "b_0"}));
}

// A page whose lines are all empty draws empty graphs and has nothing to
// play back: a warning, and no play-back page.
TEST_F(DocumentViewers, PageWithOnlyEmptyLinesWarnsNoPlayBackData)
{
    auto view = open<sOrvView>(document({page("3", "空", {plot("0", "t", "y")}, {line("0", "a", 0), line("0", "b", 0)})}));
    EXPECT_EQ(view->pages().plots().last()->graphCount(), 2);
    DialogDriver driver;
    QString shown;
    driver.then(QStringLiteral("MyMessageBox"), [&](QWidget *box) {
        for (const QLabel *label : box->findChildren<QLabel *>())
            shown += label->text() + '|';
        DialogDriver::pressButton(box, QStringLiteral("确定"));
    });
    clickPlayBack(view.get());
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_TRUE(shown.contains(QStringLiteral("无有效回放数据"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("警告"))) << shown.toStdString();
    EXPECT_EQ(view->playbackPage(), nullptr);
}

} // namespace
