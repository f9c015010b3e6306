#include "documentfixtures.h"

#include <cmath>

namespace fixtures {

QJsonObject line(int plotId, const QString &name, int points, double step, int showType, double yScale)
{
    QJsonArray data;
    for (int i = 0; i < points; ++i)
        data.append(QJsonObject{{"x", i * step}, {"y", yScale * std::sin(i / 5.0)}});
    return {{"plotId", plotId},          {"lineName", name},      {"lineShowType", showType},
            {"lineColor", 0xff3366},     {"pointColor", 0x33aa55}, {"lineSize", 2},
            {"pointSize", 3},            {"lineStyle", 1},        {"pointStyle", 6},
            {"x-axisName", "时间"},      {"x-axisUnit", "s"},     {"y-axisName", name},
            {"y-axisUnit", "N"},         {"data", data}};
}

QJsonObject plot(int plotId, const QString &xTitle, const QString &yTitle)
{
    return {{"plotId", plotId},       {"x-AxisTitle", xTitle},   {"y-AxisTitle", yTitle},
            {"x-AxisRangeMin", 0},    {"x-AxisRangeMax", 10},    {"y-AxisRangeMin", -2},
            {"y-AxisRangeMax", 2}};
}

QJsonObject page(const QString &id, const QString &name, const QJsonArray &plots, const QJsonArray &lines,
                 bool isDouble, int layout)
{
    return {{"pageName", name}, {"pageId", id},         {"isDouble", isDouble},
            {"layout", layout}, {"plotInfoList", plots}, {"lineList", lines}};
}

QJsonObject document(const QJsonArray &pages, const QString &system, int rows)
{
    QJsonArray time;
    QJsonArray force;
    QJsonArray points;
    for (int i = 0; i < rows; ++i) {
        time.append(QString::number(i * 0.1));
        force.append(QString::number(i * 2));
        points.append(QJsonObject{{"x", i * 0.1}, {"y", i * 2}});
    }
    QJsonObject tablePlot = plot(0, "时间(s)", "力(N)");
    QJsonObject tableLine = line(0, "时间-力", 0);
    tableLine["data"] = points;
    tablePlot["lineList"] = QJsonArray{tableLine};
    return {{"name", "摩擦力"},
            {"description", "水平面上的滑动摩擦"},
            {"version", "1.0"},
            {"system", system},
            {"author", "李老师"},
            {"createtime", "2025-03-14 09:30:00"},
            {"experiment-guide", ""},
            {"thumbnail", ""},
            {"sensorlist", QJsonArray{}},
            {"varList", QJsonArray{}},
            {"layouts",
             QJsonObject{{"table", QJsonObject{{"tableInfo", QJsonArray{QJsonObject{{"var", "time"}, {"name", "时间(s)"}, {"data", time}},
                                                                         QJsonObject{{"var", "F1"}, {"name", "力(N)"}, {"data", force}}}},
                                               {"varList", QJsonArray{}},
                                               {"showVarList", QJsonArray{}},
                                               {"plotInfo", tablePlot}}},
                         {"chart", QJsonObject{{"frqValue", 0.5}, {"frqIndex", 3}, {"pageCount", pages.size()},
                                               {"pageList", pages}}}}}};
}

QJsonObject collectionPageDocument()
{
    QJsonObject chartPage = page("1", "活页夹1", QJsonArray{plot(0, "时间", "力")}, QJsonArray{line(0, "时间-力", 21)});
    chartPage["startTime"] = "2025-03-14T09:30:00";
    chartPage["stopTime"] = "2025-03-14T09:30:10";
    chartPage["collectInterval"] = 0.5;
    return document(QJsonArray{chartPage});
}

} // namespace fixtures
