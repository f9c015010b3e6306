// The legend: items two per row, the title, fold and spread.
#include "linechart/lt_legenditemdelegate.h"
#include "linechart/lt_legendwidget.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(Legend, PlacesTwoPerRowAndPacksAgainAfterARemoval)
{
    KitEnvironment kit;
    lT_legendWidget legend;
    EXPECT_EQ(legend.title(), QStringLiteral("数据曲线 (0/0)"));
    legend.addLegendItem("A", "a", Qt::red, true);
    legend.addLegendItem("B", "b", Qt::green, false);
    legend.addLegendItem("C", "c", Qt::blue, true);
    EXPECT_EQ(legend.cellOf("a"), QPoint(0, 0));
    EXPECT_EQ(legend.cellOf("b"), QPoint(0, 1));
    EXPECT_EQ(legend.cellOf("c"), QPoint(1, 0));
    EXPECT_EQ(legend.title(), QStringLiteral("数据曲线 (2/3)"));

    legend.removeLegendItem("a");
    EXPECT_EQ(legend.cellOf("a"), QPoint(-1, -1));
    EXPECT_EQ(legend.cellOf("b"), QPoint(0, 0));
    EXPECT_EQ(legend.cellOf("c"), QPoint(0, 1));
    EXPECT_EQ(legend.title(), QStringLiteral("数据曲线 (1/2)"));

    // Unknown keys change nothing, not even the title.
    legend.removeLegendItem("zz");
    legend.updateLegendItem("zz", "Z", Qt::black);
    EXPECT_EQ(legend.count(), 2);
    legend.updateLegendItem("c", "C2", Qt::black);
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
    DialogDriver::deliverPosted();
    QLabel *title = legend->findChild<QLabel *>();
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->isVisible());

    legend->foldButtonWidget()->click();
    DialogDriver::deliverPosted();
    EXPECT_TRUE(legend->isExpanded());
    QTRY_VERIFY_WITH_TIMEOUT(!legend->isAnimating(), 2000);
    DialogDriver::deliverPosted();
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
    const QString wrapped = lT_legendItemDelegate::wrapped("温度传感器一号曲线", metrics, metrics.horizontalAdvance("温度传"));
    EXPECT_GE(wrapped.count('\n'), 2);
    for (const QString &line : wrapped.split('\n'))
        EXPECT_LE(metrics.horizontalAdvance(line), metrics.horizontalAdvance("温度传"));
    // Not even one character fits: one a line.
    EXPECT_EQ(lT_legendItemDelegate::wrapped("abc", metrics, 0), QStringLiteral("a\nb\nc"));
}
