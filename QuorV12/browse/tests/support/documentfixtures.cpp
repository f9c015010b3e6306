/*
 * Builds experiment documents bottom up: curves and plots go into pages, pages and a generated
 * table go into a document, and one function fixes a complete example. The builders use only their
 * arguments and constants, so equal arguments give equal content. The damage helper works on
 * stored JSON instead, following a path of keys and indexes and returning a changed copy.
 */
#include "documentfixtures.h"

#include <QJsonArray>

#include <cmath>

namespace fixtures {

DocumentLine line(const QString &plotId, const QString &name, int points, double step, int showType, double yScale)
{
    DocumentLine l;
    l.plotId = {plotId};
    l.lineName = name;
    l.lineShowType = showType;
    l.lineColor = 0xff3366;
    l.pointColor = 0x33aa55;
    l.lineSize = 2;
    l.pointSize = 3;
    l.lineStyle = 1;
    l.pointStyle = 6;
    l.xAxisName = QStringLiteral("时间");
    l.xAxisUnit = QStringLiteral("s");
    l.yAxisName = name;
    l.yAxisUnit = QStringLiteral("N");
    for (int i = 0; i < points; ++i)
        l.data.append({i * step, yScale * std::sin(i / 5.0)});
    return l;
}

DocumentPlot plot(const QString &plotId, const QString &xTitle, const QString &yTitle)
{
    DocumentPlot p;
    p.plotId = DocumentId{plotId};
    p.xAxisTitle = xTitle;
    p.yAxisTitle = yTitle;
    p.xAxisRangeMax = 10;
    p.yAxisRangeMin = -2;
    p.yAxisRangeMax = 2;
    return p;
}

DocumentPage page(const QString &id, const QString &name, const QList<DocumentPlot> &plots,
                  const QList<DocumentLine> &lines, bool isDouble, int layout)
{
    DocumentPage p;
    p.pageName = name;
    p.pageId = {id};
    p.isDouble = isDouble;
    p.layout = layout;
    p.plots = plots;
    p.lines = lines;
    return p;
}

ExperimentDocument document(const QList<DocumentPage> &pages, const QString &system, int rows)
{
    DocumentTable table;
    DocumentColumn time{QStringLiteral("time"), QStringLiteral("时间(s)"), {}};
    DocumentColumn force{QStringLiteral("F1"), QStringLiteral("力(N)"), {}};
    // Asked for 0 points, line() fills in only names and styles; the loop below then adds the
    // table's own values as the curve's points.
    DocumentLine tableLine = line(QStringLiteral("0"), QStringLiteral("时间-力"), 0);
    for (int i = 0; i < rows; ++i) {
        // Row 4 gives the cells "0.4" and "8" and the curve point (0.4, 8). The cells are texts of
        // at most six significant digits, the points keep the full double.
        time.data.append(QString::number(i * 0.1));
        force.data.append(QString::number(i * 2));
        tableLine.data.append({i * 0.1, double(i * 2)});
    }
    table.columns = {time, force};
    // The id "0" is also the one tableLine carries, which puts that curve on this plot.
    table.plot = plot(QStringLiteral("0"), QStringLiteral("时间(s)"), QStringLiteral("力(N)"));
    table.lines = {tableLine};

    ExperimentDocument d;
    d.name = QStringLiteral("摩擦力");
    d.description = QStringLiteral("水平面上的滑动摩擦");
    d.system = system;
    d.author = QStringLiteral("李老师");
    d.createTime = QStringLiteral("2025-03-14 09:30:00");
    d.table = table;
    d.chart = DocumentChart{0.5, 3, pages, {}};
    return d;
}

ExperimentDocument collectionPageDocument()
{
    // The numbers belong together: 21 points at the default step of 0.5 run from x = 0 to 10,
    // which is the plot's x range, the ten seconds between start and stop, and the interval set
    // below.
    DocumentPage chartPage = page(QStringLiteral("1"), QStringLiteral("活页夹1"),
                                  {plot(QStringLiteral("0"), QStringLiteral("时间"), QStringLiteral("力"))},
                                  {line(QStringLiteral("0"), QStringLiteral("时间-力"), 21)});
    chartPage.startTime = QStringLiteral("2025-03-14T09:30:00");
    chartPage.stopTime = QStringLiteral("2025-03-14T09:30:10");
    chartPage.collectInterval = 0.5;
    return document({chartPage});
}

namespace {

// Takes one step of the path per call. Qt's JSON containers hold values, so a changed child has to
// be put back into a copy of its parent at each level on the way up.
QJsonValue replaced(const QJsonValue &at, QList<JsonStep>::const_iterator step, QList<JsonStep>::const_iterator end,
                    const QJsonValue &value)
{
    if (step == end)
        return value;
    if (const auto *key = std::get_if<QLatin1String>(&*step)) {
        QJsonObject object = at.toObject();
        const QJsonValue inner = replaced(object.value(*key), step + 1, end, value);
        // Only the last step can hand back undefined, as the levels above it return an object or
        // an array. So a removal takes out that one key and leaves its parents in place.
        if (inner.isUndefined())
            object.remove(*key);
        else
            object.insert(*key, inner);
        return object;
    }
    QJsonArray array = at.toArray();
    // The index has to exist already: replace() overwrites an element and does not extend the
    // array.
    const int index = std::get<int>(*step);
    array.replace(index, replaced(array.at(index), step + 1, end, value));
    return array;
}

} // namespace

QJsonObject damaged(QJsonObject json, const QList<JsonStep> &path, const QJsonValue &value)
{
    return replaced(json, path.cbegin(), path.cend(), value).toObject();
}

} // namespace fixtures
