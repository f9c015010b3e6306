/*
 * Shows the readings of two force sensors and records them, one point per 0.1 s, into a table and
 * a force-time plot, the second force with its sign turned. updateDataLoggerSensorInfo picks the
 * sensors, and updateDataLoggerData matches incoming samples against them, so no reading counts
 * before a sensor is known. The flag `stopped` decides whether readings are also recorded:
 * stopping sets it at once, while starting clears it in the last callback handed to
 * restartCollection. Zeroing works from properties kept on the value labels, which makes the
 * labels state as well as display.
 */
#include "exp1005.h"

#include "seniorwidgets.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/sharedtables.h"

#include "Telvane.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The rows of an empty table. writeRow adds more when a run outgrows them, and clearing returns to
// this number.
constexpr int kRows = 10;
// Turns a row number into its time, so it must agree with the interval that kRunIntervalCode
// selects: row 25 stands for 2.5 s.
constexpr double kSecondsPerPoint = 0.1;
constexpr int kRunIntervalCode = 6; // 0.1 s
constexpr collectionDelays kWaits{300, 500};
// The first request goes 500 ms after the stop, the second 800 ms later.
constexpr int kSecondZeroAfterMs = 800;

// Both names are dynamic properties of the value labels, written by showReading and read by
// calibrateButtonClicked. A label without a valid value property has no reading to zero.
const char kValueProperty[] = "value";  // the number shown, for "校零"
const char kRawsProperty[] = "ADList"; // the raw values of the reading shown

// Makes one blank table cell; the table owns it once setItem has taken it. writeRow needs this as
// well as the constructor, because clearing the table deletes its items.
QTableWidgetItem *cell()
{
    auto *item = new QTableWidgetItem;
    item->setBackground(Qt::white);
    item->setForeground(Qt::black);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QLabel *caption(const QString &text, const QFont &font, Qt::Alignment alignment)
{
    auto *label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("background:transparent;color:#000000;"));
    label->setFont(font);
    label->setAlignment(alignment);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return label;
}

QLabel *valueLabel(const QFont &font)
{
    auto *label = new QLabel(QStringLiteral("N/A"));
    label->setObjectName(QStringLiteral("valueLabel"));
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background:#ffffff;border:1px solid #aaaaaa;border-radius:10px;color:#aaaaaa;"));
    label->setAlignment(Qt::AlignCenter);
    // The width hint is ignored so that a longer number cannot widen the label and shift the rest
    // of the row.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    return label;
}

} // namespace

Exp1005::Exp1005(QWidget *parent)
    : seniorSecondaryExp(parent, 1005), dataTable(new QTableWidget(kRows, 3)), plot(new CustomPlotEx),
      f1Label(valueLabel(valueFont)), f2Label(valueLabel(valueFont)), calibrateButton(new QToolButton),
      startButton(new QToolButton), stopButton(new QToolButton), reflectionButton(new QToolButton),
      clearButton(new QToolButton), calibration(new experimentCalibration(this))
{
    const QFont interfaceFont = experimentFont(uiPointSize(14));

    // The table: t, F1 and F2 of every point of the run.
    dataTable->setHorizontalHeaderLabels(
        {headerText(tr("t"), tr("s")), headerText(tr("F1"), tr("N")), headerText(tr("F2"), tr("N"))});
    dataTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    dataTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    dataTable->verticalHeader()->hide();
    dataTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataTable->setFocusPolicy(Qt::NoFocus);
    dataTable->setSelectionMode(QAbstractItemView::NoSelection);
    dataTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    dataTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    dataTable->setFont(interfaceFont);
    dataTable->horizontalHeader()->setFont(interfaceFont);
    dataTable->setStyleSheet(QStringLiteral(
        "QTableWidget{background:#ffffff;border:2px solid #39C3CD;border-radius:15px;color:#000000;gridline-color: "
        "#aaaaaa;}QTableWidget::item::selected{background:#65c1cc;}"
        "QScrollBar:vertical{width:5px;background:transparent;}QScrollBar::handle:vertical{background:#65C1cc;}"));
    dataTable->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView{background:#C8DE6C;color:#000000;}QHeaderView::section{background:#C8DE6C;border:1px solid "
        "#aaaaaa;color:#000000;}"));
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < 3; ++column)
            dataTable->setItem(row, column, cell());
    installItemToolTip(this, dataTable);

    // The F-t plot: F1, F2 and F2'.
    auto *plotPanel = new QWidget;
    plotPanel->setObjectName(QStringLiteral("tempW1"));
    plotPanel->setStyleSheet(QStringLiteral("#tempW1{background:#ffffff;border:2px solid #65c1cc;border-radius:20px;}"));
    plotPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *plotLayout = new QVBoxLayout(plotPanel);
    plotLayout->setContentsMargins(20, 20, 20, 20);
    plotLayout->addWidget(plot);
    seniorAxes(plot, headerText(tr("t"), tr("s")), headerText(tr("F"), tr("N")), normalFont);
    // The first 10 s hold 100 points. The force axis reaches equally far below zero because F2 is
    // drawn with its sign turned.
    plot->xAxis->setRange(0, 10);
    plot->yAxis->setRange(-30, 30);
    plot->legend->setVisible(true);
    plot->legend->setFont(interfaceFont);
    plot->legend->setColumnSpacing(50);
    plot->legend->setRowSpacing(20);
    plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    // The order fixes the graph numbers used elsewhere: writeRow adds to 0 (F1) and 1 (F2), and
    // reflectionButtonClicked fills 2 (F2').
    const std::pair<QString, QColor> curves[] = {
        {tr("F1"), QColor(0x74, 0x14, 0x7B)}, {tr("F2"), QColor(0x70, 0xA8, 0x54)}, {tr("F2'"), QColor(0xE8, 0x83, 0x5B)}};
    for (const auto &[name, colour] : curves) {
        QCPGraph *graph = plot->addGraph();
        graph->setName(name);
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
        graph->setPen(QPen(colour, 2));
    }

    // The buttons, zero to clear.
    const std::pair<QToolButton *, QString> commands[] = {{calibrateButton, tr("校零")},
                                                          {startButton, tr("开始")},
                                                          {stopButton, tr("停止")},
                                                          {reflectionButton, tr("映像")},
                                                          {clearButton, tr("清屏")}};
    for (const auto &[button, text] : commands) {
        seniorTextButton(button, text, largeFont);
        // Only clearing is possible at first. Zero and start wait for both sensors, stop for a
        // run, and the mirror button for the end of a run.
        setButtonState(button, button == clearButton);
    }

    const auto row = [](std::initializer_list<boxItem> items) { return stretchBox(QBoxLayout::LeftToRight, items); };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    stretchBox(QBoxLayout::TopToBottom,
               {boxItem(36),
                {row({boxItem(33), {dataTable, 294}, boxItem(30), {plotPanel, 728}, boxItem(28)}), 561},
                boxItem(25),
                {row({{caption(QStringLiteral("F1="), valueFont, right), 265}, boxItem(3), {f1Label, 106}, boxItem(42),
                      {caption(tr("N"), valueFont, left), 140}, {caption(QStringLiteral("F2="), valueFont, right), 211},
                      boxItem(1), {f2Label, 106}, boxItem(44), {caption(tr("N"), valueFont, left), 199}}),
                 36},
                boxItem(38),
                {row({boxItem(175), {calibrateButton, 72}, boxItem(108), {startButton, 72}, boxItem(108),
                      {stopButton, 72}, boxItem(108), {reflectionButton, 72}, boxItem(108), {clearButton, 72},
                      boxItem(148)}),
                 40},
                boxItem(21)},
               contentWidget);

    connect(calibrateButton, SIGNAL(clicked()), this, SLOT(calibrateButtonClicked()), Qt::QueuedConnection);
    connect(startButton, SIGNAL(clicked()), this, SLOT(startButtonClicked()), Qt::QueuedConnection);
    connect(stopButton, SIGNAL(clicked()), this, SLOT(stopButtonClicked()), Qt::QueuedConnection);
    connect(reflectionButton, SIGNAL(clicked()), this, SLOT(reflectionButtonClicked()), Qt::QueuedConnection);
    connect(clearButton, SIGNAL(clicked()), this, SLOT(clearButtonClicked()), Qt::QueuedConnection);
    // The click on zero disabled the button; it comes back when the calibration reports its end,
    // but only if both sensors are still there.
    connect(calibration, &experimentCalibration::finished, this, [this](const QString &text) {
        tipAtCentre(this, text);
        setButtonState(calibrateButton, forceSensor1 && forceSensor2);
    });

    // Comes after the widgets are built, since the data logger slots write to the labels, the
    // table, the plot and the buttons.
    facade = connectDataLoggerOf(this);
}

Exp1005::~Exp1005()
{
    // A run that records is handed back by the kit's watch of its runs.
    handLoggersBack(chain.pending());
}

// Chooses the sensors afresh from the whole map on each call. The map runs in ascending key order,
// so the matching sensor with the lowest key becomes F1, the next one F2, and further ones are
// ignored. If the F1 sensor disappears, the remaining one therefore moves up to F1.
void Exp1005::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    const bool bothBefore = forceSensor1 && forceSensor2;
    forceSensor1.reset();
    forceSensor2.reset();
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (sensor.sensorID != 7 && sensor.sensorID != 147)
            continue;
        if (!forceSensor1)
            forceSensor1 = sensor;
        else if (!forceSensor2)
            forceSensor2 = sensor;
    }
    if (forceSensor1 && forceSensor2) {
        // Buttons change only when the pair becomes complete. A repeated report with both sensors
        // present must not enable start again in the middle of a run.
        if (!bothBefore) {
            setButtonState(calibrateButton, true);
            setButtonState(startButton, true);
            setButtonState(stopButton, false);
        }
        return;
    }
    // Recording needs both sensors, so losing one ends a run that has begun. This comes before the
    // buttons are disabled below, and endRun later sets them by the sensors present at that time.
    if (bothBefore && experimentRunBegun(this))
        stopButtonClicked();
    for (QToolButton *button : {calibrateButton, startButton, stopButton})
        setButtonState(button, false);
    for (const auto &[sensor, label] : {std::pair{&forceSensor1, f1Label}, std::pair{&forceSensor2, f2Label}}) {
        if (*sensor)
            continue;
        label->setText(tr("N/A"));
        label->setProperty(kValueProperty, QVariant()); // nothing to zero until the next reading
    }
}

// Keeps the rounded number, not the exact one, with the label, so that zeroing starts from what
// the pupil sees: at two decimals, 1.2345 is kept as 1.23. The raw values stored beside it belong
// to the same reading and go to the calibration with it.
void Exp1005::showReading(QLabel *label, double value, const std::vector<int32_t> &raws, const RealSensorInfo &sensor)
{
    const int decimals = sensorDecimals(sensor);
    label->setText(shownNumber(value, decimals));
    label->setProperty(kValueProperty, roundedToDecimals(value, decimals));
    label->setProperty(kRawsProperty, QVariant::fromValue(raws));
}

void Exp1005::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    // One sensor is enough for live readings; only a run asks for both.
    if (!forceSensor1 && !forceSensor2)
        return;
    // Read once, so that one delivery is either recorded as a whole or not at all.
    const bool recordingNow = stopped == 0;
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples) {
            // Samples are matched by the sensor they come from, not by the map's key. Those of
            // neither chosen sensor are dropped.
            const bool first = forceSensor1 && isReadingOf(sample, *forceSensor1);
            if (!first && !(forceSensor2 && isReadingOf(sample, *forceSensor2)))
                continue;
            // F2 is drawn against F1: the second sensor's reading with its sign turned.
            const double force = first ? sample.value : -sample.value;
            if (recordingNow) {
                // A sample that gets no row is left out of the table and the plot, but its value
                // still reaches the label below.
                if (const std::optional<int> row = sampleSlot(sample.pointIndex, 0, lastRow)) {
                    writeRow(*row, first ? 1 : 2, first ? 0 : 1, force);
                    if (!first) {
                        mirrorKeys.append((*row + 1) * kSecondsPerPoint);
                        mirrorValues.append(sample.value);
                    }
                }
            }
            showReading(first ? f1Label : f2Label, force, sample.valueList, first ? *forceSensor1 : *forceSensor2);
        }
    }
    if (recordingNow) {
        // One queued replot for the whole delivery, instead of one for each point.
        plot->replot(QCustomPlot::rpQueuedReplot);
        dataTable->scrollToBottom();
    }
}

// Called once per sensor and point. Both sensors' samples for a point share a row, so the time
// cell is simply written twice with the same text. Row 12 gives t = 1.2 s and makes the table at
// least 13 rows long.
void Exp1005::writeRow(int row, int column, int graph, double force)
{
    if (row >= dataTable->rowCount())
        dataTable->setRowCount(row + 1);
    // Keeps the highest row so far, even if a sample for an earlier row arrives late; sampleSlot
    // gets it for the next sample.
    lastRow = std::max(lastRow, row);
    const double t = row * kSecondsPerPoint;
    for (const auto &[at, text] : {std::pair{0, shownNumber(t, 1)}, std::pair{column, shownNumber(force, 2)}}) {
        QTableWidgetItem *item = dataTable->item(row, at);
        // Rows added during a run, and all rows after clearing, have no items yet.
        if (!item) {
            item = cell();
            dataTable->setItem(row, at, item);
        }
        item->setText(text);
    }
    // The curve gets the unrounded force; only the table text is cut to two decimals.
    plot->graph(graph)->addData(t, force);
    keepPointInSight(plot->xAxis, plot->yAxis, t, force, 5, 5);
}

void Exp1005::startButtonClicked()
{
    if (!experimentRunMayClear(this))
        return;
    // Recording begins in the last callback, not at the click. Until `stopped` is 0 there,
    // arriving readings only change the labels.
    restartCollection(chain, kRunIntervalCode,
                      {nullptr, nullptr,
                       [this] {
                           mirrorKeys.clear();
                           mirrorValues.clear();
                           stopped = 0;
                       }},
                      kWaits);
    // Removes the previous run's rows and curves and puts lastRow back to -1, so the new run does
    // not continue after the old rows.
    clearButtonClicked();
    for (QToolButton *button : {calibrateButton, startButton, reflectionButton, clearButton})
        setButtonState(button, false);
    setButtonState(stopButton, true);
}

void Exp1005::stopButtonClicked()
{
    // Set before the collection is restarted, so that no reading delivered from here on is
    // recorded, whatever the restart still has to wait for.
    stopped = 1;
    restartCollection(chain, kPreviewPeriodMs, {nullptr, nullptr, [this] { endRun(); }}, kWaits);
}

// Runs as the last callback of the restart after a stop, so the other buttons stay disabled until
// then. The sensors are checked again because one may have gone meanwhile, which is also a reason
// for a run to end.
void Exp1005::endRun()
{
    const bool both = forceSensor1 && forceSensor2;
    setButtonState(calibrateButton, both);
    setButtonState(startButton, both);
    setButtonState(stopButton, false);
    setButtonState(reflectionButton, true);
    setButtonState(clearButton, true);
}

void Exp1005::calibrateButtonClicked()
{
    if (!forceSensor1 && !forceSensor2)
        return;
    // Zero reads what the labels show: F1 as shown, F2 back in its sensor's own sign.
    std::vector<experimentCalibration::point> points;
    // Turning F2 back matters because the label shows it negated: a shown -0.12 goes to the
    // calibration as 0.12, with 0.0 as the value it should read.
    for (const auto &[sensor, label, sign] :
         {std::tuple{&forceSensor1, f1Label, 1.0}, std::tuple{&forceSensor2, f2Label, -1.0}}) {
        if (!*sensor)
            continue;
        const QVariant shown = label->property(kValueProperty);
        // Leaves the whole method, so neither sensor is zeroed while one that is present has yet
        // to deliver a reading.
        if (!shown.isValid())
            return; // no reading yet ("N/A")
        points.push_back({**sensor, label->property(kRawsProperty).value<std::vector<int32_t>>(),
                          sign * shown.toDouble(), 0.0});
    }
    // If the calibration does not start, the button stays enabled and no message appears.
    if (!calibration->calibrateAll(chain, points, kSecondZeroAfterMs))
        return;
    setButtonState(calibrateButton, false);
    tipAtCentre(this, tr("校准传感器"));
}

// Switches between F2 and its mirror image F2', with the visibility of F2 as the only memory of
// which is shown. F2' carries the sensor's own sign: a reading of 3.2 N lies at -3.2 on F2 and at
// 3.2 on F2', on the same side as F1 for comparison.
void Exp1005::reflectionButtonClicked()
{
    QCPGraph *f2 = plot->graph(1);
    QCPGraph *mirrored = plot->graph(2);
    if (f2->visible()) {
        f2->setVisible(false);
        // The data are copied in at each switch to F2'. The last argument tells the plot that the
        // keys already ascend, so it does not sort them.
        mirrored->setData(QVector<double>(mirrorKeys.begin(), mirrorKeys.end()),
                          QVector<double>(mirrorValues.begin(), mirrorValues.end()), true);
        mirrored->setVisible(true);
    } else {
        f2->setVisible(true);
        mirrored->setVisible(false);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp1005::clearButtonClicked()
{
    if (!experimentRunMayClear(this))
        return;
    // Deletes the cell items but keeps the header and the row count, so the rows a long run added
    // are removed separately: 25 rows go back to 10.
    dataTable->clearContents();
    dataTable->setRowCount(kRows);
    lastRow = -1;
    // Only the points go. The graphs themselves must stay, since other methods reach them by
    // number.
    for (int graph = 0; graph < 3; ++graph)
        plot->graph(graph)->data()->clear();
    plot->replot(QCustomPlot::rpQueuedReplot);
    for (QLabel *label : {f1Label, f2Label}) {
        label->setText(QStringLiteral("0.00"));
        label->setProperty(kValueProperty, 0.0);
    }
    mirrorKeys.clear();
    mirrorValues.clear();
}

void Exp1005::resizeEvent(QResizeEvent *event)
{
    seniorSecondaryExp::resizeEvent(event);
    // Ten rows and the header share the height equally: a table 561 pixels high gets sections of
    // 51.
    const int section = dataTable->height() / 11;
    dataTable->verticalHeader()->setDefaultSectionSize(section);
    // The header takes its height from the size hint of its first item; the width of 0 does not
    // matter, because the columns stretch.
    if (QTableWidgetItem *header = dataTable->horizontalHeaderItem(0))
        header->setSizeHint(QSize(0, section));
}
