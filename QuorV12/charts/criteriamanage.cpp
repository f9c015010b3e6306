#include "criteriamanage.h"

#include "shell/base/logcategories.h"

#include <QString>

#include <algorithm>

CriteriaSample keptSample(const CriteriaData &record)
{
    return {record.value, record.time, record.index, record.kind, record.upside};
}

std::unique_ptr<criteriaManage> criteriaManage::create(History history)
{
    return std::unique_ptr<criteriaManage>(new criteriaManage(history));
}

void criteriaManage::setCallback(std::function<void(std::list<CriteriaData> &)> receiver)
{
    callback = std::move(receiver);
}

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
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const CriteriaData *a, const CriteriaData *b) { return a->index < b->index; });

    bool endsHere = false;
    std::list<CriteriaData> passed;
    for (const CriteriaData *record : ordered) {
        if (!begun)
            begun = !startCriterion || startCriterion->matches(*record);
        if (!begun)
            continue;
        if (endCriterion && record->kind > 0 && endCriterion->matches(*record)) {
            qCDebug(lcQuorCharts).noquote().nospace() << "end index:" << record->index << ","
                                         << QString::fromStdString(record->vName);
            ended = endsHere = true;
            break;
        }
        if (keepsHistory)
            historyRecords[record->vName].push_back(keptSample(*record));
        if (!triggerCriterion || triggerCriterion->matches(*record))
            passed.push_back(*record);
    }
    if (!callback)
        return;
    if (!passed.empty())
        callback(passed);
    if (endsHere) {
        std::list<CriteriaData> none;
        callback(none);
    }
}
