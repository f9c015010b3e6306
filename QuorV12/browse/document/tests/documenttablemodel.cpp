// The document's data table as a model: row numbers, the cells of columns
// of unequal length, and the headings with their variables.
#include "browse/document/documenttablemodel.h"

#include <gtest/gtest.h>

TEST(DocumentTableModel, ColumnsOfUnequalLengthLeaveTheLastCellsOfTheShortOnesEmpty)
{
    // Three data columns of 3, 1 and 0 cells. The longest sets the row count, so 3 rows are
    // expected, and the row-number column in front makes 4 columns.
    const DocumentTableModel model({{QStringLiteral("t"), QStringLiteral("时间(s)"), {"0", "0.1", "0.2"}},
                                    {QStringLiteral("F1"), QStringLiteral("力(N)"), {"5"}},
                                    {QStringLiteral("F2"), QStringLiteral("力2(N)"), {}}},
                                   QStringLiteral("序号"));
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 4);
    // Row numbers count from 1 and are written in the system locale, so row 2 reads 3.
    EXPECT_EQ(model.index(2, 0).data().toString(), QLocale::system().toString(3));
    EXPECT_EQ(model.index(2, 1).data().toString(), QStringLiteral("0.2"));
    EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("5"));
    EXPECT_EQ(model.index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // Row 1 lies past the single cell of F1, and F2 has no cell even in row 0. Both give an
    // invalid QVariant, for the alignment as well as the text.
    for (const QModelIndex &empty : {model.index(1, 2), model.index(0, 3)}) {
        EXPECT_FALSE(empty.data().isValid());
        EXPECT_FALSE(empty.data(Qt::TextAlignmentRole).isValid());
    }

    const QStringList names{"序号", "时间(s)", "力(N)", "力2(N)"};
    const QStringList vars{"index", "t", "F1", "F2"};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), names.at(c));
        EXPECT_EQ(model.headerData(c, Qt::Horizontal, Qt::UserRole).toString(), vars.at(c));
    }

    // Without data columns the row-number column still stands, over zero rows.
    const DocumentTableModel none({}, QStringLiteral("序号"));
    EXPECT_EQ(none.rowCount(), 0);
    EXPECT_EQ(none.columnCount(), 1);
}
