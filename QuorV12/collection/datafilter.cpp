/*
 * Cuts each live batch at the run's point limit and passes on what is left, one signal per
 * channel. The limit is measured by the first sample of the first channel alone, and the resulting
 * count is then applied to every channel of the batch. No state is kept between batches.
 */
#include "datafilter.h"

#include "Telvane.h"

namespace {

// Photogates report events, not a running count: never cut by the limit.
bool isUncountedSensor(uint32_t sensorId)
{
    return sensorId == 96 || sensorId == 97 || sensorId == 150;
}

// Matched as text at run time: a receiver must declare the slot with exactly this signature, and
// the compiler does not check it.
const char kLiveDataSignal[] = SIGNAL(updateDataLoggerData_SIGNAL(std::map<int32,std::vector<dataLoggerDataInfo>>));
const char kLiveDataSlot[] = SLOT(updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>>));

} // namespace

dataFilter::dataFilter(QObject *parent) : QObject(parent) {}

bool dataFilter::connectLiveData(QObject *receiver, bool on)
{
    Telvane *link = Telvane::getDataLoggerCommunication();
    if (!on)
        return QObject::disconnect(link, kLiveDataSignal, receiver, kLiveDataSlot);
    // One connection however often it is asked for: a second call makes none.
    return QObject::connect(link, kLiveDataSignal, receiver, kLiveDataSlot,
                            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void dataFilter::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    // Nothing to judge the batch by.
    if (dataInfoMap.empty() || dataInfoMap.begin()->second.empty())
        return;
    const dataLoggerDataInfo &first = dataInfoMap.begin()->second.front();
    qint64 count = qint64(dataInfoMap.begin()->second.size());
    const qint64 firstIndex = first.pointIndex;
    bool ends = false;
    // With a limit of 100, a batch of 10 starting at index 95 gives 105 >= 100, so 5 samples pass
    // and the run ends.
    if (quint64(firstIndex) + quint64(count) >= collectLimit && !isUncountedSensor(first.sensorID)) {
        count = qint64(collectLimit) - firstIndex;
        ends = true;
    }
    // The batch starts at or past the limit: nothing is forwarded, and the end is announced
    // without names.
    if (count <= 0) {
        emit collectionFinish({});
        return;
    }
    QStringList names;
    for (const auto &[channel, samples] : dataInfoMap) {
        QList<dataLoggerDataInfo> passed;
        const qint64 taken = std::min<qint64>(count, qint64(samples.size()));
        for (qint64 i = 0; i < taken; ++i) {
            passed.append(samples[size_t(i)]);
            names.append(QString::fromStdString(samples[size_t(i)].vName));
        }
        if (!passed.isEmpty())
            emit filteredData(passed);
    }
    if (ends)
        emit collectionFinish(names);
}
