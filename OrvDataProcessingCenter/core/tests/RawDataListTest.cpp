// The reading list a codec keeps from frame to frame: each frame's readings
// carry the id of the logger the frame came from, also when frames of
// several loggers alternate, the list grows, or its readings were taken
// away (the offline read-out takes them).

#include "dataLoggerRawData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Frame {
    const char* logger;
    int readings;
    bool takeAway; // the caller takes the readings out of the list
};

TEST(RawDataList, EveryReadingCarriesTheLoggerOfItsFrame)
{
    const Frame frames[] = {
        {"A", 3, false}, {"B", 2, false}, {"B", 5, false},   {"A", 4, false},
        {"A", 6, true},  {"A", 2, false}, {"B", 1, true},    {"B", 3, false},
        {"A", 0, false}, {"A", 3, false}, {"LongerId:12345678", 2, false},
        {"LongerId:12345679", 4, false},
    };
    dataLoggerRawDataList list;
    int n = 0;
    for (const Frame& frame : frames) {
        SCOPED_TRACE(n++);
        list.start(frame.logger);
        for (int i = 0; i < frame.readings; ++i) {
            dataLoggerRawData& r = list.add();
            r.channel = i + 1;
            EXPECT_EQ(r.deviceMac, frame.logger);
            EXPECT_EQ(r.sensorID, 0);
            EXPECT_EQ(r.index, 0);
        }
        std::vector<dataLoggerRawData>& readings = list.readings();
        ASSERT_EQ(readings.size(), size_t(frame.readings));
        for (const dataLoggerRawData& r : readings)
            EXPECT_EQ(r.deviceMac, frame.logger);
        if (frame.takeAway) {
            std::vector<dataLoggerRawData> taken = std::move(readings);
            EXPECT_EQ(taken.size(), size_t(frame.readings));
        }
    }
}

TEST(ReadingTexts, AreEqualExactlyWhenTheirBytesAre)
{
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""},           {"a", "a"},           {"a", "b"},         {"ab", "ba"},
        {"abc", "abd"},     {"9001", "9001"},     {"9001", "9002"},   {"90015", "80015"},
        {"T1", "T12"},      {"abcdefg", "abcdefh"}, {"abcdefgh", "abcdefgh"}, {"abcdefgh", "Abcdefgh"},
        {"AA:BB:CC:DD:EE", "AA:BB:CC:DD:EF"}, {"AA:BB:CC:DD:EE:FF", "AA:BB:CC:DD:EE:FF"},
        {"AA:BB:CC:DD:EE:FF", "AA:BB:CC:DD:EE:F0"}, {"AA:BB:CC:DD:EE:FF", "AA:BB:CX:DD:EE:FF"},
        {std::string("a\0b", 3), std::string("a\0c", 3)}, {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(a + " / " + b);
        EXPECT_EQ(sameText(a, b), a == b);
        EXPECT_EQ(sameText(b, a), a == b);
    }
}

} // namespace
