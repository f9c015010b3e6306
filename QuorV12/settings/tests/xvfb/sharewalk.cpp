// The file-sharing windows with a transfer on the screen, through the layout
// checks in both languages, on the walk's screen at its font step: the send
// window's row sending, sent and failed, the receive window's row receiving,
// received and failed, each beside its bar. One row a window, so that none
// is scrolled out of the checks' sight.
#include "settings/filereceivewidget.h"
#include "settings/filesendwidget.h"
#include "settings/tests/support/sharingfixture.h"

#include "MainProgramSettings.h"
#include "shell/base/sharedtables.h"
#include "testing/kitenvironment.h"
#include "testing/layoutchecks.h"
#include "testing/programtranslation.h"
#include "testing/walkzoom.h"
#include "testing/screenshotchecks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHostAddress>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimerEvent>

#include <functional>
#include <memory>

namespace {

class ShareWalk : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sharedFolders();
        useLoopbackDiscovery();
    }
    void SetUp() override
    {
        savedZoom = uiZoomFactor;
        savedFont = QApplication::font();
    }
    void TearDown() override
    {
        uiZoomFactor = savedZoom;
        QApplication::setFont(savedFont);
    }

    // Each window `make` gives, shown and read in each language.
    void walk(const std::function<std::unique_ptr<QWidget>()> &make, const std::string &which)
    {
        for (const QString &language : {QStringLiteral("zh"), QStringLiteral("en")}) {
            uiZoomFactor = walkZoomFactor(language, QStringLiteral(SHIPPED_RESOURCES "/config.ini"));
            QFont font(uiFontFamily);
            font.setPointSizeF(uiPointSize(12));
            QApplication::setFont(font); // as the start-up sets it
            const ProgramTranslation translation(language == QLatin1String("zh") ? nullptr : qPrintable(language));
            ASSERT_TRUE(translation.installed()) << language.toStdString();
            const std::unique_ptr<QWidget> window = make();
            window->show();
            const std::string where = which + " " + language.toStdString();
            ASSERT_TRUE(framedAndStill(window.get(), 10000)) << where;
            const QStringList faults = layoutFaults(window.get(), 2.0);
            EXPECT_TRUE(faults.isEmpty()) << where << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
            // Each table's last row scrolls wholly into sight (a row taller
            // than its panel too).
            for (QTableWidget *table : window->findChildren<QTableWidget *>()) {
                const int last = table->rowCount() - 1;
                if (!table->isVisible() || last < 0)
                    continue;
                QScrollBar *scroll = table->verticalScrollBar();
                const int kept = scroll->value();
                scroll->setValue(scroll->maximum());
                EXPECT_LE(table->rowViewportPosition(last) + table->rowHeight(last), table->viewport()->height())
                    << where << ": " << table->objectName().toStdString() << "'s last row";
                scroll->setValue(kept);
            }
            if (const QString folder = qEnvironmentVariable("SHARE_SCREENSHOTS"); !folder.isEmpty()) {
                QDir().mkpath(folder);
                QString name = QString::fromStdString(where);
                grabScreen(folder + QLatin1Char('/') + name.replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".png"));
            }
            window->hide();
        }
    }

    KitEnvironment kit;
    double savedZoom = 1.0;
    QFont savedFont;
};

TEST_F(ShareWalk, TheSendWindowsRowReadsSendingSentAndFailed)
{
    // The states a transfer reports, as the window's manager reports them.
    const struct
    {
        const char *name;
        int progress;
        FileTransferStatus status;
    } states[] = {
        {"sending", 45, TransferSending},
        {"sent", 100, TransferSent},
        {"failed", 20, TransferFailed},
    };
    for (const auto &state : states)
        walk(
            [&state] {
                auto window = std::make_unique<FileSendWidget>();
                window->heartBeatStatus(1, QStringLiteral("127.0.5.21"), QStringLiteral("实验室-PC"));
                window->setSendItemStatus(1, TransferSending);
                window->TransferProgress(1, state.progress);
                if (state.status != TransferSending)
                    window->setSendItemStatus(1, state.status, TransferFault::ReceiverSilent);
                return window;
            },
            std::string("send ") + state.name);
}

TEST_F(ShareWalk, TheReceiveWindowsRowReadsReceivingReceivedAndFailed)
{
    const struct
    {
        const char *name;
        int done; // 0 receiving, 1 received, -1 failed
    } states[] = {{"receiving", 0}, {"received", 1}, {"failed", -1}};
    for (const auto &state : states)
        walk(
            [&state] {
                auto window = std::make_unique<FileReceiveWidget>();
                window->addReviceInfo(QStringLiteral("实验室-PC"), QStringLiteral("192.168.1.5"),
                                      QStringLiteral("温度记录.csv"), 3120000, QStringLiteral("{1}"));
                for (int tick = 0; tick < 4; ++tick) {
                    QTimerEvent event(window->progressTimerId());
                    QCoreApplication::sendEvent(window.get(), &event);
                }
                if (state.done != 0)
                    window->fileReviceComplete(QHostAddress(QStringLiteral("192.168.1.5")).toIPv4Address(),
                                               QStringLiteral("{1}"), state.done > 0, ShareUploadFault::WrongSize);
                return window;
            },
            std::string("receive ") + state.name);
}

} // namespace
