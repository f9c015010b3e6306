/*
 * Turns the samples of an offline experiment into a document with one table and one chart.
 * OfflineDocumentReadings gathers samples by channel as they arrive, keeping sample numbers
 * because the time step is known only from the final record. When ended is called, TableBuilder
 * scales those numbers to seconds, names the channels and moves their values into columns and
 * lines. The gathered channels are used up by this, so readings must all be delivered before
 * ended. offlineExperimentDocument runs the same steps in one go for a record that is already
 * complete.
 */
#include "offlineexperimentdocument.h"

#include "experimentdocument.h"
#include "shell/base/curvecolours.h"
#include "shell/base/sharedtables.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMap>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

// One curve and its table column.
struct Series
{
    // Goes into both the column and the line's yAxisVarColumn, which ties the curve to its data.
    QString var;
    QString name;
    QString unit;
    // Holds every sample, while points may hold fewer, since values that are not finite are left
    // off the curve.
    QList<double> numbers;
    QList<DocumentPoint> points;
};

// The ids of this document are numbers: page and plot 0, lines by their place.
DocumentId numberId(qsizetype n)
{
    return {QString::number(n), true};
}

// The table and chart of the readings, once the time step and the sensors'
// names are known. Its texts are those of the offline-experiment page.
class TableBuilder
{
    // Makes tr() look texts up under the outLineWidget context; with another name the existing
    // translations would no longer be found.
    Q_DECLARE_TR_FUNCTIONS(outLineWidget)

public:
    TableBuilder(const offlineExpData &record, const std::function<QColor()> &curveColor, OfflineDocumentKind kind,
                 const QLocale &locale)
        : m_curveColor(curveColor), m_plain(kind == OfflineDocumentKind::Replay), m_locale(locale)
    {
        m_seconds = offlineSecondsPerSample(record, kind);
        // A channel is named as the live table names it: by its sensor, else
        // by its variable (a custom one has no sensor), else by its symbol.
        for (const variableNameInfo &variable : record.varList)
            know(variable.varName, variable.name, variable.unit);
        // Sensors come after the variables so that their non-empty texts overwrite. A variable "U"
        // in "V" whose sensor is named "Probe" without a unit ends up as "Probe" in "V".
        for (const RealSensorInfo &sensor : record.sensorList)
            know(sensor.varName, sensor.name, sensor.unit);
    }

    // Each channel's sample numbers become times; the first channel's are
    // the time column.
    template<typename Channels>
    DocumentTable table(Channels &channels, double minY, double maxY)
    {
        // Scaling happens in place, so table() must run only once on a set of channels. With a
        // step of 0.02 s, sample 50 becomes 1.0 s.
        for (auto &entry : channels)
            for (double &x : entry.second.x)
                x *= m_seconds;
        // Temperatures have their own time list because not every sample need carry one.
        for (auto &entry : channels)
            for (double &x : entry.second.temperatureX)
                x *= m_seconds;
        DocumentColumn time{QStringLiteral("time"), m_plain ? tr("时间") : tr("时间") + tr("(s)"), {}};
        // Copied before the addChannel calls below, which empty each channel's x. The map must not
        // be empty here; document() checks that first.
        time.numbers = channels.begin()->second.x;
        time.numberLocale = m_locale;
        m_table.columns.append(time);
        for (auto &entry : channels)
            addChannel(entry.second);
        // Filled in after the channels, since addChannel is what sets m_yTitle and m_lastX.
        // Readings from 0 to 5 ending at 10 s give a y axis of -1 to 6 and an x axis up to 11.
        DocumentPlot &plot = m_table.plot;
        plot.pageId = numberId(0);
        plot.plotId = numberId(0);
        plot.xAxisTitle = m_plain ? tr("时间") : tr("时间") + tr("(s)");
        plot.yAxisTitle = m_plain ? QString() : m_yTitle;
        plot.xAxisRangeMin = 0;
        plot.xAxisRangeMax = m_lastX + 1;
        plot.yAxisRangeMin = minY - 1;
        plot.yAxisRangeMax = maxY + 1;
        return m_table;
    }

private:
    struct Quantity
    {
        QString name;
        QString unit;
    };

    // What is known of a variable's name and unit; an empty text adds nothing.
    void know(const std::string &var, const std::string &name, const std::string &unit)
    {
        Quantity &quantity = m_quantities[QString::fromStdString(var)];
        if (!name.empty())
            quantity.name = QString::fromStdString(name);
        if (!unit.empty())
            quantity.unit = QString::fromStdString(unit);
    }

    template<typename Channel>
    void addChannel(Channel &channel)
    {
        Series values;
        values.var = QString::fromStdString(channel.var);
        values.numbers = std::move(channel.y);
        for (qsizetype i = 0; i < values.numbers.size(); ++i)
            // A value that is not a number has no place on the curve; its
            // table cell still shows it.
            if (std::isfinite(values.numbers.at(i)))
                values.points.append({channel.x.at(i), values.numbers.at(i)});
        // Read before x is released below. A channel without samples leaves the previous end time
        // in place.
        if (!channel.x.isEmpty())
            m_lastX = channel.x.constLast();
        channel.x = {};
        // A variable that nothing described gets an empty entry here, and its symbol then serves
        // as the name.
        const Quantity &quantity = m_quantities[values.var];
        values.name = quantity.name.isEmpty() ? values.var : quantity.name;
        values.unit = quantity.unit;
        addColumn(values, m_plain ? values.name : documentHeading(values.name, values.unit));
        appendToYTitle(documentHeading(values.name, values.unit));
        if (channel.temperatures.isEmpty())
            return;
        Series temperature;
        temperature.var = QStringLiteral("temperature") + QString::number(channel.temperatureChannel);
        temperature.name = tr("温度");
        temperature.unit = tr("℃");
        temperature.numbers = std::move(channel.temperatures);
        temperature.points.reserve(temperature.numbers.size());
        // No check for finite values is needed, as readingsMade has already replaced such
        // temperatures with 0.
        for (qsizetype i = 0; i < temperature.numbers.size(); ++i)
            temperature.points.append({channel.temperatureX.at(i), temperature.numbers.at(i)});
        channel.temperatureX = {};
        addColumn(temperature, temperature.name);
        appendToYTitle(documentHeading(temperature.name, temperature.unit));
    }

    // The y axis names every channel's quantity, one after the other.
    void appendToYTitle(const QString &quantity)
    {
        if (!m_yTitle.isEmpty())
            m_yTitle += QLatin1Char(',');
        m_yTitle += quantity;
    }

    void addColumn(Series &series, const QString &heading)
    {
        DocumentColumn column{series.var, heading, {}};
        // The numbers and, further down, the points are moved out, so the caller may use only the
        // series' texts afterwards.
        column.numbers = std::move(series.numbers);
        column.numberLocale = m_locale;
        m_table.columns.append(std::move(column));
        // Asked once per column so that the line and its point marks share one colour.
        const qint64 rgb = documentColorValue(m_curveColor());
        DocumentLine line;
        line.pageId = numberId(0);
        line.plotId = numberId(0);
        // The size before appending serves as the id, so lines count from 0 in the order they are
        // added.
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
        line.data = std::move(series.points);
        m_table.lines.append(std::move(line));
    }

    // Held by reference, so the function must outlive the builder.
    const std::function<QColor()> &m_curveColor;
    const bool m_plain;
    const QLocale m_locale;
    double m_seconds = 1.0;
    QMap<QString, Quantity> m_quantities;
    DocumentTable m_table;
    QString m_yTitle;
    // Stays at 1 when no channel has samples, which gives an x axis from 0 to 2.
    double m_lastX = 1;
};

} // namespace

bool isNoRecordTime(const std::string &time)
{
    // The match is exact: a zero-padded "00-00-00 00:00:00" still counts as a time.
    return time == "255-255-255 255:255:255" || time == "0-0-0 0:0:0";
}

double offlineSecondsPerSample(const offlineExpData &record, OfflineDocumentKind kind)
{
    // A replay prefers the record's interval, in milliseconds, so 20 gives 0.02 s. An export uses
    // it only when frrequency is 0. Everything else is looked up in the table, with 1 s for a code
    // it does not list.
    if (kind == OfflineDocumentKind::Replay && record.interval > 0)
        return record.interval / 1000.0;
    if (kind == OfflineDocumentKind::Export && record.frrequency == 0)
        return record.interval / 1000.0;
    return samplingIntervalSeconds.value(record.frrequency, 1.0);
}

QColor randomCurveColor()
{
    return drawReadableRgb({}, kPlotGround, *QRandomGenerator::global());
}

std::optional<ExperimentDocument> offlineExperimentDocument(const offlineExpData &record, const QStringList &texts,
                                                            const QString &guideAddress,
                                                            const std::function<QColor()> &curveColor,
                                                            OfflineDocumentKind kind)
{
    OfflineDocumentReadings readings(texts, guideAddress, curveColor, kind);
    readings.readingsMade(record.data);
    readings.ended(record);
    return readings.takeDocument();
}

OfflineDocumentReadings::OfflineDocumentReadings(QStringList texts, QString guideAddress,
                                                 std::function<QColor()> curveColor, OfflineDocumentKind kind)
    : m_texts(std::move(texts)), m_guideAddress(std::move(guideAddress)), m_curveColor(std::move(curveColor)),
      m_kind(kind)
{
    // Numbers shown with this locale carry no thousands separators, so 1234.5 is not written as
    // 1,234.5.
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

void OfflineDocumentReadings::take(double y)
{
    m_minY = std::min(m_minY, y);
    m_maxY = std::max(m_maxY, y);
}

void OfflineDocumentReadings::readingsMade(const dataLoggerDataMap &readings)
{
    for (const auto &[key, samples] : readings) {
        // Creates the channel on first sight, even for a key with no samples, and later batches
        // append to it.
        Channel &channel = m_channels[key];
        for (const dataLoggerDataInfo &sample : samples) {
            const double index = double(sample.pointIndex);
            channel.x.append(index);
            channel.y.append(sample.value);
            // Compared first so that the name is not copied again for every sample.
            if (channel.var != sample.vName)
                channel.var = sample.vName;
            // An infinite value would stretch the y axis without limit, so it is stored but kept
            // out of the range.
            if (std::isfinite(sample.value))
                take(sample.value);
            const auto extra = sample.extraValues.find("temperature");
            if (extra == sample.extraValues.end() || sample.sensorID == 28)
                continue;
            bool ok = false;
            double t = QString::fromStdString(extra->second).toDouble(&ok);
            // Text such as "abc" or "inf" counts as 0 instead of being skipped, so the sample
            // still gets a point, and that 0 takes part in the y range.
            if (!ok || !std::isfinite(t))
                t = 0;
            channel.temperatureX.append(index);
            channel.temperatures.append(t);
            channel.temperatureChannel = sample.channel;
            take(t);
        }
    }
}

void OfflineDocumentReadings::restarted()
{
    m_channels.clear();
    // The range starts at 0 to 1 and only widens, so the chart covers at least that span after a
    // restart.
    m_minY = 0;
    m_maxY = 1;
}

void OfflineDocumentReadings::ended(const offlineExpData &experiment)
{
    m_document = document(experiment);
    m_channels.clear();
    // Must come last: the release store lets a thread that reads the flag with acquire see the
    // finished m_document and the cleared channels.
    m_ended.store(true, std::memory_order_release);
}

std::optional<ExperimentDocument> OfflineDocumentReadings::document(const offlineExpData &record)
{
    if (m_channels.empty())
        return std::nullopt;
    // The three texts are used together or not at all; with fewer than three, name, author and
    // description stay empty.
    const bool named = m_texts.size() >= 3;
    ExperimentDocument document;
    document.id = QString::number(record.expNumber);
    document.name = named ? m_texts.at(0) : QString();
    document.author = named ? m_texts.at(1) : QString();
    document.description = named ? m_texts.at(2) : QString();
    document.createTime = isNoRecordTime(record.createTime) ? QString() : QString::fromStdString(record.createTime);
    document.experimentGuide = m_guideAddress;
    document.thumbnail = m_guideAddress;
    document.sensors = documentSensors(record.sensorList);
    document.variables = record.varList;
    document.table = TableBuilder(record, m_curveColor, m_kind, m_locale).table(m_channels, m_minY, m_maxY);
    return document;
}
