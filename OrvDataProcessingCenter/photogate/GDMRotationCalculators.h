#pragma once

// Single-gate calculators of turning bodies and pendulums: angular speed and
// angular acceleration of a slotted disc (_Circle, parameter 1 the angle of
// one division in degrees) and of a spoked wheel (_Wheel, over three spokes at
// a time; parameter 2 the angle between two spokes), rotation speeds of a
// wheel, and the period and frequency of a pendulum bob passing the gate twice
// per swing (_Wiggle). Each class is its shape with its own rule and formula
// (GDMRotationCalculators.cpp).

#include "GDMCalculatorShapes.h"

// Disc (rad/s, rad/s²).
class TGDMCalc_A_AngleSpeed_Circle final : public StampCalculator { public: TGDMCalc_A_AngleSpeed_Circle(); };
class TGDMCalc_A_AngleAcceleration_Circle final : public StampCalculator { public: TGDMCalc_A_AngleAcceleration_Circle(); };

// Wheel: angular speed (rad/s) over three spokes, angular acceleration
// (rad/s²) between two such intervals and the time between their middles (s).
class TGDMCalc_A_AngleSpeed_Wheel final : public SpokeIntervalCalculator { public: TGDMCalc_A_AngleSpeed_Wheel(); };
class TGDMCalc_A_AngleAcceleration_Wheel final : public SpokeIntervalCalculator { public: TGDMCalc_A_AngleAcceleration_Wheel(); };
class TGDMCalc_A_AngleAccelerationTimeDiff_Wheel final : public SpokeIntervalCalculator { public: TGDMCalc_A_AngleAccelerationTimeDiff_Wheel(); };

// Wheel rotation speed (rad/s, parameter 1 the angle per spoke): since the
// previous blocking edge; on average since the first.
class TGDMCalc_A_RotationSpeed_Wheel final : public BlockingSeriesCalculator { public: TGDMCalc_A_RotationSpeed_Wheel(); };
class TGDMCalc_A_AverageRotationSpeed_Wheel final : public BlockingSeriesCalculator { public: TGDMCalc_A_AverageRotationSpeed_Wheel(); };

// Pendulum: the period (s) between a pass and the one two passes earlier, at
// the newest blocking time; its frequency (Hz), nothing for a zero period.
class TGDMCalc_A_Period_Wiggle final : public StampCalculator { public: TGDMCalc_A_Period_Wiggle(); };
class TGDMCalc_A_Frequency_Wiggle final : public StampCalculator
{
public:
    TGDMCalc_A_Frequency_Wiggle();
    bool calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint) override;
};
