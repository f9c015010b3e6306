// Photogate configuration through the exported interface (code 38), as the
// logger link hands it over: which calculators each record installs, under
// which variable names and ids, with which quantities and channels; the
// synchronisation switches; the variable names posted to the host; and what
// a channel's departing sensor takes with it.

#include "SensorDataBaseFixture.h"

#include "FormulaCalculator.h"
#include "GDMCalculatorManage.h"
#include "GDMLabelTable.h"
#include "dataLoggerSensorInfoManage.h"
#include "orvDebug.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Vars = std::vector<std::pair<std::string, int32_t>>; // name, variable id

// Takes the parameters as given, for rows that need a chosen list, an empty one, or a class the
// label table does not know.
GDMLabelInfo entry(const std::string& className, std::vector<GDMParamInfo> params)
{
    GDMLabelInfo e;
    e.className = className;
    e.paramList = std::move(params);
    return e;
}

// An entry with the label row's default parameters, as the page sends it.
GDMLabelInfo entry(const std::string& className)
{
    return entry(className, GDMLabelTable::getInstance().getLabelInfo(className).paramList);
}

::setGDM perChannel(int32_t channel, std::vector<GDMLabelInfo> entries, bool allPhotogates = false)
{
    ::setGDM record;
    // With this flag set, the record applies to the channels that carry a photogate, and callers
    // here pass -1 as the channel. Without it, ASocket names the one channel to configure.
    record.isAllPhotoGate = allPhotogates;
    record.ASocket = channel;
    // -1 means that there is no second gate; gatePair overwrites it.
    record.BSocket = -1;
    record.configInfos = std::move(entries);
    return record;
}

::setGDM gatePair(int32_t a, int32_t b, std::vector<GDMLabelInfo> entries)
{
    ::setGDM record = perChannel(a, std::move(entries));
    // This flag sends the entries to the gate-pair group instead of the per-channel group. ASocket
    // is already set to gate A by perChannel.
    record.isAtoB = true;
    record.BSocket = b;
    return record;
}

// Keeps order and duplicates, so a comparison also shows a calculator installed twice or in the
// wrong place. The socket of a variable name holds the variable id, not the gate channel: t1 has
// 100.
Vars varsOf(const std::vector<GDMVarName>& names)
{
    Vars vars;
    for (const GDMVarName& n : names)
        vars.emplace_back(n.varname, n.socket);
    return vars;
}

// The manager is a process-wide object. The tests hold its lock() while they walk through the
// contents of a group.
GDMCalculatorManage& photogates()
{
    return *GDMCalculatorManage::getInstance();
}

// Does not send startWork, so the tests read the outcome directly after each request, without
// waiting for a worker.
class PhotogateSetup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
        center->setCallbackFunction(&RecordingHost::callback);
        sensorDataBaseMap table = testSensorTable();
        table.emplace(150, sensorRow(150, "Photogate 2", "s", "Gate", 4));
        // Sensor 274 gets a row just like that of 150, so a case that leaves it out does so
        // although the table describes it as a gate.
        table.emplace(274, sensorRow(274, "Photogate 3", "s", "Gate", 4));
        center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
        RecordingHost::instance().clear();
    }

    void TearDown() override { OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj(); }

    // The record is a local copy that ends with this call, so the configuration must not keep a
    // pointer into it.
    void configure(::setGDM record) { center->dataLoggerCommonInterface(INTERFACETYPE_setGDM, &record); }

    // Reports the sensors of one logger; the virtual channels are the
    // channels, all being free.
    static void reportSensors(const std::string& mac, const std::vector<std::pair<int32_t, uint32_t>>& sensors)
    {
        for (const auto& [channel, id] : sensors)
            dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(reportedSensor(mac, channel, id));
    }

    OrvDataProcessingCenter* center = nullptr;
};

} // namespace

// Each row configures the same center once and compares both calculator groups, the debug output
// and the table posted to the host. A new configuration replaces the variables of the previous
// row, while configuredChannels keeps growing.
TEST_F(PhotogateSetup, RecordsInstallTheirCalculators)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, uint32_t>> sensors; // channel, sensor id
        ::setGDM record;
        // The ids follow from base id + 49 + 50 * channel. Blocked time has base 1, so t3 is 1 +
        // 49 + 150 = 200 and t50 is 2550; speed has base 3, so v0 on channel 0 is 52.
        Vars channelVars;                  // per-channel group, in channel order
        // Pair variables are numbered as if on channel 1, whichever gates are used: a_ab1 gets 4 +
        // 49 + 50 = 103 with its gates on channels 2 and 5.
        Vars pairVars;                     // gate-pair group
        // A quantity is listed once per class, however many channels use it: acceleration and
        // blocked time on two channels give {4, 1}.
        std::vector<int32_t> quantities;   // base ids of the per-channel group's classInfos
        // One entry per installed calculator, so a channel appears repeatedly: two classes on
        // channels 1 and 4 give {1, 1, 4, 4}. A pair adds only its gate A.
        std::vector<int32_t> newChannels;  // appended to configuredChannels (per-channel, then pair)
        std::vector<int32_t> paramcounts;  // of the per-channel calculators, in order
        // If this is empty, the configuration must not write any initCalculatorByChannel line.
        std::string debug;                 // a debug line the configuration writes
    };
    const std::vector<Case> cases = {
        {"gate pair; an unknown class installs nothing there, silently",
         {{2, 97}, {5, 97}},
         gatePair(2, 5, {entry("TGDMCalc_AB_Acceleration_I"), entry("TGDMCalc_AB_NoSuchClass", {})}),
         {}, {{"a_ab1", 103}}, {}, {2}, {}, ""},
        {"every photogate channel; 274 and other sensors are not photogates here",
         {{1, 97}, {4, 150}, {2, 274}, {3, 1}},
         perChannel(-1, {entry("TGDMCalc_A_Acceleration_U", {{2, "", "Width", "cm", "", 3, 3.0}}),
                         entry("TGDMCalc_A_BlockedTime_Normal", {})},
                    true),
         {{"a1", 103}, {"t1", 100}, {"a4", 253}, {"t4", 250}}, {}, {4, 1}, {1, 1, 4, 4}, {1, 0, 1, 0}, ""},
        {"one class twice on one channel: one name, one id, one quantity",
         {},
         perChannel(3, {entry("TGDMCalc_A_BlockedTime_Normal"), entry("TGDMCalc_A_BlockedTime_Normal")}),
         {{"t3", 200}, {"t3", 200}}, {}, {1}, {3, 3}, {0, 0}, ""},
        {"a class without a calculator",
         {},
         perChannel(0, {entry("TGDMCalc_A_Count_Timed"), entry("TGDMCalc_A_Speed_I")}),
         {{"v0", 52}}, {}, {3}, {0}, {1}, "initCalculatorByChannel CreateCalculator nullptr:TGDMCalc_A_Count_Timed\r\n"},
        {"a negative channel installs nothing",
         {},
         perChannel(-1, {entry("TGDMCalc_A_BlockedTime_Normal")}),
         {}, {}, {}, {}, {}, "initCalculatorByChannel negative channel:-1 TGDMCalc_A_BlockedTime_Normal\r\n"},
        {"a channel above 49 gets its calculators",
         {},
         perChannel(50, {entry("TGDMCalc_A_BlockedTime_Normal")}),
         {{"t50", 2550}}, {}, {1}, {50}, {0}, ""},
        {"no entries: both groups empty",
         {{1, 97}},
         perChannel(1, {}, true),
         {}, {}, {}, {}, {}, ""},
    };

    int logger = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a logger of its own, so the removal at the end of the round takes exactly
        // the sensors this row reported.
        const std::string mac = "gates-" + std::to_string(++logger);
        reportSensors(mac, c.sensors);
        // The list is never emptied between rows, so its old length is kept and only the part
        // behind it is compared later.
        const size_t channelsBefore = photogates().channelGroup().configuredChannels().size();
        const size_t pairBefore = photogates().pairGroup().configuredChannels().size();
        RecordingHost::instance().clear();

        orv::setDebugEnabled(true);
        ::testing::internal::CaptureStderr();
        configure(c.record);
        const std::string debug = ::testing::internal::GetCapturedStderr();
        orv::setDebugEnabled(false);

        {
            // The lock covers the references into the groups used below. The scope ends before the
            // sensors are removed, since a departing sensor changes the calculators itself.
            const auto lock = photogates().lock();
            const GDMCalculatorGroup& channels = photogates().channelGroup();
            const GDMCalculatorGroup& pair = photogates().pairGroup();
            EXPECT_EQ(varsOf(channels.getGDMVarNames()), c.channelVars);
            EXPECT_EQ(varsOf(pair.getGDMVarNames()), c.pairVars);
            std::vector<int32_t> quantities;
            for (const GDMClassInfo& q : channels.classInfos())
                quantities.push_back(q.socket);
            EXPECT_EQ(quantities, c.quantities);
            std::vector<int32_t> added(channels.configuredChannels().begin() + std::ptrdiff_t(channelsBefore),
                                       channels.configuredChannels().end());
            added.insert(added.end(), pair.configuredChannels().begin() + std::ptrdiff_t(pairBefore),
                         pair.configuredChannels().end());
            EXPECT_EQ(added, c.newChannels);
            std::vector<int32_t> paramcounts;
            // The walk goes by channel first and then by order of installation, which is the order
            // the expected counts are written in.
            for (const auto& [channel, calculators] : channels.channelCalculators())
                for (const auto& calculator : calculators)
                    paramcounts.push_back(calculator->info.paramcount);
            EXPECT_EQ(paramcounts, c.paramcounts);
            // Channels 0..49 are always listed, with or without calculators.
            const auto map = channels.getGDMVarNameMap();
            for (int32_t channel = 0; channel < 50; ++channel)
                EXPECT_EQ(map.count(channel), 1u) << channel;
        }
        if (c.debug.empty())
            EXPECT_EQ(debug.find("initCalculatorByChannel"), std::string::npos) << debug;
        else
            EXPECT_NE(debug.find(c.debug), std::string::npos) << debug;

        // The host gets the variable table with every photogate variable.
        const auto posts = RecordingHost::instance().payloads<CALLBACKTYPE_updateDataLoggerVarNameInfo>();
        // One configuration makes exactly one post, even when it installs nothing or covers
        // several channels.
        ASSERT_EQ(posts.size(), 1u);
        Vars all = c.channelVars;
        all.insert(all.end(), c.pairVars.begin(), c.pairVars.end());
        // The posted table is keyed by name, so the row that installs t3 twice finds the same
        // single entry both times.
        for (const auto& [name, id] : all) {
            ASSERT_EQ(posts.back().count(name), 1u) << name;
            const variableNameInfo& v = posts.back().at(name);
            EXPECT_EQ(v.type, 2);
            // For a photogate variable this field carries the variable id and not the channel of a
            // gate.
            EXPECT_EQ(v.virtualChannel, id);
            EXPECT_FALSE(v.name.empty()) << "the calculator's caption";
        }
        // Frees the virtual channels for the next row. Left occupied, a gate reported on channel 1
        // again could get another virtual channel, and the expected names and ids would no longer
        // fit.
        dataLoggerSensorInfoManage::getInstance()->removeDeviceSensorInfo(mac, false);
    }
}

// Shows which switch wins when several are set. Stamping per channel needs both its flag and a
// named class; once it applies, the switch across channels is turned off even if the record asks
// for it.
TEST_F(PhotogateSetup, SynchronisationSwitchesOfAPerChannelRecord)
{
    struct Case {
        const char* name;
        bool syncAllTime;
        std::string syncVar;
        bool syncSome;
        bool expectAllTime;
        int32_t expectSocket;
        bool expectSome;
    };
    // In the first row the named class is configured, so the stamping quantity is its base id 4.
    // In the second it is not: the mode stays on, but the quantity is -1. In the last row the
    // class name alone has no effect, because its flag is off.
    for (const Case& c : std::vector<Case>{
             {"per channel, stamped by a configured class", true, "TGDMCalc_A_Acceleration_U", true, true, 4, false},
             {"per channel, the class is not configured: no stamping quantity", true, "TGDMCalc_A_Speed_I", false,
              true, -1, false},
             {"no class named: across channels as asked", true, "", true, false, -1, true},
             {"neither", false, "TGDMCalc_A_Acceleration_U", false, false, -1, false},
         }) {
        SCOPED_TRACE(c.name);
        ::setGDM record = perChannel(2, {entry("TGDMCalc_A_BlockedTime_Normal"), entry("TGDMCalc_A_Acceleration_U")});
        record.isSyncAllTime = c.syncAllTime;
        record.syncVar = c.syncVar;
        record.isSyncSomePhotoGate = c.syncSome;
        configure(record);
        // Taken only after configure has rewritten the groups, and held until the end of this
        // round.
        const auto lock = photogates().lock();
        const GDMCalculatorGroup& channels = photogates().channelGroup();
        EXPECT_EQ(channels.getSyncAllTime(), c.expectAllTime);
        // The stamping quantity is compared only while the mode is on.
        if (c.expectAllTime) {
            EXPECT_EQ(channels.syncSocket(), c.expectSocket);
        }
        EXPECT_EQ(channels.getSyncSomePhotoGate(), c.expectSome);
    }
}

TEST_F(PhotogateSetup, ADepartingSensorTakesItsChannelsCalculators)
{
    reportSensors("pair", {{2, 97}, {3, 97}, {5, 97}});
    configure(gatePair(2, 5, {entry("TGDMCalc_AB_TimeDiff_I")}));
    // The argument is a virtual channel. It equals the real channel here because all were free
    // when the sensors were reported.
    dataLoggerSensorInfoManage::getInstance()->removeSensorInfo(3);
    {
        const auto lock = photogates().lock();
        EXPECT_EQ(varsOf(photogates().pairGroup().getGDMVarNames()), (Vars{{"dt_ab1", 100}}))
            << "a channel that is neither gate leaves the pair";
    }
    // Losing one gate is enough: the pair cannot measure with gate A alone, so its calculators go
    // as well.
    dataLoggerSensorInfoManage::getInstance()->removeSensorInfo(5);
    {
        const auto lock = photogates().lock();
        EXPECT_TRUE(photogates().pairGroup().getGDMVarNames().empty()) << "gate B's sensor empties the pair";
    }

    reportSensors("single", {{1, 97}, {4, 97}});
    configure(perChannel(-1, {entry("TGDMCalc_A_BlockedTime_Normal")}, true));
    // Removes both gates of the logger in one call, so the calculators of channels 1 and 4 must
    // both be gone afterwards.
    dataLoggerSensorInfoManage::getInstance()->removeDeviceSensorInfo("single", false);
    const auto lock = photogates().lock();
    const auto map = photogates().channelGroup().getGDMVarNameMap();
    // Stops the test here if the channel is missing, since at() would throw on the next line.
    ASSERT_EQ(map.count(1), 1u);
    EXPECT_TRUE(map.at(1).empty()) << "the channel stays listed, without calculators";
    EXPECT_TRUE(map.at(4).empty());
}

TEST_F(PhotogateSetup, ANewConfigurationErasesTheOldFormulaVariables)
{
    configure(perChannel(1, {entry("TGDMCalc_A_BlockedTime_Normal")}));
    FormulaCalculator* formulas = FormulaCalculator::getInstance();
    // addGDMPoint serves as a probe: its result tells whether the name is currently registered as
    // a photogate variable.
    EXPECT_TRUE(formulas->addGDMPoint("t1", 1.0, 2.0, true)) << "t1 is a photogate variable";

    // The same channel now gets another class, so t1 must disappear from the formula calculator
    // and v1 take its place. Otherwise a formula could still use a variable that no calculator
    // feeds.
    configure(perChannel(1, {entry("TGDMCalc_A_Speed_I")}));
    EXPECT_FALSE(formulas->addGDMPoint("t1", 2.0, 2.0, true));
    EXPECT_TRUE(formulas->addGDMPoint("v1", 2.0, 2.0, true));
}
