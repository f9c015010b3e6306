// Experiment 5002, the cart-cannon model: the shell's speed from the energy
// balance with the launcher's energy, the momenta of cart and shell with
// the sign of the shell's, in kg and N·s; the launcher's reading as a
// launch speed; the acquisition words that name the launcher's channel.

#include "support/cartwindowfixture.h"

#include "experiments/cart/experiment5002.h"

#include <QLocale>

namespace {

// Plays cart reports into an experiment5002 window and reads the momentum table back as text. A
// test opens the window with its sensors known, lets launchRun record a run and take the stretch
// around the launch, then presses calculate, which fills the rows. Time moves only through
// advance, so requests and the run's start need it between the steps.
class Experiment5002 : public CartWindowFixture
{
protected:
    // "L1" is the name under which the tests report its samples, and 307 the number in the gear's
    // configure request.
    static RealSensorInfo launcherSensor() { return sensorOn("A", 9, 9, "L1", 307, 14); }

    experiment5002 *openWithCart()
    {
        auto *window = open<experiment5002>();
        connectCart();
        reportInTurn({position(), speed()});
        advance(3000);
        // Drops the set-up's requests, so that a later takeRequests holds just what the test
        // itself caused.
        takeRequests();
        return window;
    }
    // A run at 0.5 m/s that changes to `after` at 1 s, the stretch around
    // it taken with the masses typed.
    void launchRun(QWidget *window, double after)
    {
        press(window, "startButton");
        advance(1000);
        std::vector<std::pair<int64_t, double>> v;
        // Samples are 0.05 s apart, so index 20 falls at 1 s and the selection from 0.5 to 1.5 s
        // holds both speeds.
        for (int64_t k = 0; k < 40; ++k)
            v.push_back({k, k < 20 ? 0.5 : after});
        reportSamples("v1", v);
        press(window, "stopButton");
        advance(1000);
        // The masses must stand before acquireButton is pressed, which refuses an empty one.
        part<QLineEdit>(window, "cartMassEdit")->setText("378");
        part<QLineEdit>(window, "shellMassEdit")->setText("21");
        press(window, "selectAreaButton");
        selectKeys(part<CustomPlotEx>(window, "vtPlot"), 0.5, 1.5);
        press(window, "acquireButton");
    }
    static QStringList rows(QWidget *window)
    {
        auto *t = part<QTableWidget>(window, "momentumTable");
        QStringList texts;
        // Column 0 is before the launch, column 1 after it.
        for (int row = 0; row < t->rowCount(); ++row)
            texts << t->item(row, 0)->text() + " " + t->item(row, 1)->text();
        return texts;
    }
};

TEST_F(Experiment5002, TheShellsSpeedAndTheMomentaFollowTheEnergyBalanceInKg)
{
    // 378 g with a shell of 21 g at 0.50 m/s; the launcher gives 0.02 J.
    const struct
    {
        const char *what;
        double after;
        // Rows: cart speed, shell speed, cart momentum, shell momentum, total. At 0.40 the shell
        // keeps 0.049875 + 0.02 − 0.03024 = 0.039635 J, so v = √(2 × 0.039635 / 0.021) = 1.9429.
        // Digits are cut, not rounded: 0.021 × 1.9429 = 0.0408 shows as 0.040. The total adds the
        // uncut momenta, hence 0.192 and not 0.191. Flying back shows only in the momentum's sign;
        // the speed stays positive.
        QStringList rows;
    } cases[] = {
        {"the cart slows: the shell flies on",
         0.40,
         {"0.50 0.40", "0.50 1.94", "0.189 0.151", "0.010 0.040", "0.199 0.192"}},
        {"the cart speeds up: the shell flies back",
         0.55,
         {"0.50 0.55", "0.50 1.09", "0.189 0.207", "0.010 -0.023", "0.199 0.184"}},
    };
    const QLocale before;
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(locale.name().toStdString() + ": " + c.what);
            // Set before the window opens and put back after the loops, as the default locale is
            // shared by the whole process.
            QLocale::setDefault(locale);
            auto *window = openWithCart();
            launchRun(window, c.after);
            press(window, "calculateButton");
            QStringList expected = c.rows;
            if (locale.decimalPoint() == QLatin1String(","))
                expected.replaceInStrings(".", ",");
            EXPECT_EQ(rows(window), expected);
        }
    }
    QLocale::setDefault(before);
}

TEST_F(Experiment5002, TheGearsEnergyEntersAndAnUnbalancedLaunchShowsNoNumber)
{
    auto *window = openWithCart();
    report(CALLBACKTYPE_updateDataLoggerAttachmentConfigure, std::vector<attachmentConfigure>{{"A", 9, 307, {2}}});
    advance(100);
    launchRun(window, 0.40);
    press(window, "gear1Button"); // 0.01 J: v² = 2 (0.049875 + 0.01 − 0.03024) / 0.021
    EXPECT_TRUE(takeRequests().last().endsWith(" configure 307=1"));
    // The gear was chosen after the stretch was taken and still counts: its energy enters at the
    // calculation.
    press(window, "calculateButton");
    EXPECT_EQ(part<QTableWidget>(window, "momentumTable")->item(1, 1)->text(), "1.67"); // √2.82238 = 1.67999…

    // Faster after the launch than its energy allows: no shell speed.
    launchRun(window, 0.70);
    press(window, "calculateButton");
    // The cart alone would have ½ × 0.378 × 0.70² = 0.0926 J, more than the 0.0599 J available, so
    // the root is of a negative number. The rows built on the shell's speed show it.
    for (int row : {1, 3, 4})
        EXPECT_TRUE(part<QTableWidget>(window, "momentumTable")->item(row, 1)->text().contains("nan", Qt::CaseInsensitive))
            << row;
}

TEST_F(Experiment5002, AcquiringNeedsBothMasses)
{
    auto *window = openWithCart();
    launchRun(window, 0.40);
    part<QLineEdit>(window, "cartMassEdit")->clear();
    press(window, "selectAreaButton");
    selectKeys(part<CustomPlotEx>(window, "vtPlot"), 0.5, 1.5);
    EXPECT_EQ(boxesOf([&] { press(window, "acquireButton"); }), QStringList{"提示: 请输入小车质量"});
    // One mass is missing at a time, which ties each message to its own field.
    part<QLineEdit>(window, "cartMassEdit")->setText("378");
    part<QLineEdit>(window, "shellMassEdit")->clear();
    EXPECT_EQ(boxesOf([&] { press(window, "acquireButton"); }), QStringList{"提示: 请输入炮弹质量"});
}

TEST_F(Experiment5002, TheLaunchersChannelIsAskedForOnceItsSensorIsKnown)
{
    // Not openWithCart, which would drop the request counted here.
    open<experiment5002>();
    connectCart();
    reportInTurn({position(), speed()});
    advance(3000);
    EXPECT_EQ(takeRequests().filter(" cart  ").filter(QRegularExpression(" 0,0,2,0,0,0,22,0$")).size(), 1);
    reportInTurn({position(), speed(), launcherSensor()});
    advance(3000);
    EXPECT_EQ(takeRequests().filter(" cart  ").filter(QRegularExpression(" 0,0,2,0,0,0,22,1$")).size(), 1);
}

TEST_F(Experiment5002, TheLaunchersReadingIsTheShellsSpeedAndZeroTellsNone)
{
    auto *window = openWithCart();
    reportInTurn({position(), speed(), launcherSensor()});
    advance(3000);
    auto *shown = part<QLineEdit>(window, "launchSpeedValueEdit");
    reportSamples("L1", {{0, 16}});
    EXPECT_EQ(shown->text(), "1.25"); // 20 / 16
    // 20 / 0 gives no speed, so the last one stays shown.
    reportSamples("L1", {{1, 0}});
    EXPECT_EQ(shown->text(), "1.25");
}

} // namespace
