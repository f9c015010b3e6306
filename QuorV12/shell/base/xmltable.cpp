/*
 * Parses one file into a DOM tree in a single call, with a warning logged for each way it can
 * fail.
 */
#include "xmltable.h"

#include "logcategories.h"

#include <QDomDocument>
#include <QFile>

QDomElement readXmlTable(const QString &fileName, const char *cannotReadText)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcQuorConfig) << cannotReadText << file.errorString();
        return {};
    }
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, &message, &line, &column)) {
        qCWarning(lcQuorConfig).nospace() << "Error: Parse error at line " << line << ", "
                           << "column " << column << ": " << message;
        return {};
    }
    // The element keeps its nodes alive by reference counting, so its subtree outlives the local
    // document.
    return document.documentElement();
}
