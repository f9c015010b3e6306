#pragma once

// The custom-variable formulas. One shared muparserx parser in which every
// online variable is defined; the recent values of every variable kept as
// series (index-keyed for sensor samples, time-keyed for photogate results);
// the formulas of user variables evaluated whenever all their inputs have a
// value for the same sample index or event time.
//
// Locks: tableMutex guards the series, parserMutex the parser and the bound
// values (every evaluation runs under it), triggerMutex the manual step
// values. Order: tableMutex, then parserMutex, then triggerMutex. None is
// held while the variable-name manager is asked for a record (a frame
// session gives them up first).

#include "RequestRecords.h"

#include <mpParser.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// One variable's points in ascending key order with unique keys, kept as two
// parallel arrays.
template <typename Key>
class VarSeries
{
public:
    // Stores the point unless it is older than every stored point, or its
    // key is present and overwrite is false. Returns whether it was stored.
    bool add(Key key, double value, bool overwrite);
    bool find(Key key, double& value) const;
    bool contains(Key key) const;
    void clear();
    size_t size() const { return m_keys.size(); }
    size_t capacityBytes() const;

private:
    std::vector<Key> m_keys;
    std::vector<double> m_values;
};

struct variableNameSnapshot;

using indexValueMap = std::map<std::string, std::map<int64_t, double>>;
using timeValueMap = std::map<std::string, std::map<double, double>>;

// One new value of a custom variable after a sensor sample: its name, its
// record in the variable tables (null when they have none) and its value at
// the sample index.
struct VariablePoint {
    const std::string* name;
    const variableNameInfo* variable;
    int64_t index;
    double value;
};

class FormulaCalculator
{
    struct SamplePlan;

public:
    static FormulaCalculator* getInstance();

    void addVar(const std::string& name);
    void addGDMVar(const std::string& name);
    void addTriggerVar(const std::string& name, double initValue);

    // The names the formula uses, in ascending order; undefined names are
    // created as parser variables on the way.
    std::vector<std::string> getFormulaVariables(const std::string& formula);
    // Value of the formula with the current variable values; 0.0 after a
    // parser error. In calculateSample and addGDMVarValue a formula that
    // fails gives no value at all for that sample.
    double evaluate(const std::string& formula);
    void setVarValue(const std::string& name, double value);
    void resetValues();

    // One sensor sample: the new values of every variable it completes.
    indexValueMap calculateSample(const std::string& name, int64_t index, double value, double extraValue);

    // The custom variables of the sensor samples of one frame, against the
    // variable tables the frame took (the caller keeps them for the whole
    // session). The calculator's locks are taken at
    // the first sample that needs them and kept until release() or the end
    // of the session. A sample of a variable that no formula reads skips the
    // formula step when that step cannot give a value; its own value is
    // then not kept either. Without any user variable a sample costs
    // nothing.
    class FrameSession
    {
    public:
        FrameSession(FormulaCalculator& calculator, const std::shared_ptr<const variableNameSnapshot>& tables);
        // Appends to `out` what a sample of the variable `id` (its id in the
        // tables, -1 for a name they do not know) completes.
        void sample(int id, int64_t index, double value, double extraValue, std::vector<VariablePoint>& out)
        {
            if (!m_idle)
                calculate(id, index, value, extraValue, out);
        }
        // Gives the locks up, as anything that asks the variable-name
        // manager must; the next sample takes them again.
        void release();

    private:
        friend class FormulaCalculator;
        void lock();
        void calculate(int id, int64_t index, double value, double extraValue, std::vector<VariablePoint>& out);

        FormulaCalculator& m_calculator;
        const std::shared_ptr<const variableNameSnapshot>& m_tables;
        bool m_idle; // no user variable: nothing to do
        bool m_everySample = false; // formula step and own value for every sample
        std::unique_lock<std::mutex> m_tableLock;
        std::unique_lock<std::mutex> m_parserLock;
    };

    // One photogate result: the new values of every variable it completes.
    timeValueMap addGDMVarValue(const std::string& name, double time, double value);

    // A one-off formula with its own variable values. The result lives in
    // storage of the calling thread until that thread's next call.
    const double* calculatorFormula(CalculatorInfo info);

    void triggerAddVarValue();
    void resetVariables(std::vector<std::string> names);
    void eraseVariable(const std::string& name);

    bool addVarPoint(const std::string& name, int64_t index, double value, bool overwrite);
    bool addGDMPoint(const std::string& name, double time, double value, bool overwrite);
    bool hasVarPoint(const std::string& name, int64_t index) const;
    double getVarPointValue(const std::string& name, int64_t index, bool& found) const;
    // Whether the name is an index-domain variable (has a series in varTable).
    bool isInVarTable(const std::string& name) const;

    // Bytes held by the point arrays of both tables.
    size_t seriesBytes() const;

private:
    FormulaCalculator();
    ~FormulaCalculator();

    // With both locks held: the plan of the tables, rebuilt when they or
    // the calculator's variables changed.
    const SamplePlan& planFor(const std::shared_ptr<const variableNameSnapshot>& tables);
    // A variable of the parser was defined or removed: plans are stale.
    void variablesChanged();

    static void printParserError(const mup::ParserError& error);
    bool defineParserVar(const std::string& name);
    std::optional<double> evaluateLocked(const std::string& formula);
    // With tableMutex held: the value of the formula variable `variable` at
    // `key` from its inputs' values there, also added to its series. None
    // when it has no series, already has a value there, an input has none,
    // or the formula fails. `inputs` is scratch space.
    template <class Key>
    std::optional<double> evaluateAtLocked(std::map<std::string, VarSeries<Key>>& table,
                                           const variableNameInfo& variable, Key key, std::vector<double>& inputs);

    mup::ParserX parser;
    // Formulas parsed once: each a copy of the shared parser (its variables,
    // bound to the same values) holding one formula, evaluated under
    // parserMutex like the parser. Dropped whenever a variable is defined or
    // removed, so that every formula sees the parser's variables.
    std::map<std::string, mup::ParserX> parsedFormulas;
    std::map<std::string, mup::Value> variableValues;
    mutable std::mutex parserMutex;

    mutable std::mutex tableMutex;
    std::map<std::string, VarSeries<int64_t>> varTable;
    std::map<std::string, VarSeries<double>> gdmTable;

    mutable std::mutex triggerMutex;
    std::map<std::string, double> m_TriggerAddVarValue;

    // Guarded by tableMutex and parserMutex (both held to change them).
    uint64_t m_generation = 0;
    std::unique_ptr<SamplePlan> m_plan;
};
