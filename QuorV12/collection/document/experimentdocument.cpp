#include "experimentdocument.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcDocument, "quorv12.document", QtWarningMsg)

namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

QJsonArray textArray(const std::vector<std::string> &values)
{
    QJsonArray array;
    for (const std::string &value : values)
        array.append(text(value));
    return array;
}

QJsonObject rangeJson(const sensorParam &range)
{
    return {
        {QStringLiteral("highAD"), range.highAD},
        {QStringLiteral("lowAD"), range.lowAD},
        {QStringLiteral("highValue"), range.highValue},
        {QStringLiteral("lowValue"), range.lowValue},
        {QStringLiteral("offset"), range.offset},
        {QStringLiteral("maxValue"), range.maxValue},
        {QStringLiteral("minValue"), range.minValue},
        {QStringLiteral("decimal"), range.decimal},
        {QStringLiteral("multiple"), range.multiple},
        {QStringLiteral("k"), range.k},
        {QStringLiteral("b"), range.b},
        {QStringLiteral("ismVParam"), range.ismVParam},
    };
}

} // namespace

QJsonObject sensorJson(const RealSensorInfo &sensor)
{
    QJsonArray ranges;
    for (const sensorParam &range : sensor.sensorParamList)
        ranges.append(rangeJson(range));
    return {
        {QStringLiteral("sensorType"), int(sensor.sensorType)},
        {QStringLiteral("deviceMac"), text(sensor.deviceMac)},
        {QStringLiteral("deviceID"), int(sensor.deviceID)},
        {QStringLiteral("channel"), sensor.channel},
        {QStringLiteral("virtualChannel"), int(sensor.virtualChannel)},
        {QStringLiteral("sensorID"), int(sensor.sensorID)},
        {QStringLiteral("name"), text(sensor.name)},
        {QStringLiteral("unit"), text(sensor.unit)},
        {QStringLiteral("varName"), text(sensor.varName)},
        {QStringLiteral("calLen"), int(sensor.calLen)},
        {QStringLiteral("isMorePoint"), sensor.isMorePoint},
        {QStringLiteral("sensorParamList"), ranges},
    };
}

QJsonArray sensorListJson(const std::vector<RealSensorInfo> &sensors)
{
    QJsonArray array;
    for (const RealSensorInfo &sensor : sensors)
        array.append(sensorJson(sensor));
    return array;
}

QJsonArray sensorListJson(const std::map<int, RealSensorInfo> &sensors)
{
    QJsonArray array;
    for (const auto &entry : sensors)
        array.append(sensorJson(entry.second));
    return array;
}

QJsonObject variableJson(const variableNameInfo &variable)
{
    return {
        {QStringLiteral("varName"), text(variable.varName)},
        {QStringLiteral("realName"), text(variable.realName)},
        {QStringLiteral("name"), text(variable.name)},
        {QStringLiteral("varCount"), variable.varCount},
        {QStringLiteral("formula"), text(variable.formula)},
        {QStringLiteral("type"), variable.type},
        {QStringLiteral("deviceID"), variable.deviceID},
        {QStringLiteral("channel"), variable.channel},
        {QStringLiteral("virtualChannel"), variable.virtualChannel},
        {QStringLiteral("decimalNum"), variable.decimalNum},
        {QStringLiteral("unit"), text(variable.unit)},
        {QStringLiteral("relatedVariableList"), textArray(variable.relatedVariableList)},
        {QStringLiteral("beRelatedVariableList"), textArray(variable.beRelatedVariableList)},
        {QStringLiteral("initValue"), variable.initValue},
        {QStringLiteral("increment"), variable.increment},
        {QStringLiteral("reserve1"), variable.reserve1},
        {QStringLiteral("reserve2"), variable.reserve2},
        {QStringLiteral("reserve3"), variable.reserve3},
    };
}

QJsonArray varListJson(const std::vector<variableNameInfo> &variables)
{
    QJsonArray array;
    for (const variableNameInfo &variable : variables)
        array.append(variableJson(variable));
    return array;
}

QJsonArray varListJson(const std::map<std::string, variableNameInfo> &variables)
{
    QJsonArray array;
    for (const auto &entry : variables)
        array.append(variableJson(entry.second));
    return array;
}

QString writeExperimentDocument(const QString &folder, const QString &fileName, const QJsonObject &document,
                                QString *error)
{
    const auto fail = [error](const QString &why) {
        qCDebug(lcDocument) << "File open error:" << why;
        if (error)
            *error = why;
        return QString();
    };
    QString name = fileName;
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create %1").arg(folder));
    QString path = dir.filePath(name + QStringLiteral(".sorv"));
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1_%2.sorv").arg(name).arg(n));
    qCDebug(lcDocument) << "jsonSave:" << path;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    qCDebug(lcDocument) << "File open!";
    file.write(QJsonDocument(document).toJson(QJsonDocument::Indented));
    if (!file.commit())
        return fail(file.errorString());
    qCDebug(lcDocument) << "Write to file";
    return path;
}
