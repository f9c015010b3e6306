// The label table takes the system language that the library holds when the
// first calculator is made, once for the process: calculators made after a
// later change of the language keep the first language's texts. Its own test
// program, so no calculator existed before.

#include "GDMCalculatorRegistry.h"
#include "OrvDataProcessingCenter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void setSystemLanguage(std::string code)
{
    OrvDataProcessingCenter::getOrvDataProcessingCenterObj()->dataLoggerCommonInterface(
        INTERFACETYPE_setSystemLanguage, &code);
}

} // namespace

TEST(PhotogateLabelLanguage, TheLanguageOfTheFirstCalculatorHoldsForTheProcess)
{
    setSystemLanguage("ru");
    setSystemLanguage("zh");
    const auto first = CreateCalculator("TGDMCalc_AB_Acceleration_Ball");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->info.caption, "加速度");
    ASSERT_EQ(first->info.paramList.size(), 1u);
    EXPECT_EQ(first->info.paramList[0].caption, "小球直径");

    setSystemLanguage("ru");
    const auto later = CreateCalculator("TGDMCalc_A_Count_Drop");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->info.caption, "滴数");
    EXPECT_EQ(later->info.unitname, "滴");
    EXPECT_EQ(later->info.varname, "Count");
    OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj();
}
