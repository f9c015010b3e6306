/*
 * Turns constant label data for the photogate calculators into a map of finished rows keyed by
 * class name. Data flows one way: labelGroups lists classes that share their columns, fill walks
 * the groups, picks the texts of one language, expands parameter letters through parameterOf and
 * inserts one row per class. getInstance makes the process-wide table by way of build, languageOf
 * and inLanguage, while inLanguage alone gives an independent table in a chosen language. The
 * lookup merely searches the map and copies the row it finds.
 */
#include "GDMLabelTable.h"

#include "dataLoggerChannelStateManage.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Language = GDMLabelTable::Language;

// One text in English, Chinese, Russian and Vietnamese. Many Russian and
// Vietnamese texts separate their words by no-break spaces (U+00A0).
struct Texts {
    // The brace lists are positional, so every Texts has to give its texts in the order English,
    // Chinese, Russian, Vietnamese. A shorter list still compiles and leaves the remaining
    // pointers null, and the member function below would then pass that null on as a caption.
    const char* en;
    const char* zh;
    const char* ru;
    const char* vi;

    // Returns one of the stored pointers without copying; they point to string literals, which
    // live as long as the program. English is returned after the switch, so every path yields a
    // text and a value outside the enumeration also reads as English.
    const char* in(Language language) const
    {
        switch (language) {
        case Language::Chinese:
            return zh;
        case Language::Russian:
            return ru;
        case Language::Vietnamese:
            return vi;
        case Language::English:
            break;
        }
        return en;
    }
};

// The unit of the drop counts, per language.
constexpr Texts kDropUnit{"Drop", "滴", "падение", "giọt"};

// The parameters the rows use, by letter; every one has `paramKey` and
// `Description` empty and ParamType 3. A null unit is the drop unit.
struct ParameterLetter {
    char letter;
    // Not unique: A to D all carry 1 and E to H all carry 2, so the letter and not the id tells
    // two entries apart.
    int32_t id;
    Texts caption;
    const char* unit;
    // The default, expressed in the entry's own unit: 2.1 for L means 2.1 cm. Some letters differ
    // from a neighbour in this number alone, as E (2) and F (5) or W (50) and X (147).
    double value;
};

// Belongs to letter C. Letter B repeats the Chinese, Russian and Vietnamese texts, the id, the
// unit and the default, and differs in its English caption alone, so exchanging B and C in a row
// shows only in English.
constexpr Texts kFlagWidth{"Width", "单挡板宽度", "Ширина\u00A0барьера", "Chiều\u00A0rộng\u00A0rào\u00A0cản"};
// Shared by E and F under id 2 and by K under id 4. The Russian and Vietnamese texts use ordinary
// spaces here, so code that compares captions exactly must not expect no-break spaces everywhere.
constexpr Texts kDoubleFlagSpacing{"Double flag spacing", "双挡板间距", "Расстояние между двумя пластинами",
                                   "Khoảng cách giữa hai tấm chắn"};
constexpr Texts kBallDiameter{"Diameter", "小球直径", "Диаметр\u00A0шара", "Đường\u00A0kính\u00A0quả\u00A0bóng"};
// Shared by M (id 5, 30 degrees) and S (id 8, 36 degrees), so the caption does not identify the
// parameter.
constexpr Texts kAngle{"Angle", "角度", "Угол", "Góc"};
constexpr Texts kBallMass{"Mass", "小球质量", "Масса\u00A0шара", "Khối\u00A0lượng\u00A0quả\u00A0bóng"};

// Rows refer to these entries by letter, so a changed default reaches every class that lists the
// letter. Altering the 5 cm of F, for example, affects each class listed with "AF" and also
// TGDMCalc_A_AverageSpeed_Grating, which is listed with "JF".
constexpr ParameterLetter kParameters[] = {
    {'A', 1, {"Double flag width", "双挡板宽度", "Ширина\u00A0двойной\u00A0пластины", "Chiều\u00A0rộng\u00A0tấm\u00A0chắn\u00A0kép"}, "cm", 1},
    {'B', 1, {"Single flag width", "单挡板宽度", "Ширина\u00A0барьера", "Chiều\u00A0rộng\u00A0rào\u00A0cản"}, "cm", 1},
    {'C', 1, kFlagWidth, "cm", 1},
    {'D', 1, {"Width", "一个挡板的宽度", "Ширина\u00A0барьера", "Chiều\u00A0rộng\u00A0rào\u00A0cản"}, "cm", 2},
    {'E', 2, kDoubleFlagSpacing, "cm", 2},
    {'F', 2, kDoubleFlagSpacing, "cm", 5},
    {'G', 2, {"Width", "挡板宽度", "Ширина\u00A0пластины", "Chiều\u00A0rộng\u00A0tấm\u00A0chắn"}, "cm", 2},
    {'H', 2, {"Width of one flag", "单个挡板宽度", "Ширина\u00A0одной\u00A0пластины", "Chiều\u00A0rộng\u00A0một\u00A0tấm\u00A0chắn"}, "cm", 2},
    {'J', 3, {"Width", "光栅宽度", "Ширина\u00A0решетки", "Chiều\u00A0rộng\u00A0cách\u00A0tử"}, "cm", 5},
    {'K', 4, kDoubleFlagSpacing, "cm", 5},
    {'L', 4, {"Radius", "滑轮半径", "Радиус\u00A0шкива", "Bán\u00A0kính\u00A0ròng\u00A0rọc"}, "cm", 2.1},
    {'M', 5, kAngle, "°", 30},
    {'N', 5, {"Specific angle", "滑轮特征角", "Характеристический\u00A0угол\u00A0шкива", "Góc\u00A0đặc\u00A0trưng\u00A0của\u00A0ròng\u00A0rọc"}, "°", 36},
    {'P', 6, kBallDiameter, "cm", 1},
    {'Q', 6, kBallDiameter, "cm", 2.8},
    {'R', 7, {"Diameter", "摆锤直径", "Диаметр\u00A0маятникового\u00A0боба", "Đường\u00A0kính\u00A0quả\u00A0dọi\u00A0con\u00A0lắc"}, "cm", 1},
    {'S', 8, kAngle, "°", 36},
    {'T', 9, {"Count of drops per mL", "每mL溶液液滴数", "Капли\u00A0на\u00A0миллилитр", "Giọt/ml"}, nullptr, 27},
    {'U', 10, {"Distance A_B", "AB间的距离", "Расстояние A_B", "Khoảng cách A_B"}, "cm", 50},
    {'V', 11, {"Mass", "物体质量", "Масса\u00A0объекта", "Khối\u00A0lượng\u00A0vật\u00A0thể"}, "g", 147},
    {'W', 12, kBallMass, "g", 50},
    {'X', 12, kBallMass, "g", 147},
    {'Y', 13, {"Mass", "光栅质量", "Масса\u00A0решетки", "Khối\u00A0lượng\u00A0cách\u00A0tử"}, "g", 30},
    {'Z', 14, {"Mass", "摆锤质量", "Масса\u00A0маятника", "Khối\u00A0lượng\u00A0quả\u00A0dọi\u00A0con\u00A0lắc"}, "g", 147},
};

constexpr int32_t kParamType = 3;

// Fills the record by position, so the order of the initialisers has to follow the fields of
// GDMParamInfo. For 'T' in Russian the result has id 9, the Russian caption, the unit "падение" in
// place of the null and the value 27; for 'L' the unit is "cm" in every language.
GDMParamInfo parameterOf(char letter, Language language)
{
    for (const ParameterLetter& p : kParameters) {
        if (p.letter == letter)
            return GDMParamInfo{p.id, {}, p.caption.in(language), p.unit ? p.unit : kDropUnit.in(language), {},
                                kParamType, p.value};
    }
    return {}; // every letter of the rows is in the list (the label tests check each row's count)
}

// Classes that share caption, unit, variable name and socket; each with the
// letters of its parameters in list order. A null unit is the drop unit;
// localVarname, when set, is the symbol in every language but English.
struct LabelGroup {
    Texts caption;
    // A non-null unit is shown unchanged in all languages. TGDMCalc_AB_ACount and
    // TGDMCalc_AB_BCount spell out "滴" and therefore keep it in every language, whereas
    // TGDMCalc_A_Count_Drop leaves the unit null and follows the language.
    const char* unit;
    // Symbols repeat between groups: "v1" is used by the single-gate speeds before a collision and
    // by TGDMCalc_A_InitialSpeed_U, so a symbol cannot be used to find a class.
    const char* varname;
    // Not unique across the table: 13 belongs to both
    // TGDMCalc_AB_InitialBlockedStartTimeStamp_Normal and TGDMCalc_AB_SpeedSquareDiff_Wiggle.
    // Classes that agree in everything but the socket need separate groups, which is why
    // kACollisionAfter appears twice, with 29 and with 38.
    int32_t socket;
    // Each character of the second member is one parameter, and its position becomes the position
    // in the row. "LS" puts the pulley radius first and the angle second, matching the wheel
    // formula that reads its spoke angle as parameter 2. The views refer to string literals, so
    // they do not depend on the life of the group.
    std::vector<std::pair<const char*, std::string_view>> classes;
    // Has to stay last and keep its default, so that brace lists ending after their classes still
    // compile and get null. fill then uses varname in every language.
    const char* localVarname = nullptr;
};

// Used for the symbol a_ab. The single-gate group with the symbol a writes the same four texts
// inline, so a new wording has to be entered in both places if the two are to stay alike.
constexpr Texts kGatePairAcceleration{"Acceleration", "加速度", "Ускорение", "Gia\u00A0tốc"};
// Serves the v_ab group and two v_avg groups, with sockets 2 and 45. TGDMCalc_AB_AverageSpeed_U
// has texts of its own because its English reads "Average speed"; the other three texts are equal
// to these.
constexpr Texts kAveragedSpeed{"Averaged speed", "平均速度", "Средняя\u00A0скорость", "Tốc\u00A0độ\u00A0trung\u00A0bình"};
constexpr Texts kACollisionAfter{"A collision velocity 2", "A碰撞后速度", "Скорость\u00A0A\u00A0после\u00A0столкновения",
                                 "Vận\u00A0tốc\u00A0A\u00A0sau\u00A0va\u00A0chạm"};
constexpr Texts kACollisionBefore{"A collision velocity 1", "A碰撞前速度", "Скорость\u00A0A\u00A0до\u00A0столкновения",
                                  "Vận\u00A0tốc\u00A0A\u00A0trước\u00A0va\u00A0chạm"};
constexpr Texts kACollisionDifference{"A collision speed difference", "A碰撞前后速度差",
                                      "Разность\u00A0скоростей\u00A0A\u00A0при\u00A0столкновении",
                                      "Chênh\u00A0lệch\u00A0vận\u00A0tốc\u00A0A\u00A0khi\u00A0va\u00A0chạm"};
constexpr Texts kBCollisionAfter{"B collision velocity 2", "B碰撞后速度", "Скорость\u00A0B\u00A0после\u00A0столкновения",
                                 "Vận\u00A0tốc\u00A0B\u00A0sau\u00A0va\u00A0chạm"};
constexpr Texts kBCollisionBefore{"B collision velocity 1", "B碰撞前速度", "Скорость\u00A0B\u00A0до\u00A0столкновения",
                                  "Vận\u00A0tốc\u00A0B\u00A0trước\u00A0va\u00A0chạm"};
constexpr Texts kBCollisionDifference{"B collision speed difference", "B碰撞前后速度差",
                                      "Разность\u00A0скоростей\u00A0B\u00A0при\u00A0столкновении",
                                      "Chênh\u00A0lệch\u00A0vận\u00A0tốc\u00A0B\u00A0khi\u00A0va\u00A0chạm"};
// Used whole for v_b, and through its zh, ru and vi members for TGDMCalc_AB_FinalSpeed_U, whose
// English is "B speed". Editing one of those three texts changes both groups; editing the English
// changes only the first. kSpeedAtA is shared in the same way.
constexpr Texts kSpeedAtB{"Final velocity", "B点速度", "Скорость\u00A0точки B", "Tốc\u00A0độ\u00A0điểm\u00A0B"};
constexpr Texts kSpeedAtA{"Initial velocity", "A点速度", "Скорость\u00A0точки A", "Tốc\u00A0độ\u00A0điểm\u00A0A"};
// Both groups with this caption give milliseconds, under the symbols t and dt, while both groups
// with kTimeDifference give seconds.
constexpr Texts kTimeInterval{"Time interval", "时间间隔", "Интервал\u00A0времени", "Khoảng\u00A0thời\u00A0gian"};
constexpr Texts kTimeDifference{"Time difference", "时间差", "Разность\u00A0времени", "Chênh\u00A0lệch\u00A0thời\u00A0gian"};
// Used by two groups that differ in the symbol alone: "B" for TGDMCalc_A_AngleAcceleration_Circle
// and "α" for TGDMCalc_A_AngleAcceleration_Wheel. Unit and socket are the same.
constexpr Texts kAngularAcceleration{"Angular acceleration", "角加速度", "Угловое\u00A0ускорение", "Gia\u00A0tốc\u00A0góc"};
// For this caption and the next two, the single-gate _I classes all have socket 3, while the _U
// classes have 35 (after), 34 (before) and 36 (difference).
constexpr Texts kCollisionAfter{"Collision velocity 2", "碰撞后速度", "Скорость\u00A0после\u00A0столкновения",
                                "Vận\u00A0tốc\u00A0sau\u00A0va\u00A0chạm"};
constexpr Texts kCollisionBefore{"Collision velocity 1", "碰撞前速度", "Скорость\u00A0до\u00A0столкновения",
                                 "Vận\u00A0tốc\u00A0trước\u00A0va\u00A0chạm"};
constexpr Texts kCollisionDifference{"Collision velocity difference", "碰撞前后速度差",
                                     "Разность\u00A0скоростей\u00A0при\u00A0столкновении", "Chênh\u00A0lệch\u00A0vận\u00A0tốc\u00A0khi\u00A0va\u00A0chạm"};
constexpr Texts kFrequency{"Frequency", "频率", "Частота", "Tần\u00A0số"};
// Split into two groups by socket: 4 for TGDMCalc_A_KineticEnergy_Wiggle and 6 for the other
// single-gate classes.
constexpr Texts kKineticEnergy{"Kinetic energy", "动能", "Кинетическая\u00A0энергия", "Động\u00A0năng"};

// Builds the complete list anew at each call. fill is its caller and needs it once per table, so
// the list is not kept after the rows are made.
std::vector<LabelGroup> labelGroups()
{
    // The order of the groups has no effect, because the rows go into a map sorted by name. Each
    // class name must occur once, since emplace in fill keeps the first row and silently drops a
    // later one. To give a class another unit, symbol or socket, move it out of its group into a
    // new one; changing the shared column would alter its neighbours too. Names have to equal
    // those passed to getLabelInfo byte for byte.
    return {
        {{"A drop count", "A点滴数", "Количество капель в точке A", "Số giọt tại điểm A"}, "滴", "CA", 2,
         {{"TGDMCalc_AB_ACount", ""}}},
        {kGatePairAcceleration, "m/s^2", "a_ab", 4,
         {{"TGDMCalc_AB_Acceleration_Ball", "Q"}, {"TGDMCalc_AB_Acceleration_I", "C"}, {"TGDMCalc_AB_Acceleration_U", "AF"}}},
        {kAveragedSpeed, "m/s", "v_ab", 2, {{"TGDMCalc_AB_AverageSpeed_Ball", "PU"}, {"TGDMCalc_AB_AverageSpeed_I", "CU"}}},
        {{"Average speed", "平均速度", "Средняя\u00A0скорость", "Tốc\u00A0độ\u00A0trung\u00A0bình"}, "m/s", "v_avg", 2,
         {{"TGDMCalc_AB_AverageSpeed_U", "AF"}}},
        {{"B drop count", "B点滴数", "Количество капель в точке B", "Số giọt tại điểm B"}, "滴", "CB", 3,
         {{"TGDMCalc_AB_BCount", ""}}},
        {{"Interval", "时间间隔", "Интервал", "Khoảng\u00A0thời\u00A0gian"}, "ms", "dt", 2, {{"TGDMCalc_AB_BlockedTime_U", ""}}},
        {kACollisionAfter, "m/s", "vA2", 29, {{"TGDMCalc_AB_CollisionA_FinalSpeed_I", "B"}}},
        {kACollisionAfter, "m/s", "vA2", 38, {{"TGDMCalc_AB_CollisionA_FinalSpeed_U", "AF"}}},
        {kACollisionBefore, "m/s", "vA1", 28, {{"TGDMCalc_AB_CollisionA_InitialSpeed_I", "B"}}},
        {kACollisionBefore, "m/s", "vA1", 37, {{"TGDMCalc_AB_CollisionA_InitialSpeed_U", "AF"}}},
        {kACollisionDifference, "m/s", "dtvA", 30, {{"TGDMCalc_AB_CollisionA_SpeedDiff_I", "C"}}},
        {kACollisionDifference, "m/s", "dtvA", 39, {{"TGDMCalc_AB_CollisionA_SpeedDiff_U", "AF"}}},
        {kBCollisionAfter, "m/s", "vB2", 32, {{"TGDMCalc_AB_CollisionB_FinalSpeed_I", "B"}}},
        {kBCollisionAfter, "m/s", "vB2", 41, {{"TGDMCalc_AB_CollisionB_FinalSpeed_U", "AF"}}},
        {kBCollisionBefore, "m/s", "vB1", 31, {{"TGDMCalc_AB_CollisionB_InitialSpeed_I", "B"}}},
        {kBCollisionBefore, "m/s", "vB1", 40, {{"TGDMCalc_AB_CollisionB_InitialSpeed_U", "AF"}}},
        {kBCollisionDifference, "m/s", "dtvB", 33, {{"TGDMCalc_AB_CollisionB_SpeedDiff_I", "C"}}},
        {kBCollisionDifference, "m/s", "dtvB", 42, {{"TGDMCalc_AB_CollisionB_SpeedDiff_U", "AF"}}},
        {{"Manual count", "手动计数", "Ручной счет", "Đếm thủ công"}, "", "C", 2,
         {{"TGDMCalc_AB_Count_Manual", ""}, {"TGDMCalc_A_Count_Manual", ""}}},
        {{"Timed count", "定时计数", "Счет по времени", "Đếm theo thời gian"}, "", "C", 2,
         {{"TGDMCalc_AB_Count_Timed", ""}, {"TGDMCalc_A_Count_Timed", ""}}},
        {{"Final start time of block light", "B点挡光开始时刻", "Начало\u00A0затенения\u00A0в\u00A0точке\u00A0B",
          "Thời\u00A0điểm\u00A0bắt\u00A0đầu\u00A0che\u00A0sáng\u00A0tại\u00A0B"},
         "ms", "startt_b", 15, {{"TGDMCalc_AB_FinalBlockedStartTimeStamp_Normal", ""}}},
        {{"Final stop time of block light", "B点挡光结束时刻", "Конец\u00A0затенения\u00A0в\u00A0точке\u00A0B",
          "Thời\u00A0điểm\u00A0kết\u00A0thúc\u00A0che\u00A0sáng\u00A0tại\u00A0B"},
         "ms", "stopt_b", 16, {{"TGDMCalc_AB_FinalBlockedStopTimeStamp_Normal", ""}}},
        {{"B blocked time", "B点挡光时间", "Время\u00A0затенения\u00A0в\u00A0точке\u00A0B", "Thời\u00A0gian\u00A0che\u00A0sáng\u00A0tại\u00A0B"}, "ms", "tB", 18,
         {{"TGDMCalc_AB_FinalBlockedTime_Normal", ""}}},
        {{"B interval", "B点间隔时间", "Интервал\u00A0в\u00A0точке\u00A0B", "Khoảng\u00A0thời\u00A0gian\u00A0tại\u00A0B"}, "ms", "tB", 20,
         {{"TGDMCalc_AB_FinalInterval_U", ""}}},
        {{"Final kinetic energy", "B点动能", "Кинетическая\u00A0энергия\u00A0точки\u00A0B", "Động\u00A0năng\u00A0điểm\u00A0B"}, "J", "Ek_b", 12,
         {{"TGDMCalc_AB_FinalKineticEnergy_Ball", "QX"},
          {"TGDMCalc_AB_FinalKineticEnergy_I", "CV"},
          {"TGDMCalc_AB_FinalKineticEnergy_Wiggle", "RZ"}}},
        {{"Final momentum", "B点动量", "Импульс\u00A0точки\u00A0B", "Động\u00A0lượng\u00A0điểm\u00A0B"}, "N·s", "p_b", 10,
         {{"TGDMCalc_AB_FinalMomentum_Ball", "QX"}, {"TGDMCalc_AB_FinalMomentum_I", "CV"}}},
        {kSpeedAtB, "m/s", "v_b", 8,
         {{"TGDMCalc_AB_FinalSpeed_Ball", "Q"}, {"TGDMCalc_AB_FinalSpeed_I", "C"}, {"TGDMCalc_AB_FinalSpeed_Wiggle", "R"}}},
        {{"B speed", kSpeedAtB.zh, kSpeedAtB.ru, kSpeedAtB.vi}, "m/s", "vB", 25, {{"TGDMCalc_AB_FinalSpeed_U", "AF"}}},
        {{"Initial start time of block light", "A点挡光开始时刻", "Начало\u00A0затенения\u00A0в\u00A0точке\u00A0A",
          "Thời\u00A0điểm\u00A0bắt\u00A0đầu\u00A0che\u00A0sáng\u00A0tại\u00A0A"},
         "ms", "startt_a", 13, {{"TGDMCalc_AB_InitialBlockedStartTimeStamp_Normal", ""}}},
        {{"Initial stop time of block light", "A点挡光结束时刻", "Конец\u00A0затенения\u00A0в\u00A0точке\u00A0A",
          "Thời\u00A0điểm\u00A0kết\u00A0thúc\u00A0che\u00A0sáng\u00A0tại\u00A0A"},
         "ms", "stopt_a", 14, {{"TGDMCalc_AB_InitialBlockedStopTimeStamp_Normal", ""}}},
        {{"A blocked time", "A点挡光时间", "Время\u00A0затенения\u00A0в\u00A0точке\u00A0A", "Thời\u00A0gian\u00A0che\u00A0sáng\u00A0tại\u00A0A"}, "ms", "tA", 17,
         {{"TGDMCalc_AB_InitialBlockedTime_Normal", ""}}},
        {{"A interval", "A点间隔时间", "Интервал\u00A0в\u00A0точке\u00A0A", "Khoảng\u00A0thời\u00A0gian\u00A0tại\u00A0A"}, "ms", "tA", 19,
         {{"TGDMCalc_AB_InitialInterval_U", ""}}},
        {{"Initial kinetic energy", "A点动能", "Кинетическая\u00A0энергия\u00A0точки\u00A0A", "Động\u00A0năng\u00A0điểm\u00A0A"}, "J", "Ek_a", 11,
         {{"TGDMCalc_AB_InitialKineticEnergy_Ball", "QX"},
          {"TGDMCalc_AB_InitialKineticEnergy_I", "CV"},
          {"TGDMCalc_AB_InitialKineticEnergy_Wiggle", "RZ"}}},
        {{"Initial momentum", "A点动量", "Импульс\u00A0точки\u00A0A", "Động\u00A0lượng\u00A0điểm\u00A0A"}, "N·s", "p_a", 9,
         {{"TGDMCalc_AB_InitialMomentum_Ball", "QX"}, {"TGDMCalc_AB_InitialMomentum_I", "CV"}}},
        {kSpeedAtA, "m/s", "v_a", 7,
         {{"TGDMCalc_AB_InitialSpeed_Ball", "Q"}, {"TGDMCalc_AB_InitialSpeed_I", "C"}, {"TGDMCalc_AB_InitialSpeed_Wiggle", "R"}}},
        {{"A speed", kSpeedAtA.zh, kSpeedAtA.ru, kSpeedAtA.vi}, "m/s", "vA", 24, {{"TGDMCalc_AB_InitialSpeed_U", "AF"}}},
        {kTimeInterval, "ms", "t", 2,
         {{"TGDMCalc_AB_Interval_I", ""}, {"TGDMCalc_A_Interval_I", ""}, {"TGDMCalc_A_Interval_U", ""}}},
        {{"Kinetic energy difference", "动能差", "Разность\u00A0кинетических\u00A0энергий", "Chênh\u00A0lệch\u00A0động\u00A0năng"}, "J",
         "dEk_ab", 6,
         {{"TGDMCalc_AB_KineticEnergyDiff_Ball", "QX"},
          {"TGDMCalc_AB_KineticEnergyDiff_I", "CV"},
          {"TGDMCalc_AB_KineticEnergyDiff_Wiggle", "RZ"}}},
        {{"Momentum difference", "动量差", "Разность\u00A0импульсов", "Chênh\u00A0lệch\u00A0động\u00A0lượng"}, "N·s", "dp_ab", 5,
         {{"TGDMCalc_AB_MomentumDiff_Ball", "QX"}, {"TGDMCalc_AB_MomentumDiff_I", "CV"}}},
        {{"Speed difference", "速度差", "Разность\u00A0скоростей", "Chênh\u00A0lệch\u00A0tốc\u00A0độ"}, "m/s", "dv_ab", 3,
         {{"TGDMCalc_AB_SpeedDiff_Ball", "Q"}, {"TGDMCalc_AB_SpeedDiff_I", "C"}}},
        {{"Speed square difference", "速度平方差", "Разность\u00A0квадратов\u00A0скоростей", "Hiệu\u00A0bình\u00A0phương\u00A0tốc\u00A0độ"},
         "J/kg", "SquareDiff", 13, {{"TGDMCalc_AB_SpeedSquareDiff_Wiggle", "R"}}},
        {{"Stopwatch", "秒表", "Секундомер", "Đồng hồ bấm giây"}, "s", "stopwatch", 2,
         {{"TGDMCalc_AB_Stopwatch_Grating", ""},
          {"TGDMCalc_AB_Stopwatch_I", ""},
          {"TGDMCalc_AB_Stopwatch_U", ""},
          {"TGDMCalc_AB_Stopwatch_Wheel", ""},
          {"TGDMCalc_A_Stopwatch_Grating", ""},
          {"TGDMCalc_A_Stopwatch_I", ""},
          {"TGDMCalc_A_Stopwatch_U", ""},
          {"TGDMCalc_A_Stopwatch_Wheel", ""}}},
        {kTimeDifference, "s", "dt_ab", 1,
         {{"TGDMCalc_AB_TimeDiff_Ball", ""}, {"TGDMCalc_AB_TimeDiff_I", ""}, {"TGDMCalc_AB_TimeDiff_Wiggle", ""}}},
        {kTimeDifference, "s", "dt_ab", 2, {{"TGDMCalc_AB_TimeDiff_U", ""}}},
        {{"Acceleration", "加速度", "Ускорение", "Gia\u00A0tốc"}, "m/s^2", "a", 4,
         {{"TGDMCalc_A_Acceleration_Grating", "JK"}, {"TGDMCalc_A_Acceleration_U", "G"}, {"TGDMCalc_A_Acceleration_Wheel", "LN"}}},
        {{"Angular acceleration time difference", "角加速度时间差", "Разность\u00A0времени\u00A0углового\u00A0ускорения",
          "Chênh\u00A0lệch\u00A0thời\u00A0gian\u00A0gia\u00A0tốc\u00A0góc"},
         "s", "dt", 4, {{"TGDMCalc_A_AngleAccelerationTimeDiff_Wheel", "LS"}}},
        {kAngularAcceleration, "rad/s^2", "B", 3, {{"TGDMCalc_A_AngleAcceleration_Circle", "S"}}},
        {kAngularAcceleration, "rad/s^2", "α", 3, {{"TGDMCalc_A_AngleAcceleration_Wheel", "LS"}}},
        {{"Angular velocity", "角速度", "Угловая\u00A0скорость", "Vận\u00A0tốc\u00A0góc"}, "rad/s", "w", 2,
         {{"TGDMCalc_A_AngleSpeed_Circle", "S"}, {"TGDMCalc_A_AngleSpeed_Wheel", "LS"}}},
        {{"Averaged speed", "平均转速", "Средняя\u00A0скорость\u00A0вращения", "Tốc\u00A0độ\u00A0quay\u00A0trung\u00A0bình"}, "rad/s", "w_avg", 44,
         {{"TGDMCalc_A_AverageRotationSpeed_Wheel", "M"}}},
        {kAveragedSpeed, "m/s", "v_avg", 2, {{"TGDMCalc_A_AverageSpeed_Grating", "JF"}}},
        {kAveragedSpeed, "m/s", "v_avg", 45, {{"TGDMCalc_A_AverageSpeed_Wheel", "LN"}}},
        {{"Start time of block light", "挡光开始时刻", "Начало\u00A0затенения", "Thời\u00A0điểm\u00A0bắt\u00A0đầu\u00A0che\u00A0sáng"}, "ms",
         "startt", 7, {{"TGDMCalc_A_BlockedStartTimestamp_Normal", ""}}},
        {{"Stop time of block light", "挡光结束时刻", "Конец\u00A0затенения", "Thời\u00A0điểm\u00A0kết\u00A0thúc\u00A0che\u00A0sáng"}, "ms", "stopt",
         8, {{"TGDMCalc_A_BlockedStopTimestamp_Normal", ""}}},
        {{"Blocked time difference", "挡光时间差", "Разность\u00A0времени\u00A0затенения", "Chênh\u00A0lệch\u00A0thời\u00A0gian\u00A0che\u00A0sáng"},
         "ms", "dt", 2,
         {{"TGDMCalc_A_BlockedTime_Grating", ""}, {"TGDMCalc_A_BlockedTime_U", ""}, {"TGDMCalc_A_BlockedTime_Wheel", ""}}},
        {{"Interval", "挡光时间", "Время\u00A0затенения", "Thời\u00A0gian\u00A0che\u00A0sáng"}, "ms", "t", 1,
         {{"TGDMCalc_A_BlockedTime_Normal", ""}}},
        {kCollisionAfter, "m/s", "v2", 3, {{"TGDMCalc_A_Collision_FinalSpeed_I", "B"}}},
        {kCollisionAfter, "m/s", "v2", 35, {{"TGDMCalc_A_Collision_FinalSpeed_U", "AF"}}},
        {kCollisionBefore, "m/s", "v1", 3, {{"TGDMCalc_A_Collision_InitialSpeed_I", "B"}}},
        {kCollisionBefore, "m/s", "v1", 34, {{"TGDMCalc_A_Collision_InitialSpeed_U", "AF"}}},
        {kCollisionDifference, "m/s", "dtv", 3, {{"TGDMCalc_A_Collision_SpeedDiff_I", "B"}}},
        {kCollisionDifference, "m/s", "dtv", 36, {{"TGDMCalc_A_Collision_SpeedDiff_U", "AF"}}},
        {{"Count of drops", "滴数", "Капли", "Giọt"}, nullptr, "C", 1, {{"TGDMCalc_A_Count_Drop", ""}}, "Count"},
        {{"Distance", "距离", "Расстояние", "Khoảng\u00A0cách"}, "m", "s", 2,
         {{"TGDMCalc_A_Distance_Grating", "JK"}, {"TGDMCalc_A_Distance_Wheel", "LN"}}},
        {{"Second blocked time difference", "第二次挡光时间", "Время\u00A0второго\u00A0затенения",
          "Thời\u00A0gian\u00A0che\u00A0sáng\u00A0lần\u00A0hai"},
         "ms", "t2", 2, {{"TGDMCalc_A_FinalBlockedTime_U", ""}}},
        {{"Block 2 velocity", "挡板2速度", "Скорость\u00A0пластины\u00A02", "Tốc\u00A0độ\u00A0tấm\u00A0chắn\u00A02"}, "m/s", "v2", 27,
         {{"TGDMCalc_A_FinalSpeed_U", "H"}}},
        {kFrequency, "Hz", "f", 2, {{"TGDMCalc_A_FrequencyF_I", ""}}},
        {kFrequency, "Hz", "fn", 2, {{"TGDMCalc_A_FrequencyFn_I", ""}}},
        {kFrequency, "Hz", "fp", 2, {{"TGDMCalc_A_FrequencyFp_I", ""}}},
        {kFrequency, "Hz", "f", 1, {{"TGDMCalc_A_Frequency_Wiggle", ""}}},
        {{"First blocked time difference", "第一次挡光时间", "Время\u00A0первого\u00A0затенения",
          "Thời\u00A0gian\u00A0che\u00A0sáng\u00A0lần\u00A0một"},
         "ms", "t1", 2, {{"TGDMCalc_A_InitialBlockedTime_U", ""}}},
        {{"Block 1 velocity", "挡板1速度", "Скорость\u00A0пластины\u00A01", "Tốc\u00A0độ\u00A0tấm\u00A0chắn\u00A01"}, "m/s", "v1", 26,
         {{"TGDMCalc_A_InitialSpeed_U", "H"}}},
        {kTimeInterval, "ms", "dt", 2, {{"TGDMCalc_A_Interval_Grating", ""}, {"TGDMCalc_A_Interval_Wheel", ""}}},
        {kKineticEnergy, "J", "Ek", 6,
         {{"TGDMCalc_A_KineticEnergy_Ball", "QW"},
          {"TGDMCalc_A_KineticEnergy_Grating", "JY"},
          {"TGDMCalc_A_KineticEnergy_I", "CV"},
          {"TGDMCalc_A_KineticEnergy_U", "GV"},
          {"TGDMCalc_A_KineticEnergy_Wheel", "LNV"}}},
        {kKineticEnergy, "J", "Ek", 4, {{"TGDMCalc_A_KineticEnergy_Wiggle", "RZ"}}},
        {{"Momentum", "动量", "Импульс", "Động\u00A0lượng"}, "N·s", "p", 5,
         {{"TGDMCalc_A_Momentum_Ball", "QW"},
          {"TGDMCalc_A_Momentum_Grating", "JY"},
          {"TGDMCalc_A_Momentum_I", "CV"},
          {"TGDMCalc_A_Momentum_U", "GV"},
          {"TGDMCalc_A_Momentum_Wheel", "LNV"}}},
        {{"Single period", "单个周期", "Одиночный\u00A0период", "Chu\u00A0kỳ\u00A0đơn"}, "s", "Tp", 22, {{"TGDMCalc_A_PeriodTP_I", ""}}},
        {{"Period", "周期", "Период", "Chu\u00A0kỳ"}, "s", "T", 21, {{"TGDMCalc_A_PeriodT_I", ""}}},
        {{"Period time difference", "周期时间差", "Разность\u00A0периодов", "Chênh\u00A0lệch\u00A0chu\u00A0kỳ"}, "s", "tn", 23,
         {{"TGDMCalc_A_PeriodTimeDiff_I", ""}}},
        {{"Period", "周期", "Цикл", "Chu\u00A0kỳ"}, "s", "PG_T", 2, {{"TGDMCalc_A_Period_Wiggle", ""}}},
        {{"Averaged speed", "转速", "Скорость\u00A0вращения", "Tốc\u00A0độ\u00A0quay"}, "rad/s", "w", 43,
         {{"TGDMCalc_A_RotationSpeed_Wheel", "M"}}},
        {{"Velocity", "速度", "Скорость", "Tốc\u00A0độ"}, "m/s", "v", 3,
         {{"TGDMCalc_A_Speed_Ball", "Q"},
          {"TGDMCalc_A_Speed_Grating", "JK"},
          {"TGDMCalc_A_Speed_I", "C"},
          {"TGDMCalc_A_Speed_U", "DE"},
          {"TGDMCalc_A_Speed_Wheel", "LN"},
          {"TGDMCalc_A_Speed_Wiggle", "R"}}},
        {{"Volume", "体积", "Объем", "Âm\u00A0lượng"}, "mL", "V", 2, {{"TGDMCalc_A_Volume_Drop", "T"}}},
    };
}

} // namespace

const GDMLabelTable& GDMLabelTable::getInstance()
{
    // A function-local static is initialised once even if several threads make the first call
    // together: the others wait until build has returned. Afterwards callers share the one const
    // object, so reading needs no lock.
    static const GDMLabelTable table = build();
    return table;
}

GDMLabelTable GDMLabelTable::build()
{
    // The one place here that depends on the state manager. The language code therefore has to be
    // set there before the first call of getInstance, whereas languageOf and inLanguage work
    // without it.
    return inLanguage(languageOf(dataLoggerChannelStateManage::getInstance()->getLanguage()));
}

// The result depends on the argument alone. A further language needs a test here, an enumerator, a
// member and a case in Texts, and a case in inLanguage; without the test its code would select
// English.
GDMLabelTable::Language GDMLabelTable::languageOf(const std::string& code)
{
    if (code == "zh")
        return Language::Chinese;
    if (code == "ru")
        return Language::Russian;
    if (code == "vi")
        return Language::Vietnamese;
    return Language::English;
}

GDMLabelTable GDMLabelTable::inLanguage(Language language)
{
    GDMLabelTable table;
    // Unlike the switch in Texts, this one has no fallback. An enumerator without a case would
    // give an empty table, in which every lookup returns the default record.
    switch (language) {
    case Language::Chinese:
        table.fillChinese();
        break;
    case Language::Russian:
        table.fillRussian();
        break;
    case Language::Vietnamese:
        table.fillVietnamese();
        break;
    case Language::English:
        table.fillEnglish();
        break;
    }
    return table;
}

GDMLabelInfo GDMLabelTable::getLabelInfo(std::string className) const
{
    // Uses find because operator[] would insert a blank row for an unknown name and is not
    // available in a const method. The caller gets a record of its own, so changing its paramList
    // leaves the table as it was.
    const auto row = m_rows.find(className);
    return row == m_rows.end() ? GDMLabelInfo{} : row->second;
}

// The four named fills differ only in the language they hand to fill, which holds all the logic.
void GDMLabelTable::fillEnglish()
{
    fill(Language::English);
}

void GDMLabelTable::fillChinese()
{
    fill(Language::Chinese);
}

void GDMLabelTable::fillRussian()
{
    fill(Language::Russian);
}

void GDMLabelTable::fillVietnamese()
{
    fill(Language::Vietnamese);
}

// Expands every group into one row per class. In English, TGDMCalc_A_Momentum_Wheel with the
// letters "LNV" gets socket 5, paramcount 3 and the parameters radius 2.1 cm, specific angle 36°
// and mass 147 g, in that order.
void GDMLabelTable::fill(Language language)
{
    // Needed for a repeated fill: emplace does not overwrite, so without this step the rows of the
    // earlier language would stay.
    m_rows.clear();
    // The temporary vector lives until the loop ends, so the references to groups and classes stay
    // valid throughout the body.
    for (const LabelGroup& group : labelGroups()) {
        for (const auto& [className, letters] : group.classes) {
            GDMLabelInfo row;
            row.caption = group.caption.in(language);
            row.unitname = group.unit ? group.unit : kDropUnit.in(language);
            // The whole && expression is the condition, so the local symbol is taken just when it
            // is set and the language is not English.
            row.varname = group.localVarname && language != Language::English ? group.localVarname : group.varname;
            row.socket = group.socket;
            // Agrees with the length of paramList because parameterOf returns one record per
            // letter, even for a letter it does not find. With no letters the count is 0 and the
            // list stays empty.
            row.paramcount = static_cast<int32_t>(letters.size());
            for (char letter : letters)
                row.paramList.push_back(parameterOf(letter, language));
            // Moving is fine because each pass starts with a new row. The name becomes a
            // std::string key here.
            m_rows.emplace(className, std::move(row));
        }
    }
}
