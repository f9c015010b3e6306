// The curve editor: automatic names, the colour sequence, the switches and
// the row buttons its delegates paint.
#include "charts/grapheditbox.h"
#include "charts/itemdelegatecolumn1.h"
#include "charts/itemdelegatecolumn5.h"
#include "dialogs/colorselectbox.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include "shell/base/sharedtables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The curve's name doubles as its y name. The fixed line colour lets a test see whether a changed
// copy keeps the fields it was not asked to change.
lT_curveProerty curve(const QString &key, const QString &name, bool visible, bool points, bool line)
{
    lT_curveProerty record;
    record.curveKey = key;
    record.curveName = name;
    record.visible = visible;
    record.pointProerty.show = points;
    record.lineProerty.show = line;
    record.lineProerty.color = QColor(10, 20, 30);
    record.xName = QStringLiteral("时间");
    record.yName = name;
    return record;
}

// Drives the editor through its child widgets, as a user would. SetUp finds them by type, order
// and dynamic property, so rearranging the editor's children can hand a test the wrong widget.
class GraphEditBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = std::make_unique<graphEditBox>();
        editor->setCurveList({{"T1", "温度"}, {"P1", "压强"}});
        editor->show();
        // Children are listed in the order they were added, so the x box must come before the y
        // box.
        const auto combos = editor->findChildren<QComboBox *>();
        x = combos.at(0);
        y = combos.at(1);
        name = editor->findChild<QLineEdit *>();
        // The colour button carries "colorCode" and the switches carry "state". The first switch
        // found becomes the points switch, since that pointer is still null, and the next one the
        // line switch.
        for (QToolButton *button : editor->findChildren<QToolButton *>()) {
            if (button->property("colorCode").isValid())
                colorButton = button;
            else if (button->property("state").isValid())
                (pointSwitch ? lineSwitch : pointSwitch) = button;
        }
        table = editor->findChild<QTableWidget *>();
    }

    // The editor's slots run queued.
    static void settle() { DialogDriver::deliverPosted(); }

    void choose(QComboBox *combo, const QString &key)
    {
        // An unknown key gives index -1, which clears the choice instead of failing.
        combo->setCurrentIndex(combo->findData(key));
        settle();
    }
    void typeName(const QString &text)
    {
        // Sends real key events, since setText would not emit textEdited. The text goes in at the
        // cursor, so an old name has to be cleared first.
        name->setFocus();
        QTest::keyClicks(name, text);
        settle();
    }
    void clearName()
    {
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Backspace);
        settle();
    }
    void press(const QString &text)
    {
        // Clicks each push button with this text. If none has it nothing happens, and only the
        // caller's later expectations show it.
        for (QPushButton *button : editor->findChildren<QPushButton *>()) {
            if (button->text() == text)
                QTest::mouseClick(button, Qt::LeftButton);
        }
        settle();
    }
    void clickAt(QPoint point)
    {
        // A table takes its mouse events on the viewport, and the rectangles from cell() are in
        // the viewport's coordinates too.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        settle();
    }
    QRect cell(int row, int column) { return table->visualRect(table->model()->index(row, column)); }

    // Declared before the editor, so it is set up earlier and outlives it.
    KitEnvironment environment;
    std::unique_ptr<graphEditBox> editor;
    // This pointer and those below refer to the editor's own children and must not be deleted
    // here.
    QComboBox *x = nullptr;
    QComboBox *y = nullptr;
    QLineEdit *name = nullptr;
    QToolButton *colorButton = nullptr;
    QToolButton *pointSwitch = nullptr;
    QToolButton *lineSwitch = nullptr;
    QTableWidget *table = nullptr;
};

} // namespace

TEST_F(GraphEditBoxTest, NamesTheCurveAfterItsQuantitiesUnlessANameWasTyped)
{
    choose(x, "time");
    EXPECT_EQ(name->text(), QString()) << "no y quantity yet";
    choose(y, "T1");
    EXPECT_EQ(name->text(), QStringLiteral("时间-温度"));
    choose(x, "index");
    EXPECT_EQ(name->text(), QStringLiteral("序号-温度"));

    // Clearing leaves the field empty rather than bringing the automatic name back at once, so the
    // typed text stands alone.
    clearName();
    typeName(QStringLiteral("my line"));
    choose(y, "P1");
    EXPECT_EQ(name->text(), QStringLiteral("my line"));

    // An emptied field counts as not typed: the next choice names the curve again. The same
    // quantity may stand on both axes.
    clearName();
    choose(x, "P1");
    EXPECT_EQ(name->text(), QStringLiteral("压强-压强"));

    // Refilling the lists drops the choices and leaves the name.
    editor->setCurveList({{"U1", "电压"}});
    settle();
    EXPECT_EQ(x->currentIndex(), -1);
    EXPECT_EQ(y->currentIndex(), -1);
    // Time, index and the one new quantity; the first two do not come from the list passed in.
    EXPECT_EQ(x->count(), 3);
    EXPECT_EQ(name->text(), QStringLiteral("压强-压强"));
}

TEST_F(GraphEditBoxTest, AddingRequestsTheCurveAndMovesToTheNextColour)
{
    QSignalSpy added(editor.get(), &graphEditBox::newlyIncreasedGraph_SIGNALS);
    // Tried with nothing chosen, then with only x chosen; neither may emit a signal or clear what
    // was chosen.
    press(QStringLiteral("增加"));
    choose(x, "time");
    press(QStringLiteral("增加"));
    EXPECT_EQ(added.size(), 0) << "no name or no y quantity: nothing to add";
    EXPECT_EQ(x->currentData().toString(), QStringLiteral("time")) << "the choice stays";

    choose(y, "T1");
    press(QStringLiteral("增加"));
    ASSERT_EQ(added.size(), 1);
    const drawInfo first = added.at(0).at(0).value<drawInfo>();
    EXPECT_EQ(first.name, QStringLiteral("时间-温度"));
    EXPECT_EQ(first.graphID, QStringLiteral("time_T1"));
    EXPECT_EQ(first.xVName, QStringLiteral("time"));
    EXPECT_EQ(first.xName, QStringLiteral("时间"));
    EXPECT_EQ(first.yVName, QStringLiteral("T1"));
    EXPECT_EQ(first.yName, QStringLiteral("温度"));
    EXPECT_TRUE(first.isPoint && first.isLine && first.isShow);
    EXPECT_EQ(first.color, curveColorMap.value(3)) << "key 2 (2.5:1 on the white plot) skipped";
    // A successful add resets the form, which is why each round of the loop below chooses both
    // quantities again.
    EXPECT_EQ(x->currentIndex(), -1);
    EXPECT_EQ(y->currentIndex(), -1);
    EXPECT_TRUE(name->text().isEmpty());

    // The keys whose colours stand out from the white plot by 3:1 or more,
    // in order and wrapping (2, 8, 10, 15 and the yellow 17 were proposed at
    // 1.07 to 2.56:1, and 1 after the wrap).
    const int readable[] = {3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 16};
    QList<QColor> expected = {curveColorMap.value(3)};
    // The first curve took key 3, so round i expects entry (i + 1) % 11. Round 0 gives key 4,
    // round 9 gives 16, round 10 wraps to 3 and round 16 ends on 11.
    for (int i = 0; i < 17; ++i) {
        choose(x, "index");
        choose(y, "P1");
        press(QStringLiteral("增加"));
        expected << curveColorMap.value(readable[(i + 1) % 11]);
    }
    ASSERT_EQ(added.size(), 18);
    QList<QColor> colors;
    for (const QList<QVariant> &signal : added)
        colors << signal.at(0).value<drawInfo>().color;
    EXPECT_EQ(colors, expected) << "the readable keys from 3 on, then again from 3";
}

TEST_F(GraphEditBoxTest, AChosenColourChangesOnlyTheCurrentColour)
{
    QSignalSpy added(editor.get(), &graphEditBox::newlyIncreasedGraph_SIGNALS);
    QTest::mouseClick(colorButton, Qt::LeftButton);
    settle();
    auto *popup = editor->findChild<colorSelectBox *>();
    ASSERT_TRUE(popup->isVisible());
    // The button names count from 0 and the colour keys from 1, so button 9 stands for key 10.
    QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("colorButton9")), Qt::LeftButton);
    settle();
    EXPECT_EQ(colorButton->property("color").value<QColor>(), curveColorMap.value(10));
    choose(x, "time");
    choose(y, "T1");
    press(QStringLiteral("增加"));
    choose(x, "time");
    choose(y, "P1");
    press(QStringLiteral("增加"));
    ASSERT_EQ(added.size(), 2);
    EXPECT_EQ(added.at(0).at(0).value<drawInfo>().color, curveColorMap.value(10));
    // The sequence advances on its own course: picking key 10 by hand replaces the proposal of key
    // 3, and the next is 4, not one that follows 10.
    EXPECT_EQ(added.at(1).at(0).value<drawInfo>().color, curveColorMap.value(4)) << "the proposal after key 3";
}

TEST_F(GraphEditBoxTest, PointsAndLineCannotBothBeSwitchedOff)
{
    const struct
    {
        bool clickPoints; // else the line switch
        // State expected after the click, starting with both on. When one switch goes off the
        // other is disabled, so the last one cannot be switched off; turning the first on again
        // enables both.
        bool points, line, pointsEnabled, lineEnabled;
    } steps[] = {
        {true, false, true, true, false},
        {true, true, true, true, true},
        {false, true, false, false, true},
        {false, true, true, true, true},
    };
    int step = 0;
    for (const auto &s : steps) {
        SCOPED_TRACE(step++);
        QTest::mouseClick(s.clickPoints ? pointSwitch : lineSwitch, Qt::LeftButton);
        settle();
        EXPECT_EQ(pointSwitch->property("state").toBool(), s.points);
        EXPECT_EQ(lineSwitch->property("state").toBool(), s.line);
        EXPECT_EQ(pointSwitch->isEnabled(), s.pointsEnabled);
        EXPECT_EQ(lineSwitch->isEnabled(), s.lineEnabled);
    }
}

TEST_F(GraphEditBoxTest, RowButtonsAskForChangedCopiesOfTheirCurve)
{
    // The three rows differ in their flags, so each click below flips a different one: b becomes
    // visible, c gains points and a loses its line.
    editor->applyCurveProperties({curve("a", "温度", true, true, true), curve("b", "压强", false, true, false),
                                  curve("c", "电压", true, false, true)});
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("压强"));
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("时间"));
    QSignalSpy changed(editor.get(), &graphEditBox::updataGraphInfo);

    // A cell reacts only within its painted button, not over its whole area.
    clickAt(cell(1, 0).topLeft() + QPoint(2, 2)); // beside the button
    EXPECT_EQ(changed.size(), 0);
    clickAt(ItemDelegateColumn1::buttonRect(cell(1, 0)).center());
    // Click positions come from the delegates' own geometry, so the test follows a changed layout.
    // The delegate numbered 5 serves column 4, as columns count from 0.
    clickAt(ItemDelegateColumn5::pointButtonRect(cell(2, 4)).center());
    clickAt(ItemDelegateColumn5::lineButtonRect(cell(0, 4)).center());
    ASSERT_EQ(changed.size(), 3);
    // The signal carries a whole record, so the fields that were not clicked are checked as well.
    const auto record = [&](int i) { return changed.at(i).at(0).value<lT_curveProerty>(); };
    EXPECT_EQ(record(0).curveKey, QStringLiteral("b"));
    EXPECT_TRUE(record(0).visible);
    EXPECT_TRUE(record(0).pointProerty.show);
    EXPECT_FALSE(record(0).lineProerty.show);
    EXPECT_EQ(record(0).lineProerty.color, QColor(10, 20, 30));
    EXPECT_EQ(record(1).curveKey, QStringLiteral("c"));
    EXPECT_TRUE(record(1).pointProerty.show);
    EXPECT_EQ(record(2).curveKey, QStringLiteral("a"));
    EXPECT_FALSE(record(2).lineProerty.show);
    EXPECT_TRUE(record(2).visible);

    QSignalSpy removed(editor.get(), &graphEditBox::removeGraph_SIGNALS);
    // Without a current row there is nothing to delete, and no signal may be sent.
    table->setCurrentCell(-1, -1);
    press(QStringLiteral("删除"));
    EXPECT_EQ(removed.size(), 0);
    // The row is translated to its curve's key: row 2 holds "c".
    table->setCurrentCell(2, 1);
    press(QStringLiteral("删除"));
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.at(0).at(0).toString(), QStringLiteral("c"));

    // A refill replaces the rows.
    editor->applyCurveProperties({curve("d", "电流", true, true, true)});
    EXPECT_EQ(table->rowCount(), 1);
}
