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
