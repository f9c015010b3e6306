#pragma once

// The rows of a line chart's consult table: one row per curve that has points
// in the selected area, summarising them by the curve's kind, and the lines of
// the note label that an oscillation curve gets. The charts only put these
// texts into their table and labels.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The curve kinds the consult table tells apart; any other value is a plain
// curve.
enum ConsultCurveKind {
    BloodPressureCurve = 1, // cuff pressure: systolic and diastolic pressure
    OscillationCurve = 2,   // maximum, minimum, frequency, average
};

// One visible curve of a chart, in the chart's curve order.
struct ConsultCurve
{
    QString name;
    int kind = 0;
    QString labelKey;              // the key of the curve's note label
    QMap<double, double> points;   // the curve's points inside the selection
};

struct ConsultTable
{
    // Five cell texts a row (name, then four value cells; an empty text is an
    // empty cell), in curve order.
    QList<QStringList> rows;
    // The note label's lines, by label key; a later curve with the same key
    // replaces an earlier one's lines.
    QMap<QString, QStringList> notes;
};

// The text of a value cell that has no reading.
QString consultNoReading();

// Summarises the curves; curves without points get no row. Numbers are
// written with the default locale (the system locale unless the program sets
// another), six significant digits unless a cell says otherwise:
// - blood pressure: systolic "(收缩压)", diastolic "(舒张压)";
// - oscillation: maximum, minimum, frequency (one decimal) "(频率)", average,
//   and the note lines: name, "频率:" (one decimal), "周期:" (five
//   decimals), "振幅:" (maximum − minimum);
// - any other kind: maximum, minimum, maximum − minimum, average.
// A blood-pressure curve without a reading shows consultNoReading() for both
// pressures; an oscillation curve of fewer than 5 points, or one without the
// crests and troughs that give a frequency, shows it in the frequency cell
// and gets no note lines. Either way the curves after it still get their rows.
ConsultTable evaluateConsultTable(const QList<ConsultCurve> &curves);
