#pragma once

#include <QJsonObject>
#include <QObject>

class AIAssistantButton;
class QWebEngineDownloadRequest;

// What the assistant's page may call, and nothing else: the object the page
// reaches as window.bridge_js. It passes each call on to the button, whose
// widget slots (close, hide, move, ...) thus stay out of the page's reach.
class AIAssistantBridge : public QObject
{
    Q_OBJECT

public:
    explicit AIAssistantBridge(AIAssistantButton *button); // a child of the button

public slots:
    void closeChatWindow();
    void getCurrentExpData(const QJsonObject &jsObject);
    void handleDownloadRequested(QWebEngineDownloadRequest *item);
    void toggleDevTools();
    void startVoiceRecord();
    void stopVoiceRecord();
    void onButtonClicked();
    void updateWebViewPosition();

private:
    AIAssistantButton *m_button; // the parent
};
