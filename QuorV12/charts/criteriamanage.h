#pragma once

#include "criteria.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <iterator>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A record as a run's history gives it back: the record less its variable
// name, which is the history's key.
struct CriteriaSample
{
    double value = 0;
    double time = 0;
    int64_t index = 0;
    int kind = 0;
    bool upside = false;
};
CriteriaSample keptSample(const CriteriaData &record);

// The kept records of one variable in collection order, 24 bytes a record
// (a million stay 24 MB): value, time stamp, index (within ±2^62) and flag,
// and the kind, which seldom changes within a variable, once for each
// stretch of equal kinds. They are kept in small blocks, so a long run never
// moves them as it grows and keeps no unused room beyond its last block.
// The records are shared: a curve drawn from them holds them (share())
// instead of a copy of its own, and keeps them when the history moves on to
// a new run.
class CriteriaSeries
{
    struct Kept
    {
        double value;
        double time;
        int64_t index : 63;
        uint64_t upside : 1;
    };
    struct KindRun
    {
        std::size_t first; // the position from which records have this kind
        int kind;
    };
    struct Store
    {
        std::deque<Kept> kept;
        std::vector<KindRun> kinds;
        CriteriaSample at(std::size_t i) const;
    };

public:
    // A reader's hold on the records: it sees those appended later, and
    // keeps all while it is held.
    class Records
    {
    public:
        std::size_t size() const { return store->kept.size(); }
        CriteriaSample operator[](std::size_t i) const { return store->at(i); }

    private:
        friend class CriteriaSeries;
        explicit Records(std::shared_ptr<const Store> records) : store(std::move(records)) {}
        std::shared_ptr<const Store> store;
    };

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CriteriaSample;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = CriteriaSample;

        const_iterator() = default;
        CriteriaSample operator*() const { return store->at(i); }
        const_iterator &operator++()
        {
            ++i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++i;
            return before;
        }
        bool operator==(const const_iterator &other) const { return i == other.i; }

    private:
        friend class CriteriaSeries;
        const_iterator(const Store *records, std::size_t position) : store(records), i(position) {}
        const Store *store = nullptr;
        std::size_t i = 0;
    };

    CriteriaSeries() = default;
    CriteriaSeries(std::initializer_list<CriteriaSample> records);
    // A copy has records of its own: it does not grow with the original.
    CriteriaSeries(const CriteriaSeries &other) : store(std::make_shared<Store>(*other.store)) {}
    CriteriaSeries &operator=(const CriteriaSeries &other)
    {
        store = std::make_shared<Store>(*other.store);
        return *this;
    }

    std::size_t size() const { return store->kept.size(); }
    bool empty() const { return store->kept.empty(); }
    CriteriaSample operator[](std::size_t i) const { return store->at(i); }
    CriteriaSample front() const { return store->at(0); }
    CriteriaSample back() const { return store->at(size() - 1); }
    const_iterator begin() const { return {store.get(), 0}; }
    const_iterator end() const { return {store.get(), size()}; }

    void append(const CriteriaSample &sample);
    Records share() const { return Records(store); }

private:
    std::shared_ptr<Store> store = std::make_shared<Store>();
};

// A run's records by variable name, in collection order.
using CriteriaRecords = std::map<std::string, CriteriaSeries>;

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
// are any, each carrying its position in its variable's history (kept). The
// first record of the run of a kind above 0 that meets the end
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
