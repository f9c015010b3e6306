#pragma once

#include "DataLoggerTypes.h"

#include <QWidget>

class QListWidget;
class QListWidgetItem;

// The connected loggers, one row each, kept up to date from the facade's
// status reports.
class deviceListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit deviceListWidget(QWidget *parent = nullptr);

    dInfo getCurrentDInfo() const;
    void addOrUpdateDevice(const DataLoggerInfo &info);
    void removeDevice(const QString &deviceMac);
    QListWidget *list() const { return m_list; }

signals:
    void enterDeviceInfo(dInfo dataLoggerInfo);

public slots:
    void deviceInfoShow(QListWidgetItem *item);
    void updateDataLoggerStatus(dInfo dataLoggerInfo);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int rowOf(const std::string &deviceMac) const;

    QListWidget *m_list;
};
