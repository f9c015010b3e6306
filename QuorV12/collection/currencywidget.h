#pragma once

// The free-collection page: a bar with the view buttons, the camera, save
// and screenshot buttons and the connection indicator, above a stack of the
// four views of the live data (digital display, graph view, line charts,
// mixed web view). The views collect; the page switches between them
// (never while a collection runs), starts the camera program, takes
// screenshots and saves the experiment document. A view is built when it is
// first shown or asked for (its accessor), and is then given the device
// lists' last sorted sensors.

#include "shell/base/sensorview.h"

#include "collection/document/experimentdocument.h"

#include "DataRecordTypes.h"
#include "TelvaneTypes.h"

#include <QDateTime>
#include <QMap>
#include <QWidget>

#include <functional>

class QToolButton;
class DeferredStack;
class LabelEx;
class UnsavedRun;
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

    dataWidget *dataView() const;
    plotWidget *plotView() const;
    lineTypeWidget *lineView() const;
    mixedWidget *mixView() const;

    DeferredStack *views() const { return viewStack; }
    QWidget *bar() const { return topBar; }
    animationButton *viewButton(int index) const;
    QToolButton *camera() const { return cameraButton; }
    QToolButton *save() const { return saveButton; }
    QToolButton *screenCapture() const { return screenCaptureButton; }
    LabelEx *connection() const { return connectLabel; }
    bool isBlinking() const { return blinkTimerId != -1; }

    // Tells the mixed view's page its new size, when the view is built.
    void pageResized();

    // The whole document as a save at `time` writes it: the dialog's answers
    // (name, author, notes), the facade's sensors and variables, the graph
    // view's table and the line charts.
    ExperimentDocument experimentDocument(const QDateTime &time, const QStringList &answers) const;
    // Writes the document to the document folder under fileName + ".sorv",
    // off the window's thread while the window goes on (waitOffThread); the
    // path written, or empty (with a message box saying why) when it failed.
    QString writeExperimentDocument(const QString &fileName, const ExperimentDocument &document);
    // What writes a document file, on a thread of the pool
    // (::writeExperimentDocument by default).
    using DocumentWriter = std::function<QString(const QString &folder, const QString &fileName,
                                                 const ExperimentDocument &document, QString *error)>;
    void setDocumentWriter(DocumentWriter writer);
    // The save dialog and the document write as the save button runs them;
    // true once the document is written (false when cancelled, failed, or
    // while another save is being written).
    bool saveRun();

    // Whether the page's runs (the line charts', the data table's) hold
    // points not saved since; what asks before one is thrown away.
    UnsavedRun *unsavedRun() const { return runRecord; }

    // Where the time of day comes from (the system clock by default).
    void setClock(std::function<QDateTime()> clock);
    // The camera program (the program folder's QuorV12CameraApp by default).
    void setCameraProgram(const QString &path);

signals:
    void screenCaptureFinish();
    // The device lists' sorted sensors, to the views built so far.
    void sensorsSorted(QMap<int, QMap<int, sensorView>> sortSensorMap);

public slots:
    // From the device lists: kept for the views built later.
    void sensorSortMap(QMap<int, QMap<int, sensorView>> sortSensorMap);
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
    void viewBuilt(int index, QWidget *view);
    bool switchView(int index);
    void fitBarItems();
    void updateCameraHint();

    QWidget *topBar;
    DeferredStack *viewStack;
    QMap<int, QMap<int, sensorView>> sortedSensors;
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
    DocumentWriter documentWriter;
    QDateTime lastLumoraWarning;
    QString cameraProgram;
    UnsavedRun *runRecord;
};
