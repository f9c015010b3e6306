#pragma once

#include "DataLoggerTypes.h"

#include <QWidget>

class QListWidget;
class QListWidgetItem;

// The connected loggers, one row each, kept up to date from the facade's
// status reports; a row's record also takes in what the logger reports of
// itself later (its parameters: battery, free memory; its firmware version).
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
    // A listed logger's record after a change.
    void deviceUpdated(dInfo dataLoggerInfo);

public slots:
    void deviceInfoShow(QListWidgetItem *item);
    void updateDataLoggerStatus(dInfo dataLoggerInfo);
    void updateDataLoggerParameter(dpInfo deviceParameter);
    void updateDataLoggerFWVersion(fwVersionInfo fwVersion);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int rowOf(const std::string &deviceMac) const;
    // The row's record with the known facts of `detail` taken in.
    void takeDetail(int row, const DataLoggerInfo &info, const DataLoggerDetail &detail);

    QListWidget *m_list;
};
