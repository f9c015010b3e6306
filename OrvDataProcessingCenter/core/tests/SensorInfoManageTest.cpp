/*
 * Feeds the sensor manager with reports like those of a codec and checks both the records it keeps
 * and the maps it posts to the host. A report passes through the sensor table for name, unit and
 * decimals, gets a key (the virtual channel) and a variable name, and is then posted as the whole
 * sensor map followed by the whole variable table. The posts reach the recording host during the
 * call, so the tests read them without waiting. The managers are process-wide, and the tests count
 * on starting without sensors or variable numbers from an earlier one.
 */
#include "SensorDataBaseFixture.h"

#include "dataLoggerChannelStateManage.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerVarNameManage.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

dataLoggerSensorInfoManage* sensors()
{
    return dataLoggerSensorInfoManage::getInstance();
}

// Returns the newest posted map, which holds the complete state and not a change. An empty result
// can mean an empty map or no post at all, so a test that expects emptiness also has to look at
// the number of posts.
std::map<int32_t, RealSensorInfo> lastPostedSensors()
{
    const auto posts = RecordingHost::instance().payloads<CALLBACKTYPE_updateDataLoggerSensorInfo>();
    return posts.empty() ? std::map<int32_t, RealSensorInfo>{} : posts.back();
}

std::map<std::string, variableNameInfo> lastPostedVariables()
{
    const auto posts = RecordingHost::instance().payloads<CALLBACKTYPE_updateDataLoggerVarNameInfo>();
    return posts.empty() ? std::map<std::string, variableNameInfo>{} : posts.back();
}

class SensorInfoManageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        center = startCenterWithTable();
        // Cleared after the table is loaded, so that the counts in the tests cover only what their
        // own calls post.
        RecordingHost::instance().clear();
    }

    OrvDataProcessingCenter* center = nullptr;
};

} // namespace

// The key is the logger's channel if no other sensor holds it, otherwise the smallest free number
// from 0. dev-A channel 3 gets 3; dev-B channel 3 finds it taken and gets 0; dev-B channel 1 gets
// 1. Code that needs the channel on the logger must read the channel field, not the key.
TEST_F(SensorInfoManageTest, VirtualChannelIsTheChannelWhenFreeElseTheSmallestFreeKey)
{
    sensors()->updateSensorInfo(reportedSensor("dev-A", 3, 1));
    sensors()->updateSensorInfo(reportedSensor("dev-B", 3, 64));
    sensors()->updateSensorInfo(reportedSensor("dev-B", 1, 64));

    const auto posted = lastPostedSensors();
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted.at(3).deviceMac, "dev-A");
    EXPECT_EQ(posted.at(0).deviceMac, "dev-B");
    EXPECT_EQ(posted.at(0).channel, 3);
    EXPECT_EQ(posted.at(0).virtualChannel, 0u);
    EXPECT_EQ(posted.at(1).channel, 1);
    // The number in a name counts the sensors with the same variable text in order of arrival and
    // has nothing to do with the channel: the pressure sensor is P1, the two temperature sensors
    // T1 and T2.
    EXPECT_EQ(posted.at(3).varName, "P1");
    EXPECT_EQ(posted.at(0).varName, "T1");
    EXPECT_EQ(posted.at(1).varName, "T2");

    // Each report posts the sensor map, then the variable table.
    const auto codes = RecordingHost::instance().codes();
    ASSERT_EQ(codes.size(), 6u);
    EXPECT_EQ(codes[4], CALLBACKTYPE_updateDataLoggerSensorInfo);
    EXPECT_EQ(codes[5], CALLBACKTYPE_updateDataLoggerVarNameInfo);
    EXPECT_EQ(lastPostedVariables().at("T1").virtualChannel, 0);
}

TEST_F(SensorInfoManageTest, ReportLifecycleOfOneChannel)
{
    RealSensorInfo first = reportedSensor("dev-A", 2, 1, 1);
    sensors()->updateSensorInfo(first);
    const RealSensorInfo added = sensors()->findSensorInfo(2);
    EXPECT_EQ(added.name, "Pressure");
    EXPECT_EQ(added.unit, "kPa");
    EXPECT_EQ((std::vector<std::string>{"kPa", "mmHg"}), added.unitList);
    ASSERT_EQ(added.sensorParamList.size(), 1u);
    // The reported limits are scaled integers. One decimal gives the divisor 10, so 1000 becomes
    // 100.0 and the lower limit -1000 becomes -100.0.
    EXPECT_EQ(added.sensorParamList[0].multiple, 10);
    EXPECT_DOUBLE_EQ(added.sensorParamList[0].maxValue, 100.0);
    EXPECT_DOUBLE_EQ(added.sensorParamList[0].highReal, 100.0);
    EXPECT_DOUBLE_EQ(added.sensorParamList[0].lowReal, -100.0);

    // The same sensor again keeps its channel and variable, refreshes the items.
    sensors()->updateSensorInfo(reportedSensor("dev-A", 2, 1, 2));
    const RealSensorInfo refreshed = sensors()->findSensorInfo(2);
    EXPECT_EQ(refreshed.varName, "P1");
    // The second report has two decimals, so the divisor is 100 and the same raw limit 1000 now
    // reads 10.0. The limits are worked out from the new report, not from the values already
    // converted.
    EXPECT_EQ(refreshed.sensorParamList[0].multiple, 100);
    EXPECT_DOUBLE_EQ(refreshed.sensorParamList[0].maxValue, 10.0);
    EXPECT_EQ(dataLoggerVarNameManage::getInstance()->getVarNameInfo("P1").decimalNum, 2);

    // Another sensor on the channel replaces it.
    sensors()->updateSensorInfo(reportedSensor("dev-A", 2, 64));
    EXPECT_EQ(sensors()->findSensorInfo(2).varName, "T1");
    // The replaced sensor's variable leaves with it. Asking for a name that is not there gives a
    // record with an empty varName instead of an error.
    EXPECT_EQ(dataLoggerVarNameManage::getInstance()->getVarNameInfo("P1").varName, "");

    // Id 0 empties the channel and posts the map without it.
    const size_t before = RecordingHost::instance().count(CALLBACKTYPE_updateDataLoggerSensorInfo);
    RealSensorInfo empty = reportedSensor("dev-A", 2, 0);
    sensors()->updateSensorInfo(empty);
    // The count is needed because an empty map from lastPostedSensors alone would not show that a
    // post was made.
    EXPECT_EQ(RecordingHost::instance().count(CALLBACKTYPE_updateDataLoggerSensorInfo), before + 1);
    EXPECT_TRUE(lastPostedSensors().empty());
    EXPECT_FALSE(lastPostedVariables().count("T1"));

    // An id the table does not know changes nothing and posts nothing.
    const size_t total = RecordingHost::instance().total();
    sensors()->updateSensorInfo(reportedSensor("dev-A", 2, 4242));
    EXPECT_EQ(RecordingHost::instance().total(), total);
    // The channel was emptied above and stays so: the unknown id is not stored, and the lookup
    // returns a blank record with sensor id 0.
    EXPECT_EQ(sensors()->findSensorInfo(2).sensorID, 0u);
}

TEST_F(SensorInfoManageTest, DecimalsAboveTenTakeTheTableDecimals)
{
    // Twelve decimals are not used as a scale; the sensor's row in the table, which has 1 for id
    // 64, supplies the number for the item and for the variable.
    sensors()->updateSensorInfo(reportedSensor("dev-A", 1, 64, 12));
    const RealSensorInfo s = sensors()->findSensorInfo(1);
    EXPECT_EQ(s.sensorParamList[0].decimal, 1);
    EXPECT_EQ(dataLoggerVarNameManage::getInstance()->getVarNameInfo(s.varName).decimalNum, 1);
}

// Keys before the removal: dev-A holds 3 and 0, so dev-B's channels 3 and 0 had to move to 1 and
// 2. Once dev-A is gone and renumbering is asked for, both find their own channel free and become
// 3 and 0.
TEST_F(SensorInfoManageTest, RemovingADeviceRenumbersTheRemainingSensors)
{
    sensors()->updateSensorInfo(reportedSensor("dev-A", 3, 1));
    sensors()->updateSensorInfo(reportedSensor("dev-A", 0, 1));
    sensors()->updateSensorInfo(reportedSensor("dev-B", 3, 64)); // takes 1
    sensors()->updateSensorInfo(reportedSensor("dev-B", 0, 64)); // takes 2
    ASSERT_EQ(sensors()->findChannelSensorInfo("dev-B", 3).virtualChannel, 1u);

    sensors()->removeDeviceSensorInfo("dev-A", true);
    const auto posted = lastPostedSensors();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted.at(3).deviceMac, "dev-B");
    EXPECT_EQ(posted.at(3).virtualChannel, 3u);
    EXPECT_EQ(posted.at(0).channel, 0);
    // The variable table has to follow the new keys, or a variable would point to the channel of
    // another sensor.
    EXPECT_EQ(lastPostedVariables().at(posted.at(3).varName).virtualChannel, 3);
    EXPECT_FALSE(lastPostedVariables().count("P1"));

    // Without renumbering the keys stay.
    sensors()->updateSensorInfo(reportedSensor("dev-C", 3, 1)); // takes 1
    sensors()->removeDeviceSensorInfo("dev-B", false);
    // dev-C channel 3 had to take key 1 while dev-B held 3 and 0. It stays at 1 after dev-B
    // leaves, although its own channel is free again, because this removal does not renumber.
    EXPECT_EQ((std::vector<int32_t>{1}), [] {
        std::vector<int32_t> keys;
        for (const auto& [key, s] : lastPostedSensors())
            keys.push_back(key);
        return keys;
    }());
}

TEST_F(SensorInfoManageTest, ALoggerThatComesBackTakesItsSensorsNamesAgain)
{
    // Looks a sensor up by logger and channel, since its key may change when loggers come and go.
    // An empty text means that the sensor is not in the last posted map.
    const auto nameOn = [](const std::string& logger, int32_t channel) {
        for (const auto& [key, sensor] : lastPostedSensors())
            if (sensor.deviceMac == logger && sensor.channel == channel)
                return sensor.varName;
        return std::string();
    };
    sensors()->updateSensorInfo(reportedSensor("dev-A", 1, 64));
    sensors()->updateSensorInfo(reportedSensor("dev-A", 2, 1));
    sensors()->updateSensorInfo(reportedSensor("dev-B", 1, 64));
    ASSERT_EQ(nameOn("dev-A", 1), "T1");
    ASSERT_EQ(nameOn("dev-A", 2), "P1");
    ASSERT_EQ(nameOn("dev-B", 1), "T2");

    // Lost (the last logger too: the keys are renumbered) and back: the same
    // names, with their numbers, for the same sensors on the same channels.
    sensors()->removeDeviceSensorInfo("dev-A", false);
    sensors()->removeDeviceSensorInfo("dev-B", true);
    EXPECT_FALSE(lastPostedVariables().count("T1"));
    // The sensors return in another order than they first came. Numbered afresh, dev-B would now
    // get T1; it gets T2 back because its name is remembered.
    sensors()->updateSensorInfo(reportedSensor("dev-B", 1, 64));
    sensors()->updateSensorInfo(reportedSensor("dev-A", 2, 1));
    sensors()->updateSensorInfo(reportedSensor("dev-A", 1, 64));
    EXPECT_EQ(nameOn("dev-A", 1), "T1");
    EXPECT_EQ(nameOn("dev-A", 2), "P1");
    EXPECT_EQ(nameOn("dev-B", 1), "T2");
    EXPECT_EQ(lastPostedVariables().at("T1").varCount, 1);
    EXPECT_EQ(lastPostedVariables().at("T2").varCount, 2);

    // Another sensor, or the sensor on another channel, is a new variable;
    // a sensor unplugged from its channel gets a new number, as before.
    sensors()->updateSensorInfo(reportedSensor("dev-C", 1, 64));
    // T1 and T2 stay reserved for the sensors that had them, so a newcomer continues with 3.
    EXPECT_EQ(nameOn("dev-C", 1), "T3");
    sensors()->removeDeviceSensorInfo("dev-A", false);
    sensors()->updateSensorInfo(reportedSensor("dev-A", 3, 64));
    // dev-A's temperature sensor was T1 on channel 1. On channel 3 it counts as a different one
    // and gets the next number, 4.
    EXPECT_EQ(nameOn("dev-A", 3), "T4");
    // Id 0 is an unplugged sensor, not a lost logger, and this drops the remembered name: the same
    // sensor on the same channel comes back as T5, not T3.
    sensors()->updateSensorInfo(reportedSensor("dev-C", 1, 0));
    sensors()->updateSensorInfo(reportedSensor("dev-C", 1, 64));
    EXPECT_EQ(nameOn("dev-C", 1), "T5");
}

// Sensor 203 brings a second variable for its temperature. The companion has no sensor record or
// channel of its own (virtual channel -1), is tied to the main variable TC1 through the related
// list, and has to disappear together with the sensor.
TEST_F(SensorInfoManageTest, CompanionTemperatureVariableFollowsItsSensor)
{
    sensors()->updateSensorInfo(reportedSensor("dev-A", 3, 203));
    const auto variables = lastPostedVariables();
    ASSERT_TRUE(variables.count("Temp3"));
    const variableNameInfo& companion = variables.at("Temp3");
    EXPECT_EQ(companion.type, 7);
    EXPECT_EQ(companion.name, "Temperature");
    EXPECT_EQ(companion.unit, "°C");
    EXPECT_EQ(companion.decimalNum, 1);
    EXPECT_EQ((std::vector<std::string>{"TC1"}), companion.relatedVariableList);
    EXPECT_EQ(companion.virtualChannel, -1);

    sensors()->updateSensorInfo(reportedSensor("dev-A", 3, 0));
    EXPECT_FALSE(lastPostedVariables().count("Temp3"));
}

TEST_F(SensorInfoManageTest, NamesByLanguageAndSensorType)
{
    struct Case {
        std::string language;
        uint32_t sensorType;
        uint32_t model;
        int32_t channel;
        uint32_t sensorID;
        std::string name;
    };
    // Type 0 sensors take their name from the loaded table, with English for a language it does
    // not have, such as "de". Type 4 sensors look in the second name table first, and on model 60
    // the name also gets an axis letter, here Y for channel 9.
    const Case cases[] = {
        {"zh", 0, 67, 1, 64, "Temperature-zh"},
        {"bg", 0, 67, 1, 64, "Temperature-bg"},
        {"de", 0, 67, 1, 64, "Temperature"},
        {"ru", 4, 67, 1, 1, "Давление"},      // second name table
        {"uk", 4, 67, 1, 1, "pressure"},      // no Ukrainian name there: its English one
        {"en", 4, 60, 9, 1, "pressureY"},     // axis letter of the model-60 channels
        {"en", 4, 60, 9, 64, "TemperatureY"}, // also without a second-table row
        {"en", 0, 60, 9, 64, "Temperature"},  // only for sensor type 4
    };
    for (const Case& c : cases) {
        std::string language = c.language;
        center->dataLoggerCommonInterface(INTERFACETYPE_setSystemLanguage, &language);
        // The logger's name is made from the case, so that cases do not meet on one channel. The
        // two cases with "en", type 4 and model 60 share a logger, and there the second sensor
        // replaces the first.
        RealSensorInfo s = reportedSensor("dev-" + c.language + std::to_string(c.sensorType) + std::to_string(c.model),
                                          c.channel, c.sensorID);
        s.sensorType = c.sensorType;
        s.deviceID = c.model;
        sensors()->updateSensorInfo(s);
        // Looked up by logger and channel because many cases use channel 1 and only one sensor can
        // have 1 as its key.
        EXPECT_EQ(sensors()->findChannelSensorInfo(s.deviceMac, c.channel).name, c.name) << c.language;
    }
}

TEST_F(SensorInfoManageTest, UnitSwitchThroughTheExportedInterface)
{
    sensors()->updateSensorInfo(reportedSensor("dev-A", 1, 13));
    RecordingHost::instance().clear();

    // The request names the sensor by its virtual channel. mmHg is no unit of sensor 13, so
    // nothing is changed and nothing is posted.
    unitSwitchRequest unknown{1, "mmHg"};
    center->dataLoggerCommonInterface(INTERFACETYPE_switchUnit, &unknown);
    EXPECT_EQ(RecordingHost::instance().total(), 0u);
    EXPECT_EQ(sensors()->findSensorInfo(1).unit, "ppm");

    unitSwitchRequest request{1, "mg/m³"};
    center->dataLoggerCommonInterface(INTERFACETYPE_switchUnit, &request);
    const RealSensorInfo switched = lastPostedSensors().at(1);
    EXPECT_EQ(switched.unit, "mg/m³");
    EXPECT_EQ(switched.sensorParamList[0].decimal, 7);
    // The raw limit 1000 with one decimal was 100.0 ppm; the switch multiplies it by the factor
    // between the units, giving about 285.71 mg/m³. The decimals come from the unit table, 7 for
    // this unit.
    EXPECT_NEAR(switched.sensorParamList[0].highReal, 100.0 * 2.857142857142857, 1e-9);
    const variableNameInfo variable = lastPostedVariables().at(switched.varName);
    EXPECT_EQ(variable.unit, "mg/m³");
    EXPECT_EQ(variable.decimalNum, 7);

    // A later report of the same sensor keeps the decimals of the chosen unit.
    sensors()->updateSensorInfo(reportedSensor("dev-A", 1, 13, 3));
    // The logger still reports 3 decimals for its own unit. Taking them over would undo part of
    // the user's switch.
    EXPECT_EQ(sensors()->findSensorInfo(1).sensorParamList[0].decimal, 7);
}

TEST_F(SensorInfoManageTest, SmoothingFlags)
{
    sensors()->updateSensorInfo(reportedSensor("dev-A", 1, 97));
    sensors()->updateSensorInfo(reportedSensor("dev-A", 2, 64));
    EXPECT_FALSE(sensors()->findSensorInfo(2).dataSmooth);
    RecordingHost::instance().clear();

    RealSensorInfo request;
    request.virtualChannel = 1;
    request.dataSmooth = true;
    center->dataLoggerCommonInterface(INTERFACETYPE_setSensorDataSmooth, &request);
    // Sensor 97 does not accept smoothing by a single request: the flag stays off and the host
    // gets no post.
    EXPECT_FALSE(sensors()->findSensorInfo(1).dataSmooth);
    EXPECT_EQ(RecordingHost::instance().total(), 0u);

    request.virtualChannel = 2;
    center->dataLoggerCommonInterface(INTERFACETYPE_setSensorDataSmooth, &request);
    EXPECT_TRUE(lastPostedSensors().at(2).dataSmooth);

    bool on = true;
    center->dataLoggerCommonInterface(INTERFACETYPE_setSensorDefaultDataSmooth, &on);
    // The default switch behaves differently from a single request: it sets the flag on the
    // sensors already present, here even on sensor 97. A sensor reported later takes the default
    // over, except for id 97, which starts without smoothing.
    EXPECT_TRUE(lastPostedSensors().at(1).dataSmooth);
    sensors()->updateSensorInfo(reportedSensor("dev-A", 3, 1));
    sensors()->updateSensorInfo(reportedSensor("dev-A", 4, 97));
    EXPECT_TRUE(sensors()->findSensorInfo(3).dataSmooth);
    EXPECT_FALSE(sensors()->findSensorInfo(4).dataSmooth);
}

TEST_F(SensorInfoManageTest, MilliVoltCalibrationText)
{
    // After the prefix come two AD points of two bytes and two values of three bytes, low byte
    // first: 1000 is 16, 2000 is 32, 000000 is 0 and 640000 is 100. The slope k is (100 - 0) / (32
    // - 16) = 6.25.
    const sensorParam item = dataLoggerSensorInfoManage::decodeMVParameterText("mV:10002000000000640000");
    EXPECT_EQ(item.lowAD, 16);
    EXPECT_EQ(item.highAD, 32);
    EXPECT_EQ(item.lowValue, 0);
    EXPECT_EQ(item.highValue, 100);
    EXPECT_EQ(item.offset, 16);
    EXPECT_EQ(item.multiple, 1);
    EXPECT_DOUBLE_EQ(item.k, 6.25);
    EXPECT_DOUBLE_EQ(item.b, 0.0);
    EXPECT_TRUE(item.ismVParam);

    // 24-bit values, low byte first; equal AD points give k 1.
    const sensorParam wide = dataLoggerSensorInfoManage::decodeMVParameterText("mV:FFFFFFFF0100000A0B0C00");
    EXPECT_EQ(wide.lowAD, 0xFFFF);
    EXPECT_EQ(wide.lowValue, 1);
    EXPECT_EQ(wide.highValue, 0x0C0B0A);
    EXPECT_DOUBLE_EQ(wide.k, 1.0);

    // Sixteen digits end before the last value is complete, which is a range error. A character
    // that is no hex digit is an invalid argument, and so is a blank, which number parsing in the
    // standard library would skip at the start of a field.
    EXPECT_THROW(dataLoggerSensorInfoManage::decodeMVParameterText("mV:1000200000000064"), std::out_of_range);
    EXPECT_THROW(dataLoggerSensorInfoManage::decodeMVParameterText("mV:1000200000000064000G"), std::invalid_argument);
    EXPECT_THROW(dataLoggerSensorInfoManage::decodeMVParameterText("mV:1000 000000000640000"), std::invalid_argument);
}

TEST_F(SensorInfoManageTest, CalibrationTextOfADevice)
{
    RealSensorInfo s = reportedSensor("dev-A", 1, 1);
    sensors()->updateChannelSensorInfo("dev-A", s);
    sensors()->setDeviceMVParameterText("dev-A", "mV:10002000000000640000");
    sensors()->setDeviceMVParameterText("dev-A", "mV:20004000000000C80000"); // not stored
    const auto channels = sensors()->getDeviceChannels("dev-A");
    ASSERT_EQ(channels.size(), 1u);
    // One item came with the report and each of the two calls added one. Both added items come
    // from the first text, since the text a device already has is kept.
    ASSERT_EQ(channels[0].sensorParamList.size(), 3u);
    EXPECT_DOUBLE_EQ(channels[0].sensorParamList[1].k, 6.25);
    EXPECT_DOUBLE_EQ(channels[0].sensorParamList[2].k, 6.25);

    // A sensor reported after the text gets the item at once; the same
    // sensor on the same channel replaces its record.
    RealSensorInfo again = reportedSensor("dev-A", 1, 1);
    sensors()->updateChannelSensorInfo("dev-A", again);
    ASSERT_EQ(sensors()->getDeviceChannels("dev-A").size(), 1u);
    // The record starts again from the new report: its own item plus one from the stored text, not
    // added to the three from before.
    EXPECT_EQ(sensors()->getDeviceChannels("dev-A")[0].sensorParamList.size(), 2u);

    // A malformed text reaches the caller and leaves the records as they were.
    sensors()->setDeviceMVParameterText("dev-B", "mV:12");
    RealSensorInfo b = reportedSensor("dev-B", 1, 1);
    // Setting the text does not check it. It is decoded when a sensor of that device is reported,
    // so the exception appears there, before the record is stored.
    EXPECT_THROW(sensors()->updateChannelSensorInfo("dev-B", b), std::out_of_range);
    EXPECT_TRUE(sensors()->getDeviceChannels("dev-B").empty());
}

TEST_F(SensorInfoManageTest, SensorInformationRequestByDevice)
{
    sensors()->updateSensorInfo(reportedSensor("dev-A", 1, 1));
    sensors()->updateSensorInfo(reportedSensor("dev-B", 2, 64));
    // A null argument asks for the sensors of all loggers; a pointer to a device text restricts
    // the map to that logger. The result is an untyped pointer, so the cast has to name exactly
    // the map type that belongs to the request code.
    const auto* all = static_cast<const std::map<int32_t, RealSensorInfo>*>(
        center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_getSensorInfo, nullptr));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->size(), 2u);
    std::string device = "dev-B";
    const auto* one = static_cast<const std::map<int32_t, RealSensorInfo>*>(
        center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_getSensorInfo, &device));
    ASSERT_EQ(one->size(), 1u);
    // The filtered map keeps the virtual channels as its keys, so they can be used in further
    // requests.
    EXPECT_EQ(one->begin()->first, 2);
}

// The host may call back into the library from its callback: no manager
// lock is held while the callback runs.
TEST_F(SensorInfoManageTest, HostCanCallBackIntoTheLibraryDuringAPost)
{
    // Stays 0 if the reaction never runs. The expected 1 also shows that the new sensor is already
    // stored when its post goes out.
    size_t seenInside = 0;
    RecordingHost::instance().setReaction([&](CALLBACKTYPE code, const void*) {
        if (code == CALLBACKTYPE_updateDataLoggerSensorInfo) {
            const auto* map = static_cast<const std::map<int32_t, RealSensorInfo>*>(
                center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_getSensorInfo, nullptr));
            seenInside = map->size();
        }
        if (code == CALLBACKTYPE_updateDataLoggerVarNameInfo)
            center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_getCurrentAllvarNameInfo, nullptr);
    });
    sensors()->updateSensorInfo(reportedSensor("dev-A", 1, 1));
    // The reaction refers to locals of this test and must not outlast it.
    RecordingHost::instance().setReaction(nullptr);
    EXPECT_EQ(seenInside, 1u);
}

TEST_F(SensorInfoManageTest, RespirationChannelGetsItsSamplingStateUntilRemoved)
{
    dataLoggerChannelStateManage* states = dataLoggerChannelStateManage::getInstance();
    // The interval is set before the sensor is reported, since the channel's sampling state is
    // created by the report; setting 6 appears there as 0.1.
    states->setIntervalTable("dev-A", 6);
    sensors()->updateSensorInfo(reportedSensor("dev-A", 2, 194));
    double interval = 0, upper = 0, lower = 0, last = 0;
    // Starts as true so that the expected false must have been written by findChannel.
    bool armed = true;
    ASSERT_TRUE(states->findChannel(2, interval, upper, lower, armed, last));
    EXPECT_DOUBLE_EQ(interval, 0.1);
    EXPECT_FALSE(armed);

    // Removing the sensor also has to remove the sampling state; otherwise the next sensor on this
    // key would find the old one.
    sensors()->removeSensorInfo(2);
    EXPECT_FALSE(states->findChannel(2, interval, upper, lower, armed, last));
}

TEST_F(SensorInfoManageTest, ChannelStateOfTheSensorsOfADevice)
{
    sensors()->updateSensorInfo(reportedSensor("dev-A", 1, 1));
    sensors()->updateSensorInfo(reportedSensor("dev-A", 2, 64));
    RecordingHost::instance().clear();
    sensors()->setChannelSensorState("dev-A", {2}, 1);
    // Only the listed channel changes; the other one still has -1, the value before any state was
    // set.
    EXPECT_EQ(lastPostedSensors().at(1).channelState, -1);
    EXPECT_EQ(lastPostedSensors().at(2).channelState, 1);
    sensors()->setChannelSensorState("dev-A", {2}, 1);
    sensors()->setChannelSensorState("dev-X", {1, 2}, 3);
    // One post for three calls: setting the state a channel already has, and naming a logger
    // without sensors, change nothing and are not posted.
    EXPECT_EQ(RecordingHost::instance().count(CALLBACKTYPE_updateDataLoggerSensorInfo), 1u);
    sensors()->setChannelState("dev-A", 0);
    EXPECT_EQ(lastPostedSensors().at(1).channelState, 0);
    EXPECT_EQ(lastPostedSensors().at(2).channelState, 0);
}

// refreshSensorInfo keeps its sensors in a separate set with its own variable numbers, so an
// offline read-out can run beside the online sensors of the same logger without changing them or
// showing up at the host.
TEST_F(SensorInfoManageTest, OfflineSensorsAreKeptApartAndNeverPosted)
{
    sensors()->updateSensorInfo(reportedSensor("dev-A", 1, 64));
    RecordingHost::instance().clear();
    sensors()->refreshSensorInfo(reportedSensor("dev-A", 1, 64));
    sensors()->refreshSensorInfo(reportedSensor("dev-A", 2, 1));
    EXPECT_EQ(RecordingHost::instance().total(), 0u);

    std::vector<RealSensorInfo> offline;
    sensors()->setOffLineSensorInfo("dev-A", offline);
    ASSERT_EQ(offline.size(), 2u);
    EXPECT_EQ(offline[0].varName, "T1"); // counted apart from the online T1
    EXPECT_EQ(sensors()->findOffLineDeviceChannelSensorInfo("dev-A", 2, 1).varName, "P1");
    // realName is the variable text without its number: "P" for "P1".
    EXPECT_EQ(dataLoggerVarNameManage::getInstance()->getOffLineVarNameInfo("P1").realName, "P");

    sensors()->removeOffLineSensorInfo("dev-A");
    sensors()->setOffLineSensorInfo("dev-A", offline);
    // The list still held two sensors from the call above, so setOffLineSensorInfo replaces the
    // contents of its output and does not append to them.
    EXPECT_TRUE(offline.empty());
    EXPECT_EQ(dataLoggerVarNameManage::getInstance()->getOffLineVarNameInfo("P1").varName, "");
    // Online and offline both had a T1; removing the offline sensors leaves the online one in
    // place.
    EXPECT_EQ(sensors()->findSensorInfo(1).varName, "T1");
}
