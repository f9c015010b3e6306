// Display names of advertised names: the name rules by table, language and
// case, and the table loader (line endings, short lines, repeated keys, a
// second load).

#include "DeviceNameTables.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

class DeviceNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        exp = writeFile(dir, "expNameInfo.dat",
                        "QD4101,数据采集器,Data logger\r\n"
                        "qc2201,小写,lower case\n"
                        "QB0001,旧,old\n"
                        "\n"
                        "QB0002,only two fields\n"
                        "QB0001,新,new\n");
        ble = writeFile(dir, "bleNameInfo.dat", "1000,温度传感器,Temperature sensor\n2000,,Pressure sensor,extra\n");
        tables.load(exp, ble);
    }

    QTemporaryDir dir;
    QString exp;
    QString ble;
    DeviceNameTables tables{QStringLiteral("TP")};
};

} // namespace

TEST_F(DeviceNames, DisplayNameRules)
{
    const struct {
        const char *language;
        const char *advertised;
        const char *shown;
    } cases[] = {
        {"en", "VP 1234 5678", "Vortaplex-5678"},
        {"en", "vp12345678", "Vortaplex-5678"},
        {"en", "VP123456789", "VP123456789"}, // 11 characters: no Vortaplex name
        {"en", "QD4101 0007", "Data logger-0007"},
        {"zh", "QD4101 0007", "数据采集器-0007"},
        {"ru", "QD4101 0007", "Data logger-0007"},
        {"", "QD4101 0007", "Data logger-0007"},
        {"en", "qd41010007", "qd41010007"},  // the key is looked up as written
        {"en", "qc22010003", "lower case-0003"},
        {"en", "QC22010003", "QC22010003"},
        {"en", "QB00010042", "new-0042"},    // the later line of a key wins
        {"en", "QB00020042", "QB00020042"},  // a line of two fields is no entry
        {"en", "QD99990001", "QD99990001"},  // not in the table, no family letter
        {"en", "T1000001", "Temperature sensor-0001"},
        {"zh", "t100 0001", "温度传感器-0001"},
        {"zh", "P2000001", "-0001"},         // an empty field is a name
        {"en", "P2000001", "Pressure sensor-0001"},
        {"en", "X1000001", "X1000001"},      // no family letter
        {"en", "", ""},
    };
    for (const auto &c : cases) {
        tables.setLanguage(QString::fromUtf8(c.language));
        EXPECT_EQ(tables.displayName(QString::fromUtf8(c.advertised)), QString::fromUtf8(c.shown))
            << c.language << " " << c.advertised;
    }
}

TEST_F(DeviceNames, TablesLoadOnce)
{
    const QString other = writeFile(dir, "other.dat", "QD4101,别的,Other\n");
    tables.load(other, other);
    EXPECT_EQ(tables.displayName("QD41010001"), "Data logger-0001");
}

TEST_F(DeviceNames, MissingFilesLeaveTheNamesAsAdvertised)
{
    DeviceNameTables empty(QStringLiteral("TP"));
    empty.load(dir.filePath("none.dat"), dir.filePath("none.dat"));
    EXPECT_EQ(empty.displayName("QD4101 0001"), "QD41010001");
    EXPECT_EQ(empty.displayName("T100 0001"), "T1000001");
}

TEST(NameTableFile, FieldsOfEachLine)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "t.dat", "1,一,one\r\n,,\nshort,line\n2,二,two,three\n");
    const QList<NameTableEntry> entries = readNameTableFile(path);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].key, "1");
    EXPECT_EQ(entries[0].english, "one"); // no carriage return left
    EXPECT_EQ(entries[1].key, "");
    EXPECT_EQ(entries[2].chinese, "二");
    EXPECT_EQ(entries[2].english, "two");
    EXPECT_TRUE(readNameTableFile(dir.filePath("none")).isEmpty());
}
