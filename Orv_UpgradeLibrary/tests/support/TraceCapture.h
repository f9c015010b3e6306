#pragma once

// The library's trace lines for a test: startTrace switches them on and
// sends standard error to a file of its own, takeTrace returns what was
// written there and switches them off again. awaitTrace first waits until a
// text is in: a run's thread writes some lines after its status.

#include "orvDebug.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <unistd.h>

namespace traceCapture {

struct Capture {
    int savedStderr = -1;
    std::string path;
};

inline Capture &capture()
{
    static Capture c;
    return c;
}

inline std::string written()
{
    std::fflush(stderr);
    std::ifstream in(capture().path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace traceCapture

inline void startTrace()
{
    traceCapture::Capture &c = traceCapture::capture();
    std::string name = (std::filesystem::temp_directory_path() / "upgrade-trace-XXXXXX").string();
    const int file = ::mkstemp(name.data());
    ASSERT_GE(file, 0) << "no file for the trace";
    c.path = name;
    std::fflush(stderr);
    c.savedStderr = ::dup(STDERR_FILENO);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    orv::setDebugEnabled(true);
}

inline std::string takeTrace()
{
    traceCapture::Capture &c = traceCapture::capture();
    const std::string trace = traceCapture::written();
    orv::setDebugEnabled(false);
    if (c.savedStderr >= 0) {
        ::dup2(c.savedStderr, STDERR_FILENO);
        ::close(c.savedStderr);
        c.savedStderr = -1;
    }
    std::remove(c.path.c_str());
    return trace;
}

inline std::string awaitTrace(const std::string &text, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (traceCapture::written().find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return takeTrace();
}
