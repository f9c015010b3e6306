// A noisy or hostile line between the simulated logger and the program: a
// relay on a second pseudo-terminal passes every byte on and, behind every
// channel-data frame of the logger, adds the noise of the current phase:
// random bytes with stray family reports and offline headers, frames with bad
// sums, overlong length fields, truncated frames. The logger keeps its type,
// its readings go on through every phase, the clean phases before and after
// have no gap, and no frame with a bad sum reaches the facade.

#include "LoggersimOnSerial.h"
#include "PseudoTerminal.h"
#include "UsbSumFrameRule.h"

#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

enum class Noise { None, RandomBytes, BadSums, OverlongLengths, TruncatedFrames };

constexpr size_t kChannels = 3;

// Between loggersim's terminal and the program's: commands pass unchanged,
// the logger's stream is cut into its frames and passed on with noise.
class NoisyRelay
{
public:
    ~NoisyRelay() { stop(); }

    bool start(const QString &loggerPort, std::string &error)
    {
        m_logger = ::open(loggerPort.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_logger < 0) {
            error = "cannot open " + loggerPort.toStdString();
            return false;
        }
        termios raw{};
        tcgetattr(m_logger, &raw);
        cfmakeraw(&raw);
        tcsetattr(m_logger, TCSANOW, &raw);
        if (!m_program.open(error))
            return false;
        m_thread = std::thread([this] { run(); });
        return true;
    }

    void stop()
    {
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
        if (m_logger >= 0)
            ::close(m_logger);
        m_logger = -1;
    }

    QString programPort() const { return QString::fromStdString(m_program.devicePath()); }
    void setNoise(Noise noise) { m_noise = noise; }
    int dataFrames() const { return m_dataFrames; }

private:
    void run()
    {
        FrameBytes pending;
        while (m_running) {
            pollfd fds[2] = {{m_logger, POLLIN, 0}, {m_program.fd(), POLLIN, 0}};
            if (m_program.queued())
                fds[1].events |= POLLOUT;
            ::poll(fds, 2, 20);
            const std::vector<uint8_t> commands = m_program.read();
            if (!commands.empty() && ::write(m_logger, commands.data(), commands.size()) < 0)
                return;
            uint8_t buffer[4096];
            const ssize_t got = ::read(m_logger, buffer, sizeof buffer);
            if (got > 0)
                for (const FrameBytes &frame : UsbSumFrameRule::parseSumFrames(pending, FrameBytes(buffer, buffer + got)))
                    pass(frame);
            m_program.flush();
        }
    }

    void pass(const FrameBytes &frame)
    {
        m_program.write(frame);
        if (frame[0] == 0xB5)
            m_description = frame;
        if (frame[0] != 0xB2)
            return;
        ++m_dataFrames;
        const FrameBytes noise = noiseAfter(frame);
        m_program.write(noise);
    }

    FrameBytes noiseAfter(const FrameBytes &dataFrame)
    {
        FrameBytes noise;
        auto add = [&noise](const FrameBytes &bytes) { noise.insert(noise.end(), bytes.begin(), bytes.end()); };
        auto badSum = [](FrameBytes frame) {
            frame.back() = static_cast<uint8_t>(frame.back() + 1);
            return frame;
        };
        const int n = m_dataFrames;
        switch (m_noise.load()) {
        case Noise::None:
            break;
        case Noise::RandomBytes: {
            const size_t count = 16 + m_random() % 48;
            for (size_t i = 0; i < count; ++i)
                noise.push_back(static_cast<uint8_t>(m_random()));
            // A family report nobody asked for, never the same twice in a
            // row, and the offline header that turned live data offline.
            static constexpr uint8_t strayTypes[] = {42, 5, 87};
            if (n % 10 == 0)
                add({0xFD, 0x03, strayTypes[(n / 10) % 3], 0x00});
            if (n % 25 == 0) {
                add({0xD3, 0x20, 0xFA});
                noise.resize(noise.size() + 30, 0x00);
            }
            break;
        }
        case Noise::BadSums:
            add(badSum(m_description.empty() ? dataFrame : m_description));
            add(badSum(dataFrame));
            break;
        case Noise::OverlongLengths:
            add({0xB5, 0x7F, 0x01, 0x1E});
            add({0xB2, 0xFF, 0x00});
            add({0xFB, 0xFC, 0xFF, 0xFF, 0xCA, 0x90});
            break;
        case Noise::TruncatedFrames:
            add(FrameBytes(dataFrame.begin(), dataFrame.begin() + 1 + std::ptrdiff_t(n % 60)));
            if (!m_description.empty())
                add(FrameBytes(m_description.begin(), m_description.begin() + 20));
            break;
        }
        return noise;
    }

    int m_logger = -1;
    PseudoTerminal m_program;
    std::thread m_thread;
    std::atomic<bool> m_running{true};
    std::atomic<Noise> m_noise{Noise::None};
    std::atomic<int> m_dataFrames{0};
    FrameBytes m_description;
    std::mt19937 m_random{16};
};

class NoisyLine : public LoggersimOnSerial {
protected:
    void SetUp() override
    {
        LoggersimOnSerial::SetUp();
        ASSERT_TRUE(startLoggersim({"--model", "41", "--sensors", "30,7,10", "--seed", "5"}));
        std::string error;
        ASSERT_TRUE(relay.start(devicePath, error)) << error;
        ASSERT_TRUE(openFacade(relay.programPort()));
    }

    void TearDown() override
    {
        LoggersimOnSerial::TearDown();
        relay.stop();
    }

    // Waits until the port is open and the logger identified as model 41;
    // deviceMac is then its id.
    void awaitIdentifiedLogger()
    {
        ASSERT_TRUE(waitUntil([&] { return !seen.status.empty(); }, 5000)) << "the serial scan did not open the port";
        deviceMac = seen.status.front().deviceMac;
        ASSERT_TRUE(waitUntil([&] { return lastStatus() && lastStatus()->deviceType == 41; }, 8000))
            << "the logger was not identified";
    }

    const DataLoggerInfo *lastStatus() const { return seen.lastStatus(deviceMac); }
    // Waits until every channel has at least `count` readings from the marks on.
    bool awaitReadingsSince(const std::map<int32_t, size_t> &from, size_t count, int ms = 30000) const
    {
        return waitUntil(
            [&] {
                const auto since = readingsSince(from);
                for (int32_t channel = 1; channel <= int32_t(kChannels); ++channel) {
                    const auto list = since.find(channel);
                    if (list == since.end() || list->second.size() < count)
                        return false;
                }
                return true;
            },
            ms);
    }

    // The readings of each channel from the i-th of each list on.
    std::map<int32_t, std::vector<dataLoggerDataInfo>> readingsSince(const std::map<int32_t, size_t> &marks) const
    {
        std::map<int32_t, std::vector<dataLoggerDataInfo>> since;
        for (const auto &[channel, list] : seen.readings) {
            const auto mark = marks.find(channel);
            const size_t from = mark == marks.end() ? 0 : mark->second;
            since[channel].assign(list.begin() + std::ptrdiff_t(std::min(from, list.size())), list.end());
        }
        return since;
    }

    std::map<int32_t, size_t> marks() const
    {
        std::map<int32_t, size_t> at;
        for (const auto &[channel, list] : seen.readings)
            at[channel] = list.size();
        return at;
    }

    NoisyRelay relay;
};

// Each reading follows the one before on its channel.
void expectNoGaps(const std::map<int32_t, std::vector<dataLoggerDataInfo>> &byChannel, size_t atLeast,
                  const char *phase)
{
    for (int32_t channel = 1; channel <= int32_t(kChannels); ++channel) {
        ASSERT_TRUE(byChannel.count(channel)) << phase << ", channel " << channel;
        const auto &list = byChannel.at(channel);
        ASSERT_GE(list.size(), atLeast) << phase << ", channel " << channel;
        for (size_t i = 1; i < list.size(); ++i)
            ASSERT_EQ(list[i].pointIndex, list[i - 1].pointIndex + 1) << phase << ", channel " << channel;
    }
}

} // namespace

TEST_F(NoisyLine, ReadingsGoOnThroughEveryKindOfNoiseAndTheLoggerKeepsItsType)
{
    awaitIdentifiedLogger();
    if (HasFatalFailure())
        return;
    facade->getSensorInfo(deviceMac);
    ASSERT_TRUE(waitUntil([&] { return !seen.sensorInfo.empty() && seen.sensorInfo.back().size() == kChannels; }, 5000));
    facade->setFrequency(deviceMac, 10.0);
    ASSERT_TRUE(seen.drain(facade, deviceMac)) << "no answer after the interval"; // the logger took it
    facade->startContinuouslyCollect({});
    ASSERT_TRUE(waitUntil([&] { return seen.fewestReadings(kChannels) >= 50; }, 10000));
    const auto cleanBefore = readingsSince({});
    expectNoGaps(cleanBefore, 50, "clean, before");

    const struct {
        Noise noise;
        const char *name;
    } phases[] = {
        {Noise::RandomBytes, "random bytes"},
        {Noise::BadSums, "bad sums"},
        {Noise::OverlongLengths, "overlong lengths"},
        {Noise::TruncatedFrames, "truncated frames"},
    };
    for (const auto &phase : phases) {
        const size_t descriptions = seen.sensorInfo.size();
        const auto before = marks();
        relay.setNoise(phase.noise);
        awaitReadingsSince(before, 150);
        const auto during = readingsSince(before);
        for (int32_t channel = 1; channel <= int32_t(kChannels); ++channel) {
            EXPECT_GE(during.count(channel) ? during.at(channel).size() : 0, 150u)
                << phase.name << ": readings of channel " << channel;
        }
        if (phase.noise == Noise::BadSums) {
            EXPECT_EQ(seen.sensorInfo.size(), descriptions) << "a sensor description with a bad sum came through";
        }
    }

    relay.setNoise(Noise::None);
    // What was on its way came before the answer to a question asked now.
    ASSERT_TRUE(seen.drain(facade, deviceMac)) << "no answer after the noise";
    const auto before = marks();
    ASSERT_TRUE(awaitReadingsSince(before, 150)) << "too few readings after the noise";
    expectNoGaps(readingsSince(before), 150, "clean, after");

    for (const DataLoggerInfo &status : seen.status) {
        if (status.deviceMac == deviceMac && status.connectState == 2 && status.deviceType != 0) {
            EXPECT_EQ(status.deviceType, 41) << "the logger was re-typed";
        }
    }
    ASSERT_NE(lastStatus(), nullptr);
    EXPECT_EQ(lastStatus()->deviceType, 41);
    EXPECT_TRUE(seen.offlineData.empty());
    facade->stopCollect(deviceMac);
}
