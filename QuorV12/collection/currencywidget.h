#pragma once

// The free-collection page: a bar with the view buttons, the camera, save
// and screenshot buttons and the connection indicator, above a stack of the
// four views of the live data (digital display, graph view, line charts,
// mixed web view). The views collect; the page switches between them
// (never while a collection runs), starts the camera program, takes
// screenshots and saves the experiment document.

#include "collection/document/experimentdocument.h"

#include "DataRecordTypes.h"
#include "TelvaneTypes.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class QStackedWidget;
class QToolButton;
class LabelEx;
class animationButton;
class dataWidget;
class lineTypeWidget;
class mixedWidget;
class plotWidget;

class currencyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit currencyWidget(QWidget *parent = nullptr);

    dataWidget *dataView() const { return digitalView; }
    plotWidget *plotView() const { return graphView; }
    lineTypeWidget *lineView() const { return lineChartView; }
    mixedWidget *mixView() const { return mixedView; }

    QStackedWidget *views() const { return viewStack; }
    QWidget *bar() const { return topBar; }
    animationButton *viewButton(int index) const;
    QToolButton *camera() const { return cameraButton; }
    QToolButton *save() const { return saveButton; }
    QToolButton *screenCapture() const { return screenCaptureButton; }
    LabelEx *connection() const { return connectLabel; }
    bool isBlinking() const { return blinkTimerId != -1; }

    // The whole document as a save at `time` writes it: the dialog's answers
    // (name, author, notes), the facade's sensors and variables, the graph
    // view's table and the line charts.
    ExperimentDocument experimentDocument(const QDateTime &time, const QStringList &answers) const;
    // Writes the document to the document folder under fileName + ".sorv";
    // the path written, or empty (with a message box) when it failed.
    QString writeExperimentDocument(const QString &fileName, const ExperimentDocument &document);

    // Where the time of day comes from (the system clock by default).
    void setClock(std::function<QDateTime()> clock);
    // The camera program (the program folder's QuorV12CameraApp by default).
    void setCameraProgram(const QString &path);

signals:
    void screenCaptureFinish();

public slots:
    void dataClicked();
    void chartClicked();
    void lineClicked();
    void mixClicked();
    void screenCaptureClicked();
    void cameraButtonClicked();
    void updateDataLoggerStatus(dInfo dataLoggerInfo);
    void updateDataLoggerlumoraDisplayConnect(dInfo dataLoggerInfo);
    void saveData();

protected:
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool switchView(int index);
    void fitBarItems();
    void updateCameraHint();

    QWidget *topBar;
    dataWidget *digitalView;
    plotWidget *graphView;
    lineTypeWidget *lineChartView;
    mixedWidget *mixedView;
    QStackedWidget *viewStack;
    animationButton *dataButton;
    animationButton *chartButton;
    animationButton *lineButton;
    animationButton *mixButton;
    QToolButton *cameraButton;
    QToolButton *saveButton;
    LabelEx *connectLabel;
    QToolButton *screenCaptureButton;
    int blinkTimerId = -1;
    std::function<QDateTime()> now;
    QDateTime lastLumoraWarning;
    QString cameraProgram;
};
