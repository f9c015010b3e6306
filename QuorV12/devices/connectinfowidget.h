#pragma once

#include "DataLoggerTypes.h"

#include <QWidget>

#include <string>

struct DocumentReading;
template <typename T> class QFutureWatcher;
class QStackedWidget;
class QToolButton;
class deviceInfoWidget;
class deviceListWidget;
class offLineExpView;
class outLineWidget;

// The settings page "已连接设备信息": the connected loggers, one logger's
// information, its offline experiments and a viewer of one exported
// document, one after the other on a stack with a back button.
class connectInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit connectInfoWidget(QWidget *parent = nullptr);

    QStackedWidget *stack() const { return m_stack; }
    QToolButton *backButton() const { return m_backButton; }
    deviceListWidget *deviceList() const { return m_deviceList; }
    deviceInfoWidget *deviceInfo() const { return m_deviceInfo; }
    outLineWidget *offlineList() const { return m_offlineList; }
    offLineExpView *viewer() const { return m_viewer; }
    // A document asked for is being read.
    bool isOpening() const { return m_reading != nullptr; }

public slots:
    void enterDeviceInfo(dInfo dataLoggerInfo);
    void enterDeviceinfo2();
    void openOffLineExp(QString fileName);
    void sensorBack();

private:
    void showOffLineExp(const QString &fileName, const DocumentReading &reading);

    deviceListWidget *m_deviceList;
    deviceInfoWidget *m_deviceInfo;
    outLineWidget *m_offlineList;
    offLineExpView *m_viewer = nullptr;
    QFutureWatcher<DocumentReading> *m_reading = nullptr; // the document being read
    std::string m_shownDevice; // the logger of the information page
    QStackedWidget *m_stack;
    QToolButton *m_backButton;
};
