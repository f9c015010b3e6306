/*
 * Runs batches of records through a start, an end and a trigger criterion, and stores the accepted
 * stretch by variable. The setters only replace criteria; evaluate does the work and carries begun
 * and ended from one batch to the next, so a run may span many batches. Each record passes the
 * start test, then the end test, then storage, then the trigger test. clearResults resets the run
 * but leaves the criteria in place.
 */
#include "criteriamanage.h"

#include "shell/base/logcategories.h"

#include <QString>

#include <algorithm>

CriteriaSample keptSample(const CriteriaData &record)
{
    // Filled by position, so the order here must follow the members of CriteriaSample.
    return {record.value, record.time, record.index, record.kind, record.upside};
}

CriteriaSeries::CriteriaSeries(std::initializer_list<CriteriaSample> records)
{
    for (const CriteriaSample &record : records)
        append(record);
}

// Needs i below the number of kept records; append guarantees a kind run for each of them.
CriteriaSample CriteriaSeries::Store::at(std::size_t i) const
{
    const Kept &k = kept[i];
    auto run = kinds.end() - 1;
    // The run holding i is the one before the first that starts beyond i. With runs starting at 0
    // and 5, position 4 finds the second and steps back to the first; position 5 finds the end and
    // steps back to the second.
    if (kinds.size() > 1)
        run = std::upper_bound(kinds.begin(), kinds.end(), i,
                               [](std::size_t position, const KindRun &r) { return position < r.first; })
              - 1;
    return {k.value, k.time, int64_t(k.index), run->kind, k.upside != 0};
}

void CriteriaSeries::append(const CriteriaSample &sample)
{
    static_assert(sizeof(Kept) == 24, "a kept record is 24 bytes");
    // Must come before the push into kept: size() is then still the position the new record will
    // get.
    if (store->kinds.empty() || store->kinds.back().kind != sample.kind)
        store->kinds.push_back({size(), sample.kind});
    Kept k{sample.value, sample.time, 0, 0};
    k.index = sample.index;
    k.upside = sample.upside ? 1 : 0;
    store->kept.push_back(k);
}

std::unique_ptr<criteriaManage> criteriaManage::create(History history)
{
    return std::unique_ptr<criteriaManage>(new criteriaManage(history));
}

void criteriaManage::setCallback(std::function<void(std::list<CriteriaData> &)> receiver)
{
    callback = std::move(receiver);
}

// A description that yields no criterion leaves null here, and evaluate then begins with the first
// record it sees.
void criteriaManage::setAndCriteria(const criteriaDescription &description)
{
    startCriterion = buildCriteria(description);
}

void criteriaManage::setOrCriteria(const criteriaDescription &description)
{
    endCriterion = buildCriteria(description);
}

void criteriaManage::setCriteria(const criteriaDescription &description)
{
    triggerCriterion = buildCriteria(description);
}

void criteriaManage::resetCriteria()
{
    triggerCriterion.reset();
}

void criteriaManage::clearResults()
{
    historyRecords.clear();
    begun = false;
    ended = false;
}

void criteriaManage::evaluate(const std::map<std::string, std::vector<CriteriaData>> &batch)
{
    if (ended)
        return;
    std::vector<const CriteriaData *> ordered;
    for (const auto &[name, records] : batch) {
        for (const CriteriaData &record : records)
            ordered.push_back(&record);
    }
    // The map was walked in name order, so stability is what keeps variables in that order at
    // equal index.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const CriteriaData *a, const CriteriaData *b) { return a->index < b->index; });

    bool endsHere = false;
    std::list<CriteriaData> passed;
    for (const CriteriaData *record : ordered) {
        // The record that starts the run falls through to the tests below, so it can itself end
        // the run or be a result.
        if (!begun)
            begun = !startCriterion || startCriterion->matches(*record);
        if (!begun)
            continue;
        // Tested before storage, so the ending record enters neither the history nor the results.
        if (endCriterion && record->kind > 0 && endCriterion->matches(*record)) {
            qCDebug(lcQuorCharts).noquote().nospace() << "end index:" << record->index << ","
                                         << QString::fromStdString(record->vName);
            ended = endsHere = true;
            break;
        }
        int64_t kept = -1;
        if (keepsHistory) {
            CriteriaSeries &series = historyRecords[record->vName];
            // The size before the append is the new record's position: 0 for a variable's first.
            kept = int64_t(series.size());
            series.append(keptSample(*record));
        }
        if (!triggerCriterion || triggerCriterion->matches(*record)) {
            passed.push_back(*record);
            passed.back().kept = kept;
        }
    }
    if (!callback)
        return;
    // Results go out before the empty list, so the receiver has the last records when it learns of
    // the end.
    if (!passed.empty())
        callback(passed);
    if (endsHere) {
        std::list<CriteriaData> none;
        callback(none);
    }
}
