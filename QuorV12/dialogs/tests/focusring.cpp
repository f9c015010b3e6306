// The focus ring on an item view whose style sheet takes the style's own
// focus frame away and paints every item alike (outline:none and the
// items' colours, as the program's lists and tables have them): once a key brought the focus, the view's current item shows it, and
// the ring follows the item the arrows make current.
#include "dialogs/focusring.h"

#include "testing/keyboardchecks.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(FocusRing, TheCurrentItemOfAFocusedViewShowsTheFocus)
{
    installFocusRing(qApp);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton(QStringLiteral("Start"), &window);
    auto *list = new QListWidget(&window);
    list->addItems({QStringLiteral("Force"), QStringLiteral("Speed"), QStringLiteral("Time")});
    auto *table = new QTableWidget(3, 3, &window);
    table->setTabKeyNavigation(false);
    for (QWidget *view : {static_cast<QWidget *>(list), static_cast<QWidget *>(table)}) {
        view->setStyleSheet(QStringLiteral("%1{outline:none;}%1::item{background:white;color:black;}")
                                .arg(QLatin1String(view->metaObject()->className())));
        view->setMinimumHeight(150);
    }
    for (QWidget *widget : {static_cast<QWidget *>(button), static_cast<QWidget *>(list), static_cast<QWidget *>(table)})
        layout->addWidget(widget);
    window.resize(400, 480);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Tab); // the keyboard has the focus from now on
    ASSERT_EQ(QApplication::focusWidget(), list);
    const auto faults = [&window] { return focusNotShown(&window).join(QLatin1Char('\n')).toStdString(); };
    EXPECT_EQ(faults(), "");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentRow(), 1);
    EXPECT_EQ(faults(), "") << "after the arrow moved the current item";
}

} // namespace
