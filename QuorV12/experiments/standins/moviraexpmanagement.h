#pragma once

#include "standinmanager.h"

// Stand-in of the registry of dynamics-cart experiments: the registered ids
// and a title-only window (standinmanager.h).
class moviraExpManagement : public StandInExperimentManager
{
    Q_OBJECT

public:
    static moviraExpManagement *getInstance();
    bool isExperimentRegistered(int id) const { return knows(id); }
    void enterExperiment(int id);

private:
    moviraExpManagement();
};
