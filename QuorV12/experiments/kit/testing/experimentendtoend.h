#pragma once

// Experiment windows as a pupil uses them, on a virtual X screen: loggersim
// on a pseudo-terminal with the real logger link (LoggersimOnSerial), a home
// of the test's own, the experiment catalogue and the start-up's scaling,
// theme and font. Windows still open after a test are closed. The windows'
// screenshots are checked and kept in $EXPERIMENT_SCREENSHOTS.
//
// Header only: it needs the simulator's test headers and the LOGGERSIM_PATH
// and SENSORS_DB_PATH of the test program that includes it.

#include "dialogs/unsavedrun.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/storagefolders.h"

#include "LoggersimOnSerial.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"
#include "testing/screenshotchecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

class ExperimentEndToEnd : public LoggersimOnSerial
{
protected:
    void SetUp() override
    {
        LoggersimOnSerial::SetUp();
        kit = std::make_unique<KitEnvironment>();
        buildExperimentCatalogue();
    }
    void TearDown() override
    {
        QList<QPointer<QWidget>> closed;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            // A run the test left unsaved is let go, as a pupil closing the
            // window without a screenshot lets it go.
            const QList<UnsavedRun *> records = widget->findChildren<UnsavedRun *>();
            std::optional<DialogDriver> discard;
            if (std::any_of(records.cbegin(), records.cend(), [](const UnsavedRun *run) { return run->isUnsaved(); })) {
                discard.emplace();
                discard->press(QStringLiteral("MyMessageBox"), QStringLiteral("不保存"));
            }
            widget->close();
            closed << widget;
        }
        // The windows gone (a close may wait for its run's end), and deleted
        // where they delete themselves on closing, before the logger goes.
        const auto shown = [](const QPointer<QWidget> &widget) { return widget && widget->isVisible(); };
        waitUntil([&] { return std::none_of(closed.cbegin(), closed.cend(), shown); }, 5000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LoggersimOnSerial::TearDown();
        kit.reset();
    }

    // What the program's collection page keeps running between experiments.
    void startPreview()
    {
        facade->setFrequency(std::string(), 200.0);
        facade->startContinuouslyCollect({});
    }

    // The picture, kept as <name>.png in $EXPERIMENT_SCREENSHOTS when set.
    static void keep(const QImage &picture, const QString &name)
    {
        const QString kept = qEnvironmentVariable("EXPERIMENT_SCREENSHOTS");
        if (kept.isEmpty())
            return;
        QDir().mkpath(kept);
        picture.save(kept + QLatin1Char('/') + name + QStringLiteral(".png"));
        grabScreen(kept + QLatin1Char('/') + name + QStringLiteral("_screen.png"));
    }

    // The window's own screenshot, taken with its button: saved at the
    // window's size, not blank, and kept under the name.
    void checkScreenshot(QWidget *window, QAbstractButton *button, const QString &name)
    {
        // Shown, with the replots and layouts it has asked for done.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << name.toStdString();
        DialogDriver::deliverPosted();
        const auto pictures = [] { return QDir(storedPicturesFolder()).entryList({"*.png"}, QDir::Files); };
        const QStringList before = pictures();
        button->click();
        ASSERT_TRUE(waitUntil([&] { return pictures().size() > before.size(); }, 5000)) << name.toStdString();
        QStringList after = pictures();
        for (const QString &old : before)
            after.removeAll(old);
        const QImage shot(QDir(storedPicturesFolder()).filePath(after.first()));
        EXPECT_EQ(shot.size(), window->size() * window->devicePixelRatio());
        EXPECT_GT(distinctColours(shot, shot.rect()), 50) << name.toStdString() << " looks blank";
        keep(shot, name);
    }

    // Beside the logger already open (on its pluggable port when it has
    // one), the drop counter (loggersim --model 10) with the options, its
    // commands logged in counterLog, on a pluggable port of its own when
    // `pluggable`; true once it reported model 10 (its id then in counterMac)
    // and the facade knows `variables` variables in all.
    bool openDropCounter(const QStringList &options, size_t variables, bool pluggable = false)
    {
        counterLog = folder.filePath(QStringLiteral("counter.log"));
        const QStringList arguments = QStringList{"--model", "10", "--command-log", counterLog} + options;
        if (!(pluggable ? startPluggableLoggersim(arguments, logger::second) : startSecondLoggersim(arguments))
            || !nameSerialPorts({pluggedPath.isEmpty() ? devicePath : pluggedPath,
                                 pluggable ? secondPluggedPath : secondDevicePath}))
            return false;
        const std::string first = deviceMac;
        const auto counter = [&]() -> const DataLoggerInfo * {
            for (const DataLoggerInfo &info : seen.status)
                if (info.deviceMac != first && info.deviceType == 10)
                    return &info;
            return nullptr;
        };
        if (!waitUntil([&] { return counter() != nullptr; }, 10000)) {
            ADD_FAILURE() << "the drop counter did not report model 10";
            return false;
        }
        counterMac = counter()->deviceMac;
        facade->getSensorInfo(counterMac);
        if (!waitUntil([&] { return facade->getCurrentAllvarNameInfo().size() >= variables; }, 5000)) {
            ADD_FAILURE() << "the drop counter's variable did not arrive";
            return false;
        }
        return true;
    }
    // The command frames the counter received, one a line in hex.
    QByteArray counterCommands() const
    {
        QFile log(counterLog);
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }
    // The counter's channel was powered before the last start of
    // collection: it lets no drop fall unpowered.
    void expectPoweredBeforeTheLastStart() const
    {
        const QList<QByteArray> commands = counterCommands().split('\n');
        const qsizetype power = commands.indexOf(QByteArray("CB 04 01 01"));
        ASSERT_GE(power, 0) << "no power command";
        qsizetype lastStart = -1;
        for (qsizetype i = 0; i < commands.size(); ++i)
            if (commands[i].startsWith("A2"))
                lastStart = i;
        EXPECT_LT(power, lastStart);
    }

    IsolatedFolders home;
    std::unique_ptr<KitEnvironment> kit;
    QString counterLog;
    std::string counterMac;
};

// pH of 20 ml of 0.01 mol/L hydrochloric acid after `ml` of 0.1 mol/L
// sodium hydroxide (equivalence at 2.00 ml), from the excess of H+ over OH-.
inline double strongAcidPh(double ml)
{
    const double excess = (0.01 * 20 - 0.1 * ml) / (20 + ml); // mol/L
    const double h = (excess + std::sqrt(excess * excess + 4e-14)) / 2;
    return -std::log10(h);
}
