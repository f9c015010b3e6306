// Tab goes on from a table to the next control, from a table shown later (a
// dialog's) too, while the arrows still move between its cells and F2 edits
// one; the walks' check finds a table that keeps Tab.
#include "dialogs/tablekeys.h"

#include "testing/keyboardchecks.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

QTableWidget *tableIn(QWidget *window)
{
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(new QLineEdit(window));
    auto *table = new QTableWidget(2, 2, window);
    layout->addWidget(table);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), window));
    return table;
}

std::string lines(const QStringList &faults)
{
    return faults.join(QLatin1Char('\n')).toStdString();
}

TEST(TableKeys, TabLeavesATableTheArrowsAndF2StillWorkInIt)
{
    letTabLeaveTables(qApp);
    QWidget window;
    QTableWidget *table = tableIn(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(lines(viewsKeepingTab(&window)), "");

    table->setFocus(Qt::TabFocusReason);
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Right);
    EXPECT_EQ(table->currentColumn(), 1);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentRow(), 1);
    QTest::keyClick(table, Qt::Key_F2);
    QWidget *editor = window.focusWidget();
    ASSERT_TRUE(editor && editor != table && table->isAncestorOf(editor)) << "F2 opened no editor";
    QTest::keyClicks(editor, QStringLiteral("9.8"));
    QTest::keyClick(editor, Qt::Key_Return); // the edit ends as the events are delivered
    EXPECT_TRUE(QTest::qWaitFor([&] { return table->item(1, 1) && table->item(1, 1)->text() == QLatin1String("9.8"); }));
    EXPECT_EQ(window.focusWidget(), table);
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_TRUE(qobject_cast<QPushButton *>(window.focusWidget())) << "Tab stayed in the table";

    QWidget dialog(&window, Qt::Window); // a dialog made after the window was shown
    tableIn(&dialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(lines(viewsKeepingTab(&dialog)), "");

    // A table that takes Tab for its cells again is found.
    table->setTabKeyNavigation(true);
    EXPECT_EQ(viewsKeepingTab(&window).size(), 1);
}

} // namespace
