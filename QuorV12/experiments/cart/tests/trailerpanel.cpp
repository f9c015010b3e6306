// The motor-trailer panel: what its start emits after the pupil's choices
// and after a reported configuration, and its sizes.

#include "experiments/cart/cartpicture.h"
#include "experiments/cart/trailerwidget.h"

#include "dialogs/customslider.h"
#include "testing/manualclock.h"
#include "testing/qtprinters.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QToolButton *button(TrailerWidget &panel, const char *name)
{
    // findChild gives null for a name no tool button has, and the callers use the result at once,
    // so the names passed must match the panel's object names.
    return panel.findChild<QToolButton *>(name);
}

CustomSlider *slider(TrailerWidget &panel)
{
    return panel.findChild<CustomSlider *>("speedSlider");
}

// Starts and returns what the panel emitted.
QList<int> start(TrailerWidget &panel)
{
    // The spy must exist before the click, since it keeps only what is emitted after it is made.
    QSignalSpy emitted(&panel, &TrailerWidget::trailerConfiguration);
    button(panel, "startButton")->click();
    // No emission, or more than one, gives an empty list, which equals no expected triple, so the
    // caller's comparison fails.
    if (emitted.size() != 1)
        return {};
    // In the signal's order: speed, gear, direction (0 forward, 1 backward).
    return {emitted[0][0].toInt(), emitted[0][1].toInt(), emitted[0][2].toInt()};
}

// Drags the slider's handle with the mouse to the value.
void drag(TrailerWidget &panel, int value)
{
    // Shown first, because the positions below are computed from the slider's laid-out width.
    panel.show();
    CustomSlider *s = slider(panel);
    const int y = s->height() - 2;
    const double perValue = (s->width() - 2 * s->margin()) / 20.0;
    // Aims at the middle of the value's step, so that rounding does not land on a neighbour: at 10
    // pixels a step, 12 lies 120 + 5 = 125 pixels right of the margin.
    const QPoint target(s->margin() + int(value * perValue + perValue / 2), y);
    QTest::mousePress(s, Qt::LeftButton, {}, QPoint(s->handleRect().center().x(), y));
    QTest::mouseMove(s, target);
    QTest::mouseRelease(s, Qt::LeftButton, {}, target);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(s->value(), value);
}

class TrailerPanel : public ::testing::Test
{
protected:
    QToolButton *button(const char *name) { return ::button(panel, name); }
    QList<int> start() { return ::start(panel); }

    // Declared before the panel, so it exists before the panel is built and until after the panel
    // is destroyed.
    ManualClock clock;
    TrailerWidget panel;
};

TEST_F(TrailerPanel, StartEmitsThePupilsChoice)
{
    struct Case {
        const char *what;
        std::function<void(TrailerWidget &)> choose;
        QList<int> emitted;
    };
    // Speed and gear exclude each other and the later choice wins: gear 2 after a drag to 12 emits
    // speed 0, a drag to 7 after gear 2 emits gear 0. In a report the gear wins, so 5, 1, 1 comes
    // out as 0, 1, 1.
    const Case cases[] = {
        {"nothing touched", [](TrailerWidget &) {}, {0, 0, 0}},
        {"12 cm/s forward", [](TrailerWidget &p) { drag(p, 12); ::button(p, "forwardButton")->click(); }, {12, 0, 0}},
        {"12 cm/s backward", [](TrailerWidget &p) { drag(p, 12); ::button(p, "backwardButton")->click(); },
         {12, 0, 1}},
        {"gear 2 with the slider at 12", [](TrailerWidget &p) { drag(p, 12); ::button(p, "gear2Button")->click(); },
         {0, 2, 0}},
        {"the slider after gear 2", [](TrailerWidget &p) { ::button(p, "gear2Button")->click(); drag(p, 7); },
         {7, 0, 0}},
        {"the reported 5, 1, 1", [](TrailerWidget &p) { p.setTrailerState(5, 1, 1); }, {0, 1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new panel for each case, so that no choice carries over from the one before.
        TrailerWidget fresh;
        c.choose(fresh);
        EXPECT_EQ(::start(fresh), c.emitted);
        EXPECT_FALSE(fresh.isVisible());
    }
}

TEST_F(TrailerPanel, AReportedConfigurationShowsWithoutBeingEmitted)
{
    // Listens from before the first report, so an emission by one of the setTrailerState calls
    // below would be counted.
    QSignalSpy emitted(&panel, &TrailerWidget::trailerConfiguration);
    panel.setTrailerState(0, 0, 0); // the slider holds 0 already: only the direction changes
    EXPECT_EQ(pictureOf(button("speedIndicator")), ":/new/movira/trailer_v_highlight");
    EXPECT_FALSE(button("speedIndicator")->property("enable").toBool());
    EXPECT_EQ(pictureOf(button("forwardButton")), ":/new/movira/trailer_front_highlight");
    EXPECT_EQ(pictureOf(button("backwardButton")), ":/new/movira/trailer_back_normal");

    panel.setTrailerState(25, 3, 2); // out of range: the slider stops at 20, the rest is ignored
    EXPECT_EQ(slider(panel)->value(), 20);
    EXPECT_TRUE(button("speedIndicator")->property("enable").toBool());
    // Still lit from the first report, as direction 2 changed nothing.
    EXPECT_EQ(pictureOf(button("forwardButton")), ":/new/movira/trailer_front_highlight");

    panel.setTrailerState(20, 2, 1);
    EXPECT_EQ(pictureOf(button("gear1Button")), ":/new/movira/trailer_gear1_highlight");
    EXPECT_EQ(pictureOf(button("gear2Button")), ":/new/movira/trailer_gear2_normal");
    EXPECT_EQ(pictureOf(button("accelerationIndicator")), ":/new/movira/trailer_a_highlight");
    // Counted before start(), whose click emits on this same panel.
    EXPECT_EQ(emitted.count(), 0);
    // The slider stands at 20, yet speed 0 is emitted because a gear is set.
    EXPECT_EQ(start(), (QList<int>{0, 2, 1}));
}

TEST_F(TrailerPanel, CloseHidesAndKeepsTheChoice)
{
    drag(panel, 9);
    // Closing only hides the panel: the 9 must still come out when it is shown again and started.
    button("closeButton")->click();
    EXPECT_FALSE(panel.isVisible());
    panel.show();
    EXPECT_EQ(start(), (QList<int>{9, 0, 0}));
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(TrailerPanel, SizesFollowThePanelsHeight)
{
    EXPECT_TRUE(panel.isWindow());
    EXPECT_TRUE(panel.windowFlags() & Qt::FramelessWindowHint);
    struct Case {
        QSize panel;
        QSize slider, indicator, gear, direction, start;
    };
    // The second panel is twice the first, but the indicator goes from 27 to 55, so expected sizes
    // cannot be had by doubling the smaller ones.
    const Case cases[] = {
        {{560, 321}, {288, 58}, {27, 27}, {144, 48}, {51, 39}, {57, 57}},
        {{1120, 642}, {576, 116}, {55, 55}, {288, 96}, {90, 78}, {114, 114}},
    };
    for (const Case &c : cases) {
        panel.resize(c.panel);
        panel.show();
        // Lets the panel's timed work after the resize and show run before the sizes are read.
        clock.advance(50);
        EXPECT_EQ(slider(panel)->size(), c.slider);
        EXPECT_EQ(button("speedIndicator")->iconSize(), c.indicator);
        EXPECT_EQ(button("gear2Button")->iconSize(), c.gear);
        EXPECT_EQ(button("backwardButton")->iconSize(), c.direction);
        EXPECT_EQ(button("startButton")->iconSize(), c.start);
        panel.hide();
    }
}

} // namespace
