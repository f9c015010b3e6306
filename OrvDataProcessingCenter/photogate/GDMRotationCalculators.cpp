/*
 * Defines the single-gate calculators for discs, wheels and pendulums by handing each base class a
 * name, a rule or mode and a formula. The formulas turn angles and elapsed times into rates, or
 * read the period from the gate state. The frequency calculator alone overrides calculate, to
 * invert the period its base delivers.
 */
#include "GDMRotationCalculators.h"

#include "orvDebug.h"

using Reference = BlockingSeriesCalculator::Reference;
using Spokes = SpokeIntervalCalculator::Reading;

namespace {

constexpr StampCalculator::Rule kPendulum{.sensorType = 2};

// Angular speed over three spoke angles (parameter 2) in dt seconds.
double threeSpokesRate(const OrvPhotoGate& c, double dt)
{
    // With 36 degrees between spokes, three spokes make 108 degrees or about 1.885 rad; passed in
    // 0.5 s that is 3.77 rad/s. dt must not be zero.
    return 3 * c.param(2) / 360 * 2 * std::numbers::pi / dt;
}

GDMReading pendulumPeriod(const OrvPhotoGate& c, const GDMEdge&)
{
    double period = 0.0;
    double newest = 0.0;
    // Fills both variables by reference. Only the period is then converted by gdm::seconds; newest
    // is returned as it came.
    c.getTimeDifference(c.unblockCountA, period, newest);
    return {gdm::seconds(period), newest};
}

} // namespace

TGDMCalc_A_AngleSpeed_Circle::TGDMCalc_A_AngleSpeed_Circle()
    : StampCalculator("TGDMCalc_A_AngleSpeed_Circle", {.sensorType = 1}, [](const OrvPhotoGate& c, const GDMEdge& e) {
        return gdm::readLeadingEdgeRate(c, e, gdm::radians(c, 1));
    })
{
}

TGDMCalc_A_AngleAcceleration_Circle::TGDMCalc_A_AngleAcceleration_Circle()
    : StampCalculator("TGDMCalc_A_AngleAcceleration_Circle", {.sensorType = 2},
                      [](const OrvPhotoGate& c, const GDMEdge& e) {
                          return gdm::readRingRateChange(c, e, gdm::radians(c, 1));
                      })
{
}

TGDMCalc_A_AngleSpeed_Wheel::TGDMCalc_A_AngleSpeed_Wheel()
    : SpokeIntervalCalculator("TGDMCalc_A_AngleSpeed_Wheel", Spokes::Rate, threeSpokesRate)
{
}

TGDMCalc_A_AngleAcceleration_Wheel::TGDMCalc_A_AngleAcceleration_Wheel()
    : SpokeIntervalCalculator("TGDMCalc_A_AngleAcceleration_Wheel", Spokes::RateChange, threeSpokesRate)
{
}

TGDMCalc_A_AngleAccelerationTimeDiff_Wheel::TGDMCalc_A_AngleAccelerationTimeDiff_Wheel()
    : SpokeIntervalCalculator("TGDMCalc_A_AngleAccelerationTimeDiff_Wheel", Spokes::MidTime, threeSpokesRate)
{
}

TGDMCalc_A_RotationSpeed_Wheel::TGDMCalc_A_RotationSpeed_Wheel()
    : BlockingSeriesCalculator("TGDMCalc_A_RotationSpeed_Wheel", GDMGates::Both, Reference::Previous, 1,
                               [](const OrvPhotoGate& c, int32_t, double elapsed) {
                                   return gdm::radians(c, 1) / elapsed;
                               })
{
}

TGDMCalc_A_AverageRotationSpeed_Wheel::TGDMCalc_A_AverageRotationSpeed_Wheel()
    : BlockingSeriesCalculator("TGDMCalc_A_AverageRotationSpeed_Wheel", GDMGates::Both, Reference::First, 2,
                               [](const OrvPhotoGate& c, int32_t n, double elapsed) {
                                   // Multiplying by n covers all divisions passed in the elapsed
                                   // time: 30 degrees, n = 4 and 2 s give 2.094 / 2, about 1.05
                                   // rad/s.
                                   return n * gdm::radians(c, 1) / elapsed;
                               })
{
}

TGDMCalc_A_Period_Wiggle::TGDMCalc_A_Period_Wiggle()
    : StampCalculator("TGDMCalc_A_Period_Wiggle", kPendulum, pendulumPeriod)
{
}

TGDMCalc_A_Frequency_Wiggle::TGDMCalc_A_Frequency_Wiggle()
    : StampCalculator("TGDMCalc_A_Frequency_Wiggle", kPendulum, pendulumPeriod)
{
}

bool TGDMCalc_A_Frequency_Wiggle::calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint)
{
    if (!StampCalculator::calculate(timerPtr, bUpSide, valueOut, IsApoint))
        return false;
    // On success the base has left the period in valueOut. Zero is refused because it has no
    // finite inverse; valueOut still holds 0.0 then, so callers must go by the return value. A
    // period of 2 s becomes 0.5 Hz.
    if (valueOut == 0.0) {
        orvDebug("1 / 0 error\n");
        return false;
    }
    valueOut = 1 / valueOut;
    return true;
}
