#pragma once

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "TelvaneTypes.h"

#include <QFont>
#include <QPixmap>
#include <QSet>
#include <QWidget>

#include <map>
#include <vector>

class QAbstractButton;
class QLabel;
class QToolButton;
class Telvane;

// The window base of the junior physics experiments: a title bar with the
// experiment's title and the back, information, screenshot and logger-status
// buttons, a content area for the experiment below it, the connection to the
// logger link and the logger-status icon. The information button shows the
// junior manager, the experiment's introduction page, in the window's place.
// Derived windows declare closeSignals(), which their manager follows.
class JuniorHighPhysics : public QWidget
{
    Q_OBJECT

public:
    JuniorHighPhysics(int experimentID, QWidget *parent = nullptr);

    int experimentId() const { return experimentID; }
    QWidget *content() const { return contentWidget; }
    QToolButton *statusButton() const { return bleButton; }
    QToolButton *screenshotButton() const { return printScreenButton; }

signals:
    void screenCaptureFinish();

public slots:
    virtual void setButtonState(QAbstractButton *button, bool on);
    virtual void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap) = 0;
    virtual void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap) = 0;
    virtual void mainClicked() = 0;
    virtual void iButtonClicked();
    void updateDataLoggerStatus(dInfo dataLoggerInfo);
    void printScreenButtonClicked();

protected:
    // Binds the window to the logger link; the derived constructor calls it
    // once its own widgets exist.
    void connectDataLogger();
    void resizeEvent(QResizeEvent *event) override;

    QPixmap backgroundPixmap; // for derived windows
    QLabel *titleLabel;
    QToolButton *mainButton;
    QToolButton *iButton;
    QToolButton *printScreenButton;
    QToolButton *bleButton;
    QWidget *contentWidget;
    Telvane *facade = nullptr;
    int experimentID;
    QSet<QString> connectedDevices;
    QFont buttonFont;
    QFont valueFont;
    QFont tableFont;
};
