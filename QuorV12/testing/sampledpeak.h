#pragma once

// The most a reading of the program's memory gave while one of these lived,
// read every millisecond on a thread of its own (and once more when it
// stops): a peak between two readings goes unseen, so a loaded machine sees
// less of a peak, never more.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>

class SampledPeak
{
public:
    explicit SampledPeak(std::function<double()> read)
        : m_read(std::move(read)), m_sampler([this] {
              while (!m_stop) {
                  m_peak = std::max(m_peak.load(), m_read());
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {
    }
    ~SampledPeak() { stop(); }
    SampledPeak(const SampledPeak &) = delete;
    SampledPeak &operator=(const SampledPeak &) = delete;

    double stop()
    {
        m_stop = true;
        if (m_sampler.joinable())
            m_sampler.join();
        m_peak = std::max(m_peak.load(), m_read());
        return m_peak;
    }

private:
    std::function<double()> m_read;
    std::atomic<bool> m_stop{false};
    std::atomic<double> m_peak{0};
    std::thread m_sampler;
};
