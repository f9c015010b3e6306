/*
 * Converts between the program's records and the JSON that the web pages exchange with it. One
 * group of functions builds messages from samples, sensors, devices and settings; the other reads
 * page objects into records. The readers do not report malformed fields but put zero, false or
 * empty text in their place; only fitReply can refuse a request. Some readers accept numbers
 * written as text and others do not, so the choice of helper is part of each message's format.
 */
#include "pagemessages.h"

#include "charts/curvefunctions.h"
#include "shell/base/localehelpers.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"

#include <QJsonDocument>
#include <QMap>

namespace {

// Ids, channels and indexes go to the pages as text, so a sensor id of 97 is sent as "97".
QString decimal(qint64 value)
{
    return QString::number(value);
}

QJsonValue text(const std::string &value)
{
    return QString::fromStdString(value);
}

// Photogate sensors report their event time as the value pages plot.
bool isPhotogateSensor(uint32_t sensorId)
{
    return sensorId == 97 || sensorId == 150;
}

// A live photogate sample with value 1 and GDMTime 2.5 is sent as 2.5; as a single sample it is
// sent as 1. The flag is "1" for every single sample and for live samples that were triggered.
QJsonObject sampleItem(const dataLoggerDataInfo &sample, bool single)
{
    const double value = !single && isPhotogateSensor(sample.sensorID) ? sample.GDMTime : sample.value;
    return QJsonObject{{"isSingleCollect", single || sample.triggered ? "1" : "0"},
                       {"labDataInfo", labDataInfo(sample, value, sample.pointIndex)}};
}

void appendUnderChannel(QJsonObject *message, const dataLoggerDataInfo &sample, bool single)
{
    const QString key = decimal(sample.virtualChannel);
    // value() returns a copy, so the extended array has to be inserted again. A channel not seen
    // before starts from an empty array; two samples of virtual channel 3 end up in order under
    // "3".
    QJsonArray items = message->value(key).toArray();
    items.append(sampleItem(sample, single));
    message->insert(key, items);
}

// Strict: the text "true" and the number 1 both count as false.
bool pageBool(const QJsonValue &value)
{
    return value.isBool() && value.toBool();
}

// Takes JSON numbers only: 3 gives 3, while "3" and 2.5 give 0. Use pageInteger() where a page may
// send the number as text.
int32_t pageWholeNumber(const QJsonValue &value)
{
    return value.isDouble() ? static_cast<int32_t>(value.toInteger(0)) : 0;
}

std::string pageString(const QJsonValue &value)
{
    return value.toString().toStdString();
}

} // namespace

// The caller chooses value and index, because the number to plot is not always sample.value. Value
// and the AD list stay JSON numbers; the other numeric fields become text.
QJsonObject labDataInfo(const dataLoggerDataInfo &sample, double value, qint64 index)
{
    QJsonArray ad;
    for (int32_t v : sample.valueList)
        ad.append(v);
    return QJsonObject{
        {"channel", decimal(sample.channel)},
        {"virtualChannel", decimal(sample.virtualChannel)},
        {"id", decimal(sample.sensorID)},
        {"value", value},
        {"similarSensorIdx", decimal(sample.decimal)},
        {"bUpside", decimal(sample.valid ? 1 : 0)},
        {"vName", text(sample.vName)},
        {"adValueList", ad},
        {"index", decimal(index)},
    };
}

// Accepts both forms: 12 and "12" give 12. A fraction is not rounded: 12.5 and "12.5" both give 0,
// as do null and a missing field.
qint64 pageInteger(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().toLongLong();
    return value.toInteger(0);
}

// Text is read with a decimal point whatever the system's locale: "1.5" gives 1.5, but "1,5" gives
// 0.
double pageNumber(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().toDouble();
    return value.toDouble(0.0);
}

// A JSON number is not turned into text: 7 gives an empty string, "7" gives "7".
std::string pageText(const QJsonValue &value)
{
    return value.toString().toStdString();
}

// A value that is neither array nor object comes out as an empty object.
QString indentedJson(const QJsonValue &value)
{
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return QString::fromUtf8(document.toJson(QJsonDocument::Indented));
}

SystemInfoSource currentSystemInfoSource(int connectType)
{
    SystemInfoSource source;
    source.osText = osProductName();
    source.connectType = connectType;
    source.zoomIndexText = stateStorageValue(QStringLiteral("font"), QStringLiteral("ZoomFactorIndex"));
    // The settings count from 1 and the array from 0: index 0 holds ZoomFactor1, index 4 holds
    // ZoomFactor5.
    for (int i = 0; i < 5; ++i)
        source.zoomFactorTexts[i] = configValue(QStringLiteral("font"), QStringLiteral("ZoomFactor%1").arg(i + 1));
    source.fontFamily = uiFontFamily;
    source.language = currentLanguage();
    return source;
}

QJsonObject systemInformation(SystemInfoOwner owner, const SystemInfoSource &source)
{
    QJsonObject info;
    struct SystemWord {
        const char *word;
        int type;
    };
    // The first word found decides, whatever its case: "Windows 11" gives 0. When none is found,
    // systemType is left out of the message.
    static const SystemWord systemWords[] = {{"Windows", 0}, {"OSX", 1}, {"ios", 2}, {"android", 3}};
    for (const SystemWord &w : systemWords) {
        if (source.osText.contains(QLatin1String(w.word), Qt::CaseInsensitive)) {
            info.insert("systemType", w.type);
            break;
        }
    }
    info.insert("systemVersion", source.osText);
    info.insert("connectTypeList", QJsonArray{1, 2, 3});
    info.insert("connectType", source.connectType);

    bool isLevel = false;
    int level = source.zoomIndexText.toInt(&isLevel);
    // A missing or unreadable index counts as 2, the middle of the five levels.
    if (!isLevel)
        level = 2;
    // The same key carries two kinds of value. With index 2, the photogate dialog and the mixed
    // view get the level 3, while other owners get the factor stored as ZoomFactor3, for example
    // 1.25.
    if (owner == SystemInfoOwner::PhotogateDialog || owner == SystemInfoOwner::MixedView) {
        info.insert("fontSizeLevel", level + 1);
    } else {
        // Stays 1.0 when the index is outside 0 to 4, which also keeps the array access in range.
        double zoom = 1.0;
        if (level >= 0 && level < 5)
            zoom = source.zoomFactorTexts[level].toDouble(); // 0 when missing or not a number
        info.insert("fontSizeLevel", zoom);
    }
    info.insert("fontStyle", source.fontFamily == QLatin1String("Microsoft YaHei") ? 1 : 2);

    // untranslated: the pages' own names of their languages
    QJsonObject languages{{"English", "EN"}, {QStringLiteral("中文"), "ZH"}, {QStringLiteral("中文(简体)"), "ZH_CN"}};
    if (owner == SystemInfoOwner::Launcher)
        languages.insert("Russia", "RU");
    // The photogate page gets the id in capitals, so "en" is sent as "EN", the form used in the
    // languages table.
    const QString languageId = owner == SystemInfoOwner::PhotogateDialog ? source.language.toUpper() : source.language;
    info.insert("lang", QJsonObject{{"defaultLangID", languageId}, {"languages", languages}});
    if (owner == SystemInfoOwner::PhotogateDialog)
        info.insert("themID", 0);
    return info;
}

// Each number may come as a JSON number or as text, the AD values too. Missing fields become 0,
// and a missing list stays empty.
dataLoggerCalibrationInfoInfo calibrationRecord(const QJsonObject &page)
{
    dataLoggerCalibrationInfoInfo record;
    record.virtualChannel = static_cast<int32_t>(pageInteger(page.value("virtualChannel")));
    record.sensorID = pageInteger(page.value("sensorID"));
    for (const QJsonValue &ad : page.value("adValueList").toArray())
        record.adValueList.push_back(pageInteger(ad));
    record.value = pageNumber(page.value("value"));
    record.calibrateValue = pageNumber(page.value("calibrateValue"));
    return record;
}

dataLoggerDemarcateInfoInfo demarcateRecord(const QJsonObject &page)
{
    // Only the first AD value of a list counts, and only as a JSON number: [512, 600] gives 512,
    // while ["512"] and an empty list give 0.
    const auto firstAd = [&](const char *key) -> int64_t {
        const QJsonArray list = page.value(QLatin1String(key)).toArray();
        return list.isEmpty() ? 0 : list.first().toInteger(0);
    };
    dataLoggerDemarcateInfoInfo record;
    record.lowAD = firstAd("lowADValueList");
    record.highAD = firstAd("highADValueList");
    record.lowValue = pageNumber(page.value("lowValue"));
    record.highValue = pageNumber(page.value("highValue"));
    record.virtualChannel = static_cast<int32_t>(pageInteger(page.value("virtualChannel")));
    record.offset = pageInteger(page.value("offset"));
    return record;
}

ionsTypeInfo ionsTypeRecord(const QJsonObject &page)
{
    ionsTypeInfo record;
    record.deviceMac = pageText(page.value("deviceMac"));
    // The ion type arrives under the page's key "sensorID".
    record.ionsType = static_cast<int32_t>(pageInteger(page.value("sensorID")));
    return record;
}

titrationChannelPowerSwitchStatus channelPowerRecord(const QJsonObject &page)
{
    titrationChannelPowerSwitchStatus record;
    record.deviceMac = pageText(page.value("deviceMac"));
    record.channel = static_cast<int32_t>(pageInteger(page.value("channel")));
    // 1 stands for on and 2 for off. Anything but a JSON true, a missing field included, gives 2.
    record.state = pageBool(page.value("powerState")) ? 1 : 2;
    return record;
}

// Returns false for an unknown type and leaves *reply untouched. The type must be text: the number
// 1 reads as empty text and is refused.
bool fitReply(const QJsonObject &request, QJsonObject *reply)
{
    const QString id = QString::fromStdString(pageText(request.value("fittingID")));
    const QString type = QString::fromStdString(pageText(request.value("fittingType")));
    // The map sorts the points by x and keeps one y for each x: of (1, 2) and (1, 5) only the
    // later one, y = 5, enters the fit.
    QMap<double, double> points;
    for (const QJsonValue &element : request.value("data").toArray()) {
        const QJsonObject point = element.toObject();
        points[pageNumber(point.value("x"))] = pageNumber(point.value("y"));
    }
    double c[3] = {0.0, 0.0, 0.0}; // highest order first
    // The fits of types 1 and 3 fill two coefficients, so their c2 is sent as "0.000000".
    if (type == QLatin1String("1"))
        linearFit(points, &c[1], &c[0]);
    else if (type == QLatin1String("2"))
        quadraticFit(points, &c[2], &c[1], &c[0]);
    else if (type == QLatin1String("3"))
        inverseProportionFit(points, &c[1], &c[0]);
    else
        return false;
    // Six decimals in plain notation: 0.5 becomes "0.500000", and 0.0000001 becomes "0.000000".
    const auto fixed = [](double v) { return QString::number(v, 'f', 6); };
    *reply = QJsonObject{
        {"fittingID", id},
        {"fittingType", type},
        {"fittingParameters", QJsonObject{{"c0", fixed(c[0])}, {"c1", fixed(c[1])}, {"c2", fixed(c[2])}}},
    };
    return true;
}

QJsonObject liveSampleMessage(const SampleBatch &batch)
{
    QJsonObject message;
    // The batch's own key is not used: samples are grouped by their virtualChannel, and samples of
    // one channel keep the order of the batch.
    for (const auto &[key, samples] : batch) {
        for (const dataLoggerDataInfo &sample : samples)
            appendUnderChannel(&message, sample, false);
    }
    return message;
}

QJsonObject singleSampleMessage(const std::map<int32_t, dataLoggerDataInfo> &samples)
{
    QJsonObject message;
    // Each item is marked as single and carries sample.value, for photogates too.
    for (const auto &[key, sample] : samples)
        appendUnderChannel(&message, sample, true);
    return message;
}

QJsonObject sensorMessage(const std::map<int, RealSensorInfo> &sensors)
{
    QJsonObject message;
    for (const auto &[key, sensor] : sensors) {
        QJsonArray params;
        for (const sensorParam &p : sensor.sensorParamList) {
            params.append(QJsonObject{
                {"minValue", p.minValue}, {"maxValue", p.maxValue}, {"highAD", p.highAD}, {"lowAD", p.lowAD},
                {"highValue", p.highValue}, {"lowValue", p.lowValue}, {"offset", p.offset},
                {"multiple", p.multiple}, {"decimal", p.decimal},
            });
        }
        // The entry is named by the map's key, not by the sensor's virtualChannel, which is sent
        // inside it. Calibration parameters stay JSON numbers.
        message.insert(decimal(key), QJsonObject{
                                         {"channel", decimal(sensor.channel)},
                                         {"virtualChannel", decimal(sensor.virtualChannel)},
                                         {"id", decimal(sensor.sensorID)},
                                         {"deviceID", text(sensor.deviceMac)},
                                         {"unit", text(sensor.unit)},
                                         {"name", text(sensor.name)},
                                         {"paramList", params},
                                         {"vName", text(sensor.varName)},
                                     });
    }
    return message;
}

QJsonObject deviceMessage(const QString &deviceId, const QString &displayName, int connectState)
{
    // Here "state" is a number written as text, while connectionSummary() sends a JSON boolean
    // under the same name.
    return QJsonObject{{"deviceID", deviceId}, {"deviceName", displayName}, {"state", decimal(connectState)}};
}

QJsonObject connectionSummary(bool anyConnected)
{
    return QJsonObject{{"state", anyConnected}};
}

// This is also the record a caller of the photogate dialog receives when the page applied nothing;
// a socket of -1 marks that state.
setGDM initialPhotogateConfig()
{
    setGDM config;
    config.isAtoB = false;
    config.isAllPhotoGate = true;
    config.ASocket = -1;
    config.BSocket = -1;
    return config;
}

setGDM photogateConfigFromPage(const QJsonObject &page)
{
    // isAllPhotoGate is not read from the page and keeps its initial true. The sockets are
    // overwritten in any case: a missing ASocket gives 0, not -1.
    setGDM config = initialPhotogateConfig();
    config.isAtoB = pageBool(page.value("isAtoB"));
    config.isSyncAllTime = pageBool(page.value("isSyncAllTime"));
    config.syncVar = pageString(page.value("syncVar"));
    config.isSyncSomePhotoGate = pageBool(page.value("isSyncSomePhotoGate"));
    config.ASocket = pageWholeNumber(page.value("ASocket"));
    config.BSocket = pageWholeNumber(page.value("BSocket"));
    for (const QJsonValue &element : page.value("configInfos").toArray()) {
        const QJsonObject entry = element.toObject();
        GDMLabelInfo label;
        label.className = pageString(entry.value("className"));
        label.caption = pageString(entry.value("caption"));
        label.unitname = pageString(entry.value("unitname"));
        label.varname = pageString(entry.value("varname"));
        label.socket = pageWholeNumber(entry.value("socket"));
        // Copied from the page and not counted from paramList, so code that walks the parameters
        // should use the list's own size.
        label.paramcount = pageWholeNumber(entry.value("paramcount"));
        for (const QJsonValue &p : entry.value("paramList").toArray()) {
            const QJsonObject item = p.toObject();
            GDMParamInfo param;
            param.id = pageWholeNumber(item.value("id"));
            param.caption = pageString(item.value("caption"));
            param.UnitName = pageString(item.value("UnitName"));
            param.Description = pageString(item.value("Description"));
            param.ParamType = pageWholeNumber(item.value("ParamType"));
            // Takes a JSON number only: "1.5" as text gives 0 here, unlike in pageNumber().
            param.value = item.value("value").toDouble(0.0);
            label.paramList.push_back(param);
        }
        config.configInfos.push_back(label);
    }
    return config;
}

// Lists the photogates whose logger is in loggers and has a name; other sensors are passed over.
// An empty result is an empty array.
QJsonArray photogateList(const std::map<int, RealSensorInfo> &sensors, const QList<DataLoggerInfo> &loggers,
                         const QString &nameFormat)
{
    QJsonArray list;
    for (const auto &[key, sensor] : sensors) {
        if (!isPhotogateSensor(sensor.sensorID))
            continue;
        for (const DataLoggerInfo &logger : loggers) {
            if (logger.deviceMac != sensor.deviceMac)
                continue;
            if (!logger.deviceName.empty()) {
                // The name shows the sensor's channel, but socket carries its virtualChannel:
                // channel 2 with virtual channel 6 is shown as 2 and chosen as 6. Both arguments
                // go into one arg() call, so a "%2" inside a device name is not replaced.
                list.append(QJsonObject{
                    {"name", nameFormat.arg(QString::fromStdString(logger.deviceName), decimal(sensor.channel))},
                    {"socket", static_cast<qint64>(sensor.virtualChannel)},
                });
            }
            // The first logger with the sensor's address settles it, even one without a name, so a
            // sensor appears at most once.
            break;
        }
    }
    return list;
}
