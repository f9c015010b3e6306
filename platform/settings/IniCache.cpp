/*
 * Reads a settings file through QSettings into nested maps on first demand and answers lookups
 * from those maps. load and value share loadLocked, which must run with m_mutex held because the
 * mutex is not recursive. setValue writes the file first and touches the maps only when that
 * succeeded.
 */
#include "IniCache.h"

#include "SettingsLogging.h"
#include "WholeFile.h"

#include <QSettings>

IniCache::IniCache(PathFunction path, LoadHook afterLoad)
    : m_path(std::move(path)), m_afterLoad(std::move(afterLoad))
{
}

QString IniCache::filePath() const
{
    return m_path();
}

void IniCache::load()
{
    QMutexLocker lock(&m_mutex);
    if (!m_loaded)
        loadLocked();
}

void IniCache::loadLocked()
{
    // Entries that setValue stored before the first load are dropped here and come back from the
    // file, which already holds them.
    m_groups.clear();
    const QString path = filePath();
    qCDebug(lcPlatformSettings) << "iniFilePath:" << path;
    QSettings file(path, QSettings::IniFormat);
    const QStringList groups = file.childGroups();
    for (const QString &group : groups) {
        file.beginGroup(group);
        const QStringList keys = file.childKeys();
        for (const QString &key : keys)
            m_groups[group][key] = file.value(key).toString();
        file.endGroup();
    }
    // The hook runs with the mutex held, so calling value or setValue on this cache from it would
    // deadlock.
    if (m_afterLoad)
        m_afterLoad(m_groups);
    m_loaded = true;
}

QString IniCache::value(const QString &group, const QString &key)
{
    QMutexLocker lock(&m_mutex);
    if (!m_loaded)
        loadLocked();
    return m_groups.value(group).value(key);
}

bool IniCache::setValue(const QString &group, const QString &key, const QVariant &value, QString *error)
{
    QMutexLocker lock(&m_mutex);
    QString why;
    const QString path = filePath();
    if (!changeSettingsFile(
            path, [&](QSettings &file) { file.setValue(group + QLatin1Char('/') + key, value); }, &why)) {
        qCWarning(lcPlatformSettings) << "not written:" << path << group << key << why;
        if (error)
            *error = why;
        return false;
    }
    m_groups[group][key] = value.toString();
    return true;
}
