/*
 * Plays the part of a data logger: it acts on command frames and returns the answer bytes, and
 * while a stream runs it produces the frames due at a given time. Input goes from receive through
 * handle, which appends the answers to one buffer. Stream output goes from framesDue through
 * nextFrame, which picks the earliest reading or gate edge, to sampleFrame or edgeFrame, which
 * build the frame and move their position on. Both paths share these positions, the start time and
 * the interval, so framesDue returns nothing until a start command has been received.
 */
#include "MainFamilyLogger.h"

#include "dataLoggerShortFrameCodings.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace mainFamilyFrames;

const dataLoggerProtocolBase& rateTable()
{
    static const dataLoggerProtocolBase table;
    return table;
}

// The period of a rate code in nanoseconds; nullopt for a code not in the table.
std::optional<int64_t> periodOfCode(int code)
{
    // The table maps periods to codes, so the way back is a search by value; the first period with
    // the code wins.
    for (const auto& [period, c] : rateTable().collectionIntervalMap)
        if (c == code)
            return period;
    return std::nullopt;
}

void append(Bytes& out, const Bytes& frame)
{
    out.insert(out.end(), frame.begin(), frame.end());
}

// A stalled caller gets at most this many reading frames at once; the stream
// then continues from where it stands.
constexpr int kMaxFramesPerCall = 10000;

} // namespace

MainFamilyLogger::MainFamilyLogger(LoggerSetup setup)
    : m_setup(std::move(setup)),
      m_experiments{{1000, "EXP-0001", {2025, 3, 14, 9, 30, 0}, 20}, {100, "EXP-0002", {2025, 3, 15, 10, 5, 30}, 50}}
{
    // Reads m_setup because the parameter has been moved from by now. 100 ms becomes 100,000,000
    // ns.
    m_intervalNs = int64_t(std::llround(m_setup.intervalMs * 1e6));
}

std::optional<int> MainFamilyLogger::rateCode(double intervalMs)
{
    return rateTable().rateCodeForInterval(intervalMs);
}

const std::vector<uint8_t>& MainFamilyLogger::cpuIdBytes()
{
    static const std::vector<uint8_t> id = {0x33, 0x06, 0x4E, 0x20, 0x51, 0x38, 0x37, 0x31, 0x1C, 0x00, 0x2A, 0x5F};
    return id;
}

MainFamilyLogger::Bytes MainFamilyLogger::receive(std::span<const uint8_t> bytes, int64_t nowNs)
{
    Bytes out;
    // The payload starts after the command and length bytes. When one call completes several
    // commands, their answers follow each other in the same buffer.
    m_commands.take(bytes, [&](std::span<const uint8_t> frame) { handle(frame[0], frame.subspan(2), nowNs, out); });
    return out;
}

void MainFamilyLogger::handle(uint8_t command, std::span<const uint8_t> payload, int64_t nowNs, Bytes& out)
{
    switch (command) {
    case 0xED: // identity: the family report
        append(out, familyReport(m_setup.model));
        break;
    case 0xA5: // sensor information
        for (const SimulatedChannel& c : m_setup.channels)
            append(out, sensorInformation(uint8_t(c.channel), c.description()));
        break;
    case 0xA6:
        calibrateTwoPoints(payload, out);
        break;
    case 0xA7:
        calibrateSinglePoint(payload, out);
        break;
    case 0xA8: { // sampling interval by rate code
        const auto period = payload.empty() ? std::nullopt : periodOfCode(payload[0]);
        // An unknown code or a running stream leaves the interval as it is and gets no answer. Due
        // times are computed from the start with the current interval, so a change in mid-stream
        // would shift the samples still to come.
        if (!period || m_streaming)
            break;
        m_intervalNs = *period;
        append(out, status(0xB8));
        break;
    }
    case 0xA2: // start continuous collection
        m_streaming = true;
        // A start during a running stream begins again from sample 0 and edge 0, with nowNs as the
        // new time zero.
        m_startNs = nowNs;
        m_nextSample = 0;
        // One entry per channel of the setup, gate or not, so that the same index serves both
        // lists.
        m_nextEdges.assign(m_setup.channels.size(), 0);
        break;
    case 0xA3: // one reading
        if (!m_streaming) {
            // Single readings walk along the waveform one sample per request, with a position of
            // their own that a stop sets back to 0. Gate slots stay empty here.
            append(out, channelData(readingsAt(m_singlePoints), counterOf(m_singlePoints)));
            ++m_singlePoints;
        }
        break;
    case 0xA4: // stop
        m_streaming = false;
        m_singlePoints = 0;
        append(out, status(0xB4));
        break;
    case 0x27: // relay normally open
    case 0x28: // relay normally closed
        break;   // switched without an answer
    case 0xAA:
        append(out, serialNumber(kSerialNumber));
        break;
    case 0xAC:
        append(out, firmwareVersion(kFirmware));
        break;
    case 0xAF:
        append(out, cpuId(cpuIdBytes()));
        break;
    case 0xC2: // list of offline experiments
        append(out, offlineCount(uint16_t(m_experiments.size())));
        break;
    case 0xC3: // read one offline experiment
        if (!payload.empty() && !m_setup.withholdReadOut)
            for (const Bytes& frame : experimentFrames(payload[0]))
                append(out, frame);
        break;
    case 0xCE: // delete one offline experiment: the later ones move up
        // A number beyond the list deletes nothing and gets no answer.
        if (!payload.empty() && payload[0] < m_experiments.size()) {
            m_experiments.erase(m_experiments.begin() + payload[0]);
            append(out, status(0xDE));
        }
        break;
    default:
        break;
    }
}

SimulatedChannel* MainFamilyLogger::channelNumbered(int channel)
{
    // Gates are passed over, so a calibration sent to a photogate channel is ignored like one for
    // an unknown channel. The pointer leads into m_setup, and changes made through it last.
    for (SimulatedChannel& c : m_setup.channels)
        if (c.channel == channel && !c.isGate())
            return &c;
    return nullptr;
}

void MainFamilyLogger::calibrateSinglePoint(std::span<const uint8_t> payload, Bytes& out)
{
    // [channel][the new raw offset: 15 bits, bit 15 = negative]
    if (payload.size() < 3)
        return;
    SimulatedChannel* c = channelNumbered(payload[0]);
    if (!c)
        return;
    // Starts from the description in force, so an earlier two-point calibration keeps its other
    // values and only the offset changes.
    SensorProfile calibrated = c->description();
    calibrated.offset = dataLoggerShortFrame::negativeFlag16(dataLoggerShortFrame::le16(&payload[1]));
    c->calibrated = calibrated;
    if (m_setup.acknowledgeCalibrations)
        append(out, status(0xB7));
}

void MainFamilyLogger::calibrateTwoPoints(std::span<const uint8_t> payload, Bytes& out)
{
    // [channel][sensor][decimals][offset 16][low AD 16][high AD 16]
    // [low value][high value][minimum][maximum: 24 bits each, bit 23 = not negative]
    // [name 30][unit 10]; 16-bit numbers in two's complement, the AD points
    // of the sensors with unsigned points unsigned.
    using namespace dataLoggerShortFrame;
    if (payload.size() < kTwoPointPayload)
        return;
    SimulatedChannel* c = channelNumbered(payload[0]);
    // Compared with the sensor the channel was set up with; a line meant for another sensor is
    // dropped without an answer.
    if (!c || payload[1] != c->sensor.sensorID)
        return;
    SensorProfile calibrated = c->description();
    const bool unsignedPoints = hasUnsignedPoints(calibrated.sensorID);
    // The same two bytes read differently by sensor: 0xFFFE is 65534 as an unsigned point and -2
    // as a signed one.
    auto point = [&](size_t i) { return unsignedPoints ? int32_t(le16(&payload[i])) : int32_t(int16_t(le16(&payload[i]))); };
    calibrated.decimal = payload[2];
    calibrated.offset = int16_t(le16(&payload[3]));
    calibrated.lowAD = point(5);
    calibrated.highAD = point(7);
    calibrated.lowValue = positiveFlag24(&payload[9]);
    calibrated.highValue = positiveFlag24(&payload[12]);
    calibrated.minValue = positiveFlag24(&payload[15]);
    calibrated.maxValue = positiveFlag24(&payload[18]);
    // The name and unit, from payload byte 21 on, are not taken over; the description keeps the
    // ones it had.
    c->calibrated = calibrated;
    if (m_setup.acknowledgeCalibrations)
        append(out, status(0xB6));
}

std::vector<MainFamilyLogger::Bytes> MainFamilyLogger::experimentFrames(size_t number,
                                                                      std::optional<int64_t> records) const
{
    std::vector<Bytes> frames;
    if (number >= m_experiments.size())
        return frames;
    const StoredExperiment& e = m_experiments[number];
    // An interval without a rate code is sent as code 0. The count is the experiment's own even
    // when `records` asks for more frames.
    frames.push_back(offlineHeader(uint8_t(rateCode(e.intervalMs).value_or(0)), e.text8, e.date, e.records));
    for (const SimulatedChannel& c : m_setup.channels)
        frames.push_back(sensorInformation(uint8_t(c.channel), c.description()));
    for (int64_t i = 0, n = records.value_or(e.records); i < n; ++i) {
        // A record has four fixed places, so gates and channels without a reading leave a 0 in
        // theirs.
        std::array<uint16_t, 4> raws{};
        for (const SimulatedChannel& c : m_setup.channels)
            if (c.channel >= 1 && c.channel <= 4 && !c.isGate())
                raws[size_t(c.channel - 1)] = c.sensor.rawFor(c.waveform.valueAt(i, e.intervalMs / 1000.0));
        frames.push_back(offlineRecord(raws));
    }
    frames.push_back(offlineEnd());
    return frames;
}

std::array<ChannelReading, 8> MainFamilyLogger::readingsAt(int64_t sampleIndex) const
{
    std::array<ChannelReading, 8> slots{};
    for (const SimulatedChannel& c : m_setup.channels) {
        if (c.isGate())
            continue;
        // Channel numbers must lie between 1 and 8, as the slot is indexed without a check.
        ChannelReading& slot = slots[size_t(c.channel - 1)];
        slot.type = uint8_t(c.sensor.sensorID);
        if (reportsSteps(c.sensor)) {
            // The change of the rounded total since the sample before (none
            // before the first), so the steps add up to the total exactly.
            const auto hundredths = [&](int64_t i) {
                return std::llround(c.waveform.valueAt(i, intervalSeconds()) * 100);
            };
            // Totals of 0.004, 0.008 and 0.012 round to 0, 1 and 1 hundredths, giving steps of 1
            // and 0. Rounding each difference of 0.4 by itself would give 0 every time and lose
            // the movement.
            const auto words = stepWords(hundredths(sampleIndex) - hundredths(std::max<int64_t>(sampleIndex - 1, 0)));
            slot.raw = words[0];
            slot.raw2 = words[1];
        } else {
            slot.raw = c.sensor.rawFor(c.waveform.valueAt(sampleIndex, intervalSeconds()));
        }
    }
    return slots;
}

uint32_t MainFamilyLogger::counterOf(int64_t sampleIndex) const
{
    // Model 41 numbers its samples from 0, the others from 1.
    return uint32_t(m_setup.model == 41 ? sampleIndex : sampleIndex + 1);
}

int64_t MainFamilyLogger::samplesPerFrame() const
{
    // An interval of 5 ms is sent in blocks of ten samples; 10 ms exactly still goes out one
    // sample per frame.
    return m_intervalNs < kBlockIntervalNs ? kBlockSamples : 1;
}

bool MainFamilyLogger::hasReadings() const
{
    return std::any_of(m_setup.channels.begin(), m_setup.channels.end(),
                       [](const SimulatedChannel& c) { return !c.isGate(); });
}

std::optional<int64_t> MainFamilyLogger::nextSampleDueNs() const
{
    if (!m_streaming || !hasReadings())
        return std::nullopt;
    // A frame is due when its last sample is: at 5 ms the first block falls due 45 ms after the
    // start and the second at 95 ms. Counting from the start, not from the previous frame, keeps
    // rounding from adding up.
    return m_startNs + (m_nextSample + samplesPerFrame() - 1) * m_intervalNs / m_setup.speed;
}

std::optional<GateEdge> MainFamilyLogger::nextEdge(size_t i) const
{
    const SimulatedChannel& c = m_setup.channels[i];
    // m_nextEdges is empty until the first start command, hence the check of the index.
    if (!m_streaming || !c.isGate() || i >= m_nextEdges.size())
        return std::nullopt;
    return c.gate->edge(m_nextEdges[i]);
}

std::optional<int64_t> MainFamilyLogger::edgeDueNs(size_t i) const
{
    const auto edge = nextEdge(i);
    if (!edge)
        return std::nullopt;
    // Edge times are in µs and the clock in ns: an edge at 1500 µs is due after 1,500,000 ns, or
    // 750,000 ns at speed 2.
    return m_startNs + edge->timeUs * 1000 / m_setup.speed;
}

std::optional<MainFamilyLogger::DueFrame> MainFamilyLogger::nextFrame() const
{
    // The readings first, then the gates in channel order.
    std::optional<DueFrame> next;
    if (const auto sample = nextSampleDueNs())
        next = DueFrame{*sample, std::nullopt};
    for (size_t i = 0; i < m_setup.channels.size(); ++i) {
        // The strict comparison settles ties: a reading goes before an edge due at the same time,
        // and of two gates the one earlier in the setup goes first.
        const auto edge = edgeDueNs(i);
        if (edge && (!next || *edge < next->ns))
            next = DueFrame{*edge, i};
    }
    return next;
}

std::optional<int64_t> MainFamilyLogger::nextDueNs() const
{
    const auto next = nextFrame();
    return next ? std::optional<int64_t>(next->ns) : std::nullopt;
}

MainFamilyLogger::Bytes MainFamilyLogger::sampleFrame()
{
    const int64_t perFrame = samplesPerFrame();
    Bytes frame;
    if (perFrame == 1) {
        frame = channelData(readingsAt(m_nextSample), counterOf(m_nextSample));
    } else {
        std::vector<ChannelBlock> blocks;
        for (const SimulatedChannel& c : m_setup.channels) {
            if (c.isGate())
                continue;
            ChannelBlock block{uint8_t(c.channel), {}};
            for (int64_t i = m_nextSample; i < m_nextSample + perFrame; ++i)
                block.raws.push_back(c.sensor.rawFor(c.waveform.valueAt(i, intervalSeconds())));
            blocks.push_back(std::move(block));
        }
        // Blocks are numbered from 1 for every model: sample 0 gives packet 1, sample 10 packet 2.
        frame = channelBlocks(blocks, uint32_t(m_nextSample / perFrame + 1));
    }
    // Moves on even when channelBlocks returned an empty frame, so the stream cannot stall on it.
    m_nextSample += perFrame;
    return frame;
}

MainFamilyLogger::Bytes MainFamilyLogger::edgeFrame(size_t i)
{
    // Needs an edge to be left; framesDue passes only an index that nextFrame has just found one
    // for.
    const GateEdge edge = *nextEdge(i);
    std::array<ChannelReading, 8> slots{};
    slots[size_t(m_setup.channels[i].channel - 1)] = ChannelReading::gateEdge(edge.blocked, uint32_t(edge.timeUs));
    // Each gate counts its own edges, apart from the sample counter. The increment makes the
    // following edge the next one due.
    return channelData(slots, counterOf(m_nextEdges[i]++));
}

MainFamilyLogger::Bytes MainFamilyLogger::framesDue(int64_t nowNs)
{
    Bytes out;
    // Choosing anew after each frame merges readings and edges in time order. At the limit nothing
    // is lost: the positions stay put, and the next call goes on with the overdue frames.
    for (int n = 0; n < kMaxFramesPerCall; ++n) {
        const auto next = nextFrame();
        if (!next || next->ns > nowNs)
            break;
        append(out, next->gate ? edgeFrame(*next->gate) : sampleFrame());
    }
    return out;
}
