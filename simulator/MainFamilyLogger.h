#pragma once

// A logger of the main family as the computer sees it on its serial line:
// it answers the identity, version and sensor requests, takes the sampling
// interval, streams readings between start and stop and hands over its stored
// offline experiments. No I/O: bytes from the computer go in, the bytes to
// send come out, and time is given by the caller (nanoseconds on any steady
// clock), so the same object serves the program and the tests.
//
// A photogate channel (sensor 97) sends no readings at the interval: each
// edge of its schedule goes out at its time as a channel-data frame of its
// own, with the edge in the photogate's slot and the other slots empty.

#include "CommandStream.h"
#include "GateSchedule.h"
#include "MainFamilyFrames.h"
#include "SensorProfiles.h"
#include "Waveform.h"
#include "dataLoggerProtocolBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

struct SimulatedChannel {
    int channel = 0;
    SensorProfile sensor;              // what the readings are made of
    Waveform waveform;                 // readings of a sensor that is not a photogate
    std::optional<GateSchedule> gate;  // edges of a photogate
    // The calibration the computer sent last; the description reports it,
    // while the readings stay those of `sensor`, so the computer's values
    // follow the new calibration.
    std::optional<SensorProfile> calibrated;

    bool isGate() const { return gate.has_value(); }
    const SensorProfile& description() const { return calibrated ? *calibrated : sensor; }
};

struct LoggerSetup {
    uint8_t model = 41;
    std::vector<SimulatedChannel> channels; // 1 to 4, channels 1 ..
    double intervalMs = 100;                // until the computer sets one
    bool withholdReadOut = false;           // never answers the read-out of a stored experiment
    // Answers single-point (0xA7) and two-point (0xA6) calibrations with
    // 0xB7 and 0xB6; false withholds the answers (the calibration still applies).
    bool acknowledgeCalibrations = true;
    // How many times faster than the computer's clock the logger's runs:
    // the samples and gate edges of a run come that many times sooner, each
    // with the counter and the reading of its place at the interval.
    int speed = 1;
};

// One stored offline experiment: `records` samples of every channel at the
// experiment's rate, readings from the channels' waveforms.
struct StoredExperiment {
    double intervalMs = 0;
    std::string text8;
    mainFamilyFrames::RecordDate date;
    uint16_t records = 0;
};

class MainFamilyLogger
{
public:
    using Bytes = mainFamilyFrames::Bytes;

    // Offline experiments the logger holds when it starts.
    static constexpr size_t kStoredExperiments = 2;
    // Intervals below this go out as block-data frames.
    static constexpr int64_t kBlockIntervalNs = 10'000'000;
    // Samples per channel in one block-data frame.
    static constexpr int kBlockSamples = 10;

    explicit MainFamilyLogger(LoggerSetup setup);

    // Takes bytes from the computer; returns the answers to send.
    Bytes receive(std::span<const uint8_t> bytes, int64_t nowNs);
    // Called with every command frame received (without its sum byte).
    void setCommandObserver(std::function<void(std::span<const uint8_t>)> observer)
    {
        m_commands.setObserver(std::move(observer));
    }
    // The readings and gate edges that are due by nowNs while streaming.
    Bytes framesDue(int64_t nowNs);
    // When the next reading or edge frame falls due; nullopt when not
    // streaming or when nothing more will come.
    std::optional<int64_t> nextDueNs() const;

    bool streaming() const { return m_streaming; }
    // Samples of the running stream sent so far.
    int64_t samplesSent() const { return m_nextSample; }
    int64_t intervalNs() const { return m_intervalNs; }
    double intervalSeconds() const { return double(m_intervalNs) / 1e9; }
    const std::vector<StoredExperiment>& experiments() const { return m_experiments; }
    // The frames the read-out of stored experiment `number` (from 0) sends,
    // one element per frame; none for a number beyond the list. `records`,
    // when given, stands for the experiment's own count: a read-out longer
    // than its header can count (the header keeps the experiment's count).
    std::vector<Bytes> experimentFrames(size_t number, std::optional<int64_t> records = std::nullopt) const;
    const std::vector<SimulatedChannel>& channels() const { return m_setup.channels; }
    // Payload bytes of a two-point calibration frame 0xA6.
    static constexpr size_t kTwoPointPayload = 61;

    // The rate code of an interval in milliseconds; nullopt outside the
    // logger's table.
    static std::optional<int> rateCode(double intervalMs);

    // The identity the logger reports.
    static constexpr const char* kSerialNumber = "25031401";
    static constexpr std::array<uint8_t, 4> kFirmware = {0x25, 0x03, 0x14, 0x01};
    static const std::vector<uint8_t>& cpuIdBytes();

private:
    void handle(uint8_t command, std::span<const uint8_t> payload, int64_t nowNs, Bytes& out);
    SimulatedChannel* channelNumbered(int channel);
    // 0xA7: the channel takes the raw offset sent.
    void calibrateSinglePoint(std::span<const uint8_t> payload, Bytes& out);
    // 0xA6: the sent calibration line replaces the channel's.
    void calibrateTwoPoints(std::span<const uint8_t> payload, Bytes& out);
    std::array<mainFamilyFrames::ChannelReading, 8> readingsAt(int64_t sampleIndex) const;
    uint32_t counterOf(int64_t sampleIndex) const;
    int64_t samplesPerFrame() const;
    bool hasReadings() const;
    std::optional<int64_t> nextSampleDueNs() const;
    // The next edge of channel i of the setup, and when it falls due.
    std::optional<GateEdge> nextEdge(size_t i) const;
    std::optional<int64_t> edgeDueNs(size_t i) const;
    // The next frame to send: when it falls due, and the setup index of the
    // gate whose edge it carries (none: the readings).
    struct DueFrame {
        int64_t ns;
        std::optional<size_t> gate;
    };
    std::optional<DueFrame> nextFrame() const;
    Bytes sampleFrame();
    Bytes edgeFrame(size_t i);

    LoggerSetup m_setup;
    std::vector<StoredExperiment> m_experiments;
    dataLoggerProtocolBase m_rates;
    CommandStream m_commands;
    int64_t m_intervalNs = 0;
    bool m_streaming = false;
    int64_t m_startNs = 0;
    int64_t m_nextSample = 0; // index of the next sample to send
    std::vector<int64_t> m_nextEdges; // per channel of the setup: number of its next edge
    int64_t m_singlePoints = 0;
};
