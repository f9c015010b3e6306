/*
 * Turns the requests that reach the library boundary into short timed texts and builds the sample
 * records tests feed back in. SetUp places a hook on the base fixture's center; the hook picks the
 * record's type by the request code, notes the text and, for four kinds, keeps a copy of the
 * record. TearDown takes the hook away before the clock it reads. The free functions at the end
 * supply sensors, readings and loggers with fixed values.
 */
#include "acquisitionfixture.h"

#include "dialogdriver.h"
#include "sortedsensormap.h"

#include "RequestRecords.h"

namespace {

// The pointer carries no type, so this may be used only for request codes whose record is a
// std::string.
QString text(const void *record)
{
    return QString::fromStdString(*static_cast<const std::string *>(record));
}

} // namespace

void AcquisitionFixture::SetUp()
{
    LinkFixture::SetUp();
    kit = std::make_unique<KitEnvironment>();
    // As the main window does before it builds the device trees.
    qRegisterMetaType<QMap<int, QMap<int, sensorView>>>("QMap<int,QMap<int,sensorView>>");
    // Created before the hook below, which reads it for each request it notes.
    clock = std::make_unique<ManualClock>();
    center->onRequest = [this](INTERFACETYPE code, const void *record) {
        QString what;
        switch (code) {
        case INTERFACETYPE_stopCollect: what = "stop " + text(record); break;
        case INTERFACETYPE_startContinuouslyCollect: what = "start"; break;
        case INTERFACETYPE_getSensorInfo: what = "sensors " + text(record); break;
        case INTERFACETYPE_setCalibrateInfo:
            // Copied, so that a test can look into the fields after the request has returned.
            lastCalibration = *static_cast<const dataLoggerCalibrationInfoInfo *>(record);
            what = "calibrate";
            break;
        case INTERFACETYPE_setDemarcateInfo:
            lastDemarcate = *static_cast<const dataLoggerDemarcateInfoInfo *>(record);
            what = "demarcate";
            break;
        case INTERFACETYPE_setFactoryDemarcateInfo:
            lastFactory = *static_cast<const dataLoggerFactoryDemarcateInfo *>(record);
            what = "factory";
            break;
        case INTERFACETYPE_getIonsCalibrateList: what = "ions " + text(record); break;
        case INTERFACETYPE_selectIonsType: {
            const auto *r = static_cast<const ionsTypeInfo *>(record);
            what = QStringLiteral("ion %1 %2").arg(QString::fromStdString(r->deviceMac)).arg(r->ionsType);
            break;
        }
        case INTERFACETYPE_titrationChannelPowerSwitch: {
            const auto *r = static_cast<const titrationChannelPowerSwitchStatus *>(record);
            what = QStringLiteral("titration %1 %2 %3").arg(QString::fromStdString(r->deviceMac)).arg(r->channel).arg(r->state);
            break;
        }
        case INTERFACETYPE_creatPersonVar:
            lastCreated = *static_cast<const variableNameInfo *>(record);
            what = "create " + QString::fromStdString(lastCreated.varName);
            break;
        case INTERFACETYPE_deletePersonVar: what = "delete " + text(record); break;
        case INTERFACETYPE_calibrationThermalRadiationSensor: what = "thermal " + text(record); break;
        // Returns before the line is appended, so requests of other kinds do not disturb tests
        // that compare whole lists.
        default: return; // the manager's own requests
        }
        // A stop for logger A at 0 ms reads "0 stop A", a start at 2000 ms reads "2000 start".
        requests << QStringLiteral("%1 %2").arg(clock->now()).arg(what);
    };
}

void AcquisitionFixture::TearDown()
{
    // Goes first: a request arriving after clock.reset() would make the hook read a null clock.
    center->onRequest = nullptr;
    clock.reset();
    kit.reset();
    LinkFixture::TearDown();
}

void AcquisitionFixture::deliver()
{
    DialogDriver::deliverPosted();
}

// The current unit and the current range both stand second in their lists, so code that falls back
// to the first item gets noticed.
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

// The raw value is followed by its successor: raw 500 gives the list 500, 501. The single sample
// sits under key 1.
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
