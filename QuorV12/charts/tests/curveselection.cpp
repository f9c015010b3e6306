// The curve selection dialog and the quick curve selection dialog, answered
// through their static runs.
#include "charts/drawselectionbox.h"
#include "charts/fastdrawselectionbox.h"
#include "charts/fds_listheader.h"
#include "charts/fds_listitemdelegate.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/layoutchecks.h"
#include "testing/qtprinters.h"
#include "testing/screenshotchecks.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

// The line-chart view, as far as the curve selection dialog can tell.
class lineTypeWidget : public QWidget
{
    Q_OBJECT
};

namespace {

// Compares the full label text, so the caller passes exactly what the box shows. With no match the
// result is null, and the callers here use it unchecked.
QCheckBox *checkBox(QWidget *dialog, const QString &text)
{
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

// Both boxes' flags travel as one value, so a single comparison covers what is ticked and what can
// be clicked. The field order matters to the brace initialisers: {true, false, false, true} means
// points ticked but greyed, lines unticked but clickable.
struct StyleState
{
    bool pointsChecked, pointsEnabled, linesChecked, linesEnabled;
    bool operator==(const StyleState &) const = default;
};

StyleState styles(QWidget *dialog)
{
    QCheckBox *points = checkBox(dialog, QStringLiteral("描点"));
    QCheckBox *lines = checkBox(dialog, QStringLiteral("描线"));
    return {points->isChecked(), points->isEnabled(), lines->isChecked(), lines->isEnabled()};
}

void PrintTo(const StyleState &s, std::ostream *os)
{
    *os << "points " << s.pointsChecked << '/' << s.pointsEnabled << ", lines " << s.linesChecked << '/'
        << s.linesEnabled;
}

// Builds one variable record as the quick dialog takes it. The address goes into the record itself
// and need not equal the map key the record is filed under: the tests below file "CO:M3" under
// "COM3".
QJsonObject variable(const QString &name, const QString &vName, const QString &address, bool checked)
{
    return {{"name", name}, {"vName", vName}, {"deviceMac", address}, {"checkedState", checked}};
}

// Clicks row `row` of the quick dialog's list.
void clickRow(QWidget *dialog, int row)
{
    auto *list = dialog->findChild<QListView *>();
    // visualRect answers in viewport coordinates, which is why the click goes to the viewport and
    // not to the list itself.
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Reads the tick of each row from the model in row order, through the delegate's own role, so the
// result is independent of how the rows are painted.
QList<bool> rowStates(QWidget *dialog)
{
    QList<bool> states;
    const QAbstractItemModel *model = dialog->findChild<QListView *>()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        states << model->index(row, 0).data(FDS_ListItemDelegate::kCheckedRole).toBool();
    return states;
}

// The state is read by property name. An unknown name would give an invalid variant, which
// converts to false, so a renamed property shows up as an unticked header.
bool headerChecked(QWidget *dialog)
{
    return dialog->findChild<FDS_ListHeader *>()->property("checkState").toBool();
}

} // namespace

TEST(DrawSelectionBox, AnEmptyMapOffersIndexAndTime)
{
    KitEnvironment environment;
    QStringList items;
    DialogDriver driver;
    // The step has to be registered before exec, because exec returns only once the dialog has
    // been answered.
    driver.then(QStringLiteral("drawSelectionBox"), [&](QWidget *dialog) {
        for (QComboBox *combo : dialog->findChildren<QComboBox *>()) {
            // One string for each combo box joins the visible text and the stored data of its
            // entries, so a wrong label and a wrong variable name both show in the comparison.
            QStringList texts;
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i) + '=' + combo->itemData(i).toString();
            items << texts.join(',');
        }
        // Something in the step has to close the dialog, or exec would not come back to the checks
        // below.
        DialogDriver::pressButton(dialog, QStringLiteral("取消"));
    });
    drawInfo info;
    EXPECT_EQ(drawSelectionBox::exec(nullptr, {}, info), drawSelectionBox::Cancelled);
    EXPECT_TRUE(driver.finished()) << driver.report();
    // With no variables given, both axes still offer the same two built-in choices, index before
    // time.
    EXPECT_EQ(items, QStringList({"序号=index,时间=time", "序号=index,时间=time"}));
}

TEST(DrawSelectionBox, BothChoicesShowTheirDropDownArrowBesideTheirText)
{
    KitEnvironment environment;
    // Holds two digits for each combo box: the first is 1 when the arrow is drawn, the second is 1
    // when text and arrow do not overlap.
    QStringList seen;
    DialogDriver driver;
    driver.then(QStringLiteral("drawSelectionBox"), [&](QWidget *dialog) {
        for (QComboBox *combo : dialog->findChildren<QComboBox *>()) {
            QStyleOptionComboBox option;
            // initFrom fills only the general widget part of the option, such as rectangle, state
            // and palette, so the text is set by hand. The rectangles then come from the style
            // that really paints this box.
            option.initFrom(combo);
            option.currentText = combo->currentText();
            const QStyle *style = combo->style();
            const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
            const QRect text = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            // The arrow is drawn (more than its background's colour) and the
            // text does not run under it.
            seen << QStringLiteral("%1 %2").arg(distinctColours(combo->grab().toImage(), arrow) > 2)
                        .arg(!text.intersects(arrow));
        }
        DialogDriver::pressButton(dialog, QStringLiteral("取消"));
    });
    drawInfo info;
    drawSelectionBox::exec(nullptr, {{"T1", "温度"}}, info);
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(seen, QStringList({"1 1", "1 1"}));
}

TEST(DrawSelectionBox, OkGivesTheChosenQuantitiesAndStyles)
{
    KitEnvironment environment;
    // The map sorts by key, so P1 comes before T1 whatever the order written here.
    const QMap<QString, QString> variables = {{"T1", "温度"}, {"P1", "压强"}};
    // A guarded pointer turns null when the dialog is destroyed, which lets the last check prove
    // that exec leaves no dialog behind.
    QPointer<QWidget> shown;
    DialogDriver driver;
    driver.then(QStringLiteral("drawSelectionBox"), [&](QWidget *dialog) {
        shown = dialog;
        const auto combos = dialog->findChildren<QComboBox *>();
        combos[0]->setCurrentIndex(1);                       // 时间
        // Looked up by its data and not by position, since the position depends on how the
        // variables sort.
        combos[1]->setCurrentIndex(combos[1]->findData("T1")); // 温度(T1)
        QTest::mouseClick(checkBox(dialog, QStringLiteral("描线")), Qt::LeftButton);
        DialogDriver::deliverPosted(); // the style slot runs queued
        DialogDriver::pressButton(dialog, QStringLiteral("确定"));
    });
    drawInfo info;
    // Filled in beforehand so that the check on the name below can tell a replaced record from an
    // untouched one.
    info.name = QStringLiteral("kept");
    EXPECT_EQ(drawSelectionBox::exec(nullptr, variables, info), drawSelectionBox::Draw);
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(info.xVName, QStringLiteral("time"));
    EXPECT_EQ(info.xName, QStringLiteral("时间"));
    // The V-names carry the stored data and the plain names the visible text, so T1 comes back as
    // "T1" and as "温度(T1)".
    EXPECT_EQ(info.yVName, QStringLiteral("T1"));
    EXPECT_EQ(info.yName, QStringLiteral("温度(T1)"));
    // Only the line box was clicked; the point style was ticked when the dialog opened and stays
    // on beside it.
    EXPECT_TRUE(info.isPoint);
    EXPECT_TRUE(info.isLine);
    EXPECT_TRUE(info.isShow);
    EXPECT_FALSE(info.spareFlag);
    EXPECT_TRUE(info.name.isEmpty()) << "the dialog's own record replaces the caller's";
    EXPECT_FALSE(info.color.isValid());
    EXPECT_TRUE(shown.isNull());
}

// A box that is the only one ticked is disabled, so the last style cannot be switched off. With
// points alone, the points box is greyed; ticking lines enables both, and unticking lines again
// greys points. A record with neither style opens as points alone.
TEST(DrawSelectionBox, StartStylesFollowTheRecordAndOneStyleStaysChecked)
{
    KitEnvironment environment;
    const struct
    {
        bool isPoint, isLine;
        StyleState opened;
        QString click;
        StyleState afterClick;
    } cases[] = {
        {true, false, {true, false, false, true}, "描线", {true, true, true, true}},
        {true, true, {true, true, true, true}, "描线", {true, false, false, true}},
        {false, true, {false, true, true, false}, "描点", {true, true, true, true}},
        {false, false, {true, false, false, true}, "描线", {true, true, true, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.isPoint << c.isLine);
        // All flags start false, which no row of the table expects, so a step that did not run
        // cannot pass for a result.
        StyleState opened{};
        StyleState afterClick{};
        DialogDriver driver;
        driver.then(QStringLiteral("drawSelectionBox"), [&](QWidget *dialog) {
            opened = styles(dialog);
            // The click ends this step and the styles are read in the next one, because the
            // enabled flags are updated by a queued slot that has not run yet when the click
            // returns.
            QTest::mouseClick(checkBox(dialog, c.click), Qt::LeftButton);
        });
        driver.then(QStringLiteral("drawSelectionBox"), [&](QWidget *dialog) {
            afterClick = styles(dialog);
            DialogDriver::pressButton(dialog, QStringLiteral("取消"));
        });
        drawInfo info;
        info.isPoint = c.isPoint;
        info.isLine = c.isLine;
        EXPECT_EQ(drawSelectionBox::exec(nullptr, {}, info), drawSelectionBox::Cancelled);
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(afterClick, c.afterClick);
    }
}

// The page handed to exec decides the dialog's title: the line-chart view gets "添加线", while
// another widget or no page at all gets "绘图". The quick button ends the dialog with a result of
// its own, and the close button counts as a cancel.
TEST(DrawSelectionBox, TheQuickButtonBelongsToTheLineChartViewOnly)
{
    KitEnvironment environment;
    lineTypeWidget lineChart;
    QWidget otherPage;
    const struct
    {
        QWidget *page;
        QString title;
        bool quick;
    } cases[] = {{&lineChart, "添加线", true}, {&otherPage, "绘图", false}, {nullptr, "绘图", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QString title;
        DialogDriver driver;
        driver.then(QStringLiteral("drawSelectionBox"), [&](QWidget *dialog) {
            // Takes the first label found in the dialog as its title, so a label created ahead of
            // the title would break this.
            title = dialog->findChild<QLabel *>()->text();
            if (c.quick)
                DialogDriver::pressButton(dialog, QStringLiteral("快速实验"));
            else
                DialogDriver::pressButton(dialog, QStringLiteral("closeButton"));
        });
        drawInfo info;
        // A leftover value that has to be gone afterwards, for the quick result as well as for the
        // cancelled one.
        info.yName = QStringLiteral("old");
        EXPECT_EQ(drawSelectionBox::exec(c.page, {{"T1", "温度"}}, info),
                  c.quick ? drawSelectionBox::QuickDialog : drawSelectionBox::Cancelled);
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(title, c.title);
        EXPECT_TRUE(info.yName.isEmpty()) << "the record is copied back however the dialog ends";
    }
}

TEST(FastDrawSelectionBox, ListsEachVariableWithItsDeviceAndGivesCurvesAgainstTime)
{
    KitEnvironment environment;
    // Rows follow the sorted outer key and then the inner number: the two variables under
    // "AA:BB:CC:DD:EE:FF" come first, then the one under "COM3".
    const QMap<QString, QMap<int, QJsonObject>> variables = {
        {"AA:BB:CC:DD:EE:FF",
         {{0, variable("温度", "T1", "AA:BB:CC:DD:EE:FF", true)}, {1, variable("压强", "P1", "AA:BB:CC:DD:EE:FF", false)}}},
        {"COM3", {{0, variable("电压", "U1", "CO:M3", true)}}},
    };
    QStringList texts;
    QPointer<QWidget> shown;
    DialogDriver driver;
    driver.then(QStringLiteral("fastDrawSelectionBox"), [&](QWidget *dialog) {
        shown = dialog;
        const QAbstractItemModel *model = dialog->findChild<QListView *>()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data().toString();
        DialogDriver::pressButton(dialog, QStringLiteral("确定"));
    });
    QList<drawInfo> requests;
    EXPECT_EQ(fastDrawSelectionBox::exec(nullptr, variables, requests), fastDrawSelectionBox::Draw);
    EXPECT_TRUE(driver.finished()) << driver.report();
    // A full device address adds its last four digits, EE and FF, as "-EEFF", while the COM3
    // variable carries no suffix.
    EXPECT_EQ(texts, QStringList({"温度 (T1)-EEFF", "压强 (P1)-EEFF", "电压 (U1)"}));
    // Three variables are listed but only the two ticked ones become curves; P1 is left out.
    ASSERT_EQ(requests.size(), 2);
    // The curve name keeps the device suffix but drops the "(T1)" that the list row shows.
    EXPECT_EQ(requests[0].yName, QStringLiteral("温度-EEFF"));
    EXPECT_EQ(requests[0].yVName, QStringLiteral("T1"));
    EXPECT_EQ(requests[0].xVName, QStringLiteral("time"));
    EXPECT_EQ(requests[0].xName, QStringLiteral("时间"));
    EXPECT_TRUE(requests[0].isPoint && requests[0].isLine && requests[0].isShow);
    EXPECT_TRUE(requests[0].name.isEmpty() && requests[0].graphID.isEmpty());
    EXPECT_FALSE(requests[0].color.isValid());
    EXPECT_EQ(requests[1].yName, QStringLiteral("电压"));
    EXPECT_TRUE(shown.isNull());
}

// A name longer than its row (at the largest font step, "Temperature
// (digital) (T1)") ends in an ellipsis within the row and shows whole in its
// tool tip; a short one has none.
TEST(FastDrawSelectionBox, ANameLongerThanItsRowIsElidedAndShownWholeInItsToolTip)
{
    KitEnvironment environment;
    const QString longName = QStringLiteral("Temperature (digital) of the water bath in the beaker");
    const QMap<QString, QMap<int, QJsonObject>> variables = {
        {"COM3", {{0, variable(longName, "T1", "CO:M3", true)}, {1, variable("Force", "F1", "CO:M3", true)}}},
    };
    QStringList cut;
    QStringList tips;
    DialogDriver driver;
    driver.then(QStringLiteral("fastDrawSelectionBox"), [&](QWidget *dialog) {
        auto *list = dialog->findChild<QListView *>();
        // Paints at once instead of waiting for the event loop, so the rows have been drawn before
        // their texts are examined.
        list->viewport()->repaint();
        cut = cutPaintedTexts(list);
        for (int row = 0; row < 2; ++row) {
            const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
            // A marker text is put up first. If it is still there after the help event, the row
            // offered no tip of its own and an empty string is recorded, so the tip of the row
            // before cannot be mistaken for this one's.
            const QString none = QStringLiteral("none");
            QToolTip::showText(list->viewport()->mapToGlobal(at), none, list->viewport());
            // Sending the help event directly stands in for resting the mouse on the row and
            // waiting for the tip delay.
            QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(list->viewport(), &event);
            tips << (QToolTip::text() == none ? QString() : QToolTip::text());
        }
        DialogDriver::pressButton(dialog, QStringLiteral("取消"));
    });
    QList<drawInfo> requests;
    fastDrawSelectionBox::exec(nullptr, variables, requests);
    EXPECT_TRUE(driver.finished()) << driver.report();
    // An elided name was shortened to fit before it was painted, so it does not count as cut off
    // by the row's edge.
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tips, QStringList({longName + QStringLiteral(" (T1)"), QString()}));
}

TEST(FastDrawSelectionBox, TheCheckAllHeaderFollowsTheRows)
{
    KitEnvironment environment;
    const QMap<QString, QMap<int, QJsonObject>> variables = {
        {"dev", {{0, variable("温度", "T1", "", true)}, {1, variable("压强", "P1", "", true)}}}};
    QStringList steps;
    // Writes the dialog's state as one line, such as "row 1 off: x- header -" for row 0 ticked,
    // row 1 unticked and the header unticked.
    auto record = [&](QWidget *dialog, const char *what) {
        QStringList states;
        for (bool state : rowStates(dialog))
            states << (state ? "x" : "-");
        steps << QStringLiteral("%1: %2 header %3").arg(what, states.join(""), headerChecked(dialog) ? "x" : "-");
    };
    DialogDriver driver;
    driver.then(QStringLiteral("fastDrawSelectionBox"), [&](QWidget *dialog) {
        record(dialog, "opened");
        // Each step records first and then clicks, so a label names the click made by the step
        // before it, and that click has been fully handled by then.
        clickRow(dialog, 1);
    });
    driver.then(QStringLiteral("fastDrawSelectionBox"), [&](QWidget *dialog) {
        record(dialog, "row 1 off");
        clickRow(dialog, 1);
    });
    driver.then(QStringLiteral("fastDrawSelectionBox"), [&](QWidget *dialog) {
        record(dialog, "row 1 on");
        // All rows are ticked here, so the header click clears both. The next click, from a
        // cleared header, ticks both again.
        QTest::mouseClick(dialog->findChild<FDS_ListHeader *>(), Qt::LeftButton);
    });
    driver.then(QStringLiteral("fastDrawSelectionBox"), [&](QWidget *dialog) {
        record(dialog, "header");
        QTest::mouseClick(dialog->findChild<FDS_ListHeader *>(), Qt::LeftButton);
    });
    driver.then(QStringLiteral("fastDrawSelectionBox"), [&](QWidget *dialog) {
        record(dialog, "header again");
        clickRow(dialog, 0);
    });
    driver.then(QStringLiteral("fastDrawSelectionBox"), [&](QWidget *dialog) {
        record(dialog, "row 0 off");
        DialogDriver::pressButton(dialog, QStringLiteral("更多"));
    });
    // Starts with one entry, so the empty list checked below shows that exec cleared it. Row 1 is
    // still ticked when "更多" is pressed, yet no curve is handed over.
    QList<drawInfo> requests{drawInfo{}};
    EXPECT_EQ(fastDrawSelectionBox::exec(nullptr, variables, requests), fastDrawSelectionBox::MoreSettings);
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_TRUE(requests.isEmpty());
    // The header is ticked only while both rows are: unticking either one clears it, and ticking
    // the missing row brings it back without a click on the header.
    EXPECT_EQ(steps, QStringList({"opened: xx header x", "row 1 off: x- header -", "row 1 on: xx header x",
                                  "header: -- header -", "header again: xx header x", "row 0 off: -x header -"}));
}

TEST(FastDrawSelectionBox, AnEmptyMapOrCancelGivesNoCurves)
{
    KitEnvironment environment;
    // Both buttons leave the list of curves empty, but the results differ: confirming still
    // reports Draw, so a caller has to cope with Draw and nothing to draw.
    for (const QString &button : {QStringLiteral("确定"), QStringLiteral("取消")}) {
        // Starts false, so the true expected below can only have been read from the dialog.
        bool header = false;
        DialogDriver driver;
        driver.then(QStringLiteral("fastDrawSelectionBox"), [&](QWidget *dialog) {
            header = headerChecked(dialog);
            DialogDriver::pressButton(dialog, button);
        });
        QList<drawInfo> requests{drawInfo{}};
        EXPECT_EQ(fastDrawSelectionBox::exec(nullptr, {}, requests),
                  button == QStringLiteral("确定") ? fastDrawSelectionBox::Draw : fastDrawSelectionBox::Cancelled);
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_TRUE(requests.isEmpty());
        EXPECT_TRUE(header) << "an empty list counts as all checked";
    }
}

#include "curveselection.moc"
