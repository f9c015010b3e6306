#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <random>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The faults a save meets outside the program's hands, for tests of code
// that rewrites a file: a disk that fills up during the save, and a program
// killed in the middle of it. saveOnAFullDisk and killWhileSaving run the
// save in a child process of the test (fork: the test must not have started
// threads of its own), so the test process itself is neither limited nor
// killed; FileSizeLimit limits the test process itself for a while.
namespace savefaults {

// Runs `save` in a child whose files cannot grow beyond `limitBytes`: a
// write past the limit fails (EFBIG) as it fails on a full disk. The child's
// result, or nothing when it did not end by itself.
inline std::optional<bool> saveOnAFullDisk(rlim_t limitBytes, const std::function<bool()> &save)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limitBytes, limitBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(save() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

// While it lives, no file of this process (any of its threads, and the
// programs it starts meanwhile) grows beyond `limitBytes`: a write past the
// limit fails (EFBIG) as it fails on a full disk, and one that crosses it is
// cut short there. For saves that cannot run in a child (a dialog, threads):
// only the soft limit is lowered, so that it can be raised again.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limitBytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{std::min(limitBytes, m_before.rlim_max), m_before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

// `rounds` times: starts a child that calls `save(n)` for n = 0, 1, 2, ...
// without end and kills it (SIGKILL) after a pause of up to `maxPauseUs`,
// then calls `afterKill(round)`. The pauses are the same from run to run.
inline void killWhileSaving(int rounds, int maxPauseUs, const std::function<void(int n)> &save,
                            const std::function<void(int round)> &afterKill)
{
    std::mt19937 pauses(51);
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int n = 0;; ++n)
                save(n);
        }
        if (child < 0)
            return;
        ::usleep(useconds_t(std::uniform_int_distribution<int>(0, maxPauseUs)(pauses)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        afterKill(round);
    }
}

} // namespace savefaults
