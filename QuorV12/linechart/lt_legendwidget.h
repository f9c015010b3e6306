#pragma once

#include "chartfamily.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QToolButton;

// The legend that floats over a line chart. Folded it shows the title
// "数据曲线 (checked/total)"; spread, the curves two per row. Item roles:
// 257 key, 258 colour, 259 check flag.
class lT_legendWidget : public QWidget
{
    Q_OBJECT

public:
    explicit lT_legendWidget(QWidget *parent = nullptr);

    void addLegendItem(const QString &name, const QVariant &key, const QColor &color, bool checked);
    void removeLegendItem(const QVariant &key);
    void updateLegendItem(const QVariant &key, const QString &name, const QColor &color);
    void updateTitle();

    bool isExpanded() const { return expanded; }
    // The height of the spread legend that is `folded` high folded: the
    // graph view's twice that; the line chart's and the play-back's room
    // for every row of curves, within half its parent's height (the rows
    // beyond scroll), and at least twice the folded height.
    int spreadHeight(int folded) const;
    bool isAnimating() const { return animating; }
    QString title() const;
    QToolButton *foldButtonWidget() const { return foldButton; }
    // The cell of the item with that key, (-1, -1) when unknown.
    QPoint cellOf(const QVariant &key) const;
    int count() const { return curveCount; }

signals:
    void legendCheck(QVariant v, bool state);
    void addGraph();

public slots:
    void foldClicked();
    void animationFinished();
    void checked(QModelIndex index, bool state);

protected:
    // The graph view's legend (legendWidget): its own object name, focus,
    // three rows when spread, its own delegate and button places. The
    // play-back legend (pB_legendWidget) is the line chart's under its own
    // object name, and keeps the grid's scroll position when it spreads.
    lT_legendWidget(chartFamily family, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place(QStandardItem *item);
    int spreadRowHeight() const;
    // The spread grid's place, rows and columns for the legend's size.
    void layOutTable();

    const bool graphView;
    const bool playBack;
    QToolButton *foldButton;
    QToolButton *addButton;
    QLabel *titleLabel;
    QPropertyAnimation *sizeAnimation;
    QPropertyAnimation *foldButtonAnimation;
    QPropertyAnimation *addButtonAnimation;
    bool expanded = false;
    int bottomGap = 0;
    int foldedHeight = 0;
    bool animating = false;
    int curveCount = 0;
    int checkedCount = 0;
    QTableView *table;
    QStandardItemModel *model;
    QList<QString> order; // keys in the order they were added
    QHash<QString, QStandardItem *> itemsByKey;
};

// The legend of the graph view's chart.
class legendWidget : public lT_legendWidget
{
    Q_OBJECT

public:
    explicit legendWidget(QWidget *parent = nullptr) : lT_legendWidget(chartFamily::GraphView, parent) {}
};

// The legend of the play-back chart.
class pB_legendWidget : public lT_legendWidget
{
    Q_OBJECT

public:
    explicit pB_legendWidget(QWidget *parent = nullptr) : lT_legendWidget(chartFamily::PlayBack, parent) {}
};
