#pragma once

// The result queue: producers post a copy of each result under its result
// code; the result thread hands queued results to the host callback, smaller
// codes first and one code in posting order, and frees each payload after
// the callback has returned. The thread sleeps on a condition while nothing
// is queued and is woken by the post that ends its wait.
//
// Real-time data maps go back to a small store once delivered instead of
// being freed: the data calculation takes them from there, so their vectors
// and samples keep their room. A host that took a map's content by swapping
// in a map of its own leaves that map to the store instead; the store counts
// the room the map had when it was posted.

#include "OrvCommon.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FormulaCalculator;

class DataProcessingCenter
{
public:
    using HostCallback = void (*)(CALLBACKTYPE, void*);

    static DataProcessingCenter* getInstance();
    // The process-wide object goes at exit: its thread is stopped and joined
    // first, so a host that never released the library still ends cleanly.
    ~DataProcessingCenter();

    void setCallbackFunction(HostCallback fn);

    // Starts the result thread; does nothing while it runs.
    void startWork();
    // Lets the thread deliver what is queued, then joins it. Results posted
    // later wait for the next start.
    void stopWork();
    bool isRunning() const;
    // Delivers everything queued now, on the calling thread: what the result
    // thread does when woken, for a caller that runs without it.
    void deliverQueued();

    void postDataLoggerData(dataLoggerDataMap data);
    // A map to fill for postDataLoggerData: one handed back after an
    // earlier delivery (with whatever it held then), or a new empty one.
    std::unique_ptr<dataLoggerDataMap> takeDataMap();
    // Posts the map and leaves in `data` the one takeDataMap would give;
    // `room` is the number of samples its vectors have room for.
    void postDataLoggerData(std::unique_ptr<dataLoggerDataMap>& data, std::size_t room);
    void postAttachmentConfigure(const DataLoggerInfo& dataLoggerInfo,
                                 const std::vector<attachmentConfigure>& configures);
    void postAttachmentOperatingStatus(const attachmentParameter& parameter);
    void postCPUID(const DataLoggerInfo& dataLoggerInfo, const std::string& cpuID);
    void postCalibrationThermalRadiationSensorResult(const CalibrationThermalRadiationSensorResult& result);
    void postColorimeterHardwareTestResult(const std::vector<ColorimeterHardwareTestResult>& results);
    void postDeleteOffLineExpSuccess(const readOfflineDataInfo& info);
    void postFWVersion(const DataLoggerInfo& dataLoggerInfo, const std::string& version);
    void postFWVersionInfo(const DataLoggerInfo& dataLoggerInfo, const std::map<int32_t, std::string>& versions);
    void postBLEName(const setNameInfo& info);
    void postIonsCalibrateList(const std::vector<RealSensorInfo>& sensors);
    // Hands the device's offline experiment object over to the queue.
    void postDataOffLine(const DataLoggerInfo& dataLoggerInfo);
    void postCompleteOffLineExp(const completeOffLineExpInfo& info);
    void postOpticalDiffractionCalibrationState(const std::string& deviceMac, int32_t state);
    void postParameter(const DataLoggerInfo& dataLoggerInfo, const DataLoggerDetail& parameter);
    void postSerialNumber(const DataLoggerInfo& dataLoggerInfo, const std::string& serialNumber);
    // Codes 18 to 28, 30, 32, 33 and 44 to 47; any other code posts nothing.
    void postDataLoggerStatus(const DataLoggerInfo& dataLoggerInfo, CALLBACKTYPE code);
    void postStopCollectionSuccess(const DataLoggerInfo& dataLoggerInfo);
    void postTimingExpInfo(const offlineSetInfo& info);
    void postTitrationChannelPowerSwitchStatus(const titrationChannelPowerSwitchStatus& status);
    void postBleHardwareTestResult(const bleHardwareTestResult& result);
    void postHardwareTestResult(const hardwareTestInfo& result);

    // While one lives, the posts of its thread are held back and queued
    // together, under one lock, when the last one goes or a few dozen have
    // gathered; data maps for the frames that come next are taken from the
    // store in the same lock. A producer that posts a run of results (the
    // protocol manager's worker, for the frames it took at once) neither
    // takes the lock nor wakes the result thread for each.
    class PostRun
    {
    public:
        PostRun();
        ~PostRun();
        PostRun(const PostRun&) = delete;
        PostRun& operator=(const PostRun&) = delete;
    };

    FormulaCalculator* formulaCalculator = nullptr;

private:
    DataProcessingCenter();

    // One queue per result code; every posted code is below this.
    static constexpr int codeCount = 64;
    // Room for samples in the delivered real-time data maps kept for
    // takeDataMap: enough for the maps of a burst of frames in flight.
    static constexpr std::size_t keptSamples = 16384;
    // Posts a post run holds back at most, and kept maps it takes at once.
    static constexpr std::size_t heldPosts = 32;
    // Data maps the result thread hands over in one go; other results go
    // one by one.
    static constexpr std::size_t deliveredAtOnce = 64;

    template <CALLBACKTYPE Code>
    void post(CallbackPayloadT<Code>* payload);
    // Queues the payload; `next`, when given, takes a kept data map or null.
    // `room`: of a data map, the samples its vectors have room for.
    void insert(CALLBACKTYPE code, void* payload, std::unique_ptr<dataLoggerDataMap>* next = nullptr,
                std::size_t room = 0);
    // With resultMutex held: a kept data map, or null.
    std::unique_ptr<dataLoggerDataMap> takeSpareDataMap();
    // The posts held back by this thread's post run, and kept data maps it
    // took for its next frames.
    struct Held;
    static Held& held();
    // Queues what the thread holds and takes kept maps for it, under one lock.
    void flushHeld(Held& h);
    // A kept data map the thread took, taking more (and queuing what it
    // holds) when it has none left; null when the store is empty too.
    std::unique_ptr<dataLoggerDataMap> takeHeldSpare(Held& h);
    void run();
    // With resultMutex held (released around each callback): delivers until
    // nothing is queued.
    void deliverAll(std::unique_lock<std::mutex>& lock);
    // Hands one result to the host; the payload stays the caller's.
    void deliver(CALLBACKTYPE code, void* payload);
    // With resultMutex held: keeps a delivered data map, false when the
    // store is full.
    bool keepDataMap(void* payload, std::size_t room);

    std::atomic<HostCallback> callback{nullptr};
    std::atomic<bool> running{false};
    // Guarded by resultMutex: the queues, the bit set of the codes that have
    // entries, whether the result thread waits, the kept data maps.
    struct Queued {
        void* payload;
        std::size_t room; // of a data map, as posted
    };
    std::array<std::deque<Queued>, codeCount> resultQueues;
    // Written only under the lock; read without it by the result thread
    // looking for work.
    std::atomic<uint64_t> queuedCodes{0};
    bool resultThreadWaits = false;
    struct SpareDataMap {
        std::unique_ptr<dataLoggerDataMap> map;
        std::size_t room; // samples its vectors have room for
    };
    std::vector<SpareDataMap> spareDataMaps;
    std::size_t spareSamples = 0;
    std::mutex resultMutex;
    std::condition_variable resultPosted;
    std::mutex m_threadMutex;
    std::thread m_thread;
};
