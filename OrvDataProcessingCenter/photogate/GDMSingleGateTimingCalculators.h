#pragma once

// Single-gate calculators of times: edge time stamps, blocked times, intervals
// between blocking edges, periods and frequencies, stopwatches, drop counts.
// Held by the single-gate manager (gate A). Each class is its shape with its
// own rule and formula (GDMSingleGateTimingCalculators.cpp).

#include "GDMCalculatorShapes.h"

// Time stamps (ms) of every blocking / every restoring edge.
class TGDMCalc_A_BlockedStartTimestamp_Normal final : public EdgeStampCalculator { public: TGDMCalc_A_BlockedStartTimestamp_Normal(); };
class TGDMCalc_A_BlockedStopTimestamp_Normal final : public EdgeStampCalculator { public: TGDMCalc_A_BlockedStopTimestamp_Normal(); };

// Blocked times (ms): of each pass; middle to middle of a double flag's two
// flags; of its first / second flag; middle to middle of the two latest slits
// or spokes.
class TGDMCalc_A_BlockedTime_Normal final : public StampCalculator { public: TGDMCalc_A_BlockedTime_Normal(); };
class TGDMCalc_A_BlockedTime_U final : public StampCalculator { public: TGDMCalc_A_BlockedTime_U(); };
class TGDMCalc_A_InitialBlockedTime_U final : public StampCalculator { public: TGDMCalc_A_InitialBlockedTime_U(); };
class TGDMCalc_A_FinalBlockedTime_U final : public StampCalculator { public: TGDMCalc_A_FinalBlockedTime_U(); };
class TGDMCalc_A_BlockedTime_Grating final : public StampCalculator { public: TGDMCalc_A_BlockedTime_Grating(); };
class TGDMCalc_A_BlockedTime_Wheel final : public StampCalculator { public: TGDMCalc_A_BlockedTime_Wheel(); };

// Intervals between blocking edges (ms): the two latest; leading edge of flag 1
// to that of flag 2; the mean of the two latest over a grating or wheel.
class TGDMCalc_A_Interval_I final : public StampCalculator { public: TGDMCalc_A_Interval_I(); };
class TGDMCalc_A_Interval_U final : public StampCalculator { public: TGDMCalc_A_Interval_U(); };
class TGDMCalc_A_Interval_Grating final : public StampCalculator { public: TGDMCalc_A_Interval_Grating(); };
class TGDMCalc_A_Interval_Wheel final : public StampCalculator { public: TGDMCalc_A_Interval_Wheel(); };

// Periods (s) and frequencies (Hz) between blocking edges: since the previous
// edge (T, f), since the edge before it (Tp, fp: one period of a pendulum that
// passes twice), since the first edge (tn, and fn = intervals / time).
class TGDMCalc_A_PeriodT_I final : public BlockingSeriesCalculator { public: TGDMCalc_A_PeriodT_I(); };
class TGDMCalc_A_PeriodTP_I final : public BlockingSeriesCalculator { public: TGDMCalc_A_PeriodTP_I(); };
class TGDMCalc_A_PeriodTimeDiff_I final : public BlockingSeriesCalculator { public: TGDMCalc_A_PeriodTimeDiff_I(); };
class TGDMCalc_A_FrequencyF_I final : public BlockingSeriesCalculator { public: TGDMCalc_A_FrequencyF_I(); };
class TGDMCalc_A_FrequencyFp_I final : public BlockingSeriesCalculator { public: TGDMCalc_A_FrequencyFp_I(); };
class TGDMCalc_A_FrequencyFn_I final : public BlockingSeriesCalculator { public: TGDMCalc_A_FrequencyFn_I(); };

// Stopwatches (s): between two blocking edges, then from the start again; the
// time of the first pass's blocking edge at each completed pass.
class TGDMCalc_A_Stopwatch_I final : public StampCalculator { public: TGDMCalc_A_Stopwatch_I(); };
class TGDMCalc_A_Stopwatch_U final : public StampCalculator { public: TGDMCalc_A_Stopwatch_U(); };
class TGDMCalc_A_Stopwatch_Grating final : public StampCalculator { public: TGDMCalc_A_Stopwatch_Grating(); };
class TGDMCalc_A_Stopwatch_Wheel final : public StampCalculator { public: TGDMCalc_A_Stopwatch_Wheel(); };

// Drops so far, and their volume (parameter 1: drops per mL).
class TGDMCalc_A_Count_Drop final : public StampCalculator { public: TGDMCalc_A_Count_Drop(); };
class TGDMCalc_A_Volume_Drop final : public StampCalculator { public: TGDMCalc_A_Volume_Drop(); };
