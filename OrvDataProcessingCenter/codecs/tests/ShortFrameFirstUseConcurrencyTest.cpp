// The first use of the codecs of models 10, 11 and 54-58 may come from two
// threads at once: the protocol manager's worker parsing frames while a
// caller builds commands (model 11's sampling code is written by one and
// read by the other). Its own test program, so nothing has used the codecs
// before.

#include "RequestRecords.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerModel54ProtocolAnalysis.h"
#include "dataLoggerShortFrameCodings.h"
#include "dataLoggerSuperProtocolAnalysis.h"
#include "dataLoggerTitrationCounterProtocolAnalysis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(ShortFrameFirstUse, ParsingAndCommandsFromTwoThreadsAtOnce)
{
    std::atomic<bool> go{false};
    std::size_t built = 0;
    DataLoggerInfo info;
    info.deviceMac = "first-use";

    std::thread worker([&] {
        while (!go)
            std::this_thread::yield();
        const auto frame = dataLoggerShortFrame::withFrameSum({0xB2, 0x09, 0x02, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00});
        for (int i = 0; i < 50; ++i) {
            info.deviceType = 11;
            dataLoggerSuperProtocolAnalysis::getInstance()->dataParsing(info, frame);
            info.deviceType = 10;
            dataLoggerTitrationCounterProtocolAnalysis::getInstance()->dataParsing(info, frame);
            info.deviceType = 55;
            dataLoggerModel54ProtocolAnalysis::getInstance()->dataParsing(info, frame);
        }
    });
    std::thread caller([&] {
        while (!go)
            std::this_thread::yield();
        frequencyRequest tenth{0.1, -1, "first-use"};
        std::vector<uint8_t> code{9};
        for (int i = 0; i < 50; ++i) {
            DataLoggerInfo logger;
            logger.deviceType = 11;
            built += !dataLoggerSuperProtocolAnalysis::getInstance()->makeCmdData(logger, 0xA2, {1}, &code).empty();
            dataLoggerSuperProtocolAnalysis::getInstance()->makeCmdData(logger, 0xA8, {}, &code);
            built += !dataLoggerTitrationCounterProtocolAnalysis::getInstance()
                          ->makeCmdData("first-use", dataLoggerCommand::setFrequencyInterval, &tenth)
                          .empty();
            built += !dataLoggerModel54ProtocolAnalysis::getInstance()->makeCmdData(0xA4, {}, &code).empty();
        }
    });
    go = true;
    worker.join();
    caller.join();
    EXPECT_EQ(built, 150u);
    EXPECT_EQ(dataLoggerSuperProtocolAnalysis::getInstance()->samplingCode, 9);
}
