#include "specialexperimentlist.h"

#include "shell/base/experimentcatalogue.h"
#include "shell/base/localehelpers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString specialExperimentListPath()
{
    return QDir::current().absoluteFilePath(QStringLiteral("v12ProprietaryExperimentalInformationStatistics.csv"));
}

QJsonArray specialExperimentRows(const QString &text)
{
    QJsonArray rows;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < 11)
            continue;
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(fields.at(7).toLocal8Bit(), QCryptographicHash::Md5).toHex());
        if (fields.at(10) != digest)
            continue;
        rows.append(QJsonObject{
            {"name", experimentTitles().value(fields.at(7).toInt())},
            {"special", localizedText(fields.at(2))},
            {"grade", localizedText(fields.at(3))},
            {"subject", localizedText(fields.at(4))},
            {"stage", localizedText(fields.at(5))},
            {"keyword", localizedText(fields.at(6))},
            {"experimentID", fields.at(7)},
            {"boxID", fields.at(8)},
            {"remarks", localizedText(fields.at(9))},
        });
    }
    return rows;
}

QString experimentPageFolder(const QString &subject, const QString &stage)
{
    struct Name {
        const char *text;
        const char *name;
    };
    static const Name stages[] = {{"小学", "primary"}, {"初中", "junior"}, {"高中", "high"}};
    QString level = stage;
    for (const Name &s : stages) {
        if (stage == QString::fromUtf8(s.text))
            level = QLatin1String(s.name);
    }
    const bool upper = level == QLatin1String("junior") || level == QLatin1String("high");
    struct Subject {
        const char *text;
        const char *lowerSuffix; // primary and other stages
        const char *upperSuffix; // junior and high
    };
    static const Subject subjects[] = {
        {"生物", "_biology", "_ChemistryAndBiology"},
        {"化学", "_chemistry", "_ChemistryAndBiology"},
        {"物理", "_physics", "_physics"},
        {"科学", "_science", "_science"},
    };
    for (const Subject &s : subjects) {
        if (subject == QString::fromUtf8(s.text))
            return level + QLatin1String(upper ? s.upperSuffix : s.lowerSuffix);
    }
    if (subject == QStringLiteral("运动"))
        return QStringLiteral("high_physics");
    return subject;
}

QString webExperimentPath(const QJsonObject &row, int id, const QString &workFolder)
{
    if (row.isEmpty())
        return QString();
    const QString folder = experimentPageFolder(row.value("subject").toString(), row.value("stage").toString());
    const QString path = QStringLiteral("%1/html/%2/index.html").arg(workFolder, folder);
    const QFileInfo file(path);
    if (!file.isFile())
        return QString();
    return path + QStringLiteral("#/") + QString::number(id);
}
