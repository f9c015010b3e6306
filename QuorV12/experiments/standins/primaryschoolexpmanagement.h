#pragma once

#include "standinmanager.h"

// Stand-in of the primary-school experiment manager: the ids that have an
// experiment window (4206, 5116) and a title-only window
// (standinmanager.h).
class primarySchoolExpManagement : public StandInExperimentManager
{
    Q_OBJECT

public:
    static primarySchoolExpManagement *getInstance();
    bool checkExperimentID(int id) const { return knows(id); }
    void setExperimentID(int id) { m_experimentID = id; }
    void showExperiment() { openWindow(m_experimentID); }

private:
    primarySchoolExpManagement();
    int m_experimentID = -1;
};
