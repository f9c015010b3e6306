/*
 * Turns the comma-separated experiment list into JSON rows, makes a display copy of them and finds
 * a row's HTML page. Reading hands the whole file text to the row parser, which drops any line
 * that fails its checks. Page lookup needs the rows as parsed, not the display copy: the folder is
 * chosen by exact comparison with the Chinese subject and stage texts in the tables below, which a
 * translated row may no longer match. Nothing is kept between calls.
 */
#include "specialexperimentlist.h"

#include "shell/base/experimentcatalogue.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

#include <iterator>
#include <vector>

QString specialExperimentListPath()
{
    // Resolved against the process's current directory at each call, so a change of that directory
    // changes the result.
    return QDir::current().absoluteFilePath(QStringLiteral("v12ProprietaryExperimentalInformationStatistics.csv"));
}

QJsonArray specialExperimentRows(const QString &text)
{
    QJsonArray rows;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Splitting on the line feed alone leaves a carriage return at the end of the last field,
        // where it would spoil the digest comparison.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(QLatin1Char(','));
        // Also drops the empty string that follows a final line feed. Fields after the eleventh
        // are ignored.
        if (fields.size() < 11)
            continue;
        // The digest covers the id's exact characters, so " 12" and "12" differ. toHex() writes
        // lower case, and the comparison is case-sensitive.
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(fields.at(7).toLocal8Bit(), QCryptographicHash::Md5).toHex());
        if (fields.at(10) != digest)
            continue;
        // An id that is not an integer looks up its title under 0, while "experimentID" keeps the
        // text as it stands.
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

std::optional<QJsonArray> readSpecialExperimentList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcQuorWeb) << "csv File read failed:" << path << file.errorString();
        return std::nullopt;
    }
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    qCDebug(lcQuorWeb) << "csv File:" << path << stream.status();
    return specialExperimentRows(stream.readAll());
}

namespace {

// The list's stages and subjects with the page folders they choose, and its
// grades: the list file's own texts, which the page shows translated.
struct Stage {
    const char *text;
    const char *name;
};
// QT_TRANSLATE_NOOP only marks a text for extraction and leaves the literal unchanged. The lookup
// happens in shownListText, whose context must stay the same as here.
const Stage kStages[] = {{QT_TRANSLATE_NOOP("specialExperimentList", "小学"), "primary"},
                         {QT_TRANSLATE_NOOP("specialExperimentList", "初中"), "junior"},
                         {QT_TRANSLATE_NOOP("specialExperimentList", "高中"), "high"}};
struct Subject {
    const char *text;
    const char *lowerSuffix; // primary and other stages
    const char *upperSuffix; // junior and high
};
const Subject kSubjects[] = {
    {QT_TRANSLATE_NOOP("specialExperimentList", "生物"), "_biology", "_ChemistryAndBiology"},
    {QT_TRANSLATE_NOOP("specialExperimentList", "化学"), "_chemistry", "_ChemistryAndBiology"},
    {QT_TRANSLATE_NOOP("specialExperimentList", "物理"), "_physics", "_physics"},
    {QT_TRANSLATE_NOOP("specialExperimentList", "科学"), "_science", "_science"},
};
// Its experiments are on the special-experiments page's own folder.
const char *const kMotion = QT_TRANSLATE_NOOP("specialExperimentList", "运动");
// Used for translation only; a grade has no part in choosing a folder.
const char *const kGrades[] = {
    QT_TRANSLATE_NOOP("specialExperimentList", "一年级"), QT_TRANSLATE_NOOP("specialExperimentList", "二年级"),
    QT_TRANSLATE_NOOP("specialExperimentList", "三年级"), QT_TRANSLATE_NOOP("specialExperimentList", "四年级"),
    QT_TRANSLATE_NOOP("specialExperimentList", "五年级"), QT_TRANSLATE_NOOP("specialExperimentList", "六年级"),
    QT_TRANSLATE_NOOP("specialExperimentList", "七年级"), QT_TRANSLATE_NOOP("specialExperimentList", "八年级"),
    QT_TRANSLATE_NOOP("specialExperimentList", "九年级"), QT_TRANSLATE_NOOP("specialExperimentList", "高一"),
    QT_TRANSLATE_NOOP("specialExperimentList", "高二"),   QT_TRANSLATE_NOOP("specialExperimentList", "高三"),
    // The junior grades as a list may also name them.
    QT_TRANSLATE_NOOP("specialExperimentList", "初一"),   QT_TRANSLATE_NOOP("specialExperimentList", "初二"),
    QT_TRANSLATE_NOOP("specialExperimentList", "初三"),
};

// A known text of the list in the interface language; any other through
// localizedText.
QString shownListText(const QString &field)
{
    std::vector<const char *> known{kMotion};
    for (const Stage &s : kStages)
        known.push_back(s.text);
    for (const Subject &s : kSubjects)
        known.push_back(s.text);
    known.insert(known.end(), std::begin(kGrades), std::end(kGrades));
    for (const char *text : known) {
        // The match is exact, so a stray space sends the field to localizedText. translate()
        // returns the source text when there is no translation.
        if (field == QString::fromUtf8(text))
            return QCoreApplication::translate("specialExperimentList", text);
    }
    return localizedText(field);
}

} // namespace

QJsonArray shownExperimentRows(const QJsonArray &rows)
{
    QJsonArray shown;
    for (const QJsonValue &value : rows) {
        // A copy, so the caller's rows keep the texts that experimentPageFolder compares.
        QJsonObject row = value.toObject();
        for (const char *key : {"grade", "subject", "stage"})
            row.insert(QLatin1String(key), shownListText(row.value(QLatin1String(key)).toString()));
        shown.append(row);
    }
    return shown;
}

QString experimentPageFolder(const QString &subject, const QString &stage)
{
    // An unknown stage stays as given and takes the lower suffix: "化学" with "初中" gives
    // "junior_ChemistryAndBiology", with "小学" "primary_chemistry", with "abc" "abc_chemistry".
    QString level = stage;
    for (const Stage &s : kStages) {
        if (stage == QString::fromUtf8(s.text))
            level = QLatin1String(s.name);
    }
    const bool upper = level == QLatin1String("junior") || level == QLatin1String("high");
    for (const Subject &s : kSubjects) {
        if (subject == QString::fromUtf8(s.text))
            return level + QLatin1String(upper ? s.upperSuffix : s.lowerSuffix);
    }
    // The stage is ignored for this subject.
    if (subject == QString::fromUtf8(kMotion))
        return QStringLiteral("high_physics");
    // An unknown subject is itself the folder name, without the stage.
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
    // Added after the existence check, because the fragment is no part of the file name on disk.
    return path + QStringLiteral("#/") + QString::number(id);
}
