#pragma once

// Experiment windows as a pupil uses them, on a virtual X screen: loggersim
// on a pseudo-terminal with the real logger link (LoggersimOnSerial), a home
// of the test's own, the experiment catalogue and the start-up's scaling,
// theme and font. Windows still open after a test are closed. The windows'
// screenshots are checked and kept in $EXPERIMENT_SCREENSHOTS.
//
// Header only: it needs the simulator's test headers and the LOGGERSIM_PATH
// and SENSORS_DB_PATH of the test program that includes it.

#include "shell/base/experimentcatalogue.h"
#include "shell/base/storagefolders.h"

#include "LoggersimOnSerial.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"
#include "testing/screenshotchecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <memory>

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
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                widget->close();
        waitUntil([] { return false; }, 300);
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
        waitUntil([] { return false; }, 500);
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

    IsolatedFolders home;
    std::unique_ptr<KitEnvironment> kit;
};
