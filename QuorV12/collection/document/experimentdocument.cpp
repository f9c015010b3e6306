/*
 * Converts an experiment document to JSON and back. Writing builds one QJsonObject from nested
 * helpers; given a HeldLists, the helpers put short names in place of points and cells, and
 * writeDocumentJson swaps each name for its list while streaming, so the long lists are never all
 * held as JSON. Reading goes through the Reader template, which serves both Qt's parsed values and
 * fastjson's and gathers faults with the place they were met. The writing helpers and the Reader's
 * steps mirror each other key by key, so a change to the format has to be made on both sides.
 */
#include "experimentdocument.h"

#include "fastjson.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <functional>

namespace K = DocumentKeys;

namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// Gives empty text for a value that is not a string, so a number in a text field is lost here;
// anyText is the one that keeps it.
template <class Value>
std::string stdText(const Value &value)
{
    return value.toString().toStdString();
}

// A value of any kind as text, as QVariant gives it.
QString anyText(const QJsonValue &value)
{
    return value.toVariant().toString();
}

QString anyText(const fastjson::Value &value)
{
    return anyText(value.qt());
}

// ---------------------------------------------------------------- writing

QJsonValue idJson(const DocumentId &id)
{
    if (!id.number)
        return id.text;
    // A numeric id goes out as a number again: "7" as the integer 7, with all digits of a long id
    // kept, and "1.5", which is no whole number, as a double.
    bool whole = false;
    const qlonglong n = id.text.toLongLong(&whole);
    return whole ? QJsonValue(n) : QJsonValue(id.text.toDouble());
}

QJsonArray textsJson(const std::vector<std::string> &values)
{
    QJsonArray array;
    for (const std::string &value : values)
        array.append(text(value));
    return array;
}

QJsonObject rangeJson(const DocumentRange &range)
{
    return {
        {K::highAd, range.highAD},       {K::lowAd, range.lowAD},       {K::highValue, range.highValue},
        {K::lowValue, range.lowValue},   {K::offset, range.offset},     {K::maxValue, range.maxValue},
        {K::minValue, range.minValue},   {K::decimal, range.decimal},   {K::multiple, range.multiple},
        {K::k, range.k},                 {K::b, range.b},               {K::isMilliVolt, range.ismVParam},
    };
}

QJsonObject sensorJson(const DocumentSensor &sensor)
{
    QJsonArray ranges;
    for (const DocumentRange &range : sensor.ranges)
        ranges.append(rangeJson(range));
    // The unsigned fields are written as signed ints; 4294967295 becomes -1, and the Reader's cast
    // to uint32_t turns it back.
    return {
        {K::sensorType, int(sensor.sensorType)},
        {K::deviceMac, text(sensor.deviceMac)},
        {K::deviceId, int(sensor.deviceID)},
        {K::channel, sensor.channel},
        {K::virtualChannel, int(sensor.virtualChannel)},
        {K::sensorId, int(sensor.sensorID)},
        {K::name, text(sensor.name)},
        {K::unit, text(sensor.unit)},
        {K::varName, text(sensor.varName)},
        {K::calLen, int(sensor.calLen)},
        {K::isMorePoint, sensor.isMorePoint},
        {K::sensorParamList, ranges},
    };
}

QJsonObject variableJson(const variableNameInfo &variable)
{
    return {
        {K::varName, text(variable.varName)},
        {K::realName, text(variable.realName)},
        {K::name, text(variable.name)},
        {K::varCount, variable.varCount},
        {K::formula, text(variable.formula)},
        {K::type, variable.type},
        {K::deviceId, variable.deviceID},
        {K::channel, variable.channel},
        {K::virtualChannel, variable.virtualChannel},
        {K::decimalNum, variable.decimalNum},
        {K::unit, text(variable.unit)},
        {K::relatedVariables, textsJson(variable.relatedVariableList)},
        {K::usedByVariables, textsJson(variable.beRelatedVariableList)},
        {K::initValue, variable.initValue},
        {K::increment, variable.increment},
        {K::reserve1, variable.reserve1},
        {K::reserve2, variable.reserve2},
        {K::reserve3, variable.reserve3},
    };
}

QJsonObject pointJson(const DocumentPoint &p)
{
    return {{K::x, p.x}, {K::y, p.y}};
}

// The long lists of a document (a line's points, a column's cells) while its
// JSON is written a piece at a time: in the document's JSON each stands as a
// text naming it, "<marker>:<n>", which no document holds.
class HeldLists
{
public:
    // Keeps a pointer, not a copy: the line or column must stay where it is until the list has
    // been written, so callers pass references into the document itself and not to a loop's copy.
    QJsonValue hold(const DocumentLine &line)
    {
        m_lists.push_back({&line, nullptr});
        return named();
    }
    QJsonValue hold(const DocumentColumn &column)
    {
        m_lists.push_back({nullptr, &column});
        return named();
    }
    // How the name of a list opens in the JSON text.
    QByteArray opening() const { return '"' + m_marker + ':'; }
    qsizetype size(qsizetype list) const
    {
        const Held &held = m_lists.at(size_t(list));
        return held.line ? held.line->data.size() : held.column->size();
    }
    // Builds the JSON of a single element when asked, which lets the writer work through a long
    // list without converting it whole.
    QJsonValue element(qsizetype list, qsizetype i) const
    {
        const Held &held = m_lists.at(size_t(list));
        return held.line ? QJsonValue(pointJson(held.line->data.at(i))) : QJsonValue(held.column->cell(i));
    }

private:
    // Exactly one of the two pointers is set, and which one tells points from cells.
    struct Held
    {
        const DocumentLine *line;
        const DocumentColumn *column;
    };
    QJsonValue named() const
    {
        // Called just after the push, so the last position is the new list's number: the first
        // list held is named 0.
        return QString::fromLatin1(m_marker + ':' + QByteArray::number(qsizetype(m_lists.size() - 1)));
    }

    // Made anew for each HeldLists. It is 32 hex digits, which JSON never escapes, so the name can
    // be found byte for byte in the written text.
    QByteArray m_marker = QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    std::vector<Held> m_lists;
};

QJsonObject lineJson(const DocumentLine &line, HeldLists *held)
{
    QJsonArray points;
    // Without held the points are converted in full; with it the array stays empty and unused, and
    // the data key gets the list's name.
    if (!held) {
        for (const DocumentPoint &p : line.data)
            points.append(pointJson(p));
    }
    QJsonObject object{
        {K::pageId, idJson(line.pageId)},
        {K::plotId, idJson(line.plotId)},
        {K::lineId, idJson(line.lineId)},
        {K::lineName, line.lineName},
        {K::lineShowType, line.lineShowType},
        {K::lineKind, line.lineKind},
        {K::lineStyle, line.lineStyle},
        {K::lineColor, line.lineColor},
        {K::lineSize, line.lineSize},
        {K::pointStyle, line.pointStyle},
        {K::pointColor, line.pointColor},
        {K::pointSize, line.pointSize},
        {K::xAxisName, line.xAxisName},
        {K::xAxisUnit, line.xAxisUnit},
        {K::xAxisVarColumn, line.xAxisVarColumn},
        {K::yAxisName, line.yAxisName},
        {K::yAxisUnit, line.yAxisUnit},
        {K::yAxisVarColumn, line.yAxisVarColumn},
        {K::lineSmoothLevel, line.lineSmoothLevel},
        {K::data, held ? held->hold(line) : QJsonValue(points)},
    };
    // The optional keys are left out when unset, so that reading the document back gives unset
    // fields again and not 0 or false.
    if (line.yAxisIndex)
        object.insert(K::yAxisIndex, *line.yAxisIndex);
    if (line.isY2Axis)
        object.insert(K::isY2Axis, *line.isY2Axis);
    return object;
}

QJsonArray linesJson(const QList<DocumentLine> &lines, HeldLists *held)
{
    QJsonArray array;
    for (const DocumentLine &line : lines)
        array.append(lineJson(line, held));
    return array;
}

// Serves both the table's single plot and the plots of a chart page. The ids are written only
// where they are set, and the Reader tells the cases apart by whether the key is there.
QJsonObject plotJson(const DocumentPlot &plot)
{
    QJsonObject object{
        {K::xAxisTitle, plot.xAxisTitle},       {K::yAxisTitle, plot.yAxisTitle},
        {K::xAxisRangeMin, plot.xAxisRangeMin}, {K::xAxisRangeMax, plot.xAxisRangeMax},
        {K::yAxisRangeMin, plot.yAxisRangeMin}, {K::yAxisRangeMax, plot.yAxisRangeMax},
    };
    if (plot.pageId)
        object.insert(K::pageId, idJson(*plot.pageId));
    if (plot.plotId)
        object.insert(K::plotId, idJson(*plot.plotId));
    return object;
}

QJsonValue cellsJson(const DocumentColumn &column, HeldLists *held)
{
    if (held)
        return held->hold(column);
    // Plain texts are copied as they are. Columns held as numbers or as a cell store go through
    // cell(), so the file holds the text that is shown and not the full value.
    if (column.numbers.isEmpty() && !column.cells)
        return QJsonArray::fromStringList(column.data);
    QJsonArray cells;
    for (qsizetype row = 0; row < column.size(); ++row)
        cells.append(column.cell(row));
    return cells;
}

void insertCut(QJsonObject &part, const std::optional<DocumentCut> &cut)
{
    // The key's presence is itself the mark: Reader::cut takes a part without it as a run that was
    // not cut short.
    if (cut)
        part.insert(K::runCut,
                    QJsonObject{{K::cutTime, cut->time}, {K::lostLoggers, QJsonArray::fromStringList(cut->loggers)}});
}

QJsonObject tableJson(const DocumentTable &table, HeldLists *held)
{
    QJsonArray columns;
    for (const DocumentColumn &column : table.columns)
        columns.append(
            QJsonObject{{K::var, column.var}, {K::name, column.name}, {K::data, cellsJson(column, held)}});
    QJsonObject plot = plotJson(table.plot);
    // A table's lines go inside its plot object, while a page keeps its lines beside its list of
    // plots; the Reader looks for them in those same places.
    plot.insert(K::lineList, linesJson(table.lines, held));
    QJsonObject object{{K::tableInfo, columns}, {K::plotInfo, plot}};
    insertCut(object, table.cut);
    return object;
}

QJsonObject pageJson(const DocumentPage &page, HeldLists *held)
{
    QJsonArray plots;
    for (const DocumentPlot &plot : page.plots)
        plots.append(plotJson(plot));
    QJsonObject object{
        {K::pageName, page.pageName}, {K::pageId, idJson(page.pageId)},    {K::isDouble, page.isDouble},
        {K::layout, page.layout},     {K::plotInfoList, plots},            {K::lineList, linesJson(page.lines, held)},
    };
    if (page.startTime)
        object.insert(K::startTime, *page.startTime);
    if (page.stopTime)
        object.insert(K::stopTime, *page.stopTime);
    if (page.collectInterval)
        object.insert(K::collectInterval, *page.collectInterval);
    return object;
}

QJsonObject chartJson(const DocumentChart &chart, HeldLists *held)
{
    QJsonArray pages;
    for (const DocumentPage &page : chart.pages)
        pages.append(pageJson(page, held));
    QJsonObject object{{K::frqValue, chart.frqValue},
                       {K::frqIndex, chart.frqIndex},
                       {K::pageCount, qint64(pages.size())},
                       {K::pageList, pages}};
    insertCut(object, chart.cut);
    return object;
}

// ---------------------------------------------------------------- reading

template <class Value>
DocumentId idOf(const Value &value)
{
    // The flag remembers that the id was a number, so idJson can write it as one: 7 is read as the
    // text "7" with the flag set. A missing id becomes an empty text.
    if (value.isDouble())
        return {anyText(value), true};
    return {value.toString(), false};
}

// The two forms of a parsed text the reader reads: Qt's, and fastjson's
// with the same answers.
struct QtJson
{
    using Value = QJsonValue;
    using Object = QJsonObject;
};

struct FastJson
{
    using Value = fastjson::Value;
    using Object = fastjson::Object;
};

// Reads one document and keeps the faults met on the way. Of the parts the
// pages show, a list or object of another kind than the format's ends the
// reading (the step returns false); other faults leave that part out, or
// in its default, and the reading goes on.
template <class Json>
class Reader
{
    // Gives this class a tr() without its being a QObject, which a template cannot declare with
    // Q_OBJECT. The messages share their translation context with DocumentFault::text.
    Q_DECLARE_TR_FUNCTIONS(ExperimentDocument)

    using Value = typename Json::Value;
    using Object = typename Json::Object;

public:
    QList<DocumentFault> faults;

    // Returns false as soon as a shown part is refused, leaving d half filled; documentFrom then
    // drops it. A document without layouts, or with neither a table nor a chart in them, is read
    // successfully and leaves both unset.
    bool document(const Object &top, ExperimentDocument &d)
    {
        d.id = top.value(K::id).toString();
        d.name = top.value(K::name).toString();
        d.description = top.value(K::description).toString();
        d.version = top.value(K::version).toString();
        d.system = top.value(K::system).toString();
        d.author = top.value(K::author).toString();
        d.createTime = top.value(K::createTime).toString();
        d.experimentGuide = top.value(K::experimentGuide).toString();
        d.thumbnail = top.value(K::thumbnail).toString();
        eachUnshown(top.value(K::sensorList), {QString(), tr("传感器列表"), tr("传感器 %1")}, K::name,
                    [&](const Object &o, const QString &part) { d.sensors.push_back(sensor(o, part)); });
        eachUnshown(top.value(K::varList), {QString(), tr("变量列表"), tr("变量 %1")}, K::name,
                    [&](const Object &o, const QString &part) { d.variables.push_back(variable(o, part)); });

        Object layouts;
        if (!objectAt(top, K::layouts, tr("版面"), layouts))
            return false;
        Object part;
        if (layouts.contains(K::table)) {
            if (!objectAt(layouts, K::table, tr("数据表格"), part))
                return false;
            if (!table(part, d.table.emplace()))
                return false;
        }
        if (layouts.contains(K::chart)) {
            if (!objectAt(layouts, K::chart, tr("图表页"), part))
                return false;
            if (!chart(part, d.chart.emplace()))
                return false;
        }
        return true;
    }

private:
    // The place of the n-th (from 1) element of a list, with its own name
    // when it has one: "曲线 2“时间-温度”".
    static QString numbered(const QString &pattern, qsizetype index, const QString &name = QString())
    {
        const QString place = pattern.arg(index + 1);
        return name.isEmpty() ? place : place + QStringLiteral("“%1”").arg(name);
    }
    // "图表页 1“活页夹1”的曲线 2": a part of a part.
    static QString within(const QString &holder, const QString &part)
    {
        // Both texts are put in by one arg() call, so a "%1" or "%2" inside a name the user typed
        // is not taken for a placeholder.
        return holder.isEmpty() ? part : tr("%1的%2").arg(holder, part);
    }
    // Where the elements of a list are: "<holder>的<list>" for the list,
    // "<holder>的<pattern n>“<name>”" for its n-th element.
    struct ListPlace
    {
        QString holder;
        QString list;
        QString pattern;

        QString whole() const { return within(holder, list); }
        QString element(qsizetype index, const QString &name = QString()) const
        {
            return within(holder, numbered(pattern, index, name));
        }
    };

    // Always returns false, so a step can end the reading with "return refuse(...)". The refusal
    // replaces the faults noted before it, since the parts they speak of are no longer delivered.
    bool refuse(const QString &part, const QString &problem)
    {
        faults = {{part, problem}};
        return false;
    }
    void note(const QString &part, const QString &problem) { faults.append({part, problem}); }

    // holder[key] when that is an object or missing (then empty).
    bool objectAt(const Object &holder, QLatin1String key, const QString &part, Object &out)
    {
        // A missing key is undefined and passes as an empty object, but an explicit null is a
        // value of another kind and is refused. On success out is overwritten whole, so one object
        // can be used again for the next part.
        const Value value = holder.value(key);
        if (!value.isUndefined() && !value.isObject())
            return refuse(part, tr("不是对象"));
        out = value.toObject();
        return true;
    }
    // Each element of holder[key], a list of objects or missing, with its
    // index; `each` returns false to end the reading.
    bool eachObject(const Object &holder, QLatin1String key, const ListPlace &place,
                    const std::function<bool(const Object &, qsizetype)> &each)
    {
        // As with objectAt, a missing list counts as empty and null is refused. Indexes passed to
        // the callback start at 0; the places named in faults start at 1.
        const Value value = holder.value(key);
        if (!value.isUndefined() && !value.isArray())
            return refuse(place.whole(), tr("不是列表"));
        qsizetype i = 0;
        for (const Value element : value.toArray()) {
            if (!element.isObject())
                return refuse(place.element(i), tr("不是对象"));
            if (!each(element.toObject(), i++))
                return false;
        }
        return true;
    }
    // The same for the lists the pages do not show (sensors, variables,
    // ranges): what is not a list of objects there is left out, the rest read.
    void eachUnshown(const Value &value, const ListPlace &place, QLatin1String nameKey,
                     const std::function<void(const Object &, const QString &)> &each)
    {
        if (!value.isUndefined() && !value.isArray()) {
            note(place.whole(), tr("不是列表，已略去"));
            return;
        }
        qsizetype i = 0;
        for (const Value item : value.toArray()) {
            const Object element = item.toObject();
            if (item.isObject())
                each(element, place.element(i, element.value(nameKey).toString()));
            else
                note(place.element(i), tr("不是对象，已略去"));
            // Elements left out are counted too, so the number in a fault is the element's place
            // in the file and not its place among those kept.
            ++i;
        }
    }
    std::vector<std::string> texts(const Object &holder, QLatin1String key, const QString &part)
    {
        const Value value = holder.value(key);
        if (!value.isUndefined() && !value.isArray())
            note(part, tr("不是列表，已略去"));
        std::vector<std::string> list;
        // An element that is not a string becomes an empty text and still takes its place in the
        // list.
        for (const Value v : value.toArray())
            list.push_back(stdText(v));
        return list;
    }

    DocumentSensor sensor(const Object &o, const QString &part)
    {
        DocumentSensor s;
        // toInt() gives 0 for a missing value, a fraction such as 2.5 or a number outside the int
        // range, and no fault is noted for it. The same goes for the other whole-number fields
        // read this way.
        s.sensorType = uint32_t(o.value(K::sensorType).toInt());
        s.deviceMac = stdText(o.value(K::deviceMac));
        s.deviceID = uint32_t(o.value(K::deviceId).toInt());
        s.channel = o.value(K::channel).toInt();
        s.virtualChannel = uint32_t(o.value(K::virtualChannel).toInt());
        s.sensorID = uint32_t(o.value(K::sensorId).toInt());
        s.name = stdText(o.value(K::name));
        s.unit = stdText(o.value(K::unit));
        s.varName = stdText(o.value(K::varName));
        s.calLen = uint32_t(o.value(K::calLen).toInt());
        s.isMorePoint = o.value(K::isMorePoint).toBool();
        eachUnshown(o.value(K::sensorParamList), {part, tr("量程"), tr("量程 %1")}, QLatin1String(),
                    [&](const Object &r, const QString &) {
                        // Filled by position: the values must stand in the order of
                        // DocumentRange's fields, as they do in documentSensor.
                        s.ranges.push_back({r.value(K::highAd).toInt(), r.value(K::lowAd).toInt(),
                                            r.value(K::highValue).toInt(), r.value(K::lowValue).toInt(),
                                            r.value(K::offset).toInt(), r.value(K::maxValue).toDouble(),
                                            r.value(K::minValue).toDouble(), r.value(K::decimal).toInt(),
                                            r.value(K::multiple).toInt(), r.value(K::k).toDouble(),
                                            r.value(K::b).toDouble(), r.value(K::isMilliVolt).toBool()});
                    });
        return s;
    }

    variableNameInfo variable(const Object &o, const QString &part)
    {
        variableNameInfo v;
        v.varName = stdText(o.value(K::varName));
        v.realName = stdText(o.value(K::realName));
        v.name = stdText(o.value(K::name));
        v.varCount = o.value(K::varCount).toInt();
        v.formula = stdText(o.value(K::formula));
        v.type = o.value(K::type).toInt();
        v.deviceID = o.value(K::deviceId).toInt();
        v.channel = o.value(K::channel).toInt();
        v.virtualChannel = o.value(K::virtualChannel).toInt();
        v.decimalNum = o.value(K::decimalNum).toInt();
        v.unit = stdText(o.value(K::unit));
        v.relatedVariableList = texts(o, K::relatedVariables, within(part, tr("所用的变量")));
        v.beRelatedVariableList = texts(o, K::usedByVariables, within(part, tr("用到它的变量")));
        v.initValue = o.value(K::initValue).toDouble();
        v.increment = o.value(K::increment).toDouble();
        v.reserve1 = o.value(K::reserve1).toDouble();
        v.reserve2 = o.value(K::reserve2).toDouble();
        v.reserve3 = o.value(K::reserve3).toDouble();
        return v;
    }

    // Notes no faults: titles and limits of another kind turn into empty texts and zeros, and only
    // the two ids keep track of having been absent.
    static DocumentPlot plot(const Object &o)
    {
        DocumentPlot p;
        if (o.contains(K::pageId))
            p.pageId = idOf(o.value(K::pageId));
        if (o.contains(K::plotId))
            p.plotId = idOf(o.value(K::plotId));
        p.xAxisTitle = o.value(K::xAxisTitle).toString();
        p.yAxisTitle = o.value(K::yAxisTitle).toString();
        p.xAxisRangeMin = o.value(K::xAxisRangeMin).toDouble();
        p.xAxisRangeMax = o.value(K::xAxisRangeMax).toDouble();
        p.yAxisRangeMin = o.value(K::yAxisRangeMin).toDouble();
        p.yAxisRangeMax = o.value(K::yAxisRangeMax).toDouble();
        return p;
    }

    // A colour that is not a number, or one beyond any whole number a
    // double holds (2^53), is drawn black.
    qint64 colour(const Object &o, QLatin1String key, const QString &part)
    {
        const Value value = o.value(key);
        if (value.isUndefined())
            return 0;
        // The comparison is negated so that a value that is not a number fails it as well. The
        // check has to come before the cast to qint64, which is undefined for a double out of
        // range: 16711680 passes, while 1e300 is noted and becomes 0.
        if (!value.isDouble() || !(std::abs(value.toDouble()) < 9007199254740992.0)) {
            note(part, tr("不是可用的颜色，以黑色显示"));
            return 0;
        }
        return qint64(value.toDouble());
    }

    bool line(const Object &o, const QString &part, DocumentLine &l)
    {
        l.pageId = idOf(o.value(K::pageId));
        l.plotId = idOf(o.value(K::plotId));
        l.lineId = idOf(o.value(K::lineId));
        l.lineName = o.value(K::lineName).toString();
        l.lineShowType = o.value(K::lineShowType).toInt();
        l.lineKind = o.value(K::lineKind).toInt();
        l.lineStyle = o.value(K::lineStyle).toInt();
        l.lineColor = colour(o, K::lineColor, within(part, tr("线条颜色")));
        l.lineSize = o.value(K::lineSize).toDouble();
        l.pointStyle = o.value(K::pointStyle).toInt();
        l.pointColor = colour(o, K::pointColor, within(part, tr("点的颜色")));
        l.pointSize = o.value(K::pointSize).toDouble();
        // Of any kind, as text: the play-back takes them so.
        l.xAxisName = anyText(o.value(K::xAxisName));
        l.xAxisUnit = anyText(o.value(K::xAxisUnit));
        l.xAxisVarColumn = o.value(K::xAxisVarColumn).toString();
        l.yAxisName = anyText(o.value(K::yAxisName));
        l.yAxisUnit = anyText(o.value(K::yAxisUnit));
        l.yAxisVarColumn = o.value(K::yAxisVarColumn).toString();
        if (o.contains(K::yAxisIndex))
            l.yAxisIndex = o.value(K::yAxisIndex).toInt();
        if (o.contains(K::isY2Axis))
            l.isY2Axis = o.value(K::isY2Axis).toBool();
        l.lineSmoothLevel = o.value(K::lineSmoothLevel).toInt();
        // Only makes room: data of another kind counts as an empty array here and is refused by
        // eachObject just below.
        l.data.reserve(o.value(K::data).toArray().size());
        return eachObject(o, K::data, {part, tr("数据点"), tr("数据点 %1")}, [&](const Object &p, qsizetype) {
            // A coordinate that is missing or not a number is read as 0, and the point is kept.
            l.data.append({p.value(K::x).toDouble(), p.value(K::y).toDouble()});
            return true;
        });
    }

    bool lines(const Object &holder, const QString &holderPart, QList<DocumentLine> &out)
    {
        const ListPlace place{holderPart, tr("曲线"), tr("曲线 %1")};
        return eachObject(holder, K::lineList, place, [&](const Object &o, qsizetype i) {
            // Read into a local line first, so out only receives lines that were read to their
            // end.
            DocumentLine l;
            if (!line(o, place.element(i, o.value(K::lineName).toString()), l))
                return false;
            out.append(std::move(l));
            return true;
        });
    }

    bool table(const Object &o, DocumentTable &t)
    {
        const ListPlace place{tr("数据表格"), tr("列"), tr("列 %1")};
        const bool columns = eachObject(o, K::tableInfo, place, [&](const Object &c, qsizetype i) {
            // The data is checked before the column is built, since a value that is not an array
            // would otherwise pass as a column without rows.
            const Value data = c.value(K::data);
            if (!data.isUndefined() && !data.isArray())
                return refuse(within(place.element(i, c.value(K::name).toString()), tr("数据")), tr("不是列表"));
            DocumentColumn column{c.value(K::var).toString(), c.value(K::name).toString(), {}};
            const auto cells = data.toArray();
            column.data.reserve(cells.size());
            // Cells are expected as strings. One of another kind becomes empty text but keeps its
            // row: "1.5" followed by the number 2 gives "1.5" and an empty cell, so later rows
            // stay aligned with the other columns.
            for (const Value cell : cells)
                column.data.append(cell.toString());
            t.columns.append(std::move(column));
            return true;
        });
        if (!columns)
            return false;
        const QString part = tr("图表数据");
        Object plotObject;
        if (!objectAt(o, K::plotInfo, part, plotObject))
            return false;
        t.plot = plot(plotObject);
        // The lines are inside the plot object, the cut mark beside it. The mark is not read once
        // a line has been refused.
        return lines(plotObject, part, t.lines) && cut(o, t.cut);
    }

    // The mark of a run cut short, when the part has one.
    bool cut(const Object &holder, std::optional<DocumentCut> &out)
    {
        if (!holder.contains(K::runCut))
            return true;
        Object o;
        if (!objectAt(holder, K::runCut, tr("采集中断记录"), o))
            return false;
        // Only the mark itself must be an object; a logger list of another kind is read as empty,
        // without a fault.
        DocumentCut mark{o.value(K::cutTime).toString(), {}};
        for (const Value logger : o.value(K::lostLoggers).toArray())
            mark.loggers.append(logger.toString());
        out = std::move(mark);
        return true;
    }

    bool chart(const Object &o, DocumentChart &c)
    {
        c.frqValue = o.value(K::frqValue).toDouble();
        c.frqIndex = o.value(K::frqIndex).toInt();
        const ListPlace place{QString(), tr("图表页"), tr("图表页 %1")};
        const bool pages = eachObject(o, K::pageList, place, [&](const Object &p, qsizetype i) {
            DocumentPage pg;
            if (!page(p, place.element(i, p.value(K::pageName).toString()), pg))
                return false;
            c.pages.append(std::move(pg));
            return true;
        });
        if (!pages)
            return false;
        // The count is the number of pages; one that does not fit them
        // (not a whole number, below 0, more than there are) is ignored.
        const Value count = o.value(K::pageCount);
        // The count is checked but not stored. With 2 pages, a count of 3, -1 or 1.5 is noted,
        // while 1 passes without a note; all the pages read are kept either way.
        const double n = count.toDouble();
        if (!count.isUndefined() && !count.isDouble())
            note(tr("图表页数"), tr("不是数字，已忽略"));
        else if (count.isDouble() && (n < 0 || n > double(c.pages.size()) || std::floor(n) != n))
            note(tr("图表页数"),
                 tr("%1 与 %2 个图表页不符，已忽略").arg(anyText(count)).arg(c.pages.size()));
        return cut(o, c.cut);
    }

    bool page(const Object &o, const QString &part, DocumentPage &p)
    {
        p.pageName = o.value(K::pageName).toString();
        p.pageId = idOf(o.value(K::pageId));
        p.isDouble = o.value(K::isDouble).toBool(false);
        p.layout = o.value(K::layout).toInt(0);
        const bool plots = eachObject(o, K::plotInfoList, {part, tr("图"), tr("图 %1")},
                                      [&](const Object &plotObject, qsizetype) {
                                          p.plots.append(plot(plotObject));
                                          return true;
                                      });
        if (!plots)
            return false;
        // All lines are read before any is dropped, so a malformed line is refused even if it
        // names a plot the page lacks. The plots must have been read by now, as their ids decide
        // which lines stay.
        QList<DocumentLine> all;
        if (!lines(o, part, all))
            return false;
        // A line is drawn on the plot its id names; one whose plot the page
        // lacks is left out.
        QStringList plotIds;
        for (const DocumentPlot &plot : std::as_const(p.plots))
            plotIds.append(plot.plotId ? plot.plotId->text : QString());
        for (qsizetype i = 0; i < all.size(); ++i) {
            // Ids are compared by text only, so the number 3 and the text "3" name the same plot,
            // and a line without a plot id belongs to a plot without one. The index runs over all
            // the lines, so a fault gives the line's number in the file.
            if (plotIds.contains(all.at(i).plotId.text))
                p.lines.append(all.at(i));
            else
                note(within(part, numbered(tr("曲线 %1"), i, all.at(i).lineName)), tr("所在的图不存在，未显示"));
        }
        if (o.contains(K::startTime))
            p.startTime = o.value(K::startTime).toString();
        if (o.contains(K::stopTime))
            p.stopTime = o.value(K::stopTime).toString();
        if (o.contains(K::collectInterval))
            p.collectInterval = o.value(K::collectInterval).toDouble();
        return true;
    }
};

template <class Json>
DocumentReading documentFrom(const typename Json::Object &object)
{
    Reader<Json> reader;
    ExperimentDocument document;
    DocumentReading reading;
    // The faults are handed over in both cases: with a document they list what was left out or
    // defaulted, without one they give the single reason for the refusal.
    if (reader.document(object, document))
        reading.document = std::move(document);
    reading.faults = std::move(reader.faults);
    return reading;
}

} // namespace

// Name "U" with unit "V" gives "U(V)"; without a unit the brackets go too.
QString documentHeading(const QString &name, const QString &unit)
{
    return unit.isEmpty() ? name : name + QLatin1Char('(') + unit + QLatin1Char(')');
}

// A column keeps its rows in one of three ways, asked in this order: the cell store, then the
// texts when there are no numbers, then the numbers. A row outside the column gives empty text in
// each of them.
QString DocumentColumn::cell(qsizetype row) const
{
    if (cells)
        return row >= 0 && row < cells->size() ? cells->text(row) : QString();
    if (numbers.isEmpty())
        return data.value(row);
    // Six significant digits in the column's own locale: with a point as decimal sign, 3.14159265
    // becomes "3.14159".
    return row >= 0 && row < numbers.size() ? numberLocale.toString(numbers.at(row), 'g', 6) : QString();
}

QStringList DocumentColumn::texts() const
{
    if (numbers.isEmpty() && !cells)
        return data;
    // This local list hides the member of the same name; cell() still reads the member.
    QStringList cells;
    cells.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        cells.append(cell(row));
    return cells;
}

// Compares what the cells show, not how they are stored: a column of numbers equals a column of
// texts with the same wording, and 1.0000001 equals 1 because both show as "1" in the same locale.
// The row counts are compared first, so the loop can use one index for both.
bool DocumentColumn::operator==(const DocumentColumn &other) const
{
    if (var != other.var || name != other.name || size() != other.size())
        return false;
    if (numbers.isEmpty() && other.numbers.isEmpty() && !cells && !other.cells)
        return data == other.data;
    for (qsizetype row = 0; row < size(); ++row)
        if (cell(row) != other.cell(row))
            return false;
    return true;
}

void DocumentLine::setShown(bool line, bool points)
{
    // Line only is 0, points only 1, both 2 and neither 3.
    lineShowType = line ? (points ? 2 : 0) : (points ? 1 : 3);
}

// Types other than the three listed all become 3, so the original type cannot be told from the
// kind.
int documentLineKind(int lineType)
{
    switch (lineType) {
    case 0:
        return 1;
    case 13:
        return 4;
    case 9:
        return 5;
    default:
        return 3;
    }
}

qint64 documentColorValue(const QColor &color)
{
    // The alpha byte is masked off: opaque red, 0xffff0000, is stored as 0xff0000, which is
    // 16711680.
    return qint64(color.rgb() & 0xffffffu);
}

QColor documentColor(qint64 value)
{
    // Only the low 24 bits count, so bits above them in a file's number are ignored and -1 gives
    // white. The colour is opaque, whatever its alpha was when it was saved.
    return QColor(QRgb(quint32(value) & 0xFFFFFFu)).toRgb();
}

DocumentSensor documentSensor(const RealSensorInfo &sensor)
{
    // Filled by position, like the ranges below: a field added to or moved within DocumentSensor
    // or DocumentRange has to be followed here.
    DocumentSensor s{sensor.sensorType, sensor.deviceMac, sensor.deviceID, sensor.channel, sensor.virtualChannel,
                     sensor.sensorID,   sensor.name,      sensor.unit,     sensor.varName, sensor.calLen,
                     sensor.isMorePoint, {}};
    for (const sensorParam &r : sensor.sensorParamList)
        s.ranges.push_back({r.highAD, r.lowAD, r.highValue, r.lowValue, r.offset, r.maxValue, r.minValue, r.decimal,
                            r.multiple, r.k, r.b, r.ismVParam});
    return s;
}

std::vector<DocumentSensor> documentSensors(const std::vector<RealSensorInfo> &sensors)
{
    std::vector<DocumentSensor> list;
    for (const RealSensorInfo &sensor : sensors)
        list.push_back(documentSensor(sensor));
    return list;
}

// The list follows the map's ascending keys; the keys themselves are not kept.
std::vector<DocumentSensor> documentSensors(const std::map<int, RealSensorInfo> &sensors)
{
    std::vector<DocumentSensor> list;
    for (const auto &entry : sensors)
        list.push_back(documentSensor(entry.second));
    return list;
}

std::vector<variableNameInfo> documentVariables(const std::map<std::string, variableNameInfo> &variables)
{
    // Ordered by the map's text keys, so the same variables are written in the same order at each
    // save.
    std::vector<variableNameInfo> list;
    for (const auto &entry : variables)
        list.push_back(entry.second);
    return list;
}

QString DocumentFault::text() const
{
    // Both texts go in at once, so a percent sign in a part's name is not read as a placeholder.
    return QCoreApplication::translate("ExperimentDocument", "%1：%2").arg(part, problem);
}

namespace {

QJsonObject documentJson(const ExperimentDocument &document, HeldLists *held)
{
    QJsonArray sensors;
    for (const DocumentSensor &sensor : document.sensors)
        sensors.append(sensorJson(sensor));
    QJsonArray variables;
    for (const variableNameInfo &variable : document.variables)
        variables.append(variableJson(variable));
    // A layout that is not set gets no key at all, which is how the Reader tells a missing table
    // or chart from an empty one.
    QJsonObject layouts;
    if (document.table)
        layouts.insert(K::table, tableJson(*document.table, held));
    if (document.chart)
        layouts.insert(K::chart, chartJson(*document.chart, held));
    return {
        {K::id, document.id},
        {K::name, document.name},
        {K::description, document.description},
        {K::version, document.version},
        {K::system, document.system},
        {K::author, document.author},
        {K::createTime, document.createTime},
        {K::experimentGuide, document.experimentGuide},
        {K::thumbnail, document.thumbnail},
        {K::sensorList, sensors},
        {K::varList, variables},
        {K::layouts, layouts},
    };
}

// Writes list `list` of `held` as Qt's writer writes an array whose closing
// bracket stands `indent` spaces in: a piece of its elements at a time, each
// piece written by Qt's writer as an array of its own and moved in by the
// indent (its texts hold no line break of their own, every break is the
// writer's).
bool writeHeldList(const HeldLists &held, qsizetype list, qsizetype indent, QIODevice &out)
{
    // Bounds what is held at once: a list of 5000 elements is written as one piece of 4096 and one
    // of 904.
    constexpr qsizetype kPiece = 4096;
    const QByteArray margin(indent, ' ');
    const qsizetype count = held.size(list);
    // The caller has already written everything up to the value's place, so the bracket follows
    // the key on the same line.
    if (out.write("[\n", 2) != 2)
        return false;
    QByteArray moved;
    for (qsizetype first = 0; first < count; first += kPiece) {
        QJsonArray piece;
        for (qsizetype i = first; i < std::min(count, first + kPiece); ++i)
            piece.append(held.element(list, i));
        // "[\n", the elements a level in, each line closed by "\n", "]\n".
        const QByteArray text = QJsonDocument(piece).toJson(QJsonDocument::Indented);
        // Drops the piece's own brackets with their line breaks, two bytes at each end. A piece
        // holding just "a" leaves one line: four spaces, the quoted a and its line break.
        const QByteArrayView elements = QByteArrayView(text).sliced(2, text.size() - 4);
        moved.clear();
        // Qt's writer knows nothing of the earlier pieces, so the comma between two of them has to
        // be added here.
        if (first > 0)
            moved += ",\n";
        for (qsizetype from = 0; from < elements.size();) {
            const qsizetype to = elements.indexOf('\n', from);
            moved += margin;
            moved += elements.sliced(from, to - from);
            // The piece's last line break is held back, because either a comma for the next piece
            // or the closing bracket's own break comes after it.
            if (to + 1 < elements.size())
                moved += '\n';
            from = to + 1;
        }
        // A device may take fewer bytes than it is given; that counts as a failure and ends the
        // writing.
        if (out.write(moved) != moved.size())
            return false;
    }
    // After elements the bracket needs a new line. In an empty list the opening bracket's line
    // break already serves, which gives the form Qt's writer uses for an empty array.
    const QByteArray closing = (count > 0 ? QByteArray("\n") : QByteArray()) + margin + ']';
    return out.write(closing) == closing.size();
}

} // namespace

// Converts the points and cells along with the rest, so the whole document is in memory as JSON;
// writeDocumentJson avoids that for long runs.
QJsonObject documentToJson(const ExperimentDocument &document)
{
    return documentJson(document, nullptr);
}

bool writeDocumentJson(const ExperimentDocument &document, QIODevice &out)
{
    // The document with its long lists named, then each name in place of
    // its list. The names appear in the text in the order of its keys.
    HeldLists held;
    // Small however long the run was, as each long list is only a name in it. The object must be
    // built before held is asked for any list.
    const QByteArray frame = QJsonDocument(documentJson(document, &held)).toJson(QJsonDocument::Indented);
    const QByteArray opening = held.opening();
    qsizetype from = 0;
    for (qsizetype at = frame.indexOf(opening); at >= 0; at = frame.indexOf(opening, from)) {
        // The number is read from the name and not counted up, because keys are sorted in the text
        // and the lists may come in another order than they were held. For a name ending in ":3"
        // on a line indented by 8, the text before its opening quote is written, then list 3 with
        // its bracket 8 spaces in.
        const qsizetype numberAt = at + opening.size();
        const qsizetype closing = frame.indexOf('"', numberAt);
        const qsizetype list = frame.mid(numberAt, closing - numberAt).toLongLong();
        // Gives 0 when no line break comes before, as lastIndexOf then returns -1. The loop below
        // stops at the key's quote, so it stays inside the frame.
        const qsizetype lineStart = frame.lastIndexOf('\n', at) + 1;
        qsizetype indent = 0;
        while (frame.at(lineStart + indent) == ' ')
            ++indent;
        if (out.write(frame.constData() + from, at - from) != at - from || !writeHeldList(held, list, indent, out))
            return false;
        // Goes on after the name's closing quote, so a comma behind the name ends up behind the
        // list.
        from = closing + 1;
    }
    // Writes what follows the last name, or the whole frame when the document has no lists.
    return out.write(frame.constData() + from, frame.size() - from) == frame.size() - from;
}

DocumentReading documentFromJson(const QJsonObject &object)
{
    return documentFrom<QtJson>(object);
}

std::optional<DocumentReading> documentFromJsonText(const QByteArray &text)
{
    // Nothing is returned when the parser gives no result. That differs from a reading without a
    // document, where the text was parsed but one of its parts was refused.
    const std::optional<fastjson::JsonText> parsed = fastjson::JsonText::parse(text);
    if (!parsed)
        return std::nullopt;
    return documentFrom<FastJson>(parsed->root());
}
