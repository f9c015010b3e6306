// Data calculation: online, offline and single-point readings become samples.
// The library is set up through the exported interface as the logger link
// does (sensor table, start of work, custom variables); sensors are reported
// and readings handed over as a codec does, and the results are taken from
// the recording host.

#include "DataProcessingCenter.h"
#include "SensorDataBaseFixture.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerSensorInfoManage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Gives each test a library object that is set up before it and released after it. The tests count
// on a fresh start: they expect the first custom variable on virtual channel -1 and the first data
// map under number 1.
class DataCalculateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
        center->setCallbackFunction(&RecordingHost::callback);
        // Rows 96 and 31 are added to the shared table for the tests here. As emplace keeps an
        // existing entry, a row with the same number in the shared table would win over these.
        sensorDataBaseMap table = testSensorTable();
        table.emplace(96, sensorRow(96, "Counter", "", "N", 0));
        table.emplace(31, sensorRow(31, "Voltage", "V", "U", 2));
        center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
        // Work starts last, when the callback and the sensor table are already in place.
        center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
    }

    // Reports a sensor as a codec does and returns the registered record.
    void TearDown() override { OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj(); }

    // Without calibration points the slope k is 1; decimal gives the multiple.
    static RealSensorInfo reportSensor(const std::string &mac, int32_t channel, uint32_t sensorID, int32_t decimal = 0,
                                       bool offline = false)
    {
        sensorParam p;
        p.decimal = decimal;
        // The range is wider than the raw values used in these tests, the largest of which is
        // 62549.
        p.minValue = -100000;
        p.maxValue = 100000;
        RealSensorInfo s;
        s.deviceMac = mac;
        s.channel = channel;
        s.sensorID = sensorID;
        s.sensorParamList = {p};
        dataLoggerSensorInfoManage *sensors = dataLoggerSensorInfoManage::getInstance();
        // Offline sensors are registered and looked up through calls of their own. The flag must
        // therefore match the calculation under test: true for dataLoggerDatacalculate_OffLine,
        // false for the online and single-point ones.
        if (offline) {
            // The test of thousandths relies on this device ID; other offline devices get 0.
            s.deviceID = mac == "M60" ? 60 : 0;
            sensors->refreshSensorInfo(s);
            return sensors->findOffLineDeviceChannelSensorInfo(mac, channel, sensorID);
        }
        sensors->updateSensorInfo(s);
        return sensors->findDeviceChannelSensorInfo(mac, channel, sensorID);
    }

    // A formula names a sensor by the varName it received at registration, so the sensor has to be
    // reported first. It may name a variable that does not exist yet, as "B+1" does when A is
    // created before B.
    void createVariable(const std::string &name, const std::string &formula)
    {
        variableNameInfo v;
        v.varName = v.name = name;
        v.formula = formula;
        v.type = 3;
        center->dataLoggerCommonInterface(INTERFACETYPE_creatPersonVar, &v);
    }

    // For most sensors index is the sample number that comes back as pointIndex. For the counter
    // it also carries the time: 2500 comes back as a GDMTime of 2.5. The block number is set by
    // the offline tests only.
    static dataLoggerRawData reading(const std::string &mac, int32_t channel, int32_t sensorID,
                                     std::vector<int32_t> raw, int64_t index, bool upside = false,
                                     int64_t block = 0)
    {
        dataLoggerRawData r;
        r.deviceMac = mac;
        r.channel = channel;
        r.sensorID = sensorID;
        r.adValueList = std::move(raw);
        r.index = index;
        r.bUpside = upside;
        r.blockNumber = block;
        return r;
    }

    // The n-th real-time data map handed to the host.
    static dataLoggerDataMap dataMap(std::size_t n = 1)
    {
        // Maps are delivered on another thread, so wait until at least n have arrived; n counts
        // from 1.
        EXPECT_TRUE(RecordingHost::instance().waitFor(CALLBACKTYPE_updateDataLoggerData, n));
        const auto maps = RecordingHost::instance().payloads<CALLBACKTYPE_updateDataLoggerData>();
        // A failed wait is recorded but does not end the test. The empty map avoids an index past
        // the end, and the checks of the caller then fail on it.
        return maps.size() >= n ? maps[n - 1] : dataLoggerDataMap{};
    }

    // Keys come out in ascending order, so custom variables, which have negative keys, stand
    // before the sensor channels: {-2, -1, vc}.
    static std::vector<int32_t> keys(const dataLoggerDataMap &map)
    {
        std::vector<int32_t> out;
        for (const auto &[key, samples] : map)
            out.push_back(key);
        return out;
    }

    OrvDataProcessingCenter *center = nullptr;
};

TEST_F(DataCalculateTest, OnlineReadingsBecomeSamplesWithCustomVariables)
{
    const RealSensorInfo s = reportSensor("D1", 3, 1);
    ASSERT_FALSE(s.varName.empty());
    // The first variable gets virtual channel -1, which is its key in the map.
    createVariable("Twice", s.varName + "*2");

    // Both readings go into one call, so they must arrive as two samples in one map rather than as
    // two maps.
    dataLoggerDatacalculate({reading("D1", 3, 1, {200}, 7), reading("D1", 3, 1, {300}, 8)});

    const dataLoggerDataMap map = dataMap();
    const int32_t vc = static_cast<int32_t>(s.virtualChannel);
    ASSERT_EQ(keys(map), (std::vector<int32_t>{-1, vc}));

    const std::vector<dataLoggerDataInfo> &samples = map.at(vc);
    ASSERT_EQ(samples.size(), 2u) << "both readings of the channel, in input order";
    EXPECT_EQ(samples[0].vName, s.varName);
    EXPECT_EQ(samples[0].channel, 3);
    EXPECT_EQ(samples[0].sensorID, 1u);
    EXPECT_EQ(samples[0].triggered, 0);
    EXPECT_DOUBLE_EQ(samples[0].value, 200.0);
    EXPECT_DOUBLE_EQ(samples[0].auxValue, 200.0);
    EXPECT_EQ(samples[0].valueList, (std::vector<int32_t>{200}));
    EXPECT_EQ(samples[0].pointIndex, 7);
    EXPECT_DOUBLE_EQ(samples[1].value, 300.0);
    EXPECT_EQ(samples[1].pointIndex, 8);

    // A variable gets one sample for each sample of its input and takes over that sample's index:
    // 200*2 = 400 at index 7 and 300*2 = 600 at index 8.
    const std::vector<dataLoggerDataInfo> &twice = map.at(-1);
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[0].vName, "Twice");
    EXPECT_EQ(twice[0].virtualChannel, -1);
    EXPECT_DOUBLE_EQ(twice[0].value, 400.0);
    EXPECT_EQ(twice[0].pointIndex, 7);
    EXPECT_DOUBLE_EQ(twice[1].value, 600.0);
    EXPECT_EQ(twice[1].pointIndex, 8);
}

// A word the conversion reads as a signed number (a temperature below zero)
// reaches the host as that number, as its AD value, in every path; a word
// read unsigned stays as it came.
TEST_F(DataCalculateTest, TheADValueIsTheWordAsTheConversionReadsIt)
{
    // The same word goes to a signed and an unsigned sensor. Read as signed 16 bits, 62549 is
    // 62549 - 65536 = -2987, which two decimals turn into -29.87; sensor 31 keeps 62549.
    const RealSensorInfo temperature = reportSensor("D1", 1, 30, 2);
    const RealSensorInfo voltage = reportSensor("D1", 2, 31, 2);
    dataLoggerDatacalculate({reading("D1", 1, 30, {62549}, 1), reading("D1", 2, 31, {62549}, 1)});
    const dataLoggerDataMap online = dataMap();
    const dataLoggerDataInfo &cold = online.at(static_cast<int32_t>(temperature.virtualChannel)).at(0);
    EXPECT_NEAR(cold.value, -29.87, 1e-9);
    EXPECT_EQ(cold.valueList, (std::vector<int32_t>{-2987}));
    EXPECT_EQ(online.at(static_cast<int32_t>(voltage.virtualChannel)).at(0).valueList, (std::vector<int32_t>{62549}));

    dataLoggerSingleRawData single;
    single.deviceMac = "D1";
    single.channel = 1;
    single.sensorID = 30;
    single.adValueList = {62549};
    // The single-point path posts a map of its own, the second of this test, hence dataMap(2).
    dataLoggerDatacalculateBatch({single});
    EXPECT_EQ(dataMap(2).at(static_cast<int32_t>(temperature.virtualChannel)).at(0).valueList,
              (std::vector<int32_t>{-2987}));

    DataLoggerInfo logger;
    logger.deviceMac = "OFF";
    // The experiment object has to exist before the offline calculation, which stores its samples
    // there; they are read from the object and not from a map delivered to the host.
    dataLoggerDeviceManage::getInstance()->createDataLoggerOffLineExpObject(logger);
    reportSensor("OFF", 1, 30, 2, true);
    dataLoggerDatacalculate_OffLine({reading("OFF", 1, 30, {62549}, 0, false, 1)});
    bool found = false;
    const offlineExpData *experiment = dataLoggerDeviceManage::getInstance()->getOffLineExpObject("OFF", &found);
    ASSERT_TRUE(found);
    EXPECT_EQ(experiment->data.at(1).at(0).valueList, (std::vector<int32_t>{-2987}));
}

// A call that yields no sample must post no map, not even an empty one. An absent map cannot be
// waited for, so a call with a good reading follows, and exactly one map may have arrived in the
// end.
TEST_F(DataCalculateTest, OnlineCallsWithoutRegisteredSensorsPostNothing)
{
    const RealSensorInfo s = reportSensor("D1", 1, 31, 2);
    dataLoggerDatacalculate({});
    // Each reading misses the registered sensor in one part of its key: the channel, the sensor
    // ID, then the device. All three have to match.
    dataLoggerDatacalculate({reading("D1", 2, 31, {5}, 0), reading("D1", 1, 1, {5}, 0), reading("D2", 1, 31, {5}, 0)});
    dataLoggerDatacalculate({reading("D1", 1, 31, {250}, 4)});

    // Results of one code arrive in posting order: the first map delivered is
    // the one of the last call.
    const dataLoggerDataMap map = dataMap();
    ASSERT_EQ(keys(map), (std::vector<int32_t>{static_cast<int32_t>(s.virtualChannel)}));
    // Two decimals turn the raw 250 into 2.5.
    EXPECT_DOUBLE_EQ(map.begin()->second.at(0).value, 2.5);
    DataProcessingCenter::getInstance()->stopWork(); // delivers whatever is still queued
    EXPECT_EQ(RecordingHost::instance().count(CALLBACKTYPE_updateDataLoggerData), 1u);
}

TEST_F(DataCalculateTest, PhotogateTimeBaseAndCounterEventTime)
{
    // Both sensors depend on earlier readings: the gate on its first edge, the counter on its
    // running count. The order of the readings within the call therefore decides the results.
    const RealSensorInfo gate = reportSensor("D1", 1, 97);
    const RealSensorInfo counter = reportSensor("D1", 2, 96);
    dataLoggerDatacalculate({
        reading("D1", 1, 97, {2500}, 0, true),
        reading("D1", 1, 97, {3700}, 1, false),
        reading("D1", 2, 96, {1}, 2500),
        reading("D1", 2, 96, {0}, 2600),
        reading("D1", 2, 96, {1}, 2700),
    });

    const dataLoggerDataMap map = dataMap();
    const std::vector<dataLoggerDataInfo> &edges = map.at(static_cast<int32_t>(gate.virtualChannel));
    ASSERT_EQ(edges.size(), 2u);
    // The valid flag follows the edge direction given as bUpside: true for the first reading,
    // false for the second.
    EXPECT_TRUE(edges[0].valid);
    EXPECT_DOUBLE_EQ(edges[0].value, 0.0) << "the first edge sets the time base";
    EXPECT_DOUBLE_EQ(edges[0].GDMTime, 2.5);
    EXPECT_FALSE(edges[1].valid);
    // Raw 3700 is 3.7 s and the first edge lies at 2.5 s, so 3.7 - 2.5 = 1.2 remains as the value,
    // while GDMTime keeps the 3.7.
    EXPECT_DOUBLE_EQ(edges[1].value, 1.2) << "time since the base";
    EXPECT_DOUBLE_EQ(edges[1].GDMTime, 3.7) << "event time before the subtraction";

    const std::vector<dataLoggerDataInfo> &counts = map.at(static_cast<int32_t>(counter.virtualChannel));
    ASSERT_EQ(counts.size(), 3u);
    // The counter's time comes from the index of the reading, 2500 giving 2.5, because its raw
    // value only tells whether to count.
    EXPECT_DOUBLE_EQ(counts[0].GDMTime, 2.5);
    EXPECT_DOUBLE_EQ(counts[0].value, 1.0);
    EXPECT_DOUBLE_EQ(counts[1].value, 1.0) << "a zero reading does not count";
    EXPECT_DOUBLE_EQ(counts[2].value, 2.0);
}

TEST_F(DataCalculateTest, OfflineBlocksNumberTheirSamples)
{
    DataLoggerInfo logger;
    logger.deviceMac = "OFF";
    dataLoggerDeviceManage *devices = dataLoggerDeviceManage::getInstance();
    devices->createDataLoggerOffLineExpObject(logger);
    const RealSensorInfo s = reportSensor("OFF", 2, 31, 0, true);
    ASSERT_FALSE(s.varName.empty());
    bool found = false;
    // The pointer leads to the stored object, not to a copy: the results of both calls below show
    // through it, and the value written to reserve takes effect in the second call.
    offlineExpData *experiment = devices->getOffLineExpObject("OFF", &found);
    ASSERT_TRUE(found);

    // First block: the indices come from the records, and the block fixes
    // the number of samples per block.
    dataLoggerDatacalculate_OffLine({reading("OFF", 2, 31, {100}, 0, false, 1), reading("OFF", 2, 31, {200}, 1, false, 1),
                                     reading("OFF", 2, 31, {300}, 2, false, 1), reading("NONE", 2, 31, {1}, 3)});
    // Only the three readings of "OFF" count towards the block size. The device "NONE" has no
    // experiment object, so its reading is left out.
    EXPECT_EQ(experiment->reserve, 3);

    // A size that differs from the three readings of the next block shows two things: the indices
    // are built from the stored size, and a size once set is not replaced by that of a later
    // block.
    experiment->reserve = 10;
    dataLoggerDatacalculate_OffLine({reading("OFF", 2, 31, {400}, 0, false, 4), reading("OFF", 2, 31, {500}, 0, false, 4),
                                     reading("OFF", 2, 31, {600}, 0, false, 4)});
    EXPECT_EQ(experiment->reserve, 10);

    ASSERT_EQ(keys(experiment->data), (std::vector<int32_t>{2})) << "offline data are keyed by the logger channel";
    const std::vector<dataLoggerDataInfo> &samples = experiment->data.at(2);
    ASSERT_EQ(samples.size(), 6u);
    // The second block's records all carry index 0, so theirs come from the block: number 4 times
    // size 10 gives 40, plus the position 0, 1 or 2.
    const int64_t expectedIndex[] = {0, 1, 2, 40, 41, 42};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(samples[i].pointIndex, expectedIndex[i]) << i;
        EXPECT_DOUBLE_EQ(samples[i].value, 100.0 * static_cast<double>(i + 1)) << i;
        EXPECT_DOUBLE_EQ(samples[i].auxValue, samples[i].value) << i;
    }
}

TEST_F(DataCalculateTest, OfflineModel60ReadsThousandths)
{
    DataLoggerInfo logger;
    logger.deviceMac = "M60";
    dataLoggerDeviceManage *devices = dataLoggerDeviceManage::getInstance();
    devices->createDataLoggerOffLineExpObject(logger);
    // The sensor is reported with no decimals, so the division by 1000 seen below comes from the
    // device and not from the sensor's parameters.
    reportSensor("M60", 1, 31, 0, true);

    dataLoggerDatacalculate_OffLine({reading("M60", 1, 31, {12345}, 0), reading("M60", 1, 31, {}, 1),
                                     reading("M60", 1, 31, {7}, 2)});
    bool found = false;
    const offlineExpData *experiment = devices->getOffLineExpObject("M60", &found);
    ASSERT_TRUE(found);
    // The reading without a value ends the call; the sample before it stays.
    ASSERT_EQ(experiment->data.at(1).size(), 1u);
    // 12345 / 1000 = 12.345. The raw 7 behind the empty reading is not reached, although it has a
    // value.
    EXPECT_DOUBLE_EQ(experiment->data.at(1)[0].value, 12.345);
    EXPECT_EQ(experiment->reserve, 0) << "an interrupted call fixes no block size";
}

TEST_F(DataCalculateTest, SinglePointCollectionWithTwoChannelsAndTwoVariables)
{
    const RealSensorInfo pressure = reportSensor("D1", 1, 1);
    const RealSensorInfo voltage = reportSensor("D1", 2, 31);
    // Sum is created before Ratio on purpose: the results below come in name order, not in order
    // of creation.
    createVariable("Sum", pressure.varName + "+" + voltage.varName);
    createVariable("Ratio", pressure.varName + "/" + voltage.varName);

    auto single = [](int32_t channel, uint32_t sensorID, int32_t raw) {
        dataLoggerSingleRawData r;
        r.deviceMac = "D1";
        r.channel = channel;
        r.sensorID = static_cast<int32_t>(sensorID);
        r.adValueList = {raw};
        return r;
    };
    // Channel 5 has no registered sensor: its reading is dropped rather than
    // shown nameless on virtual channel 0.
    dataLoggerDatacalculateBatch({single(1, 1, 30), single(2, 31, 15), single(5, 1, 99)});

    const dataLoggerDataMap map = dataMap();
    ASSERT_EQ(keys(map), (std::vector<int32_t>{-1, static_cast<int32_t>(pressure.virtualChannel),
                                               static_cast<int32_t>(voltage.virtualChannel)}));
    const dataLoggerDataInfo &p = map.at(static_cast<int32_t>(pressure.virtualChannel)).at(0);
    // Single-point samples carry triggered 1, where online ones carry 0.
    EXPECT_EQ(p.triggered, 1);
    EXPECT_DOUBLE_EQ(p.value, 30.0);
    EXPECT_EQ(p.pointIndex, 0);
    // Here both variables share the key -1 and the virtual channel -1, unlike in online maps,
    // where a second variable has the key -2. They can be told apart by vName only: Ratio is 30/15
    // = 2 and Sum is 30+15 = 45.
    const std::vector<dataLoggerDataInfo> &variables = map.at(-1);
    ASSERT_EQ(variables.size(), 2u);
    EXPECT_EQ(variables[0].vName, "Ratio");
    EXPECT_DOUBLE_EQ(variables[0].value, 2.0);
    EXPECT_EQ(variables[1].vName, "Sum");
    EXPECT_DOUBLE_EQ(variables[1].value, 45.0);
    for (const dataLoggerDataInfo &v : variables) {
        EXPECT_EQ(v.triggered, 1);
        EXPECT_EQ(v.virtualChannel, -1);
        EXPECT_EQ(v.channel, -1);
    }
}

// Sensors and variables are read once per call: a change made between two
// calls reaches the second one, also a variable made again under its name.
TEST_F(DataCalculateTest, ChangesBetweenCallsReachTheNextCall)
{
    const RealSensorInfo s = reportSensor("D1", 3, 1);
    const int32_t vc = static_cast<int32_t>(s.virtualChannel);
    int64_t index = 0;
    // Each call posts one map, so n has to grow by one from call to call. The index grows as well,
    // so that values computed for one sample do not meet those of an earlier call.
    auto calculate = [&](std::size_t n) {
        dataLoggerDatacalculate({reading("D1", 3, 1, {200}, index++)});
        return dataMap(n);
    };
    EXPECT_EQ(keys(calculate(1)), (std::vector<int32_t>{vc}));

    createVariable("B", s.varName + "+1");
    // C reads another variable instead of a sensor: B = 200+1 = 201, then C = 201*2 = 402. The
    // keys follow the order of creation, -1 for B and -2 for C.
    createVariable("C", "B*2");
    dataLoggerDataMap map = calculate(2);
    ASSERT_EQ(keys(map), (std::vector<int32_t>{-2, -1, vc}));
    EXPECT_DOUBLE_EQ(map.at(-1).at(0).value, 201.0);
    EXPECT_DOUBLE_EQ(map.at(-2).at(0).value, 402.0);

    // Reporting the same device, channel and sensor again changes the record in place: the virtual
    // channel stays vc. The raw 200 now gives 20, and C becomes (20+1)*2 = 42.
    reportSensor("D1", 3, 1, 1); // one decimal now: a tenth of the value
    map = calculate(3);
    ASSERT_EQ(keys(map), (std::vector<int32_t>{-2, -1, vc}));
    EXPECT_DOUBLE_EQ(map.at(vc).at(0).value, 20.0);
    EXPECT_DOUBLE_EQ(map.at(-2).at(0).value, 42.0);

    std::string b = "B";
    // C itself stays registered. Without B its formula cannot be computed, so its key is missing
    // from the map instead of holding an old value.
    center->dataLoggerCommonInterface(INTERFACETYPE_deletePersonVar, &b);
    EXPECT_EQ(keys(calculate(4)), (std::vector<int32_t>{vc})) << "C has no input";

    // The new B takes the free virtual channel -1 again, and C finds it by name without being
    // created anew: 20+5 = 25, then 25*2 = 50.
    createVariable("B", s.varName + "+5");
    map = calculate(5);
    ASSERT_EQ(keys(map), (std::vector<int32_t>{-2, -1, vc}));
    EXPECT_DOUBLE_EQ(map.at(-1).at(0).value, 25.0);
    EXPECT_DOUBLE_EQ(map.at(-2).at(0).value, 50.0) << "C uses the new B";
}

// The data maps of later frames are built in the delivered maps of earlier
// ones: nothing an earlier frame left there reaches the host.
TEST_F(DataCalculateTest, ALaterFrameCarriesNothingOfAnEarlierOne)
{
    const RealSensorInfo thermo = reportSensor("D1", 1, 203);
    const RealSensorInfo voltage = reportSensor("D1", 2, 31, 2);
    const auto vt = static_cast<int32_t>(thermo.virtualChannel);
    const auto vv = static_cast<int32_t>(voltage.virtualChannel);
    // Joins the result thread: every map delivered so far is back for reuse.
    auto deliverAll = [] {
        DataProcessingCenter::getInstance()->stopWork();
        DataProcessingCenter::getInstance()->startWork();
    };

    // The first frame is the fullest: three keys, two samples on the thermocouple and a
    // temperature with each. The later frames are smaller, so anything not cleared on reuse would
    // show up in them.
    dataLoggerDatacalculate({reading("D1", 1, 203, {2500, 215}, 0), reading("D1", 1, 203, {2600, 216}, 1),
                             reading("D1", 2, 31, {5}, 0)});
    deliverAll();
    dataLoggerDatacalculate({reading("D1", 1, 203, {2700}, 2)}); // no second value: no temperature
    deliverAll();
    dataLoggerDatacalculate({reading("D1", 2, 31, {7}, 1)});

    // -1: the thermocouple's temperature companion, made with the sensor.
    const dataLoggerDataMap first = dataMap(1);
    ASSERT_EQ(keys(first), (std::vector<int32_t>{-1, vt, vv}));
    ASSERT_EQ(first.at(vt).size(), 2u);
    // The second raw value is the temperature in tenths: 216 gives 21.6, stored as text with six
    // decimals.
    EXPECT_EQ(first.at(vt)[1].extraValues, (std::map<std::string, std::string>{{"temperature", "21.600000"}}));

    const dataLoggerDataMap second = dataMap(2);
    // The voltage key of the first frame must be gone altogether, not merely left with an empty
    // list.
    ASSERT_EQ(keys(second), (std::vector<int32_t>{-1, vt}));
    // The companion still has its one sample for this reading, although the reading brought no
    // temperature.
    ASSERT_EQ(second.at(-1).size(), 1u);
    ASSERT_EQ(second.at(vt).size(), 1u);
    const dataLoggerDataInfo &t = second.at(vt)[0];
    EXPECT_EQ(t.vName, thermo.varName);
    // Sensor 203 yields hundredths even with no decimals reported: 2700 becomes 27.0.
    EXPECT_DOUBLE_EQ(t.value, 27.0);
    EXPECT_EQ(t.valueList, (std::vector<int32_t>{2700}));
    EXPECT_TRUE(t.extraValues.empty());
    EXPECT_EQ(t.pointIndex, 2);

    const dataLoggerDataMap third = dataMap(3);
    ASSERT_EQ(keys(third), (std::vector<int32_t>{vv}));
    ASSERT_EQ(third.at(vv).size(), 1u);
    const dataLoggerDataInfo &v = third.at(vv)[0];
    EXPECT_EQ(v.vName, voltage.varName);
    EXPECT_EQ(v.channel, 2);
    EXPECT_EQ(v.sensorID, 31u);
    // Two decimals turn the raw 7 into 0.07.
    EXPECT_DOUBLE_EQ(v.value, 0.07);
    EXPECT_EQ(v.valueList, (std::vector<int32_t>{7}));
    EXPECT_TRUE(v.extraValues.empty());
}

// A host may take a delivered map's content by swapping in a map of its
// own. The next frames are built in that map: they come out as they would in
// the library's own maps, with nothing of what the host left there.
TEST_F(DataCalculateTest, AFrameBuiltInAMapTheHostLeftCarriesNothingOfIt)
{
    const RealSensorInfo thermo = reportSensor("D1", 1, 203);
    const RealSensorInfo voltage = reportSensor("D1", 2, 31, 2);
    const auto vt = static_cast<int32_t>(thermo.virtualChannel);
    const auto vv = static_cast<int32_t>(voltage.virtualChannel);
    auto deliverAll = [] { // the delivered maps are back for reuse
        DataProcessingCenter::getInstance()->stopWork();
        DataProcessingCenter::getInstance()->startWork();
    };
    // Sends the same three frames as one round, which delivers three maps. Delivery is completed
    // after each frame so that the next one can be built in a returned map. The rounds must use
    // the same first index, or their maps would differ in pointIndex.
    auto frames = [&](int64_t first) {
        dataLoggerDatacalculate({reading("D1", 1, 203, {2500, 215}, first), reading("D1", 1, 203, {2600, 216}, first + 1),
                                 reading("D1", 2, 31, {5}, first)});
        deliverAll();
        dataLoggerDatacalculate({reading("D1", 1, 203, {2700}, first + 2)});
        deliverAll();
        dataLoggerDatacalculate({reading("D1", 2, 31, {7}, first + 1)});
        deliverAll();
    };
    // This round runs before the reaction is set, so maps 1 to 3 are built without anything left
    // by the host and serve as the reference.
    frames(0);

    // The fields are filled with conspicuous values, so that one that is not overwritten on reuse
    // makes the comparison at the end fail.
    dataLoggerDataInfo stale;
    stale.triggered = 1;
    stale.vName = "stale";
    stale.channel = stale.virtualChannel = 9;
    stale.sensorID = 7;
    stale.auxValue = stale.value = stale.GDMTime = 99.0;
    stale.decimal = 5;
    stale.valid = true;
    stale.valueList = {1, 2, 3};
    stale.pointIndex = 99;
    stale.extraValues = {{"mV", "1.000000"}};
    RecordingHost::instance().setReaction([&](CALLBACKTYPE code, const void *payload) {
        if (code != CALLBACKTYPE_updateDataLoggerData)
            return;
        // The lists are longer than a frame needs, three samples for vt where a frame has at most
        // two, and key 99 belongs to no sensor. Reuse must therefore shorten lists and drop keys
        // as well as overwrite samples.
        dataLoggerDataMap left{{-1, {stale}}, {vt, {stale, stale, stale}}, {vv, {stale, stale}}, {99, {stale}}};
        // The payload arrives as const, but taking its content by swap changes it. The old content
        // ends up in the local map and is destroyed on return. Maps 4 to 6 can only match the
        // reference if they were recorded before this swap.
        const_cast<dataLoggerDataMap *>(static_cast<const dataLoggerDataMap *>(payload))->swap(left);
    });
    // The first of these rounds leaves the host's maps behind for reuse; the second is then built
    // in them.
    frames(0);
    frames(0);
    // The reaction refers to local variables of this test and has to be removed before they go out
    // of scope.
    RecordingHost::instance().setReaction({});

    for (std::size_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const dataLoggerDataMap own = dataMap(n);
        // Map n of the first round has its counterparts three and six places later, so map 1 is
        // compared with maps 4 and 7.
        EXPECT_EQ(dataMap(n + 3), own);
        EXPECT_EQ(dataMap(n + 6), own) << "built in a map the host left";
    }
}

// A formula whose input is computed after it in name order gets its value
// from the next sample of that index, also from a sample of a variable that
// no formula reads.
TEST_F(DataCalculateTest, AFormulaCompletedLaterInItsIndexComesWithTheNextSample)
{
    const RealSensorInfo pressure = reportSensor("D1", 1, 1);
    reportSensor("D1", 2, 31, 2);
    // A comes before B in name order, so when the pressure sample is computed, A finds no B yet. B
    // becomes 200*2 = 400, and A waits for the next sample of the index.
    createVariable("A", "B+1");
    createVariable("B", pressure.varName + "*2");

    // Both readings have index 0. The voltage sample, which neither formula reads, is the one that
    // lets A be completed as 400+1 = 401.
    dataLoggerDatacalculate({reading("D1", 1, 1, {200}, 0), reading("D1", 2, 31, {5}, 0)});

    std::map<std::string, std::vector<double>> values;
    for (const auto &[key, samples] : dataMap())
        for (const dataLoggerDataInfo &d : samples)
            if (key < 0)
                values[d.vName].push_back(d.value);
    // One value each: A is neither lost nor computed a second time.
    EXPECT_EQ(values, (std::map<std::string, std::vector<double>>{{"A", {401.0}}, {"B", {400.0}}}));
}

} // namespace
