// The unit chosen in the settings dialog for a sensor that unitConfig.json
// lists, with the file writable, a folder in its place and no file allowed to
// grow: the sensor takes the unit at once each time; where the choice cannot
// be remembered the dialog says so and why, in the form every setting shares,
// and the remembered unit stays the one the file holds. A process of its own:
// the units are read once a process.

#include "acquisition/tests/support/settingsfixture.h"

#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/qtprinters.h"

#include "shell/base/settingsaccessors.h"

#include "SaveFaults.h"

#include <QComboBox>
#include <QDir>

namespace {

using UnitChoice = SettingsFixture;

TEST_F(UnitChoice, AUnitThatCannotBeRememberedIsSaidAndTheSensorStillTakesIt)
{
    const QString path = unitConfigPath();
    const QByteArray listed = R"([{"deviceID":41,"sensorID":1,"unit":{"zh":"kPa"}}])";
    IsolatedFolders::writeFile(path, listed);
    setSavedLanguage(QStringLiteral("zh"));
    loadUnitConfig();
    connectLogger("A", 41);
    RealSensorInfo sensor = sensorOn("A", 2, 7, "P1", 1, 41);
    sensor.unitList = {"kPa", "Pa"};
    sensor.unit = "kPa";

    enum class File { Writable, AFolderInItsPlace, NoRoom };
    const struct
    {
        const char *name;
        File file;
    } cases[] = {{"a folder in its place", File::AFolderInItsPlace},
                 {"a file-size limit", File::NoRoom},
                 {"writable", File::Writable}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open(sensor);
        box->show();
        advance(200);
        const QByteArray before = IsolatedFolders::readFile(path);
        if (c.file == File::AFolderInItsPlace) {
            QFile::remove(path);
            QDir().mkpath(path + QStringLiteral("/inside"));
        }
        const qint64 start = clock->now();
        const auto choose = [this] {
            child<QComboBox>("unitList")->setCurrentIndex(1);
            DialogDriver::deliverPosted();
        };
        QString said;
        if (c.file == File::Writable) {
            DialogDriver quiet; // no message: a box left open fails it
            choose();
            EXPECT_TRUE(quiet.finished()) << quiet.report();
        } else {
            const savefaults::FileSizeLimit limit(c.file == File::NoRoom ? rlim_t(before.size() - 1) : RLIM_INFINITY);
            said = DialogDriver::messageOf(choose);
        }
        if (c.file == File::AFolderInItsPlace) {
            QDir(path).removeRecursively();
            IsolatedFolders::writeFile(path, before);
        }
        EXPECT_EQ(requestsSince(start), QStringList{"0 unit 7 Pa"}) << "the sensor takes the unit";
        if (c.file == File::Writable) {
            EXPECT_EQ(unitOf(41, 1), "Pa");
            EXPECT_TRUE(IsolatedFolders::readFile(path).contains("\"Pa\""));
        } else {
            EXPECT_TRUE(said.startsWith(QStringLiteral("提示|设置未能保存：")) && said.size() > 12) << said.toStdString();
            EXPECT_EQ(unitOf(41, 1), "kPa") << "the remembered unit is the stored one";
            EXPECT_EQ(IsolatedFolders::readFile(path), before);
        }
        box->close();
        box.reset();
    }
}

} // namespace
