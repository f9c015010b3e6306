// The collection bar: the number of points each choice stands for, the
// interval lists that follow the limit and the mode, choices that fit beside
// their arrows, and the buttons' enabled looks.
#include "collection/widgets/palybacktoolbarwidget.h"
#include "collection/widgets/toolbarwidget.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The accessors count on child order: the interval row enters the settings box's layout before the
// limit row, so combo 0 is the interval and combo 1 the limit, and radio 0 is time and radio 1
// points. Swapping the rows in the bar breaks these indexes. `kit` is declared before `bar`, so it
// is constructed first and destroyed last.
class ToolBar : public ::testing::Test
{
protected:
    QComboBox *limits() { return bar.findChildren<QComboBox *>().at(1); }
    QComboBox *intervals() { return bar.findChildren<QComboBox *>().at(0); }
    QRadioButton *radio(int i) { return bar.findChildren<QRadioButton *>().at(i); }
    // Picks an entry by its exact shown text. A failed ASSERT leaves this helper only, so the
    // calling test goes on with the old selection.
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

// Pins the constructor's own selection, which is not the middle interval a later change would
// pick. 2min is stored as 120000 ms, and 120000 / 200 gives the 600 points.
TEST_F(ToolBar, StartsAtTwoMinutesEvery200ms)
{
    EXPECT_EQ(limits()->currentText(), QStringLiteral("2min"));
    EXPECT_EQ(bar.currentFrequency().text, QStringLiteral("200ms"));
    EXPECT_EQ(bar.currentFrequency().frequency, 200.0);
    EXPECT_EQ(bar.collectLimit(), 600);
    QString limit, interval;
    bar.conditionTexts(limit, interval);
    EXPECT_EQ(limit, QStringLiteral("2min"));
    EXPECT_EQ(interval, QStringLiteral("200ms"));
}

// The cases run on one bar in turn, so each also covers the change from the case before. In time
// mode the limit is divided by the interval: 2592000000 / 300000 = 8640. In points mode the limit
// is the count itself, so 100 stays 100 at both 1s and 100ms.
TEST_F(ToolBar, LimitInPoints)
{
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
        radio(c.points ? 1 : 0)->setChecked(true);
        DialogDriver::deliverPosted();
        // The limit goes first: its queued change refills the interval list, which would throw
        // away an interval chosen earlier.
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
    // Integer division, so five entries would select index 2 and four entries index 2 as well.
    EXPECT_EQ(intervals()->currentIndex(), count / 2);
    // Each interval item carries its whole record as item data; the record must belong to the text
    // on show.
    EXPECT_EQ(intervals()->currentData().value<frequenceStrcut>().text, intervals()->currentText());
}

// The added key 7 has no entry in the time table, so the refill empties the interval list. The
// current data is then an invalid variant, which converts to a default record with frequency 0,
// and collectLimit() answers 0 instead of dividing.
TEST_F(ToolBar, ALimitWithoutIntervalsGivesNoPointsAndAnEmptyRecord)
{
    limits()->addItem(QStringLiteral("7ms"), QVariant::fromValue<qint64>(7));
    choose(limits(), QStringLiteral("7ms"));
    EXPECT_EQ(intervals()->count(), 0);
    EXPECT_EQ(bar.currentFrequency().frequency, 0.0);
    EXPECT_TRUE(bar.currentFrequency().text.isEmpty());
    EXPECT_EQ(bar.collectLimit(), 0);
}

// The bar formats counts with the default locale at the moment the mode changes, so German must be
// set before the toggle. The old default is put back once the texts exist, to keep it from
// reaching other tests.
TEST_F(ToolBar, PointsModeShowsCountsInLocaleDigits)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    radio(1)->setChecked(true);
    DialogDriver::deliverPosted();
    QLocale::setDefault(before);
    EXPECT_EQ(limits()->currentIndex(), 0);
    EXPECT_EQ(limits()->currentText(), QStringLiteral("10"));
    EXPECT_GE(limits()->findText(QStringLiteral("1.000")), 0);
    // Only the text is grouped: the item data keeps the plain number, so "1.000" still means 1000
    // and not 1.
    EXPECT_EQ(limits()->itemData(limits()->findText(QStringLiteral("1.000"))).toLongLong(), 1000);
    EXPECT_EQ(intervals()->currentIndex(), intervals()->count() / 2);
    EXPECT_EQ(bar.collectLimit(), 10);

    radio(0)->setChecked(true); // and back: durations again
    DialogDriver::deliverPosted();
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

namespace {

// Measures each entry, not just the selected one, against the style's own edit field, in both
// modes because each mode has its own lists. A long text would otherwise run under the arrow
// unnoticed.
TEST_F(ToolBar, EveryChoiceOfTheIntervalAndTheLimitFitsBesideItsArrow)
{
    bar.resize(760, 130); // the collection page's bar in a window of 1024 x 768
    bar.show();
    DialogDriver::deliverPosted();
    for (QComboBox *combo : {intervals(), limits()}) {
        for (int mode = 0; mode < 2; ++mode) {
            radio(mode)->click();
            DialogDriver::deliverPosted();
            // The style computes both rectangles from this option, which takes its geometry and
            // state from the live combo.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const QRect text =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            const QRect arrow =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
            // The width check below means something only if the edit field itself stops short of
            // the arrow.
            EXPECT_FALSE(text.intersects(arrow));
            for (int i = 0; i < combo->count(); ++i)
                EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)), text.width())
                    << combo->itemText(i).toStdString();
        }
    }
}

// The expected steps are 0.5, 0.75, 1, 1.5 and 2, starting from 1. The slots are called directly
// because click() does nothing on a disabled button, and the calls at both ends must be tried too.
// Eight calls give six signals: one is swallowed at 2 and one at 0.5.
TEST(PlaybackBar, SpeedSteps)
{
    KitEnvironment kit;
    palybackToolBarWidget bar;
    QSignalSpy speeds(&bar, &palybackToolBarWidget::speedChanged);
    auto *quicken = bar.findChild<QToolButton *>(QStringLiteral("quickenButton"));
    auto *decelerate = bar.findChild<QToolButton *>(QStringLiteral("decelerateButton"));
    ASSERT_TRUE(quicken && decelerate);
    bar.quickenButtonClicked();
    bar.quickenButtonClicked();
    EXPECT_FALSE(quicken->isEnabled());
    bar.quickenButtonClicked(); // nothing beyond 2x
    bar.decelerateButtonClicked();
    bar.decelerateButtonClicked();
    bar.decelerateButtonClicked();
    bar.decelerateButtonClicked();
    EXPECT_FALSE(decelerate->isEnabled());
    bar.decelerateButtonClicked(); // nothing below 0.5x
    QList<double> emitted;
    for (const QList<QVariant> &args : speeds)
        emitted << args.at(0).toDouble();
    EXPECT_EQ(emitted, (QList<double>{1.5, 2, 1.5, 1, 0.75, 0.5}));
    EXPECT_EQ(bar.findChild<QLabel *>(QStringLiteral("speedLabel"))->text(), QStringLiteral("0.5x"));
}

// A recorded points limit fills the limit list with that single entry. Switching to time must not
// refill the lists as the collection bar does, so the count stays 1 and the interval stays 1s.
TEST(PlaybackBar, ModeChangeKeepsTheRecordedSettings)
{
    KitEnvironment kit;
    palybackToolBarWidget bar;
    bar.setCollectModeText(2, QStringLiteral("100"), QStringLiteral("1s"));
    auto *points = bar.findChildren<QRadioButton *>().at(1);
    EXPECT_TRUE(points->isChecked());
    EXPECT_EQ(bar.findChildren<QComboBox *>().at(1)->currentText(), QStringLiteral("100"));
    bar.findChildren<QRadioButton *>().at(0)->setChecked(true);
    DialogDriver::deliverPosted();
    EXPECT_EQ(bar.findChildren<QComboBox *>().at(1)->count(), 1);
    EXPECT_EQ(bar.findChildren<QComboBox *>().at(0)->currentText(), QStringLiteral("1s"));
}

} // namespace

namespace {

// The buttons `bar` shows, by object name (sorted), each expected to carry a
// picture, and every picture the bar's style sheets name expected to load: a
// missing resource leaves a button blank.
QStringList expectPicturesShipped(toolBarWidget &bar)
{
    // The bar's constructor gives these three no object names, and the sorted list returned below
    // identifies buttons by name.
    bar.startButton->setObjectName(QStringLiteral("startButton"));
    bar.stopButton->setObjectName(QStringLiteral("stopButton"));
    bar.singleButton->setObjectName(QStringLiteral("singleButton"));
    QStringList shown;
    for (const QToolButton *button : bar.findChildren<QToolButton *>()) {
        // The bar is never shown here, so isVisible() would be false throughout. isVisibleTo()
        // asks whether a button would appear along with the bar, which leaves out those in the
        // hidden trigger box.
        if (!button->isVisibleTo(&bar))
            continue;
        shown << button->objectName();
        EXPECT_FALSE(button->icon().pixmap(QSize(48, 48)).isNull()) << button->objectName().toStdString();
    }
    shown.sort();

    static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    QStringList named;
    QList<QWidget *> widgets = bar.findChildren<QWidget *>();
    // findChildren() does not include the bar itself, whose own sheet may name pictures too.
    widgets << &bar;
    for (const QWidget *widget : widgets)
        for (const QRegularExpressionMatch &m : url.globalMatch(widget->styleSheet()))
            if (!named.contains(m.captured(1)))
                named << m.captured(1);
    // Proves that the search found something: with an empty list the loop below would pass without
    // checking a single picture.
    EXPECT_TRUE(named.contains(QStringLiteral(":/new/prefix1/checked2"))) << named.join(u' ').toStdString();
    for (const QString &picture : named)
        EXPECT_FALSE(QPixmap(picture).isNull()) << picture.toStdString();
    return shown;
}

// The collection bar is checked twice because the enabled and disabled looks are separate
// pictures. The set of visible buttons must stay the same in both states.
TEST(CollectionBars, ShowAPictureOnEveryButton)
{
    KitEnvironment kit;
    toolBarWidget collection;
    const QStringList collectButtons{QStringLiteral("singleButton"), QStringLiteral("startButton"),
                                     QStringLiteral("stopButton")};
    EXPECT_EQ(expectPicturesShipped(collection), collectButtons);
    // While collecting: start and single take their disabled looks, stop its enabled one.
    collection.setStartEnabled(false);
    collection.setStopEnabled(true);
    collection.setSingleEnabled(false);
    EXPECT_EQ(expectPicturesShipped(collection), collectButtons);

    palybackToolBarWidget playback;
    EXPECT_EQ(expectPicturesShipped(playback),
              (QStringList{QStringLiteral("decelerateButton"), QStringLiteral("quickenButton"),
                           QStringLiteral("startButton"), QStringLiteral("stopButton")}));
}

} // namespace
