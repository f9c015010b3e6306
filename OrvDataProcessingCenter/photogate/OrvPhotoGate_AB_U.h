#pragma once

// Base of the gate-pair calculators for a double flag that pair blocking edges:
// each gate keeps a queue of its blocking times; once both queues hold two, the
// two oldest of gate A become A.b1 and A.b2, those of gate B B.b1 and B.b2, and
// the edge completes. The edge bookkeeping is not used. A queue that reaches an
// even length above two keeps only its last two times, so a gate passed twice
// before the other gate keeps its newest flag pair.

#include "OrvPhotoGate.h"

#include <deque>

class OrvPhotoGate_AB_U : public OrvPhotoGate
{
public:
    explicit OrvPhotoGate_AB_U(const std::string& className);

    bool calculate(double& timerPtr, bool bUpSide, double& valueOut, bool IsApoint) override;
    void reset() override;

    std::deque<double> blockQueueA;
    std::deque<double> unblockQueueA;
    std::deque<double> blockQueueB;
    std::deque<double> unblockQueueB;

protected:
    static void pushEdgeTime(std::deque<double>& queue, double time);
    static void popEdgePair(std::deque<double>& queue, GatePasses& slots);
};
