#include "language.h"

#include "ccdlogging.h"
#include "settings.h"

#include <QFile>
#include <QRegularExpression>

QString languageCode()
{
    return savedLanguage();
}

bool isPlainLanguageCode(const QString &language)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_-]{1,16}$"));
    return plain.match(language).hasMatch();
}

QStringList translationFileList()
{
    return translationFileListFor(languageCode());
}

QStringList translationFileListFor(const QString &language)
{
    const QStringList english = {QStringLiteral("CCD_en.qm"), QStringLiteral("qt_en.qm")};
    if (!isPlainLanguageCode(language)) {
        qCWarning(lcCcdApp) << "Language code not usable in a file name:" << language;
        return english;
    }
    const QStringList files = {QStringLiteral("CCD_%1.qm").arg(language), QStringLiteral("qt_%1.qm").arg(language)};
    qCDebug(lcCcdApp) << "fileName1:" << files.first();
    return QFile::exists(QStringLiteral("translations/") + files.first()) ? files : english;
}
