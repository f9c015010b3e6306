// The picture buttons' state machine (the image shown through enter, leave,
// press and release, and while disabled) and the tool tips of table cells.
#include "experiments/senior/buttonstatemachine.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStateMachine>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

namespace {

// Each call makes a new pixmap and so an icon with its own cache key; the tests tell the images
// apart by that key and not by their pixels.
QIcon filled(Qt::GlobalColor colour)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

class PictureButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        button.setIcon(rest);
        button.show();
        installButtonStateMachine(&owner, &button, rest, hover, pressed);
        // A QStateMachine enters its first state from the event loop and not within start(), so
        // the posted events are delivered before a test looks at the button.
        DialogDriver::deliverPosted();
    }
    void send(QEvent::Type type)
    {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
            // The last button argument is the state after the event: the left button is down after
            // a press and no button is down after a release.
            QMouseEvent event(type, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&button, &event);
        } else {
            QEvent event(type);
            QCoreApplication::sendEvent(&button, &event);
        }
        // The machine makes its transitions from queued events, so the new image is there only
        // after they are delivered.
        DialogDriver::deliverPosted();
    }
    // Copies of an icon share its cache key, so the button's copy compares equal to the member it
    // came from.
    qint64 shown() const { return button.icon().cacheKey(); }
    QStateMachine *machine() const { return button.property("machine").value<QStateMachine *>(); }

    // Members are built in this order and destroyed in reverse, so the environment is there before
    // the button and outlasts it.
    KitEnvironment kit;
    QObject owner;
    QToolButton button;
    const QIcon rest = filled(Qt::red);
    const QIcon hover = filled(Qt::green);
    const QIcon pressed = filled(Qt::blue);
};

TEST_F(PictureButton, EnterLeavePressAndReleaseSwapTheImages)
{
    ASSERT_NE(machine(), nullptr);
    EXPECT_EQ(machine()->parent(), &owner);
    EXPECT_EQ(shown(), rest.cacheKey());
    const struct
    {
        QEvent::Type event;
        const QIcon &image;
    } steps[] = {
        {QEvent::Enter, hover},
        {QEvent::Leave, rest},
        {QEvent::Enter, hover},
        {QEvent::MouseButtonPress, pressed},
        {QEvent::Leave, pressed}, // dragged off while pressed
        {QEvent::MouseButtonRelease, hover},
        {QEvent::Leave, rest},
    };
    // Each step starts in the state the one before it left, so the order matters. Leaving while
    // pressed keeps the pressed image, and the release then shows hover although the pointer is
    // outside; only the next leave brings back rest.
    for (const auto &step : steps) {
        SCOPED_TRACE(int(step.event));
        send(step.event);
        EXPECT_EQ(shown(), step.image.cacheKey());
    }
}

TEST_F(PictureButton, DisablingKeepsTheImageAndEnablingShowsRest)
{
    send(QEvent::Enter);
    // Disabling stops the machine but sets no image, so hover stays. Enabling starts the machine
    // anew, and it begins at rest whatever was shown before.
    setMachineButtonEnabled(&button, false);
    DialogDriver::deliverPosted();
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(machine()->isRunning());
    EXPECT_EQ(shown(), hover.cacheKey());
    setMachineButtonEnabled(&button, true);
    DialogDriver::deliverPosted();
    EXPECT_TRUE(machine()->isRunning());
    EXPECT_EQ(shown(), rest.cacheKey());

    // A repeated enable, and a start of a running machine, keep its state.
    send(QEvent::Enter);
    setMachineButtonEnabled(&button, true);
    setMachineButtonRunning(&button, true);
    DialogDriver::deliverPosted();
    EXPECT_EQ(shown(), hover.cacheKey());

    // Held still, the machine leaves an image the window sets alone.
    setMachineButtonRunning(&button, false);
    const QIcon own = filled(Qt::yellow);
    button.setIcon(own);
    send(QEvent::Leave);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(shown(), own.cacheKey());
    // A restart enters the first state again, whose image replaces the one the window had set.
    setMachineButtonRunning(&button, true);
    DialogDriver::deliverPosted();
    EXPECT_EQ(shown(), rest.cacheKey());
}

// Both functions must cope with a button that carries no machine: enabling still switches the
// button itself, and the call for running has nothing to start.
TEST(PictureButtons, AButtonWithoutAMachineIsStillSwitched)
{
    KitEnvironment kit;
    QToolButton button;
    setMachineButtonEnabled(&button, false);
    EXPECT_FALSE(button.isEnabled());
    setMachineButtonRunning(&button, true);
    setMachineButtonEnabled(&button, true);
    EXPECT_TRUE(button.isEnabled());
}

TEST(PictureButtons, TableCellsWithTextShowItAsToolTip)
{
    KitEnvironment kit;
    QTableWidget table(1, 2);
    // A font unlike the usual tool tip font, so that one handed on from the table would be noticed
    // below.
    table.setFont(QFont(QStringLiteral("Sans"), 17));
    table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("12.5")));
    table.show();
    QObject owner;
    const QFont before = QToolTip::font();
    installTableHoverTooltip(&owner, &table);
    // Qt emits entered() on plain mouse moves only while mouse tracking is on.
    EXPECT_TRUE(table.hasMouseTracking());
    // The tool tip is shared by the whole application, so one left over is hidden before
    // visibility is checked.
    QToolTip::hideText();
    emit table.entered(table.model()->index(0, 1)); // an empty cell
    EXPECT_FALSE(QToolTip::isVisible());
    emit table.entered(table.model()->index(0, 0));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("12.5"));
    EXPECT_EQ(QToolTip::font(), before);
    QToolTip::hideText();
}

} // namespace
