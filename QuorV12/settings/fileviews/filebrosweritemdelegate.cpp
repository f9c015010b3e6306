/*
 * Supplies the rename editor as a child of the given parent; its own style sheet takes precedence
 * over colours set on its ancestors.
 */
#include "filebrosweritemdelegate.h"

#include <QLineEdit>

fileBroswerItemDelegate::fileBroswerItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QWidget *fileBroswerItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setStyleSheet(QStringLiteral("background:#ffffff;color:#000000;border:1px solid #000000;"));
    return editor;
}
