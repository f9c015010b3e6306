// Units: the unit configuration's choice restored once per variable, and the
// distance sensor in centimetres. A test program of its own: the unit
// configuration is read once per process.
#include "devices/usbdevicelistview.h"

#include "devices/testing/treefixture.h"

#include "shell/base/settingsaccessors.h"
#include "testing/isolatedfolders.h"
#include "testing/qtprinters.h"

#include <QDir>
#include <QFile>

class SensorUnits : public TreeFixture
{
protected:
    // The unit configuration and the language live in a home of this run's
    // own: runs of this test in other build folders at the same time use
    // theirs.
    IsolatedFolders folders;
};

TEST_F(SensorUnits, RestoredOnceAndSensor117InCentimetres)
{
    const QString folder = folders.configFolder();
    QDir().mkpath(folder);
    QFile file(folder + "/unitConfig.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"([{"deviceID":41,"sensorID":1,"unit":{"zh":"kPa","uk":"kPa"}}])");
    file.close();
    loadUnitConfig();

    for (const auto &[language, cm] : {std::pair{"zh", "cm"}, std::pair{"uk", "см"}}) {
        SCOPED_TRACE(language);
        setSavedLanguage(language);
        usbDeviceListView wired;
        facade->setCommType(CONNECTTYPE_USB);
        reportStatus(logger("1", CONNECTTYPE_USB, 2, 41));
        advance(2000);
        takeRequests();
        RealSensorInfo pressure = sensorOn("1", 1, 20, "P1", 1);
        pressure.unit = "Pa";
        RealSensorInfo distance = sensorOn("1", 2, 21, "D1", 117);
        distance.unit = "m";
        const qint64 t = clock->now();
        reportSensors({{20, pressure}, {21, distance}});
        advance(500);
        reportSensors({{20, pressure}, {21, distance}});
        advance(500);
        const QStringList sent = takeRequests().filter(" unit ");
        EXPECT_EQ(sent, (QStringList{QString::number(t) + " unit 20 kPa", QString::number(t + 500) + " unit 21 " + cm}));
    }
    QFile::remove(folder + "/unitConfig.json");
    loadUnitConfig();
}

