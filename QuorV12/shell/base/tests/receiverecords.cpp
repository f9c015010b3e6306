// FileReceiveRecord.ini: records round-trip under the MD5 group names, every
// read sees the file, and receivers on other threads lose no record.
#include "shell/base/receiverecords.h"
#include "testing/isolatedfolders.h"

#include <QFile>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QString kChinesePath =
    QStringLiteral("/home/pupil/.cache/QuorV12/Share/Receive/AllDocuments/实验一.sorv");

class ReceiveRecordsTest : public ::testing::Test
{
protected:
    IsolatedFolders folders;
};

TEST_F(ReceiveRecordsTest, GroupNameIsTheMd5OfTheUtf8Path)
{
    EXPECT_EQ(receiveRecordDigest(kChinesePath), QStringLiteral("e21238b9728ed6b250e1d17ac56463a0"));
    EXPECT_EQ(receiveRecordDigest(QStringLiteral("C:/Data/a.txt")),
              QStringLiteral("62e62559eca70e82405456bf869008c7"));
    EXPECT_EQ(receiveRecordDigest(QStringLiteral("C:/Data/A.txt")),
              QStringLiteral("1801959d8d71efbd4e0390632e037bc8"));
}

TEST_F(ReceiveRecordsTest, RecordsRoundTripThroughTheFile)
{
    EXPECT_EQ(receiveRecordFilePath(), folders.configFolder() + QStringLiteral("/FileReceiveRecord.ini"));
    bool found = true;
    const FileRecordStruct none = receiveRecords(kChinesePath, found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(none.filePath.isEmpty() && none.hostName.isEmpty() && none.toa.isEmpty());
    EXPECT_TRUE(receiveRecordList().isEmpty());

    addRecord(kChinesePath, QStringLiteral("教师机 (192.168.1.20)"), QStringLiteral("2024-05-06 10:21"));
    addRecord(QStringLiteral("C:/Data/a.txt"), QStringLiteral("PC-7 (192.168.1.7)"), QStringLiteral("2024-05-06 10:22"));
    addRecord(QStringLiteral("C:/Data/A.txt"), QStringLiteral("PC-8 (192.168.1.8)"), QStringLiteral("2024-05-06 10:23"));

    QSettings file(receiveRecordFilePath(), QSettings::IniFormat);
    EXPECT_EQ(file.childGroups(),
              (QStringList{QStringLiteral("1801959d8d71efbd4e0390632e037bc8"),
                           QStringLiteral("62e62559eca70e82405456bf869008c7"),
                           QStringLiteral("e21238b9728ed6b250e1d17ac56463a0")}));
    EXPECT_EQ(file.value(QStringLiteral("e21238b9728ed6b250e1d17ac56463a0/filePath")).toString(), kChinesePath);
    EXPECT_EQ(file.value(QStringLiteral("e21238b9728ed6b250e1d17ac56463a0/hostName")).toString(),
              QStringLiteral("教师机 (192.168.1.20)"));
    EXPECT_EQ(file.value(QStringLiteral("e21238b9728ed6b250e1d17ac56463a0/toa")).toString(),
              QStringLiteral("2024-05-06 10:21"));

    const FileRecordStruct record = receiveRecords(kChinesePath, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(record.filePath, kChinesePath);
    EXPECT_EQ(record.hostName, QStringLiteral("教师机 (192.168.1.20)"));
    EXPECT_EQ(record.toa, QStringLiteral("2024-05-06 10:21"));
    EXPECT_EQ(receiveRecordList().size(), 3); // paths differing in case are two records
}

TEST_F(ReceiveRecordsTest, ReceivingAgainReplacesAndRemovingDeletesTheGroup)
{
    addRecord(QStringLiteral("C:/Data/a.txt"), QStringLiteral("PC-7 (192.168.1.7)"), QStringLiteral("2024-05-06 10:22"));
    addRecord(QStringLiteral("C:/Data/a.txt"), QStringLiteral("PC-9 (192.168.1.9)"), QStringLiteral("2024-05-07 08:00"));
    const auto records = receiveRecordList();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first().hostName, QStringLiteral("PC-9 (192.168.1.9)"));
    EXPECT_EQ(records.first().toa, QStringLiteral("2024-05-07 08:00"));

    removeRecord(QStringLiteral("C:/Data/unknown.txt"));
    EXPECT_EQ(receiveRecordList().size(), 1);
    removeRecord(QStringLiteral("C:/Data/a.txt"));
    EXPECT_TRUE(receiveRecordList().isEmpty());
    EXPECT_TRUE(QSettings(receiveRecordFilePath(), QSettings::IniFormat).childGroups().isEmpty());
}

TEST_F(ReceiveRecordsTest, HandEditedGroupsAreListedUnderTheirName)
{
    IsolatedFolders::writeFile(receiveRecordFilePath(),
                               "[myRecord]\nfilePath=C:/Data/a.txt\nhostName=PC\n");
    const auto records = receiveRecordList();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.firstKey(), QStringLiteral("myRecord"));
    EXPECT_EQ(records.first().toa, QString());
    bool found = true;
    receiveRecords(QStringLiteral("C:/Data/a.txt"), found);
    EXPECT_FALSE(found);
}

TEST_F(ReceiveRecordsTest, ConcurrentReceiversLoseNoRecord)
{
    constexpr int kThreads = 4;
    constexpr int kFilesEach = 25;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back(QThread::create([t] {
            for (int i = 0; i < kFilesEach; ++i)
                addRecord(QStringLiteral("/share/%1/file%2.sorv").arg(t).arg(i),
                          QStringLiteral("PC-%1 (10.0.0.%1)").arg(t), QStringLiteral("2024-05-06 10:00"));
        }));
        threads.back()->start();
    }
    for (int i = 0; i < 50; ++i)
        receiveRecordList(); // the record window reading meanwhile
    for (auto &thread : threads)
        thread->wait();
    EXPECT_EQ(receiveRecordList().size(), kThreads * kFilesEach);
}

} // namespace
