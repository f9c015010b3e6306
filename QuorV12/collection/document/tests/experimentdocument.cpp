// The experiment document's shared parts: the sensor and variable arrays and
// the writing of a document file.
#include "collection/document/experimentdocument.h"
#include "shell/base/storagefolders.h"

#include "testing/isolatedfolders.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonObject readBack(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

TEST(ExperimentDocument, WritesIndentedJsonAndNeverReplacesADocument)
{
    IsolatedFolders folders;
    const QString folder = storedDataFolder() + QStringLiteral("/OffLineExp/");
    ASSERT_TRUE(folder.startsWith(folders.root()));
    const QJsonObject first{{QStringLiteral("name"), QStringLiteral("一")}};
    const QJsonObject second{{QStringLiteral("name"), QStringLiteral("二")}};

    const QString a = writeExperimentDocument(folder, QStringLiteral("exp 10:20:30.123"), first);
    const QString b = writeExperimentDocument(folder, QStringLiteral("exp 10:20:30.123"), second);
    EXPECT_EQ(a, folder + QStringLiteral("exp 10-20-30.123.sorv"));
    EXPECT_EQ(b, folder + QStringLiteral("exp 10-20-30.123_1.sorv"));
    EXPECT_EQ(readBack(a), first);
    EXPECT_EQ(readBack(b), second);
    EXPECT_TRUE(IsolatedFolders::readFile(a).contains("\n    \"name\"")) << "indented";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2) << "no temporary file is left";
}

TEST(ExperimentDocument, AFailedWriteIsToldAndLeavesNoFile)
{
    IsolatedFolders folders;
    // A file where the folder should be: the folder cannot be made.
    const QString blocked = folders.root() + QStringLiteral("/blocked");
    IsolatedFolders::writeFile(blocked, "x");
    QString error;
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
    EXPECT_EQ(sensorJson(sensor), expectedSensor);
    EXPECT_EQ(variableJson(variable), expectedVariable);

    // The facade's maps are walked in key order.
    RealSensorInfo other = sensor;
    other.varName = "T0";
    const QJsonArray sensors = sensorListJson(std::map<int, RealSensorInfo>{{5, sensor}, {1, other}});
    ASSERT_EQ(sensors.size(), 2);
    EXPECT_EQ(sensors[0].toObject()[QStringLiteral("varName")], QStringLiteral("T0"));
    variableNameInfo earlier = variable;
    earlier.varName = "A1";
    const QJsonArray variables = varListJson(std::map<std::string, variableNameInfo>{{"V1", variable}, {"A1", earlier}});
    ASSERT_EQ(variables.size(), 2);
    EXPECT_EQ(variables[0].toObject()[QStringLiteral("varName")], QStringLiteral("A1"));
    EXPECT_EQ(sensorListJson(std::vector<RealSensorInfo>{}), QJsonArray());
}
