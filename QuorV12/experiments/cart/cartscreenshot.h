#pragma once

#include <QDateTime>
#include <QString>

// Where a screenshot taken at `time` goes in `folder`:
// "experiment<yyyy-MM-dd hh-mm-ss-zzz>.png", or with "(1)", "(2)", ... before
// the suffix when a screenshot of the same millisecond is there already.
QString screenshotPath(const QString &folder, const QDateTime &time);
