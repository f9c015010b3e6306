#pragma once

// What the mixed web page may call through its web channel, and nothing
// else: the three page slots, passed on to the view.

#include <QJsonObject>
#include <QObject>

class QWebview;

class QBridge : public QObject
{
    Q_OBJECT

public:
    explicit QBridge(QWebview *view);

public slots:
    void getAllSensorInfo();
    void checkExpStart(QJsonObject b);
    void getSystemInfo();

private:
    QWebview *m_view;
};
