/*
 * Makes QSplitter build its handles as mySplitterHandle, since createHandle is the hook it calls
 * for a new handle.
 */
#include "mysplitter.h"

#include "mysplitterhandle.h"

mySplitter::mySplitter(QWidget *parent) : QSplitter(parent) {}

mySplitter::mySplitter(Qt::Orientation orientation, QWidget *parent) : QSplitter(orientation, parent) {}

QSplitterHandle *mySplitter::createHandle()
{
    auto *handle = new mySplitterHandle(orientation(), this);
    handle->setObjectName(QStringLiteral("mySplitterHandle"));
    return handle;
}
