// The data table: frozen columns over the table, the cell editor and the
// delete button, and the operations as the data page calls them.
#include "dialogs/tablewidgetex/itemdelegate.h"
#include "dialogs/tablewidgetex/qtablewidgetex.h"
#include "dialogs/tablewidgetex/tablemodel.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include "TypedTexts.h"
#include "shell/base/typednumbers.h"

#include "DataRecordTypes.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace TableWidgetEx;

namespace {

// Packs a variable's name and decimals into the QVariant that addColumn() takes. The decimals
// decide how the column's numbers are written: with 1, the value 101.34 becomes "101.3".
QVariant variable(const char *name, int decimals)
{
    varNameInfo info;
    info.varName = name;
    info.name = name;
    info.decimalNum = decimals;
    return QVariant::fromValue(info);
}

// A shown table with the two fixed columns, index at 0 and time at 1, followed by the requested
// variables V0, V1 and so on from column 2. Table(5) therefore has 7 columns, the last being V4 at
// column 6.
struct Table
{
    explicit Table(int variables = 0)
    {
        table.addColumn(QStringLiteral("序号"), QStringLiteral("index"), true);
        table.addColumn(QStringLiteral("时间 [s]"), QStringLiteral("time"), true);
        for (int i = 0; i < variables; ++i) {
            const QString key = QStringLiteral("V%1").arg(i);
            table.addColumn(key, key, true, variable(qPrintable(key), 2));
        }
        table.resize(1000, 600);
        table.show();
        // Waits until the window is really on screen, so that geometry, scroll ranges and grabbed
        // pixels are settled before a test reads them.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&table));
    }
    // New rows reach the model only when posted events run, so call DialogDriver::deliverPosted()
    // after adding rows and before taking an index in them.
    QModelIndex index(int row, int column) { return table.model()->index(row, column); }

    // Declared before the table, so it is constructed first and destroyed last, and exists for the
    // table's whole life.
    KitEnvironment environment;
    QTableWidgetEx table;
};

// The keys of the shown variable columns, in column order.
QStringList shownVariables(const QTableWidgetEx &table)
{
    QStringList keys;
    // Starts at 2 to pass over the index and time columns. The result follows the model's column
    // order, which lets the tests check the order of checking too.
    for (int column = 2; column < table.model()->columnCount(); ++column) {
        if (table.isColumnShown(column))
            keys << table.model()->headerData(column, Qt::Horizontal, HeaderKeyRole).toString();
    }
    return keys;
}

} // namespace

TEST(QTableWidgetEx, TheFrozenColumnsFollowTheSectionWidthsAndShowOnlyTheFirstTwo)
{
    Table t(5);
    QTableView *frozen = t.table.frozenView();
    // 400 is two columns of 200 px. The frozen view starts inside the table's frame and reaches
    // over the header as well as the rows, hence the sum of both heights.
    EXPECT_EQ(frozen->geometry(), QRect(t.table.frameWidth(), t.table.frameWidth(), 400,
                                        t.table.horizontalHeader()->height() + t.table.viewport()->height()));
    EXPECT_EQ(t.table.horizontalHeader()->height(), 90);
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(frozen->isColumnHidden(column), column >= 2) << column;

    // Resizes sections of the table's own header; the frozen view has to take over both widths and
    // become 120 + 150 = 270 wide.
    t.table.horizontalHeader()->resizeSection(1, 150);
    t.table.horizontalHeader()->resizeSection(0, 120);
    EXPECT_EQ(frozen->columnWidth(0), 120);
    EXPECT_EQ(frozen->columnWidth(1), 150);
    EXPECT_EQ(frozen->width(), 270);

    // Sets the width of all columns at once, including the frozen ones: 2 x 180 = 360.
    t.table.setColumnWidth(180);
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(t.table.columnWidth(column), 180) << column;
    EXPECT_EQ(frozen->columnWidth(0), 180);
    EXPECT_EQ(frozen->columnWidth(1), 180);
    EXPECT_EQ(frozen->width(), 360);

    // Writing to row 5 of an empty table makes it grow to six rows. The views learn of them
    // through the posted events, so these are delivered before row heights are set and read.
    t.table.setCellText(5, 0, QStringLiteral("6"));
    DialogDriver::deliverPosted();
    t.table.setRowHeight(50);
    EXPECT_EQ(frozen->rowHeight(4), 50);
    // Changing a single row must carry over as well; otherwise the rows of the two views would no
    // longer line up.
    t.table.verticalHeader()->resizeSection(3, 70);
    EXPECT_EQ(frozen->rowHeight(3), 70);

    // Both views scroll together.
    t.table.setCellText(200, 0, QStringLiteral("201"));
    // Six rows would fit into the 600 px window, so a scroll value above 0 shows that the rows up
    // to 200 are taken into account even before the test delivers the posted events.
    t.table.scrollToBottom();
    EXPECT_GT(t.table.verticalScrollBar()->value(), 0);
    DialogDriver::deliverPosted();
    EXPECT_EQ(frozen->verticalScrollBar()->value(), t.table.verticalScrollBar()->value());

    t.table.setHeaderHidden(true);
    EXPECT_TRUE(frozen->horizontalHeader()->isHidden());
    // With the header gone, the frozen view covers the rows alone.
    EXPECT_EQ(frozen->height(), t.table.viewport()->height());
}

TEST(QTableWidgetEx, NothingOfTheTableShowsThroughTransparentFrozenColumns)
{
    // Eight columns of 200 px make 1600 px, more than the 1000 px window, so there is room to
    // scroll columns under the frozen ones.
    Table t(6);
    t.table.setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    // Red text serves as the marker: wherever the table paints a cell, red pixels can be found in
    // the image.
    t.table.setCellForeground(Qt::red);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 8; ++column)
            t.table.setCellText(row, column, QStringLiteral("888888"));
    }
    DialogDriver::deliverPosted();
    const int frozenWidth = t.table.frozenView()->width();
    ASSERT_EQ(frozenWidth, 400);
    // Returns one flag per pixel column of the viewport, true if red text appears anywhere in it.
    // Only the first 5 x 80 = 400 px of height are searched, which is where the five rows are.
    const auto redColumns = [&] {
        t.table.viewport()->repaint();
        const QImage image = t.table.viewport()->grab().toImage(); // the table's own cells only
        QList<bool> red;
        for (int x = 0; x < image.width(); ++x) {
            bool found = false;
            // Thresholds rather than an exact colour, because the edges of the letters are blended
            // with the background.
            for (int y = 0; y < 5 * 80 && !found; ++y)
                found = image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80;
            red << found;
        }
        return red;
    };
    for (const int scrolled : {0, 100, 290}) { // the columns under the frozen ones: 0 and 1, 2 in part, 2 and 3
        SCOPED_TRACE(scrolled);
        t.table.horizontalScrollBar()->setValue(scrolled);
        const QList<bool> red = redColumns();
        // The table must leave out its own text under the frozen columns, since their transparent
        // background would not cover it. The next check makes sure that the text to the right of
        // them is still painted.
        EXPECT_FALSE(red.mid(0, frozenWidth).contains(true));
        EXPECT_TRUE(red.mid(frozenWidth).contains(true));
    }
}

TEST(QTableWidgetEx, MovingLeftBringsEachCellOutFromUnderTheFrozenColumns)
{
    Table t(10);
    t.table.setCellText(0, 0, QStringLiteral("1"));
    DialogDriver::deliverPosted();
    const int frozenWidth = t.table.frozenView()->width();
    ASSERT_EQ(frozenWidth, 400);

    // Column 11 is the last of the twelve, so the table has to scroll to the right to make it
    // current.
    t.table.setCurrentIndex(t.index(0, 11));
    EXPECT_GT(t.table.horizontalScrollBar()->value(), 0);
    // A plain table view would count a cell at x = 0 as visible, although the frozen columns cover
    // the first 400 px. Each step left must therefore scroll far enough to bring the cell's left
    // edge to 400 or beyond.
    for (int column = 10; column >= 2; --column) {
        QTest::keyClick(&t.table, Qt::Key_Left);
        ASSERT_EQ(t.table.currentIndex().column(), column);
        EXPECT_GE(t.table.visualRect(t.table.currentIndex()).left(), frozenWidth) << "column " << column;
    }

    // The same rule for a direct scrollTo(), starting from the far right where column 3 is out of
    // view.
    t.table.horizontalScrollBar()->setValue(t.table.horizontalScrollBar()->maximum());
    t.table.scrollTo(t.index(0, 3));
    EXPECT_GE(t.table.visualRect(t.index(0, 3)).left(), frozenWidth);
    const int horizontal = t.table.horizontalScrollBar()->value();
    t.table.scrollTo(t.index(0, 1)); // always in view: no sideways scroll
    EXPECT_EQ(t.table.horizontalScrollBar()->value(), horizontal);
}

TEST(QTableWidgetEx, TheDeleteButtonOfANumberedRowAsksToDeleteItWhileTheTableIsEditable)
{
    Table t;
    for (int row = 0; row < 3; ++row)
        t.table.setCellText(row, 0, QString::number(row + 1));
    t.table.setCellText(3, 1, QStringLiteral("0.5")); // row 3 has no number
    DialogDriver::deliverPosted();
    QSignalSpy deletes(&t.table, &QTableWidgetEx::deleteIndex);
    QTableView *frozen = t.table.frozenView();
    // Cells 200 x 80: the 40 px button ends 10 px before the cell's right edge.
    const auto buttonOf = [&](int row) {
        // visualRect() is in viewport coordinates, which is why the clicks go to the viewport. In
        // a cell at x = 0 the button covers x 149 to 188, so its centre is at 149 + 20 = 169, and
        // at y = 20 + 20 = 40, half the row height of 80.
        const QRect cell = frozen->visualRect(t.index(row, 0));
        return QPoint(cell.x() + 149 + 20, cell.y() + 20 + 20);
    };

    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, buttonOf(1));
    EXPECT_EQ(deletes.size(), 0) << "read-only";

    // The same click as before now counts; the table being editable is the only difference.
    t.table.setEditable(true);
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, buttonOf(1));
    ASSERT_EQ(deletes.size(), 1);
    EXPECT_EQ(deletes.at(0).at(0).value<QModelIndex>(), t.index(1, 0));
    // Neither click may report: row 3 has a time but no number, and the second one lands at x = 69
    // of row 2, outside the button.
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, buttonOf(3));
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, buttonOf(2) - QPoint(100, 0));
    EXPECT_EQ(deletes.size(), 1) << "no button without a row number; beside it";

    // The pixel is taken at the centre of row 2's button; strong red with little green tells the
    // icon from a plain background.
    frozen->viewport()->repaint();
    const QColor icon = frozen->viewport()->grab().toImage().pixelColor(buttonOf(2));
    EXPECT_GT(icon.red(), 200) << "the delete icon is drawn";
    EXPECT_LT(icon.green(), 150);
}

TEST(QTableWidgetEx, TheCellEditorWritesAndReportsOnlyAChangedText)
{
    Table t(1);
    t.table.setColumnValue(2, 0, 3, -1);
    t.table.setEditable(true);
    DialogDriver::deliverPosted();
    QSignalSpy edits(&t.table, &QTableWidgetEx::itemChanged);
    const QModelIndex cell = t.index(0, 2);
    QAbstractItemDelegate *delegate = t.table.itemDelegate();
    // Calls the delegate in the order a view does, creating the editor and then loading it from
    // the cell. The returned pointer owns the editor, so it is destroyed at the end of each case
    // even though the viewport is its parent.
    const auto editorFor = [&] {
        auto *editor = static_cast<QLineEdit *>(delegate->createEditor(t.table.viewport(), QStyleOptionViewItem(), cell));
        delegate->setEditorData(editor, cell);
        return std::unique_ptr<QLineEdit>(editor);
    };

    // The cases build on each other, so their order matters. The second "12.5" meets the text the
    // first one left and is not reported. "-0.750" keeps its trailing zero because the text is
    // stored as typed, and clearing the cell counts as a change.
    const struct
    {
        const char *typed;
        const char *cell; // afterwards
        bool reported;
    } cases[] = {
        {"12.5", "12.5", true}, {"12.5", "12.5", false}, {"-0.750", "-0.750", true}, {"", "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Drops the signals of the case before, so that the count below belongs to this one.
        edits.clear();
        const auto editor = editorFor();
        EXPECT_EQ(editor->maxLength(), 10);
        editor->setText(QString::fromLatin1(c.typed));
        delegate->setModelData(editor.get(), t.table.model(), cell);
        EXPECT_EQ(t.table.cellData(0, 2).toString(), QString::fromLatin1(c.cell));
        // An ASSERT, because at(0) below needs the signal to be there.
        ASSERT_EQ(edits.size(), c.reported ? 1 : 0);
        if (c.reported) {
            EXPECT_EQ(edits.at(0).at(0).value<QModelIndex>(), cell);
        }
    }
}

TEST(QTableWidgetEx, ACellTakesTheNumberAsTypedOrRefusesTheTextInAMessage)
{
    // Each text typed key by key into the cell editor and confirmed with
    // Return: the cell holds the text as typed and reads as its number, or a
    // message refuses the text and the cell keeps what it held.
    Table t(1);
    t.table.setEditable(true);
    // The second argument is the number the text stands for, or empty if the text must be refused;
    // it chooses the branch below.
    typedTexts::forEachTypedText([&](const QString &typed, std::optional<double> read) {
        // Gives the cell a number again before each text, so that a refusal has known content to
        // preserve. Note the argument order: column first, then row.
        t.table.setColumnValue(2, 0, 3, -1);
        DialogDriver::deliverPosted();
        const QModelIndex cell = t.index(0, 2);
        const QString held = t.table.cellData(0, 2).toString();
        // Goes through the view, unlike the test above, so that real key presses reach the editor;
        // indexWidget() returns the open editor of that cell.
        t.table.edit(cell);
        auto *editor = qobject_cast<QLineEdit *>(t.table.indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        // With everything selected the first key replaces the old content instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        // Return only starts the closing of the editor; part of the work is done by posted events,
        // so they are delivered before the cell is read.
        const auto confirm = [&] {
            QTest::keyClick(editor, Qt::Key_Return);
            DialogDriver::deliverPosted();
        };
        if (read) {
            DialogDriver noBox(3000);
            confirm();
            EXPECT_TRUE(noBox.finished()) << noBox.report();
            EXPECT_EQ(t.table.cellData(0, 2).toString(), typed);
            // Both sides are optionals, so this checks that there is a number as well as its
            // value.
            EXPECT_EQ(t.table.cellNumber(0, 2), read);
        } else {
            // Runs the confirmation and gets the text of the message it opens, which has to
            // contain the refusal for exactly this input.
            const QString shown = DialogDriver::messageOf(confirm, QStringLiteral("typedNumberRefusal"));
            EXPECT_TRUE(shown.contains(typedNumberRefusal(typed))) << shown.toStdString();
            EXPECT_EQ(t.table.cellData(0, 2).toString(), held);
        }
    });
}

TEST(QTableWidgetEx, TheDataPagesOperationsAndTheCellsTheyLeave)
{
    KitEnvironment environment;
    QTableWidgetEx table;
    table.resize(1200, 700);
    table.show();
    // Looks the column up at each use, because checking, adding and removing variables changes the
    // column positions between the steps.
    const auto column = [&](const QString &key) { return table.columnOfVariable(key); };

    // One expected cell; the column is named by its key, so the expectation holds wherever that
    // column has moved to.
    struct Cell
    {
        int row;
        QString key;
        QString text;
    };
    // One user-level operation and the state it must leave. The steps share one table and each
    // starts from what the previous one left, so inserting or reordering a step changes the
    // expectations after it.
    struct Step
    {
        const char *what;
        std::function<void()> run;
        QStringList shown;   // variable columns shown afterwards, in order
        int rows;            // rows afterwards
        QList<Cell> cells;
    };
    const Step steps[] = {
        {"a fresh table: row numbers and times, 15 placeholder rows",
         [&] {
             // Writing a number to a row past the end creates that row, which is how the 15
             // placeholders come about; their time cells stay empty.
             table.setEditable(false);
             table.addColumn(QStringLiteral("序号"), QStringLiteral("index"), true);
             table.addColumn(QStringLiteral("时间 [s]"), QStringLiteral("time"), true);
             for (int row = 0; row < 15; ++row)
                 table.setCellText(row, 0, QString::number(row + 1));
         },
         {}, 15, {{0, "index", "1"}, {14, "index", "15"}, {0, "time", ""}}},
        {"the sensor map adds hidden columns with their variables",
         [&] {
             // The third argument false adds the columns hidden, so the list of shown variables
             // remains empty.
             table.addColumn(QStringLiteral("温度 [°C]"), QStringLiteral("T1"), false, variable("T1", 2));
             table.addColumn(QStringLiteral("压强 [kPa]"), QStringLiteral("P1"), false, variable("P1", 1));
         },
         {}, 15, {}},
        {"checking P1, then T1: the columns in checking order",
         [&] {
             // T1 was added first, but P1 is checked first and so comes first among the shown
             // columns.
             table.setColumnChecked(QStringLiteral("P1"), true);
             table.setColumnChecked(QStringLiteral("T1"), true);
         },
         {"P1", "T1"}, 15, {}},
        {"the same variables again: renamed, still shown, same place",
         [&] {
             // A key that already exists gets its header text updated instead of a second column.
             // Passing the current checked state keeps the column visible.
             table.addColumn(QStringLiteral("温度 [K]"), QStringLiteral("T1"), table.isColumnChecked(QStringLiteral("T1")),
                             variable("T1", 2));
         },
         {"P1", "T1"}, 15, {}},
        {"samples fill the placeholder rows, one row per time",
         [&] {
             // The arguments are time, decimals of the time, key and value, and the result is the
             // row written. The second call with time 0.0 finds row 0 again, and 0.5 takes the
             // next placeholder. Values are written with the variable's decimals: 21.456 becomes
             // "21.46" and 101.25 becomes "101.3".
             EXPECT_EQ(table.appendRowValues(0.0, 1, QStringLiteral("T1"), 21.456), 0);
             EXPECT_EQ(table.appendRowValues(0.0, 1, QStringLiteral("P1"), 101.34), 0);
             EXPECT_EQ(table.appendRowValues(0.5, 1, QStringLiteral("T1"), 21.5), 1);
             EXPECT_EQ(table.appendRowValues(0.5, 1, QStringLiteral("P1"), 101.25), 1);
             EXPECT_EQ(table.appendRowValues(1.0, 1, QStringLiteral("P1"), 99), 2);
         },
         {"P1", "T1"}, 15,
         {{0, "time", "0.0"}, {0, "T1", "21.46"}, {0, "P1", "101.3"}, {1, "index", "2"}, {1, "time", "0.5"},
          {1, "T1", "21.50"}, {1, "P1", "101.3"}, {2, "T1", ""}, {2, "P1", "99.0"}, {3, "time", ""}}},
        {"a variable without a column writes nothing",
         [&] { EXPECT_EQ(table.appendRowValues(1.5, 1, QStringLiteral("X9"), 5), -1); },
         {"P1", "T1"}, 15, {{3, "time", ""}}},
        {"an earlier time (trigger) goes in between; the rows after it are renumbered",
         [&] { EXPECT_EQ(table.appendRowValues(0.25, 2, QStringLiteral("T1"), 7), 1); },
         {"P1", "T1"}, 16,
         {{1, "time", "0.25"}, {1, "index", "2"}, {1, "T1", "7.00"}, {2, "index", "3"}, {2, "time", "0.5"},
          {3, "time", "1.0"}, {4, "index", "5"}, {15, "index", "16"}}},
        {"samples beyond the placeholders add numbered rows",
         [&] {
             // Four of the 16 rows have a time by now, which leaves 12 placeholders. The 14
             // samples fill those and add two rows, giving 18. The last one, k = 13, lands in row
             // 4 + 13 = 17 with time 1.5 + 6.5 = 8.0.
             for (int k = 0; k < 14; ++k)
                 table.appendRowValues(1.5 + 0.5 * k, 1, QStringLiteral("T1"), k);
         },
         {"P1", "T1"}, 18, {{4, "time", "1.5"}, {17, "index", "18"}, {17, "time", "8.0"}, {17, "T1", "13.00"}}},
        {"single points and statistics go to a row by its number",
         [&] {
             // setData() takes the value before the row. The explicit 3 decimals of
             // setColumnValue() override P1's own single one, so 1.23456 becomes "1.235", while
             // setCellText() leaves the text as given.
             table.setData(QStringLiteral("T1"), 5.0, 2);
             table.setColumnValue(column(QStringLiteral("P1")), 3, 1.23456, 3);
             table.setCellText(3, column(QStringLiteral("time")), QStringLiteral("1.00000"));
         },
         {"P1", "T1"}, 18, {{2, "T1", "5.00"}, {3, "P1", "1.235"}, {3, "time", "1.00000"}}},
        {"the row's values for formulas and the previous text of an edit",
         [&] {
             // Formulas work with the displayed numbers: 21.46, not the sample's 21.456. In row 3
             // the empty T1 cell counts as 0.0 here, whereas cellNumber() below reports it as
             // having no number.
             EXPECT_EQ(table.rowValues(0), (QMap<QString, double>{{"T1", 21.46}, {"P1", 101.3}}));
             EXPECT_EQ(table.rowValues(3), (QMap<QString, double>{{"T1", 0.0}, {"P1", 1.235}}));
             table.setCellData(0, column(QStringLiteral("T1")), QStringLiteral("21.46"), Qt::UserRole + 4);
             EXPECT_EQ(table.cellData(0, column(QStringLiteral("T1")), Qt::UserRole + 4), QVariant(QStringLiteral("21.46")));
             EXPECT_EQ(table.cellNumber(3, column(QStringLiteral("T1"))), std::nullopt) << "empty";
             table.setCellText(5, column(QStringLiteral("P1")), QStringLiteral("n/a"));
             // Text that is not a number reads as 0.0, in contrast to an empty cell, which gives
             // no value.
             EXPECT_EQ(table.cellNumber(5, column(QStringLiteral("P1"))), std::optional<double>(0.0));
             EXPECT_EQ(table.headerText(column(QStringLiteral("T1"))), QStringLiteral("温度 [K]"));
             EXPECT_EQ(table.model()->headerData(column(QStringLiteral("T1")), Qt::Horizontal, HeaderKeyRole),
                       QVariant(QStringLiteral("T1")));
         },
         {"P1", "T1"}, 18, {{5, "P1", "n/a"}}},
        {"a row deleted through the model takes its cells; the page renumbers",
         [&] {
             // The model has to know the rows before one of them is removed. Its removal does not
             // renumber: the old row 2 moves up to row 1 still showing "3", and the loop then
             // writes row + 1 into column 0 without decimals.
             DialogDriver::deliverPosted();
             table.model()->removeRow(1);
             EXPECT_EQ(table.cellData(1, 0).toString(), QStringLiteral("3"));
             for (int row = 1; row < table.rowCount(); ++row)
                 table.setColumnValue(0, row, row + 1, 0);
         },
         {"P1", "T1"}, 17,
         {{0, "time", "0.0"}, {1, "time", "0.5"}, {1, "index", "2"}, {1, "T1", "5.00"}, {16, "index", "17"}}},
        {"clearing: variable columns hidden, rows removed, placeholders again, a gone variable's column removed",
         [&] {
             // An empty list hides the variable columns but keeps them, so T1 can still be looked
             // up afterwards; only P1's column is really removed.
             table.setCheckedColumns({});
             table.clearRows();
             EXPECT_EQ(table.rowCount(), 0);
             for (int row = 0; row < 15; ++row)
                 table.setCellText(row, 0, QString::number(row + 1));
             table.model()->removeColumn(column(QStringLiteral("P1")));
         },
         {}, 15, {{0, "time", ""}, {0, "T1", ""}, {14, "index", "15"}}},
        {"checking again shows the columns in the new order",
         [&] {
             // I1 is added behind T1, yet the order of the list passed to setCheckedColumns()
             // decides the shown order. Zero decimals for the time give "0" instead of "0.0".
             table.addColumn(QStringLiteral("电流 [A]"), QStringLiteral("I1"), false, variable("I1", 3));
             table.setCheckedColumns({QStringLiteral("I1"), QStringLiteral("T1")});
             EXPECT_EQ(table.appendRowValues(0.0, 0, QStringLiteral("I1"), 0.5), 0);
         },
         {"I1", "T1"}, 15, {{0, "time", "0"}, {0, "I1", "0.500"}}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(shownVariables(table), step.shown);
        EXPECT_EQ(table.rowCount(), step.rows);
        for (const Cell &cell : step.cells) {
            // A missing column would give -1 and make the cell lookup below meaningless.
            ASSERT_GE(column(cell.key), 0) << cell.key.toStdString();
            EXPECT_EQ(table.cellData(cell.row, column(cell.key)).toString(), cell.text)
                << "row " << cell.row << ", " << cell.key.toStdString();
        }
        // The view's own hidden flag and the table's record of shown columns have to agree after
        // each step, for the fixed columns as well.
        for (int c = 0; c < table.model()->columnCount(); ++c)
            EXPECT_EQ(table.isColumnHidden(c), !table.isColumnShown(c)) << c;
        // rowCount() of the table counts new rows at once, the model only after the posted events,
        // so the two are compared once these have run.
        DialogDriver::deliverPosted();
        EXPECT_EQ(table.model()->rowCount(), table.rowCount()) << "the views know every row";
    }
}

TEST(QTableWidgetEx, TheStatisticsTableSpansItsLabelsInBothViews)
{
    KitEnvironment environment;
    QTableWidgetEx statistics;
    statistics.setHeaderHidden(true);
    const QStringList labels = {"平均值", "最大值", "最小值", "总和"};
    // No addColumn() call for the first two columns: writing to columns 0 and 1 is enough to
    // create them, so the variable added later gets column 2.
    for (int row = 0; row < 4; ++row) {
        statistics.setCellText(row, 0, labels[row]);
        statistics.setCellText(row, 1, QString());
        // Joins the label cell with the empty one beside it. The frozen view lies on top of these
        // columns and needs the same span, or the label would be cut there.
        statistics.setSpan(row, 0, 1, 2);
    }
    statistics.addColumn(QStringLiteral("温度 [°C]"), QStringLiteral("T1"), false, variable("T1", 2));
    statistics.setColumnChecked(QStringLiteral("T1"), true);
    // Without a decimals argument the variable's own 2 apply, so 21.4567 becomes "21.46".
    statistics.setColumnValue(statistics.columnOfVariable(QStringLiteral("T1")), 0, 21.4567);
    EXPECT_EQ(statistics.cellData(0, 2).toString(), QStringLiteral("21.46"));
    EXPECT_EQ(statistics.cellData(3, 0).toString(), QStringLiteral("总和"));
    EXPECT_EQ(statistics.columnSpan(2, 0), 2);
    EXPECT_EQ(statistics.frozenView()->columnSpan(2, 0), 2);
    EXPECT_TRUE(statistics.horizontalHeader()->isHidden());
}

TEST(QTableWidgetEx, AppendedRowsReachTheViewsInOneBatch)
{
    Table t(2);
    DialogDriver::deliverPosted();
    // The spies start after the column set-up has been delivered, so they record row and cell
    // changes alone.
    QSignalSpy inserted(t.table.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(t.table.model(), &QAbstractItemModel::dataChanged);
    // Both calls compute the same time from the same sample, so the second finds the row the first
    // one made: 2000 calls give 1000 rows.
    for (int sample = 0; sample < 1000; ++sample) {
        t.table.appendRowValues(sample * 0.1, 1, QStringLiteral("V0"), sample);
        t.table.appendRowValues(sample * 0.1, 1, QStringLiteral("V1"), -sample);
    }
    EXPECT_EQ(t.table.rowCount(), 1000);
    EXPECT_EQ(t.table.model()->rowCount(), 0) << "told when the event loop runs";
    DialogDriver::deliverPosted();
    // One signal for rows 0 to 999; its arguments are parent, first and last row. A signal per row
    // would make the views update a thousand times.
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted.at(0).at(1), QVariant(0));
    EXPECT_EQ(inserted.at(0).at(2), QVariant(999));
    // The values are already in the rows when these are announced, so no separate change signal is
    // needed for them.
    EXPECT_EQ(changed.size(), 0);

    // The rows exist now, so these writes are changes. Ten cells in column 3 are merged into a
    // single range from row 10 to row 19.
    for (int row = 10; row < 20; ++row)
        t.table.setColumnValue(3, row, 1.5, 1);
    DialogDriver::deliverPosted();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), t.index(10, 3));
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>(), t.index(19, 3));
    EXPECT_EQ(t.table.model()->data(t.index(999, 3)).toString(), QStringLiteral("-999.00"));
}
