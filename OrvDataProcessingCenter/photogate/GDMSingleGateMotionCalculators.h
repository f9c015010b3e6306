#pragma once

// Single-gate calculators of motion: speed, acceleration, average speed,
// distance, momentum and kinetic energy of single flags (_I), double flags
// (_U), balls, pendulum bobs (_Wiggle), gratings and spoked wheels passing gate
// A. Lengths are centimetres, masses grams, angles degrees. Each class is its
// shape with its own rule and formula (GDMSingleGateMotionCalculators.cpp).

#include "GDMCalculatorShapes.h"

// Speed (m/s): of one pass (width / blocked time; the gate-pair speeds at gate A
// derive from the first two); of a double flag, leading edge to leading edge
// (writes a debug line on every edge without its two parameters); of the
// first / second flag of a double flag; of a grating; of a wheel's rim.
class TGDMCalc_A_Speed_I : public StampCalculator
{
public:
    explicit TGDMCalc_A_Speed_I(const std::string& className = "TGDMCalc_A_Speed_I");
};
class TGDMCalc_A_Speed_Ball : public StampCalculator
{
public:
    explicit TGDMCalc_A_Speed_Ball(const std::string& className = "TGDMCalc_A_Speed_Ball");
};
class TGDMCalc_A_Speed_Wiggle final : public StampCalculator { public: TGDMCalc_A_Speed_Wiggle(); };
class TGDMCalc_A_Speed_U final : public StampCalculator
{
public:
    TGDMCalc_A_Speed_U();
    bool calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint) override;
};
class TGDMCalc_A_InitialSpeed_U final : public StampCalculator { public: TGDMCalc_A_InitialSpeed_U(); };
class TGDMCalc_A_FinalSpeed_U final : public StampCalculator { public: TGDMCalc_A_FinalSpeed_U(); };
class TGDMCalc_A_Speed_Grating final : public StampCalculator { public: TGDMCalc_A_Speed_Grating(); };
class TGDMCalc_A_Speed_Wheel final : public StampCalculator { public: TGDMCalc_A_Speed_Wheel(); };

// Acceleration (m/s²): from the two flags of a double flag; over the slits of a
// grating; of a wheel's rim over three spokes at a time.
class TGDMCalc_A_Acceleration_U final : public StampCalculator { public: TGDMCalc_A_Acceleration_U(); };
class TGDMCalc_A_Acceleration_Grating final : public StampCalculator { public: TGDMCalc_A_Acceleration_Grating(); };
class TGDMCalc_A_Acceleration_Wheel final : public SpokeIntervalCalculator { public: TGDMCalc_A_Acceleration_Wheel(); };

// Average speed (m/s) since the first blocking edge, of a grating, of a wheel's rim.
class TGDMCalc_A_AverageSpeed_Grating final : public BlockingSeriesCalculator { public: TGDMCalc_A_AverageSpeed_Grating(); };
class TGDMCalc_A_AverageSpeed_Wheel final : public BlockingSeriesCalculator { public: TGDMCalc_A_AverageSpeed_Wheel(); };

// Distance (m) covered by a grating at every edge, by a wheel's rim.
class TGDMCalc_A_Distance_Grating final : public StampCalculator { public: TGDMCalc_A_Distance_Grating(); };
class TGDMCalc_A_Distance_Wheel final : public StampCalculator { public: TGDMCalc_A_Distance_Wheel(); };

// Momentum (N·s) and kinetic energy (J) with the speeds above.
class TGDMCalc_A_Momentum_I final : public StampCalculator { public: TGDMCalc_A_Momentum_I(); };
class TGDMCalc_A_Momentum_Ball final : public StampCalculator { public: TGDMCalc_A_Momentum_Ball(); };
class TGDMCalc_A_Momentum_U final : public StampCalculator { public: TGDMCalc_A_Momentum_U(); };
class TGDMCalc_A_Momentum_Grating final : public StampCalculator { public: TGDMCalc_A_Momentum_Grating(); };
class TGDMCalc_A_Momentum_Wheel final : public StampCalculator { public: TGDMCalc_A_Momentum_Wheel(); };
class TGDMCalc_A_KineticEnergy_I final : public StampCalculator { public: TGDMCalc_A_KineticEnergy_I(); };
class TGDMCalc_A_KineticEnergy_Wiggle final : public StampCalculator { public: TGDMCalc_A_KineticEnergy_Wiggle(); };
class TGDMCalc_A_KineticEnergy_Ball final : public StampCalculator { public: TGDMCalc_A_KineticEnergy_Ball(); };
class TGDMCalc_A_KineticEnergy_U final : public StampCalculator { public: TGDMCalc_A_KineticEnergy_U(); };
class TGDMCalc_A_KineticEnergy_Grating final : public StampCalculator { public: TGDMCalc_A_KineticEnergy_Grating(); };
class TGDMCalc_A_KineticEnergy_Wheel final : public StampCalculator { public: TGDMCalc_A_KineticEnergy_Wheel(); };
