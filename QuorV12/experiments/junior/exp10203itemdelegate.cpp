/*
 * Supplies the in-place cell editor for a view: a borderless line edit in the experiment font that
 * takes at most ten characters, the same for every cell because the index is ignored.
 */
#include "exp10203itemdelegate.h"

#include "experiments/kit/experimentwindows.h"
#include "shell/base/sharedtables.h"

#include <QLineEdit>

namespace Exp10203 {

ItemDelegate::ItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

ItemDelegate::~ItemDelegate() = default;

QWidget *ItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFont(experimentFont(9));
    editor->setMaxLength(10);
    editor->setStyleSheet(QStringLiteral("QLineEdit{color:#000000;border:none;}"));
    return editor;
}

} // namespace Exp10203
