#pragma once

#include "shell/base/commandchain.h"
#include "web/messages/pagemessages.h"

#include "Telvane.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QWebEngineView>

class WebExperimentBridge;

// A local experiment page that drives the loggers: its page calls the slots
// below through window.bridge_js (a WebExperimentBridge, which carries only
// these), and the view sends the page the system information, live and
// single-collection samples, sensors and logger states through the page's
// dispatcher. Logger set-up runs as timed chains (stop, wait, apply, wait,
// start) on delayCall with the view as context, so a closed view drops its
// pending steps. The page may not leave its own folder.
class QWebExperimentView : public QWebEngineView
{
    Q_OBJECT

public:
    explicit QWebExperimentView(QWidget *parent = nullptr); // for the meta-type system: no page, no bridge
    QWebExperimentView(const QString &url, QWidget *parent = nullptr);
    ~QWebExperimentView() override;

    bool isCollecting() const { return collecting; }
    int frequencyCode() const { return collectFrequency; }
    QObject *bridge() const;

    // The local file address of a page text: a path (with an optional
    // fragment after '#') or a file URL.
    static QUrl pageUrl(const QString &url);
    // The folder a picture goes to: empty for the default folder, else a
    // folder inside the picture folder; empty text when the path is not
    // one.
    static QString pictureFolder(const QString &path);
    // The picture's file name in the folder for the time; "(1)", "(2)", ...
    // before ".png" when the name is taken.
    static QString pictureFile(const QString &folder, const QDateTime &time);

signals:
    void jsSignals(QString function, QString json);
    void closeSignals();
    void screenCaptureFinish();

public slots:
    void startScanDevice();
    void stopScanDevice();
    void startContinuouslyCollect();
    void startSingleCollect();
    void stopCollect();
    void setFrequency(int freq);
    void connectDevice(const QJsonArray &addr);
    void disconnectDevice(const QJsonArray &addr);
    void setDeviceConnectType(int mode);
    void setCalibrateInfo(const QJsonObject &calibrateInfo);
    void setDemarcateInfo(const QJsonObject &demarcateInfo);
    void getSensorInfo();
    void backHome();
    void getAllSensorInfo();
    void getSystemInfo();
    void setIonPowerInfo(const QJsonObject &jsObject);
    void setIonChannelSensorInfo(const QJsonObject &jsObject);
    void screenshot(const QString &path);
    void screenshot();
    void getFittingParameters(const QJsonObject &jsObject);
    void loadUpSystemInfo();
    void jsSlots(const QString &function, const QString &json);
    void webLoadFinished(bool ok);
    void updateDataLoggerData(std::map<int32, std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerStatus(dInfo dataLoggerInfo);
    void updateDataLoggerSensorInfo(std::map<int32, RealSensorInfo> rsInfoMap);
    void updateDataLoggerVarNameInfo(std::map<std::string, varNameInfo> variableInfoMap);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void callPage(const QString &function, const QJsonValue &argument);
    void sendSingleCollection();
    void sendPendingSensors(int generation);
    void pageReady();
    void savePicture(const QString &folder);
    // Each step after its delay from the previous one (0: at once).
    using Step = QPair<int, std::function<void()>>;
    void runChain(QList<Step> steps);

    Telvane *communication = nullptr;
    WebExperimentBridge *m_bridge = nullptr;
    QString pageAddress; // the page text given at construction
    int sensorInfoGeneration = 0; // the pending sensor message is the newest one's
    std::map<int32, RealSensorInfo> pendingSensorInfo;
    bool collecting = false;
    // A run's start and stop: a later one drops what is left of the one
    // before (a stop within a start's first second ends the run there).
    CommandChain runSteps{this};
    bool runBegun = false; // from a start to its stop: the run counts for a lost logger
    int collectFrequency = 200;
    std::map<int32, dataLoggerDataInfo> latestSamples;
    QSet<QString> connectedDevices;
};
