// loggersim: a simulated logger of the main family, the drop counter or the
// dynamics cart, on a pseudo-terminal.

#include "CartLogger.h"
#include "DropCounterLogger.h"
#include "MainFamilyLogger.h"
#include "PseudoTerminal.h"
#include "SimulatorOptions.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>

namespace {

// The type a signal handler may write to; volatile makes the loop in serve() read it afresh on
// each pass.
volatile std::sig_atomic_t g_stop = 0;

void requestStop(int)
{
    g_stop = 1;
}

// Steady time, so setting the system clock neither delays nor bunches the frames. The logger's due
// times are compared with this value and must be on the same clock.
int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The frames of a stored experiment's read-out, one line of upper-case
// hexadecimal pairs per frame.
int writeOfflineRecordFile(const MainFamilyLogger& logger, size_t experiment, const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "loggersim: cannot write %s\n", path.c_str());
        return 1;
    }
    for (const MainFamilyLogger::Bytes& frame : logger.experimentFrames(experiment)) {
        for (uint8_t byte : frame)
            std::fprintf(file, "%02X", byte);
        std::fputc('\n', file);
    }
    // Buffered text may reach the disk only here, so a full disk can first show as a failed close;
    // it becomes exit status 1.
    return std::fclose(file) == 0 ? 0 : 1;
}

// Answers on the line as the logger until a signal ends it; each command
// received goes to the command log when there is one.
template <typename Logger>
void serve(Logger& logger, PseudoTerminal& line, std::FILE* commandLog)
{
    if (commandLog) {
        logger.setCommandObserver([commandLog](std::span<const uint8_t> frame) {
            for (size_t i = 0; i < frame.size(); ++i)
                std::fprintf(commandLog, i ? " %02X" : "%02X", frame[i]);
            std::fputc('\n', commandLog);
            // Flushed per command, so another process can follow the log while the simulator runs.
            std::fflush(commandLog);
        });
    }
    while (!g_stop) {
        // POLLOUT is asked for only while output is queued. A line with room is writable all the
        // time, and ppoll would then return at once on every pass.
        pollfd watch{line.fd(), short(POLLIN | (line.queued() ? POLLOUT : 0)), 0};
        timespec wait{1, 0};
        if (const auto due = logger.nextDueNs()) {
            // A due time already past gives a wait of 0 instead of a negative one, which ppoll
            // rejects. With 1,500,000,000 ns left the wait is 1 s and 500,000,000 ns.
            const int64_t left = std::max<int64_t>(0, *due - nowNs());
            wait = {time_t(left / 1'000'000'000), long(left % 1'000'000'000)};
        }
        // A signal makes ppoll return -1, so the events are skipped and the loop condition then
        // sees g_stop.
        if (::ppoll(&watch, 1, &wait, nullptr) > 0) {
            if (watch.revents & POLLOUT)
                line.flush();
            if (watch.revents & POLLIN)
                line.write(logger.receive(line.read(), nowNs()));
        }
        // Done on every pass, also after a timeout, which is how frames leave when no command
        // comes in.
        line.write(logger.framesDue(nowNs()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const auto parsed = parseSimulatorOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "loggersim: %s\nTry 'loggersim --help'.\n", message->c_str());
        return 2;
    }
    const SimulatorOptions& options = std::get<SimulatorOptions>(parsed);
    if (options.help) {
        std::fputs(simulatorUsage().c_str(), stdout);
        return 0;
    }

    // The option counts experiments from 1 and the logger from 0; 0 means no file was asked for.
    // This path ends before a terminal is opened.
    if (options.writeOrvExperiment > 0)
        return writeOfflineRecordFile(MainFamilyLogger(options.setup), options.writeOrvExperiment - 1,
                                      options.writeOrvFile);

    PseudoTerminal line;
    std::string error;
    if (!line.open(error)) {
        std::fprintf(stderr, "loggersim: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", line.devicePath().c_str());
    // Into a pipe stdout is fully buffered, and a program waiting for the device path would not
    // get it while serve() runs.
    std::fflush(stdout);

    struct sigaction action {};
    action.sa_handler = requestStop;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    std::FILE* commandLog = nullptr;
    if (!options.commandLog.empty()) {
        commandLog = std::fopen(options.commandLog.c_str(), "w");
        if (!commandLog) {
            std::fprintf(stderr, "loggersim: cannot write %s\n", options.commandLog.c_str());
            return 1;
        }
    }
    // The cart is tested first, so its model wins even if drop options are present. Each logger
    // lives in its own block and is gone before the command log, which its observer writes to, is
    // closed.
    if (options.setup.model == CartLogger::kModel) {
        CartLogger cart(options.cart);
        serve(cart, line, commandLog);
    } else if (options.drops) {
        DropCounterLogger counter(*options.drops);
        serve(counter, line, commandLog);
    } else {
        MainFamilyLogger logger(options.setup);
        serve(logger, line, commandLog);
    }
    if (commandLog)
        std::fclose(commandLog);
    return 0;
}
