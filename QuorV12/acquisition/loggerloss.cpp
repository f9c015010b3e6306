#include "loggerloss.h"

#include "acquisitionlog.h"
#include "dialogs/mymessagebox.h"

#include "Telvane.h"

#include <QWidget>

namespace {

constexpr int kConnected = 2;
constexpr int kReadRecordingMs = 250;
constexpr qint64 kLateStatusMs = 2000;

QString loggerName(const DataLoggerInfo &logger)
{
    return QString::fromStdString(logger.deviceName.empty() ? logger.deviceMac : logger.deviceName);
}

} // namespace

loggerLossWatch::loggerLossWatch(QWidget *view, std::function<bool()> recording,
                                 std::function<void(const loggerLoss &)> endRun)
    : QObject(view), m_view(view), m_recording(std::move(recording)), m_endRun(std::move(endRun))
{
    Telvane *facade = Telvane::getDataLoggerCommunication();
    for (const DataLoggerInfo &logger : facade->getCurrentConnectDevice())
        takeStatus(logger);
    connect(facade, &Telvane::updateDataLoggerStatus_SIGNAL, this, &loggerLossWatch::takeStatus, Qt::QueuedConnection);
    startTimer(kReadRecordingMs, Qt::CoarseTimer);
}

void loggerLossWatch::timerEvent(QTimerEvent *)
{
    if (m_view && m_recording())
        m_sinceRecorded.start();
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
    if (known == m_connected.end())
        return;
    const loggerLoss loss{QDateTime::currentDateTime(), {known->second}};
    m_connected.erase(known);
    const bool recording = m_view && m_recording();
    const bool recordedLately = m_sinceRecorded.isValid() && m_sinceRecorded.elapsed() < kLateStatusMs;
    if (!recording && !(m_view && recordedLately))
        return;
    m_sinceRecorded.invalidate();
    qCInfo(lcAcquisition) << "logger lost during a run:" << loss.loggers;
    if (recording)
        m_endRun(loss);
    MyMessageBox::exec(m_view, noticeTitle(), noticeText(loss.loggers), 0, 0, QSize(600, 300), false);
}
