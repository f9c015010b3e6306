// The simulated logger's end of the line: what a stream leaves queued while
// the reader is behind reaches the reader once the line is drained.

#include "PseudoTerminal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

TEST(PseudoTerminal, ADrainedQueueReachesTheReaderWholeAndInOrder)
{
    PseudoTerminal line;
    std::string error;
    ASSERT_TRUE(line.open(error)) << error;
    const int reader = ::open(line.devicePath().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    std::vector<uint8_t> stream(300000);
    for (size_t i = 0; i < stream.size(); ++i)
        stream[i] = uint8_t(i * 7 + 3);
    line.write(stream); // far more than the line holds while nobody reads
    ASSERT_GT(line.queued(), 0u);

    std::vector<uint8_t> got;
    std::thread read([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        uint8_t chunk[4096];
        while (got.size() < stream.size() && std::chrono::steady_clock::now() < end) {
            pollfd watch{reader, POLLIN, 0};
            if (::poll(&watch, 1, 100) <= 0)
                continue;
            const ssize_t n = ::read(reader, chunk, sizeof chunk);
            if (n > 0)
                got.insert(got.end(), chunk, chunk + n);
        }
    });
    EXPECT_TRUE(line.drain(20000));
    read.join();
    ::close(reader);
    EXPECT_EQ(line.queued(), 0u);
    EXPECT_EQ(got.size(), stream.size());
    EXPECT_TRUE(got == stream);
}
