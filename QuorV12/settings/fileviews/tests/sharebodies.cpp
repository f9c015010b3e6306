// The bodies of the file-sharing requests as the receiving PC reads them:
// uploads as Qt writes them and as other writers may (escapes, duplicate
// members, odd values), bodies that are no JSON object, and the decoding of a
// file's Base64 text in chunks.
#include "settings/fileviews/sharebodies.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <random>

namespace {

// The fixed seed makes the engine yield the same sequence in every run, so a failure can be
// repeated with the same bytes.
QByteArray someBytes(qsizetype size)
{
    std::mt19937 random(7);
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = char(random());
    return bytes;
}

using Content = std::optional<QByteArray>; // nothing: the content is refused

// The files' contents as decoded in chunks.
QList<Content> contentsOf(const ShareUpload &upload)
{
    // A refused content becomes an empty optional, whereas a file without content becomes a
    // present but empty array. The two compare unequal, which lets the tests tell "refused" from
    // "nothing to write". Bytes written before a refusal are dropped with the buffer.
    QList<Content> contents;
    for (const ShareUpload::File &file : upload.files) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        contents.append(writeSharedFileData(file, out) ? Content(out.data()) : std::nullopt);
    }
    return contents;
}

TEST(ShareBodies, AnUploadAsQtWritesItIsReadInPlace)
{
    // With chunks of at most 48 KiB (49152 bytes), 300000 bytes need at least seven, so joins
    // between chunks are covered as well.
    const QByteArray first = someBytes(300000); // several chunks
    // Two bytes encode to three characters and one "=", so this content also covers a padded last
    // group.
    const QByteArray second = someBytes(2);
    const QJsonArray list{QJsonObject{{"file_data", QString::fromLatin1(first.toBase64())}, {"file_name", "实验"}, {"file_type", "sorv"}},
                          QJsonObject{{"file_data", QString::fromLatin1(second.toBase64())}, {"file_name", "b"}, {"file_type", ""}}};
    const QByteArray body = QJsonDocument(QJsonObject{{"send_fileList", list},
                                                      {"send_ip", "10.0.0.2"},
                                                      {"Transmission_ID", "{id-1}"},
                                                      {"send_time", "2024-01-01 10:00:00"}})
                                .toJson(QJsonDocument::Compact);
    // The body has to stay alive and unchanged as long as the upload is used, because the file
    // contents are only views into it.
    const std::optional<ShareUpload> upload = ShareUpload::read(body);
    ASSERT_TRUE(upload.has_value());
    EXPECT_EQ(upload->transferId, "{id-1}");
    ASSERT_EQ(upload->files.size(), 2u);
    EXPECT_EQ(upload->files[0].name, QStringLiteral("实验"));
    EXPECT_EQ(upload->files[0].type, "sorv");
    EXPECT_EQ(upload->files[1].name, "b");
    EXPECT_EQ(contentsOf(*upload), (QList<Content>{first, second}));
    // The contents are views into the body, not copies.
    EXPECT_GE(upload->files[0].data.data(), body.constData());
    EXPECT_LT(upload->files[0].data.data(), body.constData() + body.size());
}

// Each row gives a body, whether it is read at all, and the fields expected from it. Two kinds of
// refusal are kept apart: read = false means the whole body yields nothing, while an empty
// optional among the contents refuses that one file and leaves the others readable.
TEST(ShareBodies, UploadsOfOtherWritersAndOddBodies)
{
    const struct {
        const char *name;
        QByteArray body;
        bool read;
        QString transferId;
        QStringList names;
        QList<Content> contents;
    } cases[] = {
        {"escaped slashes and an escaped letter in the Base64 text",
         R"({"Transmission_ID":"t","send_fileList":[{"file_name":"a","file_data":"\/\/8\u0041"}]})", true, "t", {"a"},
         {QByteArray::fromBase64("//8A")}},
        {"escapes in a name and a key", R"({"Transmission_ID":"t","send_fileList":[{"file_name":"caf\u00e9","file\u005fdata":"QUJD"}]})",
         true, "t", {QStringLiteral("café")}, {"ABC"}},
        {"an unknown escape is the character after the backslash, as Qt reads it",
         R"({"send_fileList":[{"file_data":"QUJ\DREVG"}]})", true, "", {""}, {"ABCDEF"}},
        {"padding closing the text", R"({"send_fileList":[{"file_data":"QUJDREVGRw=="},{"file_data":"QUJDRA="}]})", true, "",
         {"", ""}, {"ABCDEFG", std::nullopt}},
        {"what is no Base64 refuses the content",
         R"({"send_fileList":[{"file_data":"QUJD\r\nREVG"},{"file_data":"QUJ\tD"},{"file_data":"QQ==Qg=="},)"
         R"({"file_data":"QQ==="},{"file_data":"QU*D"},{"file_data":"QUJ\u00e9"}]})",
         true, "", {"", "", "", "", "", ""}, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"a byte-order mark opening a text without escapes is dropped, as Qt's parser drops it",
         "{\"send_fileList\":[{\"file_data\":\"\xEF\xBB\xBFQUJD\"},{\"file_data\":\"\xEF\xBB\xBFQU\\/JD\"}]}", true, "",
         {"", ""}, {"ABC", std::nullopt}},
        {"a size given is the content's",
         R"({"send_fileList":[{"file_data":"QUJD","file_size":3},{"file_data":"QUJD","file_size":4},)"
         R"({"file_data":"QUJD","file_size":"4"}]})",
         true, "", {"", "", ""}, {"ABC", std::nullopt, "ABC"}},
        {"a later list replaces an earlier one",
         R"({"send_fileList":[{"file_name":"old","file_data":"QQ=="}],"send_fileList":[{"file_name":"new","file_data":"Qg=="}]})",
         true, "", {"new"}, {"B"}},
        {"the later of two contents", R"({"send_fileList":[{"file_data":"QQ==","file_data":"Qg=="}]})", true, "", {""}, {"B"}},
        {"a content that is no string", R"({"send_fileList":[{"file_name":"n","file_data":12}]})", true, "", {"n"}, {""}},
        {"an element that is no object", R"({"send_fileList":[7,{"file_name":"x"}]})", true, "", {"", "x"}, {"", ""}},
        {"a list that is no array", R"({"send_fileList":{"file_data":"QQ=="},"Transmission_ID":5})", true, "", {}, {}},
        {"deep members skipped", "{\"x\":" + QByteArray(1000, '[') + QByteArray(1000, ']') + ",\"send_fileList\":[]}", true, "", {}, {}},
        {"a byte-order mark and white space", "\xEF\xBB\xBF \r\n{ \"send_fileList\" : [ ] }\t", true, "", {}, {}},
        {"no JSON", "send_fileList", false, "", {}, {}},
        {"an array", R"([{"send_fileList":[]}])", false, "", {}, {}},
        {"cut short inside the content", R"({"send_fileList":[{"file_data":"QUJD)", false, "", {}, {}},
        {"cut short after the content", R"({"send_fileList":[{"file_data":"QUJD"}])", false, "", {}, {}},
        {"a comma too many", R"({"send_fileList":[{"file_data":"QUJD"},]})", false, "", {}, {}},
        {"garbage after the object", R"({"send_fileList":[]}x)", false, "", {}, {}},
        {"a bad literal outside the contents", R"({"send_fileList":[],"a":tru})", false, "", {}, {}},
        {"an empty body", "", false, "", {}, {}},
    };
    for (const auto &c : cases) {
        // Adds the row's name to a failure message; without it the checks in the loop would not
        // tell which body failed.
        SCOPED_TRACE(c.name);
        // The body belongs to the table, which outlives the loop, so the views are still valid
        // when the contents are decoded below.
        const std::optional<ShareUpload> upload = ShareUpload::read(c.body);
        // A mismatch here leaves the whole test, so the rows after it are not run. Once it passes,
        // a row with read = false ends at the check below and its remaining columns are not
        // compared.
        ASSERT_EQ(upload.has_value(), c.read);
        if (!upload)
            continue;
        EXPECT_EQ(upload->transferId, c.transferId);
        QStringList names;
        for (const ShareUpload::File &file : upload->files)
            names.append(file.name);
        // Comparing whole lists checks the number and order of the files too, including the empty
        // name of an element that is no object.
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(contentsOf(*upload), c.contents);
    }
}

// A write that fails (a full disk) ends the decoding with false, as a file
// not written.
TEST(ShareBodies, AFailedWriteIsReported)
{
    // A device that takes 60000 bytes in total and then fails. The write that crosses the limit is
    // accepted in part, so the decoder meets a short write as well as an error.
    class FullDisk : public QIODevice
    {
    public:
        qint64 written = 0;

    protected:
        // QIODevice declares this pure virtual, so it has to be defined although the device is
        // opened only for writing.
        qint64 readData(char *, qint64) override { return -1; }
        qint64 writeData(const char *, qint64 length) override
        {
            // After a first chunk of 49152 bytes, 10848 are left: a longer write gets that many
            // accepted, and the next one finds no room and returns -1.
            const qint64 room = qMin<qint64>(length, 60000 - written);
            written += room;
            return room == 0 ? -1 : room;
        }
    } disk;
    // Without this, QIODevice refuses the write itself, and the limit in writeData would not be
    // reached.
    disk.open(QIODevice::WriteOnly);
    // The encoded text needs a variable of its own: file.data is only a view, and a temporary
    // would be gone before the decoding. At 200000 bytes the content is well over the device's
    // limit.
    const QByteArray text = someBytes(200000).toBase64();
    ShareUpload::File file;
    file.data = text;
    ShareUploadFault fault = ShareUploadFault::None;
    EXPECT_FALSE(writeSharedFileData(file, disk, &fault));
    // The bytes accepted before the failure remain counted, as nothing is rolled back.
    EXPECT_EQ(disk.written, 60000);
    EXPECT_EQ(fault, ShareUploadFault::NotWritten);
}

TEST(ShareBodies, AnnouncementsRepliesAndTheSwitch)
{
    const std::optional<ShareAnnouncement> announcement = readShareAnnouncement(
        R"({"hostName":"PC-7","file_name":"a","file_size":12,"file_type":"txt","file_AbsPath":"/h/a.txt","Transmission_ID":"t"})");
    ASSERT_TRUE(announcement.has_value());
    EXPECT_EQ(announcement->hostName, "PC-7");
    // The JSON number arrives as a whole byte count, not as text.
    EXPECT_EQ(announcement->fileSize, 12);
    EXPECT_EQ(announcement->absolutePath, "/h/a.txt");
    EXPECT_EQ(announcement->transferId, "t");
    EXPECT_FALSE(readShareAnnouncement("{\"hostName\":").has_value());

    const std::optional<ShareReply> reply = readShareReply(R"({"reply":true,"ReceiveIP":"10.0.0.3","file_AbsPath":"/h/a"})");
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->reply);
    EXPECT_EQ(reply->receiveIp, "10.0.0.3");
    EXPECT_FALSE(readShareReply("x").has_value());

    // The value is compared as a full optional, since testing the optional for truth would only
    // show that a value is present. The text "yes" has to give nothing, not false.
    EXPECT_EQ(readFileSharingSwitch(R"({"fileSharing":true})"), std::optional<bool>(true));
    EXPECT_EQ(readFileSharingSwitch(R"({"fileSharing":"yes"})"), std::nullopt);
    EXPECT_EQ(readFileSharingSwitch("{"), std::nullopt);
}

} // namespace
