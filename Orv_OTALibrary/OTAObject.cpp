#include "OTAObject.h"

#include "OtaBytes.h"

#include <atomic>
#include <thread>

namespace {

std::mutex sleepMutex;
OTAObject::Sleep customSleep;
std::atomic<int64_t> replyTimeoutMs{10000};

} // namespace

OTAObject::OTAObject(std::string deviceAddress)
    : m_DeviceAddress(std::move(deviceAddress)), m_watchdog([this](uint64_t arming) {
          std::lock_guard lock(m_callMutex);
          if (m_watchdog.current(arming) && m_updating)
              replyTimedOut();
      })
{
}

OTAObject::~OTAObject()
{
    m_watchdog.stop();
}

void OTAObject::shutdown()
{
    m_watchdog.stop();
}

void OTAObject::setOTAFile(std::vector<char> &image, std::vector<char> &initPacket)
{
    m_OTAFile = image;
    m_InitPacket = initPacket;
    m_OTAFileSize = static_cast<uint32_t>(m_OTAFile.size());
}

void OTAObject::setOTAFile(std::vector<char> &image)
{
    OtaBytes::trace("setOTAFile1");
    m_OTAFile = image;
    m_OTAFileSize = static_cast<uint32_t>(m_OTAFile.size());
    OtaBytes::trace("setOTAFile2:", m_OTAFileSize);
}

bool OTAObject::isReConnect()
{
    return false;
}

std::string OTAObject::bootLoaderName()
{
    return m_BootLoaderName;
}

void OTAObject::writeCharacteristicData(int32_t writeType, const std::vector<char> &bytes, const std::string &uuid)
{
    if (!m_WriteCharacteristic)
        return;
    OtaBytes::trace("WriteCharacteristicData");
    m_WriteCharacteristic(m_DeviceAddress, bleGattCharacteristic{writeType, bytes, uuid});
}

void OTAObject::readCharacteristicData(const std::string &uuid)
{
    if (m_ReadCharacteristic)
        m_ReadCharacteristic(m_DeviceAddress, uuid);
}

void OTAObject::enableNotification(const std::string &uuid)
{
    if (m_NotificationEnabled)
        m_NotificationEnabled(m_DeviceAddress, uuid, true);
}

void OTAObject::enableIndication(const std::string &uuid)
{
    if (m_IndicationEnabled)
        m_IndicationEnabled(m_DeviceAddress, uuid, true);
}

void OTAObject::reportProgress(double progress)
{
    if (m_OTAProgress)
        m_OTAProgress(m_DeviceAddress, progress);
}

void OTAObject::finishUpdate(bool success)
{
    m_updating = false;
    m_watchdog.disarm();
    if (!success)
        reportProgress(-1.0);
    if (m_OTAFinish)
        m_OTAFinish(success);
}

void OTAObject::delay_ms(int milliseconds)
{
    OtaBytes::trace("delay_ms1");
    Sleep sleep;
    {
        std::lock_guard lock(sleepMutex);
        sleep = customSleep;
    }
    if (sleep)
        sleep(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds) + std::chrono::microseconds(500));
    OtaBytes::trace("delay_ms2");
}

void OTAObject::awaitDevice()
{
    m_updating = true;
    m_watchdog.arm(replyTimeout());
}

void OTAObject::deviceHeard()
{
    if (m_updating)
        m_watchdog.arm(replyTimeout());
}

void OTAObject::pauseUpdate()
{
    m_updating = false;
    m_watchdog.disarm();
}

void OTAObject::replyTimedOut()
{
    OtaBytes::trace("OTA reply time-out: the device has not answered for ", replyTimeout().count(), " ms");
    finishUpdate(false);
}

void OTAObject::setSleep(Sleep sleep)
{
    std::lock_guard lock(sleepMutex);
    customSleep = std::move(sleep);
}

void OTAObject::setReplyTimeout(std::chrono::milliseconds timeout)
{
    replyTimeoutMs = timeout.count();
}

std::chrono::milliseconds OTAObject::replyTimeout()
{
    return std::chrono::milliseconds(replyTimeoutMs.load());
}
