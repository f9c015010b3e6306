#pragma once

#include <QFileSystemModel>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QStringList>

// The file model of the stored-file browser and of the folder chooser: Qt's
// file-system model, editable (views rename and move items through it), with
// the program's size and type texts, decorations as pixmaps of iconSize, the
// document picture for experiment documents and offline records, pictures
// shown by their content, Chinese headers and four roles for views that ask
// by role name.
class FileSystemModel : public QFileSystemModel
{
    Q_OBJECT

public:
    enum ExtraRole {
        SizeRole = Qt::UserRole + 4,     // "size": "10M", "10K", "10240"; empty for a folder
        PermissionRole = Qt::UserRole + 5, // "Permission": always empty
        LastModifiedRole = Qt::UserRole + 6, // "lastModified": ISO 8601 with milliseconds
        FileUrlRole = Qt::UserRole + 7,  // "filePath": the "file:" URL text
    };

    explicit FileSystemModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Suffix (letter case counts) -> picture of such files.
    QMap<QString, QPixmap> suffixIconMap;
    // The size of every decoration; the owner sets it as its views need.
    QSize iconSize{80, 80};
    QStringList headerTextList;

private:
    QVariant decoration(const QModelIndex &index) const;
};
