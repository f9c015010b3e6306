#include "filebrosweritemdelegate.h"

fileBroswerItemDelegate::fileBroswerItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}
