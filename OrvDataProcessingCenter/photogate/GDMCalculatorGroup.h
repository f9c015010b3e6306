#pragma once

// One group of installed photogate calculators: either the per-channel group,
// whose calculators each watch one photogate channel, or the gate-pair group,
// whose calculators watch gate A and gate B together. A configuration
// installs calculators by class name; the data calculation feeds every gate
// edge and reads back the results that are ready.
//
// Installing a calculator names it as a formula variable:
//   per-channel, channel c: id = base id + 50 c + 49, name = symbol + c
//   gate pair:              id = base id + 99,        name = symbol + "1"
// where the base id (1 to 45) and the symbol come from the calculator's label
// row. Two calculators of one base id on one channel share id and name.
//
// The per-channel group keeps the latest result of every channel 0..49 and
// base id 0..49 in a fixed grid of cells, so that results can be held back
// and published in sets: all quantities of one channel together
// (addChannelSamples), or one quantity on all its channels together
// (addGateSamples). A channel above 49 gets its results one by one only.
//
// No lock of its own: the photogate manager's mutex keeps configuration and
// feeding apart (GDMCalculatorManage.h).

#include "DataRecordTypes.h"
#include "OrvPhotoGate.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One result of a calculator, as the data calculation files it.
struct GDMResult {
    int32_t kind = 97;    // the photogate sensor kind
    int32_t socket = 0;   // variable id
    std::string varname;  // variable name
    double time = 0.0;    // µs, the moment the result belongs to
    double value = 0.0;   // in the calculator's unit

    bool operator==(const GDMResult&) const = default;
};

// The latest result of one channel and base id.
struct GDMResultCell {
    double value = 0.0;
    double time = 0.0;       // µs
    bool configured = false; // a calculator of this base id is installed on this channel
    bool fresh = false;      // holds a result not yet published in a set

    bool operator==(const GDMResultCell&) const = default;
};

// A quantity configured in the per-channel group.
struct GDMClassInfo {
    int32_t socket = 0; // base id
    std::string caption;
    std::string className;

    bool operator==(const GDMClassInfo&) const = default;
};

// One photogate variable as the variable-name lists give it.
struct GDMVarName {
    int32_t socket = 0; // variable id
    std::string varname;
    std::string baseVarName;
    std::string caption;
    std::string unitname;

    bool operator==(const GDMVarName&) const = default;
};

class GDMCalculatorGroup
{
public:
    static constexpr int32_t kCells = 50; // channels 0..49 and base ids 0..49 of the grid

    using Calculators = std::vector<std::unique_ptr<OrvPhotoGate>>;

    GDMCalculatorGroup();
    ~GDMCalculatorGroup();
    GDMCalculatorGroup(const GDMCalculatorGroup&) = delete;
    GDMCalculatorGroup& operator=(const GDMCalculatorGroup&) = delete;

    // ---- set-up ----
    // Creates the calculator of the class name for the channel, replaces its
    // default parameters by `params` and defines its formula variable. An
    // unknown class installs nothing (a debug line in the per-channel group);
    // so does a negative channel, in both groups (a debug line).
    void initCalculatorByChannel(int32_t channel, const std::string& className, const std::vector<GDMParamInfo>& params);
    // Removes every calculator and its formula variable; after it the
    // per-channel group lists channels 0..49, each without calculators.
    void clearAll();
    // The channel's sensor went away: the per-channel group drops the
    // channel's calculators (their formula variables stay); the gate-pair
    // group clears itself when the channel is gate A or B.
    void setGDMChannel(int32_t channel);
    // A collection starts: every calculator is reset and no cell is fresh.
    void startCollect();

    void setPairMode(bool on) { m_isPairGroup = on; }
    bool isPairGroup() const { return m_isPairGroup; }
    void setASocket(int32_t channel) { m_aSocket = channel; }
    void setBSocket(int32_t channel) { m_bSocket = channel; }
    int32_t aSocket() const { return m_aSocket; }
    int32_t bSocket() const { return m_bSocket; }
    void setSyncAllTime(bool on) { m_syncAllTime = on; }
    bool getSyncAllTime() const { return m_syncAllTime; }
    // Base id whose result time stamps a per-channel set; -1 for none, when
    // the set carries the newest time of its cells.
    void setSyncSocket(int32_t baseId) { m_syncSocket = baseId; }
    int32_t syncSocket() const { return m_syncSocket; }
    void setSyncSomePhotoGate(bool on) { m_syncSomePhotoGate = on; }
    bool getSyncSomePhotoGate() const { return m_syncSomePhotoGate; }
    // The base id of the first configured quantity of that class; -1 when
    // none is configured.
    int32_t baseIdOfClass(const std::string& className) const;

    // ---- variable names ----
    // One record per calculator: gate pair in installation order, per channel
    // by ascending channel, each channel's list in order.
    std::vector<GDMVarName> getGDMVarNames() const;
    // Per-channel group: channel -> its calculators' records (channels
    // without calculators map to an empty list); empty for the gate pair.
    std::map<int32_t, std::vector<GDMVarName>> getGDMVarNameMap() const;

    // ---- feeding ----
    // One gate edge: time in ms, level 1 blocked, 0 restored. True when it
    // gave at least one result (getResults). A sample of a channel the
    // group does not serve leaves the previous results in place. A result
    // whose value is not finite is dropped (a debug line).
    bool addGateSample(int32_t channel, double timeMs, uint8_t level);
    // Per-channel set of the channel, when every configured quantity of it
    // has a fresh result; otherwise `results` stays empty.
    void addChannelSamples(int32_t channel);
    // Cross-channel sets: each quantity whose configured cells are all fresh.
    void addGateSamples();
    std::vector<GDMResult> getResults() const { return m_results; }

    // ---- state, for the variable-name manager and the tests ----
    const std::vector<GDMClassInfo>& classInfos() const { return m_classInfos; }
    // One entry per installed calculator, duplicates kept, never emptied.
    const std::vector<int32_t>& configuredChannels() const { return m_configuredChannels; }
    const std::map<int32_t, Calculators>& channelCalculators() const { return m_channelCalculators; }
    const Calculators& pairCalculators() const { return m_pairCalculators; }
    // The cell of a channel and base id; nullptr outside the grid.
    const GDMResultCell* cell(int32_t channel, int32_t baseId) const;

private:
    static bool inGrid(int32_t index) { return index >= 0 && index < kCells; }
    GDMResultCell* cellAt(int32_t channel, int32_t baseId);
    // Feeds one calculator with the sample's result slot; appends its result
    // unless there is none or it is not finite.
    bool feed(OrvPhotoGate& calculator, double timeUs, uint8_t level, bool gateA, double& value);
    // The name of the last calculator on the channel with that variable id.
    std::string varnameOf(int32_t channel, int32_t socket) const;

    std::map<int32_t, Calculators> m_channelCalculators;
    Calculators m_pairCalculators;
    std::vector<GDMResult> m_results;
    std::array<std::array<GDMResultCell, kCells>, kCells> m_cells{};
    std::vector<GDMClassInfo> m_classInfos;
    std::vector<int32_t> m_configuredChannels;
    bool m_isPairGroup = false;
    int32_t m_aSocket = -1;
    int32_t m_bSocket = -1;
    bool m_syncAllTime = false;
    int32_t m_syncSocket = -1;
    bool m_syncSomePhotoGate = false;
};
