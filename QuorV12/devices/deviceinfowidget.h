#pragma once

#include "DataLoggerTypes.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The main facts of one connected logger (connection, Bluetooth name,
// firmware, battery, free memory) and the way on to its offline experiments.
class deviceInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit deviceInfoWidget(QWidget *parent = nullptr);

    void showDeviceInfo(DataLoggerInfo info);
    // A battery or free-memory text as shown: 255 "N/A", above 100 "100%",
    // otherwise as received.
    static QString levelText(const QString &text);
    QListWidget *lines() const { return m_list; }
    QString title() const;

signals:
    void enterDeviceinfo2();

public slots:
    void showOutLinePage();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitRows();

    QLabel *m_titleLabel;
    QWidget *m_area;
    QListWidget *m_list;
    QLabel *m_logoLabel;
    QLabel *m_nameLabel;
    QPushButton *m_offlineButton;
};
