// The two document viewers on experiment documents: what each page shows,
// the size and style rules of non-desktop documents, the plot captions, and
// what the play-back button hands the play-back page.
#include "support/documentfixtures.h"

#include "customplotex.h"
#include "linechartsettings.h"
#include "offlineexpview.h"
#include "playbackwidget.h"
#include "sorvview.h"

#include "dialogdriver.h"
#include "kitenvironment.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

namespace {

using namespace fixtures;

class DocumentViewers : public ::testing::Test
{
protected:
    KitEnvironment kit;

    template <typename View>
    std::unique_ptr<View> open(const QJsonObject &document)
    {
        auto view = std::make_unique<View>();
        view->loadDocument(document);
        view->resize(1200, 900);
        view->show();
        DialogDriver::deliverPosted();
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
};

// The information, table and chart pages of a saved document, alike in both
// viewers; only the document viewer has a title strip and play-back buttons.
TEST_F(DocumentViewers, BothViewersShowTheSummaryTableAndChartPages)
{
    const QJsonObject document = collectionPageDocument();
    const auto check = [](QWidget *view, const DocumentPages &pages) {
        SCOPED_TRACE(view->objectName().toStdString());
        auto *summary = view->findChild<QTableWidget *>(QStringLiteral("summaryLabel"));
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->item(0, 1)->text(), QStringLiteral("李老师"));
        EXPECT_EQ(summary->item(1, 1)->text(), QStringLiteral("2025-03-14 09:30:00"));
        EXPECT_EQ(summary->item(2, 1)->text(), QStringLiteral("摩擦力"));
        EXPECT_EQ(qobject_cast<QPlainTextEdit *>(summary->cellWidget(3, 1))->toPlainText(),
                  QStringLiteral("水平面上的滑动摩擦"));

        auto *table = view->findChild<QTableWidget *>(QStringLiteral("table"));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->columnCount(), 3);
        EXPECT_EQ(table->rowCount(), 5);
        EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("序号"));
        EXPECT_EQ(table->horizontalHeaderItem(2)->text(), QStringLiteral("力(N)"));
        EXPECT_EQ(table->horizontalHeaderItem(2)->data(Qt::UserRole).toString(), QStringLiteral("F1"));
        EXPECT_EQ(table->item(4, 0)->text(), QStringLiteral("5"));
        EXPECT_EQ(table->item(4, 2)->text(), QStringLiteral("8"));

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
    EXPECT_NE(offline->findChild<QTableWidget *>(QStringLiteral("table"))->selectionMode(),
              QAbstractItemView::NoSelection);
    EXPECT_EQ(document1->findChild<QTableWidget *>(QStringLiteral("table"))->selectionMode(),
              QAbstractItemView::NoSelection);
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
        QJsonObject l = line(0, "a", 3);
        l["lineSize"] = c.lineSize;
        l["pointSize"] = 12;
        l["lineStyle"] = 2;
        l["pointStyle"] = 6;
        auto view = open<offLineExpView>(document(QJsonArray{page("1", "p", QJsonArray{plot(0, "t", "y")}, QJsonArray{l})},
                                                  QString::fromLatin1(c.system)));
        const QCPGraph *graph = view->pages().plots().last()->graph(0);
        EXPECT_EQ(graph->pen().width(), c.width);
        EXPECT_EQ(graph->lineStyle(), c.style);
        EXPECT_EQ(int(graph->scatterStyle().shape()), c.shape);
        EXPECT_EQ(int(graph->scatterStyle().size()), std::min(c.pointSize, 64));
    }
}

// Plot titles: left/right for layout 0, top/bottom for layout 1; a third
// plot or an unknown layout has no caption and shows the page name.
TEST_F(DocumentViewers, DoublePagesCaptionTheirPlotsWithinTheFourCaptions)
{
    const QJsonArray three{plot(0, "t", "a"), plot(1, "t", "b"), plot(2, "t", "c")};
    const QJsonArray pages{page("1", "P", three, {}, true, 0), page("2", "Q", three, {}, true, 1),
                           page("3", "R", QJsonArray{plot(0, "t", "a")}, {}, true, 7)};
    auto view = open<sOrvView>(document(pages));
    EXPECT_EQ(titles(view.get()).mid(3), (QStringList{"P-图线表左", "P-图线表右", "P", "Q-图线表上", "Q-图线表下", "Q", "R"}));
    EXPECT_EQ(view->pages().plots().size(), 1 + 7);
}

// The play-back button hands the play-back page the page's columns (one x
// column for two plots with the same x title, y columns by line and plot,
// so equal line names on two plots stay apart), the mean x step without
// "collectInterval", the length of the first column, invalid times without
// "startTime"/"stopTime", the layout and the axis titles.
TEST_F(DocumentViewers, PlayBackHandsOverColumnsIntervalLayoutAndTimes)
{
    const QJsonArray plots{plot(0, "时间", "力"), plot(1, "时间", "速度")};
    const QJsonArray lines{line(0, "时间-甲", 8, 0.25), line(1, "时间-甲", 8, 0.25, 1, 2.0)};
    auto view = open<sOrvView>(document(QJsonArray{page("7", "双图", plots, lines, true, 1)}));
    clickPlayBack(view.get());
    playbackWidget *playback = view->playbackPage();
    ASSERT_NE(playback, nullptr);
    EXPECT_TRUE(playback->isVisible());
    EXPECT_EQ(playback->documentConfigCalls, 1);
    EXPECT_EQ(playback->documentCurves.keys(), (QStringList{"时间", "时间-甲_0", "时间-甲_1"}));
    EXPECT_DOUBLE_EQ(playback->documentStep, 0.25);
    EXPECT_EQ(playback->documentCount, 8);
    EXPECT_FALSE(playback->documentStart.isValid());
    EXPECT_FALSE(playback->documentEnd.isValid());
    const QList<CriteriaData> second = playback->documentCurves.value("时间-甲_1");
    EXPECT_EQ(second.at(3).vName, "时间-甲_1");
    EXPECT_EQ(second.at(3).index, 3);
    EXPECT_DOUBLE_EQ(second.at(3).value, 2.0 * std::sin(3 / 5.0));

    EXPECT_EQ(playBackLayout.chartCount, 2);
    EXPECT_EQ(playBackLayout.orientation, 1);
    ASSERT_EQ(playBackLayout.curvesByChart.value(1).size(), 1);
    const lT_curveProerty curve = playBackLayout.curvesByChart.value(1).first();
    EXPECT_EQ(curve.chartIndex, 1);
    EXPECT_EQ(curve.curveKey, QStringLiteral("时间-甲_1"));
    EXPECT_EQ(curve.xVarColumn, QStringLiteral("时间"));
    EXPECT_EQ(curve.yVarColumn, QStringLiteral("时间-甲_1"));
    EXPECT_TRUE(curve.pointProerty.show); // points only
    EXPECT_FALSE(curve.lineProerty.show);
    EXPECT_EQ(curve.pointProerty.color, QColor(0x33aa55));
    EXPECT_EQ(curve.yName.toString(), QStringLiteral("时间-甲"));
    ASSERT_EQ(playback->labels.size(), 2);
    EXPECT_EQ(playback->labels.at(1).chart, 1);
    EXPECT_EQ(playback->labels.at(1).y, QStringLiteral("速度"));

    // The same page again reuses the page.
    clickPlayBack(view.get());
    EXPECT_EQ(view->playbackPage(), playback);
    EXPECT_EQ(playback->documentConfigCalls, 2);
}

// A page that carries its times and interval hands those over; one whose
// lines hold a single point each plays back at 1 s.
TEST_F(DocumentViewers, PlayBackTakesStoredTimesAndIntervalOrOneSecond)
{
    QJsonObject single = page("2", "单点", QJsonArray{plot(0, "", "y")}, QJsonArray{line(0, "a", 1), line(0, "b", 1)});
    const QJsonObject stored = collectionPageDocument()
                                   .value("layouts").toObject()
                                   .value("chart").toObject()
                                   .value("pageList").toArray()
                                   .first().toObject();
    auto view = open<sOrvView>(document(QJsonArray{stored, single}));
    clickPlayBack(view.get(), 0);
    EXPECT_DOUBLE_EQ(view->playbackPage()->documentStep, 0.5);
    EXPECT_EQ(view->playbackPage()->documentStart, QDateTime::fromString("2025-03-14T09:30:00", Qt::ISODate));
    EXPECT_EQ(view->playbackPage()->documentEnd, QDateTime::fromString("2025-03-14T09:30:10", Qt::ISODate));
    clickPlayBack(view.get(), 1);
    EXPECT_DOUBLE_EQ(view->playbackPage()->documentStep, 1.0);
    // An empty x title names the x column after the plot.
    EXPECT_TRUE(view->playbackPage()->documentCurves.contains(QStringLiteral("0_x")));
}

// A page whose lines are all empty draws empty graphs and has nothing to
// play back: a warning, and no play-back page.
TEST_F(DocumentViewers, PageWithOnlyEmptyLinesWarnsNoPlayBackData)
{
    auto view = open<sOrvView>(document(QJsonArray{page("3", "空", QJsonArray{plot(0, "t", "y")},
                                                        QJsonArray{line(0, "a", 0), line(0, "b", 0)})}));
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
