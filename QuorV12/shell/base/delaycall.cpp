/*
 * Sends each delayed call to the installed scheduler, or to a coarse Qt timer when none is set;
 * the choice is made per call.
 */
#include "delaycall.h"

#include <QTimer>

namespace {

DelayScheduler *g_scheduler = nullptr;

} // namespace

DelayScheduler::~DelayScheduler() = default;

void delayCall(QObject *context, int ms, std::function<void()> call)
{
    if (g_scheduler)
        g_scheduler->schedule(context, ms, std::move(call));
    else
        QTimer::singleShot(ms, Qt::CoarseTimer, context, std::move(call));
}

void setDelayScheduler(DelayScheduler *scheduler)
{
    g_scheduler = scheduler;
}
