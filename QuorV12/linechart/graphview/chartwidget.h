#pragma once

#include "charts/curverecords.h"
#include "collection/document/experimentdocument.h"
#include "collection/widgets/drawstruct.h"

#include <QMap>
#include <QModelIndex>
#include <QRandomGenerator>
#include <QWidget>

class CustomPlotEx;
class QCPGraph;
class SharedKeyGraph;
class QLabel;
class QPropertyAnimation;
class QTableWidget;
class QToolButton;
class chartSetWidget;
class legendWidget;

// The chart of the graph view: the line chart's variant for the curves that
// the data table asks for. Its curves are function graphs keyed
// "<x variable>_<y variable>"; a request with a key already held replaces
// that graph. Colours come from the curve palette (numbers 1 … 16), never the
// number drawn last. The six curve operations sit on a bar that slides open
// under the first menu button; the curve list with the fits and the style
// editors drops down under the second. Fits and derived curves are those of
// the line chart, keyed "fit<number>", listed like the drawn curves.
class chartWidget : public QWidget
{
    Q_OBJECT

public:
    explicit chartWidget(QWidget *parent = nullptr);

    // The experiment document's table chart: its axes, and its curves in
    // key order.
    DocumentPlot documentPlot() const;
    QList<DocumentLine> documentLines() const;

    CustomPlotEx *plotWidget() const { return plot; }
    SharedKeyGraph *graph(const QString &key) const { return graphs.value(key); }
    QStringList graphKeys() const { return graphs.keys(); }
    legendWidget *legendBox() const { return legend; }
    chartSetWidget *curveSet() const { return setWidget; }
    QWidget *operationsBar() const { return operations; }
    QToolButton *operationButton(int n) const { return operationButtons.value(n - 1); }
    QToolButton *consult() const { return consultButton; }
    QTableWidget *consultTableWidget() const { return consultTable; }
    QLabel *formula() const { return formulaLabel; }
    int lastColorIndex() const { return lastColor; }
    void seedColors(quint32 seed) { random.seed(seed); }

signals:
    void drawRequest();

public slots:
    void drawPlot(drawStruct plot);
    void curveFitting(QString key, FITTING fit);
    void curveListViewSelect(const QModelIndex index);
    void readCurveData(QString key);
    void deleteCurve(QString key);
    void curvePropertyChange(QString key, curveParts part, curvePartsProerty property);
    void legendCheck(QVariant v, bool state);
    void selectAreaFinish();
    void manualGraphFinish(QMap<double, double> data);
    void consultTableShow();
    void menu1Clicked();
    void menu2Clicked();
    void curveOperate1();
    void curveOperate2();
    void curveOperate3();
    void curveOperate4();
    void curveOperate5();
    void curveOperate6();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int nextColorIndex();
    void layoutChildren();
    void refreshConsultTable();
    void updateAxisTitles();
    void collapseConsultButton();
    void setOperationIcon(int n, bool active);
    void endAreaSelection();
    void endHandDrawing();
    void endCursorLines();
    QMap<double, double> sourcePoints(SharedKeyGraph *graph) const;
    // The curve takes the keys of another curve that has equal keys.
    void shareKeys(SharedKeyGraph *graph) const;
    int nextFitNumber() const;
    void addFitGraph(const QMap<double, double> &points, const QString &kindText, int kind, const QString &formula);
    void overlay(const QString &key, SharedKeyGraph *source);
    void showFormula(const QString &text);

    QWidget *container;
    QToolButton *menuButton1;
    QToolButton *menuButton2;
    CustomPlotEx *plot;
    QWidget *operations;
    QList<QToolButton *> operationButtons;
    QPropertyAnimation *operationsAnimation;
    bool operationsOpen = false;
    legendWidget *legend;
    chartSetWidget *setWidget;
    QToolButton *consultButton;
    QTableWidget *consultTable;
    QLabel *formulaLabel;
    QMap<QString, SharedKeyGraph *> graphs;
    bool cursorLinesOn = false;
    bool areaSelectionOn = false;
    bool handDrawingOn = false;
    int lastColor = 0;
    QMap<int, SharedKeyGraph *> fitNumbers; // derived curves by fit number
    QMap<QString, int> overlayCounters;
    QCPGraph *areaGraph = nullptr;
    QLabel *areaLabel = nullptr;
    QRandomGenerator random;
};
