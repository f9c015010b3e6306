#pragma once

// The process-wide values that the line-chart view shares with the page
// document writer and the play-back page.

#include "charts/curverecords.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

class criteriaManage;

// A chart layout on its way into the play-back page. Whoever opens the page
// replaces all three fields just before; the play-back unit page reads them.
struct playBackLayoutRecord
{
    int chartCount = 0;
    int orientation = 1; // a Qt::Orientation: 1 horizontal, 2 vertical
    QMap<int, QList<lT_curveProerty>> curvesByChart; // plot index -> its curves
};
inline playBackLayoutRecord playBackLayout;

// The line-chart view's collection settings: written by the view at its
// construction, each continuous start and each stop; read by the page
// document and the play-back page.
struct lineChartCollectSettings
{
    double collectIntervalSeconds = 1.0;
    int collectIntervalIndex = 0;
    int collectLimitModeId = 0;
    QString startConditionText;
    QString endConditionText;
    criteriaManage *collectCriteria = nullptr; // the view's manager
    QDateTime collectStartTime;                // invalid until the first start
    QDateTime collectStopTime;                 // invalid until the first stop
};
inline lineChartCollectSettings lineChartCollect;
