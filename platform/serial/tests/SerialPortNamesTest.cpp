// Port listing and keys: the extra paths of SerialPort.ini, stable and unique
// keys per path, and no port without a vendor id from the system's list.

#include "SerialPortNames.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSerialPortInfo>
#include <QSet>
#include <QTemporaryDir>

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
