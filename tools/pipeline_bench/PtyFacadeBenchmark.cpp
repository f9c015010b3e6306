// The serial road measured from outside: the simulated logger writes its
// frames to a pseudo-terminal in this process, and the facade's
// updateDataLoggerData_SIGNAL is received on the facade's (the GUI) thread.
//
//   serial_frames_per_s: one stream of channel-data frames written as fast
//     as the line takes them, read by a bare QSerialPort read loop and by
//     the logger link's serial road up to the facade's signal, on the same
//     pseudo-terminal, three times each in turn; frames per second of both
//     (medians) and their ratio.
//   latency_1kHz: 1 ms interval on three channels (block frames of ten
//     samples), p50 and p99 of the time from a frame's write to the signal
//     that carries its first sample.
//   hour_100Hz_4ch: one hour of readings at 10 ms on four channels, written
//     as fast as the pipeline takes them; resident memory before and after.
//
// The driver thread describes the sensors and starts the stream itself, so
// the receive road is measured alone.

#include "CommunicationsManagement.h"
#include "MainFamilyLogger.h"
#include "OrvDataProcessingCenterLink.h"
#include "PseudoTerminal.h"
#include "SimulatorOptions.h"
#include "Telvane.h"
#include "dataLoggerMexicoProtocolAnalysis.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <poll.h>
#include <thread>

namespace {

int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "pipeline_pty_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// Resident and peak resident memory of this process in MiB.
std::pair<double, double> residentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    double rss = 0, peak = 0;
    while (status >> key) {
        double kib = 0;
        if (key == "VmRSS:" && status >> kib)
            rss = kib / 1024;
        else if (key == "VmHWM:" && status >> kib)
            peak = kib / 1024;
    }
    return {rss, peak};
}

std::vector<uint8_t> command(int code, std::vector<uint8_t> payload = {})
{
    return dataLoggerMexicoProtocolAnalysis::getInstance()->makeCmdData(code, &payload);
}

// The simulated logger's line: a pseudo-terminal, opened at once.
struct Line : PseudoTerminal {
    Line()
    {
        std::string error;
        if (!open(error))
            throw std::runtime_error(error);
    }
};

// The library as the logger link uses it, with a host callback in between
// that counts the channel-1 samples the library delivers: the frames that
// went through the codec, before the hop to the facade's thread. The time
// the count first reaches `target` is taken on the callback's thread.
class CountingCenterLink final : public DataProcessingCenterLink
{
public:
    static inline std::atomic<int64_t> samples{0};
    static inline std::atomic<int64_t> target{INT64_MAX};
    static inline std::atomic<int64_t> reachedNs{0};

    void setCallbackFunction(Callback callback) override
    {
        host = callback;
        library.setCallbackFunction(&count);
    }
    void dataLoggerCommonInterface(INTERFACETYPE code, void* record) override
    {
        library.dataLoggerCommonInterface(code, record);
    }
    const void* dataLoggerCommonGetInfoInterface(INTERFACETYPE code, void* record) override
    {
        return library.dataLoggerCommonGetInfoInterface(code, record);
    }
    void appendReceivedFrames(const DataLoggerInfo& sender, std::span<const std::vector<uint8_t>> frames) override
    {
        library.appendReceivedFrames(sender, frames);
    }
    void release() override { library.release(); }

private:
    static void count(CALLBACKTYPE type, void* payload)
    {
        if (type == CALLBACKTYPE_updateDataLoggerData) {
            int64_t n = 0;
            for (const auto& [key, list] : *static_cast<const dataLoggerDataMap*>(payload))
                for (const dataLoggerDataInfo& d : list)
                    n += d.channel == 1 ? 1 : 0;
            if (samples += n; samples >= target && reachedNs == 0)
                reachedNs = nowNs();
        }
        if (Callback fn = host)
            fn(type, payload);
    }

    static inline std::atomic<Callback> host{nullptr};
    OrvDataProcessingCenterLink library;
};

// Writes a stream to the line in pieces the line's queue holds, each as
// soon as the line has taken the one before; `between` runs meanwhile.
template <typename Between>
void writeWhole(PseudoTerminal& line, const std::vector<uint8_t>& stream, Between between)
{
    constexpr size_t piece = 64 * 1024;
    for (size_t pos = 0; pos < stream.size(); pos += piece) {
        line.write(std::span(stream).subspan(pos, std::min(piece, stream.size() - pos)));
        while (!line.drain(20))
            between();
    }
}

// A pseudo-terminal named in SerialPort.ini, the facade on serial, and the
// readings of channel 1 as they arrive.
class Rig
{
public:
    Rig(Line& line, std::vector<uint32_t> sensors, double intervalMs)
        : line(line),
          logger([&] {
              LoggerSetup setup;
              setup.model = 0;
              setup.channels = makeChannels(sensors, {WaveShape::Sine}, 1);
              setup.intervalMs = intervalMs;
              return setup;
          }()),
          perFrame(int64_t(intervalMs * 1e6) < MainFamilyLogger::kBlockIntervalNs ? MainFamilyLogger::kBlockSamples : 1)
    {
        ensureApplication();
        QFile ini(folder.filePath("SerialPort.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write(QString("[SerialPort]\nBaudRate=115200\nExtraPorts=%1\n")
                      .arg(QString::fromStdString(line.devicePath()))
                      .toUtf8());
        ini.close();
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());

        CommunicationsManagement::Backends backends;
        backends.center = std::make_unique<CountingCenterLink>();
        CommunicationsManagement::createCommunicationsManagement(std::move(backends));
        facade = Telvane::getDataLoggerCommunication();
        facade->loadSensorDataBase(QStringLiteral(SENSORS_DB_PATH));
        QObject::connect(facade, &Telvane::updateDataLoggerStatus_SIGNAL, &context,
                         [this](dInfo info) { opened = opened || info.connectState == 2; });
        QObject::connect(facade, &Telvane::updateDataLoggerData_SIGNAL, &context,
                         [this](const std::map<int32, std::vector<dataLoggerDataInfo>> &map) { received(map); });
        facade->setCommType(CONNECTTYPE_SERIAL);
    }

    ~Rig()
    {
        stopDriver = true;
        if (driver.joinable())
            driver.join();
        QObject::disconnect(facade, nullptr, &context, nullptr);
        Telvane::releaseDataLoggerCommunication();
        QDir::setCurrent(previousFolder);
    }

    // Runs the event loop, as the program's GUI thread does, until done or
    // the time is up.
    static bool waitUntil(const std::function<bool()>& done, int ms)
    {
        if (done())
            return true;
        QEventLoop loop;
        QTimer poll;
        const QDeadlineTimer deadline(ms);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done() || deadline.hasExpired())
                loop.quit();
        });
        poll.start(1);
        loop.exec();
        return done();
    }

    // Waits for the port to be opened and settled, then describes the sensors.
    bool connect()
    {
        if (!waitUntil([&] { return opened; }, 10000))
            return false;
        waitUntil([] { return false; }, 2500); // identity requests of a new logger
        line.write(logger.receive(command(0xA5), nowNs()));
        waitUntil([] { return false; }, 300);
        return true;
    }

    // Streams in real time; the write time of every frame is kept.
    void streamRealTime(int64_t frames)
    {
        writeTimes = std::vector<std::atomic<int64_t>>(size_t(frames));
        driver = std::thread([this, frames] {
            logger.receive(command(0xA2), nowNs());
            int64_t written = 0;
            while (!stopDriver && written < frames) {
                const int64_t due = *logger.nextDueNs();
                while (nowNs() < due)
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                const std::vector<uint8_t> bytes = logger.framesDue(nowNs());
                const int64_t t = nowNs();
                line.write(bytes);
                const int64_t sent = logger.samplesSent() / samplesPerFrame();
                for (; written < sent && written < frames; ++written)
                    writeTimes[size_t(written)] = t;
                serviceLine();
            }
            finishStream();
        });
    }

    // Streams as fast as the pipeline takes it, keeping at most `window`
    // samples of channel 1 in flight.
    void streamFlatOut(int64_t samples, int64_t window)
    {
        driver = std::thread([this, samples, window] {
            logger.receive(command(0xA2), 0);
            int64_t clock = 0;
            const int64_t step = logger.intervalNs() * 100;
            while (!stopDriver && logger.samplesSent() < samples) {
                if (logger.samplesSent() - delivered.load() > window) {
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                    serviceLine();
                    continue;
                }
                clock += step;
                line.write(logger.framesDue(std::min(clock, (samples - 1) * logger.intervalNs())));
                serviceLine();
            }
            finishStream();
        });
    }

    // Writes the given stream as fast as the line takes it.
    void streamBytes(const std::vector<uint8_t>& stream)
    {
        driver = std::thread([this, &stream] {
            writeWhole(line, stream, [this] { serviceLine(); });
            finishStream();
        });
    }

    void joinDriver()
    {
        if (driver.joinable())
            driver.join();
    }

    // Waits in the event loop until `count` samples of channel 1 arrived;
    // false as soon as none arrived for stallMs.
    bool waitForSamples(int64_t count, int stallMs)
    {
        int64_t seen = -1;
        QDeadlineTimer stall(stallMs);
        return waitUntil(
                   [&] {
                       if (delivered.load() != seen) {
                           seen = delivered.load();
                           stall.setRemainingTime(stallMs);
                       }
                       return seen >= count || stall.hasExpired();
                   },
                   3600 * 1000)
            && delivered.load() >= count;
    }

    int64_t samplesPerFrame() const { return perFrame; }

    std::vector<double> latenciesMs;
    std::atomic<int64_t> delivered{0}; // samples of channel 1
    Telvane* facade = nullptr;

private:
    // The frames the line has not taken yet are written before the driver
    // ends; the computer is answered meanwhile.
    void finishStream()
    {
        while (!stopDriver && !line.drain(50))
            serviceLine();
    }

    // Answers what the computer sent and writes what is queued.
    void serviceLine()
    {
        pollfd watch{line.fd(), POLLIN, 0};
        if (::poll(&watch, 1, 0) > 0 && (watch.revents & POLLIN))
            line.write(logger.receive(line.read(), nowNs()));
        line.flush();
    }

    void received(const std::map<int32, std::vector<dataLoggerDataInfo>>& map)
    {
        const int64_t t = nowNs();
        for (const auto& [key, list] : map) {
            for (const dataLoggerDataInfo& d : list) {
                if (d.channel != 1)
                    continue;
                delivered.fetch_add(1);
                const size_t frame = size_t(d.pointIndex / samplesPerFrame());
                if (d.pointIndex % samplesPerFrame() == 0 && frame < writeTimes.size() && writeTimes[frame] != 0)
                    latenciesMs.push_back(double(t - writeTimes[frame]) / 1e6);
            }
        }
    }

    Line& line;
    MainFamilyLogger logger;
    const int64_t perFrame; // samples per channel in one frame
    QTemporaryDir folder;
    QString previousFolder;
    QObject context;
    bool opened = false;
    std::thread driver;
    std::atomic<bool> stopDriver{false};
    std::vector<std::atomic<int64_t>> writeTimes;
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

void latency_1kHz(benchmark::State& state)
{
    for (auto _ : state) {
        Line line;
        Rig rig(line, {30, 7, 10}, 1.0);
        if (!rig.connect()) {
            state.SkipWithError("the serial scan did not open the pseudo-terminal");
            return;
        }
        const int64_t frames = 1000; // ten seconds of readings
        rig.streamRealTime(frames);
        if (!rig.waitForSamples(frames * MainFamilyLogger::kBlockSamples, 5000))
            state.SkipWithError("samples went missing");
        state.counters["p50_ms"] = percentile(rig.latenciesMs, 0.50);
        state.counters["p99_ms"] = percentile(rig.latenciesMs, 0.99);
        state.counters["max_ms"] = percentile(rig.latenciesMs, 1.0);
        state.counters["frames_seen"] = double(rig.latenciesMs.size());
        state.counters["samples_ch1"] = double(rig.delivered.load());
    }
}

void hour_100Hz_4ch(benchmark::State& state)
{
    for (auto _ : state) {
        Line line;
        Rig rig(line, {30, 7, 10, 1}, 10.0);
        if (!rig.connect()) {
            state.SkipWithError("the serial scan did not open the pseudo-terminal");
            return;
        }
        const auto [before, peakBefore] = residentMiB();
        const int64_t samples = 3600 * 100;
        const auto start = std::chrono::steady_clock::now();
        rig.streamFlatOut(samples, 2000);
        if (!rig.waitForSamples(samples, 5000))
            state.SkipWithError("samples went missing");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Rig::waitUntil([] { return false; }, 500);
        const auto [after, peak] = residentMiB();
        state.counters["rss_before_MiB"] = before;
        state.counters["rss_after_MiB"] = after;
        state.counters["rss_peak_MiB"] = peak;
        state.counters["samples_ch1"] = double(rig.delivered.load());
        state.counters["run_s"] = seconds;
    }
}

// `frames` channel-data frames of four channels from the start of a collection.
std::vector<uint8_t> channelDataStream(int64_t frames)
{
    LoggerSetup setup;
    setup.model = 0;
    setup.channels = makeChannels({30, 7, 10, 1}, {WaveShape::Sine}, 1);
    setup.intervalMs = 10.0;
    MainFamilyLogger logger(setup);
    logger.receive(command(0xA2), 0);
    std::vector<uint8_t> stream;
    while (logger.samplesSent() < frames) {
        const std::vector<uint8_t> due = logger.framesDue((frames - 1) * logger.intervalNs());
        stream.insert(stream.end(), due.begin(), due.end());
    }
    return stream;
}

// Frames per second a bare QSerialPort read loop on the line reads of the
// stream; 0 when not all of it arrived.
double bareFramesPerSecond(Line& line, const std::vector<uint8_t>& stream, int64_t frames)
{
    ensureApplication();
    QSerialPort port(QString::fromStdString(line.devicePath()));
    port.setBaudRate(115200);
    if (!port.open(QIODevice::ReadWrite))
        return 0.0;
    size_t received = 0;
    QObject::connect(&port, &QSerialPort::readyRead, [&] { received += size_t(port.readAll().size()); });
    QElapsedTimer clock;
    clock.start();
    std::thread writer([&] { writeWhole(line, stream, [] {}); });
    Rig::waitUntil([&] { return received >= stream.size(); }, 60000);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    writer.join();
    return received >= stream.size() ? double(frames) / seconds : 0.0;
}

// Frames per second through the logger link's serial road and the codec to
// the library's host callback, and on to the facade's signal; 0 when not all
// of them arrived.
std::pair<double, double> fullPathFramesPerSecond(Line& line, const std::vector<uint8_t>& stream, int64_t frames)
{
    Rig rig(line, {30, 7, 10, 1}, 10.0);
    if (!rig.connect())
        return {0.0, 0.0};
    CountingCenterLink::reachedNs = 0;
    CountingCenterLink::target = CountingCenterLink::samples + frames;
    const int64_t start = nowNs();
    rig.streamBytes(stream);
    const bool all = rig.waitForSamples(frames, 5000);
    const double seconds = double(nowNs() - start) / 1e9;
    rig.joinDriver();
    const int64_t atHost = CountingCenterLink::reachedNs;
    CountingCenterLink::target = INT64_MAX;
    if (!all || atHost == 0)
        return {0.0, 0.0};
    return {double(frames) * 1e9 / double(atHost - start), double(frames) / seconds};
}

double median(std::vector<double> values)
{
    return percentile(std::move(values), 0.5);
}

void serial_frames_per_s(benchmark::State& state)
{
    constexpr int64_t frames = 100000;
    const std::vector<uint8_t> stream = channelDataStream(frames);
    for (auto _ : state) {
        Line line;
        std::vector<double> bare;
        std::vector<double> toHost;
        std::vector<double> toSignal;
        for (int round = 0; round < 3; ++round) {
            bare.push_back(bareFramesPerSecond(line, stream, frames));
            const auto [host, signal] = fullPathFramesPerSecond(line, stream, frames);
            toHost.push_back(host);
            toSignal.push_back(signal);
        }
        if (*std::min_element(bare.begin(), bare.end()) == 0.0 || *std::min_element(toHost.begin(), toHost.end()) == 0.0) {
            state.SkipWithError("frames went missing");
            return;
        }
        state.counters["bare_fps"] = median(bare);
        state.counters["codec_fps"] = median(toHost);
        state.counters["signal_fps"] = median(toSignal);
        state.counters["codec_to_bare"] = median(toHost) / median(bare);
    }
}

} // namespace

BENCHMARK(latency_1kHz)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(hour_100Hz_4ch)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(serial_frames_per_s)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
