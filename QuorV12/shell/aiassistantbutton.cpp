/*
 * Runs a floating button, the chat window beside it and the voice recording behind the chat page.
 * A click builds the chat on first use; after that it is only shown, hidden and moved. The page
 * calls in through the web channel, and answers go back as JavaScript through callPage, which
 * drops them while there is no page. A recording lives in m_audioSource, m_voiceBuffer and m_pcm,
 * and cleanupVoiceRecord is the one place that takes them down, before a new start, after a stop
 * and on destruction. The free functions work on their arguments alone, without the button's
 * state.
 */
#include "aiassistantbutton.h"

#include "aiassistantbridge.h"
#include "dialogs/screenfit.h"
#include "mainwindow.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "web/bridge/localwebpage.h"
#include "web/bridge/webchannelbridge.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtEndian>

namespace {

const QString kPageFolder = QStringLiteral("html/AIAssistant");
const QString kButtonStyle = QStringLiteral("QToolButton{background: transparent;border: none;}"
                                            "QToolButton:hover{background: transparent;border: none;}"
                                            "QToolButton:pressed{background: transparent;border: none;}");
constexpr int kChatGap = 8;

// 0 marks a format without a known sample size; wavFile then gives an empty result.
int bytesPerSample(QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8:
        return 1;
    case QAudioFormat::Int16:
        return 2;
    case QAudioFormat::Int32:
    case QAudioFormat::Float:
        return 4;
    default:
        return 0;
    }
}

// Name T at the call: it fixes how many bytes the field takes, 2 for quint16 and 4 for quint32. A
// bare literal would be deduced as int and write 4 bytes even into a 2-byte field, shifting the
// rest of the header.
template <typename T> void appendLittleEndian(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// The text is pasted into a script as a function argument, where a JSON object reads as a
// JavaScript object literal.
QString compactJson(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The type is tested before the cast because the event filter passes in events of many kinds.
// Double clicks give null, so they neither start nor end a drag.
QMouseEvent *mouseButtonEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent *>(event);
    default:
        return nullptr;
    }
}

} // namespace

QByteArray wavFile(const QByteArray &pcm, const QAudioFormat &format)
{
    const int sampleBytes = bytesPerSample(format.sampleFormat());
    const int channels = format.channelCount();
    const int rate = format.sampleRate();
    if (pcm.isEmpty() || rate <= 0 || channels <= 0 || sampleBytes == 0)
        return {};
    const quint32 dataSize = quint32(pcm.size());
    QByteArray wav;
    // The header is 44 bytes: 12 for RIFF, size and WAVE, 24 for the format chunk and 8 for the
    // data chunk's name and size.
    wav.reserve(44 + pcm.size());
    wav.append("RIFF");
    // This size leaves out the first 8 bytes of the file, hence 44 - 8 = 36 on top of the data.
    // One second of 16000 Hz mono Int16 is 32000 bytes, so 32036 is written.
    appendLittleEndian<quint32>(wav, dataSize + 36);
    wav.append("WAVE");
    wav.append("fmt ");
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    appendLittleEndian<quint32>(wav, 16);
    appendLittleEndian<quint16>(wav, 1);
    appendLittleEndian<quint16>(wav, quint16(channels));
    appendLittleEndian<quint32>(wav, quint32(rate));
    // Bytes per second, then bytes per frame over all channels, then bits per sample: 32000, 2 and
    // 16 for 16000 Hz mono Int16.
    appendLittleEndian<quint32>(wav, quint32(rate * channels * sampleBytes));
    appendLittleEndian<quint16>(wav, quint16(channels * sampleBytes));
    appendLittleEndian<quint16>(wav, quint16(sampleBytes * 8));
    wav.append("data");
    appendLittleEndian<quint32>(wav, dataSize);
    wav.append(pcm);
    return wav;
}

QPoint chatWindowPosition(const QRect &button, const QSize &chat, const QRect &available)
{
    // On an area of 1920 x 1040 from 0,0, a 200 x 200 button at (1689, 759) puts a 900 x 760 chat
    // at x = 1689 - 900 - 8 = 781. With the button at x = 100 the left side gives -808, so the
    // chat goes right, to 100 + 200 + 8 = 308.
    int x = button.x() - chat.width() - kChatGap;
    if (x < available.left())
        x = button.x() + button.width() + kChatGap;
    // When neither side has room, staying on the screen comes before staying clear of the button,
    // and the chat may overlap it.
    if (x + chat.width() > available.right())
        x = available.right() - chat.width();
    // Aligns the bottoms first: 759 + 200 - 760 = 199 in the example above. The two tests below
    // then move the chat only if it would leave the area.
    int y = button.y() + button.height() - chat.height();
    if (y < available.top())
        y = available.top();
    if (y + chat.height() > available.bottom())
        y = available.bottom() - chat.height();
    return {x, y};
}

QJsonObject currentExpDataAnswer(const QJsonObject &request, QWidget *window)
{
    // Both keys are present in the answer even when there is no picture; the page then gets an
    // empty array.
    QJsonArray pictures;
    if (window && request.value(QStringLiteral("ExpDataType")).toArray().contains(QStringLiteral("png"))) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        window->grab().save(&buffer, "PNG");
        pictures.append(QJsonObject{
            {QStringLiteral("name"), QStringLiteral("experiment_screenshot.png")},
            {QStringLiteral("data"), QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64())}});
    }
    return {{QStringLiteral("picture"), pictures}, {QStringLiteral("Data"), QJsonArray()}};
}

QJsonObject voiceRecordResult(const QByteArray &wav, double duration)
{
    return {{QStringLiteral("data"), QString::fromLatin1(wav.toBase64())},
            {QStringLiteral("mime"), QStringLiteral("audio/wav")},
            {QStringLiteral("duration"), duration}};
}

AIAssistantButton::AIAssistantButton(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background: transparent;border: none;"));
    // The size is set before the move at the end, which reads width() and height(). The tool
    // button is smaller, 150 x 150, leaving a transparent border that takes mouse events itself.
    resize(200, 200);

    m_button = new QToolButton(this);
    m_button->setFixedSize(150, 150);
    m_button->setIcon(QIcon(QStringLiteral(":/new/prefix1/aiAssistant")));
    m_button->setIconSize(QSize(150, 150));
    m_button->setToolTip(tr("AI实验教学助手"));
    m_button->setStyleSheet(kButtonStyle);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_button, 0, Qt::AlignCenter);
    connect(m_button, &QToolButton::clicked, this, &AIAssistantButton::onButtonClicked);
    // The tool button takes the mouse presses made on it, so a drag begun there is seen only
    // through this filter.
    m_button->installEventFilter(this);

    const QRect available = ownerWorkArea(parent);
    // For a work area of 1920 x 1040 from 0,0, right() is 1919 and bottom() 1039, which puts the
    // button at (1689, 759).
    move(available.right() - width() - 30, available.bottom() - height() - 80);
}

AIAssistantButton::~AIAssistantButton()
{
    // Recording stops first, while the members it uses still exist. The developer tools window has
    // no parent and must be deleted here; it goes before the chat, whose page it inspects. Either
    // window may never have been made, and deleting null does nothing.
    cleanupVoiceRecord();
    delete m_devToolsWindow;
    delete m_chatWindow;
}

void AIAssistantButton::setupChatWindow()
{
    m_chatWindow = new QWidget(this, Qt::Tool | Qt::FramelessWindowHint);
    m_chatWindow->setObjectName(QStringLiteral("AIAssistantChatWindow"));
    m_chatWindow->resize(900, 760);
    m_chatWindow->setMinimumSize(900, 760);
    auto *layout = new QVBoxLayout(m_chatWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_webView = new QWebEngineView(m_chatWindow);
    m_webView->setObjectName(QStringLiteral("AIAssistantWebView"));
    layout->addWidget(m_webView);
    // Keys typed in the page go to the view's inner widget, not to the view, so that one is
    // filtered too. If it does not exist yet, eventFilter adds the filter when the view gains the
    // child.
    m_webView->installEventFilter(this);
    if (QWidget *proxy = m_webView->focusProxy())
        proxy->installEventFilter(this);

    // The folder is resolved against the current directory at this moment, so the process must be
    // running in the directory that holds html.
    const QString folder = QDir::current().filePath(kPageFolder);
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    auto *page = new LocalWebPage(folder, profile, m_webView);
    auto *bridge = new AIAssistantBridge(this);
    QString error;
    if (setUpWebChannelBridge(page, bridge, &error)) {
        page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        connect(profile, &QWebEngineProfile::downloadRequested, this, &AIAssistantButton::handleDownloadRequested);
    } else {
        // Without the channel the page is still shown, but it cannot call the program, and
        // downloads are not connected.
        delete bridge;
        qCDebug(lcQuorWeb) << "AIAssistant: Couldn't open qwebchannel.js file:" << error;
    }
    // The page must be in the view before load() below, which acts on the view's current page.
    m_webView->setPage(page);
    // The page shows its texts in the interface's language.
    connect(m_webView, &QWebEngineView::loadFinished, this, [this](bool loaded) {
        if (loaded)
            callPage(QStringLiteral("if(typeof loadUpSystemInfo === 'function') { loadUpSystemInfo(%1); }")
                         .arg(compactJson({{"lang", QJsonObject{{"defaultLangID", currentLanguage()}}}})));
    });
    m_webView->load(QUrl::fromLocalFile(folder + QStringLiteral("/index.html")));
    page->setBackgroundColor(Qt::white);
    updateWebViewPosition();
}

QWebEngineView *AIAssistantButton::chatView()
{
    if (!m_chatWindow)
        setupChatWindow();
    return m_webView;
}

void AIAssistantButton::callPage(const QString &script)
{
    if (m_webView && m_webView->page())
        m_webView->page()->runJavaScript(script);
}

// The chat is placed again at each opening because a drag moves it along only while it is open.
// chatView() is called for its effect: after it, m_chatWindow is not null.
void AIAssistantButton::onButtonClicked()
{
    chatView();
    m_chatOpen = !m_chatOpen;
    if (m_chatOpen) {
        updateWebViewPosition();
        m_chatWindow->show();
        m_chatWindow->raise();
        callPage(QStringLiteral("onChatOpened()"));
    } else {
        m_chatWindow->hide();
        callPage(QStringLiteral("onChatClosed()"));
    }
}

void AIAssistantButton::closeChatWindow()
{
    if (m_chatWindow)
        m_chatWindow->hide();
    callPage(QStringLiteral("onChatClosed()"));
    // Keeps the flag in step with the hidden window, so that the next click opens the chat instead
    // of closing it again.
    m_chatOpen = false;
}

void AIAssistantButton::updateWebViewPosition()
{
    if (!m_chatWindow)
        return;
    m_chatWindow->move(chatWindowPosition(geometry(), m_chatWindow->size(), ownerWorkArea(this)));
}

// Serves both the widget's own mouse events and those filtered from the tool button. Their local
// coordinates have different origins, and the widget moves under the cursor, so the sums use
// global positions. Pressing at (1750, 800) with the widget at (1689, 759) stores (61, 41); moving
// to (1700, 700) then places it at (1639, 659).
void AIAssistantButton::handleMouse(QEvent *event)
{
    QMouseEvent *mouse = mouseButtonEvent(event);
    if (!mouse)
        return;
    const QPoint global = mouse->globalPosition().toPoint();
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = global - pos();
    } else if (event->type() == QEvent::MouseMove && m_dragging && (mouse->buttons() & Qt::LeftButton)) {
        move(global - m_dragOffset);
        if (m_chatOpen)
            updateWebViewPosition();
    } else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        m_dragging = false;
    }
}

bool AIAssistantButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F12) {
        // Every watched object is the tool button, the web view or one of the
        // view's widgets.
        toggleDevTools();
        // F12 is consumed here and does not reach the page.
        return true;
    }
    if (event->type() == QEvent::ChildAdded && watched == m_webView) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
    }
    if (watched == m_button)
        handleMouse(event); // the tool button gets the event too
    return QWidget::eventFilter(watched, event);
}

void AIAssistantButton::mousePressEvent(QMouseEvent *event)
{
    handleMouse(event);
}

void AIAssistantButton::mouseMoveEvent(QMouseEvent *event)
{
    handleMouse(event);
}

void AIAssistantButton::mouseReleaseEvent(QMouseEvent *event)
{
    handleMouse(event);
}

void AIAssistantButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Reached for double clicks on the transparent border; the tool button handles those made on
    // itself.
    if (event->button() == Qt::LeftButton)
        onButtonClicked();
}

void AIAssistantButton::getCurrentExpData(QJsonObject jsObject)
{
    qCDebug(lcQuorWeb) << "getCurrentExpData";
    const QJsonObject answer = currentExpDataAnswer(jsObject, mainWindowInstance());
    const QString script = QStringLiteral("if(typeof uploadCurrentExpData === 'function') { uploadCurrentExpData(%1); }")
                               .arg(compactJson(answer));
    qCDebug(lcQuorWeb) << "jsCode:" << script;
    callPage(script);
}

// Prepares device, format, buffer and source in turn. A failure at any of these steps sends the
// page an empty result with duration 0, so it is not left waiting. Calling it during a recording
// discards that recording without a result.
void AIAssistantButton::startVoiceRecord()
{
    qCDebug(lcQuorWeb) << "AIAssistantButton::startVoiceRecord";
    cleanupVoiceRecord();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) {
        qCDebug(lcQuorWeb) << "No default audio input device available";
        sendVoiceResult({}, 0);
        return;
    }
    QAudioFormat format;
    format.setSampleRate(16000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // A device that cannot deliver 16000 Hz mono Int16 records in its own preferred format.
    // m_voiceFormat keeps the one really used, since the WAV header must describe the data.
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    if (format.sampleRate() <= 0 || format.channelCount() <= 0 || format.sampleFormat() == QAudioFormat::Unknown) {
        qCDebug(lcQuorWeb) << "No valid audio input format available";
        sendVoiceResult({}, 0);
        return;
    }
    m_voiceFormat = format;
    m_pcm.clear();
    // The buffer writes directly into m_pcm, so m_pcm must not be replaced or cleared while the
    // source runs.
    m_voiceBuffer = new QBuffer(&m_pcm, this);
    if (!m_voiceBuffer->open(QIODevice::WriteOnly)) {
        qCDebug(lcQuorWeb) << "Failed to open voice record buffer";
        cleanupVoiceRecord();
        sendVoiceResult({}, 0);
        return;
    }
    m_audioSource = new QAudioSource(device, format, this);
    m_audioSource->start(m_voiceBuffer);
    if (m_audioSource->error() != QAudio::NoError) {
        qCDebug(lcQuorWeb) << "Failed to start audio source:" << m_audioSource->error();
        cleanupVoiceRecord();
        sendVoiceResult({}, 0);
        return;
    }
    m_voiceTimer.start();
    // Set only once source and buffer both work; stopVoiceRecord relies on this when it uses them
    // without a null test.
    m_recording = true;
    // The user sees that the microphone records, even with the button hidden.
    if (isHidden()) {
        // Remembers that the recording made the button visible, so cleanup hides it again; a
        // button already visible stays as it was.
        m_shownForRecording = true;
        show();
    }
    raise();
}

// A stop with no recording running still answers the page, with an empty result.
void AIAssistantButton::stopVoiceRecord()
{
    qCDebug(lcQuorWeb) << "AIAssistantButton::stopVoiceRecord";
    if (!m_recording) {
        cleanupVoiceRecord();
        sendVoiceResult({}, 0);
        return;
    }
    // The duration, 2.5 for 2500 ms, and the WAV data are taken before cleanup, which resets the
    // timer, the samples and the format.
    const double duration = m_voiceTimer.isValid() ? m_voiceTimer.elapsed() / 1000.0 : 0.0;
    m_audioSource->stop();
    m_voiceBuffer->close();
    const QByteArray wav = wavFile(m_pcm, m_voiceFormat);
    cleanupVoiceRecord();
    sendVoiceResult(wav, wav.isEmpty() ? 0.0 : duration);
}

// May be called in any state and repeatedly. The source goes before the buffer it writes to, and
// the buffer before m_pcm is cleared beneath it.
void AIAssistantButton::cleanupVoiceRecord()
{
    if (m_audioSource) {
        m_audioSource->stop();
        delete m_audioSource;
        m_audioSource = nullptr;
    }
    if (m_voiceBuffer) {
        m_voiceBuffer->close();
        delete m_voiceBuffer;
        m_voiceBuffer = nullptr;
    }
    m_pcm.clear();
    m_voiceFormat = QAudioFormat();
    m_voiceTimer.invalidate();
    m_recording = false;
    if (m_shownForRecording) {
        m_shownForRecording = false;
        hide();
    }
}

void AIAssistantButton::sendVoiceResult(const QByteArray &wav, double duration)
{
    // Leaves before the recording is encoded as Base64 when there is no page to receive it.
    if (!m_webView || !m_webView->page())
        return;
    const QString script = QStringLiteral("if(typeof onVoiceRecordResult === 'function') { onVoiceRecordResult(%1); }")
                               .arg(compactJson(voiceRecordResult(wav, duration)));
    qCDebug(lcQuorWeb) << "voice record result duration(s):" << duration << "wav bytes:" << wav.size();
    callPage(script);
}

// The window is built once and then only shown or hidden. Closing it by its frame just hides it,
// so the next call shows it again. Before the chat exists there is no page to inspect and nothing
// happens.
void AIAssistantButton::toggleDevTools()
{
    if (!m_webView)
        return;
    if (!m_devToolsWindow) {
        m_devToolsWindow = new QWidget;
        m_devToolsWindow->setWindowTitle(QStringLiteral("AI Assistant DevTools"));
        m_devToolsWindow->resize(1100, 700);
        auto *layout = new QVBoxLayout(m_devToolsWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *view = new QWebEngineView(m_devToolsWindow);
        layout->addWidget(view);
        m_webView->page()->setDevToolsPage(view->page());
    }
    if (m_devToolsWindow->isVisible()) {
        m_devToolsWindow->hide();
    } else {
        m_devToolsWindow->show();
        m_devToolsWindow->raise();
        m_devToolsWindow->activateWindow();
    }
}

void AIAssistantButton::handleDownloadRequested(QWebEngineDownloadRequest *item)
{
    // The profile is shared: only the assistant page's own downloads are ours.
    if (!item || !m_webView || item->page() != m_webView->page())
        return;
    QString name = item->suggestedFileName();
    if (name.isEmpty())
        name = QStringLiteral("download");
    const QString path = QFileDialog::getSaveFileName(this, tr("保存文件"), name);
    // Leaving without accept() means a cancelled dialog downloads nothing.
    if (path.isEmpty())
        return;
    const QFileInfo target(path);
    // Folder and name must be set before accept(); they cannot be changed once the download has
    // started.
    item->setDownloadDirectory(target.absolutePath());
    item->setDownloadFileName(target.fileName());
    item->accept();
    // The lambda may use item because item is the sender and exists while it emits. With this as
    // context, the connection ends when the button is destroyed.
    connect(item, &QWebEngineDownloadRequest::stateChanged, this, [item](QWebEngineDownloadRequest::DownloadState state) {
        const QString file = item->downloadDirectory() + QLatin1Char('/') + item->downloadFileName();
        if (state == QWebEngineDownloadRequest::DownloadCompleted)
            qCDebug(lcQuorWeb) << "Download completed:" << file;
        else if (state == QWebEngineDownloadRequest::DownloadInterrupted)
            qCDebug(lcQuorWeb) << "Download interrupted:" << file;
    });
}
