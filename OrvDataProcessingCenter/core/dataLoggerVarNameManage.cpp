/*
 * Keeps the online, offline and user-defined variables in name-keyed tables behind one mutex and
 * mirrors additions and deletions of online variables in the formula calculator. A user-defined
 * variable lives in both m_varNameMap and m_personVarMap, so code that adds or deletes one has to
 * touch both. Edits of the online tables call tablesChanged(), which drops the cached snapshot so
 * that the next snapshot() copies the tables again. Sending to the host is a separate step: apart
 * from creatPersonVar and deletePersonVar, the methods that edit a table leave the call of
 * updateVarNames() to their caller. A formula's inputs should exist before the formula is added,
 * because its links are made only at that moment.
 */
#include "dataLoggerVarNameManage.h"
#include "orvDebug.h"

#include "FormulaCalculator.h"
#include "GDMCalculatorManage.h"
#include "dataLoggerSensorDataBase.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace {

constexpr int32_t sensorVariableType = 1;
constexpr int32_t photogateVariableType = 2;
constexpr int32_t companionVariableType = 7;
constexpr int32_t manualStepVariableType = 8;
constexpr int32_t photogateDecimals = 3;

// The photogate result variables: the per-channel group's by channel, then the
// gate-pair group's.
std::vector<GDMVarName> photogateResultNames()
{
    GDMCalculatorManage* photogates = GDMCalculatorManage::getInstance();
    // Stays locked until the return, since the loop walks the channel group's map by reference;
    // the caller gets copies that need no lock.
    const auto lock = photogates->lock();
    std::vector<GDMVarName> names;
    for (const auto& [channel, records] : photogates->channelGroup().getGDMVarNameMap())
        names.insert(names.end(), records.begin(), records.end());
    const std::vector<GDMVarName> pairNames = photogates->pairGroup().getGDMVarNames();
    names.insert(names.end(), pairNames.begin(), pairNames.end());
    return names;
}

variableNameInfo photogateVariable(const GDMVarName& record)
{
    variableNameInfo v;
    v.varName = record.varname;
    v.realName = record.baseVarName;
    v.name = record.caption;
    v.unit = record.unitname;
    v.type = photogateVariableType;
    v.channel = record.socket;
    v.virtualChannel = record.socket;
    v.decimalNum = photogateDecimals;
    v.deviceID = 0;
    return v;
}

} // namespace

dataLoggerVarNameManage* dataLoggerVarNameManage::getInstance()
{
    static dataLoggerVarNameManage instance;
    return &instance;
}

// Returns base plus a number and writes that number to `number`. The first call for a base takes
// the lowest free number: with X1 and X2 in names it returns X3 and stores 3. Later calls count on
// from the stored value, so after X3 is deleted the next name is X4 and a formula that still names
// X3 doesn't pick up another sensor. Call it with the mutex held, as it changes the counters.
std::string dataLoggerVarNameManage::nextVarName(const std::string& base, const variableNameMap& names,
                                                 std::map<std::string, int32_t>& counters, int32_t& number)
{
    const auto counter = counters.find(base);
    if (counter == counters.end()) {
        number = 1;
        while (names.count(base + std::to_string(number)))
            ++number;
        counters.emplace(base, number);
        return base + std::to_string(number);
    }
    std::string candidate;
    do {
        // Moves the stored counter itself, so numbers skipped because a name was taken are not
        // tried again.
        ++counter->second;
        candidate = base + std::to_string(counter->second);
    } while (names.count(candidate));
    number = counter->second;
    return candidate;
}

void dataLoggerVarNameManage::createSensorVariable(RealSensorInfo& s, bool offline)
{
    variableNameInfo v;
    v.name = s.name;
    v.type = sensorVariableType;
    v.deviceID = static_cast<int32_t>(s.deviceID);
    v.channel = s.channel;
    v.virtualChannel = static_cast<int32_t>(s.virtualChannel);
    // at(0) throws when the sensor has no parameter entry; the variable is then still created,
    // with 0 decimals.
    try {
        v.decimalNum = s.sensorParamList.at(0).decimal;
    } catch (const std::out_of_range& error) {
        orvDebug(offline ? "dataLoggerVarNameManage::creatVarName_OffLine:%s"
                            : "dataLoggerVarNameManage::creatVarName:%s",
                    error.what());
        v.decimalNum = 0;
    }
    v.unit = s.unit;
    SensorDataBaseInfo row;
    if (dataLoggerSensorDataBase::getInstance()->findSensorDataBaseInfo(static_cast<int32_t>(s.sensorID), row))
        v.realName = row.varname;

    std::lock_guard lock(m_mutex);
    variableNameMap& names = offline ? m_offLineVarNameMap : m_varNameMap;
    std::map<std::string, int32_t>& counters = offline ? m_offLineVarNameCounter : m_varNameCounter;
    // Offline sensors skip the lookup and use end(), so they neither take nor use up a name kept
    // for an online sensor.
    const auto lost = offline ? m_lostLoggerNames.end()
                              : m_lostLoggerNames.find({s.deviceMac, s.channel, s.sensorID});
    // The kept name is free unless something else, such as a user-defined variable, has taken it
    // meanwhile. Reusing it leaves the counter alone, so the next new sensor still gets a higher
    // number.
    if (lost != m_lostLoggerNames.end() && !names.count(lost->second.first)) {
        v.varName = lost->second.first;
        v.varCount = lost->second.second;
    } else {
        v.varName = nextVarName(v.realName, names, counters, v.varCount);
    }
    // The entry goes even when its name was taken and a new one was made. It applies to one return
    // of the sensor only.
    if (lost != m_lostLoggerNames.end())
        m_lostLoggerNames.erase(lost);
    names.emplace(v.varName, v);
    s.varName = v.varName;
    if (!offline) {
        tablesChanged();
        FormulaCalculator::getInstance()->addVar(v.varName);
    }
}

void dataLoggerVarNameManage::creatVarName(RealSensorInfo& s)
{
    createSensorVariable(s, false);
}

void dataLoggerVarNameManage::creatVarName_OffLine(RealSensorInfo& s)
{
    createSensorVariable(s, true);
}

// Adds p, or updates the variable that already has its name. p itself is not modified: the
// assigned channel and links go into the stored copy. An input that is neither in the online table
// nor a photogate result gets no back link but stays in the list of used names.
bool dataLoggerVarNameManage::insertPersonVar(variableNameInfo& p)
{
    // Photogate result names are asked for before the lock: the photogate
    // manager is never called with this manager's mutex held.
    const std::vector<GDMVarName> photogateNames = photogateResultNames();
    FormulaCalculator* calculator = FormulaCalculator::getInstance();

    std::lock_guard lock(m_mutex);
    // Can come before the edits because the mutex is held until the return: a snapshot() call made
    // meanwhile waits and then copies the finished tables.
    tablesChanged();
    const auto existing = m_varNameMap.find(p.varName);
    // An existing name, which may also be a sensor's, takes over only the caption, unit and
    // decimals. Its formula, type, channel and links stay, and it is not registered with the
    // calculator again.
    if (existing != m_varNameMap.end()) {
        existing->second.name = p.name;
        existing->second.unit = p.unit;
        existing->second.decimalNum = p.decimalNum;
        const auto person = m_personVarMap.find(p.varName);
        if (person != m_personVarMap.end())
            person->second = existing->second;
        return true;
    }

    // User-defined variables get negative channels, the first free one counting down from -1: with
    // -1 and -3 in use, the new one gets -2.
    std::set<int32_t> usedChannels;
    for (const auto& [name, person] : m_personVarMap)
        usedChannels.insert(person.virtualChannel);
    variableNameInfo c = p;
    c.virtualChannel = -1;
    while (usedChannels.count(c.virtualChannel))
        --c.virtualChannel;

    std::vector<std::string> used = calculator->getFormulaVariables(c.formula);
    // Drops the variable's own name, so a formula that mentions itself is not linked to itself.
    used.erase(std::remove(used.begin(), used.end(), c.varName), used.end());

    bool timeDomain = false;
    for (const std::string& n : used) {
        const auto input = m_varNameMap.find(n);
        if (input != m_varNameMap.end()) {
            // The back link is written to both copies of a user-defined input, or the two tables
            // would disagree about who depends on it.
            input->second.beRelatedVariableList.push_back(c.varName);
            const auto person = m_personVarMap.find(n);
            if (person != m_personVarMap.end())
                person->second.beRelatedVariableList.push_back(c.varName);
            // One input that the calculator doesn't hold in its variable table is enough to make
            // the whole formula time-domain, whatever its other inputs are.
            if (!calculator->isInVarTable(n))
                timeDomain = true;
        } else if (std::any_of(photogateNames.begin(), photogateNames.end(),
                               [&n](const GDMVarName& r) { return r.varname == n; })) {
            timeDomain = true;
        }
    }

    // The time-domain test comes first, so a manual-step variable with such an input is registered
    // by addGDMVar and its initValue is not passed on.
    if (timeDomain)
        calculator->addGDMVar(c.varName);
    else if (c.type == manualStepVariableType)
        calculator->addTriggerVar(c.varName, c.initValue);
    else
        calculator->addVar(c.varName);

    // A companion variable keeps the list it came with, although its inputs already point back to
    // it. snapshot() picks formulaVariables by this list being non-empty.
    if (c.type != companionVariableType)
        c.relatedVariableList = used;
    m_varNameMap.emplace(c.varName, c);
    m_personVarMap.emplace(c.varName, c);
    return true;
}

// The user-defined table is tried first and decides: a sensor's name is not found there, so this
// call can't delete a sensor variable.
bool dataLoggerVarNameManage::erasePersonVar(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    if (!m_personVarMap.erase(name))
        return false;
    m_varNameMap.erase(name);
    tablesChanged();
    FormulaCalculator::getInstance()->eraseVariable(name);
    return true;
}

void dataLoggerVarNameManage::creatPersonVar(variableNameInfo& p)
{
    // The mutex is free again once insertPersonVar returns. updateVarNames locks it itself and
    // would deadlock if called with it held.
    if (insertPersonVar(p))
        updateVarNames();
}

void dataLoggerVarNameManage::deletePersonVar(const std::string& name)
{
    if (erasePersonVar(name))
        updateVarNames();
}

void dataLoggerVarNameManage::addPersonVar(variableNameInfo& p)
{
    insertPersonVar(p);
}

void dataLoggerVarNameManage::removePersonVar(const std::string& name)
{
    erasePersonVar(name);
}

const variableNameMap* dataLoggerVarNameManage::getCurrentAllvarNameInfo(const void* argument) const
{
    if (argument)
        return nullptr;
    // One table per thread: a call on another thread can't overwrite the result that this thread
    // is still reading.
    thread_local variableNameMap snapshot;
    std::lock_guard lock(m_mutex);
    snapshot = m_varNameMap;
    return &snapshot;
}

variableNameInfo dataLoggerVarNameManage::getVarNameInfo(const std::string& name) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_varNameMap.find(name);
    return it == m_varNameMap.end() ? variableNameInfo{} : it->second;
}

variableNameInfo dataLoggerVarNameManage::getOffLineVarNameInfo(const std::string& name) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_offLineVarNameMap.find(name);
    return it == m_offLineVarNameMap.end() ? variableNameInfo{} : it->second;
}

variableNameMap dataLoggerVarNameManage::getPersonVarMap() const
{
    std::lock_guard lock(m_mutex);
    return m_personVarMap;
}

const variableNameInfo* variableNameSnapshot::find(const std::string& name) const
{
    const int id = idOf(name);
    return id < 0 ? nullptr : records[static_cast<size_t>(id)];
}

int variableNameSnapshot::idOf(const std::string& name) const
{
    const auto it = index.find(std::string_view(name));
    return it == index.end() ? -1 : it->second;
}

// Readers share one copy until a table changes. Dropping it in tablesChanged() releases only the
// manager's reference, so a reader that still holds the old one can go on using it.
std::shared_ptr<const variableNameSnapshot> dataLoggerVarNameManage::snapshot() const
{
    std::lock_guard lock(m_mutex);
    if (!m_snapshot) {
        auto fresh = std::make_shared<variableNameSnapshot>();
        // The tables must be copied before the index is built, because the index keys and record
        // pointers refer to entries of this copy, not of the live table.
        fresh->variables = m_varNameMap;
        fresh->persons = m_personVarMap;
        fresh->index.reserve(fresh->variables.size());
        for (const auto& [name, info] : fresh->variables) {
            // The id is the size of records before the push, so this line must stay ahead of the
            // push_back: the first name gets 0 and the second 1, matching their places.
            fresh->index.emplace(name, static_cast<int>(fresh->records.size()));
            fresh->records.push_back(&info);
            if (!info.relatedVariableList.empty())
                fresh->formulaVariables.push_back(&info);
        }
        m_snapshot = std::move(fresh);
    }
    return m_snapshot;
}

void dataLoggerVarNameManage::setVarValue(const std::string& name, double reserve1, double reserve2,
                                          double reserve3)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_varNameMap.find(name);
    if (it == m_varNameMap.end())
        return;
    tablesChanged();
    it->second.reserve1 = reserve1;
    it->second.reserve2 = reserve2;
    it->second.reserve3 = reserve3;
}

// An empty name list means every online variable. Names that aren't in the table are ignored.
void dataLoggerVarNameManage::setVarValues(std::vector<std::string> names, double reserve1, double reserve2,
                                           double reserve3)
{
    std::lock_guard lock(m_mutex);
    tablesChanged();
    for (auto& [name, info] : m_varNameMap) {
        if (!names.empty() && std::find(names.begin(), names.end(), name) == names.end())
            continue;
        info.reserve1 = reserve1;
        info.reserve2 = reserve2;
        info.reserve3 = reserve3;
    }
}

void dataLoggerVarNameManage::setVarDecimalNum(const std::string& name, int32_t decimalNum)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_varNameMap.find(name);
    if (it != m_varNameMap.end()) {
        it->second.decimalNum = decimalNum;
        tablesChanged();
    }
}

void dataLoggerVarNameManage::setVarUnit(const std::string& name, const std::string& unit)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_varNameMap.find(name);
    if (it != m_varNameMap.end()) {
        it->second.unit = unit;
        tablesChanged();
    }
}

// Replaces the whole record, links and channel included, so pass a complete one. A table without
// that name is left as it is; nothing is added.
void dataLoggerVarNameManage::updateVarNameInfo(const variableNameInfo& info)
{
    std::lock_guard lock(m_mutex);
    tablesChanged();
    for (variableNameMap* table : {&m_varNameMap, &m_personVarMap}) {
        const auto it = table->find(info.varName);
        if (it != table->end())
            it->second = info;
    }
}

void dataLoggerVarNameManage::deleteVarName(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    m_varNameMap.erase(name);
    tablesChanged();
    FormulaCalculator::getInstance()->eraseVariable(name);
}

void dataLoggerVarNameManage::deleteVarNameOfLostLogger(const RealSensorInfo& s)
{
    std::lock_guard lock(m_mutex);
    const auto variable = m_varNameMap.find(s.varName);
    if (variable == m_varNameMap.end())
        return;
    // Must run before the erase, which ends the iterator that varCount is read through. A second
    // loss of the same sensor overwrites the earlier entry.
    m_lostLoggerNames[{s.deviceMac, s.channel, s.sensorID}] = {s.varName, variable->second.varCount};
    m_varNameMap.erase(variable);
    tablesChanged();
    FormulaCalculator::getInstance()->eraseVariable(s.varName);
}

// Needs neither tablesChanged() nor the calculator, since snapshots and formulas cover the online
// variables only.
void dataLoggerVarNameManage::deleteOffLineVarName(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    m_offLineVarNameMap.erase(name);
}

void dataLoggerVarNameManage::setCallbackFunction(Callback callback)
{
    m_callback.store(callback);
}

void dataLoggerVarNameManage::updateVarNames()
{
    // Read once, so the pointer that is tested is also the one called, even if setCallbackFunction
    // runs in between.
    const Callback callback = m_callback.load();
    if (!callback)
        return;
    const std::vector<GDMVarName> photogateNames = photogateResultNames();
    variableNameMap posted;
    {
        std::lock_guard lock(m_mutex);
        posted = m_varNameMap;
    }
    for (const GDMVarName& record : photogateNames)
        posted.emplace(record.varname, photogateVariable(record));
    // The host gets a pointer to a local map that ends with this call, so it has to copy what it
    // wants to keep.
    callback(CALLBACKTYPE_updateDataLoggerVarNameInfo, &posted);
}
