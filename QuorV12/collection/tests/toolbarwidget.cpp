// The collection bar: the number of points each choice stands for, the
// interval lists that follow the limit and the mode, and the buttons'
// enabled looks.
#include "toolbarwidget.h"

#include "dialogdriver.h"
#include "kitenvironment.h"

#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The kit is declared before the bar, so it is built first and destroyed last.
class ToolBar : public ::testing::Test
{
protected:
    // Combo boxes and radio buttons are found by their position among the bar's children, so a new
    // one placed ahead of them shifts these indexes and the tests drive the wrong control.
    QComboBox *limits() { return bar.findChildren<QComboBox *>().at(1); }
    QComboBox *intervals() { return bar.findChildren<QComboBox *>().at(0); }
    QRadioButton *radio(int i) { return bar.findChildren<QRadioButton *>().at(i); }
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on with the
    // old choice.
    void choose(QComboBox *combo, const QString &text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        DialogDriver::deliverPosted(); // the limit reaches the bar queued
    }

    KitEnvironment kit;
    toolBarWidget bar;
};

TEST_F(ToolBar, StartsAtTwoMinutesEvery200ms)
{
    EXPECT_EQ(limits()->currentText(), QStringLiteral("2min"));
    EXPECT_EQ(bar.currentFrequency().text, QStringLiteral("200ms"));
    EXPECT_EQ(bar.currentFrequency().frequency, 200.0);
    // 2 min is 120 000 ms, and one point every 200 ms makes 600.
    EXPECT_EQ(bar.collectLimit(), 600);
    QString limit, interval;
    bar.conditionTexts(limit, interval);
    EXPECT_EQ(limit, QStringLiteral("2min"));
    EXPECT_EQ(interval, QStringLiteral("200ms"));
}

TEST_F(ToolBar, LimitInPoints)
{
    // With durations the expected count is limit divided by interval, for example 2 592 000 000 /
    // 300 000 = 8640. With points the limit itself is the count, whatever the interval.
    struct Case {
        bool points;
        const char *limit;
        const char *interval;
        qint64 expected;
    } cases[] = {
        {false, "2min", "200ms", 600},
        {false, "不限", "5min", 8640}, // 2 592 000 000 ms: 64 bits
        {true, "100", "1s", 100},
        {true, "100", "100ms", 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit);
        // The cases share one bar. The mode is set and delivered first because it refills the
        // limits that choose() searches.
        radio(c.points ? 1 : 0)->setChecked(true);
        DialogDriver::deliverPosted();
        // The limit goes before the interval, since a new limit replaces the interval list and its
        // selection.
        choose(limits(), QString::fromUtf8(c.limit));
        choose(intervals(), QString::fromUtf8(c.interval));
        EXPECT_EQ(bar.collectLimit(), c.expected);
    }
}

TEST_F(ToolBar, ANewLimitOffersItsIntervalsWithTheMiddleOneChosen)
{
    choose(limits(), QStringLiteral("5min"));
    const int count = intervals()->count();
    ASSERT_GT(count, 1);
    // Integer division: both 4 and 5 entries select index 2.
    EXPECT_EQ(intervals()->currentIndex(), count / 2);
    EXPECT_EQ(intervals()->currentData().value<frequenceStrcut>().text, intervals()->currentText());
}

TEST_F(ToolBar, ALimitWithoutIntervalsGivesNoPointsAndAnEmptyRecord)
{
    limits()->addItem(QStringLiteral("7ms"), QVariant::fromValue<qint64>(7));
    choose(limits(), QStringLiteral("7ms"));
    EXPECT_EQ(intervals()->count(), 0);
    EXPECT_EQ(bar.currentFrequency().frequency, 0.0);
    EXPECT_TRUE(bar.currentFrequency().text.isEmpty());
    EXPECT_EQ(bar.collectLimit(), 0);
}

TEST_F(ToolBar, PointsModeShowsCountsInLocaleDigits)
{
    const QLocale before;
    // The default locale is process-wide. It is put back as soon as the labels are built, so later
    // tests do not see German grouping such as "1.000".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    radio(1)->setChecked(true);
    DialogDriver::deliverPosted();
    QLocale::setDefault(before);
    EXPECT_EQ(limits()->currentIndex(), 0);
    EXPECT_EQ(limits()->currentText(), QStringLiteral("10"));
    EXPECT_GE(limits()->findText(QStringLiteral("1.000")), 0);
    EXPECT_EQ(limits()->itemData(limits()->findText(QStringLiteral("1.000"))).toLongLong(), 1000);
    EXPECT_EQ(intervals()->currentIndex(), intervals()->count() / 2);
    EXPECT_EQ(bar.collectLimit(), 10);

    radio(0)->setChecked(true); // and back: durations again
    DialogDriver::deliverPosted();
    // Switching back does not bring back the "2min" of the start.
    EXPECT_EQ(limits()->currentText(), QStringLiteral("1s"));
}

TEST_F(ToolBar, ButtonStatesSwapTheirLooks)
{
    EXPECT_TRUE(bar.startButton->isEnabled());
    EXPECT_FALSE(bar.stopButton->isEnabled());
    bar.setStartEnabled(false);
    bar.setStopEnabled(true);
    bar.setSingleEnabled(false);
    EXPECT_FALSE(bar.startButton->isEnabled());
    EXPECT_TRUE(bar.stopButton->isEnabled());
    EXPECT_FALSE(bar.singleButton->isEnabled());
}

} // namespace
