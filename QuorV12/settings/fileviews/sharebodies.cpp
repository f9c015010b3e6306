#include "sharebodies.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Base64 characters decoded at once: 48 KiB of content.
constexpr qsizetype kBase64Chunk = 65536;

// Nothing when the body is no JSON object (an array, a text, a number, a
// document nested too deep).
std::optional<QJsonObject> jsonObjectOf(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Walks a JSON text where it lies, without copying: objects and arrays
// member by member, any other value skipped (nested ones without recursion),
// a string given as the span of its text between the quotes. It follows the
// structure of a valid text; whether the text is valid is Qt's parser's to
// say.
class JsonWalker
{
public:
    struct Text
    {
        QByteArrayView raw;
        qsizetype at = 0; // where the raw text begins in the whole text
        bool escaped = false;
    };

    explicit JsonWalker(QByteArrayView json) : m_json(json)
    {
        if (m_json.startsWith("\xEF\xBB\xBF"))
            m_at = 3;
    }

    // The next character after white space; 0 at the end.
    char peek()
    {
        while (m_at < m_json.size() && QByteArrayView(" \t\n\r").contains(m_json[m_at]))
            ++m_at;
        return m_at < m_json.size() ? m_json[m_at] : '\0';
    }
    bool atEnd() { return peek() == '\0' && m_at == m_json.size(); }

    std::optional<Text> string()
    {
        if (peek() != '"')
            return std::nullopt;
        const qsizetype begin = ++m_at;
        bool escaped = false;
        for (; m_at < m_json.size(); ++m_at) {
            if (m_json[m_at] == '\\') {
                escaped = true;
                ++m_at;
            } else if (m_json[m_at] == '"') {
                return Text{m_json.sliced(begin, m_at++ - begin), begin, escaped};
            }
        }
        return std::nullopt;
    }

    // Calls `member(key)` for each member of the object here; the call reads
    // the member's value and tells whether that went well.
    template<class Member>
    bool object(Member member)
    {
        return items('{', '}', [&] {
            const std::optional<Text> key = string();
            if (!key || peek() != ':')
                return false;
            ++m_at;
            return member(*key);
        });
    }

    // Calls `element()` for each element of the array here.
    template<class Element>
    bool array(Element element)
    {
        return items('[', ']', element);
    }

    bool skipValue()
    {
        const char first = peek();
        if (first == '"')
            return string().has_value();
        if (first != '{' && first != '[') {
            // A number or a literal: up to what may follow a value.
            const qsizetype begin = m_at;
            while (m_at < m_json.size() && !QByteArrayView(",:]} \t\n\r").contains(m_json[m_at]))
                ++m_at;
            return m_at > begin;
        }
        qsizetype depth = 0;
        while (m_at < m_json.size()) {
            const char c = m_json[m_at];
            if (c == '"') {
                if (!string())
                    return false;
                continue;
            }
            ++m_at;
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return true;
        }
        return false;
    }

private:
    // The items of the object or array opening here, read by `item()`,
    // separated by commas and closed by `close`.
    template<class Item>
    bool items(char open, char close, Item item)
    {
        if (peek() != open)
            return false;
        ++m_at;
        if (peek() == close) {
            ++m_at;
            return true;
        }
        for (;;) {
            if (!item())
                return false;
            if (!separator(close))
                return m_closed;
        }
    }

    // After a member or an element: true at a comma (another follows);
    // false at the closing bracket (m_closed) or anything else.
    bool separator(char closing)
    {
        const char next = peek();
        m_closed = next == closing;
        if (next == ',' || m_closed)
            ++m_at;
        return next == ',';
    }

    QByteArrayView m_json;
    qsizetype m_at = 0;
    bool m_closed = false;
};

QString textOf(const JsonWalker::Text &text)
{
    if (!text.escaped)
        return QString::fromUtf8(text.raw);
    // Escapes are rare in names: Qt's parser reads them.
    const QByteArray quoted = "[\"" + text.raw.toByteArray() + "\"]";
    return QJsonDocument::fromJson(quoted).array().at(0).toString();
}

bool isKey(const JsonWalker::Text &key, QLatin1String name)
{
    return key.escaped ? textOf(key) == name : key.raw == QByteArrayView(name.data(), name.size());
}

// The "file_data" text of one element of the list: the last of its members
// of that name, when that is a string. Every such text is noted in `texts`.
bool readFileData(JsonWalker &json, std::optional<JsonWalker::Text> &data, std::vector<JsonWalker::Text> &texts)
{
    if (json.peek() != '{')
        return json.skipValue();
    return json.object([&](const JsonWalker::Text &key) {
        if (!isKey(key, QLatin1String("file_data")))
            return json.skipValue();
        data.reset();
        if (json.peek() != '"')
            return json.skipValue();
        data = json.string();
        if (data)
            texts.push_back(*data);
        return data.has_value();
    });
}

bool isBase64(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::optional<ShareAnnouncement> readShareAnnouncement(const QByteArray &body)
{
    const std::optional<QJsonObject> object = jsonObjectOf(body);
    if (!object)
        return std::nullopt;
    ShareAnnouncement announcement;
    announcement.hostName = object->value(QLatin1String("hostName")).toString();
    announcement.fileName = object->value(QLatin1String("file_name")).toString();
    const QJsonValue size = object->value(QLatin1String("file_size"));
    announcement.fileSize = size.toInteger(-1);
    announcement.fileType = object->value(QLatin1String("file_type")).toString();
    announcement.absolutePath = object->value(QLatin1String("file_AbsPath")).toString();
    announcement.transferId = object->value(QLatin1String("Transmission_ID")).toString();
    if (announcement.transferId.isEmpty() || (announcement.fileName.isEmpty() && announcement.fileType.isEmpty()) ||
        !size.isDouble() || announcement.fileSize < 0)
        return std::nullopt;
    return announcement;
}

std::optional<ShareReply> readShareReply(const QByteArray &body)
{
    const std::optional<QJsonObject> object = jsonObjectOf(body);
    if (!object || !object->value(QLatin1String("reply")).isBool())
        return std::nullopt;
    return ShareReply{object->value(QLatin1String("reply")).toBool(),
                      object->value(QLatin1String("ReceiveIP")).toString(),
                      object->value(QLatin1String("file_AbsPath")).toString()};
}

std::optional<bool> readFileSharingSwitch(const QByteArray &body)
{
    const std::optional<QJsonObject> object = jsonObjectOf(body);
    if (!object || !object->value(QLatin1String("fileSharing")).isBool())
        return std::nullopt;
    return object->value(QLatin1String("fileSharing")).toBool();
}

std::optional<ShareUpload> ShareUpload::read(QByteArrayView body)
{
    // The file contents are found in place; the rest of the body, a few
    // hundred bytes once they are cut out, goes to Qt's parser, which checks
    // it and reads the other fields.
    JsonWalker json(body);
    std::vector<JsonWalker::Text> texts;             // every "file_data" text, in order
    std::vector<std::optional<JsonWalker::Text>> data; // per element of the last list
    const bool walked = json.object([&](const JsonWalker::Text &key) {
        if (!isKey(key, QLatin1String("send_fileList")))
            return json.skipValue();
        data.clear();
        if (json.peek() != '[')
            return json.skipValue();
        return json.array([&] {
            data.emplace_back();
            return readFileData(json, data.back(), texts);
        });
    });
    if (!walked || !json.atEnd())
        return std::nullopt;

    QByteArray skeleton;
    qsizetype from = 0;
    for (const JsonWalker::Text &text : texts) {
        skeleton += body.sliced(from, text.at - from);
        from = text.at + text.raw.size();
    }
    skeleton += body.sliced(from);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(skeleton, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const std::optional<QJsonObject> object = document.object();
    const QJsonArray list = object->value(QLatin1String("send_fileList")).toArray();
    if (list.size() != qsizetype(data.size()))
        return std::nullopt;

    ShareUpload upload;
    upload.transferId = object->value(QLatin1String("Transmission_ID")).toString();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject element = list.at(i).toObject();
        File file;
        file.name = element.value(QLatin1String("file_name")).toString();
        file.type = element.value(QLatin1String("file_type")).toString();
        if (const QJsonValue size = element.value(QLatin1String("file_size")); size.isDouble())
            file.size = size.toDouble();
        if (data[size_t(i)]) {
            file.data = data[size_t(i)]->raw;
            file.escaped = data[size_t(i)]->escaped;
        }
        upload.files.push_back(std::move(file));
    }
    return upload;
}

bool writeSharedFileData(const ShareUpload::File &file, QIODevice &out, ShareUploadFault *fault)
{
    const auto failed = [fault](ShareUploadFault why) {
        if (fault)
            *fault = why;
        return false;
    };
    QByteArray chunk;
    chunk.reserve(kBase64Chunk);
    qint64 written = 0;
    const auto flush = [&] {
        // A full disk may cut a write short without an error.
        const QByteArray content = QByteArray::fromBase64(chunk);
        chunk.clear();
        written += content.size();
        return out.write(content) == content.size();
    };
    // Qt's parser drops a byte-order mark that opens a text without escapes.
    QByteArrayView text = file.data;
    if (!file.escaped && text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    qsizetype characters = 0; // of the text as read, escapes resolved
    int padding = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++characters) {
        char c = text[i];
        if (c == '\\' && file.escaped && i + 1 < text.size()) {
            // An escaped character, read as Qt reads it: "\u0041" its code,
            // "\b", "\f", "\n", "\r" and "\t" control characters (no Base64),
            // any other the character after the backslash ("\/" a slash).
            const char kind = text[++i];
            c = QByteArrayView("bfnrt").contains(kind) ? '\0' : kind;
            if (kind == 'u' && i + 4 < text.size()) {
                bool ok = false;
                const ushort code = text.sliced(i + 1, 4).toUShort(&ok, 16);
                c = ok && code < 0x80 ? char(code) : '\0';
                i += 4;
            }
        }
        // One or two "=" end the text; anything else outside the alphabet
        // is a fault.
        if (c == '=' && padding < 2) {
            ++padding;
            continue;
        }
        if (padding > 0 || !isBase64(c))
            return failed(ShareUploadFault::BadData);
        chunk.append(c);
        if (chunk.size() == kBase64Chunk && !flush())
            return failed(ShareUploadFault::NotWritten);
    }
    if (!flush())
        return failed(ShareUploadFault::NotWritten);
    if (padding > 0 && characters % 4 != 0)
        return failed(ShareUploadFault::BadData);
    if (file.size && *file.size != double(written))
        return failed(ShareUploadFault::WrongSize);
    return true;
}
