#include "documentfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("sOrvView", text);
}

constexpr qsizetype kFaultsListed = 10;

} // namespace

QString documentReadingText(const QString &path, const DocumentReading &reading)
{
    const QString file = QFileInfo(path).fileName();
    if (!reading.document) {
        QString text = tr("无法打开实验文件：%1").arg(file);
        if (!reading.faults.isEmpty())
            text += QLatin1Char('\n') + reading.faults.first().text();
        return text;
    }
    if (reading.faults.isEmpty())
        return {};
    QStringList lines{tr("实验文件%1中有损坏的内容：").arg(file)};
    for (qsizetype i = 0; i < std::min(reading.faults.size(), kFaultsListed); ++i)
        lines.append(reading.faults.at(i).text());
    if (reading.faults.size() > kFaultsListed)
        lines.append(tr("……另有 %1 处").arg(reading.faults.size() - kFaultsListed));
    return lines.join(QLatin1Char('\n'));
}
