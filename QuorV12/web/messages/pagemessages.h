#pragma once

// What the program's web views send to their pages and read from them, as
// plain functions on JSON values: no web engine needed.
//
// Pages get numbers for channels, ids, indexes and states as decimal texts
// and measured values as JSON numbers; from pages a number may come either
// way.

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <map>
#include <vector>

// ---- reading the page's members --------------------------------------------

// A string is parsed as a decimal integer (0 when it is not one); any other
// value is converted (0 when it is not a whole number).
qint64 pageInteger(const QJsonValue &value);
// The same with a floating-point text.
double pageNumber(const QJsonValue &value);
// The JSON string, empty for any other type.
std::string pageText(const QJsonValue &value);

// ---- calls into a page ------------------------------------------------------

// The argument as the indented text of the Qt JSON writer.
QString indentedJson(const QJsonValue &value);

// ---- the system-information object -------------------------------------------

// Which owner builds it: each has its own small differences.
enum class SystemInfoOwner {
    ExperimentView, // the web experiment view and the library's pages
    Launcher,       // the special-experiments page: a fourth language "Russia"
    PhotogateDialog, // the photogate page: integer font level, upper-case language, "themID"
    MixedView        // the collection page's mixed view: integer font level
};

// What the object is made of, gathered from the settings by
// currentSystemInfoSource().
struct SystemInfoSource {
    QString osText;        // product type followed by version, e.g. "windows10"
    int connectType = 0;   // the facade's current connection type
    QString zoomIndexText; // StateStorage.ini font/ZoomFactorIndex
    QString zoomFactorTexts[5]; // config.ini font/ZoomFactor1 .. ZoomFactor5
    QString fontFamily;    // the interface font family
    QString language;      // the current language code
};

SystemInfoSource currentSystemInfoSource(int connectType);
QJsonObject systemInformation(SystemInfoOwner owner, const SystemInfoSource &source);

// ---- commands from the experiment pages --------------------------------------

dataLoggerCalibrationInfoInfo calibrationRecord(const QJsonObject &page);
dataLoggerDemarcateInfoInfo demarcateRecord(const QJsonObject &page);
ionsTypeInfo ionsTypeRecord(const QJsonObject &page);
titrationChannelPowerSwitchStatus channelPowerRecord(const QJsonObject &page);

// The reply to a curve-fit request: type "1" line, "2" parabola, "3" inverse
// proportion; false (no reply) for any other type.
bool fitReply(const QJsonObject &request, QJsonObject *reply);

// ---- messages to the experiment pages ------------------------------------------

using SampleBatch = std::map<int32_t, std::vector<dataLoggerDataInfo>>;

// The "labDataInfo" object of one sample, with the value and running number
// that the page is to show.
QJsonObject labDataInfo(const dataLoggerDataInfo &sample, double value, qint64 index);
// Live samples grouped by virtual channel, in key order then list order;
// photogate samples (sensor ids 97 and 150) carry their event time.
QJsonObject liveSampleMessage(const SampleBatch &batch);
// The stored single-collection samples, in key order: "isSingleCollect" "1"
// and the sample's value.
QJsonObject singleSampleMessage(const std::map<int32_t, dataLoggerDataInfo> &samples);
QJsonObject sensorMessage(const std::map<int, RealSensorInfo> &sensors);
QJsonObject deviceMessage(const QString &deviceId, const QString &displayName, int connectState);
QJsonObject connectionSummary(bool anyConnected);

// ---- the photogate page ----------------------------------------------------------

// The record as the photogate page's dialog starts it.
setGDM initialPhotogateConfig();
// The page's configuration object read into a record.
setGDM photogateConfigFromPage(const QJsonObject &page);
// The connected photogates: {"name": nameFormat with the logger's name for
// %1 and the channel for %2 (as "%1:通道%2"), "socket": virtual channel}, for
// each photogate sensor (ids 97 and 150) in key order whose logger is
// connected and named.
QJsonArray photogateList(const std::map<int, RealSensorInfo> &sensors, const QList<DataLoggerInfo> &loggers,
                         const QString &nameFormat);
