#pragma once

#include <QStyledItemDelegate>

namespace Exp10203 {

// The editors of the earthworm table: short texts, the length a number.
class ItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ItemDelegate(QObject *parent = nullptr);
    ~ItemDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace Exp10203
