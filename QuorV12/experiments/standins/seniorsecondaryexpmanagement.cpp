/*
 * Holds the known ids and opens a window in two steps: setexperimentID stores the id, then
 * enterExperiment opens its window.
 */
#include "seniorsecondaryexpmanagement.h"

seniorSecondaryExpManagement::seniorSecondaryExpManagement()
    : StandInExperimentManager({31020, 1012,  1002,  1006,  1013,  2004,  35002, 35003, 35006, 35007, 35008, 35009,
                                1004,  1005,  31015, 31006, 31013, 32001, 31002, 31003, 35005, 41001, 41005, 41010,
                                42010, 42005, 60001, 60002, 60003, 60004, 60005, 60006, 60007, 60008, 60009})
{
}

seniorSecondaryExpManagement *seniorSecondaryExpManagement::getInstance()
{
    static auto *manager = new seniorSecondaryExpManagement;
    return manager;
}

void seniorSecondaryExpManagement::setexperimentID(int id)
{
    // Setting the current id again emits nothing, so slots that write the id back cannot loop.
    if (id == m_experimentID)
        return;
    // Stored before the signal, so a slot that reads experimentID() gets the new id.
    m_experimentID = id;
    emit experimentIDChanged(id);
    updateExperimentInfo();
}

void seniorSecondaryExpManagement::enterExperiment()
{
    if (m_experimentID != 35005 && m_experimentID != 42010)
        openWindow(m_experimentID);
}
