// The sorted sensor map built from variables, sensors and the tree's logger rows.
#include "shell/base/sortedsensormap.h"

#include <gtest/gtest.h>

namespace {

varNameInfo variable(const char *name, int virtualChannel, int type = 1)
{
    varNameInfo v;
    v.varName = name;
    v.virtualChannel = virtualChannel;
    v.type = type;
    return v;
}

RealSensorInfo sensor(const char *mac, int channel)
{
    RealSensorInfo s;
    s.deviceMac = mac;
    s.channel = channel;
    return s;
}

// "group:key=name" for every entry, in the map's order.
QStringList entries(const sortedSensorMap &map)
{
    QStringList out;
    for (auto group = map.cbegin(); group != map.cend(); ++group) {
        for (auto entry = group->cbegin(); entry != group->cend(); ++entry)
            out << QStringLiteral("%1:%2=%3").arg(group.key()).arg(entry.key()).arg(QString::fromStdString(entry->variableInfo.varName));
    }
    return out;
}

const QColor red(200, 0, 0);
const QColor blue(0, 0, 200);
const QColor noSensor(9, 9, 9);

} // namespace

TEST(SortedSensorMap, GroupsByLoggerRowAndChannelWithTheRulesOfTheEdges)
{
    struct Row {
        const char *name;
        std::map<std::string, varNameInfo> variables;
        std::map<int, RealSensorInfo> sensors;
        QList<loggerRowLook> rows;
        QStringList expected;
    } cases[] = {
        {"loggers in tree order, channels ascending, variables without sensor last",
         {{"F1", variable("F1", 11)}, {"T1", variable("T1", 10)}, {"U1", variable("U1", 20)},
          {"k", variable("k", 3, 3)}},
         {{10, sensor("B", 2)}, {11, sensor("B", 1)}, {20, sensor("A", 1)}},
         {{"A", red}, {"B", blue}},
         {"0:1=U1", "1:1=F1", "1:2=T1", "10000:3=k"}},
        {"a sensor whose logger has no row is left out", {{"T1", variable("T1", 10)}},
         {{10, sensor("gone", 1)}}, {{"A", red}}, {}},
        {"the later name wins on the same keys",
         {{"T1", variable("T1", 10)}, {"T2", variable("T2", 11)}},
         {{10, sensor("A", 4)}, {11, sensor("A", 4)}}, {{"A", red}}, {"0:4=T2"}},
        {"no variables: an empty map", {}, {{10, sensor("A", 1)}}, {{"A", red}}, {}},
        {"the first row is group 0 whoever connected first", {{"T1", variable("T1", 10)}},
         {{10, sensor("second", 1)}}, {{"second", red}, {"third", blue}}, {"0:1=T1"}},
    };
    for (const Row &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(entries(buildSortedSensorMap(row.variables, row.sensors, row.rows, noSensor)), row.expected);
    }
}

TEST(SortedSensorMap, EntriesCarryTheRowColourAndBothRecords)
{
    std::map<std::string, varNameInfo> variables = {{"T1", variable("T1", 10)}, {"U1", variable("U1", 20)},
                                                    {"c", variable("c", 3, 3)}};
    RealSensorInfo t = sensor("A", 1);
    t.sensorID = 30;
    std::map<int, RealSensorInfo> sensors = {{10, t}, {20, sensor("B", 1)}};
    const sortedSensorMap map = buildSortedSensorMap(variables, sensors, {{"A", red}, {"B", QColor()}}, noSensor);
    EXPECT_EQ(map[0][1].color, red);
    EXPECT_EQ(map[0][1].sensorInfo, t);
    EXPECT_EQ(map[0][1].variableInfo, variables["T1"]);
    EXPECT_FALSE(map[1][1].color.isValid()) << "a row without colour";
    EXPECT_EQ(map[10000][3].color, noSensor);
    EXPECT_EQ(map[10000][3].sensorInfo, RealSensorInfo());
}
