// Experiment 5001, the throw-and-catch model: the momenta and the kinetic
// energy of carts and shell before and after the throw from the taken
// speeds and the masses, what the calculation refuses, and the launcher's
// gears and launch, which reach only the launcher (attachment 307).

#include "support/twocartfixture.h"

#include "experiments/cart/experiment5001.h"

#include <QLocale>

namespace {

class Experiment5001 : public TwoCartFixture
{
protected:
    static QString result(QWidget *window, int row, int column)
    {
        return part<QTableWidget>(window, "momentumTable")->item(row, column)->text();
    }
    // Cart 1 (drawn reversed) throws at 0.5 m/s and goes on at 0.3; cart 2
    // catches at rest and leaves at 0.2; the stretch around the throw is taken.
    void throwAndCatch(QWidget *window, double after2 = 0.2)
    {
        startRun(window);
        recordSpeeds(-0.5, -0.3, 0.0, after2);
        stopRun(window);
        takeStretch(window, 0.5, 1.5);
    }
    void reportAttachments(std::vector<attachmentConfigure> list)
    {
        report(CALLBACKTYPE_updateDataLoggerAttachmentConfigure, std::move(list));
        advance(100);
        takeRequests();
    }
    static bool selected(QWidget *window, const char *gear)
    {
        return part<QAbstractButton>(window, gear)->property("select").toBool();
    }
};

TEST_F(Experiment5001, MomentaAndEnergyOfCartsAndShellFollowTheTakenSpeedsInTheProgramsLocale)
{
    const QLocale before;
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        auto *window = openWithBothCarts<experiment5001>();
        throwAndCatch(window); // the masses stand at 365 g, 300 g and the shell's 24 g
        press(window, "calculateButton");
        // p1 = (24 + 365) g × 0.5 before, 365 g × 0.3 after; p2 after with
        // the shell, 324 g × 0.2; the totals add the shown momenta.
        QStringList expected = {"0.500 0.300", "0.000 0.200", "0.194 0.109",
                                "0.000 0.064", "0.194 0.173", "0.0486 0.0229"};
        if (locale.decimalPoint() == QLatin1String(","))
            expected.replaceInStrings(".", ",");
        EXPECT_EQ(rowsOf(window, "momentumTable"), expected);
    }
    QLocale::setDefault(before);
}

TEST_F(Experiment5001, TheCalculationRefusesMissingMassesAndSpeeds)
{
    auto *window = openWithBothCarts<experiment5001>();
    throwAndCatch(window);
    part<QLineEdit>(window, "shellMassEdit")->clear();
    EXPECT_EQ(boxesOf([&] { press(window, "calculateButton"); }), QStringList{"提示: 请输入炮弹质量"});
    EXPECT_EQ(result(window, 2, 0), "");
    part<QLineEdit>(window, "shellMassEdit")->setText("24");
    // A mass of 0 passes the first test but stops its cart's step; the
    // other cart and the energy are still computed.
    part<QLineEdit>(window, "massEdit1")->setText("0");
    EXPECT_EQ(boxesOf([&] { press(window, "calculateButton"); }), QStringList{"提示: 请正确输入小车1质量"});
    EXPECT_EQ(result(window, 2, 0), "");
    EXPECT_EQ(result(window, 3, 1), "0.064");
    EXPECT_EQ(result(window, 4, 1), "") << "no total without cart 1's momentum";
    EXPECT_EQ(result(window, 5, 0), "0.0030") << "cart 1 counted as massless: ½ × 24 g × 0.5²";

    // Clearing keeps the shell's mass and empties the rest.
    DialogDriver driver;
    driver.press("cartClearDataBox", "确定");
    press(window, "clearButton");
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(part<QLineEdit>(window, "shellMassEdit")->text(), "24");
    EXPECT_EQ(part<QLineEdit>(window, "massEdit1")->text(), "");
    EXPECT_EQ(result(window, 3, 1), "");
}

TEST_F(Experiment5001, GearsAndLaunchReachOnlyTheLauncher)
{
    auto *window = openWithBothCarts<experiment5001>();
    EXPECT_TRUE(selected(window, "gear2Button"));
    // Without a launcher among the attachments nothing is sent.
    reportAttachments({{"B", 8, 261, {0}}, {"B", 8, 262, {1}}});
    press(window, "gear1Button");
    press(window, "launchButton");
    advance(100);
    EXPECT_TRUE(takeRequests().isEmpty());
    EXPECT_TRUE(selected(window, "gear2Button"));

    // Cart B's trailer first, an entry without a value, then A's launcher
    // at gear 1: the report highlights gear 1.
    reportAttachments({{"B", 8, 261, {0}}, {"B", 8, 263, {}}, {"A", 9, 307, {1}}});
    EXPECT_TRUE(selected(window, "gear1Button"));
    EXPECT_FALSE(selected(window, "gear2Button"));
    press(window, "gear2Button");
    advance(100);
    EXPECT_EQ(takeRequests(), QStringList{QStringLiteral("%1 configure 307=2").arg(clock->now() - 100)});
    EXPECT_TRUE(selected(window, "gear2Button"));

    // A launch fires the launcher's logger and locks the button for 4 s.
    press(window, "launchButton");
    press(window, "launchButton");
    advance(3900);
    press(window, "launchButton");
    EXPECT_EQ(takeRequests(), QStringList{QStringLiteral("%1 operate A 1").arg(clock->now() - 3900)});
    advance(100);
    press(window, "launchButton");
    EXPECT_EQ(takeRequests(), QStringList{QStringLiteral("%1 operate A 1").arg(clock->now())});

    // Cart B's report after A's (both carts asked at once) leaves A's
    // launcher: a gear and a launch still reach it. A's own report without
    // the launcher takes it away.
    advance(4000);
    reportAttachments({{"B", 8, 261, {0}}, {"B", 8, 262, {1}}});
    EXPECT_TRUE(selected(window, "gear2Button"));
    press(window, "gear1Button");
    press(window, "launchButton");
    advance(100);
    const qint64 pressed = clock->now() - 100;
    EXPECT_EQ(takeRequests(), (QStringList{QStringLiteral("%1 configure 307=1").arg(pressed),
                                           QStringLiteral("%1 operate A 1").arg(pressed)}));
    advance(4000);
    reportAttachments({{"A", 9, 261, {0}}});
    press(window, "gear2Button");
    press(window, "launchButton");
    advance(100);
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_F(Experiment5001, TheLaunchersButtonsFollowTheWindowsWidthInTenths)
{
    auto *window = open<experiment5001>();
    const struct
    {
        int width;
        int side; // (min(1.5, width / 1024) cut to tenths) × 40
    } cases[] = {{1024, 40}, {1200, 44}, {1536, 60}, {2000, 60}, {1100, 40}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        window->resize(c.width, 900);
        DialogDriver::deliverPosted();
        EXPECT_EQ(part<QAbstractButton>(window, "launchButton")->size(), QSize(c.side, c.side));
        EXPECT_EQ(part<QAbstractButton>(window, "launchButton")->iconSize(), QSize(c.side - 1, c.side - 1));
        EXPECT_EQ(part<QAbstractButton>(window, "gear2Button")->size(), QSize(2 * c.side, c.side));
    }
}

TEST_F(Experiment5001, BothDisplacementSensorsSendItsAcquisitionWords)
{
    open<experiment5001>();
    reportStatus(cartLogger("A"));
    reportStatus(cartLogger("B"));
    reportInTurn({speed2(), position(), speed(), position2()});
    advance(3000);
    const QStringList sent = takeRequests();
    EXPECT_EQ(sent.filter(" zero 1,11").size(), 1) << sent.join('\n').toStdString();
    EXPECT_EQ(sent.filter(" cart  0,0,2,0,20,0,22,0").size(), 1);
}

} // namespace
