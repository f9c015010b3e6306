// The legend: items two per row, the title, fold and spread.
#include "linechart/lt_legenditemdelegate.h"
#include "linechart/lt_legendwidget.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

// Cells are counted row first: item i sits at row i / 2, column i % 2, and a removal moves the
// later items one cell back. The title shows visible over total items, the last argument of
// addLegendItem being the visibility, so A and C shown with B hidden give 2/3.
TEST(Legend, PlacesTwoPerRowAndPacksAgainAfterARemoval)
{
    KitEnvironment kit;
    lT_legendWidget legend;
    EXPECT_EQ(legend.title(), QStringLiteral("数据曲线 (0/0)"));
    legend.addLegendItem("A", "a", Qt::red, true);
    legend.addLegendItem("B", "b", Qt::green, false);
    legend.addLegendItem("C", "c", Qt::blue, true);
    // cellOf answers with the row in x and the column in y, so (0, 1) is the second item of the
    // first row, not the first item of the second.
    EXPECT_EQ(legend.cellOf("a"), QPoint(0, 0));
    EXPECT_EQ(legend.cellOf("b"), QPoint(0, 1));
    EXPECT_EQ(legend.cellOf("c"), QPoint(1, 0));
    EXPECT_EQ(legend.title(), QStringLiteral("数据曲线 (2/3)"));

    legend.removeLegendItem("a");
    // A key the legend does not hold gives (-1, -1), which cannot be mistaken for a real cell. The
    // title drops to 1/2 because the item taken out was a visible one.
    EXPECT_EQ(legend.cellOf("a"), QPoint(-1, -1));
    EXPECT_EQ(legend.cellOf("b"), QPoint(0, 0));
    EXPECT_EQ(legend.cellOf("c"), QPoint(0, 1));
    EXPECT_EQ(legend.title(), QStringLiteral("数据曲线 (1/2)"));

    // Unknown keys change nothing, not even the title.
    legend.removeLegendItem("zz");
    legend.updateLegendItem("zz", "Z", Qt::black);
    EXPECT_EQ(legend.count(), 2);
    legend.updateLegendItem("c", "C2", Qt::black);
    // b and c fill row 0 and the update of c adds no item, so this third item has to open row 1.
    legend.addLegendItem("D", "d", Qt::gray, true);
    EXPECT_EQ(legend.cellOf("d"), QPoint(1, 0));
}

TEST(Legend, FoldButtonSpreadsAndFoldsWithTheTitleOnlyWhileFolded)
{
    KitEnvironment kit;
    QWidget chart;
    chart.resize(1288, 400);
    auto *legend = new lT_legendWidget(&chart);
    legend->setGeometry(20, 10, 1200, 60);
    legend->addLegendItem("A", "a", Qt::red, true);
    chart.show();
    // isVisible() is false for a child as long as its parent window is hidden, so the chart must
    // be shown before the title label can be checked.
    DialogDriver::deliverPosted();
    QLabel *title = legend->findChild<QLabel *>();
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->isVisible());

    legend->foldButtonWidget()->click();
    DialogDriver::deliverPosted();
    // The state flips as soon as the spread begins, while the height still runs through the
    // animation. That is why the height is read only after the wait.
    EXPECT_TRUE(legend->isExpanded());
    QTRY_VERIFY_WITH_TIMEOUT(!legend->isAnimating(), 2000);
    DialogDriver::deliverPosted();
    // Spread, the legend is twice its folded height of 60, and folding brings back both the 60 and
    // the title.
    EXPECT_EQ(legend->height(), 120);
    EXPECT_FALSE(title->isVisible());

    legend->foldButtonWidget()->click();
    DialogDriver::deliverPosted();
    QTRY_VERIFY_WITH_TIMEOUT(!legend->isAnimating(), 2000);
    DialogDriver::deliverPosted();
    EXPECT_FALSE(legend->isExpanded());
    EXPECT_EQ(legend->height(), 60);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->text(), QStringLiteral("数据曲线 (1/1)"));
}

TEST(Legend, LongNamesWrapShortOnesStayOnOneLine)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Sans"), 10));
    EXPECT_EQ(lT_legendItemDelegate::wrapped("AB", metrics, 1000), QStringLiteral("AB"));
    // The width allowed is that of the first three of nine characters. With glyphs of equal width
    // this makes three lines and so two breaks; the count is a lower bound because glyph widths
    // may differ by font.
    const QString wrapped = lT_legendItemDelegate::wrapped("温度传感器一号曲线", metrics, metrics.horizontalAdvance("温度传"));
    EXPECT_GE(wrapped.count('\n'), 2);
    for (const QString &line : wrapped.split('\n'))
        EXPECT_LE(metrics.horizontalAdvance(line), metrics.horizontalAdvance("温度传"));
    // Not even one character fits: one a line.
    EXPECT_EQ(lT_legendItemDelegate::wrapped("abc", metrics, 0), QStringLiteral("a\nb\nc"));
}

// Spread with more curves than its rows hold, each legend (the line chart's,
// the graph view's, the play-back's) scrolls to every curve, and both columns
// stand beside the scroll bar.
TEST(Legend, SpreadWithMoreCurvesThanRowsEveryCurveCanBeScrolledTo)
{
    KitEnvironment kit;
    struct Family
    {
        const char *name;
        // The factories return the base type, so one body of checks runs on all three legends.
        std::function<lT_legendWidget *(QWidget *)> make;
    };
    const Family families[] = {
        {"line chart", [](QWidget *parent) { return new lT_legendWidget(parent); }},
        {"graph view", [](QWidget *parent) { return new legendWidget(parent); }},
        {"play-back", [](QWidget *parent) { return new pB_legendWidget(parent); }},
    };
    for (const Family &family : families) {
        SCOPED_TRACE(family.name);
        QWidget chart;
        chart.resize(1288, 400);
        lT_legendWidget *legend = family.make(&chart);
        legend->setGeometry(20, 10, 1200, 60);
        for (int i = 0; i < 9; ++i)
            legend->addLegendItem(QStringLiteral("Curve %1").arg(i + 1), QString::number(i), Qt::blue, true);
        chart.show();
        DialogDriver::deliverPosted();
        legend->foldButtonWidget()->click();
        // Both conditions are needed: a legend that has not started to spread is not animating
        // either.
        QTRY_VERIFY_WITH_TIMEOUT(legend->isExpanded() && !legend->isAnimating(), 2000);
        DialogDriver::deliverPosted();
        QTableView *grid = legend->findChild<QTableView *>();
        ASSERT_TRUE(grid && grid->isVisible());
        // Nine curves at two per row need five rows, the last one half filled. The height check
        // that follows makes sure scrolling is really needed; otherwise the loop would pass
        // without testing anything.
        const int rows = grid->model()->rowCount();
        ASSERT_EQ(rows, 5);
        ASSERT_LT(grid->viewport()->height(), rows * grid->rowHeight(0)) << "the case needs more rows than fit";
        EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
        for (int i = 0; i < 9; ++i) {
            // The same numbering as in cellOf: curve 9 has i = 8 and so lies at row 4, column 0.
            const QModelIndex cell = grid->model()->index(i / 2, i % 2);
            grid->scrollTo(cell);
            DialogDriver::deliverPosted();
            const QRect shown = grid->visualRect(cell);
            // The whole cell must lie in the viewport, in width as well as height. The viewport
            // leaves out the scroll bar, so a second column reaching under the bar fails here too.
            EXPECT_TRUE(grid->viewport()->rect().contains(shown)) << "curve " << i + 1 << " at " << shown.y()
                                                                   << " in " << grid->viewport()->height();
        }
    }
}
