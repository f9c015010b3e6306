#pragma once

// The graph view of the collection page: the data table and its chart on a
// stack under two tab buttons. It relays the sorted sensor map to the table
// and brings the chart to the front whenever the table asks for a curve.

#include "collection/document/experimentdocument.h"
#include "collection/widgets/drawstruct.h"
#include "shell/base/sensorview.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QStackedWidget;
class QToolButton;
class chartWidget;
class plotTableWidget;

class plotWidget : public QWidget
{
    Q_OBJECT

public:
    explicit plotWidget(QWidget *parent = nullptr);

    // The view's part of the experiment document: the table's columns and
    // the chart with its curves.
    DocumentTable documentTable() const;

    plotTableWidget *tableView() const { return table; }
    chartWidget *chartView() const { return chart; }
    QStackedWidget *pages() const { return stack; }
    QToolButton *tableTab() const { return tableButton; }
    QToolButton *chartTab() const { return chartButton; }

signals:
    void sensorSortMap(QMap<int, QMap<int, sensorView>> sortSensorMap);

public slots:
    void tableButtonClicked();
    void plotButtonClicked();
    void drawPlot(drawStruct plot);

private:
    void showPage(int page);

    QToolButton *tableButton;
    QToolButton *chartButton;
    QStackedWidget *stack;
    plotTableWidget *table;
    chartWidget *chart;
    QString selectedButtonStyle;
    QString idleButtonStyle;
};
