// Creating photogate calculators by class name.

#include "GDMCalculatorRegistry.h"
#include "GDMLabelTable.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <set>
#include <typeinfo>

namespace {

// typeid on the reference yields the class of the object itself, not OrvPhotoGate. The demangled
// text would carry any enclosing namespace, so comparing it with a bare registered name also
// requires the class to be at global scope.
std::string dynamicTypeName(const OrvPhotoGate& calculator)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(calculator).name(), nullptr, nullptr, &status);
    // The demangler returns a malloc'd buffer that the caller must release with free. On failure
    // it returns null with a nonzero status; the result is then empty and free(nullptr) does
    // nothing.
    std::string result = status == 0 ? name : "";
    std::free(name);
    return result;
}

// The classes, independently of the registry: every label row but the five
// that no calculator bears.
std::set<std::string> calculatorClassesOfTheLabelTable()
{
    const std::set<std::string> withoutClass = {"TGDMCalc_A_Count_Manual", "TGDMCalc_A_Count_Timed",
                                                "TGDMCalc_AB_Count_Manual", "TGDMCalc_AB_Count_Timed",
                                                "TGDMCalc_AB_TimeDiff_U"};
    std::set<std::string> names;
    for (const auto& row : GDMLabelTable::getInstance().rows()) {
        if (!withoutClass.contains(row.first))
            names.insert(row.first);
    }
    return names;
}

TEST(GDMCalculatorRegistry, EachNameCreatesANewCalculatorOfThatClassWithItsLabels)
{
    registerGDMCalculators();
    const std::set<std::string> expected = calculatorClassesOfTheLabelTable();
    // 133 label rows less the 5 without a class. Stopping here also keeps an empty table from
    // letting the loop below pass without checking a calculator.
    ASSERT_EQ(expected.size(), 128u);
    const std::vector<std::string> names = registeredGDMCalculatorNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);

    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        std::unique_ptr<OrvPhotoGate> first = CreateCalculator(name);
        std::unique_ptr<OrvPhotoGate> second = CreateCalculator(name);
        ASSERT_TRUE(first && second);
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(dynamicTypeName(*first), name);

        // Table rows leave className and baseVarName blank, while a created calculator carries
        // both. For TGDMCalc_A_Speed_I the expected baseVarName is "v", the varname before any
        // channel number is added.
        GDMLabelInfo labels = GDMLabelTable::getInstance().getLabelInfo(name);
        labels.className = name;
        labels.baseVarName = labels.varname;
        EXPECT_EQ(first->info, labels);
        EXPECT_EQ(first->blockCountA + first->unblockCountA + first->blockCountB + first->unblockCountB, 0);
    }
}

TEST(GDMCalculatorRegistry, OnlyExactNamesCreate)
{
    // Near misses in letter case or a trailing space, the empty name, and the five label rows
    // without a class. A label row alone does not make a name creatable.
    for (const char* name : {"TGDMCalc_A_BlockedStartTimeStamp_Normal", "TGDMCalc_A_Speed_I ", "tgdmcalc_a_speed_i",
                             "TGDMCalc_A_SPEED_I", "", "TGDMCalc_AB_TimeDiff_U", "TGDMCalc_A_Count_Timed",
                             "TGDMCalc_AB_Count_Timed", "TGDMCalc_A_Count_Manual", "TGDMCalc_AB_Count_Manual"}) {
        EXPECT_EQ(CreateCalculator(name), nullptr) << '"' << name << '"';
    }
    EXPECT_NE(CreateCalculator("TGDMCalc_A_BlockedStartTimestamp_Normal"), nullptr);
    EXPECT_NE(CreateCalculator("TGDMCalc_AB_InitialBlockedStartTimeStamp_Normal"), nullptr);
}

TEST(GDMCalculatorRegistry, RegisteringAgainChangesNothing)
{
    registerGDMCalculators();
    registerGDMCalculators();
    // Counts the list itself, not a set made from it, so a name registered twice would show.
    EXPECT_EQ(registeredGDMCalculatorNames().size(), 128u);
}

} // namespace
