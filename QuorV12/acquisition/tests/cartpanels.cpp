// The cart attachment panels of the settings dialog: the fan's gear codes,
// badge and presets, the trailer's configuration per drag, the launcher's
// lock, running states, and reports of other loggers.

#include "acquisition/tests/support/settingsfixture.h"

#include "dialogs/customslider.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace {

attachmentConfigure setting(const char *mac, int id, std::vector<int64_t> value)
{
    attachmentConfigure c;
    c.masterMac = mac;
    c.id = id;
    c.configure = std::move(value);
    return c;
}

} // namespace

class CartPanels : public SettingsFixture
{
protected:
    // A dialog for attachment `sensorId` of cart logger A after its start-up
    // requests, with the logger's configuration reported.
    void openFor(int sensorId, std::vector<attachmentConfigure> configuration)
    {
        connectLogger("A", 1);
        open(sensorOn("A", 1, 5, "F1", sensorId, 1));
        box->show();
        advance(2000);
        takeRequests();
        emit facade->updateDataLoggerAttachmentConfigure_SIGNAL(std::move(configuration));
        DialogDriver::deliverPosted();
    }
    void release(QSlider *slider)
    {
        emit slider->sliderReleased();
        DialogDriver::deliverPosted();
    }
};

TEST_F(CartPanels, FanSliderBadgeGearCodeAndPresets)
{
    openFor(306, {setting("A", 306, {1})});
    auto *slider = child<QSlider>("fanSlider");
    EXPECT_EQ(slider->value(), 0); // reported gear 1 is the stop position

    struct Case
    {
        int value;
        const char *badge;
        int code;
        int preset; // -1: none selected
    };
    for (const Case &c : {Case{-1, "-10%", 22, -1}, Case{6, "35%", 7, 1}, Case{19, "100%", 20, 2}, Case{1, "10%", 2, 0}}) {
        SCOPED_TRACE(c.value);
        slider->setValue(c.value);
        DialogDriver::deliverPosted();
        EXPECT_EQ(child<QLabel>("fanBadge")->text(), QString::fromUtf8(c.badge));
        for (int i = 0; i < 3; ++i) {
            const QByteArray name = "fanPreset" + QByteArray::number(i);
            EXPECT_EQ(child<QPushButton>(name.constData())->property("select").toBool(), i == c.preset) << i;
        }
        const qint64 start = clock->now();
        release(slider);
        release(slider); // the same position again: nothing more
        advance(1500);
        const QString configured = QStringLiteral("200 configure 306=%1").arg(c.code);
        EXPECT_EQ(requestsSince(start), (QStringList{"0 stop ", configured, "1000 start 0"}));
    }

    // A preset moves the slider and sends at once.
    const qint64 start = clock->now();
    click("fanPreset1");
    advance(1500);
    EXPECT_EQ(slider->value(), 6);
    EXPECT_EQ(requestsSince(start), (QStringList{"0 stop ", "200 configure 306=7", "1000 start 0"}));
}

// A reported gear sets the slider as the slider sets the gear; one that no
// fan has puts it at the stop position, not at an end.
TEST_F(CartPanels, AReportedFanGearSetsTheSlider)
{
    openFor(306, {setting("A", 306, {27})});
    auto *slider = child<QSlider>("fanSlider");
    const std::pair<int64_t, int> cases[] = {{27, -6}, {40, -19}, {12, 11}, {41, 0}, {-5, 0}};
    for (const auto &[gear, position] : cases) {
        emit facade->updateDataLoggerAttachmentConfigure_SIGNAL({setting("A", 306, {gear})});
        DialogDriver::deliverPosted();
        EXPECT_EQ(slider->value(), position) << gear;
    }
}

TEST_F(CartPanels, NothingIsSentBeforeTheFirstConfigurationOrForAnotherLogger)
{
    openFor(306, {setting("B", 306, {5})});
    auto *slider = child<QSlider>("fanSlider");
    EXPECT_EQ(slider->value(), 0); // the other cart's report changed nothing
    click("fanPreset2");
    EXPECT_EQ(slider->value(), 19);
    click("fanStartStop");
    advance(1500);
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_F(CartPanels, TrailerSendsOneChainPerDragAndStartDisablesItsSettings)
{
    openFor(261, {setting("A", 261, {4}), setting("A", 262, {2}), setting("A", 263, {0})});
    auto *slider = child<CustomSlider>("trailerSlider");
    EXPECT_EQ(slider->value(), 4);
    EXPECT_TRUE(child<QToolButton>("trailerGear2")->property("enable").toBool());
    EXPECT_TRUE(child<QToolButton>("trailerForward")->property("enable").toBool());
    EXPECT_TRUE(takeRequests().isEmpty()); // the report itself sends nothing

    const qint64 start = clock->now();
    // A drag by mouse from the handle through 5 ... 12.
    const int y = slider->height() - 2;
    const double perValue = (slider->width() - 2 * slider->margin()) / 20.0;
    auto xOf = [&](int v) { return slider->margin() + int(v * perValue + perValue / 2); };
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->handleRect().center().x(), y));
    for (int v = 5; v <= 12; ++v)
        QTest::mouseMove(slider, QPoint(xOf(v), y));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(xOf(12), y));
    EXPECT_EQ(slider->value(), 12);
    DialogDriver::deliverPosted();
    advance(1500);
    EXPECT_EQ(requestsSince(start), (QStringList{"0 stop ", "500 configure 261=12,262=0,263=0", "1300 start 0"}));

    click("trailerStartStop");
    EXPECT_EQ(requestsSince(clock->now()), QStringList{"0 operate A 1"});
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(child<QToolButton>("trailerGear1")->isEnabled());
    EXPECT_TRUE(child<QToolButton>("trailerStartStop")->isEnabled());

    // The logger reports the trailer stopped: the settings come back.
    dInfo status;
    status.deviceMac = "A";
    attachmentParameter trailer;
    trailer.deviceMac = "A";
    trailer.OperatingStatus = 0;
    status.attachmentParameterList = {trailer};
    emit facade->updateDataLoggerStatus_SIGNAL(status);
    DialogDriver::deliverPosted();
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_EQ(child<QToolButton>("trailerStartStop")->property("state").toInt(), 0);
}

TEST_F(CartPanels, LauncherGearAndTheFireButtonsFourSecondLock)
{
    openFor(307, {setting("A", 307, {1})});
    EXPECT_TRUE(child<QPushButton>("launcherGear1")->property("select").toBool());
    const qint64 start = clock->now();
    click("launcherGear2");
    advance(1500);
    EXPECT_EQ(requestsSince(start), (QStringList{"0 stop ", "500 configure 307=2", "1300 start 0"}));

    auto *fire = child<QToolButton>("fireButton");
    click("fireButton");
    EXPECT_FALSE(fire->isEnabled());
    click("fireButton");
    EXPECT_EQ(requestsSince(clock->now()), QStringList{"0 operate A 1"});
    advance(3900);
    EXPECT_FALSE(fire->isEnabled());
    advance(100);
    EXPECT_TRUE(fire->isEnabled());
}

TEST_F(CartPanels, RunSendsTheTrailerState)
{
    openFor(305, {});
    click("runButton");
    EXPECT_EQ(requestsSince(clock->now()), QStringList{"0 trailer A 0 15 0"});
}
