/*
 * Holds the program's shared tables as globals built during static initialisation, plus a few
 * functions over them. The colour palettes are live state: takeColor() and releaseCurveColor()
 * raise and lower use counters in one file-local array, so each caller's choice affects the next.
 * zoomedPoints() reads the zoom factor at the moment of the call, so sizes computed before that
 * factor is set keep the old scale. The unit list starts empty and is usable only after
 * buildCustomUnitList() has run.
 */
#include "sharedtables.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

QString uiFontFamily = QStringLiteral("Microsoft YaHei");
double uiZoomFactor = 1.0;

int zoomedPoints(double designPoints)
{
    // The product is cut to a whole number before the comparison, not rounded: 12 points at zoom
    // 1.2 is 14.4 and gives 14. A small design size or zoom ends at kBodyPoints.
    return std::max(kBodyPoints, int(designPoints * uiZoomFactor));
}

namespace {

// One colour with the number of times it is currently handed out. The position within its palette
// matters too, as takeColor() prefers earlier slots among equal counts.
struct colorSlot
{
    int useCount = 0;
    QColor color;
};

using palette = QList<colorSlot>;

constexpr int kPaletteCount = 9;

// The rows must stand in the order of the paletteKind enumerators, because paletteOf() turns the
// enumerator straight into an index. A new kind needs its row at the same position and a higher
// kPaletteCount; a row left out at the end would be an empty palette, for which takeColor() gives
// only its grey.
std::array<palette, kPaletteCount> g_palettes = {
    palette{{0, QColor(95, 186, 254)}, {0, QColor(61, 79, 149)}, {0, QColor(24, 59, 99)},
            {0, QColor(22, 102, 191)}, {0, QColor(0, 64, 136)}, {0, QColor(60, 102, 175)}},
    palette{{0, QColor(236, 187, 101)}, {0, QColor(200, 147, 53)}, {0, QColor(229, 101, 53)},
            {0, QColor(130, 108, 68)}},
    palette{{0, QColor(38, 199, 106)}, {0, QColor(62, 168, 1)}, {0, QColor(64, 125, 92)},
            {0, QColor(13, 75, 56)}},
    palette{{0, QColor(146, 150, 172)}},
    palette{{0, QColor(77, 84, 88)}},
    palette{{0, QColor(76, 50, 96)}},
    palette{{0, QColor(159, 44, 0)}},
    palette{{0, QColor(116, 54, 67)}},
    palette{{0, QColor(134, 205, 25)}},
};

// Bounds the counter of each slot and with it the search in takeColor(): the six blue colours can
// be out 600 times together before the grey appears.
constexpr int kMaxUses = 100;

// Returns a reference into g_palettes, so that counter changes made by the callers last. The index
// is not range-checked.
palette &paletteOf(paletteKind kind)
{
    return g_palettes[static_cast<std::size_t>(kind)];
}

} // namespace

paletteKind paletteForDeviceType(int modelId)
{
    // Built once, on the first call. Model 13 gives Slate, for example, while an id without an
    // entry, such as 7, falls back to Green.
    static const QMap<int, paletteKind> byModel = {
        {17, paletteKind::Blue},     {19, paletteKind::Blue},     {59, paletteKind::Blue},
        {1, paletteKind::Orange},    {2, paletteKind::Orange},    {3, paletteKind::Orange},
        {4, paletteKind::Orange},    {5, paletteKind::Orange},    {41, paletteKind::Orange},
        {60, paletteKind::Orange},   {13, paletteKind::Slate},    {22, paletteKind::Graphite},
        {23, paletteKind::Graphite}, {11, paletteKind::Purple},   {9, paletteKind::Rust},
        {16, paletteKind::Lime},
    };
    return byModel.value(modelId, paletteKind::Green);
}

QColor takeColor(paletteKind kind)
{
    palette &colors = paletteOf(kind);
    // Each pass looks for a slot used exactly `level` times, so a colour is repeated only when no
    // slot has a lower count. With the four orange colours, calls one to four return them in list
    // order and call five returns the first again, its count now 2. A released colour drops a
    // level and is found earlier next time.
    for (int level = 0; level < kMaxUses; ++level) {
        for (colorSlot &slot : colors) {
            if (slot.useCount == level) {
                slot.useCount = level + 1;
                return slot.color;
            }
        }
    }
    // This grey belongs to no palette, so giving it back through releaseCurveColor() changes no
    // counter.
    return QColor(240, 240, 240);
}

void releaseCurveColor(const QColor &color)
{
    for (paletteKind kind : {paletteKind::Orange, paletteKind::Blue, paletteKind::Green,
                             paletteKind::Wine}) {
        for (colorSlot &slot : paletteOf(kind)) {
            if (slot.color == color) {
                // The count stops at 0 when a colour is released more often than it was taken. A
                // negative count would match no level in takeColor(), and the slot would never be
                // handed out again.
                slot.useCount = qMax(0, slot.useCount - 1);
                return;
            }
        }
    }
}

// Codes 0 to 19 rise with the interval, but 20 and above are short intervals in mixed order, so
// comparing codes does not compare speeds. Codes 23 and 30 both mean 0.000125 s, so a lookup from
// seconds to code is not unique.
const QMap<int, double> samplingIntervalSeconds = {
    {0, 0.00125}, {1, 0.0025}, {2, 0.005},   {3, 0.01},     {4, 0.02},       {5, 0.05},
    {6, 0.1},     {7, 0.2},    {8, 0.5},     {9, 1},        {10, 2},         {11, 5},
    {12, 10},     {13, 20},    {14, 60},     {15, 120},     {16, 300},       {17, 600},
    {18, 1200},   {19, 3600},  {20, 0.001},  {21, 0.0005},  {22, 0.00025},   {23, 0.000125},
    {24, 0.0002}, {25, 0.002},    {26, 0.0001},    {27, 0.00005},    {28, 0.00002},  {29, 0.00001},
    {30, 0.000125}, {31, 0.0000625}, {32, 0.00003125},
};

QMap<int, QString> samplingIntervalTexts;

// The colours the charts draw curves in of themselves (1 .. 16) stand out
// from a white plot by 2.3:1 or more (8 and 11 are deeper shades of the
// light orange and mint that nearly vanished on it).
const QMap<int, QColor> curveColorMap = {
    {1, QColor(255, 120, 120)}, {2, QColor(255, 124, 98)}, {3, QColor(50, 57, 96)},
    {4, QColor(67, 150, 152)},  {5, QColor(255, 0, 0)},    {6, QColor(118, 130, 196)},
    {7, QColor(17, 119, 60)},   {8, QColor(218, 149, 27)}, {9, QColor(65, 102, 188)},
    {10, QColor(120, 165, 255)}, {11, QColor(0, 170, 110)}, {12, QColor(170, 131, 131)},
    {13, QColor(67, 58, 58)},   {14, QColor(163, 0, 255)}, {15, QColor(17, 195, 105)},
    {16, QColor(68, 100, 233)}, {17, QColor(255, 255, 0)},
};

// Numbered separately from curveColorMap: the colour of curve 1 here is that of curve 2 there, so
// a number must be looked up in the map it was meant for.
const QMap<int, QColor> curveColorMap10 = {
    {1, QColor(255, 124, 98)}, {2, QColor(50, 57, 96)},    {3, QColor(32, 89, 154)},
    {4, QColor(118, 130, 196)}, {5, QColor(17, 119, 60)},  {6, QColor(236, 187, 101)},
    {7, QColor(120, 165, 255)}, {8, QColor(98, 255, 177)}, {9, QColor(170, 131, 131)},
    {10, QColor(67, 58, 58)},
};

const QList<double> playbackSpeedFactors = {0.5, 0.75, 1.0, 1.5, 2.0};

// The braces fill the members in declaration order, one-point types first. Types 36 and 56 stand
// in both lists, so membership in one does not exclude the other.
const sensorSettingIds sensorSettingIdLists = {
    {1,   2,   7,   8,   9,   10,  11,  12,  14,  15,  16,  17,  18,  19,  21,  23,  30,  36,  38,
     39,  47,  50,  56,  57,  58,  59,  60,  69,  77,  82,  92,  108, 120, 121, 125, 128, 129, 131,
     147, 148, 156, 157, 173, 191, 192, 207, 218, 264, 265, 266, 267, 268, 269, 229, 270, 271, 272},
    {20,  28,  33,  36,  37,  40,  41,  42,  43,  44,  56,  61,  63,  74,  75,  91,  93,
     94,  107, 135, 137, 139, 141, 143, 145, 186, 213, 214, 215, 216, 217, 219, 273},
};

// Every key is also in the one-point list, but not the reverse: type 21 has no entry here, and
// value() would return 0 for it.
const QMap<int, double> sensorDefaultValues = {
    {1, 101.3}, {23, 20.9}, {2, 0},   {7, 0},   {8, 0},   {9, 0},   {10, 0},  {11, 0},  {12, 0},
    {14, 0},    {15, 0},    {16, 0},  {17, 0},  {18, 0},  {19, 0},  {38, 0},  {39, 0},  {47, 0},
    {56, 0},    {57, 0},    {58, 0},  {59, 0},  {60, 0},  {69, 0},  {77, 0},  {120, 0}, {121, 0},
    {125, 0},   {131, 0},   {147, 0}, {148, 0}, {156, 0}, {157, 0},
};

namespace {
// The maximum comes before the minimum in the arguments. The row for type 20 reads low 4.0, high
// 9.18, maximum 14.0, minimum 0.0, decimal 2. Fields not set here keep their zero or empty
// defaults.
sensorRangeRecord rangeRow(double value1, double value2, double value3, double value4, int mode)
{
    sensorRangeRecord row;
    row.lowValue = value1;
    row.highValue = value2;
    row.maxValue = value3;
    row.minValue = value4;
    row.decimal = mode;
    return row;
}
} // namespace

const QMap<int, sensorRangeRecord> sensorRangeTable = {
    {20, rangeRow(4.0, 9.18, 14.0, 0.0, 2)},      {33, rangeRow(46.0, 4600.0, 4600.0, 0.5, 1)},
    {40, rangeRow(35.5, 3550.0, 3550.0, 1.8, 1)}, {41, rangeRow(23.0, 2300.0, 2300.0, 0.2, 1)},
    {42, rangeRow(18.0, 1800.0, 1800.0, 0.9, 1)}, {43, rangeRow(62.0, 6200.0, 6200.0, 0.6, 1)},
    {44, rangeRow(40.0, 4000.0, 4000.0, 0.4, 1)}, {61, rangeRow(64.0, 6400.0, 6400.0, 0.0, 1)},
    {63, rangeRow(39.0, 3900.0, 3900.0, 0.4, 1)}, {71, rangeRow(44.0, 440.0, 440.0, 0.2, 1)},
};

QStringList customUnitList;

void buildCustomUnitList()
{
    // A second fill would append every unit again. It also means the texts keep the language of
    // the first call, so the translator has to be installed before it.
    if (!customUnitList.isEmpty())
        return;
    // Marked are the entries a translation writes otherwise (as "mV", "μT").
    static const char *const units[] = {
        QT_TRANSLATE_NOOP("customUnitList", "自定义"), "A", QT_TRANSLATE_NOOP("customUnitList", "BPM"), "c", "cm",
        "c/min", "dB", "g", "kg", "kPa", "L/s", QT_TRANSLATE_NOOP("customUnitList", "Lux"), "m", "mg/L", "mm",
        "mmHg", "ms", QT_TRANSLATE_NOOP("customUnitList", "mv"), "m/s", "mA", "nC", "N", "NTU", "ppm", "rad/s",
        QT_TRANSLATE_NOOP("customUnitList", "uT"), QT_TRANSLATE_NOOP("customUnitList", "ug/m3"), "V",
        QT_TRANSLATE_NOOP("customUnitList", "W/m2"), "μA", "μm", "μs", "μV", "°", "%", "°C", "Ω"};
    // QT_TRANSLATE_NOOP only marks a text for extraction; the lookup happens here, under the same
    // context name. A unit without a translation comes back unchanged.
    for (const char *unit : units)
        customUnitList << QCoreApplication::translate("customUnitList", unit);
}

const QList<int> exp100304SensorTypes = {29, 30, 64, 70, 106, 123, 126};

const QList<QColor> exp2004CurveColors = {QColor(248, 125, 81), QColor(57, 196, 206),
                                          QColor(38, 152, 204), QColor(170, 140, 0),
                                          QColor(94, 170, 72),  QColor(122, 87, 119)};

// The lights' own colours (red, pink, yellow, orange, dark blue, blue), deep
// enough to be seen on the plot's white.
const QList<QColor> exp35003LightColors = {QColor(234, 51, 35),  QColor(220, 90, 130),
                                           QColor(170, 140, 0),  QColor(210, 120, 20),
                                           QColor(25, 25, 107),  QColor(0, 0, 245)};

const QList<QColor> chemistryRunColors = {QColor(87, 140, 236), QColor(255, 0, 0),
                                          QColor(26, 85, 57)};

// The label of number n is at index n - 1, and the list ends at nine.
const QStringList circledDigitLabels = {
    QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③"),
    QStringLiteral("④"), QStringLiteral("⑤"), QStringLiteral("⑥"),
    QStringLiteral("⑦"), QStringLiteral("⑧"), QStringLiteral("⑨")};

// The ids are not sorted, so a search has to be linear.
const QList<int> seniorExperimentIds = {
    31020, 1012,  1002,  1006,  1013,  2004,  35002, 35003, 35006, 35007, 35008, 35009,
    1004,  1005,  31015, 31006, 31013, 32001, 31002, 31003, 35005, 41001, 41005, 41010,
    42010, 42005, 60001, 60002, 60003, 60004, 60005, 60006, 60007, 60008, 60009};
