/*
 * Sets up and updates the plot and the statistics table of a chart, and copies a plot's state into
 * document records. The functions keep no state of their own; they work on widgets the caller
 * passes in. The table and its button start hidden after setup, are filled separately, and are
 * moved between an opened and a collapsed layout. Opening shows the table but not the button, and
 * collapsing restores only the button, so the caller handles the rest of the visibility. Axis
 * titles and ranges set on the plot are later read back for the document.
 */
#include "chartparts.h"

#include "consulttable.h"

#include "charts/axistitles.h"
#include "charts/customplotex.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>

void setUpChartPlot(CustomPlotEx *plot)
{
    plot->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // A single space instead of an empty label, because QCustomPlot reserves room for a label only
    // when its text is not empty.
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis, plot->yAxis2})
        axis->setLabel(QStringLiteral(" "));
    plot->yAxis2->setVisible(false);
    QFont labelFont(uiFontFamily);
    labelFont.setPointSize(int(uiPointSize(12)));
    plot->xAxis->setLabelFont(labelFont);
    plot->yAxis->setLabelFont(labelFont);
    shortenAxisTitlesToFit(plot);
    plot->xAxis->setRange(-1, 20);
    plot->yAxis->setRange(-1, 130);
    const QColor axisColour = themeColor(1);
    // Only the two main axes get the theme colour and the label font; yAxis2 is hidden, and code
    // that shows it has to style it.
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setBasePen(QPen(axisColour));
        axis->setTickPen(QPen(axisColour));
        axis->setSubTickPen(QPen(axisColour));
        axis->setTickLabelColor(axisColour);
        axis->setLabelColor(axisColour);
    }
}

void setUpConsultTable(QToolButton *button, QTableWidget *table)
{
    button->setFixedSize(50, 50);
    button->setIconSize(QSize(40, 40));
    button->setStyleSheet(QStringLiteral("QToolButton{border: none;background-color:%1;}").arg(themeColorHex(3)));
    button->setIcon(QIcon(QStringLiteral(":/new/prefix1/consult1")));
    button->hide();
    // Must come before the header labels are set, since QTableWidget drops labels beyond its
    // column count.
    table->setColumnCount(5);
    table->setShowGrid(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setSectionsClickable(false);
    table->horizontalHeader()->setDefaultSectionSize(60);
    table->horizontalHeader()->setMinimumHeight(60);
    table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView{border:none;background:%1;}QHeaderView::section{border:none;background:transparent;"
                       "color:%2;}")
            .arg(themeColorHex(3), themeColorHex(11)));
    table->setStyleSheet(QStringLiteral("QTableWidget{border:none;color:%1;background:transparent;}"
                                        "QTableWidget::item{border:none;color:%1;background:%2;}")
                             .arg(themeColorHex(11), themeColorHex(12)));
    // The texts are looked up in the context "lineTypeChartWidget"; another context name would
    // miss the translations stored under it.
    table->setHorizontalHeaderLabels({QString(), QCoreApplication::translate("lineTypeChartWidget", "最大值"),
                                      QCoreApplication::translate("lineTypeChartWidget", "最小值"),
                                      QCoreApplication::translate("lineTypeChartWidget", "差值"),
                                      QCoreApplication::translate("lineTypeChartWidget", "平均值")});
    table->hide();
    table->raise();
    button->raise();
}

// With chartWidth 1000 and b 50 the table covers x 360 to 960 from y 60, and the button sits over
// its top left part at x 390. The button is therefore raised after the table.
void openConsultTable(QToolButton *button, QTableWidget *table, int chartWidth, int b)
{
    table->setGeometry(chartWidth - 640, b + 10, 600, 300);
    // The fixed size has to be lifted from 50 to 60 first, or setGeometry would be held to the old
    // one.
    button->setFixedSize(60, 60);
    button->setGeometry(chartWidth - 610, b + 10, 60, 60);
    button->setIcon(QIcon(QStringLiteral(":/new/prefix1/consult2")));
    table->show();
    table->raise();
    button->raise();
}

// Replaces the contents but keeps the header. Cells past the fifth are ignored, and a shorter row
// leaves its remaining cells empty. setItem passes ownership of each cell to the table.
void fillConsultTable(QTableWidget *table, const ConsultTable &rows)
{
    table->clearContents();
    table->setRowCount(int(rows.rows.size()));
    for (int row = 0; row < rows.rows.size(); ++row) {
        const QStringList &cells = rows.rows.at(row);
        for (int column = 0; column < cells.size() && column < 5; ++column) {
            auto *cell = new QTableWidgetItem(cells.at(column));
            cell->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, column, cell);
        }
    }
}

void collapseConsultButton(QToolButton *button, const QSize &s, int chartWidth, int fromRight, int b)
{
    button->setFixedSize(s);
    // fromRight counts in button widths: with a width of 50, chartWidth 1000 and fromRight 2, the
    // left edge is at 900. The icon takes half the button's size.
    button->setGeometry(chartWidth - fromRight * s.width(), b + 10, s.width(), s.height());
    button->setIconSize(QSize(int(std::lround(s.width() * 0.5)), int(std::lround(s.height() * 0.5))));
    button->setIcon(QIcon(QStringLiteral(":/new/prefix1/consult1")));
}

// Each of the four lists drops repeated texts on its own, in order of first appearance, so names
// and units need not pair up: U and U2, both in V, give "U,U2[V]". An empty curve list gives just
// the empty brackets.
void setAxisTitles(CustomPlotEx *plot, const QList<AxisTexts> &curves, axisTitleStyle style)
{
    QStringList xNames, xUnits, yNames, yUnits;
    const auto collect = [](QStringList &list, const QVariant &text) {
        if (!list.contains(text.toString()))
            list << text.toString();
    };
    for (const AxisTexts &c : curves) {
        collect(xNames, c.xName);
        collect(xUnits, c.xUnit);
        collect(yNames, c.yName);
        collect(yUnits, c.yUnit);
    }
    const QString comma = QStringLiteral(",");
    const QString title = style == axisTitleStyle::Brackets
                              ? QCoreApplication::translate("chartParts", "%1[%2]", "axis title: names and units")
                              : QCoreApplication::translate("chartParts", "%1(%2)", "axis title: names and units");
    // Both texts go into one arg call, so a "%2" inside a name is not taken for a placeholder.
    plot->xAxis->setLabel(title.arg(xNames.join(comma), xUnits.join(comma)));
    plot->yAxis->setLabel(title.arg(yNames.join(comma), yUnits.join(comma)));
    plot->replot(QCustomPlot::rpRefreshHint);
}

void setDocumentAxes(DocumentPlot &object, const CustomPlotEx *plot)
{
    object.xAxisTitle = wholeAxisTitle(plot->xAxis);
    object.yAxisTitle = wholeAxisTitle(plot->yAxis);
    object.xAxisRangeMin = plot->xAxis->range().lower;
    object.xAxisRangeMax = plot->xAxis->range().upper;
    object.yAxisRangeMin = plot->yAxis->range().lower;
    object.yAxisRangeMax = plot->yAxis->range().upper;
}

// The points' look comes before the line's, while setShown takes the line's flag first. Both looks
// have the same type, so the compiler does not notice a swap.
void setDocumentLook(DocumentLine &line, const curvePartsLook &points, const curvePartsLook &lineLook)
{
    line.setShown(lineLook.show, points.show);
    line.lineStyle = lineLook.style;
    line.lineColor = documentColorValue(lineLook.color);
    line.lineSize = lineLook.size;
    line.pointStyle = points.style;
    line.pointColor = documentColorValue(points.color);
    line.pointSize = points.size;
}
