/*
 * Builds the temperature curve window and gives the experiments derived from it their recording
 * helpers. Sensor reports choose the sensor and open or close Start; the buttons call the derived
 * startClicked() and stopClicked(), which can use clearRecord(), setRunning(), showTemperature()
 * and setTableCell() for the run. The state they share is currentSensor and running: the first
 * says whether a temperature can be shown, the second guards Start against a report that comes
 * during a run.
 */
#include "temperaturecurvewindow.h"

#include "charts/customplotex.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/sharedtables.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

namespace {

constexpr int kColumnsAtStart = 10;
// The time row's orange, dark enough to be read on the white cells and the
// header (the lighter (253, 138, 45) stood 2.1:1 there).
const QColor kTimeColour(168, 82, 0);

} // namespace

temperatureCurveWindow::temperatureCurveWindow(int experimentID, QList<int> sensorIds, QWidget *parent)
    : JuniorHighPhysics(experimentID, parent), apparatusLabel(new QLabel), valueLabel(new QLabel),
      dataTable(new QTableWidget(2, kColumnsAtStart)), curvePlot(new CustomPlotEx), intervalLabel(new QLabel(tr("采集间隔"))),
      intervalCombo(new QComboBox), startToolButton(new QToolButton), stopToolButton(new QToolButton),
      acceptedIds(std::move(sensorIds))
{
    const QString timeHeader = headerText(tr("时间"), tr("s"));
    const QString temperatureHeader = headerText(tr("温度"), tr("°C"));

    valueLabel->setText(QStringLiteral("0.0 ") + tr("°C"));
    valueLabel->setAlignment(Qt::AlignCenter);
    valueLabel->setFont(valueFont);
    valueLabel->setStyleSheet(QStringLiteral("background:rgb(214,246,250);border-radius:10px;"));
    apparatusLabel->setAlignment(Qt::AlignCenter);

    const QFont tableText = experimentFont(uiPointSize(14));
    dataTable->setFont(tableText);
    dataTable->horizontalHeader()->hide();
    dataTable->horizontalHeader()->setFont(tableText);
    dataTable->verticalHeader()->setFont(tableText);
    dataTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    dataTable->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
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
    // The selector keeps the border to this frame; a bare rule would also reach the widgets inside
    // it.
    dataWidget->setStyleSheet(QStringLiteral("#dataWidget{background:transparent;border:2px solid rgb(160,160,160);"
                                             "border-radius:10px;}"));
    stretchBox(QBoxLayout::TopToBottom, {boxItem(3), {dataTable, 85}, boxItem(11), {curvePlot, 410}, boxItem(6)},
               dataWidget)
        ->setContentsMargins(10, 0, 10, 0);

    const QFont chooserFont = experimentFont(uiPointSize(18));
    intervalLabel->setFont(chooserFont);
    intervalLabel->setAlignment(Qt::AlignCenter);
    intervalCombo->setFont(chooserFont);
    auto *frqWidget = new QFrame;
    frqWidget->setObjectName(QStringLiteral("frqWidget"));
    frqWidget->setStyleSheet(
        QStringLiteral("#frqWidget{background:#ffffff;border:2px solid #000000;border-radius:10px;}"));
    frqWidget->setFixedHeight(4 * QFontMetrics(chooserFont).boundingRect(intervalLabel->text()).height());
    stretchBox(QBoxLayout::LeftToRight, {{intervalLabel, 130}, {intervalCombo, 85}, boxItem(4)}, frqWidget)
        ->setContentsMargins(0, 10, 0, 10);

    makeCommandButton(startToolButton, tr("开始"), buttonFont, "juniorMiddlePhysics_play",
                      "juniorMiddlePhysics_palyDisable");
    makeCommandButton(stopToolButton, tr("停止"), buttonFont, "juniorMiddlePhysics_pause",
                      "juniorMiddlePhysics_pauseDisable");

    const auto box = [](QBoxLayout::Direction direction, std::initializer_list<boxItem> items) {
        return stretchBox(direction, items);
    };
    QBoxLayout *left = box(QBoxLayout::TopToBottom,
                           {boxItem(60), {apparatusLabel, 332}, boxItem(10), {valueLabel, 120}});
    QBoxLayout *top = box(QBoxLayout::LeftToRight, {boxItem(16), {left, 258}, boxItem(15), {dataWidget, 710}, boxItem(26)});
    QBoxLayout *bottom = box(QBoxLayout::LeftToRight, {boxItem(20), {frqWidget, 220}, boxItem(66), {startToolButton, 60},
                                                       boxItem(297), {stopToolButton, 60}, boxItem(299)});
    stretchBox(QBoxLayout::TopToBottom, {boxItem(24), {top, 526}, boxItem(28), {bottom, 80}, boxItem(4)},
               contentWidget);

    // Queued, so the slot runs from the event loop once the button has finished with its click,
    // and may disable that button.
    connect(startToolButton, SIGNAL(clicked()), this, SLOT(startClicked()), Qt::QueuedConnection);
    connect(stopToolButton, SIGNAL(clicked()), this, SLOT(stopClicked()), Qt::QueuedConnection);
}

// A report is tested against the sensor held when it arrives, so a replacement needs two: with
// "T1" held, a report of only an accepted "T2" matches nothing and empties currentSensor, and the
// next one adopts "T2". An empty report also counts as a loss.
void temperatureCurveWindow::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    bool matched = false;
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (!acceptedIds.contains(int(sensor.sensorID)))
            continue;
        // Copied only while none is held; later reports of the same name leave this copy, and the
        // decimals taken from it, as they were.
        if (!currentSensor) {
            currentSensor = sensor;
            matched = true;
        } else if (sensor.varName == currentSensor->varName) {
            matched = true;
        }
    }
    if (matched) {
        if (!running)
            setButtonState(startToolButton, true);
        return;
    }
    // Stopped first, while currentSensor is still set: a stopClicked() that calls
    // setRunning(false) enables Start, and the lines below must have the last word on Start and
    // the read-out.
    if (running)
        stopClicked();
    setButtonState(startToolButton, false);
    currentSensor.reset();
    valueLabel->setText(tr("无传感器"));
}

// Needs a sensor in currentSensor, whose decimals it reads. The returned text has no unit, so a
// table cell can show the same digits as the read-out.
QString temperatureCurveWindow::showTemperature(double value)
{
    const QString text = shownNumber(value, sensorDecimals(*currentSensor));
    valueLabel->setText(text + QStringLiteral(" ") + tr("°C"));
    return text;
}

void temperatureCurveWindow::clearRecord()
{
    curvePlot->graph(0)->data()->clear();
    curvePlot->replot(QCustomPlot::rpQueuedReplot);
    // Deletes the cell items but not the row headers; setTableCell() then makes new items. A table
    // grown to 25 columns goes back to 10.
    dataTable->clearContents();
    dataTable->setRowCount(2);
    dataTable->setColumnCount(kColumnsAtStart);
}

void temperatureCurveWindow::setRunning(bool on)
{
    running = on;
    intervalCombo->setEnabled(!on);
    setButtonState(startToolButton, !on);
    setButtonState(stopToolButton, on);
}

void temperatureCurveWindow::setTableCell(int row, int column, const QString &text)
{
    // Writing column 10 of a table of 10 makes it 11 wide; a jump to column 14 makes 15 and leaves
    // the columns between empty.
    if (column >= dataTable->columnCount())
        dataTable->setColumnCount(column + 1);
    // Null for a cell not yet written or emptied by clearRecord(); the table owns the item made
    // for it below.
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

// Goes through closeEvent(), so the home button and the window's own close emit the same
// closeSignals().
void temperatureCurveWindow::mainClicked()
{
    close();
}

void temperatureCurveWindow::closeEvent(QCloseEvent *event)
{
    emit closeSignals();
    event->accept();
}

void temperatureCurveWindow::resizeEvent(QResizeEvent *event)
{
    JuniorHighPhysics::resizeEvent(event);
    // 80 of 1536 design units: 40 pixels in a window 768 high.
    const int side = int(height() / 1536.0 * 80);
    startToolButton->setIconSize(QSize(side, side));
    stopToolButton->setIconSize(QSize(side, side));
    // Read from the resource at each resize, so the scaling starts from the full picture and blur
    // does not add up. At 1024 × 768 it is 256 × 330.
    apparatusLabel->setPixmap(QPixmap(QStringLiteral(":/new/ProprietaryExp/%1Exp").arg(experimentID))
                                  .scaled(int(width() / 1024.0 * 256), int(height() / 768.0 * 330),
                                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Eleven shares: the row headers and the ten starting columns, 90 pixels each in a table 990
    // wide. As the minimum it stops the stretch from squeezing a longer record, which then scrolls
    // sideways.
    const int section = dataTable->width() / 11;
    dataTable->horizontalHeader()->setMinimumSectionSize(section);
    dataTable->horizontalHeader()->setDefaultSectionSize(section);
    dataTable->verticalHeader()->setMinimumWidth(section);
    dataTable->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
}
