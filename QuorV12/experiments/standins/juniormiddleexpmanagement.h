#pragma once

#include "standinmanager.h"

// Stand-in of the junior-high experiment manager: its ids and a title-only
// window (standinmanager.h).
class juniorMiddleExpManagement : public StandInExperimentManager
{
    Q_OBJECT

public:
    static juniorMiddleExpManagement *getInstance();
    bool checkExperimentID(int id) const { return knows(id); }
    void setExperimentID(int id) { m_experimentID = id; }
    void showExperiment() { openWindow(m_experimentID); }

private:
    juniorMiddleExpManagement();
    int m_experimentID = -1;
};
