#pragma once

// Photogate calculators: a single-gate processor and a gate-pair processor,
// each a group of calculators fed with gate samples by the data calculation
// and set up by the photogate configuration. The calculators and their
// creation by name are in GDMCalculatorRegistry.h; these processors do not
// hold or feed any yet, so every sample is refused and the name maps stay
// empty.

#include "DataRecordTypes.h"
#include "GDMCalculatorRegistry.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// One result of a photogate calculator.
struct GDMResultItem {
    int32_t typeId = 97;
    int32_t calculatorId = 0;
    std::string calculatorName;
    double time = 0.0; // milliseconds
    double value = 0.0;
};

// Names of one calculator's result variable.
struct GDMVarNameRecord {
    int32_t calculatorId = 0; // channel and virtual channel of the variable
    std::string varName;      // calculator name with the channel number appended
    std::string realName;
    std::string name;         // display name
    std::string unit;
};

// One calculator group.
class GDMCalculatorProcessor
{
public:
    // False when the channel is not configured for this processor; otherwise
    // the sample goes to the channel's calculators and the result is whether
    // any of them produced a value.
    bool addGateSample(int32_t virtualChannel, double time, bool state);
    std::vector<GDMResultItem> getResults() const;

    std::atomic<bool> channelSamplesEnabled{false};
    void addChannelSamples(int32_t virtualChannel);
    std::atomic<bool> gateSamplesEnabled{false};
    void addGateSamples();

    void setGDMChannel(int32_t virtualChannel);
    void setASocket(int32_t socket);
    void setBSocket(int32_t socket);

    // Synchronisation to a variable (single-gate processor).
    void setEnabled(bool enabled);
    bool isEnabled() const;
    std::vector<std::pair<int32_t, std::string>> syncVariables() const;
    void setSelectedSyncId(int32_t id);
    int32_t selectedSyncId() const;
    void setSyncSomePhotoGate(bool on);
    bool syncSomePhotoGate() const;

    std::map<int32_t, std::vector<GDMVarNameRecord>> getGDMVarNameMap() const;
    std::vector<GDMVarNameRecord> getGDMVarNames() const;

private:
    mutable std::mutex m_mutex;
    std::vector<GDMResultItem> m_results;
    int32_t m_channel = -1;
    int32_t m_aSocket = 0;
    int32_t m_bSocket = 0;
    bool m_syncEnabled = false;
    std::vector<std::pair<int32_t, std::string>> m_syncVariables;
    int32_t m_selectedSyncId = 0;
    bool m_syncSomePhotoGate = false;
};

class GDMCalculatorManage
{
public:
    static GDMCalculatorManage* getInstance();

    GDMCalculatorProcessor& singleGate() { return m_singleGate; }
    GDMCalculatorProcessor& gatePair() { return m_gatePair; }

    // Resets every calculator of the processor for a new collection.
    void startCollect(GDMCalculatorProcessor& processor);
    // Removes the processor's calculators and their photogate variables.
    void setGDM(GDMCalculatorProcessor& processor);
    // Creates the calculator named by one configuration entry for a channel.
    void initCalculatorByChannel(GDMCalculatorProcessor& processor, int32_t virtualChannel,
                                 const std::string& calculatorName,
                                 const std::vector<GDMParamInfo>& params);

private:
    GDMCalculatorManage() = default;

    GDMCalculatorProcessor m_singleGate;
    GDMCalculatorProcessor m_gatePair;
};
