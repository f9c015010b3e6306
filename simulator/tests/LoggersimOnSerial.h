#pragma once

// For the end-to-end tests over the serial transport: loggersim started on a
// pseudo-terminal, the terminal named in SerialPort.ini of a temporary
// program folder, and the facade opened from that folder; a second logger
// in a process of its own where a test needs two.

#include "FacadeWatch.h"
#include "Telvane.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class LoggersimOnSerial : public ::testing::Test {
public:
    // The first logger or the second.
    enum class logger { first, second };

protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
    }

    void TearDown() override
    {
        if (facade) {
            seen.unwatch(facade);
            Telvane::releaseDataLoggerCommunication();
        }
        for (QProcess* process : {&simulator, &secondSimulator}) {
            process->kill();
            process->waitForFinished(5000);
        }
        QDir::setCurrent(previousFolder);
    }

    // Starts loggersim with the arguments, names its pseudo-terminal in
    // SerialPort.ini of the folder, makes the folder the current one and
    // opens the facade on the serial transport, watched by `seen`. False,
    // with the failure added, when loggersim did not start.
    bool openLoggersim(const QStringList& arguments) { return startLoggersim(arguments) && openFacade(devicePath); }

    // Starts loggersim with the arguments; devicePath is its pseudo-terminal.
    bool startLoggersim(const QStringList& arguments) { return launch(simulator, arguments, devicePath); }

    // A second logger in a process of its own; secondDevicePath is its
    // pseudo-terminal. The facade finds it once its terminal is named too
    // (nameSerialPorts).
    bool startSecondLoggersim(const QStringList& arguments)
    {
        return launch(secondSimulator, arguments, secondDevicePath);
    }

    // loggersim on a fixed path of the folder (a link to its terminal), as a
    // logger on a port that stays the same: pulled out (its process killed,
    // the terminal and the link gone) and plugged in again (a new loggersim
    // with the same arguments, the link to its terminal). pluggedPath is the
    // link of the first logger, secondPluggedPath the second's; the facade
    // knows the logger by it.
    bool startPluggableLoggersim(const QStringList& arguments, logger which = logger::first)
    {
        const plug slot = plugOf(which);
        *slot.arguments = arguments;
        *slot.path = folder.filePath(which == logger::first ? QStringLiteral("logger") : QStringLiteral("logger2"));
        return plugLoggersimIn(which);
    }
    void pullLoggersimOut(logger which = logger::first)
    {
        const plug slot = plugOf(which);
        slot.process->kill();
        slot.process->waitForFinished(5000);
        QFile::remove(*slot.path);
    }
    bool plugLoggersimIn(logger which = logger::first)
    {
        const plug slot = plugOf(which);
        if (!launch(*slot.process, *slot.arguments, *slot.device))
            return false;
        QFile::remove(*slot.path);
        if (!QFile::link(*slot.device, *slot.path)) {
            ADD_FAILURE() << "cannot link " << slot.path->toStdString();
            return false;
        }
        return true;
    }

    // Names the port in SerialPort.ini of the folder, makes the folder the
    // current one and opens the facade on the serial transport.
    bool openFacade(const QString& port)
    {
        if (!nameSerialPorts({port}))
            return false;
        QDir::setCurrent(folder.path());

        facade = Telvane::getDataLoggerCommunication();
        seen.watch(facade);
        facade->loadSensorDataBase(QStringLiteral(SENSORS_DB_PATH));
        facade->setCommType(CONNECTTYPE_SERIAL);
        return true;
    }

    // The ports SerialPort.ini of the folder names; the facade's serial scan
    // reads it again every half second.
    bool nameSerialPorts(const QStringList& ports)
    {
        QFile ini(folder.filePath("SerialPort.ini"));
        if (!ini.open(QIODevice::WriteOnly)) {
            ADD_FAILURE() << "cannot write " << ini.fileName().toStdString();
            return false;
        }
        ini.write(QString("[SerialPort]\nBaudRate=115200\nDataBits=8\nExtraPorts=%1\n").arg(ports.join(',')).toUtf8());
        return true;
    }

    // Once the facade is open: waits until the serial scan reports the
    // logger and its model is known, asks for its sensors and waits until
    // the facade holds at least `variables` variable names. The logger's id
    // is then in deviceMac. False, with the failure added, on a time-out.
    bool awaitLoggerWithVariables(int64_t model, size_t variables)
    {
        if (!waitUntil([&] { return !seen.status.empty(); }, 5000)) {
            ADD_FAILURE() << "the serial scan found nothing";
            return false;
        }
        deviceMac = seen.status.front().deviceMac;
        if (!waitUntil(
                [&] {
                    const DataLoggerInfo* last = seen.lastStatus(deviceMac);
                    return last && last->deviceType == model;
                },
                8000)) {
            ADD_FAILURE() << "the logger did not report model " << model;
            return false;
        }
        facade->getSensorInfo(deviceMac);
        if (!waitUntil([&] { return facade->getCurrentAllvarNameInfo().size() >= variables; }, 5000)) {
            ADD_FAILURE() << "fewer than " << variables << " variables arrived";
            return false;
        }
        return true;
    }

    // The command frames a loggersim started with --command-log `file` has
    // received so far, one a line of upper-case hex bytes; the frames whose
    // command byte is one of `commands` (hex, "A6"), or all without any.
    static QList<QByteArray> loggedCommands(const QString& file, const QList<QByteArray>& commands = {})
    {
        QFile log(file);
        if (!log.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no command log " << file.toStdString();
            return {};
        }
        QList<QByteArray> logged;
        for (const QByteArray& line : log.readAll().split('\n'))
            if (!line.isEmpty() && (commands.isEmpty() || commands.contains(line.left(2))))
                logged << line;
        return logged;
    }

    // Starts loggersim in `process`; `path` is its pseudo-terminal.
    static bool launch(QProcess& process, const QStringList& arguments, QString& path)
    {
        process.setProgram(QStringLiteral(LOGGERSIM_PATH));
        process.setArguments(arguments);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        if (!process.waitForStarted(5000) || !waitUntil([&] { return process.canReadLine(); }, 5000)) {
            ADD_FAILURE() << "loggersim did not start";
            return false;
        }
        path = QString::fromUtf8(process.readLine()).trimmed();
        if (!path.startsWith("/dev/")) {
            ADD_FAILURE() << "loggersim named no terminal: " << path.toStdString();
            return false;
        }
        return true;
    }

    // A pluggable logger's process, terminal, arguments and link.
    struct plug {
        QProcess* process;
        QString* device;
        QStringList* arguments;
        QString* path;
    };
    plug plugOf(logger which)
    {
        if (which == logger::first)
            return {&simulator, &devicePath, &pluggedArguments, &pluggedPath};
        return {&secondSimulator, &secondDevicePath, &secondPluggedArguments, &secondPluggedPath};
    }

    QTemporaryDir folder;
    QString previousFolder;
    QProcess simulator;
    QString devicePath;
    QStringList pluggedArguments;
    QString pluggedPath;
    QProcess secondSimulator;
    QString secondDevicePath;
    QStringList secondPluggedArguments;
    QString secondPluggedPath;
    Telvane* facade = nullptr;
    FacadeWatch seen;
    std::string deviceMac;
};
