// The serial transport against a real pseudo-terminal pair: the port is found
// through the extra paths of SerialPort.ini, opened with its settings, frames
// from the logger side come out as dataForwarding, commands reach the logger
// side, closing the logger side is reported and the port is opened again when
// it comes back on the same path; stopping the scan closes the port.

#include "QSerialPortManagement.h"
#include "QueuedSpy.h"
#include "SerialPortNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <mutex>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The logger's side of a pseudo-terminal, reached through a fixed symlink.
class PtyLogger
{
public:
    explicit PtyLogger(const QString &link)
        : link(link)
    {
        plugIn();
    }
    ~PtyLogger() { unplug(); }

    void plugIn()
    {
        int slave = -1;
        char name[128];
        ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
        ::close(slave);
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(name), link));
    }
    void unplug()
    {
        if (master >= 0)
            ::close(master);
        master = -1;
        QFile::remove(link);
    }
    void send(const std::vector<uchar> &bytes) { ASSERT_EQ(::write(master, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
    std::vector<uchar> receive(size_t count, int timeoutMs = 3000)
    {
        std::vector<uchar> got;
        QElapsedTimer timer;
        timer.start();
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        while (got.size() < count && timer.elapsed() < timeoutMs) {
            uchar buffer[256];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0)
                got.insert(got.end(), buffer, buffer + n);
            else
                QTest::qWait(5);
        }
        return got;
    }
    termios settings() const
    {
        termios t{};
        tcgetattr(master, &t);
        return t;
    }

    QString link;
    int master = -1;
};

void writeIni(const QString &dir, const QString &body)
{
    QFile file(dir + "/SerialPort.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(body.toUtf8());
}

// The last status of the device, waiting for one with the given state.
bool awaitState(QueuedSpy &spy, const std::string &mac, int state, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    for (int seen = 0; timer.elapsed() < timeoutMs;) {
        for (; seen < spy.size(); ++seen) {
            const auto info = spy.at(seen).at(0).value<dInfo>();
            if (info.deviceMac == mac && info.connectState == state)
                return true;
        }
        spy.wait(100);
    }
    return false;
}

std::vector<std::vector<uchar>> framesOf(const QueuedSpy &spy, const std::string &mac)
{
    std::vector<std::vector<uchar>> frames;
    for (const QList<QVariant> &args : spy) {
        const auto flow = args.at(0).value<R_DATA_FLOW>();
        if (flow.dataLoggerInfo.deviceMac == mac)
            frames.push_back(flow.dataFlow);
    }
    return frames;
}

class SerialTransport : public testing::Test
{
protected:
    void SetUp() override
    {
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        link = dir.filePath("logger");
        mac = std::to_string(SerialPortNames::keyForPath(link));
    }
    void TearDown() override
    {
        QSerialPortManagement::releaseInstance();
        QDir::setCurrent(previous);
    }

    QTemporaryDir dir;
    QString previous;
    QString link;
    std::string mac;
};

} // namespace

TEST_F(SerialTransport, SettingsFramesCommandsUnplugAndReturn)
{
    writeIni(dir.path(), QString("[SerialPort]\nBaudRate=19200\nDataBits=7\nParity=1\nStopBits=2\nFlowControl=0\n"
                                 "DTR=1\nRTS=1\nExtraPorts=%1\n")
                             .arg(link));
    PtyLogger logger(link);
    QSerialPortManagement *manager = QSerialPortManagement::getInstance();
    QueuedSpy status(manager, &SerialTransportManager::updatedeviceStatus);
    QueuedSpy frames(manager, &SerialTransportManager::dataForwarding);
    manager->startScanning();

    ASSERT_TRUE(awaitState(status, mac, 2));
    const auto opened = status.at(0).at(0).value<dInfo>();
    EXPECT_EQ(opened.connectType, CONNECTTYPE_SERIAL);
    // A pseudo-terminal keeps 8 data bits without parity whatever it is
    // told; rate and stop bits show what the port applied.
    const termios t = logger.settings();
    EXPECT_EQ(cfgetospeed(&t), speed_t(B19200));
    EXPECT_TRUE(t.c_cflag & CSTOPB);

    // A fresh port frames with the main family's sum rule.
    logger.send({0x00, 0xFD, 0x03, 0x00, 0x00, 0x11, 0xB2, 0x03});
    logger.send({0x01, 0xB6});
    QTRY_COMPARE_WITH_TIMEOUT(framesOf(frames, mac).size(), size_t(2), 3000);
    EXPECT_EQ(framesOf(frames, mac),
              (std::vector<std::vector<uchar>>{{0xFD, 0x03, 0x00, 0x00}, {0xB2, 0x03, 0x01, 0xB6}}));

    // Commands from the callback threads reach the logger unchanged.
    std::thread([&] { manager->sendData(mac, {0xA8, 0x03, 0x03, 0xAE}); }).join();
    EXPECT_EQ(logger.receive(4), (std::vector<uchar>{0xA8, 0x03, 0x03, 0xAE}));
    manager->sendData("no such port", {0x01});

    // The cart: a new type is reported once by the manager and once by the
    // port, and frames are 64 bytes from then on.
    status.clear();
    DataLoggerInfo typed;
    typed.deviceMac = mac;
    typed.deviceType = 14;
    manager->updateDeviceType(typed);
    QTRY_COMPARE_WITH_TIMEOUT(status.size(), 2, 3000);
    for (const QList<QVariant> &args : status)
        EXPECT_EQ(args.at(0).value<dInfo>().deviceType, 14);
    manager->updateDeviceType(typed); // the same type again: nothing
    std::vector<uchar> cart(64, 0x21);
    cart[0] = 0xB8;
    frames.clear();
    logger.send(cart);
    QTRY_COMPARE_WITH_TIMEOUT(framesOf(frames, mac).size(), size_t(1), 3000);
    EXPECT_EQ(framesOf(frames, mac)[0], cart);
    EXPECT_EQ(status.size(), 2);

    // An attachment report of the cart is kept in the port's record: the
    // status and the frames after it carry it, as on the other links.
    attachmentParameter trailer;
    trailer.deviceMac = mac;
    trailer.attachmentName = "MotorTrailer";
    std::thread([&] { manager->updateAttachmentParameter(trailer); }).join();
    QTRY_COMPARE_WITH_TIMEOUT(status.size(), 3, 3000);
    EXPECT_EQ(status.at(2).at(0).value<dInfo>().attachmentParameterList, std::vector{trailer});
    frames.clear();
    logger.send(cart);
    QTRY_COMPARE_WITH_TIMEOUT(framesOf(frames, mac).size(), size_t(1), 3000);
    EXPECT_EQ(frames.at(0).at(0).value<R_DATA_FLOW>().dataLoggerInfo.attachmentParameterList, std::vector{trailer});

    // Unplugged: reported as disconnected.
    status.clear();
    logger.unplug();
    ASSERT_TRUE(awaitState(status, mac, 0));

    // Back on the same path, without a baud rate in the settings: opened
    // again under the same device id, at 9600.
    writeIni(dir.path(), QString("[SerialPort]\nExtraPorts=%1\n").arg(link));
    status.clear();
    logger.plugIn();
    ASSERT_TRUE(awaitState(status, mac, 2));
    const termios back = logger.settings();
    EXPECT_EQ(cfgetospeed(&back), speed_t(B9600));
    frames.clear();
    logger.send({0xB2, 0x03, 0x01, 0xB6});
    QTRY_COMPARE_WITH_TIMEOUT(framesOf(frames, mac).size(), size_t(1), 3000);

    // Leaving the serial link (another connection kind) closes the logger:
    // reported as disconnected, no longer listed, and no command reaches it.
    status.clear();
    manager->stopScanning();
    ASSERT_TRUE(awaitState(status, mac, 0));
    EXPECT_TRUE(manager->getCurrentConnectDevice().isEmpty());
    manager->sendData(mac, {0xA8, 0x03, 0x03, 0xAE});
    EXPECT_TRUE(logger.receive(1, 300).empty());
}

TEST_F(SerialTransport, APortThatDoesNotOpenGivesNoSignalAndStopReturns)
{
    // A listed path that is no terminal fails to open at every scan.
    QFile plain(link);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A logger listed after it shows the scans that went past it: the one
    // that opens the logger, and after an unplug the one that drops it and
    // the one that opens it again.
    const QString second = dir.filePath("second");
    const std::string secondMac = std::to_string(SerialPortNames::keyForPath(second));
    PtyLogger logger(second);
    writeIni(dir.path(), QString("[SerialPort]\nExtraPorts=%1,%2\n").arg(link, second));
    QSerialPortManagement *manager = QSerialPortManagement::getInstance();
    QueuedSpy status(manager, &SerialTransportManager::updatedeviceStatus);
    std::vector<std::string> reported;
    const auto takeReported = [&] {
        for (const QList<QVariant> &args : status)
            reported.push_back(args.at(0).value<dInfo>().deviceMac);
        status.clear();
    };
    manager->stopScanning(); // not running: returns at once
    manager->startScanning();
    ASSERT_TRUE(awaitState(status, secondMac, 2));
    logger.unplug();
    ASSERT_TRUE(awaitState(status, secondMac, 0));
    takeReported();
    logger.plugIn();
    ASSERT_TRUE(awaitState(status, secondMac, 2));
    manager->stopScanning();
    takeReported();
    EXPECT_EQ(std::count(reported.begin(), reported.end(), mac), 0);
}

TEST_F(SerialTransport, AReceiverOfReadsGetsEveryFrameOnceInOrderWithTheCurrentRecord)
{
    writeIni(dir.path(), QString("[SerialPort]\nExtraPorts=%1\n").arg(link));
    PtyLogger logger(link);
    QSerialPortManagement *manager = QSerialPortManagement::getInstance();
    QueuedSpy status(manager, &SerialTransportManager::updatedeviceStatus);
    QueuedSpy single(manager, &SerialTransportManager::dataForwarding);
    struct Seen {
        qint64 deviceType;
        std::vector<uchar> frame;
    };
    std::mutex seenMutex;
    std::vector<Seen> seen;
    QObject receiver;
    QObject::connect(
        manager, &SerialTransportManager::framesForwarding, &receiver,
        [&](const DataLoggerInfo &sender, ReceivedFrames frames) {
            std::lock_guard lock(seenMutex);
            for (const std::vector<uint8_t> &frame : frames)
                seen.push_back({sender.deviceType, frame});
        },
        Qt::DirectConnection);
    auto seenNow = [&] {
        std::lock_guard lock(seenMutex);
        return seen;
    };
    manager->startScanning();
    ASSERT_TRUE(awaitState(status, mac, 2));

    // Three frames in one write, then one cut after its command byte.
    logger.send({0xFD, 0x03, 0x00, 0x00, 0xB2, 0x03, 0x01, 0xB6, 0x11, 0x02, 0x13, 0xB2});
    QTRY_COMPARE_WITH_TIMEOUT(seenNow().size(), size_t(3), 3000);
    logger.send({0x03, 0x02, 0xB7});
    QTRY_COMPARE_WITH_TIMEOUT(seenNow().size(), size_t(4), 3000);

    // The record the frames go with follows a change of the logger's type.
    DataLoggerInfo typed;
    typed.deviceMac = mac;
    typed.deviceType = 14;
    manager->updateDeviceType(typed);
    std::vector<uchar> cart(64, 0x21);
    cart[0] = 0xB8;
    logger.send(cart);
    QTRY_COMPARE_WITH_TIMEOUT(seenNow().size(), size_t(5), 3000);
    manager->stopScanning();

    const std::vector<Seen> got = seenNow();
    const std::vector<std::vector<uchar>> expected{
        {0xFD, 0x03, 0x00, 0x00}, {0xB2, 0x03, 0x01, 0xB6}, {0x11, 0x02, 0x13}, {0xB2, 0x03, 0x02, 0xB7}, cart};
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].frame, expected[i]) << "frame " << i;
        EXPECT_EQ(got[i].deviceType, i < 4 ? 0 : 14) << "frame " << i;
    }
    EXPECT_EQ(single.size(), 0); // each frame is reported once
}
