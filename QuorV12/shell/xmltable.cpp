#include "xmltable.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>

QDomElement readXmlTable(const QString &fileName, const char *cannotReadText)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << cannotReadText << file.errorString();
        return {};
    }
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, &message, &line, &column)) {
        qDebug().nospace() << "Error: Parse error at line " << line << ", "
                           << "column " << column << ": " << message;
        return {};
    }
    return document.documentElement();
}
