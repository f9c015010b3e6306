// The offline page of sensorSetBox: immediate and timed experiments created
// on the sensor's logger.

#include "sensorsetbox.h"

#include "acquisitionlog.h"

#include "shell/base/sharedtables.h"

#include "Telvane.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Used for the start time and for the clock sent to the logger, so both have the same form.
// Without an AM/PM mark hh counts 24 hours, so two in the afternoon is 14:00:00.
const char *const timeFormat = "yyyy-MM-dd hh:mm:ss";

QFont pageFont(int points)
{
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(points)));
    return font;
}

// Starts at one minute. The field holds a time of day, so the longest duration is 23:59:59, or
// 86399 seconds.
QTimeEdit *durationEdit(const QString &name)
{
    auto *edit = new QTimeEdit(QTime(0, 1, 0));
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return edit;
}

// Marks one button as chosen. The style sheet's select rule is matched when a widget is polished,
// so after the property changes both buttons are unpolished and polished again to show their new
// colours.
void select(QToolButton *on, QToolButton *off)
{
    on->setProperty("select", true);
    off->setProperty("select", false);
    for (QToolButton *button : {on, off}) {
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

} // namespace

// Builds two forms in a stack, with a button above for each. The page is returned without a
// parent, so the caller has to place it; the layouts make the fields its descendants.
QWidget *sensorSetBox::buildOfflinePage()
{
    auto *page = new QWidget;
    m_defaultExpButton = new QToolButton;
    m_defaultExpButton->setObjectName(QStringLiteral("defaultExpButton"));
    m_defaultExpButton->setText(tr("即时离线实验"));
    m_timedExpButton = new QToolButton;
    m_timedExpButton->setObjectName(QStringLiteral("timedExpButton"));
    m_timedExpButton->setText(tr("定时离线实验"));
    for (QToolButton *button : {m_defaultExpButton, m_timedExpButton}) {
        button->setFixedHeight(80);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setStyleSheet(QStringLiteral("QToolButton{background: #C6CDEF;color:#3F4D9B;border:none;}"
                                             "QToolButton[select=\"true\"]{background: #7682C4;border:none;color:#ffffff;}"));
        button->setFont(pageFont(18));
    }
    // The stack starts on its first form, so the button for immediate experiments starts out
    // marked.
    m_defaultExpButton->setProperty("select", true);

    m_offlineStack = new QStackedWidget;
    m_offlineStack->setObjectName(QStringLiteral("offlineStack"));
    m_defaultDuration = durationEdit(QStringLiteral("defaultDuration"));
    m_defaultInterval = new QComboBox;
    m_defaultInterval->setObjectName(QStringLiteral("defaultInterval"));
    m_timedStart = new QDateTimeEdit(QDateTime::currentDateTime());
    m_timedStart->setObjectName(QStringLiteral("timedStart"));
    m_timedStart->setTimeSpec(Qt::LocalTime);
    m_timedStart->setCalendarPopup(true);
    m_timedStart->setDisplayFormat(QStringLiteral("yyyy-M-d H:mm:ss"));
    m_timedStart->setDateRange(QDate(1752, 9, 14), QDate(9999, 12, 31));
    m_timedDuration = durationEdit(QStringLiteral("timedDuration"));
    m_timedInterval = new QComboBox;
    m_timedInterval->setObjectName(QStringLiteral("timedInterval"));
    for (QWidget *field : std::initializer_list<QWidget *>{m_defaultDuration, m_defaultInterval, m_timedStart,
                                                           m_timedDuration, m_timedInterval}) {
        field->setFont(pageFont(16));
        field->setMaximumHeight(80);
    }

    auto *immediate = new QWidget;
    auto *immediateForm = new QFormLayout(immediate);
    immediateForm->addRow(tr("持续时间:"), m_defaultDuration);
    immediateForm->addRow(tr("采集间隔:"), m_defaultInterval);
    auto *timed = new QWidget;
    auto *timedForm = new QFormLayout(timed);
    timedForm->addRow(tr("开始时间:"), m_timedStart);
    timedForm->addRow(tr("持续时间:"), m_timedDuration);
    timedForm->addRow(tr("采集间隔:"), m_timedInterval);
    // The order of adding fixes the stack indexes that the click handlers use: 0 is the immediate
    // form, 1 the timed one.
    m_offlineStack->addWidget(immediate);
    m_offlineStack->addWidget(timed);

    auto *kinds = new QHBoxLayout;
    kinds->setSpacing(0);
    kinds->addWidget(m_defaultExpButton);
    kinds->addWidget(m_timedExpButton);
    auto *column = new QVBoxLayout(page);
    column->addLayout(kinds);
    column->addWidget(m_offlineStack, 1);

    // Queued, so the repolishing and the page change run from the event loop after the button has
    // finished handling its click.
    connect(
        m_defaultExpButton, &QToolButton::clicked, this,
        [this] {
            select(m_defaultExpButton, m_timedExpButton);
            m_offlineStack->setCurrentIndex(0);
        },
        Qt::QueuedConnection);
    connect(
        m_timedExpButton, &QToolButton::clicked, this,
        [this] {
            select(m_timedExpButton, m_defaultExpButton);
            m_offlineStack->setCurrentIndex(1);
        },
        Qt::QueuedConnection);
    return page;
}

// Gathers what both kinds of experiment share; onCreateTimedExp adds the start time to the result.
offlineSetInfo sensorSetBox::offlineRecord(const QTimeEdit *duration, const QComboBox *interval) const
{
    offlineSetInfo info;
    // The duration goes out in seconds: 00:01:30 becomes 90.
    info.setValue1 = QTime(0, 0).secsTo(duration->time());
    // An interval list without a current row gives 0 here.
    info.setValue2 = interval->currentData().toInt();
    info.interval = 0;
    info.deviceMac = m_sensor.deviceMac;
    // The experiment covers the channels of every sensor on this logger, not just the dialog's
    // own; sensors of other loggers are skipped.
    for (const auto &[channel, sensor] : m_facade->getCurrentAllSensorInfo())
        if (sensor.deviceMac == m_sensor.deviceMac)
            info.channelList.push_back(sensor.channel);
    return info;
}

void sensorSetBox::onCreateDefaultExp()
{
    // Read before the chain starts, so edits made while it runs do not change the request.
    const offlineSetInfo info = offlineRecord(m_defaultDuration, m_defaultInterval);
    qCDebug(lcAcquisition) << "duration:" << info.setValue1;
    setBusy(true);
    runChain(m_okButton, {{0, [this] { stopCollect(); }},
                          {500, [this, info] {
                               m_facade->createDefaultOffLineExp(info);
                               setBusy(false);
                           }},
                          {300, [this] { restartCollect(); }}});
}

// Checks the start time, then stops collection, sets the logger's time, creates the experiment and
// restarts collection.
void sensorSetBox::onCreateTimedExp()
{
    qCDebug(lcAcquisition) << "onCreateTimedExp";
    offlineSetInfo info = offlineRecord(m_timedDuration, m_timedInterval);
    const QDateTime start = m_timedStart->dateTime();
    info.startTime = start.toString(QLatin1String(timeFormat)).toStdString();
    qCDebug(lcAcquisition) << "onCreateTimedExp startTime:" << QString::fromStdString(info.startTime);
    qCDebug(lcAcquisition) << "onCreateTimedExp duration:" << info.setValue1;
    // Read once, so the check below and the time sent to the logger rest on the same moment.
    const QDateTime now = m_now();
    // 4999 ms ahead is refused and 5000 ms accepted; a start in the past gives a negative number
    // and is refused too. The check stands before setBusy and runChain, so a refusal leaves
    // collection running.
    if (now.msecsTo(start) <= 4999) {
        showToolTip(tr("开始时间要至少大于当前时间5s"), 1500);
        return;
    }
    setSystemTimeInfo clock;
    clock.time = now.toString(QLatin1String(timeFormat)).toStdString();
    clock.deviceMac = m_sensor.deviceMac;
    setBusy(true);
    // Stop at 0 ms, clock at 500, experiment at 1000, restart at 1300. The clock goes first
    // because the start time is an absolute time.
    runChain(m_okButton, {{0, [this] { stopCollect(); }},
                          {500, [this, clock] { m_facade->setTimeValue(clock); }},
                          {500, [this, info] {
                               m_facade->createFixExp(info);
                               setBusy(false);
                           }},
                          {300, [this] { restartCollect(); }}});
}

// The chain does not wait for this report or the failure below; the tooltip appears whenever one
// arrives for the dialog's own logger.
void sensorSetBox::updateDataLoggerCreateOFFLineTestSuccess(dInfo dataLoggerInfo)
{
    if (ownLogger(dataLoggerInfo))
        showToolTip(tr("创建离线实验成功"), 1500);
}

void sensorSetBox::updateDataLoggerCreateOFFLineTestFail(dInfo dataLoggerInfo)
{
    if (ownLogger(dataLoggerInfo))
        showToolTip(tr("创建离线实验失败"), 1500);
}
