// A cart window on a virtual X screen with the real libraries and the
// simulated cart (loggersim --model 14) on a pseudo-terminal: opened by the
// registry, it gets the cart and its sensors by name, prepares the cart as
// an experiment does (zeroing, acquisition parameters, the live display),
// records a run and a trailer run through its command sequences, and the
// values follow the simulated physics. Screenshots go to $CART_SCREENSHOTS.

#include "experiments/cart/cartpicture.h"
#include "experiments/cart/experimentwidget.h"
#include "experiments/cart/moviraexpmanagement.h"
#include "experiments/cart/titlewidget.h"
#include "experiments/cart/trailerwidget.h"

#include "dialogs/customslider.h"
#include "shell/base/experimentcatalogue.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include "cartsession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <map>

namespace {

// The test window takes the place of the first cart experiment's title-only
// window, with its title.
constexpr int kWindowId = 4001;
constexpr double kAcceleration = 0.5;
constexpr double kMassKg = 0.5;

// A window as an experiment builds one: it keeps the cart and its sensors,
// feeds the logger's trailer configuration to its panel and sends the
// panel's choice back, and keeps what its samples say.
class RunWindow : public experimentWidget
{
public:
    RunWindow() : experimentWidget(kWindowId), panel(new TrailerWidget(this))
    {
        connect(panel, &TrailerWidget::trailerConfiguration, this,
                [this](int velocity, int acceleration, int direction) {
                    std::vector<attachmentConfigure> settings = trailerSettings;
                    for (attachmentConfigure &s : settings)
                        s.configure = {s.id == 261 ? velocity : s.id == 262 ? acceleration : direction};
                    setAttachmentConfigure(settings);
                    setAttachmentOperatingStatus(cart, 1);
                    restartCollect(channels(), 5);
                },
                Qt::QueuedConnection);
    }

    std::vector<int> channels() const
    {
        std::vector<int> keys;
        for (uint64_t id : {117, 147, 256})
            keys.push_back(sensorsById.at(id).second);
        return keys;
    }
    QString nameOf(uint64_t id) const { return sensorsById.count(id) ? sensorsById.at(id).first : QString(); }

    QString cart;
    std::map<uint64_t, std::pair<QString, int>> sensorsById; // sensor id: variable name, channel key
    std::vector<attachmentConfigure> trailerSettings;
    std::map<QString, std::map<double, double>> recorded; // by variable name: key, value
    std::map<QString, double> live;
    TrailerWidget *panel;

protected:
    void onDeviceConnect(QString deviceMac, QString) override { cart = deviceMac; }
    void sensorCon(QString, qulonglong sID, int, int vChannel, QString vName, QString) override
    {
        sensorsById[sID] = {vName, vChannel};
    }
    void sensorDis(QString) override {}
    void continuouslyCollectData(QString vName, double key, double value) override { recorded[vName][key] = value; }
    void singleData(QString vName, double value, int) override { live[vName] = value; }
    void resetExperiment() override {}
    void onAttachmentConfigure(std::vector<attachmentConfigure> list) override
    {
        trailerSettings = list;
        std::map<int, int> values;
        for (const attachmentConfigure &c : list)
            values[c.id] = c.configure.empty() ? 0 : int(c.configure.front());
        panel->setTrailerState(values[261], values[262], values[263]);
    }
};

class CartEndToEnd : public CartSession
{
protected:
    void SetUp() override
    {
        CartSession::SetUp();
        buildExperimentCatalogue();
        moviraExpManagement::registerExperiment(kWindowId, [] { return new RunWindow; });
        ASSERT_TRUE(openCart({"--run", "accel:0.50", "--mass", "500"}));
    }
    void TearDown() override
    {
        delete window.data();
        CartSession::TearDown();
    }

    void keepShot(const QString &name) { CartSession::keepShot(window, name); }
    // The recorded values of a sensor, by time in seconds at the interval.
    std::map<double, double> recordedOf(uint64_t id, double interval) const
    {
        std::map<double, double> byTime;
        for (const auto &[key, value] : window->recorded[window->nameOf(id)])
            byTime[key * interval] = value;
        return byTime;
    }

    QPointer<RunWindow> window;
};

TEST_F(CartEndToEnd, AWindowOpenedByTheRegistryRecordsTheCartsRunsAndItsTrailer)
{
    auto *registry = moviraExpManagement::getInstance();
    QSignalSpy closes(registry, &moviraExpManagement::closeSignals);
    ASSERT_TRUE(registry->enterExperiment(kWindowId));
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *opened = dynamic_cast<RunWindow *>(widget))
            window = opened;
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // The refresh brings the cart, its sensors by name and its trailer.
    ASSERT_TRUE(waitUntil([&] { return !window->cart.isEmpty() && window->sensorsById.size() >= 3; }, 3000));
    EXPECT_EQ(window->nameOf(117), "x1");
    EXPECT_EQ(window->nameOf(147), "F1");
    EXPECT_EQ(window->nameOf(256), "v1");
    EXPECT_EQ(pictureOf(window->findChild<titleWidget *>()->bthButton()), ":/new/movira/ble_pressed");
    EXPECT_EQ(window->findChild<titleWidget *>()->titleLabel()->text(), "直线运动的速度及加速度");
    ASSERT_TRUE(waitUntil([&] { return window->trailerSettings.size() == 3; }, 3000)) << "no trailer configuration";

    // Prepared as the experiments do: zeroing, acquisition words, then the live display.
    const std::vector<int> keys = window->channels();
    SMARTCARPARAMETER words;
    words.parameters = {0, 0, 2, 0, 0x20, 0x00, 0x22, 0x00};
    window->runPreparation({keys[0], keys[2]}, words, {}, 800);
    ASSERT_TRUE(waitUntil([&] { return commands().contains("A8 03 07"); }, 3000)) << "no live display at 200 ms";
    window->live.clear();
    ASSERT_TRUE(waitUntil([&] { return window->live.count("x1") && window->live.count("F1"); }, 4000))
        << "no live display";
    EXPECT_NEAR(window->live["x1"], 0.0, 1e-9);
    const QStringList sent = commands();
    EXPECT_TRUE(sent.contains("D1 03 21")) << sent.join('|').toStdString();
    EXPECT_TRUE(sent.contains("D2 0D 00 00 00 00 00 02 00 20 00 22 00")) << sent.join('|').toStdString();
    keepShot("cart_window_live.png");

    // A run at 10 ms: x = ½ a t², F = m a.
    window->restartCollect(keys, 3);
    ASSERT_TRUE(waitUntil([&] { return recordedOf(117, 0.01).size() > 150; }, 6000)) << "the run did not arrive";
    window->restartDefaultCollect();
    int checked = 0;
    for (const auto &[t, x] : recordedOf(117, 0.01)) {
        if (t < 0.3 || t > 1.9)
            continue; // below 2 cm the 0.1 mm steps are more than 1 %; at 2 s the track ends
        EXPECT_NEAR(x, 0.5 * kAcceleration * t * t, 0.01 * 0.5 * kAcceleration * t * t) << "t = " << t;
        ++checked;
    }
    EXPECT_GT(checked, 100);
    for (const auto &[t, force] : recordedOf(147, 0.01)) {
        if (t < 1.9) {
            ASSERT_NEAR(force, kMassKg * kAcceleration, 0.01 * kMassKg * kAcceleration) << "t = " << t;
        }
    }
    EXPECT_TRUE(commands().contains("A8 03 03"));
    keepShot("cart_window_run.png");

    // The trailer panel as a pupil sets it: 12 cm/s forward, start.
    // The live display back first: no sample of the run before comes after.
    awaitRunEnd(window);
    window->recorded.clear();
    window->panel->resize(560, 321);
    window->panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->panel));
    DialogDriver::deliverPosted(); // the panel laid out: the slider at its width
    auto *slider = window->panel->findChild<CustomSlider *>("speedSlider");
    const int y = slider->height() - 2;
    const double perValue = (slider->width() - 2 * slider->margin()) / 20.0;
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->margin() + int(12.5 * perValue), y));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->margin() + int(12.5 * perValue), y));
    ASSERT_EQ(slider->value(), 12);
    window->panel->findChild<QToolButton *>("forwardButton")->click();
    keepShot("cart_trailer_panel.png");
    window->panel->findChild<QToolButton *>("startButton")->click();
    EXPECT_FALSE(window->panel->isVisible());
    ASSERT_TRUE(waitUntil([&] { return recordedOf(256, 0.05).size() > 20; }, 6000)) << "the trailer run did not arrive";
    int moving = 0;
    for (const auto &[t, v] : recordedOf(256, 0.05)) {
        EXPECT_NEAR(v, 0.12, 0.0012) << "t = " << t;
        ++moving;
    }
    EXPECT_GT(moving, 20);
    EXPECT_TRUE(commands().contains("8B 06 00 01 00 00")) << "the trailer started";

    // The screenshot of the title bar's button (its driver gone after it,
    // so it closes no later box).
    {
        DialogDriver driver;
        driver.press("cartScreenshotBox", "确定");
        window->findChild<titleWidget *>()->saveButton()->click();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    const QStringList shots = QDir("dataBrowsing").entryList({"experiment*.png"});
    ASSERT_EQ(shots.size(), 1);
    const QImage saved("dataBrowsing/" + shots.front());
    EXPECT_GT(distinctColours(saved, saved.rect()), 20) << "the screenshot looks blank";

    // Closed mid-run: readings that came since the screenshot are asked for
    // and let go (none may have come yet); the run and the trailer stop, the
    // registry reports the close. (The window's earlier notice may still be
    // up: the question is the box with the discard button, pressed as long as
    // it is there.)
    QTimer discard;
    QObject::connect(&discard, &QTimer::timeout, [&] {
        for (QWidget *box : QApplication::topLevelWidgets())
            if (box->isVisible() && box->objectName() == QLatin1String("MyMessageBox"))
                for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
                    if (button->isVisible() && button->text() == QStringLiteral("不保存"))
                        button->click();
    });
    discard.start(20);
    window->close();
    discard.stop();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }, 2000));
    EXPECT_TRUE(waitUntil([&] { return closes.count() == 1; }, 2000));
    EXPECT_TRUE(waitUntil([&] { return commands().contains("8B 06 00 00 00 00"); }, 2000)) << "the trailer still runs";
}

} // namespace
