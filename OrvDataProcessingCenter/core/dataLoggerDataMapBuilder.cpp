/*
 * Fills a recycled map through a list of its channels, each with a cursor into its vector of
 * samples. A frame runs from start through the appends to post, which trims the map and passes it
 * on. Until start has run there is no map to append to.
 */
#include "dataLoggerDataMapBuilder.h"

#include "DataProcessingCenter.h"

#include <algorithm>

dataLoggerDataMapBuilder::dataLoggerDataMapBuilder() : m_center(*DataProcessingCenter::getInstance())
{
}

void dataLoggerDataMapBuilder::start()
{
    // A map is still here when the last post had nothing to send.
    if (!m_map)
        m_map = m_center.takeDataMap();
    if (m_channels.size() < m_map->size())
        m_channels.resize(m_map->size());
    m_count = 0;
    for (auto node = m_map->begin(); node != m_map->end(); ++node)
        list(node);
}

dataLoggerDataMapBuilder::Channel& dataLoggerDataMapBuilder::addChannel(int32_t key)
{
    const auto listed = m_channels.begin() + std::ptrdiff_t(m_count);
    // Keys 1 and 65 share a slot, so the one listed first is found by this search. Entries past
    // m_count are leftovers.
    const auto known = std::find_if(m_channels.begin(), listed, [key](const Channel& c) { return c.key == key; });
    if (known != listed)
        return *known;
    if (m_count == m_channels.size())
        m_channels.resize(m_count + 1);
    list(m_map->try_emplace(key).first);
    return m_channels[m_count - 1];
}

dataLoggerDataInfo& dataLoggerDataMapBuilder::grow(Channel& c)
{
    dataLoggerDataInfo& d = c.samples->emplace_back();
    // Growing may move the samples, so both pointers are taken anew and earlier sample references
    // become invalid.
    c.next = c.end = std::to_address(c.samples->end());
    return d;
}

bool dataLoggerDataMapBuilder::post()
{
    if (!m_map || empty())
        return false;
    std::size_t room = 0;
    for (size_t n = 0; n < m_count; ++n) {
        const Channel& c = m_channels[n];
        if (!c.used()) {
            m_map->erase(c.node);
            continue;
        }
        // Five old samples with three overwritten are cut to three.
        if (c.next != c.end)
            c.samples->resize(static_cast<size_t>(c.next - c.samples->data()));
        room += c.samples->capacity();
    }
    m_count = 0;
    m_center.postDataLoggerData(m_map, room); // leaves a kept map for the next, or none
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
