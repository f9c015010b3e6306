// The base of the cart windows on the real facade: which loggers it takes
// for carts, what each status, sensor and sample report turns into, the
// refresh of a new window and its title.

#include "support/recordingexperiment.h"

#include "devices/testing/treefixture.h"
#include "shell/base/experimentcatalogue.h"
#include "testing/dialogdriver.h"

#include "experiments/cart/cartpicture.h"
#include "testing/qtprinters.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// Gives a cart something to be asked about: a logger reported with one of these is expected to
// announce "accessory A 1" instead of 0.
attachmentParameter trailer(const char *mac)
{
    attachmentParameter a;
    a.deviceMac = mac;
    a.attachmentName = "MotorTrailer";
    return a;
}

// The key is passed twice, for both channel numbers, which is why the expected calls read 1/1 or
// 6/6. The unit is set afterwards because sensorOn does not take it.
RealSensorInfo cartSensor(int key, int sensorId, const char *varName, const char *unit, const char *mac = "A")
{
    RealSensorInfo s = sensorOn(mac, key, key, varName, sensorId, 14);
    s.unit = unit;
    return s;
}

// The default raw value 7 is the last number of the "live" calls expected below; an empty list
// tests the case without a raw value.
dataLoggerDataInfo sample(int key, const char *varName, double value, int64_t index, std::vector<int32_t> raws = {7})
{
    dataLoggerDataInfo d;
    d.vName = varName;
    d.channel = key;
    d.virtualChannel = key;
    d.value = value;
    d.valueList = std::move(raws);
    d.pointIndex = index;
    return d;
}

// Each test starts with one open window whose start-up calls are already discarded, feeds reports
// through the facade and compares the calls that the window recorded. takeCalls() empties the
// record, so a test sees just what happened since it last asked.
class CartBaseWindow : public TreeFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because it provides the facade, and the connection type is set
        // before the window opens.
        TreeFixture::SetUp();
        facade->setCommType(CONNECTTYPE_USB);
        window = open();
    }
    void TearDown() override
    {
        // The window goes before the fixture beneath it. If a test has already let it delete
        // itself, the pointer is null and the delete does nothing.
        delete window;
        TreeFixture::TearDown();
    }

    // The default id 4990 is not in the catalogue, which the title test relies on for its empty
    // texts.
    RecordingExperiment *open(int id = 4990)
    {
        auto *opened = new RecordingExperiment(id);
        opened->resize(1100, 900);
        opened->show();
        advance(500); // its refresh: nothing connected yet
        opened->takeCalls();
        return opened;
    }

    // Model 14 is what makes this a cart by default; the name "Cart" plays no part in that.
    static DataLoggerInfo cart(const char *mac, int state, int model = 14, const char *name = "Cart",
                               std::vector<attachmentParameter> attachments = {})
    {
        DataLoggerInfo info = logger(mac, CONNECTTYPE_USB, state, model, name);
        info.attachmentParameterList = std::move(attachments);
        return info;
    }

    // A QPointer, so that it turns null when the window deletes itself, as the close button test
    // expects.
    QPointer<RecordingExperiment> window;
};

// Model 14 is enough under any of the names tried here; with model 41 the name must carry the
// family. Text after the family is accepted, as in "LMV311-0042", but the same family in lower
// case is not.
TEST_F(CartBaseWindow, CartLoggersByModelCodeOrFamily)
{
    struct Case {
        const char *mac;
        const char *name;
        int model;
        bool cart;
    };
    const Case cases[] = {
        {"A1", "LMV311-0042", 41, true}, {"A2", "QF310 cart", 41, true}, {"A3", "Logger", 14, true},
        {"A4", "lmv311", 41, false},     {"A5", "qf311", 41, false},    {"A6", "Logger", 41, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reportStatus(cart(c.mac, 2, c.model, c.name));
        const QStringList calls = window->takeCalls();
        if (!c.cart) {
            // A connected logger that is no cart must leave no trace at all, not even an accessory
            // call.
            EXPECT_TRUE(calls.isEmpty()) << calls.join('|').toStdString();
            continue;
        }
        EXPECT_EQ(calls, (QStringList{QStringLiteral("accessory %1 0").arg(c.mac),
                                      QStringLiteral("connect %1 %2").arg(c.mac, c.name)}));
    }
    // The cases share one window, so the set has gathered the three carts while the other three
    // loggers stayed out.
    EXPECT_TRUE(window->deviceConnected);
    EXPECT_EQ(window->connectedDevices, (QSet<QString>{"A1", "A2", "A3"}));
}

TEST_F(CartBaseWindow, EveryReportOfAConnectedCartArrivesButItsAttachmentsAreAskedForOnce)
{
    // The second report of A repeats "connect" but not "accessory", so the attachment question
    // belongs to the first report of a connection.
    reportStatus(cart("A", 2, 14, "Cart", {trailer("A")}));
    reportStatus(cart("A", 2, 14, "Cart", {trailer("A")}));
    reportStatus(cart("B", 2, 14, "Cart")); // no attachment: nothing to ask
    EXPECT_EQ(window->takeCalls(),
              (QStringList{"accessory A 1", "connect A Cart", "connect A Cart", "accessory B 0", "connect B Cart"}));
    // The two questions are expected 10 ms after the reports. The clock is read before it moves,
    // earlier requests are thrown away, and advancing by 20 ms passes that moment, so a second
    // pair for the repeated report would show up as well.
    const qint64 t = clock->now();
    takeRequests();
    advance(20);
    EXPECT_EQ(takeRequests(), (QStringList{QStringLiteral("%1 attachment status A").arg(t + 10),
                                           QStringLiteral("%1 attachment configure ").arg(t + 10)}));
}

TEST_F(CartBaseWindow, DisconnectsKeepTheConnectionStateInStep)
{
    auto bluetoothPicture = [&] { return pictureOf(window->titleBar->bthButton()); };
    auto bluetoothName = [&] { return window->titleBar->bthButton()->accessibleName(); };
    EXPECT_EQ(bluetoothPicture(), ":/new/movira/ble_normal");
    EXPECT_EQ(bluetoothName(), "数据采集器未连接");
    // Even a logger that was never connected passes its disconnect on, but the connection state
    // stays false.
    reportStatus(cart("C", 0)); // never connected
    EXPECT_EQ(window->takeCalls(), QStringList{"disconnect C Cart"});
    EXPECT_FALSE(window->deviceConnected);

    reportStatus(cart("A", 2));
    reportStatus(cart("B", 2));
    EXPECT_TRUE(window->deviceConnected);
    EXPECT_EQ(bluetoothPicture(), ":/new/movira/ble_pressed");
    EXPECT_EQ(bluetoothName(), "数据采集器已连接");
    reportStatus(cart("A", 0));
    EXPECT_TRUE(window->deviceConnected); // B is still there
    // State 1 counts as disconnected just like state 0. With A gone already, B was the last cart,
    // so now the flag, the picture and the accessible name all fall back.
    reportStatus(cart("B", 1));
    EXPECT_FALSE(window->deviceConnected);
    EXPECT_EQ(bluetoothPicture(), ":/new/movira/ble_normal");
    EXPECT_EQ(bluetoothName(), "数据采集器未连接");
    EXPECT_EQ(window->takeCalls(), (QStringList{"accessory A 0", "connect A Cart", "accessory B 0", "connect B Cart",
                                                "disconnect A Cart", "disconnect B Cart"}));
}

// The steps build on each other: each report replaces the previous set, and the calls are the
// difference between the two by name. Going from {x, v} to {x, F} gives "gone v" first and then
// the arrival of F.
TEST_F(CartBaseWindow, SensorsAreToldApartByVariableName)
{
    struct Step {
        const char *what;
        std::map<int32_t, RealSensorInfo> report;
        QStringList calls;
    };
    const RealSensorInfo x = cartSensor(1, 117, "x", "m");
    const RealSensorInfo f = cartSensor(2, 147, "F", "N");
    const RealSensorInfo v = cartSensor(6, 256, "v", "m/s");
    // The same name F on another channel and in another unit; it must cause no call, since the
    // name alone decides.
    RealSensorInfo movedF = f;
    movedF.channel = 5;
    movedF.unit = "kN";
    const Step steps[] = {
        {"arrivals in key order", {{1, x}, {6, v}}, {"sensor A 117 1/1 x m", "sensor A 256 6/6 v m/s"}},
        {"the same report", {{1, x}, {6, v}}, {}},
        {"one more, one gone", {{1, x}, {2, f}}, {"gone v", "sensor A 147 2/2 F N"}},
        {"the same names elsewhere", {{3, x}, {4, movedF}}, {}},
        {"a name twice counts once", {{3, x}, {4, movedF}, {7, cartSensor(7, 256, "v", "m/s")},
                                      {8, cartSensor(8, 256, "v", "m/s")}},
         {"sensor A 256 7/7 v m/s"}},
        {"an empty report", {}, {"gone x", "gone F", "gone v"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        reportSensors(step.report);
        EXPECT_EQ(window->takeCalls(), step.calls);
        // The stored set is the whole report, doubled names included: the step with v on keys 7
        // and 8 announces one v but keeps four sensors.
        EXPECT_EQ(window->sensors().size(), step.report.size());
    }
}

TEST_F(CartBaseWindow, SamplesGoWhereTheCollectModeSays)
{
    // The three sensors separate the conditions for the conversion: x is a position (117) in cm, y
    // a position in m, and T another sensor in cm. Just x is divided by 100, so 35 becomes 0.35.
    reportSensors({{1, cartSensor(1, 117, "x", "cm")}, {2, cartSensor(2, 117, "y", "m")}, {3, cartSensor(3, 30, "T", "cm")}});
    // Drops the three sensor announcements, which would otherwise land in the first case.
    window->takeCalls();
    struct Case {
        int mode;
        dataLoggerDataInfo sample;
        QString call;
    };
    const Case cases[] = {
        {1, sample(1, "x", 35, 4), "live x 0.35 7"},  // a position in cm arrives in m
        {1, sample(2, "y", 35, 4), "live y 35 7"},
        {1, sample(3, "T", 35, 4), "live T 35 7"},
        {1, sample(3, "T", 35, 4, {}), "live T 35 0"}, // no raw value: AD 0
        {0, sample(1, "x", 35, 12), "run x 12 0.35"}, // the sample index is the key
        {0, sample(3, "T", 2.5, 13), "run T 13 2.5"},
        {2, sample(3, "T", 2.5, 13), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        // Mode 1 gives a live call ending in the raw value, mode 0 a run call with the sample
        // index before the value, and mode 2 no call.
        window->collectMode = c.mode;
        reportData({{c.sample.virtualChannel, {c.sample}}});
        EXPECT_EQ(window->takeCalls(), c.call.isEmpty() ? QStringList() : QStringList{c.call});
    }
    // A hidden window drops what arrives meanwhile.
    window->collectMode = 1;
    window->hide();
    reportData({{1, {sample(1, "x", 35, 4)}}});
    window->show();
    // Two samples in one report make two calls in their order. Had the sample for x been held back
    // while the window was hidden, "live x" would appear as well.
    reportData({{2, {sample(2, "y", 1, 5), sample(2, "y", 2, 6)}}});
    EXPECT_EQ(window->takeCalls(), (QStringList{"live y 1 7", "live y 2 7"}));
}

TEST_F(CartBaseWindow, ANewWindowStartsAsIfTheConnectedCartHadJustConnected)
{
    // One cart and one logger that is none: the new window must sort them by the same rule as live
    // reports, so B leads to no call.
    usb->connected = {cart("A", 2, 14, "Cart", {trailer("A")}), logger("B", CONNECTTYPE_USB, 2, 41, "Logger")};
    reportSensors({{1, cartSensor(1, 117, "x", "m")}});
    RecordingExperiment *late = new RecordingExperiment;
    late->show();
    // At 499 ms nothing may have happened yet; the next millisecond brings the whole refresh, in
    // the order cart first, then its sensors.
    advance(499);
    EXPECT_TRUE(late->calls.isEmpty());
    advance(1);
    EXPECT_EQ(late->takeCalls(), (QStringList{"accessory A 1", "connect A Cart", "sensor A 117 1/1 x m"}));
    EXPECT_TRUE(late->deviceConnected);
    // The fixture deletes just its own window, so this one is deleted here.
    delete late;
}

TEST_F(CartBaseWindow, TitleAndApparatusNumberFromTheCatalogue)
{
    // Needed before the window is made, because the title is already expected right after
    // construction.
    buildExperimentCatalogue();
    RecordingExperiment known(4002);
    EXPECT_EQ(known.experimentTitle, "探究加速度与力、质量的关系");
    EXPECT_EQ(known.titleBar->titleLabel()->text(), known.experimentTitle);
    EXPECT_EQ(known.windowTitle(), "动力学实验系统");
    // An id the catalogue does not know: both placeholders go.
    EXPECT_TRUE(window->titleBar->titleLabel()->text().isEmpty());
    EXPECT_TRUE(window->titleBar->subTitleLabel()->text().isEmpty());
    EXPECT_TRUE(window->experimentSubTitle.isEmpty());
}

// The purpose under the title is a long line; the bar's buttons keep their room.
TEST_F(CartBaseWindow, ALongPurposeLeavesTheTitleBarsButtons)
{
    buildExperimentCatalogue();
    RecordingExperiment known(4011);
    // Guards the premise: with a short purpose the label would not press on the buttons and the
    // test would prove nothing.
    ASSERT_GT(known.experimentSubTitle.size(), 100);
    known.resize(1024, 768);
    known.show();
    // Lets the pending layout work run, so that the widths read below are those of the shown
    // window.
    QCoreApplication::processEvents();
    for (QWidget *button : {known.titleBar->minButton(), known.titleBar->saveButton(), known.titleBar->bthButton()})
        EXPECT_GT(button->width(), 40) << button->objectName().toStdString();
    EXPECT_LE(known.titleBar->subTitleLabel()->geometry().right(), known.titleBar->minButton()->geometry().left());
}

TEST_F(CartBaseWindow, ClearDataAsksFirst)
{
    struct Case {
        const char *button;
        bool cleared;
    };
    for (const Case &c : {Case{"确定", true}, Case{"取消", false}}) {
        DialogDriver driver;
        // The press is arranged first, because confirmClearData() returns the user's answer and so
        // does not come back before the box is done.
        driver.press("cartClearDataBox", QString::fromUtf8(c.button));
        EXPECT_EQ(window->confirmClearData(), c.cleared) << c.button;
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    DialogDriver escape;
    // Closing the box without choosing a button counts as a refusal, so the data stay.
    escape.then("cartClearDataBox", [](QWidget *box) { box->close(); });
    EXPECT_FALSE(window->confirmClearData());
}

TEST_F(CartBaseWindow, TheCloseButtonClosesAndDeletesTheWindow)
{
    window->firstShow = false;
    QSignalSpy closed(window.data(), &experimentWidget::windowClosed);
    window->titleBar->minButton()->click();
    EXPECT_EQ(closed.count(), 1);
    // The signal is there straight after the click, but the deletion is posted. Deferred deletes
    // wait for an event loop, which a test body does not run, so they are delivered by hand.
    DialogDriver::deliverPosted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
