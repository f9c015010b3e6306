#include "offlineexperimentdocument.h"

#include "experimentdocument.h"
#include "shell/base/sharedtables.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>
#include <QMap>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

int channelDraw()
{
    return int((quint64(QRandomGenerator::global()->generate()) * 255) >> 32);
}

// One curve and its table column.
struct Series
{
    QString var;
    QString name;
    QString unit;
    QJsonArray texts;
    QJsonArray points;
};

// Its texts are those of the offline-experiment page.
class DocumentBuilder
{
    Q_DECLARE_TR_FUNCTIONS(outLineWidget)

public:
    DocumentBuilder(const offlineExpData &record, const std::function<QColor()> &curveColor, OfflineDocumentKind kind)
        : m_record(record), m_curveColor(curveColor), m_plain(kind == OfflineDocumentKind::Replay)
    {
        m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
        m_seconds = offlineSecondsPerSample(record, kind);
        for (const RealSensorInfo &sensor : record.sensorList) {
            const QString var = QString::fromStdString(sensor.varName);
            m_names[var] = QString::fromStdString(sensor.name);
            m_units[var] = QString::fromStdString(sensor.unit);
        }
    }

    QJsonObject table()
    {
        QJsonArray time;
        for (const dataLoggerDataInfo &sample : m_record.data.begin()->second)
            time.append(number(double(sample.pointIndex) * m_seconds));
        m_columns.append(QJsonObject{{QStringLiteral("var"), QStringLiteral("time")},
                                     {QStringLiteral("name"), m_plain ? tr("时间") : tr("时间") + tr("(s)")},
                                     {QStringLiteral("data"), time}});
        for (const auto &entry : m_record.data)
            addEntry(entry.second);
        const QJsonObject plot{
            {QStringLiteral("pageId"), 0},
            {QStringLiteral("plotId"), 0},
            {QStringLiteral("x-AxisTitle"), m_plain ? tr("时间") : tr("时间") + tr("(s)")},
            {QStringLiteral("y-AxisTitle"), m_plain ? QString() : m_yTitle},
            {QStringLiteral("x-AxisRangeMin"), 0},
            {QStringLiteral("x-AxisRangeMax"), m_lastX + 1},
            {QStringLiteral("y-AxisRangeMin"), m_minY - 1},
            {QStringLiteral("y-AxisRangeMax"), m_maxY + 1},
            {QStringLiteral("lineList"), m_lines},
        };
        return {{QStringLiteral("tableInfo"), m_columns}, {QStringLiteral("plotInfo"), plot}};
    }

private:
    QString number(double value) const { return m_locale.toString(value, 'g', 6); }

    void take(double y)
    {
        m_minY = std::min(m_minY, y);
        m_maxY = std::max(m_maxY, y);
    }

    void addEntry(const std::vector<dataLoggerDataInfo> &samples)
    {
        Series values;
        Series temperature;
        for (const dataLoggerDataInfo &sample : samples) {
            const double x = double(sample.pointIndex) * m_seconds;
            m_lastX = x;
            values.var = QString::fromStdString(sample.vName);
            // A value that is not a number has no place on the curve; its
            // table cell still shows it.
            values.texts.append(number(sample.value));
            if (std::isfinite(sample.value)) {
                values.points.append(QJsonObject{{QStringLiteral("x"), x}, {QStringLiteral("y"), sample.value}});
                take(sample.value);
            }
            const auto extra = sample.extraValues.find("temperature");
            if (extra == sample.extraValues.end() || sample.sensorID == 28)
                continue;
            bool ok = false;
            double t = QString::fromStdString(extra->second).toDouble(&ok);
            if (!ok || !std::isfinite(t))
                t = 0;
            temperature.points.append(QJsonObject{{QStringLiteral("x"), x}, {QStringLiteral("y"), t}});
            temperature.texts.append(number(t));
            temperature.var = QStringLiteral("temperature") + QString::number(sample.channel);
            take(t);
        }
        values.name = m_names.value(values.var);
        values.unit = m_units.value(values.var);
        const bool hasTemperature = !temperature.points.isEmpty();
        if (hasTemperature) {
            temperature.name = tr("温度");
            temperature.unit = tr("℃");
        }

        m_columns.append(QJsonObject{{QStringLiteral("var"), values.var},
                                     {QStringLiteral("name"), m_plain ? values.name : values.name + '(' + values.unit + ')'},
                                     {QStringLiteral("data"), values.texts}});
        m_lines.append(line(values));
        m_yTitle += values.name + '(' + values.unit + ')';
        if (!hasTemperature)
            return;
        m_columns.append(QJsonObject{{QStringLiteral("var"), temperature.var},
                                     {QStringLiteral("name"), temperature.name},
                                     {QStringLiteral("data"), temperature.texts}});
        m_lines.append(line(temperature));
        if (!m_yTitle.isEmpty())
            m_yTitle += ',';
        m_yTitle += tr("温度") + '(' + tr("℃") + ')';
    }

    QJsonObject line(const Series &series)
    {
        const QColor colour = m_curveColor();
        const qint64 rgb = qint64(colour.red()) * 65536 + colour.green() * 256 + colour.blue();
        return {
            {QStringLiteral("pageId"), 0},
            {QStringLiteral("plotId"), 0},
            {QStringLiteral("lineId"), int(m_lines.size())},
            {QStringLiteral("lineName"), tr("时间") + '-' + series.name},
            {QStringLiteral("lineShowType"), 2},
            {QStringLiteral("lineKind"), 1},
            {QStringLiteral("lineStyle"), 1},
            {QStringLiteral("lineColor"), rgb},
            {QStringLiteral("lineSize"), 1},
            {QStringLiteral("pointStyle"), 5},
            {QStringLiteral("pointColor"), rgb},
            {QStringLiteral("pointSize"), 2},
            {QStringLiteral("x-axisName"), tr("时间")},
            {QStringLiteral("x-axisUnit"), tr("s")},
            {QStringLiteral("x-axisVarColumn"), QString()},
            {QStringLiteral("y-axisName"), series.name},
            {QStringLiteral("y-axisUnit"), series.unit},
            {QStringLiteral("y-axisVarColumn"), series.var},
            {QStringLiteral("lineSmoothLevel"), 1},
            {QStringLiteral("data"), series.points},
        };
    }

    const offlineExpData &m_record;
    const std::function<QColor()> &m_curveColor;
    const bool m_plain;
    QLocale m_locale;
    double m_seconds = 1.0;
    QMap<QString, QString> m_names;
    QMap<QString, QString> m_units;
    QJsonArray m_columns;
    QJsonArray m_lines;
    QString m_yTitle;
    double m_lastX = 1;
    double m_minY = 0;
    double m_maxY = 1;
};

} // namespace

bool isNoRecordTime(const std::string &time)
{
    return time == "255-255-255 255:255:255" || time == "0-0-0 0:0:0";
}

double offlineSecondsPerSample(const offlineExpData &record, OfflineDocumentKind kind)
{
    if (kind == OfflineDocumentKind::Replay && record.interval > 0)
        return record.interval / 1000.0;
    if (kind == OfflineDocumentKind::Export && record.frrequency == 0)
        return record.interval / 1000.0;
    return samplingIntervalSeconds.value(record.frrequency, 1.0);
}

QColor randomCurveColor()
{
    const int blue = channelDraw();
    const int green = channelDraw();
    const int red = channelDraw();
    return QColor(red, green, blue);
}

QJsonObject offlineExperimentDocument(const offlineExpData &record, const QStringList &texts,
                                      const QString &guideAddress, const std::function<QColor()> &curveColor,
                                      OfflineDocumentKind kind)
{
    if (record.data.empty())
        return {};
    const bool named = texts.size() >= 3;
    const QString createTime = isNoRecordTime(record.createTime) ? QString() : QString::fromStdString(record.createTime);
    DocumentBuilder builder(record, curveColor, kind);
    return {
        {QStringLiteral("ID"), QString::number(record.expNumber)},
        {QStringLiteral("name"), named ? texts.at(0) : QString()},
        {QStringLiteral("author"), named ? texts.at(1) : QString()},
        {QStringLiteral("description"), named ? texts.at(2) : QString()},
        {QStringLiteral("version"), QStringLiteral("1.0")},
        {QStringLiteral("system"), QString()},
        {QStringLiteral("createtime"), createTime},
        {QStringLiteral("experiment-guide"), guideAddress},
        {QStringLiteral("thumbnail"), guideAddress},
        {QStringLiteral("sensorlist"), sensorListJson(record.sensorList)},
        {QStringLiteral("varList"), varListJson(record.varList)},
        {QStringLiteral("layouts"), QJsonObject{{QStringLiteral("table"), builder.table()}}},
    };
}
