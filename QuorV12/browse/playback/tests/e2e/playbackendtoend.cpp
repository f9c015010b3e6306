// The play-back of a real collection: loggersim on a pseudo-terminal behind
// the real logger link, the line-chart view collecting 200 points at 10 ms
// into a curve against time, its play-back button opening the play-back
// page, and the page replaying at 2x until its curve holds exactly the
// collected points. On a virtual X screen the playing page is photographed
// (the PNG at PLAYBACK_SHOT).
#include "browse/playback/playbackunitwidget.h"
#include "browse/playback/playbackwidget.h"
#include "collection/widgets/palybacktoolbarwidget.h"
#include "collection/widgets/toolbarwidget.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/sampledcurve.h"
#include "linechart/view/linetypeunitwidget.h"
#include "linechart/view/linetypewidget.h"

#include "LoggersimOnSerial.h"
#include "shell/base/sortedsensormap.h"
#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/screenshotchecks.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>

namespace {

// Copies the points of the chart's first curve, so the result stays as it is while the chart goes
// on changing. A chart without curves gives an empty list, which lets the test poll it.
QList<QPointF> pointsOf(const lineTypeChartWidget *chart)
{
    QList<QPointF> points;
    if (chart->curveKeys().isEmpty())
        return points;
    const auto kept = chart->curve(chart->curveKeys().first())->points();
    for (auto p = kept->constBegin(); p != kept->constEnd(); ++p)
        points << QPointF(p->key, p->value);
    return points;
}

class PlaybackEndToEnd : public LoggersimOnSerial
{
protected:
    // The order matters: the logger has to be connected and its variables known before the view
    // gets its sensor map and a variable can be picked.
    void SetUp() override
    {
        LoggersimOnSerial::SetUp();
        kit = std::make_unique<KitEnvironment>();
        qRegisterMetaType<drawStruct>("drawStruct");
        ASSERT_TRUE(openLoggersim({"--model", "41", "--sensors", "30", "--waveform", "sine", "--seed", "11"}));
        ASSERT_TRUE(awaitLoggerWithVariables(41, 1));
        PlaybackPageBase::setFactory([] { return new playbackWidget(); }); // as the main window does
        view = std::make_unique<lineTypeWidget>();
        view->resize(1280, 800);
        view->sensorSortMap(buildSortedSensorMap(facade->getCurrentAllvarNameInfo(), facade->getCurrentAllSensorInfo(),
                                                 {{QString::fromStdString(deviceMac), QColor(Qt::red)}}, Qt::gray));
        // The loop does not break, so the last variable of type 1 in map order is used.
        for (const auto &[name, info] : facade->getCurrentAllvarNameInfo())
            if (info.type == 1)
                variable = QString::fromStdString(name);
        ASSERT_FALSE(variable.isEmpty()) << "no sensor variable";
    }
    void TearDown() override
    {
        // The view goes first, while the environment and the logger link it was built on still
        // exist.
        view.reset();
        kit.reset();
        LoggersimOnSerial::TearDown();
    }
    // A failed ASSERT leaves this helper alone, not the calling test; the check of collectLimit in
    // the test catches a choice that did not take effect. Posted events are delivered so that
    // queued reactions finish before the next choice.
    void choose(QComboBox *combo, const QString &text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        DialogDriver::deliverPosted();
    }

    std::unique_ptr<KitEnvironment> kit;
    std::unique_ptr<lineTypeWidget> view;
    QString variable;
};

} // namespace

TEST_F(PlaybackEndToEnd, TwoHundredPointsPlayedAtTwiceTheSpeed)
{
    lineTypeUnitWidget *page = view->page(0);
    ASSERT_TRUE(page);
    drawInfo curve;
    curve.xVName = QStringLiteral("time");
    curve.yVName = variable;
    curve.isLine = true;
    curve.isShow = true;
    page->newlyIncreasedGraph(curve);
    ASSERT_EQ(page->charts().size(), 1);
    ASSERT_EQ(page->charts().first()->curveKeys().size(), 1) << variable.toStdString();

    // The bar's controls are picked by their order among its children, so rearranging the bar
    // affects these indexes.
    view->collectionBar()->findChildren<QRadioButton *>().at(1)->setChecked(true);
    DialogDriver::deliverPosted();
    choose(view->collectionBar()->findChildren<QComboBox *>().at(1), QStringLiteral("200"));
    choose(view->collectionBar()->findChildren<QComboBox *>().at(0), QStringLiteral("10ms"));
    ASSERT_EQ(view->collectionBar()->collectLimit(), 200);

    // The answer to the closing message is prepared before collecting starts, so it is ready
    // whenever the dialog appears.
    DialogDriver finished(30000);
    finished.press(QStringLiteral("lineChartMessage"), QStringLiteral("确定"));
    view->startButtonClicked();
    ASSERT_TRUE(waitUntil([&] { return finished.finished(); }, 30000)) << finished.report();
    // The start button becoming enabled again marks the end of collecting; the points are read
    // after that, as the reference for the replay.
    ASSERT_TRUE(waitUntil([&] { return view->collectionBar()->startButton->isEnabled(); }, 5000));
    const QList<QPointF> collected = pointsOf(page->charts().first());
    ASSERT_EQ(collected.size(), 200);

    page->button("playBackButton")->click();
    auto *playback = qobject_cast<playbackWidget *>(view->playbackPage());
    ASSERT_TRUE(waitUntil([&] { return playback->isVisible(); }, 3000));
    ASSERT_EQ(playback->unitPage()->charts().size(), 1);
    // No window manager maximizes it on the virtual screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    playback->setGeometry(screen);
    ASSERT_TRUE(waitUntil([&] { return playback->geometry() == screen; }, 3000)) << "not placed on the screen";
    DialogDriver::deliverPosted(); // laid out at its new size
    auto *faster = playback->toolBar()->findChild<QToolButton *>("quickenButton");
    ASSERT_TRUE(faster);
    faster->click();
    faster->click();
    // The page receives speedChanged through a queued connection, so tickInterval is up to date
    // only after this delivery: 10 ms at 2x gives 5.
    DialogDriver::deliverPosted();
    ASSERT_EQ(playback->toolBar()->speed(), 2.0);
    EXPECT_EQ(playback->tickInterval(), 5);

    playback->toolBar()->startButton->click();
    // True straight after the click, because the start slot runs synchronously and sends the first
    // sample itself.
    ASSERT_TRUE(playback->isPlaying());
    // The picture needs a real X screen; on other platforms the test goes straight on to the end
    // of playback.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Half of the 200 points are in by then, and the remaining ones need about another half
        // second at 5 ms each, so the picture shows a page that is still playing.
        ASSERT_TRUE(waitUntil([&] { return pointsOf(playback->unitPage()->charts().first()).size() >= 100; }, 5000));
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        EXPECT_EQ(shot.size(), QSize(1280, 800));
        EXPECT_GT(distinctColours(shot, onScreen(playback->unitPage())), 8) << "the playing page looks blank";
        // The bar's buttons show their pictures, the disabled start button too.
        for (const QToolButton *button : {playback->toolBar()->startButton, playback->toolBar()->stopButton})
            EXPECT_GT(distinctColours(shot, onScreen(button)), 8) << "a blank button: " << button->toolTip().toStdString();
        EXPECT_TRUE(shot.save(QStringLiteral(PLAYBACK_SHOT)));
    }
    // One sample goes out at the start, 199 follow by tick and one empty tick ends the run: about
    // a second at 5 ms, well within the limit.
    ASSERT_TRUE(waitUntil([&] { return !playback->isPlaying(); }, 10000));
    // Compares number, order and coordinates; QPointF's equality tolerates tiny rounding
    // differences.
    EXPECT_EQ(pointsOf(playback->unitPage()->charts().first()), collected);
    playback->onButtonCloseClicked();
}
