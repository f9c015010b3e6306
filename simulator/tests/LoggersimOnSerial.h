#pragma once

// For the end-to-end tests over the serial transport: loggersim started on a
// pseudo-terminal, the terminal named in SerialPort.ini of a temporary
// program folder, and the facade opened from that folder.

#include "FacadeWatch.h"
#include "Telvane.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class LoggersimOnSerial : public ::testing::Test {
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
        simulator.kill();
        simulator.waitForFinished(5000);
        QDir::setCurrent(previousFolder);
    }

    // Starts loggersim with the arguments, names its pseudo-terminal in
    // SerialPort.ini of the folder, makes the folder the current one and
    // opens the facade on the serial transport, watched by `seen`. False,
    // with the failure added, when loggersim did not start.
    bool openLoggersim(const QStringList& arguments) { return startLoggersim(arguments) && openFacade(devicePath); }

    // Starts loggersim with the arguments; devicePath is its pseudo-terminal.
    bool startLoggersim(const QStringList& arguments)
    {
        simulator.setProgram(QStringLiteral(LOGGERSIM_PATH));
        simulator.setArguments(arguments);
        simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        simulator.start();
        if (!simulator.waitForStarted(5000) || !waitUntil([&] { return simulator.canReadLine(); }, 5000)) {
            ADD_FAILURE() << "loggersim did not start";
            return false;
        }
        devicePath = QString::fromUtf8(simulator.readLine()).trimmed();
        if (!devicePath.startsWith("/dev/")) {
            ADD_FAILURE() << "loggersim named no terminal: " << devicePath.toStdString();
            return false;
        }
        return true;
    }

    // Names the port in SerialPort.ini of the folder, makes the folder the
    // current one and opens the facade on the serial transport.
    bool openFacade(const QString& port)
    {
        QFile ini(folder.filePath("SerialPort.ini"));
        if (!ini.open(QIODevice::WriteOnly)) {
            ADD_FAILURE() << "cannot write " << ini.fileName().toStdString();
            return false;
        }
        ini.write(QString("[SerialPort]\nBaudRate=115200\nDataBits=8\nExtraPorts=%1\n").arg(port).toUtf8());
        ini.close();
        QDir::setCurrent(folder.path());

        facade = Telvane::getDataLoggerCommunication();
        seen.watch(facade);
        facade->loadSensorDataBase(QStringLiteral(SENSORS_DB_PATH));
        facade->setCommType(CONNECTTYPE_SERIAL);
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

    QTemporaryDir folder;
    QString previousFolder;
    QProcess simulator;
    QString devicePath;
    Telvane* facade = nullptr;
    FacadeWatch seen;
    std::string deviceMac;
};
