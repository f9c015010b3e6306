#pragma once

#include <QDomElement>
#include <QString>

// Reads one of the program's XML tables and returns its root element. When
// the file cannot be read, the debug line is cannotReadText followed by the
// file's error; when it cannot be parsed, "Error: Parse error at line ...".
// Either way the returned element is null.
QDomElement readXmlTable(const QString &fileName, const char *cannotReadText);
