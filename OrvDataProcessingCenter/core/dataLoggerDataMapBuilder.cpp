#include "dataLoggerDataMapBuilder.h"

#include "DataProcessingCenter.h"

#include <algorithm>

void dataLoggerDataMapBuilder::start()
{
    if (!m_map)
        m_map = DataProcessingCenter::getInstance()->takeDataMap();
    m_channels.clear();
    m_next = m_map->begin();
}

dataLoggerDataMapBuilder::Channel& dataLoggerDataMapBuilder::addChannel(int32_t key, bool collided)
{
    if (collided) {
        const auto known =
            std::find_if(m_channels.begin(), m_channels.end(), [key](const Channel& c) { return c.key == key; });
        if (known != m_channels.end())
            return *known;
    }
    // A channel of the old content keeps its vector and samples. Channels
    // mostly come in the map's order: the node after the last one first.
    const auto node = m_next != m_map->end() && m_next->first == key ? m_next : m_map->try_emplace(key).first;
    m_next = std::next(node);
    m_channels.push_back({key, &node->second, 0});
    if (m_channels.size() < 256)
        m_slots[static_cast<uint32_t>(key) % slotCount] = static_cast<uint8_t>(m_channels.size());
    return m_channels.back();
}

dataLoggerDataInfo& dataLoggerDataMapBuilder::grow(Channel& c)
{
    ++c.used;
    return c.samples->emplace_back();
}

dataLoggerDataInfo& dataLoggerDataMapBuilder::reuse(dataLoggerDataInfo& d)
{
    d.triggered = 0;
    d.channel = -1;
    d.virtualChannel = -1;
    d.sensorID = 0;
    d.auxValue = 0.0;
    d.value = 0.0;
    d.decimal = 0;
    d.valid = false;
    d.pointIndex = 0;
    d.GDMTime = 0.0;
    return d;
}

bool dataLoggerDataMapBuilder::empty() const
{
    return m_channels.empty();
}

bool dataLoggerDataMapBuilder::post()
{
    if (!m_map || empty())
        return false;
    std::size_t room = 0;
    for (const Channel& c : m_channels) {
        c.samples->resize(c.used);
        room += c.samples->capacity();
    }
    if (m_map->size() != m_channels.size()) {
        std::erase_if(*m_map, [this](const auto& entry) {
            return std::none_of(m_channels.begin(), m_channels.end(),
                                [&entry](const Channel& c) { return c.key == entry.first; });
        });
    }
    m_channels.clear();
    DataProcessingCenter::getInstance()->postDataLoggerData(m_map, room); // leaves a kept map for the next, or none
    return true;
}

void dataLoggerDataMapBuilder::setExtraValue(dataLoggerDataInfo& sample, const std::string& name, const char* text)
{
    auto& extras = sample.extraValues;
    if (extras.size() == 1 && extras.begin()->first == name) {
        extras.begin()->second = text;
        return;
    }
    extras.clear();
    extras.emplace(name, text);
}
