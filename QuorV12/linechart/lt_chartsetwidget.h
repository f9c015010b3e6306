#pragma once

#include "curverecords.h"

#include <QModelIndex>
#include <QWidget>

class QLabel;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QTableWidget;
class QToolButton;
class QTreeView;
class lT_curveListDelegate;
class lT_curveSetWidget;

// The side panel of a line-chart unit: the curves under one heading per
// chart (roles 257 key, 258 line colour, 262 the whole record), the table of
// curve operations and the point and line editors of the current curve. It
// only reports; the unit view and the charts act on its signals.
class lT_chartSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit lT_chartSetWidget(QWidget *parent = nullptr);

    void appendCurveItem(const QString &text);
    void setCurveName(int row, const QString &text);
    void removeCurveItem(const QString &key);
    QStandardItem *takeCurveItem(QStandardItem *parent, const QString &key);
    void updateCurveItem(const lT_curveProerty &curve);
    virtual void updateItemHeights(QStandardItem *item);

    QTreeView *list() const { return curveList; }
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
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void partChange(lT_curveParts changed, lT_curvePartsProerty property);
    void styleButtons(bool pointsShown);

    QTreeView *curveList;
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
