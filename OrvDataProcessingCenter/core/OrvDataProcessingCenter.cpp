/*
 * Takes the host's requests by code and passes them to the singletons that do the work, and holds
 * the lifetime of the one center object. A request is looked up in a static table, and its handler
 * gives the untyped argument its real type and calls the protocol manager or one of the sensor,
 * variable, formula or photogate managers. Queries that return a pointer go through a switch of
 * their own, and runs of received or replayed frames have typed entries beside the table. Results
 * do not come back through these calls but through the host callback, which is handed to the
 * protocol manager, the sensor information and the result queue. Starting and releasing act on the
 * protocol manager first and the result queue second.
 */
#include "OrvDataProcessingCenter.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "FormulaCalculator.h"
#include "GDMCalculatorManage.h"
#include "dataLoggerChannelStateManage.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerProtocolAnalysis.h"
#include "dataLoggerSensorDataBase.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerVarNameManage.h"
#include "dataLoggervortaplexProProtocolanalysis.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

// Null before the first request for the object and again after a release. It is read and written
// only with instanceMutex held.
OrvDataProcessingCenter* OrvDataProcessingCenter::OrvDataProcessingCenterObj = nullptr;

namespace {

// The mutex is a local static, so it is built on the first call, and the language makes that
// construction thread-safe. A caller that runs during static initialization of another file
// therefore still finds a finished mutex.
std::mutex& instanceMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The code picks the argument type at compile time through InterfaceArgumentT, but the cast itself
// checks nothing: the host must pass a pointer to exactly that type. The result refers to the
// caller's object without copying it, and null must be ruled out before the call.
template <INTERFACETYPE Code>
const InterfaceArgumentT<Code>& argumentOf(void* argument)
{
    return *static_cast<const InterfaceArgumentT<Code>*>(argument);
}

} // namespace

// The request table: one handler per INTERFACETYPE code. A handler gets the
// caller's pointer and copies what it keeps; codes without a row do nothing.
struct OrvDataProcessingCenterDispatch {
    using Handler = void (*)(OrvDataProcessingCenter& center, void* argument);

    // A protocol-manager request with its own copy of the argument record;
    // a null argument does nothing.
    template <INTERFACETYPE Code, auto Method>
    static void toProtocol(OrvDataProcessingCenter& center, void* argument)
    {
        if (argument)
            (center.protocolManager->*Method)(argumentOf<Code>(argument));
    }

    // A request for one device, where a null argument means every device.
    template <INTERFACETYPE Code, auto Method>
    static void toProtocolAnyDevice(OrvDataProcessingCenter& center, void* argument)
    {
        // The conditional yields a string by value in both cases, so the caller's string is copied
        // here and only the copy is moved on. A null argument becomes an empty string, which is
        // how the protocol manager is told that no single device is meant.
        std::string deviceMac = argument ? argumentOf<Code>(argument) : std::string();
        (center.protocolManager->*Method)(std::move(deviceMac));
    }

    // As toProtocol, after the optical-diffraction trace line.
    template <INTERFACETYPE Code, auto Method>
    static void toProtocolTraced(OrvDataProcessingCenter& center, void* argument)
    {
        // toProtocol would ignore null as well; testing it here too keeps a request without an
        // argument from writing a trace line.
        if (!argument)
            return;
        orvDebug("NTERFACETYPE_setOpticalDiffractionCalibration\r\n");
        toProtocol<Code, Method>(center, argument);
    }

    // Uses the overload that takes the whole request record; appendReceivedFrames uses the one
    // that takes a sender and a run of frames.
    static void receiveDataFlow(OrvDataProcessingCenter& center, void* argument)
    {
        if (argument)
            center.protocolManager->appendReceivedData(argumentOf<INTERFACETYPE_receiveDataFlow>(argument));
    }

    static void updateDeviceStatus(OrvDataProcessingCenter&, void* argument)
    {
        if (!argument)
            return;
        const DataLoggerInfo& info = argumentOf<INTERFACETYPE_updateDeviceStatus>(argument);
        // The device entry is updated for every status, connected or not, and before anything is
        // dropped. Only a connectState of 0 goes on to discard offline data, and only that of the
        // device named in the record.
        dataLoggerDeviceManage::getInstance()->updateDataLogger(info);
        // A logger that has gone takes what it sent of an unfinished offline
        // read-out with it.
        if (info.connectState == 0)
            dataLoggervortaplexProProtocolanalysis::getInstance()->dropOffLineData(info.deviceMac);
    }

    static void startContinuouslyCollect(OrvDataProcessingCenter& center, void* argument)
    {
        if (!argument)
            return;
        // The photogate calculators are told first, so frames that come in because of the request
        // below find them already started.
        GDMCalculatorManage::getInstance()->startCollect();
        center.protocolManager->startContinuouslyCollect(
            argumentOf<INTERFACETYPE_startContinuouslyCollect>(argument));
    }

    static void creatPersonVar(OrvDataProcessingCenter&, void* argument)
    {
        if (!argument)
            return;
        // Works on a local copy, so the caller's record stays as it was whatever creatPersonVar
        // does to its argument.
        variableNameInfo variable = argumentOf<INTERFACETYPE_creatPersonVar>(argument);
        dataLoggerVarNameManage::getInstance()->creatPersonVar(variable);
    }

    static void deletePersonVar(OrvDataProcessingCenter&, void* argument)
    {
        if (argument)
            dataLoggerVarNameManage::getInstance()->deletePersonVar(
                argumentOf<INTERFACETYPE_deletePersonVar>(argument));
    }

    static void loadSensorDataBase(OrvDataProcessingCenter&, void* argument)
    {
        if (argument)
            dataLoggerSensorDataBase::getInstance()->loadSensorDataBase(
                argumentOf<INTERFACETYPE_loadSensorDataBase>(argument));
    }

    static void setSystemLanguage(OrvDataProcessingCenter&, void* argument)
    {
        if (!argument)
            return;
        const std::string& language = argumentOf<INTERFACETYPE_setSystemLanguage>(argument);
        // Sensor information and channel states are told of the language separately. A change that
        // reached only one of them would leave the other with the earlier language.
        dataLoggerSensorInfoManage::getInstance()->setSystemLanguage(language);
        dataLoggerChannelStateManage::getInstance()->setLanguage(language);
    }

    // The argument is ignored, so null is fine. Building the center does not call startWork, so a
    // host has to ask for it.
    static void startWork(OrvDataProcessingCenter& center, void*) { center.startWork(); }

    static void setGDM(OrvDataProcessingCenter& center, void* argument)
    {
        if (argument)
            center.setGDM(argumentOf<INTERFACETYPE_setGDM>(argument));
    }

    static void switchUnit(OrvDataProcessingCenter&, void* argument)
    {
        if (!argument)
            return;
        // The unit is switched in the sensor information alone; this request makes no call to the
        // protocol manager.
        const unitSwitchRequest& request = argumentOf<INTERFACETYPE_switchUnit>(argument);
        dataLoggerSensorInfoManage::getInstance()->switchUnit(request.channel, request.unit);
    }

    static void setSensorDefaultDataSmooth(OrvDataProcessingCenter&, void* argument)
    {
        if (argument)
            dataLoggerSensorInfoManage::getInstance()->setSensorDefaultDataSmooth(
                argumentOf<INTERFACETYPE_setSensorDefaultDataSmooth>(argument));
    }

    static void setSensorDataSmooth(OrvDataProcessingCenter&, void* argument)
    {
        if (!argument)
            return;
        // Of the whole sensor record only virtualChannel and dataSmooth are used, so a caller need
        // not fill in the other fields for this request.
        const RealSensorInfo& sensor = argumentOf<INTERFACETYPE_setSensorDataSmooth>(argument);
        dataLoggerSensorInfoManage::getInstance()->setSensorDataSmooth(static_cast<int32_t>(sensor.virtualChannel),
                                                                       sensor.dataSmooth);
    }

    static void triggerAddVarValue(OrvDataProcessingCenter&, void*)
    {
        FormulaCalculator::getInstance()->triggerAddVarValue();
    }

    // A control request names its target by variable name, not by channel. It has to pass three
    // tests: a non-null argument, a non-empty name, and a sensor that isControlSensor accepts.
    // Failing one of them ends the request without a message to the host.
    static void controlSensor(OrvDataProcessingCenter& center, void* argument)
    {
        if (!argument)
            return;
        const sensorControlInfo& control = argumentOf<INTERFACETYPE_controlSensor>(argument);
        if (control.varName.empty())
            return;
        // The sensor is looked up on every request and moved into the call, so the protocol
        // manager gets the record as it stood at this moment rather than one kept from an earlier
        // request.
        RealSensorInfo sensor = dataLoggerSensorInfoManage::getInstance()->findSensorInfoByName(control.varName);
        if (dataLoggerSensorInfoManage::isControlSensor(sensor))
            center.protocolManager->controlSensor(control, std::move(sensor));
    }

    using P = dataLoggerProtocolAnalysis;
    // Every handler has the same signature, whatever argument it expects, which lets plain
    // function pointers sit side by side in a constant table.
    struct Row {
        INTERFACETYPE code;
        Handler handler;
    };

    // Each templated row names its code twice, and the two must agree: the first is what find
    // compares, the second decides the type the argument is cast to. Two codes may share a method,
    // as createFixExp and createDefaultOffLineExp do, each casting by its own code. getSensorInfo
    // also exists as a query in dataLoggerCommonGetInfoInterface; the row here asks the protocol
    // manager, the query returns the map already held.
    static constexpr Row table[] = {
        {INTERFACETYPE_receiveDataFlow, &receiveDataFlow},
        {INTERFACETYPE_updateDeviceStatus, &updateDeviceStatus},
        {INTERFACETYPE_getDeviceID, &toProtocolAnyDevice<INTERFACETYPE_getDeviceID, &P::getDeviceID>},
        {INTERFACETYPE_getSensorInfo, &toProtocolAnyDevice<INTERFACETYPE_getSensorInfo, &P::getSensorInfo>},
        {INTERFACETYPE_setFrequency, &toProtocol<INTERFACETYPE_setFrequency, &P::setFrequency>},
        {INTERFACETYPE_startContinuouslyCollect, &startContinuouslyCollect},
        {INTERFACETYPE_startSingleCollect, &toProtocol<INTERFACETYPE_startSingleCollect, &P::startSingleCollect>},
        {INTERFACETYPE_stopCollect, &toProtocolAnyDevice<INTERFACETYPE_stopCollect, &P::stopCollect>},
        {INTERFACETYPE_creatPersonVar, &creatPersonVar},
        {INTERFACETYPE_deletePersonVar, &deletePersonVar},
        {INTERFACETYPE_loadSensorDataBase, &loadSensorDataBase},
        {INTERFACETYPE_setSystemLanguage, &setSystemLanguage},
        {INTERFACETYPE_setDemarcateInfo, &toProtocol<INTERFACETYPE_setDemarcateInfo, &P::setDemarcateInfo>},
        {INTERFACETYPE_setCalibrateInfo, &toProtocol<INTERFACETYPE_setCalibrateInfo, &P::setCalibrateInfo>},
        {INTERFACETYPE_startWork, &startWork},
        {INTERFACETYPE_getDeviceInfo, &toProtocolAnyDevice<INTERFACETYPE_getDeviceInfo, &P::getDeviceInfo>},
        {INTERFACETYPE_createFixExp, &toProtocol<INTERFACETYPE_createFixExp, &P::createFixExp>},
        {INTERFACETYPE_createDefaultOffLineExp, &toProtocol<INTERFACETYPE_createDefaultOffLineExp, &P::createFixExp>},
        {INTERFACETYPE_readFixExpInfo, &toProtocol<INTERFACETYPE_readFixExpInfo, &P::readFixExpInfo>},
        {INTERFACETYPE_readDefaultExpInfo, &toProtocol<INTERFACETYPE_readDefaultExpInfo, &P::readDefaultExpInfo>},
        {INTERFACETYPE_readCompleteOffLineExp,
         &toProtocol<INTERFACETYPE_readCompleteOffLineExp, &P::readCompleteOffLineExp>},
        {INTERFACETYPE_readOffLineExpData, &toProtocol<INTERFACETYPE_readOffLineExpData, &P::readOffLineExpData>},
        {INTERFACETYPE_deleteOffLineExpData, &toProtocol<INTERFACETYPE_deleteOffLineExpData, &P::deleteOffLineExpData>},
        {INTERFACETYPE_deleteAllOffLineExp, &toProtocol<INTERFACETYPE_deleteAllOffLineExp, &P::deleteAllOffLineExp>},
        {INTERFACETYPE_disconnectDevice, &toProtocol<INTERFACETYPE_disconnectDevice, &P::disconnectDevice>},
        {INTERFACETYPE_setTimeValue, &toProtocol<INTERFACETYPE_setTimeValue, &P::setTimeValue>},
        {INTERFACETYPE_setBLEName, &toProtocol<INTERFACETYPE_setBLEName, &P::setBLEName>},
        {INTERFACETYPE_searchDevice, &toProtocol<INTERFACETYPE_searchDevice, &P::searchDevice>},
        {INTERFACETYPE_restoreTheFactory, &toProtocol<INTERFACETYPE_restoreTheFactory, &P::restoreTheFactory>},
        {INTERFACETYPE_devicePowerOff, &toProtocol<INTERFACETYPE_devicePowerOff, &P::devicePowerOff>},
        {INTERFACETYPE_getBleName, &toProtocol<INTERFACETYPE_getBleName, &P::getBleName>},
        {INTERFACETYPE_online, &toProtocolAnyDevice<INTERFACETYPE_online, &P::online>},
        {INTERFACETYPE_DisOnline, &toProtocolAnyDevice<INTERFACETYPE_DisOnline, &P::DisOnline>},
        {INTERFACETYPE_getFWVersion, &toProtocolAnyDevice<INTERFACETYPE_getFWVersion, &P::getFWVersion>},
        {INTERFACETYPE_setGDM, &setGDM},
        {INTERFACETYPE_sensorChannelSwitch, &toProtocol<INTERFACETYPE_sensorChannelSwitch, &P::sensorChannelSwitch>},
        {INTERFACETYPE_colorimeterUnitSwitch,
         &toProtocol<INTERFACETYPE_colorimeterUnitSwitch, &P::colorimeterUnitSwitch>},
        {INTERFACETYPE_setColorimeterOffLineAcquisitionChannel,
         &toProtocol<INTERFACETYPE_setColorimeterOffLineAcquisitionChannel,
                     &P::setColorimeterOffLineAcquisitionChannel>},
        {INTERFACETYPE_getIonsCalibrateList, &toProtocol<INTERFACETYPE_getIonsCalibrateList, &P::getIonsCalibrateList>},
        {INTERFACETYPE_selectIonsType, &toProtocol<INTERFACETYPE_selectIonsType, &P::selectIonsType>},
        {INTERFACETYPE_clearIonsCalibreate, &toProtocol<INTERFACETYPE_clearIonsCalibreate, &P::clearIonsCalibreate>},
        {INTERFACETYPE_titrationChannelPowerSwitch,
         &toProtocol<INTERFACETYPE_titrationChannelPowerSwitch, &P::titrationChannelPowerSwitch>},
        {INTERFACETYPE_setHighSpeedCollectionChannel,
         &toProtocol<INTERFACETYPE_setHighSpeedCollectionChannel, &P::setHighSpeedCollectionChannel>},
        {INTERFACETYPE_setFactoryDemarcateInfo,
         &toProtocol<INTERFACETYPE_setFactoryDemarcateInfo, &P::setFactoryDemarcateInfo>},
        {INTERFACETYPE_sensorRangeSwitch, &toProtocol<INTERFACETYPE_sensorRangeSwitch, &P::sensorRangeSwitch>},
        {INTERFACETYPE_setDeviceMacAddress, &toProtocol<INTERFACETYPE_setDeviceMacAddress, &P::setDeviceMacAddress>},
        {INTERFACETYPE_switchUnit, &switchUnit},
        {INTERFACETYPE_LampletTest, &toProtocol<INTERFACETYPE_LampletTest, &P::LampletTest>},
        {INTERFACETYPE_USBTest, &toProtocol<INTERFACETYPE_USBTest, &P::USBTest>},
        {INTERFACETYPE_colorimeterHardwareTest,
         &toProtocol<INTERFACETYPE_colorimeterHardwareTest, &P::colorimeterHardwareTest>},
        {INTERFACETYPE_HardwareAgingTest, &toProtocol<INTERFACETYPE_HardwareAgingTest, &P::HardwareAgingTest>},
        {INTERFACETYPE_setSensorDefaultDataSmooth, &setSensorDefaultDataSmooth},
        {INTERFACETYPE_setSensorDataSmooth, &setSensorDataSmooth},
        {INTERFACETYPE_deviceNormallyOpen, &toProtocol<INTERFACETYPE_deviceNormallyOpen, &P::deviceNormallyOpen>},
        {INTERFACETYPE_deviceNormallyClosed, &toProtocol<INTERFACETYPE_deviceNormallyClosed, &P::deviceNormallyClosed>},
        {INTERFACETYPE_setVuvedCartAcquisitionParameter,
         &toProtocol<INTERFACETYPE_setVuvedCartAcquisitionParameter, &P::setVuvedCartAcquisitionParameter>},
        {INTERFACETYPE_hardwareTest, &toProtocol<INTERFACETYPE_hardwareTest, &P::hardwareTest>},
        {INTERFACETYPE_getDeviceSN, &toProtocolAnyDevice<INTERFACETYPE_getDeviceSN, &P::getDeviceSN>},
        {INTERFACETYPE_getDeviceCpuID, &toProtocolAnyDevice<INTERFACETYPE_getDeviceCpuID, &P::getDeviceCpuID>},
        {INTERFACETYPE_setOpticalDiffractionCalibration,
         &toProtocolTraced<INTERFACETYPE_setOpticalDiffractionCalibration, &P::setOpticalDiffractionCalibrationState>},
        {INTERFACETYPE_getFWVersionEx, &toProtocolTraced<INTERFACETYPE_getFWVersionEx, &P::getFWVersionEx>},
        {INTERFACETYPE_getRealSensorInfo, &toProtocolAnyDevice<INTERFACETYPE_getRealSensorInfo, &P::getRealSensorInfo>},
        {INTERFACETYPE_triggerAddVarValue, &triggerAddVarValue},
        {INTERFACETYPE_getTrailerStateInfo, &toProtocol<INTERFACETYPE_getTrailerStateInfo, &P::getTrailerStateInfo>},
        {INTERFACETYPE_setTrailerStateInfo, &toProtocol<INTERFACETYPE_setTrailerStateInfo, &P::setTrailerStateInfo>},
        {INTERFACETYPE_setVuvedCarSensorZero,
         &toProtocol<INTERFACETYPE_setVuvedCarSensorZero, &P::setVuvedCarSensorZero>},
        {INTERFACETYPE_getAttachmentInfo, &toProtocol<INTERFACETYPE_getAttachmentInfo, &P::getAttachmentInfo>},
        {INTERFACETYPE_getAttachmentConfigure,
         &toProtocol<INTERFACETYPE_getAttachmentConfigure, &P::getAttachmentConfigure>},
        {INTERFACETYPE_setAttachmentConfigure,
         &toProtocol<INTERFACETYPE_setAttachmentConfigure, &P::setAttachmentConfigure>},
        {INTERFACETYPE_setDeviceLanguage, &toProtocol<INTERFACETYPE_setDeviceLanguage, &P::setDeviceLanguage>},
        {INTERFACETYPE_sensitivityCalibration,
         &toProtocol<INTERFACETYPE_sensitivityCalibration, &P::sensitivityCalibration>},
        {INTERFACETYPE_getAttachmentOperatingStatus,
         &toProtocol<INTERFACETYPE_getAttachmentOperatingStatus, &P::getAttachmentOperatingStatus>},
        {INTERFACETYPE_setAttachmentOperatingStatus,
         &toProtocol<INTERFACETYPE_setAttachmentOperatingStatus, &P::setAttachmentOperatingStatus>},
        {INTERFACETYPE_ZephyraEnterStorageMode,
         &toProtocol<INTERFACETYPE_ZephyraEnterStorageMode, &P::zephyraEnterStorageMode>},
        {INTERFACETYPE_getDataLoggerOccupationMode,
         &toProtocol<INTERFACETYPE_getDataLoggerOccupationMode, &P::getDataLoggerOccupationMode>},
        {INTERFACETYPE_setDataLoggerOccupationMode,
         &toProtocol<INTERFACETYPE_setDataLoggerOccupationMode, &P::setDataLoggerOccupationMode>},
        {INTERFACETYPE_setDataLoggerBLENameType,
         &toProtocol<INTERFACETYPE_setDataLoggerBLENameType, &P::setDataLoggerBLENameType>},
        {INTERFACETYPE_gethighTemperatureCalibration,
         &toProtocol<INTERFACETYPE_gethighTemperatureCalibration, &P::gethighTemperatureCalibration>},
        {INTERFACETYPE_upgradeFirmware, &toProtocol<INTERFACETYPE_upgradeFirmware, &P::upgradeFirmware>},
        {INTERFACETYPE_controlSensor, &controlSensor},
        {INTERFACETYPE_calibrationThermalRadiationSensor,
         &toProtocol<INTERFACETYPE_calibrationThermalRadiationSensor, &P::calibrationThermalRadiationSensor>},
    };

    // Searches from the top and takes the first match, so a second row for the same code would
    // never be reached. Null means that the code has no row, and the caller must test for it.
    static Handler find(INTERFACETYPE code)
    {
        auto row = std::find_if(std::begin(table), std::end(table), [code](const Row& r) { return r.code == code; });
        return row != std::end(table) ? row->handler : nullptr;
    }
};

// The lock covers both the test and the creation, so two threads that ask first at the same time
// get one object. The constructor runs with the lock held, so nothing it calls may come back here:
// the mutex is not recursive. The pointer returned is valid until the object is released; a later
// call builds a new one.
OrvDataProcessingCenter* OrvDataProcessingCenter::getOrvDataProcessingCenterObj()
{
    std::lock_guard lock(instanceMutex());
    if (!OrvDataProcessingCenterObj)
        OrvDataProcessingCenterObj = new OrvDataProcessingCenter();
    return OrvDataProcessingCenterObj;
}

void OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj()
{
    std::lock_guard lock(instanceMutex());
    if (!OrvDataProcessingCenterObj)
        return;
    // Work is stopped while the object still exists, and the pointer is cleared last so that the
    // next request builds a fresh object. A second release finds null and returns.
    OrvDataProcessingCenterObj->release();
    delete OrvDataProcessingCenterObj;
    OrvDataProcessingCenterObj = nullptr;
}

OrvDataProcessingCenter::OrvDataProcessingCenter()
{
    init();
}

void OrvDataProcessingCenter::init()
{
    // The protocol manager is a shared singleton that the center only points to; deleting the
    // center does not delete it.
    protocolManager = dataLoggerProtocolAnalysis::getInstance();
    // Done during construction, before any request can arrive, because setGDM installs calculators
    // by class name.
    registerGDMCalculators();
}

// Three places besides the center take the callback, so a new function has to be given to all of
// them; otherwise the host would get some calls on the old function and some on the new one.
void OrvDataProcessingCenter::setCallbackFunction(HostCallback fn)
{
    if (protocolManager)
        protocolManager->setCallbackFunction(fn);
    dataLoggerSensorInfoManage::getInstance()->setCallbackFunction(fn);
    DataProcessingCenter::getInstance()->setCallbackFunction(fn);
    callback = fn;
}

void OrvDataProcessingCenter::dataLoggerCommonInterface(INTERFACETYPE type, void* argument)
{
    // Handlers run on the calling thread. An exception derived from std::exception stops here and
    // is written out with the code and its text; the host gets no return value that tells of it. A
    // code without a row gives a null handler and the call ends quietly.
    try {
        if (auto handler = OrvDataProcessingCenterDispatch::find(type))
            handler(*this, argument);
    } catch (const std::exception& e) {
        orvDebug("OrvDataProcessingCenter::dataLoggerCommonInterface:%d,%s\r\n", static_cast<int>(type), e.what());
    }
}

namespace {

// Queues frames as a receive request does; what goes wrong is written out.
template <typename Append>
void receive(Append append)
{
    // Both frame entries pass their call in as a lambda and so share this handler. The trace
    // carries the receive code and the same wording as the common interface, so a failure reads
    // the same whichever way the frames came in.
    try {
        append();
    } catch (const std::exception& e) {
        orvDebug("OrvDataProcessingCenter::dataLoggerCommonInterface:%d,%s\r\n",
                 static_cast<int>(INTERFACETYPE_receiveDataFlow), e.what());
    }
}

} // namespace

// The sender is given once for the whole run, and the span only views the caller's vectors, which
// must stay alive and unchanged during the call.
void OrvDataProcessingCenter::appendReceivedFrames(const DataLoggerInfo& sender,
                                                   std::span<const std::vector<uint8_t>> frames)
{
    receive([&] { protocolManager->appendReceivedData(sender, frames); });
}

// Frames and sink are taken by value and moved on, so a caller that moves them in pays for no copy
// of the bytes. The lambda captures them by reference and moves from them, which is right only
// because receive calls it exactly once.
void OrvDataProcessingCenter::appendReplayedFrames(const DataLoggerInfo& sender,
                                                   std::vector<std::vector<uint8_t>> frames,
                                                   std::shared_ptr<OfflineReadingSink> readings)
{
    receive([&] { protocolManager->appendReplayedData(sender, std::move(frames), std::move(readings)); });
}

// The result is untyped, and the caller has to cast it according to the code it asked for. Null
// comes back for a code not listed, for a formula request without an argument, and after an
// exception.
const void* OrvDataProcessingCenter::dataLoggerCommonGetInfoInterface(INTERFACETYPE type, void* argument)
{
    try {
        switch (type) {
        case INTERFACETYPE_getSensorInfo:
            // The pointer is passed on as it is, null included, instead of going through
            // argumentOf, which would dereference it.
            return dataLoggerSensorInfoManage::getInstance()->getSensorInfoMap(
                static_cast<const std::string*>(argument));
        case INTERFACETYPE_getCurrentAllvarNameInfo:
            return dataLoggerVarNameManage::getInstance()->getCurrentAllvarNameInfo(argument);
        case INTERFACETYPE_calculatorFormula:
            // argumentOf dereferences its pointer, so a missing formula has to be turned away
            // first.
            if (!argument)
                return nullptr;
            return FormulaCalculator::getInstance()->calculatorFormula(
                argumentOf<INTERFACETYPE_calculatorFormula>(argument));
        default:
            return nullptr;
        }
    } catch (const std::exception& e) {
        orvDebug("OrvDataProcessingCenter::dataLoggerCommonGetInfoInterface:%d,%s\r\n", static_cast<int>(type),
               e.what());
    }
    return nullptr;
}

// Copies two pointers and nothing they point to: afterwards both centers use the same protocol
// manager and the same host function. The static instance pointer is not touched.
OrvDataProcessingCenter& OrvDataProcessingCenter::operator=(const OrvDataProcessingCenter& other)
{
    callback = other.callback;
    protocolManager = other.protocolManager;
    return *this;
}

// Does the same as the copy, as there is nothing owned to take over; the source keeps its pointers
// and stays usable.
OrvDataProcessingCenter& OrvDataProcessingCenter::operator=(OrvDataProcessingCenter&& other)
{
    callback = other.callback;
    protocolManager = other.protocolManager;
    return *this;
}

// Results posted before the second call has started the result thread are not lost: they wait in
// the queue until it runs.
void OrvDataProcessingCenter::startWork()
{
    protocolManager->startWork();
    DataProcessingCenter::getInstance()->startWork();
}

// The order matters. The protocol manager is a producer of results, so it stops first; the result
// queue then delivers what is still queued before its thread is joined. The other way round,
// results posted late would stay in the queue until a next start.
void OrvDataProcessingCenter::release()
{
    protocolManager->stopWork();
    DataProcessingCenter::getInstance()->stopWork();
}

// The leading colons name the global record type; inside the class, setGDM alone means this
// method. The record is taken by value, so the configuration cannot change under the method while
// it works.
void OrvDataProcessingCenter::setGDM(::setGDM gdm)
{
    // Taken before the photogate lock, so this method does not call the sensor information while
    // holding it. The map is needed only for the case that covers all matching channels.
    const sensorInfoMapType sensors = dataLoggerSensorInfoManage::getInstance()->getOnlineSensorInfoMap();
    GDMCalculatorManage* photogates = GDMCalculatorManage::getInstance();
    {
        // Held from the clearing to the last sync setting, so another thread that takes the same
        // lock sees the old configuration or the new one, but no half-filled group. It is released
        // at the end of the block.
        const auto lock = photogates->lock();
        GDMCalculatorGroup& channels = photogates->channelGroup();
        GDMCalculatorGroup& pair = photogates->pairGroup();
        // Every configuration replaces the previous one in both groups.
        pair.clearAll();
        channels.clearAll();

        // Installs one calculator for each configured entry on the given channel. With three
        // entries and two matching channels, initCalculatorByChannel is called six times.
        const auto installAll = [&gdm](GDMCalculatorGroup& group, int32_t channel) {
            for (const GDMLabelInfo& entry : gdm.configInfos)
                group.initCalculatorByChannel(channel, entry.className, entry.paramList);
        };
        if (gdm.isAtoB) {
            // The pair group is told both sockets before its calculators are installed, and these
            // are registered under socket A alone; socket B is known to the group only through
            // setBSocket. The channel group gets no calculators in this case.
            pair.setASocket(gdm.ASocket);
            pair.setBSocket(gdm.BSocket);
            installAll(pair, gdm.ASocket);
        } else {
            if (gdm.isAllPhotoGate) {
                for (const auto& [channel, sensor] : sensors) {
                    // Only online sensors with one of these two IDs count. With ID 97 on channel
                    // 1, ID 12 on channel 2 and ID 150 on channel 5, calculators go to channels 1
                    // and 5. When none matches, nothing is installed and the group stays empty.
                    if (sensor.sensorID == 97 || sensor.sensorID == 150)
                        installAll(channels, channel);
                }
            } else {
                // Without the all-channels choice, socket A names the one channel that gets
                // calculators. It is used as given, without a look at the online sensors.
                installAll(channels, gdm.ASocket);
            }
            // Syncing all the time needs both the flag and a variable name. With the flag set but
            // the name empty, the else branch runs and switches it off.
            if (!gdm.syncVar.empty() && gdm.isSyncAllTime) {
                channels.setSyncAllTime(true);
                // The two sync modes exclude each other here: all-time sync wins even when the
                // record also has isSyncSomePhotoGate set.
                channels.setSyncSomePhotoGate(false);
                channels.setSyncSocket(channels.baseIdOfClass(gdm.syncVar));
            } else {
                channels.setSyncAllTime(false);
                channels.setSyncSomePhotoGate(gdm.isSyncSomePhotoGate);
            }
        }
    }
    // Comes last and outside the lock, so the variable names are updated when the new calculators
    // are in place. It also runs when the configuration had no entries and both groups were merely
    // cleared, so that the names follow that change too.
    dataLoggerVarNameManage::getInstance()->updateVarNames();
}
