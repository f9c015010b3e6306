#pragma once

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "TelvaneTypes.h"

#include <QFont>
#include <QPixmap>
#include <QSet>
#include <QWidget>

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

class QAbstractButton;
class QLabel;
class QToolButton;
class Telvane;

// The window base of the primary-school experiments: a full-window
// background, a title bar with the home button, the title, the screenshot and
// logger-status buttons, the sketch of the set-up at the left, laid out on a
// 1024 × 768 design grid; the connection to the logger link and the
// logger-status icon. Closing the window says closeSignals().
class primarySchoolExp : public QWidget
{
    Q_OBJECT

public:
    primarySchoolExp(int experimentID, QWidget *parent = nullptr);

    int experimentId() const { return experimentID; }
    QToolButton *statusButton() const { return bleButton; }
    QToolButton *screenshotButton() const { return printscreenButton; }

signals:
    void closeSignals();
    void screenCaptureFinish();

public slots:
    virtual void setButtonState(QAbstractButton *button, bool on);
    virtual void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap) = 0;
    void updateDataLoggerStatus(dInfo dataLoggerInfo);
    virtual void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap) = 0;
    void mainClicked();
    void printscreenClicked();

protected:
    // Binds the window to the logger link; the derived constructor calls it
    // once its own widgets exist.
    void connectDataLogger();
    void closeEvent(QCloseEvent *event) override;
    // Lays out the frame; derived windows call it first, then lay out their
    // own widgets.
    void resizeEvent(QResizeEvent *event) override;
    // Lays the command buttons out in a row at their design x (of 1024) and
    // the design y (of 768), each as wide as the widest caption or the icon,
    // its caption in buttonFont under an icon of 110 × 59 design pixels;
    // moved up where the row would leave the window.
    void placeCommandButtons(std::initializer_list<std::pair<QToolButton *, int>> places, int designY);

    QLabel *titleLabel;
    QLabel *sketchLabel;
    QToolButton *mainButton;
    QToolButton *printscreenButton;
    QToolButton *bleButton;
    int experimentID;
    Telvane *facade = nullptr;
    QPixmap backgroundPixmap;
    QSet<QString> connectedDevices;
    QFont buttonFont;
    QFont valueFont;
    QFont axisFont;
};
