#pragma once

#include "DataLoggerTypes.h"
#include "TelvaneTypes.h"

#include <QFont>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

// The window base of the senior experiments: a white title bar with the
// experiment's title, the main button at its left and the information,
// screenshot and logger-status buttons at its right, the background picture
// behind the experiment's panels, an empty content area for them, and the
// fonts of their buttons, value displays and labels.
//
// Closing the window (main button or the window system) hides it and emits
// closeSignals(); the senior launcher then deletes it. The information
// button shows the launcher's introduction page in the window's place; its
// enter button brings the window back.
//
// A derived window makes its own widgets, then the logger connection
// (connectDataLoggerOf of the kit) with its slots updateDataLoggerData and
// updateDataLoggerSensorInfo; updateDataLoggerStatus is the base's.
class seniorSecondaryExp : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap backGroundPixMap READ backGroundPixMap WRITE setBackGroundPixMap NOTIFY backGroundPixMapChanged)

public:
    seniorSecondaryExp(QWidget *parent, int experimentID);

    QPixmap backGroundPixMap() const { return m_backGroundPixMap; }
    int experimentId() const { return m_experimentID; }
    QToolButton *connectionButton() const { return connectButton; }
    QToolButton *screenshotToolButton() const { return screenshotButton; }
    QToolButton *informationButton() const { return iButton; }
    QToolButton *closeButton() const { return mainButton; }

    // An action button of the window: enabled in the turquoise look, or
    // disabled in grey. A null button is ignored.
    virtual void setButtonState(QWidget *button, bool enabled);

signals:
    void backGroundPixMapChanged(QPixmap backGroundPixMap);
    void closeSignals();
    void screenCaptureFinish();

public slots:
    // Stores the picture and says so, also when it is the same picture; the
    // window shows it at its next repaint.
    void setBackGroundPixMap(QPixmap backGroundPixMap);
    void mainButtonClicked();
    void screenshotButtonClicked();
    void iButtonClicked();
    // The status button only shows whether a logger is connected.
    void connectButtonClicked() {}
    // The status icon follows the loggers reported connected: the linked
    // icon while at least one is.
    void updateDataLoggerStatus(dInfo dataLoggerInfo);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    QPixmap m_backGroundPixMap;
    QLabel *titleLabel;
    QToolButton *mainButton;
    QToolButton *screenshotButton;
    QToolButton *iButton;
    QToolButton *connectButton;
    QWidget *contentWidget;
    int m_experimentID;
    QSet<QString> connectedDeviceIds;
    QFont largeFont;  // the action buttons
    QFont valueFont;  // value displays
    QFont normalFont; // labels, axes and legends
};
