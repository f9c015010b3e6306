/*
 * Follows which loggers are connected and, when one of them leaves during a run, ends that run and
 * shows a notice. Status reports feed a map of connected loggers, while readings and a timer keep
 * refreshing a note of whether the view records. A sensors' report arriving in that state sets a
 * flag, which takeStatus consumes when the loss itself is reported. The facade's signals come in
 * queued, so a run may already be over when its loss is handled.
 */
#include "loggerloss.h"

#include "acquisitionlog.h"
#include "dialogs/mymessagebox.h"

#include "Telvane.h"

#include <QWidget>

#include <utility>

namespace {

constexpr int kConnected = 2;
constexpr int kReadRecordingMs = 250;

QString loggerName(const DataLoggerInfo &logger)
{
    return QString::fromStdString(logger.deviceName.empty() ? logger.deviceMac : logger.deviceName);
}

} // namespace

loggerLossWatch::loggerLossWatch(QWidget *view, std::function<bool()> recording,
                                 std::function<void(const loggerLoss &)> endRun)
    : QObject(view), m_view(view), m_recording(std::move(recording)), m_endRun(std::move(endRun))
{
    // Loggers connected before the watch existed are entered here; takeStatus ignores the loss of
    // a logger it has not seen connected.
    Telvane *facade = Telvane::getDataLoggerCommunication();
    for (const DataLoggerInfo &logger : facade->getCurrentConnectDevice())
        takeStatus(logger);
    connect(facade, &Telvane::updateDataLoggerStatus_SIGNAL, this, &loggerLossWatch::takeStatus, Qt::QueuedConnection);
    // A busy machine can keep the timer from firing through a short run: the
    // readings it records come in all the same.
    connect(facade, &Telvane::updateDataLoggerData_SIGNAL, this, &loggerLossWatch::look, Qt::QueuedConnection);
    connect(facade, &Telvane::updateDataLoggerSensorInfo_SIGNAL, this, &loggerLossWatch::takeSensors,
            Qt::QueuedConnection);
    startTimer(kReadRecordingMs, Qt::CoarseTimer);
}

void loggerLossWatch::look()
{
    m_recordedLast = m_view && m_recording();
    if (m_recordedLast)
        m_endedOnSensors = false;
}

void loggerLossWatch::takeSensors()
{
    // The remembered state covers a view that has already stopped itself on this same report; the
    // fresh call covers a run begun since the last look.
    if (m_recordedLast || (m_view && m_recording()))
        m_endedOnSensors = true;
}

void loggerLossWatch::timerEvent(QTimerEvent *)
{
    look();
}

QString loggerLossWatch::noticeTitle()
{
    return tr("采集器已断开");
}

QString loggerLossWatch::noticeText(const QStringList &loggers)
{
    return tr("采集器“%1”已断开连接，采集已停止。已采集的数据已保留，可以保存；采集器重新连接后可以开始新的采集。")
        .arg(loggers.join(QStringLiteral("”、“")));
}

void loggerLossWatch::takeStatus(const DataLoggerInfo &logger)
{
    if (logger.connectState == kConnected) {
        m_connected[logger.deviceMac] = loggerName(logger);
        return;
    }
    const auto known = m_connected.find(logger.deviceMac);
    // An entry is erased on its first loss, so a repeated report stops here and gives no second
    // notice.
    if (known == m_connected.end())
        return;
    // The name is copied out before the erase invalidates the iterator.
    const loggerLoss loss{QDateTime::currentDateTime(), {known->second}};
    m_connected.erase(known);
    // Read before m_endRun, which changes the answer.
    const bool recording = m_view && m_recording();
    const bool endedOnSensors = std::exchange(m_endedOnSensors, false);
    if (!recording && !(m_view && endedOnSensors))
        return;
    qCInfo(lcAcquisition) << "logger lost during a run:" << loss.loggers;
    if (recording)
        m_endRun(loss);
    MyMessageBox::exec(m_view, noticeTitle(), noticeText(loss.loggers), 0, 0, QSize(600, 300), false);
}
