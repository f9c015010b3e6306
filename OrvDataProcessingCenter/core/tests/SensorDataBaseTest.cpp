/*
 * Checks the library's sensor table: how a load through the exported interface replaces it, how a
 * second table of names is built beside it, and which units and decimals each language offers. The
 * table and the current language are process-wide, so a lookup by unit depends on the language set
 * last, and the tests set it before they ask. The load test also expects the second name table to
 * be still empty when it begins, so it needs a process in which no sensor table was loaded before
 * it.
 */
#include "SensorDataBaseFixture.h"

#include "dataLoggerChannelStateManage.h"
#include "dataLoggerSensorDataBase.h"

#include <gtest/gtest.h>

namespace {

dataLoggerSensorDataBase* table()
{
    return dataLoggerSensorDataBase::getInstance();
}

} // namespace

TEST(SensorDataBaseTest, LoadReplacesTheTableAndRebuildsTheSecondNameTable)
{
    SensorDataBaseInfo row;
    EXPECT_FALSE(table()->findExtraSensorName(123, row));

    OrvDataProcessingCenter* center = startCenterWithTable();
    ASSERT_TRUE(table()->findSensorDataBaseInfo(64, row));
    EXPECT_EQ(row.varname, "T");
    // A failed lookup must leave the caller's row alone: the name put in here is still there
    // afterwards.
    SensorDataBaseInfo untouched;
    untouched.name_en = "kept";
    EXPECT_FALSE(table()->findSensorDataBaseInfo(4242, untouched));
    EXPECT_EQ(untouched.name_en, "kept");

    // An empty table is loaded like any other: sensor 64 is gone, so a load replaces the rows and
    // does not merge them. The second name table is filled all the same, because its names do not
    // come from the rows handed over.
    sensorDataBaseMap empty;
    center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &empty);
    EXPECT_FALSE(table()->findSensorDataBaseInfo(64, row));
    SensorDataBaseInfo extra;
    ASSERT_TRUE(table()->findExtraSensorName(123, extra));
    EXPECT_EQ(extra.name_zh, "环境温度");
    EXPECT_EQ(extra.name_bg, "Околна температура");
    EXPECT_EQ(extra.name_uk, "");
    EXPECT_TRUE(table()->findExtraSensorName(1, extra));
    EXPECT_TRUE(table()->findExtraSensorName(173, extra));
    EXPECT_FALSE(table()->findExtraSensorName(64, extra));
}

TEST(SensorDataBaseTest, UnitTablesByLanguage)
{
    struct Case {
        std::string language;
        int32_t id;
        std::string unit;
        int32_t decimals;
    };
    // -1 means that the sensor has no such unit in the current language. The language code is
    // matched by case: "RU" gets the default table, which has mmHg for sensor 1, while "ru" gets
    // the Russian one, which does not.
    const Case cases[] = {
        {"en", 1, "mmHg", 1},   {"en", 1, "Pa", -1},      {"en", 13, "mg/m³", 7}, {"en", 13, "mL/m³", 3},
        {"en", 18, "A", 3},     {"en", 33, "mol/L", 5},   {"en", 33, "mg/l", 1},  {"en", 4242, "ppm", -1},
        {"RU", 1, "mmHg", 1},   {"ru", 1, "mmHg", -1},    {"ru", 1, "мм рт.ст.", 1}, {"ru", 13, "ч/млн", 3},
        {"uk", 13, "ppm", 3},   {"uk", 33, "моль/л", 5},  {"ru", 160, "%", 2},
    };
    for (const Case& c : cases) {
        dataLoggerChannelStateManage::getInstance()->setLanguage(c.language);
        EXPECT_EQ(table()->getUnitDecimal(c.id, c.unit), c.decimals) << c.language << " " << c.id << " " << c.unit;
    }

    dataLoggerChannelStateManage::getInstance()->setLanguage("en");
    EXPECT_EQ((std::vector<std::string>{"ppm", "mol/L", "mg/l"}), table()->getUnitNameList(33));
    // Sensor 105 has units in the default table only and 219 has them in the two local tables, so
    // the pair shows which table a language selects.
    EXPECT_EQ((std::vector<std::string>{"g", "m/s²"}), table()->getUnitNameList(105));
    for (const char* language : {"ru", "uk"}) {
        dataLoggerChannelStateManage::getInstance()->setLanguage(language);
        EXPECT_TRUE(table()->getUnitNameList(105).empty()) << language;
        EXPECT_FALSE(table()->getUnitNameList(219).empty()) << language;
    }
}

TEST(SensorDataBaseTest, UnitTablesHaveTheirKeys)
{
    const std::vector<int32_t> defaultKeys{1, 13, 18, 33, 35, 40, 42, 43, 44, 46, 48,
                                           49, 61, 63, 71, 76, 79, 80, 84, 90, 105, 117};
    // Differs from the default keys in three places: 105 is missing, 160 and 219 are added.
    const std::vector<int32_t> localKeys{1, 13, 18, 33, 35, 40, 42, 43, 44, 46, 48, 49,
                                         61, 63, 71, 76, 79, 80, 84, 90, 117, 160, 219};
    auto keys = [](const unitNameTable& t) {
        std::vector<int32_t> out;
        for (const auto& [id, units] : t)
            out.push_back(id);
        return out;
    };
    EXPECT_EQ(keys(dataLoggerSensorDataBase::defaultUnitNames()), defaultKeys);
    EXPECT_EQ(keys(dataLoggerSensorDataBase::russianUnitNames()), localKeys);
    EXPECT_EQ(keys(dataLoggerSensorDataBase::ukrainianUnitNames()), localKeys);
}
