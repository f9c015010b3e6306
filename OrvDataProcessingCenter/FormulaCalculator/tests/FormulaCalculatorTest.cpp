/*
 * Exercises the calculator with two simulated sensors, T1 and P1, and user variables registered
 * through the data center or the variable-name manager. Most tests feed samples to calculateSample
 * and look at the returned map, which holds just the newly computed custom variables, and use
 * hasVarPoint to see what was stored. One-off formulas are checked for their values, their error
 * result and their separation between threads. The calculator and the data center are process-wide
 * objects, so a fixture instance does not own them.
 */
#include "FormulaCalculator.h"

#include "OrvDataProcessingCenter.h"
#include "RecordingHost.h"
#include "dataLoggerVarNameManage.h"

#include <gtest/gtest.h>

#include <barrier>
#include <cmath>
#include <thread>

namespace {

FormulaCalculator* calculator()
{
    return FormulaCalculator::getInstance();
}

class FormulaCalculatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
        center->setCallbackFunction(&RecordingHost::callback);
        SensorDataBaseInfo temperature;
        temperature.id = 64;
        temperature.varname = "T";
        SensorDataBaseInfo pressure;
        pressure.id = 1;
        pressure.varname = "P";
        sensorDataBaseMap table{{64, temperature}, {1, pressure}};
        center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
        addSensor(64, 1); // T1
        addSensor(1, 2);  // P1
    }

    static void addSensor(uint32_t sensorID, int32_t channel)
    {
        RealSensorInfo s;
        s.sensorID = sensorID;
        s.channel = channel;
        s.virtualChannel = static_cast<uint32_t>(channel);
        s.sensorParamList.resize(1);
        dataLoggerVarNameManage::getInstance()->creatVarName(s);
    }

    // Registers a user variable through the same request interface as an application would use. It
    // cannot set relatedVariableList, which is why the companion variable is built by hand in its
    // test.
    void define(const std::string& name, const std::string& formula, int32_t type = 3, double initValue = 0,
                double increment = 0)
    {
        variableNameInfo v;
        v.varName = name;
        v.formula = formula;
        v.type = type;
        v.initValue = initValue;
        v.increment = increment;
        center->dataLoggerCommonInterface(INTERFACETYPE_creatPersonVar, &v);
    }

    double formula(const std::string& text, std::map<std::string, double> variables = {})
    {
        CalculatorInfo info{text, std::move(variables)};
        const auto* result = static_cast<const double*>(
            center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_calculatorFormula, &info));
        // A missing result becomes NAN, which equals no number, so any EXPECT_EQ on it fails
        // instead of matching 0.0 by chance. The value is copied out at once because the storage
        // is reused by the thread's next call.
        return result ? *result : NAN;
    }

    OrvDataProcessingCenter* center = nullptr;
};

} // namespace

TEST_F(FormulaCalculatorTest, InputDefinedLaterInNameOrderArrivesWithTheNextSampleOfTheIndex)
{
    // A comes before B in the pass. The T1 sample finds A without its input, then computes B = 5*2
    // = 10.
    define("A", "B+1");
    define("B", "T1*2");
    const indexValueMap first = calculator()->calculateSample("T1", 0, 5.0, 0);
    EXPECT_EQ(first.at("B").at(0), 10.0);
    EXPECT_FALSE(first.count("A"));
    // The sample's own variable is stored but not reported.
    EXPECT_FALSE(first.count("T1"));

    // P1 is no input of either formula; its sample merely triggers another pass at index 0, where
    // B is now stored and A becomes 10+1 = 11.
    const indexValueMap second = calculator()->calculateSample("P1", 0, 1.0, 0);
    EXPECT_EQ(second.at("A").at(0), 11.0);
    EXPECT_FALSE(second.count("B")); // already computed for index 0
}

TEST_F(FormulaCalculatorTest, InputsEarlierInNameOrderAreUsedInTheSamePass)
{
    define("A", "T1*2");
    define("B", "A+1");
    // A = 5*2 = 10 is put into its series before B is looked at, so B = 11 follows without a
    // second sample.
    const indexValueMap result = calculator()->calculateSample("T1", 7, 5.0, 0);
    EXPECT_EQ(result.at("A").at(7), 10.0);
    EXPECT_EQ(result.at("B").at(7), 11.0);
}

TEST_F(FormulaCalculatorTest, FormulaNeedsAllInputsAtTheSameIndex)
{
    define("S", "T1+P1");
    // The two T1 samples leave index 0 and index 1 open side by side. Each P1 sample then closes
    // its own index: 2+4 = 6 and 3+4 = 7, not a mix with the latest T1.
    EXPECT_FALSE(calculator()->calculateSample("T1", 0, 2.0, 0).count("S"));
    EXPECT_FALSE(calculator()->calculateSample("T1", 1, 3.0, 0).count("S"));
    EXPECT_EQ(calculator()->calculateSample("P1", 0, 4.0, 0).at("S").at(0), 6.0);
    EXPECT_EQ(calculator()->calculateSample("P1", 1, 4.0, 0).at("S").at(1), 7.0);
}

TEST_F(FormulaCalculatorTest, SampleOlderThanItsWholeSeriesIsDropped)
{
    define("S", "T1+P1");
    // Both series now begin at index 5, so a point at index 3 is older than everything they hold
    // and is refused. S therefore never finds inputs there.
    calculator()->calculateSample("T1", 5, 1.0, 0);
    calculator()->calculateSample("P1", 5, 1.0, 0);
    EXPECT_FALSE(calculator()->calculateSample("T1", 3, 9.0, 0).count("S"));
    EXPECT_FALSE(calculator()->hasVarPoint("T1", 3));
    calculator()->calculateSample("P1", 3, 9.0, 0);
    EXPECT_FALSE(calculator()->hasVarPoint("S", 3));
}

TEST_F(FormulaCalculatorTest, FailingFormulasGiveNoValueAndDoNotThrow)
{
    define("U", "T1*Unknown"); // Unknown is no variable: never complete
    // Unlike U, this one has all its inputs and reaches the parser; the type error is caught there
    // and the variable is left out of the result instead of being reported as 0.
    define("W", "T1+\"text\""); // fails when evaluated
    define("X", "T1/0");         // arithmetic is not checked
    indexValueMap result;
    ASSERT_NO_THROW(result = calculator()->calculateSample("T1", 0, 2.0, 0));
    EXPECT_FALSE(result.count("U"));
    EXPECT_FALSE(result.count("W"));
    EXPECT_FALSE(calculator()->hasVarPoint("W", 0));
    // Floating-point division by zero gives infinity without a parser error, so it counts as a
    // normal value and is reported.
    EXPECT_TRUE(std::isinf(result.at("X").at(0)));

    // The direct call has no way to leave a value out, so a syntax error shows up as 0.0.
    EXPECT_EQ(calculator()->evaluate("T1*"), 0.0);
    EXPECT_TRUE(calculator()->getFormulaVariables("T1*(").empty());
}

TEST_F(FormulaCalculatorTest, SequenceConstantAndCompanionVariables)
{
    define("Seq", "", 5, 1.0, 0.5);
    define("K", "", 6, 3.0);
    variableNameInfo companion;
    companion.varName = "Temp1";
    companion.type = 7;
    companion.relatedVariableList = {"T1"};
    dataLoggerVarNameManage::getInstance()->creatPersonVar(companion);

    for (int64_t i = 0; i < 3; ++i) {
        // At index 2 this gives Seq = 1.0+0.5*2 = 2.0, K = 3.0 and Temp1 = 22.0, the last taken
        // from the extra value of T1.
        const indexValueMap result = calculator()->calculateSample("T1", i, 1.0, 20.0 + static_cast<double>(i));
        EXPECT_EQ(result.at("Seq").at(i), 1.0 + 0.5 * static_cast<double>(i));
        EXPECT_EQ(result.at("K").at(i), 3.0);
        EXPECT_EQ(result.at("Temp1").at(i), 20.0 + static_cast<double>(i));
        // Reported once per index.
        const indexValueMap again = calculator()->calculateSample("P1", i, 1.0, 0);
        EXPECT_FALSE(again.count("Seq"));
        EXPECT_FALSE(again.count("K"));
        // Temp1 is missing for another reason than the two above: P1 has no companion, so its
        // extra value is not used at all.
        EXPECT_FALSE(again.count("Temp1"));
    }
}

TEST_F(FormulaCalculatorTest, ManualStepVariable)
{
    define("M", "", 8, 10.0, 2.0);
    // Sets the step value to 10-2 = 8, so the first trigger below yields the initial 10 and the
    // next one 12.
    calculator()->resetVariables({});
    center->dataLoggerCommonInterface(INTERFACETYPE_triggerAddVarValue, nullptr);
    EXPECT_EQ(calculator()->calculateSample("T1", 0, 1.0, 0).at("M").at(0), 10.0);
    // Reported at every call, also for an index it already has.
    EXPECT_EQ(calculator()->calculateSample("P1", 0, 1.0, 0).at("M").at(0), 10.0);
    center->dataLoggerCommonInterface(INTERFACETYPE_triggerAddVarValue, nullptr);
    EXPECT_EQ(calculator()->calculateSample("T1", 1, 1.0, 0).at("M").at(1), 12.0);

    // A new collection starts over.
    calculator()->resetVariables({"M"});
    center->dataLoggerCommonInterface(INTERFACETYPE_triggerAddVarValue, nullptr);
    EXPECT_EQ(calculator()->calculateSample("T1", 0, 1.0, 0).at("M").at(0), 10.0);
}

TEST_F(FormulaCalculatorTest, ResetEmptiesTheSeries)
{
    // No formula reads T1 or P1 here; calculateSample stores them nevertheless.
    calculator()->calculateSample("T1", 4, 1.0, 0);
    calculator()->calculateSample("P1", 4, 1.0, 0);
    calculator()->resetVariables({"T1"});
    EXPECT_FALSE(calculator()->hasVarPoint("T1", 4));
    EXPECT_TRUE(calculator()->hasVarPoint("P1", 4));
    calculator()->resetVariables({});
    EXPECT_FALSE(calculator()->hasVarPoint("P1", 4));
    // After the reset an earlier index is accepted again.
    EXPECT_TRUE(calculator()->addVarPoint("T1", 0, 1.0, false));
    // The key is present and overwriting is off, so the first value, 1.0, must survive.
    EXPECT_FALSE(calculator()->addVarPoint("T1", 0, 2.0, false));
    bool found = false;
    EXPECT_EQ(calculator()->getVarPointValue("T1", 0, found), 1.0);
    EXPECT_TRUE(found);
}

TEST_F(FormulaCalculatorTest, PhotogateResults)
{
    // Gt stands for a photogate result variable: in the time-keyed table only.
    define("Gt", "");
    // addGDMVar ignores a name the calculator already has. Erasing it first is what leaves Gt with
    // a time series alone.
    calculator()->eraseVariable("Gt");
    calculator()->addGDMVar("Gt");
    define("V", "0.05/Gt");
    EXPECT_FALSE(calculator()->isInVarTable("V"));
    const timeValueMap result = calculator()->addGDMVarValue("Gt", 1.25, 0.01);
    // 0.05/0.01 = 5, filed under exactly the time of the gate result.
    EXPECT_DOUBLE_EQ(result.at("V").at(1.25), 5.0);
    EXPECT_TRUE(calculator()->addGDMVarValue("NoGate", 1.0, 1.0).empty());
    // Photogate results never reach the index-domain formulas.
    EXPECT_FALSE(calculator()->calculateSample("T1", 0, 1.0, 0).count("V"));
}

TEST_F(FormulaCalculatorTest, DeletedVariableLeavesTheParser)
{
    define("D", "T1+1");
    std::string name = "D";
    center->dataLoggerCommonInterface(INTERFACETYPE_deletePersonVar, &name);
    EXPECT_FALSE(calculator()->isInVarTable("D"));
    EXPECT_FALSE(calculator()->calculateSample("T1", 0, 1.0, 0).count("D"));
    // A new variable of the same name works again.
    define("D", "T1+2");
    // The erased value, series and parsed formulas leave nothing of the old definition behind: 1+2
    // = 3, where the old formula would give 2.
    EXPECT_EQ(calculator()->calculateSample("T1", 1, 1.0, 0).at("D").at(1), 3.0);
}

TEST_F(FormulaCalculatorTest, OneOffFormulaThroughTheInformationRequest)
{
    EXPECT_EQ(formula("a*b+c", {{"a", 2}, {"b", 3}, {"c", 1}}), 7.0);
    EXPECT_EQ(formula("2^10"), 1024.0);
    EXPECT_EQ(formula("sqrt(-4)"), 0.0); // complex numbers: the real part
    EXPECT_EQ(formula("T1+1"), 0.0);     // no automatic variables: an error
    EXPECT_EQ(formula("1+"), 0.0);
    EXPECT_EQ(center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_calculatorFormula, nullptr), nullptr);
}

// Each caller reads its own result, even while another thread evaluates.
TEST_F(FormulaCalculatorTest, OneOffResultBelongsToTheCallingThread)
{
    // Both threads evaluate before either reads. With storage shared between threads, the later
    // evaluation would overwrite the earlier one and both would read the same number instead of 10
    // and 20.
    std::barrier sync(2);
    double seen[2] = {0, 0};
    auto worker = [&](int n) {
        CalculatorInfo info{"x*10", {{"x", static_cast<double>(n + 1)}}};
        const double* result = calculator()->calculatorFormula(info);
        sync.arrive_and_wait();
        sync.arrive_and_wait();
        // Read inside the worker, since the storage behind the pointer ends with its thread.
        seen[n] = *result;
    };
    std::thread a(worker, 0), b(worker, 1);
    a.join();
    b.join();
    EXPECT_EQ(seen[0], 10.0);
    EXPECT_EQ(seen[1], 20.0);
}
