/*
 * Keeps per-device state in maps keyed by device id, with one mutex taken inside each lookup or
 * change. An offline experiment starts with one of the create functions; its object is then
 * reached by pointer through getOffLineExpObject, and its readings leave through
 * handOffLineReadings or with the whole object through takeOffLineExpObject. The functions that
 * add or drop such objects store the new map size in offLineExpCount before they unlock, which
 * lets hasOffLineExpObject answer without the lock when there are none.
 */
#include "dataLoggerDeviceManage.h"
#include "orvDebug.h"

#include "dataLoggerSensorInfoManage.h"

#include <cstdio>
#include <utility>

dataLoggerDeviceManage* dataLoggerDeviceManage::getInstance()
{
    static dataLoggerDeviceManage instance;
    return &instance;
}

void dataLoggerDeviceManage::updateDataLogger(const DataLoggerInfo& dataLoggerInfo)
{
    bool removed = false;
    bool nowEmpty = false;
    {
        std::lock_guard lock(m_mutex);
        auto it = dataLoggerMap.find(dataLoggerInfo.deviceMac);
        if (dataLoggerInfo.connectState == 2) {
            if (it != dataLoggerMap.end())
                it->second = dataLoggerInfo;
            else
                dataLoggerMap.emplace(dataLoggerInfo.deviceMac, dataLoggerInfo);
        } else if (dataLoggerInfo.connectState == 0 && it != dataLoggerMap.end()) {
            // Only the registration goes here: the device's offline object, sink and channel
            // values stay. nowEmpty is read under the same lock, so it describes this removal:
            // with two devices registered, the first removal gives false and the second true.
            dataLoggerMap.erase(it);
            removed = true;
            nowEmpty = dataLoggerMap.empty();
        }
    }
    // The sensors go after the lock is released: their manager posts to the host.
    if (removed)
        dataLoggerSensorInfoManage::getInstance()->removeDeviceSensorInfo(dataLoggerInfo.deviceMac, nowEmpty);
}

DataLoggerInfo dataLoggerDeviceManage::getDataLoggerInfo(std::string deviceMac) const
{
    std::lock_guard lock(m_mutex);
    auto it = dataLoggerMap.find(deviceMac);
    return it != dataLoggerMap.end() ? it->second : DataLoggerInfo{};
}

std::map<std::string, DataLoggerInfo> dataLoggerDeviceManage::getAllDataLoggerInfo() const
{
    std::lock_guard lock(m_mutex);
    return dataLoggerMap;
}

void dataLoggerDeviceManage::createDataLoggerOffLineExpObjectA(const completeOffLineExpInfo& info)
{
    orvDebug("createDataLoggerOffLineExpObject A \r\n");
    offlineExpData object;
    object.dataLoggerInfo = info.dataLoggerInfo;
    object.expNumber = info.description.expNumber;
    object.infoText1 = info.description.duration;
    object.createTime = info.description.startTime;
    object.frrequency = static_cast<int32_t>(info.description.frequency);
    object.reserveValue = info.description.recordValue;
    std::lock_guard lock(m_mutex);
    // try_emplace leaves an existing entry alone, so a second create for the same id keeps the
    // readings gathered so far and discards the new object. To start afresh, remove or take the
    // old one first.
    offLineExpMap.try_emplace(info.dataLoggerInfo.deviceMac, std::move(object));
    offLineExpCount = offLineExpMap.size();
}

void dataLoggerDeviceManage::createDataLoggerOffLineExpObject(const DataLoggerInfo& dataLoggerInfo)
{
    orvDebug("createDataLoggerOffLineExpObject B \r\n");
    offlineExpData object;
    object.dataLoggerInfo = dataLoggerInfo;
    std::lock_guard lock(m_mutex);
    offLineExpMap.try_emplace(dataLoggerInfo.deviceMac, std::move(object));
    offLineExpCount = offLineExpMap.size();
}

// The lock covers the lookup, not the use of the returned pointer. Adding or erasing other devices
// doesn't move a map node, so the pointer survives that. A miss gives the shared empty object,
// never null, so check found before writing: anything written there would show up in later misses.
offlineExpData* dataLoggerDeviceManage::getOffLineExpObject(std::string deviceMac, bool* found)
{
    std::lock_guard lock(m_mutex);
    auto it = offLineExpMap.find(deviceMac);
    if (found)
        *found = it != offLineExpMap.end();
    return it != offLineExpMap.end() ? &it->second : &emptyOffLineExp;
}

bool dataLoggerDeviceManage::listsOffLineExpObject(const std::string& deviceMac) const
{
    std::lock_guard lock(m_mutex);
    return offLineExpMap.contains(deviceMac);
}

std::size_t dataLoggerDeviceManage::removeOffLineExpObject(std::string deviceMac)
{
    std::lock_guard lock(m_mutex);
    const std::size_t removed = offLineExpMap.erase(deviceMac);
    offLineExpCount = offLineExpMap.size();
    return removed;
}

std::unique_ptr<offlineExpData> dataLoggerDeviceManage::takeOffLineExpObject(const std::string& deviceMac)
{
    std::lock_guard lock(m_mutex);
    // Unlinks the entry, then moves its contents into a new heap object, so pointers obtained
    // earlier from getOffLineExpObject are dangling from here on.
    auto node = offLineExpMap.extract(deviceMac);
    if (node.empty())
        return nullptr;
    offLineExpCount = offLineExpMap.size();
    return std::make_unique<offlineExpData>(std::move(node.mapped()));
}

void dataLoggerDeviceManage::setOffLineReadingSink(const std::string& deviceMac,
                                                   std::shared_ptr<OfflineReadingSink> sink)
{
    // Must be declared before the lock, since locals are destroyed in reverse order. If this is
    // the last reference, the sink's destructor then runs unlocked and may call back into this
    // class without deadlocking.
    std::shared_ptr<OfflineReadingSink> replaced; // goes after the lock is released
    std::lock_guard lock(m_mutex);
    auto it = offLineReadingSinks.find(deviceMac);
    if (it != offLineReadingSinks.end()) {
        replaced = std::move(it->second);
        if (sink)
            it->second = std::move(sink);
        else
            offLineReadingSinks.erase(it);
    } else if (sink) {
        // A null sink is never stored, so an entry in this map means a real sink.
        offLineReadingSinks.emplace(deviceMac, std::move(sink));
    }
}

std::shared_ptr<OfflineReadingSink> dataLoggerDeviceManage::offLineReadingSink(const std::string& deviceMac) const
{
    std::lock_guard lock(m_mutex);
    auto it = offLineReadingSinks.find(deviceMac);
    return it != offLineReadingSinks.end() ? it->second : nullptr;
}

bool dataLoggerDeviceManage::hasOffLineReadingSink(const std::string& deviceMac, const OfflineReadingSink* sink) const
{
    std::lock_guard lock(m_mutex);
    auto it = offLineReadingSinks.find(deviceMac);
    return it != offLineReadingSinks.end() && it->second.get() == sink;
}

void dataLoggerDeviceManage::handOffLineReadings(const std::string& deviceMac)
{
    // This own reference keeps the sink alive through the call below, even if its entry is
    // replaced meanwhile.
    const std::shared_ptr<OfflineReadingSink> sink = offLineReadingSink(deviceMac);
    if (!sink)
        return;
    bool found = false;
    offlineExpData* object = getOffLineExpObject(deviceMac, &found);
    if (!found || object->data.empty())
        return;
    sink->readingsMade(object->data);
    object->data.clear();
}

void dataLoggerDeviceManage::setChannelValue(std::string deviceMac, int channel, double value)
{
    std::lock_guard lock(m_mutex);
    channelValueMap[deviceMac][channel] = value;
}

// An unset channel reads as 0.0, the same as a stored zero: after setting only channel 2 to 1.5,
// channel 2 gives 1.5 and channel 3 gives 0.0. Looking up with find adds no entries.
double dataLoggerDeviceManage::getChannelValue(std::string deviceMac, int channel) const
{
    std::lock_guard lock(m_mutex);
    auto device = channelValueMap.find(deviceMac);
    if (device == channelValueMap.end())
        return 0.0;
    auto value = device->second.find(channel);
    return value != device->second.end() ? value->second : 0.0;
}
