/*
 * Holds the units of unitConfig.json in memory, by device, sensor and language, and writes the
 * whole file again when one changes. The first load, lookup or change reads the file; afterwards
 * the map answers and the file is not read again. The public calls take the mutex and then use the
 * Locked methods, which rely on it being held. A change enters the map first and is taken back
 * when the file cannot be replaced.
 */
#include "unitconfig.h"

#include "logcategories.h"

#include "WholeFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kDeviceId = QStringLiteral("deviceID");
const QString kSensorId = QStringLiteral("sensorID");
const QString kUnit = QStringLiteral("unit");
} // namespace

UnitConfig::UnitConfig(PathFunction path) : m_path(std::move(path)) {}

QString UnitConfig::filePath() const
{
    // Asked anew at each read and write, so the path function must stay callable as long as this
    // object is used.
    return m_path();
}

void UnitConfig::load()
{
    QMutexLocker lock(&m_mutex);
    if (!m_loaded)
        loadLocked();
}

void UnitConfig::loadLocked()
{
    m_units.clear();
    // Set before the file is opened, so a missing or broken file counts as loaded: the map stays
    // empty and no later call tries again.
    m_loaded = true;
    const QString path = filePath();
    QFile file(path);
    if (!file.exists()) {
        qCDebug(lcQuorConfig) << "unitConfig.json not exists:" << path;
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcQuorConfig) << "unitConfig.json open failed:" << path << file.errorString();
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        qCWarning(lcQuorConfig) << "unitConfig.json parse failed:" << path
                 << (error.error != QJsonParseError::NoError ? error.errorString()
                                                             : QStringLiteral("not an array"));
        return;
    }
    const QJsonArray elements = document.array();
    for (const QJsonValue &element : elements) {
        const QJsonObject object = element.toObject();
        // toObject() gives an empty object for anything else, so a stray number or string is
        // skipped here and does not end the loop.
        if (!element.isObject() || !object.contains(kDeviceId) || !object.contains(kSensorId)
            || !object.value(kUnit).isObject())
            continue;
        QMap<QString, QString> byLanguage;
        const QJsonObject unit = object.value(kUnit).toObject();
        for (auto it = unit.begin(); it != unit.end(); ++it)
            byLanguage.insert(it.key(), it.value().toString());
        // Assigns the complete language map, so a repeated pair replaces the earlier one with all
        // its languages.
        m_units[object.value(kDeviceId).toInt()][object.value(kSensorId).toInt()] = byLanguage;
    }
    qCDebug(lcQuorConfig) << "unitConfigMap1:" << m_units;
}

QString UnitConfig::unitOf(int deviceId, int sensorId, const QString &language)
{
    QMutexLocker lock(&m_mutex);
    if (!m_loaded)
        loadLocked();
    // value() gives an empty map or string for an unknown key and inserts nothing, so a lookup
    // cannot add pairs to the next rewrite.
    return m_units.value(deviceId).value(sensorId).value(language);
}

bool UnitConfig::setUnit(int deviceId, int sensorId, const QString &language, const QString &unit, QString *error)
{
    QMutexLocker lock(&m_mutex);
    if (!m_loaded)
        loadLocked();
    if (language.isEmpty()) {
        qCWarning(lcQuorConfig) << "setUnit failed: language is empty";
        return false;
    }
    qCDebug(lcQuorConfig) << "unitConfigMap2:" << m_units;
    auto device = m_units.find(deviceId);
    // find() and contains() are used because operator[] would create the pair. This check also
    // keeps a file that failed to load from being overwritten, since its map is empty.
    if (device == m_units.end() || !device->contains(sensorId)) {
        qCWarning(lcQuorConfig) << "setUnit failed: unit config not exists" << deviceId << sensorId;
        return false;
    }
    // The pair exists by now, so operator[] can add only the language. The reference stays valid
    // until the write is done because the mutex is held.
    QString &stored = (*device)[sensorId][language];
    const QString before = stored;
    stored = unit;
    if (writeLocked(error))
        return true;
    // Without this, unitOf would go on giving a unit that was never saved.
    stored = before;
    return false;
}

bool UnitConfig::writeLocked(QString *error) const
{
    QJsonArray elements;
    // The maps run in ascending key order, so the file comes out sorted by device and then sensor,
    // whatever its order was before.
    for (auto device = m_units.begin(); device != m_units.end(); ++device) {
        for (auto sensor = device->begin(); sensor != device->end(); ++sensor) {
            QJsonObject unit;
            for (auto it = sensor->begin(); it != sensor->end(); ++it)
                unit.insert(it.key(), it.value());
            elements.append(QJsonObject{{kDeviceId, device.key()},
                                        {kSensorId, sensor.key()},
                                        {kUnit, unit}});
        }
    }
    // The new content replaces the file only when it was written whole: a
    // full disk or a program killed meanwhile leaves the old file.
    const QString path = filePath();
    QString why;
    if (!replaceFile(path, QJsonDocument(elements).toJson(QJsonDocument::Indented), &why)) {
        qCWarning(lcQuorConfig) << "unitConfig.json write failed:" << path << why;
        // Only a failed write fills `error`; setUnit's refusals of an empty language or an
        // unlisted pair return false and leave it untouched.
        if (error)
            *error = why;
        return false;
    }
    return true;
}
