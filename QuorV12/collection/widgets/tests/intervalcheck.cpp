// The interval check over the limits that loggers give: listed codes, a
// range, or nothing.
#include "collection/widgets/intervalcheck.h"

#include "testing/qtprinters.h"

#include <gtest/gtest.h>

namespace {

// Runs checkInterval over a table of logger limits and compares who refuses and the text that
// explains it. A logger with listed codes is judged by the interval's code, one with a range by
// its milliseconds, and one with neither accepts.
TEST(IntervalCheck, RefusingLoggersAndTheirExplanation)
{
    // Code 42, used in one case below, is missing here on purpose to show that it is skipped in
    // the explanation.
    const QMap<int, QString> texts{{6, "100ms"}, {7, "200ms"}, {9, "1s"}};
    struct Case {
        const char *name;
        QList<namedIntervalLimits> loggers;
        int code;
        double ms;
        QStringList refusing;
        // One line per refusing logger, ended by CR LF. Range bounds take the largest fitting
        // unit: 999 stays 999ms, 1500 becomes 1.5s, 90000 becomes 1.5min and 7200000 becomes
        // 2hours.
        QString explanation;
    } cases[] = {
        {"no list and no range takes every interval", {{"A", {}}}, 7, 200, {}, ""},
        {"listed code", {{"A", {{6, 7}, 0, 0}}}, 7, 200, {}, ""},
        {"missing code names the logger and its texts", {{"A", {{6, 9}, 0, 0}}, {"B", {}}}, 7, 200, {"A"},
         "A:100ms、1s\r\n"},
        {"a code without text is left out", {{"A", {{6, 42}, 0, 0}}}, 7, 200, {"A"}, "A:100ms\r\n"},
        {"range of one millisecond to one hour", {{"A", {{}, 1, 3600000}}}, 0, 0.5, {"A"}, "A:1ms-1hours\r\n"},
        {"bounds of 999 ms and two hours", {{"A", {{}, 999, 7200000}}}, 0, 0.5, {"A"}, "A:999ms-2hours\r\n"},
        {"inside the range", {{"A", {{}, 1, 3600000}}}, 7, 200, {}, ""},
        {"two refusing loggers", {{"A", {{}, 50, 1500}}, {"B", {{}, 10, 90000}}}, 19, 3600000, {"A", "B"},
         "A:50ms-1.5s\r\nB:10ms-1.5min\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const intervalRefusal refusal = checkInterval(c.loggers, c.code, c.ms, texts);
        EXPECT_EQ(refusal.loggers, c.refusing);
        EXPECT_EQ(refusal.explanation, c.explanation);
        // refused() must agree with the list of names, so a caller may test either.
        EXPECT_EQ(refusal.refused(), !c.refusing.isEmpty());
    }
}

} // namespace
