/*
 * Holds the sensor name tables and the unit tables behind one shared object. loadSensorDataBase
 * has to run first: until then both name tables are empty, every row look-up returns false, and
 * dataLoggerSensorInfoManage::updateSensorInfo drops reports with a nonzero id. The name tables
 * are guarded by m_mutex and their rows are handed out as copies, while the unit tables are
 * constants read without a lock. Unit look-ups ask for the language at each call, so a language
 * change shows up in the next call.
 */
#include "dataLoggerSensorDataBase.h"

#include "dataLoggerChannelStateManage.h"

#include <utility>

namespace {

// Units of the chemical sensors that can be shown as a concentration, a mass
// concentration or an amount of substance.
const std::vector<UnitNameEntry> ionUnits{{"ppm", 1}, {"mol/L", 5}, {"mg/l", 1}};
const std::vector<UnitNameEntry> ionUnitsLocal{{"ppm", 1}, {"моль/л", 5}, {"мг/л", 1}};
const std::vector<UnitNameEntry> ionUnitsRu{{"ч/млн", 1}, {"моль/л", 5}, {"мг/л", 1}};

// Both units share one decimals value: gasUnits("ppm", "mg/m³", 2) gives two entries with 2
// decimals each. The order of the entries is the order in which getUnitNameList offers them.
std::vector<UnitNameEntry> gasUnits(const std::string& ppm, const std::string& mgm3, int32_t decimals)
{
    return {{ppm, decimals}, {mgm3, decimals}};
}

unitNameTable makeDefaultUnitNames()
{
    return {
        {1, {{"kPa", 1}, {"mmHg", 1}}},
        {13, {{"ppm", 3}, {"mg/m³", 7}, {"mL/m³", 3}}},
        {18, {{"mA", 1}, {"A", 3}}},
        {33, ionUnits},
        {35, gasUnits("ppm", "mg/m³", 2)},
        {40, ionUnits},
        {42, ionUnits},
        {43, ionUnits},
        {44, ionUnits},
        {46, gasUnits("ppm", "mg/m³", 1)},
        {48, gasUnits("ppm", "mg/m³", 1)},
        {49, gasUnits("ppm", "mg/m³", 1)},
        {61, ionUnits},
        {63, ionUnits},
        {71, {{"ppm", 1}, {"mg/l", 1}}},
        {76, gasUnits("ppm", "mg/m³", 0)},
        {79, gasUnits("ppm", "mg/m³", 1)},
        {80, gasUnits("ppm", "mg/m³", 2)},
        {84, gasUnits("ppm", "mg/m³", 3)},
        {90, {{"ppm", 0}, {"ppt", 1}, {"%", 2}}},
        {105, {{"g", 3}, {"m/s²", 2}}},
        {117, {{"m", 3}, {"cm", 1}}},
    };
}

// The Russian and Ukrainian tables: local unit texts where the unit
// conversion knows them; 105 is absent, 160 and 219 are added.
unitNameTable makeLocalUnitNames(bool russian)
{
    // Only this text and the ion lists differ between the two languages. Ukrainian keeps "ppm"
    // where Russian has its own text; all other entries are common to both.
    const std::string ppm = russian ? "ч/млн" : "ppm";
    const std::vector<UnitNameEntry>& ions = russian ? ionUnitsRu : ionUnitsLocal;
    return {
        {1, {{"кПа", 1}, {"мм рт.ст.", 1}}},
        {13, {{ppm, 3}, {"мг/м³", 7}, {"mL/m³", 3}}},
        {18, {{"мA", 1}, {"A", 3}}},
        {33, ions},
        {35, gasUnits(ppm, "мг/м³", 2)},
        {40, ions},
        {42, ions},
        {43, ions},
        {44, ions},
        {46, gasUnits(ppm, "мг/м³", 1)},
        {48, gasUnits(ppm, "мг/м³", 1)},
        {49, gasUnits(ppm, "мг/м³", 1)},
        {61, ions},
        {63, ions},
        {71, {{ppm, 1}, {"мг/л", 1}}},
        {76, gasUnits(ppm, "мг/м³", 0)},
        {79, gasUnits(ppm, "мг/м³", 1)},
        {80, gasUnits(ppm, "мг/м³", 2)},
        {84, gasUnits(ppm, "мг/м³", 3)},
        {90, {{ppm, 0}, {"ppt", 1}, {"%", 2}}},
        {117, {{"м", 3}, {"см", 1}}},
        {160, {{ppm, 0}, {"мг/л", 2}, {"%", 2}}},
        {219, {{ppm, 0}, {"ppt", 1}}},
    };
}

// Leaves name_uk and the unit columns at their defaults, so rows made here serve for names only.
SensorDataBaseInfo extraName(int32_t id, std::string zh, std::string en, std::string ru, std::string pl,
                             std::string pt, std::string vi, std::string bg)
{
    SensorDataBaseInfo row;
    row.id = id;
    row.name_zh = std::move(zh);
    row.name_en = std::move(en);
    row.name_ru = std::move(ru);
    row.name_pl = std::move(pl);
    row.name_pt = std::move(pt);
    row.name_vi = std::move(vi);
    row.name_bg = std::move(bg);
    return row;
}

sensorDataBaseMap makeExtraSensorNames()
{
    sensorDataBaseMap rows;
    for (SensorDataBaseInfo row : {
             extraName(123, "环境温度", "Temperature", "Тем-ра", "Temperatura", "Temperatura", "Nhiệt độ",
                       "Околна температура"),
             extraName(1, "气压", "pressure", "Давление", "ciśnienie", "pressão", "Áp lực",
                       "Атмосферно налягане"),
             extraName(173, "海拔高度", "altitude", "Высота над уровнем моря", "wysokość", "altitude", "Độ cao",
                       "Надморска височина"),
         }) {
        // The elements of the braced list are const, so the loop variable is a copy whose strings
        // can be moved on. emplace keeps the first row of an id; a second row with the same id
        // would be ignored.
        rows.emplace(row.id, std::move(row));
    }
    return rows;
}

bool findRow(const sensorDataBaseMap& table, int32_t id, SensorDataBaseInfo& row)
{
    const auto it = table.find(id);
    if (it == table.end())
        return false;
    row = it->second;
    return true;
}

} // namespace

dataLoggerSensorDataBase* dataLoggerSensorDataBase::getInstance()
{
    static dataLoggerSensorDataBase instance;
    return &instance;
}

// The table is built once, on the first call, even when several threads arrive together. It never
// changes afterwards, so callers can keep the reference and read it without m_mutex.
const unitNameTable& dataLoggerSensorDataBase::defaultUnitNames()
{
    static const unitNameTable table = makeDefaultUnitNames();
    return table;
}

const unitNameTable& dataLoggerSensorDataBase::russianUnitNames()
{
    static const unitNameTable table = makeLocalUnitNames(true);
    return table;
}

const unitNameTable& dataLoggerSensorDataBase::ukrainianUnitNames()
{
    static const unitNameTable table = makeLocalUnitNames(false);
    return table;
}

const unitNameTable& dataLoggerSensorDataBase::unitTableForCurrentLanguage()
{
    const std::string language = dataLoggerChannelStateManage::getInstance()->getLanguage();
    if (language == "ru")
        return russianUnitNames();
    if (language == "uk")
        return ukrainianUnitNames();
    return defaultUnitNames();
}

void dataLoggerSensorDataBase::loadSensorDataBase(sensorDataBaseMap table)
{
    // Built before the lock is taken, so readers wait only for the two moves below and cannot see
    // one new table beside one old one.
    sensorDataBaseMap extra = makeExtraSensorNames();
    std::lock_guard lock(m_mutex);
    m_sensorDataBase = std::move(table);
    m_extraSensorNames = std::move(extra);
}

bool dataLoggerSensorDataBase::findSensorDataBaseInfo(int32_t id, SensorDataBaseInfo& row) const
{
    std::lock_guard lock(m_mutex);
    return findRow(m_sensorDataBase, id, row);
}

bool dataLoggerSensorDataBase::findExtraSensorName(int32_t id, SensorDataBaseInfo& row) const
{
    std::lock_guard lock(m_mutex);
    return findRow(m_extraSensorNames, id, row);
}

int32_t dataLoggerSensorDataBase::getUnitDecimal(int32_t id, const std::string& unit) const
{
    const unitNameTable& table = unitTableForCurrentLanguage();
    const auto it = table.find(id);
    if (it == table.end())
        return -1;
    // The text has to be in the current language's spelling. For id 1, "кПа" gives 1 while the
    // language is "ru" but -1 under the default table, which lists "kPa" and "mmHg".
    for (const UnitNameEntry& entry : it->second) {
        if (entry.unit == unit)
            return entry.decimal;
    }
    return -1;
}

std::vector<std::string> dataLoggerSensorDataBase::getUnitNameList(int32_t id) const
{
    const unitNameTable& table = unitTableForCurrentLanguage();
    std::vector<std::string> units;
    const auto it = table.find(id);
    if (it != table.end()) {
        for (const UnitNameEntry& entry : it->second)
            units.push_back(entry.unit);
    }
    return units;
}
