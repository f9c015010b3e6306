/*
 * Hands each call from the web page straight to the button's slot of the same name; no state is
 * kept and nothing is returned, so answers travel back as script the button runs.
 */
#include "aiassistantbridge.h"

#include "aiassistantbutton.h"

// The button must not be null: as QObject parent it deletes the bridge, so m_button needs no test.
AIAssistantBridge::AIAssistantBridge(AIAssistantButton *button) : QObject(button), m_button(button) {}

void AIAssistantBridge::closeChatWindow()
{
    m_button->closeChatWindow();
}

void AIAssistantBridge::getCurrentExpData(const QJsonObject &jsObject)
{
    m_button->getCurrentExpData(jsObject);
}

void AIAssistantBridge::handleDownloadRequested(QWebEngineDownloadRequest *item)
{
    m_button->handleDownloadRequested(item);
}

void AIAssistantBridge::toggleDevTools()
{
    m_button->toggleDevTools();
}

void AIAssistantBridge::startVoiceRecord()
{
    m_button->startVoiceRecord();
}

void AIAssistantBridge::stopVoiceRecord()
{
    m_button->stopVoiceRecord();
}

void AIAssistantBridge::onButtonClicked()
{
    m_button->onButtonClicked();
}

void AIAssistantBridge::updateWebViewPosition()
{
    m_button->updateWebViewPosition();
}
