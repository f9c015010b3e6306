#pragma once

// What the play-back button of one chart page of an experiment document
// hands the play-back page: the page's columns of stored points, its
// sampling interval, its chart layout with the curves of each plot, the axis
// titles of each plot, and its start and stop times.

#include "curverecords.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <map>
#include <string>
#include <vector>

// One stored point of a column: the column's name, the value, the point's
// place in its line and a second index (-1).
struct PlaybackColumnPoint
{
    std::string column;
    double value = 0;
    int index = 0;
    int second = -1;
};

using PlaybackColumns = std::map<std::string, std::vector<PlaybackColumnPoint>>;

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
std::string playbackLineColumn(const QString &lineName, int plotId);

// The play-back data of one "pageList" entry.
PlaybackPageData playbackPageData(const QJsonObject &page);
