// make_fuzz_corpus <folder>: writes the seed inputs of the fuzz targets that
// take logger frames, one folder per target: the simulated logger's real
// frames and byte streams, and frames of the layouts the codec tests check,
// built with the codecs' own frame helpers where there are some. Each file
// is laid out as its target reads it. scripts/make-fuzz-corpus.sh runs it and
// adds the seeds of the file readers.

#include "Checksums.h"
#include "MainFamilyLogger.h"
#include "SimulatedLineCamera.h"
#include "SimulatorOptions.h"
#include "UpgradePacket.h"
#include "dataLoggerMexicoProtocolAnalysis.h"
#include "dataLoggerProtocolBase.h"
#include "dataLoggerShortFrameCodings.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;
// Simulated time is counted in nanoseconds, so 45 * kMs, 45,000,000, is 45 ms after the logger's
// start.
constexpr int64_t kMs = 1'000'000;

// Writes each seed to <root>/<target>/<name>, creating the folder when needed. Names must be
// unique within a target: a second seed of the same name replaces the first file, yet is counted
// again.
class Corpus
{
public:
    explicit Corpus(fs::path root) : m_root(std::move(root)) {}

    void add(const std::string &target, const std::string &name, const Bytes &input)
    {
        const fs::path folder = m_root / target;
        fs::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement. Binary mode keeps bytes such as 0x0A from being translated on platforms that
        // do so.
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char *>(input.data()),
                                                             std::streamsize(input.size()));
        ++m_files;
    }
    int files() const { return m_files; }

private:
    fs::path m_root;
    int m_files = 0;
};

// Appends the parts in order. An inner brace list is a part of its own, so {{1, 2}, frame} puts
// the two bytes 1 and 2 before the frame.
Bytes joined(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The parser harness's input: a byte that picks the model (and, with bit 7,
// an offline read-out asked for), then the frame.
Bytes harnessInput(uint8_t modelIndex, bool readOut, const Bytes &frame)
{
    // Index 2 with a read-out gives 0x82, without one 0x02. The index must stay below 128, or it
    // would set the read-out bit itself.
    return joined({{uint8_t(modelIndex | (readOut ? 0x80 : 0))}, frame});
}

// A main-family frame: command, L, payload, sum.
Bytes sumFrame(uint8_t command, const Bytes &payload)
{
    // L counts itself, the payload and the sum, but not the command, so the frame is L + 1 bytes
    // long: an empty payload gives L = 2 and three bytes. L is one byte, so the payload may have
    // at most 253.
    Bytes f{command, uint8_t(payload.size() + 2)};
    f.insert(f.end(), payload.begin(), payload.end());
    return dataLoggerShortFrame::withFrameSum(f);
}

// A frame whose byte 1 is the whole length (models 17 to 19 and 49).
Bytes wholeLengthFrame(uint8_t command, const Bytes &payload)
{
    // The same sum as in sumFrame, but with no checksum behind the payload the result is the full
    // size: 21 payload bytes give 23, and the frame has 23 bytes.
    Bytes f{command, uint8_t(payload.size() + 2)};
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

// Least significant byte first: le32(3) is 03 00 00 00. The sample frames end their payload with
// it, as the packet number.
Bytes le32(uint32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

// What the simulated logger sends: identity answers, sensor descriptions,
// readings of both stream forms, the offline list and one read-out.
struct LoggerFrames {
    // Each member is a byte stream that may hold several frames back to back; framesOf cuts them
    // apart again.
    Bytes identity;
    Bytes descriptions;
    Bytes channelData;
    Bytes blockData;
    Bytes offlineList;
    Bytes readOut;
};

// Plays the host against one simulated logger, with commands built by the real codec. The logger
// keeps its state from call to call, so the order of the commands matters, and the times given to
// it only go forward: 0, 45, 50, 62, 70 ms.
LoggerFrames simulatedLogger()
{
    auto *codec = dataLoggerMexicoProtocolAnalysis::getInstance();
    // makeCmdData gets the address of an argument whose type depends on the code: a byte vector
    // for the one-byte commands here, a double for 0xA801 in the next lambda. Passing the wrong
    // one would not be noticed here.
    auto command = [codec](int code, std::vector<uint8_t> payload = {}) { return codec->makeCmdData(code, &payload); };
    auto interval = [codec](double ms) { return codec->makeCmdData(0xA801, &ms); };
    LoggerSetup setup;
    setup.channels = makeChannels({30, 7, 10}, {WaveShape::Sine, WaveShape::Ramp, WaveShape::Noise}, 3);
    MainFamilyLogger logger(setup);

    LoggerFrames frames;
    for (int code : {0xED, 0xAA, 0xAC, 0xAF}) {
        const Bytes answer = logger.receive(command(code), 0);
        frames.identity.insert(frames.identity.end(), answer.begin(), answer.end());
    }
    frames.descriptions = logger.receive(command(0xA5), 0);
    // The interval is set before 0xA2 and decides the form of the stream. At 10 ms, the 45 ms
    // until framesDue leave room for four intervals.
    logger.receive(interval(10), 0);
    logger.receive(command(0xA2), 0);
    frames.channelData = logger.framesDue(45 * kMs);
    logger.receive(command(0xA4), 45 * kMs);
    // The second run comes after 0xA4 has ended the first. At 1 ms, the span from 50 to 62 ms
    // covers twelve intervals and yields the block form.
    logger.receive(interval(1), 50 * kMs);
    logger.receive(command(0xA2), 50 * kMs);
    frames.blockData = logger.framesDue(62 * kMs);
    logger.receive(command(0xA4), 62 * kMs);
    frames.offlineList = logger.receive(command(0xC2), 70 * kMs);
    frames.readOut = logger.receive(command(0xC3, {1, 0}), 70 * kMs);
    return frames;
}

// The stream cut into its L + 1 byte frames.
std::vector<Bytes> framesOf(const Bytes &stream)
{
    std::vector<Bytes> out;
    // The condition makes sure the length byte exists, so a lone last byte is dropped. The stream
    // must consist of whole frames, since the size is not checked against the end. Even L = 0
    // moves on by one byte, so the loop ends.
    for (size_t pos = 0; pos + 1 < stream.size();) {
        const size_t size = size_t(stream[pos + 1]) + 1;
        out.emplace_back(stream.begin() + std::ptrdiff_t(pos), stream.begin() + std::ptrdiff_t(pos + size));
        pos += size;
    }
    return out;
}

// Frames of the simulated logger, each once per command byte seen.
std::map<std::string, Bytes> distinctFrames(const LoggerFrames &logger)
{
    // The key is the command and the third byte: a frame D3 20 FA becomes "D3-FA". It later serves
    // as part of the file name.
    std::map<std::string, Bytes> out;
    for (const Bytes *stream : {&logger.identity, &logger.descriptions, &logger.channelData, &logger.blockData,
                                &logger.offlineList, &logger.readOut})
        for (const Bytes &frame : framesOf(*stream)) {
            char name[32];
            std::snprintf(name, sizeof name, "%02X-%02X", frame[0], frame.size() > 2 ? frame[2] : 0);
            // emplace keeps the entry already there, so the first frame of a key wins and later
            // ones are ignored.
            out.emplace(name, frame);
        }
    return out;
}

void mainFamilySeeds(Corpus &corpus, const LoggerFrames &logger)
{
    for (const auto &[name, frame] : distinctFrames(logger)) {
        // The frames with command 0xD3 are offline data, so their seeds also set the read-out bit.
        const bool offline = frame[0] == 0xD3;
        // models {0, 9, 41}: index 2 is model 41; models {1, 5, 13}: index 0.
        corpus.add("fuzz_MexicoParserFuzz", "loggersim-" + name, harnessInput(2, offline, frame));
        corpus.add("fuzz_Model1ParserFuzz", "loggersim-" + name, harnessInput(0, offline, frame));
    }
    // Layouts of the codec tests: high-speed data, channel values, triple
    // values, multi-range and 24-bit sensor descriptions, the hardware test
    // answer of models 1-6, the 8-channel offline record with its number.
    Bytes highSpeed(62, 0);
    // The bytes in the middle are the index times 7, cut to a byte: byte 2 is 14 and byte 37 is
    // 259 - 256 = 3. With 62 payload bytes, L is 64 and the frame has 65 bytes.
    highSpeed[0] = 1;
    highSpeed[1] = 2;
    for (size_t i = 2; i < 56; ++i)
        highSpeed[i] = uint8_t(i * 7);
    highSpeed[56] = 1;
    corpus.add("fuzz_MexicoParserFuzz", "high-speed", harnessInput(2, false, sumFrame(0x52, highSpeed)));
    Bytes values(30, 0);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = uint8_t(i);
    corpus.add("fuzz_MexicoParserFuzz", "channel-values-10", harnessInput(2, false, sumFrame(0xB3, values)));
    // The round brackets matter: Bytes(54, 3) is 54 bytes of value 3, while braces would make a
    // payload of just two bytes.
    corpus.add("fuzz_MexicoParserFuzz", "triple-values", harnessInput(2, false, sumFrame(0xF6, Bytes(54, 3))));
    corpus.add("fuzz_Model1ParserFuzz", "triple-values", harnessInput(0, false, sumFrame(0xF6, Bytes(54, 3))));
    Bytes multiRange{1, 0x10, 0x21};
    // resize fills only the new places: the three bytes above stay, and 57 fives bring the payload
    // to 60.
    multiRange.resize(2 + 2 * 29, 5);
    corpus.add("fuzz_MexicoParserFuzz", "multi-range", harnessInput(2, false, sumFrame(0xD6, multiRange)));
    corpus.add("fuzz_MexicoParserFuzz", "sensor-24", harnessInput(2, false, sumFrame(0xD9, Bytes(40, 0x11))));
    // Given complete, without sumFrame: L = 3 fits its four bytes. Byte 2 is 0x29, that is 41, the
    // model index 2 stands for.
    corpus.add("fuzz_MexicoParserFuzz", "family-report",
               harnessInput(2, false, {0xFD, 0x03, 0x29, 0x00}));
    corpus.add("fuzz_Model1ParserFuzz", "hardware-test", harnessInput(0, false, {0x11, 0x05, 0xAA, 0xBB, 0xCC}));
    Bytes record(60, 0);
    record[0] = 0xD3;
    // By the L + 1 rule of framesOf, 57 makes a frame of 58 bytes, so the 0x05 at index 57 is its
    // last one. The buffer has 60 bytes, and two zeros follow.
    record[1] = 57;
    record[2] = 0xFB;
    record[46] = 0x2A;
    record[57] = 0x05;
    corpus.add("fuzz_Model1ParserFuzz", "offline-record-numbered", harnessInput(0, true, record));
}

void model49Seeds(Corpus &corpus)
{
    // The size before each run of data must match it: 4 stands before 01 00 02 00, and 5 before 11
    // E8 03 00 00. With the packet number the payload has 20 bytes, so byte 1 of the frame becomes
    // 22.
    Bytes blocks = {2, 7, 9, 0x30, 4, 0x01, 0x00, 0x02, 0x00, 0x96, 5, 0x11, 0xE8, 0x03, 0x00, 0x00};
    blocks = joined({blocks, le32(3)});
    corpus.add("fuzz_Model49ParserFuzz", "channel-blocks", harnessInput(0, false, wholeLengthFrame(0xB2, blocks)));
    const Bytes parameter = {0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 1, 2, 3, 4, 5, 6, 7, 8,
                             0x12, 0x34, 0x56, 0x78, 87, 100, 3, 4};
    corpus.add("fuzz_Model49ParserFuzz", "device-parameter",
               harnessInput(0, false, wholeLengthFrame(0xBD, parameter)));
    corpus.add("fuzz_Model49ParserFuzz", "sensor-information",
               harnessInput(0, false, wholeLengthFrame(0xB5, Bytes(21, 1))));
}

void cartSeeds(Corpus &corpus)
{
    const Bytes samples = joined({{0x05, 2, 0x01, 0x00, 0xFF, 0xFF, 0x30, 0x03, 0x00, 0x04, 0x00}, le32(3)});
    corpus.add("fuzz_VuvedCarParserFuzz", "samples", harnessInput(0, false, sumFrame(0xB2, samples)));
    const Bytes description = {2, 0x30, 0, 0x05, 0x80, 0, 0, 0x10, 0, 0, 0, 0x80, 0x10, 0x27, 0x80,
                               0x10, 0x27, 0x00, 0x10, 0x27, 0x80};
    corpus.add("fuzz_VuvedCarParserFuzz", "sensor-description", harnessInput(0, false, sumFrame(0xB5, description)));
    // The same frame as above; only the first byte of the input differs, 0x80 instead of 0x00, so
    // the parser meets the description while a read-out is asked for.
    corpus.add("fuzz_VuvedCarParserFuzz", "sensor-description-offline",
               harnessInput(0, true, sumFrame(0xB5, description)));
    corpus.add("fuzz_VuvedCarParserFuzz", "calibration-items",
               harnessInput(0, false,
                            sumFrame(0xC8, {2, 1, 2, 0x10, 0x00, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0x11, 0x00, 2, 0xFF, 0xFF})));
    // The leading 2 is the length of the name "Tr". model17Seeds sends the same 17 payload bytes
    // as its attachment, there in a whole-length frame without a sum.
    corpus.add("fuzz_VuvedCarParserFuzz", "trailer",
               harnessInput(0, false, sumFrame(0x9D, {2, 'T', 'r', 7, 1, 2, 3, 4, 5, 6, 7, 8, 1, 3, 0x34, 0x12, 1})));
    corpus.add("fuzz_VuvedCarParserFuzz", "name", harnessInput(0, false, sumFrame(0xDD, {'C', 'a', 'r', 0, 0})));
}

// A Model17 sensor-data frame: command, L, channels, blocks, packet, sum.
Bytes model17Samples(uint8_t command, uint8_t channel, int sensorId, bool twoByteId, const Bytes &data)
{
    // One block: channel, sensor id, size of the data, data. A two-byte id goes low byte first, so
    // 700, 0x02BC, becomes BC 02. With a one-byte id only the low byte is written, so the id must
    // be below 256.
    Bytes payload{1, channel, uint8_t(sensorId)};
    if (twoByteId)
        payload.push_back(uint8_t(sensorId >> 8));
    payload.push_back(uint8_t(data.size()));
    payload.insert(payload.end(), data.begin(), data.end());
    payload = joined({payload, le32(3)});
    Bytes f{command, uint8_t(payload.size() + 2)};
    f.insert(f.end(), payload.begin(), payload.end());
    return dataLoggerShortFrame::withFrameSum(f);
}

void model17Seeds(Corpus &corpus)
{
    // The first four rows share the command 0xB2 and differ in sensor id and data layout. In
    // "signed-24" the bytes 01 00 80, low byte first, are 0x800001, negative as a 24-bit number.
    const struct {
        const char *name;
        uint8_t command;
        int sensorId;
        bool readOut;
        Bytes data;
    } frames[] = {
        {"words", 0xB2, 50, false, {0x10, 0x00, 0x20, 0x00}},
        {"word-pairs", 0xB2, 28, false, {0x01, 0x00, 0x02, 0x00, 0xFF, 0xFF, 0x04, 0x00}},
        {"signed-24", 0xB2, 174, false, {0x01, 0x00, 0x80}},
        {"gate-events", 0xB2, 150, false, {0x21, 0x10, 0x00, 0x00, 0x00}},
        {"wide-ids", 0xE3, 700, false, {0xE8, 0x03}},
        {"offline", 0xD3, 50, true, {0x10, 0x00}},
        {"offline-wide", 0x8A, 700, true, {0x10, 0x00}},
    };
    // Only 0xE3 and 0x8A carry two-byte ids. These are the rows with sensor 700, which one byte
    // would cut to 0xBC, 188. A new row with another wide command has to be added to this test.
    for (const auto &f : frames)
        corpus.add("fuzz_Model17ParserFuzz", f.name,
                   harnessInput(0, f.readOut, model17Samples(f.command, 2, f.sensorId, f.command == 0xE3 || f.command == 0x8A, f.data)));
    // Written out by hand as a whole-length frame without a sum: byte 1 is 8, the number of bytes
    // listed. "offline-end" follows the same rule with 4.
    corpus.add("fuzz_Model17ParserFuzz", "offline-count", harnessInput(0, true, {0xA0, 0x08, 0xC3, 1, 0x10, 0, 0, 0}));
    corpus.add("fuzz_Model17ParserFuzz", "offline-end", harnessInput(0, true, {0xA0, 0x04, 0xC3, 0}));
    corpus.add("fuzz_Model17ParserFuzz", "attachment",
               harnessInput(0, false, wholeLengthFrame(0x9D, {2, 'T', 'r', 7, 1, 2, 3, 4, 5, 6, 7, 8, 1, 3, 0x34, 0x12, 1})));
}

// The slices in model67Seeds rely on the layout this builds: four bytes, the command at index 4,
// the payload from index 5, and four closing bytes.
Bytes longFrame(uint8_t command, const Bytes &payload)
{
    return dataLoggerCodec::buildLongFrame(command, payload);
}

// Model67 layouts of its codec tests.
std::map<std::string, Bytes> model67Frames()
{
    // BC 02 is sensor 700, low byte first, the id the sample frames below use as well. The seven
    // values that follow are appended as valueToBytes encodes them.
    Bytes description{0x11, 0x01, 0xBC, 0x02, 0x01};
    for (const int32_t v : {0, 0, 4000, 0, 200, -200, 200}) {
        const Bytes b = dataLoggerCodec::valueToBytes(v, 0);
        description.insert(description.end(), b.begin(), b.end());
    }
    // The 4 after the sensor id is the size of the data, E8 03 and D0 07, or 1000 and 2000. The
    // last four bytes are the packet number 3.
    const Bytes samples{0, 0, 0, 0, 1, 1, 0xBC, 0x02, 4, 0xE8, 0x03, 0xD0, 0x07, 3, 0, 0, 0};
    // Here the size is 10, two events of five bytes each, and the packet number behind them is 1.
    const Bytes gateEvents{0, 0, 0, 0, 1, 1, 0x95, 0x02, 10, 0x21, 1, 0, 0, 0, 0x20, 2, 0, 0, 0, 1, 0, 0, 0};
    Bytes info{1, 2, 3, 0xAA, 0xBB, 0xCC};
    info.insert(info.end(), 12, 0x0F);
    info.insert(info.end(), {80, 55, 2, 7, 0, 0x40, 0x42, 0x0F, 1, 0xE8, 0x03, 0x00});
    // The keys are more than file names. model67Seeds sets the read-out bit for those that begin
    // with "offline" and picks "samples", "gate-events", "offline-samples" and "upgrade-status" by
    // name, so renaming one changes the seeds. The offline frames share the command 0x2F and are
    // told apart by their first payload byte, 0 to 3.
    return {
        {"sensor-information", longFrame(0x20, description)},
        {"samples", longFrame(0x1D, samples)},
        {"gate-events", longFrame(0x1D, gateEvents)},
        {"single-samples", longFrame(0x1E, {1, 1, 0xBC, 0x02, 2, 0xE8, 0x03})},
        {"device-information", longFrame(0x10, info)},
        {"firmware-versions",
         longFrame(0x11, {0x24, 0x01, 0x15, 0x01, 2, 0x24, 0x03, 0x01, 0x00, 1})},
        {"stopped", longFrame(0x1F, {1})},
        {"experiment", longFrame(0x2E, {1, 24, 5, 6, 7, 8, 9, 1, 2, 3, 1, 0x10, 0, 0, 0, 0})},
        {"name", longFrame(0x47, {'L', 'a', 'b'})},
        {"upgrade-status", longFrame(0x80, {1})},
        {"offline-count", longFrame(0x2F, {0, 0x10, 0x27, 0, 0})},
        {"offline-sensor", longFrame(0x2F, joined({{1}, description}))},
        {"offline-samples", longFrame(0x2F, joined({{2}, samples}))},
        {"offline-end", longFrame(0x2F, {3})},
    };
}

// Writes each frame twice for each long-frame target: whole, and as bare command and payload from
// which the target builds a frame itself. With 14 frames, 7 targets and 2 forms that makes 196
// files, before the seeds for the other targets.
void model67Seeds(Corpus &corpus)
{
    // The long-frame families answer these frames with the shared handlers;
    // their targets also build a long frame of the command and payload.
    const char *longFrameTargets[] = {"fuzz_Model67ParserFuzz",       "fuzz_NewBleParserFuzz",
                                      "fuzz_OpticalTableParserFuzz",  "fuzz_BrixelModuleParserFuzz",
                                      "fuzz_ZephyraParserFuzz",       "fuzz_BrixelParserFuzz",
                                      "fuzz_VortaplexProParserFuzz"};
    for (const auto &[name, frame] : model67Frames()) {
        const bool offline = name.rfind("offline", 0) == 0;
        // Cuts the four bytes before the command and the four closing ones. A frame shorter than
        // eight bytes would make this range invalid; those of buildLongFrame keep their command at
        // index 4.
        const Bytes commandAndPayload(frame.begin() + 4, frame.end() - 4);
        for (const char *target : longFrameTargets) {
            corpus.add(target, name, harnessInput(0, offline, frame));
            corpus.add(target, name + "-payload", harnessInput(0, offline, commandAndPayload));
        }
        corpus.add("fuzz_LongFrameFuzz", name, frame);
        // The multi-channel target: a byte of the form (bit 0 offline), then
        // the payload of a sample frame.
        if (name == "samples" || name == "gate-events")
            corpus.add("fuzz_MultiChannelParserFuzz", name, joined({{0}, Bytes(frame.begin() + 5, frame.end() - 4)}));
        // The payload keeps the leading 2 that model67Frames puts before the offline samples, so
        // the input begins with 1, 2.
        if (name == "offline-samples")
            corpus.add("fuzz_MultiChannelParserFuzz", name, joined({{1}, Bytes(frame.begin() + 5, frame.end() - 4)}));
    }
    // Upgrade steps: clear, answer, look up, for every step command.
    Bytes steps;
    // Each step is three bytes, so a command adds 12 and the six make 72. For k = 0 they are 0 0
    // 0, 1 0 5, 1 0 2, 2 0 0; the other commands are first answered with 1 instead of 5.
    for (uint8_t k = 0; k < 6; ++k)
        steps = joined({steps, {0, k, 0}, {1, k, uint8_t(k == 0 ? 5 : 1)}, {1, k, 2}, {2, k, 0}});
    corpus.add("fuzz_FirmwareUpgradeReplyFuzz", "sequence", steps);
    // at() throws when the name is not in the map, so renaming that frame stops the tool instead
    // of writing an incomplete seed.
    corpus.add("fuzz_FirmwareUpgradeReplyFuzz", "other-logger",
               joined({{3, 10, 0}, model67Frames().at("upgrade-status"), {2, 0, 0}}));
}

// Framer inputs: a byte that picks the model (or framer), a byte that sets
// the read size, then the stream.
Bytes framerInput(uint8_t pick, uint8_t readSize, const Bytes &stream)
{
    return joined({{pick, readSize}, stream});
}

void framerSeeds(Corpus &corpus, const LoggerFrames &logger)
{
    // Put between good frames, so a framer has to find its place again. Some of it looks like a
    // start: under the L + 1 rule B2 7F announces 128 bytes, and FE 01 FF FF a length of 65535 in
    // the XOR layout.
    const Bytes noise{0x00, 0xB2, 0x7F, 0x11, 0xFB, 0xFC, 0xFF, 0xFF, 0xFE, 0x01, 0xFF, 0xFF, 0xD3, 0x20, 0xFA};
    const Bytes mainStream = joined({logger.identity, logger.descriptions, noise, logger.channelData});
    Bytes longFrames;
    for (const auto &[name, frame] : model67Frames())
        longFrames = joined({longFrames, frame, noise});
    Bytes xorFrame{0xFE, 0x01, 0x00, 0x08, 0x09, 0x41};
    // The XOR is taken over the six bytes present before the assignment. With it and 0xCE the
    // frame has eight bytes, which the length 00 08 already says.
    xorFrame = joined({xorFrame, {orv::xor8(xorFrame.data(), xorFrame.size()), 0xCE}});
    // The frames here count differently. The first comes from model17Samples with L = 14 and, with
    // its sum, 15 bytes; the other two give their whole size in byte 1, 23 and 8.
    const Bytes wholeLength = joined({model17Samples(0xB2, 1, 50, false, {1, 0, 2, 0}), noise,
                                      wholeLengthFrame(0xB5, Bytes(21, 1)), {0xE1, 8, 0, 0, 0, 0xAA, 0xBB, 0xCC}});
    const Bytes shortLength{0xB2, 0x02, 0x11, 0xFD, 0x03, 0x01, 0x02, 0x00, 0xD0, 0x04, 1, 2, 3, 4};
    Bytes cart(64, 0x21);
    cart[0] = 0xB8;
    cart[1] = 0x3F;
    // 0x3F is 63, so the frame must have 64 bytes. The last filler byte is left out and the sum
    // takes its place; adding the sum to all 64 would make the frame one byte too long.
    cart = dataLoggerShortFrame::withFrameSum(Bytes(cart.begin(), cart.begin() + 63));

    // fuzz_usb_framing models {0, 14, 17, 54, 59, 60, 63}.
    corpus.add("fuzz_usb_framing", "sum", framerInput(0, 63, mainStream));
    corpus.add("fuzz_usb_framing", "sum-blocks", framerInput(0, 10, logger.blockData));
    // The pick is the index in the model list above, so 1 is model 14. The second cart frame can
    // only be found by a framer that gets past the noise.
    corpus.add("fuzz_usb_framing", "cart", framerInput(1, 64, joined({cart, noise, cart})));
    corpus.add("fuzz_usb_framing", "whole-length", framerInput(2, 7, wholeLength));
    corpus.add("fuzz_usb_framing", "short-length", framerInput(3, 5, shortLength));
    corpus.add("fuzz_usb_framing", "crc-usb", framerInput(4, 64, longFrames));
    corpus.add("fuzz_usb_framing", "crc-modbus", framerInput(5, 20, longFrames));
    corpus.add("fuzz_usb_framing", "xor", framerInput(6, 3, joined({xorFrame, noise, xorFrame})));
    // fuzz_bluetooth_framing families {41, 14, 17, 11, 54, 59, 60}.
    corpus.add("fuzz_bluetooth_framing", "sum", framerInput(0, 20, mainStream));
    corpus.add("fuzz_bluetooth_framing", "cart", framerInput(1, 20, joined({cart, noise, cart})));
    corpus.add("fuzz_bluetooth_framing", "whole-length", framerInput(2, 20, wholeLength));
    // The list differs from the USB one: index 3 is 11 here but 54 there, and 54 has moved to
    // index 4. Changing either list means going through its picks again.
    corpus.add("fuzz_bluetooth_framing", "family-11", framerInput(3, 7, shortLength));
    corpus.add("fuzz_bluetooth_framing", "family-54", framerInput(4, 7, shortLength));
    corpus.add("fuzz_bluetooth_framing", "crc-negation", framerInput(5, 20, longFrames));
    corpus.add("fuzz_bluetooth_framing", "crc-le", framerInput(6, 64, longFrames));
    // fuzz_serial_framing: bit 0 picks the fixed-size framer.
    corpus.add("fuzz_serial_framing", "length-prefixed", framerInput(0, 9, wholeLength));
    // The pick is 1 to set bit 0. The read size byte is 40, less than the 64 bytes of a cart
    // frame.
    corpus.add("fuzz_serial_framing", "fixed-size", framerInput(1, 40, joined({cart, noise, cart})));
    // fuzz_serial_receive: parserFuzz::Input's model byte {0, 41, 14, 17, ...},
    // then the read size, then the stream.
    const Bytes session = joined({logger.identity, logger.descriptions, logger.channelData, noise,
                                  logger.blockData, logger.offlineList});
    // Two bytes come before the stream here: the model byte of harnessInput, then the read size.
    // The read-out seed below therefore starts with 0x81, 63.
    corpus.add("fuzz_serial_receive", "unknown-family", harnessInput(0, false, joined({{16}, logger.identity})));
    corpus.add("fuzz_serial_receive", "model-41", harnessInput(1, false, joined({{31}, session})));
    corpus.add("fuzz_serial_receive", "model-41-read-out", harnessInput(1, true, joined({{63}, logger.readOut})));
    corpus.add("fuzz_serial_receive", "cart", harnessInput(2, false, joined({{64}, cart, noise, cart})));
    corpus.add("fuzz_serial_receive", "model-17", harnessInput(3, false, joined({{5}, wholeLength})));
}

void upgradeSeeds(Corpus &corpus)
{
    using namespace UpgradePacket;
    // Both answers to a block are present, 1 and 0, and the blank reply has an empty payload. The
    // packets follow each other without gaps, so the reader has to separate them.
    const Bytes replies = joined({buildPacket(BootVersionReply, {1, 2, 3}), buildPacket(FileStartReply, {1}),
                                  buildPacket(BlockReply, {1}), buildPacket(BlockReply, {0}),
                                  buildPacket(FileEndReply, {1}), buildPacket(FirmwareInfoReply, {1, 2, 3, 4, 7}),
                                  buildPacket(BlankReply, {})});
    corpus.add("fuzz_UpgradeReplyFuzz", "replies", joined({{7}, replies}));
    // The same replies again, with three extra bytes before the first packet and another leading
    // byte.
    corpus.add("fuzz_UpgradeReplyFuzz", "replies-whole", joined({{63}, {0x00, 0x55, 0x66}, replies}));
}

// The short-frame families whose targets also set the sum (models 10, 11 and
// 54-58), the spectrometer's XOR frames (model 63) and the offline record
// pieces of models 60 and 66, from the layouts of their codec tests.
void newerFamilySeeds(Corpus &corpus)
{
    const Bytes sensor = joined({{1, 0x11}, Bytes(20, 0x02)});
    // Complete frames, ready to be written. The last row bypasses sumFrame: its four bytes are
    // given as they are, and byte 2 names model 54.
    const struct {
        const char *name;
        Bytes frame;
    } summed[] = {
        {"samples", sumFrame(0xB2, {1, 0, 0, 0, 0x10, 0x00, 0x20, 0x00})},
        {"channel-values", sumFrame(0xB3, {2, 1, 2, 28, 0, 1, 0, 2, 0, 104, 0, 0x01, 0x02, 0x03, 0x04})},
        {"sensor-description", sumFrame(0xB5, sensor)},
        {"frequency-set", sumFrame(0xB8, {})},
        {"name", sumFrame(0xDD, {'L', 'o', 0, 'g'})},
        {"communication-test", sumFrame(0xF0, {})},
        {"calibration", sumFrame(0xC2, Bytes(12, 0x03))},
        {"family-report", {0xFD, 0x03, 54, 0x00}},
    };
    // Each of the three targets gets the eight frames with and without the read-out bit, 48 files
    // in all. The suffix keeps the second form from overwriting the first.
    for (const char *target : {"fuzz_Model54ParserFuzz", "fuzz_Model11ParserFuzz", "fuzz_TitrationCounterParserFuzz"})
        for (const auto &f : summed) {
            corpus.add(target, f.name, harnessInput(0, false, f.frame));
            corpus.add(target, std::string(f.name) + "-offline", harnessInput(0, true, f.frame));
        }

    auto spectrometerReply = [](const std::string &text) {
        Bytes f{0xFE, 0x01, 0, 0, 9};
        f.insert(f.end(), text.begin(), text.end());
        f.push_back('\0');
        // The length covers the whole frame, including the check byte and the 0xCE still to be
        // added, and goes high byte first. The firmware text below has 26 characters, so f holds
        // 32 bytes, n is 34, and the length bytes are 00 22. The check byte is a fixed 0x00, not
        // the computed XOR.
        const size_t n = f.size() + 2;
        f[2] = uint8_t(n >> 8);
        f[3] = uint8_t(n);
        return joined({f, {0x00, 0xCE}});
    };
    corpus.add("fuzz_SpectrometerParserFuzz", "firmware-line",
               harnessInput(0, false, spectrometerReply("Model:S1\r\nFirmWare:1.2.3\r\n")));
    // A complete frame: the length 00 07 matches its seven bytes, and 0xF0 is the XOR of the five
    // bytes before it.
    corpus.add("fuzz_SpectrometerParserFuzz", "request-echo",
               harnessInput(0, false, {0xFE, 0x00, 0x00, 0x07, 0x09, 0xF0, 0xCE}));

    // fuzz_VortaplexProOffLineFuzz: the piece size less one, then the record.
    Bytes record(96, 0);
    // Multiples of 7 cut to a byte do not repeat within 256 steps, so all 96 bytes differ and a
    // piece put in the wrong place changes the record.
    for (size_t i = 0; i < record.size(); ++i)
        record[i] = uint8_t(i * 7);
    // 15 stands for pieces of 16 bytes, so the record arrives in six. In the next seed 255 stands
    // for 256, more than the 96 bytes, so it arrives at once.
    corpus.add("fuzz_VortaplexProOffLineFuzz", "record-in-16-byte-pieces", joined({{15}, record}));
    corpus.add("fuzz_VortaplexProOffLineFuzz", "record-whole", joined({{255}, record}));
}

} // namespace

// The spectrometer's camera stream: a transfer-size byte (n % 128 + 1), a
// camera-count byte (n % 3 + 1), then the simulated camera's packets.
void lineCameraSeeds(Corpus &corpus)
{
    // One generator with a fixed seed serves all the calls of packets(), so the seeds depend on
    // the order of those calls; adding one in between changes the noise of the later lines.
    std::mt19937 noise(3);
    const auto packets = [&] { return simulatedcamera::linePackets(simulatedcamera::sensorLine(DoubleSlit(), noise)); };
    // The two bytes are stored as the target reads them, one less than what they mean: 63 and 0
    // are transfers of 64 bytes from one camera, 127 and 1 are 128 bytes from two.
    const auto stream = [](uint8_t transfer, uint8_t cameras, const std::vector<Bytes> &parts) {
        Bytes input{transfer, cameras};
        for (const Bytes &part : parts)
            input.insert(input.end(), part.begin(), part.end());
        return input;
    };
    corpus.add("fuzz_ccd_line_packets", "line", stream(63, 0, packets()));
    std::vector<Bytes> stray;
    for (const Bytes &packet : packets()) {
        stray.push_back(packet);
        // The stray byte is counted in the size too. After seven packets the size is 7 and the
        // byte makes it 8; after the next seven it is 15, again 7 modulo 8. So one stray byte
        // follows every seven packets.
        if (stray.size() % 8 == 7)
            stray.push_back({0x5A});
    }
    corpus.add("fuzz_ccd_line_packets", "stray-bytes-short-transfers", stream(22, 0, stray));
    std::vector<Bytes> lost = packets();
    // Takes out the 61st packet, so a line must have more than 60. The complete line added after
    // it lets the reader pick up again at a line's start.
    lost.erase(lost.begin() + 60);
    const std::vector<Bytes> next = packets();
    lost.insert(lost.end(), next.begin(), next.end());
    corpus.add("fuzz_ccd_line_packets", "lost-packet-then-line", stream(63, 0, lost));
    std::vector<Bytes> two;
    const std::vector<Bytes> a = packets(), b = packets();
    // Interleaves the two lines packet by packet: a0, b0, a1, b1. The loop runs over a, so b must
    // have at least as many packets.
    for (size_t i = 0; i < a.size(); ++i) {
        two.push_back(a[i]);
        two.push_back(b[i]);
    }
    corpus.add("fuzz_ccd_line_packets", "two-cameras", stream(127, 1, two));
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    Corpus corpus(argv[1]);
    // Run once and shared by the main-family and the framer seeds, so both are made from the same
    // recorded session.
    const LoggerFrames logger = simulatedLogger();
    mainFamilySeeds(corpus, logger);
    model49Seeds(corpus);
    cartSeeds(corpus);
    model17Seeds(corpus);
    model67Seeds(corpus);
    framerSeeds(corpus, logger);
    upgradeSeeds(corpus);
    newerFamilySeeds(corpus);
    lineCameraSeeds(corpus);
    std::printf("%d seed inputs in %s\n", corpus.files(), argv[1]);
    return 0;
}
