#pragma once

#include <QStyledItemDelegate>

class QToolButton;

// Paints the rows of the curve list: chart headings as text, curve rows with
// a colour mark, the name and the read and delete icons, which react to
// clicks.
class lT_curveListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit lT_curveListDelegate(QObject *parent = nullptr);
    ~lT_curveListDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The hit rectangles of the two icons in a row.
    static QRect readRect(const QRect &row);
    static QRect deleteRect(const QRect &row);

signals:
    void readClicked(QModelIndex index);
    void deleteClicked(QModelIndex index);

private:
    QToolButton *readButton;
    QToolButton *deleteButton;
    QPoint mousePosition;
};
