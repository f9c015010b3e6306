#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

class QIODevice;

// The JSON bodies of the classroom file-sharing requests as the receiving PC
// reads them. Each reader gives nothing for a body that is no JSON object or
// lacks what makes it the request; another field that is missing or of
// another type reads as empty.

// "/OrvDataReceiveRequest": a file another PC is about to send. Nothing
// without a transfer id, a name or a type, and a size that is a whole
// number of bytes, 0 or more.
struct ShareAnnouncement
{
    QString hostName;
    QString fileName;
    qint64 fileSize = 0;
    QString fileType;
    QString absolutePath;
    QString transferId;
};
std::optional<ShareAnnouncement> readShareAnnouncement(const QByteArray &body);

// "/OrvDataReceiveReply": the receiver's answer to an announcement; nothing
// without its "reply" truth value.
struct ShareReply
{
    bool reply = false;
    QString receiveIp;
    QString absolutePath;
};
std::optional<ShareReply> readShareReply(const QByteArray &body);

// "/fileSharing": the teacher's file-sharing switch; nothing where
// "fileSharing" is no truth value.
std::optional<bool> readFileSharingSwitch(const QByteArray &body);

// "/postData": the upload of announced files, each file's content as Base64
// text in the body. The contents are found in place and stay in the body (a
// view into it) until they are decoded, chunk by chunk, to where they go; the
// rest of the body, with the contents cut out, is checked and read by Qt's
// parser (so a content is not checked for UTF-8: what is no Base64 in it is
// skipped). Its other fields carry nothing the receiver uses.
struct ShareUpload
{
    struct File
    {
        QString name;
        QString type;
        QByteArrayView data; // the JSON text of "file_data" between its quotes
        bool escaped = false; // whether that text holds escapes
        std::optional<double> size; // "file_size", when it is a number
    };

    QString transferId;
    std::vector<File> files; // "send_fileList" in order; an element that is no object is a file without fields

    // Nothing when the body is no JSON object. The views point into `body`.
    static std::optional<ShareUpload> read(QByteArrayView body);
};

// Why an announced upload ended without its files stored.
enum class ShareUploadFault {
    None,
    Incomplete, // its body cut short or no JSON, or its connection closed before the body was in
    Cancelled, // by the receiving user
    BadName, // a name no file may have here: "..", a device name such as CON
    BadData, // a content that is no Base64
    WrongSize, // a content of another size than the one given
    NotWritten, // the file could not be written
    TooLarge, // over the listener's size limit
    Busy, // over the bytes the listener reads at once
    NoFile, // an upload without a file, or none within the wait after the announcement
};

// Writes the file's content, decoded from its Base64 text, to `out` in
// chunks of at most 48 KiB. False when a write fails (NotWritten in
// `fault`), when the text is no Base64 (BadData: a character outside the
// alphabet, line breaks among them, or padding other than one or two "="
// closing a text of whole groups of four), or when the file's size is given
// and the content has another size (WrongSize): Qt's decoding of the whole
// text with AbortOnBase64DecodingErrors refuses the same texts. What was
// written before a fault is the caller's to discard.
bool writeSharedFileData(const ShareUpload::File &file, QIODevice &out, ShareUploadFault *fault = nullptr);
