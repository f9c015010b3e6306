// The first-start guide on an extended desktop of two monitors of different
// sizes (the test's registrations give them: a laptop, the primary, beside
// a projector; or the projector as the primary), with a window manager. The
// guide opens as the program's first start shows it, before the main window:
// centred on the primary monitor, whole inside its work area, not across
// both monitors, its pictures and texts drawn in the room it has.
#include "shell/carouselimagewindow.h"

#include "testing/layoutgeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

constexpr int kSettleMs = 10000;

TEST(GuideOnTwoMonitors, OpensCentredAndWholeOnThePrimaryMonitor)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the X screen is not split into two monitors";
    QScreen *primary = QGuiApplication::primaryScreen();
    const QRect area = primary->availableGeometry();

    CarouselImageWindow guide;
    fillStartGuide(guide);
    guide.startCarousel();
    guide.show();
    ASSERT_TRUE(framedAndStill(&guide, kSettleMs));

    const QRect placed = guide.windowHandle()->frameGeometry();
    const auto at = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    EXPECT_TRUE(area.contains(placed)) << "the guide at " << at(placed) << " leaves the primary's work area "
                                       << at(area);
    for (const QPoint corner : {placed.topLeft(), placed.topRight(), placed.bottomLeft(), placed.bottomRight()})
        EXPECT_EQ(QGuiApplication::screenAt(corner), primary)
            << "a corner of the guide at " << at(placed) << " lies on another monitor";
    EXPECT_LE((placed.center() - area.center()).manhattanLength(), 2)
        << "the guide at " << at(placed) << " is not centred on the work area " << at(area);
    // As the program's guide is drawn: in the proportions of its pictures.
    EXPECT_EQ(guide.width() * 3, guide.height() * 4) << guide.width() << " x " << guide.height();
}

} // namespace
