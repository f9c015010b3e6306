#pragma once

// The program's main window on a virtual X screen, with the real logger link
// and loggersim on a pseudo-terminal named in SerialPort.ini of a temporary
// program folder (two loggers where a test asks for two), the program
// folder's sensors and colour theme, and the user's folders in a temporary
// home: once set up, the logger's variables have arrived and the digital
// display lists them.

#include "collection/currencywidget.h"
#include "collection/datawidget.h"
#include "devices/sensorpanellist.h"
#include "shell/base/themecolors.h"
#include "shell/loggerlink.h"
#include "shell/mainwindow.h"
#include "shell/telvaneloggerlink.h"

#include "LoggersimOnSerial.h"
#include "testing/WaitUntil.h"

#include <QFile>
#include <QTemporaryDir>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>
#include <set>
#include <string>
#include <vector>

class MainWindowOnLoggersim : public LoggersimOnSerial
{
protected:
    void SetUp() override
    {
        LoggersimOnSerial::SetUp();
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        // The stored documents lie below the data location: the run's own too.
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        ASSERT_TRUE(startLoggers());
        ASSERT_TRUE(QFile::link(QStringLiteral(SENSORS_DB_PATH), folder.filePath("sensors.db")));
        // The colour theme the program folder ships with.
        ASSERT_TRUE(QFile::copy(QStringLiteral(THEME_FILE_PATH), folder.filePath("color_0.xml")));
        QDir::setCurrent(folder.path());
        loadColorTheme(0); // as the program's start does, from its folder
        qputenv("QUORV12_SIMULATED_LOGGER", "1");
        setLoggerLink(&link);
        window = std::make_unique<MainWindow>();
        window->resize(1280, 800);
        window->show();
        window->selectStartPage();
        page = window->findChild<currencyWidget *>();
        ASSERT_NE(page, nullptr);
        facade = Telvane::getDataLoggerCommunication();
        ASSERT_TRUE(waitUntil([&] { return facade->getCurrentAllvarNameInfo().size() >= sensors().size(); }, 15000))
            << "the logger's variables did not arrive";
        ASSERT_TRUE(waitUntil([&] { return page->dataView()->panels()->panel(variableOf(30)) != nullptr; }, 5000))
            << "no sorted sensor map reached the digital display";
    }
    void TearDown() override
    {
        window.reset();
        qunsetenv("QUORV12_SIMULATED_LOGGER");
        facade = nullptr; // the window's facade is released below
        LoggersimOnSerial::TearDown();
        Telvane::releaseDataLoggerCommunication();
    }

    // Starts the loggers (loggers()) and names their ports in SerialPort.ini.
    virtual bool startLoggers()
    {
        const QList<QStringList> simulated = loggers();
        if (!startLoggersim(simulated.first()))
            return false;
        QStringList ports{devicePath};
        if (simulated.size() > 1) {
            if (!startSecondLoggersim(simulated.at(1)))
                return false;
            ports << secondDevicePath;
        }
        QFile ini(folder.filePath("SerialPort.ini"));
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write(QString("[SerialPort]\nBaudRate=115200\nDataBits=8\nExtraPorts=%1\n").arg(ports.join(',')).toUtf8());
        return true;
    }
    // The loggers loggersim simulates for the window, each its arguments
    // (two at most), and the sensors they report in all.
    virtual QList<QStringList> loggers() const
    {
        return {{"--model", "41", "--sensors", "30,7", "--waveform", "sine,ramp", "--seed", "5"}};
    }
    virtual std::vector<uint32_t> sensors() const { return {30, 7}; }

    // The variable of that sensor on a connected logger: the facade still
    // lists the sensors of the loggers an earlier test of the run connected.
    QString variableOf(uint32_t sensorId) const
    {
        std::set<std::string> connected;
        for (const DataLoggerInfo &device : facade->getCurrentConnectDevice())
            connected.insert(device.deviceMac);
        for (const auto &[key, sensor] : facade->getCurrentAllSensorInfo())
            if (sensor.sensorID == sensorId && connected.count(sensor.deviceMac))
                return QString::fromStdString(sensor.varName);
        return {};
    }

    // What the script gives on the page of the view, once it has run.
    static QVariant scriptValue(QWebEngineView *view, const QString &script)
    {
        QVariant result;
        bool done = false;
        view->page()->runJavaScript(script, [&](const QVariant &v) {
            result = v;
            done = true;
        });
        waitUntil([&] { return done; }, 5000);
        return result;
    }

    QTemporaryDir home;
    TelvaneLoggerLink link;
    std::unique_ptr<MainWindow> window;
    currencyWidget *page = nullptr;
};
