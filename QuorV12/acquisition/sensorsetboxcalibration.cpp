// The calibration, two-point, ambient-temperature, ion and titration pages of
// sensorSetBox. The frame builds and connects their widgets; what they do
// comes with the calibration work and takes these slots.

#include "sensorsetbox.h"

void sensorSetBox::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>>)
{
}

void sensorSetBox::updateDataLoggeritrationChannelPowerSwitchStatus(TCPSStatus)
{
}

void sensorSetBox::updateDataLoggerIonsCalibrateList(std::vector<RealSensorInfo>)
{
}

void sensorSetBox::calibrationThermalRadiationSensorResult(CalibrationThermalRadiationSensorResult)
{
}

void sensorSetBox::lowDemarcateClicked()
{
}

void sensorSetBox::heightDemarcateClicked()
{
}

void sensorSetBox::lowValueEdited()
{
}

void sensorSetBox::heightValueEdited()
{
}

void sensorSetBox::titrationSwitchButton()
{
}

void sensorSetBox::ionDemarcate(QModelIndex)
{
}

void sensorSetBox::highPrecisionIonSelect(int)
{
}

void sensorSetBox::highPrecisionIonCalibrate(int)
{
}
