// The painted slider of the motor-trailer panels: its value, its signals,
// the mouse, and how it looks with and without its pictures.

#include "dialogs/customslider.h"

#include <QPixmapCache>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The kit's pictures gone for a moment, as for a slider made before they exist.
static void withoutKitPictures(const std::function<void()> &make)
{
    Q_CLEANUP_RESOURCE(dialogs_busy_animation);
    QPixmapCache::clear();
    make();
    Q_INIT_RESOURCE(dialogs_busy_animation);
}

namespace {

class PaintedSlider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        slider.resize(288, 58);
        slider.show();
    }
    // What the slider emitted since the last call, in order.
    QStringList emitted()
    {
        return std::exchange(events, {});
    }
    void press(int x, Qt::MouseButton button = Qt::LeftButton) { QTest::mousePress(&slider, button, {}, {x, 50}); }
    void move(int x) { QTest::mouseMove(&slider, {x, 50}); }
    void release(int x, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseRelease(&slider, button, {}, {x, 50}); }
    // The x of a value's position on the track.
    int xOf(int value) const { return slider.margin() + int(value * 13.5); }

    CustomSlider slider;
    QStringList events;
    QMetaObject::Connection c1 = QObject::connect(&slider, &CustomSlider::valueChanged,
                                                  [this](int v) { events << QString::number(v); });
    QMetaObject::Connection c2 = QObject::connect(&slider, &CustomSlider::sliderPressed, [this] { events << "pressed"; });
    QMetaObject::Connection c3 = QObject::connect(&slider, &CustomSlider::sliderReleased,
                                                  [this] { events << "released"; });
};

TEST_F(PaintedSlider, ValuesStayWithinZeroToTwentyAndOnlyChangesAreEmitted)
{
    EXPECT_EQ(slider.value(), 0);
    struct Step {
        int set;
        bool notify;
        int stored;
        QStringList emitted;
    };
    const Step steps[] = {
        {25, true, 20, {"20"}}, {20, true, 20, {}},   {-3, true, 0, {"0"}},
        {7, false, 7, {}},      {7, true, 7, {}},     {8, true, 8, {"8"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.set);
        slider.setValue(step.set, step.notify);
        EXPECT_EQ(slider.value(), step.stored);
        EXPECT_EQ(emitted(), step.emitted);
    }
}

TEST_F(PaintedSlider, TheHandleRestsOnTheBottomEdgeOverItsValue)
{
    // 288 × 58: a 19-pixel handle, a margin of 9, 270 usable pixels.
    EXPECT_EQ(slider.margin(), 9);
    EXPECT_EQ(slider.handleRect(), QRect(0, 39, 19, 19));
    slider.setValue(20, false);
    EXPECT_EQ(slider.handleRect(), QRect(270, 39, 19, 19));
    slider.setValue(10, false);
    EXPECT_EQ(slider.handleRect().center().x(), 9 + 135);
}

TEST_F(PaintedSlider, TheMouseDragsAndJumps)
{
    press(slider.handleRect().center().x()); // on the handle: only the press
    EXPECT_EQ(emitted(), QStringList{"pressed"});
    move(xOf(12) + 6);
    move(xOf(12) + 12); // between two values: the lower one, once
    release(xOf(12) + 12);
    EXPECT_EQ(emitted(), (QStringList{"12", "released"}));
    move(xOf(3)); // no button held: nothing
    EXPECT_EQ(slider.value(), 12);

    press(xOf(5) + 1); // beside the handle: it jumps there first
    release(xOf(5) + 1);
    EXPECT_EQ(emitted(), (QStringList{"5", "pressed", "released"}));
    press(2); // left of the margin
    release(2);
    press(slider.width() - slider.margin()); // at the right end
    release(slider.width() - slider.margin());
    EXPECT_EQ(emitted(), (QStringList{"0", "pressed", "released", "20", "pressed", "released"}));

    press(xOf(3), Qt::RightButton); // other buttons do nothing
    release(xOf(3), Qt::RightButton);
    EXPECT_TRUE(emitted().isEmpty());
}

TEST_F(PaintedSlider, ATooNarrowTrackGivesZero)
{
    slider.setMinimumSize(0, 0);
    slider.resize(30, 58); // the margin is 9: 12 usable pixels at most
    slider.setValue(10, false);
    slider.resize(18, 58);
    QTest::mousePress(&slider, Qt::LeftButton, {}, {17, 10}); // above the handle
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, {17, 10});
    EXPECT_EQ(slider.value(), 0);
}

TEST(PaintedSliderPictures, WithoutPicturesTheTrackIsGreyAndTheHandleABlueBar)
{
    CustomSlider drawn;
    drawn.resize(288, 58);
    const QImage shot = drawn.grab().toImage();
    // The track, a light wedge, and the handle's blue centre.
    EXPECT_GT(shot.pixelColor(270, 45).lightness(), 200);
    const QColor centre = shot.pixelColor(drawn.handleRect().center());
    EXPECT_LT(std::abs(centre.red() - 0x3C) + std::abs(centre.green() - 0x96) + std::abs(centre.blue() - 0xCF), 30);

    // Without the pictures: a grey background and a blue bar.
    std::unique_ptr<CustomSlider> made;
    withoutKitPictures([&] { made = std::make_unique<CustomSlider>(); });
    CustomSlider &bare = *made;
    bare.resize(288, 58);
    bare.show();
    EXPECT_EQ(bare.handleRect(), QRect(-14, 0, 29, 58));
    bare.setValue(10, false);
    EXPECT_EQ(bare.handleRect(), QRect(130, 0, 29, 58));
    const QImage plain = bare.grab().toImage();
    EXPECT_EQ(plain.pixelColor(20, 10), QColor(Qt::gray));
    EXPECT_EQ(plain.pixelColor(144, 30), QColor(Qt::blue));
}

} // namespace
