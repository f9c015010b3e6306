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
// held while the variable-name manager is asked for a record.

#include "RequestRecords.h"

#include <mpParser.h>

#include <cstdint>
#include <map>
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

class FormulaCalculator
{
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
    // The same with the variable tables the caller took for its whole frame.
    indexValueMap calculateSample(const variableNameSnapshot& tables, const std::string& name, int64_t index,
                                  double value, double extraValue);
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
};
