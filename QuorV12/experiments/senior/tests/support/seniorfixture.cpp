#include "seniorfixture.h"

#include "experiments/senior/seniorsecondaryexp.h"
#include "experiments/senior/seniorsecondaryexpmanagement.h"

void SeniorFixture::SetUp()
{
    ExperimentFixture::SetUp();
    seniorSecondaryExpManagement::setProgramFolder(folders->programFolder());
}

void SeniorFixture::TearDown()
{
    ExperimentFixture::TearDown();
    seniorSecondaryExpManagement::setProgramFolder(QString());
}

bool SeniorFixture::isExperimentWindow(QWidget *widget) const
{
    return qobject_cast<seniorSecondaryExpManagement *>(widget) || qobject_cast<seniorSecondaryExp *>(widget);
}

dataLoggerDataMap gateEdges(const char *varName, const std::vector<std::pair<double, bool>> &edges, int channel)
{
    std::vector<dataLoggerDataInfo> list;
    for (const auto &[ms, blocked] : edges) {
        dataLoggerDataInfo d;
        d.vName = varName;
        d.channel = channel;
        d.virtualChannel = channel;
        d.sensorID = 97;
        d.valid = blocked;
        d.GDMTime = ms;
        list.push_back(d);
    }
    return {{channel, list}};
}
