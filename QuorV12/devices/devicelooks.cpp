/*
 * Turns ids and names into icon resource paths through fixed tables. A model id is first reduced
 * to a family, whose number then goes into the icon name; an advertised Bluetooth name is matched
 * against prefix rules instead and falls back on the icon of family 0. Sensor ids go through a
 * lookup of shared icons. No call changes state that a later call could see.
 */
#include "devicelooks.h"

#include <QHash>

#include <vector>
#include <utility>

int loggerFamily(int modelId)
{
    switch (modelId) {
    case 1: case 2: case 3: case 4: case 5: case 41:
        return 1;
    case 17: case 19:
        return 17;
    case 22: case 23:
        return 23;
    case 9: case 11: case 13: case 14: case 16: case 59: case 60:
        return modelId;
    default:
        return 0;
    }
}

QString familyIcon(int family)
{
    // Only the digits are padded and upper-cased, not the path before them: family 17 gives
    // "collecIcon11", 60 gives "collecIcon3C" and 0 gives "collecIcon00".
    return QStringLiteral(":/new/prefix1/collecIcon") + QString::number(family, 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

advertisedNameLook advertisedNameIcon(const QString &name)
{
    struct Rule
    {
        const char *prefix;
        int length; // 0: any length
        const char *icon;
    };
    // Tried from top to bottom, and the first match wins. The length tells apart names that share
    // a prefix: "VP" with 10 characters and with 11 have different icons, and with 12 characters
    // no rule matches.
    static const Rule rules[] = {
        {"VP", 10, "collecIcon01"},       {"VP", 11, "collecIcon0D"},
        {"QB", 11, "collecIcon0B"},       {"QK", 12, "collecIcon11"},
        {"QJ", 12, "collecIcon11"},       {"QF310", 0, "collecIconWhiteCart"},
        {"LMV310", 0, "collecIconWhiteCart"}, {"QF311", 0, "collecIconBlueCart"},
        {"LMV311", 0, "collecIconBlueCart"},
    };
    for (const Rule &rule : rules) {
        if (name.startsWith(QLatin1String(rule.prefix)) && (rule.length == 0 || name.size() == rule.length))
            return {QStringLiteral(":/new/prefix1/") + QLatin1String(rule.icon), true};
    }
    return {familyIcon(0), false};
}

QString sensorIcon(int sensorId)
{
    // Built once, at the first call. Each group gives an icon number and then the sensor ids that
    // share it; the table is turned round so that the id is the key. An id belongs in one group
    // only, as a later insert would replace the earlier number.
    static const QHash<int, int> iconNumbers = [] {
        const std::pair<int, std::vector<int>> groups[] = {
            {1, {1, 2, 207}},
            {4, {4, 5, 6, 104, 119, 122, 202}},
            {10, {10, 11, 12, 268, 269}},
            {15, {15, 16, 131, 265, 266}},
            {14, {17, 18, 19, 47, 57, 59, 157, 267}},
            {38, {38, 39}},
            {36, {56}},
            {8, {58, 60, 156}},
            {30, {64, 106, 123, 126, 151}},
            {65, {65, 66, 164}},
            {29, {70, 211}},
            {74, {74, 75, 107, 186}},
            {69, {77, 120, 121, 148, 218}},
            {72, {87, 95, 149}},
            {50, {92}},
            {28, {93}},
            {161, {103}},
            {67, {105, 159, 199}},
            {108, {108, 109, 110, 114, 115, 116, 117, 206}},
            {62, {111, 112}},
            {101, {118}},
            {31, {124}},
            {85, {127}},
            {25, {130, 257}},
            {91, {133}},
            {7, {147}},
            {97, {150}},
            {73, {152}},
            {68, {160}},
            {83, {182}},
            {166, {193}},
            {188, {203}},
            {90, {212, 219}},
            {40, {213}},
            {42, {214}},
            {63, {215}},
            {44, {216}},
            {43, {217}},
            {26, {225, 231, 258, 259, 260, 273}},
            {176, {256, 261, 262, 301}},
            {9, {264}},
        };
        QHash<int, int> numbers;
        for (const auto &[number, ids] : groups) {
            for (int id : ids)
                numbers.insert(id, number);
        }
        return numbers;
    }();
    // An id outside the table is its own icon number: 207 gives "Sensor1", while 3, which is in no
    // group, gives "Sensor3".
    return QStringLiteral(":/new/prefix1/Sensor%1").arg(iconNumbers.value(sensorId, sensorId));
}
