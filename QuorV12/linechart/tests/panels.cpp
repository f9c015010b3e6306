// The curve list panel and the style panel of one part.
#include "linechart/lt_chartsetwidget.h"
#include "linechart/lt_curvesetwidget.h"

#include "linechart/tests/support/chartfixture.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// Needs at least one recorded signal, since last() on an empty list is not allowed. The part's
// record is the first argument.
lT_curvePartsProerty lastPart(const QSignalSpy &spy)
{
    return spy.last().at(0).value<lT_curvePartsProerty>();
}

} // namespace

TEST(CurveStylePanel, BoundsOfSizeAndSmoothnessAndTheSwitch)
{
    KitEnvironment kit;
    lT_curveSetWidget panel(curvePoint);
    QSignalSpy changes(&panel, SIGNAL(propertyChange(lT_curvePartsProerty)));
    EXPECT_EQ(panel.styles()->count(), 5);
    EXPECT_EQ(panel.currentProperty().size, 0) << "nothing shown yet";
    // The step works on the initial state as well, from size 0 to 1, before any record has been
    // shown.
    panel.sizeAdd();
    EXPECT_EQ(lastPart(changes).size, 1);

    panel.setCurveProperty({true, 10, 10, QColor(1, 2, 3), lT_curveStyle(7)});
    EXPECT_EQ(changes.size(), 1) << "showing a record emits nothing";
    // The count is checked again after posted events have run, so that a change sent late would be
    // noticed too.
    DialogDriver::deliverPosted();
    EXPECT_EQ(changes.size(), 1);
    // At the top a step is dropped without a signal; sending the unchanged record would make the
    // chart do needless work.
    panel.sizeAdd();
    panel.smoothnessAdd();
    EXPECT_EQ(changes.size(), 1) << "10 is the top of both";
    panel.smoothnessSub(); // steps back towards the raw curve
    EXPECT_EQ(lastPart(changes).smoothness, 9);
    EXPECT_EQ(lastPart(changes).style.value(), 7);
    EXPECT_EQ(lastPart(changes).color, QColor(1, 2, 3));

    // The box looks for the item whose data equals the style. 42 has none, so the earlier choice
    // remains. Size 1 and smoothness 0 prepare the lower bounds tested next.
    panel.setCurveProperty({true, 1, 0, QColor(1, 2, 3), lT_curveStyle(42)}); // no item 42: stays on 7
    EXPECT_EQ(panel.styles()->currentData().toInt(), 7);
    const int before = int(changes.size());
    panel.sizeSub();
    panel.smoothnessSub();
    EXPECT_EQ(changes.size(), before) << "size 1 and smoothness 0 are the bottoms";

    // The switch changes what is sent and leaves the box alone. Style 0 goes out while the part is
    // off, and the 7 still held by the box returns when it is switched on.
    panel.showSwitch();
    EXPECT_FALSE(lastPart(changes).show);
    EXPECT_EQ(lastPart(changes).style.value(), 0) << "switched off: no shape although the box shows one";
    panel.showSwitch();
    EXPECT_EQ(lastPart(changes).style.value(), 7);

    panel.colorSelectFinish(QColor(9, 8, 7));
    EXPECT_EQ(lastPart(changes).color, QColor(9, 8, 7));

    lT_curveSetWidget line(curveLine);
    ASSERT_EQ(line.styles()->count(), 1);
    EXPECT_EQ(line.styles()->itemText(0), QStringLiteral("直线"));
    EXPECT_EQ(line.styles()->itemData(0).toInt(), 1);
}

class CurveListPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel.resize(300, 600);
        panel.show();
        // The headings must exist before they are named, because setCurveName addresses them by
        // row. Row 5 does not exist, and naming it must do no harm.
        panel.appendCurveItem(QString());
        panel.appendCurveItem(QString());
        panel.setCurveName(0, QStringLiteral("左侧曲线:"));
        panel.setCurveName(1, QStringLiteral("右侧曲线:"));
        panel.setCurveName(5, QStringLiteral("none"));
    }
    QStandardItem *heading(int row) { return panel.curveModel()->item(row); }
    // chartIndex picks the heading row the curve goes under. The name is the key in capitals, so
    // tests can tell the two apart.
    lT_curveProerty curveOn(int chart, const QString &key)
    {
        lT_curveProerty r = unitCurve(key, key.toUpper());
        r.chartIndex = chart;
        return r;
    }

    // Declared before the panel, so it is set up first and outlives the panel on destruction.
    KitEnvironment kit;
    lT_chartSetWidget panel;
};

TEST_F(CurveListPanel, AddsUnderTheChartsHeadingOnly)
{
    QSignalSpy selected(&panel, SIGNAL(curveListViewSelect(QModelIndex)));
    QSignalSpy fits(&panel, SIGNAL(curveLT_FITTING(QString, LT_FITTING)));
    panel.fitClicked(0, 0);
    EXPECT_EQ(fits.size(), 0) << "no current curve";
    // Index 7 has no heading, so nothing is added and no selection is announced.
    panel.addCurveItem(curveOn(7, "x"));
    EXPECT_EQ(selected.size(), 0);
    EXPECT_EQ(heading(0)->text(), QStringLiteral("左侧曲线:"));

    panel.addCurveItem(curveOn(1, "b"));
    ASSERT_EQ(heading(1)->rowCount(), 1);
    QStandardItem *b = heading(1)->child(0);
    // The item carries the key in UserRole + 1 and the line colour in UserRole + 2; the visible
    // text is just the name.
    EXPECT_EQ(b->data(Qt::UserRole + 1).toString(), QStringLiteral("b"));
    EXPECT_EQ(b->data(Qt::UserRole + 2).value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(b->toolTip(), QStringLiteral("B"));
    // A newly added curve becomes the current one, which is what gives the fit clicks below a
    // target.
    EXPECT_EQ(selected.size(), 1);
    EXPECT_EQ(panel.list()->currentIndex(), b->index());

    // Pairs of table row and fit code. The codes have gaps, so a row cannot be cast to a code: row
    // 3 stands for 9.
    const QList<QPair<int, int>> table = {{0, 1}, {1, 2}, {2, 5}, {3, 9}, {4, 10}, {5, 12}, {6, 13}};
    for (const auto &row : table) {
        panel.fitClicked(row.first, 0);
        EXPECT_EQ(fits.last().at(1).value<LT_FITTING>(), LT_FITTING(row.second));
        EXPECT_EQ(fits.last().at(0).toString(), QStringLiteral("b"));
    }
}

TEST_F(CurveListPanel, RemovesAndUpdatesAKeyUnderEveryHeading)
{
    panel.addCurveItem(curveOn(0, "k"));
    panel.addCurveItem(curveOn(1, "k"));
    panel.addCurveItem(curveOn(1, "m"));
    lT_curveProerty changed = curveOn(0, "k");
    changed.curveName = QStringLiteral("renamed");
    changed.lineProerty.color = QColor(5, 5, 5);
    // The record says chart 0, but the search goes by key through all headings, so the k under
    // heading 1 changes as well. Removal works the same way and leaves m.
    panel.updateCurveItem(changed);
    EXPECT_EQ(heading(0)->child(0)->text(), QStringLiteral("renamed"));
    EXPECT_EQ(heading(1)->child(0)->text(), QStringLiteral("renamed"));
    EXPECT_EQ(heading(1)->child(0)->data(Qt::UserRole + 2).value<QColor>(), QColor(5, 5, 5));
    panel.removeCurveItem("k");
    EXPECT_EQ(heading(0)->rowCount(), 0);
    ASSERT_EQ(heading(1)->rowCount(), 1);
    EXPECT_EQ(heading(1)->child(0)->data(Qt::UserRole + 1).toString(), QStringLiteral("m"));
}

TEST_F(CurveListPanel, PartChangesCarryMinusOneForAnUnchangedSmoothness)
{
    panel.addCurveItem(curveOn(0, "a"));
    QSignalSpy changes(&panel, SIGNAL(curvePropertyChange(QString, lT_curveParts, lT_curvePartsProerty)));
    lT_curvePartsProerty line = curveOn(0, "a").lineProerty;
    line.color = QColor(7, 7, 7);
    // The smoothness equals the 1 already stored, so the signal carries -1 and the chart does not
    // smooth again. The item's own record, in UserRole + 6, keeps the real 1.
    panel.linePropertyChange(line);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.last().at(1).value<lT_curveParts>(), curveLine);
    EXPECT_EQ(changes.last().at(2).value<lT_curvePartsProerty>().smoothness, -1);
    const QModelIndex current = panel.list()->currentIndex();
    EXPECT_EQ(current.data(Qt::UserRole + 2).value<QColor>(), QColor(7, 7, 7));
    EXPECT_EQ(current.data(Qt::UserRole + 6).value<lT_curveProerty>().lineProerty.smoothness, 1);

    line.smoothness = 4;
    panel.linePropertyChange(line);
    EXPECT_EQ(changes.last().at(2).value<lT_curvePartsProerty>().smoothness, 4);
    EXPECT_EQ(panel.pointEditor()->currentProperty().smoothness, 4) << "both editors show one smoothing";
    lT_curvePartsProerty point = curveOn(0, "a").pointProerty;
    point.smoothness = 4;
    // Each part is compared with its own stored value. The line part already holds 4, yet the
    // point part still had 1, so 4 counts as a change and is sent.
    panel.pointPropertyChange(point);
    EXPECT_EQ(changes.last().at(1).value<lT_curveParts>(), curvePoint);
    EXPECT_EQ(changes.last().at(2).value<lT_curvePartsProerty>().smoothness, 4) << "the point part held 1";
}

TEST_F(CurveListPanel, DeleteAsksFirst)
{
    panel.addCurveItem(curveOn(0, "a"));
    QSignalSpy deletes(&panel, SIGNAL(deleteCurve(QString)));
    const QModelIndex a = panel.list()->currentIndex();
    for (const char *answer : {"取消", "确定"}) {
        DialogDriver driver;
        // The answer is set up before deleteClicked, because the question is asked during that
        // call.
        driver.press("deleteCurveQuestion", QString::fromUtf8(answer));
        panel.deleteClicked(a);
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    // Two clicks, one signal: the cancelled question sent nothing.
    ASSERT_EQ(deletes.size(), 1);
    EXPECT_EQ(deletes.at(0).at(0).toString(), QStringLiteral("a"));
    EXPECT_EQ(heading(0)->rowCount(), 1) << "the item stays until the unit view removes it";
}
