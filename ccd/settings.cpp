/*
 * Answers settings lookups from two IniCache tables, one per ini file, each built inside a
 * function on its first call. A lookup in the state table can load both files, because its hook
 * asks the config table for the language; nothing in the config table refers back, so the two
 * cannot wait on each other.
 */
#include "settings.h"

#include "ccdlogging.h"
#include "IniCache.h"
#include "MainProgramSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>

QString uiFontFamily = QStringLiteral("Microsoft YaHei");
double m_FontSizemagnification = 1.0;

int bodyPoints(double designPoints)
{
    // The fraction is cut before the comparison: 13.9 is compared as 13.
    return std::max(kSmallestBodyPoints, int(designPoints));
}

namespace {

const QString kLanguageGroup = QStringLiteral("LanguageConfig");
const QString kLanguageKey = QStringLiteral("Language");

IniCache &configTable()
{
    static IniCache table(configIniPath, [](IniCache::Groups &groups) { qCDebug(lcCcdApp) << "configMap:" << groups; });
    return table;
}

// Reading the state table reads config.ini for the language it resolves.
IniCache &stateTable()
{
    static IniCache table(stateStoragePath, [](IniCache::Groups &groups) {
        // Works on the groups handed in; going through stateStorageValue() here would re-enter the
        // table that is still being filled.
        const QString language = resolveSavedLanguage(groups.value(kLanguageGroup).value(kLanguageKey),
                                                      configValue(kLanguageGroup, kLanguageKey),
                                                      QLocale::system().name());
        addStateStorageDefaults(groups, language);
        qCDebug(lcCcdApp) << "StateStorageMap:" << groups;
    });
    return table;
}

} // namespace

QString configIniPath()
{
    // Follows the process's working directory at the moment of the call.
    return QDir::currentPath() + QStringLiteral("/config.ini");
}

QString stateStoragePath()
{
    const QString ownFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // path() drops the last component, so an own folder of /home/u/.config/ccd leads to
    // /home/u/.config/QuorV12/StateStorage.ini.
    return QFileInfo(ownFolder).path() + QStringLiteral("/QuorV12/StateStorage.ini");
}

void loadConfigIni()
{
    configTable().load();
}

void loadStateStorage()
{
    stateTable().load();
}

QString configValue(const QString &group, const QString &key)
{
    return configTable().value(group, key);
}

QString stateStorageValue(const QString &group, const QString &key)
{
    return stateTable().value(group, key);
}

QString savedLanguage()
{
    const QString state = stateStorageValue(kLanguageGroup, kLanguageKey);
    qCDebug(lcCcdApp) << "language:" << state;
    // The language is resolved again here, on the value as the state table's hook left it.
    return resolveSavedLanguage(state, configValue(kLanguageGroup, kLanguageKey), QLocale::system().name());
}
