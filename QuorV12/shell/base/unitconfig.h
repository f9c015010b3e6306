#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

#include <functional>

// The unit choices of unitConfig.json: per logger device type, sensor and
// language the unit text shown for that sensor. Read once on first use;
// setUnit changes only pairs the file already lists and rewrites the file
// (whole or not at all).
class UnitConfig
{
public:
    using PathFunction = std::function<QString()>;

    explicit UnitConfig(PathFunction path);

    QString filePath() const;
    void load();
    // Empty text when the device, the sensor or the language is not listed.
    QString unitOf(int deviceId, int sensorId, const QString &language);
    // False when the pair is not listed (`error` stays as it was) or the file
    // could not be rewritten (`error` says why; the units stay as the file
    // holds them).
    bool setUnit(int deviceId, int sensorId, const QString &language, const QString &unit, QString *error = nullptr);

private:
    using Units = QMap<int, QMap<int, QMap<QString, QString>>>;

    void loadLocked();
    bool writeLocked(QString *error) const;

    PathFunction m_path;
    QMutex m_mutex;
    Units m_units;
    bool m_loaded = false;
};
