#pragma once

// A host for the update library in the tests: it registers the six
// callbacks, plays the link to a boot-loader model as a Bluetooth stack
// does (each confirmation, notification and read result delivered after the
// call that caused it has returned, notifications only when subscribed) and
// reconnects when the device restarts while the engine expects it. Waits
// pass at once; each is kept.

#include "BootLoaderModel.h"
#include "Orv_OTALibrary.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct HostWrite {
    int32_t type;
    std::string uuid; // lower case
    std::vector<char> bytes;
};

class OtaHarness
{
public:
    OtaHarness(const std::string &serviceUuid, BootLoaderModel *model);
    ~OtaHarness();

    Orv_OTALibrary &library() { return *m_library; }
    BootLoaderModel *model() { return m_model; }

    // Starts the update and runs the link until finish comes (or the
    // time), through the reconnection when there is one.
    bool runUpdate(std::chrono::milliseconds limit = std::chrono::seconds(20));
    // A slow link: what the device notifies after a write to `from` reaches
    // the host only once the engine has written to `until`, and the answer
    // to each write to `until` comes a moment after that write.
    void delayNotifications(const std::string &from, const std::string &until);
    // Delivers the events due; false when there were none.
    bool pumpOnce();

    // What the engine did, under the harness's lock.
    std::vector<HostWrite> writes() const;
    std::vector<HostWrite> writesTo(const std::string &uuid) const;
    std::vector<double> progress() const;
    std::vector<bool> finishes() const;
    std::vector<std::string> reads() const;
    std::vector<int> waits() const;
    int reconnections() const { return m_reconnections; }
    bool linkUp() const { return m_linkUp; }

    static std::vector<char> chars(const BootLoaderModel::Bytes &bytes);
    static BootLoaderModel::Bytes bytes(const std::vector<char> &chars);

private:
    struct Event {
        enum class Kind { Written, Read, Changed, LinkLost } kind;
        std::string uuid;
        std::vector<char> value;
        bool afterPause = false;
    };
    void onWrite(const bleGattCharacteristic &c);
    void onRead(const std::string &uuid);
    void push(Event event);

    Orv_OTALibrary *m_library;
    BootLoaderModel *m_model;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Event> m_events;
    std::string m_delayFrom, m_delayUntil;
    std::vector<Event> m_held;
    std::set<std::string> m_subscribed;
    std::vector<HostWrite> m_writes;
    std::vector<double> m_progress;
    std::vector<bool> m_finishes;
    std::vector<std::string> m_reads;
    std::vector<int> m_waits;
    bool m_linkUp = true;
    int m_reconnections = 0;
};
