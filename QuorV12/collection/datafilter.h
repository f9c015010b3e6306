#pragma once

// Between the facade's live samples and the mixed web view: forwards each
// batch channel by channel until the run's point limit is reached, then
// announces the end with the names of the samples of the final batch.

#include "DataRecordTypes.h"
#include "TelvaneTypes.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <map>
#include <vector>

class dataFilter : public QObject
{
    Q_OBJECT

public:
    explicit dataFilter(QObject *parent = nullptr);

    // Samples per channel that a run may forward, counted by the samples'
    // own running numbers; set before each run.
    quint64 collectLimit = 0;

    // Connects the facade's live samples to the receiver's slot
    // updateDataLoggerData (queued, at most once), or ends that connection;
    // true when a connection was made or ended. The digital display uses the
    // same pair of calls.
    static bool connectLiveData(QObject *receiver, bool on);

signals:
    void filteredData(QList<dataLoggerDataInfo> dVector);
    void collectionFinish(QStringList vName);

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
};
