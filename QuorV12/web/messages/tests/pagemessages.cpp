// What the web views send their pages and read from them: the system
// information of each owner, the reading rules for the page's members, the
// records and the fit reply built from page objects, the sample, sensor and
// logger messages, and the photogate page's configuration and list.
#include "web/messages/pagemessages.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Text that does not parse gives an empty object, so a slip in a test's JSON shows up as missing
// members and not as a parse error.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// A QJsonDocument holds only an array or an object; any other value comes out as "{}". QJsonObject
// keeps its keys sorted, so expected texts must list members in key order, whatever order they
// were inserted in.
std::string compact(const QJsonValue &value)
{
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return document.toJson(QJsonDocument::Compact).toStdString();
}

// The common starting point; tests change single fields of it. The zoom index counts from 0, so
// "1" selects the second factor, 0.9.
SystemInfoSource source()
{
    SystemInfoSource s;
    s.osText = "windows10";
    s.connectType = 2;
    s.zoomIndexText = "1";
    s.zoomFactorTexts[0] = "0.8";
    s.zoomFactorTexts[1] = "0.9";
    s.zoomFactorTexts[2] = "1.25";
    s.zoomFactorTexts[3] = "1.5";
    s.zoomFactorTexts[4] = "2";
    s.fontFamily = "Microsoft YaHei";
    s.language = "zh_CN";
    return s;
}

TEST(SystemInformation, ExperimentViewObject)
{
    const QJsonObject info = systemInformation(SystemInfoOwner::ExperimentView, source());
    // The last piece needs the x delimiter: the key "中文(简体)" contains a closing parenthesis
    // followed by a quote, which would end a plain raw string early.
    EXPECT_EQ(compact(info), R"({"connectType":2,"connectTypeList":[1,2,3],"fontSizeLevel":0.9,"fontStyle":1,)"
                             R"("lang":{"defaultLangID":"zh_CN","languages":{"English":"EN","中文":"ZH",)"
                             R"x("中文(简体)":"ZH_CN"}},"systemType":0,"systemVersion":"windows10"})x");
}

TEST(SystemInformation, FontLevelAndSystemType)
{
    struct Case {
        const char *what;
        const char *os;
        const char *zoomIndex;
        bool dropFactor2;
        // The experiment view gets the selected zoom factor itself, as a JSON number.
        QJsonValue viewLevel;
        // The photogate dialog gets the index plus one and not the factor: index 3 gives 4.
        QJsonValue dialogLevel;
        QJsonValue systemType; // undefined: the key is left out
    };
    // "big" and the empty index both fall back to index 2, hence the third factor, 1.25, and
    // dialog level 3. Index 7 has no factor, so the view gets 1.0 while the dialog still gets 8.
    // "WINDOWS11" has the same type as "windows10", so the system name is matched without regard
    // to case.
    const Case cases[] = {
        {"not an integer gives level 2", "windows10", "big", false, 1.25, 3, 0},
        {"a missing level gives level 2", "WINDOWS11", "", false, 1.25, 3, 0},
        {"level 7 gives 1.0", "osx14", "7", false, 1.0, 8, 1},
        {"a missing factor gives 0", "iOS17", "1", true, 0.0, 2, 2},
        {"stored 3 gives dialog level 4", "Android13", "3", false, 1.5, 4, 3},
        {"an unknown system has no type", "debian12", "0", false, 0.8, 1, QJsonValue(QJsonValue::Undefined)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SystemInfoSource s = source();
        s.osText = c.os;
        s.zoomIndexText = c.zoomIndex;
        // Clears the factor that index 1 selects. The view level drops to 0, but the dialog level
        // stays 2 because it depends on the index alone.
        if (c.dropFactor2)
            s.zoomFactorTexts[1].clear();
        const QJsonObject view = systemInformation(SystemInfoOwner::ExperimentView, s);
        const QJsonObject dialog = systemInformation(SystemInfoOwner::PhotogateDialog, s);
        EXPECT_EQ(view.value("fontSizeLevel"), c.viewLevel);
        EXPECT_EQ(dialog.value("fontSizeLevel"), c.dialogLevel);
        // value() gives Undefined for an absent key, so the same comparison covers the system that
        // has no type.
        EXPECT_EQ(view.value("systemType"), c.systemType);
        // The count proves that the key is really left out: seven members with "systemType", six
        // without it.
        EXPECT_EQ(view.size(), c.systemType.isUndefined() ? 6 : 7);
    }
}

TEST(SystemInformation, OwnerDifferences)
{
    SystemInfoSource s = source();
    // A family other than the one in source(), to show "fontStyle" change from 1 to 2.
    s.fontFamily = "Noto Sans CJK SC";
    const QJsonObject launcher = systemInformation(SystemInfoOwner::Launcher, s);
    const QJsonObject dialog = systemInformation(SystemInfoOwner::PhotogateDialog, s);
    EXPECT_EQ(launcher.value("lang").toObject().value("languages").toObject().value("Russia"), "RU");
    EXPECT_EQ(launcher.value("lang").toObject().value("languages").toObject().size(), 4);
    EXPECT_EQ(launcher.value("lang").toObject().value("defaultLangID"), "zh_CN");
    EXPECT_FALSE(launcher.contains("themID"));
    EXPECT_EQ(launcher.value("fontStyle"), 2);
    EXPECT_EQ(dialog.value("lang").toObject().value("defaultLangID"), "ZH_CN");
    EXPECT_EQ(dialog.value("lang").toObject().value("languages").toObject().size(), 3);
    // Compared as a JSON value, so an absent "themID" would fail here; toInt() would have turned
    // it into 0 and hidden the difference.
    EXPECT_EQ(dialog.value("themID"), 0);
}

TEST(PageMembers, NumbersAsJsonOrText)
{
    struct Case {
        QJsonValue value;
        qint64 integer;
        double number;
        std::string text;
    };
    // The text "4.5" is a number but not an integer, so pageInteger gives 0 and does not cut it to
    // 4. The boolean true counts as 0, not 1, and pageText never turns a number into text.
    const Case cases[] = {
        {3, 3, 3.0, ""},
        {"3", 3, 3.0, "3"},
        {"4.5", 0, 4.5, "4.5"},
        {4.5, 0, 4.5, ""},
        {"x", 0, 0.0, "x"},
        {true, 0, 0.0, ""},
        {QJsonValue(QJsonValue::Undefined), 0, 0.0, ""},
        {QJsonValue(QJsonValue::Null), 0, 0.0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(compact(QJsonArray{c.value}));
        EXPECT_EQ(pageInteger(c.value), c.integer);
        EXPECT_EQ(pageNumber(c.value), c.number);
        EXPECT_EQ(pageText(c.value), c.text);
    }
}

TEST(PageRecords, CalibrationAndDevices)
{
    const auto calibration = calibrationRecord(
        object(R"({"virtualChannel":"3","sensorID":30,"adValueList":[1,"2",2.5],"value":"1.5","calibrateValue":2})"));
    EXPECT_EQ(calibration.virtualChannel, 3);
    EXPECT_EQ(calibration.sensorID, 30);
    // Each element follows the pageInteger rule: "2" is parsed and 2.5 becomes 0. The bad element
    // keeps its place, so the list still has three entries.
    EXPECT_EQ(calibration.adValueList, (std::vector<int64_t>{1, 2, 0}));
    EXPECT_EQ(calibration.value, 1.5);
    EXPECT_EQ(calibration.calibrateValue, 2.0);

    const auto demarcate = demarcateRecord(
        object(R"({"virtualChannel":3,"offset":"7","lowADValueList":[],"highADValueList":[900,1],"lowValue":"0.5","highValue":9})"));
    // The page object has no member for kind or paramIndex; both are expected to be 0.
    EXPECT_EQ(demarcate.kind, 0);
    EXPECT_EQ(demarcate.paramIndex, 0);
    EXPECT_EQ(demarcate.virtualChannel, 3);
    EXPECT_EQ(demarcate.offset, 7);
    // Each AD list is reduced to one number: an empty list gives 0, and [900,1] gives its first
    // element, 900.
    EXPECT_EQ(demarcate.lowAD, 0);
    EXPECT_EQ(demarcate.highAD, 900);
    EXPECT_EQ(demarcate.lowValue, 0.5);
    EXPECT_EQ(demarcate.highValue, 9.0);

    const auto ion = ionsTypeRecord(object(R"({"deviceMac":"AA:BB","sensorID":"12"})"));
    EXPECT_EQ(ion.deviceMac, "AA:BB");
    EXPECT_EQ(ion.ionsType, 12);

    // Only the JSON value true gives state 1. False, the text "true" and a missing member all give
    // 2, while the channel may be a number or a text.
    struct PowerCase {
        const char *json;
        int state;
    };
    for (const PowerCase &c : {PowerCase{R"({"powerState":true,"channel":"2"})", 1},
                               PowerCase{R"({"powerState":false,"channel":2})", 2},
                               PowerCase{R"({"powerState":"true","channel":2})", 2},
                               PowerCase{R"({"channel":2})", 2}}) {
        SCOPED_TRACE(c.json);
        const auto power = channelPowerRecord(object(c.json));
        EXPECT_EQ(power.state, c.state);
        EXPECT_EQ(power.channel, 2);
    }
}

TEST(FitReply, CoefficientsAsFixedTexts)
{
    struct Case {
        const char *what;
        const char *request;
        const char *reply; // null: no reply
    };
    // The line is y = 2x + 1, so c0 is the slope, c1 the intercept and c2 stays 0. In the second
    // case the means are x = 1 and y = 2, so the slope is (1 + 0 + 3) / 2 = 2 and the intercept 2
    // - 2 * 1 = 0. The parabola is y = x² + 1, with c0 the square term and c2 the constant. The
    // inverse proportion is y = 4/x + 1: 5, 3 and 2 at x = 1, 2 and 4. A type sent as the number 1
    // gets no reply, since the type must be a text.
    const Case cases[] = {
        {"a line", R"({"fittingID":"f7","fittingType":"1","data":[{"x":0,"y":1},{"x":1,"y":3},{"x":2,"y":5}]})",
         R"({"fittingID":"f7","fittingParameters":{"c0":"2.000000","c1":"1.000000","c2":"0.000000"},"fittingType":"1"})"},
        {"points as texts, a repeated x keeps the later y, a missing y is 0",
         R"({"fittingID":"a","fittingType":"1","data":[{"x":"0","y":"9"},{"x":0,"y":1},{"x":"2","y":"5"},{"x":1}]})",
         // (0,1), (1,0), (2,5): k = 2, b = 0
         R"({"fittingID":"a","fittingParameters":{"c0":"2.000000","c1":"0.000000","c2":"0.000000"},"fittingType":"1"})"},
        {"a parabola", R"({"fittingID":"p","fittingType":"2","data":[{"x":0,"y":1},{"x":1,"y":2},{"x":2,"y":5},{"x":3,"y":10}]})",
         R"({"fittingID":"p","fittingParameters":{"c0":"1.000000","c1":"0.000000","c2":"1.000000"},"fittingType":"2"})"},
        {"an inverse proportion", R"({"fittingID":"i","fittingType":"3","data":[{"x":1,"y":5},{"x":2,"y":3},{"x":4,"y":2}]})",
         R"({"fittingID":"i","fittingParameters":{"c0":"4.000000","c1":"1.000000","c2":"0.000000"},"fittingType":"3"})"},
        {"a numeric type", R"({"fittingID":"n","fittingType":1,"data":[{"x":0,"y":1},{"x":1,"y":3}]})", nullptr},
        {"an unknown type", R"({"fittingID":"n","fittingType":"4","data":[]})", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QJsonObject reply;
        const bool replied = fitReply(object(c.request), &reply);
        // A fatal check: a mismatch ends the whole test, so the remaining cases do not run.
        ASSERT_EQ(replied, c.reply != nullptr);
        // A null expected text must not reach the comparison, which would read it as a C string.
        if (c.reply) {
            EXPECT_EQ(compact(reply), c.reply);
        }
    }
}

// Builds a sample whose value and event time can differ, so a test can tell which of the two was
// sent. The running number 5000000000 is above the 32-bit range, so narrowing it anywhere on the
// way would change the expected text.
dataLoggerDataInfo sample(int virtualChannel, uint32_t sensorId, double value, double eventTime = 0.0,
                          uint8_t single = 0)
{
    dataLoggerDataInfo s;
    s.triggered = single;
    s.vName = "v";
    s.channel = 1;
    s.virtualChannel = virtualChannel;
    s.sensorID = sensorId;
    s.value = value;
    s.GDMTime = eventTime;
    s.decimal = 2;
    s.valid = true;
    s.valueList = {10, -3};
    s.pointIndex = 5000000000LL;
    return s;
}

TEST(SampleMessages, LiveAndSingle)
{
    // The map keys 2 and 1 differ from the samples' virtual channel 3, and the message groups by
    // the latter. Key 1 is visited first, so the values come out as 0.5, 1.5 and 0.25. The last is
    // the photogate sample: its event time 0.25 replaces its value 7.0.
    const SampleBatch batch{{2, {sample(3, 30, 1.5), sample(3, 97, 7.0, 0.25, 1)}}, {1, {sample(3, 30, 0.5)}}};
    EXPECT_EQ(compact(liveSampleMessage(batch)),
              R"({"3":[)"
              R"({"isSingleCollect":"0","labDataInfo":{"adValueList":[10,-3],"bUpside":"1","channel":"1","id":"30",)"
              R"("index":"5000000000","similarSensorIdx":"2","vName":"v","value":0.5,"virtualChannel":"3"}},)"
              R"({"isSingleCollect":"0","labDataInfo":{"adValueList":[10,-3],"bUpside":"1","channel":"1","id":"30",)"
              R"("index":"5000000000","similarSensorIdx":"2","vName":"v","value":1.5,"virtualChannel":"3"}},)"
              R"({"isSingleCollect":"1","labDataInfo":{"adValueList":[10,-3],"bUpside":"1","channel":"1","id":"97",)"
              R"("index":"5000000000","similarSensorIdx":"2","vName":"v","value":0.25,"virtualChannel":"3"}}]})");

    // Stored samples: the photogate keeps its value; one channel, both in key order.
    const QJsonObject single = singleSampleMessage({{4, sample(3, 150, 7.0, 0.25)}, {1, sample(3, 30, 2.0)}});
    const QJsonArray items = single.value("3").toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toObject().value("labDataInfo").toObject().value("value"), 2.0);
    EXPECT_EQ(items[1].toObject().value("labDataInfo").toObject().value("value"), 7.0);
    // The sample was built with its triggered flag at 0, so the "1" comes from the message kind
    // and not from the sample.
    EXPECT_EQ(items[1].toObject().value("isSingleCollect"), "1");
    // No samples give an object without any channel key.
    EXPECT_EQ(compact(singleSampleMessage({})), "{}");
}

TEST(SensorAndLoggerMessages, Fields)
{
    RealSensorInfo sensor;
    sensor.deviceMac = "AA:01";
    sensor.channel = 2;
    sensor.virtualChannel = 7;
    sensor.sensorID = 30;
    sensor.unit = "℃";
    sensor.name = "温度";
    sensor.varName = "T1";
    sensorParam p;
    p.minValue = -20.5;
    p.maxValue = 120;
    p.highAD = 4000;
    p.lowAD = 10;
    p.highValue = 100;
    p.lowValue = 0;
    p.offset = 3;
    p.multiple = 10;
    p.decimal = 1;
    sensor.sensorParamList = {p};
    // The outer key "12" is the map's key, not the virtual channel 7. Channel and id numbers
    // become texts, while the members of "paramList" stay JSON numbers.
    EXPECT_EQ(compact(sensorMessage({{12, sensor}})),
              R"({"12":{"channel":"2","deviceID":"AA:01","id":"30","name":"温度","paramList":[{"decimal":1,"highAD":4000,)"
              R"("highValue":100,"lowAD":10,"lowValue":0,"maxValue":120,"minValue":-20.5,"multiple":10,"offset":3}],)"
              R"("unit":"℃","vName":"T1","virtualChannel":"7"}})");
    // The connection state 2 is sent as a text here, whereas the summary's "state" is a JSON
    // boolean.
    EXPECT_EQ(compact(deviceMessage("AA:01", "温度AB12", 2)), R"({"deviceID":"AA:01","deviceName":"温度AB12","state":"2"})");
    EXPECT_EQ(compact(connectionSummary(false)), R"({"state":false})");
}

TEST(PhotogatePage, ConfigurationFromThePage)
{
    const setGDM initial = initialPhotogateConfig();
    EXPECT_FALSE(initial.isAtoB);
    EXPECT_TRUE(initial.isAllPhotoGate);
    EXPECT_EQ(initial.ASocket, -1);
    EXPECT_EQ(initial.BSocket, -1);
    EXPECT_TRUE(initial.configInfos.empty());

    // Reading is stricter here than with pageInteger and pageNumber: the texts "true", "4" and
    // "0.02" count as false, 0 and 0.0. Names are case-sensitive and differ by level: a label uses
    // "unitname" and a parameter "UnitName", so the other spelling is ignored in each.
    const setGDM config = photogateConfigFromPage(object(R"({
        "isAtoB": true, "isSyncAllTime": "true", "syncVar": "TGDMCalc_A_Time", "isSyncSomePhotoGate": true,
        "ASocket": 3, "BSocket": "4",
        "configInfos": [
            {"className": "TGDMCalc_A_Time", "caption": "t", "unitname": "s", "varname": "t", "socket": 1.5,
             "paramcount": 5, "UnitName": "ignored",
             "paramList": [{"id": 2, "caption": "d", "UnitName": "m", "Description": "width", "ParamType": 1,
                            "value": "0.02"}, {"id": 3, "value": 0.5, "unitname": "ignored"}, 7]},
            {"className": "TGDMCalc_A_Velocity", "socket": 3}, "x"
        ]})"));
    EXPECT_TRUE(config.isAtoB);
    // The page object has no such member; the result is true, as in the starting record.
    EXPECT_TRUE(config.isAllPhotoGate);
    EXPECT_FALSE(config.isSyncAllTime);
    EXPECT_EQ(config.syncVar, "TGDMCalc_A_Time");
    EXPECT_TRUE(config.isSyncSomePhotoGate);
    EXPECT_EQ(config.ASocket, 3);
    EXPECT_EQ(config.BSocket, 0);
    // The text "x" is not an object but still takes a place in the list, so the later checks can
    // rely on positions.
    ASSERT_EQ(config.configInfos.size(), 3u);
    const GDMLabelInfo &first = config.configInfos[0];
    EXPECT_EQ(first.className, "TGDMCalc_A_Time");
    EXPECT_EQ(first.unitname, "s");
    // The page sent 1.5, which is not a whole number and so gives 0, not 1.
    EXPECT_EQ(first.socket, 0);
    // Taken from the page as sent and not counted: the list below has three entries.
    EXPECT_EQ(first.paramcount, 5);
    EXPECT_TRUE(first.baseVarName.empty());
    ASSERT_EQ(first.paramList.size(), 3u);
    EXPECT_EQ(first.paramList[0].UnitName, "m");
    EXPECT_EQ(first.paramList[0].Description, "width");
    EXPECT_EQ(first.paramList[0].ParamType, 1);
    EXPECT_EQ(first.paramList[0].value, 0.0); // a text is not a number here
    EXPECT_TRUE(first.paramList[0].paramKey.empty());
    EXPECT_EQ(first.paramList[1].value, 0.5);
    EXPECT_TRUE(first.paramList[1].UnitName.empty());
    // The bare number 7 in the page's list becomes a default record, just as "x" does among the
    // labels.
    EXPECT_EQ(first.paramList[2], GDMParamInfo());
    EXPECT_EQ(config.configInfos[1].socket, 3);
    EXPECT_TRUE(config.configInfos[1].paramList.empty());
    EXPECT_EQ(config.configInfos[2], GDMLabelInfo());

    // Absent sockets read as 0 and do not keep the -1 of the starting record.
    const setGDM bare = photogateConfigFromPage(object("{}"));
    EXPECT_EQ(bare.ASocket, 0);
    EXPECT_EQ(bare.BSocket, 0);
    EXPECT_FALSE(bare.isAtoB);
}

TEST(PhotogatePage, ConnectedPhotogates)
{
    const auto gate = [](const char *mac, int channel, int virtualChannel, uint32_t id) {
        RealSensorInfo s;
        s.deviceMac = mac;
        s.channel = channel;
        s.virtualChannel = virtualChannel;
        s.sensorID = id;
        return s;
    };
    DataLoggerInfo named;
    named.deviceMac = "AA";
    named.deviceName = "L1";
    // Keeps its name empty, so the photogate of logger "BB" must not be listed.
    DataLoggerInfo unnamed;
    unnamed.deviceMac = "BB";
    // Has the same deviceMac as the first logger but another name; the expected "L1" shows that
    // the earlier entry in the list wins.
    DataLoggerInfo sameIdLater = named;
    sameIdLater.deviceName = "L2";
    // Keys 1 and 5 remain, in key order although 5 is written first. Key 2 has sensor id 30, which
    // is no photogate, key 3 belongs to the unnamed logger, and key 4 names "CC", which no logger
    // in the list has.
    const std::map<int, RealSensorInfo> sensors{
        {5, gate("AA", 2, 11, 150)}, {1, gate("AA", 1, 10, 97)}, {2, gate("AA", 3, 12, 30)},
        {3, gate("BB", 1, 13, 97)},  {4, gate("CC", 1, 14, 97)},
    };
    EXPECT_EQ(compact(photogateList(sensors, {named, unnamed, sameIdLater}, QStringLiteral("%1:通道%2"))),
              R"([{"name":"L1:通道1","socket":10},{"name":"L1:通道2","socket":11}])");
    EXPECT_EQ(compact(photogateList({}, {named}, "%1 ch %2")), "[]");
    // The indented writer puts the brackets of an empty array on separate lines and ends with a
    // line feed, unlike the "[]" of the compact form above.
    EXPECT_EQ(indentedJson(QJsonArray()), "[\n]\n");
}

} // namespace
