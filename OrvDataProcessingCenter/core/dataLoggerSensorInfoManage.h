#pragma once

// The sensors that connected loggers report: one RealSensorInfo per sensor,
// keyed by the virtual channel under which the host shows it. Fills names and
// units from the sensor table in the system language, keeps smoothing flags,
// the current unit and decimals and the calibration items, and tells the host
// about every change by calling the host callback directly with
// CALLBACKTYPE_updateDataLoggerSensorInfo, followed by the variable table.
//
// One mutex guards the maps; it is released before the host callback runs
// and before the channel sampling state is told about a channel. Lock order:
// this manager may call the variable-name manager, the sensor table, the
// conversions and the photogate manager while holding its mutex.

#include "CallbackType.h"
#include "DataLoggerTypes.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class dataLoggerVarNameManage;

using sensorInfoMapType = std::map<int32_t, RealSensorInfo>;

class dataLoggerSensorInfoManage
{
public:
    using Callback = void (*)(CALLBACKTYPE, void*);

    static dataLoggerSensorInfoManage* getInstance();

    // Stores the host callback and hands it on to the variable-name manager.
    void setCallbackFunction(Callback callback);
    void setSystemLanguage(const std::string& language);

    // A codec reports the sensor on one channel of an online device
    // (sensorID 0: the channel is empty). Posts the sensor information.
    void updateSensorInfo(RealSensorInfo s);
    // The same for the sensors of an offline experiment; posts nothing. A
    // logger's channel holds one offline sensor: a description of another
    // sensor on it replaces the one before.
    void refreshSensorInfo(RealSensorInfo s);
    // Records a sensor as reported per device. Throws std::out_of_range or
    // std::invalid_argument for a malformed calibration text of the device.
    void updateChannelSensorInfo(std::string deviceMac, RealSensorInfo& s);
    void setDeviceMVParameterText(std::string deviceMac, std::string text);
    std::vector<RealSensorInfo> getDeviceChannels(const std::string& deviceMac) const;

    // Look-ups return a copy, a default record when nothing matches.
    RealSensorInfo findSensorInfo(int32_t virtualChannel) const;
    RealSensorInfo findChannelSensorInfo(const std::string& deviceMac, int32_t channel) const;
    RealSensorInfo findDeviceChannelSensorInfo(const std::string& deviceMac, int32_t channel,
                                               uint32_t sensorID) const;
    // The sensorID alone of findChannelSensorInfo: 0 when nothing matches.
    uint32_t findChannelSensorID(const std::string& deviceMac, int32_t channel) const;
    RealSensorInfo findSensorInfoByName(const std::string& varName) const;
    RealSensorInfo findOffLineSensorInfoByName(const std::string& varName) const;
    RealSensorInfo findOffLineDeviceChannelSensorInfo(const std::string& deviceMac, int32_t channel,
                                                      uint32_t sensorID) const;
    RealSensorInfo findDeviceSensorInfo(const std::string& deviceMac, uint32_t sensorID) const;

    // A copy of the online sensors.
    sensorInfoMapType getOnlineSensorInfoMap() const;
    // The online sensors as they are now, shared and unchanging, for readers
    // of many samples; rebuilt on the first call after a change.
    std::shared_ptr<const sensorInfoMapType> onlineSensorsSnapshot() const;
    // Grows with every change of the online sensors: a reader that read it
    // before taking a snapshot keeps that snapshot while it stays the same.
    uint64_t onlineSensorsVersion() const { return onlineVersion; }
    // The sensor of findDeviceChannelSensorInfo in such a map, or nullptr.
    static const RealSensorInfo* findDeviceChannelSensor(const sensorInfoMapType& sensors,
                                                         const std::string& deviceMac, int32_t channel,
                                                         uint32_t sensorID);
    // Information request 4: all online sensors for a null or empty device id,
    // else that device's sensors. The map is a copy owned by the calling
    // thread, valid until that thread's next call.
    const sensorInfoMapType* getSensorInfoMap(const std::string* deviceMac) const;
    void setOffLineSensorInfo(const std::string& deviceMac, std::vector<RealSensorInfo>& sensors) const;

    static bool isControlSensor(const RealSensorInfo& s);
    // Completes a record from the sensor table row of its sensorID (names,
    // units, variable name, calculation type); unchanged when there is none.
    void fillSensorInfoFromTable(RealSensorInfo& s) const;

    void removeSensorInfo(int32_t virtualChannel);
    void removeDeviceSensorInfo(const std::string& deviceMac, bool renumber);
    void removeOffLineSensorInfo(const std::string& deviceMac);

    void setSensorDataSmooth(int32_t virtualChannel, bool on);
    void setSensorDefaultDataSmooth(bool on);
    void switchUnit(int32_t virtualChannel, const std::string& unit);
    void setChannelSensorState(const std::string& deviceMac, const std::vector<int32_t>& channels,
                               int32_t state);
    void setChannelState(const std::string& deviceMac, int32_t state);

    // The calibration item of an "mV:" text: 3 + 20 hexadecimal digits.
    // Throws std::out_of_range for a short text, std::invalid_argument for a
    // pair that is not hexadecimal.
    static sensorParam decodeMVParameterText(const std::string& text);

private:
    dataLoggerSensorInfoManage();

    // Work that must run after the mutex is released.
    struct PendingWork {
        bool post = false;
        std::vector<int32_t> registeredChannels;
        std::vector<int32_t> removedChannels;
    };

    void addSensorInfo(RealSensorInfo s, PendingWork& work);
    void addOffLineSensorInfo(RealSensorInfo s);
    void removeOffLineSensorLocked(std::map<std::pair<std::string, int32_t>, int32_t>::iterator entry);
    void removeSensorInfoLocked(int32_t virtualChannel, PendingWork& work);
    void deleteAliasVariables(const std::string& varName);
    void createTemperatureVariable(uint32_t sensorID, const std::string& sourceVar, int32_t virtualChannel);
    void refreshParameters(RealSensorInfo& e, const RealSensorInfo& s, bool withUnits);
    void finish(PendingWork& work);
    // Sets the channel state of the logger's sensors on the given channels,
    // or on every channel when `channels` is null; posts when one changed.
    void setStateOfChannels(const std::string& deviceMac, const std::vector<int32_t>* channels, int32_t state);
    // Called with the mutex held after any change of the online sensors.
    void sensorsChanged()
    {
        onlineSnapshot.reset();
        ++onlineVersion;
    }
    void post();

    dataLoggerVarNameManage* varNameManage;
    std::atomic<Callback> callback{nullptr};
    mutable std::mutex m_mutex;
    std::string language = "en";
    sensorInfoMapType sensorInfoMap;
    mutable std::shared_ptr<const sensorInfoMapType> onlineSnapshot;
    std::atomic<uint64_t> onlineVersion{0};
    sensorInfoMapType offLineSensorInfoMap;
    // (deviceMac, channel) -> key of that channel's offline sensor.
    std::map<std::pair<std::string, int32_t>, int32_t> offLineChannels;
    std::map<std::string, std::vector<RealSensorInfo>> deviceChannelSensorMap;
    std::map<std::string, std::string> mVParameterText;
    bool defaultDataSmooth = false;
    const std::vector<uint32_t> noSmoothSensorIds{96, 97, 150, 154, 155, 307};
};
