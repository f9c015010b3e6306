// Experiment 4005, the conservation of momentum: two cart loggers taken as
// cart 1 and cart 2 in the order they connect, what their connection buttons
// say to a screen reader, the zeroing once both
// displacement sensors are known, the runs with cart 1's sign reversed, and
// the result table of a collision with its momenta and kinetic energies.

#include "support/twocartfixture.h"

#include "experiments/cart/experiment4005.h"

#include "dialogdriver.h"
#include "testing/programtranslation.h"

#include <QAccessible>
#include <QLocale>
#include <QStackedWidget>

namespace {

// Plays two carts through the recording facade and checks what the window shows, sends and
// calculates. Loggers fill the two cart slots, the sensors of both carts lead to one common
// zeroing, and Start then records runs in which cart 1's values change sign and cart 2's do not. A
// stretch taken from a stopped run puts speeds into the result table, from which the typed masses
// give momenta and energies. The steps depend on that order: speeds are taken after the run is
// stopped, and the calculation needs both masses and both carts' speeds.
class Experiment4005 : public TwoCartFixture
{
protected:
    static QString result(QWidget *window, int row, int column)
    {
        return part<QTableWidget>(window, "resultTable")->item(row, column)->text();
    }
    // The masses are typed in grams; the calculation turns them into kilograms.
    static void typeMasses(QWidget *window, const char *m1, const char *m2)
    {
        part<QLineEdit>(window, "mass1Edit")->setText(QString::fromLatin1(m1));
        part<QLineEdit>(window, "mass2Edit")->setText(QString::fromLatin1(m2));
    }
};

TEST_F(Experiment4005, CartsAreAssignedInTheOrderTheirLoggersConnect)
{
    auto *window = open<experiment4005>();
    const auto indicators = [&] {
        return part<QAbstractButton>(window, "cart1Button")->text() + " | "
               + part<QAbstractButton>(window, "cart2Button")->text();
    };
    // B connects before A, so a slot given by name instead of by order would show up here.
    reportStatus(cartLogger("B"));
    reportStatus(cartLogger("A"));
    reportStatus(cartLogger("B")); // reported again: keeps its slot
    EXPECT_EQ(indicators(), "小车1:Cart B | 小车2:Cart A");
    EXPECT_EQ(iconOf(window, "cart1Button"), "carConnected");
    reportStatus(cartLogger("C")); // a third cart takes no slot
    EXPECT_EQ(indicators(), "小车1:Cart B | 小车2:Cart A");

    // Only the slot of the lost logger is emptied; cart 2 does not move up. C was turned away
    // while both slots were full and gets the free one when it is reported again.
    reportStatus(cartLogger("B", false));
    EXPECT_EQ(indicators(), " | 小车2:Cart A");
    EXPECT_EQ(iconOf(window, "cart1Button"), "carDisconnected");
    reportStatus(cartLogger("C"));
    EXPECT_EQ(indicators(), "小车1:Cart C | 小车2:Cart A");
}

// What a screen reader says of each cart's connection button follows the
// logger's connection, in Chinese and in English.
TEST_F(Experiment4005, TheConnectionButtonsSayTheirStateInBothLanguages)
{
    const struct
    {
        const char *language; // of the translation installed, none for Chinese
        // The five states follow the reports below: no cart, cart 1, both carts, cart 2 alone, and
        // again none. As the last report leaves both slots free, the next language starts from the
        // same state.
        const char *states[5];
    } languages[] = {
        {nullptr,
         {"小车1:未连接 | 小车2:未连接", "小车1:Cart B，已连接 | 小车2:未连接", "小车1:Cart B，已连接 | 小车2:Cart A，已连接",
          "小车1:未连接 | 小车2:Cart A，已连接", "小车1:未连接 | 小车2:未连接"}},
        {"en",
         {"Cart 1: not connected | Cart 2: not connected", "Cart 1:Cart B, connected | Cart 2: not connected",
          "Cart 1:Cart B, connected | Cart 2:Cart A, connected", "Cart 1: not connected | Cart 2:Cart A, connected",
          "Cart 1: not connected | Cart 2: not connected"}},
    };
    for (const auto &l : languages) {
        SCOPED_TRACE(l.language ? l.language : "zh");
        // Lives for one round of the loop and is installed before the window opens, so the
        // window's texts are made in that language.
        const ProgramTranslation translation(l.language);
        ASSERT_TRUE(translation.installed());
        auto *window = open<experiment4005>();
        const auto spoken = [&] {
            QStringList names;
            for (const char *button : {"cart1Button", "cart2Button"})
                names << QAccessible::queryAccessibleInterface(part<QAbstractButton>(window, button))
                             ->text(QAccessible::Name);
            // Converted so that the comparison with the literals goes by content and a failure
            // prints readable text.
            return names.join(QStringLiteral(" | ")).toStdString();
        };
        EXPECT_EQ(spoken(), l.states[0]);
        reportStatus(cartLogger("B"));
        EXPECT_EQ(spoken(), l.states[1]);
        reportStatus(cartLogger("A"));
        EXPECT_EQ(spoken(), l.states[2]);
        reportStatus(cartLogger("B", false));
        EXPECT_EQ(spoken(), l.states[3]);
        reportStatus(cartLogger("A", false));
        EXPECT_EQ(spoken(), l.states[4]);
    }
}

TEST_F(Experiment4005, BothDisplacementSensorsZeroTheCartsInEveryArrivalOrder)
{
    const struct
    {
        const char *what;
        std::vector<RealSensorInfo> sensors;
        // Zeroed once both displacement sensors were known; the reports 50 ms
        // apart that come during the preparation begin it afresh, so the
        // carts are zeroed once.
        int zeroings;
    } orders[] = {
        {"x1 v1 x2 v2", {position(), speed(), position2(), speed2()}, 1},
        {"v2 x2 v1 x1", {speed2(), position2(), speed(), position()}, 1},
        {"x2 x1 v1 v2", {position2(), position(), speed(), speed2()}, 1},
        {"x1 v1 v2", {position(), speed(), speed2()}, 0},
    };
    for (const auto &order : orders) {
        SCOPED_TRACE(order.what);
        auto *window = open<experiment4005>();
        reportStatus(cartLogger("A"));
        reportStatus(cartLogger("B"));
        for (const RealSensorInfo &sensor : order.sensors) {
            // reportSensors() takes the full set of sensors, so each new one is added to a copy of
            // those held; reporting it alone would read as the loss of the others.
            std::map<int32_t, RealSensorInfo> held = facade->getCurrentAllSensorInfo();
            held[int32_t(sensor.virtualChannel)] = sensor;
            reportSensors(held);
            advance(50);
        }
        advance(3000);
        const QStringList sent = takeRequests();
        // In the order x1 v1 x2 v2 the third report makes both displacement sensors known and
        // begins the preparation; v2 comes 50 ms later and begins it afresh, which must still end
        // in a single zeroing. Without x2 none is sent.
        EXPECT_EQ(sent.filter(" zero ").size(), order.zeroings) << sent.join('\n').toStdString();
        for (const QString &zero : sent.filter(" zero "))
            EXPECT_TRUE(zero.endsWith(" zero 1,11")) << zero.toStdString();
        EXPECT_EQ(sent.filter(" cart  0,0,2,0,20,0,22,0").size(), order.zeroings);
        // The guard also keeps last() from being called on a list that may be empty when no
        // zeroing took place.
        if (order.zeroings > 0) {
            EXPECT_TRUE(sent.last().endsWith(" start 0")) << "the live display follows";
            EXPECT_EQ(window->collectionMode(), 1);
        }
        delete window;
        reportSensors({});
        reportStatus(cartLogger("A", false));
        reportStatus(cartLogger("B", false));
        takeRequests();
    }
}

TEST_F(Experiment4005, AHiddenWindowZeroesOnItsFirstShowAndSensorsReportedEarlyAreReplayed)
{
    auto *window = open<experiment4005>(false);
    reportStatus(cartLogger("A"));
    // Cart B's sensors reach the base before its logger is assigned.
    reportSensors({{1, position()}, {6, speed()}, {11, position2()}, {16, speed2()}});
    advance(3000);
    EXPECT_TRUE(takeRequests().filter(" zero ").isEmpty());
    // Assigning the logger completes cart 2, whose sensors were reported earlier, but the window
    // is still hidden and has to wait.
    reportStatus(cartLogger("B"));
    advance(3000);
    EXPECT_TRUE(takeRequests().filter(" zero ").isEmpty()) << "hidden";
    window->show();
    advance(3000);
    // The clock stands 3000 ms after the show, so now - 2700 means 300 ms after it. The comparison
    // with a one-element list also rules out a second zeroing.
    EXPECT_EQ(takeRequests().filter(" zero "), QStringList{QStringLiteral("%1 zero 1,11").arg(clock->now() - 2700)});
    // B's speed sensor came with the replay: Start records both carts.
    press(window, "startButton");
    advance(1000);
    // The run starts 800 ms after the press: the clock was advanced by 1000 ms, and 200 are taken
    // off again.
    EXPECT_TRUE(takeRequests().contains(QStringLiteral("%1 start 2").arg(clock->now() - 200)));
}

TEST_F(Experiment4005, ARunDrawsCart1ReversedAtTwentySamplesASecond)
{
    auto *window = openWithBothCarts<experiment4005>();
    auto *vt = part<CustomPlotEx>(window, "vtPlot");
    auto *xt = part<CustomPlotEx>(window, "xtPlot");
    // Idle: the live fields show each cart's own reading.
    reportSamples("v1", {{0, 0.257}});
    // While no run is recorded, cart 1 keeps its own sign, and 0.257 is cut to 0.25 and not
    // rounded to 0.26.
    EXPECT_EQ(part<QLineEdit>(window, "speed1Edit")->text(), "0.25");

    press(window, "startButton");
    // The comma operator advances the clock first and then takes the requests, so the delayed
    // start of the run is among them.
    const QStringList sent = (advance(1000), takeRequests());
    EXPECT_EQ(sent.filter(" frequency  code 5").size(), 1) << sent.join('\n').toStdString();
    EXPECT_TRUE(sent.last().endsWith(" start 2"));
    reportSamples("x1", {{40, 0.30}});
    reportSamples("v1", {{40, 0.60}});
    reportSamples("x2", {{40, 0.10}});
    reportSamples("v2", {{40, -0.40}});
    advance(500);
    ASSERT_EQ(vt->graph(0)->dataCount(), 1);
    // Sample 40 at 20 samples a second lies at 40 / 20 = 2.0 s.
    EXPECT_DOUBLE_EQ(vt->graph(0)->data()->at(0)->key, 2.0);
    // Graph 0 belongs to cart 1, whose 0.60 is stored as -0.60; graph 1 belongs to cart 2 and
    // keeps its sign. The x-t plot follows the same arrangement.
    EXPECT_DOUBLE_EQ(vt->graph(0)->data()->at(0)->value, -0.60);
    EXPECT_DOUBLE_EQ(vt->graph(1)->data()->at(0)->value, -0.40);
    EXPECT_DOUBLE_EQ(xt->graph(0)->data()->at(0)->value, -0.30);
    EXPECT_DOUBLE_EQ(xt->graph(1)->data()->at(0)->value, 0.10);
    EXPECT_LE(vt->yAxis->range().lower, -0.60) << "the axis widened to the point";
    // Recording: the fields show the plotted (reversed) values.
    EXPECT_EQ(part<QLineEdit>(window, "speed1Edit")->text(), "-0.60");
    EXPECT_EQ(part<QLineEdit>(window, "speed2Edit")->text(), "-0.40");

    // A new run moves the curves of the last one from graphs 0 and 1 to graphs 2 and 3 and begins
    // with empty ones, so graph 3 of the x-t plot now holds cart 2's point.
    stopRun(window);
    startRun(window);
    EXPECT_EQ(vt->graph(2)->dataCount(), 1) << "the last run stays grey";
    EXPECT_EQ(vt->graph(0)->dataCount(), 0);
    EXPECT_EQ(xt->graph(3)->dataCount(), 1);
}

TEST_F(Experiment4005, TheLiveSpeedsAreFlooredToTheirHundredths)
{
    auto *window = openWithBothCarts<experiment4005>();
    // The first three readings already have two decimals but are not exact in binary: 0.29 * 100
    // comes out just below 29, and -0.28 * 100 just below -28. A bare floor would show 0.28 and
    // -0.29. The last two do have a remainder, and flooring takes -0.123 down to -0.13, away from
    // zero.
    const struct
    {
        const char *cart;
        double reading;
        const char *field;
        const char *shown;
    } cases[] = {
        {"v1", 0.29, "speed1Edit", "0.29"}, {"v2", 0.57, "speed2Edit", "0.57"}, {"v1", -0.28, "speed1Edit", "-0.28"},
        {"v2", 0.298, "speed2Edit", "0.29"}, {"v1", -0.123, "speed1Edit", "-0.13"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reading);
        reportSamples(c.cart, {{0, c.reading}});
        EXPECT_EQ(part<QLineEdit>(window, c.field)->text(), QLatin1String(c.shown));
    }
}

TEST_F(Experiment4005, ASensorArrivingDuringARunLosesNoSample)
{
    auto *window = open<experiment4005>();
    reportStatus(cartLogger("A"));
    reportStatus(cartLogger("B"));
    // Cart 2's displacement sensor is left out on purpose, so no zeroing has happened yet, and its
    // arrival would normally begin the preparation.
    reportInTurn({position(), speed(), speed2()});
    advance(3000);
    startRun(window);
    reportSamples("v1", {{0, 0.5}});
    // Cart B's displacement sensor arrives: the run goes on.
    reportSensors({{1, position()}, {6, speed()}, {11, position2()}, {16, speed2()}});
    advance(1000);
    // A preparation begun now would send a stop to the carts and end the recording, so the list
    // has to stay empty for the whole second.
    EXPECT_TRUE(takeRequests().isEmpty()) << "nothing interrupts the run";
    reportSamples("v1", {{1, 0.5}});
    reportSamples("v2", {{1, 0.1}});
    auto *vt = part<CustomPlotEx>(window, "vtPlot");
    // One sample came before the new sensor and one after it; two points show that the curve was
    // neither cleared nor begun again.
    EXPECT_EQ(vt->graph(0)->dataCount(), 2);
    EXPECT_EQ(vt->graph(1)->dataCount(), 1);
    EXPECT_EQ(iconOf(window, "stopButton"), "stop_btn_bg_normal");
}

TEST_F(Experiment4005, ACollisionOf250gOn500gFillsTheResultTableInTheProgramsLocale)
{
    // Keeps the default locale, which holds for the whole process, so that it can be set back at
    // the end for the tests that follow.
    const QLocale before;
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        // Set before the window is opened, so that its fields and table work with this locale from
        // the start.
        QLocale::setDefault(locale);
        auto *window = openWithBothCarts<experiment4005>();
        startRun(window);
        // Cart 1 runs at 0.60 m/s toward cart 2 at rest, then rolls back at
        // 0.20; cart 2 leaves at 0.40 (both read their own forward).
        recordSpeeds(0.60, -0.20, 0.0, -0.40);
        stopRun(window);
        takeStretch(window, 0.5, 1.5);
        typeMasses(window, "250", "500");
        press(window, "calculateButton");
        // Each entry is one table row, before and after the collision. Cart 1 has 0.25 kg * -0.60
        // = -0.150 and 0.25 * 0.20 = 0.050, cart 2 has 0.5 * -0.40 = -0.200 afterwards, and both
        // totals are -0.150. The energies are 0.5 * 0.25 * 0.36 = 0.045 at first, then 0.005 and
        // 0.5 * 0.5 * 0.16 = 0.040, again 0.045 in all.
        QStringList expected = {"-0.60 0.20",     "0.00 -0.40",     "-0.150 0.050",  "0.000 -0.200",
                                "-0.150 -0.150",  "0.045 0.005",    "0.000 0.040",   "0.045 0.045"};
        if (locale.decimalPoint() == QLatin1String(","))
            expected.replaceInStrings(".", ",");
        EXPECT_EQ(rowsOf(window, "resultTable"), expected);
        press(window, "calculateButton"); // again: the same values
        EXPECT_EQ(rowsOf(window, "resultTable"), expected);
    }
    QLocale::setDefault(before);
}

TEST_F(Experiment4005, TakenSpeedsAreCutTowardZeroAndTheCalculationRefusesWhatIsMissing)
{
    auto *window = openWithBothCarts<experiment4005>();
    startRun(window);
    // Cart 2 alone: 0.503 m/s at 1.0 s, 0.2 at 1.25 s, 0.289 at 1.5 s.
    reportSamples("v2", {{20, 0.503}, {25, 0.2}, {30, 0.289}});
    stopRun(window);
    // The limits lie just outside the samples at 1.0 s and 1.5 s, so these two give the speeds
    // before and after; the 0.2 between them is not used.
    takeStretch(window, 0.99, 1.51);
    EXPECT_EQ(result(window, 1, 0), "0.50");
    EXPECT_EQ(result(window, 1, 1), "0.28");
    EXPECT_EQ(result(window, 0, 0), "") << "no point of cart 1 in the stretch";

    // The messages come one at a time, in the order mass 1, mass 2, speeds, so each entry filled
    // in below leads to the next one.
    EXPECT_EQ(boxesOf([&] { press(window, "calculateButton"); }), QStringList{"提示: 请正确输入小车1质量"});
    part<QLineEdit>(window, "mass1Edit")->setText("250");
    EXPECT_EQ(boxesOf([&] { press(window, "calculateButton"); }), QStringList{"提示: 请正确输入小车2质量"});
    part<QLineEdit>(window, "mass2Edit")->setText("500");
    EXPECT_EQ(boxesOf([&] { press(window, "calculateButton"); }), QStringList{"提示: 请正确输入取值"});
    // The missing speeds of cart 1 do not hold back cart 2: 0.5 kg * 0.50 = 0.250. Its energy
    // afterwards is 0.5 * 0.5 * 0.28 * 0.28 = 0.0196, cut to 0.019, which shows that the shortened
    // speed in the table is used and not the reading 0.289.
    EXPECT_EQ(result(window, 3, 0), "0.250") << "cart 2's row is written";
    EXPECT_EQ(result(window, 6, 1), "0.019");
    EXPECT_EQ(result(window, 4, 0), "") << "no totals";

    // Clearing, once confirmed, empties table and masses.
    {
        // This driver belongs to the declined question only; the block ends its life before a
        // second one is set up for the confirmed clearing.
        DialogDriver driver;
        driver.press("cartClearDataBox", "取消");
        press(window, "clearButton");
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(result(window, 1, 0), "0.50");
    }
    DialogDriver driver;
    driver.press("cartClearDataBox", "确定");
    press(window, "clearButton");
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(result(window, 1, 0), "");
    EXPECT_EQ(part<QLineEdit>(window, "mass1Edit")->text(), "");
    // The recorded curve goes with the table, so no stretch of the cleared run can be taken
    // afterwards.
    EXPECT_EQ(part<CustomPlotEx>(window, "vtPlot")->graph(1)->dataCount(), 0);
}

TEST_F(Experiment4005, StartNeedsALoggerAndTheSelectionOnlyWorksOnTheStoppedVtPage)
{
    auto *window = open<experiment4005>();
    EXPECT_EQ(boxesOf([&] { press(window, "startButton"); }), QStringList{window->windowTitle() + ": 请先连接设备"});
    // The pointer moves on to a second window that has both carts; the first one served only for
    // the refusal without a logger.
    window = openWithBothCarts<experiment4005>();
    startRun(window);
    press(window, "selectButton");
    EXPECT_EQ(iconOf(window, "selectButton"), "zoon_enable") << "not while recording";
    stopRun(window);
    press(window, "xtButton");
    EXPECT_EQ(part<QStackedWidget>(window, "plotStack")->currentWidget(), part<QWidget>(window, "xtPlot"));
    press(window, "selectButton");
    EXPECT_EQ(iconOf(window, "selectButton"), "zoon_enable") << "not on the x-t page";
    press(window, "vtButton");
    // Going back to the v-t page of a stopped run makes the selection available without any
    // further step.
    EXPECT_EQ(iconOf(window, "selectButton"), "zoon_normal");
    press(window, "selectButton");
    EXPECT_EQ(iconOf(window, "acquireButton"), "SaveToTable_normal");
    // The open selection stays open across the x-t page.
    press(window, "xtButton");
    // Taking a stretch is blocked on the x-t page although the selection is still open; the next
    // two lines show that it is found again on return.
    EXPECT_EQ(iconOf(window, "acquireButton"), "SaveToTable_disabled");
    press(window, "vtButton");
    EXPECT_EQ(iconOf(window, "selectButton"), "zoon_Selected");
}

} // namespace
