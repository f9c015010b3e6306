// The label table: the rows every calculator class takes its display name,
// unit, variable name, socket and default parameters from, in English (the
// table of this process, whose language was never set) and in the Chinese,
// Russian and Vietnamese fills.

#include "GDMCalculatorRegistry.h"
#include "GDMLabelTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The process-wide table, in contrast to GDMLabelTable::inLanguage, which the tests below use to
// get a fill in a chosen language whatever the process is set to.
const GDMLabelTable& table()
{
    return GDMLabelTable::getInstance();
}

using Language = GDMLabelTable::Language;

constexpr Language kLanguages[] = {Language::English, Language::Chinese, Language::Russian, Language::Vietnamese};

const char* nameOf(Language language)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a language added later. English leaves the switch and shares the final return, which any
    // value outside the enumeration also reaches.
    switch (language) {
    case Language::Chinese:
        return "Chinese";
    case Language::Russian:
        return "Russian";
    case Language::Vietnamese:
        return "Vietnamese";
    case Language::English:
        break;
    }
    return "English";
}

// Rules that hold for each row in all four languages. A new row has to meet them, and it changes
// the row count here and possibly the calculator count of 128 in the registry tests.
TEST(GDMLabelTable, RowsAreCompleteAndConsistent)
{
    for (Language language : kLanguages) {
        SCOPED_TRACE(nameOf(language));
        const GDMLabelTable fill = GDMLabelTable::inLanguage(language);
        EXPECT_EQ(fill.rows().size(), 133u);
        for (const auto& [name, row] : fill.rows()) {
            SCOPED_TRACE(name);
            // rfind with start position 0 can match only at the beginning, so this is a prefix
            // test. "TGDMCalc_A" covers the TGDMCalc_AB names as well.
            EXPECT_EQ(name.rfind("TGDMCalc_A", 0), 0u);
            // paramcount is stored beside the list rather than derived from it, so adding a
            // parameter to a row means changing both.
            EXPECT_EQ(row.paramcount, static_cast<int32_t>(row.paramList.size()));
            // className and baseVarName belong to a created calculator and stay blank in the
            // table. unitname is not checked for text, because some rows, such as the manual
            // counts, have no unit.
            EXPECT_TRUE(row.className.empty());
            EXPECT_TRUE(row.baseVarName.empty());
            EXPECT_FALSE(row.caption.empty());
            EXPECT_FALSE(row.varname.empty());
            EXPECT_GE(row.socket, 1);
            // In the per-channel group tests a result id equals (channel + 1) * 50 + socket - 1: v
            // on channel 2, with socket 3, gives 152. A socket of at most 45 keeps the ids of one
            // channel within its own block of 50, so they cannot run into those of the next
            // channel.
            EXPECT_LE(row.socket, 45);
            for (const GDMParamInfo& p : row.paramList) {
                EXPECT_GE(p.id, 1);
                EXPECT_LE(p.id, 14);
                EXPECT_TRUE(p.paramKey.empty());
                EXPECT_TRUE(p.Description.empty());
                EXPECT_EQ(p.ParamType, 3);
                EXPECT_FALSE(p.caption.empty());
                // Strictly positive, so a calculator set up with the default parameters never
                // starts from a zero width, spacing or drop count.
                EXPECT_GT(p.value, 0.0);
            }
        }
    }
}

// These names can be looked up although CreateCalculator returns null for them. All five share
// socket 2 and take no parameters; only TGDMCalc_AB_TimeDiff_U has a unit.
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
    // The values in braces are the id, the caption, the unit, ParamType and the default, with two
    // blank texts among them. With this default width of 1 cm, a flag that blocks the gate for
    // 12.5 ms reads 0.01 m / 0.0125 s = 0.8 m/s.
    EXPECT_EQ(speed.paramList[0], (GDMParamInfo{1, "", "Width", "cm", "", 3, 1.0}));

    const GDMLabelInfo grating = table().getLabelInfo("TGDMCalc_A_AverageSpeed_Grating");
    EXPECT_EQ(grating.caption, "Averaged speed");
    EXPECT_EQ(grating.varname, "v_avg");
    ASSERT_EQ(grating.paramList.size(), 2u);
    // Parameters keep the order of the row, not that of their ids: id 3 comes before id 2 here.
    // Code that needs a certain parameter has to go by its id, not its position.
    EXPECT_EQ(grating.paramList[0], (GDMParamInfo{3, "", "Width", "cm", "", 3, 5.0}));
    EXPECT_EQ(grating.paramList[1], (GDMParamInfo{2, "", "Double flag spacing", "cm", "", 3, 5.0}));

    // UTF-8 texts
    const GDMLabelInfo wheel = table().getLabelInfo("TGDMCalc_A_AngleAcceleration_Wheel");
    // Compared byte by byte, so this source file and the table must both be compiled as UTF-8.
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
    // An unknown name gives a default-constructed row instead of an exception. A caller can tell a
    // miss by the empty caption, since each real row has one.
    for (const char* name : {"TGDMCalc_A_Speed_i", "tgdmcalc_a_speed_i", "TGDMCalc_A_Speed", "TGDMCalc_A_Speed_I ", ""}) {
        EXPECT_EQ(table().getLabelInfo(name), GDMLabelInfo{}) << '"' << name << '"';
    }
    // Changes both a direct field and an entry of the nested list, then looks the row up again.
    // The table must be unaffected, because calculators of the same class on several channels
    // start from the same row, and one channel's "v3" or changed width must not reach another.
    GDMLabelInfo row = table().getLabelInfo("TGDMCalc_A_Speed_I");
    row.varname += "3";
    row.paramList[0].value = 9.0;
    const GDMLabelInfo again = table().getLabelInfo("TGDMCalc_A_Speed_I");
    EXPECT_EQ(again.varname, "v");
    EXPECT_EQ(again.paramList[0].value, 1.0);
    EXPECT_EQ(&GDMLabelTable::getInstance(), &table());
}

// The other fills hold the English keys and agree with English on everything
// but the texts; the drop rows use each language's drop unit, and the count
// of drops is "Count" outside English. Every text is translated: none is the
// English one.
TEST(GDMLabelFills, AgreeWithEnglishButForTheirTexts)
{
    // Built explicitly in English instead of taken from the process-wide table, so the comparison
    // does not depend on the language that table was built in.
    const GDMLabelTable english = GDMLabelTable::inLanguage(Language::English);
    struct Fill {
        Language language;
        const char* dropUnit;
    };
    for (const Fill& f : {Fill{Language::Chinese, "滴"}, Fill{Language::Russian, "падение"},
                          Fill{Language::Vietnamese, "giọt"}}) {
        SCOPED_TRACE(nameOf(f.language));
        const GDMLabelTable fill = GDMLabelTable::inLanguage(f.language);
        // Equal sizes, together with the check below that each key exists in English, prove that
        // both tables hold exactly the same keys.
        ASSERT_EQ(fill.rows().size(), english.rows().size());
        for (const auto& [name, row] : fill.rows()) {
            SCOPED_TRACE(name);
            // Stops the test before at() would throw for a missing key.
            ASSERT_EQ(english.rows().count(name), 1u);
            const GDMLabelInfo& en = english.rows().at(name);
            const bool countOfDrops = name == "TGDMCalc_A_Count_Drop";
            EXPECT_EQ(row.varname, countOfDrops ? "Count" : en.varname);
            EXPECT_EQ(row.unitname, countOfDrops ? f.dropUnit : en.unitname);
            EXPECT_EQ(row.socket, en.socket);
            EXPECT_NE(row.caption, en.caption);
            // The loop below indexes the English list with positions from this one, so different
            // lengths must end the test first.
            ASSERT_EQ(row.paramList.size(), en.paramList.size());
            for (size_t i = 0; i < row.paramList.size(); ++i) {
                const GDMParamInfo& p = row.paramList[i];
                const GDMParamInfo& e = en.paramList[i];
                EXPECT_EQ(p.id, e.id);
                // Id 9 is the number of drops per mL, and its unit is the drop itself, hence
                // translated. Other parameters keep units such as "cm" or "°" in each language.
                EXPECT_EQ(p.UnitName, p.id == 9 ? f.dropUnit : e.UnitName);
                EXPECT_EQ(p.ParamType, e.ParamType);
                EXPECT_EQ(p.value, e.value);
                EXPECT_NE(p.caption, e.caption) << "parameter " << p.id;
            }
        }
        // The unit of the two gate counts is the same character in every fill, so it does not
        // follow dropUnit as TGDMCalc_A_Count_Drop does.
        EXPECT_EQ(fill.getLabelInfo("TGDMCalc_AB_ACount").unitname, "滴");
        EXPECT_EQ(fill.getLabelInfo("TGDMCalc_AB_BCount").unitname, "滴");
        // Goes by the registry instead of the English table, so a registered calculator without a
        // label row is reported by name.
        for (const std::string& name : registeredGDMCalculatorNames())
            EXPECT_EQ(fill.rows().count(name), 1u) << name;
    }
}

// Texts of the fills as they must read, each space character as stored
// (U+00A0 is a no-break space).
TEST(GDMLabelFills, TellingRowsReadExactly)
{
    struct Row {
        const char* name;
        Language language;
        const char* caption;
        std::vector<std::string> parameters;
    };
    const std::vector<Row> rows = {
        {"TGDMCalc_AB_InitialSpeed_I", Language::Chinese, "A点速度", {"单挡板宽度"}},
        {"TGDMCalc_AB_InitialSpeed_I", Language::Russian, "Скорость\u00A0точки A", {"Ширина\u00A0барьера"}},
        {"TGDMCalc_AB_InitialSpeed_I", Language::Vietnamese, "Tốc\u00A0độ\u00A0điểm\u00A0A", {"Chiều\u00A0rộng\u00A0rào\u00A0cản"}},
        {"TGDMCalc_AB_AverageSpeed_I", Language::Chinese, "平均速度", {"单挡板宽度", "AB间的距离"}},
        {"TGDMCalc_AB_AverageSpeed_I", Language::Russian, "Средняя\u00A0скорость", {"Ширина\u00A0барьера", "Расстояние A_B"}},
        {"TGDMCalc_AB_AverageSpeed_I", Language::Vietnamese, "Tốc\u00A0độ\u00A0trung\u00A0bình",
         {"Chiều\u00A0rộng\u00A0rào\u00A0cản", "Khoảng cách A_B"}},
        {"TGDMCalc_AB_Acceleration_Ball", Language::Chinese, "加速度", {"小球直径"}},
        {"TGDMCalc_AB_Acceleration_Ball", Language::Russian, "Ускорение", {"Диаметр\u00A0шара"}},
        {"TGDMCalc_AB_Acceleration_Ball", Language::Vietnamese, "Gia\u00A0tốc", {"Đường\u00A0kính\u00A0quả\u00A0bóng"}},
        {"TGDMCalc_A_Speed_U", Language::Chinese, "速度", {"一个挡板的宽度", "双挡板间距"}},
        {"TGDMCalc_A_Speed_U", Language::Russian, "Скорость", {"Ширина\u00A0барьера", "Расстояние между двумя пластинами"}},
        {"TGDMCalc_A_Speed_U", Language::Vietnamese, "Tốc\u00A0độ",
         {"Chiều\u00A0rộng\u00A0rào\u00A0cản", "Khoảng cách giữa hai tấm chắn"}},
        {"TGDMCalc_AB_FinalKineticEnergy_Wiggle", Language::Chinese, "B点动能", {"摆锤直径", "摆锤质量"}},
        {"TGDMCalc_AB_FinalKineticEnergy_Wiggle", Language::Russian, "Кинетическая\u00A0энергия\u00A0точки\u00A0B",
         {"Диаметр\u00A0маятникового\u00A0боба", "Масса\u00A0маятника"}},
        {"TGDMCalc_AB_FinalKineticEnergy_Wiggle", Language::Vietnamese, "Động\u00A0năng\u00A0điểm\u00A0B",
         {"Đường\u00A0kính\u00A0quả\u00A0dọi\u00A0con\u00A0lắc", "Khối\u00A0lượng\u00A0quả\u00A0dọi\u00A0con\u00A0lắc"}},
        {"TGDMCalc_A_Period_Wiggle", Language::Chinese, "周期", {}},
        {"TGDMCalc_A_Period_Wiggle", Language::Russian, "Цикл", {}},
        {"TGDMCalc_A_Period_Wiggle", Language::Vietnamese, "Chu\u00A0kỳ", {}},
        {"TGDMCalc_A_KineticEnergy_Wheel", Language::Chinese, "动能", {"滑轮半径", "滑轮特征角", "物体质量"}},
        {"TGDMCalc_A_KineticEnergy_Wheel", Language::Russian, "Кинетическая\u00A0энергия",
         {"Радиус\u00A0шкива", "Характеристический\u00A0угол\u00A0шкива", "Масса\u00A0объекта"}},
        {"TGDMCalc_A_KineticEnergy_Wheel", Language::Vietnamese, "Động\u00A0năng",
         {"Bán\u00A0kính\u00A0ròng\u00A0rọc", "Góc\u00A0đặc\u00A0trưng\u00A0của\u00A0ròng\u00A0rọc", "Khối\u00A0lượng\u00A0vật\u00A0thể"}},
        {"TGDMCalc_A_Count_Drop", Language::Chinese, "滴数", {}},
        {"TGDMCalc_A_Count_Drop", Language::Russian, "Капли", {}},
        {"TGDMCalc_A_Count_Drop", Language::Vietnamese, "Giọt", {}},
        {"TGDMCalc_A_Volume_Drop", Language::Chinese, "体积", {"每mL溶液液滴数"}},
        {"TGDMCalc_A_Volume_Drop", Language::Russian, "Объем", {"Капли\u00A0на\u00A0миллилитр"}},
        {"TGDMCalc_A_Volume_Drop", Language::Vietnamese, "Âm\u00A0lượng", {"Giọt/ml"}},
        {"TGDMCalc_AB_ACount", Language::Chinese, "A点滴数", {}},
        {"TGDMCalc_AB_ACount", Language::Russian, "Количество капель в точке A", {}},
        {"TGDMCalc_AB_ACount", Language::Vietnamese, "Số giọt tại điểm A", {}},
        {"TGDMCalc_A_Count_Timed", Language::Chinese, "定时计数", {}},
        {"TGDMCalc_A_Count_Timed", Language::Russian, "Счет по времени", {}},
        {"TGDMCalc_A_Count_Timed", Language::Vietnamese, "Đếm theo thời gian", {}},
        {"TGDMCalc_A_Stopwatch_I", Language::Chinese, "秒表", {}},
        {"TGDMCalc_A_Stopwatch_I", Language::Russian, "Секундомер", {}},
        {"TGDMCalc_A_Stopwatch_I", Language::Vietnamese, "Đồng hồ bấm giây", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.name) + " " + nameOf(r.language));
        const GDMLabelInfo row = GDMLabelTable::inLanguage(r.language).getLabelInfo(r.name);
        EXPECT_EQ(row.caption, r.caption);
        // Gathering the captions first lets one comparison check their number, order and text, and
        // a failure prints both lists in full.
        std::vector<std::string> parameters;
        for (const GDMParamInfo& p : row.paramList)
            parameters.push_back(p.caption);
        EXPECT_EQ(parameters, r.parameters);
    }

    // One translated row checked in full: the caption of the parameter is Chinese, while the
    // variable name, unit, socket, parameter id and default of 2.8 cm are not language dependent.
    const GDMLabelInfo ball = GDMLabelTable::inLanguage(Language::Chinese).getLabelInfo("TGDMCalc_AB_Acceleration_Ball");
    EXPECT_EQ(ball.varname, "a_ab");
    EXPECT_EQ(ball.unitname, "m/s^2");
    EXPECT_EQ(ball.socket, 4);
    EXPECT_EQ(ball.paramList, (std::vector<GDMParamInfo>{{6, "", "小球直径", "cm", "", 3, 2.8}}));
}

// A code is matched whole and case-sensitively, without trimming or cutting off a region: "zh"
// selects Chinese, but "ZH", "zh_CN" and "zh-CN" fall back to English, as do unknown and empty
// codes. Whoever sets the language must therefore pass the bare lower-case code.
TEST(GDMLabelFills, OnlyExactCodesChooseAnotherLanguage)
{
    struct Code {
        const char* code;
        Language language;
    };
    for (const Code& c : std::vector<Code>{{"zh", Language::Chinese},
                                           {"ru", Language::Russian},
                                           {"vi", Language::Vietnamese},
                                           {"en", Language::English},
                                           {"ZH", Language::English},
                                           {"Ru", Language::English},
                                           {"zh_CN", Language::English},
                                           {"zh-CN", Language::English},
                                           {"vi ", Language::English},
                                           {"z", Language::English},
                                           {"", Language::English},
                                           {"de", Language::English}})
        EXPECT_EQ(GDMLabelTable::languageOf(c.code), c.language) << '"' << c.code << '"';
}

} // namespace
