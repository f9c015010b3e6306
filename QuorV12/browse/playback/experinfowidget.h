#pragma once

// The play-back page's floating information strip: the collection's start
// and end times and the play-back progress ("current/total").

#include <QWidget>

class QLabel;

class experInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit experInfoWidget(QWidget *parent = nullptr);

    void setStartTime(const QString &text);
    void setEndTime(const QString &text);
    void setProgress(const QString &text);

    QString startTime() const;
    QString endTime() const;
    QString progress() const;

private:
    QLabel *startValue;
    QLabel *endValue;
    QLabel *progressValue;
};
