#pragma once

#include <QByteArray>
#include <QFileIconProvider>
#include <QList>

// Icons of the file model: a picture file that Qt can read is shown by its
// own content (its suffix compared with the reader's format names, letter
// case included); folders and other files get the standard icons.
class FileIconProvider : public QFileIconProvider
{
public:
    FileIconProvider();

    QIcon icon(const QFileInfo &info) const override;
    using QFileIconProvider::icon;

private:
    // Read once where the provider is made: the model asks for icons from
    // its own thread.
    const QList<QByteArray> m_imageFormats;
};
