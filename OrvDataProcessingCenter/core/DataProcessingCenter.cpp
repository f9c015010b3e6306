/*
 * Passes results from the threads that make them to one host callback. A post files a heap record
 * in the queue of its code and sets that code's bit in queuedCodes; the result thread, or a caller
 * of deliverQueued, takes the smallest code first, calls the host without the lock and then frees
 * the record by its code. resultMutex guards the queues, the bits, the wait flag and the store of
 * spare data maps. Inside a PostRun a thread gathers its posts and hands them over together.
 * Delivered data maps are kept for reuse up to a limit of samples.
 */
#include "DataProcessingCenter.h"
#include "orvDebug.h"

#include "FormulaCalculator.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerVarNameManage.h"
#include "SpinBeforeSleep.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <exception>
#include <utility>

namespace {

using Deleter = void (*)(void*);

// The queues hold void pointers, and deleting one of those would run no destructor. The code fixes
// the real type here, while all instances share one signature and so fit in one table.
template <CALLBACKTYPE Code>
void deletePayload(void* payload)
{
    delete static_cast<CallbackPayloadT<Code>*>(payload);
}

// Makes one row for each listed code. A code that gets posted needs a row here or a place in
// statusCodes; without it freePayload only logs the record and does not free it.
template <CALLBACKTYPE... Codes>
constexpr std::array<std::pair<int, Deleter>, sizeof...(Codes)> deleterRows{
    std::pair<int, Deleter>{Codes, &deletePayload<Codes>}...};

// Queued codes whose payload is a record of its own.
constexpr auto recordDeleters = deleterRows<
    CALLBACKTYPE_updateDataLoggerData, CALLBACKTYPE_updateDataLoggerSerialNumber,
    CALLBACKTYPE_updateDataLoggerFWVersion, CALLBACKTYPE_updateDataLoggerCPUID,
    CALLBACKTYPE_updateDataLoggerParameter, CALLBACKTYPE_updateCompleteOffLineExp,
    CALLBACKTYPE_updateTimingExpInfo, CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess,
    CALLBACKTYPE_updateDataLoggerBLEName, CALLBACKTYPE_updateDataLoggerIonsCalibrateList,
    CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus,
    CALLBACKTYPE_updateDataLoggerBleHardwareTestResult,
    CALLBACKTYPE_updateDataLoggerColorimeterHardwareTestResult,
    CALLBACKTYPE_updateDataLoggerHardwareTestResult,
    CALLBACKTYPE_updateDataLoggerOpticalDiffractionCalibrationState, CALLBACKTYPE_attachment,
    CALLBACKTYPE_updateDataLoggerAttachmentConfigure,
    CALLBACKTYPE_calibrationThermalRadiationSensorResult>;

// Queued codes whose payload is the logger record alone.
constexpr std::array<int, 18> statusCodes{
    CALLBACKTYPE_updateDataLoggerOnlineSuccess, CALLBACKTYPE_updateDataLoggerDisConnectSuccess,
    CALLBACKTYPE_updateDataLoggerStopCollectionSuccess, CALLBACKTYPE_updateDataLoggerCalibrationSuccess,
    CALLBACKTYPE_updateDataLoggerDemarcateSuccess, CALLBACKTYPE_updateDataLoggerSetFrequencySuccess,
    CALLBACKTYPE_updateDataLoggerSetDeviceSNSuccess, CALLBACKTYPE_updateDataLoggerSetsystemTimeSuccess,
    CALLBACKTYPE_updateDataLoggerCOMMTestSuccess, CALLBACKTYPE_updateDataLoggerCreateOFFLineTestSuccess,
    CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail,
    CALLBACKTYPE_updateDataLoggerDeleteAllOffLineExpSuccess,
    CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsTrue,
    CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsFalse,
    CALLBACKTYPE_sensitivityCalibrationResultTrue, CALLBACKTYPE_sensitivityCalibrationResultFalse,
    CALLBACKTYPE_ZephyraEnterStorageModeResultTrue, CALLBACKTYPE_ZephyraEnterStorageModeResultFalse};

// Asked both when a status is posted and when it is freed, so the two ends can't disagree on which
// codes carry a bare logger record.
bool isStatusCode(int code)
{
    return std::find(statusCodes.begin(), statusCodes.end(), code) != statusCodes.end();
}

// The offline experiment object is owned by its queue entry (it was moved
// out of the device registry when it was posted); its offline sensors go
// with it.
void freeOffLineExpObject(offlineExpData* object)
{
    // Must come before the delete, as the key is read from the object. The sensors were registered
    // when the object was posted and so stay available while the host callback runs.
    dataLoggerSensorInfoManage::getInstance()->removeOffLineSensorInfo(object->dataLoggerInfo.deviceMac);
    delete object;
}

// Frees a delivered payload by its code.
void freePayload(int code, void* payload)
{
    // Tested first because this code stands in neither list: its record needs the sensor clean-up
    // as well as the delete.
    if (code == CALLBACKTYPE_updateDataLoggerDataOffLine) {
        freeOffLineExpObject(static_cast<offlineExpData*>(payload));
        return;
    }
    if (isStatusCode(code)) {
        // All status codes carry the same record type, so the deleter of one serves for all of
        // them.
        deletePayload<CALLBACKTYPE_updateDataLoggerOnlineSuccess>(payload);
        return;
    }
    auto row = std::find_if(recordDeleters.begin(), recordDeleters.end(),
                            [code](const auto& r) { return r.first == code; });
    if (row != recordDeleters.end())
        row->second(payload);
    else
        orvDebug("DataProcessingCenter::run():delete unknown *\r\n");
}

void offLineTrace(int code, int step)
{
    if (code == CALLBACKTYPE_updateDataLoggerDataOffLine)
        orvDebug("CALLBACKTYPE_updateDataLoggerDataOffLine%d \r\n", step);
}

} // namespace

DataProcessingCenter* DataProcessingCenter::getInstance()
{
    static DataProcessingCenter instance;
    return &instance;
}

DataProcessingCenter::DataProcessingCenter() : formulaCalculator(FormulaCalculator::getInstance())
{
}

DataProcessingCenter::~DataProcessingCenter()
{
    // Destroying a std::thread that is still joinable ends the program, so the thread is joined
    // here at the latest.
    stopWork();
}

void DataProcessingCenter::setCallbackFunction(HostCallback fn)
{
    callback = fn;
}

void DataProcessingCenter::startWork()
{
    // Start and stop exclude each other, and a second start finds the thread joinable and does
    // nothing.
    std::lock_guard lock(m_threadMutex);
    if (m_thread.joinable())
        return;
    // Set before the thread exists: run returns as soon as it finds this false after its first
    // delivery.
    running = true;
    m_thread = std::thread(&DataProcessingCenter::run, this);
}

// Lets the result thread deliver what is still queued and then waits for it to end. The call must
// not come from the host callback on the result thread, which would then wait for itself.
void DataProcessingCenter::stopWork()
{
    std::lock_guard lock(m_threadMutex);
    {
        // Cleared under the queue's lock so that the change can't fall between the thread's last
        // check and its sleep. There the wake would be lost and the join would never return.
        std::lock_guard queue(resultMutex);
        running = false;
    }
    resultPosted.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool DataProcessingCenter::isRunning() const
{
    return running;
}

namespace {

// The post runs this thread is in.
thread_local int postRunDepth = 0;

} // namespace

// What one thread keeps back during a PostRun: posts not yet queued and spare maps fetched ahead.
// It belongs to one thread, so it is used without a lock.
struct DataProcessingCenter::Held {
    struct Post {
        CALLBACKTYPE code;
        Queued entry;
    };
    std::vector<Post> posts;
    std::vector<SpareDataMap> spares;
};

DataProcessingCenter::Held& DataProcessingCenter::held()
{
    thread_local Held h;
    return h;
}

DataProcessingCenter::PostRun::PostRun()
{
    ++postRunDepth;
}

DataProcessingCenter::PostRun::~PostRun()
{
    // Only the outermost run hands the posts over. With two nested runs the inner end takes the
    // depth from 2 to 1 and keeps them, the outer one takes it to 0 and flushes.
    if (--postRunDepth == 0)
        getInstance()->flushHeld(held());
}

// Uses a single hold of the lock to queue all held posts, in the order they were made, and to fill
// up the thread's spare maps for the next ones.
void DataProcessingCenter::flushHeld(Held& h)
{
    bool wake = false;
    {
        std::lock_guard lock(resultMutex);
        uint64_t codes = queuedCodes.load(std::memory_order_relaxed);
        for (const Held::Post& p : h.posts) {
            resultQueues[static_cast<size_t>(p.code)].push_back(p.entry); // behind the entries of the same code
            codes |= uint64_t(1) << p.code;
        }
        queuedCodes.store(codes, std::memory_order_relaxed);
        // Stops at heldPosts maps or when the store is empty. The room of each map leaves
        // spareSamples, which counts only what lies in the shared store.
        while (h.spares.size() < heldPosts && !spareDataMaps.empty()) {
            h.spares.push_back(std::move(spareDataMaps.back()));
            spareDataMaps.pop_back();
            spareSamples -= h.spares.back().room;
        }
        // One wake per wait: later posts find the thread on its way.
        if (!h.posts.empty()) {
            wake = resultThreadWaits;
            resultThreadWaits = false;
        }
    }
    // Drops only the list entries; the records themselves now belong to the queues.
    h.posts.clear();
    if (wake)
        resultPosted.notify_one();
}

std::unique_ptr<dataLoggerDataMap> DataProcessingCenter::takeHeldSpare(Held& h)
{
    // Flushing is also the way to get new spares, so running out of them can queue the held posts
    // before heldPosts is reached. If the shared store is empty too, the result is null.
    if (h.spares.empty())
        flushHeld(h);
    if (h.spares.empty())
        return nullptr;
    std::unique_ptr<dataLoggerDataMap> map = std::move(h.spares.back().map);
    h.spares.pop_back();
    return map;
}

// Takes over the payload. If next is given, it receives a spare data map, or null when there is
// none, so a producer can trade a full map for a used one without locking twice.
void DataProcessingCenter::insert(CALLBACKTYPE code, void* payload, std::unique_ptr<dataLoggerDataMap>* next,
                                  std::size_t room)
{
    // Inside a PostRun the shared queue stays untouched until heldPosts entries have gathered. The
    // flush comes before a spare is taken, since it may bring new ones.
    if (postRunDepth > 0) {
        Held& h = held();
        h.posts.push_back({code, {payload, room}});
        if (h.posts.size() >= heldPosts)
            flushHeld(h);
        if (next)
            *next = takeHeldSpare(h);
        return;
    }
    bool wake = false;
    {
        std::lock_guard lock(resultMutex);
        if (next)
            *next = takeSpareDataMap();
        resultQueues[static_cast<size_t>(code)].push_back({payload, room}); // behind the entries of the same code
        // Relaxed order is enough: the bits change only under the lock, which also publishes the
        // queue, and a read without it is just a hint.
        queuedCodes.store(queuedCodes.load(std::memory_order_relaxed) | uint64_t(1) << code, std::memory_order_relaxed);
        // One wake per wait: later posts find the thread on its way.
        wake = resultThreadWaits;
        resultThreadWaits = false;
    }
    if (wake)
        resultPosted.notify_one();
}

// Ties the record type to the code at compile time, so the type freed later is the type allocated
// here.
template <CALLBACKTYPE Code>
void DataProcessingCenter::post(CallbackPayloadT<Code>* payload)
{
    static_assert(Code >= 0 && Code < codeCount);
    insert(Code, payload);
}

void DataProcessingCenter::run()
{
    // Evaluated without the lock while spinning and under it while waiting; the loop acts on it
    // only after locking again.
    const auto queued = [this] { return queuedCodes.load(std::memory_order_relaxed) != 0 || !running; };
    std::unique_lock lock(resultMutex);
    for (;;) {
        // Everything queued, also what a stop finds still queued.
        deliverAll(lock);
        // Checked only after a full delivery, with the lock held since the queues were found
        // empty, so a stop leaves nothing queued behind.
        if (!running)
            return;
        // Spinning without the lock lets others post meanwhile, and results that follow closely
        // are picked up without a sleep.
        lock.unlock();
        const bool more = orv::spinBeforeSleep(queued);
        lock.lock();
        if (more)
            continue;
        // Set under the lock, and wait tests the condition again before it sleeps, so a post made
        // between spin and lock is not missed.
        resultThreadWaits = true;
        resultPosted.wait(lock, queued);
        // A post clears the flag itself, but a stop does not, so it is reset here for each way out
        // of the wait.
        resultThreadWaits = false;
    }
}

// Delivers on the calling thread, beginning with its own held posts so that they are not left out.
// It can run next to the result thread: entries are taken under the lock, so each is delivered
// once.
void DataProcessingCenter::deliverQueued()
{
    if (postRunDepth > 0)
        flushHeld(held());
    std::unique_lock lock(resultMutex);
    deliverAll(lock);
}

// Expects the lock held and returns with it held, but gives it up around the callback and around
// freeing. The host may therefore post from within its callback.
void DataProcessingCenter::deliverAll(std::unique_lock<std::mutex>& lock)
{
    // Smallest code first, one code in posting order; data maps a few dozen
    // at a time, each other result on its own.
    std::array<Queued, deliveredAtOnce> taken;
    while (queuedCodes.load(std::memory_order_relaxed) != 0) {
        // The lowest set bit is the smallest waiting code: with codes 3 and 5 queued the bits are
        // 101000 and the count of trailing zeros is 3. The bits are read again each round, so a
        // smaller code posted during a callback comes next.
        const int code = std::countr_zero(queuedCodes.load(std::memory_order_relaxed));
        std::deque<Queued>& queue = resultQueues[static_cast<size_t>(code)];
        const std::size_t most = code == CALLBACKTYPE_updateDataLoggerData ? deliveredAtOnce : 1;
        std::size_t count = 0;
        for (; count < most && !queue.empty(); ++count) {
            taken[count] = queue.front();
            queue.pop_front();
        }
        // Cleared before the lock is given up; a post made during the callback can then set it
        // again without being wiped out.
        if (queue.empty())
            queuedCodes.store(queuedCodes.load(std::memory_order_relaxed) & ~(uint64_t(1) << code),
                              std::memory_order_relaxed);
        offLineTrace(code, 1);
        lock.unlock();
        for (std::size_t n = 0; n < count; ++n)
            deliver(static_cast<CALLBACKTYPE>(code), taken[n].payload);
        lock.lock();
        // Data maps go to the store under the lock the next entries are
        // taken under; anything else is freed outside it.
        std::size_t freed = 0;
        // Moves the entries still to be freed to the front of the same array. If the second of
        // three maps is kept, slots 0 and 1 end up with the first and third, and freed is 2. The
        // code is tested first, because keepDataMap takes any payload for a data map.
        for (std::size_t n = 0; n < count; ++n) {
            if (code != CALLBACKTYPE_updateDataLoggerData || !keepDataMap(taken[n].payload, taken[n].room))
                taken[freed++] = taken[n];
        }
        if (freed != 0) {
            lock.unlock();
            for (std::size_t n = 0; n < freed; ++n)
                freePayload(code, taken[n].payload);
            lock.lock();
        }
    }
}

namespace {

// Counts capacity and not size, as that is the memory a kept map goes on holding: vectors with
// room for 100 and 28 samples count 128.
std::size_t sampleRoom(const dataLoggerDataMap& map)
{
    std::size_t room = 0;
    for (const auto& [key, samples] : map)
        room += samples.capacity();
    return room;
}

} // namespace

// Called with the lock held. On true the store owns the map, on false the caller must still free
// it. The limit is inclusive: with 900 of 1000 samples in use a room of 100 fits and 101 does not.
// The map is not emptied here, so whoever reuses it has to expect old contents.
bool DataProcessingCenter::keepDataMap(void* payload, std::size_t room)
{
    auto* map = static_cast<dataLoggerDataMap*>(payload);
    if (spareSamples + room > keptSamples)
        return false;
    spareDataMaps.push_back({std::unique_ptr<dataLoggerDataMap>(map), room});
    spareSamples += room;
    return true;
}

void DataProcessingCenter::deliver(CALLBACKTYPE code, void* payload)
{
    try {
        // Works on a copy of the callback, so the one tested is the one called. Without a callback
        // the result is dropped, and the caller frees it as usual.
        if (HostCallback fn = callback) {
            offLineTrace(code, 5);
            fn(code, payload);
            offLineTrace(code, 6);
        }
    } catch (const std::exception& e) {
        // An error of this kind from the host is logged and goes no further, so the payload is
        // still freed and the next results are delivered.
        orvDebug("DataProcessingCenter::run():%s\r\n", e.what());
    }
}

// Needs the lock held by the caller. Gives the map stored last, or null if there is none, and
// takes off the same room that was added when it was stored.
std::unique_ptr<dataLoggerDataMap> DataProcessingCenter::takeSpareDataMap()
{
    if (spareDataMaps.empty())
        return nullptr;
    SpareDataMap spare = std::move(spareDataMaps.back());
    spareDataMaps.pop_back();
    spareSamples -= spare.room;
    return std::move(spare.map);
}

std::unique_ptr<dataLoggerDataMap> DataProcessingCenter::takeDataMap()
{
    std::unique_ptr<dataLoggerDataMap> map;
    if (postRunDepth > 0) {
        map = takeHeldSpare(held());
    } else {
        std::lock_guard lock(resultMutex);
        map = takeSpareDataMap();
    }
    // Unlike the two functions that look for a spare, this one never gives null.
    return map ? std::move(map) : std::make_unique<dataLoggerDataMap>();
}

void DataProcessingCenter::postDataLoggerData(dataLoggerDataMap data)
{
    auto* map = new dataLoggerDataMap(std::move(data));
    // The room is measured before insert runs. Afterwards the map may already have been delivered
    // and freed by another thread.
    insert(CALLBACKTYPE_updateDataLoggerData, map, nullptr, sampleRoom(*map));
}

void DataProcessingCenter::postDataLoggerData(std::unique_ptr<dataLoggerDataMap>& data, std::size_t room)
{
    // The queue takes the caller's map, and the same pointer comes back holding a spare, or null
    // if there was none. The caller passes the room, which saves a walk through the map.
    insert(CALLBACKTYPE_updateDataLoggerData, data.release(), &data, room);
}

void DataProcessingCenter::postAttachmentConfigure(const DataLoggerInfo&,
                                                   const std::vector<attachmentConfigure>& configures)
{
    post<CALLBACKTYPE_updateDataLoggerAttachmentConfigure>(new std::vector<attachmentConfigure>(configures));
}

void DataProcessingCenter::postAttachmentOperatingStatus(const attachmentParameter& parameter)
{
    post<CALLBACKTYPE_attachment>(new attachmentParameter(parameter));
}

void DataProcessingCenter::postCPUID(const DataLoggerInfo& dataLoggerInfo, const std::string& cpuID)
{
    post<CALLBACKTYPE_updateDataLoggerCPUID>(new dataLoggerCPUID{dataLoggerInfo, cpuID});
}

void DataProcessingCenter::postCalibrationThermalRadiationSensorResult(
    const CalibrationThermalRadiationSensorResult& result)
{
    post<CALLBACKTYPE_calibrationThermalRadiationSensorResult>(new CalibrationThermalRadiationSensorResult(result));
}

void DataProcessingCenter::postColorimeterHardwareTestResult(
    const std::vector<ColorimeterHardwareTestResult>& results)
{
    post<CALLBACKTYPE_updateDataLoggerColorimeterHardwareTestResult>(
        new std::vector<ColorimeterHardwareTestResult>(results));
}

void DataProcessingCenter::postDeleteOffLineExpSuccess(const readOfflineDataInfo& info)
{
    post<CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess>(new readOfflineDataInfo(info));
}

void DataProcessingCenter::postFWVersion(const DataLoggerInfo& dataLoggerInfo, const std::string& version)
{
    post<CALLBACKTYPE_updateDataLoggerFWVersion>(new FirmwareVersion{dataLoggerInfo, version, {}});
}

void DataProcessingCenter::postFWVersionInfo(const DataLoggerInfo& dataLoggerInfo,
                                             const std::map<int32_t, std::string>& versions)
{
    // The entry with the smallest key stands for the whole set: from 1 = "a" and 2 = "b" the host
    // gets "a". An empty set gives an empty text.
    std::string first = versions.empty() ? std::string() : versions.begin()->second;
    post<CALLBACKTYPE_updateDataLoggerFWVersion>(new FirmwareVersion{dataLoggerInfo, first, versions});
}

void DataProcessingCenter::postBLEName(const setNameInfo& info)
{
    post<CALLBACKTYPE_updateDataLoggerBLEName>(new setNameInfo(info));
}

void DataProcessingCenter::postIonsCalibrateList(const std::vector<RealSensorInfo>& sensors)
{
    post<CALLBACKTYPE_updateDataLoggerIonsCalibrateList>(new std::vector<RealSensorInfo>(sensors));
}

void DataProcessingCenter::postDataOffLine(const DataLoggerInfo& dataLoggerInfo)
{
    // Taking the object out of the registry makes this thread its owner. A second call for the
    // same logger finds nothing and returns without posting.
    std::unique_ptr<offlineExpData> object =
        dataLoggerDeviceManage::getInstance()->takeOffLineExpObject(dataLoggerInfo.deviceMac);
    orvDebug("dataLoggerOffLineExperimentData:%d\r\n", object ? 1 : 0);
    if (!object)
        return;
    // Registered before the host hears of the experiment; the entry is removed again when the
    // delivered record is freed.
    dataLoggerSensorInfoManage::getInstance()->setOffLineSensorInfo(dataLoggerInfo.deviceMac, object->sensorList);
    dataLoggerVarNameManage* varNames = dataLoggerVarNameManage::getInstance();
    for (const RealSensorInfo& sensor : object->sensorList) {
        // An empty name means that nothing is known under this one, and the sensor adds no
        // variable.
        variableNameInfo variable = varNames->getOffLineVarNameInfo(sensor.varName);
        if (!variable.varName.empty())
            object->varList.push_back(std::move(variable));
    }
    // The readings went to the sink as they were made; it hears the end
    // before the host does, and nothing more of the logger's read-outs.
    dataLoggerDeviceManage* devices = dataLoggerDeviceManage::getInstance();
    if (const std::shared_ptr<OfflineReadingSink> sink = devices->offLineReadingSink(dataLoggerInfo.deviceMac)) {
        // Detached before the last calls, so later readings no longer reach it. The local shared
        // pointer keeps the sink alive until it has been told of the end.
        devices->setOffLineReadingSink(dataLoggerInfo.deviceMac, nullptr);
        // Readings still in the object go out first and are then cleared, so that neither the sink
        // nor the host gets them twice.
        if (!object->data.empty())
            sink->readingsMade(object->data);
        object->data.clear();
        sink->ended(*object);
    }
    // Ownership goes to the queue; freeOffLineExpObject deletes the object after delivery.
    post<CALLBACKTYPE_updateDataLoggerDataOffLine>(object.release());
}

void DataProcessingCenter::postCompleteOffLineExp(const completeOffLineExpInfo& info)
{
    post<CALLBACKTYPE_updateCompleteOffLineExp>(new completeOffLineExpInfo(info));
}

void DataProcessingCenter::postOpticalDiffractionCalibrationState(const std::string& deviceMac, int32_t state)
{
    post<CALLBACKTYPE_updateDataLoggerOpticalDiffractionCalibrationState>(
        new OpticalDiffractionCalibrationState{deviceMac, state});
}

void DataProcessingCenter::postParameter(const DataLoggerInfo& dataLoggerInfo, const DataLoggerDetail& parameter)
{
    post<CALLBACKTYPE_updateDataLoggerParameter>(new dataLoggerParameterInfo{dataLoggerInfo, parameter});
}

void DataProcessingCenter::postSerialNumber(const DataLoggerInfo& dataLoggerInfo, const std::string& serialNumber)
{
    post<CALLBACKTYPE_updateDataLoggerSerialNumber>(new SerialNumberInfo{dataLoggerInfo, serialNumber});
}

void DataProcessingCenter::postDataLoggerStatus(const DataLoggerInfo& dataLoggerInfo, CALLBACKTYPE code)
{
    // The result thread frees a logger record only under these codes.
    if (!isStatusCode(code)) {
        orvDebug("DataProcessingCenter::postDataLoggerStatus:%d\r\n", static_cast<int>(code));
        return;
    }
    // The code is known only at run time here, so the compile-time check of post can't be used and
    // the test above takes its place.
    insert(code, new DataLoggerInfo(dataLoggerInfo));
}

void DataProcessingCenter::postStopCollectionSuccess(const DataLoggerInfo& dataLoggerInfo)
{
    post<CALLBACKTYPE_updateDataLoggerStopCollectionSuccess>(new DataLoggerInfo(dataLoggerInfo));
}

void DataProcessingCenter::postTimingExpInfo(const offlineSetInfo& info)
{
    post<CALLBACKTYPE_updateTimingExpInfo>(new offlineSetInfo(info));
}

void DataProcessingCenter::postTitrationChannelPowerSwitchStatus(const titrationChannelPowerSwitchStatus& status)
{
    post<CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus>(
        new titrationChannelPowerSwitchStatus(status));
}

// The record is a copy, so the caller may change or drop its own as soon as this returns, even if
// delivery comes much later.
void DataProcessingCenter::postBleHardwareTestResult(const bleHardwareTestResult& result)
{
    post<CALLBACKTYPE_updateDataLoggerBleHardwareTestResult>(new bleHardwareTestResult(result));
}

void DataProcessingCenter::postHardwareTestResult(const hardwareTestInfo& result)
{
    post<CALLBACKTYPE_updateDataLoggerHardwareTestResult>(new hardwareTestInfo(result));
}
