#pragma once

#include "chartfamily.h"
#include "charts/curverecords.h"
#include "collection/document/experimentdocument.h"

#include <QMap>
#include <QModelIndex>
#include <QPointF>
#include <QRandomGenerator>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <vector>

class CustomPlotEx;
class QCPGraph;
class QLabel;
class QTableWidget;
class QToolButton;
class SampledCurve;
struct FittedCurve;
class lT_legendWidget;

// One chart of a line-chart unit view: a plot of parametric curves keyed by
// text, each carrying its lT_curveProerty as the property "curveProerty",
// with a legend over the plot, a close button, the consult button and table,
// note labels and a formula label. Besides drawing it offers the tools (the
// consult table over the selected keys, the hand-drawn line's equation,
// deleting points in the selection, CSV rows), fits and derived curves, and
// its part of the experiment document.
//
// Smoothing keeps the readings: a curve keeps its raw points while it is
// shown smoothed. A part change with a smoothness at or above the part's
// stored one applies one more pass (raises the level); a lower one takes the
// last pass back, down to the raw points. -1 (and 0 with nothing applied)
// changes nothing. The document's "data" holds what is shown.
//
// Every redraw is a queued replot: appending points never replots.
class lineTypeChartWidget : public QWidget
{
    Q_OBJECT

public:
    explicit lineTypeChartWidget(QWidget *parent = nullptr);
    ~lineTypeChartWidget() override;

    void addCurve(lT_curveProerty curve, int lineType, QMap<double, double> data);
    void appendPoint(const QString &key, double x, double y);
    // After the curve's points grew by one at x: the axes follow it, as
    // appendPoint's do.
    void followPoint(SampledCurve *item, double x);
    void removeCurve(const QString &key);
    QStringList removeCurvesOfTypes(const QList<int> &lineTypes);
    void clearCurvesExcept(const QList<int> &lineTypes);
    void setRangeZoom(bool on);
    bool isRangeZoom() const { return rangeZoom; }
    void rescaleToData();
    void updateAxisTitles();
    // False when some curve's "lineType" is `lineType`.
    bool lacksLineType(int lineType) const;

    void closeTools();
    void deleteSelectedArea();
    // A curve as the CSV export writes it, copied: its name, the names of
    // its axes and its points in their order.
    struct CsvCurve
    {
        QString name;
        QString xName;
        QString yName;
        std::vector<QPointF> points;
    };
    QList<CsvCurve> csvCurves() const;
    // The rows of the CSV export of the curves: on any thread.
    static QStringList csvRows(const QList<CsvCurve> &curves, const QString &separator);
    QStringList csvRows() const;
    void showCurveNote(const QString &key, const QStringList &lines);
    // Refills the consult table from the curves' points in the selection;
    // only while the consult button is shown.
    void refreshConsultTable();

    // The equation of the line through the first two points (keys
    // ascending) of a hand-drawn line: "y = kx ± c", two decimals.
    static QString handLineText(const QMap<double, double> &data);

    void addFitGraph(QMap<double, double> points, const QString &kindText, int kind, const char *propertyName,
                     const QVariant &propertyValue);

    // The experiment document: this chart's plot, and its curves appended
    // to the page's lines (in curve-key order).
    DocumentPlot documentPlot() const;
    void appendDocumentLines(QList<DocumentLine> &lines) const;

    CustomPlotEx *plotWidget() const { return plot; }
    lT_legendWidget *legendWidget() const { return legend; }
    QLabel *formula() const { return formulaLabel; }
    QToolButton *consult() const { return consultButton; }
    QTableWidget *consultTableWidget() const { return consultTable; }
    QToolButton *close() const { return closeButton; }
    const QList<QLabel *> &notes() const { return noteLabels; }
    QStringList curveKeys() const { return curves.keys(); }
    SampledCurve *curve(const QString &key) const { return curves.value(key); }
    // The line colours of the chart's curves.
    QList<QColor> curveColours() const;
    QLabel *areaLabel() const { return fitLabel; }
    QCPGraph *areaGraph() const { return fitGraph; }
    // The colours of overlay copies come from this generator.
    void seedColors(quint32 seed) { random.seed(seed); }

    int plotId = -1;
    int pageId = 0;

signals:
    void drawRequest();
    void addFitLineFinish(lT_curveProerty curve);
    void chartClose();

public slots:
    void legendCheck(QVariant v, bool state);
    void curveLT_FITTING(QString key, LT_FITTING fit);
    void curvePropertyChange(QString key, lT_curveParts part, lT_curvePartsProerty property);
    void curvePropertyChange(QString key, lT_curveProerty property);
    void curveListViewSelect(QModelIndex index);
    void selectAreaFinish();
    void manualGraphFinish(QMap<double, double> data);
    void consultTableShow();

protected:
    // The play-back chart: every curve on the primary axes whatever its
    // record says, the key axis always follows appended points, the consult
    // table without note labels, no derivative points, overlay copies in the
    // source's look without asking for a name, axis titles "names(units)".
    lineTypeChartWidget(chartFamily family, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutChildren();
    QMap<double, double> sourcePoints(SampledCurve *curve) const;
    void fitFailed();
    void addFit(const FittedCurve &fit, const QString &kindText, int kind);
    void overlay(const QString &key, SampledCurve *curve);
    void overlayCopy(const QString &copyKey, int fitNumber, const QString &name, SampledCurve *source,
                     const QColor &colour);
    int nextFitNumber() const;
    void applySmoothing(SampledCurve *curve, int requested, int stored);
    void placeFormulaLabel();
    QSize collapsedConsultSize() const;
    void collapseConsultButton();
    void rescaleValueAxis(bool onlyVisible);
    void rescaleKeyAxis(bool onlyVisible);

    const chartFamily family = chartFamily::LineChart;
    CustomPlotEx *plot;
    QToolButton *closeButton;
    QToolButton *consultButton;
    QTableWidget *consultTable;
    QList<QLabel *> noteLabels;
    lT_legendWidget *legend;
    QLabel *formulaLabel;
    QMap<QString, SampledCurve *> curves;
    QMap<int, SampledCurve *> fitNumbers; // derived curves by fit number
    QCPGraph *fitGraph = nullptr;         // the shaded area
    QLabel *fitLabel = nullptr;           // its integral
    QMap<QString, int> overlayCounters;   // source curve name -> copies made
    bool rangeZoom = true;
    QRandomGenerator random;
};

// The "curveProerty" records of the chart's curves, in key order.
QList<lT_curveProerty> curvePropertyList(const lineTypeChartWidget *chart);

// One plot of the play-back page: the line chart under the play-back
// page's names. Its fit keys carry the chart number, which the page sets.
class playBackChartWidget : public lineTypeChartWidget
{
    Q_OBJECT

public:
    explicit playBackChartWidget(QWidget *parent = nullptr);

    void setChartNumber(int number) { plotId = number; }
    int chartNumber() const { return plotId; }
    // Empties every curve whose line type is not in the list.
    void clearCurveData(const QList<int> &lineTypes) { clearCurvesExcept(lineTypes); }
    // Removes the curves of these line types and gives their keys in key
    // order; no replot.
    QList<QString> removeCurvesOfLineTypes(const QList<int> &lineTypes) { return removeCurvesOfTypes(lineTypes); }
    void removeSelectedData() { deleteSelectedArea(); }
    // The curves' records, in key order.
    QList<lT_curveProerty> curvePropertyList() const;
    void setAxisLabels(const QString &xLabel, const QString &yLabel);
    void updateAxisLabels() { updateAxisTitles(); }
};
