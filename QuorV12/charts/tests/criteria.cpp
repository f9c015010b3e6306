/*
 * Tests criteria built from description trees, and the manager that applies them to batches of
 * records. The first tests check single criteria: what they match, what they filter, and which
 * descriptions yield none. The later ones feed batches to a criteriaManage and compare the calls
 * it makes and the history it keeps. There a run begins at the start criterion, passes on the
 * records its trigger accepts, and finishes with one empty call when the end criterion is met.
 */
#include "charts/criteriamanage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

// As the tests below use it, kind 0 compares the name, 1 the value, 2 the index and 4 the upside
// flag. The operand is text for every kind, so parsing is part of what is tested.
criteriaDescription leaf(int kind, int op, std::string text)
{
    criteriaDescription d;
    d.nodeType = 0;
    d.criterionKind = kind;
    d.op = op;
    d.valueText = std::move(text);
    return d;
}

criteriaDescription conjunction(std::vector<criteriaDescription> children)
{
    criteriaDescription d;
    d.nodeType = 1;
    d.children = std::move(children);
    return d;
}

// The time follows from the index at 20 per step, so index 5 has time 100. Kind 3 stands for an
// ordinary variable here, in contrast to the kind 0 of a custom one.
CriteriaData record(std::string name, int64_t index, double value = 0, bool upside = false, int kind = 3)
{
    CriteriaData r;
    r.vName = std::move(name);
    r.value = value;
    r.kind = kind;
    r.upside = upside;
    r.index = index;
    r.time = double(index) * 20;
    return r;
}

} // namespace

TEST(Criteria, ConjunctionOfANameAndAValue)
{
    // Both children have to match. The value comparison is strict, so 2.5 fails against 2.5, and
    // names are compared with their case.
    const auto both = buildCriteria(conjunction({leaf(0, 0, "U1"), leaf(1, 1, "2.5")}));
    ASSERT_TRUE(both);
    EXPECT_EQ(both->description(), "(vName = U1&&value > 2.500000)");
    EXPECT_TRUE(both->matches(record("U1", 0, 3)));
    EXPECT_FALSE(both->matches(record("U1", 0, 2.5)));
    EXPECT_FALSE(both->matches(record("u1", 0, 3)));

    // The name child keeps indexes 0 and 2, the value child 0 and 1. T1 at index 1 therefore
    // survives filter, although matches would refuse it: filter is not the same as matches applied
    // to each record.
    const std::vector<CriteriaData> batch = {record("U1", 0, 3), record("T1", 1, 4), record("U1", 2, 1)};
    // Each child's records one after the other; a record both keep comes twice.
    const std::vector<CriteriaData> kept = both->filter(batch);
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[0].index, 0);
    EXPECT_EQ(kept[1].index, 2);
    EXPECT_EQ(kept[2].index, 0);
    EXPECT_EQ(kept[3].index, 1);
    // A child that keeps nothing empties the result.
    EXPECT_TRUE(buildCriteria(conjunction({leaf(0, 0, "U1"), leaf(1, 1, "50")}))->filter(batch).empty());
    // Without children matches is true, as nothing objects, while filter has no child to take
    // records from and returns none.
    AndCriteria none;
    EXPECT_TRUE(none.matches(record("U1", 0)));
    EXPECT_TRUE(none.filter(batch).empty());
    EXPECT_EQ(none.description(), "()");
}

TEST(Criteria, LeavesAndTextThatDoesNotParse)
{
    // A null text expects no criterion at all, whereas the empty text of the index row expects one
    // whose description is empty. A nonzero upside number counts as true. A conjunction drops a
    // child that cannot be built and keeps the rest.
    struct Row {
        const char *name;
        criteriaDescription description;
        const char *text; // nullptr: no criterion
    } rows[] = {
        {"name", leaf(0, 7, "T1"), "vName = T1"},
        {"value", leaf(1, 1, "-0.125"), "value > -0.125000"},
        {"index", leaf(2, 1, "-1"), ""},
        {"upside 1", leaf(4, 0, "1"), "Upside = true"},
        {"upside 0", leaf(4, 0, "0"), "Upside = false"},
        {"upside 7", leaf(4, 0, "7"), "Upside = true"},
        {"value with op 0", leaf(1, 0, "2"), nullptr},
        {"index with op 2", leaf(2, 2, "2"), nullptr},
        {"kind 3", leaf(3, 1, "2"), nullptr},
        {"node type 2", [] { auto d = leaf(0, 0, "T1"); d.nodeType = 2; return d; }(), nullptr},
        {"value not a number", leaf(1, 1, "abc"), nullptr},
        {"value with trailing text", leaf(1, 1, "2.5V"), nullptr},
        {"index not an integer", leaf(2, 1, "1.5"), nullptr},
        {"index empty", leaf(2, 1, ""), nullptr},
        {"upside not an integer", leaf(4, 0, "yes"), nullptr},
        {"upside out of range", leaf(4, 0, "99999999999"), nullptr},
        {"conjunction skips a bad child", conjunction({leaf(4, 0, "x"), leaf(0, 0, "U1")}), "(vName = U1)"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Declared outside the macro so that the result is still there for the checks below. Text
        // that does not parse, or is too large, must give null and not an exception.
        std::shared_ptr<CriteriaInface> built;
        EXPECT_NO_THROW(built = buildCriteria(row.description));
        if (!row.text) {
            EXPECT_FALSE(built);
            continue;
        }
        // An ASSERT, because the next line dereferences the pointer.
        ASSERT_TRUE(built);
        EXPECT_EQ(built->description(), row.text);
    }
}

TEST(Criteria, IndexMatchesItsBoundButFiltersItOut)
{
    // matches accepts the bound itself, filter only what lies above it. The manager tests depend
    // on the first: a start or end criterion of index 2 or 8 takes effect at that very index.
    const indexGreaterCriteria from10(10);
    EXPECT_TRUE(from10.matches(record("U1", 10)));
    EXPECT_FALSE(from10.matches(record("U1", 9)));
    const std::vector<CriteriaData> kept = from10.filter({record("U1", 9), record("U1", 10), record("U1", 11)});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].index, 11);

    const UpsideCriteria up(true);
    EXPECT_EQ(up.filter({record("U1", 1, 0, true), record("U1", 2, 0, false)}).size(), 1u);
}

namespace {

struct Calls
{
    // Each call's records as (name, index).
    std::vector<std::vector<std::pair<std::string, int64_t>>> lists;
    void operator()(std::list<CriteriaData> &records)
    {
        // Added before the loop so that a call with an empty list is recorded too; that is how the
        // end of a run shows.
        lists.emplace_back();
        for (const CriteriaData &r : records)
            lists.back().emplace_back(r.vName, r.index);
    }
};

using Batch = std::map<std::string, std::vector<CriteriaData>>;

// Both ends are included: 0 to 3 gives four records per variable. T1 keeps its flag false whatever
// `upside` says, so only U1 can pass an upside trigger.
Batch batchOf(int64_t from, int64_t to, bool upside = true)
{
    Batch batch;
    for (int64_t i = from; i <= to; ++i) {
        batch["T1"].push_back(record("T1", i, 20, false));
        batch["U1"].push_back(record("U1", i, 1, upside));
    }
    return batch;
}

} // namespace

TEST(CriteriaManage, StartTriggerAndEndOverSeveralBatches)
{
    auto manager = criteriaManage::create(criteriaManage::History::Kept);
    Calls calls;
    // The lambda refers to `calls`, so the recorded lists end up in this object and not in a copy.
    manager->setCallback([&](std::list<CriteriaData> &r) { calls(r); });
    manager->setAndCriteria(leaf(2, 1, "2"));                              // begins at index 2
    manager->setOrCriteria(leaf(2, 1, "8"));                               // ends at index 8
    manager->setCriteria(conjunction({leaf(0, 2, "U1"), leaf(4, 0, "1")})); // U1 with upside set

    // Indexes 0 and 1 lie before the start, which leaves U1 at 2 and 3 for the first call.
    manager->evaluate(batchOf(0, 3));
    Batch second = batchOf(4, 6);
    second["U1"][1].upside = false; // index 5 does not pass the trigger
    // A custom variable (kind 0) past the end index does not end the run.
    second["V"] = {record("V", 9, 0, true, 0)};
    manager->evaluate(second);
    // Index 8 ends the run inside this batch, so one evaluate makes two calls: the list with index
    // 7 and then the empty one. The batch after it adds no call, which keeps the count at four.
    manager->evaluate(batchOf(7, 9));
    manager->evaluate(batchOf(10, 11));

    using P = std::pair<std::string, int64_t>;
    ASSERT_EQ(calls.lists.size(), 4u);
    EXPECT_EQ(calls.lists[0], (std::vector<P>{{"U1", 2}, {"U1", 3}}));
    EXPECT_EQ(calls.lists[1], (std::vector<P>{{"U1", 4}, {"U1", 6}}));
    EXPECT_EQ(calls.lists[2], (std::vector<P>{{"U1", 7}}));
    EXPECT_TRUE(calls.lists[3].empty()) << "the end is one call with an empty list";

    // The history keeps every record of the run, passed or not.
    const CriteriaRecords &history = manager->history();
    ASSERT_EQ(history.count("T1"), 1u);
    EXPECT_EQ(history.at("T1").size(), 6u); // 2 … 7
    EXPECT_EQ(history.at("T1").front().index, 2);
    EXPECT_EQ(history.at("T1").back().index, 7);
    // V is in the history although the trigger refuses its name and its index 9 lies past the end.
    EXPECT_EQ(history.at("V").size(), 1u);
    // The run starts at index 2, so position 3 holds index 5, the record whose flag was cleared.
    EXPECT_EQ(history.at("U1")[3].index, 5);
    EXPECT_FALSE(history.at("U1")[3].upside);
    EXPECT_DOUBLE_EQ(history.at("U1")[3].time, 100);

    // A new run after clearResults.
    manager->clearResults();
    EXPECT_TRUE(manager->history().empty());
    // Drops the trigger but not the start criterion: the next call contains T1 as well as U1, yet
    // still nothing before index 2. The callback stays in place too.
    manager->resetCriteria();
    manager->evaluate(batchOf(0, 2));
    ASSERT_EQ(calls.lists.size(), 5u);
    EXPECT_EQ(calls.lists[4], (std::vector<P>{{"T1", 2}, {"U1", 2}}));
}

TEST(CriteriaManage, RecordsOfOneBatchPassInCollectionOrder)
{
    auto manager = criteriaManage::create(criteriaManage::History::Kept);
    Calls calls;
    manager->setCallback([&](std::list<CriteriaData> &r) { calls(r); });
    manager->setOrCriteria(leaf(2, 1, "3"));
    // Without a start criterion the run begins with the first record. The end
    // in U1 at index 3 leaves T1's records before it in the run.
    Batch batch;
    batch["U1"] = {record("U1", 1), record("U1", 2), record("U1", 3), record("U1", 4)};
    batch["T1"] = {record("T1", 1), record("T1", 2)};
    batch["Z9"] = {record("Z9", 2), record("Z9", 3)};
    manager->evaluate(batch);
    using P = std::pair<std::string, int64_t>;
    ASSERT_EQ(calls.lists.size(), 2u);
    // The batch is grouped by variable, but the records come out by index and, within one index,
    // by name. Z9 at index 3 sorts after the U1 record that ends the run and is left out.
    EXPECT_EQ(calls.lists[0], (std::vector<P>{{"T1", 1}, {"U1", 1}, {"T1", 2}, {"U1", 2}, {"Z9", 2}}));
    EXPECT_TRUE(calls.lists[1].empty());

    // Nothing before the start: no call at all.
    auto waiting = criteriaManage::create(criteriaManage::History::Kept);
    Calls none;
    waiting->setCallback([&](std::list<CriteriaData> &r) { none(r); });
    // No record reaches index 100, so the run does not begin, and neither a call nor a history
    // entry may appear.
    waiting->setAndCriteria(leaf(2, 1, "100"));
    waiting->evaluate(batch);
    EXPECT_TRUE(none.lists.empty());
    EXPECT_TRUE(waiting->history().empty());

    // Without a callback the records are still kept.
    auto silent = criteriaManage::create(criteriaManage::History::Kept);
    silent->evaluate(batch);
    // Counts variables, not records: T1, U1 and Z9.
    EXPECT_EQ(silent->history().size(), 3u);
}

TEST(CriteriaManage, ARunOnceBegunGoesOnWithOrWithoutAHistory)
{
    // Whether a run has begun must not be derived from the history, which stays empty in the
    // second mode; both modes have to make the same calls.
    for (const auto history : {criteriaManage::History::Kept, criteriaManage::History::Dropped}) {
        SCOPED_TRACE(history == criteriaManage::History::Kept ? "kept" : "dropped");
        auto manager = criteriaManage::create(history);
        Calls calls;
        manager->setCallback([&](std::list<CriteriaData> &r) { calls(r); });
        manager->setAndCriteria(leaf(1, 1, "5")); // begins at a value above 5
        // The value 7 at index 1 begins the run. Index 0 is lost, and index 2 belongs to the run
        // although its value 2 is below the start value.
        manager->evaluate({{"U1", {record("U1", 0, 1), record("U1", 1, 7), record("U1", 2, 2)}}});
        // Below the start value, yet inside the run.
        manager->evaluate({{"U1", {record("U1", 3, 3)}}});
        using P = std::pair<std::string, int64_t>;
        EXPECT_EQ(calls.lists, (std::vector<std::vector<P>>{{{"U1", 1}, {"U1", 2}}, {{"U1", 3}}}));
        EXPECT_EQ(manager->history().empty(), history == criteriaManage::History::Dropped);

        // A new run waits for its start again.
        manager->clearResults();
        // The value 4 does not exceed 5, so the count of calls stays at two; had the run survived
        // clearResults, there would be a third.
        manager->evaluate({{"U1", {record("U1", 0, 4)}}});
        EXPECT_EQ(calls.lists.size(), 2u);
    }
}

// The history gives back every field of a record as it was kept, the kind
// too where it changes within a variable; each result names its position in
// the history. A reader's hold keeps the records past the next run, and a
// copy of the history does not grow with it.
TEST(CriteriaManage, TheHistoryGivesBackEachRecordAndItsPosition)
{
    auto manager = criteriaManage::create(criteriaManage::History::Kept);
    std::vector<int64_t> positions;
    manager->setCallback([&](std::list<CriteriaData> &records) {
        for (const CriteriaData &r : records)
            positions.push_back(r.kept);
    });
    manager->setCriteria(leaf(1, 1, "0")); // values above 0 reach the callback
    // Covers a negative index, one beyond 32 bits, and a kind that changes from 96 to 70001 and
    // back within one variable.
    const struct {
        int64_t index;
        double value;
        bool upside;
        int kind;
    } kept[] = {
        {-5, 1.5, true, 96}, {0, -2, false, 96}, {int64_t(1) << 61, 3, true, 96}, {7, 4, false, 70001},
        {8, 5, true, 70001}, {9, -6, true, 96},
    };
    std::map<std::string, std::vector<CriteriaData>> batch;
    for (const auto &k : kept) {
        CriteriaData r = record("G1", k.index, k.value, k.upside, k.kind);
        // The remainder keeps the sign of the index: -5 gives -5001.25 and 7 gives 7001.75.
        r.time = 1000.25 * double(k.index % 100);
        batch["G1"].push_back(r);
    }
    // Sorted by index, the order is -5, 0, 7, 8, 9, 2^61. The loop below compares position by
    // position with this sorted batch.
    std::stable_sort(batch["G1"].begin(), batch["G1"].end(),
                     [](const CriteriaData &a, const CriteriaData &b) { return a.index < b.index; });
    manager->evaluate(batch);

    const CriteriaSeries &series = manager->history().at("G1");
    ASSERT_EQ(series.size(), batch["G1"].size());
    for (std::size_t i = 0; i < series.size(); ++i) {
        const CriteriaData &r = batch["G1"][i];
        const CriteriaSample s = series[i];
        EXPECT_EQ(s.index, r.index) << i;
        EXPECT_EQ(s.value, r.value) << i;
        EXPECT_EQ(s.time, r.time) << i;
        EXPECT_EQ(s.kind, r.kind) << i;
        EXPECT_EQ(s.upside, r.upside) << i;
    }
    // In sorted order the values are 1.5, -2, 4, 5, -6, 3; those above 0 sit at positions 0, 2, 3
    // and 5. Positions count refused records as well.
    EXPECT_EQ(positions, (std::vector<int64_t>{0, 2, 3, 5})) << "the passed records, by position";

    // Taken before the next evaluate to show the difference: the copy stays at 6 records, while
    // the shared hold grows to 7.
    const CriteriaSeries copy = series;
    const CriteriaSeries::Records held = series.share();
    // Index 100 is smaller than the last one kept, yet the record goes to the end: held[6] is
    // where it is found.
    manager->evaluate({{"G1", {record("G1", 100, 1)}}});
    EXPECT_EQ(held.size(), 7u) << "a reader sees what is appended";
    EXPECT_EQ(copy.size(), 6u);
    // Empties the history that `series` refers to, so the checks after it read only from `held`.
    manager->clearResults();
    EXPECT_TRUE(manager->history().empty());
    ASSERT_EQ(held.size(), 7u) << "and keeps the records past the run";
    EXPECT_EQ(held[6].index, 100);
    EXPECT_EQ(held[3].kind, 70001);
}
