// Rows whose tick a delegate of our own draws from a role of the program's,
// told to a screen reader as Qt's own check.
#include "dialogs/checkedrowsmodel.h"

#include <QAccessible>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kTickedRole = Qt::UserRole + 3;

// The reader is told each row's tick as it stands in the program's role,
// and a tick set through Qt's check role (as a reader's toggle or Qt's own
// handling sets it) lands in the program's role.
TEST(CheckedRowsModel, AReaderIsToldOfEachRowsTickAndATickThroughQtsRoleIsTheProgramsToo)
{
    CheckedRowsModel model(kTickedRole, nullptr);
    for (const bool ticked : {true, false}) {
        auto *row = new QStandardItem(ticked ? QStringLiteral("Voltage") : QStringLiteral("Current"));
        row->setData(ticked, kTickedRole);
        model.appendRow(row);
    }
    QListView view;
    view.setModel(&model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 2);
    for (const auto &[row, ticked] : {std::pair{0, true}, std::pair{1, false}}) {
        const QAccessible::State state = list->child(row)->state();
        EXPECT_TRUE(state.checkable) << row;
        EXPECT_EQ(bool(state.checked), ticked) << row;
    }

    const QModelIndex second = model.index(1, 0);
    ASSERT_TRUE(model.setData(second, Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(second.data(kTickedRole).toBool());
    EXPECT_TRUE(list->child(1)->state().checked);
    ASSERT_TRUE(model.setData(second, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(second.data(kTickedRole).toBool());
    EXPECT_EQ(second.data(Qt::DisplayRole).toString(), QStringLiteral("Current"));
}

} // namespace
