#pragma once

#include "chartfamily.h"

#include <QStyledItemDelegate>

class QToolButton;

// Paints the rows of the curve list: chart headings as text, curve rows with
// a colour mark, the name (shortened with an ellipsis where its room ends)
// and the read and delete icons, which react to clicks. The graph view's
// list is flat: no headings.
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

    // Curve rows carry the icons; in a list with chart headings those are
    // the rows under a heading.
    bool isCurveRow(const QModelIndex &index) const;

signals:
    void readClicked(QModelIndex index);
    void deleteClicked(QModelIndex index);

protected:
    // The graph view's delegate: a flat list, every row a curve. The
    // play-back one is the line chart's.
    lT_curveListDelegate(chartFamily family, QObject *parent);

private:
    const bool flat = false;
    QToolButton *readButton;
    QToolButton *deleteButton;
    QPoint mousePosition;
};

class curveListDelegate : public lT_curveListDelegate
{
    Q_OBJECT

public:
    explicit curveListDelegate(QObject *parent = nullptr) : lT_curveListDelegate(chartFamily::GraphView, parent) {}
};

class pB_curveListDelegate : public lT_curveListDelegate
{
    Q_OBJECT

public:
    explicit pB_curveListDelegate(QObject *parent = nullptr) : lT_curveListDelegate(chartFamily::PlayBack, parent) {}
};
