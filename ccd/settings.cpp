#include "settings.h"

#include "ccdlogging.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

QString uiFontFamily = QStringLiteral("Microsoft YaHei");
double m_FontSizemagnification = 1.0;

namespace {

const QString kLanguageGroup = QStringLiteral("LanguageConfig");
const QString kLanguageKey = QStringLiteral("Language");
const QString kFontGroup = QStringLiteral("font");
const QString kMainProgramName = QStringLiteral("QuorV12");

IniTable &configTable()
{
    static IniTable table(configIniPath, QStringLiteral("configMap:"));
    return table;
}

// Reading the state table reads config.ini for the language it resolves.
IniTable &stateTable()
{
    static IniTable table(stateStoragePath, QStringLiteral("StateStorageMap:"), [](IniTable::Groups &groups) {
        const QString language = resolveLanguage(groups.value(kLanguageGroup).value(kLanguageKey),
                                                 configValue(kLanguageGroup, kLanguageKey), QLocale::system().name());
        addFontDefaults(groups, language);
    });
    return table;
}

} // namespace

IniTable::IniTable(std::function<QString()> path, QString name, AfterLoad afterLoad)
    : m_path(std::move(path)), m_name(std::move(name)), m_afterLoad(std::move(afterLoad))
{
}

void IniTable::load()
{
    if (m_loaded)
        return;
    m_groups.clear();
    const QString path = m_path();
    qCDebug(lcCcdApp) << "iniFilePath:" << path;
    QSettings file(path, QSettings::IniFormat);
    const QStringList groups = file.childGroups();
    for (const QString &group : groups) {
        file.beginGroup(group);
        const QStringList keys = file.childKeys();
        for (const QString &key : keys)
            m_groups[group][key] = file.value(key).toString();
        file.endGroup();
    }
    if (m_afterLoad)
        m_afterLoad(m_groups);
    qCDebug(lcCcdApp) << m_name << m_groups;
    m_loaded = true;
}

QString IniTable::value(const QString &group, const QString &key)
{
    load();
    return m_groups.value(group).value(key);
}

QString configIniPath()
{
    return QDir::currentPath() + QStringLiteral("/config.ini");
}

QString stateStoragePath()
{
    const QString ownFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QFileInfo(ownFolder).path() + QLatin1Char('/') + kMainProgramName + QStringLiteral("/StateStorage.ini");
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

QString resolveLanguage(const QString &stateLanguage, const QString &configLanguage, const QString &systemLocaleName)
{
    const QString language = stateLanguage.isEmpty() ? configLanguage : stateLanguage;
    if (language.isEmpty() || language == QLatin1String("Auto"))
        return systemLocaleName.section(QLatin1Char('_'), 0, 0);
    return language;
}

QString savedLanguage()
{
    const QString state = stateStorageValue(kLanguageGroup, kLanguageKey);
    qCDebug(lcCcdApp) << "language:" << state;
    return resolveLanguage(state, configValue(kLanguageGroup, kLanguageKey), QLocale::system().name());
}

void addFontDefaults(IniTable::Groups &groups, const QString &language)
{
    QMap<QString, QString> &font = groups[kFontGroup];
    if (!font.contains(QStringLiteral("ZoomFactorIndex")))
        font.insert(QStringLiteral("ZoomFactorIndex"),
                    language == QLatin1String("zh") ? QStringLiteral("2") : QStringLiteral("1"));
    if (!font.contains(QStringLiteral("Family")))
        font.insert(QStringLiteral("Family"), QStringLiteral("Microsoft YaHei"));
}

QString zoomFactorKey(const QString &zoomIndexText)
{
    bool ok = false;
    const int index = zoomIndexText.toInt(&ok);
    return QStringLiteral("ZoomFactor%1").arg(ok && index >= 0 && index <= 4 ? index + 1 : 3);
}

double fontMagnification(const QString &factorText)
{
    bool ok = false;
    const double factor = factorText.toDouble(&ok);
    return ok && std::isfinite(factor) && factor > 0 ? factor : 1.0;
}
