#pragma once

#include "criteria.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A record as a run's history keeps it: the record less its variable name,
// which is the history's key (a million records stay 32 MB).
struct CriteriaSample
{
    double value = 0;
    double time = 0;
    int64_t index = 0;
    int kind = 0;
    bool upside = false;
};
CriteriaSample keptSample(const CriteriaData &record);

// A run's records by variable name, in collection order.
using CriteriaRecords = std::map<std::string, std::vector<CriteriaSample>>;

// The collection criteria of one view: a start criterion (setAndCriteria), an
// end criterion (setOrCriteria) and a trigger criterion (setCriteria), run
// over each batch of new records.
//
// evaluate walks a batch in collection order (ascending index; variables in
// name order at equal index). Once the start criterion (none: at once) accepts
// a record, collection has begun and, for a manager that keeps one, every
// record from it on is kept in the history, per variable. Records that also
// pass the trigger criterion (all of them while none is set) are the results:
// they reach the callback in that order, once per batch and only when there
// are any. The first record of the run of a kind above 0 that meets the end
// criterion ends the run before it: one more call carries an empty list, and
// later batches are ignored until clearResults.
class criteriaManage
{
public:
    enum class History { Kept, Dropped };
    static std::unique_ptr<criteriaManage> create(History history);

    void setCallback(std::function<void(std::list<CriteriaData> &)> callback);
    void setAndCriteria(const criteriaDescription &description);
    void setOrCriteria(const criteriaDescription &description);
    void setCriteria(const criteriaDescription &description);
    // Drops the trigger criterion.
    void resetCriteria();
    // Empties the history; the next batch may begin a new run.
    void clearResults();
    void evaluate(const std::map<std::string, std::vector<CriteriaData>> &batch);

    const CriteriaRecords &history() const { return historyRecords; }

private:
    explicit criteriaManage(History history) : keepsHistory(history == History::Kept) {}

    std::shared_ptr<CriteriaInface> startCriterion;
    std::shared_ptr<CriteriaInface> endCriterion;
    std::shared_ptr<CriteriaInface> triggerCriterion;
    const bool keepsHistory;
    bool begun = false;
    bool ended = false;
    CriteriaRecords historyRecords;
    std::function<void(std::list<CriteriaData> &)> callback;
};

// A getter of a manager's history, handed to the chart pages.
using GETCriteriaSrouce = std::function<const CriteriaRecords &()>;
