#pragma once

#include <QByteArray>
#include <QFileIconProvider>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

// Icons of the file model: a picture file that Qt can read is shown by its
// own content (its suffix compared with the reader's format names, letter
// case included); folders and other files get the standard icons. A file's
// type is told by its suffix, looked up once for each suffix; only a file
// without one is told by its content.
class FileIconProvider : public QFileIconProvider
{
public:
    FileIconProvider();

    QIcon icon(const QFileInfo &info) const override;
    using QFileIconProvider::icon;
    QString type(const QFileInfo &info) const override;

private:
    // Read once where the provider is made: the model asks for icons from
    // its own thread.
    const QList<QByteArray> m_imageFormats;
    // Suffix -> type text; asked from the model's thread and the window's.
    mutable QMutex m_typesLock;
    mutable QHash<QString, QString> m_types;
};
