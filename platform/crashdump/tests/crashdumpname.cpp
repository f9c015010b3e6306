/*
 * Checks the dump names of fixed times, with a year below 1000 and midnight among them, where
 * missing zeros would shorten the name.
 */
#include "CrashDump.h"

#include <gtest/gtest.h>

TEST(CrashDumpName, DateAndTimeAreZeroPadded)
{
    const struct {
        QDateTime time;
        const char *name;
    } cases[] = {
        {QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), "DumpFile-20260102-030405.dmp"},
        {QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)), "DumpFile-20251231-235959.dmp"},
        {QDateTime(QDate(999, 7, 9), QTime(0, 0, 0)), "DumpFile-09990709-000000.dmp"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(crashDumpFileName(c.time).toStdString(), c.name);
}
