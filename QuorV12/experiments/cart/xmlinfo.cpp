/*
 * Reads a settings file once, on construction, into a list of named groups of records. A file that
 * cannot be opened or parsed, or has another root element, is logged and leaves the list empty.
 */
#include "xmlinfo.h"

#include "shell/base/logcategories.h"

#include <QDomDocument>
#include <QFile>

namespace {

// A position past the end gives a null node and so an empty text, which childNumber turns into 0.
QString childText(const QDomNodeList &children, int position)
{
    const QDomNode node = children.item(position);
    return node.isElement() ? node.toElement().text() : QString();
}

int childNumber(const QDomNodeList &children, int position)
{
    return childText(children, position).toInt(); // 0 for a text that is no decimal number
}

} // namespace

xmlInfo::xmlInfo(QString fileName, QObject *parent) : QObject(parent), fileName(std::move(fileName))
{
    read();
}

void xmlInfo::read()
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcQuorExperiments) << file.errorString();
        return;
    }
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, false, &message, &line, &column)) {
        qCDebug(lcQuorExperiments).nospace() << "Error: Parse error at line " << line << ", " << "column " << column << ": "
                                  << message;
        return;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("vuvedCar")) {
        qCDebug(lcQuorExperiments) << "Error: Not a school file";
        return;
    }
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // Comments and other non-elements convert to a null element with an empty tag name, so
        // they are skipped too.
        if (node.toElement().tagName() != QLatin1String("array"))
            continue;
        xmlGroupInfo group;
        const QDomNode nameHolder = node.firstChild();
        group.name = nameHolder.toElement().text();
        qCDebug(lcQuorExperiments) << group.name;
        // The first child names the group and the second holds its records. Without a second child
        // the loop finds nothing, and the group is added empty.
        const QDomNode container = nameHolder.nextSibling();
        for (QDomNode item = container.firstChild(); !item.isNull(); item = item.nextSibling()) {
            if (item.toElement().tagName() != QLatin1String("dict"))
                continue;
            const QDomNodeList values = item.childNodes();
            // Fields are taken by position, not by tag, and the last two are swapped: child 5
            // comes before child 4.
            xmlDictInfo record{childNumber(values, 0), childNumber(values, 1), childText(values, 2),
                               childNumber(values, 3), childText(values, 5),   childText(values, 4)};
            qCDebug(lcQuorExperiments) << record.number0 << record.number1 << record.text2 << record.number3 << record.text5;
            group.records.append(record);
        }
        m_groups.append(group);
    }
}
