#pragma once

// Gate-pair calculators of motion: a body passing gate A, then gate B. Speeds
// at each gate (Initial = A, Final = B), their difference and the difference of
// their squares, average speed, acceleration between the gates, momentum and
// kinetic energy at each gate and their differences; for single flags (_I),
// double flags (_U), balls and pendulum bobs (_Wiggle). Held by the gate-pair
// manager. Each class is its shape with its own rule and formula
// (GDMGatePairMotionCalculators.cpp).
//
// With one pass per gate (slot 1) a reading combines the latest pass at A with
// the latest at B; the readings that combine both gates come at gate B's
// restoring edges once gate A has a pass, except where a class says otherwise.

#include "GDMCalculatorShapes.h"
#include "GDMSingleGateMotionCalculators.h"

// Speed (m/s) at gate A, at gate B.
class TGDMCalc_AB_InitialSpeed_I final : public TGDMCalc_A_Speed_I { public: TGDMCalc_AB_InitialSpeed_I(); };
class TGDMCalc_AB_InitialSpeed_Ball final : public TGDMCalc_A_Speed_Ball { public: TGDMCalc_AB_InitialSpeed_Ball(); };
class TGDMCalc_AB_InitialSpeed_Wiggle final : public StampCalculator { public: TGDMCalc_AB_InitialSpeed_Wiggle(); };
class TGDMCalc_AB_InitialSpeed_U final : public StampCalculator { public: TGDMCalc_AB_InitialSpeed_U(); };
class TGDMCalc_AB_FinalSpeed_I final : public StampCalculator { public: TGDMCalc_AB_FinalSpeed_I(); };
class TGDMCalc_AB_FinalSpeed_Ball final : public StampCalculator { public: TGDMCalc_AB_FinalSpeed_Ball(); };
class TGDMCalc_AB_FinalSpeed_Wiggle final : public StampCalculator { public: TGDMCalc_AB_FinalSpeed_Wiggle(); };
class TGDMCalc_AB_FinalSpeed_U final : public StampCalculator { public: TGDMCalc_AB_FinalSpeed_U(); };

// Speed at B minus speed at A (m/s), difference of their squares (J/kg).
class TGDMCalc_AB_SpeedDiff_I final : public StampCalculator { public: TGDMCalc_AB_SpeedDiff_I(); };
class TGDMCalc_AB_SpeedDiff_Ball final : public StampCalculator { public: TGDMCalc_AB_SpeedDiff_Ball(); };
class TGDMCalc_AB_SpeedSquareDiff_Wiggle final : public StampCalculator { public: TGDMCalc_AB_SpeedSquareDiff_Wiggle(); };

// Average speed (m/s): of the speeds at the two gates, both passes then
// forgotten; of a double flag's speeds; of a ball over the distance A_B
// (parameter 2) between the leading edges.
class TGDMCalc_AB_AverageSpeed_I final : public LatestPassPairCalculator { public: TGDMCalc_AB_AverageSpeed_I(); };
class TGDMCalc_AB_AverageSpeed_U final : public PairedFlagsCalculator { public: TGDMCalc_AB_AverageSpeed_U(); };
class TGDMCalc_AB_AverageSpeed_Ball final : public StampCalculator { public: TGDMCalc_AB_AverageSpeed_Ball(); };

// Acceleration between the gates (m/s²): single flag, at either gate once both
// have a pass, then reset; double flag; ball.
class TGDMCalc_AB_Acceleration_I final : public StampCalculator { public: TGDMCalc_AB_Acceleration_I(); };
class TGDMCalc_AB_Acceleration_U final : public PairedFlagsCalculator { public: TGDMCalc_AB_Acceleration_U(); };
class TGDMCalc_AB_Acceleration_Ball final : public StampCalculator { public: TGDMCalc_AB_Acceleration_Ball(); };

// Momentum (N·s) at gate A, at gate B, and their difference.
class TGDMCalc_AB_InitialMomentum_I final : public StampCalculator { public: TGDMCalc_AB_InitialMomentum_I(); };
class TGDMCalc_AB_InitialMomentum_Ball final : public StampCalculator { public: TGDMCalc_AB_InitialMomentum_Ball(); };
class TGDMCalc_AB_FinalMomentum_I final : public StampCalculator { public: TGDMCalc_AB_FinalMomentum_I(); };
class TGDMCalc_AB_FinalMomentum_Ball final : public StampCalculator { public: TGDMCalc_AB_FinalMomentum_Ball(); };
class TGDMCalc_AB_MomentumDiff_I final : public StampCalculator { public: TGDMCalc_AB_MomentumDiff_I(); };
class TGDMCalc_AB_MomentumDiff_Ball final : public StampCalculator { public: TGDMCalc_AB_MomentumDiff_Ball(); };

// Kinetic energy (J) at gate A, at gate B, and their difference.
class TGDMCalc_AB_InitialKineticEnergy_I final : public StampCalculator { public: TGDMCalc_AB_InitialKineticEnergy_I(); };
class TGDMCalc_AB_InitialKineticEnergy_Ball final : public StampCalculator { public: TGDMCalc_AB_InitialKineticEnergy_Ball(); };
class TGDMCalc_AB_InitialKineticEnergy_Wiggle final : public StampCalculator { public: TGDMCalc_AB_InitialKineticEnergy_Wiggle(); };
class TGDMCalc_AB_FinalKineticEnergy_I final : public StampCalculator { public: TGDMCalc_AB_FinalKineticEnergy_I(); };
class TGDMCalc_AB_FinalKineticEnergy_Ball final : public StampCalculator { public: TGDMCalc_AB_FinalKineticEnergy_Ball(); };
class TGDMCalc_AB_FinalKineticEnergy_Wiggle final : public StampCalculator { public: TGDMCalc_AB_FinalKineticEnergy_Wiggle(); };
class TGDMCalc_AB_KineticEnergyDiff_I final : public StampCalculator { public: TGDMCalc_AB_KineticEnergyDiff_I(); };
class TGDMCalc_AB_KineticEnergyDiff_Ball final : public StampCalculator { public: TGDMCalc_AB_KineticEnergyDiff_Ball(); };
class TGDMCalc_AB_KineticEnergyDiff_Wiggle final : public StampCalculator { public: TGDMCalc_AB_KineticEnergyDiff_Wiggle(); };
