/*
 * Condenses curves into text rows for the consult table. evaluateConsultTable() drops curves
 * without points and hands the others to one row builder by kind; the builders rely on that
 * filter, since the statistics need at least one point. Each row holds the curve name and four
 * cells, with a dash standing for a missing reading. Only oscillation curves also write note
 * lines, into the map of the same result.
 */
#include "consulttable.h"

#include "charts/curvefunctions.h"
#include "linechart/analysis/BloodPressureEvaluation.h"
#include "shell/base/logcategories.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace {

// With 4 points the frequency cell stays a dash; with 5 the crest search is tried.
constexpr int kOscillationMinimumPoints = 5;

struct Statistics
{
    double maximum = 0;
    double minimum = 0;
    double average = 0;
};

// Needs at least one point, because first() on an empty map is not allowed and the average divides
// by the size. Values 2, 4 and 9 give maximum 9, minimum 2 and average 5.
Statistics statisticsOf(const QMap<double, double> &points)
{
    Statistics s;
    s.maximum = s.minimum = points.first();
    double sum = 0;
    // Iterating a QMap this way yields its values, not its keys, so the spacing of the points has
    // no weight in the average.
    for (const double value : points) {
        s.maximum = std::max(s.maximum, value);
        s.minimum = std::min(s.minimum, value);
        sum += value;
    }
    s.average = sum / points.size();
    return s;
}

// Passes the values on in key order without their keys. When the evaluation reports no reading,
// both pressure cells get the dash; the last two cells stay empty in either case, to keep the row
// at five texts.
QStringList bloodPressureRow(const ConsultCurve &curve, const QLocale &locale)
{
    std::vector<double> values(curve.points.cbegin(), curve.points.cend());
    double systolic = 0;
    double diastolic = 0;
    const bool read = analysis::evaluateBloodPressure(
        std::move(values), systolic, diastolic,
        [](const std::string &line) { qCDebug(lcQuorCharts).noquote() << QString::fromStdString(line); });
    if (!read)
        return {curve.name, consultNoReading(), consultNoReading(), QString(), QString()};
    return {curve.name,
            locale.toString(systolic, 'g', 6) + QCoreApplication::translate("lineTypeChartWidget", "(收缩压)"),
            locale.toString(diastolic, 'g', 6) + QCoreApplication::translate("lineTypeChartWidget", "(舒张压)"),
            QString(), QString()};
}

// Fills in maximum, minimum and average first and leaves the dash in cell 3, so both early returns
// hand back a complete row. The note lines are inserted only once a frequency is known.
QStringList oscillationRow(const ConsultCurve &curve, const QLocale &locale,
                           QMap<QString, QStringList> &notes)
{
    const Statistics s = statisticsOf(curve.points);
    QStringList row = {curve.name, locale.toString(s.maximum, 'g', 6),
                       locale.toString(s.minimum, 'g', 6), consultNoReading(),
                       locale.toString(s.average, 'g', 6)};
    if (curve.points.size() < kOscillationMinimumPoints)
        return row;
    // No crests and troughs to count give a frequency of 0, whose period
    // would read as infinite.
    const double frequency = findCrestsAndTroughs(curve.points);
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // values.
    if (!(frequency > 0))
        return row;
    const QString frequencyText = locale.toString(frequency, 'f', 1);
    row[3] = frequencyText + "(" + QCoreApplication::translate("lineTypeChartWidget", "频率") + ")";
    // The period comes from the unrounded frequency, not from the text: 0.04 reads "0.0" in the
    // cell yet gives the period 25.00000. With a maximum of 3 and a minimum of -1 the amplitude
    // line says 4.
    notes.insert(curve.labelKey,
                 {curve.name, QCoreApplication::translate("lineTypeChartWidget", "频率:%1").arg(frequencyText),
                  QCoreApplication::translate("lineTypeChartWidget", "周期:%1")
                      .arg(locale.toString(1 / frequency, 'f', 5)),
                  QCoreApplication::translate("lineTypeChartWidget", "振幅:%1")
                      .arg(locale.toString(s.maximum - s.minimum, 'g', 6))});
    return row;
}

// Values 2, 4 and 9 give the cells 9, 2, 7 and 5, the third being the spread.
QStringList plainRow(const ConsultCurve &curve, const QLocale &locale)
{
    const Statistics s = statisticsOf(curve.points);
    return {curve.name, locale.toString(s.maximum, 'g', 6), locale.toString(s.minimum, 'g', 6),
            locale.toString(s.maximum - s.minimum, 'g', 6), locale.toString(s.average, 'g', 6)};
}

} // namespace

QString consultNoReading()
{
    return QStringLiteral("—");
}

ConsultTable evaluateConsultTable(const QList<ConsultCurve> &curves)
{
    const QLocale locale;
    ConsultTable table;
    for (const ConsultCurve &curve : curves) {
        // Keeps statisticsOf() from being called on an empty map.
        if (curve.points.isEmpty())
            continue;
        switch (curve.kind) {
        case BloodPressureCurve:
            table.rows.append(bloodPressureRow(curve, locale));
            break;
        case OscillationCurve:
            table.rows.append(oscillationRow(curve, locale, table.notes));
            break;
        default:
            table.rows.append(plainRow(curve, locale));
            break;
        }
    }
    return table;
}
