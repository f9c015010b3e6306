// The first use of the calculator table and the label table may come from
// several threads at once: both are built once, and every thread gets working
// calculators. Its own test program, so nothing has used the tables before.

#include "GDMCalculatorRegistry.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(PhotogateFirstUse, FromSeveralThreadsAtOnce)
{
    constexpr int kThreads = 4;
    std::vector<int> readings(kThreads, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&readings, i] {
            std::unique_ptr<OrvPhotoGate> speed = CreateCalculator("TGDMCalc_A_Speed_I");
            if (!speed)
                return;
            speed->reset();
            double value = 0.0;
            double time = 0.0;
            speed->calculate(time, true, value, true);
            time = 5000.0;
            if (speed->calculate(time, false, value, true) && value == 2.0)
                ++readings[i];
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(readings, std::vector<int>(kThreads, 1));
}
