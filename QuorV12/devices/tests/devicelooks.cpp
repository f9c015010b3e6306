// Logger colours, family and advertised-name icons, sensor icons.
#include "devices/devicelooks.h"
#include "devices/devicepalettes.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Checks how a logger gets its colour and how loggers, advertised names and sensors get their
// icons. loggerFamily first maps a model id to its family, and the family then selects both the
// palette in devicePalettes and the icon. A palette counts the uses of its colours, so the order
// of take and release decides the outcome. Colours are compared as "red,green,blue" text, which
// keeps the tables and the failure messages readable.
QString rgb(const QColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

// take gives the least used colour of the family's palette, the earliest one on a tie. In the
// second row model 2 gets the first colour and 41 the next; once the first is released its count
// is 0 again, so model 5 gets it. Releasing an unused or unknown colour changes nothing.
TEST(DevicePalettes, LeastUsedColourOfTheFamilyWithReleaseAndExhaustion)
{
    // For 'r' the colour alone says what is released; the model is not read.
    struct Step {
        char op;      // 't' take for a model id, 'r' release the colour
        int model;
        const char *colour; // taken or released
    };
    struct Row {
        const char *name;
        std::vector<Step> steps;
    } rows[] = {
        {"one-colour palette is shared", {{'t', 23, "159,44,0"}, {'t', 22, "159,44,0"}, {'t', 1, "95,186,254"}}},
        {"family 1 walks its palette, a released colour comes back",
         {{'t', 2, "95,186,254"}, {'t', 41, "61,79,149"}, {'r', 0, "95,186,254"}, {'t', 5, "95,186,254"},
          {'t', 60, "24,59,99"}}},
        {"families 0 and 14 share the slate colour", {{'t', 14, "146,150,172"}, {'t', 0, "146,150,172"}, {'t', 77, "146,150,172"}}},
        {"green palette", {{'t', 17, "38,199,106"}, {'t', 19, "62,168,1"}, {'t', 59, "64,125,92"}}},
        {"single colours", {{'t', 13, "134,205,25"}, {'t', 16, "76,50,96"}, {'t', 11, "77,84,88"}, {'t', 9, "116,54,67"}}},
        {"release never goes below 0", {{'r', 0, "159,44,0"}, {'r', 0, "159,44,0"}, {'t', 23, "159,44,0"}, {'t', 23, "159,44,0"}}},
        {"an unknown colour is ignored", {{'r', 0, "1,2,3"}, {'t', 1, "95,186,254"}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // New for each row, so that no counts carry over.
        devicePalettes palettes;
        for (const Step &step : row.steps) {
            if (step.op == 't') {
                EXPECT_EQ(rgb(palettes.take(loggerFamily(step.model))), step.colour) << "model " << step.model;
            } else {
                const QStringList parts = QString(step.colour).split(',');
                palettes.release(QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()));
            }
        }
    }
}

// The only colour of this palette is full after 100 uses, and further loggers get grey. Two greys
// are taken and one real colour is released, which frees exactly one use. Had the greys been
// counted, the count would be 102, then 101, and the next take would still be grey.
TEST(DevicePalettes, AfterAHundredUsesEveryLoggerGetsLightGreyUncounted)
{
    devicePalettes palettes;
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(rgb(palettes.take(23)), "159,44,0");
    EXPECT_EQ(rgb(palettes.take(23)), "240,240,240");
    EXPECT_EQ(rgb(palettes.take(23)), "240,240,240");
    palettes.release(QColor(240, 240, 240)); // no slot has it
    palettes.release(QColor(159, 44, 0));
    EXPECT_EQ(rgb(palettes.take(23)), "159,44,0");
    EXPECT_EQ(rgb(palettes.take(23)), "240,240,240");
}

// The icon's name ends in the family number as two hexadecimal digits: 59 gives "3B", and model
// 22, which shares family 23, gives "17". Models without a family, negative ids included, fall
// back to "00".
TEST(DeviceLooks, FamilyOfModelAndItsIcon)
{
    const std::pair<int, const char *> rows[] = {
        {1, "collecIcon01"},  {5, "collecIcon01"},  {41, "collecIcon01"}, {6, "collecIcon00"},
        {17, "collecIcon11"}, {19, "collecIcon11"}, {22, "collecIcon17"}, {23, "collecIcon17"},
        {9, "collecIcon09"},  {11, "collecIcon0B"}, {13, "collecIcon0D"}, {14, "collecIcon0E"},
        {16, "collecIcon10"}, {59, "collecIcon3B"}, {60, "collecIcon3C"}, {0, "collecIcon00"},
        {-3, "collecIcon00"},
    };
    for (const auto &[model, icon] : rows)
        EXPECT_EQ(familyIcon(loggerFamily(model)), QStringLiteral(":/new/prefix1/") + icon) << model;
    // The icons the families name are shipped.
    for (const auto &[model, icon] : rows)
        EXPECT_FALSE(QPixmap(familyIcon(loggerFamily(model))).isNull()) << icon;
}

// For the VP, QB, QK and QJ names both the prefix and the exact length count: VP with 8 more
// characters gives one icon, with 9 another, with 10 none. The cart names may have more text after
// the number. Case matters, and a name that fits nothing gets the "00" icon with recognised false.
TEST(DeviceLooks, AdvertisedNameIcons)
{
    struct Row {
        const char *name;
        const char *icon;
        bool recognised;
    } rows[] = {
        {"", "collecIcon00", false},
        {"VP12345678", "collecIcon01", true},
        {"VP123456789", "collecIcon0D", true},
        {"VP1234567890", "collecIcon00", false},
        {"vp12345678", "collecIcon00", false},
        {"QB123456789", "collecIcon0B", true},
        {"QB12345678", "collecIcon00", false},
        {"QK1234567890", "collecIcon11", true},
        {"QJ1234567890", "collecIcon11", true},
        {"QJ123456789", "collecIcon00", false},
        {"QF310-12AB", "collecIconWhiteCart", true},
        {"LMV310", "collecIconWhiteCart", true},
        {"QF311x", "collecIconBlueCart", true},
        {"LMV3119", "collecIconBlueCart", true},
        {"QF312", "collecIcon00", false},
        {"QD410001", "collecIcon00", false},
    };
    for (const Row &row : rows) {
        const advertisedNameLook look = advertisedNameIcon(row.name);
        EXPECT_EQ(look.icon, QStringLiteral(":/new/prefix1/") + row.icon) << row.name;
        EXPECT_EQ(look.recognised, row.recognised) << row.name;
    }
}

// Several sensors may share an icon, as 1 and 207 do. The ids 30, 7 and 0 keep their own number.
// Only the path is compared; whether the picture loads is not checked here.
TEST(DeviceLooks, SensorIconNumbers)
{
    const std::pair<int, int> rows[] = {{1, 1},     {207, 1},   {6, 4},     {269, 10},  {266, 15},  {267, 14},
                                        {39, 38},   {56, 36},   {156, 8},   {151, 30},  {164, 65},  {211, 29},
                                        {186, 74},  {218, 69},  {149, 72},  {92, 50},   {93, 28},   {103, 161},
                                        {199, 67},  {117, 108}, {112, 62},  {118, 101}, {124, 31},  {127, 85},
                                        {257, 25},  {133, 91},  {147, 7},   {150, 97},  {152, 73},  {160, 68},
                                        {182, 83},  {193, 166}, {203, 188}, {219, 90},  {213, 40},  {214, 42},
                                        {215, 63},  {216, 44},  {217, 43},  {273, 26},  {301, 176}, {264, 9},
                                        {30, 30},   {7, 7},     {0, 0}};
    for (const auto &[sensor, number] : rows)
        EXPECT_EQ(sensorIcon(sensor), QStringLiteral(":/new/prefix1/Sensor%1").arg(number)) << sensor;
}
