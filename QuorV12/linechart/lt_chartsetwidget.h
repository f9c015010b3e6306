#pragma once

#include "chartfamily.h"
#include "charts/curverecords.h"

#include <QModelIndex>
#include <QWidget>

#include <utility>

class QLabel;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QAbstractItemView;
class QTableWidget;
class QToolButton;
class lT_curveListDelegate;
class lT_curveSetWidget;

// The side panel of a line-chart unit: the curves under one heading per
// chart (roles 257 key, 258 line colour, 262 the whole record), the table of
// curve operations and the point and line editors of the current curve. It
// only reports; the unit view and the charts act on its signals. The graph
// view's variant (chartSetWidget, below) lists its curves flat, with their
// two parts as roles 260 (points) and 261 (line) instead of the record.
class lT_chartSetWidget : public QWidget
{
    Q_OBJECT

public:
    // Data roles of the curve rows.
    enum ItemRole {
        KeyRole = Qt::UserRole + 1,    // 257
        ColorRole = Qt::UserRole + 2,  // 258, the line's colour
        PointRole = Qt::UserRole + 4,  // 260, the point part (flat list)
        LineRole = Qt::UserRole + 5,   // 261, the line part (flat list)
        RecordRole = Qt::UserRole + 6, // 262, the whole record (list with headings)
    };

    explicit lT_chartSetWidget(QWidget *parent = nullptr);

    void appendCurveItem(const QString &text);
    void setCurveName(int row, const QString &text);
    void removeCurveItem(const QString &key);
    QStandardItem *takeCurveItem(QStandardItem *parent, const QString &key);
    void updateCurveItem(const lT_curveProerty &curve);
    virtual void updateItemHeights(QStandardItem *item);

    QAbstractItemView *list() const { return curveList; }
    QStandardItemModel *curveModel() const { return model; }
    QTableWidget *operations() const { return fitTable; }
    lT_curveSetWidget *pointEditor() const { return pointSet; }
    lT_curveSetWidget *lineEditor() const { return lineSet; }
    QStackedWidget *editors() const { return stack; }

signals:
    void readCurveData(QString key);
    void deleteCurve(QString key);
    void curveLT_FITTING(QString key, LT_FITTING fit);
    void curvePropertyChange(QString key, lT_curveParts part, lT_curvePartsProerty property);
    void curveListViewSelect(QModelIndex index);

public slots:
    void addCurveItem(lT_curveProerty curve);
    void readClicked(QModelIndex index);
    void deleteClicked(QModelIndex index);
    void fitClicked(int row, int column);
    void pointPropertySet();
    void linePropertySet();
    void curveClicked(QModelIndex index);
    void pointPropertyChange(lT_curvePartsProerty property);
    void linePropertyChange(lT_curvePartsProerty property);

protected:
    // The graph view's panel: a flat list, no chart headings. The play-back
    // panel is the line chart's under its own object name, without the
    // derivative among the operations.
    lT_chartSetWidget(chartFamily family, QWidget *parent);

    // Sends the operation chosen for a curve.
    virtual void fitChosen(const QString &key, LT_FITTING fit);

    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Shown as a popup, the keyboard (and a screen reader with it) goes to
    // its list of curves.
    void showEvent(QShowEvent *event) override;

private:
    QStandardItem *heading(int row) const;
    bool isCurveRow(const QModelIndex &index) const;
    // The point and line parts of a curve row, and storing them back.
    std::pair<lT_curvePartsProerty, lT_curvePartsProerty> partsAt(const QModelIndex &index) const;
    void storeParts(const QModelIndex &index, const lT_curvePartsProerty &point, const lT_curvePartsProerty &line);
    void partChange(lT_curveParts changed, lT_curvePartsProerty property);
    void styleButtons(bool pointsShown);

    const bool flat = false;
    const bool playBack = false;
    QAbstractItemView *curveList;
    QStandardItemModel *model;
    lT_curveListDelegate *delegate;
    QTableWidget *fitTable;
    QWidget *propertyArea;
    QLabel *propertyLabel;
    QToolButton *pointButton;
    QToolButton *lineButton;
    QStackedWidget *stack;
    lT_curveSetWidget *pointSet;
    lT_curveSetWidget *lineSet;
};

// The curve list of the graph view's chart: one row a curve, added and
// updated by the chart with the curve's two parts.
class chartSetWidget : public lT_chartSetWidget
{
    Q_OBJECT

public:
    explicit chartSetWidget(QWidget *parent = nullptr) : lT_chartSetWidget(chartFamily::GraphView, parent) {}

    void addCurveItem(const QString &name, const curvePartsProerty &point, const curvePartsProerty &line,
                      const QString &key);
    void updateCurveItem(const QString &key, const curvePartsProerty &point, const curvePartsProerty &line);
    // The row of the curve with that key, null when there is none.
    QStandardItem *item(const QString &key) const;

signals:
    void curveFitting(QString key, FITTING fit);

protected:
    void fitChosen(const QString &key, LT_FITTING fit) override;
};

// The curve list of the play-back page: the line chart's with headings per
// chart, six curve operations.
class pB_chartSetWidget : public lT_chartSetWidget
{
    Q_OBJECT

public:
    explicit pB_chartSetWidget(QWidget *parent = nullptr) : lT_chartSetWidget(chartFamily::PlayBack, parent) {}

    // Removes every row, headings included.
    void clearCurveItems();
};
