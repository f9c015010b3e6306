#pragma once

// Experiment documents for the viewers' tests, the screenshot and the
// benchmark, as records; and the damage of a stored document's JSON.

#include "collection/document/experimentdocument.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <variant>

namespace fixtures {

// A line of `points` points (x = i * step, y = yScale * sin(i / 5)) on the
// plot `plotId`.
DocumentLine line(const QString &plotId, const QString &name, int points, double step = 0.5, int showType = 2,
                  double yScale = 1.0);
// A plot with its id (a text, as the line chart writes it), titles and ranges.
DocumentPlot plot(const QString &plotId, const QString &xTitle, const QString &yTitle);
// A chart page.
DocumentPage page(const QString &id, const QString &name, const QList<DocumentPlot> &plots,
                  const QList<DocumentLine> &lines, bool isDouble = false, int layout = 0);
// A whole document around `pages`, with a table of `rows` rows in two
// columns and the table's chart.
ExperimentDocument document(const QList<DocumentPage> &pages, const QString &system = QStringLiteral("windows10"),
                            int rows = 5);

// The document the collection page saves: information, a table of time and
// one sensor, one chart page with a start, a stop and an interval.
ExperimentDocument collectionPageDocument();

// `json` with the member at `path` (keys and list indexes, from the top)
// replaced by `value`, or removed when `value` is undefined.
using JsonStep = std::variant<QLatin1String, int>;
QJsonObject damaged(QJsonObject json, const QList<JsonStep> &path, const QJsonValue &value);

} // namespace fixtures
