#pragma once

// The ".sorv" file of an experiment document: writing one whole and reading
// one back as the record, read-only.

#include "experimentdocument.h"

#include <QString>

// Writes `document` as indented JSON to `folder` (made with its parents when
// missing) under `fileName` + ".sorv", every ":" of the name replaced by "-".
// An existing document is never replaced: the name then gets "_1", "_2", ...
// before the extension. The file appears only once it is written whole.
// Returns the path written, or an empty text when the file could not be
// written (`error`, when given, then says why).
QString writeExperimentDocument(const QString &folder, const QString &fileName, const ExperimentDocument &document,
                                QString *error = nullptr);

// The document at `path`, opened read-only: without a document when the file
// is missing, unreadable, not JSON, not an object or not readable as a
// document (its one fault then says why); with one, the parts left out.
DocumentReading readExperimentDocument(const QString &path);
