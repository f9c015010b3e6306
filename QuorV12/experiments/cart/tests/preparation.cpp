// The cart's preparation in the windows of the cart on its track (4001 to
// 4004), on the real facade and the manual clock: a Start at any moment of
// it starts the run, with nothing of the preparation between the run's stop
// and its start (the cart takes no new rate while it streams), and a window
// that has the cart's sensors knows the cart, also before its refresh.

#include "support/forcecartfixture.h"

#include "charts/customplotex.h"
#include "experiments/cart/moviraexpmanagement.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

namespace {

struct Window {
    int id;
    const char *runPlot; // the plot a page-one run draws on
    int velocityGraph;   // its velocity curve
    int rateCode;        // of a page-one run
};

const Window kWindows[] = {
    {4001, "plot", 1, 4},
    {4002, "runPlot", 3, 5},
    {4003, "vtPlot", 1, 4},
    {4004, "plot", 1, 5},
};

class CartPreparation : public ForceCartFixture, public ::testing::WithParamInterface<Window>
{
protected:
    int velocityPoints() const
    {
        return child<CustomPlotEx>(GetParam().runPlot)->graph(GetParam().velocityGraph)->dataCount();
    }
    // Start `ms` after the preparation began: the cart is zeroed and gets its
    // words once, then comes the run's stop, 300 ms later its rate and 500 ms
    // after that the start of its channels, with nothing between; the run
    // records the cart's samples.
    void expectTheRunOfAStartAfter(int ms)
    {
        SCOPED_TRACE(QStringLiteral("Start %1 ms into the preparation").arg(ms).toStdString());
        const qint64 began = clock->now();
        advance(ms);
        EXPECT_EQ(DialogDriver::messageBoxesOf([&] { click("startButton"); }), QStringList());
        advance(3000);
        const QStringList sent = requestsSince(began);
        qsizetype stop = sent.size();
        while (stop > 0 && sent.at(stop - 1).section(' ', 1) != QLatin1String("stop "))
            --stop;
        ASSERT_EQ(sent.size() - stop, 2) << sent.join('|').toStdString();
        const qint64 stoppedAt = sent.at(stop - 1).section(' ', 0, 0).toLongLong();
        EXPECT_EQ(sent.at(stop), QStringLiteral("%1 frequency  code %2").arg(stoppedAt + 300).arg(GetParam().rateCode))
            << sent.join('|').toStdString();
        EXPECT_TRUE(sent.at(stop + 1).startsWith(QStringLiteral("%1 start ").arg(stoppedAt + 800)))
            << sent.join('|').toStdString();
        EXPECT_NE(sent.at(stop + 1).section(' ', 2), QLatin1String("0")) << "not the run's channels";
        const QStringList prepared = sent.mid(0, stop);
        EXPECT_EQ(prepared.filter(" zero 1,6").size(), 1) << sent.join('|').toStdString();
        EXPECT_EQ(prepared.filter(" cart ").size(), 1) << sent.join('|').toStdString();
        EXPECT_TRUE(window->recording());
        EXPECT_EQ(window->collectionMode(), 0);
        samples(0, 0.02, 0.1, 0.3);
        EXPECT_EQ(velocityPoints(), 1) << "the run's samples went elsewhere";
    }
};

std::string windowName(const ::testing::TestParamInfo<Window> &info)
{
    return "Window" + std::to_string(info.param.id);
}

// The preparation sends the stop, 300 ms later the zeroing and the
// acquisition words, 500 ms the zeroing's start, 800 ms the sensor query and
// then the live display: a Start before the words waits for them, a Start
// after them cuts what is left.
TEST_P(CartPreparation, AStartAtAnyMomentOfThePreparationStartsTheRun)
{
    for (int ms : {0, 100, 299, 350, 400, 450, 500, 700, 1000, 1500}) {
        open(GetParam().id);
        connectCart();
        reportCartSensors();
        ASSERT_NO_FATAL_FAILURE(expectTheRunOfAStartAfter(ms));
        delete window.data();
        takeRequests();
    }
}

// Shown by the registry while the cart is connected, the window hears the
// cart's sensors before its refresh half a second later (the loggers'
// smoothing switched off as it shows changes their report): it knows the
// cart from that report on, and a Start then starts the run.
TEST_P(CartPreparation, TheSensorsOfAReportBeforeTheRefreshBringTheirCart)
{
    connectCart();
    usb->connected.append(logger("A", CONNECTTYPE_USB, 2, 14, "Cart"));
    reportCartSensors();
    advance(1000);
    takeRequests();
    window = moviraExpManagement::creatorMap().value(GetParam().id)();
    window->resize(1100, 900);
    window->show();
    advance(80);
    std::map<int32_t, RealSensorInfo> smoothed = facade->getCurrentAllSensorInfo();
    for (auto &[key, sensor] : smoothed)
        sensor.dataSmooth = !sensor.dataSmooth;
    reportSensors(smoothed);
    ASSERT_NO_FATAL_FAILURE(expectTheRunOfAStartAfter(340));
}

INSTANTIATE_TEST_SUITE_P(Cart, CartPreparation, ::testing::ValuesIn(kWindows), windowName);

} // namespace
