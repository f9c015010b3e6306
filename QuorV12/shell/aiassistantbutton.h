#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QPoint>
#include <QWidget>

class QAudioSource;
class QBuffer;
class QToolButton;
class QWebEngineDownloadRequest;
class QWebEngineView;

// The floating round button of the experiment-teaching assistant. A click
// opens the chat beside it: a local page ("html/AIAssistant/index.html" in
// the program folder) in a web view, which reaches the program through the
// web channel object "bridge_name" for a picture of the main window, a voice
// recording (sent back as a WAV file), closing the chat and the developer
// tools. The button can be dragged; the chat follows it. While the
// microphone records, the button is shown.
class AIAssistantButton : public QWidget
{
    Q_OBJECT

public:
    explicit AIAssistantButton(QWidget *parent = nullptr);
    ~AIAssistantButton() override;

    // The chat's web view; the chat window and its page are made on the
    // first call (the first click), not with the button.
    QWebEngineView *chatView();

public slots:
    void closeChatWindow();
    void getCurrentExpData(QJsonObject jsObject);
    void handleDownloadRequested(QWebEngineDownloadRequest *item);
    void toggleDevTools();
    void startVoiceRecord();
    void stopVoiceRecord();
    void onButtonClicked();
    void updateWebViewPosition();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void setupChatWindow();
    void handleMouse(QEvent *event);
    void callPage(const QString &script);
    void sendVoiceResult(const QByteArray &wav, double duration);
    void cleanupVoiceRecord();

    QToolButton *m_button = nullptr;
    QWidget *m_chatWindow = nullptr;
    QWebEngineView *m_webView = nullptr;
    QWidget *m_devToolsWindow = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_chatOpen = false;

    QAudioSource *m_audioSource = nullptr;
    QBuffer *m_voiceBuffer = nullptr;
    QByteArray m_pcm;
    QAudioFormat m_voiceFormat;
    QElapsedTimer m_voiceTimer;
    bool m_recording = false;
    bool m_shownForRecording = false;
};

// The assistant's parts that need no window, for the button and its tests.

// A WAV file (RIFF, integer PCM tag, little-endian) around the PCM data;
// empty for empty data, a rate or channel count not above 0 or a sample
// format other than unsigned 8-bit, signed 16-bit, signed 32-bit or float.
QByteArray wavFile(const QByteArray &pcm, const QAudioFormat &format);

// Where the chat window goes beside the button: to its left, else to its
// right, kept on the available area of the button's screen, bottoms aligned.
QPoint chatWindowPosition(const QRect &button, const QSize &chat, const QRect &available);

// The answer to the page's request for experiment data: the picture as a PNG
// data address of the window's picture when "ExpDataType" holds "png" and
// there is a window.
QJsonObject currentExpDataAnswer(const QJsonObject &request, QWidget *window);

// The voice result the page gets: Base64 of the WAV file, its type and the
// duration in seconds.
QJsonObject voiceRecordResult(const QByteArray &wav, double duration);
