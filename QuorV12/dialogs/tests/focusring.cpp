// The focus ring on an item view whose style sheet takes the style's own
// focus frame away and paints every item alike (outline:none and the
// items' colours, as the program's lists and tables have them): once a key brought the focus, the view's current item shows it, and
// the ring follows the item the arrows make current.
#include "dialogs/focusring.h"

#include "testing/keyboardchecks.h"
#include "testing/layoutchecks.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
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

// A focused button whose caption lies close to its edges, on a gradient of
// its own (no one colour of its ground outnumbers the ring's): the ring
// shows round the caption, not under it, and the caption is read on the
// button's painting inside the ring, as a pupil sees it.
TEST(FocusRing, AFocusedButtonIsReadOnItsOwnGround)
{
    installFocusRing(qApp);
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *start = new QPushButton(QStringLiteral("Start"), &window);
    auto *ok = new QPushButton(QStringLiteral("OK"), &window);
    ok->setStyleSheet(QStringLiteral("QPushButton{border:none;padding:0px;color:black;background:qlineargradient("
                                     "x1:0,y1:0,x2:0,y2:1,stop:0 #ffffff,stop:1 #b0b0b0);}"));
    const QFontMetrics metrics(ok->font());
    ok->setFixedSize(metrics.horizontalAdvance(ok->text()) + 40, metrics.height() + 2);
    layout->addWidget(start);
    layout->addWidget(ok);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    start->setFocus();
    QApplication::processEvents();
    const QImage unfocused = ok->grab().toImage();
    QTest::keyClick(start, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ok);
    EXPECT_NE(ok->grab().toImage(), unfocused) << "no ring round the focused button";
    EXPECT_EQ(unreadableTexts(&window).join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
