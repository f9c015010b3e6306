// The device tree: sensor order, painted triangle and bar, the row button's
// mouse handling, the connect pulse, the refresh spinner and the removal of
// disconnected devices. Events are sent at the squares the rows paint, for a
// tree 400 px wide with rows 80 px high.
#include "dialogs/textroom.h"
#include "dialogs/treewidgetex/headerviewex.h"
#include "dialogs/treewidgetex/itemdelegate.h"
#include "dialogs/treewidgetex/qtoolbuttonex.h"
#include "dialogs/treewidgetex/qtreewidgetex.h"
#include "dialogs/treewidgetex/treeroles.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/layoutchecks.h"
#include "testing/qtprinters.h"

#include "DataLoggerTypes.h"
#include "MainProgramSettings.h"

#include <QAbstractEventDispatcher>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimerEvent>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace TreeWidgetEx;

namespace {

// The pixel offsets in onButton(), besideButton() and the triangle and tooltip tests are worked
// out for this width and height. A change here means working them out again.
constexpr int treeWidth = 400;
constexpr int rowHeight = 80;
// The paint test compares exact pixels, so these two colours must differ from each other and from
// the white of the triangle and the red of the bar.
const QColor deviceBackground(10, 20, 30);
const QColor sensorBackground(40, 50, 60);

// Builds and shows a tree of its own for the test that declares it, so no rows, timers or
// expansion carry over. The helpers reach it from outside: they send events to the viewport and
// read back roles, tips or pixels.
struct Tree
{
    // The tests on names beside readings pass a narrower width or lower rows. The 60 px header
    // leaves 640 px for rows, which is eight rows of 80 px.
    explicit Tree(int width = treeWidth, int height = rowHeight)
    {
        tree.setRowHeight(height);
        tree.setDeviceBackground(deviceBackground);
        tree.setSensorBackground(sensorBackground);
        tree.setHeaderText(QStringLiteral("已连接设备"));
        tree.setHeaderHeight(60);
        // Without a frame the viewport is as wide as the widget, which the last check confirms; a
        // row's x offsets then count from the full 400 px.
        tree.setFrameShape(QFrame::NoFrame);
        tree.resize(width, 700);
        tree.show();
        // Row rectangles and grabbed pixels need a window that has been laid out and shown. EXPECT
        // is used because ASSERT returns from its function and does not compile in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&tree));
        EXPECT_EQ(tree.viewport()->width(), width);
    }

    // The same string serves as the visible name and as the key, so findItemByName() finds a
    // sensor by the text a test reads on its row. With the default occupation of -1 the row's
    // button takes clicks, as the click test shows for T1.
    QStandardItem *sensor(QStandardItem *device, int channel, const QString &key, int occupation = -1,
                          unsigned sensorId = 1)
    {
        RealSensorInfo info;
        info.channelState = occupation;
        info.sensorID = sensorId;
        return tree.addSensorItem(device, channel, key, 2, QStringLiteral("°C"), key, QVariant::fromValue(info));
    }

    // In viewport coordinates, the ones mouse events, tipAt() and picture() work in. A row under a
    // collapsed device has no rectangle, so tests expand the device before they ask for its
    // sensors.
    QRect rowRect(QStandardItem *item) { return tree.visualRect(item->index()); }
    // The tip's text after a tooltip event there; empty when none was shown.
    QString tipAt(const QPoint &position)
    {
        // A marker tip is put up first, so that a tip left from an earlier call cannot pass for
        // the answer. If the event leaves the marker alone or hides it, the result is empty either
        // way; another text means that the tree showed a tip.
        const QString none = QStringLiteral("none");
        const QPoint global = tree.viewport()->mapToGlobal(position);
        QToolTip::showText(global, none, tree.viewport());
        QHelpEvent event(QEvent::ToolTip, position, global);
        // sendEvent() returns after the handler has run, so the text can be read on the next line
        // without an event loop.
        QCoreApplication::sendEvent(tree.viewport(), &event);
        return QToolTip::text() == none ? QString() : QToolTip::text();
    }
    // The image is indexed with row coordinates, which matches only where one widget pixel is one
    // image pixel, at a device pixel ratio of 1.
    QImage picture()
    {
        tree.viewport()->repaint();
        return tree.viewport()->grab().toImage();
    }
    // Timers the object runs with that interval.
    static QList<int> timers(QObject *object, int intervalMs)
    {
        // An object may run several timers, and the interval tells them apart: 20 ms for the
        // tree's connect pulse, 30 ms for the refresh button's turn. The ids are copied, so a
        // caller may stop timers while it walks the list.
        QList<int> ids;
        for (const auto &timer : QAbstractEventDispatcher::instance()->registeredTimers(object)) {
            if (timer.interval == intervalMs)
                ids << timer.timerId;
        }
        return ids;
    }
    // Delivers one timer event by hand. The tests count exact steps this way and need not wait,
    // and the real timer adds none as long as the event loop does not run.
    static void tick(QObject *object, int timerId)
    {
        QTimerEvent event(timerId);
        QCoreApplication::sendEvent(object, &event);
    }

    // Members are built in the order they are declared and destroyed in reverse, so the
    // environment is there before the tree and outlives it. Swapping the two lines would break
    // that.
    KitEnvironment environment;
    QTreeWidgetEx tree;
};

// The row button of a 400 x 80 row: 35 px square, 19 px from the right, 23 px down.
QPoint onButton(const QRect &row) { return QPoint(row.x() + 345 + 17, row.y() + 23 + 17); }
// 45 px left of the button's edge at 345 and, at y 40, level with the point onButton() returns.
// Only the horizontal place decides between a hit and a miss.
QPoint besideButton(const QRect &row) { return QPoint(row.x() + 300, row.y() + 40); }

QStringList childTexts(QStandardItem *device)
{
    QStringList texts;
    for (int row = 0; row < device->rowCount(); ++row)
        texts << device->child(row)->text();
    return texts;
}

} // namespace

// The channels arrive as 3, 1, 2, 2, 0. So 1 goes in front of 3, 2 lands between them, the second
// 2 goes behind its equal and 0 goes to the very front.
TEST(TreeWidgetEx, SensorsStandInChannelOrderAndAnEqualChannelGoesAfter)
{
    Tree t;
    QStandardItem *device = t.tree.addDeviceItem(QStringLiteral("Logger"), QStringLiteral("AA"));
    t.sensor(device, 3, QStringLiteral("c3"));
    t.sensor(device, 1, QStringLiteral("c1"));
    t.sensor(device, 2, QStringLiteral("c2"));
    t.sensor(device, 2, QStringLiteral("c2 second"));
    t.sensor(device, 0, QStringLiteral("c0"));
    EXPECT_EQ(childTexts(device), QStringList({"c0", "c1", "c2", "c2 second", "c3"}));
    // The sort key a sensor row keeps is its channel, and its value starts at 0 until a reading is
    // set.
    EXPECT_EQ(t.tree.findItemByName(QStringLiteral("c2 second"))->data(SortKeyRole), QVariant(2));
    EXPECT_EQ(t.tree.findItemByName(QStringLiteral("c2 second"))->data(ValueRole), QVariant(0));
    // A new device counts as disconnected until a test sets the role. The test of a pulse without
    // its device relies on this: it removes its logger without ever marking it.
    EXPECT_EQ(device->data(ConnectedRole), QVariant(false));
}

// The plain device has neither children nor a bar colour and the parent has both, so each drawing
// is checked once present and once absent in a single picture.
TEST(TreeWidgetEx, TheTriangleFollowsChildrenAndExpansionAndTheBarNeedsItsColour)
{
    Tree t;
    QStandardItem *plain = t.tree.addDeviceItem(QStringLiteral("Plain"), QStringLiteral("P"));
    QStandardItem *parent = t.tree.addDeviceItem(QStringLiteral("Parent"), QStringLiteral("Q"));
    t.sensor(parent, 1, QStringLiteral("s"));
    parent->setData(QColor(Qt::red), AccentColorRole);

    // The triangle's 20 px square starts 12 px from the left, 30 px down;
    // a collapsed triangle covers its lower left, an expanded one its upper right.
    const auto lowerLeft = [](const QRect &row) { return QPoint(row.x() + 14, row.y() + 44); };
    // Each point lies in one of the two shapes only. A triangle pointing right is tallest at its
    // left edge, so it covers (14, 44) but has narrowed before (27, 32); one pointing down is
    // widest at the top, so it is the other way round. Probing both points in both states shows
    // the direction and not just that something is drawn.
    const auto upperRight = [](const QRect &row) { return QPoint(row.x() + 27, row.y() + 32); };
    const QColor white(Qt::white);

    QImage image = t.picture();
    const QRect plainRow = t.rowRect(plain);
    // Used again after the expansion: the children open below their parent, so its own row stays
    // where it was.
    const QRect parentRow = t.rowRect(parent);
    EXPECT_EQ(image.pixelColor(lowerLeft(plainRow)), deviceBackground) << "no triangle without children";
    EXPECT_EQ(image.pixelColor(upperRight(plainRow)), deviceBackground);
    EXPECT_EQ(image.pixelColor(plainRow.x() + 2, plainRow.y() + 40), deviceBackground) << "no bar without its colour";
    EXPECT_EQ(image.pixelColor(lowerLeft(parentRow)), white) << "collapsed: pointing right";
    EXPECT_EQ(image.pixelColor(upperRight(parentRow)), deviceBackground);
    EXPECT_EQ(image.pixelColor(parentRow.x() + 2, parentRow.y() + 40), QColor(Qt::red));

    // The earlier image is a copy of the collapsed state, so a new picture has to be taken after
    // this.
    t.tree.expand(parent->index());
    image = t.picture();
    EXPECT_EQ(image.pixelColor(lowerLeft(parentRow)), deviceBackground) << "expanded: pointing down";
    EXPECT_EQ(image.pixelColor(upperRight(parentRow)), white);
    EXPECT_EQ(image.pixelColor(t.rowRect(parent->child(0)).x() + 2, t.rowRect(parent->child(0)).y() + 40),
              sensorBackground)
        << "sensor rows have no bar";
}

// One click per case, each on a tree of its own, so a row that one case collapses does not affect
// the next.
TEST(TreeWidgetEx, ReleasesOnTheRowButtonClickAndBesideItToggleTheRow)
{
    // The row is given as a word because the items do not exist until the loop has built the tree.
    // The field clicks means that the signal arrives once, toggles that the device's expansion
    // flips; the latter is compared for device rows alone, since the sensors here have no
    // children.
    struct Case
    {
        const char *name;
        const char *row; // "device", "sensor", "occupied", "disabled"
        bool onTheButton;
        bool clicks;
        bool toggles;
    } cases[] = {
        {"device button", "device", true, true, false},
        {"beside the device button", "device", false, false, true},
        {"sensor button", "sensor", true, true, false},
        {"button of a sensor another device holds", "occupied", true, false, false},
        {"beside the button of an occupied sensor", "occupied", false, false, false},
        {"button of a device whose button is off", "disabled", true, false, false},
        {"beside the button of a device whose button is off", "disabled", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        QStandardItem *device = t.tree.addDeviceItem(QStringLiteral("Logger"), QStringLiteral("AA"));
        QStandardItem *sensor = t.sensor(device, 1, QStringLiteral("T1"));
        QStandardItem *occupied = t.sensor(device, 2, QStringLiteral("T2"), occupiedByOtherDevice);
        // This case alone writes the role. The first case shows that a device's button works with
        // the role as addDeviceItem() left it.
        if (QByteArray(c.row) == "disabled")
            device->setData(false, ButtonEnabledRole);
        // The sensor rows need a rectangle to be clicked on. It also means the device starts
        // expanded, so a toggle shows as a collapse.
        t.tree.expand(device->index());
        QStandardItem *target = QByteArray(c.row) == "sensor" ? sensor : QByteArray(c.row) == "occupied" ? occupied : device;
        const bool wasExpanded = t.tree.isExpanded(target->index());

        QSignalSpy clicks(&t.tree, &QTreeWidgetEx::click);
        const QRect row = t.rowRect(target);
        QTest::mouseClick(t.tree.viewport(), Qt::LeftButton, {}, c.onTheButton ? onButton(row) : besideButton(row));
        // The signal does not come from inside the mouse handler but with the posted events, so
        // whoever receives it runs after the handler has returned. The count must be 0 here and
        // reach its final value after the delivery.
        EXPECT_EQ(clicks.size(), 0) << "the click is delivered queued";
        DialogDriver::deliverPosted();
        // ASSERT, because the first entry of the spy is read next and an empty spy has none.
        ASSERT_EQ(clicks.size(), c.clicks ? 1 : 0);
        if (c.clicks) {
            EXPECT_EQ(clicks.at(0).at(0).value<QModelIndex>(), target->index());
        }
        // Both outcomes are checked: flipped where the case toggles, unchanged where it does not.
        // A device whose button is off keeps its state even when the click lands beside the
        // button.
        if (target == device) {
            EXPECT_EQ(t.tree.isExpanded(device->index()), c.toggles ? !wasExpanded : wasExpanded);
        }
    }
}

// Each row is asked at the place of its own tip and also where it must stay silent, so a tip shown
// over a whole row would fail.
TEST(TreeWidgetEx, TooltipsOfTheBluetoothWarningAndOfAnOccupiedSensor)
{
    Tree t;
    QStandardItem *device = t.tree.addDeviceItem(QStringLiteral("Logger"), QStringLiteral("AA"));
    QStandardItem *needsBluetooth5 = t.sensor(device, 1, QStringLiteral("B5"), -1, bluetooth5SensorId);
    QStandardItem *occupied = t.sensor(device, 2, QStringLiteral("T2"), occupiedByOtherDevice);
    t.tree.expand(device->index());

    // The 25 px icon square starts at 40 px; the 18 px warning sits 10 px left of it.
    const QRect warned = t.rowRect(needsBluetooth5);
    // The warning spans 40 - 10 - 18 = 12 to 30 px from the row's left, so x 21 is its middle, and
    // y 40 is the middle of an 80 px row.
    EXPECT_EQ(t.tipAt(QPoint(warned.x() + 21, warned.y() + 40)), QStringLiteral("请使用蓝牙5.0及以上的设备"));
    EXPECT_EQ(t.tipAt(onButton(t.rowRect(occupied))), QStringLiteral("已被其他设备占用,无法操作"));
    EXPECT_EQ(t.tipAt(besideButton(t.rowRect(occupied))), QString());
    // The row with the warning is not occupied, so the spot that explains itself on the other row
    // has no tip here.
    EXPECT_EQ(t.tipAt(onButton(warned)), QString());
}

// The pulse is driven by hand-sent ticks up to the stop. After that the test lets real time pass,
// because the return to full strength comes late.
TEST(TreeWidgetEx, TheConnectButtonPulsesDownToTenPercentAndIsWholeAgainAfterTheStop)
{
    Tree t;
    QStandardItem *device = t.tree.addDeviceItem(QStringLiteral("Logger"), QStringLiteral("AA"));
    t.tree.startButtonPulse(QStringLiteral("AA"));
    t.tree.startButtonPulse(QStringLiteral("AA"));
    const QList<int> pulses = Tree::timers(&t.tree, 20);
    ASSERT_EQ(pulses.size(), 1) << "a second start restarts the one pulse of the key";
    EXPECT_EQ(device->data(ButtonPercentRole), QVariant(100));

    QList<int> seen;
    // No event loop runs inside this loop, so the real 20 ms timer adds no steps and the 20
    // recorded values belong to these 20 ticks.
    for (int tick = 0; tick < 20; ++tick) {
        Tree::tick(&t.tree, pulses.first());
        seen << device->data(ButtonPercentRole).toInt();
    }
    QList<int> expected;
    // From 95 down to 10 in steps of 5 gives 18 values. The next tick jumps back to 100 and the
    // one after shows 95, which makes 20; the pulse neither goes below 10 nor climbs back in
    // steps.
    for (int percent = 95; percent >= 10; percent -= 5)
        expected << percent;
    expected << 100 << 95;
    EXPECT_EQ(seen, expected);

    Tree::tick(&t.tree, 987654); // not a pulse: ignored
    EXPECT_EQ(device->data(ButtonPercentRole), QVariant(95));

    t.tree.stopButtonPulse(QStringLiteral("aa")); // keys compare exactly
    EXPECT_EQ(Tree::timers(&t.tree, 20).size(), 1);
    t.tree.stopButtonPulse(QStringLiteral("AA"));
    EXPECT_TRUE(Tree::timers(&t.tree, 20).isEmpty());
    EXPECT_EQ(device->data(ButtonPercentRole), QVariant(95)) << "not at once";
    // Long enough for about three ticks of 20 ms. A pulse still running would have moved the
    // value, and a reset that was merely posted would have shown 100 by now.
    QTest::qWait(60);
    EXPECT_EQ(device->data(ButtonPercentRole), QVariant(95));
    // Sets an upper bound only: the button is whole again within two seconds of here. The exact
    // delay is left open, so changing it within that bound does not break the test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return device->data(ButtonPercentRole).toInt() == 100; }, 2000));
}

// Covers two ways for a pulse to have no device: its row is removed while it runs, or its key was
// not listed to begin with.
TEST(TreeWidgetEx, APulseEndsWhenItsDeviceIsGone)
{
    Tree t;
    t.tree.addDeviceItem(QStringLiteral("Logger"), QStringLiteral("AA"));
    t.tree.startButtonPulse(QStringLiteral("AA"));
    t.tree.startButtonPulse(QStringLiteral("unknown"));
    // Two timers show that a start does not require the key to be listed.
    ASSERT_EQ(Tree::timers(&t.tree, 20).size(), 2);
    t.tree.removeDisconnectedDevices();
    // Whatever still runs gets a single tick, and after it no pulse may be left. Without that end,
    // the timer of a removed device would go on firing for a row that is gone.
    for (int id : Tree::timers(&t.tree, 20))
        Tree::tick(&t.tree, id);
    EXPECT_TRUE(Tree::timers(&t.tree, 20).isEmpty());
}

// Follows one turn through its whole circle, then stops it and clicks the button. The timer
// belongs to the button and not to the tree, so the ticks are sent to the button.
TEST(TreeWidgetEx, TheRefreshButtonTurnsFifteenDegreesATickAndAClickAsksForARefresh)
{
    Tree t;
    auto *header = qobject_cast<headerViewEx *>(t.tree.header());
    ASSERT_NE(header, nullptr);
    QToolButtonEx *button = header->refreshButton();
    QSignalSpy refresh(&t.tree, &QTreeWidgetEx::refurbish);

    t.tree.setRefreshing(true);
    const QList<int> turning = Tree::timers(button, 30);
    ASSERT_EQ(turning.size(), 1);
    // 12 ticks of 15 degrees make 180.
    for (int tick = 0; tick < 12; ++tick)
        Tree::tick(button, turning.first());
    EXPECT_EQ(button->angle(), 180);
    t.tree.setRefreshing(true);
    // A second request in the middle of a turn. Both the angle and the timer's id have to stay as
    // they are, since a restart would jump back to 0 or register a new timer.
    header->refurbishClicked();
    EXPECT_EQ(button->angle(), 180) << "asking again while it turns does not restart it";
    EXPECT_EQ(Tree::timers(button, 30), turning);
    // Eleven more ticks bring the total to 23, and 23 x 15 = 345. The next one would make 360,
    // which has to read as 0.
    for (int tick = 12; tick < 23; ++tick)
        Tree::tick(button, turning.first());
    EXPECT_EQ(button->angle(), 345);
    Tree::tick(button, turning.first());
    EXPECT_EQ(button->angle(), 0) << "the 24th tick";
    // Called directly, the slot takes the same 15 degree step as a timer event.
    button->timeOut();
    EXPECT_EQ(button->angle(), 15);

    // Unlike the connect pulse, the turn stops at once: the angle is back at 0 and the timer gone
    // before the call returns.
    t.tree.setRefreshing(false);
    EXPECT_EQ(button->angle(), 0);
    EXPECT_TRUE(Tree::timers(button, 30).isEmpty());

    // The button sits at the header's right end, two thirds of its height.
    header->grab();
    EXPECT_TRUE(button->isVisible());
    // The fixture makes the header 60 px high, and two thirds of that are 40.
    EXPECT_EQ(button->size(), QSize(40, 40));
    EXPECT_GT(button->x(), treeWidth / 2);
    QTest::mouseClick(button, Qt::LeftButton);
    // The spy has listened since before the turn, so one signal in all also means that
    // refurbishClicked(), called while the button was turning, passed nothing on.
    EXPECT_EQ(refresh.size(), 1);
    t.tree.setRefreshHidden(true);
    EXPECT_FALSE(button->isVisible());
}

// Also pins what survives: the item pointers of the devices that stay, their order, their sensors
// and the lookup by key.
TEST(TreeWidgetEx, RemovingDisconnectedDevicesDropsTheirSensorsAndAListedKeyKeepsItsRow)
{
    Tree t;
    // A sensor's key starts with its logger's, such as A.T and A.P, so the lookups at the end can
    // name the rows of one logger.
    const auto addLogger = [&](const QString &key, bool connected) {
        QStandardItem *device = t.tree.addDeviceItem(QStringLiteral("Logger ") + key, key);
        device->setData(connected, ConnectedRole);
        t.sensor(device, 1, key + QStringLiteral(".T"));
        t.sensor(device, 2, key + QStringLiteral(".P"));
        return device;
    };
    QStandardItem *a = addLogger(QStringLiteral("A"), true);
    // B and C are neighbours and E is the last row. A removal that walks forward and steps on
    // after taking out a row would skip C, and one that keeps the old row count would run past the
    // end.
    addLogger(QStringLiteral("B"), false);
    addLogger(QStringLiteral("C"), false);
    QStandardItem *d = addLogger(QStringLiteral("D"), true);
    addLogger(QStringLiteral("E"), false);

    // Adding a key that is already listed returns the existing item and changes its text. The
    // children and the connected state have to survive, since a logger may be announced again
    // while it is in use.
    QStandardItem *again = t.tree.addDeviceItem(QStringLiteral("Logger A, renamed"), QStringLiteral("A"));
    EXPECT_EQ(again, a);
    EXPECT_EQ(a->text(), QStringLiteral("Logger A, renamed"));
    EXPECT_EQ(a->rowCount(), 2);
    EXPECT_EQ(a->data(ConnectedRole), QVariant(true));
    EXPECT_EQ(t.tree.itemModel()->rowCount(), 5) << "no second row for a listed key";

    t.tree.removeDisconnectedDevices();
    ASSERT_EQ(t.tree.itemModel()->rowCount(), 2);
    // Compared as pointers: the remaining items are the same objects and not copies, so a pointer
    // kept from addDeviceItem() still works after the removal.
    EXPECT_EQ(t.tree.itemModel()->item(0), a);
    EXPECT_EQ(t.tree.itemModel()->item(1), d);
    EXPECT_EQ(t.tree.deviceItems(), QList<QStandardItem *>({a, d}));
    // The lookup has to forget the sensors together with their device. A key that stayed behind
    // would hand out an item whose row no longer exists.
    for (const char *key : {"B", "B.T", "B.P", "C", "C.T", "C.P", "E", "E.P"})
        EXPECT_EQ(t.tree.findItemByName(QString::fromLatin1(key)), nullptr) << key;
    EXPECT_EQ(t.tree.findItemByName(QStringLiteral("D.P")), d->child(1));

    // Takes the sensor rows and their keys but leaves the devices listed and still found by key.
    t.tree.clearSensorItems();
    EXPECT_EQ(a->rowCount(), 0);
    EXPECT_EQ(t.tree.findItemByName(QStringLiteral("A.T")), nullptr);
    EXPECT_EQ(t.tree.findItemByName(QStringLiteral("A")), a);
}

// A stable split: b, d and e are connected and keep their order, then a, c and f follow in theirs.
TEST(TreeWidgetEx, ConnectedDevicesMoveToTheTopInTheirOrder)
{
    Tree t;
    const QList<std::pair<QString, bool>> devices = {
        {"a", false}, {"b", true}, {"c", false}, {"d", true}, {"e", true}, {"f", false}};
    // Key and text are the same here, so the order can be read from the texts and a device found
    // by the same letter.
    for (const auto &[key, connected] : devices)
        t.tree.addDeviceItem(key, key)->setData(connected, ConnectedRole);
    // d gets a child so that the move is shown to carry a device's sensors along.
    t.sensor(t.tree.findItemByName(QStringLiteral("d")), 1, QStringLiteral("d.T"));
    t.tree.sortConnectedFirst();
    QStringList order;
    for (int row = 0; row < t.tree.itemModel()->rowCount(); ++row)
        order << t.tree.itemModel()->item(row)->text();
    EXPECT_EQ(order, QStringList({"b", "d", "e", "a", "c", "f"}));
    // After the move both keys still resolve and the sensor still hangs under its device.
    EXPECT_EQ(t.tree.findItemByName(QStringLiteral("d.T"))->parent(), t.tree.findItemByName(QStringLiteral("d")));
}

// Widths are measured with the font in use and not written as pixel numbers, apart from the
// extremes 10000, 0 and 50, for which the exact font does not matter.
TEST(TreeWidgetEx, NamesBreakIntoLinesThatFitTheirRectangle)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"), 12);
    const QFontMetrics metrics(font);
    const QString name = QStringLiteral("温度传感器 Temperature");
    EXPECT_EQ(ItemDelegate::brokenLines(name, metrics, 10000), name);
    // Even with no room a line takes one character, so the breaking moves on and comes to an end.
    EXPECT_EQ(ItemDelegate::brokenLines(QStringLiteral("abc"), metrics, 0), QStringLiteral("a\nb\nc"))
        << "narrower than a character: one character a line";
    EXPECT_EQ(ItemDelegate::brokenLines(QString(), metrics, 50), QString());

    // Chinese breaks between any two characters, each line as long as it can be.
    const QString chinese = QStringLiteral("温度传感器数字温度计");
    // Room for four of the ten characters, so the expected split is about 4 + 4 + 2. The test asks
    // only for more than two lines, because ink widths differ a little between characters.
    const int width = metrics.boundingRect(QStringLiteral("温度传感")).width();
    const QStringList lines = ItemDelegate::brokenLines(chinese, metrics, width).split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 2);
    // Joined without a separator, the lines give back the name: no character is lost, doubled or
    // replaced.
    EXPECT_EQ(lines.join(QString()), chinese);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_LE(metrics.boundingRect(lines[i]).width(), width) << i;
        if (i + 1 < lines.size()) {
            // The first character of the following line would not have fitted on this one, so no
            // line ends early. The last line has no successor and is skipped.
            EXPECT_GT(metrics.boundingRect(lines[i] + lines[i + 1].front()).width(), width) << i;
        }
    }

    // Spaced words break after a word; a word wider than a line is shortened
    // with an ellipsis, never split ("Temper" / "ature").
    const int wordWidth = metrics.boundingRect(QStringLiteral("(digital)")).width() + 2;
    const struct
    {
        const char *name;
        QStringList lines;
    } cases[] = {
        {"Force (digital)", {"Force", "(digital)"}},
        {"温度 Force", {"温度", "Force"}},
    };
    // The space at which a name is broken belongs to neither line: "Force (digital)" becomes
    // "Force" and "(digital)", without a blank at the end or the start.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ItemDelegate::brokenLines(QString::fromUtf8(c.name), metrics, wordWidth).split(QLatin1Char('\n')),
                  c.lines);
    }
    const QStringList temperature =
        ItemDelegate::brokenLines(QStringLiteral("Temperature (digital)"), metrics, wordWidth).split(QLatin1Char('\n'));
    ASSERT_EQ(temperature.size(), 2);
    // How many letters fit before the ellipsis (U+2026) depends on the font, so only the first
    // four are fixed.
    EXPECT_TRUE(temperature[0].startsWith(QStringLiteral("Temp")) && temperature[0].endsWith(QChar(0x2026)))
        << temperature[0].toStdString();
    EXPECT_LE(metrics.boundingRect(temperature[0]).width(), wordWidth);
    EXPECT_EQ(temperature[1], QStringLiteral("(digital)"));
}

// A name broken into more lines than its row holds keeps the lines that fit,
// the last one cut with an ellipsis, and its tooltip gives the name whole.
TEST(TreeWidgetEx, ANameTallerThanItsRowKeepsTheLinesThatFitAndShowsWholeInItsTooltip)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Noto Sans CJK SC"), 18));
    const QString longName = QStringLiteral("Temperature (digital) of the water bath");
    // Two and a half line spacings hold two lines and not a third, and the half keeps rounding
    // from deciding the outcome.
    const int twoLines = 2 * metrics.lineSpacing() + metrics.lineSpacing() / 2;
    struct Case
    {
        QString name;
        QSize room;
        int lines; // shown; 0: all the broken lines, unchanged
    };
    // The four rooms are a short name with space to spare, a long name cut to two lines, a room
    // lower than a single line and one high enough for every line. In the third the result is
    // still one shortened line and not an empty text.
    const QList<Case> cases = {
        {QStringLiteral("力"), QSize(100, twoLines), 0},
        {longName, QSize(100, twoLines), 2},
        {longName, QSize(100, metrics.lineSpacing() / 2), 1},
        {longName, QSize(100, 100 * metrics.lineSpacing()), 0},
    };
    for (const Case &c : cases) {
        const QString broken = ItemDelegate::brokenLines(c.name, metrics, c.room.width());
        const QString shown = ItemDelegate::shownLines(c.name, metrics, c.room);
        if (c.lines == 0) {
            EXPECT_EQ(shown, broken) << c.room.height();
            continue;
        }
        const QStringList lines = shown.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), c.lines) << c.room.height();
        // The lines before the last are taken over unchanged. For a single line both sides are
        // empty lists, so the checks on the ellipsis and the width do the work.
        EXPECT_EQ(lines.mid(0, c.lines - 1), broken.split(QLatin1Char('\n')).mid(0, c.lines - 1));
        EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.last().toStdString();
        EXPECT_LE(metrics.horizontalAdvance(lines.last()), c.room.width());
    }

    // Cut to one line, a name keeps its spaces ("Voltage (highra…" lost one).
    const QString spaced = QStringLiteral("Voltage (high range)");
    // The room is exactly as wide as the cut text with both its spaces. The result is held against
    // Qt's own shortening of the unbroken name, so lines joined without the space between them
    // would differ.
    const QSize oneLine(metrics.horizontalAdvance(QStringLiteral("Voltage (high ra\u2026")), metrics.lineSpacing());
    EXPECT_EQ(ItemDelegate::shownLines(spaced, metrics, oneLine), metrics.elidedText(spaced, Qt::ElideRight, oneLine.width()));

    // In the tree: a long sensor name and a long logger name have tooltips
    // over their names; a short name has none.
    Tree t;
    t.tree.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 18));
    QStandardItem *device = t.tree.addDeviceItem(longName + longName, QStringLiteral("AA"));
    QStandardItem *longSensor = t.sensor(device, 1, longName);
    QStandardItem *shortSensor = t.sensor(device, 2, QStringLiteral("力"));
    t.tree.expand(device->index());
    // The second argument tells a device row from a sensor row: parent() is null for a top-level
    // item, so it is true for a device.
    const auto onName = [&](QStandardItem *item) {
        return ItemDelegate::nameRect(t.rowRect(item), !item->parent()).center();
    };
    EXPECT_EQ(t.tipAt(onName(longSensor)), longName);
    // The name is doubled so that it overflows the device's row as well.
    EXPECT_EQ(t.tipAt(onName(device)), longName + longName);
    EXPECT_EQ(t.tipAt(onName(shortSensor)), QString());
    EXPECT_EQ(t.tipAt(onButton(t.rowRect(longSensor))), QString()) << "only over the name";
}

// A reading is never cut: the widest readings of a logger's sensors keep
// their whole ink, their column growing to the left (or on a line under the
// name), and a name that gives way to one shows whole in its tooltip; a
// reading that fits its column leaves the name its room.
TEST(TreeWidgetEx, AReadingIsNeverCutAndTheNameBesideItGivesWayWithItsTooltip)
{
    Tree t;
    const QFont font(QStringLiteral("Noto Sans CJK SC"), 18);
    t.tree.setFont(font);
    const QFontMetrics metrics(font);
    QStandardItem *device = t.tree.addDeviceItem(QStringLiteral("Logger"), QStringLiteral("AA"));
    // The readings mix signs, lengths and units, and the names mix both scripts, so some rows have
    // to give way while the last, "力" with 1.50 N, is short on both sides.
    const struct
    {
        const char *name;
        double value;
        int decimals;
        const char *unit;
    } readings[] = {
        {"毫伏电压", -638.4, 1, "mV"},
        {"气压", 114.2, 1, "kPa"},
        {"Magnetic field", -159.99, 2, "mT"},
        {"Temperature (digital)", -39.99, 2, "°C"},
        {"力", 1.5, 2, "N"},
    };
    QList<QStandardItem *> rows;
    for (const auto &r : readings) {
        RealSensorInfo info;
        info.sensorID = 1;
        const QString name = QString::fromUtf8(r.name);
        // The channel is the count of rows so far plus one, 1 to 5, so the list has the same order
        // as the rows in the tree.
        QStandardItem *row = t.tree.addSensorItem(device, int(rows.size()) + 1, name, r.decimals,
                                                  QString::fromUtf8(r.unit), name, QVariant::fromValue(info));
        row->setData(r.value, ValueRole);
        rows << row;
    }
    t.tree.expand(device->index());
    t.tree.viewport()->repaint();

    const QStringList cut = cutPaintedTexts(&t.tree);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    // The column a reading has by default. A reading's left edge is compared with this one to see
    // whether it had to grow.
    const QRect column = ItemDelegate::valueRect(t.rowRect(rows.first()), 0);
    for (QStandardItem *row : rows) {
        SCOPED_TRACE(row->text().toStdString());
        const ItemDelegate::RowLayout layout = ItemDelegate::rowLayout(t.rowRect(row), row->index(), font);
        const int readingWidth =
            QFontMetrics(layout.readingFont).horizontalAdvance(ItemDelegate::readingText(row->index()));
        // The width is measured with the layout's own reading font, which need not be the font set
        // on the tree.
        EXPECT_GE(layout.reading.width(), readingWidth);
        EXPECT_FALSE(layout.name.intersects(layout.reading));
        // Beside the name, a reading that fits its column leaves the name its room.
        if (layout.reading.height() == t.rowRect(row).height()) {
            // Holds in both directions: the left edge stays at the column's exactly when the
            // reading is narrower than the column. Say the column is 100 px wide: a reading of 99
            // px must leave the edge in place, one of 100 px or more must have moved it. A reading
            // lower than the row stands under the name and is exempt.
            EXPECT_EQ(layout.reading.left() == column.left(), readingWidth < column.width());
        }
        // The delegate is asked whether the name was shortened, and the tip must agree either way:
        // the whole name if it was, none if it was not. No particular row is required to be cut.
        const bool whole = !ItemDelegate::shortened(
            row->text(), ItemDelegate::shownLines(row->text(), QFontMetrics(layout.nameFont), layout.name.size()));
        EXPECT_EQ(t.tipAt(layout.name.center()), whole ? QString() : row->text());
    }
}

// At the largest font step in the program's list (18 points, 256 px wide,
// rows 62 px high on a laptop's screen) a sensor's name keeps its number and
// its first word, an ellipsis after it where more follows, beside its whole
// reading, the widest of its range among them; and the name's room does not
// change as the reading does (names came and went with the readings' width).
TEST(TreeWidgetEx, ANameKeepsItsNumberAndFirstWordBesideTheWidestReadingOfItsRange)
{
    constexpr int listWidth = 256;
    Tree t(listWidth, 62);
    const QFont font(QStringLiteral("Noto Sans CJK SC"), 18);
    t.tree.setFont(font);
    QStandardItem *device = t.tree.addDeviceItem(QStringLiteral("Logger"), QStringLiteral("AA"));
    // The first word is written out for each name, because in Chinese no space marks it: 毫伏电压 has
    // to keep 毫伏.
    const struct
    {
        const char *name;
        const char *firstWord;
        double from, to; // the range
        int decimals;
        const char *unit;
    } sensors[] = {
        {"毫伏电压", "毫伏", -1000, 1000, 1, "mV"},
        {"气压", "气压", 0, 700, 1, "kPa"},
        {"温度(数字)", "温度", -50, 150, 2, "℃"},
        {"Voltage (mV)", "Voltage", -1000, 1000, 1, "mV"},
        {"Temperature (digital)", "Temperature", -50, 150, 2, "°C"},
        {"Current", "Current", -1000, 1000, 1, "mA"},
    };
    QList<QStandardItem *> rows;
    for (const auto &sensor : sensors) {
        RealSensorInfo info;
        info.sensorID = 1;
        info.unit = sensor.unit;
        // The range goes into the item with the sensor, so the layout can reserve room by what the
        // sensor may show and not by what it shows now.
        sensorParam range;
        range.minValue = sensor.from;
        range.maxValue = sensor.to;
        info.sensorParamList = {range};
        const QString name = QString::fromUtf8(sensor.name);
        rows << t.tree.addSensorItem(device, int(rows.size()) + 1, name, sensor.decimals, QString::fromUtf8(sensor.unit),
                                     name, QVariant::fromValue(info));
        // Checks the table against firstWordOf() first, so a wrong entry is not mistaken for a
        // layout error further down.
        EXPECT_EQ(firstWordOf(name), QString::fromUtf8(sensor.firstWord));
    }
    t.tree.expand(device->index());
    QList<QRect> widestNames;
    // Two passes over the same rows: first each sensor at the lower end of its range, such as
    // -1000.0 mV, then each at 0. The wide pass has to come first, because the second is compared
    // with what it stored.
    for (const bool widest : {true, false}) {
        QList<QRect> names;
        for (qsizetype i = 0; i < rows.size(); ++i)
            rows[i]->setData(widest ? sensors[i].from : 0.0, ValueRole);
        t.tree.viewport()->repaint();
        const QStringList cut = cutPaintedTexts(&t.tree);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(sensors[i].name);
            const ItemDelegate::RowLayout layout = ItemDelegate::rowLayout(t.rowRect(rows[i]), rows[i]->index(), font);
            const QString shown = ItemDelegate::shownLines(rows[i]->text(), QFontMetrics(layout.nameFont), layout.name.size());
            // The name may lose its end but not its first word; an ellipsis straight after the
            // word still passes.
            EXPECT_TRUE(shown.startsWith(QString::fromUtf8(sensors[i].firstWord))) << shown.toStdString();
            EXPECT_FALSE(layout.name.intersects(layout.reading));
            // The layout may choose smaller fonts to make things fit, but neither may drop below
            // the program's smallest body size.
            for (const QFont &drawn : {layout.nameFont, layout.readingFont})
                EXPECT_GE(drawn.pointSizeF(), kSmallestBodyPoints);
            EXPECT_GE(layout.reading.width(), QFontMetrics(layout.readingFont)
                                                  .horizontalAdvance(ItemDelegate::readingText(rows[i]->index())));
            names << layout.name;
        }
        // Whole rectangles are compared, so a name's room may neither move nor change size when
        // the reading gets shorter.
        if (widest)
            widestNames = names;
        else
            EXPECT_EQ(names, widestNames) << "the names' room changed with the readings";
    }
}

// At the smallest font step a sensor's name that wraps keeps its number on
// its first line (it stood between the lines, in the middle of the name).
TEST(TreeWidgetEx, AWrappedNameKeepsItsNumberOnItsFirstLine)
{
    Tree t(400, 62);
    // QFont takes whole points here, so a fraction in the constant is dropped.
    const QFont font(QStringLiteral("Noto Sans CJK SC"), int(kSmallestBodyPoints));
    t.tree.setFont(font);
    QStandardItem *device = t.tree.addDeviceItem(QStringLiteral("Logger"), QStringLiteral("AA"));
    QStandardItem *row = t.sensor(device, 1, QStringLiteral("Temperature (digital)"));
    t.tree.expand(device->index());
    t.tree.viewport()->repaint();
    const ItemDelegate::RowLayout layout = ItemDelegate::rowLayout(t.rowRect(row), row->index(), font);
    const QFontMetrics metrics(layout.nameFont);
    const QStringList lines = ItemDelegate::shownLines(row->text(), metrics, layout.name.size()).split('\n');
    // With one line its first line is the whole name, and the checks below would show nothing.
    ASSERT_GT(lines.size(), 1) << "the case needs a name on two lines";
    // The lines as drawText centres them in the name's room.
    const int block = int(lines.size()) * metrics.height() + int(lines.size() - 1) * metrics.leading();
    const int firstTop = layout.name.y() + (layout.name.height() - block) / 2;
    // With those numbers the number must lie between 12 and 29, the first line's span. The extra
    // pixel at the top allows for the halving being rounded.
    EXPECT_GE(layout.number.top(), firstTop - 1);
    EXPECT_LE(layout.number.bottom(), firstTop + metrics.height());
}
