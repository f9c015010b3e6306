// The fast reading of a document's JSON text against Qt's parser and
// documentFromJson: the same record and faults for every text it takes, and
// none taken where Qt's parser may read the text otherwise.
#include "collection/document/experimentdocument.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Keeps the faults in the order the reading gave them, and list equality looks at order, so the
// two readers have to report the same faults in the same sequence. An empty fault list gives an
// empty result.
QStringList faultTexts(const DocumentReading &reading)
{
    QStringList texts;
    for (const DocumentFault &fault : reading.faults)
        texts.append(fault.text());
    return texts;
}

// A page with one plot and one line of two points, around `line`'s members
// (a JSON fragment that ends with a comma or is empty).
QByteArray pageWithLine(const QByteArray &line, const QByteArray &points = R"([{"x":0,"y":1},{"x":0.5,"y":-2.25}])")
{
    // `line` is spliced in right after the fixed "plotId", which is why it needs its trailing
    // comma, and a "plotId" inside it becomes a second member of that name. `points` is placed as
    // the whole value of "data", so it may be any JSON value, not just a list. The closing text
    // ends the line, the line list, the page, the page list, the chart, the layouts and the
    // document, in that order.
    return R"({"name":"摩擦力","system":"windows10","layouts":{"chart":{"frqValue":0.5,"pageCount":1,"pageList":[)"
           R"({"pageName":"活页夹1","pageId":"1","plotInfoList":[{"plotId":"0","x-AxisTitle":"时间"}],"lineList":[)"
           R"({"plotId":"0",)" +
           line + R"("lineName":"力","data":)" + points + "}]}]}}}";
}

// A filled-in record for the two cases that start from written text. It mixes ids stored as text
// with ids stored as numbers, and has a name with quotes and a line break, so one document passes
// through many branches of both readers.
ExperimentDocument written()
{
    DocumentLine line;
    line.pageId = {QStringLiteral("1")};
    line.plotId = {QStringLiteral("0"), true};
    line.lineName = QStringLiteral("时间-力");
    line.lineColor = 0xff3366;
    line.lineSize = 2.5;
    line.isY2Axis = false;
    line.yAxisIndex = 1;
    // The points are not sorted: 0.001 and 1e-3 are the same x, and the last x goes back to -7.
    // The y of 3e20 is larger than a 64-bit whole number can be.
    line.data = {{0, 1}, {0.001, -2.5}, {1e-3, 123456.789}, {-7, 3e20}};
    DocumentPlot plot;
    plot.plotId = DocumentId{QStringLiteral("0"), true};
    plot.xAxisTitle = QStringLiteral("时间(s)");
    plot.yAxisRangeMin = -2;
    DocumentPage page;
    page.pageName = QStringLiteral("活页夹1");
    page.pageId = {QStringLiteral("7"), true};
    page.plots = {plot};
    page.lines = {line};
    page.startTime = QStringLiteral("2025-03-14T09:30:00");
    page.collectInterval = 0.001;
    ExperimentDocument document;
    document.name = QStringLiteral("摩擦力 \"一\"\n");
    document.sensors.push_back({30, "AA:BB", 5, 2, 0, 17, "力", "N", "F1", 2, true, {{1, 2, 3, 4, 5, 6.5, -6.5, 2, 1, 0.1, -3, true}}});
    variableNameInfo variable;
    variable.varName = "F1";
    variable.relatedVariableList = {"t", "F2"};
    variable.initValue = 0.25;
    document.variables.push_back(variable);
    // The table reuses the plot and line of the chart's page, so both layouts carry them. Its
    // second cell is a null string, next to one with text.
    document.table = DocumentTable{{{QStringLiteral("F1"), QStringLiteral("力(N)"), {QStringLiteral("1.5"), QString()}}},
                                   plot,
                                   {line},
                                   {}};
    document.chart = DocumentChart{0.5, 3, {page}, {}};
    return document;
}

} // namespace

TEST(DocumentText, ReadsEveryTextItTakesAsQtsParserAndTheRecordReaderDo)
{
    // Both written cases come from this one object, so they differ in whitespace alone.
    const QJsonObject document = documentToJson(written());
    struct Case
    {
        const char *name;
        QByteArray text;
        // False means the fast reading must return nothing at all, not a reading with faults.
        // Members of a wrong kind do not make a text false: those are taken, and their faults are
        // compared.
        bool taken; // by the fast reading
    };
    // Several values sit at limits. 9007199254740993 is 2^53 + 1, which a double cannot hold;
    // 12345678901234567890 is above the signed 64-bit range but within the unsigned one, while the
    // 24-digit number exceeds both. 3000000000 is above the largest 32-bit int, 2147483647. The
    // 499 lists inside an object make 500 levels, and 600 make 601. The text with a zero byte is
    // given its length of 3, since a plain C string would end at that byte.
    const Case cases[] = {
        {"a written document, indented", QJsonDocument(document).toJson(QJsonDocument::Indented), true},
        {"a written document, compact", QJsonDocument(document).toJson(QJsonDocument::Compact), true},
        {"an empty object", "{}", true},
        {"empty layouts, whitespace around", " \r\n\t{\"layouts\":{}} \n", true},
        {"a name given twice: the last", R"({"name":"a","name":"b","layouts":{"table":{},"table":"x"}})", true},
        {"escapes and characters beyond the first plane", R"({"name":"\u00e9\ud83d\ude00\"\\\/\b\f\n\r\t\u0000x"})",
         true},
        {"texts of other kinds", R"({"name":5,"author":null,"description":["x"],"system":{"a":1}})", true},
        {"axis names of any kind as text",
         pageWithLine(R"("x-axisName":5,"x-axisUnit":2.5,"y-axisName":true,"y-axisUnit":["m"],)"), true},
        {"axis names of more kinds as text",
         pageWithLine(R"("x-axisName":null,"x-axisUnit":{"a":"b"},"y-axisName":1e2,"y-axisUnit":-0,)"), true},
        {"numbers as text where numbers are asked", pageWithLine(R"("lineShowType":"2","lineSize":"3",)"), true},
        {"whole numbers written as fractions and fractions as whole numbers",
         pageWithLine(R"("lineShowType":1.0,"lineStyle":2.5,"pointStyle":1e1,"lineSmoothLevel":3000000000,)"), true},
        {"truth values of other kinds", pageWithLine(R"("isY2Axis":1,"y-axisIndex":true,)"), true},
        {"numeric ids: whole, fractions, exponents, beyond 2^53 and 2^63",
         pageWithLine(R"("pageId":9007199254740993,"lineId":7.5,)", R"([{"x":1e2,"y":9007199254740993},{"x":12345678901234567890,"y":-9223372036854775808}])"),
         true},
        {"colours beyond any number, negative, as text",
         pageWithLine(R"("lineColor":1e300,"pointColor":"red",)"), true},
        {"a negative colour", pageWithLine(R"("lineColor":-5,"pointColor":16777215.9,)"), true},
        {"a line whose plot the page lacks", pageWithLine(R"("plotId":"9",)"), true},
        {"points that are not objects", pageWithLine("", "[{\"x\":1},2]"), true},
        {"points that are not a list", pageWithLine("", "{\"x\":1}"), true},
        {"points with members missing or of other kinds", pageWithLine("", R"([{},{"x":"1","y":null}])"), true},
        {"a page count that does not fit", R"({"layouts":{"chart":{"pageCount":2.5,"pageList":[]}}})", true},
        {"a page count as text", R"({"layouts":{"chart":{"pageCount":"1","pageList":[{}]}}})", true},
        {"layouts of another kind", R"({"layouts":"table"})", true},
        {"a chart of another kind", R"({"layouts":{"chart":[1]}})", true},
        {"cells of other kinds", R"({"layouts":{"table":{"tableInfo":[{"name":"t","data":[1,"2",null,["3"]]}]}}})",
         true},
        {"cells that are not a list", R"({"layouts":{"table":{"tableInfo":[{"name":"t","data":"1"}]}}})", true},
        {"sensors and variables that are not lists of objects",
         R"({"sensorlist":{"a":1},"varList":[1,{"varName":"F","relatedVariableList":"x"}]})", true},
        {"ranges that are not objects", R"({"sensorlist":[{"sensorParamList":[1,{"k":0.5}]}]})", true},
        {"nested 500 deep", "{\"name\":" + QByteArray(499, '[') + QByteArray(499, ']') + "}", true},

        // Texts where Qt's parser reads otherwise or refuses: read by Qt.
        {"a number below the smallest double", R"({"layouts":{},"x":1e-400})", false},
        {"a fraction that is zero", R"({"x":0.0})", false},
        {"negative zero", R"({"x":-0.0})", false},
        {"a number below the smallest normal double", R"({"x":2.2250738585072011e-308})", false},
        {"a number beyond any double", R"({"x":1e400})", false},
        {"a whole number beyond 64 bits", R"({"x":123456789012345678901234})", false},
        {"a point with no digits after it", R"({"x":1.})", false},
        {"a byte-order mark", "\xef\xbb\xbf{}", false},
        {"a tab inside a text", "{\"name\":\"a\tb\"}", false},
        {"a lone surrogate", R"({"name":"\ud800"})", false},
        {"a lone low surrogate", R"({"name":"\udc00"})", false},
        {"bytes that are not UTF-8", "{\"name\":\"\xed\xa0\x80\"}", false},
        {"nested deeper than 512", "{\"name\":" + QByteArray(600, '[') + QByteArray(600, ']') + "}", false},
        {"a list at the top", "[{}]", false},
        {"more after the object", "{} {}", false},
        {"a zero byte after the object", QByteArray("{}\0", 3), false},
        {"an unfinished object", R"({"name":"a")", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DocumentReading> fast = documentFromJsonText(c.text);
        // A failed ASSERT leaves the whole test, so the cases after it do not run. A mismatch has
        // to stop here because the code below reads through `fast`.
        ASSERT_EQ(fast.has_value(), c.taken);
        // For a declined text the refusal is the entire expectation; what Qt's parser makes of it
        // is not looked at.
        if (!fast)
            continue;
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(c.text, &error);
        // A text the fast reading took must also be whole and valid to Qt, with an object at the
        // top. Otherwise there would be no reference reading to compare with.
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        ASSERT_TRUE(parsed.isObject());
        const DocumentReading qt = documentFromJson(parsed.object());
        EXPECT_EQ(fast->document.has_value(), qt.document.has_value());
        // Two empty optionals are equal, so a text that yields no document passes when both
        // readers give none. The line above tells that case apart from two documents that differ.
        EXPECT_TRUE(fast->document == qt.document);
        EXPECT_EQ(faultTexts(*fast), faultTexts(qt));
    }
}
