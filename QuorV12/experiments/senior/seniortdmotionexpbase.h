#pragma once

#include "DataLoggerTypes.h"
#include "TelvaneTypes.h"

#include <QFont>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

// The window of the rotation-apparatus experiments: a white title bar with
// the experiment's title, the back button at its left and the screenshot and
// logger-status buttons at its right, a dark content area that the
// experiment fills, the three sampling intervals every rotation experiment
// offers with the redraw stride of each, and the fonts of the experiments'
// buttons and axes.
//
// The window cannot be closed while a run is begun (the kit's run, from its
// Start's press to its end, experimentRunBegun): closing then warns and the
// window stays.
class SeniorTDMotionExpBase : public QWidget
{
    Q_OBJECT

public:
    SeniorTDMotionExpBase(QWidget *parent, int experimentID);

    QLabel *titleBar() const { return titleLabel; }
    QToolButton *backButton() const { return mainButton; }
    QToolButton *screenshotToolButton() const { return screenshotButton; }
    QToolButton *connectionButton() const { return connectButton; }
    bool collecting() const { return collectionStopped == 0; }

signals:
    void backGroundPixMapChanged(QPixmap backGroundPixMap);
    void closeSignals();
    void screenCaptureFinish();

public slots:
    // The status icon follows the loggers reported connected: the linked
    // icon while at least one is.
    void updateDataLoggerStatus(dInfo dataLoggerInfo);
    void mainButtonClicked();
    void screenshotButtonClicked();
    // The status button only shows whether a logger is connected.
    void connectButtonClicked() {}

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    QLabel *titleLabel;
    QToolButton *mainButton;
    QToolButton *screenshotButton;
    QToolButton *connectButton;
    QWidget *contentWidget;
    int experimentID;
    QSet<QString> connectedDevices;
    // Parallel by position: the text and interval code of each entry, its
    // seconds, and the samples between two plot redraws (about 200 ms of data).
    // A window that offers other intervals replaces all three.
    QList<QPair<QString, int>> intervalCodes;
    QList<QPair<QString, double>> intervalSeconds;
    QList<int> redrawStrides;
    int collectionStopped = 1; // 0 while a run's loggers collect for it
    QFont buttonFont;
    QFont axisFont;
};
