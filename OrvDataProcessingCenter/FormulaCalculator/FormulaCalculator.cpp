/*
 * Keeps the points of named variables in sorted series and computes formula variables from them
 * with muparserx. A sensor sample passes through calculateSample or a FrameSession into calculate,
 * which works on the index-keyed series, while a photogate result passes through addGDMVarValue
 * and the time-keyed ones. Input values are copied into the mup::Value objects that the parser
 * variables point at, the formula is evaluated from an already parsed copy of the parser, and the
 * result goes back into a series where later formulas find it. Defining or erasing a variable
 * raises a generation number that outdates the parsed copies and the sample plan.
 */
#include "FormulaCalculator.h"
#include "orvDebug.h"

#include "dataLoggerVarNameManage.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

// Values of variableNameInfo::type for user variables that are filled without a formula. The
// first, second and fourth are computed or looked up in the persons loop of calculate; a companion
// instead receives the extra value of a sensor listed in its relatedVariableList.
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
    // Samples normally arrive in rising key order, so the usual case is an append at the end.
    // Getting past this test also proves that the series is not empty and that its last key is not
    // smaller than the new one, which is why the iterator from lower_bound can be dereferenced
    // without an end check.
    if (m_keys.empty() || m_keys.back() < key) {
        m_keys.push_back(key);
        m_values.push_back(value);
        return true;
    }
    // First point with a key not smaller than the new one.
    const auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
    // Taken before the insertion below, which may reallocate m_keys and invalidate the iterator.
    // The same offset serves both arrays and keeps them parallel: with keys 3, 5, 9 the key 7
    // gives position 2 and goes before 9 in each, while 2 gives position 0 and is refused.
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
    // On an empty series lower_bound returns end, so the lookup fails without a special case. Keys
    // are compared exactly, also the double ones, so a time must be the very same number to be
    // found.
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

// The member templates are defined in this source file, so other files can link against them only
// for the key types instantiated here. A further key type needs its own line.
template class VarSeries<int64_t>;
template class VarSeries<double>;

// ---- FormulaCalculator -------------------------------------------------------

FormulaCalculator::FormulaCalculator()
    : parser(mup::pckALL_NON_COMPLEX)
{
    // Lets a formula be parsed before the variables it names exist, which getFormulaVariables
    // relies on to list them. defineParserVar later replaces such a placeholder.
    parser.EnableAutoCreateVar(true);
}

FormulaCalculator* FormulaCalculator::getInstance()
{
    static FormulaCalculator instance;
    return &instance;
}

void FormulaCalculator::printParserError(const mup::ParserError& error)
{
    // A position of -1 means the error is not tied to a place in the formula, so just the message
    // and code are logged.
    if (error.GetPos() != -1)
        orvDebug("calculator error:%s,pos:%d:", error.GetMsg().c_str(), error.GetPos());
    orvDebug("%s (Errc: %d)\n\n", error.GetMsg().c_str(), static_cast<int>(error.GetCode()));
}

// Gives the parser a variable bound to an entry of variableValues. Needs parserMutex, and
// tableMutex as well because it changes the generation. False means the name already had a value
// entry and nothing was changed.
bool FormulaCalculator::defineParserVar(const std::string& name)
{
    const auto inserted = variableValues.emplace(name, mup::Value(0.0));
    if (!inserted.second)
        return false;
    variablesChanged();
    try {
        // A formula that used the name before it was a variable had the
        // parser create a placeholder for it; the real variable replaces it.
        if (parser.IsVarDefined(name))
            parser.RemoveVar(name);
        // The parser keeps the address of the value, not a copy. A std::map never moves its nodes,
        // so the address holds until the entry is erased, and assigning to the entry is enough to
        // change what every formula sees.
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
    // A known name leaves here with its series untouched, so adding a variable twice does not lose
    // its points. It also means a name first added through addGDMVar does not gain an index series
    // by a later addVar; it has to be erased first.
    if (!defineParserVar(name))
        return;
    varTable.emplace(name, VarSeries<int64_t>{});
    gdmTable.emplace(name, VarSeries<double>{});
}

void FormulaCalculator::addGDMVar(const std::string& name)
{
    std::lock_guard tables(tableMutex);
    std::lock_guard lock(parserMutex);
    // The name gets a time series but none in varTable, so an index-domain formula that uses it
    // has a null input in the plan and is never complete.
    if (!defineParserVar(name))
        return;
    gdmTable.emplace(name, VarSeries<double>{});
}

void FormulaCalculator::addTriggerVar(const std::string& name, double initValue)
{
    {
        // Released before addVar, which takes tableMutex and parserMutex; those come before
        // triggerMutex in the lock order. emplace keeps the current step value if the name already
        // has one.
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
        // The loop starts only after GetExprVar has parsed the whole expression, so a syntax error
        // yields an empty list and not a partial one.
        for (const auto& [name, token] : parser.GetExprVar())
            names.push_back(name);
    } catch (const mup::ParserError& error) {
        printParserError(error);
    }
    return names; // GetExprVar is a map: already in ascending order
}

// Evaluates with whatever values are bound at the moment; the caller holds parserMutex and has set
// the inputs. Parsing happens on the first use of a formula text, and later calls reuse the parsed
// copy.
std::optional<double> FormulaCalculator::evaluateLocked(const std::string& formula)
{
    // More distinct formulas than any set of user variables needs: start over.
    constexpr size_t maxParsedFormulas = 256;
    try {
        auto parsed = parsedFormulas.find(formula);
        if (parsed == parsedFormulas.end()) {
            if (parsedFormulas.size() >= maxParsedFormulas)
                parsedFormulas.clear();
            // The copy's variables point at the same entries of variableValues as the shared
            // parser's, so new inputs reach it without another parse. This is also why the copies
            // must be dropped before such an entry is erased.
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
    // A value already present is not recomputed, so each formula variable is reported once per
    // key. This check also covers a value stored by another thread between the caller's listing of
    // names and this call.
    if (own == table.end() || own->second.contains(key))
        return std::nullopt;
    inputs.clear();
    // All inputs are collected before any is bound, so an incomplete formula leaves the parser
    // values as they were.
    for (const std::string& u : variable.relatedVariableList) {
        const auto series = table.find(u);
        double x = 0.0;
        if (series == table.end() || !series->second.find(key, x))
            return std::nullopt;
        inputs.push_back(x);
    }
    // Held from binding to evaluation. Otherwise another thread could overwrite a bound input in
    // between, and the result would mix two sets of values.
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

// Zeroes the bound parser values and the manual step values but leaves the stored series alone.
// The two locks are taken one after the other, never together.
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

// The return value is 0.0 both for a missing point and for a stored zero; `found` tells them
// apart.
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

// Counts allocated capacity, not used length, so the figure does not fall when resetVariables
// clears the series: std::vector::clear keeps its storage.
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

// ---- sensor samples ---------------------------------------------------------

// What the formula step of a sample touches, found once per version of the
// variable tables and of the calculator's variables, so that a sample looks
// nothing up by name.
struct FormulaCalculator::SamplePlan {
    // The raw pointers lead into the snapshot held by `tables` and into nodes of varTable. The
    // first live as long as the plan keeps that snapshot; the second stay valid because erasing a
    // variable changes the generation and the plan is rebuilt before its next use.
    struct Person {
        const std::string* name;
        const variableNameInfo* person;  // the user variable
        const variableNameInfo* record;  // its record in the online table, or null
        VarSeries<int64_t>* series;      // null: it has none
    };
    struct Formula {
        const variableNameInfo* variable;
        VarSeries<int64_t>* own;                 // null: not of the index domain
        std::vector<VarSeries<int64_t>*> inputs; // null: an input without a series
        std::vector<mup::Value*> bound;          // the parser values of the inputs, null when unbound
    };
    struct Variable {
        VarSeries<int64_t>* series = nullptr;
        bool read = false;   // an input of some formula
        int companion = -1;  // the companion variable that takes its extra value
    };

    // Owning the snapshot also makes the pointer comparison in planFor reliable: its address
    // cannot be reused for a newer snapshot while the plan still holds it.
    std::shared_ptr<const variableNameSnapshot> tables;
    uint64_t generation = 0;
    std::vector<Person> persons;    // sequences, constants and manual steps, in name order
    std::vector<Person> companions;
    std::vector<Formula> formulas;  // in name order
    std::vector<Variable> variables; // by id in the tables
    std::vector<double> inputs;     // scratch
    // Indices whose formula step left a formula that may be complete now.
    std::vector<int64_t> deferred;
};

// Defined here, after SamplePlan is complete, because destroying the unique_ptr to it needs the
// full type, which the header does not have.
FormulaCalculator::~FormulaCalculator() = default;

// The callers hold tableMutex and parserMutex. The plan is not rebuilt here; planFor notices the
// new generation at the next lock of a session.
void FormulaCalculator::variablesChanged()
{
    ++m_generation;
    parsedFormulas.clear();
}

const FormulaCalculator::SamplePlan& FormulaCalculator::planFor(
    const std::shared_ptr<const variableNameSnapshot>& tables)
{
    // Both conditions are needed: a new snapshot can leave the calculator's variables unchanged,
    // and addVar or eraseVariable can change them under the same snapshot.
    if (m_plan && m_plan->tables == tables && m_plan->generation == m_generation)
        return *m_plan;
    if (!m_plan)
        m_plan = std::make_unique<SamplePlan>();
    SamplePlan& plan = *m_plan;
    plan.tables = tables;
    plan.generation = m_generation;
    plan.persons.clear();
    plan.companions.clear();
    plan.formulas.clear();
    plan.deferred.clear();
    // Sized by the record count so that an id from the same snapshot is a valid index. An id taken
    // from another snapshot must not be used with this plan.
    plan.variables.assign(tables->records.size(), {});

    auto seriesOf = [this](const std::string& name) -> VarSeries<int64_t>* {
        const auto it = varTable.find(name);
        return it == varTable.end() ? nullptr : &it->second;
    };
    for (const auto& [name, person] : tables->persons) {
        const SamplePlan::Person entry{&name, &person, tables->find(name), seriesOf(name)};
        if (person.type == sequenceVariableType || person.type == constantVariableType
            || person.type == manualStepVariableType) {
            plan.persons.push_back(entry);
        } else if (person.type == companionVariableType) {
            // The first companion naming a variable takes its extra value.
            for (const std::string& related : person.relatedVariableList) {
                // A negative id is a related name the tables do not know; it is skipped. The
                // companion field stores a position in plan.companions, so it is set before the
                // entry is appended and equals the size at that time.
                const int id = tables->idOf(related);
                if (id >= 0 && plan.variables[static_cast<size_t>(id)].companion < 0)
                    plan.variables[static_cast<size_t>(id)].companion = static_cast<int>(plan.companions.size());
            }
            plan.companions.push_back(entry);
        }
    }
    for (size_t id = 0; id < tables->records.size(); ++id)
        plan.variables[id].series = seriesOf(tables->records[id]->varName);
    for (const variableNameInfo* r : tables->formulaVariables) {
        SamplePlan::Formula f{r, seriesOf(r->varName), {}, {}};
        for (const std::string& u : r->relatedVariableList) {
            // Null entries are kept rather than skipped so that inputs and bound stay aligned with
            // relatedVariableList; calculate compares the number of values found with this length.
            f.inputs.push_back(seriesOf(u));
            const auto bound = variableValues.find(u);
            f.bound.push_back(bound == variableValues.end() ? nullptr : &bound->second);
            // Marks the variable as an input, so that calculate does not take the early exit for
            // its samples.
            if (const int id = tables->idOf(u); id >= 0)
                plan.variables[static_cast<size_t>(id)].read = true;
        }
        plan.formulas.push_back(std::move(f));
    }
    return plan;
}

// Takes no lock yet. The session keeps a reference to the caller's shared_ptr, not a copy, so that
// pointer must outlive the session and must not be changed meanwhile.
FormulaCalculator::FrameSession::FrameSession(FormulaCalculator& calculator,
                                              const std::shared_ptr<const variableNameSnapshot>& tables)
    : m_calculator(calculator), m_tables(tables),
      m_idle(m_tables->persons.empty() && m_tables->formulaVariables.empty())
{
}

void FormulaCalculator::FrameSession::lock()
{
    if (m_tableLock.owns_lock())
        return;
    // Same order as in the rest of the class, table first and parser second, to avoid a deadlock
    // with addVar or eraseVariable. The plan is checked only when the locks are newly taken, since
    // nobody else can change the variables while they are held.
    m_tableLock = std::unique_lock(m_calculator.tableMutex);
    m_parserLock = std::unique_lock(m_calculator.parserMutex);
    m_calculator.planFor(m_tables);
}

void FormulaCalculator::FrameSession::release()
{
    if (!m_tableLock.owns_lock())
        return;
    // After this, other threads may define or erase variables, so no pointer from the plan may be
    // kept across a release; the next lock() checks the plan again.
    m_parserLock.unlock();
    m_tableLock.unlock();
}

void FormulaCalculator::FrameSession::calculate(int id, int64_t index, double value, double extraValue,
                                                std::vector<VariablePoint>& out)
{
    lock();
    // The plan is changed only under the locks held here.
    SamplePlan& plan = *m_calculator.m_plan;
    // Null for an unknown name. The persons loop still runs for such a sample, but the formula
    // step is left out.
    const SamplePlan::Variable* variable = id >= 0 ? &plan.variables[static_cast<size_t>(id)] : nullptr;

    // Sequences, constants and manual step variables: once per index, a
    // manual step at every sample.
    bool stored = false;
    for (const SamplePlan::Person& p : plan.persons) {
        double v = p.person->initValue;
        // With initValue 1.0 and increment 0.5, index 2 gives 2.0. The value depends on the index
        // alone, so skipped or repeated indices cause no drift.
        if (p.person->type == sequenceVariableType)
            v += static_cast<double>(index) * p.person->increment;
        const bool manual = p.person->type == manualStepVariableType;
        if (manual) {
            // triggerMutex is the last in the lock order, so it may be taken while the session
            // holds the other two. A variable without a step entry keeps initValue.
            std::lock_guard trigger(m_calculator.triggerMutex);
            const auto it = m_calculator.m_TriggerAddVarValue.find(*p.name);
            if (it != m_calculator.m_TriggerAddVarValue.end())
                v = it->second;
            orvDebug("getNoFormulaVarValue1:%f\r\n", v);
        }
        // Overwriting is off, so a second sample at the index adds nothing and a sequence or
        // constant is not reported again. A manual step is reported all the same with its current
        // value, while the series keeps the first one stored there.
        const bool added = p.series && p.series->add(index, v, false);
        stored = stored || added;
        if (added || manual)
            out.push_back({p.name, p.record, index, v});
    }

    // The companion variable of the sample's sensor takes the extra value.
    if (variable && variable->companion >= 0) {
        const SamplePlan::Person& p = plan.companions[static_cast<size_t>(variable->companion)];
        out.push_back({p.name, p.record, index, extraValue});
        // The newest extra value wins at an index, in contrast to the persons above. The point is
        // reported even when the companion has no series.
        if (p.series)
            p.series->add(index, extraValue, true);
        // Makes the formula step run although the sensor itself may not be read, since a formula
        // can use the companion as input.
        stored = true;
    }

    // The formula variables of the index domain that have no value for the
    // index yet. A sample that no formula reads can complete one only when
    // a value it stored above is an input, or when an earlier step at its
    // index computed an input after the formula that needs it.
    if (!variable || !variable->series)
        return;
    const auto deferred = std::find(plan.deferred.begin(), plan.deferred.end(), index);
    if (!m_everySample && !variable->read && !stored && deferred == plan.deferred.end())
        return;
    // Removed up front; the pass below enters the index again if it leaves another formula in the
    // same state.
    if (deferred != plan.deferred.end())
        plan.deferred.erase(deferred);
    // Must come before the pass, because formulas read this sample from the series like any other
    // input. If the series refuses it as too old, formulas that need it stay incomplete.
    variable->series->add(index, value, true);

    // One pass in name order: a formula whose input comes later in the pass
    // gets its value from a later sample of the same index.
    bool waiting = false;
    for (const SamplePlan::Formula& f : plan.formulas) {
        if (!f.own || f.own->contains(index))
            continue;
        plan.inputs.clear();
        for (VarSeries<int64_t>* input : f.inputs) {
            double x = 0.0;
            if (!input || !input->find(index, x))
                break;
            plan.inputs.push_back(x);
        }
        // The inner loop stops at the first missing input, so a shorter list means the formula is
        // incomplete. A formula without inputs has length 0 on both sides and counts as complete.
        if (plan.inputs.size() != f.inputs.size()) {
            waiting = true;
            continue;
        }
        for (size_t i = 0; i < plan.inputs.size(); ++i)
            if (f.bound[i])
                *f.bound[i] = plan.inputs[i];
        // A formula that fails gives no value at this index.
        const std::optional<double> y = m_calculator.evaluateLocked(f.variable->formula);
        // Nothing is stored, so the formula is tried again at the next sample of this index that
        // reaches the pass.
        if (!y)
            continue;
        f.own->add(index, *y, true);
        out.push_back({&f.variable->varName, f.variable, index, *y});
        // A value computed after some formula was found waiting may be the input that one lacked.
        // With A = B+1 and B = T1*2, A is passed over, B is stored, and the index is kept so that
        // the next sample at it completes A even if no formula reads its sensor.
        if (waiting && std::find(plan.deferred.begin(), plan.deferred.end(), index) == plan.deferred.end()) {
            // Kept for the indices of a few frames; older ones are given up.
            constexpr size_t keptIndices = 256;
            if (plan.deferred.size() == keptIndices)
                plan.deferred.erase(plan.deferred.begin());
            plan.deferred.push_back(index);
        }
    }
}

indexValueMap FormulaCalculator::calculateSample(const std::string& name, int64_t index, double value,
                                                 double extraValue)
{
    // Taken before the session locks anything, and declared before it so that the snapshot
    // outlives the reference the session holds.
    const std::shared_ptr<const variableNameSnapshot> tables = dataLoggerVarNameManage::getInstance()->snapshot();
    FrameSession session(*this, tables);
    // Every sample is stored here, even if no formula reads it, so that hasVarPoint and
    // getVarPointValue can find it afterwards. Clearing m_idle does the same for a system without
    // user variables.
    session.m_everySample = true;
    session.m_idle = false;
    std::vector<VariablePoint> points;
    session.sample(session.m_tables->idOf(name), index, value, extraValue, points);
    indexValueMap result;
    for (const VariablePoint& p : points)
        result[*p.name][p.index] = p.value;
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
        // Lists the variables without a value at this time, in name order. The lock is then given
        // up because the records must be asked from the variable-name manager without holding it.
        for (const auto& [varName, series] : gdmTable) {
            if (!series.contains(time))
                names.push_back(varName);
        }
    }

    std::vector<double> inputs;
    for (const std::string& k : names) {
        const variableNameInfo r = varNames->getVarNameInfo(k);
        // No related variables means nothing to compute from; this passes over plain result
        // variables.
        if (r.relatedVariableList.empty())
            continue;
        std::optional<double> y;
        {
            // Locked anew for each formula. A result is stored at once, so a formula later in name
            // order can use it in this same call; one that comes earlier than its input gets no
            // value from this call.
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
    // One result per thread, so the returned pointer is not disturbed by calls on other threads.
    // It must not be used after the calling thread has ended.
    thread_local double formulaResult = 0.0;
    formulaResult = 0.0;
    try {
        // A separate parser with its own values touches no shared state, so no lock is needed.
        // Names not passed in info.variables are an error here, because automatic creation is not
        // enabled.
        mup::ParserX local(mup::pckALL_COMPLEX);
        std::map<std::string, mup::Value> values;
        for (const auto& [name, x] : info.variables) {
            const auto inserted = values.emplace(name, mup::Value(x));
            local.DefineVar(name, mup::Variable(&inserted.first->second));
        }
        local.SetExpr(info.formula);
        // Complex functions are allowed, but just the real part is returned: sqrt(-4) is 2i and
        // gives 0.0.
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
    // A copy fetched before triggerMutex is taken, as the variable-name manager must not be asked
    // while a lock is held.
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
        // An empty list means all variables. The series are emptied but stay in the maps, so the
        // plan's pointers remain valid, and an index lower than the old ones is accepted again.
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
        // One step below the start, so that the first trigger lands on it: initValue 10 and
        // increment 2 are stored as 8, and triggerAddVarValue makes that 10.
        m_TriggerAddVarValue[name] = person.initValue - person.increment;
    }
}

void FormulaCalculator::eraseVariable(const std::string& name)
{
    // Held to the end so that no session can run between the removal from the parser and the
    // removal of the series its plan points at.
    std::lock_guard tables(tableMutex);
    {
        std::lock_guard lock(parserMutex);
        if (!variableValues.count(name))
            return;
        // Comes first because the parsed copies refer to the value erased below. The parser's own
        // variable is likewise removed before its value, so neither is left with a dangling
        // address.
        variablesChanged();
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
