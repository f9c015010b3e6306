#include "filesystemmodel.h"

FileSystemModel::FileSystemModel(QObject *parent) : QFileSystemModel(parent)
{
    setReadOnly(false);
}
