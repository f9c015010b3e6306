#pragma once

#include <QStyledItemDelegate>

namespace AmpereForce {

// The cells of the formula check's table: in the body (mode 1) black text on
// white, the selected row teal, a light line along the bottom and a grey one
// along the left of each cell; in the two header rows (mode 0) the green
// frame, the top corners of the row's ends rounded, and dark text.
class ItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum { header = 0, body = 1 };
    ItemDelegate(int mode, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int mode;
};

} // namespace AmpereForce
