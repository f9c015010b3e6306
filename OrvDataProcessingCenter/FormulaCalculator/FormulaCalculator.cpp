#include "FormulaCalculator.h"
#include "orvDebug.h"

#include "dataLoggerVarNameManage.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

constexpr int32_t sequenceVariableType = 5;
constexpr int32_t constantVariableType = 6;
constexpr int32_t companionVariableType = 7;
constexpr int32_t manualStepVariableType = 8;

bool listContains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

} // namespace

// ---- VarSeries ---------------------------------------------------------------

template <typename Key>
bool VarSeries<Key>::add(Key key, double value, bool overwrite)
{
    if (m_keys.empty() || m_keys.back() < key) {
        m_keys.push_back(key);
        m_values.push_back(value);
        return true;
    }
    // First point with a key not smaller than the new one.
    const auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
    const auto pos = it - m_keys.begin();
    if (*it == key) {
        if (!overwrite)
            return false;
        m_values[static_cast<size_t>(pos)] = value;
        return true;
    }
    if (it == m_keys.begin())
        return false; // older than the whole series
    m_keys.insert(it, key);
    m_values.insert(m_values.begin() + pos, value);
    return true;
}

template <typename Key>
bool VarSeries<Key>::find(Key key, double& value) const
{
    // Lookups are nearly always for the newest point.
    if (!m_keys.empty() && m_keys.back() == key) {
        value = m_values.back();
        return true;
    }
    const auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
    if (it == m_keys.end() || *it != key)
        return false;
    value = m_values[static_cast<size_t>(it - m_keys.begin())];
    return true;
}

template <typename Key>
bool VarSeries<Key>::contains(Key key) const
{
    double value = 0.0;
    return find(key, value);
}

template <typename Key>
void VarSeries<Key>::clear()
{
    m_keys.clear();
    m_values.clear();
}

template <typename Key>
size_t VarSeries<Key>::capacityBytes() const
{
    return m_keys.capacity() * sizeof(Key) + m_values.capacity() * sizeof(double);
}

template class VarSeries<int64_t>;
template class VarSeries<double>;

// ---- FormulaCalculator -------------------------------------------------------

FormulaCalculator::FormulaCalculator()
    : parser(mup::pckALL_NON_COMPLEX)
{
    parser.EnableAutoCreateVar(true);
}

FormulaCalculator* FormulaCalculator::getInstance()
{
    static FormulaCalculator instance;
    return &instance;
}

void FormulaCalculator::printParserError(const mup::ParserError& error)
{
    if (error.GetPos() != -1)
        orvDebug("calculator error:%s,pos:%d:", error.GetMsg().c_str(), error.GetPos());
    orvDebug("%s (Errc: %d)\n\n", error.GetMsg().c_str(), static_cast<int>(error.GetCode()));
}

bool FormulaCalculator::defineParserVar(const std::string& name)
{
    const auto inserted = variableValues.emplace(name, mup::Value(0.0));
    if (!inserted.second)
        return false;
    parsedFormulas.clear();
    try {
        // A formula that used the name before it was a variable had the
        // parser create a placeholder for it; the real variable replaces it.
        if (parser.IsVarDefined(name))
            parser.RemoveVar(name);
        parser.DefineVar(name, mup::Variable(&inserted.first->second));
    } catch (const mup::ParserError& error) {
        printParserError(error);
    }
    return true;
}

void FormulaCalculator::addVar(const std::string& name)
{
    std::lock_guard tables(tableMutex);
    std::lock_guard lock(parserMutex);
    if (!defineParserVar(name))
        return;
    varTable.emplace(name, VarSeries<int64_t>{});
    gdmTable.emplace(name, VarSeries<double>{});
}

void FormulaCalculator::addGDMVar(const std::string& name)
{
    std::lock_guard tables(tableMutex);
    std::lock_guard lock(parserMutex);
    if (!defineParserVar(name))
        return;
    gdmTable.emplace(name, VarSeries<double>{});
}

void FormulaCalculator::addTriggerVar(const std::string& name, double initValue)
{
    {
        std::lock_guard lock(triggerMutex);
        m_TriggerAddVarValue.emplace(name, initValue);
    }
    addVar(name);
}

std::vector<std::string> FormulaCalculator::getFormulaVariables(const std::string& formula)
{
    std::vector<std::string> names;
    if (formula.empty())
        return names;
    std::lock_guard lock(parserMutex);
    try {
        parser.SetExpr(formula);
        for (const auto& [name, token] : parser.GetExprVar())
            names.push_back(name);
    } catch (const mup::ParserError& error) {
        printParserError(error);
    }
    return names; // GetExprVar is a map: already in ascending order
}

std::optional<double> FormulaCalculator::evaluateLocked(const std::string& formula)
{
    // More distinct formulas than any set of user variables needs: start over.
    constexpr size_t maxParsedFormulas = 256;
    try {
        auto parsed = parsedFormulas.find(formula);
        if (parsed == parsedFormulas.end()) {
            if (parsedFormulas.size() >= maxParsedFormulas)
                parsedFormulas.clear();
            parsed = parsedFormulas.emplace(formula, parser).first;
            parsed->second.SetExpr(formula);
        }
        return parsed->second.Eval().GetFloat();
    } catch (const mup::ParserError& error) {
        printParserError(error);
    } catch (const std::exception& error) {
        orvDebug("calculator error:%s\r\n", error.what());
    }
    parsedFormulas.erase(formula); // parsed again next time, as it failed
    return std::nullopt;
}

template <class Key>
std::optional<double> FormulaCalculator::evaluateAtLocked(std::map<std::string, VarSeries<Key>>& table,
                                                          const variableNameInfo& variable, Key key,
                                                          std::vector<double>& inputs)
{
    const auto own = table.find(variable.varName);
    if (own == table.end() || own->second.contains(key))
        return std::nullopt;
    inputs.clear();
    for (const std::string& u : variable.relatedVariableList) {
        const auto series = table.find(u);
        double x = 0.0;
        if (series == table.end() || !series->second.find(key, x))
            return std::nullopt;
        inputs.push_back(x);
    }
    std::lock_guard lock(parserMutex);
    for (size_t i = 0; i < inputs.size(); ++i) {
        const auto bound = variableValues.find(variable.relatedVariableList[i]);
        if (bound != variableValues.end())
            bound->second = inputs[i];
    }
    // A formula that fails gives no value at this key.
    const std::optional<double> evaluated = evaluateLocked(variable.formula);
    if (evaluated)
        own->second.add(key, *evaluated, true);
    return evaluated;
}

double FormulaCalculator::evaluate(const std::string& formula)
{
    std::lock_guard lock(parserMutex);
    return evaluateLocked(formula).value_or(0.0);
}

void FormulaCalculator::setVarValue(const std::string& name, double value)
{
    std::lock_guard lock(parserMutex);
    const auto it = variableValues.find(name);
    if (it != variableValues.end())
        it->second = value;
}

void FormulaCalculator::resetValues()
{
    {
        std::lock_guard lock(parserMutex);
        for (auto& [name, value] : variableValues)
            value = 0.0;
    }
    std::lock_guard lock(triggerMutex);
    for (auto& [name, value] : m_TriggerAddVarValue)
        value = 0.0;
}

bool FormulaCalculator::addVarPoint(const std::string& name, int64_t index, double value, bool overwrite)
{
    std::lock_guard lock(tableMutex);
    const auto it = varTable.find(name);
    return it != varTable.end() && it->second.add(index, value, overwrite);
}

bool FormulaCalculator::addGDMPoint(const std::string& name, double time, double value, bool overwrite)
{
    std::lock_guard lock(tableMutex);
    const auto it = gdmTable.find(name);
    return it != gdmTable.end() && it->second.add(time, value, overwrite);
}

bool FormulaCalculator::hasVarPoint(const std::string& name, int64_t index) const
{
    std::lock_guard lock(tableMutex);
    const auto it = varTable.find(name);
    return it != varTable.end() && it->second.contains(index);
}

double FormulaCalculator::getVarPointValue(const std::string& name, int64_t index, bool& found) const
{
    std::lock_guard lock(tableMutex);
    double value = 0.0;
    const auto it = varTable.find(name);
    found = it != varTable.end() && it->second.find(index, value);
    return found ? value : 0.0;
}

bool FormulaCalculator::isInVarTable(const std::string& name) const
{
    std::lock_guard lock(tableMutex);
    return varTable.count(name) != 0;
}

size_t FormulaCalculator::seriesBytes() const
{
    std::lock_guard lock(tableMutex);
    size_t bytes = 0;
    for (const auto& [name, series] : varTable)
        bytes += series.capacityBytes();
    for (const auto& [name, series] : gdmTable)
        bytes += series.capacityBytes();
    return bytes;
}

indexValueMap FormulaCalculator::calculateSample(const std::string& name, int64_t index, double value,
                                                 double extraValue)
{
    const std::shared_ptr<const variableNameSnapshot> tables = dataLoggerVarNameManage::getInstance()->snapshot();
    return calculateSample(*tables, name, index, value, extraValue);
}

indexValueMap FormulaCalculator::calculateSample(const variableNameSnapshot& tables, const std::string& name,
                                                 int64_t index, double value, double extraValue)
{
    indexValueMap result;

    // Sequences, constants and manual step variables.
    for (const auto& [varName, person] : tables.persons) {
        double v = 0.0;
        switch (person.type) {
        case sequenceVariableType:
            v = person.initValue + static_cast<double>(index) * person.increment;
            break;
        case constantVariableType:
            v = person.initValue;
            break;
        case manualStepVariableType: {
            std::lock_guard lock(triggerMutex);
            const auto it = m_TriggerAddVarValue.find(varName);
            v = it == m_TriggerAddVarValue.end() ? person.initValue : it->second;
            orvDebug("getNoFormulaVarValue1:%f\r\n", v);
            result[varName][index] = v;
            break;
        }
        default:
            continue;
        }
        if (addVarPoint(varName, index, v, false))
            result[varName][index] = v;
    }

    // The companion variable of the sample's sensor takes the extra value.
    for (const auto& [varName, person] : tables.persons) {
        if (person.type == companionVariableType && listContains(person.relatedVariableList, name)) {
            result[varName][index] = extraValue;
            addVarPoint(varName, index, extraValue, true);
            break;
        }
    }

    // The formula variables of the index domain that have no value for the
    // index yet; variables without a formula never get one here.
    std::vector<const variableNameInfo*> pending;
    {
        std::lock_guard lock(tableMutex);
        const auto own = varTable.find(name);
        if (own == varTable.end())
            return result;
        own->second.add(index, value, true);
        for (const variableNameInfo* r : tables.formulaVariables) {
            const auto series = varTable.find(r->varName);
            if (series != varTable.end() && !series->second.contains(index))
                pending.push_back(r);
        }
    }

    // One pass in name order: a formula whose input comes later in the pass
    // gets its value from a later sample of the same index.
    std::vector<double> inputs;
    for (const variableNameInfo* r : pending) {
        std::optional<double> y;
        {
            std::lock_guard seriesLock(tableMutex);
            y = evaluateAtLocked(varTable, *r, index, inputs);
        }
        if (y)
            result[r->varName][index] = *y;
    }
    return result;
}

timeValueMap FormulaCalculator::addGDMVarValue(const std::string& name, double time, double value)
{
    dataLoggerVarNameManage* varNames = dataLoggerVarNameManage::getInstance();
    timeValueMap result;
    std::vector<std::string> names;
    {
        std::lock_guard lock(tableMutex);
        const auto own = gdmTable.find(name);
        if (own == gdmTable.end()) {
            orvDebug("addGDMVarValue gdmTable no find:%s\r\n", name.c_str());
            return result;
        }
        own->second.add(time, value, true);
        for (const auto& [varName, series] : gdmTable) {
            if (!series.contains(time))
                names.push_back(varName);
        }
    }

    std::vector<double> inputs;
    for (const std::string& k : names) {
        const variableNameInfo r = varNames->getVarNameInfo(k);
        if (r.relatedVariableList.empty())
            continue;
        std::optional<double> y;
        {
            std::lock_guard tables(tableMutex);
            y = evaluateAtLocked(gdmTable, r, time, inputs);
        }
        if (y)
            result[k][time] = *y;
    }
    return result;
}

const double* FormulaCalculator::calculatorFormula(CalculatorInfo info)
{
    thread_local double formulaResult = 0.0;
    formulaResult = 0.0;
    try {
        mup::ParserX local(mup::pckALL_COMPLEX);
        std::map<std::string, mup::Value> values;
        for (const auto& [name, x] : info.variables) {
            const auto inserted = values.emplace(name, mup::Value(x));
            local.DefineVar(name, mup::Variable(&inserted.first->second));
        }
        local.SetExpr(info.formula);
        formulaResult = local.Eval().GetFloat();
    } catch (const mup::ParserError& error) {
        printParserError(error);
        formulaResult = 0.0;
    } catch (const std::exception& error) {
        orvDebug("calculator error:%s\r\n", error.what());
        formulaResult = 0.0;
    }
    return &formulaResult;
}

void FormulaCalculator::triggerAddVarValue()
{
    const variableNameMap persons = dataLoggerVarNameManage::getInstance()->getPersonVarMap();
    std::lock_guard lock(triggerMutex);
    for (const auto& [name, person] : persons) {
        if (person.type != manualStepVariableType)
            continue;
        const auto it = m_TriggerAddVarValue.find(name);
        if (it != m_TriggerAddVarValue.end())
            it->second += person.increment;
    }
}

void FormulaCalculator::resetVariables(std::vector<std::string> names)
{
    const variableNameMap persons = dataLoggerVarNameManage::getInstance()->getPersonVarMap();
    {
        std::lock_guard lock(tableMutex);
        if (names.empty()) {
            for (auto& [name, series] : varTable)
                series.clear();
            for (auto& [name, series] : gdmTable)
                series.clear();
        } else {
            for (const std::string& name : names) {
                if (const auto it = varTable.find(name); it != varTable.end())
                    it->second.clear();
                if (const auto it = gdmTable.find(name); it != gdmTable.end())
                    it->second.clear();
            }
        }
    }
    std::lock_guard lock(triggerMutex);
    for (const auto& [name, person] : persons) {
        if (person.type != manualStepVariableType || (!names.empty() && !listContains(names, name)))
            continue;
        m_TriggerAddVarValue[name] = person.initValue - person.increment;
    }
}

void FormulaCalculator::eraseVariable(const std::string& name)
{
    std::lock_guard tables(tableMutex);
    {
        std::lock_guard lock(parserMutex);
        if (!variableValues.count(name))
            return;
        parsedFormulas.clear();
        parser.RemoveVar(name);
        variableValues.erase(name);
    }
    if (varTable.erase(name))
        orvDebug("varTable.erase:%s\r\n", name.c_str());
    gdmTable.erase(name);
    std::lock_guard lock(triggerMutex);
    if (m_TriggerAddVarValue.erase(name))
        orvDebug("m_TriggerAddVarValue.erase:%s\r\n", name.c_str());
}
