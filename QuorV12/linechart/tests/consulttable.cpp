// The consult table's rows and note lines for each kind of curve, under a
// locale that writes numbers plainly and one with a decimal comma and group
// separators.

#include "linechart/consulttable.h"

#include "CuffDeflation.h"
#include "testing/qtprinters.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

// Sample i gets the key i * step, multiplied out instead of summed up, so rounding errors don't
// build up over a long curve.
QMap<double, double> curveOf(const std::vector<double> &values, double step = 1)
{
    QMap<double, double> points;
    for (size_t i = 0; i < values.size(); ++i)
        points.insert(double(i) * step, values[i]);
    return points;
}

// A triangle wave between 2 and 5 of period 1.5 s (6 points, 0.25 s apart).
QMap<double, double> trianglePoints(int count)
{
    // One period averages 21 / 6 = 3.5 and spans 5 − 2 = 3, the mean and the 振幅 expected below; 1
    // / 1.5 s = 0.667 is shown as 0.7.
    const double shape[] = {3, 4, 5, 4, 3, 2};
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(shape[i % 6]);
    return curveOf(values, 0.25);
}

// The rows are compared by position, so the order here is the order of Expected::rows. The empty
// curve 空 gives no row: eight curves, seven rows.
QList<ConsultCurve> curves()
{
    const std::vector<double> cuff = CuffDeflation{}.samples();
    return {
        {"温度", 0, "time温度", curveOf({20.5, 1234.5678, -3.25, 7})},
        {"空", 0, "time空", {}},
        {"振动4", OscillationCurve, "time振动4", trianglePoints(4)},
        {"振动20", OscillationCurve, "time振动20", trianglePoints(20)},
        {"平直", OscillationCurve, "time平直", curveOf(std::vector<double>(20, 0.5))},
        {"血压短", BloodPressureCurve, "time血压短", curveOf(std::vector<double>(12, 100))},
        {"电压", 7, "time电压", curveOf({0.000125, 0.5})},
        {"血压", BloodPressureCurve, "time血压", curveOf(cuff, 0.001)},
    };
}

struct Expected
{
    const char *locale;
    // Name, highest, lowest, their difference, mean. For 温度: 1234.5678 + 3.25 = 1237.82 and
    // 1258.8178 / 4 = 314.704. An oscillation has its frequency in place of the difference; blood
    // pressure leaves the last two cells empty.
    QList<QStringList> rows;
    // Keyed by the third field of a ConsultCurve, not by its name.
    QMap<QString, QStringList> notes;
};

class ConsultTableTest : public testing::TestWithParam<Expected>
{
protected:
    // The default locale belongs to the whole process and would leak into later tests.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(ConsultTableTest, RowsAndNotesPerCurveKind)
{
    const Expected &expected = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(expected.locale)));
    const ConsultTable table = evaluateConsultTable(curves());
    // Stops the test on a mismatch, as the loop indexes the expected rows by the same i.
    ASSERT_EQ(table.rows.size(), expected.rows.size());
    for (int i = 0; i < table.rows.size(); ++i)
        EXPECT_EQ(table.rows[i], expected.rows[i]) << "row " << i;
    // QMap returns its keys sorted, so the order in which notes were added doesn't matter.
    ASSERT_EQ(table.notes.keys(), expected.notes.keys());
    for (const QString &key : table.notes.keys())
        EXPECT_EQ(table.notes[key], expected.notes[key]) << key.toStdString();
}

const QString none = consultNoReading();

// Russian groups digits with a no-break space, written "_" here.
QString ru(const char *text)
{
    // Every underscore is replaced, so the expected text can't contain a real one.
    return QString::fromUtf8(text).replace(u'_', QChar(0x00A0));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ConsultTableTest,
    testing::Values(
        Expected{"C",
                 {{"温度", "1234.57", "-3.25", "1237.82", "314.704"},
                  {"振动4", "5", "3", none, "4"},
                  {"振动20", "5", "2", "0.7(频率)", "3.5"},
                  {"平直", "0.5", "0.5", none, "0.5"},
                  {"血压短", none, none, "", ""},
                  {"电压", "0.5", "0.000125", "0.499875", "0.250063"},
                  {"血压", "122.413(收缩压)", "79.9737(舒张压)", "", ""}},
                 {{"time振动20", {"振动20", "频率:0.7", "周期:1.50000", "振幅:3"}}}},
        Expected{"ru_RU",
                 {{"温度", ru("1_234,57"), "-3,25", ru("1_237,82"), "314,704"},
                  {"振动4", "5", "3", none, "4"},
                  {"振动20", "5", "2", "0,7(频率)", "3,5"},
                  {"平直", "0,5", "0,5", none, "0,5"},
                  {"血压短", none, none, "", ""},
                  {"电压", "0,5", "0,000125", "0,499875", "0,250063"},
                  {"血压", "122,413(收缩压)", "79,9737(舒张压)", "", ""}},
                 {{"time振动20", {"振动20", "频率:0,7", "周期:1,50000", "振幅:3"}}}}),
    [](const testing::TestParamInfo<Expected> &info) {
        // Test names may hold only letters and digits, which rules out "ru_RU". A third locale
        // needs a name of its own here, or two tests would both be called Russian.
        return std::string(info.param.locale) == "C" ? std::string("C") : std::string("Russian");
    });

} // namespace
