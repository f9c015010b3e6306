// A large monitor, the primary, beside a classroom's 4:3 projector on an
// extended desktop (the test's registration gives them), with a window
// manager. The chart dialogs and the message box take their size from the
// screen of the window they are opened over: opened over a window on the
// projector, each lies whole in the projector's work area, centred over the
// window, however large the primary is.
#include "charts/drawselectionbox.h"
#include "charts/fastdrawselectionbox.h"
#include "charts/grapheditbox.h"
#include "charts/plotrangsetbox.h"
#include "charts/plotselectbox.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/screenfit.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/layoutgeometry.h"
#include "testing/placementchecks.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int kSettleMs = 10000;

std::string lines(const QStringList &faults)
{
    return faults.join(QLatin1Char('\n')).toStdString();
}

struct openedDialog
{
    const char *name;
    // The dialog opened over `window`, not yet shown.
    std::function<std::unique_ptr<QWidget>(QWidget *window)> open;
};

// A notice long enough to need more lines than the box's designed height:
// the box grows, within the work area it opens on.
QString longNotice()
{
    QStringList paragraphs;
    for (int i = 1; i <= 60; ++i)
        paragraphs << QStringLiteral("第%1行：传感器已断开，请检查连接后重新开始采集。").arg(i);
    return paragraphs.join(QLatin1Char('\n'));
}

const openedDialog kDialogs[] = {
    {"TheCurveEditor", [](QWidget *window) -> std::unique_ptr<QWidget> { return std::make_unique<graphEditBox>(window); }},
    {"TheQuickAdd", [](QWidget *window) -> std::unique_ptr<QWidget> { return std::make_unique<fastDrawSelectionBox>(window); }},
    {"TheCurveChoice", [](QWidget *window) -> std::unique_ptr<QWidget> { return std::make_unique<drawSelectionBox>(window); }},
    {"TheRange", [](QWidget *window) -> std::unique_ptr<QWidget> { return std::make_unique<plotRangSetBox>(window); }},
    {"ThePlotChoice", [](QWidget *window) -> std::unique_ptr<QWidget> { return std::make_unique<PlotSelectBox>(window); }},
    {"TheLongNotice",
     [](QWidget *window) -> std::unique_ptr<QWidget> {
         MyMessageBox::exec(window, QStringLiteral("提示"), longNotice(), 0, 2, QSize(600, 300), false);
         return std::unique_ptr<QWidget>(DialogDriver::findVisible(QStringLiteral("MyMessageBox")));
     }},
};

void PrintTo(const openedDialog &dialog, std::ostream *out)
{
    *out << dialog.name;
}

class DialogOnTheProjector : public ::testing::TestWithParam<openedDialog>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the X screen is not split into two monitors";
        projector = monitorBesidePrimary();
        ASSERT_LT(projector->availableGeometry().width(), QGuiApplication::primaryScreen()->availableGeometry().width());
        window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("the window on the projector"));
        window->setMinimumSize(800, 600);
        window->move(projector->availableGeometry().topLeft());
        showMaximizedOnScreen(window.get());
        ASSERT_TRUE(framedAndStill(window.get(), kSettleMs));
        ASSERT_EQ(QGuiApplication::screenAt(window->frameGeometry().center()), projector);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    KitEnvironment environment;
    QScreen *projector = nullptr;
    std::unique_ptr<QWidget> window;
};

TEST_P(DialogOnTheProjector, LiesWholeInItsWorkAreaOverItsWindow)
{
    std::unique_ptr<QWidget> dialog = GetParam().open(window.get());
    ASSERT_TRUE(dialog);
    dialog->show();
    ASSERT_TRUE(framedAndStill(dialog.get(), kSettleMs));
    const QRect area = projector->availableGeometry();
    EXPECT_TRUE(frameOutside(dialog.get(), area).isEmpty())
        << dialog->width() << " x " << dialog->height() << " on the projector's " << area.width() << " x "
        << area.height() << ":\n"
        << lines(frameOutside(dialog.get(), area));
    EXPECT_TRUE(dialogNotOverItsWindow(dialog.get(), window.get()).isEmpty())
        << lines(dialogNotOverItsWindow(dialog.get(), window.get()));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogOnTheProjector, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<openedDialog> &info) { return info.param.name; });

} // namespace
