#include "documentfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace {

bool isOptional(const QJsonObject &object, const char *key, QJsonValue::Type type)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isUndefined() || value.type() == type;
}

// Every element of `object`[key] (an array, when there) is an object.
bool isListOfObjects(const QJsonObject &object, const char *key)
{
    if (!isOptional(object, key, QJsonValue::Array))
        return false;
    const QJsonArray list = object.value(QLatin1String(key)).toArray();
    return std::all_of(list.begin(), list.end(), [](const QJsonValue &v) { return v.isObject(); });
}

bool linesAreWellFormed(const QJsonObject &holder)
{
    if (!isListOfObjects(holder, "lineList"))
        return false;
    for (const QJsonValue &line : holder.value(QStringLiteral("lineList")).toArray())
        if (!isListOfObjects(line.toObject(), "data"))
            return false;
    return true;
}

} // namespace

QString experimentDocumentFault(const QJsonObject &document)
{
    if (!isOptional(document, "layouts", QJsonValue::Object))
        return QStringLiteral("\"layouts\" is not an object");
    const QJsonObject layouts = document.value(QStringLiteral("layouts")).toObject();
    if (!isOptional(layouts, "table", QJsonValue::Object) || !isOptional(layouts, "chart", QJsonValue::Object))
        return QStringLiteral("\"table\" or \"chart\" is not an object");

    const QJsonObject table = layouts.value(QStringLiteral("table")).toObject();
    if (!isListOfObjects(table, "tableInfo"))
        return QStringLiteral("\"tableInfo\" is not a list of columns");
    for (const QJsonValue &column : table.value(QStringLiteral("tableInfo")).toArray())
        if (!isOptional(column.toObject(), "data", QJsonValue::Array))
            return QStringLiteral("a column's \"data\" is not a list");
    if (!isOptional(table, "plotInfo", QJsonValue::Object)
        || !linesAreWellFormed(table.value(QStringLiteral("plotInfo")).toObject()))
        return QStringLiteral("the table's plot is not well formed");

    const QJsonObject chart = layouts.value(QStringLiteral("chart")).toObject();
    if (!isListOfObjects(chart, "pageList"))
        return QStringLiteral("\"pageList\" is not a list of pages");
    const QJsonArray pages = chart.value(QStringLiteral("pageList")).toArray();
    if (chart.contains(QStringLiteral("pageCount"))) {
        const QJsonValue count = chart.value(QStringLiteral("pageCount"));
        const double n = count.toDouble(-1);
        if (!count.isDouble() || n < 0 || n > double(pages.size()) || std::floor(n) != n)
            return QStringLiteral("\"pageCount\" does not fit the pages");
    }
    for (const QJsonValue &value : pages) {
        const QJsonObject page = value.toObject();
        if (!isListOfObjects(page, "plotInfoList") || !linesAreWellFormed(page))
            return QStringLiteral("a chart page is not well formed");
    }
    return {};
}

std::optional<QJsonObject> readExperimentDocument(const QString &path, QString *why)
{
    const auto fail = [why](const QString &reason) -> std::optional<QJsonObject> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return fail(error.errorString());
    if (!parsed.isObject())
        return fail(QStringLiteral("not a JSON object"));
    const QJsonObject document = parsed.object();
    if (const QString fault = experimentDocumentFault(document); !fault.isEmpty())
        return fail(fault);
    return document;
}

QColor documentColor(const QJsonValue &value)
{
    const double number = value.toDouble();
    if (!(std::abs(number) < 9007199254740992.0)) // 2^53, and not NaN
        return QColor(Qt::black).toRgb();
    return QColor(QRgb(quint32(qint64(number)) & 0xFFFFFFu)).toRgb();
}

QString documentOpenFailedText(const QString &path)
{
    return QCoreApplication::translate("sOrvView", "无法打开实验文件：%1").arg(QFileInfo(path).fileName());
}
