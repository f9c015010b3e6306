/*
 * Turns stored settings texts into usable values (a language code, font defaults, a zoom factor,
 * translation file names) and falls back when a text is missing or unusable. A resolved language
 * can go to translationFilesFor, whose list suits installTranslationFiles: both look in the same
 * folder relative to the working folder.
 */
#include "MainProgramSettings.h"

#include "SettingsLogging.h"

#include "LanguageCode.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

QString resolveSavedLanguage(const QString &stateLanguage, const QString &configLanguage,
                             const QString &systemLocaleName)
{
    const QString language = stateLanguage.isEmpty() ? configLanguage : stateLanguage;
    // An "Auto" from the state file leads here without trying configLanguage. A locale name
    // without an underscore, such as "C", comes back whole.
    if (language.isEmpty() || language == QLatin1String("Auto"))
        return systemLocaleName.section(QLatin1Char('_'), 0, 0);
    return language;
}

void addStateStorageDefaults(IniCache::Groups &groups, const QString &language)
{
    auto &font = groups[QStringLiteral("font")];
    if (!font.contains(QStringLiteral("ZoomFactorIndex")))
        font.insert(QStringLiteral("ZoomFactorIndex"),
                    language == QLatin1String("zh") ? QStringLiteral("2") : QStringLiteral("1"));
    if (!font.contains(QStringLiteral("Family")))
        font.insert(QStringLiteral("Family"), QStringLiteral("Microsoft YaHei"));
}

double zoomFactorFor(const QString &zoomIndexText,
                     const std::function<QString(const QString &key)> &fontConfigValue)
{
    bool ok = false;
    int index = zoomIndexText.toInt(&ok);
    if (!ok || index < 0 || index > 4)
        index = 2;
    const double factor = fontConfigValue(QStringLiteral("ZoomFactor%1").arg(index + 1)).toDouble(&ok);
    return ok && qIsFinite(factor) && factor > 0 ? factor : 1.0;
}

bool isPlainLanguageCode(const QString &language)
{
    return orv::isPlainLanguageCode(language.toStdString());
}

QStringList translationFilesFor(const QString &program, const QString &language)
{
    // The code is checked before it becomes part of a path. Only the program's file is looked for;
    // a Qt file that is absent is skipped later by installTranslationFiles.
    if (isPlainLanguageCode(language)) {
        const QString programFile = program + QLatin1Char('_') + language + QStringLiteral(".qm");
        qCDebug(lcPlatformSettings) << "translation file:" << programFile;
        if (QFile::exists(QStringLiteral("translations/") + programFile))
            return {programFile, QStringLiteral("qt_%1.qm").arg(language)};
    } else {
        qCWarning(lcPlatformSettings) << "Language code not usable in a file name:" << language;
    }
    return {program + QStringLiteral("_en.qm"), QStringLiteral("qt_en.qm")};
}

QList<QTranslator *> installTranslationFiles(QObject *owner, const QStringList &files)
{
    QList<QTranslator *> installed;
    for (const QString &file : files) {
        auto *translator = new QTranslator(owner);
        if (translator->load(file, QStringLiteral("translations")) && !translator->isEmpty()) {
            // Qt searches the translator installed last first, so the order of files decides which
            // one wins for a text that both hold.
            QCoreApplication::installTranslator(translator);
            installed.append(translator);
        } else {
            delete translator;
        }
    }
    return installed;
}
