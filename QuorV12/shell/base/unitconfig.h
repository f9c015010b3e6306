#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

#include <functional>

// The unit choices of unitConfig.json: per logger device type, sensor and
// language the unit text shown for that sensor. Read once on first use;
// setUnit changes only pairs the file already lists and rewrites the file.
class UnitConfig
{
public:
    using PathFunction = std::function<QString()>;

    explicit UnitConfig(PathFunction path);

    QString filePath() const;
    void load();
    // Empty text when the device, the sensor or the language is not listed.
    QString unitOf(int deviceId, int sensorId, const QString &language);
    void setUnit(int deviceId, int sensorId, const QString &language, const QString &unit);

private:
    using Units = QMap<int, QMap<int, QMap<QString, QString>>>;

    void loadLocked();
    void writeLocked() const;

    PathFunction m_path;
    QMutex m_mutex;
    Units m_units;
    bool m_loaded = false;
};
