// A large monitor, the primary, beside a classroom's 4:3 projector on an
// extended desktop (the test's registration gives them), with a window
// manager. The chart dialogs and the message box take their size from the
// screen of the window they are opened over: opened over a window on the
// projector, each lies whole in the projector's work area, centred over the
// window, however large the primary is. Opened through their exec from a
// page of that window, they go over it whichever window is the active one.
#include "charts/curvedataviewbox.h"
#include "charts/drawselectionbox.h"
#include "charts/fastdrawselectionbox.h"
#include "charts/grapheditbox.h"
#include "charts/highspeedcollectionchannelselect.h"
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
#include <QTimer>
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

// A window maximized on the projector, the active one.
template <typename Param>
class OnTheProjector : public ::testing::TestWithParam<Param>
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

using DialogOnTheProjector = OnTheProjector<openedDialog>;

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

// A dialog a page opens through its static exec, modal until it is closed.
struct execDialog
{
    const char *name;
    std::function<void(QWidget *page)> exec;
};

const execDialog kExecs[] = {
    {"TheRange",
     [](QWidget *page) {
         QList<QPair<double, double>> ranges;
         plotRangSetBox::exec(ranges, page);
     }},
    {"TheCurvesPoints", [](QWidget *page) { curveDataViewBox::exec(QStringLiteral("温度"), {{0, 20}, {1, 21}}, page); }},
    {"ThePlotChoice", [](QWidget *page) { PlotSelectBox::exec(page, 1); }},
    {"TheQuickAdd",
     [](QWidget *page) {
         QList<drawInfo> requests;
         fastDrawSelectionBox::exec(page, {}, requests);
     }},
    {"TheHighSpeedChannels",
     [](QWidget *page) {
         std::vector<int> channels;
         highSpeedCollectionChannelSelect::exec(page, {}, 1, channels);
     }},
};

void PrintTo(const execDialog &dialog, std::ostream *out)
{
    *out << dialog.name;
}

using ExecOverItsPage = OnTheProjector<execDialog>;

// Another window, on the primary, is the active one when the page opens its
// dialog (the pupil's click reaches the page before the window manager
// moves the activation, or a second program's window holds it).
TEST_P(ExecOverItsPage, OpensOverThePagesWindowWhicheverWindowIsActive)
{
    QWidget page(window.get());
    page.setGeometry(40, 40, 200, 100);
    page.show();
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window on the primary"));
    other.resize(400, 300);
    other.move(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(100, 100));
    other.show();
    ASSERT_TRUE(framedAndStill(&other, kSettleMs));
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    const QRect area = projector->availableGeometry();
    QStringList faults;
    bool shown = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        watch.stop();
        shown = true;
        if (!framedAndStill(dialog, kSettleMs))
            faults << QStringLiteral("the dialog never held still");
        faults << frameOutside(dialog, area) << dialogNotOverItsWindow(dialog, window.get());
        QTest::keyClick(dialog, Qt::Key_Escape);
        if (dialog->isVisible())
            dialog->close();
    });
    watch.start();
    GetParam().exec(&page);
    EXPECT_TRUE(shown) << "no dialog was shown";
    EXPECT_TRUE(faults.isEmpty()) << lines(faults);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ExecOverItsPage, ::testing::ValuesIn(kExecs),
                         [](const ::testing::TestParamInfo<execDialog> &info) { return info.param.name; });

} // namespace
