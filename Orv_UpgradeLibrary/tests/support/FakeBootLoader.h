#pragma once

// A scripted boot loader for the upgrade tests: it records every packet the
// library sends and answers start, block and end packets at once, from the
// sending thread, with the reply bytes a test chose. Waits of the run pass
// through a recorder that returns at once and adds up the time asked for.

#include "Orv_UpgradeLibrary.h"
#include "UpgradePacket.h"
#include "UpgradeWorker.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct SentPacket {
    int tag;
    std::vector<uint8_t> bytes;
};

inline std::vector<uint8_t> replyPacket(uint8_t code, std::vector<uint8_t> payload)
{
    return UpgradePacket::buildPacket(code, payload);
}

class FakeBootLoader
{
public:
    FakeBootLoader()
        : library(Orv_UpgradeLibrary::CreatUpgradeObject())
    {
        waitedMs() = 0;
        UpgradeWorker::setSleep([](int ms) { waitedMs() += ms; });
        library->setDataTransmissionCallback([this](std::string device, int tag, std::vector<unsigned char> bytes) {
            received(device, tag, bytes);
        });
        library->setUpgradeProcessCallback([this](std::string, double percent) {
            std::lock_guard lock(mutex);
            progress.push_back(percent);
        });
        library->setUpgradeStatusCallback([this](std::string device, int status) {
            std::lock_guard lock(mutex);
            statuses.push_back(status);
            statusDevice = device;
            done.notify_all();
        });
        library->setFirwareInfoCallback([this](firwareInfo info) {
            std::lock_guard lock(mutex);
            firmware.push_back(info);
        });
    }

    static std::atomic<int64_t> &waitedMs()
    {
        static std::atomic<int64_t> ms{0};
        return ms;
    }

    // Waits for the run's status; -100 when none came.
    int awaitStatus()
    {
        std::unique_lock lock(mutex);
        done.wait_for(lock, std::chrono::seconds(20), [this] { return !statuses.empty(); });
        return statuses.empty() ? -100 : statuses.back();
    }

    std::vector<int> tags() const
    {
        std::lock_guard lock(mutex);
        std::vector<int> out;
        for (const SentPacket &p : sent)
            out.push_back(p.tag);
        return out;
    }

    // Payload sizes of the data blocks, in sending order.
    std::vector<size_t> blockSizes() const
    {
        std::lock_guard lock(mutex);
        std::vector<size_t> out;
        for (const SentPacket &p : sent)
            if (p.tag == 3)
                out.push_back(p.bytes.size() - UpgradePacket::kMinPacketSize);
        return out;
    }

    // Replies, one list per tag: each packet with that tag takes the next
    // reply of its list (the last one repeats); an empty list answers nothing.
    std::vector<uint8_t> startReply = replyPacket(0xFE, {1});
    std::deque<std::vector<uint8_t>> blockReplies{replyPacket(0xFD, {1})};
    std::vector<uint8_t> endReply = replyPacket(0xFC, {1});
    bool answerStart = true;
    bool answerEnd = true;

    std::unique_ptr<Orv_UpgradeLibrary> library;
    mutable std::mutex mutex;
    std::condition_variable done;
    std::vector<SentPacket> sent;
    std::vector<double> progress;
    std::vector<int> statuses;
    std::string statusDevice;
    std::vector<firwareInfo> firmware;

private:
    void received(const std::string &, int tag, const std::vector<unsigned char> &bytes)
    {
        {
            std::lock_guard lock(mutex);
            sent.push_back({tag, bytes});
        }
        std::vector<uint8_t> reply;
        if (tag == 2 && answerStart)
            reply = startReply;
        else if (tag == 3 && !blockReplies.empty()) {
            reply = blockReplies.front();
            if (blockReplies.size() > 1)
                blockReplies.pop_front();
        } else if (tag == 4 && answerEnd)
            reply = endReply;
        if (!reply.empty())
            library->appendReviceData("dev", reply);
    }
};
