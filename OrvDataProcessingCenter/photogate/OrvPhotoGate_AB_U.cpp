/*
 * Collects edge times per gate and, once both gates hold a blocking pair, moves the pairs into
 * passA and passB and returns true.
 */
#include "OrvPhotoGate_AB_U.h"

OrvPhotoGate_AB_U::OrvPhotoGate_AB_U(const std::string& className)
    : OrvPhotoGate(className)
{
}

bool OrvPhotoGate_AB_U::calculate(double& timerPtr, bool bUpSide, double&, bool IsApoint)
{
    std::deque<double>& queue = IsApoint ? (bUpSide ? blockQueueA : unblockQueueA)
                                         : (bUpSide ? blockQueueB : unblockQueueB);
    pushEdgeTime(queue, timerPtr);
    if (blockQueueA.size() < 2 || blockQueueB.size() < 2)
        return false;
    popEdgePair(blockQueueA, passA);
    popEdgePair(blockQueueB, passB);
    return true;
}

void OrvPhotoGate_AB_U::reset()
{
    OrvPhotoGate::reset();
    for (std::deque<double>* queue : {&blockQueueA, &unblockQueueA, &blockQueueB, &unblockQueueB})
        queue->clear();
}

void OrvPhotoGate_AB_U::pushEdgeTime(std::deque<double>& queue, double time)
{
    queue.push_back(time);
    // A third time stays because it may open a new pair: 0, 60000, 1000000 is kept, and adding
    // 1060000 leaves 1000000, 1060000.
    if (queue.size() > 2 && queue.size() % 2 == 0)
        queue.erase(queue.begin(), queue.end() - 2);
}

// Needs at least two queued times, which calculate checks first; a third stays queued as the start
// of the next pair.
void OrvPhotoGate_AB_U::popEdgePair(std::deque<double>& queue, GatePasses& slots)
{
    slots[0].blockTime = queue.front();
    queue.pop_front();
    slots[1].blockTime = queue.front();
    queue.pop_front();
}
