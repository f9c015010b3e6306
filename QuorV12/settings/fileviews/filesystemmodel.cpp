/*
 * Adapts Qt's file-system model to the program's views by overriding what it answers for texts,
 * pictures and headers. data() first serves the extra roles, then the standard roles it changes,
 * and leaves the rest to the base class. Pictures go through decoration(), which uses the fixed
 * folder and suffix pictures before asking the base model, and through it the icon provider
 * installed by the constructor.
 */
#include "filesystemmodel.h"

#include "fileiconprovider.h"
#include "sharenames.h"

#include "shell/base/logcategories.h"

#include <QDateTime>
#include <QUrl>

namespace {

// The icon provider goes with the model's children, so it outlives the base
// model's destructor, which stops the thread that asks it for icons.
class IconProviderHolder : public QObject
{
public:
    explicit IconProviderHolder(QObject *parent) : QObject(parent) {}
    FileIconProvider provider;
};

// "10M" above 10 MiB, "10K" above 10 KiB, plain bytes below.
QString sizeRoleText(qint64 bytes)
{
    // Both limits are exclusive and the division rounds down: 10485760 bytes still gives "10240K",
    // one byte more gives "10M".
    if (bytes > 10485760)
        return QString::number(bytes / 1048576) + QLatin1Char('M');
    if (bytes > 10240)
        return QString::number(bytes / 1024) + QLatin1Char('K');
    return QString::number(bytes);
}

} // namespace

FileSystemModel::FileSystemModel(QObject *parent) : QFileSystemModel(parent)
{
    // Qt's model is read-only by default, which would refuse renames and moves.
    setReadOnly(false);
    setResolveSymlinks(true);
    // The base model does not take ownership of the provider; the holder, a child of this object,
    // deletes it.
    setIconProvider(&(new IconProviderHolder(this))->provider);
    setRootPath(QString());
    const QPixmap document(QStringLiteral(":/new/prefix1/sorvIcon"));
    suffixIconMap.insert(QStringLiteral("sorv"), document);
    suffixIconMap.insert(QStringLiteral("orv"), document);
    headerTextList = {tr("名称"), tr("大小"), tr("类型"), tr("日期")};
    qCDebug(lcQuorShare) << "headerTextList:" << headerTextList;
}

QVariant FileSystemModel::data(const QModelIndex &index, int role) const
{
    // Qt's own file roles end at Qt::UserRole + 3, so they pass this test by and reach the base
    // model below.
    if (index.isValid() && role >= SizeRole) {
        switch (role) {
        case SizeRole: {
            const QFileInfo info = fileInfo(index);
            return info.isFile() ? sizeRoleText(info.size()) : QString();
        }
        case PermissionRole:
            return QVariant();
        case LastModifiedRole:
            return lastModified(index).toString(Qt::ISODateWithMs);
        case FileUrlRole:
            return QUrl::fromLocalFile(filePath(index)).toString();
        default:
            return QFileSystemModel::data(index, role);
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 1 || index.column() == 2) {
            if (isDir(index))
                return QString();
            const QFileInfo info = fileInfo(index);
            // A negative size is raised to 0 first, since the unsigned cast would turn it into an
            // enormous one.
            return index.column() == 1 ? shareSizeText(quint64(qMax<qint64>(info.size(), 0))) : info.suffix();
        }
        break;
    case Qt::DecorationRole:
        if (index.column() == 0)
            return decoration(index);
        break;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft);
    case Qt::ToolTipRole:
        // The whole name, where a view shortens it.
        if (index.column() == 0)
            return fileName(index);
        break;
    default:
        break;
    }
    return QFileSystemModel::data(index, role);
}

// Asks the base class's data() by name, because this class's own would call back here. An icon may
// yield a pixmap smaller than asked for, so the result is stretched to iconSize without keeping
// its proportions: at 80 by 80, a 40 by 20 picture is doubled in width and quadrupled in height.
QVariant FileSystemModel::decoration(const QModelIndex &index) const
{
    QPixmap picture;
    if (isDir(index)) {
        picture = QPixmap(QStringLiteral(":/new/prefix1/fileIcon"));
    } else {
        const auto own = suffixIconMap.constFind(fileInfo(index).suffix());
        if (own != suffixIconMap.constEnd())
            picture = *own;
        else
            picture = QFileSystemModel::data(index, Qt::DecorationRole).value<QIcon>().pixmap(iconSize, QIcon::Normal);
    }
    // A picture file that cannot be read has no picture.
    return picture.isNull() ? picture : picture.scaled(iconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QVariant FileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        // Sections outside the list fall through to the base model instead of indexing past its
        // end.
        if (role == Qt::DisplayRole && section >= 0 && section < headerTextList.size()) {
            qCDebug(lcQuorShare) << "headerData:" << headerTextList.at(section);
            return headerTextList.at(section);
        }
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignLeft);
    }
    return QFileSystemModel::headerData(section, orientation, role);
}

QHash<int, QByteArray> FileSystemModel::roleNames() const
{
    // Starts from the base names so that views can still ask for the standard roles.
    QHash<int, QByteArray> names = QFileSystemModel::roleNames();
    names.insert(SizeRole, QByteArrayLiteral("size"));
    names.insert(PermissionRole, QByteArrayLiteral("Permission"));
    names.insert(LastModifiedRole, QByteArrayLiteral("lastModified"));
    names.insert(FileUrlRole, QByteArrayLiteral("filePath"));
    return names;
}
