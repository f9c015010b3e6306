// Port listing and keys: the extra paths of SerialPort.ini, stable and unique
// keys per path, no port without a vendor id from the system's list, and that
// list read again only when a port may have come or gone.

#include "SerialPortNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSerialPortInfo>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace {

QString touch(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
}

QList<SerialPortEntry> extras(const QList<SerialPortEntry> &ports, const QTemporaryDir &dir)
{
    QList<SerialPortEntry> out;
    for (const SerialPortEntry &p : ports)
        if (p.path.startsWith(dir.path()))
            out.append(p);
    return out;
}

} // namespace

TEST(SerialPortNames, ExtraPathsAreListedWhileTheyExist)
{
    QTemporaryDir dir;
    const QString a = touch(dir, "loggerA");
    const QString b = touch(dir, "loggerB");
    const QString ini = dir.filePath("SerialPort.ini");
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString("[SerialPort]\nBaudRate=9600\nExtraPorts=%1, %2, %3, %1\n")
                   .arg(b, dir.filePath("missing"), a)
                   .toUtf8());
    file.close();

    const QList<SerialPortEntry> listed = extras(SerialPortNames::listPorts(ini), dir);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].path, b);
    EXPECT_EQ(listed[1].path, a);
    EXPECT_NE(listed[0].key, listed[1].key);

    QFile::remove(b);
    const QList<SerialPortEntry> after = extras(SerialPortNames::listPorts(ini), dir);
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0], listed[1]);

    // Back on the same path, under the same key.
    touch(dir, "loggerB");
    EXPECT_EQ(extras(SerialPortNames::listPorts(ini), dir), listed);
}

TEST(SerialPortNames, KeysAreStableUniqueAndLeadBackToThePath)
{
    const quint64 first = SerialPortNames::keyForPath("/dev/ttyUSB0");
    const quint64 second = SerialPortNames::keyForPath("/dev/ttyACM0");
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(SerialPortNames::keyForPath("/dev/ttyUSB0"), first);
    EXPECT_EQ(SerialPortNames::pathForKey(first), "/dev/ttyUSB0");
    EXPECT_EQ(SerialPortNames::pathForKey(second), "/dev/ttyACM0");
    EXPECT_TRUE(SerialPortNames::pathForKey(999999).isEmpty());
}

TEST(SerialPortNames, NoSettingsFileListsOnlyUsbSerialPorts)
{
    QTemporaryDir dir;
    QSet<QString> withoutVendor;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        if (!port.hasVendorIdentifier())
            withoutVendor.insert(port.systemLocation());
    for (const SerialPortEntry &port : SerialPortNames::listPorts(dir.filePath("SerialPort.ini")))
        EXPECT_FALSE(withoutVendor.contains(port.path)) << port.path.toStdString();
}

// The system's list is read again only when a port may have come or gone: a
// scan of an unchanged system reuses the last listing, and an entry added to
// or taken from any watched folder, or a folder that appears (udev's database
// once udev runs), lists the ports anew.
TEST(PresentPorts, AreListedAgainOnlyWhenAWatchedFolderChanged)
{
    QTemporaryDir root;
    const QString tty = root.filePath("tty");
    const QString dev = root.filePath("dev");
    const QString udev = root.filePath("udev");
    ASSERT_TRUE(QDir().mkpath(tty));
    ASSERT_TRUE(QDir().mkpath(dev));
    int listings = 0;
    QStringList system{"/dev/ttyUSB0"};
    PresentPorts ports({tty, dev, udev}, [&] {
        ++listings;
        return system;
    });

    EXPECT_EQ(ports.paths(), system);
    EXPECT_EQ(ports.paths(), system);
    EXPECT_EQ(ports.paths(), system);
    EXPECT_EQ(listings, 1) << "an unchanged system listed again";

    struct Change {
        const char *what;
        std::function<void()> make;
        QStringList then;
    };
    const std::vector<Change> changes = {
        {"a tty appears in the class", [&] { QDir().mkdir(tty + "/ttyUSB1"); },
         {"/dev/ttyUSB0", "/dev/ttyUSB1"}},
        {"its node appears", [&] { QFile(dev + "/ttyUSB1").open(QIODevice::WriteOnly); }, {"/dev/ttyUSB0", "/dev/ttyUSB1"}},
        {"udev's database comes", [&] { QDir().mkdir(udev); }, {"/dev/ttyUSB1"}},
        {"udev writes a device's record", [&] { QFile(udev + "/c188:1").open(QIODevice::WriteOnly); }, {"/dev/ttyUSB1"}},
        {"a node goes", [&] { QFile::remove(dev + "/ttyUSB1"); }, {}},
    };
    for (const Change &change : changes) {
        const int before = listings;
        change.make();
        system = change.then;
        EXPECT_EQ(ports.paths(), change.then) << change.what;
        EXPECT_EQ(listings, before + 1) << change.what;
        EXPECT_EQ(ports.paths(), change.then) << change.what;
        EXPECT_EQ(listings, before + 1) << change.what << ": listed again with nothing changed";
    }
}
