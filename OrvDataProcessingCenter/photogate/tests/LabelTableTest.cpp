// The English label table: the rows every calculator class takes its display
// name, unit, variable name, socket and default parameters from.

#include "GDMLabelTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const GDMLabelTable& table()
{
    return GDMLabelTable::getInstance();
}

TEST(GDMLabelTable, RowsAreCompleteAndConsistent)
{
    EXPECT_EQ(table().rows().size(), 133u);
    for (const auto& [name, row] : table().rows()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(name.rfind("TGDMCalc_A", 0), 0u);
        EXPECT_EQ(row.paramcount, static_cast<int32_t>(row.paramList.size()));
        EXPECT_TRUE(row.className.empty());
        EXPECT_TRUE(row.baseVarName.empty());
        EXPECT_FALSE(row.caption.empty());
        EXPECT_FALSE(row.varname.empty());
        EXPECT_GE(row.socket, 1);
        EXPECT_LE(row.socket, 45);
        for (const GDMParamInfo& p : row.paramList) {
            EXPECT_GE(p.id, 1);
            EXPECT_LE(p.id, 14);
            EXPECT_TRUE(p.paramKey.empty());
            EXPECT_TRUE(p.Description.empty());
            EXPECT_EQ(p.ParamType, 3);
            EXPECT_FALSE(p.caption.empty());
            EXPECT_GT(p.value, 0.0);
        }
    }
}

TEST(GDMLabelTable, RowsThatNoCalculatorBears)
{
    struct Row {
        const char* name;
        const char* caption;
        const char* unit;
        const char* varname;
    };
    for (const Row& r : std::vector<Row>{{"TGDMCalc_A_Count_Manual", "Manual count", "", "C"},
                                         {"TGDMCalc_AB_Count_Manual", "Manual count", "", "C"},
                                         {"TGDMCalc_A_Count_Timed", "Timed count", "", "C"},
                                         {"TGDMCalc_AB_Count_Timed", "Timed count", "", "C"},
                                         {"TGDMCalc_AB_TimeDiff_U", "Time difference", "s", "dt_ab"}}) {
        const GDMLabelInfo row = table().getLabelInfo(r.name);
        EXPECT_EQ(row.caption, r.caption) << r.name;
        EXPECT_EQ(row.unitname, r.unit) << r.name;
        EXPECT_EQ(row.varname, r.varname) << r.name;
        EXPECT_EQ(row.socket, 2) << r.name;
        EXPECT_EQ(row.paramcount, 0) << r.name;
    }
}

TEST(GDMLabelTable, SampleRows)
{
    const GDMLabelInfo speed = table().getLabelInfo("TGDMCalc_A_Speed_I");
    EXPECT_EQ(speed.caption, "Velocity");
    EXPECT_EQ(speed.unitname, "m/s");
    EXPECT_EQ(speed.varname, "v");
    EXPECT_EQ(speed.socket, 3);
    ASSERT_EQ(speed.paramcount, 1);
    EXPECT_EQ(speed.paramList[0], (GDMParamInfo{1, "", "Width", "cm", "", 3, 1.0}));

    const GDMLabelInfo grating = table().getLabelInfo("TGDMCalc_A_AverageSpeed_Grating");
    EXPECT_EQ(grating.caption, "Averaged speed");
    EXPECT_EQ(grating.varname, "v_avg");
    ASSERT_EQ(grating.paramList.size(), 2u);
    EXPECT_EQ(grating.paramList[0], (GDMParamInfo{3, "", "Width", "cm", "", 3, 5.0}));
    EXPECT_EQ(grating.paramList[1], (GDMParamInfo{2, "", "Double flag spacing", "cm", "", 3, 5.0}));

    // UTF-8 texts
    const GDMLabelInfo wheel = table().getLabelInfo("TGDMCalc_A_AngleAcceleration_Wheel");
    EXPECT_EQ(wheel.varname, "α");
    ASSERT_EQ(wheel.paramList.size(), 2u);
    EXPECT_EQ(wheel.paramList[1].UnitName, "°");
    EXPECT_EQ(table().getLabelInfo("TGDMCalc_A_Momentum_Wheel").unitname, "N·s");
    EXPECT_EQ(table().getLabelInfo("TGDMCalc_AB_ACount").unitname, "滴");
    const GDMLabelInfo drops = table().getLabelInfo("TGDMCalc_A_Volume_Drop");
    ASSERT_EQ(drops.paramList.size(), 1u);
    EXPECT_EQ(drops.paramList[0], (GDMParamInfo{9, "", "Count of drops per mL", "Drop", "", 3, 27.0}));
    const GDMLabelInfo count = table().getLabelInfo("TGDMCalc_A_Count_Drop");
    EXPECT_EQ(count.varname, "C");
    EXPECT_EQ(count.unitname, "Drop");
}

TEST(GDMLabelTable, LookupIsExactAndGivesACopy)
{
    for (const char* name : {"TGDMCalc_A_Speed_i", "tgdmcalc_a_speed_i", "TGDMCalc_A_Speed", "TGDMCalc_A_Speed_I ", ""}) {
        EXPECT_EQ(table().getLabelInfo(name), GDMLabelInfo{}) << '"' << name << '"';
    }
    GDMLabelInfo row = table().getLabelInfo("TGDMCalc_A_Speed_I");
    row.varname += "3";
    row.paramList[0].value = 9.0;
    const GDMLabelInfo again = table().getLabelInfo("TGDMCalc_A_Speed_I");
    EXPECT_EQ(again.varname, "v");
    EXPECT_EQ(again.paramList[0].value, 1.0);
    EXPECT_EQ(&GDMLabelTable::getInstance(), &table());
}

} // namespace
