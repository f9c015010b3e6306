/*
 * Lists the serial ports to scan and gives each path a number that stays the same for the life of
 * the process. listPorts() takes the USB ports from a PresentPorts object kept between calls, adds
 * the existing extra paths from the settings file, and looks up each key in a registry shared by
 * all callers. The registry and the cached listing each have their own mutex.
 */
#include "SerialPortNames.h"

#include <QDateTime>
#include <QDir>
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

PresentPorts::PresentPorts(QStringList watchedFolders, Lister lister)
    : folders(std::move(watchedFolders)), list(std::move(lister))
{
}

QStringList PresentPorts::systemFolders()
{
    return {QStringLiteral("/sys/class/tty"), QStringLiteral("/dev"), QStringLiteral("/run/udev/data")};
}

QStringList PresentPorts::usbSerialPorts()
{
    QStringList paths;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        if (port.hasVendorIdentifier())
            paths.append(port.systemLocation());
    return paths;
}

// Each folder's names and time of change; a folder missing is a state too
// (udev's database comes with udev).
QByteArray PresentPorts::state() const
{
    QByteArray state;
    for (const QString &folder : folders) {
        const QFileInfo info(folder);
        // Zero bytes cannot occur in file names, so they separate the parts without ambiguity; "-"
        // stands for a missing folder, which therefore differs from an empty one.
        state += folder.toUtf8() + '\0';
        if (!info.isDir()) {
            state += "-\n";
            continue;
        }
        state += QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\0';
        const QDir dir(folder);
        state += dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)
                     .join(QLatin1Char('\0'))
                     .toUtf8();
        state += '\n';
    }
    return state;
}

QStringList PresentPorts::paths()
{
    QMutexLocker guard(&mutex);
    // The state is taken before the listing. A port that appears while list() runs then makes the
    // next call's state differ and causes a new listing; taken afterwards, it could be missed.
    const QByteArray now = state();
    if (!listed || now != listedState) {
        listedPaths = list();
        listedState = now;
        listed = true;
    }
    return listedPaths;
}

quint64 SerialPortNames::keyForPath(const QString &path)
{
    KeyRegistry &keys = registry();
    QMutexLocker lock(&keys.mutex);
    const auto found = keys.keyByPath.constFind(path);
    if (found != keys.keyByPath.constEnd())
        return found.value();
    // Entries are never removed, so the size plus one is always unused: the first path gets 1, the
    // second 2. Removing entries would break this.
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
    static PresentPorts system;
    QStringList paths = system.paths();

    const QSettings settings(settingsFile, QSettings::IniFormat);
    // The setting is read again on each call, so a changed list takes effect without a restart.
    for (const QString &extra : settings.value("SerialPort/ExtraPorts").toStringList()) {
        const QString path = extra.trimmed();
        if (!path.isEmpty() && QFileInfo::exists(path))
            paths.append(path);
    }
    // Keeps the first occurrence, so an extra path that is also a USB port stays at its place in
    // the system's order.
    paths.removeDuplicates();

    QList<SerialPortEntry> ports;
    for (const QString &path : paths)
        ports.append({keyForPath(path), path});
    return ports;
}
