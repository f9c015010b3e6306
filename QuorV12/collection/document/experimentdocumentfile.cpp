/*
 * Saves an experiment document under a free name in a folder and loads one back from a path.
 * Saving makes the name fit for a file, creates the folder, then hands writeNewFile a source of
 * candidate paths and a function that writes the JSON. Loading tries documentFromJsonText first
 * and turns to Qt's parser only when that gives no reading, which is also where the messages about
 * malformed text come from. Neither direction keeps state between calls.
 */
#include "experimentdocumentfile.h"

#include "WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <climits>

Q_LOGGING_CATEGORY(lcDocument, "quorv12.document", QtWarningMsg)

QString writeExperimentDocument(const QString &folder, const QString &fileName, const ExperimentDocument &document,
                                QString *error)
{
    const auto fail = [error](const QString &why) {
        qCDebug(lcDocument) << "File open error:" << why;
        if (error)
            *error = why;
        return QString();
    };
    QString name = fileName;
    // Windows does not allow a colon in a file name, so a name holding a time such as "12:30:05"
    // becomes "12-30-05".
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    const QDir dir(folder);
    // mkpath(".") creates the folder itself with its missing parents, and also succeeds when it
    // already exists.
    if (!dir.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create %1").arg(folder));
    const auto pathOf = [&](int n) {
        return n == 0 ? dir.filePath(name + QStringLiteral(".sorv"))
                      : dir.filePath(QStringLiteral("%1_%2.sorv").arg(name).arg(n));
    };
    QString why;
    const QString path = writeNewFile(
        pathOf, INT_MAX,
        [&document](QIODevice &out) { return writeDocumentJson(document, out); },
        &why);
    if (path.isEmpty())
        return fail(why);
    qCDebug(lcDocument) << "jsonSave:" << path;
    qCDebug(lcDocument) << "Write to file";
    return path;
}

DocumentReading readExperimentDocument(const QString &path)
{
    const auto fail = [](const QString &problem) {
        return DocumentReading{std::nullopt, {{QCoreApplication::translate("ExperimentDocument", "实验文件"), problem}}};
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcDocument) << "File open error:" << path << file.errorString();
        return fail(QCoreApplication::translate("ExperimentDocument", "无法读取"));
    }
    const QByteArray content = file.readAll();
    if (content.isEmpty())
        return fail(QCoreApplication::translate("ExperimentDocument", "是空的"));
    // A reading returned here is final, even if it reports faults; only an empty optional leads on
    // to Qt's parser.
    if (std::optional<DocumentReading> reading = documentFromJsonText(content))
        return std::move(*reading);
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(content, &error);
    // A whole document nested deeper than the reader goes is not cut short.
    if (error.error == QJsonParseError::DeepNesting)
        return fail(QCoreApplication::translate("ExperimentDocument", "嵌套层次过深，无法读取"));
    if (error.error != QJsonParseError::NoError)
        return fail(QCoreApplication::translate("ExperimentDocument", "不是完整的 JSON 文本（约在第 %1 个字节处）")
                        .arg(error.offset));
    // Valid JSON may still have another root: "[1]" parses without error and is refused here.
    if (!parsed.isObject())
        return fail(QCoreApplication::translate("ExperimentDocument", "不是 JSON 对象"));
    return documentFromJson(parsed.object());
}
