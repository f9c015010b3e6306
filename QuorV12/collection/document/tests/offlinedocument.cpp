// The headings of the document made from an experiment read off a logger or
// replayed from a record file: each channel is named as the live table names
// it, with "(unit)" only when it has a unit.
#include "collection/document/offlineexperimentdocument.h"

#include <gtest/gtest.h>

namespace {

RealSensorInfo sensor(const char *var, const char *name, const char *unit)
{
    RealSensorInfo s;
    s.deviceMac = "usb-1";
    s.channel = 1;
    s.sensorID = 30;
    s.varName = var;
    s.name = name;
    s.unit = unit;
    return s;
}

variableNameInfo variable(const char *var, const char *name, const char *unit, int type)
{
    variableNameInfo v;
    v.varName = var;
    v.name = name;
    v.unit = unit;
    v.type = type;
    return v;
}

struct HeadingCase
{
    const char *what;
    const char *var; // the channel's variable
    std::vector<RealSensorInfo> sensors;
    std::vector<variableNameInfo> variables;
    const char *name;    // the curve's name, and the replay's heading
    const char *heading; // the export's heading and y title
};

// A record of one channel with three samples of `var`.
offlineExpData recordOf(const HeadingCase &c)
{
    offlineExpData record;
    record.dataLoggerInfo.deviceMac = "usb-1";
    record.interval = 100;
    record.sensorList = c.sensors;
    record.varList = c.variables;
    for (int i = 0; i < 3; ++i) {
        dataLoggerDataInfo sample;
        sample.vName = c.var;
        sample.pointIndex = i;
        sample.value = 1.5 * i;
        sample.channel = 1;
        record.data[1].push_back(sample);
    }
    return record;
}

} // namespace

TEST(OfflineDocumentHeadings, NameEachChannelAsTheLiveTableDoes)
{
    const HeadingCase cases[] = {
        {"a sensor with its unit", "T1", {sensor("T1", "温度", "℃")}, {variable("T1", "温度", "℃", 1)}, "温度",
         "温度(℃)"},
        {"a sensor without a unit", "N1", {sensor("N1", "计数", "")}, {}, "计数", "计数"},
        {"a sensor named only by its variable", "F1", {sensor("F1", "", "N")}, {variable("F1", "拉力", "N", 1)}, "拉力",
         "拉力(N)"},
        {"a custom variable", "V1", {sensor("T1", "温度", "℃")}, {variable("V1", "速度", "m/s", 4)}, "速度",
         "速度(m/s)"},
        {"a custom variable without a unit", "R1", {}, {variable("R1", "比值", "", 4)}, "比值", "比值"},
        {"a channel nothing names", "X7", {sensor("T1", "温度", "℃")}, {}, "X7", "X7"},
    };
    for (const HeadingCase &c : cases) {
        SCOPED_TRACE(c.what);
        const offlineExpData record = recordOf(c);
        const auto noColour = [] { return QColor(Qt::black); };

        const std::optional<ExperimentDocument> exported =
            offlineExperimentDocument(record, {}, {}, noColour, OfflineDocumentKind::Export);
        ASSERT_TRUE(exported && exported->table);
        const DocumentTable &table = *exported->table;
        ASSERT_EQ(table.columns.size(), 2);
        EXPECT_EQ(table.columns[1].var, QString::fromUtf8(c.var));
        EXPECT_EQ(table.columns[1].name, QString::fromUtf8(c.heading));
        EXPECT_EQ(table.plot.yAxisTitle, QString::fromUtf8(c.heading));
        ASSERT_EQ(table.lines.size(), 1);
        EXPECT_EQ(table.lines[0].yAxisName, QString::fromUtf8(c.name));
        EXPECT_EQ(table.lines[0].lineName, QStringLiteral("时间-") + QString::fromUtf8(c.name));

        const std::optional<ExperimentDocument> replayed =
            offlineExperimentDocument(record, {}, {}, noColour, OfflineDocumentKind::Replay);
        ASSERT_TRUE(replayed && replayed->table);
        ASSERT_EQ(replayed->table->columns.size(), 2);
        EXPECT_EQ(replayed->table->columns[1].name, QString::fromUtf8(c.name));
    }
}

// A temperature carried by a channel's samples keeps its own column and adds
// its quantity to the y title after the channel's.
TEST(OfflineDocumentHeadings, ACarriedTemperatureFollowsItsChannel)
{
    HeadingCase c{"", "P3", {sensor("P3", "压强", "")}, {}, "", ""};
    offlineExpData record = recordOf(c);
    for (dataLoggerDataInfo &sample : record.data[1])
        sample.extraValues["temperature"] = "24.5";
    const std::optional<ExperimentDocument> document =
        offlineExperimentDocument(record, {}, {}, [] { return QColor(Qt::black); });
    ASSERT_TRUE(document && document->table);
    EXPECT_EQ(document->table->plot.yAxisTitle, QStringLiteral("压强,温度(℃)"));
    ASSERT_EQ(document->table->columns.size(), 3);
    EXPECT_EQ(document->table->columns[1].name, QStringLiteral("压强"));
    EXPECT_EQ(document->table->columns[2].name, QStringLiteral("温度"));
}
