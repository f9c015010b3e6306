// unitConfig.json: reading, skipped elements, the language lookup, the
// rewrite that only touches listed device/sensor pairs, and a rewrite that
// meets a full disk or a kill: the file is then the old one or the new one,
// whole.
#include "shell/base/unitconfig.h"
#include "testing/isolatedfolders.h"

#include "SaveFaults.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class UnitConfigTest : public ::testing::Test
{
protected:
    // The lambda reads `file` only when the config asks for its path, so `config` may be declared
    // before `file`; no test uses it until all members are built.
    UnitConfig config{[this] { return file; }};
    IsolatedFolders folders;
    // Must stay below `folders`, because its initialiser calls folders.root() and members are
    // built in the order they are declared.
    QString file = folders.root() + QStringLiteral("/unitConfig.json");
};

TEST_F(UnitConfigTest, MissingOrBrokenFilesGiveNoUnits)
{
    const QByteArray contents[] = {
        QByteArray(), // no file at all
        "{\"deviceID\": 1, \"sensorID\": 2, \"unit\": {\"zh\": \"N\"}}", // an object, not an array
        "[{\"deviceID\": 1, ",                                           // not JSON
    };
    for (const QByteArray &content : contents) {
        SCOPED_TRACE(content.toStdString());
        // Each case starts without the file of the case before; the empty content then stands for
        // a missing file.
        QFile::remove(file);
        if (!content.isEmpty())
            IsolatedFolders::writeFile(file, content);
        // A config reads its file once and keeps the result, so each case needs an instance of its
        // own.
        UnitConfig fresh([this] { return file; });
        EXPECT_EQ(fresh.unitOf(1, 2, QStringLiteral("zh")), QString());
        // With nothing loaded the pair is unlisted, so setUnit returns before it writes: a missing
        // file is not created and a broken one is not overwritten.
        fresh.setUnit(1, 2, QStringLiteral("zh"), QStringLiteral("kN"));
        EXPECT_EQ(fresh.unitOf(1, 2, QStringLiteral("zh")), QString());
        EXPECT_EQ(IsolatedFolders::readFile(file), content);
    }
}

TEST_F(UnitConfigTest, SkipsMalformedElementsAndKeepsTheLaterDuplicate)
{
    // The number, the element without a sensorID and the one whose unit is a string are passed
    // over without stopping the read of the two good ones.
    IsolatedFolders::writeFile(file, R"([
        5,
        {"deviceID": 1, "unit": {"zh": "x"}},
        {"deviceID": 1, "sensorID": 3, "unit": "N"},
        {"deviceID": 1, "sensorID": 2, "unit": {"zh": "牛", "en": "N"}},
        {"deviceID": 1, "sensorID": 2, "unit": {"zh": "千牛"}}
    ])");
    EXPECT_EQ(config.unitOf(1, 2, QStringLiteral("zh")), QStringLiteral("千牛"));
    // The later duplicate replaces the whole language map of the pair and is not merged into it,
    // so the earlier "en" is gone.
    EXPECT_EQ(config.unitOf(1, 2, QStringLiteral("en")), QString());
    EXPECT_EQ(config.unitOf(1, 3, QStringLiteral("zh")), QString());
    EXPECT_EQ(config.unitOf(9, 2, QStringLiteral("zh")), QString());
}

TEST_F(UnitConfigTest, SetUnitOfAnUnlistedPairLeavesTheFileAlone)
{
    const QByteArray content = R"([{"deviceID": 1, "sensorID": 2, "unit": {"zh": "N"}}])";
    IsolatedFolders::writeFile(file, content);
    // Three refusals: a sensor not listed under a listed device, a device not listed at all, and
    // an empty language for a listed pair.
    config.setUnit(1, 7, QStringLiteral("zh"), QStringLiteral("kN"));
    config.setUnit(4, 2, QStringLiteral("zh"), QStringLiteral("kN"));
    config.setUnit(1, 2, QString(), QStringLiteral("kN"));
    // The content is compact JSON while a rewrite is indented, so even a rewrite with unchanged
    // units would show here.
    EXPECT_EQ(IsolatedFolders::readFile(file), content);
    EXPECT_EQ(config.unitOf(1, 2, QStringLiteral("zh")), QStringLiteral("N"));
}

TEST_F(UnitConfigTest, SetUnitRewritesTheFileSorted)
{
    IsolatedFolders::writeFile(file, R"([
        {"deviceID": 9, "sensorID": 1, "unit": {"zh": "A"}},
        {"deviceID": 1, "sensorID": 20, "unit": {"zh": "℃"}},
        {"deviceID": 1, "sensorID": 3, "unit": {"zh": "N", "en": "N"}}
    ])");
    // A language new to a listed pair is added; only the device and sensor have to be there
    // already.
    config.setUnit(1, 3, QStringLiteral("uk"), QStringLiteral("Н"));
    config.setUnit(1, 3, QStringLiteral("zh"), QStringLiteral("kN"));

    const QByteArray written = IsolatedFolders::readFile(file);
    EXPECT_TRUE(written.contains("\n    {")) << "indented";
    const QJsonArray elements = QJsonDocument::fromJson(written).array();
    ASSERT_EQ(elements.size(), 3);
    // The ids sort as numbers: sensor 3 comes before 20, which an order by text would reverse.
    const int expectedOrder[][2] = {{1, 3}, {1, 20}, {9, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(elements.at(i)[QStringLiteral("deviceID")].toInt(), expectedOrder[i][0]);
        EXPECT_EQ(elements.at(i)[QStringLiteral("sensorID")].toInt(), expectedOrder[i][1]);
    }
    EXPECT_EQ(elements.at(0)[QStringLiteral("unit")].toObject(),
              (QJsonObject{{QStringLiteral("en"), QStringLiteral("N")},
                           {QStringLiteral("uk"), QStringLiteral("Н")},
                           {QStringLiteral("zh"), QStringLiteral("kN")}}));

    // A second instance has nothing in memory, so its answers prove what reached the disk.
    UnitConfig reread([this] { return file; });
    EXPECT_EQ(reread.unitOf(1, 3, QStringLiteral("uk")), QStringLiteral("Н"));
    EXPECT_EQ(reread.unitOf(1, 20, QStringLiteral("zh")), QStringLiteral("℃"));
}

// A file of many pairs, so that a rewrite takes a while.
QByteArray manyPairs(int pairs, const QString &unit)
{
    // Device 1 gets the sensors 0 to pairs - 1, which are the ids the tests below may pass to
    // setUnit.
    QJsonArray elements;
    for (int i = 0; i < pairs; ++i)
        elements.append(QJsonObject{{QStringLiteral("deviceID"), 1},
                                    {QStringLiteral("sensorID"), i},
                                    {QStringLiteral("unit"), QJsonObject{{QStringLiteral("zh"), unit}}}});
    return QJsonDocument(elements).toJson(QJsonDocument::Indented);
}

// The units of the file as it stands, one per pair; empty when it is no
// whole file of `pairs` pairs.
QStringList unitsOnDisk(const QString &file, int pairs)
{
    // Truncated JSON parses to a null document, whose array is empty, so a half-written file
    // yields no units and fails the count below.
    const QJsonArray elements = QJsonDocument::fromJson(IsolatedFolders::readFile(file)).array();
    QStringList units;
    for (const QJsonValue &element : elements)
        units.append(element[QStringLiteral("unit")][QStringLiteral("zh")].toString());
    return units.size() == pairs ? units : QStringList();
}

TEST_F(UnitConfigTest, AFullDiskLeavesTheOldFile)
{
    const QByteArray old = manyPairs(200, QStringLiteral("N"));
    IsolatedFolders::writeFile(file, old);
    // Loading beforehand leaves only the rewrite to run under the limit. "kN" for "N" makes the
    // new content one byte longer than the old, so half the old size cannot hold it.
    config.load();
    // Room for less than the new file.
    const std::optional<bool> saved =
        savefaults::saveOnAFullDisk(rlim_t(old.size() / 2), [this] { return config.setUnit(1, 5, QStringLiteral("zh"), QStringLiteral("kN")); });
    // The result is dereferenced next, so an empty optional has to end the test here.
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(*saved) << "the failed rewrite is reported";
    EXPECT_EQ(IsolatedFolders::readFile(file), old);
    // The folder is listed as well, since an intact old file alone would not show a partial file
    // left beside it.
    EXPECT_EQ(QDir(folders.root()).entryList(QDir::Files), QStringList{QStringLiteral("unitConfig.json")})
        << "no temporary file is left";
}

TEST_F(UnitConfigTest, AKillDuringARewriteLeavesAWholeFile)
{
    static constexpr int kPairs = 3000;
    IsolatedFolders::writeFile(file, manyPairs(kPairs, QStringLiteral("N")));
    // Loaded before the saves begin, so that the setUnit calls find the map ready and go straight
    // to rewriting.
    config.load();
    savefaults::killWhileSaving(
        40, 20000,
        [this](int n) { config.setUnit(1, n % kPairs, QStringLiteral("zh"), QStringLiteral("u%1").arg(n)); },
        [this](int round) {
            // Which save finished last is unknown, so the check is for a complete set of pairs and
            // not for particular units. In the save step, n % kPairs keeps the sensor listed: n =
            // 3001 writes "u3001" to sensor 1.
            EXPECT_EQ(unitsOnDisk(file, kPairs).size(), kPairs) << "after the kill of round " << round;
        });
}

} // namespace
