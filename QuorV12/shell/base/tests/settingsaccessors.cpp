// The process-wide settings accessors over the working folder and the user
// configuration folder (Qt's test-mode location under a temporary home).
#include "shell/base/settingsaccessors.h"
#include "shell/base/startupconfig.h"
#include "testing/isolatedfolders.h"

#include <QFile>
#include <QJsonDocument>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SettingsAccessorsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folders = std::make_unique<IsolatedFolders>();
        IsolatedFolders::writeFile(folders->programFolder() + QStringLiteral("/config.ini"),
                                   "[App]\nis_bid=1\ndataWidgetIsHide=abc\n"
                                   "[LanguageConfig]\nLanguage=en\n"
                                   "[font]\nZoomFactor2=1.25\nZoomFactor3=1.5\n"
                                   "[Skin]\ncode=2\n"
                                   "[IP]\nLabManualURL=\"https://manual.example/lab?id=1,2\"\n");
        IsolatedFolders::writeFile(folders->configFolder() + QStringLiteral("/unitConfig.json"),
                                   R"([{"deviceID": 0, "sensorID": 3, "unit": {"en": "N", "zh": "牛"}}])");
    }
    static void TearDownTestSuite() { folders.reset(); }

    static std::unique_ptr<IsolatedFolders> folders;
};

std::unique_ptr<IsolatedFolders> SettingsAccessorsTest::folders;

TEST_F(SettingsAccessorsTest, FilesLieInTheWorkingAndUserConfigurationFolders)
{
    EXPECT_EQ(configIniPath(), folders->programFolder() + QStringLiteral("/config.ini"));
    EXPECT_EQ(stateStoragePath(), folders->configFolder() + QStringLiteral("/StateStorage.ini"));
    EXPECT_EQ(unitConfigPath(), folders->configFolder() + QStringLiteral("/unitConfig.json"));
    EXPECT_TRUE(folders->configFolder().startsWith(folders->root()));
    EXPECT_TRUE(folders->configFolder().endsWith(QStringLiteral("/QuorV12")));
}

TEST_F(SettingsAccessorsTest, MissingStateStorageGivesTheDefaults)
{
    loadConfigIni();
    loadStateStorage();
    EXPECT_EQ(savedLanguage(), QStringLiteral("en")); // from config.ini
    EXPECT_EQ(stateStorageValue(QStringLiteral("font"), QStringLiteral("ZoomFactorIndex")), QStringLiteral("1"));
    EXPECT_EQ(stateStorageValue(QStringLiteral("font"), QStringLiteral("Family")), QStringLiteral("Microsoft YaHei"));
    EXPECT_EQ(stateStorageValue(QStringLiteral("Native"), QStringLiteral("Role")), QString());
    EXPECT_FALSE(QFile::exists(stateStoragePath()));

    EXPECT_DOUBLE_EQ(configuredZoomFactor(), 1.25);
    EXPECT_EQ(configuredFontFamily(), QStringLiteral("Microsoft YaHei"));
    EXPECT_EQ(configValue(QStringLiteral("Skin"), QStringLiteral("code")), QStringLiteral("2"));
}

TEST_F(SettingsAccessorsTest, ConfigFlags)
{
    EXPECT_TRUE(isBidEdition());
    EXPECT_FALSE(isDataWidgetHidden()); // not an integer
    EXPECT_EQ(labManualUrl(), QStringLiteral("https://manual.example/lab?id=1,2"));
    EXPECT_EQ(programTitle(), QStringLiteral("QuorV12"));
    EXPECT_TRUE(recordGlobalFlag());
    setRecordGlobalFlag(false);
    EXPECT_FALSE(recordGlobalFlag());
}

// The map services' keys enter a page address only in their own form.
TEST_F(SettingsAccessorsTest, MapKeysOnlyInTheirForm)
{
    EXPECT_EQ(documentGuideAddress(), QString()); // not set: empty
    const QString hex32 = QStringLiteral("0123456789abcdefABCDEF0123456789");
    const QString key39 = QStringLiteral("AIzaSy-0123456789abcdefghijklmnopqrstuv");
    ASSERT_EQ(key39.size(), 39);
    struct Row {
        QString token;
        QString key;
        bool tokenKept;
        bool keyKept;
    } rows[] = {
        {hex32, key39, true, true},
        {hex32.left(31), key39.left(38), false, false},
        {hex32.left(31) + 'g', key39.left(38) + '_', false, false},
        {hex32 + "&x=1", key39.left(38) + '&', false, false},
        {QString(), QString(), false, false},
    };
    for (const Row &row : rows) {
        setConfigValue(QStringLiteral("Map"), QStringLiteral("TiandituToken"), row.token);
        setConfigValue(QStringLiteral("Map"), QStringLiteral("GoogleKey"), row.key);
        EXPECT_EQ(tiandituToken(), row.tokenKept ? row.token : QString()) << row.token.toStdString();
        EXPECT_EQ(googleMapsKey(), row.keyKept ? row.key : QString()) << row.key.toStdString();
    }
}

TEST_F(SettingsAccessorsTest, StoredValuesReadBackAtOnce)
{
    setStateStorageconfigValue(QStringLiteral("softwareUpdate"), QStringLiteral("NeverNotify"), 1);
    EXPECT_EQ(stateStorageValue(QStringLiteral("softwareUpdate"), QStringLiteral("NeverNotify")), QStringLiteral("1"));
    EXPECT_EQ(QSettings(stateStoragePath(), QSettings::IniFormat)
                  .value(QStringLiteral("softwareUpdate/NeverNotify")).toInt(), 1);

    setSavedLanguage(QStringLiteral("zh"));
    EXPECT_EQ(savedLanguage(), QStringLiteral("zh"));
    setSavedLanguage(QStringLiteral("Auto")); // the system language, never "Auto"
    EXPECT_NE(savedLanguage(), QStringLiteral("Auto"));
}

TEST_F(SettingsAccessorsTest, UnitsFollowTheSavedLanguage)
{
    setSavedLanguage(QStringLiteral("zh"));
    EXPECT_EQ(unitOf(0, 3), QStringLiteral("牛"));
    setUnit(0, 3, QStringLiteral("千牛"));
    setSavedLanguage(QStringLiteral("en"));
    EXPECT_EQ(unitOf(0, 3), QStringLiteral("N"));
    const QJsonDocument written = QJsonDocument::fromJson(IsolatedFolders::readFile(unitConfigPath()));
    EXPECT_EQ(written[0][QStringLiteral("unit")][QStringLiteral("zh")].toString(), QStringLiteral("千牛"));
}

TEST_F(SettingsAccessorsTest, SoftwareRenderingSwitch)
{
    EXPECT_FALSE(softwareRenderingEnabled());
    IsolatedFolders::writeFile(folders->programFolder() + QStringLiteral("/webEngineConfig.ini"),
                               "[WebEngine]\nSoftwareRendering=true\n");
    EXPECT_TRUE(softwareRenderingEnabled());
}

} // namespace
