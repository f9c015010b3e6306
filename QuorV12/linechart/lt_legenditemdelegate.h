#pragma once

#include "chartfamily.h"

#include <QStyledItemDelegate>

// Paints one curve of the legend: a short thick line in the curve's colour
// (role 258) and the curve's name, wrapped to the cell.
class lT_legendItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit lT_legendItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The font the curves' names are painted in.
    static QFont nameFont();
    // The name broken greedily into lines no wider than `width` in `metrics`
    // (at least one character a line).
    static QString wrapped(const QString &text, const QFontMetrics &metrics, int width);

signals:
    void checked(QModelIndex index, bool state);

protected:
    // The graph view's delegate: the mark at mid-height, the name on one
    // line after it, shortened with an ellipsis where the cell ends. The
    // play-back one paints as the line chart's.
    lT_legendItemDelegate(chartFamily family, QObject *parent);

private:
    const bool graphView = false;
};

class legendItemDelegate : public lT_legendItemDelegate
{
    Q_OBJECT

public:
    explicit legendItemDelegate(QObject *parent = nullptr) : lT_legendItemDelegate(chartFamily::GraphView, parent) {}
};

// The legend items of the play-back chart.
class pB_legendItemDelegate : public lT_legendItemDelegate
{
    Q_OBJECT

public:
    explicit pB_legendItemDelegate(QObject *parent = nullptr) : lT_legendItemDelegate(chartFamily::PlayBack, parent) {}
};
