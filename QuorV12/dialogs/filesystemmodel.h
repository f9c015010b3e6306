#pragma once

#include <QFileSystemModel>
#include <QSize>

// The file model of the program's folder views: a file-system model whose
// names can be edited in place (renaming the file or folder), with the icon
// size its views use.
class FileSystemModel : public QFileSystemModel
{
    Q_OBJECT

public:
    explicit FileSystemModel(QObject *parent = nullptr);

    QSize size() const { return m_size; }
    void setSize(const QSize &size) { m_size = size; }

private:
    QSize m_size{16, 16};
};
