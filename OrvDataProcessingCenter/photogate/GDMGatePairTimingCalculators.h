#pragma once

// Gate-pair calculators of times: edge time stamps at gate A (Initial) and
// gate B (Final), blocked times at each gate, the time between the gates,
// double-flag intervals, stopwatches between the gates, pass counts. Held by
// the gate-pair manager, which feeds the edges of both gates. Each class is its
// shape with its own rule and formula (GDMGatePairTimingCalculators.cpp).

#include "GDMCalculatorShapes.h"

// Time stamps (ms) of every blocking / restoring edge at gate A, at gate B.
class TGDMCalc_AB_InitialBlockedStartTimeStamp_Normal final : public EdgeStampCalculator { public: TGDMCalc_AB_InitialBlockedStartTimeStamp_Normal(); };
class TGDMCalc_AB_InitialBlockedStopTimeStamp_Normal final : public EdgeStampCalculator { public: TGDMCalc_AB_InitialBlockedStopTimeStamp_Normal(); };
class TGDMCalc_AB_FinalBlockedStartTimeStamp_Normal final : public EdgeStampCalculator { public: TGDMCalc_AB_FinalBlockedStartTimeStamp_Normal(); };
class TGDMCalc_AB_FinalBlockedStopTimeStamp_Normal final : public EdgeStampCalculator { public: TGDMCalc_AB_FinalBlockedStopTimeStamp_Normal(); };

// Blocked time of each pass (ms) at gate A, at gate B.
class TGDMCalc_AB_InitialBlockedTime_Normal final : public StampCalculator { public: TGDMCalc_AB_InitialBlockedTime_Normal(); };
class TGDMCalc_AB_FinalBlockedTime_Normal final : public StampCalculator { public: TGDMCalc_AB_FinalBlockedTime_Normal(); };

// Time between the gates (s): pass middle to pass middle of a single flag
// (writes a trace line per edge); leading edge to leading edge of a ball or bob.
class TGDMCalc_AB_TimeDiff_I final : public LatestPassPairCalculator
{
public:
    TGDMCalc_AB_TimeDiff_I();
    bool calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint) override;
};
class TGDMCalc_AB_TimeDiff_Ball final : public StampCalculator { public: TGDMCalc_AB_TimeDiff_Ball(); };
class TGDMCalc_AB_TimeDiff_Wiggle final : public StampCalculator { public: TGDMCalc_AB_TimeDiff_Wiggle(); };

// Between the first blocking edges at the two gates: ms, a repeated blocking
// edge restarting the measurement; a stopwatch in s, a repeated one ignored.
class TGDMCalc_AB_Interval_I final : public FirstBlockingPairCalculator { public: TGDMCalc_AB_Interval_I(); };
class TGDMCalc_AB_Stopwatch_I final : public FirstBlockingPairCalculator { public: TGDMCalc_AB_Stopwatch_I(); };

// Double flags (ms): middle of the flag pair at A to its middle at B; the
// interval of the two leading edges at gate A, at gate B.
class TGDMCalc_AB_BlockedTime_U final : public PairedFlagsCalculator { public: TGDMCalc_AB_BlockedTime_U(); };
class TGDMCalc_AB_InitialInterval_U final : public StampCalculator { public: TGDMCalc_AB_InitialInterval_U(); };
class TGDMCalc_AB_FinalInterval_U final : public StampCalculator { public: TGDMCalc_AB_FinalInterval_U(); };

// Stopwatches (s): the first pass's blocking time at the gate of each completed pass.
class TGDMCalc_AB_Stopwatch_U final : public StampCalculator { public: TGDMCalc_AB_Stopwatch_U(); };
class TGDMCalc_AB_Stopwatch_Grating final : public StampCalculator { public: TGDMCalc_AB_Stopwatch_Grating(); };
class TGDMCalc_AB_Stopwatch_Wheel final : public StampCalculator { public: TGDMCalc_AB_Stopwatch_Wheel(); };

// Passes through gate A, through gate B, at the blocking time of the latest.
class TGDMCalc_AB_ACount final : public StampCalculator { public: TGDMCalc_AB_ACount(); };
class TGDMCalc_AB_BCount final : public StampCalculator { public: TGDMCalc_AB_BCount(); };
