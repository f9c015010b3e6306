// The experiment document's record: its sensors and variables under their
// keys, the rules of a line's look, and the writing and reading of a
// document file.
#include "collection/document/experimentdocumentfile.h"
#include "shell/base/storagefolders.h"

#include "testing/isolatedfolders.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The other fields stay at their defaults, so two such documents differ by name alone. The name is
// decoded as UTF-8 because the tests pass Chinese literals.
ExperimentDocument named(const char *name)
{
    ExperimentDocument document;
    document.name = QString::fromUtf8(name);
    return document;
}

} // namespace

TEST(ExperimentDocument, WritesIndentedJsonAndNeverReplacesADocument)
{
    // Has to exist before the data folder is asked for, and has to outlive the files written below
    // it.
    IsolatedFolders folders;
    const QString folder = storedDataFolder() + QStringLiteral("/OffLineExp/");
    // Stops the test before anything is written if the data folder is not under the isolated root.
    ASSERT_TRUE(folder.startsWith(folders.root()));
    const ExperimentDocument first = named("一");
    const ExperimentDocument second = named("二");

    // The colons of the wanted name become dashes, since Windows does not allow them in file
    // names. The ".123" is kept and the suffix goes after it: "exp 10:20:30.123" becomes "exp
    // 10-20-30.123.sorv".
    const QString a = writeExperimentDocument(folder, QStringLiteral("exp 10:20:30.123"), first);
    // The same wanted name again: the writer adds "_1" before the suffix and returns the path it
    // really used, so callers must go by the returned path, not by the name they asked for.
    const QString b = writeExperimentDocument(folder, QStringLiteral("exp 10:20:30.123"), second);
    EXPECT_EQ(a, folder + QStringLiteral("exp 10-20-30.123.sorv"));
    EXPECT_EQ(b, folder + QStringLiteral("exp 10-20-30.123_1.sorv"));
    // Read only after the second write, so it also shows that the first document was left as it
    // was.
    EXPECT_TRUE(readExperimentDocument(a).document == first);
    EXPECT_TRUE(readExperimentDocument(b).document == second);
    EXPECT_TRUE(IsolatedFolders::readFile(a).contains("\n    \"name\"")) << "indented";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2) << "no temporary file is left";
}

TEST(ExperimentDocument, AFailedWriteIsToldAndLeavesNoFile)
{
    IsolatedFolders folders;
    // A file where the folder should be: the folder cannot be made.
    const QString blocked = folders.root() + QStringLiteral("/blocked");
    // A regular file in the middle of the path makes creating the folder fail whatever rights the
    // test runs with, which a read-only folder would not ensure.
    IsolatedFolders::writeFile(blocked, "x");
    QString error;
    // An empty path is the sign of failure. Qt treats null and empty strings as equal here, so
    // either would pass; the reason comes through the last argument.
    EXPECT_EQ(writeExperimentDocument(blocked + QStringLiteral("/sub"), QStringLiteral("d"), {}, &error), QString());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(IsolatedFolders::readFile(blocked), QByteArray("x"));
}

TEST(ExperimentDocument, SensorAndVariableArraysCarryEveryStoredField)
{
    RealSensorInfo sensor;
    sensor.sensorType = 3;
    sensor.deviceMac = "/dev/pts/4";
    sensor.deviceID = 41;
    sensor.channel = 2;
    sensor.virtualChannel = 7;
    sensor.sensorID = 30;
    sensor.name = "温度";
    sensor.unit = "℃";
    sensor.varName = "T1";
    sensor.calLen = 4;
    sensor.isMorePoint = true;
    // Filled in on purpose: object equality below also fails on an extra key, so writing this list
    // would be noticed.
    sensor.unitList = {"℉", "℃"}; // not stored
    sensorParam range;
    range.highAD = 4000;
    range.lowAD = 10;
    range.highValue = 150;
    range.lowValue = -20;
    range.offset = 3;
    range.maxValue = 150.5;
    range.minValue = -20.5;
    range.decimal = 1;
    range.multiple = 10;
    range.k = 0.25;
    range.b = -1.5;
    range.ismVParam = true;
    // The second range is all defaults. Its zeros and false must be written out like other values,
    // and the two ranges must keep their order.
    sensor.sensorParamList = {range, sensorParam{}};

    variableNameInfo variable;
    variable.varName = "V1";
    variable.realName = "V";
    variable.name = "电压";
    variable.varCount = 1;
    variable.formula = "T1*2";
    variable.type = 3;
    variable.deviceID = 41;
    variable.channel = 2;
    variable.virtualChannel = -1;
    variable.decimalNum = 2;
    variable.unit = "V";
    variable.relatedVariableList = {"T1"};
    variable.beRelatedVariableList = {"W1", "W2"};
    variable.initValue = 1.5;
    variable.increment = 0.5;
    variable.reserve1 = 7;
    variable.reserve2 = 8;
    variable.reserve3 = 9;

    // Objects compare by key, so the order of members in this text does not matter. The fractions
    // (0.25, -1.5, 150.5, -20.5) are exact in binary, so they can be compared for equality.
    const QJsonObject expectedSensor = QJsonDocument::fromJson(R"({
        "sensorType": 3, "deviceMac": "/dev/pts/4", "deviceID": 41, "channel": 2, "virtualChannel": 7,
        "sensorID": 30, "name": "温度", "unit": "℃", "varName": "T1", "calLen": 4, "isMorePoint": true,
        "sensorParamList": [
          {"highAD": 4000, "lowAD": 10, "highValue": 150, "lowValue": -20, "offset": 3, "maxValue": 150.5,
           "minValue": -20.5, "decimal": 1, "multiple": 10, "k": 0.25, "b": -1.5, "ismVParam": true},
          {"highAD": 0, "lowAD": 0, "highValue": 0, "lowValue": 0, "offset": 0, "maxValue": 0,
           "minValue": 0, "decimal": 0, "multiple": 0, "k": 0, "b": 0, "ismVParam": false}]})").object();
    const QJsonObject expectedVariable = QJsonDocument::fromJson(R"({
        "varName": "V1", "realName": "V", "name": "电压", "varCount": 1, "formula": "T1*2", "type": 3,
        "deviceID": 41, "channel": 2, "virtualChannel": -1, "decimalNum": 2, "unit": "V",
        "relatedVariableList": ["T1"], "beRelatedVariableList": ["W1", "W2"],
        "initValue": 1.5, "increment": 0.5, "reserve1": 7, "reserve2": 8, "reserve3": 9})").object();
    ExperimentDocument document;
    // The sensor goes through a conversion to its stored form, while the variable is put into the
    // document as it is.
    document.sensors = {documentSensor(sensor)};
    document.variables = {variable};
    const QJsonObject json = documentToJson(document);
    EXPECT_EQ(json.value("sensorlist"), QJsonArray{expectedSensor});
    EXPECT_EQ(json.value("varList"), QJsonArray{expectedVariable});
    // The reading is compared with the document's own sensors, not with the live one, whose unit
    // list was already gone by then.
    const DocumentReading reading = documentFromJson(json);
    ASSERT_TRUE(reading.document);
    EXPECT_TRUE(reading.document->sensors == document.sensors);
    EXPECT_TRUE(reading.document->variables == document.variables);

    // The facade's maps are walked in key order.
    RealSensorInfo other = sensor;
    other.varName = "T0";
    // Key 5 is listed before key 1, yet the sensor under key 1, "T0", has to come out first: the
    // map's key decides, not the order in which the entries were given.
    const std::vector<DocumentSensor> sensors = documentSensors(std::map<int, RealSensorInfo>{{5, sensor}, {1, other}});
    ASSERT_EQ(sensors.size(), 2u);
    EXPECT_EQ(sensors[0].varName, "T0");
    variableNameInfo earlier = variable;
    earlier.varName = "A1";
    const std::vector<variableNameInfo> variables =
        documentVariables(std::map<std::string, variableNameInfo>{{"V1", variable}, {"A1", earlier}});
    ASSERT_EQ(variables.size(), 2u);
    EXPECT_EQ(variables[0].varName, "A1");
    EXPECT_TRUE(documentSensors(std::vector<RealSensorInfo>{}).empty());
}

// How a line stores what is shown, its kind and its colours, and how a
// stored colour is drawn.
TEST(ExperimentDocument, LineLookRules)
{
    // One stored number holds both switches: 0 is the line alone, 1 the points alone, 2 both and 3
    // neither. The loop sets each pair and reads it back, so setter and getters have to agree on
    // the numbers.
    const struct
    {
        bool line, points;
        int showType;
    } shown[] = {{true, true, 2}, {true, false, 0}, {false, true, 1}, {false, false, 3}};
    for (const auto &c : shown) {
        DocumentLine line;
        line.setShown(c.line, c.points);
        EXPECT_EQ(line.lineShowType, c.showType);
        EXPECT_EQ(line.showsLine(), c.line) << c.showType;
        EXPECT_EQ(line.showsPoints(), c.points) << c.showType;
    }
    // Three line types have a kind of their own: 0 gives 1, 13 gives 4 and 9 gives 5. The others
    // tried here, a negative one included, give 3.
    const std::pair<int, int> kinds[] = {{0, 1}, {13, 4}, {9, 5}, {1, 3}, {12, 3}, {-1, 3}};
    for (const auto &[lineType, kind] : kinds)
        EXPECT_EQ(documentLineKind(lineType), kind) << lineType;

    EXPECT_EQ(documentColorValue(Qt::red), 16711680);
    EXPECT_EQ(documentColorValue(QColor(0x12, 0x34, 0x56, 100)), 0x123456) << "the alpha is dropped";
    EXPECT_EQ(documentColor(0x33aa55), QColor(0x33aa55));
    // As 32 bits, -13421722 is 0xff333366. The top byte is dropped and 0x333366 remains, so
    // documents that stored the colour as a signed number still show it. The next line does the
    // same with a positive number whose top byte is 0x7f.
    EXPECT_EQ(documentColor(-13421722), QColor(0x333366)) << "a signed ARGB value keeps its RGB";
    EXPECT_EQ(documentColor(0x7f123456), QColor(0x123456));
}

// The ids a document stores as numbers (a read-out's) stay numbers, and
// equal texts of both kinds name the same plot.
TEST(ExperimentDocument, IdsKeepTheirKindAndMatchByText)
{
    DocumentPage page;
    page.pageId = {QStringLiteral("7"), true};
    DocumentPlot first;
    first.plotId = DocumentId{QStringLiteral("0"), true};
    DocumentPlot second;
    second.plotId = DocumentId{QStringLiteral("1")};
    page.plots = {first, second};
    DocumentLine onSecond;
    // The line names its plot by the number 1, while the plot's own id is the text "1". The empty
    // fault list further down shows that the two were matched.
    onSecond.plotId = {QStringLiteral("1"), true};
    onSecond.lineId = {QStringLiteral("table_plot")};
    page.lines = {onSecond};
    ExperimentDocument document;
    document.chart = DocumentChart{0.5, 3, {page}, {}};

    const QJsonObject json = documentToJson(document);
    const QJsonObject stored = json.value("layouts")["chart"]["pageList"][0].toObject();
    // JSON values of different kinds are never equal: QJsonValue(7) is not QJsonValue("7"). These
    // checks therefore pin the stored kind as well as the text.
    EXPECT_EQ(stored.value("pageId"), QJsonValue(7));
    EXPECT_EQ(stored.value("plotInfoList")[0]["plotId"], QJsonValue(0));
    EXPECT_EQ(stored.value("plotInfoList")[1]["plotId"], QJsonValue("1"));
    EXPECT_EQ(stored.value("lineList")[0]["plotId"], QJsonValue(1));
    // The count is taken from the list of pages, one here; it is not the 3 given to the chart.
    EXPECT_EQ(json.value("layouts")["chart"]["pageCount"], QJsonValue(1));
    const DocumentReading reading = documentFromJson(json);
    ASSERT_TRUE(reading.document);
    EXPECT_TRUE(reading.faults.isEmpty());
    EXPECT_TRUE(*reading.document == document);
}

namespace {

// Cells of a table as the data table hands them over: texts made when read.
class NumberedCells : public DocumentCells
{
public:
    explicit NumberedCells(qsizetype count) : m_count(count) {}
    qsizetype size() const override { return m_count; }
    // Eighths need at most three decimals, so nothing is rounded: cell 9 gives "1.125". A cell
    // gives the same text however often it is asked for, which matters because the two writers
    // compared below each read the cells.
    QString text(qsizetype cell) const override { return QString::number(double(cell) / 8, 'f', 3); }

private:
    qsizetype m_count;
};

// The ids are fixed at page "1" and plot "0". A test that expects no faults has to give its page
// and plot these ids.
DocumentLine lineOf(const QList<DocumentPoint> &points, const char *name = "时间-温度")
{
    DocumentLine line;
    line.pageId = {QStringLiteral("1")};
    line.plotId = {QStringLiteral("0")};
    line.lineId = {QStringLiteral("time_T1")};
    line.lineName = QString::fromUtf8(name);
    line.yAxisIndex = 1;
    line.isY2Axis = false;
    line.data = points;
    return line;
}

// Sines times 1000 give y values with long fractions, the same on each call. A count of 0 gives an
// empty list.
QList<DocumentPoint> pointsOf(qsizetype count)
{
    QList<DocumentPoint> points;
    for (qsizetype i = 0; i < count; ++i)
        points.append({double(i) / 1000, std::sin(double(i)) * 1e3});
    return points;
}

} // namespace

// A document written a piece at a time holds the bytes Qt's writer gives
// for the whole of it: lists empty, of one element, of a piece, of a piece
// and one more and of several pieces, on both layouts and in every kind of
// column, numbers of every sort, texts that need escapes, at every depth.
TEST(ExperimentDocument, WrittenAPieceAtATimeItIsTheTextOfTheWholeDocument)
{
    // Values a number writer can easily treat differently from Qt: negative zero, the smallest
    // positive double (5e-324), whole numbers above 2^53, and NaN and infinity, which JSON has no
    // number for and Qt writes as null.
    const double odd[] = {0.0, -0.0, 1.0, -1.5, 0.1, 1e300, -1e-300, 5e-324, 9007199254740993.0, 1e21,
                          std::nan(""), std::numeric_limits<double>::infinity(), 123456789012345678.0};
    QList<DocumentPoint> oddPoints;
    // Pairs each value with each other and itself, 13 times 13 or 169 points, so every one appears
    // as x and as y.
    for (double x : odd)
        for (double y : odd)
            oddPoints.append({x, y});
    // The sizes are set around a piece of 4096 elements; 10000 points are two full pieces and 1808
    // more. If the writer's piece size changes, these have to follow, or the boundary between
    // pieces is no longer hit.
    const struct
    {
        const char *name;
        qsizetype points;
        qsizetype cells;
    } sizes[] = {{"empty", 0, 0}, {"one", 1, 1}, {"a piece", 4096, 4096}, {"a piece and one", 4097, 4097},
                 {"several pieces", 10000, 9000}};
    for (const auto &size : sizes) {
        SCOPED_TRACE(size.name);
        ExperimentDocument document = named("单摆 \"一\" \\ \t\n\u0001 /");
        document.description = QStringLiteral("第一次\r\n测量");
        DocumentRange range;
        range.k = 0.1;
        range.maxValue = 1e308;
        DocumentSensor sensor;
        sensor.name = "温度";
        sensor.ranges = {range};
        document.sensors = {sensor};
        variableNameInfo variable;
        variable.varName = "T1";
        variable.relatedVariableList = {"F\"1", "G1"};
        document.variables = {variable};
        DocumentColumn texts(QStringLiteral("T1"), QStringLiteral("温度(°C)"));
        // Every seventh cell holds quotes and a backslash. Cell 0 opens the list with one, and
        // cell 4095, the last of the first piece, is another, so escapes also occur at the edge of
        // a piece.
        for (qsizetype i = 0; i < size.cells; ++i)
            texts.data.append(i % 7 == 0 ? QStringLiteral("\"%1\"\\").arg(i) : QString::number(i));
        DocumentColumn numbers(QStringLiteral("P1"), QStringLiteral("压强"));
        for (qsizetype i = 0; i < size.cells; ++i)
            numbers.numbers.append(double(i) * 0.37);
        // German puts a comma before the decimals. A writer that ignored the column's locale would
        // give other text than the reference.
        numbers.numberLocale = QLocale(QLocale::German);
        DocumentColumn cells(QStringLiteral("time"), QStringLiteral("时间"));
        cells.cells = std::make_shared<const NumberedCells>(size.cells);
        DocumentTable table;
        // Each column fills a different source: ready texts, numbers still to be formatted, and
        // cells made on request.
        table.columns = {texts, numbers, cells};
        DocumentLine graphLine = lineOf(pointsOf(size.points));
        // Without these two optional members the first table line differs from the second, which
        // keeps them, so both the set and the unset form are written.
        graphLine.yAxisIndex.reset();
        graphLine.isY2Axis.reset();
        table.lines = {graphLine, lineOf(oddPoints, "奇")};
        document.table = table;
        DocumentPage page;
        page.pageName = QStringLiteral("活页夹1");
        page.pageId = {QStringLiteral("1")};
        page.plots = {DocumentPlot{}};
        // An empty line stands between two filled ones, which tests the separators around an empty
        // list. The third has half the points plus one: 1, 1, 2049, 2049 and 5001 for the five
        // sizes.
        page.lines = {lineOf(pointsOf(size.points)), lineOf({}), lineOf(pointsOf(size.points / 2 + 1))};
        page.startTime = QStringLiteral("2024-03-05T14:07:09");
        document.chart = DocumentChart{0.001, 20, {page, page}, {}};

        QByteArray written;
        QBuffer out(&written);
        out.open(QIODevice::WriteOnly);
        ASSERT_TRUE(writeDocumentJson(document, out));
        // Qt's own writer sets the expected bytes. Comparing text and not records also covers the
        // NaN points, since a NaN is not equal to itself.
        const QByteArray whole = QJsonDocument(documentToJson(document)).toJson(QJsonDocument::Indented);
        // Checked first so that a mismatch reports two lengths; the byte comparison below is a
        // plain truth value, which keeps megabytes of text out of the failure message.
        ASSERT_EQ(written.size(), whole.size());
        EXPECT_TRUE(written == whole);
    }
}

// A run its lost logger cut short is marked in its part (the table's, the
// chart's): when and which loggers, beside the rest of the part as ever, so
// a reader that does not know the mark reads the document as before. Both
// readers read it back, the streamed writer writes it; a part without a
// mark has none.
TEST(ExperimentDocument, ARunCutShortByALostLoggerIsMarkedInItsPart)
{
    DocumentTable table;
    table.columns = {DocumentColumn(QStringLiteral("T1"), QStringLiteral("温度"), {QStringLiteral("20.5")})};
    table.lines = {lineOf(pointsOf(3))};
    DocumentPage page;
    page.pageName = QStringLiteral("活页夹1");
    page.pageId = {QStringLiteral("1")};
    DocumentPlot plot;
    plot.plotId = DocumentId{QStringLiteral("0")};
    page.plots = {plot};
    page.lines = {lineOf(pointsOf(5))};
    const DocumentCut lost{QStringLiteral("2026-05-04T10:11:12"), {QStringLiteral("采集器 A"), QStringLiteral("B")}};
    const struct
    {
        const char *name;
        std::optional<DocumentCut> table;
        // An empty optional means the part was not cut short, so each of the first two cases marks
        // one part and the third marks none.
        std::optional<DocumentCut> chart;
    } cases[] = {{"the table's run", lost, std::nullopt}, {"the chart's run", std::nullopt, lost}, {"none", {}, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ExperimentDocument document = named("断开");
        document.table = table;
        // The mark is set on the document's copy. The shared `table` stays unmarked for the next
        // case.
        document.table->cut = c.table;
        document.chart = DocumentChart{0.1, 5, {page}, {}};
        document.chart->cut = c.chart;

        const QJsonObject json = documentToJson(document);
        const QJsonObject layouts = json.value("layouts").toObject();
        for (const auto &[part, cut] : {std::pair{"table", c.table}, std::pair{"chart", c.chart}}) {
            // A missing key gives an undefined value, which is not an object, so the same line
            // checks both presence and absence.
            const QJsonValue mark = layouts.value(part)["runCut"];
            EXPECT_EQ(mark.isObject(), cut.has_value()) << part;
            if (cut) {
                EXPECT_EQ(mark["cutTime"], QJsonValue(cut->time)) << part;
                EXPECT_EQ(mark["lostLoggers"].toArray(), QJsonArray::fromStringList(cut->loggers)) << part;
            }
        }
        // The rest of each part is what a document without the mark holds.
        ExperimentDocument unmarked = document;
        unmarked.table->cut.reset();
        unmarked.chart->cut.reset();
        QJsonObject stripped = layouts;
        for (const char *part : {"table", "chart"}) {
            // QJsonObject hands out values as copies. The part has to be taken out, changed and
            // inserted again, or the removal would not reach `stripped`.
            QJsonObject o = stripped.value(part).toObject();
            o.remove("runCut");
            stripped.insert(part, o);
        }
        EXPECT_EQ(stripped, documentToJson(unmarked).value("layouts").toObject());

        // This text serves twice: as the input of the fast reading and as the bytes expected from
        // the streamed writer.
        const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
        const DocumentReading byQt = documentFromJson(json);
        const std::optional<DocumentReading> fast = documentFromJsonText(text);
        // All three are checked before any is dereferenced below.
        ASSERT_TRUE(byQt.document && fast && fast->document);
        EXPECT_TRUE(byQt.faults.isEmpty()) << byQt.faults.value(0).text().toStdString();
        // Equality with the original document includes the mark, so a reader that skipped it would
        // fail here even without reporting a fault.
        EXPECT_TRUE(*byQt.document == document);
        EXPECT_TRUE(*fast->document == document);
        QByteArray streamed;
        QBuffer out(&streamed);
        out.open(QIODevice::WriteOnly);
        ASSERT_TRUE(writeDocumentJson(document, out));
        EXPECT_TRUE(streamed == text);
    }
}
