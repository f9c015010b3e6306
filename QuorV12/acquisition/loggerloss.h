#pragma once

#include "DataLoggerTypes.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <string>

class QWidget;

// A logger lost while a run recorded (its cable or radio link gone): when,
// and its name as the logger list showed it.
struct loggerLoss
{
    QDateTime time;
    QStringList loggers;
};

// The one way every collecting view (the line chart, the data table, the
// collection page's mixed view, the experiment and cart windows) meets a
// logger that leaves during its run: the facade's status reports are
// followed for the loggers connected, and when one of them is reported gone
// while `recording()` holds, `endRun(loss)` ends the run as the view's Stop
// does, keeping every point it holds, and the pupil is told which logger
// was lost (the program's own notice, not waiting for an answer). A view
// that ends its run itself when its sensors go (the sensor report comes
// before the status, however long after) is told too: the watch reads
// `recording()` as each delivery of readings comes in and every quarter
// second, and a sensors' report that came while the view was last seen
// recording marks the run as ended by that report until the next status or
// the next run. A logger lost while nothing records changes nothing here.
// The watch belongs to the view and ends with it.
class loggerLossWatch : public QObject
{
    Q_OBJECT

public:
    loggerLossWatch(QWidget *view, std::function<bool()> recording, std::function<void(const loggerLoss &)> endRun);

    // The notice's title and text for the loggers lost.
    static QString noticeTitle();
    static QString noticeText(const QStringList &loggers);

private:
    void takeStatus(const DataLoggerInfo &logger);
    void takeSensors();
    // Reads whether the view records.
    void look();
    void timerEvent(QTimerEvent *event) override;

    QPointer<QWidget> m_view;
    std::function<bool()> m_recording;
    std::function<void(const loggerLoss &)> m_endRun;
    std::map<std::string, QString> m_connected; // the loggers connected, by id, with their names
    bool m_recordedLast = false;                // recording() held when last read
    bool m_endedOnSensors = false;              // a sensors' report came while the view was last seen recording
};
