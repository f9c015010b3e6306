/*
 * Builds the eighteen known ids from two ranges, 4001 to 4012 and 5001 to 5006.
 */
#include "moviraexpmanagement.h"

namespace {

QList<int> cartIds()
{
    QList<int> ids;
    for (int id = 4001; id <= 4012; ++id)
        ids << id;
    for (int id = 5001; id <= 5006; ++id)
        ids << id;
    return ids;
}

} // namespace

moviraExpManagement::moviraExpManagement() : StandInExperimentManager(cartIds()) {}

moviraExpManagement *moviraExpManagement::getInstance()
{
    static auto *manager = new moviraExpManagement;
    return manager;
}

void moviraExpManagement::enterExperiment(int id)
{
    // An unknown id is dropped here, because openWindow does not check it.
    if (knows(id))
        openWindow(id);
}
