// The serial road measured from outside: the simulated logger writes its
// frames to a pseudo-terminal in this process, and the facade's
// updateDataLoggerData_SIGNAL is received on the facade's (the GUI) thread.
//
//   latency_1kHz: 1 ms interval on three channels (block frames of ten
//     samples), p50 and p99 of the time from a frame's write to the signal
//     that carries its first sample.
//   hour_100Hz_4ch: one hour of readings at 10 ms on four channels, written
//     as fast as the pipeline takes them; resident memory before and after.
//
// The driver thread describes the sensors and starts the stream itself, so
// the receive road is measured alone.

#include "MainFamilyLogger.h"
#include "PseudoTerminal.h"
#include "SimulatorOptions.h"
#include "Telvane.h"
#include "dataLoggerMexicoProtocolAnalysis.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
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

// A pseudo-terminal named in SerialPort.ini, the facade on serial, and the
// readings of channel 1 as they arrive.
class Rig
{
public:
    explicit Rig(std::vector<uint32_t> sensors, double intervalMs)
        : logger([&] {
              LoggerSetup setup;
              setup.model = 0;
              setup.channels = makeChannels(sensors, {WaveShape::Sine}, 1);
              setup.intervalMs = intervalMs;
              return setup;
          }()),
          perFrame(int64_t(intervalMs * 1e6) < MainFamilyLogger::kBlockIntervalNs ? MainFamilyLogger::kBlockSamples : 1)
    {
        ensureApplication();
        std::string error;
        if (!line.open(error))
            throw std::runtime_error(error);
        QFile ini(folder.filePath("SerialPort.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write(QString("[SerialPort]\nBaudRate=115200\nExtraPorts=%1\n")
                      .arg(QString::fromStdString(line.devicePath()))
                      .toUtf8());
        ini.close();
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());

        facade = Telvane::getDataLoggerCommunication();
        facade->loadSensorDataBase(QStringLiteral(SENSORS_DB_PATH));
        QObject::connect(facade, &Telvane::updateDataLoggerStatus_SIGNAL, &context,
                         [this](dInfo info) { opened = opened || info.connectState == 2; });
        QObject::connect(facade, &Telvane::updateDataLoggerData_SIGNAL, &context,
                         [this](std::map<int32, std::vector<dataLoggerDataInfo>> map) { received(map); });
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
        });
    }

    int64_t samplesPerFrame() const { return perFrame; }

    std::vector<double> latenciesMs;
    std::atomic<int64_t> delivered{0}; // samples of channel 1
    Telvane* facade = nullptr;

private:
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

    MainFamilyLogger logger;
    const int64_t perFrame; // samples per channel in one frame
    PseudoTerminal line;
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
        Rig rig({30, 7, 10}, 1.0);
        if (!rig.connect()) {
            state.SkipWithError("the serial scan did not open the pseudo-terminal");
            return;
        }
        const int64_t frames = 1000; // ten seconds of readings
        rig.streamRealTime(frames);
        rig.waitUntil([&] { return rig.delivered.load() >= frames * MainFamilyLogger::kBlockSamples; }, 30000);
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
        Rig rig({30, 7, 10, 1}, 10.0);
        if (!rig.connect()) {
            state.SkipWithError("the serial scan did not open the pseudo-terminal");
            return;
        }
        const auto [before, peakBefore] = residentMiB();
        const int64_t samples = 3600 * 100;
        const auto start = std::chrono::steady_clock::now();
        rig.streamFlatOut(samples, 2000);
        rig.waitUntil([&] { return rig.delivered.load() >= samples; }, 600000);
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

} // namespace

BENCHMARK(latency_1kHz)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(hour_100Hz_4ch)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
