// The senior window base: the status icon through a sequence of logger
// reports, the title-bar icon sizes, the title fonts, the action-button
// looks, the background property, closing, the information button and the
// screenshot button.
#include "support/seniorfixture.h"

#include "experiments/kit/experimentwindows.h"
#include "experiments/senior/exp1002.h"
#include "experiments/senior/seniorsecondaryexp.h"
#include "experiments/senior/seniorsecondaryexpmanagement.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/storagefolders.h"

#include "testing/qtprinters.h"
#include "testing/screenshotchecks.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolTip>

#include <memory>

namespace {

using SeniorBase = SeniorFixture;

// The base with its title bar in reach.
class Frame : public seniorSecondaryExp
{
public:
    // The frame has no parent and takes its title and font from the id alone, which lets the tests
    // try ids without building the real experiment windows.
    explicit Frame(int id) : seniorSecondaryExp(nullptr, id) {}
    QLabel *title() const { return titleLabel; }
};

// QIcon has no comparison of its own, so icons are drawn at 32 pixels and compared as images.
// picture() uses the same size, without which equal icons would differ.
QImage iconOf(const QToolButton *button)
{
    return button->icon().pixmap(32).toImage();
}

QImage picture(const char *name)
{
    return QIcon(QStringLiteral(":/new/ProprietaryExp/") + QLatin1String(name)).pixmap(32).toImage();
}

TEST_F(SeniorBase, TheStatusIconIsLinkedWhileAnyLoggerIsConnected)
{
    // A missing resource would give a null image, and two null images are equal. These two checks
    // make sure that later comparisons tell the two pictures apart.
    ASSERT_FALSE(picture("SeniorMiddlePhysicsBle").isNull());
    ASSERT_NE(picture("SeniorMiddlePhysicsBle"), picture("SeniorMiddlePhysicsBleHL"));
    Frame window(1005);
    EXPECT_EQ(iconOf(window.connectionButton()), picture("SeniorMiddlePhysicsBle"));
    EXPECT_EQ(window.connectionButton()->accessibleName(), QStringLiteral("数据采集器未连接"));
    struct Step
    {
        const char *mac;
        int state;
        bool linked;
    };
    // The steps build on each other. AA goes to 0 while BB is still at 2, so the icon stays
    // linked; BB going to 3 leaves no logger at 2 and the link is gone. CC at 1 does not count
    // yet, and at 2 it does. The window therefore has to remember the state of each logger and not
    // just the last report.
    const Step steps[] = {
        {"AA", 2, true}, {"BB", 2, true}, {"AA", 0, true}, {"BB", 3, false}, {"CC", 1, false}, {"CC", 2, true},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(s.mac)).arg(s.state).toStdString());
        window.updateDataLoggerStatus(logger(s.mac, CONNECTTYPE_USB, s.state, 41));
        EXPECT_EQ(iconOf(window.connectionButton()), picture(s.linked ? "SeniorMiddlePhysicsBleHL" : "SeniorMiddlePhysicsBle"));
        EXPECT_EQ(window.connectionButton()->accessibleName(),
                  s.linked ? QStringLiteral("数据采集器已连接") : QStringLiteral("数据采集器未连接"));
    }

    // A window opened while a logger is connected shows it at once, and
    // follows the facade's reports.
    connectLogger("AA", 41);
    // Built after the logger is connected, so no report is due to reach it: it has to ask for the
    // present state while it is being constructed.
    Exp1002 freeFall;
    EXPECT_EQ(iconOf(freeFall.connectionButton()), picture("SeniorMiddlePhysicsBleHL"));
    EXPECT_EQ(freeFall.connectionButton()->accessibleName(), QStringLiteral("数据采集器已连接"));
    reportStatus(logger("AA", CONNECTTYPE_USB, 0, 41));
    EXPECT_EQ(iconOf(freeFall.connectionButton()), picture("SeniorMiddlePhysicsBle"));
    EXPECT_EQ(freeFall.connectionButton()->accessibleName(), QStringLiteral("数据采集器未连接"));
}

TEST_F(SeniorBase, TitleBarIconsAreThreeSeventhsOfItsHeight)
{
    Frame window(1005);
    window.show();
    // The height is divided before it is multiplied: 100 / 7 * 3 = 42, 13 / 7 * 3 = 3 and 6 / 7 *
    // 3 = 0. Multiplying first would give 5 for a height of 13.
    for (const auto &[barHeight, side] : {std::pair{100, 42}, {13, 3}, {6, 0}}) {
        SCOPED_TRACE(barHeight);
        window.title()->setFixedHeight(barHeight);
        window.resize(1024, 768 + barHeight); // a resize of its own for each height
        DialogDriver::deliverPosted();
        // Makes sure the layout gave the bar the height asked for; otherwise the icon sizes below
        // would be judged against a wrong one.
        ASSERT_EQ(window.title()->height(), barHeight);
        for (QToolButton *button : {window.closeButton(), window.informationButton(), window.screenshotToolButton(),
                                    window.connectionButton()})
            EXPECT_EQ(button->iconSize(), QSize(side, side));
    }
}

TEST_F(SeniorBase, TitlesAreLargestInChineseAndTheLongestSmallest)
{
    struct Case
    {
        int id;
        const char *language;
        int points;
    };
    // 35007 gets the smaller 20 points in English but the usual 42 in Chinese, and its neighbour
    // 35008 gets 30 in Russian. The size thus depends on both the id and the language.
    for (const Case &c : {Case{1005, "zh", 42}, Case{1005, "en", 30}, Case{35007, "en", 20}, Case{35007, "zh", 42},
                          Case{35008, "ru", 30}}) {
        SCOPED_TRACE(c.id);
        // The language is saved before the window is built, because the font is read straight
        // after construction.
        setSavedLanguage(QLatin1String(c.language));
        Frame window(c.id);
        EXPECT_EQ(window.title()->font().pointSize(), c.points) << c.language;
        EXPECT_EQ(window.title()->text(), experimentTitles().value(c.id));
    }
    // An id without an entry in the catalogue leaves the title empty.
    Frame untitled(77);
    EXPECT_TRUE(untitled.title()->text().isEmpty());
}

// The grey look has to follow the button's enabled state and not just the last call of
// setButtonState(), so the button is also switched with setEnabled() directly.
TEST_F(SeniorBase, ActionButtonsAndTheBackground)
{
    Frame window(1005);
    QToolButton button;
    button.resize(80, 40);
    const QColor turquoise(0x39, 0xC5, 0xCD), grey(0xb7, 0xb8, 0xb5);
    window.setButtonState(&button, true);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(mostShownColour(&button), turquoise);
    window.setButtonState(&button, false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(mostShownColour(&button), grey);
    // Disabled in another way, it looks disabled too.
    window.setButtonState(&button, true);
    button.setEnabled(false);
    EXPECT_EQ(mostShownColour(&button), grey);
    button.setEnabled(true);
    EXPECT_EQ(mostShownColour(&button), turquoise);
    // A null button has to be accepted; the call passes by returning.
    window.setButtonState(nullptr, true);

    EXPECT_FALSE(window.backGroundPixMap().isNull());
    QSignalSpy changed(&window, &seniorSecondaryExp::backGroundPixMapChanged);
    const QPixmap same = window.backGroundPixMap();
    // The same picture is set twice, once through the property system and once through the setter,
    // and each gives a signal. The setter does not compare the new picture with the old one.
    window.setProperty("backGroundPixMap", same);
    window.setBackGroundPixMap(same);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(window.property("backGroundPixMap").value<QPixmap>().size(), same.size());
}

TEST_F(SeniorBase, ClosingHidesTheWindowAndSaysSoOnce)
{
    // The window is owned by the pointer and must outlive its own closing.
    auto window = std::make_unique<Frame>(1005);
    QSignalSpy closed(window.get(), &seniorSecondaryExp::closeSignals);
    window->show();
    click(window->closeButton());
    // Carries out pending deletions before the window is touched again, so a window that deleted
    // itself on closing would be caught here.
    deliverDeletions();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(SeniorBase, TheInformationButtonShowsTheIntroductionPageInItsPlace)
{
    Frame window(1005);
    window.show();
    // The launcher is a shared instance this test does not own; the guarded pointer turns null if
    // it is destroyed.
    QPointer<seniorSecondaryExpManagement> launcher = seniorSecondaryExpManagement::getInstance();
    click(window.informationButton());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(launcher->isVisible());
    // Maximized with the kit's minimum (less the frame where it would leave
    // the work area), its size fixed 100 ms later.
    const QSize frame = launcher->frameGeometry().size() - launcher->size();
    EXPECT_EQ(launcher->minimumSize(),
              experimentMinimumSize().boundedTo(launcher->screen()->availableGeometry().size() - frame));
    // Moves the fixture's time on by the delay, after which minimum and maximum both equal the
    // present size, so the window can no longer be resized.
    advance(100);
    EXPECT_EQ(launcher->minimumSize(), launcher->size());
    EXPECT_EQ(launcher->maximumSize(), launcher->size());
}

TEST_F(SeniorBase, ScreenshotsAreSavedAndSaidOnceAndAFailureIsShown)
{
    Frame window(1005);
    window.resize(400, 300);
    window.show();
    QSignalSpy saved(&window, &seniorSecondaryExp::screenCaptureFinish);
    // Two clicks with no advance of time between them, so both pictures want a name for the same
    // moment.
    click(window.screenshotToolButton());
    click(window.screenshotToolButton());
    advance(0);
    EXPECT_EQ(saved.count(), 2);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("截图保存成功"));
    const QStringList files = QDir(storedPicturesFolder()).entryList({"*.png"}, QDir::Files);
    ASSERT_EQ(files.size(), 2) << "a second picture in the same millisecond gets a name of its own";
    // The file holds device pixels: at a ratio of 2 a window of 400 by 300 gives a picture of 800
    // by 600.
    EXPECT_EQ(QImage(QDir(storedPicturesFolder()).filePath(files.first())).size(), window.size() * window.devicePixelRatio());

    // The pictures' folder cannot be made: nothing saved, nothing said.
    QDir(storedPicturesFolder()).removeRecursively();
    // A plain file now stands where the folder should be, so the folder cannot be created again.
    IsolatedFolders::writeFile(storedPicturesFolder(), "x");
    // The tip of the successful shots may still be up and must not be mistaken for the new one.
    QToolTip::hideText();
    click(window.screenshotToolButton());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("截图保存失败"));
    // The count is still that of the two earlier shots: a failure gives no finish signal.
    EXPECT_EQ(saved.count(), 2);
}

} // namespace
