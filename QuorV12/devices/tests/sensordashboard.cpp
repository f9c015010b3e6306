// The sensor dashboard and its panels, offscreen (the map panels, which need a
// web view, are shown under Xvfb).
#include "devices/backgroundwidget.h"
#include "devices/sensorpanellist.h"
#include "devices/sensorpanelview.h"

#include "charts/customplotex.h"
#include "charts/dashboard.h"
#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"
#include "testing/WaitUntil.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// Drives the sensor dashboard and its panels through their public calls and the named buttons
// inside them, then checks grid cells, row maps, close notices and displayed texts. Helpers build
// the sensor records. A test on the dashboard fixture hands such records to sensorSortMap, which
// creates the panels, and then looks a panel up by its key. Tests of a single panel build one
// directly and feed it values. Panels fit their header a moment after being shown or resized, so
// the tests that measure geometry wait for that before they read sizes.
sensorView entry(const char *key, int sensorId = 30, const char *mac = "/dev/pts/3")
{
    sensorView view;
    view.color = QColor(10, 20, 30);
    view.sensorInfo.deviceMac = mac;
    view.sensorInfo.sensorID = uint32_t(sensorId);
    view.sensorInfo.name = key;
    view.sensorInfo.unit = "V";
    view.sensorInfo.varName = key;
    // With the unit V, this range and two decimals give the text "(-5.00~5.00V)" that the title
    // tests expect.
    sensorParam range;
    range.lowReal = -5;
    range.highReal = 5;
    range.maxValue = 5;
    range.decimal = 2;
    view.sensorInfo.sensorParamList = {range};
    // This is the key a panel is found by: the custom variable further down fills in no sensorInfo
    // at all and is still looked up as "X1".
    view.variableInfo.varName = key;
    view.variableInfo.name = key;
    view.variableInfo.type = 1;
    view.variableInfo.channel = 1;
    view.variableInfo.decimalNum = 2; // as the logger link gives it: the current range's
    return view;
}

// Waits for the panels to have fitted their contents to their size (they do
// so a moment after being shown or resized) and for the layouts that sets off.
void waitFitted(std::initializer_list<sensorPanelView *> panels)
{
    // The header is due 80/640 of the panel's height, cut to a whole pixel: a panel 300 high gives
    // 37.5, so 37. The cast here has to truncate in the same way, or the wait would run out on
    // such heights. A timeout is recorded without ending the loop, so the remaining panels are
    // still waited for.
    for (sensorPanelView *panel : panels) {
        const QWidget *header = panel->titleLabel()->parentWidget();
        EXPECT_TRUE(waitUntil([&] { return header->minimumHeight() == int(panel->height() / 640.0 * 80); }, 5000))
            << panel->titleText().toStdString() << " never fitted";
    }
    DialogDriver::deliverPosted();
}

// Keys run from V0 to V(count-1). With two panels to a row, ten entries fill five rows. The
// temporary byte array behind constData() lives until the whole statement ends, so the pointer
// stays valid while entry() reads it.
QList<sensorView> entries(int count)
{
    QList<sensorView> list;
    for (int i = 0; i < count; ++i)
        list << entry(QStringLiteral("V%1").arg(i).toUtf8().constData());
    return list;
}

// Each test gets a new environment and a new, empty dashboard, so closed panels and scroll
// positions don't carry over from one test to the next.
class SensorDashboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kit = std::make_unique<KitEnvironment>();
        dashboard = std::make_unique<sensorPanelList>();
        // The enlarge test computes its expected panel size from this 800 x 600; change both
        // together.
        dashboard->resize(800, 600);
    }
    void TearDown() override
    {
        // The dashboard goes first, so the environment it was created in still exists while its
        // widgets are destroyed.
        dashboard.reset();
        kit.reset();
    }

    // Tells three states of a cell apart: "-" for a cell without a widget, the panel's key, and
    // "placeholder" for a widget that has no "key" property. Rows count from 0 here but from 1 in
    // rowKeys(), so cell (1, 0) belongs to row 2 there.
    QString at(int row, int column) const
    {
        QLayoutItem *item = dashboard->grid()->itemAtPosition(row, column);
        if (!item || !item->widget())
            return QStringLiteral("-");
        const QVariant key = item->widget()->property("key");
        return key.isValid() ? key.toString() : QStringLiteral("placeholder");
    }
    // The event goes straight to the viewport and is handled before sendEvent returns, so
    // currentRow() can be read right after. A delta of 120 is one notch of a usual wheel; negative
    // values move towards later rows.
    void wheel(int delta)
    {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(dashboard->viewport(), &event);
    }

    std::unique_ptr<KitEnvironment> kit;
    std::unique_ptr<sensorPanelList> dashboard;
};

using Rows = QMap<int, QStringList>;

} // namespace

TEST_F(SensorDashboard, PanelsFlowCloseAndReopen)
{
    EXPECT_TRUE(dashboard->background()->isBackground());
    EXPECT_EQ(at(0, 0), QStringLiteral("placeholder"));
    dashboard->sensorSortMap({entry("A"), entry("B"), entry("C")});
    // Keys fill the rows from left to right, two to a row, in the order of the list.
    EXPECT_EQ(dashboard->rowKeys(), Rows({{1, {"A", "B"}}, {2, {"C"}}}));
    EXPECT_EQ(at(0, 0) + at(0, 1) + at(1, 0), QStringLiteral("ABC"));
    EXPECT_FALSE(dashboard->background()->isBackground());

    QSignalSpy closed(dashboard.get(), &sensorPanelList::panelCloseNotify);
    // Clicking the real button covers the path from panel to dashboard; further down removePanel
    // is called directly and has to give the same notice.
    dashboard->panel("B")->findChild<QToolButton *>("closeButton")->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).toString(), QStringLiteral("B"));
    // Closing B closes the gap: C moves from cell (1, 0) up to (0, 1), a placeholder takes the
    // cell it left, and row 2 drops out of the map.
    EXPECT_EQ(dashboard->rowKeys(), Rows({{1, {"A", "C"}}}));
    EXPECT_EQ(at(0, 1) + at(1, 0), QStringLiteral("Cplaceholder"));
    EXPECT_TRUE(dashboard->isClosed("B"));

    // Readings of a closed panel are dropped; reopened, it shows the next one.
    dashboard->updatePanelData("B", 4.5, QString());
    EXPECT_EQ(dashboard->panel("B")->numberText(), QStringLiteral("0.0"));
    dashboard->recoverPanel("B");
    // A reopened panel joins the end, after C, and doesn't return to its former place between A
    // and C.
    EXPECT_EQ(at(1, 0), QStringLiteral("B"));
    EXPECT_FALSE(dashboard->isClosed("B"));
    dashboard->updatePanelData("B", 4.5, QString());
    EXPECT_EQ(dashboard->panel("B")->numberText(), QStringLiteral("4.50"));
    // Unknown keys are ignored by both calls; the count staying at 1 shows that no notice goes out
    // for them.
    dashboard->recoverPanel("unknown");
    dashboard->removePanel("unknown");
    EXPECT_EQ(closed.count(), 1);

    dashboard->removePanel("A");
    EXPECT_EQ(closed.count(), 2);
    EXPECT_EQ(dashboard->rowKeys(), Rows({{1, {"C", "B"}}}));
}

TEST_F(SensorDashboard, RebuildsKeepPanelsAndCloseSomeByThemselves)
{
    sensorView photogate = entry("G", 97);
    photogate.variableInfo.type = 2;
    sensorView kind4 = entry("K");
    kind4.sensorInfo.sensorType = 4;
    const QList<sensorView> list = {entry("A"), photogate, kind4, entry("B")};
    QSignalSpy closed(dashboard.get(), &sensorPanelList::panelCloseNotify);
    dashboard->sensorSortMap(list);
    // G and K are closed during the rebuild itself, each with a notice, and the panels left over
    // flow together as if those two were not in the list.
    EXPECT_EQ(dashboard->rowKeys(), Rows({{1, {"A", "B"}}}));
    EXPECT_EQ(closed.count(), 2);

    sensorPanelView *a = dashboard->panel("A");
    // Puts A on its dial page, so that the rebuild below can show that the chosen view survives.
    a->findChild<QToolButton *>("dialButton")->click();
    dashboard->removePanel("B");
    closed.clear();
    // Same sensors again: the panels stay, with their view and closed state;
    // the photogate variable stays closed without a new notice, the sensor of
    // type 4 is closed again.
    dashboard->sensorSortMap(list);
    // Comparing pointers proves that the panel itself was kept; a new one under the same key would
    // fail here.
    EXPECT_EQ(dashboard->panel("A"), a);
    EXPECT_EQ(a->currentPage(), 1);
    EXPECT_TRUE(dashboard->isClosed("B"));
    EXPECT_EQ(dashboard->rowKeys(), Rows({{1, {"A"}}}));
    dashboard->recoverPanel("G"); // reopened by the user: the next rebuild keeps it open
    closed.clear();
    dashboard->sensorSortMap(list);
    ASSERT_EQ(closed.count(), 0) << "K is closed already";
    EXPECT_EQ(dashboard->rowKeys(), Rows({{1, {"A", "G"}}}));
    // K differs from G: reopening it doesn't last, since the next rebuild closes it again and
    // sends one notice.
    dashboard->recoverPanel("K");
    dashboard->sensorSortMap(list);
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).toString(), QStringLiteral("K"));

    // An empty list deletes every panel.
    dashboard->sensorSortMap({});
    // From here on the pointer a dangles and must not be used. The closed state goes with the
    // panels, so B no longer counts as closed.
    EXPECT_EQ(dashboard->panel("A"), nullptr);
    EXPECT_FALSE(dashboard->isClosed("B"));
    EXPECT_TRUE(dashboard->background()->isBackground());
    EXPECT_EQ(dashboard->currentRow(), 2);
}

TEST_F(SensorDashboard, TheWheelMovesOneRowBetweenTheFirstAndTheLastTwo)
{
    dashboard->sensorSortMap(entries(4)); // two rows: nothing moves
    wheel(-120);
    // currentRow() starts at 2 and here stays there: its lowest value is 2 and its highest the
    // number of rows, which is also 2 with four panels.
    EXPECT_EQ(dashboard->currentRow(), 2);

    dashboard->sensorSortMap(entries(10)); // five rows
    QList<int> seen;
    for (int delta : {-120, -120, -120, -120, 120, 120, 120, 120}) {
        wheel(delta);
        seen << dashboard->currentRow();
    }
    // Five rows allow 2 to 5. Four notches down from 2 give 3, 4, 5 and again 5; four up give 4,
    // 3, 2 and again 2.
    EXPECT_EQ(seen, QList<int>({3, 4, 5, 5, 4, 3, 2, 2}));

    // Enlarged, the wheel does nothing; closing the first panel there goes
    // back to the first rows without scrolling.
    wheel(-120);
    // The second notch brings the row from 3 to 4, away from the first rows, so the jump back to 2
    // after the removal can be seen.
    wheel(-120);
    // Enlarging applies to the dashboard as a whole: V0's button is clicked, and V3 is the panel
    // checked for the new state, name and size.
    dashboard->panel("V0")->findChild<QToolButton *>("enlargeButton")->click();
    EXPECT_TRUE(dashboard->isEnlarged());
    EXPECT_TRUE(dashboard->panel("V3")->enlargeButton()->property("enlargeStatus").toBool());
    EXPECT_EQ(dashboard->panel("V3")->enlargeButton()->accessibleName(), QStringLiteral("还原"));
    EXPECT_EQ(dashboard->panel("V3")->minimumSize(), dashboard->size());
    wheel(-120);
    EXPECT_EQ(dashboard->currentRow(), 4);
    dashboard->removePanel("V0");
    EXPECT_EQ(dashboard->currentRow(), 2);
    // V0 is closed by now, so V1's button switches back: the button that ends the enlarged state
    // needn't be the one that began it.
    dashboard->panel("V1")->findChild<QToolButton *>("enlargeButton")->click();
    EXPECT_FALSE(dashboard->isEnlarged());
    EXPECT_FALSE(dashboard->panel("V3")->enlargeButton()->property("enlargeStatus").toBool());
    EXPECT_EQ(dashboard->panel("V3")->enlargeButton()->accessibleName(), QStringLiteral("放大"));
    // Two columns and two rows share the area, less one gap each way, in whole pixels; a spacing
    // of 10, for example, would give 395 x 295.
    EXPECT_EQ(dashboard->panel("V3")->maximumSize(), QSize((800 - dashboard->grid()->spacing()) / 2,
                                                           (600 - dashboard->grid()->spacing()) / 2));
    wheel(-120);
    EXPECT_EQ(dashboard->currentRow(), 3);
}

TEST_F(SensorDashboard, TitlesRangesAndACustomVariable)
{
    sensorView twoRanges = entry("P", 82);
    twoRanges.sensorInfo.name = "压强";
    twoRanges.sensorInfo.unit = "kPa";
    sensorParam second;
    second.lowReal = 0;
    second.highReal = 700;
    second.decimal = 1;
    // P now has two ranges. Its title is expected to show this second one, 0.0 to 700.0 with this
    // range's single decimal.
    twoRanges.sensorInfo.sensorParamList.push_back(second);
    sensorView noRange = entry("N");
    noRange.sensorInfo.sensorParamList.clear();
    sensorView custom;
    custom.variableInfo.varName = "X1";
    custom.variableInfo.name = "自定义";
    custom.variableInfo.unit = "m/s";
    custom.variableInfo.decimalNum = 3;
    custom.variableInfo.type = 4;
    // Decimals chosen in the sensor settings: the variable's, not the range's.
    sensorView chosen = entry("C");
    chosen.variableInfo.decimalNum = 1;
    dashboard->sensorSortMap({entry("A"), twoRanges, noRange, custom, chosen});

    EXPECT_EQ(dashboard->panel("A")->titleText(), QStringLiteral("A   (-5.00~5.00V)"));
    sensorPanelView *c = dashboard->panel("C");
    EXPECT_EQ(c->titleText(), QStringLiteral("C   (-5.0~5.0V)"));
    EXPECT_EQ(c->gauge()->precision(), 1);
    dashboard->updatePanelData("C", 1.2345, QString());
    EXPECT_EQ(c->numberText(), QLocale().toString(1.2345, 'f', 1));
    EXPECT_EQ(dashboard->panel("P")->titleText(), QStringLiteral("压强   (0.0~700.0kPa)"));
    EXPECT_EQ(dashboard->panel("N")->titleText(), QString()) << "no range: the title stays";
    sensorPanelView *x = dashboard->panel("X1");
    EXPECT_EQ(x->titleText(), QStringLiteral("自定义"));
    // Without a sensor range the gauge spans all int values, while its decimals, name and unit
    // come from the variable.
    EXPECT_EQ(x->gauge()->minValue(), double(INT_MIN));
    EXPECT_EQ(x->gauge()->maxValue(), double(INT_MAX));
    EXPECT_EQ(x->gauge()->precision(), 3);
    // The %1 is part of the expected text: it is the gauge's place for the value and is not filled
    // in here.
    EXPECT_EQ(x->gauge()->textFromat(), QStringLiteral("自定义 %1m/s"));
    dashboard->updatePanelData("X1", 1.5, QString());
    EXPECT_EQ(x->numberText(), QStringLiteral("1.500"));
}

// The title is centred over the whole header, under the flag and the two
// buttons: its text keeps out of their way; a title too long for the room
// between them has its name cut with an ellipsis, never its range, and the
// tooltip then gives it whole.
TEST_F(SensorDashboard, TitlesStayClearOfTheFlagAndTheButtons)
{
    const QString longName = QStringLiteral("Temperature (digital) of the water bath");
    dashboard->resize(930, 690); // the dashboard's size in the program's window at 1280 x 800
    sensorView longTitle = entry("L");
    longTitle.sensorInfo.name = longName.toStdString();
    dashboard->sensorSortMap({longTitle, entry("S")});
    // Widgets get their final geometry once they are shown, so the window must be exposed and the
    // panels fitted before check() measures anything.
    dashboard->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dashboard.get()));
    waitFitted({dashboard->panel("L"), dashboard->panel("S")});

    // With whole set, the title must be complete and centred; otherwise its name must be cut. The
    // ASSERT inside returns from the lambda alone, so the test itself carries on after it.
    const auto check = [](sensorPanelView *panel, bool whole) {
        const QLabel *title = panel->titleLabel();
        QWidget *header = title->parentWidget();
        // The label lies over the buttons, so its full rectangle would overlap them. The contents
        // rectangle, where the text is drawn, is what has to stay clear, and it is mapped to
        // header coordinates to compare with geometry().
        const QRect text(title->mapTo(header, title->contentsRect().topLeft()), title->contentsRect().size());
        const QLabel *flag = nullptr;
        for (const QLabel *label : header->findChildren<QLabel *>()) {
            if (label->property("Icon").isValid())
                flag = label;
        }
        ASSERT_NE(flag, nullptr);
        for (const QWidget *other : {static_cast<const QWidget *>(flag), static_cast<const QWidget *>(panel->enlargeButton()),
                                     static_cast<const QWidget *>(panel->findChild<QToolButton *>("closeButton"))}) {
            EXPECT_FALSE(text.intersects(other->geometry()))
                << panel->titleText().toStdString() << ": " << other->objectName().toStdString();
        }
        // The width of the text is fractional and the room is whole pixels, so less than one pixel
        // over is accepted: 100.6 passes in a room of 100.
        EXPECT_LT(QFontMetricsF(title->font()).horizontalAdvance(title->text()), text.width() + 1) << "fits, to the pixel";
        if (whole) {
            EXPECT_EQ(text.center().x(), header->rect().center().x()) << "centred over the header";
            EXPECT_EQ(title->text(), panel->titleText());
            EXPECT_EQ(title->toolTip(), QString());
        } else {
            const QString range = QStringLiteral("   (-5.00~5.00V)");
            EXPECT_TRUE(title->text().endsWith(QChar(0x2026) + range)) << title->text().toStdString();
            // Takes off the 16 characters of the range and the ellipsis; what remains is the
            // shortened name, which must be the beginning of the full title.
            EXPECT_TRUE(panel->titleText().startsWith(title->text().chopped(range.size() + 1)));
            EXPECT_EQ(title->toolTip(), panel->titleText());
        }
    };
    // titleText() gives the full title even while the label shows a cut one.
    EXPECT_EQ(dashboard->panel("L")->titleText(), longName + QStringLiteral("   (-5.00~5.00V)"));
    check(dashboard->panel("L"), false);
    check(dashboard->panel("S"), true);

    // Wide enough, the whole title shows.
    sensorPanelView wide(0);
    // Name and range are passed separately, which lets the panel shorten the one and leave the
    // other whole.
    wide.setTitle(longName, QStringLiteral("   (-5.00~5.00V)"));
    // (Twice the title's width in its design font, 24 points; the label's font
    // before it is laid out is the smaller one that fits its first room.)
    wide.resize(QFontMetrics(QFont(wide.titleLabel()->font().family(), 24)).horizontalAdvance(wide.titleText()) * 2, 400);
    wide.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wide));
    waitFitted({&wide});
    check(&wide, true);
}

TEST(SensorPanel, NumberViewChartAndLock)
{
    KitEnvironment kit;
    sensorPanelView panel(0);
    panel.resize(400, 300);
    EXPECT_EQ(panel.numberText(), QStringLiteral("0.0"));
    // The panel is not shown in this test, so isVisible() would be false for every child;
    // isHidden() tells what was hidden explicitly.
    EXPECT_TRUE(panel.findChild<QFrame *>("numberDialSeparator")->isHidden());
    EXPECT_FALSE(panel.findChild<QFrame *>("dialLineSeparator")->isHidden());
    EXPECT_TRUE(panel.findChild<QToolButton *>("numberButton")->styleSheet().contains("color:#ffffff"));

    panel.setDecimals(2);
    panel.updateValue(3.14159, QString());
    EXPECT_EQ(panel.numberText(), QStringLiteral("3.14"));
    // The number view rounds, 2.999 to 3.00, where the chart below gives 2.99. The second argument
    // is appended as it is, so it brings its own line break.
    panel.updateValue(2.999, QStringLiteral("\n(25.0℃)"));
    EXPECT_EQ(panel.numberText(), QStringLiteral("3.00\n(25.0℃)"));

    // The chart truncates toward zero, in double precision; what is not a
    // number is not charted.
    panel.findChild<QToolButton *>("lineButton")->click();
    // Scaled by 100, the fourth value is far beyond the int range, and a float would lose its
    // decimals, so it fails if either is used on the way. Of the six values four are charted; NaN
    // and infinity are left out.
    for (double v : {3.14159, 2.999, -2.999, 1e12 + 0.129, std::nan(""), double(INFINITY)})
        panel.updateValue(v, QString());
    QList<double> charted;
    for (auto it = panel.plot()->graph(0)->data()->constBegin(); it != panel.plot()->graph(0)->data()->constEnd(); ++it)
        charted << it->value;
    EXPECT_EQ(charted, QList<double>({3.14, 2.99, -2.99, 1e12 + 0.12}));

    // Back to the chart from another view starts it afresh.
    panel.findChild<QToolButton *>("lineButton")->click();
    EXPECT_EQ(panel.plot()->graph(0)->dataCount(), 4) << "the chart shown keeps its curve";
    panel.findChild<QToolButton *>("numberButton")->click();
    panel.findChild<QToolButton *>("lineButton")->click();
    EXPECT_EQ(panel.plot()->graph(0)->dataCount(), 0);

    // Locked: no view change, values dropped; the lock button says what a
    // click does.
    EXPECT_EQ(panel.findChild<QToolButton *>("lockButton")->accessibleName(), QStringLiteral("锁定面板"));
    panel.findChild<QToolButton *>("lockButton")->click();
    EXPECT_TRUE(panel.isLocked());
    EXPECT_EQ(panel.findChild<QToolButton *>("lockButton")->accessibleName(), QStringLiteral("解锁面板"));
    // The lock also switches the plot's interactions; the check after unlocking covers the other
    // state.
    EXPECT_EQ(int(panel.plot()->interactions()), 59);
    panel.updateValue(1, QString());
    panel.findChild<QToolButton *>("numberButton")->click();
    // Page 2 is the chart: the click on the number button had no effect while locked.
    EXPECT_EQ(panel.currentPage(), 2);
    EXPECT_EQ(panel.plot()->graph(0)->dataCount(), 0);
    panel.findChild<QToolButton *>("lockButton")->click();
    EXPECT_EQ(int(panel.plot()->interactions()), 40);
    panel.updateValue(1, QString());
    // One point and not two: the value sent while locked was dropped, not held back until the
    // unlocking.
    EXPECT_EQ(panel.plot()->graph(0)->dataCount(), 1);
}

// At the sizes the main window gives the dashboard, from a classroom
// laptop's screen up, the panels' enlarge and close buttons hold their icons
// whole.
TEST_F(SensorDashboard, TheHeaderButtonsHoldTheirIconsAtEachSize)
{
    dashboard->sensorSortMap({entry("A"), entry("B")});
    dashboard->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dashboard.get()));
    for (const QSize size : {QSize(930, 690), QSize(1000, 600), QSize(1000, 630), QSize(1000, 640), QSize(1000, 660),
                             QSize(1010, 650), QSize(1300, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        dashboard->resize(size);
        DialogDriver::deliverPosted(); // the panels laid out at the size
        for (const char *key : {"A", "B"}) {
            sensorPanelView *panel = dashboard->panel(QLatin1String(key));
            ASSERT_NE(panel, nullptr);
            // The button sizes matter here, so the wait below looks at the height the header
            // really has, where waitFitted checks the minimum set for it.
            const QWidget *header = panel->enlargeButton()->parentWidget();
            // The panel fitted to its size, and its header laid out anew.
            ASSERT_TRUE(waitUntil([&] { return header->height() == int(panel->height() / 640.0 * 80); }, 5000));
            DialogDriver::deliverPosted();
            for (const QToolButton *button : {panel->enlargeButton(), panel->findChild<QToolButton *>("closeButton")}) {
                // actualSize() gives the size the icon is really drawn at, which can be smaller
                // than iconSize(). It is held against the contents rectangle, which leaves out the
                // button's margins.
                const QSize icon = button->icon().actualSize(button->iconSize());
                EXPECT_TRUE(icon.width() <= button->contentsRect().width() && icon.height() <= button->contentsRect().height())
                    << button->objectName().toStdString() << ": icon " << icon.width() << "x" << icon.height() << " in "
                    << button->contentsRect().width() << "x" << button->contentsRect().height() << " (panel "
                    << panel->width() << "x" << panel->height() << ")";
            }
        }
    }
}

TEST(SensorPanel, PositionTextsAndMapScripts)
{
    // Longitude comes first, and the sign turns into a letter: 118.5 is 118°30' E and -32.25 is
    // 32°15' S.
    EXPECT_EQ(sensorPanelView::positionText(118.5, -32.25), QStringLiteral("118°30'0\"E\n32°15'0\"S"));
    // A longitude of exactly 0 is written as W; E needs a value above 0.
    EXPECT_EQ(sensorPanelView::positionText(0, 0.5), QStringLiteral("0°0'0\"W\n0°30'0\"N"));
    // Less than a degree keeps its sign through the letter: 0.0125 x 3600 is 45 seconds, to the
    // west.
    EXPECT_EQ(sensorPanelView::positionText(-0.0125, 10), QStringLiteral("0°0'45\"W\n10°0'0\"N"));
    QLocale::setDefault(QLocale(QLocale::German));
    // German writes a decimal comma, which in a script would split one number into two arguments;
    // the numbers must keep their point whatever the locale.
    EXPECT_EQ(sensorPanelView::markerScript(118.123456789, -32.25), QStringLiteral("addMarker(118.123,-32.25)"));
    // The default locale holds for the whole process, so tests run after this one would otherwise
    // format numbers the German way.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(sensorPanelView::mapPageHtml(QStringLiteral("src=x?tk={{key}}"), QStringLiteral("abc")),
              QStringLiteral("src=x?tk=abc"));
    EXPECT_EQ(sensorPanelView::mapPageHtml(QStringLiteral("src=x?tk={{key}}"), QString()), QString());
}

TEST(SensorPanel, TheFlagTakesItsColour)
{
    KitEnvironment kit;
    sensorPanelView panel(0);
    panel.setFlagColor(QColor(0, 128, 255));
    QImage flag;
    for (const QLabel *label : panel.findChildren<QLabel *>()) {
        if (label->property("Icon").isValid())
            flag = label->property("Icon").value<QPixmap>().toImage();
    }
    // Has to stop the test on failure: without a flag the image is null, and reading pixel (20,
    // 20) below would be out of range.
    ASSERT_EQ(flag.size(), QSize(40, 60));
    EXPECT_EQ(QColor(flag.pixel(20, 20)).name(), QStringLiteral("#0080ff"));
}
