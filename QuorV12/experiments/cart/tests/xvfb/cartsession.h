#pragma once

// What the end-to-end tests of the cart windows share: the simulated cart
// (loggersim --model 14) on a pseudo-terminal with its log of the commands it
// received, whether the facade knows the cart's trailer, and screenshots of
// a window that must not be blank (kept in $CART_SCREENSHOTS when set).

#include "experiments/cart/experimentwidget.h"
#include "experiments/cart/trailerwidget.h"

#include "dialogs/customslider.h"
#include "dialogs/ptforpx.h"
#include "shell/base/commandchain.h"
#include "testing/dialogdriver.h"
#include "testing/screenshotchecks.h"

#include "LoggersimOnSerial.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <map>
#include <string>

class CartSession : public LoggersimOnSerial
{
protected:
    // The cart with `arguments` after --model 14 and its command log; true
    // once it has reported its three variables and its trailer. The loggers'
    // default smoothing is on, as the program's main window sets it at its
    // start: the windows switch it off. `pluggable`: the cart on a fixed path
    // the test can pull it out of (cartPath()).
    bool openCart(QStringList arguments, bool pluggable = false)
    {
        commandLog = folder.filePath("commands.log");
        arguments = QStringList{"--model", "14", "--command-log", commandLog} + arguments;
        const bool opened = pluggable ? startPluggableLoggersim(arguments) && openFacade(pluggedPath)
                                      : openLoggersim(arguments);
        if (!opened || !awaitLoggerWithVariables(14, 3))
            return false;
        facade->setSensorDefaultDataSmooth(true);
        if (!waitUntil([&] { return hasAttachment(); }, 5000)) {
            ADD_FAILURE() << "no trailer reported";
            return false;
        }
        return true;
    }

    // The port the facade knows the cart by.
    QString cartPath() const { return pluggedPath.isEmpty() ? devicePath : pluggedPath; }

    bool hasAttachment() const
    {
        for (const DataLoggerInfo &logger : facade->getCurrentConnectDevice())
            if (!logger.attachmentParameterList.empty())
                return true;
        return false;
    }

    // The command frames the cart received, one line of hexadecimal bytes each.
    QStringList commands() const
    {
        QFile file(commandLog);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // The attachment settings (a trailer's speed, a fan's gear) the cart received.
    int settingsReceived() const { return int(commands().filter(QRegularExpression("^D8 ")).size()); }
    // A setting after the `before` ones reached the cart and its report of
    // it came back to the window (the cart answered a question asked after).
    void settingReportedBack(int before)
    {
        EXPECT_TRUE(waitUntil([&] { return settingsReceived() > before; }, 3000)) << "no setting sent";
        EXPECT_TRUE(seen.drain(facade, deviceMac)) << "the cart did not answer after the setting";
    }

    // The last commands set the 200 ms rate and start: the live display runs
    // (and no restart of it is still on its way).
    bool liveDisplayRuns() const
    {
        const QStringList sent = commands();
        return sent.size() >= 2 && sent[sent.size() - 2] == "A8 03 07" && sent.last() == "A2 02";
    }

    // The window has sent the carts all it had begun to send (its
    // preparation, or a run's stop, rate and live start) and shows single
    // readings again: a run that ended adds no more points.
    static bool commandsSent(const experimentWidget *window)
    {
        return window->collectionMode() == 1 && !CommandChain::pendingWithin(window);
    }

    // A run ended (by its Stop or by itself): its stop and the live
    // display's restart are sent, so no more points come, and a live reading
    // came after them, so a Start finds the carts in their live display.
    void awaitRunEnd(const experimentWidget *window) { EXPECT_TRUE(liveDisplayShown(window)); }

    // The window holds the carts' sensors, has sent what it had begun to
    // send, and a reading came after it from every cart it holds: the carts
    // are prepared and the live display runs.
    bool liveDisplayShown(const experimentWidget *window)
    {
        if (!waitUntil([&] { return !window->sensors().empty() && commandsSent(window); }, 10000)) {
            ADD_FAILURE() << "the window's commands to the carts are still on their way";
            return false;
        }
        const std::map<std::string, size_t> before = readingsOf(window);
        const bool read = waitUntil(
            [&] {
                const std::map<std::string, size_t> now = readingsOf(window);
                return std::all_of(before.begin(), before.end(), [&](const auto &cart) {
                    const auto found = now.find(cart.first);
                    return found != now.end() && found->second > cart.second;
                });
            },
            5000);
        if (!read)
            ADD_FAILURE() << "no live reading from every cart after the window's commands";
        return read;
    }
    // The readings come so far from each cart the window holds sensors of.
    std::map<std::string, size_t> readingsOf(const experimentWidget *window) const
    {
        std::map<std::string, size_t> counts;
        for (const auto &[key, sensor] : window->sensors()) {
            const auto found = seen.byKey.find(key);
            counts[sensor.deviceMac] += found == seen.byKey.end() ? 0 : found->second.size();
        }
        return counts;
    }

    // The trailer panel a window's trailer button showed, its slider dragged
    // to `speed` cm/s as a pupil drags it and forward chosen; null (with a
    // failure) when no panel shows.
    TrailerWidget *shownTrailerPanelAt(int speed)
    {
        TrailerWidget *panel = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<TrailerWidget *>(widget); found && found->isVisible())
                panel = found;
        if (!panel || !QTest::qWaitForWindowExposed(panel)) {
            ADD_FAILURE() << "no trailer panel shown";
            return nullptr;
        }
        DialogDriver::deliverPosted(); // the panel laid out: the slider at its width
        auto *slider = panel->findChild<CustomSlider *>("speedSlider");
        const int y = slider->height() - 2;
        const int x = slider->margin() + int((speed + 0.5) * (slider->width() - 2 * slider->margin()) / 20.0);
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(x, y));
        EXPECT_EQ(slider->value(), speed);
        panel->findChild<QToolButton *>("forwardButton")->click();
        return panel;
    }

    void keepShot(const QWidget *window, const QString &name)
    {
        const QString folderName = qEnvironmentVariable("CART_SCREENSHOTS");
        if (!folderName.isEmpty())
            QDir().mkpath(folderName);
        // The screen as the window has drawn itself on it.
        EXPECT_TRUE(waitUntil(
            [&] {
                const QImage shot = grabScreen(folderName.isEmpty() ? folder.filePath(name) : folderName + '/' + name);
                return distinctColours(shot, onScreen(window)) > 20;
            },
            5000))
            << name.toStdString() << " looks blank";
    }

    // A pupil's click on a tool button of the window, and typing into one of
    // its fields.
    static void click(QWidget *window, const char *button)
    {
        auto *b = window->findChild<QToolButton *>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void type(QWidget *window, const char *field, const QString &text)
    {
        auto *edit = window->findChild<QLineEdit *>(QString::fromLatin1(field));
        ASSERT_NE(edit, nullptr) << field;
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    QString commandLog;
    // The message boxes take their size from the screen's, as the program's start gives it.
    PtForPx scaling{qApp};
};
