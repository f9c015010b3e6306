#pragma once

// Whether the connected loggers can sample at the chosen interval. A logger
// may list the interval codes it supports, or give its smallest and largest
// interval; one that gives neither takes every interval.

#include "DataLoggerTypes.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct loggerIntervalLimits
{
    QList<int> codes;       // supported interval codes; empty: not listed
    double smallestMs = 0;  // range, used when no codes are listed
    double largestMs = 0;   // 0: no range given
};

// What the logger record tells of its intervals. The records carry no such
// list or range today, so every logger takes every interval.
loggerIntervalLimits intervalLimitsOf(const DataLoggerInfo &logger);

struct intervalRefusal
{
    QStringList loggers; // names of the loggers that refuse
    QString explanation; // one "<name>:<supported>\r\n" line per refusing logger
    bool refused() const { return !loggers.isEmpty(); }
};

struct namedIntervalLimits
{
    QString name;
    loggerIntervalLimits limits;
};

// `texts`: display text of each interval code (a code without text is left
// out of the explanation).
intervalRefusal checkInterval(const QList<namedIntervalLimits> &loggers, int code, double intervalMs,
                              const QMap<int, QString> &texts);

// A range bound: 6 significant digits and its unit, "ms" below 1000 ms, then
// "s", "min" and "hours".
QString intervalBoundText(double ms);
