// The assistant's parts that need no web view: the WAV file around recorded
// samples, the chat window's place beside the button, and the answers the
// page gets for experiment data and for a voice recording.
#include "shell/aiassistantbutton.h"

#include <QJsonArray>
#include <QLabel>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QAudioFormat audioFormat(int rate, int channels, QAudioFormat::SampleFormat sample)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(sample);
    return format;
}

// Reads a header field at a byte offset. WAV numbers are little-endian whatever the host is.
// Nothing checks the range, so the tests assert the file's size before they read from it.
quint32 u32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 u16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Walks the 44-byte header field by field for one known recording: 16000 samples per second of 2
// bytes each give 32000 bytes per second, so 16000 bytes of samples.
TEST(AssistantWav, HalfASecondAt16kHzMonoIs44PlusSixteenThousandBytes)
{
    const QByteArray pcm(16000, '\x5a');
    const QByteArray wav = wavFile(pcm, audioFormat(16000, 1, QAudioFormat::Int16));
    // An assertion rather than an expectation: with a shorter file the reads below would run past
    // its end.
    ASSERT_EQ(wav.size(), 44 + 16000);
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size leaves out the first 8 bytes, the tag and the size field itself: 16044 - 8 =
    // 16036.
    EXPECT_EQ(u32(wav, 4), 16000u + 36);
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(wav, 16), 16u);
    EXPECT_EQ(u16(wav, 20), 1u);
    EXPECT_EQ(u16(wav, 22), 1u);
    EXPECT_EQ(u32(wav, 24), 16000u);
    EXPECT_EQ(u32(wav, 28), 32000u);
    EXPECT_EQ(u16(wav, 32), 2u);
    EXPECT_EQ(u16(wav, 34), 16u);
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(u32(wav, 40), 16000u);
    EXPECT_EQ(wav.mid(44), pcm);
    // 16000 bytes of 16-bit mono at 16 kHz are half a second.
    EXPECT_DOUBLE_EQ(double(u32(wav, 40)) / u32(wav, 28), 0.5);
}

// Block align is channels times bytes per sample, and byte rate is that times the sample rate:
// 48000 Hz stereo float gives 2 * 4 = 8 and 48000 * 8 = 384000. Missing samples, a rate of zero or
// less, no channels or an unknown format must give an empty array, not a bare header.
TEST(AssistantWav, SampleFormatsGiveTheirSizesAndEverythingElseNoFile)
{
    struct Case {
        const char *what;
        int rate;
        int channels;
        QAudioFormat::SampleFormat sample;
        int pcmBytes;
        int byteRate; // 0: no file
        int blockAlign;
        int bits;
    };
    const Case cases[] = {
        {"unsigned 8-bit stereo", 8000, 2, QAudioFormat::UInt8, 100, 16000, 2, 8},
        {"signed 32-bit mono", 44100, 1, QAudioFormat::Int32, 400, 176400, 4, 32},
        {"float stereo keeps the integer tag", 48000, 2, QAudioFormat::Float, 800, 384000, 8, 32},
        {"no samples", 16000, 1, QAudioFormat::Int16, 0, 0, 0, 0},
        {"rate 0", 0, 1, QAudioFormat::Int16, 100, 0, 0, 0},
        {"negative rate", -16000, 1, QAudioFormat::Int16, 100, 0, 0, 0},
        {"no channels", 16000, 0, QAudioFormat::Int16, 100, 0, 0, 0},
        {"unknown sample format", 16000, 1, QAudioFormat::Unknown, 100, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray wav = wavFile(QByteArray(c.pcmBytes, '\1'), audioFormat(c.rate, c.channels, c.sample));
        if (c.byteRate == 0) {
            EXPECT_TRUE(wav.isEmpty());
            continue;
        }
        ASSERT_EQ(wav.size(), 44 + c.pcmBytes);
        EXPECT_EQ(u16(wav, 20), 1u);
        EXPECT_EQ(u16(wav, 22), quint16(c.channels));
        EXPECT_EQ(u32(wav, 24), quint32(c.rate));
        EXPECT_EQ(u32(wav, 28), quint32(c.byteRate));
        EXPECT_EQ(u16(wav, 32), quint16(c.blockAlign));
        EXPECT_EQ(u16(wav, 34), quint16(c.bits));
        EXPECT_EQ(u32(wav, 4), quint32(c.pcmBytes + 36));
    }
}

// The chat goes left of the button with an 8-pixel gap, so its x is the button's x - 908. If that
// lies left of the screen it goes to the right, at the button's x + width + 8. The bottoms are
// aligned, and the result is then kept inside the available area.
TEST(AssistantChatPlacement, BesideTheButtonAndOnItsScreen)
{
    const QSize chat(900, 760);
    // QRect's right and bottom are the last pixels inside, one less than width and height, which
    // is why the limits below use 1199 and 1039.
    const QRect screen(0, 0, 1920, 1040);         // last pixel column 1919, row 1039
    const QRect secondScreen(1920, 0, 1280, 1024); // to the right of the first
    struct Case {
        const char *what;
        QRect button;
        QRect available;
        QPoint expected;
    };
    // The fourth case uses both limits: 100 - 908 is negative, so x becomes 100 + 900 + 8 = 1008,
    // which would end past column 1199 and is pulled back to 299; y is 500 - 760 = -260 and
    // becomes 0. On the second screen 1930 - 908 = 1022 would fit the desktop but lies left of
    // that screen's edge at 1920, so the right side is taken.
    const Case cases[] = {
        {"left of the button, bottoms aligned", {1690, 760, 200, 200}, screen, {1690 - 908, 960 - 760}},
        {"a button at the left edge opens to its right", {0, 760, 200, 200}, screen, {208, 200}},
        {"too close to the left edge for the chat", {800, 760, 200, 200}, screen, {1008, 200}},
        {"to the right but past the right edge", {100, 300, 900, 200}, {0, 0, 1200, 1040}, {1199 - 900, 0}},
        {"above the top edge", {1690, 100, 200, 200}, screen, {782, 0}},
        {"below the bottom edge", {1690, 1200, 200, 200}, screen, {782, 1039 - 760}},
        {"on the second screen", {1930, 700, 200, 200}, secondScreen, {2138, 140}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(chatWindowPosition(c.button, chat, c.available), c.expected);
    }
}

// The window is never shown; a widget can be grabbed while hidden. The plain background gives the
// decoded picture a colour that can be checked.
TEST(AssistantExpData, PictureOnlyWhenAskedForPngAndThereIsAWindow)
{
    QLabel window(QStringLiteral("实验"));
    window.resize(320, 240);
    window.setStyleSheet(QStringLiteral("background: rgb(10, 200, 30);"));

    const QJsonObject png{{"ExpDataType", QJsonArray{"csv", "png"}}};
    const QJsonObject answer = currentExpDataAnswer(png, &window);
    // Data stays an empty list even though csv was asked for as well.
    EXPECT_EQ(answer.value("Data").toArray(), QJsonArray());
    const QJsonArray pictures = answer.value("picture").toArray();
    ASSERT_EQ(pictures.size(), 1);
    const QJsonObject picture = pictures.first().toObject();
    EXPECT_EQ(picture.value("name").toString(), QStringLiteral("experiment_screenshot.png"));
    const QString data = picture.value("data").toString();
    const QString prefix = QStringLiteral("data:image/png;base64,");
    ASSERT_TRUE(data.startsWith(prefix));
    const QByteArray bytes = QByteArray::fromBase64(data.mid(prefix.size()).toLatin1());
    // The eight signature bytes that open every PNG file.
    EXPECT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    const QImage image = QImage::fromData(bytes, "PNG");
    ASSERT_FALSE(image.isNull());
    // Equal to the widget's size only at a device pixel ratio of 1, since a grab has device
    // pixels.
    EXPECT_EQ(image.size(), QSize(320, 240));
    // The label centres its text vertically, so this corner shows only background.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(10, 200, 30));

    struct Case {
        const char *what;
        QJsonObject request;
        QWidget *window;
    };
    const Case empty[] = {
        {"no png asked for", {{"ExpDataType", QJsonArray{"csv"}}}, &window},
        {"no type list", {}, &window},
        {"the type is text, not a list", {{"ExpDataType", "png"}}, &window},
        {"no main window", png, nullptr},
    };
    // Both keys must be there with empty lists; an object without them would not compare equal.
    for (const Case &c : empty) {
        SCOPED_TRACE(c.what);
        const QJsonObject none = currentExpDataAnswer(c.request, c.window);
        EXPECT_EQ(none, (QJsonObject{{"picture", QJsonArray()}, {"Data", QJsonArray()}}));
    }
}

// The duration is the caller's number passed through, not worked out from the samples. An empty
// recording still gets all three keys.
TEST(AssistantVoiceResult, CarriesTheWavAsBase64WithTypeAndDuration)
{
    EXPECT_EQ(voiceRecordResult({}, 0),
              (QJsonObject{{"data", ""}, {"mime", "audio/wav"}, {"duration", 0.0}}));
    const QByteArray wav = wavFile(QByteArray(16000, '\2'), audioFormat(16000, 1, QAudioFormat::Int16));
    const QJsonObject result = voiceRecordResult(wav, 0.5);
    EXPECT_EQ(QByteArray::fromBase64(result.value("data").toString().toLatin1()), wav);
    EXPECT_EQ(result.value("mime").toString(), QStringLiteral("audio/wav"));
    EXPECT_DOUBLE_EQ(result.value("duration").toDouble(), 0.5);
}

} // namespace
