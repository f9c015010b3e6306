#pragma once

// Experiment documents for the viewers' tests, the screenshot and the
// benchmark, built key by key as the document format has them.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace fixtures {

// A line of `points` points (x = i * step, y = yOf(i)) on plot `plotId`.
QJsonObject line(int plotId, const QString &name, int points, double step = 0.5, int showType = 2,
                 double yScale = 1.0);
// A plot object with its id, titles and ranges.
QJsonObject plot(int plotId, const QString &xTitle, const QString &yTitle);
// A chart page.
QJsonObject page(const QString &id, const QString &name, const QJsonArray &plots, const QJsonArray &lines,
                 bool isDouble = false, int layout = 0);
// A whole document around `pages`, with a table of `rows` rows in two
// columns and the table's plot.
QJsonObject document(const QJsonArray &pages, const QString &system = QStringLiteral("windows10"), int rows = 5);

// The document the collection page saves: information, a table of time and
// one sensor, one chart page with a start, a stop and an interval.
QJsonObject collectionPageDocument();

} // namespace fixtures
