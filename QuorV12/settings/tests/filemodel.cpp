// The file model of the folder views: its two size texts at each boundary,
// the type column, decorations by suffix and their size, and the extra roles.
#include "settings/fileviews/filesystemmodel.h"

#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

class FileModel : public ::testing::Test
{
protected:
    // A file of `bytes` bytes (sparse, so large sizes cost nothing).
    QString sized(const QString &name, qint64 bytes)
    {
        const QString path = dir.path() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.resize(bytes);
        return path;
    }
    QString folder(const QString &name)
    {
        QDir(dir.path()).mkpath(name);
        return dir.path() + QLatin1Char('/') + name;
    }
    QVariant at(const QString &path, int column, int role)
    {
        const QModelIndex name = model.index(path);
        return model.data(name.sibling(name.row(), column), role);
    }

    KitEnvironment kit;
    QTemporaryDir dir;
    FileSystemModel model;
};

TEST_F(FileModel, SizeRoleAndSizeColumnFollowTheirOwnThresholds)
{
    const struct
    {
        qint64 bytes;
        const char *role; // "size"
        const char *column;
    } cases[] = {
        {0, "0", "0Byte"},
        {1023, "1023", "1023Byte"},
        {1024, "1024", "1KB"},
        {10240, "10240", "10KB"},
        {10241, "10K", "10KB"},
        {1048575, "1023K", "1023KB"},
        {1048576, "1024K", "1.00M"},
        {10485760, "10240K", "10.00M"},
        {10485761, "10M", "10.00M"},
        {1572864000, "1500M", "1500.00M"},
    };
    for (const auto &c : cases) {
        const QString path = sized(QStringLiteral("f%1.bin").arg(c.bytes), c.bytes);
        EXPECT_EQ(at(path, 0, FileSystemModel::SizeRole).toString(), c.role) << c.bytes;
        EXPECT_EQ(at(path, 1, Qt::DisplayRole).toString(), c.column) << c.bytes;
    }
    const QString sub = folder(QStringLiteral("sub.d"));
    EXPECT_EQ(at(sub, 0, FileSystemModel::SizeRole).toString(), QString());
    EXPECT_EQ(at(sub, 1, Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(at(sub, 2, Qt::DisplayRole).toString(), QString()) << "a folder has no type";
    EXPECT_EQ(at(sized(QStringLiteral("a.tar.gz"), 1), 2, Qt::DisplayRole).toString(), "gz");
}

TEST_F(FileModel, DecorationsArePixmapsOfIconSizeChosenBySuffixWithLetterCase)
{
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.path() + "/photo.png"));
    ASSERT_TRUE(red.save(dir.path() + "/photo.PNG", "PNG"));
    const QImage document =
        QPixmap(QStringLiteral(":/new/prefix1/sorvIcon")).scaled(15, 15).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(document.isNull());

    model.iconSize = QSize(15, 15);
    const struct
    {
        QString path;
        bool documentPicture;
        bool ownPicture;
    } cases[] = {
        {sized(QStringLiteral("lesson.sorv"), 3), true, false},
        {sized(QStringLiteral("run.orv"), 3), true, false},
        {sized(QStringLiteral("LESSON.SORV"), 3), false, false},
        {dir.path() + "/photo.png", false, true},
        {dir.path() + "/photo.PNG", false, false},
        {sized(QStringLiteral("notes.txt"), 3), false, false},
        {folder(QStringLiteral("unit")), false, false},
    };
    for (const auto &c : cases) {
        const QVariant value = at(c.path, 0, Qt::DecorationRole);
        ASSERT_EQ(value.typeId(), QMetaType::QPixmap) << c.path.toStdString();
        const QImage image = value.value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image.size(), QSize(15, 15)) << c.path.toStdString();
        EXPECT_EQ(image == document, c.documentPicture) << c.path.toStdString();
        EXPECT_EQ(image.pixelColor(7, 7) == QColor(Qt::red), c.ownPicture) << c.path.toStdString();
    }
    model.iconSize = QSize(30, 30);
    EXPECT_EQ(at(dir.path() + "/photo.png", 0, Qt::DecorationRole).value<QPixmap>().size(), QSize(30, 30));
    EXPECT_EQ(at(dir.path() + "/photo.png", 1, Qt::DecorationRole), QVariant()) << "only the name column";
}

// The model asks every file it lists for its type: told by the suffix, a
// folder of thousands of documents is never read file by file.
TEST_F(FileModel, AFilesTypeIsToldByItsSuffixNotByItsContent)
{
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const struct
    {
        const char *first;
        QByteArray firstContent;
        const char *second;
        QByteArray secondContent;
    } cases[] = {
        {"lesson.sorv", "{\"experiment\": {}}", "picture.sorv", png},
        {"run.orv", "frame 1\nframe 2\n", "odd.orv", png},
        {"notes.txt", "a note", "picture.txt", png},
    };
    for (const auto &c : cases) {
        IsolatedFolders::writeFile(dir.path() + '/' + c.first, c.firstContent);
        IsolatedFolders::writeFile(dir.path() + '/' + c.second, c.secondContent);
        const QString type = model.type(model.index(dir.path() + '/' + c.first));
        EXPECT_FALSE(type.isEmpty()) << c.first;
        EXPECT_EQ(model.type(model.index(dir.path() + '/' + c.second)), type) << c.first << " and " << c.second;
    }
    EXPECT_NE(model.type(model.index(dir.path() + "/notes.txt")), model.type(model.index(dir.path() + "/lesson.sorv")));
    EXPECT_NE(model.type(model.index(folder(QStringLiteral("unit.sorv")))),
              model.type(model.index(dir.path() + "/lesson.sorv")))
        << "a folder is a folder whatever its name";
}

TEST_F(FileModel, ExtraRolesHeadersAndAlignment)
{
    const QString path = sized(QStringLiteral("run 1.orv"), 5);
    EXPECT_FALSE(at(path, 0, FileSystemModel::PermissionRole).isValid());
    EXPECT_FALSE(at(folder(QStringLiteral("f")), 0, FileSystemModel::PermissionRole).isValid());
    EXPECT_EQ(at(path, 0, FileSystemModel::FileUrlRole).toString(),
              QStringLiteral("file://%1/run 1.orv").arg(dir.path()));
    const QString modified = at(path, 0, FileSystemModel::LastModifiedRole).toString();
    EXPECT_EQ(QDateTime::fromString(modified, Qt::ISODateWithMs), QFileInfo(path).lastModified()) << modified.toStdString();
    EXPECT_EQ(modified.size(), 23) << "yyyy-MM-ddThh:mm:ss.zzz";
    EXPECT_EQ(at(path, 0, Qt::UserRole + 8), model.QFileSystemModel::data(model.index(path), Qt::UserRole + 8));

    const QHash<int, QByteArray> names = model.roleNames();
    EXPECT_EQ(names.value(Qt::UserRole + 4), "size");
    EXPECT_EQ(names.value(Qt::UserRole + 5), "Permission");
    EXPECT_EQ(names.value(Qt::UserRole + 6), "lastModified");
    EXPECT_EQ(names.value(Qt::UserRole + 7), "filePath");
    EXPECT_EQ(names.value(Qt::DisplayRole), "display");

    const char *headers[] = {"名称", "大小", "类型", "日期"};
    for (int section = 0; section < 4; ++section) {
        EXPECT_EQ(model.headerData(section, Qt::Horizontal).toString(), QString::fromUtf8(headers[section]));
        EXPECT_EQ(model.headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
        EXPECT_EQ(at(path, section, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
    }
    EXPECT_EQ(model.headerData(4, Qt::Horizontal), model.QFileSystemModel::headerData(4, Qt::Horizontal));
    EXPECT_FALSE(model.isReadOnly());
}

} // namespace
