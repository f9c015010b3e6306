/*
 * Recognises the junior and primary windows for the shared fixture and builds test readings that
 * carry a given sensor's ID.
 */
#include "juniorfixture.h"

#include "experiments/junior/exp10203.h"
#include "experiments/junior/juniorhighchymist.h"
#include "experiments/junior/juniorhighphysics.h"
#include "experiments/junior/juniormiddleexpmanagement.h"
#include "experiments/junior/primaryschoolexp.h"

bool JuniorFixture::isExperimentWindow(QWidget *widget) const
{
    return qobject_cast<juniorMiddleExpManagement *>(widget) || qobject_cast<JuniorHighPhysics *>(widget)
           || qobject_cast<JuniorHighChymist *>(widget) || qobject_cast<primarySchoolExp *>(widget)
           || qobject_cast<Exp10203::Exp10203 *>(widget);
}

dataLoggerDataMap readingsOfSensor(const RealSensorInfo &sensor, const std::vector<std::pair<int64_t, double>> &samples)
{
    dataLoggerDataMap readings = readingsOf(sensor.varName.c_str(), samples, sensor.channel);
    // readingsOf() is given only the name and channel, so the ID is added here. Only the map's
    // first entry is changed, and the map must not be empty.
    for (dataLoggerDataInfo &reading : readings.begin()->second)
        reading.sensorID = sensor.sensorID;
    return readings;
}
