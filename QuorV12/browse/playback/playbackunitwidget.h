#pragma once

// The chart area of the play-back page: the line-chart page with play-back
// charts, built from the shared play-back layout, storing every replayed
// variable, without trigger, play-back button, range-zoom and export
// operations or page document.

#include "linechart/view/linetypeunitwidget.h"

#include <vector>

class playBackUnitWidget : public lineTypeUnitWidget
{
    Q_OBJECT

public:
    // The parent is the play-back page whose run state it copies.
    explicit playBackUnitWidget(QWidget *parent = nullptr);

    // Rebuilds the charts and their curves from playBackLayout; curves
    // without both variable names are left out.
    void upDateConfig();
    // Before a run: the analysis curves go (overlay copies and the hidden
    // integral stay), every other curve but the overlay copies is emptied.
    void clearForNewRun();
    // Before a run's first batch: room for the samples of each variable in
    // its series and in the curves drawn from it.
    void reserveRun(const QMap<QString, qsizetype> &samplesByVariable);

public slots:
    void upDateData(std::vector<CriteriaData> dataList);

protected:
    lineTypeChartWidget *createChart() override;
    void copyCollectParameters() override;
};
