// The live data filter of the mixed view: batches cut at the run's point
// limit (the first channel decides), photogate batches never cut, the end
// announced with the names forwarded from the final batch.
#include "collection/datafilter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// `count` samples of one channel, numbered from `firstIndex`.
std::vector<dataLoggerDataInfo> channel(const char *name, qint64 firstIndex, int count, uint32_t sensorId = 30)
{
    // The point index counts on from firstIndex while the value counts from 0, so channel(\"A\",
    // 95, 10) has the indexes 95 to 104 and the values 0 to 9.
    std::vector<dataLoggerDataInfo> samples;
    for (int i = 0; i < count; ++i) {
        dataLoggerDataInfo d;
        d.vName = name;
        d.pointIndex = firstIndex + i;
        d.sensorID = sensorId;
        d.value = i;
        samples.push_back(d);
    }
    return samples;
}

// An empty forwarded list means that no filteredData signal is expected at all, not one with an
// empty list. The sizes stand in the order of the batch's channel keys.
struct FilterCase
{
    const char *what;
    std::map<int32, std::vector<dataLoggerDataInfo>> batch;
    quint64 limit;
    QList<int> forwarded;  // samples per filteredData signal
    bool finishes;
    QStringList finishNames;
};

} // namespace

TEST(DataFilter, CutsBatchesAtTheLimitAndAnnouncesTheEnd)
{
    // The finish signal names one variable per forwarded sample, not per channel. From index 95
    // with limit 100, five samples of each channel fit, 95 to 99, so the list is five times A and
    // then five times B.
    const QStringList fiveA{"A", "A", "A", "A", "A"};
    const QStringList fiveB{"B", "B", "B", "B", "B"};
    // Reaching the limit ends the run even when nothing is cut: 90 and ten samples make exactly
    // 100. In the last case B would cross the limit from 99, but the first channel is empty and
    // decides, so nothing is forwarded and no end is announced.
    const FilterCase cases[] = {
        {"below the limit", {{1, channel("A", 0, 10)}, {2, channel("B", 0, 10)}}, 100, {10, 10}, false, {}},
        {"index 95, 10 a channel, limit 100",
         {{1, channel("A", 95, 10)}, {2, channel("B", 95, 10)}}, 100, {5, 5}, true, fiveA + fiveB},
        {"the limit reached exactly", {{1, channel("A", 90, 10)}}, 100, {10}, true,
         {"A", "A", "A", "A", "A", "A", "A", "A", "A", "A"}},
        {"photogate 96 never cut", {{1, channel("G", 95, 10, 96)}}, 100, {10}, false, {}},
        {"photogate 97 never cut", {{1, channel("G", 95, 10, 97)}}, 100, {10}, false, {}},
        {"photogate 150 never cut", {{1, channel("G", 95, 10, 150)}}, 100, {10}, false, {}},
        {"already past the limit", {{1, channel("A", 100, 10)}}, 100, {}, true, {}},
        {"a short channel forwards what it has",
         {{1, channel("A", 95, 10)}, {2, channel("B", 95, 3)}}, 100, {5, 3}, true,
         fiveA + QStringList{"B", "B", "B"}},
        {"an empty later channel is skipped", {{1, channel("A", 0, 4)}, {2, {}}}, 100, {4}, false, {}},
        {"single-point limit", {{1, channel("A", 5000000, 10)}}, 1000000000000000000ULL, {10}, false, {}},
        {"no channel", {}, 100, {}, false, {}},
        {"an empty first channel", {{1, {}}, {2, channel("B", 99, 10)}}, 100, {}, false, {}},
    };
    for (const FilterCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A new filter for each case keeps the state of one run out of the next. The spies are
        // attached before the batch is handed over, since they record only what is emitted
        // afterwards.
        dataFilter filter;
        filter.collectLimit = c.limit;
        QSignalSpy data(&filter, &dataFilter::filteredData);
        QSignalSpy finish(&filter, &dataFilter::collectionFinish);
        filter.updateDataLoggerData(c.batch);
        QList<int> forwarded;
        for (const QList<QVariant> &signal : std::as_const(data))
            forwarded << int(signal.at(0).value<QList<dataLoggerDataInfo>>().size());
        EXPECT_EQ(forwarded, c.forwarded);
        // The count must be right before the signal's names are read, as at(0) on an empty spy
        // would be out of range.
        ASSERT_EQ(finish.count(), c.finishes ? 1 : 0);
        if (c.finishes) {
            EXPECT_EQ(finish.at(0).at(0).toStringList(), c.finishNames);
        }
    }
}

TEST(DataFilter, ForwardsTheFirstSamplesOfEachChannelInOrder)
{
    dataFilter filter;
    filter.collectLimit = 100;
    QSignalSpy data(&filter, &dataFilter::filteredData);
    // Six samples start at 97, so with limit 100 the three numbered 97, 98 and 99 are kept.
    // Checking the first and last index shows that the cut falls at the end of the batch.
    filter.updateDataLoggerData({{7, channel("A", 97, 6)}});
    ASSERT_EQ(data.count(), 1);
    const auto samples = data.at(0).at(0).value<QList<dataLoggerDataInfo>>();
    ASSERT_EQ(samples.size(), 3);
    EXPECT_EQ(samples.at(0).pointIndex, 97);
    EXPECT_EQ(samples.at(2).pointIndex, 99);
}
