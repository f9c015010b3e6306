#pragma once

// Serial ports on Linux. Ports are device paths, while the logger link
// addresses a serial logger by a number (its deviceMac is that number in
// decimal). Each path gets a number the first time it is seen and keeps it for
// the life of the process, so a logger that is unplugged and plugged in again
// on the same path comes back under the same key.
//
// Which ports a scan opens: the legacy ports (ttyS*) open without any device
// behind them, so only USB serial ports (those with a vendor id) are listed,
// plus the device paths that SerialPort.ini names in SerialPort/ExtraPorts
// (a comma-separated list, e.g. the pseudo-terminal of a simulated logger);
// an extra path is listed while it exists.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>

struct SerialPortEntry {
    quint64 key = 0;
    QString path;

    bool operator==(const SerialPortEntry &) const = default;
};

// The system's USB serial ports, listed anew only when one of the folders a
// port's coming or going changes has changed since the last listing: the tty
// class in sysfs (a port appears there first), /dev (its node) and udev's
// database (the vendor id, written after the node). Qt's listing reads every
// tty of the system, some 15 ms of processor time, and the scan runs twice a
// second for as long as the program runs; reading three folders' names costs
// a few microseconds.
class PresentPorts
{
public:
    using Lister = std::function<QStringList()>;

    explicit PresentPorts(QStringList watchedFolders = systemFolders(), Lister list = usbSerialPorts);

    // The ports as the last listing gave them, listed again first when a
    // watched folder changed (an entry came or went, or it was written).
    QStringList paths();

    static QStringList systemFolders();
    // The system's serial ports with a vendor id, in the system's order.
    static QStringList usbSerialPorts();

private:
    QByteArray state() const;

    const QStringList folders;
    const Lister list;
    QMutex mutex;
    bool listed = false;
    QByteArray listedState;
    QStringList listedPaths;
};

class SerialPortNames
{
public:
    // The ports a scan opens, in the system's order, then the extra paths in
    // the order of the setting; each path once.
    static QList<SerialPortEntry> listPorts(const QString &settingsFile);

    static quint64 keyForPath(const QString &path);
    // The path of a key handed out before; empty for any other number.
    static QString pathForKey(quint64 key);
};
