/*
 * Builds the user's message from a finished reading, testing for a missing document before looking
 * at the fault list.
 */
#include "documentfile.h"

#include <QCoreApplication>
#include <QFileInfo>

QString documentReadingText(const QString &path, const DocumentReading &reading)
{
    const QString file = QFileInfo(path).fileName();
    if (!reading.document) {
        QString text = QCoreApplication::translate("sOrvView", "无法打开实验文件：%1").arg(file);
        // A failed reading may list no fault, and first() needs a non-empty list.
        if (!reading.faults.isEmpty())
            text += QLatin1Char('\n') + reading.faults.first().text();
        return text;
    }
    if (reading.faults.isEmpty())
        return {};
    // The message box holds a few lines: the first part, and how many.
    const QString first = reading.faults.first().text();
    if (reading.faults.size() == 1)
        return QCoreApplication::translate("sOrvView", "实验文件%1中有损坏的内容：").arg(file) + QLatin1Char('\n') + first;
    // The count includes the fault quoted below it: three faults give 3 and one text.
    return QCoreApplication::translate("sOrvView", "实验文件%1中有 %2 处损坏的内容，第一处：")
               .arg(file)
               .arg(reading.faults.size()) +
           QLatin1Char('\n') + first;
}
