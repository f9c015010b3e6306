#pragma once

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "TelvaneTypes.h"

#include <QFont>
#include <QSet>
#include <QWidget>

#include <map>
#include <vector>

class QLabel;
class QToolButton;
class Telvane;

// The window base of the junior chemistry experiments: a title bar with the
// back, screenshot and logger-status buttons (the derived window sets the
// title), a content area, the connection to the logger link and the
// logger-status icon. The derived windows take their own screenshots and
// declare closeSignals() and screenCaptureFinish().
class JuniorHighChymist : public QWidget
{
    Q_OBJECT

public:
    explicit JuniorHighChymist(QWidget *parent = nullptr);

    QWidget *content() const { return contentWidget; }
    QToolButton *statusButton() const { return bleButton; }

public slots:
    virtual void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap) = 0;
    virtual void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap) = 0;
    virtual void returnButtonClicked() = 0;
    virtual void printScreenButtonClicked() = 0;
    void updateDataLoggerStatus(dInfo dataLoggerInfo);

protected:
    void connectDataLogger();
    void resizeEvent(QResizeEvent *event) override;

    QToolButton *mainButton;
    QToolButton *printScreenButton;
    QToolButton *bleButton;
    QLabel *titleLabel;
    QWidget *contentWidget;
    Telvane *facade = nullptr;
    QSet<QString> connectedDevices;
    QFont buttonFont;
    QFont valueFont;
    QFont tableFont;
};
