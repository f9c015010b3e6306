#pragma once

// Firmware update of a logger over its Bluetooth LE link. The library has
// no Bluetooth code: the host creates one object per connection whose update
// service it has found, registers six callbacks through which the library
// writes, reads and subscribes characteristics and reports progress and the
// end of the update, and feeds back every notification, read result and
// write confirmation of that service. The engine is chosen by the exact text
// of the update service's UUID.
//
// Progress is in per cent, 0 to 100; -1 reports a failure, followed by
// finish false. Callbacks may come from a thread of the library's own (the
// Secure DFU engine's worker, the reply time-out): the host must be ready
// for that. An object is given back with releaseOTAObject (or deleted); its
// engine goes with the last object that drives it.

#include "bleGattCharacteristic.h"
#include "orv_ota_export.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OTAObject;

class ORV_OTA_EXPORT Orv_OTALibrary
{
public:
    // Null when the UUID names no engine.
    static Orv_OTALibrary *CreatOTAObject(std::string device, std::string uuid);
    static void releaseOTAObject(Orv_OTALibrary *object);

    // Copies drive the same engine.
    Orv_OTALibrary &operator=(const Orv_OTALibrary &other);
    Orv_OTALibrary &operator=(Orv_OTALibrary &&other) noexcept;
    ~Orv_OTALibrary();

    void setOTAFile(std::vector<char> &image, std::vector<char> &initPacket);
    void setOTAFile(std::vector<char> &image);
    void startOTA();
    void onCharacteristicChanged(const std::string &uuid, const std::vector<char> &value);
    void characteristicRead(const std::string &uuid, const std::vector<char> &value);
    void characteristicWritten(const std::string &uuid, const std::vector<char> &value);
    bool isReConnect();
    std::string bootLoaderName();

    void registerWriteCharacteristic(std::function<void(std::string, bleGattCharacteristic)> callback);
    void registerReadCharacteristic(std::function<void(std::string, std::string)> callback);
    void registerOTAProgress(std::function<void(std::string, double)> callback);
    void registerNotificationEnabled(std::function<void(std::string, std::string, bool)> callback);
    void registerIndicationEnabled(std::function<void(std::string, std::string, bool)> callback);
    void registerOTAFinish(std::function<void(bool)> callback);

private:
    Orv_OTALibrary(std::string device, std::string uuid);

    std::shared_ptr<OTAObject> m_OTAObject;
};
