// The live data table of the cart windows: its store, the window of stored
// rows its grid shows, and its scroll bar.

#include "experiments/cart/qcellstablescrollbar.h"
#include "experiments/cart/qcellstablewidget.h"
#include "testing/qtprinters.h"

#include <QApplication>
#include <QTableWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Checks that the parts of the table stay in step: setCellText fills a store that grows with its
// rows, a grid of six rows shows the stretch of it that begins at the scroll bar's value, and the
// bar's maximum is the number of stored rows beyond the visible ones. The tests start from the
// empty table SetUp shows; store() appends numbered rows and gridRow() reads two cells back. A
// grid row counts from the top of the grid, so it equals the stored row only while the bar is at
// 0.
class CellsTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table.setVisibleRowCount(6);
        table.setColumnCount(2);
        table.resize(300, 300);
        table.show();
    }

    QStringList gridRow(int row) const
    {
        return {table.grid()->item(row, 0)->text(), table.grid()->item(row, 1)->text()};
    }
    void store(int rows, int from = 0)
    {
        for (int r = from; r < from + rows; ++r) {
            // Read once before both writes: the first setCellText lengthens the store, so a second
            // reading would put column 1 one row further down.
            const int row = table.dataRowCount();
            table.setCellText(row, 0, QString::number(r * 0.1, 'f', 1));
            table.setCellText(row, 1, QString::number(r));
        }
    }

    QCellsTableWidget table;
};

TEST_F(CellsTable, ANewTableShowsItsEmptyGrid)
{
    EXPECT_EQ(table.grid()->rowCount(), 6);
    EXPECT_EQ(table.grid()->columnCount(), 2);
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(gridRow(row), (QStringList{"", ""}));
        EXPECT_EQ(table.grid()->item(row, 1)->textAlignment(), int(Qt::AlignCenter));
    }
    EXPECT_EQ(table.scrollBar()->maximum(), 0);
    EXPECT_EQ(table.scrollBar()->pageStep(), 6);
}

TEST_F(CellsTable, ShortRowsArePaddedWithBlanks)
{
    // One write to row 5 of an empty store creates rows 0 to 5. Cells filled in on the way hold a
    // single space, while grid rows without a stored row hold an empty string, so the two can be
    // told apart.
    table.setCellText(5, 1, "t");
    EXPECT_EQ(table.dataRowCount(), 6);
    EXPECT_EQ(table.scrollBar()->maximum(), 0);
    EXPECT_EQ(gridRow(0), (QStringList{" ", " "}));
    EXPECT_EQ(gridRow(5), (QStringList{" ", "t"}));
    table.setCellText(2, 1, "u"); // an existing row, beyond its length
    EXPECT_EQ(gridRow(2), (QStringList{" ", "u"}));
}

TEST_F(CellsTable, TheFirstRowsShowAsSoonAsTheyAreStored)
{
    store(3);
    EXPECT_EQ(gridRow(0), (QStringList{"0.0", "0"}));
    EXPECT_EQ(gridRow(2), (QStringList{"0.2", "2"}));
    EXPECT_EQ(gridRow(3), (QStringList{"", ""}));
}

TEST_F(CellsTable, TheSeventhRowOpensTheScrollRange)
{
    store(7);
    // Seven stored rows less six visible ones leave one step, with values 0 and 1.
    EXPECT_EQ(table.scrollBar()->maximum(), 1);
    EXPECT_EQ(gridRow(0), (QStringList{"0.0", "0"})); // still the top
    table.scrollToBottom();
    EXPECT_EQ(table.scrollBar()->value(), 1);
    EXPECT_EQ(gridRow(0), (QStringList{"0.1", "1"}));
    EXPECT_EQ(gridRow(5), (QStringList{"0.6", "6"}));
    table.scrollBar()->setValue(0);
    EXPECT_EQ(gridRow(0), (QStringList{"0.0", "0"}));
    EXPECT_EQ(gridRow(5), (QStringList{"0.5", "5"}));
    table.getBarValue(7); // beyond the store: nothing changes
    EXPECT_EQ(gridRow(0), (QStringList{"0.0", "0"}));
}

TEST_F(CellsTable, ClearingEmptiesStoreGridAndRange)
{
    store(9);
    table.scrollToBottom();
    table.clearCells();
    EXPECT_EQ(table.dataRowCount(), 0);
    EXPECT_EQ(table.scrollBar()->maximum(), 0);
    EXPECT_EQ(table.scrollBar()->value(), 0);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(gridRow(row), (QStringList{"", ""}));
    // Storing starts again at row 0, with no offset left from the nine rows or the old scroll
    // position.
    store(1);
    EXPECT_EQ(gridRow(0), (QStringList{"0.0", "0"}));
}

TEST_F(CellsTable, MoreVisibleRowsAfterStoringNarrowTheRange)
{
    store(10);
    table.scrollToBottom();
    ASSERT_EQ(table.scrollBar()->value(), 4);
    // Ten rows with six visible gave a maximum of 4; with eight visible it is 2, so the value 4 is
    // pulled down to 2 and grid row 7 shows stored row 2 + 7 = 9.
    table.setVisibleRowCount(8); // the value moves with the range, outside the store's lock
    EXPECT_EQ(table.scrollBar()->maximum(), 2);
    EXPECT_EQ(table.scrollBar()->value(), 2);
    EXPECT_EQ(gridRow(0), (QStringList{"0.2", "2"}));
    EXPECT_EQ(table.grid()->item(7, 1)->text(), "9");
}

TEST_F(CellsTable, TheWheelOverTheGridMovesTheScrollBar)
{
    store(30);
    auto wheel = [](QWidget *target) {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    // The bar's own response to one notch serves as the measure, since the step depends on the
    // desktop's wheel setting. The bar then goes back to 0, so that the same notch over the
    // viewport must give the same value.
    wheel(table.scrollBar());
    const int byBar = table.scrollBar()->value();
    ASSERT_GT(byBar, 0);
    table.scrollBar()->setValue(0);
    wheel(table.grid()->viewport());
    EXPECT_EQ(table.scrollBar()->value(), byBar);
    EXPECT_EQ(gridRow(0), (QStringList{QString::number(byBar * 0.1, 'f', 1), QString::number(byBar)}));
}

} // namespace
