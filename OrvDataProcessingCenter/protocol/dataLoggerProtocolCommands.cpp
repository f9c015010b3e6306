// Command requests: each handler picks the command code and its targets, the
// codec of each target's logger family builds the frame, and the frames of
// one request go to the host as one batch under CALLBACKTYPE 6, delivered by
// a task of their own. The worker frees each batch once its task has ended.
#include "dataLoggerProtocolAnalysis.h"
#include "orvDebug.h"

#include "dataLoggerBrixelModuleProtocolanalysis.h"
#include "dataLoggerBrixelProtocolanalysis.h"
#include "dataLoggerChannelStateManage.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerMexicoProtocolAnalysis.h"
#include "dataLoggerModel17ProtocolAnalysis.h"
#include "dataLoggerModel1ProtocolAnalysis.h"
#include "dataLoggerModel49ProtocolAnalysis.h"
#include "dataLoggerModel54ProtocolAnalysis.h"
#include "dataLoggerModel67ProtocolAnalysis.h"
#include "dataLoggerNEWBLEProtocolanalysis.h"
#include "dataLoggerOpticalTableProtocolanalysis.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerSpectrometerProtocolanalysis.h"
#include "dataLoggerSuperProtocolAnalysis.h"
#include "dataLoggerTitrationCounterProtocolAnalysis.h"
#include "dataLoggerVarNameManage.h"
#include "dataLoggerVuvedCarProtocolAnalysis.h"
#include "dataLoggerZephyraProtocolanalysis.h"
#include "dataLoggervortaplexProProtocolanalysis.h"
#include "FormulaCalculator.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

using Bytes = std::vector<uint8_t>;
namespace cmd = dataLoggerCommand;

// The loggers of the common protocol family; only the keep-on and switch-off
// requests consult it.
constexpr std::array<int64_t, 22> commonProtocolModelIds = {0,  9,  12, 16, 20, 21, 22, 23, 30, 31, 32,
                                                            34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44};

// The ids are the same ones that buildRoutes gives to dataLoggerMexicoProtocolAnalysis, but the
// two lists are kept apart: a model added to one is not picked up by the other. deviceNormallyOpen
// and deviceNormallyClosed pass this function as the filter to registeredTargets.
bool isCommonProtocolModel(int64_t model)
{
    return std::find(commonProtocolModelIds.begin(), commonProtocolModelIds.end(), model)
        != commonProtocolModelIds.end();
}

// One row of the build dispatch: the model ids first..last go to one codec's
// builder; frames of trailer rows get five 0x55 on a Bluetooth link.
struct BuildRoute {
    // Both ends of the range belong to the row, so a row for a single model repeats its id.
    int64_t firstModel;
    int64_t lastModel;
    // Every builder has this one signature so that makeCmdData can call any codec the same way.
    // param is untyped: the handler that sends a code and the codec that frames it must agree on
    // what it points to, and the compiler cannot check it.
    Bytes (*build)(const DataLoggerInfo& info, int code, const std::vector<int>& channels, void* param);
    bool bluetoothTrailer;
};

// For codecs that take only a code and its argument. The channel list that sendCommandToDevices
// gathers is dropped here, so a codec behind this builder can learn of a sensor only through
// param.
template <typename Codec>
Bytes buildCodeParam(const DataLoggerInfo&, int code, const std::vector<int>&, void* param)
{
    return Codec::getInstance()->makeCmdData(code, param);
}

template <typename Codec>
Bytes buildCodeChannelsParam(const DataLoggerInfo&, int code, const std::vector<int>& channels, void* param)
{
    return Codec::getInstance()->makeCmdData(code, channels, param);
}

// This codec is given the logger's id beside the code; the channel list is dropped, as in
// buildCodeParam.
Bytes buildTitrationCounter(const DataLoggerInfo& info, int code, const std::vector<int>&, void* param)
{
    return dataLoggerTitrationCounterProtocolAnalysis::getInstance()->makeCmdData(info.deviceMac, code, param);
}

// The only row whose codec receives the whole registry record, together with the channels and the
// argument.
Bytes buildSuper(const DataLoggerInfo& info, int code, const std::vector<int>& channels, void* param)
{
    return dataLoggerSuperProtocolAnalysis::getInstance()->makeCmdData(info, code, channels, param);
}

// Model 62 numbers its real-time values per logger and channel; a start of
// continuous collection built for a logger starts its numbers again at 0.
Bytes buildBrixelModule(const DataLoggerInfo& info, int code, const std::vector<int>& channels, void* param)
{
    dataLoggerBrixelModuleProtocolanalysis* codec = dataLoggerBrixelModuleProtocolanalysis::getInstance();
    // The numbers are reset before the frame is built, so the reset takes place even when the
    // codec then returns no frame or throws.
    if (code == 0xA2)
        codec->collectionStarts(info.deviceMac);
    return codec->makeCmdData(code, channels, param);
}

// The first row that contains the model wins, so ranges must not overlap. Model 18, for example,
// falls in the row 17 to 19. Ids between the rows, such as 7, 8, 15 or 33, have no builder and get
// no frame. Models 60 and 66 share one codec but need separate rows because only 60 takes the
// Bluetooth trailer.
constexpr std::array buildRoutes{
    BuildRoute{0, 0, &buildCodeParam<dataLoggerMexicoProtocolAnalysis>, true},
    BuildRoute{1, 6, &buildCodeParam<dataLoggerModel1ProtocolAnalysis>, true},
    BuildRoute{9, 9, &buildCodeParam<dataLoggerMexicoProtocolAnalysis>, true},
    BuildRoute{10, 10, &buildTitrationCounter, true},
    BuildRoute{11, 11, &buildSuper, true},
    BuildRoute{12, 12, &buildCodeParam<dataLoggerMexicoProtocolAnalysis>, true},
    BuildRoute{13, 13, &buildCodeParam<dataLoggerModel1ProtocolAnalysis>, true},
    BuildRoute{14, 14, &buildCodeChannelsParam<dataLoggerVuvedCarProtocolAnalysis>, true},
    BuildRoute{16, 16, &buildCodeParam<dataLoggerMexicoProtocolAnalysis>, true},
    BuildRoute{17, 19, &buildCodeChannelsParam<dataLoggerModel17ProtocolAnalysis>, false},
    BuildRoute{20, 23, &buildCodeParam<dataLoggerMexicoProtocolAnalysis>, true},
    BuildRoute{30, 32, &buildCodeParam<dataLoggerMexicoProtocolAnalysis>, true},
    BuildRoute{34, 44, &buildCodeParam<dataLoggerMexicoProtocolAnalysis>, true},
    BuildRoute{49, 49, &buildCodeChannelsParam<dataLoggerModel49ProtocolAnalysis>, false},
    BuildRoute{54, 58, &buildCodeChannelsParam<dataLoggerModel54ProtocolAnalysis>, false},
    BuildRoute{59, 59, &buildCodeChannelsParam<dataLoggerNEWBLEProtocolanalysis>, false},
    BuildRoute{60, 60, &buildCodeChannelsParam<dataLoggervortaplexProProtocolanalysis>, true},
    BuildRoute{61, 61, &buildCodeChannelsParam<dataLoggerOpticalTableProtocolanalysis>, false},
    BuildRoute{62, 62, &buildBrixelModule, false},
    BuildRoute{63, 63, &buildCodeChannelsParam<dataLoggerSpectrometerProtocolanalysis>, false},
    BuildRoute{64, 64, &buildCodeChannelsParam<dataLoggerZephyraProtocolanalysis>, false},
    BuildRoute{65, 65, &buildCodeChannelsParam<dataLoggerBrixelProtocolanalysis>, false},
    BuildRoute{66, 66, &buildCodeChannelsParam<dataLoggervortaplexProProtocolanalysis>, false},
    BuildRoute{67, 68, &buildCodeChannelsParam<dataLoggerModel67ProtocolAnalysis>, false},
};

// The pointer refers to an element of the constant table and stays valid for the life of the
// program; null means that no row covers the model.
const BuildRoute* findBuildRoute(int64_t model)
{
    const auto found = std::find_if(buildRoutes.begin(), buildRoutes.end(), [model](const BuildRoute& route) {
        return model >= route.firstModel && model <= route.lastModel;
    });
    return found == buildRoutes.end() ? nullptr : &*found;
}

constexpr std::size_t bluetoothTrailerSize = 5;

dataLoggerDeviceManage* registry()
{
    return dataLoggerDeviceManage::getInstance();
}

dataLoggerSensorInfoManage* sensors()
{
    return dataLoggerSensorInfoManage::getInstance();
}

// An unknown id is not reported as an error: callers detect it by the empty deviceMac of the
// returned record, which is what isRegistered tests.
DataLoggerInfo registeredInfo(const std::string& deviceMac)
{
    return registry()->getDataLoggerInfo(deviceMac);
}

bool isRegistered(const DataLoggerInfo& info)
{
    return !info.deviceMac.empty();
}

// Higher bits are dropped without notice: 300 (0x12C) becomes 0x2C and -1 becomes 0xFF. A value
// that needs two bytes must be split by the caller, as readOffLineExpData does.
uint8_t lowByte(int64_t value)
{
    return static_cast<uint8_t>(value & 0xFF);
}

} // namespace

// ---- framing and delivery ---------------------------------------------------

std::vector<uint8_t> dataLoggerProtocolAnalysis::makeCmdData(std::string deviceMac, int cmd, std::vector<int> channels,
                                                             void* param)
{
    // The model and the link type come from the registry, not from the caller, so a frame follows
    // what is registered for the logger at this moment.
    const DataLoggerInfo info = registeredInfo(deviceMac);
    const int64_t model = info.deviceType;
    orvDebug("makeCmdData dataLoggerInfo:%s,%lld\n", info.deviceMac.c_str(), static_cast<long long>(model));

    // An empty result is the only sign of failure that leaves this method. It covers a model
    // without a row, a builder that throws and a codec that returns nothing, and the senders treat
    // all three alike: no entry in the batch and nothing counted.
    const BuildRoute* route = findBuildRoute(model);
    if (!route) {
        // Model 15 has no row either; it only gets a message of its own.
        orvDebug("%s", model == 15 ? "sendDataToDevice Model15采集器\n" : "sendDataToDevice 未知采集器2\n");
        return {};
    }
    Bytes frame;
    // Only exceptions derived from std::exception are turned into an empty frame. Catching them
    // here keeps one logger's failure from ending the loop over the other targets of the same
    // request.
    try {
        frame = route->build(info, cmd, channels, param);
    } catch (const std::exception& e) {
        // A builder that cannot frame its request sends nothing.
        orvDebug("makeCmdData %d:%s\r\n", cmd, e.what());
        return {};
    }
    if (model == 13 && !frame.empty())
        orvDebug("sendDataToDevice Model13采集器\n");
    if (model == 14 && !frame.empty())
        orvDebug("sendDataToDevice VuvedCar采集器\n");
    if (model == 60 && frame.empty())
        orvDebug("makeCmdData dataLoggervortaplexProProtocolanalysis:%d isEmpty\n", cmd);

    const bool bluetooth = info.connectType == CONNECTTYPE_BLE || info.connectType == CONNECTTYPE_BLUETOOTH_SPP;
    // The test for an empty frame matters: five trailer bytes added to nothing would look like a
    // real frame, be handed to the host and be counted as built. An 8-byte frame for model 1
    // leaves as 13 bytes over Bluetooth and as 8 bytes over another link; for model 17 it stays at
    // 8 on both.
    if (route->bluetoothTrailer && bluetooth && !frame.empty())
        frame.insert(frame.end(), bluetoothTrailerSize, 0x55);
    return frame;
}

// The frames are built on the calling thread before this returns, and the delivery task receives
// only the finished bytes. That is why the handlers can pass the address of a local variable or of
// their own argument as param. A handler that must not address every logger has to reject an empty
// id before it calls this.
std::size_t dataLoggerProtocolAnalysis::sendCommand(std::string deviceMac, int cmd, void* param)
{
    std::vector<std::string> targets;
    if (!deviceMac.empty()) {
        targets.push_back(std::move(deviceMac));
    } else {
        for (const auto& entry : registry()->getAllDataLoggerInfo())
            targets.push_back(entry.first);
    }
    return sendCommandToTargets(targets, cmd, param);
}

std::size_t dataLoggerProtocolAnalysis::sendCommandToTargets(const std::vector<std::string>& targets, int cmd,
                                                             void* param)
{
    // Without a host callback nothing is built at all, so side effects of a builder, such as the
    // restart of model 62's numbers, do not happen either.
    if (!callback)
        return 0;
    auto batch = std::make_unique<std::vector<CMDINFO>>();
    for (const std::string& target : targets) {
        // Commands addressed by device id carry no channel list; a channel, where one is needed,
        // travels inside param.
        Bytes frame = makeCmdData(target, cmd, {}, param);
        if (!frame.empty())
            batch->push_back({target, std::move(frame)});
    }
    // The count is read before the batch is moved away, since the pointer is null afterwards. It
    // tells how many frames were built, not whether the host managed to send them.
    const std::size_t built = batch->size();
    deliver(std::move(batch));
    return built;
}

// Builds one frame for each logger that owns at least one of the sensors. With keys 5, 9 and 7,
// where 5 and 7 sit on logger A and 9 on logger B, A gets one frame with the channels of 5 and 7
// in that order and B gets one with the channel of 9. All frames share the same param.
std::size_t dataLoggerProtocolAnalysis::sendCommandToDevices(std::vector<int32_t> sensorKeys, int cmd, void* param)
{
    if (!callback)
        return 0;
    auto batch = std::make_unique<std::vector<CMDINFO>>();
    // An empty frame is skipped rather than ending the request, so loggers that can carry the
    // command still receive it.
    const auto add = [&](const std::string& deviceMac, std::vector<int> channels) {
        Bytes frame = makeCmdData(deviceMac, cmd, std::move(channels), param);
        if (frame.empty()) {
            orvDebug("cmdData2:%zu\n", frame.size());
            return;
        }
        batch->push_back({deviceMac, std::move(frame)});
    };

    // A single collection with the one key 255 goes to every registered logger with channel 255,
    // without looking up any sensor. The list must hold exactly that key: {255, 3} takes the other
    // branch, where 255 is looked up like any sensor key.
    if (cmd == 0xA3 && sensorKeys == std::vector<int32_t>{255}) {
        for (const auto& entry : registry()->getAllDataLoggerInfo())
            add(entry.first, {255});
    } else {
        for (const auto& [deviceMac, group] : groupSensorsByDevice(sensorKeys)) {
            const DataLoggerInfo info = registeredInfo(deviceMac);
            std::vector<int> channels;
            // When no keys were given, the groups hold all online sensors. Types 11 and 12 then
            // get an empty channel list instead of one naming each online channel. As soon as keys
            // are given, the channels are gathered for these types as well.
            const bool allChannelsImplied = sensorKeys.empty() && (info.deviceType == 11 || info.deviceType == 12);
            if (!allChannelsImplied) {
                for (const RealSensorInfo& sensor : group)
                    channels.push_back(sensor.channel);
            }
            add(deviceMac, std::move(channels));
        }
    }
    const std::size_t built = batch->size();
    deliver(std::move(batch));
    return built;
}

// Sensors keep the order of the keys inside their group, and the groups are sorted by deviceMac. A
// key given twice puts its sensor, and so its channel, in the group twice.
std::map<std::string, std::vector<RealSensorInfo>> dataLoggerProtocolAnalysis::groupSensorsByDevice(
    std::vector<int32_t> sensorKeys)
{
    std::map<std::string, std::vector<RealSensorInfo>> groups;
    // An empty list means all online sensors, while a list of unknown keys gives an empty map and
    // therefore no command. A caller that filters its keys must check for an empty remainder
    // itself, or its request widens to every online logger.
    if (sensorKeys.empty()) {
        for (const auto& [key, sensor] : sensors()->getOnlineSensorInfoMap())
            groups[sensor.deviceMac].push_back(sensor);
        return groups;
    }
    for (const int32_t key : sensorKeys) {
        RealSensorInfo sensor = sensors()->findSensorInfo(key);
        // An unknown key must not turn into "every registered device".
        if (sensor.deviceMac.empty()) {
            orvDebug("groupSensorsByDevice unknown sensor key:%d\r\n", key);
            continue;
        }
        // The map copies deviceMac for its key before push_back moves the sensor, that string
        // included, out of the local variable.
        groups[sensor.deviceMac].push_back(std::move(sensor));
    }
    return groups;
}

// Takes over the batch and returns without waiting for the host. The batch then belongs to
// pendingPayloads until asyncCallParameter finds its task ended and deletes it, so the host may
// use the pointer only until its callback returns.
void dataLoggerProtocolAnalysis::deliver(std::unique_ptr<std::vector<CMDINFO>> batch)
{
    // The batch is freed here by its unique_ptr; the host is never called with an empty one.
    if (batch->empty())
        return;
    // The task works with this copy, so a callback set later does not change where this batch
    // goes.
    const HostCallback host = callback;
    std::vector<CMDINFO>* payload = batch.get();
    // The async policy is required: a deferred task would run only when somebody waited for its
    // result, and the zero-time poll in asyncCallParameter would never see it ready. The future
    // must be stored as well, because the destructor of a future from std::async blocks until the
    // task ends, which would make this call wait for the host.
    std::future<void> task = std::async(std::launch::async, [host, payload] {
        host(CALLBACKTYPE_sendCommandToDevices, payload);
    });
    {
        // Future and payload are appended under one lock because the two vectors are matched by
        // index. The task may already be running or even be finished by now, which does no harm:
        // its batch is deleted only through these lists.
        std::lock_guard lock(deliveryMutex);
        pendingDeliveries.push_back(std::move(task));
        pendingPayloads.push_back(batch.release());
    }
    // The worker collects it once it has ended, waiting on a timer from now
    // on even when no frame comes.
    bool wake = false;
    {
        // deliveryMutex has been released by now, so this method never holds both locks and sets
        // no locking order between them.
        std::lock_guard lock(receiveMutex);
        // The flag is set under receiveMutex so that it cannot slip in between the worker's look
        // for work and its going to sleep. The mutex provides the ordering, hence the relaxed
        // store.
        deliveryBegun.store(true, std::memory_order_relaxed);
        // Reading and clearing the mark in one step means that a second delivery, begun before the
        // worker has woken, does not notify it again.
        wake = workerWaits;
        workerWaits = false;
    }
    // The notification comes after the lock is released, so the woken worker does not at once
    // block on the mutex.
    if (wake)
        workArrived.notify_one();
}

// Polls each delivery without blocking, so a host that is slow with one batch holds up neither the
// worker nor the release of later batches.
void dataLoggerProtocolAnalysis::asyncCallParameter()
{
    std::lock_guard lock(deliveryMutex);
    // The index advances only past unfinished tasks, because erasing moves the next entry into the
    // current place. With task 0 running and tasks 1 and 2 ended, 1 is erased, the old 2 is found
    // at index 1 and erased too, and the loop stops with one entry left.
    for (std::size_t i = 0; i < pendingDeliveries.size();) {
        if (pendingDeliveries[i].wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++i;
            continue;
        }
        // The task's result (an exception of the host, if any) is dropped with it.
        pendingDeliveries.erase(pendingDeliveries.begin() + static_cast<std::ptrdiff_t>(i));
        // The payload is deleted only after its future was ready, when the host has left the
        // callback. Both vectors must lose the same index, or later batches would be paired with
        // the wrong task and freed while still in use.
        delete pendingPayloads[i];
        pendingPayloads.erase(pendingPayloads.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// A task that has ended still counts as pending until asyncCallParameter collects it.
bool dataLoggerProtocolAnalysis::hasPendingDeliveries()
{
    std::lock_guard lock(deliveryMutex);
    return !pendingDeliveries.empty();
}

// ---- request handlers -------------------------------------------------------

namespace {

// The registered id, or every registered device for an empty id, keeping
// only the devices whose model the filter accepts.
template <typename Filter>
std::vector<std::string> registeredTargets(const std::string& deviceMac, Filter accepts)
{
    std::vector<std::string> targets;
    if (!deviceMac.empty()) {
        const DataLoggerInfo info = registeredInfo(deviceMac);
        // An id that is not registered, or whose model is refused, gives an empty list, and
        // sendCommandToTargets then sends nothing. This is why the filtered handlers pass their
        // list on directly: for sendCommand, an empty id means all loggers.
        if (isRegistered(info) && accepts(info.deviceType))
            targets.push_back(deviceMac);
        return targets;
    }
    for (const auto& [id, info] : registry()->getAllDataLoggerInfo()) {
        if (accepts(info.deviceType))
            targets.push_back(id);
    }
    return targets;
}

} // namespace

// The pattern of the plain queries: param points to an empty payload and an empty id addresses
// every registered logger. Some later handlers pass nullptr instead, so keep the form a code uses
// unless its codec accepts the other.
void dataLoggerProtocolAnalysis::getDeviceID(std::string deviceMac)
{
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xED, &empty);
}

void dataLoggerProtocolAnalysis::getSensorInfo(std::string deviceMac)
{
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xA5, &empty);
}

void dataLoggerProtocolAnalysis::setFrequency(frequencyRequest request)
{
    orvDebug("setFrequency-index:%lld\r\n", static_cast<long long>(request.intervalCode));
    orvDebug("setFrequency-index:%f\r\n", request.interval);
    // The sign of intervalCode selects the form. A negative code sends the explicit interval, with
    // the whole request as param; a code from 0 up sends 0xA8 with that code as its single byte,
    // so 3 gives the payload {0x03}. In both cases the channel state learns the new interval
    // before the command goes out, whether or not a frame can be built.
    if (request.intervalCode < 0) {
        orvDebug("setFrequency");
        dataLoggerChannelStateManage::getInstance()->setIntervalMilliseconds(request.deviceMac, request.interval);
        sendCommand(request.deviceMac, cmd::setFrequencyInterval, &request);
        return;
    }
    dataLoggerChannelStateManage::getInstance()->setIntervalTable(request.deviceMac, request.intervalCode);
    Bytes payload{lowByte(request.intervalCode)};
    sendCommand(request.deviceMac, 0xA8, &payload);
}

// All the resets come before the start command, because readings may arrive as soon as the host
// has sent it, and a later reset would wipe them. With no keys the reset calls receive empty
// lists, while the command itself goes to the loggers of all online sensors.
void dataLoggerProtocolAnalysis::startContinuouslyCollect(std::vector<int32_t> sensorKeys)
{
    std::vector<std::string> names;
    for (const int32_t key : sensorKeys)
        names.push_back(sensors()->findSensorInfo(key).varName);
    dataLoggerVarNameManage::getInstance()->setVarValues(names, 0, 0, 0);
    FormulaCalculator::getInstance()->resetVariables(names);
    dataLoggerChannelStateManage* channelState = dataLoggerChannelStateManage::getInstance();
    channelState->resetChannels(sensorKeys);
    channelState->clear();
    // A logger that samples live again sends no stored record any more: a
    // read-out still waiting for one (its answer never came) ends here, or
    // the live readings would keep going into it.
    for (const auto& [deviceMac, group] : groupSensorsByDevice(sensorKeys))
        registry()->removeOffLineExpObject(deviceMac);
    Bytes empty;
    // The keys are moved only in this last step; everything above still needs them.
    sendCommandToDevices(std::move(sensorKeys), 0xA2, &empty);
}

void dataLoggerProtocolAnalysis::startSingleCollect(std::vector<int32_t> sensorKeys)
{
    Bytes empty;
    sendCommandToDevices(std::move(sensorKeys), 0xA3, &empty);
}

// The channel state is cleared before the stop command is framed, so it is reset even when no
// logger can be sent the command.
void dataLoggerProtocolAnalysis::stopCollect(std::string deviceMac)
{
    dataLoggerChannelStateManage* channelState = dataLoggerChannelStateManage::getInstance();
    channelState->resetChannels({});
    channelState->clear();
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xA4, &empty);
}

void dataLoggerProtocolAnalysis::sendCalibration(int32_t virtualChannel, int cmd, void* record)
{
    // The braces make a one-element list, so an unknown sensor yields no frame rather than all
    // online loggers. Zero also results when no host callback is set; tellNotSent then returns
    // without a report.
    if (sendCommandToDevices({virtualChannel}, cmd, record) == 0)
        tellNotSent(CALLBACKTYPE_updateDataLoggerCalibrationNotSent, sensors()->findSensorInfo(virtualChannel).deviceMac,
                    cmd);
}

// Calls the host directly, not through a delivery task. The record is a local variable, so the
// host has to copy what it wants to keep before it returns.
void dataLoggerProtocolAnalysis::tellNotSent(CALLBACKTYPE report, const std::string& deviceMac, int cmd)
{
    const HostCallback host = callback;
    if (!host)
        return;
    DataLoggerInfo logger = registeredInfo(deviceMac);
    // The id is written back because the registry's record does not carry it when the logger is
    // unknown; the host then still sees which logger was asked for.
    logger.deviceMac = deviceMac;
    orvDebug("command 0x%X: nothing framed for logger %s\r\n", unsigned(cmd), deviceMac.c_str());
    host(report, &logger);
}

void dataLoggerProtocolAnalysis::setDemarcateInfo(dataLoggerDemarcateInfoInfo info)
{
    sendCalibration(info.virtualChannel, 0xA6, &info);
}

void dataLoggerProtocolAnalysis::setCalibrateInfo(dataLoggerCalibrationInfoInfo info)
{
    // Sensor id 95 is calibrated under a code of its own; the record passed along is the same type
    // in both cases.
    sendCalibration(info.virtualChannel, info.sensorID == 95 ? cmd::newerDeviceCalibration : 0xA7, &info);
}

void dataLoggerProtocolAnalysis::getDeviceInfo(std::string deviceMac)
{
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xAD, &empty);
}

void dataLoggerProtocolAnalysis::createFixExp(offlineSetInfo info)
{
    // An empty id would make sendCommand address every registered logger. The same guard opens the
    // other handlers below that are meant for one logger only.
    if (info.deviceMac.empty())
        return;
    orvDebug("采集间隔时间%f", info.interval);
    orvDebug("\r\n采集间隔时间1:%f\r\n", info.interval);
    sendCommand(info.deviceMac, 0xCA, &info);
}

void dataLoggerProtocolAnalysis::readFixExpInfo(std::string deviceMac)
{
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xC4, &empty);
}

void dataLoggerProtocolAnalysis::readDefaultExpInfo(std::string deviceMac)
{
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xC5, &empty);
}

void dataLoggerProtocolAnalysis::readCompleteOffLineExp(std::string deviceMac)
{
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xC2, &empty);
}

void dataLoggerProtocolAnalysis::readOffLineExpData(completeOffLineExpInfo info)
{
    const std::string deviceMac = info.dataLoggerInfo.deviceMac;
    // This stops an unknown logger before an offline object is created for a read-out that could
    // never be answered.
    if (!isRegistered(registeredInfo(deviceMac)))
        return;
    // The object is created before the request is sent, so that it exists when the first stored
    // record comes back.
    registry()->createDataLoggerOffLineExpObjectA(info);
    const int32_t number = info.description.expNumber;
    Bytes payload;
    // The layout of the experiment's identification depends on the type. Number 300 becomes {0x2C,
    // 0x01} for type 11, low byte first, and just {0x2C} in the default case; type 60 gets the
    // bytes of the description text instead. The type is read from the caller's record, while
    // makeCmdData picks the codec from the registry, so the two must agree.
    switch (info.dataLoggerInfo.deviceType) {
    case 11:
        payload = {lowByte(number), lowByte(number >> 8)};
        break;
    case 60:
        payload.assign(info.description.describe.begin(), info.description.describe.end());
        break;
    default:
        payload = {lowByte(number)};
        break;
    }
    sendCommand(deviceMac, 0xC3, &payload);
}

void dataLoggerProtocolAnalysis::deleteOffLineExpData(readOfflineDataInfo info)
{
    if (info.deviceMac.empty())
        return;
    Bytes payload{lowByte(info.expNumber)};
    sendCommand(info.deviceMac, 0xCE, &payload);
}

void dataLoggerProtocolAnalysis::deleteAllOffLineExp(std::string deviceMac)
{
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xCF, &empty);
}

void dataLoggerProtocolAnalysis::disconnectDevice(std::string deviceMac)
{
    if (deviceMac.empty())
        return;
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xA1, &empty);
}

void dataLoggerProtocolAnalysis::setTimeValue(setSystemTimeInfo info)
{
    if (!info.deviceMac.empty())
        sendCommand(info.deviceMac, 0xAE, &info);
}

void dataLoggerProtocolAnalysis::setBLEName(setNameInfo info)
{
    if (!info.deviceMac.empty())
        sendCommand(info.deviceMac, 0xC0, &info);
}

void dataLoggerProtocolAnalysis::searchDevice(std::string deviceMac)
{
    if (deviceMac.empty())
        return;
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xAA, &empty);
}

void dataLoggerProtocolAnalysis::restoreTheFactory(std::string deviceMac)
{
    if (deviceMac.empty())
        return;
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xAF, &empty);
}

void dataLoggerProtocolAnalysis::devicePowerOff(std::string deviceMac)
{
    if (deviceMac.empty())
        return;
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xAB, &empty);
}

void dataLoggerProtocolAnalysis::getBleName(std::string deviceMac)
{
    if (deviceMac.empty())
        return;
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xCD, &empty);
}

void dataLoggerProtocolAnalysis::online(std::string deviceMac)
{
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xA0, &empty);
}

// Sends the same code as disconnectDevice, but without its guard: an empty id here reaches every
// registered logger.
void dataLoggerProtocolAnalysis::DisOnline(std::string deviceMac)
{
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xA1, &empty);
}

void dataLoggerProtocolAnalysis::getFWVersion(std::string deviceMac)
{
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xAC, &empty);
}

void dataLoggerProtocolAnalysis::sensorChannelSwitch(sensorChannelInfo info)
{
    // Despite its name, info.channel is used as a sensor key. sendCommandToDevices looks up the
    // logger and its real channel number from it, and the lookup for the report uses the same key.
    if (sendCommandToDevices({info.channel}, 0x0A, &info) == 0)
        tellNotSent(CALLBACKTYPE_updateDataLoggerSwitchNotSent, sensors()->findSensorInfo(info.channel).deviceMac, 0x0A);
}

void dataLoggerProtocolAnalysis::colorimeterUnitSwitch(colorimeterUnitInfo info)
{
    // param points to the unit field alone, not to the whole request; the codec must read it as
    // that field's type.
    sendCommandToDevices({info.channel}, 0x0B, &info.unit);
}

void dataLoggerProtocolAnalysis::setColorimeterOffLineAcquisitionChannel(int32_t sensorKey)
{
    const auto groups = groupSensorsByDevice({sensorKey});
    // An unknown key leaves no group, and nothing is sent.
    if (groups.empty() || groups.begin()->second.empty())
        return;
    // The logger is told its own channel number, not the key by which the host knows the sensor.
    Bytes payload{lowByte(groups.begin()->second.front().channel)};
    sendCommand(groups.begin()->first, 0x0C, &payload);
}

void dataLoggerProtocolAnalysis::getIonsCalibrateList(std::string deviceMac)
{
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xC6, &empty);
}

void dataLoggerProtocolAnalysis::selectIonsType(ionsTypeInfo info)
{
    Bytes payload{lowByte(info.ionsType)};
    sendCommand(info.deviceMac, 0xC7, &payload);
}

void dataLoggerProtocolAnalysis::clearIonsCalibreate(ionsTypeInfo info)
{
    Bytes payload{lowByte(info.ionsType)};
    sendCommand(info.deviceMac, cmd::clearIonsCalibration, &payload);
}

void dataLoggerProtocolAnalysis::titrationChannelPowerSwitch(titrationChannelPowerSwitchStatus status)
{
    // The state comes first and the channel second; the codec receives just these two bytes.
    Bytes payload{lowByte(status.state), lowByte(status.channel)};
    if (sendCommand(status.deviceMac, 0xCB, &payload) == 0)
        tellNotSent(CALLBACKTYPE_updateDataLoggerSwitchNotSent, status.deviceMac, 0xCB);
}

void dataLoggerProtocolAnalysis::setHighSpeedCollectionChannel(std::vector<int32_t> sensorKeys)
{
    // Only the first two keys count. The check for an empty list must come before the grouping,
    // which would otherwise return all online sensors.
    if (sensorKeys.size() > 2)
        sensorKeys.resize(2);
    if (sensorKeys.empty())
        return;
    const auto groups = groupSensorsByDevice(sensorKeys);
    if (groups.empty())
        return;
    // One logger receives the command: the first by deviceMac if the two sensors sit on different
    // ones. The payload is the number of its sensors followed by their channels, so channels 3 and
    // 4 of one logger give {0x02, 0x03, 0x04}.
    const auto& [deviceMac, group] = *groups.begin();
    Bytes payload{lowByte(static_cast<int64_t>(group.size()))};
    for (const RealSensorInfo& sensor : group)
        payload.push_back(lowByte(sensor.channel));
    sendCommand(deviceMac, 0x48, &payload);
}

void dataLoggerProtocolAnalysis::setFactoryDemarcateInfo(dataLoggerFactoryDemarcateInfo info)
{
    // Uses the same code as setDemarcateInfo but is addressed by device id, so the builder gets an
    // empty channel list and a record of another type.
    if (sendCommand(info.deviceMac, 0xA6, &info) == 0)
        tellNotSent(CALLBACKTYPE_updateDataLoggerCalibrationNotSent, info.deviceMac, 0xA6);
}

void dataLoggerProtocolAnalysis::sensorRangeSwitch(sensorRangeInfo info)
{
    Bytes payload{lowByte(info.rangeIndex), lowByte(info.rangeCount)};
    sendCommandToDevices({info.channel}, cmd::rangeSwitch, &payload);
}

void dataLoggerProtocolAnalysis::setDeviceMacAddress(setMacAddressInfo info)
{
    if (info.deviceMac.empty() || info.newMac.empty())
        return;
    orvDebug("setDeviceMacAddress:");
    sendCommand(info.deviceMac, 0xE6, &info.newMac);
}

void dataLoggerProtocolAnalysis::LampletTest(std::string deviceMac)
{
    if (deviceMac.empty())
        return;
    // LampletTest and USBTest share code 0xE0; this byte, 0x00 here and 0x01 there, tells them
    // apart.
    Bytes payload{0x00};
    sendCommand(std::move(deviceMac), 0xE0, &payload);
}

void dataLoggerProtocolAnalysis::USBTest(std::string deviceMac)
{
    if (deviceMac.empty())
        return;
    Bytes payload{0x01};
    sendCommand(std::move(deviceMac), 0xE0, &payload);
}

void dataLoggerProtocolAnalysis::colorimeterHardwareTest(std::string deviceMac)
{
    if (deviceMac.empty())
        return;
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xEC, &empty);
}

void dataLoggerProtocolAnalysis::HardwareAgingTest(AgingTestStruct info)
{
    if (info.deviceMac.empty())
        return;
    Bytes payload{lowByte(info.value)};
    sendCommand(info.deviceMac, 0xE4, &payload);
}

void dataLoggerProtocolAnalysis::deviceNormallyOpen(std::string deviceMac)
{
    Bytes empty;
    // The filter limits the request to the common family, also when an empty id selects all
    // loggers; other models are skipped before any frame is built.
    sendCommandToTargets(registeredTargets(deviceMac, isCommonProtocolModel), 0x27, &empty);
}

void dataLoggerProtocolAnalysis::deviceNormallyClosed(std::string deviceMac)
{
    Bytes empty;
    sendCommandToTargets(registeredTargets(deviceMac, isCommonProtocolModel), 0x28, &empty);
}

void dataLoggerProtocolAnalysis::setVuvedCartAcquisitionParameter(SMARTCARPARAMETER parameter)
{
    sendCommandToTargets(registeredTargets(parameter.deviceMac, [](int64_t model) { return model == 14; }), 0xD2, &parameter);
}

void dataLoggerProtocolAnalysis::hardwareTest(hardwareTestInfo info)
{
    sendCommand(info.deviceMac, 0x10, &info.data);
}

void dataLoggerProtocolAnalysis::getDeviceSN(std::string deviceMac)
{
    const DataLoggerInfo info = registeredInfo(deviceMac);
    if (deviceMac.empty() || !isRegistered(info))
        return;
    Bytes empty;
    // The type decides the code: 0xAA for types 1 to 5 and 0x78 for type 60, while other types get
    // no request. searchDevice sends 0xAA as well, so what the code does depends on the logger's
    // family.
    if (info.deviceType >= 1 && info.deviceType <= 5)
        sendCommand(deviceMac, 0xAA, &empty);
    else if (info.deviceType == 60)
        sendCommand(deviceMac, 0x78, &empty);
}

void dataLoggerProtocolAnalysis::getDeviceCpuID(std::string deviceMac)
{
    const DataLoggerInfo info = registeredInfo(deviceMac);
    // restoreTheFactory sends the same code 0xAF. The check on types 1 to 5 keeps this query from
    // going out under that code to any other type, so it must not be loosened.
    if (deviceMac.empty() || !isRegistered(info) || info.deviceType < 1 || info.deviceType > 5)
        return;
    Bytes empty;
    sendCommand(deviceMac, 0xAF, &empty);
}

void dataLoggerProtocolAnalysis::setOpticalDiffractionCalibrationState(OpticalDiffractionCalibrationState state)
{
    const DataLoggerInfo info = registeredInfo(state.deviceMac);
    if (state.deviceMac.empty() || !isRegistered(info) || info.deviceType != 61)
        return;
    orvDebug("setOpticalDiffractionCalibration\r\n");
    Bytes payload{lowByte(state.state)};
    sendCommand(state.deviceMac, 0x5E, &payload);
}

void dataLoggerProtocolAnalysis::getFWVersionEx(std::string deviceMac)
{
    Bytes empty;
    sendCommand(std::move(deviceMac), cmd::firmwareVersionEx, &empty);
}

void dataLoggerProtocolAnalysis::getRealSensorInfo(std::string deviceMac)
{
    Bytes empty;
    sendCommand(std::move(deviceMac), 0x8E, &empty);
}

void dataLoggerProtocolAnalysis::getTrailerStateInfo(std::string deviceMac)
{
    Bytes empty;
    sendCommand(std::move(deviceMac), 0xC8, &empty);
}

void dataLoggerProtocolAnalysis::setTrailerStateInfo(TrailerStateInfo info)
{
    // Seven bytes, with the three values at index 3 to 5 and each cut to its low byte. Code 0xC6
    // is shared with getIonsCalibrateList, which sends it with an empty payload.
    Bytes payload{0x02, 0x00, 0x00, lowByte(info.value1), lowByte(info.value2), lowByte(info.value3), 0x00};
    sendCommand(info.deviceMac, 0xC6, &payload);
}

void dataLoggerProtocolAnalysis::setVuvedCarSensorZero(std::vector<int32_t> sensorKeys)
{
    std::vector<int32_t> cartKeys;
    for (const int32_t key : sensorKeys) {
        // Keys of other devices, and unknown ones, are left out instead of making the whole
        // request fail.
        if (sensors()->findSensorInfo(key).deviceID == 14)
            cartKeys.push_back(key);
    }
    // Without this check, a list with no matching sensor would reach sendCommandToDevices empty
    // and address the loggers of all online sensors.
    if (!cartKeys.empty())
        sendCommandToDevices(std::move(cartKeys), 0xD1, nullptr);
}

void dataLoggerProtocolAnalysis::getAttachmentInfo(std::string deviceMac)
{
    sendCommand(std::move(deviceMac), cmd::getAttachmentInfo, nullptr);
}

void dataLoggerProtocolAnalysis::getAttachmentConfigure(std::string deviceMac)
{
    sendCommand(std::move(deviceMac), cmd::getAttachmentConfigure, nullptr);
}

void dataLoggerProtocolAnalysis::setAttachmentConfigure(std::vector<attachmentConfigure> configures)
{
    if (configures.empty())
        return;
    // The first entry's master receives the whole list in one command, so all entries should
    // belong to the same master.
    const std::string deviceMac = configures.front().masterMac;
    sendCommand(deviceMac, cmd::setAttachmentConfigure, &configures);
}

void dataLoggerProtocolAnalysis::setDeviceLanguage(deviceLanguageRequest request)
{
    sendCommand(request.deviceMac, cmd::setDeviceLanguage, &request);
}

void dataLoggerProtocolAnalysis::sensitivityCalibration(SensitivityInfo info)
{
    sendCommand(info.deviceMac, cmd::sensitivityCalibration, &info);
}

void dataLoggerProtocolAnalysis::getAttachmentOperatingStatus(std::string deviceMac)
{
    sendCommand(std::move(deviceMac), cmd::getAttachmentOperatingStatus, nullptr);
}

void dataLoggerProtocolAnalysis::setAttachmentOperatingStatus(attachmentParameter parameter)
{
    sendCommand(parameter.deviceMac, cmd::setAttachmentOperatingStatus, &parameter);
}

void dataLoggerProtocolAnalysis::zephyraEnterStorageMode(std::string deviceMac)
{
    sendCommand(std::move(deviceMac), cmd::zephyraEnterStorageMode, nullptr);
}

void dataLoggerProtocolAnalysis::getDataLoggerOccupationMode(std::string deviceMac)
{
    sendCommand(std::move(deviceMac), cmd::getOccupationMode, nullptr);
}

void dataLoggerProtocolAnalysis::setDataLoggerOccupationMode(DataLoggerOccupationMode mode)
{
    orvDebug("dataLoggerProtocolAnalysis-setDataLoggerConnectMode\n");
    sendCommand(mode.deviceMac, cmd::setOccupationMode, &mode);
}

void dataLoggerProtocolAnalysis::setDataLoggerBLENameType(bleNameTypeRequest request)
{
    orvDebug("dataLoggerProtocolAnalysis-setDataLoggerConnectMode\n");
    sendCommand(request.deviceMac, cmd::setBleNameType, &request);
}

void dataLoggerProtocolAnalysis::gethighTemperatureCalibration(int32_t sensorKey)
{
    Bytes empty;
    sendCommandToDevices({sensorKey}, cmd::highTemperatureCalibration, &empty);
}

void dataLoggerProtocolAnalysis::controlSensor(sensorControlInfo control, RealSensorInfo sensor)
{
    orvDebug("dataLoggerProtocolAnalysis::controlSensor1\n");
    if (sensor.deviceMac.empty())
        return;
    // The request holds a pointer to control, which lives until this method returns. That is long
    // enough, because the frame is finished when sendCommand returns.
    dataLoggerCommand::sensorControlRequest request{&control, sensor};
    orvDebug("dataLoggerProtocolAnalysis::controlSensor2:%s\n", sensor.deviceMac.c_str());
    sendCommand(sensor.deviceMac, cmd::controlSensor, &request);
}

void dataLoggerProtocolAnalysis::calibrationThermalRadiationSensor(std::string varName)
{
    if (varName.empty())
        return;
    const RealSensorInfo sensor = sensors()->findSensorInfoByName(varName);
    // An unknown name must not turn into "every registered device".
    if (sensor.deviceMac.empty())
        return;
    // The sensor's logger identifies it by channel, so the name is used only for the lookup and is
    // not sent.
    Bytes payload{lowByte(sensor.channel)};
    sendCommand(sensor.deviceMac, cmd::thermalRadiationCalibration, &payload);
}
