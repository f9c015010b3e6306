// The simulated logger's cuff run through the real main-family codec into the
// blood-pressure evaluation.

#include "BloodPressureEvaluation.h"
#include "SimulatedFrames.h"
#include "Waveform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

// A cuff run at 1 ms: the readings that come out of the codec evaluate to the
// pressures the recording was made with (pulses largest at 100 mmHg, spread
// 20: the envelope's inflection points 120 and 80).
TEST_F(SimulatedFrames, CuffRunFeedsTheBloodPressureEvaluation)
{
    LoggerSetup cuffSetup;
    cuffSetup.channels = makeChannels({22}, {WaveShape::Cuff}, 1);
    MainFamilyLogger logger(cuffSetup);
    deliver(logger.receive(command(0xA5), 0));
    logger.receive(intervalCommand(1), 0);
    logger.receive(command(0xA2), 0);
    const auto samples = size_t(Waveform::cuffSamples());
    deliver(logger.framesDue((int64_t(samples) + 10) * kMs));
    for (int i = 0; i < 500 && readings()[1].size() < samples; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<dataLoggerDataInfo> list = readings()[1];
    ASSERT_GE(list.size(), samples);
    list.resize(samples); // one deflation; the next starts again at 180 mmHg
    expectWaveform(list, logger.channels().front(), samples);

    std::vector<double> pressures;
    for (const dataLoggerDataInfo& reading : list)
        pressures.push_back(reading.value);
    double systolic = 0, diastolic = 0;
    ASSERT_TRUE(analysis::evaluateBloodPressure(pressures, systolic, diastolic));
    EXPECT_NEAR(systolic, 120, 4);
    EXPECT_NEAR(diastolic, 80, 4);
}
