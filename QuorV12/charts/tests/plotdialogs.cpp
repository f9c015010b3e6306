// The curve data view, the plot range dialog and the plot layout dialog,
// answered through their static runs.
#include "charts/curvedataviewbox.h"
#include "charts/plotrangsetbox.h"
#include "charts/plotselectbox.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include "TypedTexts.h"
#include "shell/base/typednumbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

using Ranges = QList<QPair<double, double>>;

// The range dialog's hints: no range, and one the axes cannot show, with
// its limits in the program's locale.
const QString kNoRange = QStringLiteral("请正确输入范围");
// A function rather than a constant like kNoRange, so the numbers are written when a test asks for
// them, after its environment is set up, and not during static initialization.
QString beyondAxes()
{
    return QStringLiteral("坐标轴只能显示%1到%2之间、宽度大于%3的范围")
        .arg(typedNumberText(-5e249), typedNumberText(5e249), typedNumberText(1e-280));
}

// Types into the four range fields in the order x min, x max, y min, y max.
void typeRanges(QWidget *dialog, const QStringList &texts)
{
    // The fields are told apart only by their place in this list, which follows the order of the
    // dialog's children. A change in that order would send the texts to the wrong bounds.
    const auto fields = dialog->findChildren<QLineEdit *>();
    for (int i = 0; i < fields.size() && i < texts.size(); ++i) {
        // keyClicks adds to what a field holds, so any text already there has to go first. An
        // empty entry in `texts` therefore leaves the field empty.
        fields[i]->clear();
        QTest::keyClicks(fields[i], texts[i]);
    }
}

QStringList fieldTexts(QWidget *dialog)
{
    QStringList texts;
    for (const QLineEdit *field : dialog->findChildren<QLineEdit *>())
        texts << field->text();
    return texts;
}

} // namespace

TEST(CurveDataViewBox, ListsThePointsInKeyOrderNumberedFromZero)
{
    KitEnvironment environment;
    // German writes a decimal comma, so "0,500000" shows that the table follows the default locale
    // and prints six decimals.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The second map is written with 2.5 before 0.5, but QMap keeps its keys sorted, so 0.5 is row
    // 0. The empty map must give the header and no rows.
    for (const QMap<double, double> &data : {QMap<double, double>{}, QMap<double, double>{{2.5, -1.0}, {0.5, 3.25}}}) {
        QStringList rows;
        QStringList header;
        QString title;
        QPointer<QWidget> shown;
        DialogDriver driver;
        driver.then(QStringLiteral("curveDataViewBox"), [&](QWidget *dialog) {
            shown = dialog;
            title = dialog->findChild<QLabel *>()->text();
            auto *table = dialog->findChild<QTableWidget *>();
            for (int column = 0; column < table->columnCount(); ++column)
                header << table->horizontalHeaderItem(column)->text();
            // The cells are copied while the dialog is open; it is destroyed by the time exec
            // returns, which the check on `shown` confirms.
            for (int row = 0; row < table->rowCount(); ++row) {
                rows << QStringLiteral("%1|%2|%3")
                            .arg(table->item(row, 0)->text(), table->item(row, 1)->text(), table->item(row, 2)->text());
            }
            DialogDriver::pressButton(dialog, QStringLiteral("closeButton"));
        });
        // The result is 1 although the dialog is dismissed with its close button.
        EXPECT_EQ(curveDataViewBox::exec(QStringLiteral("温度"), data), 1);
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(title, QStringLiteral("温度"));
        EXPECT_EQ(header, QStringList({"序号", "x轴", "y轴"}));
        if (data.isEmpty())
            EXPECT_TRUE(rows.isEmpty());
        else
            EXPECT_EQ(rows, QStringList({"0|0,500000|3,250000", "1|2,500000|-1,000000"}));
        EXPECT_TRUE(shown.isNull());
    }
    // The default locale belongs to the whole process, so leaving the German one would change how
    // later tests read and write numbers.
    QLocale::setDefault(QLocale::system());
}

TEST(PlotRangSetBox, ConfirmsOnlyARealRangeAndAlwaysAppendsBothPairs)
{
    KitEnvironment environment;
    // A refused row holds the numbers as read, since they are appended whatever the outcome. A
    // field that is empty or has only a sign reads as 0, so "0" and "" give {0, 0}. In the last
    // row, 4e249 is within the 5e249 limit and the y width of 2e-3 is far over 1e-280, so the
    // range is confirmed.
    const struct
    {
        const char *what;
        QStringList typed;
        QString press;   // after the OK that may be refused
        QString hint;    // OK kept the dialog open with it; empty: confirmed
        bool result;
        Ranges appended;
    } cases[] = {
        {"a valid range", {"0", "10", "-5", "5.5"}, {}, {}, true, {{0, 10}, {-5, 5.5}}},
        {"equal x bounds", {"3", "3", "0", "1"}, "取消", kNoRange, false, {{3, 3}, {0, 1}}},
        {"reversed y bounds", {"0", "1", "2", "1"}, "closeButton", kNoRange, false, {{0, 1}, {2, 1}}},
        {"an empty field", {"0", "", "0", "1"}, "取消", kNoRange, false, {{0, 0}, {0, 1}}},
        {"a sign alone", {"-", "1", "0", "1"}, "取消", kNoRange, false, {{0, 1}, {0, 1}}},
        // Ranges the axes cannot show, which they would ignore without a word.
        {"an x bound too large", {"-10", "1e308", "0", "1"}, "取消", beyondAxes(), false, {{-10, 1e308}, {0, 1}}},
        {"a y bound too small", {"0", "1", "-1e300", "0"}, "取消", beyondAxes(), false, {{0, 1}, {-1e300, 0}}},
        {"an x range too wide", {"-6e249", "6e249", "0", "1"}, "取消", beyondAxes(), false, {{-6e249, 6e249}, {0, 1}}},
        {"a y range too narrow", {"0", "1", "0", "1e-290"}, "取消", beyondAxes(), false, {{0, 1}, {0, 1e-290}}},
        {"the widest range shown", {"-4e249", "4e249", "-1e-3", "1e-3"}, {}, {}, true, {{-4e249, 4e249}, {-1e-3, 1e-3}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bool stayedOpen = false;
        QString hint;
        QPointer<QWidget> shown;
        DialogDriver driver;
        // OK is pressed in the first step for every row; whether that ends the dialog is what the
        // row tests.
        driver.then(QStringLiteral("plotRangSetBox"), [&](QWidget *dialog) {
            shown = dialog;
            typeRanges(dialog, c.typed);
            DialogDriver::pressButton(dialog, QStringLiteral("确定"));
        });
        // The second step is added only where a refusal is expected, because a confirmed dialog is
        // closed by then and would never reach it. It also gives the refused dialog the button
        // that ends exec.
        if (!c.hint.isEmpty()) {
            driver.then(QStringLiteral("plotRangSetBox"), [&](QWidget *dialog) {
                stayedOpen = true;
                // The hint is a tool tip, which goes away by itself, so it is read before the next
                // button is pressed.
                hint = QToolTip::isVisible() ? QToolTip::text() : QString();
                DialogDriver::pressButton(dialog, c.press);
            });
        }
        // The pair {7, 8} must still come first afterwards: exec appends to the caller's list and
        // does not clear it, even when the dialog is cancelled.
        Ranges ranges{{7, 8}};
        EXPECT_EQ(plotRangSetBox::exec(ranges), c.result);
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(stayedOpen, !c.hint.isEmpty());
        EXPECT_EQ(hint, c.hint);
        EXPECT_EQ(ranges, (Ranges{{7, 8}} + c.appended));
        EXPECT_TRUE(shown.isNull());
    }
}

TEST(PlotRangSetBox, ATypedBoundIsTakenAsTypedOrRefused)
{
    // Each text typed key by key as the x maximum over an x minimum of -10
    // and confirmed with Return, which leaves it as typed: the range set is
    // the number typed, or the dialog refuses it, as no number or as a
    // bound beyond what the axes show (1e308).
    KitEnvironment environment;
    typedTexts::forEachTypedText([&](const QString &typed, std::optional<double> read) {
        // The cut at 1e249 separates ordinary numbers from 1e308 and lies below the real limit of
        // 5e249. A typed text worth between the two, or not above the minimum of -10, would need
        // another condition here.
        const bool taken = read && *read < 1e249;
        QStringList shownTexts;
        QString hint;
        DialogDriver driver;
        driver.then(QStringLiteral("plotRangSetBox"), [&](QWidget *dialog) {
            typeRanges(dialog, {"-10", typed, "0", "1"});
            // Field 1 is the x maximum. Return must neither close the dialog nor rewrite the text,
            // since the same step goes on to read the fields and press OK.
            QTest::keyClick(dialog->findChildren<QLineEdit *>().at(1), Qt::Key_Return);
            shownTexts = fieldTexts(dialog);
            DialogDriver::pressButton(dialog, QStringLiteral("确定"));
        });
        if (!taken) {
            driver.then(QStringLiteral("plotRangSetBox"), [&](QWidget *dialog) {
                hint = QToolTip::isVisible() ? QToolTip::text() : QString();
                DialogDriver::pressButton(dialog, QStringLiteral("取消"));
            });
        }
        Ranges ranges;
        EXPECT_EQ(plotRangSetBox::exec(ranges), taken);
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(shownTexts, QStringList({"-10", typed, "0", "1"}));
        // A text that is no number is appended as 0, so the pair is then {-10, 0}. That looks like
        // a proper range, but the dialog must still refuse it.
        EXPECT_EQ(ranges, (Ranges{{-10, read.value_or(0)}, {0, 1}}));
        // A number that is not taken is one beyond the axes; no number at all gets the plain hint.
        EXPECT_EQ(hint, taken ? QString() : read ? beyondAxes() : kNoRange);
    });
}

TEST(PlotSelectBox, GivesTheChosenPositionsAndKeepsTheOnlyChosenOne)
{
    KitEnvironment environment;
    // Both positions start chosen and a click toggles one, except that the last chosen one stays.
    // With 右侧, 左侧, 左侧 the first click leaves {0} and the other two change nothing. With 上层 twice,
    // 0 goes and comes back, and the result is in position order, {0, 1}.
    const struct
    {
        int mode;
        QStringList clicks;
        QString finish;
        QList<int> result;
    } cases[] = {
        {1, {}, "确定", {0, 1}},
        {1, {"左侧"}, "确定", {1}},
        {1, {"左侧", "右侧"}, "确定", {1}}, // the only chosen one stays chosen
        {1, {"右侧", "左侧", "左侧"}, "确定", {0}},
        {0, {"下层"}, "确定", {0}},
        {2, {"上层", "上层"}, "确定", {0, 1}},
        {1, {"左侧"}, "取消", {}},
        {0, {}, "closeButton", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("mode %1, %2, %3").arg(c.mode).arg(c.clicks.join(',')).arg(c.finish).toStdString());
        QPointer<QWidget> shown;
        DialogDriver driver;
        // Each click is a step of its own, followed by one that notes the dialog and presses the
        // finishing button. Cancelling or closing gives an empty list, which OK cannot give, as
        // one position always stays chosen.
        for (const QString &click : c.clicks)
            driver.press(QStringLiteral("PlotSelectBox"), click);
        driver.then(QStringLiteral("PlotSelectBox"), [&](QWidget *dialog) {
            shown = dialog;
            DialogDriver::pressButton(dialog, c.finish);
        });
        EXPECT_EQ(PlotSelectBox::exec(nullptr, c.mode), c.result);
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_TRUE(shown.isNull());
    }
}

TEST(PlotSelectBox, APressOnAChoicesIconActsAsAClickOnIt)
{
    KitEnvironment environment;
    DialogDriver driver;
    driver
        .then(QStringLiteral("PlotSelectBox"),
              [](QWidget *dialog) {
                  for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                      if (button->text() == QStringLiteral("右侧")) {
                          // The button carries its icon label in a dynamic property as a QObject
                          // pointer, so the cast yields null if the property is unset or holds
                          // something else.
                          auto *icon = qobject_cast<QLabel *>(button->property("IconLabel").value<QObject *>());
                          // This ends only the lambda, not the test; the step that presses OK is
                          // still registered and can close the dialog.
                          ASSERT_NE(icon, nullptr);
                          // Only a press is sent, with no release, so the icon has to act on the
                          // press itself.
                          QTest::mousePress(icon, Qt::LeftButton);
                      }
                  }
              })
        .press(QStringLiteral("PlotSelectBox"), QStringLiteral("确定"));
    // Both positions were chosen, so a press that counts as one click on 右侧 takes 1 away and
    // leaves 0.
    EXPECT_EQ(PlotSelectBox::exec(nullptr, 1), QList<int>{0});
    EXPECT_TRUE(driver.finished()) << driver.report();
}
