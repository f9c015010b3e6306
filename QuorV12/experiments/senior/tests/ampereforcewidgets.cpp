// The widgets of the Ampère force window: the display boxes and tab buttons
// (whose one body the bridge windows share), the table with its frozen
// two-row header, and the set-up dialog with its angle field.
#include "support/seniorfixture.h"

#include "experiments/senior/ampereforcecustombutton.h"
#include "experiments/senior/ampereforcedisplaybox.h"
#include "experiments/senior/ampereforcesetwidget.h"
#include "experiments/senior/ampereforcesummarytable.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

namespace {

using T = AmpereForce::TDMSummaryTableWgt;

// ---- Display boxes and tab buttons ----

// A box of the bridge windows' kind, typed in.
class EntryBox : public seniorDisplayBox
{
public:
    // Passing nullptr as the last argument leaves the box on the test's stack, so show() opens it
    // as a window of its own and it can take the keyboard.
    EntryBox() : seniorDisplayBox(QStringLiteral("负载质量"), QStringLiteral("kg"), look::bridge, true, "entryBox", nullptr) {}
};

// Watches a widget from outside. Its owner sets paints back to 0 before each measured step and
// reads it after the event loop has run.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a paint event and 0 for the rest.
        paints += event->type() == QEvent::Paint;
        // False lets the event go on to the widget, which still paints as usual; true would
        // swallow it and change what is being measured.
        return false;
    }
};

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class WidgetFamily : public SeniorFixture
{
};

// Two kinds of box share setValue(): one takes a text with the raw counts behind it, the other is
// also typed into by the user. The text shows whatever it is, while the counts have to follow the
// latest call.
TEST_F(WidgetFamily, ABoxShowsAnyTextAndKeepsOnlyAValidReadingsCounts)
{
    AmpereForce::displayBox reading(QStringLiteral("F"), QStringLiteral("N"));
    EXPECT_FALSE(reading.valueEdit->isEnabled()) << "a reading is never typed in";
    reading.setValue(QStringLiteral("1.25"), QVariant::fromValue(std::vector<int32>{125, 7}));
    EXPECT_EQ(reading.counts(), (std::vector<int32>{125, 7}));
    // An invalid variant comes after a valid one on purpose: counts left over from the 1.25
    // reading would show up in the check below.
    reading.setValue(QStringLiteral("N/A"), QVariant());
    EXPECT_EQ(reading.valueEdit->text(), QStringLiteral("N/A"));
    EXPECT_TRUE(reading.counts().empty());

    EntryBox entry;
    entry.show();
    EXPECT_TRUE(entry.valueEdit->isEnabled());
    EXPECT_EQ(entry.valueEdit->placeholderText(), QStringLiteral("请输入"));
    // QLineEdit checks its validator on typed keys and not on setText(), which is how a text that
    // is no number can reach a field for numbers.
    entry.setValue(QStringLiteral("N/A"), QVariant());
    EXPECT_EQ(entry.valueEdit->text(), QStringLiteral("N/A")) << "the window's text passes the validator by";
    // Without this the keys below would be added to "N/A" and the validator would judge the joined
    // text.
    entry.valueEdit->clear();
    entry.valueEdit->setFocus();
    // The number is written with the decimal sign of the default locale, 1.234 or 1,234, so the
    // typing does not depend on the locale the test runs in.
    QTest::keyClicks(entry.valueEdit, QLocale().toString(1.234, 'f', 3));
    EXPECT_EQ(entry.valueEdit->text(), QLocale().toString(1.234, 'f', 3)) << "a third decimal stays as typed";
}

// The counter goes in last, after the window is exposed, the posted events are delivered and the
// plain picture is grabbed. Each of these can paint the button, and such a paint would be charged
// to the first case.
TEST_F(WidgetFamily, ATabButtonRepaintsOnlyWhenItsMarkChanges)
{
    AmpereForce::customButton button;
    button.setText(QStringLiteral("F-I"));
    button.resize(120, 40);
    button.show();
    // The paints of showing it over.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    DialogDriver::deliverPosted();
    const QImage plain = button.grab().toImage();
    DialogDriver::deliverPosted();
    PaintCounter counter;
    button.installEventFilter(&counter);
    struct Case
    {
        bool selected;
        int paints;
    };
    // The button keeps its state from row to row, so the order matters. It starts unselected:
    // false changes nothing (0 paints), true changes it (1), true again does not (0), and false
    // changes it back (1).
    for (const Case c : {Case{false, 0}, Case{true, 1}, Case{true, 0}, Case{false, 1}}) {
        counter.paints = 0;
        button.setSelected(c.selected);
        // A repaint asked for by setSelected() arrives through the event loop, so the count is
        // read after the loop has run.
        QApplication::processEvents();
        EXPECT_EQ(counter.paints, c.paints) << "selected " << c.selected;
    }
    button.setSelected(true);
    // Clears the style sheet set on the button itself, so the picture grabbed next owes nothing to
    // it.
    button.setStyleSheet(QString());
    const QImage selected = button.grab().toImage();
    EXPECT_NE(selected, plain) << "the selected look is the tab picture";
    // The text in black over the picture.
    bool black = false;
    // Looks for one pixel with a grey value under 40 of 255, which leaves room for smoothed letter
    // edges. Both loops test the flag, so the search stops at the first hit.
    for (int y = 0; y < selected.height() && !black; ++y)
        for (int x = 0; x < selected.width() && !black; ++x)
            black = qGray(selected.pixel(x, y)) < 40;
    EXPECT_TRUE(black);
}

// ---- The summary table ----

TEST_F(WidgetFamily, TheFrozenHeaderStaysOverTheBodysColumnsWhileTheBodyScrolls)
{
    T table;
    table.resize(640, 300);
    table.show();
    DialogDriver::deliverPosted();
    // The header is a table widget of its own laid over the body, so its sizes and scroll position
    // can drift from the body's. That is what the checks below compare.
    QTableWidget *header = table.frozenHeader();
    EXPECT_EQ(header->item(0, 1)->text(), QStringLiteral("测量值"));
    // The span starts at column 1 and covers 1 to 6, so column 7 is the next one with a heading of
    // its own.
    EXPECT_EQ(header->columnSpan(0, 1), 6);
    EXPECT_EQ(header->item(1, 7)->text(), QStringLiteral("F理[N]"));
    // Compares the overlay with the body as they stand at the moment of the call, so posted layout
    // events have to be delivered first. The position within the viewport includes sideways
    // scrolling, which the width alone would miss.
    const auto aligned = [&] {
        EXPECT_EQ(header->geometry().top(), 0);
        EXPECT_EQ(header->height(), table.horizontalHeader()->height());
        for (int column = 0; column < T::columns; ++column) {
            EXPECT_EQ(header->columnViewportPosition(column), table.columnViewportPosition(column)) << column;
            EXPECT_EQ(header->columnWidth(column), table.columnWidth(column)) << column;
        }
    };
    aligned();
    // Rows of a ninth of the body's height, and the scroll range of those rows.
    for (const QSize size : {QSize(900, 420), QSize(500, 260)}) {
        table.resize(size);
        DialogDriver::deliverPosted();
        aligned();
        // Whole-number division: a height of 420 gives 348 / 9 = 38, and 260 gives 188 / 9 = 20.
        EXPECT_EQ(table.rowHeight(0), (size.height() - 72) / 9);
        // The range is in pixels: the height of 30 rows less what the viewport shows. With a range
        // counted in rows this would fail.
        EXPECT_EQ(table.verticalScrollBar()->maximum(), 30 * table.rowHeight(0) - table.viewport()->height());
    }
    table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
    DialogDriver::deliverPosted();
    // If the body had not moved, the alignment check after it would prove nothing about scrolling.
    ASSERT_GT(table.verticalScrollBar()->value(), 0);
    aligned();
    // The overlay stays at its own top while the body is at its end. Its row 1 is shown and row 2
    // is hidden, which leaves the two heading rows.
    EXPECT_EQ(header->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(header->isRowHidden(1));
    EXPECT_TRUE(header->isRowHidden(2));

    // Up from the first row shown brings the row above into view.
    const int first = table.rowAt(0) + 1;
    // rowAt(0) is the row at the viewport's top edge, which may be cut off, and the selection
    // starts one below it. If that row is 12, the selection is 13 and two presses of Up lead to
    // 11, which was out of sight.
    table.selectRow(first);
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_Up);
    QTest::keyClick(&table, Qt::Key_Up);
    DialogDriver::deliverPosted();
    EXPECT_EQ(table.currentRow(), first - 2);
    // A top of 0 or more means the row was scrolled fully below the upper edge and not left partly
    // behind it.
    EXPECT_GE(table.visualRect(table.model()->index(first - 2, 0)).top(), 0);
}

TEST_F(WidgetFamily, OnlyACellWithTextShowsATip)
{
    T table;
    table.resize(640, 300);
    table.show();
    DialogDriver::deliverPosted();
    // The table takes ownership of items given to setItem(), so they are not deleted here.
    table.setItem(0, T::forceColumn, new QTableWidgetItem(QStringLiteral("0.250")));
    table.setItem(0, T::computedColumn, new QTableWidgetItem(QString()));
    struct Case
    {
        QTableWidget *view;
        int row, column;
        QString tip;
    };
    // The empty cells first: a tip once shown takes a while to go.
    QToolTip::hideText();
    // An empty tip in a case means that none may show. The two such cases differ: one is an item
    // with an empty text in the body, the other a heading cell of the overlay.
    for (const Case &c : {Case{&table, 0, T::computedColumn, {}}, Case{table.frozenHeader(), 0, 0, {}},
                          Case{&table, 0, T::forceColumn, QStringLiteral("0.250")},
                          Case{table.frozenHeader(), 0, 1, QStringLiteral("测量值")}}) {
        // Sends the signal the view gives when the mouse enters a cell, so the test needs no real
        // pointer movement.
        emit c.view->entered(c.view->model()->index(c.row, c.column));
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.tip) << c.row << " " << c.column;
    }
    QToolTip::hideText();
}

// ---- The set-up dialog ----

TEST_F(WidgetFamily, TheAngleFieldTakesWholeDegreesUpTo360)
{
    AmpereForce::setWidget dialog;
    QLineEdit *field = dialog.angleField();
    // What is typed stays as typed; "确定" takes a whole number of degrees
    // from 0 to 360 and refuses any other text with the field's message.
    struct Case
    {
        const char *typed;
        double angle; // -1: refused
    };
    // The ends 0 and 360 are taken and 361 and -5 are refused. "1.2e2" is read as a number, 120,
    // and so counts as whole, while 12.5 is in range but not whole. 1e308 is a valid double far
    // beyond the range of an int, so it has to be refused by its size.
    for (const Case c : {Case{"45", 45}, Case{"360", 360}, Case{"0", 0}, Case{"1.2e2", 120}, Case{"361", -1},
                         Case{"-5", -1}, Case{"12.5", -1}, Case{"1e308", -1}, Case{"4,5", -1}}) {
        SCOPED_TRACE(c.typed);
        // A taken angle closes the dialog, so it is shown again for each case; after a refusal it
        // is still open.
        dialog.show();
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, QLatin1String(c.typed));
        // Even "4,5" and "361" stay in the field as typed, so the judgement falls at the click and
        // not at the key press.
        EXPECT_EQ(field->text(), QLatin1String(c.typed));
        if (c.angle < 0) {
            const QString message = DialogDriver::messageOf([&] { dialog.okToolButton()->click(); },
                                                            QStringLiteral("ampereForceNoAngle"));
            EXPECT_TRUE(message.contains(QStringLiteral("请输入角度|"))) << message.toStdString();
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
            continue;
        }
        dialog.okToolButton()->click();
        // Stops before at(2) could reach past the end of a shorter list.
        ASSERT_EQ(dialog.result().size(), 3);
        EXPECT_EQ(dialog.result().at(2), c.angle);
    }
    dialog.show();
    dialog.increaseBox()->setChecked(true);
    EXPECT_FALSE(field->isEnabled());
    dialog.increaseBox()->setChecked(false);
    EXPECT_TRUE(field->isEnabled());
}

TEST_F(WidgetFamily, TheDialogHandsOnItsValuesOnlyWithAnAngle)
{
    AmpereForce::setWidget dialog;
    dialog.show();
    dialog.turnsBox(200)->setChecked(true);
    dialog.lengthBox(1)->setChecked(true);
    // Turns and length are chosen and the angle alone is missing, so the refusal can have no other
    // cause.
    dialog.angleField()->clear();
    const QString message = DialogDriver::messageOf([&] { dialog.okToolButton()->click(); },
                                                    QStringLiteral("ampereForceNoAngle"));
    EXPECT_TRUE(message.contains(QStringLiteral("请输入角度|"))) << message.toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.result().isEmpty());
    // The angle goes in before the box is ticked, since ticking it disables the field.
    dialog.angleField()->setText(QStringLiteral("30"));
    dialog.increaseBox()->setChecked(true);
    dialog.okToolButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    // The list holds turns, length and angle in that order; the box lengthBox(1) stands for 3.75.
    EXPECT_EQ(dialog.result(), (QList<double>{200, 3.75, 30})) << "a disabled field's angle still counts";
    // The dialog still holds the result of the accepted round, so an empty list after cancelling
    // shows that it was cleared.
    dialog.show();
    dialog.cancelToolButton()->click();
    EXPECT_TRUE(dialog.result().isEmpty());
}

} // namespace
