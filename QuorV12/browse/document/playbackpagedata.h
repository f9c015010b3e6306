#pragma once

// What the play-back button of one chart page of an experiment document
// hands the play-back page: the page's columns of stored points, its
// sampling interval, its chart layout with the curves of each plot, the axis
// titles of each plot, and its start and stop times.

#include "charts/criteria.h"
#include "charts/curverecords.h"
#include "collection/document/experimentdocument.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>


// Column name -> its stored points: each names its column, holds the value
// and its place in its line, and no time stamp (-1).
using PlaybackColumns = QMap<QString, QList<CriteriaData>>;

struct PlaybackPageData
{
    PlaybackColumns columns;
    double interval = 1;        // seconds
    int chartCount = 0;
    int orientation = 1;        // Qt::Horizontal
    QMap<int, QList<lT_curveProerty>> curvesByChart;
    QMap<int, QPair<QString, QString>> axisTitles; // plot index -> (x title, y title)
    QDateTime startTime;        // invalid when the page has none
    QDateTime stopTime;
};

// The y column of a line: its name and its plot id, since line names repeat
// across the plots of a page.
QString playbackLineColumn(const QString &lineName, const QString &plotId);

// The play-back data of one chart page of a document.
PlaybackPageData playbackPageData(const DocumentPage &page);
