// The ion list's rows: a click on a row's add button reports that row, a
// click beside the button goes to the view.

#include "acquisition/comboboxitemdelegate.h"

#include "testing/kitenvironment.h"

#include <gtest/gtest.h>

#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

TEST(IonListRows, AClickOnTheAddButtonReportsItsRowAndAClickBesideItDoesNot)
{
    KitEnvironment kit;
    QStandardItemModel model;
    for (const char *name : {"pH", "氯离子", "钾离子"}) {
        auto *item = new QStandardItem(QString::fromUtf8(name));
        // Rows that cannot be selected: the report has to come from the click itself, not from a
        // selection.
        item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
        item->setSizeHint(QSize(300, 48));
        model.appendRow(item);
    }
    QListView view;
    comboBoxItemDelegate delegate;
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    view.resize(320, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(&delegate, SIGNAL(pushButtonClick(QModelIndex)));

    // visualRect answers in viewport coordinates, hence the clicks on the viewport and not on the
    // view. Row 1 of 0 to 2 tells a reported row from a default 0.
    const QRect row = view.visualRect(model.index(1, 0));
    const QRect button = comboBoxItemDelegate::addButtonRect(row);
    ASSERT_TRUE(row.contains(button));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, button.center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<QModelIndex>().row(), 1);

    // Ten pixels from the row's left edge lies beside the button; the count staying at 1 shows
    // that no second report came.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(row.x() + 10, row.center().y()));
    EXPECT_EQ(clicked.count(), 1);
}
