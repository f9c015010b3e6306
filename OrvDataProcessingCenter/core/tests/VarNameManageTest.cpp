/*
 * Checks how variables get their names, channels, formula links and calculation state, for sensors
 * as well as for user-defined variables. Tests act either directly on the name manager singleton
 * or through the center's numbered interface calls. They then read the result back from the
 * manager, from the table last posted to the recording host, or from the formula calculator's
 * variable table. The manager, calculator and host are shared by the whole process, so expected
 * values such as T1 or channel -1 hold only if each test starts with an empty variable table.
 */
#include "SensorDataBaseFixture.h"

#include "FormulaCalculator.h"
#include "dataLoggerVarNameManage.h"

#include <gtest/gtest.h>

namespace {

dataLoggerVarNameManage* names()
{
    return dataLoggerVarNameManage::getInstance();
}

RealSensorInfo sensorOf(uint32_t sensorID, int32_t channel)
{
    RealSensorInfo s = reportedSensor("dev-A", channel, sensorID, 2);
    // The created variable takes over this channel: a sensor on channel 3 ends up as a variable
    // with virtualChannel 3.
    s.virtualChannel = static_cast<uint32_t>(channel);
    return s;
}

// The display name differs from varName, so a test can tell the key from the text shown.
variableNameInfo personVar(const std::string& name, const std::string& formula = {}, int32_t type = 3)
{
    variableNameInfo v;
    v.varName = name;
    v.name = name + " shown";
    v.formula = formula;
    v.type = type;
    return v;
}

class VarNameManageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        center = startCenterWithTable();
        // Cleared after the start, so that the exact post counts below cover only what the test
        // itself causes.
        RecordingHost::instance().clear();
    }

    // Each post carries the whole table, so the last one is the current state. With no post the
    // map is empty: count() gives 0 and at() throws, which fails the test.
    std::map<std::string, variableNameInfo> lastPosted() const
    {
        const auto posts = RecordingHost::instance().payloads<CALLBACKTYPE_updateDataLoggerVarNameInfo>();
        return posts.empty() ? std::map<std::string, variableNameInfo>{} : posts.back();
    }

    OrvDataProcessingCenter* center = nullptr;
};

} // namespace

TEST_F(VarNameManageTest, SensorNumbersOnlyGrow)
{
    RealSensorInfo a = sensorOf(64, 1), b = sensorOf(123, 2), c = sensorOf(64, 3);
    names()->creatVarName(a);
    names()->creatVarName(b);
    EXPECT_EQ(a.varName, "T1");
    EXPECT_EQ(b.varName, "T2");
    // Deleting T2 leaves one T variable, yet the next is T3: a freed number is not handed out
    // again.
    names()->deleteVarName("T2");
    names()->creatVarName(c);
    EXPECT_EQ(c.varName, "T3");

    const variableNameInfo t3 = names()->getVarNameInfo("T3");
    EXPECT_EQ(t3.realName, "T");
    EXPECT_EQ(t3.varCount, 3);
    EXPECT_EQ(t3.type, 1);
    EXPECT_EQ(t3.virtualChannel, 3);
    EXPECT_EQ(t3.decimalNum, 2);
    EXPECT_TRUE(FormulaCalculator::getInstance()->isInVarTable("T3"));
    EXPECT_FALSE(FormulaCalculator::getInstance()->isInVarTable("T2"));

    // A first name already taken by a user variable is skipped.
    variableNameInfo taken = personVar("P1");
    names()->creatPersonVar(taken);
    RealSensorInfo p = sensorOf(1, 4);
    names()->creatVarName(p);
    EXPECT_EQ(p.varName, "P2");

    // Unknown sensor ids have no base name; an empty calibration list gives 0 decimals.
    RealSensorInfo unknown = sensorOf(4242, 5);
    unknown.sensorParamList.clear();
    names()->creatVarName(unknown);
    // The name is base name plus number, so an empty base leaves just "1".
    EXPECT_EQ(unknown.varName, "1");
    EXPECT_EQ(names()->getVarNameInfo("1").decimalNum, 0);
}

TEST_F(VarNameManageTest, PersonVariablesTakeTheFirstFreeNegativeChannel)
{
    for (const char* name : {"A", "B", "C"}) {
        variableNameInfo v = personVar(name);
        center->dataLoggerCommonInterface(INTERFACETYPE_creatPersonVar, &v);
    }
    auto posted = lastPosted();
    EXPECT_EQ(posted.at("A").virtualChannel, -1);
    EXPECT_EQ(posted.at("B").virtualChannel, -2);
    EXPECT_EQ(posted.at("C").virtualChannel, -3);

    // Channels -1 and -3 stay in use, so D gets the freed -2 and not -4. This is the opposite of
    // sensor numbers, which are not reused.
    std::string b = "B";
    center->dataLoggerCommonInterface(INTERFACETYPE_deletePersonVar, &b);
    EXPECT_FALSE(lastPosted().count("B"));
    variableNameInfo d = personVar("D");
    center->dataLoggerCommonInterface(INTERFACETYPE_creatPersonVar, &d);
    EXPECT_EQ(lastPosted().at("D").virtualChannel, -2);
    // Three creations, one deletion and one more creation make five posts.
    EXPECT_EQ(RecordingHost::instance().count(CALLBACKTYPE_updateDataLoggerVarNameInfo), 5u);

    // Deleting a name that is no user variable does nothing.
    std::string none = "nobody";
    center->dataLoggerCommonInterface(INTERFACETYPE_deletePersonVar, &none);
    EXPECT_EQ(RecordingHost::instance().count(CALLBACKTYPE_updateDataLoggerVarNameInfo), 5u);
}

TEST_F(VarNameManageTest, FormulaInputsAndDomains)
{
    RealSensorInfo t = sensorOf(64, 1);
    names()->creatVarName(t);
    variableNameInfo v = personVar("V", "T1*2 + V + U");
    names()->creatPersonVar(v);
    const variableNameInfo created = names()->getVarNameInfo("V");
    // Its own name is not an input; U is not a variable yet.
    EXPECT_EQ((std::vector<std::string>{"T1", "U"}), created.relatedVariableList);
    // The link is kept on both sides: V lists T1 as input, and T1 lists V as dependent.
    EXPECT_EQ((std::vector<std::string>{"V"}), names()->getVarNameInfo("T1").beRelatedVariableList);
    EXPECT_TRUE(FormulaCalculator::getInstance()->isInVarTable("V"));

    // A formula over a time-domain variable is time-domain itself.
    variableNameInfo g = personVar("Gt");
    names()->creatPersonVar(g);
    // Moves Gt by hand from the plain variable table to the time-domain one, before H is created,
    // because H's domain is expected to follow from its inputs.
    FormulaCalculator::getInstance()->eraseVariable("Gt");
    FormulaCalculator::getInstance()->addGDMVar("Gt");
    variableNameInfo h = personVar("H", "Gt*3");
    names()->creatPersonVar(h);
    EXPECT_FALSE(FormulaCalculator::getInstance()->isInVarTable("H"));

    // Creating an existing name changes only its display name, unit and decimals.
    variableNameInfo again = personVar("V", "T1", 5);
    again.name = "velocity";
    again.unit = "m/s";
    again.decimalNum = 4;
    names()->creatPersonVar(again);
    const variableNameInfo updated = lastPosted().at("V");
    EXPECT_EQ(updated.name, "velocity");
    EXPECT_EQ(updated.unit, "m/s");
    EXPECT_EQ(updated.decimalNum, 4);
    EXPECT_EQ(updated.formula, "T1*2 + V + U");
    EXPECT_EQ(updated.type, 3);
    EXPECT_EQ(updated.virtualChannel, -1);
}

TEST_F(VarNameManageTest, InformationRequestReturnsTheOnlineTable)
{
    RealSensorInfo t = sensorOf(64, 1);
    names()->creatVarName(t);
    variableNameInfo v = personVar("V", "T1+1");
    names()->creatPersonVar(v);
    // The result is untyped, so this cast must match the manager's table type exactly.
    const auto* table = static_cast<const std::map<std::string, variableNameInfo>*>(
        center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_getCurrentAllvarNameInfo, nullptr));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->size(), 2u);
    EXPECT_TRUE(table->count("T1") && table->count("V"));
    int argument = 0;
    // This request takes no argument; a non-null one is answered with nullptr.
    EXPECT_EQ(center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_getCurrentAllvarNameInfo, &argument), nullptr);
}

TEST_F(VarNameManageTest, WithoutCallbackTablesChangeButNothingIsSent)
{
    center->setCallbackFunction(nullptr);
    variableNameInfo v = personVar("V");
    center->dataLoggerCommonInterface(INTERFACETYPE_creatPersonVar, &v);
    std::string name = "V";
    center->dataLoggerCommonInterface(INTERFACETYPE_deletePersonVar, &name);
    variableNameInfo w = personVar("W");
    center->dataLoggerCommonInterface(INTERFACETYPE_creatPersonVar, &w);
    EXPECT_EQ(RecordingHost::instance().total(), 0u);
    // W gets -1 only because V was really removed; had V stayed in the table, W would get -2.
    EXPECT_EQ(names()->getVarNameInfo("W").virtualChannel, -1);
    // Looking up an unknown name gives a default record with an empty varName.
    EXPECT_EQ(names()->getVarNameInfo("V").varName, "");
}

TEST_F(VarNameManageTest, CalculationStateFields)
{
    RealSensorInfo a = sensorOf(97, 1), b = sensorOf(97, 2);
    names()->creatVarName(a);
    names()->creatVarName(b);
    names()->setVarValue("Gate1", 1.5, 2, 3);
    // Setting an unknown name must not add an entry; the type of -1 at the end shows the default
    // record.
    names()->setVarValue("absent", 9, 9, 9);
    EXPECT_DOUBLE_EQ(names()->getVarNameInfo("Gate1").reserve1, 1.5);
    // A list limits the change to the names in it, so Gate1 keeps 1.5.
    names()->setVarValues({"Gate2"}, 7, 0, 0);
    EXPECT_DOUBLE_EQ(names()->getVarNameInfo("Gate1").reserve1, 1.5);
    EXPECT_DOUBLE_EQ(names()->getVarNameInfo("Gate2").reserve1, 7);
    // An empty list means every variable, not none: both gates go back to 0.
    names()->setVarValues({}, 0, 0, 0);
    EXPECT_DOUBLE_EQ(names()->getVarNameInfo("Gate1").reserve1, 0);
    EXPECT_DOUBLE_EQ(names()->getVarNameInfo("Gate2").reserve1, 0);
    EXPECT_EQ(names()->getVarNameInfo("absent").type, -1);
}
