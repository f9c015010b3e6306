#include "exp100304.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/plotranges.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/sharedtables.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The logger's interval during a run: code 7, 0.2 s.
constexpr int kRunIntervalCode = 7;
constexpr int kColumnsAtStart = 10;
const QColor kTimeColour(253, 138, 45);

QString header(const QString &quantity, const QString &unit)
{
    return quantity + QLatin1Char('[') + unit + QLatin1Char(']');
}

} // namespace

Exp100304::Exp100304(QWidget *parent)
    : JuniorHighPhysics(100304, parent), apparatusLabel(new QLabel), valueLabel(new QLabel(QStringLiteral("0.0 °C"))),
      dataTable(new QTableWidget(2, kColumnsAtStart)), curvePlot(new CustomPlotEx), intervalLabel(new QLabel(tr("采集间隔"))),
      intervalCombo(new QComboBox), startToolButton(new QToolButton), stopToolButton(new QToolButton)
{
    const QString timeHeader = header(tr("时间"), tr("s"));
    const QString temperatureHeader = header(tr("温度"), tr("°C"));

    valueLabel->setAlignment(Qt::AlignCenter);
    valueLabel->setFont(valueFont);
    valueLabel->setStyleSheet(QStringLiteral("background:rgb(214,246,250);border-radius:12px;"));
    auto *left = new QVBoxLayout;
    left->addWidget(apparatusLabel, 4, Qt::AlignCenter);
    left->addWidget(valueLabel, 1);

    const QFont tableText(uiFontFamily, int(14 * uiZoomFactor));
    dataTable->setFont(tableText);
    dataTable->horizontalHeader()->hide();
    dataTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    dataTable->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    dataTable->verticalHeader()->setFont(tableText);
    dataTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataTable->setFocusPolicy(Qt::NoFocus);
    dataTable->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < 2; ++row) {
        auto *item = new QTableWidgetItem(row == 0 ? timeHeader : temperatureHeader);
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        if (row == 0)
            item->setForeground(kTimeColour);
        dataTable->setVerticalHeaderItem(row, item);
    }
    installItemToolTip(this, dataTable);

    curvePlot->xAxis->setLabel(timeHeader);
    curvePlot->yAxis->setLabel(temperatureHeader);
    for (QCPAxis *axis : {curvePlot->xAxis, curvePlot->yAxis}) {
        axis->setLabelFont(tableFont);
        axis->setSelectedLabelFont(tableFont);
        axis->setTickLabelFont(tableFont);
        axis->setSelectedTickLabelFont(tableFont);
    }
    QCPGraph *curve = curvePlot->addGraph();
    curve->setPen(QPen(QColor(55, 55, 255), 3));
    curve->setLineStyle(QCPGraph::lsLine);
    curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));

    auto *dataWidget = new QFrame;
    dataWidget->setObjectName(QStringLiteral("dataWidget"));
    dataWidget->setStyleSheet(QStringLiteral("#dataWidget{border:2px solid rgb(160,160,160);border-radius:8px;}"));
    auto *data = new QVBoxLayout(dataWidget);
    data->addWidget(dataTable, 1);
    data->addWidget(curvePlot, 4);

    const QFont chooserFont(uiFontFamily, int(18 * uiZoomFactor));
    intervalLabel->setFont(chooserFont);
    intervalCombo->setFont(chooserFont);
    const std::pair<const char *, int> intervals[] = {
        {QT_TR_NOOP("1s"), 1}, {QT_TR_NOOP("2s"), 2}, {QT_TR_NOOP("5s"), 5}, {QT_TR_NOOP("10s"), 10}, {QT_TR_NOOP("30s"), 30}};
    for (const auto &[text, seconds] : intervals)
        intervalCombo->addItem(tr(text), seconds);
    auto *frqWidget = new QFrame;
    frqWidget->setObjectName(QStringLiteral("frqWidget"));
    frqWidget->setStyleSheet(
        QStringLiteral("#frqWidget{background:#ffffff;border:2px solid #000000;border-radius:8px;}"));
    frqWidget->setFixedHeight(4 * QFontMetrics(chooserFont).boundingRect(intervalLabel->text()).height());
    auto *frq = new QHBoxLayout(frqWidget);
    frq->addWidget(intervalLabel);
    frq->addWidget(intervalCombo);

    const std::pair<QToolButton *, std::pair<const char *, const char *>> commands[] = {
        {startToolButton, {"juniorMiddlePhysics_play", "juniorMiddlePhysics_palyDisable"}},
        {stopToolButton, {"juniorMiddlePhysics_pause", "juniorMiddlePhysics_pauseDisable"}},
    };
    startToolButton->setText(tr("开始"));
    stopToolButton->setText(tr("停止"));
    for (const auto &[button, icons] : commands) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(buttonFont);
        button->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
        button->setProperty("status_true", QStringLiteral(":/new/ProprietaryExp/%1").arg(QLatin1String(icons.first)));
        button->setProperty("status_false", QStringLiteral(":/new/ProprietaryExp/%1").arg(QLatin1String(icons.second)));
        setButtonState(button, false);
    }
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(frqWidget, 2);
    bottom->addStretch(1);
    bottom->addWidget(startToolButton, 1);
    bottom->addWidget(stopToolButton, 1);
    bottom->addStretch(1);

    auto *top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(dataWidget, 3);
    auto *content = new QVBoxLayout(contentWidget);
    content->addLayout(top, 5);
    content->addLayout(bottom, 1);

    connect(startToolButton, SIGNAL(clicked()), this, SLOT(startClicked()), Qt::QueuedConnection);
    connect(stopToolButton, SIGNAL(clicked()), this, SLOT(stopClicked()), Qt::QueuedConnection);
    connectDataLogger();
}

void Exp100304::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    bool matched = false;
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (!exp100304SensorTypes.contains(int(sensor.sensorID)))
            continue;
        if (!currentSensor) {
            currentSensor = sensor;
            matched = true;
        } else if (sensor.varName == currentSensor->varName) {
            matched = true;
        }
    }
    if (matched) {
        // While a run records, Start stays disabled: a second Start would
        // clear the points taken so far.
        if (!running)
            setButtonState(startToolButton, true);
        return;
    }
    if (running)
        stopClicked();
    setNoSensor();
}

void Exp100304::setNoSensor()
{
    setButtonState(startToolButton, false);
    currentSensor.reset();
    lastReading.reset();
    valueLabel->setText(tr("无传感器"));
}

void Exp100304::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!currentSensor)
        return;
    const dataLoggerDataInfo *newest = nullptr;
    for (const auto &[channel, samples] : dataInfoMap)
        for (const dataLoggerDataInfo &sample : samples)
            if (isReadingOf(sample, *currentSensor))
                newest = &sample;
    // A delivery without the sensor's readings (another logger's) changes
    // nothing: the temperature was not measured.
    if (!newest)
        return;
    lastReading = reading{newest->value, shownNumber(newest->value, sensorDecimals(*currentSensor))};
    valueLabel->setText(lastReading->text + QStringLiteral(" °C"));
}

void Exp100304::startClicked()
{
    if (!lastReading)
        return;
    restartCollection(chain, kRunIntervalCode);
    curvePlot->graph(0)->data()->clear();
    curvePlot->replot(QCustomPlot::rpQueuedReplot);
    dataTable->clearContents();
    dataTable->setRowCount(2);
    dataTable->setColumnCount(kColumnsAtStart);
    intervalSeconds = intervalCombo->currentData().toInt();
    sampleCount = 0;
    takeSample();
    if (sampleTimerId >= 0)
        killTimer(sampleTimerId);
    sampleTimerId = startTimer(intervalSeconds * 1000, Qt::CoarseTimer);
    running = true;
    intervalCombo->setEnabled(false);
    setButtonState(startToolButton, false);
    setButtonState(stopToolButton, true);
}

void Exp100304::stopClicked()
{
    restartCollection(chain, kPreviewPeriodMs);
    lastReading.reset();
    if (sampleTimerId >= 0)
        killTimer(sampleTimerId);
    sampleTimerId = -1;
    running = false;
    intervalCombo->setEnabled(true);
    setButtonState(startToolButton, true);
    setButtonState(stopToolButton, false);
}

void Exp100304::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != sampleTimerId || sampleTimerId < 0) {
        JuniorHighPhysics::timerEvent(event);
        return;
    }
    takeSample();
}

void Exp100304::takeSample()
{
    if (!lastReading)
        return;
    const double t = double(qint64(intervalSeconds) * sampleCount);
    const double v = lastReading->value;
    const int column = int(sampleCount);
    setTableCell(0, column, QLocale().toString(t, 'g', 6));
    setTableCell(1, column, lastReading->text);
    curvePlot->graph(0)->addData(t, v);
    ++sampleCount;
    dataTable->verticalScrollBar()->setValue(dataTable->verticalScrollBar()->maximum());
    widenRanges(curvePlot->xAxis, curvePlot->yAxis, QCPRange(t, t), QCPRange(v, v));
    curvePlot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp100304::setTableCell(int row, int column, const QString &text)
{
    if (column >= dataTable->columnCount())
        dataTable->setColumnCount(column + 1);
    QTableWidgetItem *item = dataTable->item(row, column);
    if (item) {
        item->setText(text);
    } else {
        item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        if (row == 0)
            item->setForeground(kTimeColour);
        dataTable->setItem(row, column, item);
    }
    dataTable->scrollToItem(item);
}

void Exp100304::mainClicked()
{
    close();
}

void Exp100304::closeEvent(QCloseEvent *event)
{
    emit closeSignals();
    event->accept();
}

void Exp100304::resizeEvent(QResizeEvent *event)
{
    JuniorHighPhysics::resizeEvent(event);
    const int side = int(height() / 1536.0 * 80);
    startToolButton->setIconSize(QSize(side, side));
    stopToolButton->setIconSize(QSize(side, side));
    apparatusLabel->setPixmap(QPixmap(QStringLiteral(":/new/ProprietaryExp/100304Exp"))
                                  .scaled(int(width() / 1024.0 * 256), int(height() / 768.0 * 330),
                                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const int section = dataTable->width() / 11;
    dataTable->horizontalHeader()->setMinimumSectionSize(section);
    dataTable->horizontalHeader()->setDefaultSectionSize(section);
    dataTable->verticalHeader()->setMinimumWidth(section);
    dataTable->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
}
