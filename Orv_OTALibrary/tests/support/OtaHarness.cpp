#include "OtaHarness.h"

#include "OTAObject.h"

#include <algorithm>
#include <cctype>
#include <thread>

namespace {

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

std::vector<char> OtaHarness::chars(const BootLoaderModel::Bytes &bytes)
{
    return {bytes.begin(), bytes.end()};
}

BootLoaderModel::Bytes OtaHarness::bytes(const std::vector<char> &chars)
{
    return {chars.begin(), chars.end()};
}

OtaHarness::OtaHarness(const std::string &serviceUuid, BootLoaderModel *model)
    : m_library(Orv_OTALibrary::CreatOTAObject("5A:00:00:00:00:41", serviceUuid)), m_model(model)
{
    OTAObject::setSleep([this](int ms) {
        std::lock_guard lock(m_mutex);
        m_waits.push_back(ms);
    });
    m_model->linkOpened();
    m_library->registerWriteCharacteristic([this](std::string, bleGattCharacteristic c) { onWrite(c); });
    m_library->registerReadCharacteristic([this](std::string, std::string uuid) { onRead(uuid); });
    m_library->registerOTAProgress([this](std::string, double p) {
        std::lock_guard lock(m_mutex);
        m_progress.push_back(p);
    });
    m_library->registerNotificationEnabled([this](std::string, std::string uuid, bool on) {
        std::lock_guard lock(m_mutex);
        if (on)
            m_subscribed.insert(lower(uuid));
    });
    m_library->registerIndicationEnabled([this](std::string, std::string uuid, bool on) {
        std::lock_guard lock(m_mutex);
        if (on)
            m_subscribed.insert(lower(uuid));
    });
    m_library->registerOTAFinish([this](bool ok) {
        std::lock_guard lock(m_mutex);
        m_finishes.push_back(ok);
        m_changed.notify_all();
    });
}

OtaHarness::~OtaHarness()
{
    Orv_OTALibrary::releaseOTAObject(m_library);
    OTAObject::setSleep(nullptr);
}

void OtaHarness::push(Event event)
{
    m_events.push_back(std::move(event));
    m_changed.notify_all();
}

void OtaHarness::onWrite(const bleGattCharacteristic &c)
{
    std::lock_guard lock(m_mutex);
    const std::string uuid = lower(c.uuid);
    m_writes.push_back({c.writeType, uuid, c.value});
    if (!m_linkUp)
        return;
    const BootLoaderModel::Answer answer = m_model->write(uuid, bytes(c.value));
    const bool slow = uuid == m_delayUntil;
    if (slow) {
        for (Event &held : m_held)
            push(std::move(held));
        m_held.clear();
    }
    const size_t answerStart = m_events.size();
    if (c.writeType == 0 && m_model->confirms() && !answer.dropLink)
        push({Event::Kind::Written, uuid, c.value});
    for (const auto &[characteristic, value] : answer.notifications) {
        if (!m_subscribed.count(characteristic))
            continue;
        if (uuid == m_delayFrom)
            m_held.push_back({Event::Kind::Changed, characteristic, chars(value)});
        else
            push({Event::Kind::Changed, characteristic, chars(value)});
    }
    if (slow && answerStart < m_events.size())
        m_events[answerStart].afterPause = true;
    if (answer.restart || answer.dropLink) {
        m_linkUp = false;
        m_subscribed.clear();
        push({Event::Kind::LinkLost, {}, {}});
    }
}

void OtaHarness::onRead(const std::string &uuid)
{
    std::lock_guard lock(m_mutex);
    m_reads.push_back(lower(uuid));
    if (!m_linkUp)
        return;
    if (auto value = m_model->read(lower(uuid)))
        push({Event::Kind::Read, lower(uuid), chars(*value)});
}

void OtaHarness::delayNotifications(const std::string &from, const std::string &until)
{
    std::lock_guard lock(m_mutex);
    m_delayFrom = lower(from);
    m_delayUntil = lower(until);
}

bool OtaHarness::pumpOnce()
{
    Event event;
    {
        std::lock_guard lock(m_mutex);
        if (m_events.empty())
            return false;
        event = std::move(m_events.front());
        m_events.pop_front();
    }
    if (event.afterPause) // long enough for the engine to act on what came before
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    switch (event.kind) {
    case Event::Kind::Written: m_library->characteristicWritten(event.uuid, event.value); break;
    case Event::Kind::Read: m_library->characteristicRead(event.uuid, event.value); break;
    case Event::Kind::Changed: m_library->onCharacteristicChanged(event.uuid, event.value); break;
    case Event::Kind::LinkLost:
        // The host's side of a restart: back on the boot loader when the
        // engine expects it, else the link stays down.
        if (m_library->isReConnect()) {
            {
                std::lock_guard lock(m_mutex);
                m_linkUp = true;
                ++m_reconnections;
            }
            m_model->linkOpened();
            m_library->startOTA();
        }
        break;
    }
    return true;
}

bool OtaHarness::runUpdate(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    m_library->startOTA();
    while (std::chrono::steady_clock::now() < deadline) {
        {
            std::lock_guard lock(m_mutex);
            if (!m_finishes.empty() && m_events.empty())
                return true;
        }
        if (pumpOnce())
            continue;
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::milliseconds(5),
                           [this] { return !m_events.empty() || !m_finishes.empty(); });
    }
    return false;
}

std::vector<HostWrite> OtaHarness::writes() const
{
    std::lock_guard lock(m_mutex);
    return m_writes;
}

std::vector<HostWrite> OtaHarness::writesTo(const std::string &uuid) const
{
    std::lock_guard lock(m_mutex);
    std::vector<HostWrite> found;
    for (const HostWrite &w : m_writes)
        if (w.uuid == lower(uuid))
            found.push_back(w);
    return found;
}

std::vector<double> OtaHarness::progress() const
{
    std::lock_guard lock(m_mutex);
    return m_progress;
}

std::vector<bool> OtaHarness::finishes() const
{
    std::lock_guard lock(m_mutex);
    return m_finishes;
}

std::vector<std::string> OtaHarness::reads() const
{
    std::lock_guard lock(m_mutex);
    return m_reads;
}

std::vector<int> OtaHarness::waits() const
{
    std::lock_guard lock(m_mutex);
    return m_waits;
}
