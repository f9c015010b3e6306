#pragma once

// Registry of the loggers the logger link reports as connected, keyed by
// their device id text; per device also the offline experiment object being
// read back, the sink its readings go to instead (a replayed record file's),
// and a value per channel. One lock guards the maps; it is never held while
// another manager, a sink or the host callback runs.

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "OfflineReadingSink.h"

#include <cstddef>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class dataLoggerDeviceManage
{
public:
    static dataLoggerDeviceManage* getInstance();

    // Registers or replaces the device (connectState 2) or removes it
    // (connectState 0, which also drops its sensors); other states do nothing.
    void updateDataLogger(const DataLoggerInfo& dataLoggerInfo);

    // Copy of the registered record; a default record (empty deviceMac)
    // when the id is not registered.
    DataLoggerInfo getDataLoggerInfo(std::string deviceMac) const;
    std::map<std::string, DataLoggerInfo> getAllDataLoggerInfo() const;

    // Offline experiment objects: a device keeps the first one created.
    void createDataLoggerOffLineExpObjectA(const completeOffLineExpInfo& info);
    void createDataLoggerOffLineExpObject(const DataLoggerInfo& dataLoggerInfo);
    // The device's object, or a shared empty object with found = false. The
    // pointer stays valid until the object is taken or removed; objects are
    // filled, taken and removed only on the protocol manager's worker thread.
    offlineExpData* getOffLineExpObject(std::string deviceMac, bool* found);
    // Asked for every data frame: without any offline object it takes no lock
    // and makes no call.
    bool hasOffLineExpObject(const std::string& deviceMac) const
    {
        return offLineExpCount != 0 && listsOffLineExpObject(deviceMac);
    }
    std::size_t removeOffLineExpObject(std::string deviceMac);
    // Moves the device's object out of the registry; null when it has none.
    std::unique_ptr<offlineExpData> takeOffLineExpObject(const std::string& deviceMac);

    // The sink the device's offline readings go to as they are made, or
    // null (they stay in its object). Set, used and dropped only on the
    // protocol manager's worker thread, as the objects are.
    void setOffLineReadingSink(const std::string& deviceMac, std::shared_ptr<OfflineReadingSink> sink);
    std::shared_ptr<OfflineReadingSink> offLineReadingSink(const std::string& deviceMac) const;
    // Hands the readings in the device's object to its sink, if it has one,
    // and drops them there.
    void handOffLineReadings(const std::string& deviceMac);
    // Whether the device has a sink, and it is the given one.
    bool hasOffLineReadingSink(const std::string& deviceMac, const OfflineReadingSink* sink) const;

    void setChannelValue(std::string deviceMac, int channel, double value);
    double getChannelValue(std::string deviceMac, int channel) const;

private:
    dataLoggerDeviceManage() = default;
    // Under the lock: whether the device has an offline object.
    bool listsOffLineExpObject(const std::string& deviceMac) const;

    mutable std::mutex m_mutex;
    std::map<std::string, DataLoggerInfo> dataLoggerMap;
    std::map<std::string, offlineExpData> offLineExpMap;
    std::atomic<std::size_t> offLineExpCount{0}; // entries of offLineExpMap
    std::map<std::string, std::shared_ptr<OfflineReadingSink>> offLineReadingSinks;
    std::map<std::string, std::map<int, double>> channelValueMap;
    offlineExpData emptyOffLineExp;
};
