#pragma once

#include "standinmanager.h"

// Stand-in of the senior experiment manager: its ids, its experiment id
// property and a title-only window (standinmanager.h). 35005 and 42010 start
// outside programs that this machine has not: they open nothing.
class seniorSecondaryExpManagement : public StandInExperimentManager
{
    Q_OBJECT
    Q_PROPERTY(int experimentID READ experimentID WRITE setexperimentID NOTIFY experimentIDChanged)

public:
    static seniorSecondaryExpManagement *getInstance();
    bool checkExperimentID(int id) const { return knows(id); }
    int experimentID() const { return m_experimentID; }
    void setexperimentID(int id);
    void updateExperimentInfo() {}
    void enterExperiment();

signals:
    void experimentIDChanged(int id);

private:
    seniorSecondaryExpManagement();
    int m_experimentID = -1;
};
