#include "SerialPortNames.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSerialPortInfo>
#include <QSettings>

namespace {

// Keys are handed out from 1 and never reused within the process.
struct KeyRegistry {
    QMutex mutex;
    QHash<QString, quint64> keyByPath;
    QHash<quint64, QString> pathByKey;
};

KeyRegistry &registry()
{
    static KeyRegistry keys;
    return keys;
}

} // namespace

quint64 SerialPortNames::keyForPath(const QString &path)
{
    KeyRegistry &keys = registry();
    QMutexLocker lock(&keys.mutex);
    const auto found = keys.keyByPath.constFind(path);
    if (found != keys.keyByPath.constEnd())
        return found.value();
    const quint64 key = static_cast<quint64>(keys.keyByPath.size()) + 1;
    keys.keyByPath.insert(path, key);
    keys.pathByKey.insert(key, path);
    return key;
}

QString SerialPortNames::pathForKey(quint64 key)
{
    KeyRegistry &keys = registry();
    QMutexLocker lock(&keys.mutex);
    return keys.pathByKey.value(key);
}

QList<SerialPortEntry> SerialPortNames::listPorts(const QString &settingsFile)
{
    QStringList paths;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        if (port.hasVendorIdentifier())
            paths.append(port.systemLocation());

    const QSettings settings(settingsFile, QSettings::IniFormat);
    for (const QString &extra : settings.value("SerialPort/ExtraPorts").toStringList()) {
        const QString path = extra.trimmed();
        if (!path.isEmpty() && QFileInfo::exists(path))
            paths.append(path);
    }
    paths.removeDuplicates();

    QList<SerialPortEntry> ports;
    for (const QString &path : paths)
        ports.append({keyForPath(path), path});
    return ports;
}
