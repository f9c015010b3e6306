#pragma once

// Collision calculators: a cart carrying a flag passes a gate, collides and
// passes the same gate again the other way. Speed before the collision
// (velocity 1), after it (velocity 2, negative for the reversed direction) and
// their difference, at gate A of the single-gate manager (A_Collision_) or at
// gate A or gate B of the gate-pair manager (AB_CollisionA_, AB_CollisionB_,
// one cart per gate). Single flags (_I, width parameter 1) use the edge
// bookkeeping with two slots: the pass before the collision in slot 1, the one
// after it in slot 2. Double flags (_U, d = flag width + spacing between the
// leading edges) count runs of four blocking edges: flags 1 and 2 before the
// collision, flags 1 and 2 after it. Each class is its shape with its own rule
// and formula (GDMCollisionCalculators.cpp).

#include "GDMCalculatorShapes.h"

// A double flag's collision run at one gate, in its stamps: blocking edges 1 to
// 3 of a run in slots 1 to 3, the fourth in fourthBlockTime (restoring edges
// likewise). Reads the speed before the collision at the second and fourth
// blocking edge, or at the fourth the speed after it or the change of speed.
// Edges of the other gate are refused. Readings at the edge's time.
class CollisionRunCalculator : public OrvPhotoGate
{
public:
    enum class Reading { SpeedBefore, SpeedAfter, SpeedChange };

    CollisionRunCalculator(const std::string& className, bool gateA, Reading reading);

    bool calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint) override;
    void reset() override;

    double fourthBlockTime = 0.0;
    double fourthUnblockTime = 0.0;

private:
    double& runStamp(int32_t edge, bool blocking);

    bool m_gateA;
    Reading m_reading;
};

// Half a run at gate A, blocking edges only: edges `firstEdge` and
// `firstEdge` + 1 of each run of four (0 before the collision, 2 after it) give
// d over the time between them, positive, at the second one.
class CollisionHalfRunCalculator : public OrvPhotoGate
{
public:
    CollisionHalfRunCalculator(const std::string& className, int32_t firstEdge);

    bool calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint) override;

private:
    int32_t m_firstEdge;
};

// Single flags (m/s): speed before, after, and their difference.
class TGDMCalc_A_Collision_InitialSpeed_I final : public StampCalculator { public: TGDMCalc_A_Collision_InitialSpeed_I(); };
class TGDMCalc_A_Collision_FinalSpeed_I final : public StampCalculator { public: TGDMCalc_A_Collision_FinalSpeed_I(); };
class TGDMCalc_A_Collision_SpeedDiff_I final : public StampCalculator { public: TGDMCalc_A_Collision_SpeedDiff_I(); };
class TGDMCalc_AB_CollisionA_InitialSpeed_I final : public StampCalculator { public: TGDMCalc_AB_CollisionA_InitialSpeed_I(); };
class TGDMCalc_AB_CollisionA_FinalSpeed_I final : public StampCalculator { public: TGDMCalc_AB_CollisionA_FinalSpeed_I(); };
class TGDMCalc_AB_CollisionA_SpeedDiff_I final : public StampCalculator { public: TGDMCalc_AB_CollisionA_SpeedDiff_I(); };
class TGDMCalc_AB_CollisionB_InitialSpeed_I final : public StampCalculator { public: TGDMCalc_AB_CollisionB_InitialSpeed_I(); };
class TGDMCalc_AB_CollisionB_FinalSpeed_I final : public StampCalculator { public: TGDMCalc_AB_CollisionB_FinalSpeed_I(); };
class TGDMCalc_AB_CollisionB_SpeedDiff_I final : public StampCalculator { public: TGDMCalc_AB_CollisionB_SpeedDiff_I(); };

// Double flags (m/s): speed before, after, and their difference. The gate-pair
// speeds before and after at gate A read half runs: before only at the second
// edge, after positive.
class TGDMCalc_A_Collision_InitialSpeed_U final : public CollisionRunCalculator { public: TGDMCalc_A_Collision_InitialSpeed_U(); };
class TGDMCalc_A_Collision_FinalSpeed_U final : public CollisionRunCalculator { public: TGDMCalc_A_Collision_FinalSpeed_U(); };
class TGDMCalc_A_Collision_SpeedDiff_U final : public CollisionRunCalculator { public: TGDMCalc_A_Collision_SpeedDiff_U(); };
class TGDMCalc_AB_CollisionA_InitialSpeed_U final : public CollisionHalfRunCalculator { public: TGDMCalc_AB_CollisionA_InitialSpeed_U(); };
class TGDMCalc_AB_CollisionA_FinalSpeed_U final : public CollisionHalfRunCalculator { public: TGDMCalc_AB_CollisionA_FinalSpeed_U(); };
class TGDMCalc_AB_CollisionA_SpeedDiff_U final : public CollisionRunCalculator { public: TGDMCalc_AB_CollisionA_SpeedDiff_U(); };
class TGDMCalc_AB_CollisionB_InitialSpeed_U final : public CollisionRunCalculator { public: TGDMCalc_AB_CollisionB_InitialSpeed_U(); };
class TGDMCalc_AB_CollisionB_FinalSpeed_U final : public CollisionRunCalculator { public: TGDMCalc_AB_CollisionB_FinalSpeed_U(); };
class TGDMCalc_AB_CollisionB_SpeedDiff_U final : public CollisionRunCalculator { public: TGDMCalc_AB_CollisionB_SpeedDiff_U(); };
