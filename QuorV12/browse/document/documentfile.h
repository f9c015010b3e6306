#pragma once

// Reading a stored experiment document (".sorv") for viewing: read-only,
// and only a document whose parts have the types the viewers read them as.

#include <QColor>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Why `document` cannot be shown, or an empty text: "layouts", its "table"
// and "chart", the table's columns and plot, every page with its plots and
// lines, and every line's points must be objects or arrays as the format
// has them, and "pageCount", when given, a whole number no larger than the
// number of pages.
QString experimentDocumentFault(const QJsonObject &document);

// The top object of the document at `path`, opened read-only; nothing when
// it is missing, unreadable, not JSON, not an object or fails the check
// above (`why` then says which).
std::optional<QJsonObject> readExperimentDocument(const QString &path, QString *why = nullptr);

// A colour stored as a number: its low 24 bits are the RGB value (a signed
// ARGB value gives the same colour); a number no whole value can stand for
// (not finite, beyond 2^53, as in a damaged file) gives black.
QColor documentColor(const QJsonValue &value);

// The message shown when the document at `path` cannot be opened.
QString documentOpenFailedText(const QString &path);
