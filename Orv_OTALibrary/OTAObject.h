#pragma once

// The base of the update engines: the host's six callbacks, the image and
// init packet, the device's address and the boot-loader name, and what
// every engine does alike (writing and reading through the callbacks,
// waiting between steps, ending an update, the reply time-out).
//
// The host's calls reach an engine one at a time under its call lock (the
// exported class takes it). An engine that runs on those calls arms its
// reply time-out while an update waits for the device; when the device says
// nothing for the whole time, the update ends as a failure: progress -1 and
// finish false, from the time-out's own thread.

#include "ReplyWatchdog.h"
#include "bleGattCharacteristic.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class OTAObject
{
public:
    using WriteCharacteristic = std::function<void(std::string device, bleGattCharacteristic characteristic)>;
    using ReadCharacteristic = std::function<void(std::string device, std::string uuid)>;
    using OTAProgress = std::function<void(std::string device, double progress)>;
    using SubscriptionEnabled = std::function<void(std::string device, std::string uuid, bool enable)>;
    using OTAFinish = std::function<void(bool success)>;
    using Sleep = std::function<void(int milliseconds)>;

    explicit OTAObject(std::string deviceAddress);
    virtual ~OTAObject();
    OTAObject(const OTAObject &) = delete;
    OTAObject &operator=(const OTAObject &) = delete;

    WriteCharacteristic m_WriteCharacteristic;
    ReadCharacteristic m_ReadCharacteristic;
    OTAProgress m_OTAProgress;
    SubscriptionEnabled m_NotificationEnabled;
    SubscriptionEnabled m_IndicationEnabled;
    OTAFinish m_OTAFinish;
    std::vector<char> m_OTAFile;    // the image as last given
    std::vector<char> m_InitPacket; // the init packet of a Nordic package
    uint32_t m_OTAFileSize = 0;     // of the whole image, also while an engine consumes it
    std::string m_DeviceAddress;
    std::string m_BootLoaderName;

    virtual void setOTAFile(std::vector<char> &image, std::vector<char> &initPacket);
    virtual void setOTAFile(std::vector<char> &image);
    virtual void startOTA() = 0;
    virtual void onCharacteristicChanged(const std::string &uuid, const std::vector<char> &value) = 0;
    virtual void characteristicRead(const std::string &uuid, const std::vector<char> &value) = 0;
    virtual void characteristicWritten(const std::string &uuid, const std::vector<char> &value) = 0;
    virtual bool isReConnect();
    std::string bootLoaderName();

    // Ends the engine's own threads; called once before the engine goes.
    virtual void shutdown();
    std::recursive_mutex &callMutex() { return m_callMutex; }

    // How the waits between protocol steps pass (a sleep unless a test
    // replaces it), and how long a device may stay silent. Set before any
    // engine runs.
    static void setSleep(Sleep sleep);
    static void setReplyTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds replyTimeout();

protected:
    // Dropped silently when no write callback is registered.
    void writeCharacteristicData(int32_t writeType, const std::vector<char> &bytes, const std::string &uuid);
    void readCharacteristicData(const std::string &uuid);
    void enableNotification(const std::string &uuid);
    void enableIndication(const std::string &uuid);
    void reportProgress(double progress);
    // Success: finish true. Failure: progress -1 and finish false. Either
    // way the update is over and the time-out disarmed.
    void finishUpdate(bool success);
    void delay_ms(int milliseconds);

    // The reply time-out: an update is under way and waits for the device
    // (armed again by every event), or it pauses without a time-out (the
    // device restarts into its boot loader and the host reconnects).
    void awaitDevice();
    // Armed again when the device is heard from while an update waits.
    void deviceHeard();
    void pauseUpdate();
    bool updating() const { return m_updating; }
    // Called under the call lock when the time-out runs out.
    virtual void replyTimedOut();

private:
    std::recursive_mutex m_callMutex;
    std::atomic<bool> m_updating{false};
    ReplyWatchdog m_watchdog;
};
