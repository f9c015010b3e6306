// A classroom laptop beside a projector on an extended desktop: two monitors
// of one X screen (the test's registration gives them, the laptop's the
// primary), with a window manager. A window shown maximized through the kit
// keeps the monitor the user puts it on (restored and moved there, then
// maximized, or shown again) and fits that monitor's work area; a window or
// a dialog opened over it opens on that monitor, a dialog centred over it.
#include "dialogs/basewindow.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/ptforpx.h"
#include "dialogs/screenfit.h"

#include "testing/dialogdriver.h"
#include "testing/layoutchecks.h"
#include "testing/placementchecks.h"

#include "testing/WaitUntil.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kSettleMs = 10000;

std::string lines(const QStringList &faults)
{
    return faults.join(QLatin1Char('\n')).toStdString();
}

// The monitor under the centre of the window's frame.
QScreen *screenUnder(const QWidget *window)
{
    return QGuiApplication::screenAt(window->windowHandle()->frameGeometry().center());
}

class TwoMonitors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the X screen is not split into two monitors";
        other = monitorBesidePrimary();
    }

    QScreen *other = nullptr;
};

struct askedMinimum
{
    const char *name;
    QSize minimum; // invalid: the primary's work area, as the experiment windows ask
    bool fixed;    // held at its shown size, as the experiment windows are a moment after they open
};

const askedMinimum kMinimums[] = {
    {"TheExperimentWindows", QSize(), true},
    {"TheMainWindows", QSize(1000, 700), false},
    {"None", QSize(0, 0), false},
};

void PrintTo(const askedMinimum &asked, std::ostream *out)
{
    *out << asked.name;
}

class WindowOnTwoMonitors : public TwoMonitors, public ::testing::WithParamInterface<askedMinimum>
{
};

// Shown maximized on the laptop, restored and moved to the projector, the
// window stays there, no larger than the projector's work area (its frame's
// border may lie beyond it until maximized: the window manager tells the
// restored frame after the move); maximized
// again it fills the projector's work area, and so when it is shown again;
// a window opened over it opens there too.
TEST_P(WindowOnTwoMonitors, KeepsTheMonitorTheUserPutsItOn)
{
    const QRect laptop = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect projector = other->availableGeometry();
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("two monitors"));
    window->setMinimumSize(GetParam().minimum.isValid() ? GetParam().minimum : laptop.size());
    showMaximizedOnScreen(window.get());
    ASSERT_TRUE(framedAndStill(window.get(), kSettleMs));
    if (GetParam().fixed)
        window->setFixedSize(window->size());
    EXPECT_EQ(screenUnder(window.get()), QGuiApplication::primaryScreen());

    window->showNormal();
    ASSERT_TRUE(framedAndStill(window.get(), kSettleMs));
    window->move(projector.topLeft() + QPoint(10, 10));
    ASSERT_TRUE(waitUntil([&] { return screenUnder(window.get()) == other; }, kSettleMs))
        << "never moved to the projector";
    ASSERT_TRUE(framedAndStill(window.get(), kSettleMs));
    EXPECT_EQ(screenUnder(window.get()), other) << "put back at " << window->x() << "," << window->y();
    EXPECT_TRUE(window->width() <= projector.width() && window->height() <= projector.height())
        << window->width() << " x " << window->height() << " on the projector's " << projector.width() << " x "
        << projector.height();

    window->showMaximized();
    ASSERT_TRUE(framedAndStill(window.get(), kSettleMs));
    EXPECT_EQ(screenUnder(window.get()), other) << "maximized again";
    EXPECT_TRUE(frameOutside(window.get(), projector).isEmpty()) << lines(frameOutside(window.get(), projector));

    window->hide();
    showMaximizedOnScreen(window.get());
    ASSERT_TRUE(framedAndStill(window.get(), kSettleMs));
    EXPECT_EQ(screenUnder(window.get()), other) << "shown again";
    EXPECT_TRUE(frameOutside(window.get(), projector).isEmpty()) << lines(frameOutside(window.get(), projector));

    auto opened = std::make_unique<QWidget>();
    opened->setWindowTitle(QStringLiteral("opened over it"));
    showMaximizedOnScreen(opened.get(), window.get());
    ASSERT_TRUE(framedAndStill(opened.get(), kSettleMs));
    EXPECT_EQ(screenUnder(opened.get()), other) << "a window opened over it";
    EXPECT_TRUE(frameOutside(opened.get(), projector).isEmpty()) << lines(frameOutside(opened.get(), projector));
}

INSTANTIATE_TEST_SUITE_P(Minimums, WindowOnTwoMonitors, ::testing::ValuesIn(kMinimums),
                         [](const ::testing::TestParamInfo<askedMinimum> &info) { return info.param.name; });

// The dialogs of the kit opened from a window on the projector: a dialog
// with the window as its parent, one without a parent while the window is
// the active one, the message box given its window, one placed by its
// opener, Qt's message box and input dialog opened without a parent, and a
// framed window shown within the work area: each opens on the projector,
// centred over the window.
TEST_F(TwoMonitors, ADialogOpensCentredOverItsWindow)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("the window on the projector"));
    window->setMinimumSize(800, 600);
    window->move(other->availableGeometry().topLeft());
    showMaximizedOnScreen(window.get());
    ASSERT_TRUE(framedAndStill(window.get(), kSettleMs));
    ASSERT_EQ(screenUnder(window.get()), other);

    const auto activate = [&] {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    };
    const auto expectOver = [&](QWidget *dialog, const char *name) {
        ASSERT_TRUE(framedAndStill(dialog, kSettleMs))
            << name << " exposed " << (dialog->windowHandle() && dialog->windowHandle()->isExposed()) << " at "
            << dialog->x() << "," << dialog->y() << " " << dialog->width() << " x " << dialog->height();
        const QStringList faults = dialogNotOverItsWindow(dialog, window.get());
        EXPECT_TRUE(faults.isEmpty()) << name << ":\n" << lines(faults);
        dialog->close();
    };
    {
        ASSERT_TRUE(activate());
        BaseWindow child(window.get());
        child.setWindowFlags(child.windowFlags() | Qt::Window);
        child.resize(400, 300);
        child.show();
        expectOver(&child, "a child dialog");
    }
    {
        ASSERT_TRUE(activate());
        BaseWindow alone;
        alone.resize(400, 300);
        alone.show();
        expectOver(&alone, "a dialog without a parent");
    }
    ASSERT_TRUE(activate());
    PtForPx scaling(qApp); // the message box takes its size from the screen's, as the program's start gives it
    MyMessageBox::exec(window.get(), QStringLiteral("提示"), QStringLiteral("a notice"), 0, 0, QSize(600, 300), false);
    QWidget *box = DialogDriver::findVisible(QStringLiteral("MyMessageBox"));
    ASSERT_TRUE(box);
    expectOver(box, "the message box");
    placeParentlessDialogs(qApp);
    {
        ASSERT_TRUE(activate());
        QMessageBox notice(QMessageBox::Warning, QStringLiteral("警告"), QStringLiteral("a notice of Qt's"), QMessageBox::Ok);
        notice.show();
        expectOver(&notice, "Qt's message box without a parent");
    }
    {
        ASSERT_TRUE(activate());
        QInputDialog unit(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint);
        unit.setLabelText(QStringLiteral("unit"));
        unit.show();
        expectOver(&unit, "Qt's input dialog without a parent");
    }
    {
        QWidget placed;
        placed.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        placed.resize(500, 400);
        placeOverWindow(&placed, window.get());
        placed.show();
        expectOver(&placed, "a window placed over its opener");
    }
    {
        QWidget within;
        within.setWindowTitle(QStringLiteral("within the work area"));
        showWithinWorkArea(&within, QSize(600, 400), window.get());
        ASSERT_TRUE(framedAndStill(&within, kSettleMs));
        EXPECT_EQ(screenUnder(&within), other) << "a window shown within the work area";
    }
}

} // namespace
