// The first use of the codec of models 60 and 66 may come from two threads at
// once: the protocol manager's worker parsing an offline read-out while a
// caller builds commands and a logger goes away. Its own test program, so
// nothing has used the codec before.

#include "dataLoggerDeviceManage.h"
#include "dataLoggerProtocolBase.h"
#include "dataLoggervortaplexProProtocolanalysis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(Model60FirstUse, ParsingAndCommandsFromTwoThreadsAtOnce)
{
    using Codec = dataLoggervortaplexProProtocolanalysis;
    std::atomic<bool> go{false};
    std::size_t collected = 0;
    std::size_t builtFrames = 0;
    DataLoggerInfo info;
    info.deviceMac = "worker";
    info.deviceType = 60;
    // The host asked for the read-out before the logger sends it.
    dataLoggerDeviceManage::getInstance()->createDataLoggerOffLineExpObject(info);

    std::thread worker([&] {
        while (!go)
            std::this_thread::yield();
        for (int i = 0; i < 50; ++i)
            Codec::getInstance()->dataParsing(info, dataLoggerCodec::buildLongFrame(0x80, std::vector<uint8_t>(10, 1)));
        collected = Codec::getInstance()->offLineDataSize("worker");
    });
    std::thread caller([&] {
        while (!go)
            std::this_thread::yield();
        std::vector<uint8_t> code{31};
        for (int i = 0; i < 50; ++i) {
            if (!Codec::getInstance()->makeCmdData(0xA8, {}, &code).empty())
                ++builtFrames;
            Codec::getInstance()->dropOffLineData("gone");
        }
    });
    go = true;
    worker.join();
    caller.join();
    dataLoggerDeviceManage::getInstance()->removeOffLineExpObject(info.deviceMac);
    EXPECT_EQ(collected, 500u);
    EXPECT_EQ(builtFrames, 50u);
}
