#pragma once

// The experiment document (".sorv"): one free-collection run or one
// experiment read off a logger, as a record. Every writer fills the record
// and every reader reads it; the JSON of the file is made and read only by
// the two functions at the end, and its member names are spelt only in
// DocumentKeys.
//
// The file is one JSON object, written indented with its members ordered by
// name (Qt's writer does that); readers find members by name. A member that
// is missing reads as empty text, 0, false or an empty list.

#include "DataRecordTypes.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QJsonObject>
#include <QLatin1String>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QIODevice;

namespace DocumentKeys {
// The document.
inline constexpr QLatin1String id{"ID"};
inline constexpr QLatin1String name{"name"};
inline constexpr QLatin1String description{"description"};
inline constexpr QLatin1String version{"version"};
inline constexpr QLatin1String system{"system"};
inline constexpr QLatin1String author{"author"};
inline constexpr QLatin1String createTime{"createtime"};
inline constexpr QLatin1String experimentGuide{"experiment-guide"};
inline constexpr QLatin1String thumbnail{"thumbnail"};
inline constexpr QLatin1String sensorList{"sensorlist"};
inline constexpr QLatin1String varList{"varList"};
inline constexpr QLatin1String layouts{"layouts"};
inline constexpr QLatin1String table{"table"};
inline constexpr QLatin1String chart{"chart"};
// A sensor and one of its ranges.
inline constexpr QLatin1String sensorType{"sensorType"};
inline constexpr QLatin1String deviceMac{"deviceMac"};
inline constexpr QLatin1String deviceId{"deviceID"};
inline constexpr QLatin1String channel{"channel"};
inline constexpr QLatin1String virtualChannel{"virtualChannel"};
inline constexpr QLatin1String sensorId{"sensorID"};
inline constexpr QLatin1String unit{"unit"};
inline constexpr QLatin1String varName{"varName"};
inline constexpr QLatin1String calLen{"calLen"};
inline constexpr QLatin1String isMorePoint{"isMorePoint"};
inline constexpr QLatin1String sensorParamList{"sensorParamList"};
inline constexpr QLatin1String highAd{"highAD"};
inline constexpr QLatin1String lowAd{"lowAD"};
inline constexpr QLatin1String highValue{"highValue"};
inline constexpr QLatin1String lowValue{"lowValue"};
inline constexpr QLatin1String offset{"offset"};
inline constexpr QLatin1String maxValue{"maxValue"};
inline constexpr QLatin1String minValue{"minValue"};
inline constexpr QLatin1String decimal{"decimal"};
inline constexpr QLatin1String multiple{"multiple"};
inline constexpr QLatin1String k{"k"};
inline constexpr QLatin1String b{"b"};
inline constexpr QLatin1String isMilliVolt{"ismVParam"};
// A variable.
inline constexpr QLatin1String realName{"realName"};
inline constexpr QLatin1String varCount{"varCount"};
inline constexpr QLatin1String formula{"formula"};
inline constexpr QLatin1String type{"type"};
inline constexpr QLatin1String decimalNum{"decimalNum"};
inline constexpr QLatin1String relatedVariables{"relatedVariableList"};
inline constexpr QLatin1String usedByVariables{"beRelatedVariableList"};
inline constexpr QLatin1String initValue{"initValue"};
inline constexpr QLatin1String increment{"increment"};
inline constexpr QLatin1String reserve1{"reserve1"};
inline constexpr QLatin1String reserve2{"reserve2"};
inline constexpr QLatin1String reserve3{"reserve3"};
// The table layout and its columns.
inline constexpr QLatin1String tableInfo{"tableInfo"};
inline constexpr QLatin1String plotInfo{"plotInfo"};
inline constexpr QLatin1String var{"var"};
inline constexpr QLatin1String data{"data"};
// The chart layout, its pages and plots.
inline constexpr QLatin1String frqValue{"frqValue"};
inline constexpr QLatin1String frqIndex{"frqIndex"};
inline constexpr QLatin1String pageCount{"pageCount"};
inline constexpr QLatin1String pageList{"pageList"};
inline constexpr QLatin1String pageName{"pageName"};
inline constexpr QLatin1String pageId{"pageId"};
inline constexpr QLatin1String isDouble{"isDouble"};
inline constexpr QLatin1String layout{"layout"};
inline constexpr QLatin1String plotInfoList{"plotInfoList"};
inline constexpr QLatin1String lineList{"lineList"};
inline constexpr QLatin1String startTime{"startTime"};
inline constexpr QLatin1String stopTime{"stopTime"};
inline constexpr QLatin1String collectInterval{"collectInterval"};
inline constexpr QLatin1String plotId{"plotId"};
inline constexpr QLatin1String xAxisTitle{"x-AxisTitle"};
inline constexpr QLatin1String yAxisTitle{"y-AxisTitle"};
inline constexpr QLatin1String xAxisRangeMin{"x-AxisRangeMin"};
inline constexpr QLatin1String xAxisRangeMax{"x-AxisRangeMax"};
inline constexpr QLatin1String yAxisRangeMin{"y-AxisRangeMin"};
inline constexpr QLatin1String yAxisRangeMax{"y-AxisRangeMax"};
// A line and its points.
inline constexpr QLatin1String lineId{"lineId"};
inline constexpr QLatin1String lineName{"lineName"};
inline constexpr QLatin1String lineShowType{"lineShowType"};
inline constexpr QLatin1String lineKind{"lineKind"};
inline constexpr QLatin1String lineStyle{"lineStyle"};
inline constexpr QLatin1String lineColor{"lineColor"};
inline constexpr QLatin1String lineSize{"lineSize"};
inline constexpr QLatin1String pointStyle{"pointStyle"};
inline constexpr QLatin1String pointColor{"pointColor"};
inline constexpr QLatin1String pointSize{"pointSize"};
inline constexpr QLatin1String xAxisName{"x-axisName"};
inline constexpr QLatin1String xAxisUnit{"x-axisUnit"};
inline constexpr QLatin1String xAxisVarColumn{"x-axisVarColumn"};
inline constexpr QLatin1String yAxisName{"y-axisName"};
inline constexpr QLatin1String yAxisUnit{"y-axisUnit"};
inline constexpr QLatin1String yAxisVarColumn{"y-axisVarColumn"};
inline constexpr QLatin1String yAxisIndex{"y-axisIndex"};
inline constexpr QLatin1String isY2Axis{"isY2Axis"};
inline constexpr QLatin1String lineSmoothLevel{"lineSmoothLevel"};
inline constexpr QLatin1String x{"x"};
inline constexpr QLatin1String y{"y"};
// The mark of a run its lost logger cut short (in the table and the chart).
inline constexpr QLatin1String runCut{"runCut"};
inline constexpr QLatin1String cutTime{"cutTime"};
inline constexpr QLatin1String lostLoggers{"lostLoggers"};
} // namespace DocumentKeys

// The id of a page, a plot or a line: a text ("1", "table_plot"), or a
// number in the document of an experiment read off a logger. Readers compare
// ids by their text.
struct DocumentId
{
    QString text;
    bool number = false; // stored as a JSON number

    bool operator==(const DocumentId &) const = default;
};

// One conversion range of a sensor (an element of its "sensorParamList").
struct DocumentRange
{
    int32_t highAD = 0;
    int32_t lowAD = 0;
    int32_t highValue = 0;
    int32_t lowValue = 0;
    int32_t offset = 0;
    double maxValue = 0;
    double minValue = 0;
    int32_t decimal = 0;
    int32_t multiple = 0;
    double k = 0;
    double b = 0;
    bool ismVParam = false;

    bool operator==(const DocumentRange &) const = default;
};

// One connected sensor channel, with the members of RealSensorInfo that the
// document keeps.
struct DocumentSensor
{
    uint32_t sensorType = 0;
    std::string deviceMac;
    uint32_t deviceID = 0;
    int32_t channel = 0;
    uint32_t virtualChannel = 0;
    uint32_t sensorID = 0;
    std::string name;
    std::string unit;
    std::string varName;
    uint32_t calLen = 0;
    bool isMorePoint = false;
    std::vector<DocumentRange> ranges;

    bool operator==(const DocumentSensor &) const = default;
};

DocumentSensor documentSensor(const RealSensorInfo &sensor);
// In the order given (a map in key order).
std::vector<DocumentSensor> documentSensors(const std::vector<RealSensorInfo> &sensors);
std::vector<DocumentSensor> documentSensors(const std::map<int, RealSensorInfo> &sensors);
// A variable keeps every member of variableNameInfo; the facade's map in
// name order.
std::vector<variableNameInfo> documentVariables(const std::map<std::string, variableNameInfo> &variables);

struct DocumentPoint
{
    double x = 0;
    double y = 0;

    bool operator==(const DocumentPoint &) const = default;
};

// One curve of a plot with its look and points.
struct DocumentLine
{
    DocumentId pageId;
    DocumentId plotId; // the plot of its page it is drawn on
    DocumentId lineId;
    QString lineName;
    int lineShowType = 0; // 2 line and points, 0 line only, 1 points only, 3 neither
    int lineKind = 0;     // documentLineKind
    int lineStyle = 0;
    qint64 lineColor = 0; // 0xRRGGBB
    double lineSize = 0;
    int pointStyle = 0;
    qint64 pointColor = 0;
    double pointSize = 0;
    QString xAxisName;
    QString xAxisUnit;
    QString xAxisVarColumn;
    QString yAxisName;
    QString yAxisUnit;
    QString yAxisVarColumn;
    std::optional<int> yAxisIndex; // the line chart's curves only
    std::optional<bool> isY2Axis;  // the line chart's curves only
    int lineSmoothLevel = 0;
    QList<DocumentPoint> data;

    bool showsLine() const { return lineShowType == 0 || lineShowType == 2; }
    bool showsPoints() const { return lineShowType == 1 || lineShowType == 2; }
    void setShown(bool line, bool points);

    bool operator==(const DocumentLine &) const = default;
};

// The kind of a curve for readers, from the chart's line type: a measured
// curve (0) 1, an overlay copy (13) 4, an integral (9) 5, any other 3.
int documentLineKind(int lineType);
// A colour as the document stores it: 0xRRGGBB, the alpha dropped.
qint64 documentColorValue(const QColor &color);
// The stored colour drawn: its low 24 bits (a signed ARGB value gives the
// same colour), opaque.
QColor documentColor(qint64 value);

// A plot with its axes: one of a chart page, or the table layout's chart.
struct DocumentPlot
{
    std::optional<DocumentId> pageId; // the read-out's table chart only
    std::optional<DocumentId> plotId; // the chart pages' plots, and the read-out's table chart
    QString xAxisTitle;
    QString yAxisTitle;
    double xAxisRangeMin = 0;
    double xAxisRangeMax = 0;
    double yAxisRangeMin = 0;
    double yAxisRangeMax = 0;

    bool operator==(const DocumentPlot &) const = default;
};

// The cells of a column as the table that gave them keeps them, read only:
// their texts are made where they are read (by the writer of a document, on
// its own thread), not where the document is taken from the table.
class DocumentCells
{
public:
    virtual ~DocumentCells() = default;
    virtual qsizetype size() const = 0;
    virtual QString text(qsizetype cell) const = 0;
};

// A column's heading or an axis's quantity: the name, and "(unit)" only
// when there is a unit.
QString documentHeading(const QString &name, const QString &unit);

// One column of the data table: the variable, its heading and its cells.
// The cells are texts as a table or a file gave them, numbers that read as
// texts of `numberLocale` with six significant digits wherever they are
// shown or saved (a long record's column holds its numbers, not their
// texts), or the table's own cells.
struct DocumentColumn
{
    DocumentColumn(QString var = {}, QString name = {}, QStringList data = {})
        : var(std::move(var)), name(std::move(name)), data(std::move(data))
    {
    }

    QString var;
    QString name;
    QStringList data;      // the cells' texts; empty in a column of numbers or of a table's cells
    QList<double> numbers; // the cells' numbers, when not empty
    QLocale numberLocale;
    std::shared_ptr<const DocumentCells> cells; // the table's cells, when set

    qsizetype size() const { return cells ? cells->size() : numbers.isEmpty() ? data.size() : numbers.size(); }
    // The text of a cell; empty beyond the last.
    QString cell(qsizetype row) const;
    QStringList texts() const;

    // Columns are alike when their variables, headings and cell texts are.
    bool operator==(const DocumentColumn &other) const;
};

// A run that ended because a logger was lost while it recorded: the points
// before the loss are the run's, nothing after it was collected. Readers
// that do not know the mark read the rest of the part as ever.
struct DocumentCut
{
    QString time;        // ISO 8601, when the logger was lost
    QStringList loggers; // the names of the loggers lost

    static DocumentCut at(const QDateTime &time, const QStringList &loggers)
    {
        return {time.toString(Qt::ISODate), loggers};
    }
    bool operator==(const DocumentCut &) const = default;
};

// The graph view's part: the data table and its chart with that chart's
// lines.
struct DocumentTable
{
    QList<DocumentColumn> columns;
    DocumentPlot plot;
    QList<DocumentLine> lines;
    std::optional<DocumentCut> cut; // the table's run was cut short

    bool operator==(const DocumentTable &) const = default;
};

// One page of the line chart: its plots (two on a double page) and the
// lines of all of them, each naming its plot.
struct DocumentPage
{
    QString pageName;
    DocumentId pageId;
    bool isDouble = false;
    int layout = 0; // the plots side by side 0, one above the other 1
    QList<DocumentPlot> plots;
    QList<DocumentLine> lines;
    std::optional<QString> startTime; // ISO 8601, when the collection had started
    std::optional<QString> stopTime;
    std::optional<double> collectInterval; // seconds

    bool operator==(const DocumentPage &) const = default;
};

// The line chart's part. Its "pageCount" is the number of pages.
struct DocumentChart
{
    double frqValue = 0; // the collection interval, seconds
    int frqIndex = 0;    // its place in the interval list
    QList<DocumentPage> pages;
    std::optional<DocumentCut> cut; // the line chart's run was cut short

    bool operator==(const DocumentChart &) const = default;
};

struct ExperimentDocument
{
    QString id;
    QString name;
    QString description;
    QString version = QStringLiteral("1.0");
    QString system;
    QString author;
    QString createTime;
    QString experimentGuide;
    QString thumbnail;
    std::vector<DocumentSensor> sensors;
    std::vector<variableNameInfo> variables;
    std::optional<DocumentTable> table; // every writer gives one
    std::optional<DocumentChart> chart; // a read-out has none

    bool operator==(const ExperimentDocument &) const = default;
};

// A part of a document that could not be read: where it is, in the words
// of the pages that show it, and what is wrong with it.
struct DocumentFault
{
    QString part;
    QString problem;

    QString text() const; // "<part>：<problem>"
};

struct DocumentReading
{
    // Nothing when the document cannot be shown at all.
    std::optional<ExperimentDocument> document;
    // With a document, the parts left out or drawn in their place (a colour
    // beyond any number in black, a line whose plot the page lacks left
    // out, a page count that does not fit the pages ignored, sensors or
    // variables that are not lists of objects left out); without one, why.
    QList<DocumentFault> faults;
};

QJsonObject documentToJson(const ExperimentDocument &document);
// Writes the JSON text of the document to `out`: the bytes of
// QJsonDocument(documentToJson(document)).toJson(QJsonDocument::Indented),
// its long lists (cells, points) made and written a piece at a time, so that
// the document's JSON is never held whole. False when `out` did not take it.
bool writeDocumentJson(const ExperimentDocument &document, QIODevice &out);
// The record of `object`. A part whose lists or objects are of another kind
// than the format has ("layouts", its table and chart, the columns and
// their cells, the plots, pages, lines and their points) makes the document
// unreadable; values out of range are refused part by part.
DocumentReading documentFromJson(const QJsonObject &object);
// The same reading of a document's JSON text, parsed several times faster
// than QJsonDocument does; nothing for a text this parser cannot be sure to
// read as Qt's would (not JSON to it, not an object, rare number forms),
// which the caller then reads with QJsonDocument and documentFromJson.
std::optional<DocumentReading> documentFromJsonText(const QByteArray &text);
