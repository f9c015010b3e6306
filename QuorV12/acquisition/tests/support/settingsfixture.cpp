/*
 * Opens the sensor settings dialog on the trees' fixture and lets tests work it by object names.
 * SetUp puts a second hook around the base's request hook, which keeps four kinds of records and
 * then passes the request on to be noted. Opening, clicking and delivering each end by running the
 * queued calls, so a test sees their results at once.
 */
#include "settingsfixture.h"

#include "testing/dialogdriver.h"

#include <QAbstractButton>
#include <QListView>

void SettingsFixture::SetUp()
{
    TreeFixture::SetUp();
    // Keeps the records the tests look into, then describes the request.
    center->onRequest = [this, describe = center->onRequest](INTERFACETYPE code, const void *record) {
        switch (code) {
        case INTERFACETYPE_setCalibrateInfo: lastCalibration = *static_cast<const dataLoggerCalibrationInfoInfo *>(record); break;
        case INTERFACETYPE_setDemarcateInfo: lastDemarcate = *static_cast<const dataLoggerDemarcateInfoInfo *>(record); break;
        case INTERFACETYPE_setFactoryDemarcateInfo: lastFactory = *static_cast<const dataLoggerFactoryDemarcateInfo *>(record); break;
        case INTERFACETYPE_creatPersonVar: lastCreated = *static_cast<const variableNameInfo *>(record); break;
        default: break;
        }
        describe(code, record);
    };
}

void SettingsFixture::TearDown()
{
    // The dialog is destroyed while the base fixture it works on still stands.
    box.reset();
    TreeFixture::TearDown();
}

sensorSetBox *SettingsFixture::open(const RealSensorInfo &sensor, int decimals)
{
    // A dialog from an earlier call is destroyed by this assignment, so pointers to it or its
    // children end here.
    box = std::make_unique<sensorSetBox>();
    box->setSensor(sensor, decimals);
    DialogDriver::deliverPosted();
    return box.get();
}

void SettingsFixture::click(const char *name)
{
    // child() has already recorded the failure; the check just avoids a click on null.
    if (auto *button = child<QAbstractButton>(name))
        button->click();
    DialogDriver::deliverPosted();
}

bool SettingsFixture::rowEnabled(int row) const
{
    const auto *list = child<QListView>("pageList");
    return list->model()->flags(list->model()->index(row, 0)) & Qt::ItemIsEnabled;
}

void SettingsFixture::deliver()
{
    DialogDriver::deliverPosted();
}

RealSensorInfo calibrationSensor(const char *mac, uint32_t sensorId, const char *varName)
{
    RealSensorInfo s;
    s.deviceMac = mac;
    s.channel = 1;
    s.virtualChannel = 7;
    s.sensorID = sensorId;
    s.varName = varName;
    s.name = varName;
    s.unit = "°C";
    s.unitList = {"°F", "°C"};
    s.paramIndex = 1;
    sensorParam range;
    range.decimal = 2;
    range.multiple = 100;
    s.sensorParamList = {range, range};
    return s;
}

dataLoggerDataMap reading(const char *varName, double value, int32_t raw, std::map<std::string, std::string> extras)
{
    dataLoggerDataInfo sample;
    sample.vName = varName;
    sample.value = value;
    sample.valueList = {raw, raw + 1};
    sample.extraValues = std::move(extras);
    return {{1, {sample}}};
}

DataLoggerInfo loggerOf(const char *mac)
{
    DataLoggerInfo info;
    info.deviceMac = mac;
    return info;
}
