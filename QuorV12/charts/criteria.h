#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One data-point record of a running collection, as the criteria test it.
struct CriteriaData
{
    std::string vName;  // variable name
    double value = 0;
    int kind = 0;       // the sample's sensor id
    bool upside = false;
    int64_t index = 0;  // the sample's position in the collection
    double time = 0;    // the sample's time stamp in milliseconds
    int64_t kept = -1;  // its position in its variable's run history; -1: not kept
};

// One node of a criterion description: a single criterion (nodeType 0) of
// criterionKind 0 (variable name equals valueText), 1 with op 1 (value
// greater than valueText), 2 with op 1 (index greater than valueText) or 4
// (upside equals valueText read as an integer, non-zero meaning true); or a
// conjunction of its children (nodeType 1).
struct criteriaDescription
{
    int nodeType = 0;
    std::vector<criteriaDescription> children;
    int criterionKind = 0;
    int op = 0;
    std::string valueText;
};

// A criterion over records.
class CriteriaInface
{
public:
    explicit CriteriaInface(std::string description = {});
    virtual ~CriteriaInface();

    // The records that pass, in input order.
    virtual std::vector<CriteriaData> filter(const std::vector<CriteriaData> &records) const = 0;
    virtual bool matches(const CriteriaData &record) const = 0;
    virtual std::string description() const;

protected:
    std::string descriptionText;
};

class vNameCriteria : public CriteriaInface
{
public:
    explicit vNameCriteria(std::string name);
    std::vector<CriteriaData> filter(const std::vector<CriteriaData> &records) const override;
    bool matches(const CriteriaData &record) const override;

private:
    std::string name;
};

class valueGreaterCriteria : public CriteriaInface
{
public:
    explicit valueGreaterCriteria(double x);
    std::vector<CriteriaData> filter(const std::vector<CriteriaData> &records) const override;
    bool matches(const CriteriaData &record) const override;

private:
    double x;
};

// matches accepts index ≥ n, filter keeps index > n only.
class indexGreaterCriteria : public CriteriaInface
{
public:
    explicit indexGreaterCriteria(int64_t n);
    std::vector<CriteriaData> filter(const std::vector<CriteriaData> &records) const override;
    bool matches(const CriteriaData &record) const override;

private:
    int64_t n;
};

class UpsideCriteria : public CriteriaInface
{
public:
    explicit UpsideCriteria(bool flag);
    std::vector<CriteriaData> filter(const std::vector<CriteriaData> &records) const override;
    bool matches(const CriteriaData &record) const override;

private:
    bool flag;
};

// Every child must hold. filter: each child's filter over the same input,
// the results one after the other, or nothing as soon as one child keeps
// nothing (and nothing without children).
class AndCriteria : public CriteriaInface
{
public:
    explicit AndCriteria(std::vector<std::shared_ptr<CriteriaInface>> children = {});
    std::vector<CriteriaData> filter(const std::vector<CriteriaData> &records) const override;
    bool matches(const CriteriaData &record) const override;
    // Appends a child (an empty one is skipped) and rebuilds the description.
    void addCriterion(std::shared_ptr<CriteriaInface> child);

private:
    void describe();

    std::vector<std::shared_ptr<CriteriaInface>> children;
};

// The criterion a description node names, or none (null) for an unknown node
// or kind, or text that is no number of the kind's type (a debug line says
// which). A conjunction skips children that give none.
std::shared_ptr<CriteriaInface> buildCriteria(const criteriaDescription &description);
