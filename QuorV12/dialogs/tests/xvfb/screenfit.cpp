// Windows shown maximized on the screen through showMaximizedOnScreen, on a
// virtual X screen with a window manager (the test's registration gives the
// screen: a classroom laptop's 1366 x 768 and a projector's 1280 x 720):
// whatever minimum size a window asks for (the whole work area, as the
// experiment windows do on a small screen, one taller than the screen, the
// main window's 1000 x 700, none), once framed its frame with its title bar
// (and so its close button) lies in the screen's work area; a window with the
// experiment windows' minimum also when it is hidden and maximized again.
#include "dialogs/screenfit.h"

#include "testing/layoutchecks.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct askedMinimum
{
    const char *name;
    QSize minimum;   // invalid: the work area's size
    bool shownAgain; // hidden and maximized again, as an experiment's introduction page (with the kit's minimum)
};

const askedMinimum kMinimums[] = {
    {"TheWorkArea", QSize(), true},
    {"TallerThanTheScreen", QSize(1024, 768), true},
    {"TheMainWindows", QSize(1000, 700), false},
    {"None", QSize(0, 0), false},
};

void PrintTo(const askedMinimum &asked, std::ostream *out)
{
    *out << asked.name;
}

class ScreenFit : public ::testing::TestWithParam<askedMinimum>
{
};

TEST_P(ScreenFit, TheFramedWindowLiesInTheWorkArea)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize minimum = GetParam().minimum.isValid() ? GetParam().minimum : area.size();
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("screen fit"));
    window->setMinimumSize(minimum);
    showMaximizedOnScreen(window.get());
    ASSERT_TRUE(framedAndStill(window.get(), 10000));
    QStringList faults = frameOutside(window.get(), area);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    if (!GetParam().shownAgain)
        return;
    window->hide();
    showMaximizedOnScreen(window.get());
    ASSERT_TRUE(framedAndStill(window.get(), 10000));
    faults = frameOutside(window.get(), area);
    EXPECT_TRUE(faults.isEmpty()) << "shown again:\n" << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Minimums, ScreenFit, ::testing::ValuesIn(kMinimums),
                         [](const ::testing::TestParamInfo<askedMinimum> &info) { return info.param.name; });

} // namespace
