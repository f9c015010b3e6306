#pragma once

#include <QMap>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <functional>

// A settings INI file held in memory as texts, group -> key -> value. It is
// read once, on first use; afterwards only setValue changes it. Every call
// takes the cache's lock, so other threads (the main program's HTTP server)
// may read while the GUI thread writes.
class IniCache
{
public:
    using Groups = QMap<QString, QMap<QString, QString>>;
    using PathFunction = std::function<QString()>;
    using LoadHook = std::function<void(Groups &)>;

    // path gives the file's location when the cache is first loaded;
    // afterLoad may add values to the cache (never to the file).
    explicit IniCache(PathFunction path, LoadHook afterLoad = {});

    QString filePath() const;
    void load();
    QString value(const QString &group, const QString &key);
    // Writes the value into the file (creating it and its folder), then
    // stores its text in the cache; does not load the cache first. False
    // (with a warning; `error` says why) when the file could not be written:
    // the file and the cache then stay as they were, so that the cache holds
    // only what the file holds.
    bool setValue(const QString &group, const QString &key, const QVariant &value, QString *error = nullptr);

private:
    void loadLocked();

    PathFunction m_path;
    LoadHook m_afterLoad;
    QMutex m_mutex;
    Groups m_groups;
    bool m_loaded = false;
};
