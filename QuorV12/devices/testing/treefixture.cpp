/*
 * Turns what the program asks of its devices into lines of text for a test to compare, and feeds
 * made-up device reports back in. A request reaches the center's hook, is worded by describe() and
 * is stored behind the manual clock's time; takeRequests() and requestsSince() hand the list out
 * and empty it. Reports go the other way: records built by logger(), sensorOn() and readingsOf()
 * enter through the report methods. Between SetUp() and TearDown() a message handler also gathers
 * Qt's connect warnings, and a single one fails the test.
 */
#include "treefixture.h"

#include "CommunicationsManagement.h"
#include "shell/base/sensorview.h"
#include "testing/dialogdriver.h"

#include <QColor>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

// A Qt message handler is a plain function with no argument for an object, so it finds the running
// fixture here. Null outside a test, which turns the gathering off.
TreeFixture *g_fixture = nullptr;
// The handler that was active before; it still gets each message and is put back in TearDown().
QtMessageHandler g_previous = nullptr;

// A connect by SIGNAL and SLOT strings that does not match fails only at run time, with a warning,
// so the text of the message is the one trace to look for. The message is passed on whether it
// matched or not, which keeps the normal log output.
void collectConnectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_fixture && (message.contains(QLatin1String("QObject::connect")) || message.contains(QLatin1String("could not connect"))))
        g_fixture->connectWarningsForHandler().append(message);
    if (g_previous)
        g_previous(type, context, message);
}

// Valid only for codes whose record is a std::string: the void pointer carries no type, so a wrong
// use is not noticed by the compiler.
QString mac(const void *record)
{
    return QString::fromStdString(*static_cast<const std::string *>(record));
}

// Words one request. The code alone decides what the pointer is cast to, so a case must name
// exactly the type that is sent with its code. An empty result tells the caller to leave the
// request out of the list.
QString describe(INTERFACETYPE code, const void *record)
{
    switch (code) {
    case INTERFACETYPE_stopCollect: return "stop " + mac(record);
    case INTERFACETYPE_setFrequency: {
        // A period in ms, or an interval code of the sampling-interval table.
        const auto *r = static_cast<const frequencyRequest *>(record);
        // A code of 0 or more wins over the interval. For device AA, code 3 gives "frequency AA
        // code 3"; code -1 with interval 100 gives "frequency AA 100".
        if (r->intervalCode >= 0)
            return QStringLiteral("frequency %1 code %2").arg(QString::fromStdString(r->deviceMac)).arg(r->intervalCode);
        return QStringLiteral("frequency %1 %2").arg(QString::fromStdString(r->deviceMac)).arg(r->interval);
    }
    case INTERFACETYPE_setSensorDefaultDataSmooth:
        return QStringLiteral("default smoothing %1").arg(*static_cast<const bool *>(record) ? "on" : "off");
    case INTERFACETYPE_getSensorInfo: return "sensors " + mac(record);
    case INTERFACETYPE_getFWVersion: return "firmware " + mac(record);
    case INTERFACETYPE_getDeviceInfo: return "info " + mac(record);
    case INTERFACETYPE_getDataLoggerOccupationMode: return "occupation " + mac(record);
    case INTERFACETYPE_startContinuouslyCollect:
        // Only the length of the list is written: entries 5, 6 and 7 give "start 3".
        return QStringLiteral("start %1").arg(static_cast<const std::vector<int32_t> *>(record)->size());
    case INTERFACETYPE_setHighSpeedCollectionChannel: {
        QStringList channels;
        for (int c : *static_cast<const std::vector<int> *>(record))
            channels << QString::number(c);
        return "channels " + channels.join(',');
    }
    case INTERFACETYPE_switchUnit: {
        const auto *r = static_cast<const unitSwitchRequest *>(record);
        return QStringLiteral("unit %1 %2").arg(r->channel).arg(QString::fromStdString(r->unit));
    }
    case INTERFACETYPE_getAttachmentInfo: return "attachments " + mac(record);
    case INTERFACETYPE_setVuvedCarSensorZero: {
        QStringList channels;
        for (int c : *static_cast<const std::vector<int> *>(record))
            channels << QString::number(c);
        return "zero " + channels.join(',');
    }
    case INTERFACETYPE_setVuvedCartAcquisitionParameter: {
        const auto *r = static_cast<const SMARTCARPARAMETER *>(record);
        QStringList values;
        // Hexadecimal without a prefix: 16 and 255 are written as "10,ff".
        for (int32_t v : r->parameters)
            values << QString::number(v, 16);
        return "cart " + QString::fromStdString(r->deviceMac) + ' ' + values.join(',');
    }
    case INTERFACETYPE_readCompleteOffLineExp: return "experiments " + mac(record);
    case INTERFACETYPE_readOffLineExpData: {
        const auto *r = static_cast<const completeOffLineExpInfo *>(record);
        return QStringLiteral("read %1 %2").arg(QString::fromStdString(r->dataLoggerInfo.deviceMac)).arg(r->description.expNumber);
    }
    case INTERFACETYPE_deleteOffLineExpData: {
        const auto *r = static_cast<const readOfflineDataInfo *>(record);
        return QStringLiteral("delete %1 %2").arg(QString::fromStdString(r->deviceMac)).arg(r->expNumber);
    }
    case INTERFACETYPE_triggerAddVarValue: return "single";
    case INTERFACETYPE_deviceNormallyOpen: return "relay open " + mac(record);
    case INTERFACETYPE_deviceNormallyClosed: return "relay closed " + mac(record);
    case INTERFACETYPE_setGDM: return QStringLiteral("gdm %1").arg(static_cast<const setGDM *>(record)->ASocket);
    case INTERFACETYPE_titrationChannelPowerSwitch: {
        const auto *r = static_cast<const titrationChannelPowerSwitchStatus *>(record);
        return QStringLiteral("titration %1 %2 %3").arg(QString::fromStdString(r->deviceMac)).arg(r->channel).arg(r->state);
    }
    case INTERFACETYPE_getIonsCalibrateList: return "ions " + mac(record);
    case INTERFACETYPE_setCalibrateInfo: {
        const auto *r = static_cast<const dataLoggerCalibrationInfoInfo *>(record);
        QStringList raws;
        for (int64_t raw : r->adValueList)
            raws << QString::number(raw);
        // The brackets keep an empty list of raw values visible, as "[]", so the numbers after it
        // cannot be mistaken for raw values.
        return QStringLiteral("calibrate %1 %2 [%3] %4 %5")
            .arg(r->virtualChannel)
            .arg(r->sensorID)
            .arg(raws.join(','))
            .arg(r->value)
            .arg(r->calibrateValue);
    }
    case INTERFACETYPE_setDemarcateInfo: {
        const auto *r = static_cast<const dataLoggerDemarcateInfoInfo *>(record);
        // With channel 3, index 1, offset 0, AD 10 to 20 and values 0 to 5 this reads "demarcate 3
        // range 1 offset 0 AD 10-20 value 0-5".
        return QStringLiteral("demarcate %1 range %2 offset %3 AD %4-%5 value %6-%7")
            .arg(r->virtualChannel)
            .arg(r->paramIndex)
            .arg(r->offset)
            .arg(r->lowAD)
            .arg(r->highAD)
            .arg(r->lowValue)
            .arg(r->highValue);
    }
    case INTERFACETYPE_setFactoryDemarcateInfo: {
        const auto *r = static_cast<const dataLoggerFactoryDemarcateInfo *>(record);
        return QStringLiteral("factory %1 channel %2 sensor %3").arg(QString::fromStdString(r->deviceMac)).arg(r->channel).arg(r->sensorID);
    }
    case INTERFACETYPE_selectIonsType: {
        const auto *r = static_cast<const ionsTypeInfo *>(record);
        return QStringLiteral("ion %1 %2").arg(QString::fromStdString(r->deviceMac)).arg(r->ionsType);
    }
    case INTERFACETYPE_calibrationThermalRadiationSensor: return "thermal " + mac(record);
    case INTERFACETYPE_creatPersonVar:
        return "create " + QString::fromStdString(static_cast<const variableNameInfo *>(record)->varName);
    case INTERFACETYPE_deletePersonVar: return "delete " + mac(record);
    case INTERFACETYPE_getAttachmentConfigure: return "attachment configure " + mac(record);
    case INTERFACETYPE_getAttachmentOperatingStatus: return "attachment status " + mac(record);
    case INTERFACETYPE_sensorChannelSwitch: {
        const auto *r = static_cast<const sensorChannelInfo *>(record);
        // The quotes make an empty address show up as '' instead of a trailing blank.
        return QStringLiteral("switch %1 '%2'").arg(r->channel).arg(QString::fromStdString(r->deviceMac));
    }
    case INTERFACETYPE_sensorRangeSwitch: {
        const auto *r = static_cast<const sensorRangeInfo *>(record);
        return QStringLiteral("range %1 %2 %3").arg(r->channel).arg(r->rangeCount).arg(r->rangeIndex);
    }
    case INTERFACETYPE_colorimeterUnitSwitch: {
        const auto *r = static_cast<const colorimeterUnitInfo *>(record);
        return QStringLiteral("colorimeter %1 %2").arg(r->channel).arg(r->unit);
    }
    case INTERFACETYPE_setSensorDataSmooth: {
        const auto *r = static_cast<const RealSensorInfo *>(record);
        return QStringLiteral("smooth %1 %2").arg(r->virtualChannel).arg(r->dataSmooth);
    }
    case INTERFACETYPE_setDataLoggerOccupationMode: {
        const auto *r = static_cast<const DataLoggerOccupationMode *>(record);
        return QStringLiteral("occupy %1 %2").arg(QString::fromStdString(r->deviceMac)).arg(r->mode);
    }
    case INTERFACETYPE_createDefaultOffLineExp:
    case INTERFACETYPE_createFixExp: {
        // Both codes carry the same record, and only the first word tells them apart. A
        // createFixExp request for AA with no start time, values 10 and 2 and channels 1 and 3
        // reads "timed AA '' 10s key 2 [1,3]".
        const auto *r = static_cast<const offlineSetInfo *>(record);
        QStringList channels;
        for (int32_t c : r->channelList)
            channels << QString::number(c);
        return QStringLiteral("%1 %2 '%3' %4s key %5 [%6]")
            .arg(code == INTERFACETYPE_createFixExp ? "timed" : "offline", QString::fromStdString(r->deviceMac),
                 QString::fromStdString(r->startTime))
            .arg(r->setValue1)
            .arg(r->setValue2)
            .arg(channels.join(','));
    }
    case INTERFACETYPE_setTimeValue: {
        const auto *r = static_cast<const setSystemTimeInfo *>(record);
        return QStringLiteral("clock %1 '%2'").arg(QString::fromStdString(r->deviceMac), QString::fromStdString(r->time));
    }
    case INTERFACETYPE_setAttachmentConfigure: {
        QStringList values;
        for (const attachmentConfigure &c : *static_cast<const std::vector<attachmentConfigure> *>(record))
            values << QStringLiteral("%1=%2").arg(c.id).arg(c.configure.empty() ? QStringLiteral("-")
                                                                               : QString::number(c.configure.front()));
        return "configure " + values.join(',');
    }
    case INTERFACETYPE_setAttachmentOperatingStatus: {
        const auto *r = static_cast<const attachmentParameter *>(record);
        return QStringLiteral("operate %1 %2").arg(QString::fromStdString(r->deviceMac)).arg(r->OperatingStatus);
    }
    case INTERFACETYPE_setOpticalDiffractionCalibration: {
        const auto *r = static_cast<const OpticalDiffractionCalibrationState *>(record);
        return QStringLiteral("optical %1 %2").arg(QString::fromStdString(r->deviceMac)).arg(r->state);
    }
    case INTERFACETYPE_setTrailerStateInfo: {
        const auto *r = static_cast<const TrailerStateInfo *>(record);
        return QStringLiteral("trailer %1 %2 %3 %4")
            .arg(QString::fromStdString(r->deviceMac))
            .arg(r->value1)
            .arg(r->value2)
            .arg(r->value3);
    }
    // A code without a case above ends here and is dropped by the hook, so a new request stays
    // invisible to tests until it gets a case.
    default: return QString(); // the manager's own requests
    }
}

} // namespace

// The base class goes first, since the center used below has to exist. The map type is registered
// under the spelling without spaces because queued connections look up argument types by their
// normalized name.
void TreeFixture::SetUp()
{
    LinkFixture::SetUp();
    kit = std::make_unique<KitEnvironment>();
    // As the main window does before it builds the trees.
    qRegisterMetaType<QMap<int, QMap<int, sensorView>>>("QMap<int,QMap<int,sensorView>>");
    clock = std::make_unique<ManualClock>();
    // The hook reads the clock at each request, so the clock is created before it and outlives it.
    center->onRequest = [this](INTERFACETYPE code, const void *record) {
        const QString what = describe(code, record);
        if (!what.isEmpty())
            requests << QStringLiteral("%1 %2").arg(clock->now()).arg(what);
    };
    // Set before the handler is installed, so that no warning arrives while the pointer is still
    // null.
    g_fixture = this;
    g_previous = qInstallMessageHandler(collectConnectWarnings);
}

// Undoes SetUp() in reverse order: the handler goes before the pointer it uses, and the hook
// before the clock it reads.
void TreeFixture::TearDown()
{
    qInstallMessageHandler(g_previous);
    g_fixture = nullptr;
    // A non-fatal check, so the clean-up below runs even when warnings were found; their texts
    // form the failure message.
    EXPECT_TRUE(connectWarnings.isEmpty()) << connectWarnings.join('\n').toStdString();
    center->onRequest = nullptr;
    clock.reset();
    kit.reset();
    LinkFixture::TearDown();
}

// Moves the list out and leaves an empty one, so each request is handed out once.
QStringList TreeFixture::takeRequests()
{
    return std::exchange(requests, {});
}

// Like takeRequests(), this empties the list, but the times become relative to start. A request
// made before start gets a negative time.
QStringList TreeFixture::requestsSince(qint64 start)
{
    static const QRegularExpression time(QStringLiteral("^(\\d+) "));
    QStringList timed;
    for (const QString &request : takeRequests()) {
        const auto match = time.match(request);
        // The match includes the blank after the time, and the -1 keeps that blank in the rest.
        // With start 1000, "1500 stop AA" matches 5 characters, the rest from index 4 is " stop
        // AA", and the result is "500 stop AA".
        timed << QString::number(match.captured(1).toLongLong() - start) + request.mid(match.capturedLength() - 1);
    }
    return timed;
}

// State and model are neighbouring ints, so swapping them compiles without a complaint.
DataLoggerInfo TreeFixture::logger(const char *mac, int connectType, int state, int model, const char *name)
{
    DataLoggerInfo info;
    info.deviceMac = mac;
    info.connectType = connectType;
    info.connectState = state;
    info.deviceType = model;
    info.deviceName = name;
    return info;
}

// Sends the status through the link that fits its connection type, then waits until the facade has
// passed it on. The spy is created before the emit so that an immediate relay is counted too.
void TreeFixture::reportStatus(const DataLoggerInfo &info)
{
    // A connected logger without model id waits for the manager's identity
    // requests (real time) before the facade reports it.
    QSignalSpy relayed(facade, SIGNAL(updateDataLoggerStatus_SIGNAL(dInfo)));
    // The two Bluetooth types go through the Bluetooth link, any other type through USB.
    if (info.connectType == CONNECTTYPE_BLE || info.connectType == CONNECTTYPE_BLUETOOTH_SPP)
        emit bluetooth->updatedeviceStatus(info);
    else
        emit usb->updatedeviceStatus(info);
    // Without a relay within the limit the test is marked as failed but goes on.
    EXPECT_TRUE(spinUntil([&] { return relayed.count() > 0; }, 5000)) << "status of " << info.deviceMac;
    DialogDriver::deliverPosted();
}

// Brings a USB logger to the connected state as a starting point for a test.
void TreeFixture::connectLogger(const char *mac, int model)
{
    facade->setCommType(CONNECTTYPE_USB);
    const DataLoggerInfo connected = logger(mac, CONNECTTYPE_USB, 2, model);
    // Listed before the status is reported, so code that reacts to the status already finds the
    // logger among the connected ones.
    usb->connected.append(connected);
    reportStatus(connected);
    // Discards the requests caused by connecting, along with any older ones, so the test sees only
    // what follows.
    takeRequests();
}

// The map is taken by value and moved on, so a caller may pass a temporary; the same holds for the
// two methods below.
void TreeFixture::reportSensors(std::map<int32_t, RealSensorInfo> sensors)
{
    report(CALLBACKTYPE_updateDataLoggerSensorInfo, std::move(sensors));
}

void TreeFixture::reportVariables(std::map<std::string, variableNameInfo> variables)
{
    report(CALLBACKTYPE_updateDataLoggerVarNameInfo, std::move(variables));
}

void TreeFixture::reportData(dataLoggerDataMap data)
{
    report(CALLBACKTYPE_updateDataLoggerData, std::move(data));
}

// Builds a sensor whose display name equals its variable name. The casts to unsigned mean that a
// negative channel or id would wrap to a very large number.
RealSensorInfo sensorOn(const char *mac, int channel, int virtualChannel, const char *varName, int sensorId, int model)
{
    RealSensorInfo s;
    s.deviceMac = mac;
    s.channel = channel;
    s.virtualChannel = uint32_t(virtualChannel);
    s.varName = varName;
    s.name = varName;
    s.sensorID = uint32_t(sensorId);
    s.deviceID = uint32_t(model);
    s.unit = "°C";
    // One range with two decimals, so code that reads the first entry of the list finds one.
    sensorParam range;
    range.decimal = 2;
    s.sensorParamList = {range};
    return s;
}

// Builds the readings of one variable on one channel; each sample is a pair of point index and
// value, kept in the order given.
dataLoggerDataMap readingsOf(const char *varName, const std::vector<std::pair<int64_t, double>> &samples, int channel)
{
    std::vector<dataLoggerDataInfo> list;
    for (const auto &[index, value] : samples) {
        dataLoggerDataInfo d;
        d.vName = varName;
        d.channel = channel;
        d.virtualChannel = channel;
        d.pointIndex = index;
        d.value = value;
        // The cast cuts off what remains after two decimals instead of rounding: 21.5 becomes
        // 2150, and 0.019 becomes 1.
        d.valueList = {int32_t(value * 100)};
        list.push_back(d);
    }
    // The channel is also the map key. Without samples the map still holds that key, with an empty
    // list.
    return {{channel, list}};
}
