/*
 * Turns photogate edges into named results and, on request, into sets that share one time.
 * Installing a calculator shifts its id and name, marks its grid cell as configured and defines
 * its formula variable. Each accepted edge then runs through the matching calculators into one
 * result list, and per-channel results are also stored in the cells. The two set methods read
 * those cells and refill the same list, so results must be fetched before the next edge or set
 * replaces them. Both use the same fresh flags, so a result published by one is used up for the
 * other.
 */
#include "GDMCalculatorGroup.h"

#include "FormulaCalculator.h"
#include "GDMCalculatorRegistry.h"
#include "orvDebug.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace {

// With base id 5, a gate pair gets 99 + 5 = 104 and channel 2 gets 50 * 2 + 49 + 5 = 154. Channel
// 1 also has the base 99, so its ids and names coincide with those of a gate pair. The stride of
// 50 keeps neighbouring channels apart as long as base ids stay below 50.
constexpr int32_t kPairIdOffset = 99;
constexpr int32_t kChannelIdStride = 50;
constexpr int32_t kChannelIdOffset = 49;

int32_t channelIdBase(int32_t channel)
{
    return kChannelIdStride * channel + kChannelIdOffset;
}

GDMVarName varNameOf(const OrvPhotoGate& calculator)
{
    const GDMLabelInfo& info = calculator.info;
    return {info.socket, info.varname, info.baseVarName, info.caption, info.unitname};
}

void eraseAll(GDMCalculatorGroup::Calculators& calculators)
{
    // The names live in the calculators, so the variables have to be erased before the list is
    // cleared.
    FormulaCalculator* formulas = FormulaCalculator::getInstance();
    for (const auto& calculator : calculators)
        formulas->eraseVariable(calculator->info.varname);
    calculators.clear();
}

} // namespace

GDMCalculatorGroup::GDMCalculatorGroup() = default;
GDMCalculatorGroup::~GDMCalculatorGroup() = default;

// ---- set-up ---------------------------------------------------------------------

void GDMCalculatorGroup::initCalculatorByChannel(int32_t channel, const std::string& className,
                                                 const std::vector<GDMParamInfo>& params)
{
    // A negative channel would give names such as "t-1", which no formula can
    // use, and ids that collide with sensor channel keys.
    if (channel < 0) {
        orvDebug("initCalculatorByChannel negative channel:%d %s\r\n", channel, className.c_str());
        return;
    }
    std::unique_ptr<OrvPhotoGate> calculator = CreateCalculator(className);
    if (!calculator) {
        // An unknown class is passed over silently in the gate-pair group.
        if (!m_isPairGroup)
            orvDebug("initCalculatorByChannel CreateCalculator nullptr:%s\r\n", className.c_str());
        return;
    }
    GDMLabelInfo& info = calculator->info;
    if (m_isPairGroup) {
        info.socket += kPairIdOffset;
        info.varname += "1";
    } else {
        // Read before the offset is added below: the class list and the grid are indexed by the
        // base id, not by the final variable id.
        const int32_t baseId = info.socket;
        // The first class installed for a base id keeps the entry. A later class with the same
        // base id adds none, so baseIdOfClass does not find it by its own name.
        if (std::none_of(m_classInfos.begin(), m_classInfos.end(),
                         [baseId](const GDMClassInfo& c) { return c.socket == baseId; }))
            m_classInfos.push_back({baseId, info.caption, info.className});
        // There is no cell for a channel of 50 or more; its calculator is still installed.
        if (GDMResultCell* c = cellAt(channel, baseId)) {
            c->configured = true;
            c->fresh = false;
        }
        info.socket += channelIdBase(channel);
        info.varname += std::to_string(channel);
    }
    info.paramcount = static_cast<int32_t>(params.size());
    info.paramList = params;
    const std::string varname = info.varname;
    if (m_isPairGroup)
        m_pairCalculators.push_back(std::move(calculator));
    else
        m_channelCalculators[channel].push_back(std::move(calculator));
    m_configuredChannels.push_back(channel);
    FormulaCalculator::getInstance()->addGDMVar(varname);
}

void GDMCalculatorGroup::clearAll()
{
    eraseAll(m_pairCalculators);
    for (auto& [channel, calculators] : m_channelCalculators)
        eraseAll(calculators);
    m_channelCalculators.clear();
    if (!m_isPairGroup) {
        for (int32_t channel = 0; channel < kCells; ++channel)
            m_channelCalculators.emplace(channel, Calculators{});
    }
    m_classInfos.clear();
    // Clearing also switches the per-channel sets off, so setSyncAllTime(true) has to come after
    // it. The other sync settings and the gate sockets are kept.
    m_syncAllTime = false;
    for (auto& row : m_cells)
        for (GDMResultCell& c : row)
            c.configured = c.fresh = false;
}

void GDMCalculatorGroup::setGDMChannel(int32_t channel)
{
    if (m_isPairGroup) {
        if (channel == m_aSocket || channel == m_bSocket)
            clearAll();
        return;
    }
    if (const auto entry = m_channelCalculators.find(channel); entry != m_channelCalculators.end())
        entry->second.clear();
    // Unmarking the cells lets addGateSamples pass over this channel; otherwise the sets of the
    // remaining channels would wait for a result that no longer comes.
    if (inGrid(channel)) {
        for (GDMResultCell& c : m_cells[static_cast<size_t>(channel)])
            c.configured = c.fresh = false;
    }
}

void GDMCalculatorGroup::startCollect()
{
    for (auto& [channel, calculators] : m_channelCalculators)
        for (const auto& calculator : calculators)
            calculator->reset();
    for (const auto& calculator : m_pairCalculators)
        calculator->reset();
    // A result left from before the start must not complete a set of the new collection. The
    // configured marks stay, since the calculators do.
    for (auto& row : m_cells)
        for (GDMResultCell& c : row)
            c.fresh = false;
}

int32_t GDMCalculatorGroup::baseIdOfClass(const std::string& className) const
{
    const auto found = std::find_if(m_classInfos.begin(), m_classInfos.end(),
                                    [&className](const GDMClassInfo& c) { return c.className == className; });
    return found == m_classInfos.end() ? -1 : found->socket;
}

// ---- variable names -------------------------------------------------------------

std::vector<GDMVarName> GDMCalculatorGroup::getGDMVarNames() const
{
    std::vector<GDMVarName> names;
    for (const auto& calculator : m_pairCalculators)
        names.push_back(varNameOf(*calculator));
    for (const auto& [channel, calculators] : m_channelCalculators)
        for (const auto& calculator : calculators)
            names.push_back(varNameOf(*calculator));
    return names;
}

std::map<int32_t, std::vector<GDMVarName>> GDMCalculatorGroup::getGDMVarNameMap() const
{
    std::map<int32_t, std::vector<GDMVarName>> names;
    if (m_isPairGroup)
        return names;
    for (const auto& [channel, calculators] : m_channelCalculators) {
        // Indexing creates the entry even when the channel has no calculators, which gives the
        // empty list.
        std::vector<GDMVarName>& list = names[channel];
        for (const auto& calculator : calculators)
            list.push_back(varNameOf(*calculator));
    }
    return names;
}

// ---- feeding ----------------------------------------------------------------------

bool GDMCalculatorGroup::feed(OrvPhotoGate& calculator, double timeUs, uint8_t level, bool gateA, double& value)
{
    // Each call works on its own copy, so a change calculate makes to the time reaches this result
    // only, and the next calculator starts from the sample's time again.
    double time = timeUs;
    if (!calculator.calculate(time, level != 0, value, gateA))
        return false;
    if (!std::isfinite(value)) {
        orvDebug("photogate result dropped, not finite:%s %f\r\n", calculator.info.varname.c_str(), value);
        return false;
    }
    m_results.push_back({97, calculator.info.socket, calculator.info.varname, time, value});
    return true;
}

bool GDMCalculatorGroup::addGateSample(int32_t channel, double timeMs, uint8_t level)
{
    // Calculators and results work in microseconds: 12.5 ms becomes 12500.
    const double timeUs = timeMs * 1000.0;
    if (m_isPairGroup) {
        if (channel != m_aSocket && channel != m_bSocket)
            return false;
    } else if (std::find(m_configuredChannels.begin(), m_configuredChannels.end(), channel)
               == m_configuredChannels.end()) {
        return false;
    }
    // Cleared only after the channel checks, so a sample for a foreign channel leaves the earlier
    // results readable.
    m_results.clear();
    double value = 0.0; // one result slot for the whole sample
    if (m_isPairGroup) {
        // With both gates on one channel every sample counts as gate B.
        const bool gateA = channel == m_aSocket && channel != m_bSocket;
        for (const auto& calculator : m_pairCalculators)
            feed(*calculator, timeUs, level, gateA, value);
        return !m_results.empty();
    }
    // The list of configured channels outlives clearAll, so a channel can pass the check above and
    // still have no calculators here.
    const auto entry = m_channelCalculators.find(channel);
    if (entry == m_channelCalculators.end())
        return false;
    for (const auto& calculator : entry->second) {
        if (!feed(*calculator, timeUs, level, true, value))
            continue;
        const GDMResult& result = m_results.back();
        // Subtracting the channel's base recovers the base id: id 154 on channel 2 gives 154 - 149
        // = 5. A newer result overwrites one that no set has published yet.
        if (GDMResultCell* c = cellAt(channel, result.socket - channelIdBase(channel))) {
            c->value = result.value;
            c->time = result.time;
            c->fresh = true;
        }
    }
    return !m_results.empty();
}

void GDMCalculatorGroup::addChannelSamples(int32_t channel)
{
    // Returning before the clear keeps the single results of the last sample when these sets are
    // off.
    if (!inGrid(channel) || !m_syncAllTime)
        return;
    m_results.clear();
    auto& row = m_cells[static_cast<size_t>(channel)];
    // Base ids start at 1, so column 0 is left out.
    const auto quantities = std::span(row).subspan(1);
    // One configured quantity without a fresh result holds back the whole set. The fresh marks of
    // the others stay, so a later edge can complete it.
    if (std::any_of(quantities.begin(), quantities.end(),
                    [](const GDMResultCell& c) { return c.configured && !c.fresh; }))
        return;
    // The set's moment: the synchronising quantity's cell, or without one the
    // newest result of the set.
    double setTime = 0.0;
    // With the default -1 the newest time wins: cells at 1000.4 and 1500.6 give 1500.6, rounded
    // below to 1501. A sync quantity in the grid supplies its own cell's time, even if another
    // cell is newer.
    if (inGrid(m_syncSocket)) {
        setTime = row[static_cast<size_t>(m_syncSocket)].time;
    } else {
        for (const GDMResultCell& c : quantities)
            if (c.configured)
                setTime = std::max(setTime, c.time);
    }
    setTime = std::round(setTime);
    for (int32_t baseId = 1; baseId < kCells; ++baseId) {
        const GDMResultCell& c = row[static_cast<size_t>(baseId)];
        if (!c.configured)
            continue;
        const int32_t socket = channelIdBase(channel) + baseId;
        m_results.push_back({97, socket, varnameOf(channel, socket), setTime, c.value});
    }
    // Each quantity needs a new result before the channel's next set.
    for (GDMResultCell& c : quantities)
        c.fresh = false;
}

void GDMCalculatorGroup::addGateSamples()
{
    if (!m_syncSomePhotoGate)
        return;
    m_results.clear();
    // Quantities are judged independently, so an incomplete one does not hold back the others.
    for (const GDMClassInfo& quantity : m_classInfos) {
        const int32_t baseId = quantity.socket;
        if (!inGrid(baseId))
            continue;
        const auto cellOf = [this, baseId](int32_t channel) -> GDMResultCell& {
            return m_cells[static_cast<size_t>(channel)][static_cast<size_t>(baseId)];
        };
        bool complete = true;
        double setTime = 0.0;
        for (int32_t channel = 0; channel < kCells && complete; ++channel) {
            const GDMResultCell& c = cellOf(channel);
            if (!c.configured)
                continue;
            // The loop stops at the first configured channel without a fresh result. If channels 0
            // and 2 are fresh at 800 and 950, both results carry 950; unlike in addChannelSamples,
            // the time is not rounded.
            complete = c.fresh;
            setTime = std::max(setTime, c.time);
        }
        if (!complete)
            continue;
        for (int32_t channel = 0; channel < kCells; ++channel) {
            GDMResultCell& c = cellOf(channel);
            if (!c.configured || !c.fresh)
                continue;
            const int32_t socket = channelIdBase(channel) + baseId;
            m_results.push_back({97, socket, varnameOf(channel, socket), setTime, c.value});
            c.fresh = false;
        }
    }
}

// ---- cells ---------------------------------------------------------------------------

const GDMResultCell* GDMCalculatorGroup::cell(int32_t channel, int32_t baseId) const
{
    return inGrid(channel) && inGrid(baseId) ? &m_cells[static_cast<size_t>(channel)][static_cast<size_t>(baseId)]
                                             : nullptr;
}

GDMResultCell* GDMCalculatorGroup::cellAt(int32_t channel, int32_t baseId)
{
    // Casting const away is sound because this method is not const, so the cells it reaches are
    // modifiable.
    return const_cast<GDMResultCell*>(std::as_const(*this).cell(channel, baseId));
}

std::string GDMCalculatorGroup::varnameOf(int32_t channel, int32_t socket) const
{
    const auto entry = m_channelCalculators.find(channel);
    if (entry == m_channelCalculators.end())
        return {};
    const Calculators& calculators = entry->second;
    // The search runs backwards because calculators with the same id write the same cell in list
    // order, so the last one to give a result decides its value. An unknown channel or id gives an
    // empty name.
    const auto last = std::find_if(calculators.rbegin(), calculators.rend(),
                                   [socket](const auto& c) { return c->info.socket == socket; });
    return last == calculators.rend() ? std::string() : (*last)->info.varname;
}
