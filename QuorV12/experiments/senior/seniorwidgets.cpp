#include "seniorwidgets.h"

#include "charts/customplotex.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

QWidget *seniorReadingPanel(const char *name, const QString &caption, QLabel *reading, const QString &unit,
                            const QFont &font)
{
    auto *panel = new QWidget;
    panel->setObjectName(QLatin1String(name));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#%1{background-color:#39C5CD;border-radius:10px;}").arg(QLatin1String(name)));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(10, 10, 10, 10);
    auto *captionLabel = new QLabel(caption);
    auto *unitLabel = new QLabel(unit);
    for (QLabel *label : {captionLabel, unitLabel}) {
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color:#ffffff;background:transparent;"));
    }
    captionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    reading->setFont(font);
    reading->setAlignment(Qt::AlignCenter);
    reading->setStyleSheet(QStringLiteral("background:#ffffff;color:#000000;border-radius:8px;"));
    reading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    row->addWidget(captionLabel, 2);
    row->addWidget(reading, 4);
    row->addWidget(unitLabel, 2);
    return panel;
}

QTableWidgetItem *seniorCell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setBackground(Qt::white);
    item->setForeground(Qt::black);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

void seniorDataTable(QTableWidget *table, const QStringList &headers, const QFont &font)
{
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setFont(font);
    table->horizontalHeader()->setFont(font);
    table->setStyleSheet(QStringLiteral("QTableWidget{background:#ffffff;border-radius:5px;}"));
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            table->setItem(row, column, seniorCell());
}

void fitSeniorRows(QTableWidget *table, int parts)
{
    const int height = std::max(1, table->height() / parts);
    table->verticalHeader()->setDefaultSectionSize(height);
    // A header of two lines keeps room for both.
    table->horizontalHeader()->setFixedHeight(
        std::max(height, 2 * table->horizontalHeader()->fontMetrics().lineSpacing() + 8));
}

QWidget *seniorPlotFrame(const char *name, CustomPlotEx *plot, int margin)
{
    auto *frame = new QWidget;
    frame->setObjectName(QLatin1String(name));
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setStyleSheet(QStringLiteral("#%1{background:#ffffff;border-radius:20px;}").arg(QLatin1String(name)));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(plot);
    return frame;
}

void seniorAxes(CustomPlotEx *plot, const QString &xLabel, const QString &yLabel, const QFont &font)
{
    plot->xAxis->setLabel(xLabel);
    plot->yAxis->setLabel(yLabel);
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setLabelFont(font);
        axis->setSelectedLabelFont(font);
        axis->setTickLabelFont(font);
        axis->setSelectedTickLabelFont(font);
    }
}

void seniorTextButton(QToolButton *button, const QString &text, const QFont &font)
{
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFont(font);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}
