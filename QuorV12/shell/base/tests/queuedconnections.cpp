// The queued connections by signature: a pair connects and delivers through
// the event loop; a pair whose signature does not exist is named in a
// warning.

#include "shell/base/queuedconnections.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

Q_LOGGING_CATEGORY(lcTest, "quorv12.test")

QStringList g_warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

TEST(QueuedConnections, EachPairIsQueuedAndAMissingSignatureIsNamed)
{
    QObject sender;
    QTimer receiver;
    receiver.setInterval(60000);
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    connectQueued(&sender, &receiver,
                  {{SIGNAL(objectNameChanged(QString)), SLOT(start())}, {SIGNAL(noSuchSignal(int)), SLOT(stop())}},
                  lcTest);
    qInstallMessageHandler(previous);
    ASSERT_FALSE(g_warnings.isEmpty());
    EXPECT_TRUE(g_warnings.last().contains("QTimer could not connect")) << g_warnings.last().toStdString();
    EXPECT_TRUE(g_warnings.last().contains("noSuchSignal(int)")) << g_warnings.last().toStdString();

    sender.setObjectName("renamed");
    EXPECT_FALSE(receiver.isActive()); // queued: not inside the signal
    QCoreApplication::processEvents();
    EXPECT_TRUE(receiver.isActive());
}

} // namespace
