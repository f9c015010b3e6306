// The check-list drop-down: the check summary, refills that keep each row's
// state, opening and closing with the growing pop-up and the turning arrow,
// the rows' check buttons and the fonts fitted again after a resize.
#include "dialogs/customdropdown/dropdownroles.h"
#include "dialogs/customdropdown/popupwidget.h"
#include "dialogs/customdropdown/qcustomdropdownlist.h"

#include "MainProgramSettings.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/layoutchecks.h"
#include "testing/qtprinters.h"

#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

using namespace CustomDropDown;

namespace {

// Exercises the check-list drop-down from its data to its painted rows. This helper builds the
// entries the control is filled with, and its defaults describe a variable whose row starts out
// checked. The tests fill the control, open the pop-up with a simulated press, and then read the
// row items' roles, which hold check state, badge, fonts and row height. Growing and turning are
// animated, so the tests wait for the end state before they measure. Two lookup helpers find rows
// by key, because a refill may change their order.
sensorView variable(const char *key, const char *name, int channel, int type = 1, unsigned sensorType = 1,
                    QColor color = QColor(Qt::red))
{
    sensorView view;
    view.color = color;
    view.sensorInfo.sensorType = sensorType;
    view.variableInfo.varName = key;
    view.variableInfo.name = name;
    view.variableInfo.channel = channel;
    view.variableInfo.type = type;
    return view;
}

// Keys in the order of the rows, so a comparison checks both which rows are there and how they are
// sorted.
QStringList keys(const popupWidget *popup)
{
    QStringList list;
    for (int row = 0; row < popup->itemModel()->rowCount(); ++row)
        list << popup->itemModel()->item(row)->data(KeyRole).toString();
    return list;
}

// Returns null for a key that isn't listed. The item stays the model's own, so its address can be
// compared across refills.
QStandardItem *row(const popupWidget *popup, const QString &key)
{
    for (int r = 0; r < popup->itemModel()->rowCount(); ++r) {
        if (popup->itemModel()->item(r)->data(KeyRole).toString() == key)
            return popup->itemModel()->item(r);
    }
    return nullptr;
}

struct DropDown
{
    // The size matters to the checks: the pop-up opens 73 pixels below the control's top, and its
    // rows take the same height.
    DropDown()
    {
        control.resize(200, 73);
        control.show();
    }
    // Presses the control and waits until the pop-up has grown.
    void open()
    {
        QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(50, 30));
        // Polls for up to 5 seconds, because the pop-up reaches 358 x 292 only at the end of its
        // animation. On failure the size it got to is printed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return control.popup()->size() == QSize(358, 292); }, 5000))
            << control.popup()->size().width() << "x" << control.popup()->size().height();
    }

    // Declared before the control, so it is set up first and torn down last.
    KitEnvironment environment;
    QCustomDropDownList control{0};
};

} // namespace

TEST(CustomDropDown, TheSummaryCountsCheckedRowsAndARefillKeepsEachRowsState)
{
    DropDown d;
    // No rows and an empty refill must read alike: zero checked out of zero.
    EXPECT_EQ(d.control.text(), QStringLiteral("0/0"));
    d.control.setItems({});
    EXPECT_EQ(d.control.text(), QStringLiteral("0/0"));

    d.control.setItems({variable("T1", "温度", 1), variable("P1", "压强", 2)});
    EXPECT_EQ(d.control.text(), QStringLiteral("2/2"));
    // Leaves T1 unchecked, against its default, so the refill below can show whether the state was
    // kept.
    d.control.setItemChecked(QStringLiteral("T1"), false);
    EXPECT_EQ(d.control.text(), QStringLiteral("1/2"));
    // An unknown key changes neither the count of checked rows nor the total.
    d.control.setItemChecked(QStringLiteral("unknown"), false);
    EXPECT_EQ(d.control.text(), QStringLiteral("1/2"));

    popupWidget *popup = d.control.popup();
    QStandardItem *t1 = row(popup, QStringLiteral("T1"));
    // Mixes both cases: P1 and T1 are listed already, in the other order and with T1's name,
    // channel and colour changed, while G1, S1 and H1 are new.
    d.control.setItems({variable("P1", "压强", 2), variable("T1", "温度 (new)", 5, 1, 1, Qt::blue),
                        variable("G1", "光门", 3, 2), variable("S1", "计数", 4, 1, 4), variable("H1", "湿度", 6)});
    EXPECT_EQ(keys(popup), QStringList({"P1", "T1", "G1", "S1", "H1"}));
    EXPECT_EQ(row(popup, QStringLiteral("T1")), t1) << "a listed variable keeps its row unchanged";
    EXPECT_EQ(t1->text(), QStringLiteral("温度"));
    EXPECT_EQ(t1->data(BadgeColorRole), QVariant(QColor(Qt::red)));
    EXPECT_EQ(t1->data(CheckedRole), QVariant(false));
    EXPECT_EQ(row(popup, QStringLiteral("P1"))->data(CheckedRole), QVariant(true));
    // New rows don't all start checked: one of type 2 and one of sensor type 4 start unchecked,
    // whereas H1, with both defaults, starts checked.
    EXPECT_EQ(row(popup, QStringLiteral("G1"))->data(CheckedRole), QVariant(false)) << "photogate result (type 2)";
    EXPECT_EQ(row(popup, QStringLiteral("S1"))->data(CheckedRole), QVariant(false)) << "sensor type 4";
    EXPECT_EQ(row(popup, QStringLiteral("H1"))->data(CheckedRole), QVariant(true));
    EXPECT_EQ(row(popup, QStringLiteral("H1"))->data(BadgeNumberRole), QVariant(6));
    // Checked are P1, kept from before, and H1, new; T1 was unchecked by hand and G1 and S1 start
    // unchecked.
    EXPECT_EQ(d.control.text(), QStringLiteral("2/5"));

    // A refill also drops the rows it doesn't name, and the total falls with them.
    d.control.setItems({variable("H1", "湿度", 6)});
    EXPECT_EQ(keys(popup), QStringList({"H1"}));
    EXPECT_EQ(d.control.text(), QStringLiteral("1/1"));
}

TEST(CustomDropDown, APressGrowsThePopupUnderTheControlAndASecondPressWhileOpenDoesNothing)
{
    DropDown d;
    d.control.setItems({variable("T1", "温度", 1), variable("P1", "压强", 2)});
    QSignalSpy opened(&d.control, &QCustomDropDownList::clicked);
    popupWidget *popup = d.control.popup();

    d.open();
    EXPECT_TRUE(d.control.expand());
    EXPECT_TRUE(popup->isVisible());
    // The control is 73 pixels high, so the pop-up's top left corner touches its lower left
    // corner.
    EXPECT_EQ(popup->pos(), d.control.mapToGlobal(QPoint(0, 73)));
    // The arrow has an animation of its own, so it is awaited separately from the pop-up's size.
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.control.arrowAngle() == 180; }, 5000));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0), QVariant(true));
    EXPECT_EQ(row(popup, QStringLiteral("T1"))->sizeHint().height(), 73) << "rows as high as the control";

    QTest::mousePress(&d.control, Qt::LeftButton, {}, QPoint(50, 30));
    // Gives an animation started by mistake time to show as a different size or angle before the
    // checks.
    QTest::qWait(30);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(popup->size(), QSize(358, 292)) << "the animation did not start again";
    EXPECT_EQ(d.control.arrowAngle(), 180);
    EXPECT_TRUE(d.control.expand());

    // A press outside the pop-up closes it at once; the arrow turns back.
    QTest::mousePress(popup, Qt::LeftButton, {}, QPoint(-20, -20));
    // Lets anything posted by the closing press arrive before the state is read.
    DialogDriver::deliverPosted();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(d.control.expand());
    // The arrow turns on from 180 to 360 and doesn't go back to 0; the next opening must end at
    // 180 again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.control.arrowAngle() == 360; }, 5000));

    d.open();
    EXPECT_EQ(opened.size(), 2) << "a press after closing opens it again";
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.control.arrowAngle() == 180; }, 5000));
    popup->hide();
}

TEST(CustomDropDown, TheCheckButtonOfARowTogglesItAndTellsTheControl)
{
    DropDown d;
    d.control.setItems({variable("T1", "温度", 1), variable("P1", "压强", 2)});
    QSignalSpy changed(&d.control, &QCustomDropDownList::popupItemcheckedStateSlot);
    d.open();
    QListView *list = d.control.popup()->listView();

    // Rows 358 x 73: the 29 px check button ends 60 px before the right edge, 23 px down.
    const QRect second = list->visualRect(d.control.popup()->itemModel()->index(1, 0));
    // The clicks below are computed from this size, so a row of another size ends the test here.
    ASSERT_EQ(second.size(), QSize(358, 73));
    // At half the row's height but at x = 200, left of the button, which starts at 358 - 60 - 29 =
    // 269.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(200, second.y() + 36));
    DialogDriver::deliverPosted();
    EXPECT_EQ(changed.size(), 0) << "beside the button";

    // The button's middle: 14 pixels in from its left edge at 269 and from its top, 23 pixels down
    // the row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(269 + 14, second.y() + 23 + 14));
    // The row's own state changes at once; the control is told only when the posted calls have
    // been delivered.
    EXPECT_EQ(row(d.control.popup(), QStringLiteral("P1"))->data(CheckedRole), QVariant(false));
    EXPECT_EQ(changed.size(), 0) << "queued twice";
    DialogDriver::deliverPosted();
    ASSERT_EQ(changed.size(), 1);
    // The signal carries the model index and the new state, so a receiver can look up the variable
    // by its key.
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().data(KeyRole), QVariant(QStringLiteral("P1")));
    EXPECT_EQ(changed.at(0).at(1), QVariant(false));
    // The summary is worked out again here from the rows, with T1 still checked and P1 not.
    d.control.refreshText();
    EXPECT_EQ(d.control.text(), QStringLiteral("1/2"));
    d.control.popup()->hide();
}

TEST(CustomDropDown, AfterTheResizeOfThePopupTheNextPaintFitsTheFontsAgain)
{
    DropDown d;
    d.control.setItems({variable("T1", "温度传感器的很长的名字", 1)});
    d.open();
    popupWidget *popup = d.control.popup();
    QStandardItem *item = row(popup, QStringLiteral("T1"));
    // Paints at once instead of scheduling an update; the fitted fonts are stored in the row's
    // roles by the time it returns.
    popup->listView()->viewport()->repaint();
    const QFont badge = item->data(BadgeFontRole).value<QFont>();
    const QFont name = item->data(NameFontRole).value<QFont>();
    // A size of 1 would leave no room for the smaller fonts expected below.
    ASSERT_GT(badge.pointSize(), 1);
    ASSERT_GT(name.pointSize(), 1);
    // A quarter of the pop-up's height, 292 / 4 = 73, so four rows fill it.
    EXPECT_EQ(item->data(RowHeightRole), QVariant(292 / 4));

    popup->resize(358, 120);
    // The resize throws the fitted fonts away but sets the new row height at once, 120 / 4 = 30.
    // The fonts stay invalid until a paint needs them.
    EXPECT_FALSE(item->data(BadgeFontRole).isValid());
    EXPECT_FALSE(item->data(NameFontRole).isValid());
    EXPECT_EQ(item->data(RowHeightRole), QVariant(30));
    popup->listView()->viewport()->repaint();
    const QFont smallerBadge = item->data(BadgeFontRole).value<QFont>();
    const QFont smallerName = item->data(NameFontRole).value<QFont>();
    // The badge must shrink in the lower row, while the name may keep its size, as its width
    // hasn't changed.
    EXPECT_LT(smallerBadge.pointSize(), badge.pointSize());
    EXPECT_LE(smallerName.pointSize(), name.pointSize());
    // Smaller, never below the smallest body size.
    EXPECT_GE(smallerBadge.pointSizeF(), kSmallestBodyPoints);
    EXPECT_GE(smallerName.pointSizeF(), kSmallestBodyPoints);
    popup->hide();
}

// Names in the pop-up as it opens and in a short pop-up: drawn at the body
// size or above; one longer than its room at that size cut with "…" inside
// its row and whole in the row's tool tip; a name that fits has none.
TEST(CustomDropDown, ALongNameKeepsTheBodySizeEndsInAnEllipsisAndShowsWholeInItsToolTip)
{
    const struct
    {
        const char *name;
        int height; // of the pop-up; 0: as it opens
        bool cut;
    } cases[] = {
        {"Temperature (digital) of the second probe on the left bench", 0, true},
        {"温度传感器的很长很长很长很长很长很长的名字", 0, true},
        {"温度传感器的很长的名字", 120, false},
    };
    // Each case gets a control of its own, so no fonts or tool tips carry over. P1 has a
    // one-letter name as the counterpart that always fits.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DropDown d;
        d.control.setItems({variable("T1", c.name, 1), variable("P1", "p", 2)});
        d.open();
        popupWidget *popup = d.control.popup();
        if (c.height)
            popup->resize(358, c.height);
        // Must come before the tool tips are read, because whether a name is cut depends on the
        // font fitted while painting.
        popup->listView()->viewport()->repaint();
        const QStringList small = smallTexts(popup, smallestBodyPixels(popup));
        EXPECT_TRUE(small.isEmpty()) << small.join(QLatin1Char('\n')).toStdString();
        const QStringList cut = cutPaintedTexts(popup);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
        // The tool tip must hold the full name, not the shortened text, and be empty when the name
        // fits.
        EXPECT_EQ(row(popup, QStringLiteral("T1"))->toolTip(), c.cut ? QString::fromUtf8(c.name) : QString());
        EXPECT_EQ(row(popup, QStringLiteral("P1"))->toolTip(), QString());
        popup->hide();
    }
}
