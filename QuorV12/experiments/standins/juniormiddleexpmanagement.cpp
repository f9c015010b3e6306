/*
 * Hands the base class its eight known ids and creates the one shared instance on first call.
 */
#include "juniormiddleexpmanagement.h"

juniorMiddleExpManagement::juniorMiddleExpManagement()
    : StandInExperimentManager({10203, 20101, 20301, 100204, 100208, 100209, 100304, 100305})
{
}

juniorMiddleExpManagement *juniorMiddleExpManagement::getInstance()
{
    static auto *manager = new juniorMiddleExpManagement;
    return manager;
}
