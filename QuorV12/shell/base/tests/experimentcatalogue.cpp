// The experiment catalogue: table sizes, telling rows and the lookups the
// experiment windows rely on.
#include "shell/base/experimentcatalogue.h"

#include <gtest/gtest.h>

namespace {

// The suite builds the catalogue once and then only reads it: ids go through the title, purpose,
// conclusion and heading lookups, and the answers are compared with known rows. Since no test
// changes a table, the tests can run in any order.
class ExperimentCatalogueTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, not before each one; without it every lookup
    // below would meet tables that this suite never built.
    static void SetUpTestSuite() { buildExperimentCatalogue(); }
};

TEST_F(ExperimentCatalogueTest, TablesHaveTheirEntries)
{
    EXPECT_TRUE(experimentCatalogueReady());
    EXPECT_EQ(experimentTitles().size(), 190);
    EXPECT_EQ(experimentConclusionHeadings().size(), 2);
    EXPECT_EQ(customVariableUnits().size(), 37);
    EXPECT_EQ(customVariableUnits().first(), QStringLiteral("自定义"));
    EXPECT_EQ(customVariableUnits().last(), QStringLiteral("Ω"));
    // Pins the order as well as the content: the index counts from 0, so μA is the 30th of the 37
    // units.
    EXPECT_EQ(customVariableUnits().indexOf(QStringLiteral("μA")), 29);
}

TEST_F(ExperimentCatalogueTest, TitlesByIdFromEveryBlock)
{
    const std::pair<int, const char *> cases[] = {
        {1002, "研究自由落体运动的规律"},
        {31020, "安培力研究"},
        {32004, "探究影响动生电动势的因素（动生）"},
        {10102, "人体吸入的空气与呼出的气体有什么不同"},
        {100400, "测量小灯泡的电功率"},
        {4201, "探究拉力/质量大小与小车前进快慢的关系"},
        {50008, "受迫振动(电磁定位)"},
        {60009, "阿特伍德机验证（转动实验器）"},
        {42010, "血氧的测量"},
        {5006, "探究车速对风扇推力的影响"},
        // Shared titles keep their own entries.
        {6202, "摩擦生热"}, {100304, "摩擦生热"}, {5108, "水果电池"}, {100312, "水果电池"},
    };
    for (const auto &[id, title] : cases)
        EXPECT_EQ(experimentTitles().value(id), QString::fromUtf8(title)) << id;
    // An id without a title gives an empty string, so callers can test for emptiness instead of
    // asking for the key first.
    EXPECT_TRUE(experimentTitles().value(99999).isEmpty());
}

TEST_F(ExperimentCatalogueTest, PurposesConclusionsAndHeadings)
{
    EXPECT_TRUE(experimentPurposes().value(1004).startsWith(QStringLiteral("本实验主要探究加速度a与拉力f和质量m的关系")));
    EXPECT_TRUE(experimentPurposes().value(1004).endsWith(QStringLiteral("然后分析判断其关系。")));
    EXPECT_EQ(experimentPurposes().value(31015), QStringLiteral("研究通电螺线管内部磁场。"));
    EXPECT_TRUE(experimentPurposes().value(100304).startsWith(QStringLiteral("用温度传感器测量被摩擦物体的温度")));
    EXPECT_TRUE(experimentConclusions().value(5116).contains(QStringLiteral("每分钟心跳的次数")));
    // Empty is the answer here whether the id is absent or stored with an empty text; the check
    // does not tell the two apart.
    EXPECT_TRUE(experimentPurposes().value(35005).isEmpty());
    EXPECT_EQ(experimentConclusions().value(100208), QStringLiteral("在流体中流速越大的地方，压强越小。"));
    EXPECT_EQ(experimentConclusions().value(1005),
              QStringLiteral("两个物体之间的作用力和反作用力总是大小相等，方向相反，作用在一条直线上。"));

    EXPECT_EQ(experimentConclusionHeading(31020), QStringLiteral("实验结论:左手定则:"));
    EXPECT_EQ(experimentConclusionHeading(1002), QStringLiteral("实验结论:实验器测量原理:"));
    // The heading table has just two entries, so this id gets the plain heading. The two special
    // headings begin with that same text and add their own ending.
    EXPECT_EQ(experimentConclusionHeading(31021), QStringLiteral("实验结论:"));
}

} // namespace
