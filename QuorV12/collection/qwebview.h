#pragma once

// The mixed view's web page: loads the local page, offers it the bridge,
// and feeds it sensor descriptions, system information and the filtered
// live samples as calls of the page's functions. Every call goes out as the
// signal jsSignals(cmd), queued to jsSlots, which runs it in the page; the
// argument of each call is JSON written by the JSON writer, never text of
// the samples pasted into script.

#include "DataRecordTypes.h"
#include "TelvaneTypes.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QWebEngineView>

#include <map>

class QBridge;
class Telvane;
class dataFilter;

class QWebview : public QWebEngineView
{
    Q_OBJECT

public:
    struct variableState
    {
        bool singlePending = false; // the next sample is shown as one point
        qint64 singleCount = 0;     // single points shown so far
    };

    QWebview(QString url, QWidget *parent = nullptr);

    // A page function call: name(argument as compact JSON).
    static QString pageCall(const QString &function, const QJsonValue &argument);

    // Operations of the mixed view's sequences.
    void clearPage();
    void announceInterval(double seconds);
    void setFilterLimit(quint64 limit);
    void connectFilter(bool on);
    void setViewMode(int mode);
    void markAllSinglePending();
    // Tells the page its size before and now.
    void reportSize();

    dataFilter *filter() const { return m_filter; }
    QBridge *bridge() const { return m_bridge; }
    bool isStartAllowed() const { return startAllowed; }
    bool hasVariables() const { return !variables.isEmpty(); }
    const QMap<QString, variableState> &variableStates() const { return variables; }
    QString pageAddress() const { return pageUrl; }

signals:
    void jsSignals(QString cmd);
    void stopCollect();

public slots:
    // Called by the page through the bridge.
    void getAllSensorInfo();
    void checkExpStart(QJsonObject b);
    void getSystemInfo();

    void jsSlots(QString cmd);
    void updateDataLoggerStatus(dInfo dataLoggerInfo);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void updateDataLoggerVarNameInfo(std::map<std::string,varNameInfo> variableInfoMap);
    void filteredData(QList<dataLoggerDataInfo> dVector);
    void collectionFinished(QStringList vNameList);
    void webLoadFinished(bool ok);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void sendSensorInfo();

    QString pageUrl;
    Telvane *link;
    QBridge *m_bridge;
    int sensorTimerId = -1;
    std::map<int32, RealSensorInfo> pendingSensors;
    std::map<int, RealSensorInfo> sentSensors; // what the page was told last
    double intervalSeconds = 0;
    int lastWidth = 0;
    int lastHeight = 0;
    dataFilter *m_filter;
    QMap<QString, variableState> variables;
    int viewMode = -1;
    QSet<QString> awaitedNames;
    bool startAllowed = false;
    bool filterConnected = false;
    // A call run before the page has loaded names a function the page has
    // not defined yet; the page is told what it missed once it has loaded.
    bool pageLoaded = false;
};
