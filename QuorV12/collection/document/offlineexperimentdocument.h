#pragma once

// The experiment document made from one experiment read off a logger: its
// sensors and variables, a table of a time column and one column per
// variable (with a temperature column where the samples carry one), and one
// chart with a curve per column.

#include "experimentdocument.h"

#include "DataRecordTypes.h"

#include <QColor>
#include <QStringList>

#include <functional>
#include <optional>

// A logger's start or creation time that stands for no time
// ("255-255-255 255:255:255" or "0-0-0 0:0:0").
bool isNoRecordTime(const std::string &time);

// The two makers of such a document. An export from the device pages names
// its columns with their units and titles the y axis; the data browser,
// which shows an experiment replayed from an offline record file, names
// them plainly, and there a given interval wins over the interval index.
enum class OfflineDocumentKind { Export, Replay };

// Seconds between two samples of the record. Export: its interval (ms) /
// 1000 when its interval index is 0, else the shared interval table's value
// for the index (1 for an index the logger does not have). Replay: its
// interval (ms) / 1000 when it is given (> 0), else the table's value (1).
double offlineSecondsPerSample(const offlineExpData &record, OfflineDocumentKind kind = OfflineDocumentKind::Export);

// A curve's colour: three draws of 0..254 from the global generator.
QColor randomCurveColor();

// The whole document. `texts` are the save dialog's name, author and notes
// (all three empty when fewer are given); `guideAddress` is both the guide's
// and the thumbnail's address. Numbers of the table are texts of the default
// locale without group separators. Nothing when the record holds no samples.
std::optional<ExperimentDocument> offlineExperimentDocument(const offlineExpData &record, const QStringList &texts,
                                                            const QString &guideAddress,
                                                            const std::function<QColor()> &curveColor = randomCurveColor,
                                                            OfflineDocumentKind kind = OfflineDocumentKind::Export);
