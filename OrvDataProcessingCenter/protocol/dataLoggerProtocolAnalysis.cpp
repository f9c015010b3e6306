/*
 * Queues the frames received from loggers and has a single worker thread parse them with the codec
 * chosen by device type. Transports append live frames, replays wait in a queue of their own, and
 * each turn of the worker takes all live frames plus a portion of one replay. receiveMutex guards
 * both queues; the atomic counters beside them only let the worker look for work without the lock.
 * Parsing and the setting of reading sinks happen outside that lock. Records circulate between the
 * queue and the worker so that their buffers are used again.
 */
#include "dataLoggerProtocolAnalysis.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "SpinBeforeSleep.h"
#include "dataLoggerDeviceManage.h"

#include "dataLoggerBrixelModuleProtocolanalysis.h"
#include "dataLoggerBrixelProtocolanalysis.h"
#include "dataLoggerMexicoProtocolAnalysis.h"
#include "dataLoggerModel17ProtocolAnalysis.h"
#include "dataLoggerModel1ProtocolAnalysis.h"
#include "dataLoggerModel49ProtocolAnalysis.h"
#include "dataLoggerModel54ProtocolAnalysis.h"
#include "dataLoggerModel67ProtocolAnalysis.h"
#include "dataLoggerNEWBLEProtocolanalysis.h"
#include "dataLoggerOpticalTableProtocolanalysis.h"
#include "dataLoggerSpareProtocolAnalysis.h"
#include "dataLoggerSpectrometerProtocolanalysis.h"
#include "dataLoggerSuperProtocolAnalysis.h"
#include "dataLoggerTitrationCounterProtocolAnalysis.h"
#include "dataLoggerVuvedCarProtocolAnalysis.h"
#include "dataLoggerZephyraProtocolanalysis.h"
#include "dataLoggervortaplexProProtocolanalysis.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <utility>

namespace {

// Hands the record over by value: the codec may keep or consume the frame, and the queue's slot is
// left without its buffer.
template <typename Codec>
void parseWith(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame)
{
    Codec::getInstance()->dataParsing(std::move(dataLoggerInfo), std::move(frame));
}

// Passes the record by reference, so its buffer stays in the slot and serves a later frame without
// a new allocation.
template <typename Codec>
void readWith(const DataLoggerInfo& dataLoggerInfo, const std::vector<uint8_t>& frame)
{
    Codec::getInstance()->readFrame(dataLoggerInfo, frame);
}

using Route = dataLoggerProtocolAnalysis::ReceiveRoute;

// A codec with readFrame reads the queued record in place.
template <typename Codec>
constexpr Route route(int64_t first, int64_t last, const char* name)
{
    // Decided at compile time: a codec whose readFrame accepts these arguments gets both pointers,
    // and the worker then prefers read.
    if constexpr (requires(Codec* c, const DataLoggerInfo& i, const std::vector<uint8_t>& f) { c->readFrame(i, f); })
        return {first, last, name, &parseWith<Codec>, nullptr, &readWith<Codec>};
    else
        return {first, last, name, &parseWith<Codec>, nullptr};
}

constexpr const char* unknownModel = "sendDataToDevice 未知采集器\n";

// Model id -> codec. Ids without a row are unknown loggers.
constexpr std::array builtInRoutes{
    route<dataLoggerMexicoProtocolAnalysis>(0, 0, "dataLoggerMexicoProtocolAnalysis"),
    route<dataLoggerModel1ProtocolAnalysis>(1, 6, "dataLoggerModel1ProtocolAnalysis"),
    route<dataLoggerMexicoProtocolAnalysis>(9, 9, "dataLoggerMexicoProtocolAnalysis"),
    route<dataLoggerTitrationCounterProtocolAnalysis>(10, 10, "dataLoggerTitrationCounterProtocolAnalysis"),
    route<dataLoggerSuperProtocolAnalysis>(11, 11, "dataLoggerSuperProtocolAnalysis"),
    route<dataLoggerMexicoProtocolAnalysis>(12, 12, "dataLoggerMexicoProtocolAnalysis"),
    route<dataLoggerModel1ProtocolAnalysis>(13, 13, "dataLoggerModel1ProtocolAnalysis"),
    route<dataLoggerVuvedCarProtocolAnalysis>(14, 14, "dataLoggerVuvedCarProtocolAnalysis"),
    Route{15, 15, nullptr, nullptr, "sendDataToDevice Model15采集器\n"},
    route<dataLoggerMexicoProtocolAnalysis>(16, 16, "dataLoggerMexicoProtocolAnalysis"),
    route<dataLoggerModel17ProtocolAnalysis>(17, 19, "dataLoggerModel17ProtocolAnalysis"),
    route<dataLoggerMexicoProtocolAnalysis>(20, 23, "dataLoggerMexicoProtocolAnalysis"),
    route<dataLoggerMexicoProtocolAnalysis>(30, 32, "dataLoggerMexicoProtocolAnalysis"),
    route<dataLoggerMexicoProtocolAnalysis>(34, 44, "dataLoggerMexicoProtocolAnalysis"),
    route<dataLoggerModel49ProtocolAnalysis>(49, 49, "dataLoggerModel49ProtocolAnalysis"),
    route<dataLoggerModel54ProtocolAnalysis>(54, 58, "dataLoggerModel54ProtocolAnalysis"),
    route<dataLoggerNEWBLEProtocolanalysis>(59, 59, "dataLoggerNEWBLEProtocolanalysis"),
    route<dataLoggervortaplexProProtocolanalysis>(60, 60, "dataLoggervortaplexProProtocolanalysis"),
    route<dataLoggerOpticalTableProtocolanalysis>(61, 61, "dataLoggerOpticalTableProtocolanalysis"),
    route<dataLoggerBrixelModuleProtocolanalysis>(62, 62, "dataLoggerBrixelModuleProtocolanalysis"),
    route<dataLoggerSpectrometerProtocolanalysis>(63, 63, "dataLoggerSpectrometerProtocolanalysis"),
    route<dataLoggerZephyraProtocolanalysis>(64, 64, "dataLoggerZephyraProtocolanalysis"),
    route<dataLoggerBrixelProtocolanalysis>(65, 65, "dataLoggerBrixelProtocolanalysis"),
    route<dataLoggervortaplexProProtocolanalysis>(66, 66, "dataLoggervortaplexProProtocolanalysis"),
    route<dataLoggerModel67ProtocolAnalysis>(67, 68, "dataLoggerModel67ProtocolAnalysis"),
};

// Both ends of a row are inclusive and the first matching row wins. An id in a gap, such as 33
// between the rows 30-32 and 34-44, yields nullptr.
const Route* searchRoute(std::span<const Route> routes, int64_t modelId)
{
    for (const Route& r : routes) {
        if (modelId >= r.firstModel && modelId <= r.lastModel)
            return &r;
    }
    return nullptr;
}

// The built-in row of every model id below 128, looked up for every frame.
constexpr size_t tabledModels = 128;
const std::array<const Route*, tabledModels>& builtInRouteTable()
{
    // Built on first use, with thread-safe initialisation. Id 5 points to the row 1-6, and ids
    // without a row hold nullptr, so an unknown logger is answered as quickly as a known one.
    static const std::array<const Route*, tabledModels> table = [] {
        std::array<const Route*, tabledModels> t{};
        for (size_t id = 0; id < tabledModels; ++id)
            t[id] = searchRoute(builtInRoutes, int64_t(id));
        return t;
    }();
    return table;
}

const Route* findRoute(std::span<const Route> routes, int64_t modelId)
{
    // The table describes the built-in rows only. A replaced route set, a negative id or one from
    // 128 up takes the search instead.
    if (routes.data() == builtInRoutes.data() && modelId >= 0 && modelId < int64_t(tabledModels))
        return builtInRouteTable()[size_t(modelId)];
    return searchRoute(routes, modelId);
}

// The codecs that report some results to the host themselves, in the order
// they are given the callback.
template <typename... Codecs>
void handCallbackTo(void (*fn)(CALLBACKTYPE, void*))
{
    (Codecs::getInstance()->setCallbackFunction(fn), ...);
}

} // namespace

dataLoggerProtocolAnalysis* dataLoggerProtocolAnalysis::getInstance()
{
    static dataLoggerProtocolAnalysis instance;
    return &instance;
}

dataLoggerProtocolAnalysis::~dataLoggerProtocolAnalysis()
{
    // The thread has to be joined before the members go: destroying a joinable std::thread ends
    // the process.
    stopWork();
}

void dataLoggerProtocolAnalysis::setCallbackFunction(HostCallback fn)
{
    callback = fn;
    handCallbackTo<dataLoggerMexicoProtocolAnalysis, dataLoggerModel1ProtocolAnalysis,
                   dataLoggerTitrationCounterProtocolAnalysis, dataLoggerModel17ProtocolAnalysis,
                   dataLoggerNEWBLEProtocolanalysis, dataLoggervortaplexProProtocolanalysis,
                   dataLoggerBrixelProtocolanalysis, dataLoggerSpareProtocolAnalysis,
                   dataLoggerModel49ProtocolAnalysis, dataLoggerSuperProtocolAnalysis,
                   dataLoggerModel54ProtocolAnalysis, dataLoggerVuvedCarProtocolAnalysis,
                   dataLoggerSpectrometerProtocolanalysis>(fn);
}

void dataLoggerProtocolAnalysis::appendReceivedData(const receiveDataFlow& record)
{
    appendReceivedData(record.dataLoggerInfo, std::span(&record.dataFlow, 1));
}

void dataLoggerProtocolAnalysis::appendReceivedData(const DataLoggerInfo& sender,
                                                    std::span<const std::vector<uint8_t>> frames)
{
    if (frames.empty())
        return;
    bool wake = false;
    {
        std::lock_guard lock(receiveMutex);
        // receiveCount, not the size of the list, says how many records are queued; those behind
        // it are spare room. With 8 records and a count of 3, the next frame overwrites the record
        // at index 3, and the list grows only when the count reaches 8.
        size_t count = receiveCount.load(std::memory_order_relaxed);
        for (const std::vector<uint8_t>& frame : frames) {
            if (count == receiveList.size()) {
                receiveList.push_back(receiveDataFlow{sender, frame});
            } else {
                // Into the room of an earlier frame, which mostly came from
                // the same logger: its record is copied only when it differs.
                receiveDataFlow& slot = receiveList[count];
                if (!(slot.dataLoggerInfo == sender))
                    slot.dataLoggerInfo = sender;
                // assign() keeps the slot's capacity, so a frame no longer than an earlier one
                // there needs no allocation.
                slot.dataFlow.assign(frame.begin(), frame.end());
            }
            ++count;
        }
        // Relaxed order is enough: the frames themselves are published by the mutex, and the
        // worker takes nothing from the queue without holding it.
        receiveCount.store(count, std::memory_order_relaxed);
        // One wake per wait: later frames find the worker on its way.
        wake = workerWaits;
        workerWaits = false;
    }
    // Notified after the lock is released, so the woken worker does not run straight into a mutex
    // that is still held.
    if (wake)
        workArrived.notify_one();
}

void dataLoggerProtocolAnalysis::appendReplayedData(const DataLoggerInfo& sender,
                                                    std::vector<std::vector<uint8_t>> frames,
                                                    std::shared_ptr<OfflineReadingSink> readings)
{
    if (frames.empty())
        return;
    bool wake = false;
    {
        std::lock_guard lock(receiveMutex);
        // The whole replay is queued as one entry, with its position at 0 and not yet begun; the
        // worker takes its frames in portions.
        replays.push_back({sender, std::move(frames), 0, std::move(readings), false});
        replaysWaiting.store(true, std::memory_order_relaxed);
        wake = workerWaits;
        workerWaits = false;
    }
    if (wake)
        workArrived.notify_one();
}

// Puts a portion of the first wanted replay into frames, starting at index count, and returns the
// new count. Must be called with receiveMutex held. What has to be done outside the lock, setting
// sinks and freeing finished replays, is only noted in turn for settle().
size_t dataLoggerProtocolAnalysis::takeReplayedFrames(std::vector<receiveDataFlow>& frames, size_t count,
                                                      ReplayTurn& turn)
{
    while (!replays.empty()) {
        Replay& replay = replays.front();
        // A replay that is no longer wanted is dropped with whatever frames it has left, and the
        // loop goes on to the one behind it.
        if (replay.readings && !replay.readings->wanted()) {
            turn.ended.push_back(std::move(replay));
            replays.pop_front();
            continue;
        }
        // One replay a turn: the readings of its first frames go to its
        // sink, set before they are parsed and after the turn before.
        if (!replay.begun) {
            replay.begun = true;
            turn.begins = true;
            turn.sender = replay.sender.deviceMac;
            turn.readings = replay.readings;
        }
        // A long replay is spread over several turns, each taking at most kKeptRecords frames, so
        // live frames that arrive meanwhile are parsed between the portions.
        const size_t end = std::min(replay.frames.size(), replay.next + kKeptRecords);
        for (; replay.next < end; ++replay.next, ++count) {
            std::vector<uint8_t>& frame = replay.frames[replay.next];
            if (count == frames.size()) {
                frames.push_back(receiveDataFlow{replay.sender, std::move(frame)});
            } else {
                // The frame itself, not a copy: the replay gives its room
                // back as it is taken.
                receiveDataFlow& slot = frames[count];
                if (!(slot.dataLoggerInfo == replay.sender))
                    slot.dataLoggerInfo = replay.sender;
                slot.dataFlow = std::move(frame);
            }
        }
        // Moved out instead of destroyed here, so that its memory is freed in settle() and no
        // transport waits for that.
        if (replay.next == replay.frames.size()) {
            turn.ended.push_back(std::move(replay));
            replays.pop_front();
        }
        break;
    }
    // Brings the flag in line with the queue while the lock is held; a stale true would keep the
    // worker from sleeping.
    replaysWaiting.store(!replays.empty(), std::memory_order_relaxed);
    return count;
}

// Runs between taking the frames and parsing them, without receiveMutex. Sinks of abandoned
// replays are removed first and the new one is set after that, so the clearing cannot take away
// what this turn has just set. A sink is removed only if it is still the one registered for that
// device.
void dataLoggerProtocolAnalysis::settle(ReplayTurn& turn)
{
    dataLoggerDeviceManage* devices = dataLoggerDeviceManage::getInstance();
    // A replay given up keeps its sink no longer: the readings of what it
    // left unfinished are nobody's.
    for (const Replay& replay : turn.ended)
        if (replay.readings && !replay.readings->wanted() &&
            devices->hasOffLineReadingSink(replay.sender.deviceMac, replay.readings.get()))
            devices->setOffLineReadingSink(replay.sender.deviceMac, nullptr);
    if (turn.begins)
        devices->setOffLineReadingSink(turn.sender, std::move(turn.readings));
    // Frees the ended replays and leaves the turn empty for the next round.
    turn = {};
}

void dataLoggerProtocolAnalysis::startWork()
{
    std::lock_guard lock(m_threadMutex);
    // A second start while the worker exists does nothing; after stopWork() the thread is no
    // longer joinable and can be started again.
    if (m_worker.joinable())
        return;
    // Set before the thread is created, as run() would otherwise find it false and return at once.
    running = true;
    m_worker = std::thread(&dataLoggerProtocolAnalysis::run, this);
}

// Stops the worker and waits for it, then for the deliveries still under way. It must not be
// called on the worker thread, for example from a callback made while parsing, because a thread
// cannot join itself.
void dataLoggerProtocolAnalysis::stopWork()
{
    {
        std::lock_guard lock(m_threadMutex);
        {
            // The flag changes under the mutex of the wait: otherwise it could change between the
            // worker's check and its sleep, and the notification would be lost.
            std::lock_guard queue(receiveMutex);
            running = false;
        }
        workArrived.notify_all();
        if (m_worker.joinable())
            m_worker.join();
    }
    // The worker reaped the batches; those still with the host are waited for
    // and freed here (outside the lock: a host may send again meanwhile).
    std::vector<std::future<void>> deliveries;
    std::vector<std::vector<CMDINFO>*> payloads;
    {
        std::lock_guard lock(deliveryMutex);
        deliveries.swap(pendingDeliveries);
        payloads.swap(pendingPayloads);
    }
    for (std::future<void>& delivery : deliveries)
        delivery.wait();
    // Freed only after the waits above, while no delivery taken over here can still be using a
    // payload.
    for (std::vector<CMDINFO>* payload : payloads)
        delete payload;
}

bool dataLoggerProtocolAnalysis::isRunning() const
{
    return running;
}

std::span<const dataLoggerProtocolAnalysis::ReceiveRoute> dataLoggerProtocolAnalysis::receiveRoutes()
{
    return builtInRoutes;
}

const dataLoggerProtocolAnalysis::ReceiveRoute* dataLoggerProtocolAnalysis::findReceiveRoute(int64_t modelId)
{
    // Looks in the built-in rows even while a replaced route set is in use by the worker.
    return findRoute(builtInRoutes, modelId);
}

void dataLoggerProtocolAnalysis::replaceReceiveRoutesForTesting(std::span<const ReceiveRoute> routes)
{
    std::lock_guard lock(receiveMutex);
    // Only the view is stored, so the caller's array has to outlive its use by the worker. An
    // empty span brings the built-in routes back.
    m_routes = routes;
}

size_t dataLoggerProtocolAnalysis::replayedFramesWaitingForTesting()
{
    std::lock_guard lock(receiveMutex);
    size_t waiting = 0;
    for (const Replay& replay : replays)
        waiting += replay.frames.size() - replay.next;
    return waiting;
}

// Each round waits for work, takes it under the lock, then settles sinks, parses and collects
// deliveries without it. The sinks have to be in place before parsing, since the readings of a
// replay's first frames already go there.
void dataLoggerProtocolAnalysis::run()
{
    // The frames being parsed; their records go back to the queue for the
    // frames that come next.
    std::vector<receiveDataFlow> frames;
    ReplayTurn turn;
    // Serves both the spin without the lock and the waits on the condition variable. It includes
    // the stop flag so that stopWork() ends either of them.
    const auto queued = [this] {
        return receiveCount.load(std::memory_order_relaxed) != 0 || replaysWaiting.load(std::memory_order_relaxed) ||
               deliveryBegun.load(std::memory_order_relaxed) || !running;
    };
    while (running) {
        size_t count = 0;
        std::span<const ReceiveRoute> routes;
        // What the spin saw is only a hint: the queues are checked again under the lock before the
        // worker decides to sleep.
        orv::spinBeforeSleep(queued);
        {
            std::unique_lock lock(receiveMutex);
            if (receiveCount.load(std::memory_order_relaxed) == 0 && replays.empty()) {
                // Command deliveries still running are collected when they
                // have had time to end; nothing else waits on a timer.
                workerWaits = true;
                if (hasPendingDeliveries())
                    workArrived.wait_for(lock, std::chrono::milliseconds(10), queued);
                else
                    workArrived.wait(lock, queued);
                workerWaits = false;
            }
            // A wake for a delivery alone passes on with a count of 0: nothing is parsed, and the
            // round still reaches asyncCallParameter().
            deliveryBegun.store(false, std::memory_order_relaxed);
            // Frames still queued at a stop are not parsed; they stay in the queue and are taken
            // if the worker is started again.
            if (!running)
                break;
            // Take the whole queue and parse it outside the lock: transports
            // never wait for parsing, and a callback made while parsing may
            // append.
            frames.swap(receiveList);
            // After the swap the queue holds the records parsed in the round before, and the count
            // of 0 turns all of them into spare room. frames may be longer than count, so only its
            // first count records are parsed.
            count = receiveCount.load(std::memory_order_relaxed);
            receiveCount.store(0, std::memory_order_relaxed);
            // Replayed frames go behind the live ones, so live data is parsed first in each round.
            count = takeReplayedFrames(frames, count, turn);
            routes = m_routes.empty() ? std::span<const ReceiveRoute>(builtInRoutes) : m_routes;
        }
        settle(turn);
        {
            const DataProcessingCenter::PostRun results; // the result thread is woken once for them
            parseReceivedData(routes, std::span(frames).first(count));
        }
        // After a burst the list is cut back so that its memory is not kept for good. The two
        // lists change places every round, so each is trimmed when it passes through here.
        if (frames.size() > kKeptRecords) {
            frames.resize(kKeptRecords);
            frames.shrink_to_fit();
        }
        asyncCallParameter();
    }
}

void dataLoggerProtocolAnalysis::parseReceivedData(std::span<const ReceiveRoute> routes,
                                                   std::span<receiveDataFlow> frames)
{
    // Frames mostly come in runs of one logger: its route is looked up once
    // for the run.
    const ReceiveRoute* r = nullptr;
    int64_t routed = 0;
    for (receiveDataFlow& record : frames) {
        // Device types 17, 17, 54 cost two look-ups. A logger without a route is looked up again
        // for each frame, as r is then null.
        if (!r || record.dataLoggerInfo.deviceType != routed) {
            routed = record.dataLoggerInfo.deviceType;
            r = findRoute(routes, routed);
        }
        // Two cases end here: no row at all, which prints the general message, and a row without a
        // parser such as model 15, which prints its own.
        if (!r || !r->parse) {
            orvDebug("%s", r ? r->message : unknownModel);
            continue;
        }
        // Caught per frame: one that cannot be parsed is logged and the rest still get their turn,
        // whereas an exception leaving the thread would end the process.
        try {
            if (r->read)
                r->read(record.dataLoggerInfo, record.dataFlow);
            else
                r->parse(std::move(record.dataLoggerInfo), std::move(record.dataFlow));
        } catch (const std::exception& e) {
            orvDebug("dataLoggerProtocolAnalysis::parseReceivedData:%s\r\n", e.what());
        }
    }
}
