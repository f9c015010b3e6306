#pragma once

// The pieces both chart families (the line chart and the graph view's
// chart) set up and fill the same way.

#include "charts/axistitles.h"
#include "collection/document/experimentdocument.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

class CustomPlotEx;
class QCPAxis;
class QTableWidget;
class QToolButton;
struct ConsultTable;

// Axis labels " ", the interface font at zoom × 12 (never below the body
// size), ranges -1 … 20 and -1 … 130, the axes in theme colour 1, the second
// y axis hidden. A title too long for its axis is shortened with an
// ellipsis at each layout, and its tool tip over it has it whole.
void setUpChartPlot(CustomPlotEx *plot);
// The consult button (hidden, 50 × 50) and its five-column table (hidden).
void setUpConsultTable(QToolButton *button, QTableWidget *table);
// The opened consult table: 600 × 300 under the legend (bottom b) near the
// right edge, the button beside it with the second icon.
void openConsultTable(QToolButton *button, QTableWidget *table, int chartWidth, int b);
// Puts the evaluated rows into the table.
void fillConsultTable(QTableWidget *table, const ConsultTable &rows);
// The collapsed consult button: the size of the legend's fold button, `fromRight`
// of those widths from the chart's right edge, under the legend (its bottom b).
void collapseConsultButton(QToolButton *button, const QSize &foldButton, int chartWidth, int fromRight, int b);

// The texts of one curve for the axis titles: x name, x unit, y name, y unit.
struct AxisTexts
{
    QVariant xName, xUnit, yName, yUnit;
};
// Sets both axis labels "names[units]" (the play-back chart: "names(units)";
// as the interface language writes a quantity and its unit), each text once,
// in curve order.
enum class axisTitleStyle { Brackets, Parentheses };
void setAxisTitles(CustomPlotEx *plot, const QList<AxisTexts> &curves,
                   axisTitleStyle style = axisTitleStyle::Brackets);

// The axis titles and ranges of `plot` into the document's plot.
void setDocumentAxes(DocumentPlot &object, const CustomPlotEx *plot);
// The document's points of a curve or graph, in their order.
template <typename Container>
QList<DocumentPoint> documentPoints(const Container &data)
{
    QList<DocumentPoint> points;
    points.reserve(data.size());
    for (auto p = data.constBegin(); p != data.constEnd(); ++p)
        points.append({p->key, p->value});
    return points;
}

// The points of a curve or graph as key to value (a later point with an
// equal key wins).
template <typename Container>
QMap<double, double> keyValueMap(const Container &data)
{
    QMap<double, double> points;
    for (auto p = data.constBegin(); p != data.constEnd(); ++p)
        points.insert(p->key, p->value);
    return points;
}

// The look of a curve's points or line, as both chart families keep it.
struct curvePartsLook
{
    bool show = false;
    int size = 0;
    int style = 0;
    QColor color;
};
// The members of a document line both families fill alike: shown parts,
// styles, colours and sizes.
void setDocumentLook(DocumentLine &line, const curvePartsLook &points, const curvePartsLook &lineLook);
