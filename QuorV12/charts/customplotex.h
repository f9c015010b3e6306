#pragma once

#include "smoothgraph.h"

#include <qcustomplot.h>

#include <QLine>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QPointer>

class QLabel;
class QRubberBand;

// One line of the cursor pair.
struct CursorLine
{
    int orientation = 1;       // 1 the vertical line, 0 the horizontal line
    bool visible = false;      // drawn and taking part in mouse handling
    bool pressed = false;      // the mouse went down while the lines were active
    bool grabbed = false;      // hovered exactly; the next drag moves this line only
    QLine line;                // in widget pixels
    double key = 0;            // plot key under the vertical line
    double value = 0;          // plot value under the horizontal line
    bool labelVisible = true;
};

// The plot widget of every chart. On top of the plotting library it has an
// area selection (a full-height band over a key range, with its width in a
// label, that can be dragged sideways), a manual straight segment, a pair of
// cursor lines with a label, marker lines dividing the selection into equal
// sections, queries on the selection and around the cursor, a mouse lock and
// a wheel-zoom switch. Its graphs are SmoothGraphs.
//
// Operations taking a graph index do nothing, or give an empty result, when
// the index names no graph.
class CustomPlotEx : public QCustomPlot
{
    Q_OBJECT

public:
    explicit CustomPlotEx(QWidget *parent);
    // A plot inside a hidden holder widget of its own until a layout
    // reparents it; the holder goes once it has.
    CustomPlotEx();
    ~CustomPlotEx() override;

    // The library's addGraph and graph(), with graphs that can be smooth.
    SmoothGraph *addGraph(QCPAxis *keyAxis = nullptr, QCPAxis *valueAxis = nullptr);
    SmoothGraph *graph(int index) const;
    SmoothGraph *graph() const;

    // Appends a point to graph(index) (keys come in ascending order).
    void addData(int index, double key, double value);

    void openSelectArea();
    void closeSelectArea();
    bool isSelectAreaOpen() const { return selectAreaMode; }
    void resetSelectArea();
    void setSelectArea(double keyFrom, double keyTo);
    QCPRange selectAreaKeyRange() const;
    QCPRange selectAreaValueRange() const;
    QMap<double, double> selectAreaData(int index) const;
    QMap<double, double> setSelectedValueRange(QCPGraph *graph) const;
    // The points of a graph inside the selected area's keys.
    QMap<double, double> setSelectedValueRange(const QCPGraphDataContainer &graph) const;
    // The points of a curve inside the selected area's keys.
    QMap<double, double> selectAreaDataList(const QCPCurveDataContainer &curve) const;

    void averageOfSelection(int index, int sections);
    QList<QPointF> &markerList() { return markerPoints; }
    void removeMarkers();

    void openManualGraph();
    void closeManualGraph();

    void showVerticalCursor(bool on, bool showLabel);
    void showHorizontalCursor(bool on, bool showLabel);
    void showVerticalCursorAt(bool on, double key, bool showLabel);
    void showCursorLines();
    void hideCursorLines();
    double cursorKey() const;
    // The vertical cursor line is drawn (showVerticalCursor on).
    bool isVerticalCursorShown() const;
    QList<QPointF> pointsAroundCursor(int index, int before, int after) const;

    void fitValueRange(int index, double margin);
    void setShowText(const QString &text);
    void setCursorLabelVisible(bool visible);
    void lockMouse() { mouseLocked = true; }
    void unlockMouse() { mouseLocked = false; }

    // The wheel reaches the library (zoom); pages clear and set it directly.
    bool wheelZoomEnabled = true;

signals:
    void selectAreaFinish();
    void manualGraphFinish(QMap<double, double> data);

public slots:
    void mousePress(QMouseEvent *event);
    void mouseMove(QMouseEvent *event);
    void mouseRelease(QMouseEvent *event);
    void mouseWheel(QWheelEvent *event);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void setUp();
    int xLowerLimit() const;
    int xUpperLimit() const;
    int clampX(int x) const;
    int clampY(int y) const;
    void moveVerticalLine(int x);
    void moveHorizontalLine(int y);
    void clearBand();
    void positionSelectAreaLabel();
    static bool leftOrRight(Qt::MouseButtons buttons);

    QRubberBand *band = nullptr;
    QPoint pressPos;
    QPoint endPos;
    bool bandExists = false;
    bool selectAreaMode = false;
    bool manualGraphMode = false;
    double manualStartKey = 0;
    double manualStartValue = 0;
    bool manualDrawing = false;
    QPointer<QCPGraph> manualGraph;
    bool mouseLocked = false;
    bool cursorLinesShown = false;
    QList<QPointer<QCPGraph>> markerGraphs;
    QList<QPointF> markerPoints;
    QList<CursorLine> cursorLines;
    QLabel *selectAreaLabel = nullptr;
    QCPRange selectedKeyRange{0, 0};
    QLabel *lineLabel = nullptr;
    QPointer<QWidget> holder;
};
