/*
 * Gives the base class its two known ids and creates the shared instance on first call.
 */
#include "primaryschoolexpmanagement.h"

primarySchoolExpManagement::primarySchoolExpManagement() : StandInExperimentManager({4206, 5116}) {}

primarySchoolExpManagement *primarySchoolExpManagement::getInstance()
{
    static auto *manager = new primarySchoolExpManagement;
    return manager;
}
