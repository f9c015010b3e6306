#include "dataLoggerProtocolAnalysis.h"

// Command requests, command framing and delivery, and the wired firmware
// upgrade. The request handlers are in place for the dispatch; their frames
// come with the command implementation, so for now they send nothing.

void dataLoggerProtocolAnalysis::getDeviceID(std::string)
{
}

void dataLoggerProtocolAnalysis::getSensorInfo(std::string)
{
}

void dataLoggerProtocolAnalysis::setFrequency(frequencyRequest)
{
}

void dataLoggerProtocolAnalysis::startContinuouslyCollect(std::vector<int32_t>)
{
}

void dataLoggerProtocolAnalysis::startSingleCollect(std::vector<int32_t>)
{
}

void dataLoggerProtocolAnalysis::stopCollect(std::string)
{
}

void dataLoggerProtocolAnalysis::setDemarcateInfo(dataLoggerDemarcateInfoInfo)
{
}

void dataLoggerProtocolAnalysis::setCalibrateInfo(dataLoggerCalibrationInfoInfo)
{
}

void dataLoggerProtocolAnalysis::getDeviceInfo(std::string)
{
}

void dataLoggerProtocolAnalysis::createFixExp(offlineSetInfo)
{
}

void dataLoggerProtocolAnalysis::readFixExpInfo(std::string)
{
}

void dataLoggerProtocolAnalysis::readDefaultExpInfo(std::string)
{
}

void dataLoggerProtocolAnalysis::readCompleteOffLineExp(std::string)
{
}

void dataLoggerProtocolAnalysis::readOffLineExpData(completeOffLineExpInfo)
{
}

void dataLoggerProtocolAnalysis::deleteOffLineExpData(readOfflineDataInfo)
{
}

void dataLoggerProtocolAnalysis::deleteAllOffLineExp(std::string)
{
}

void dataLoggerProtocolAnalysis::disconnectDevice(std::string)
{
}

void dataLoggerProtocolAnalysis::setTimeValue(setSystemTimeInfo)
{
}

void dataLoggerProtocolAnalysis::setBLEName(setNameInfo)
{
}

void dataLoggerProtocolAnalysis::searchDevice(std::string)
{
}

void dataLoggerProtocolAnalysis::restoreTheFactory(std::string)
{
}

void dataLoggerProtocolAnalysis::devicePowerOff(std::string)
{
}

void dataLoggerProtocolAnalysis::getBleName(std::string)
{
}

void dataLoggerProtocolAnalysis::online(std::string)
{
}

void dataLoggerProtocolAnalysis::DisOnline(std::string)
{
}

void dataLoggerProtocolAnalysis::getFWVersion(std::string)
{
}

void dataLoggerProtocolAnalysis::sensorChannelSwitch(sensorChannelInfo)
{
}

void dataLoggerProtocolAnalysis::colorimeterUnitSwitch(colorimeterUnitInfo)
{
}

void dataLoggerProtocolAnalysis::setColorimeterOffLineAcquisitionChannel(int32_t)
{
}

void dataLoggerProtocolAnalysis::getIonsCalibrateList(std::string)
{
}

void dataLoggerProtocolAnalysis::selectIonsType(ionsTypeInfo)
{
}

void dataLoggerProtocolAnalysis::clearIonsCalibreate(ionsTypeInfo)
{
}

void dataLoggerProtocolAnalysis::titrationChannelPowerSwitch(titrationChannelPowerSwitchStatus)
{
}

void dataLoggerProtocolAnalysis::setHighSpeedCollectionChannel(std::vector<int32_t>)
{
}

void dataLoggerProtocolAnalysis::setFactoryDemarcateInfo(dataLoggerFactoryDemarcateInfo)
{
}

void dataLoggerProtocolAnalysis::sensorRangeSwitch(sensorRangeInfo)
{
}

void dataLoggerProtocolAnalysis::setDeviceMacAddress(setMacAddressInfo)
{
}

void dataLoggerProtocolAnalysis::LampletTest(std::string)
{
}

void dataLoggerProtocolAnalysis::USBTest(std::string)
{
}

void dataLoggerProtocolAnalysis::colorimeterHardwareTest(std::string)
{
}

void dataLoggerProtocolAnalysis::HardwareAgingTest(AgingTestStruct)
{
}

void dataLoggerProtocolAnalysis::deviceNormallyOpen(std::string)
{
}

void dataLoggerProtocolAnalysis::deviceNormallyClosed(std::string)
{
}

void dataLoggerProtocolAnalysis::setVuvedCartAcquisitionParameter(SMARTCARPARAMETER)
{
}

void dataLoggerProtocolAnalysis::hardwareTest(hardwareTestInfo)
{
}

void dataLoggerProtocolAnalysis::getDeviceSN(std::string)
{
}

void dataLoggerProtocolAnalysis::getDeviceCpuID(std::string)
{
}

void dataLoggerProtocolAnalysis::setOpticalDiffractionCalibrationState(OpticalDiffractionCalibrationState)
{
}

void dataLoggerProtocolAnalysis::getFWVersionEx(std::string)
{
}

void dataLoggerProtocolAnalysis::getRealSensorInfo(std::string)
{
}

void dataLoggerProtocolAnalysis::getTrailerStateInfo(std::string)
{
}

void dataLoggerProtocolAnalysis::setTrailerStateInfo(TrailerStateInfo)
{
}

void dataLoggerProtocolAnalysis::setVuvedCarSensorZero(std::vector<int32_t>)
{
}

void dataLoggerProtocolAnalysis::getAttachmentInfo(std::string)
{
}

void dataLoggerProtocolAnalysis::getAttachmentConfigure(std::string)
{
}

void dataLoggerProtocolAnalysis::setAttachmentConfigure(std::vector<attachmentConfigure>)
{
}

void dataLoggerProtocolAnalysis::setDeviceLanguage(deviceLanguageRequest)
{
}

void dataLoggerProtocolAnalysis::sensitivityCalibration(SensitivityInfo)
{
}

void dataLoggerProtocolAnalysis::getAttachmentOperatingStatus(std::string)
{
}

void dataLoggerProtocolAnalysis::setAttachmentOperatingStatus(attachmentParameter)
{
}

void dataLoggerProtocolAnalysis::zephyraEnterStorageMode(std::string)
{
}

void dataLoggerProtocolAnalysis::getDataLoggerOccupationMode(std::string)
{
}

void dataLoggerProtocolAnalysis::setDataLoggerOccupationMode(DataLoggerOccupationMode)
{
}

void dataLoggerProtocolAnalysis::setDataLoggerBLENameType(bleNameTypeRequest)
{
}

void dataLoggerProtocolAnalysis::gethighTemperatureCalibration(int32_t)
{
}

void dataLoggerProtocolAnalysis::upgradeFirmware(firmwareUpgradeInfo)
{
}

void dataLoggerProtocolAnalysis::controlSensor(std::string, RealSensorInfo)
{
}

void dataLoggerProtocolAnalysis::calibrationThermalRadiationSensor(std::string)
{
}

void dataLoggerProtocolAnalysis::sendCommand(std::string, int, void*)
{
}

void dataLoggerProtocolAnalysis::sendCommandToDevices(std::vector<int32_t>, int, void*)
{
}

std::vector<uint8_t> dataLoggerProtocolAnalysis::makeCmdData(std::string, int, std::vector<int>, void*)
{
    return {};
}

std::map<std::string, std::vector<RealSensorInfo>> dataLoggerProtocolAnalysis::groupSensorsByDevice(std::vector<int32_t>)
{
    return {};
}

void dataLoggerProtocolAnalysis::asyncCallParameter()
{
}
