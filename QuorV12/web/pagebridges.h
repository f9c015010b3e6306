#pragma once

// The objects that pages reach as window.bridge_js: each carries only what
// its page may call and passes the call on to its owner, so the owner's
// widget slots (close, load, hide, ...) stay out of the page's reach. The
// signal jsSignals(function, json) takes the program's calls to the page's
// dispatcher (see webchannelbridge.h).

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>

class GDMConfigWidget;
class QWebEnginePage;
class QWebExperimentView;

// What every bridge has: the program's calls go out as jsSignals once the
// page's dispatcher is connected (it calls dispatcherReady()); calls made
// before that wait, the latest 256 of them, and go out then in order.
class PageBridge : public QObject
{
    Q_OBJECT

public:
    void send(const QString &function, const QString &json);
    // Each new load of the page waits for its dispatcher again.
    void watch(QWebEnginePage *page);
    bool isReady() const { return m_ready; }

signals:
    void jsSignals(QString function, QString json);

public slots:
    void dispatcherReady();

protected:
    explicit PageBridge(QObject *parent);

private:
    bool m_ready = false;
    QList<QPair<QString, QString>> m_waiting;
};

// Sets the bridge up on the page (webchannelbridge.h, with the experiment
// pages' start) and writes "OK webEngineProfile" or why it could not. A
// PageBridge watches the loads of the page it serves first (its owner's);
// a second page of the same bridge (the library's pop-up) is not watched.
bool attachPageBridge(QWebEnginePage *page, QObject *bridge, bool ownersPage = true);

class WebExperimentBridge : public PageBridge
{
    Q_OBJECT

public:
    explicit WebExperimentBridge(QWebExperimentView *view); // a child of the view

signals:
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

private:
    QWebExperimentView *m_view; // the parent
};

class PhotogateBridge : public PageBridge
{
    Q_OBJECT

public:
    explicit PhotogateBridge(GDMConfigWidget *dialog); // a child of the dialog

public slots:
    void SetGDMConfig(const QJsonObject &gdmInfo);
    void closeWindows();
    void getSystemInfo();

private:
    GDMConfigWidget *m_dialog; // the parent
};
