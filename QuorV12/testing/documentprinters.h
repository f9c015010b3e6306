/*
 * Wraps a part in an otherwise empty document, runs it through documentToJson and cuts it out
 * again by its key path; smaller parts borrow the overload of the part that holds them. GoogleTest
 * finds the PrintTo functions by the argument's type when it prints a compared value, so a test
 * must include them before it compares these records.
 */
#pragma once

// Readable GoogleTest output for the experiment document's records: each
// part as the JSON the document stores it as.

#include "collection/document/experimentdocument.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <ostream>

inline void printDocumentJson(const QJsonValue &value, std::ostream *os)
{
    // QJsonDocument takes only an array or an object at its top. A value that is neither, such as
    // an undefined one from a missing key, turns into an empty object and prints as {}.
    const QJsonDocument text = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    *os << text.toJson(QJsonDocument::Compact).toStdString();
}

inline void PrintTo(const ExperimentDocument &document, std::ostream *os)
{
    printDocumentJson(documentToJson(document), os);
}

inline void PrintTo(const DocumentTable &table, std::ostream *os)
{
    ExperimentDocument document;
    document.table = table;
    printDocumentJson(documentToJson(document).value(DocumentKeys::layouts)[DocumentKeys::table], os);
}

inline void PrintTo(const DocumentChart &chart, std::ostream *os)
{
    ExperimentDocument document;
    document.chart = chart;
    printDocumentJson(documentToJson(document).value(DocumentKeys::layouts)[DocumentKeys::chart], os);
}

inline void PrintTo(const DocumentPage &page, std::ostream *os)
{
    // The output shows the chart around the page, with zeros and empty lists for the rest.
    PrintTo(DocumentChart{0, 0, {page}, {}}, os);
}

inline void PrintTo(const DocumentPlot &plot, std::ostream *os)
{
    DocumentPage page;
    page.plots = {plot};
    ExperimentDocument document;
    document.chart = DocumentChart{0, 0, {page}, {}};
    // The path leads to page 0 and plot 0, the only ones in this wrapper.
    printDocumentJson(documentToJson(document).value(DocumentKeys::layouts)[DocumentKeys::chart][DocumentKeys::pageList][0]
                          [DocumentKeys::plotInfoList][0],
                      os);
}

inline void PrintTo(const DocumentLine &line, std::ostream *os)
{
    PrintTo(DocumentTable{{}, {}, {line}, {}}, os);
}

inline void PrintTo(const DocumentColumn &column, std::ostream *os)
{
    PrintTo(DocumentTable{{column}, {}, {}, {}}, os);
}

// The kind is printed too, so a number 12 and a text 12 differ in a failure message.
inline void PrintTo(const DocumentId &id, std::ostream *os)
{
    *os << (id.number ? "number " : "text ") << '"' << id.text.toStdString() << '"';
}

inline void PrintTo(const DocumentPoint &point, std::ostream *os)
{
    *os << '(' << point.x << ", " << point.y << ')';
}
