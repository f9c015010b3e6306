/*
 * Puts the data table and its chart behind two tabs and lets them talk through queued signals. A
 * sensor map emitted here goes on to the table, and a draw request from the chart goes back to the
 * table. A drawPlot from the table reaches both the chart, which draws, and this widget, which
 * turns to the chart page. Tab clicks and curves change the page through showPage, so that the
 * stack and the tab colours agree.
 */
#include "plotwidget.h"

#include "collection/widgets/plottablewidget.h"
#include "linechart/graphview/chartwidget.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kButtonStyle =
    QStringLiteral("border:1px;border-radius:10px;border-color:%1;background-color:%2;color:#ffffff;");

} // namespace

plotWidget::plotWidget(QWidget *parent)
    : QWidget(parent), tableButton(new QToolButton), chartButton(new QToolButton), stack(new QStackedWidget),
      table(new plotTableWidget), chart(new chartWidget)
{
    QFont font(uiFontFamily);
    font.setPointSizeF(uiPointSize(18));
    for (QToolButton *button : {tableButton, chartButton}) {
        // Ignored widths let the equal stretch factors split the row evenly, whatever the length
        // of the tab texts.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        button->setFont(font);
    }
    stack->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QPalette palette = stack->palette();
    palette.setColor(QPalette::Window, themeColor(0));
    palette.setColor(QPalette::Base, themeColor(0));
    stack->setPalette(palette);
    stack->setAutoFillBackground(true);
    // The order of adding gives the page numbers used by the slots and showPage: 0 is the table, 1
    // the chart.
    stack->addWidget(table);
    stack->addWidget(chart);
    stack->setCurrentIndex(0);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 10, 20, 10);
    buttons->setSpacing(40);
    buttons->addWidget(tableButton, 1);
    buttons->addWidget(chartButton, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons, 98);
    layout->addWidget(stack, 1326);
    tableButton->setText(tr("表格"));
    chartButton->setText(tr("绘图"));

    connect(this, &plotWidget::sensorSortMap, table, &plotTableWidget::sensorSortMap, Qt::QueuedConnection);
    connect(tableButton, &QToolButton::clicked, this, &plotWidget::tableButtonClicked, Qt::QueuedConnection);
    connect(chartButton, &QToolButton::clicked, this, &plotWidget::plotButtonClicked, Qt::QueuedConnection);
    // Connected before this widget's own drawPlot, so the chart is handed the curve before its
    // page comes to the front.
    connect(table, &plotTableWidget::drawPlot, chart, &chartWidget::drawPlot, Qt::QueuedConnection);
    connect(table, &plotTableWidget::drawPlot, this, &plotWidget::drawPlot, Qt::QueuedConnection);
    connect(chart, &chartWidget::drawRequest, table, &plotTableWidget::drawClicked, Qt::QueuedConnection);

    // Both styles must exist before the first showPage; they keep the theme colours of this
    // moment.
    selectedButtonStyle = kButtonStyle.arg(themeColorHex(3), themeColorHex(12));
    idleButtonStyle = kButtonStyle.arg(themeColorHex(3), themeColorHex(1));
    showPage(stack->currentIndex());
}

DocumentTable plotWidget::documentTable() const
{
    // The values are matched by position, so they must stay in this order.
    return {table->documentColumns(), chart->documentPlot(), chart->documentLines(), table->runCut()};
}

void plotWidget::tableButtonClicked()
{
    showPage(0);
}

void plotWidget::plotButtonClicked()
{
    showPage(1);
}

void plotWidget::drawPlot(drawStruct)
{
    // The chart draws the curve through its own connection.
    showPage(1);
}

void plotWidget::showPage(int page)
{
    stack->setCurrentIndex(page);
    tableButton->setStyleSheet(page == 0 ? selectedButtonStyle : idleButtonStyle);
    chartButton->setStyleSheet(page == 1 ? selectedButtonStyle : idleButtonStyle);
}
