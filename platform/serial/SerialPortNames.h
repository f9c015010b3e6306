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

#include <QList>
#include <QString>

struct SerialPortEntry {
    quint64 key = 0;
    QString path;

    bool operator==(const SerialPortEntry &) const = default;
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
