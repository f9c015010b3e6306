#include "juniorfixture.h"

#include "experiments/junior/juniorhighchymist.h"
#include "experiments/junior/juniorhighphysics.h"
#include "experiments/junior/juniormiddleexpmanagement.h"
#include "experiments/junior/juniorstandins.h"
#include "experiments/junior/primaryschoolexp.h"

bool JuniorFixture::isExperimentWindow(QWidget *widget) const
{
    return qobject_cast<juniorMiddleExpManagement *>(widget) || qobject_cast<JuniorHighPhysics *>(widget)
           || qobject_cast<JuniorHighChymist *>(widget) || qobject_cast<primarySchoolExp *>(widget)
           || qobject_cast<titleOnlyExperiment *>(widget);
}
