// The first-start guide: page order, the 2-second timer, the switch buttons
// and the enter button on the last image.
#include "shell/carouselimagewindow.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh guide with four images, already started. No event loop runs between the
// steps unless a test asks for it, so the timer cannot move the show unexpectedly.
class GuideTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 4; ++i)
            guide.addImage(QStringLiteral(":/new/prefix1/guide%1").arg(i), QStringLiteral("text %1").arg(i));
        guide.startCarousel();
    }

    // The switch buttons are the checkable ones, which leaves out the enter button. They come in
    // child order, so a position in this list serves as the image number.
    QList<QPushButton *> switchButtons()
    {
        QList<QPushButton *> buttons;
        for (QPushButton *b : guide.findChildren<QPushButton *>()) {
            if (b->isCheckable())
                buttons.append(b);
        }
        return buttons;
    }
    int checkedButton()
    {
        const QList<QPushButton *> buttons = switchButtons();
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i)->isChecked())
                return i;
        }
        return -1;
    }
    QTimer *timer() { return guide.findChild<QTimer *>(QStringLiteral("changeTimer")); }
    QPushButton *enterButton() { return guide.findChild<QPushButton *>(QStringLiteral("enterButton")); }
    // Calls the timer's slot by name, directly and without waiting. A renamed slot would not fail
    // here but only in the checks that follow.
    void advance() { QMetaObject::invokeMethod(&guide, "onImageChangeTimeout"); }
    void clickSwitch(int id)
    {
        switchButtons().at(id)->click();
        QCoreApplication::processEvents(); // the group's clicks arrive queued
    }
    // Grabbing draws the guide at once, so the enter button is looked at after a completed paint.
    void paint() { guide.grab(); }

    CarouselImageWindow guide;
};

TEST_F(GuideTest, ShowAdvancesThroughTheFourImagesAndStopsOnTheLast)
{
    // The test's 800 x 600 screen cannot hold the pictures' 1024 x 768.
    EXPECT_EQ(guide.size(), QSize(800, 600));
    ASSERT_EQ(switchButtons().size(), 4);
    EXPECT_EQ(checkedButton(), 0);
    ASSERT_TRUE(timer());
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 2000);

    for (int expected = 1; expected <= 3; ++expected) {
        paint();
        // isHidden reads the button's own flag; isVisible would also depend on the guide being on
        // screen.
        EXPECT_TRUE(enterButton()->isHidden()) << "before image " << expected;
        advance();
        EXPECT_EQ(checkedButton(), expected);
        // Reaching index 3, the last image, stops the timer; there is no wrap to the first.
        EXPECT_EQ(timer()->isActive(), expected < 3);
    }
    paint();
    EXPECT_FALSE(enterButton()->isHidden());
    EXPECT_EQ(enterButton()->geometry(), QRect(633, 26, 109, 30));
}

TEST_F(GuideTest, TheTimerMovesTheShowOnEveryTwoSeconds)
{
    // The 3 seconds leave slack for the first tick at 2 seconds and end before a second one at 4.
    EXPECT_TRUE(QTest::qWaitFor([this] { return checkedButton() == 1; }, 3000));
}

TEST_F(GuideTest, SwitchButtonsJumpAndTheLastOneStopsTheShow)
{
    advance();
    advance();
    ASSERT_EQ(checkedButton(), 2);
    clickSwitch(0);
    EXPECT_EQ(checkedButton(), 0);
    EXPECT_TRUE(timer()->isActive());
    // remainingTime is -1 for a stopped timer; 500 ms are allowed for a slow run.
    EXPECT_EQ(timer()->remainingTime() > 1500, true) << "restarted at 2000 ms";
    paint();
    EXPECT_TRUE(enterButton()->isHidden());

    clickSwitch(3);
    EXPECT_FALSE(timer()->isActive());
    paint();
    EXPECT_FALSE(enterButton()->isHidden());

    QSignalSpy entered(&guide, &CarouselImageWindow::enterSignals);
    enterButton()->click();
    // wait counts only signals that arrive after it starts, so enterSignals must come through the
    // event loop and not during click().
    EXPECT_TRUE(entered.wait(1000));
}

} // namespace
