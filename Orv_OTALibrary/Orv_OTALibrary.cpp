#include "Orv_OTALibrary.h"

#include "OTAObject.h"
#include "OtaBytes.h"
#include "TeLinkOTA.h"
#include "nordicLegacyOTA.h"
#include "nordicSecureOTA.h"
#include "sydOTA.h"

#include <array>

using OtaBytes::trace;

namespace {

struct EngineKind {
    const char *serviceUuid;
    const char *name;
    OTAObject *(*make)(std::string device);
};

template <typename Engine>
OTAObject *make(std::string device)
{
    return new Engine(std::move(device));
}

const std::array<EngineKind, 4> kEngines{{
    {"00001530-1212-efde-1523-785feabcd123", "nordicLegacyOTA", make<nordicLegacyOTA>},
    {"0000fe59-0000-1000-8000-00805f9b34fb", "nordicSecureOTA", make<nordicSecureOTA>},
    {"0000ff00-0000-1000-8000-00805f9b34fb", "sydOTA", make<sydOTA>},
    {"00010203-0405-0607-0809-0a0b0c0d1912", "TeLinkOTA", make<TeLinkOTA>},
}};

const EngineKind *engineFor(const std::string &uuid)
{
    for (const EngineKind &kind : kEngines)
        if (uuid == kind.serviceUuid)
            return &kind;
    return nullptr;
}

// The engine's threads end before it goes.
void releaseEngine(OTAObject *engine)
{
    engine->shutdown();
    delete engine;
}

} // namespace

Orv_OTALibrary *Orv_OTALibrary::CreatOTAObject(std::string device, std::string uuid)
{
    trace("CreatOTAObject uuid:", uuid);
    if (!engineFor(uuid)) {
        trace("CreatOTAObject nullptr");
        return nullptr;
    }
    return new Orv_OTALibrary(std::move(device), std::move(uuid));
}

void Orv_OTALibrary::releaseOTAObject(Orv_OTALibrary *object)
{
    delete object;
}

Orv_OTALibrary::Orv_OTALibrary(std::string device, std::string uuid)
{
    const EngineKind *kind = engineFor(uuid);
    if (!kind)
        return;
    m_OTAObject.reset(kind->make(std::move(device)), releaseEngine);
    trace("new ", kind->name, ":", static_cast<const void *>(m_OTAObject.get()));
}

Orv_OTALibrary::~Orv_OTALibrary() = default;
Orv_OTALibrary &Orv_OTALibrary::operator=(const Orv_OTALibrary &other) = default;
Orv_OTALibrary &Orv_OTALibrary::operator=(Orv_OTALibrary &&other) noexcept = default;

// Runs one call on the engine under its call lock; nothing without engine.
#define ORV_OTA_FORWARD(fallback, call)                                 \
    if (!m_OTAObject)                                                   \
        return fallback;                                                \
    std::lock_guard<std::recursive_mutex> lock(m_OTAObject->callMutex()); \
    return m_OTAObject->call

void Orv_OTALibrary::setOTAFile(std::vector<char> &image, std::vector<char> &initPacket)
{
    ORV_OTA_FORWARD(, setOTAFile(image, initPacket));
}

void Orv_OTALibrary::setOTAFile(std::vector<char> &image)
{
    ORV_OTA_FORWARD(, setOTAFile(image));
}

void Orv_OTALibrary::startOTA()
{
    ORV_OTA_FORWARD(, startOTA());
}

void Orv_OTALibrary::onCharacteristicChanged(const std::string &uuid, const std::vector<char> &value)
{
    ORV_OTA_FORWARD(, onCharacteristicChanged(uuid, value));
}

void Orv_OTALibrary::characteristicRead(const std::string &uuid, const std::vector<char> &value)
{
    ORV_OTA_FORWARD(, characteristicRead(uuid, value));
}

void Orv_OTALibrary::characteristicWritten(const std::string &uuid, const std::vector<char> &value)
{
    ORV_OTA_FORWARD(, characteristicWritten(uuid, value));
}

bool Orv_OTALibrary::isReConnect()
{
    ORV_OTA_FORWARD(false, isReConnect());
}

std::string Orv_OTALibrary::bootLoaderName()
{
    ORV_OTA_FORWARD(std::string(), bootLoaderName());
}

#undef ORV_OTA_FORWARD

template <typename Slot, typename Callback>
static void store(const std::shared_ptr<OTAObject> &engine, Slot slot, Callback callback)
{
    if (!engine)
        return;
    std::lock_guard<std::recursive_mutex> lock(engine->callMutex());
    (*engine).*slot = std::move(callback);
}

void Orv_OTALibrary::registerWriteCharacteristic(std::function<void(std::string, bleGattCharacteristic)> callback)
{
    store(m_OTAObject, &OTAObject::m_WriteCharacteristic, std::move(callback));
}

void Orv_OTALibrary::registerReadCharacteristic(std::function<void(std::string, std::string)> callback)
{
    store(m_OTAObject, &OTAObject::m_ReadCharacteristic, std::move(callback));
}

void Orv_OTALibrary::registerOTAProgress(std::function<void(std::string, double)> callback)
{
    store(m_OTAObject, &OTAObject::m_OTAProgress, std::move(callback));
}

void Orv_OTALibrary::registerNotificationEnabled(std::function<void(std::string, std::string, bool)> callback)
{
    store(m_OTAObject, &OTAObject::m_NotificationEnabled, std::move(callback));
}

void Orv_OTALibrary::registerIndicationEnabled(std::function<void(std::string, std::string, bool)> callback)
{
    store(m_OTAObject, &OTAObject::m_IndicationEnabled, std::move(callback));
}

void Orv_OTALibrary::registerOTAFinish(std::function<void(bool)> callback)
{
    store(m_OTAObject, &OTAObject::m_OTAFinish, std::move(callback));
}
