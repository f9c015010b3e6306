#include "offlineexperimentdocument.h"

#include "experimentdocument.h"
#include "shell/base/sharedtables.h"

#include <QCoreApplication>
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
    QStringList texts;
    QList<DocumentPoint> points;
};

// The ids of this document are numbers: page and plot 0, lines by their place.
DocumentId numberId(qsizetype n)
{
    return {QString::number(n), true};
}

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

    DocumentTable table()
    {
        DocumentColumn time{QStringLiteral("time"), m_plain ? tr("时间") : tr("时间") + tr("(s)"), {}};
        // Columns and curves are made at their length: a long record's
        // would otherwise grow through copies of themselves.
        time.data.reserve(qsizetype(m_record.data.begin()->second.size()));
        for (const dataLoggerDataInfo &sample : m_record.data.begin()->second)
            time.data.append(number(double(sample.pointIndex) * m_seconds));
        m_table.columns.append(time);
        for (const auto &entry : m_record.data)
            addEntry(entry.second);
        DocumentPlot &plot = m_table.plot;
        plot.pageId = numberId(0);
        plot.plotId = numberId(0);
        plot.xAxisTitle = m_plain ? tr("时间") : tr("时间") + tr("(s)");
        plot.yAxisTitle = m_plain ? QString() : m_yTitle;
        plot.xAxisRangeMin = 0;
        plot.xAxisRangeMax = m_lastX + 1;
        plot.yAxisRangeMin = m_minY - 1;
        plot.yAxisRangeMax = m_maxY + 1;
        return m_table;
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
        values.texts.reserve(qsizetype(samples.size()));
        values.points.reserve(qsizetype(samples.size()));
        Series temperature;
        for (const dataLoggerDataInfo &sample : samples) {
            const double x = double(sample.pointIndex) * m_seconds;
            m_lastX = x;
            values.var = QString::fromStdString(sample.vName);
            // A value that is not a number has no place on the curve; its
            // table cell still shows it.
            values.texts.append(number(sample.value));
            if (std::isfinite(sample.value)) {
                values.points.append({x, sample.value});
                take(sample.value);
            }
            const auto extra = sample.extraValues.find("temperature");
            if (extra == sample.extraValues.end() || sample.sensorID == 28)
                continue;
            bool ok = false;
            double t = QString::fromStdString(extra->second).toDouble(&ok);
            if (!ok || !std::isfinite(t))
                t = 0;
            temperature.points.append({x, t});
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

        m_table.columns.append({values.var, m_plain ? values.name : values.name + '(' + values.unit + ')', values.texts});
        addLine(values);
        m_yTitle += values.name + '(' + values.unit + ')';
        if (!hasTemperature)
            return;
        m_table.columns.append({temperature.var, temperature.name, temperature.texts});
        addLine(temperature);
        if (!m_yTitle.isEmpty())
            m_yTitle += ',';
        m_yTitle += tr("温度") + '(' + tr("℃") + ')';
    }

    void addLine(const Series &series)
    {
        const qint64 rgb = documentColorValue(m_curveColor());
        DocumentLine line;
        line.pageId = numberId(0);
        line.plotId = numberId(0);
        line.lineId = numberId(m_table.lines.size());
        line.lineName = tr("时间") + '-' + series.name;
        line.setShown(true, true);
        line.lineKind = 1;
        line.lineStyle = 1;
        line.lineColor = rgb;
        line.lineSize = 1;
        line.pointStyle = 5;
        line.pointColor = rgb;
        line.pointSize = 2;
        line.xAxisName = tr("时间");
        line.xAxisUnit = tr("s");
        line.yAxisName = series.name;
        line.yAxisUnit = series.unit;
        line.yAxisVarColumn = series.var;
        line.lineSmoothLevel = 1;
        line.data = series.points;
        m_table.lines.append(std::move(line));
    }

    const offlineExpData &m_record;
    const std::function<QColor()> &m_curveColor;
    const bool m_plain;
    QLocale m_locale;
    double m_seconds = 1.0;
    QMap<QString, QString> m_names;
    QMap<QString, QString> m_units;
    DocumentTable m_table;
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

std::optional<ExperimentDocument> offlineExperimentDocument(const offlineExpData &record, const QStringList &texts,
                                                            const QString &guideAddress,
                                                            const std::function<QColor()> &curveColor,
                                                            OfflineDocumentKind kind)
{
    if (record.data.empty())
        return std::nullopt;
    const bool named = texts.size() >= 3;
    ExperimentDocument document;
    document.id = QString::number(record.expNumber);
    document.name = named ? texts.at(0) : QString();
    document.author = named ? texts.at(1) : QString();
    document.description = named ? texts.at(2) : QString();
    document.createTime = isNoRecordTime(record.createTime) ? QString() : QString::fromStdString(record.createTime);
    document.experimentGuide = guideAddress;
    document.thumbnail = guideAddress;
    document.sensors = documentSensors(record.sensorList);
    document.variables = record.varList;
    document.table = DocumentBuilder(record, curveColor, kind).table();
    return document;
}
