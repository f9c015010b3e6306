/*
 * Builds the window of the buoyancy experiment and carries readings from the data logger into its
 * tables and plot. Sensor info fills the two force slots, and readings that match a slot update
 * its label, the calibration panel and the last forces. Recording copies those last forces into
 * the measurement table, where the current cell decides whether they count as weights or as an
 * immersion. Switching to the plot page copies the finished pairs into the point table; describing
 * draws them as points, and fitting works on the drawn points, so the three steps run in that
 * order.
 */
#include "exp100209.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/plotranges.h"
#include "experiments/kit/sensorslots.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Exp100209 {

namespace {

constexpr uint32_t kForceSensor = 7;
// The exact number is kept under this role beside the cell's text, so calculations never have to
// parse locale-formatted, shortened text.
constexpr int kNumberRole = Qt::UserRole;
// Row 0 holds the column titles, because the table's own header is hidden; measurement rows
// therefore count from 1, the same as the number shown in them.
constexpr int kFirstRow = 1;
constexpr int kLastRow = 5;

// The columns of the measurement table.
enum column { kCount, kWeight, kImmersed, kBuoyancy, kCup, kCupWithLiquid, kDisplaced, kColumns };

// The two weights are recorded and removed together, so a current cell in either column selects
// both.
bool isWeightColumn(int column)
{
    return column == kWeight || column == kCup;
}

bool isForceSensor(const RealSensorInfo &sensor)
{
    return sensor.sensorID == kForceSensor;
}

// Gives every cell an item at once. setNumber and clearCell use the item without a null check, so
// a table passed to them has to come from here or be filled likewise.
QTableWidget *tableOf(int rows, int columns, const QFont &font)
{
    auto *table = new QTableWidget(rows, columns);
    table->setFont(font);
    table->horizontalHeader()->setFont(font);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    for (int row = 0; row < rows; ++row)
        for (int c = 0; c < columns; ++c) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, c, item);
        }
    return table;
}

// A header or a cell the pupil cannot make current.
void fix(QTableWidgetItem *item)
{
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
}

// The tag is a child label of its own, so setText on the readout replaces the reading and leaves
// the tag in the corner. It needs a transparent background because the parent's QLabel style would
// otherwise apply to it too.
QLabel *readoutLabel(const QFont &font, const QString &tag)
{
    auto *label = new QLabel;
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("QLabel{background:#D6F6FA;color:#808080;border-radius:10px;}"));
    auto *tagLabel = new QLabel(tag, label);
    tagLabel->setFont(font);
    tagLabel->setStyleSheet(QStringLiteral("QLabel{background:transparent;color:#008080;}"));
    tagLabel->move(8, 4);
    return label;
}

QString tabStyle(bool shown)
{
    return QStringLiteral("QPushButton{border-image:url(:/new/ProprietaryExp/changeTypeTable%1);}").arg(shown ? 1 : 2);
}

} // namespace

// Creates the widgets, then lays them out, then connects them. Both measuring buttons start
// disabled, since no sensor is known yet.
Exp100209::Exp100209(QWidget *parent)
    : JuniorHighPhysics(100209, parent), apparatusLabel(new QLabel), stripLabel(new QLabel),
      tableTabButton(new QPushButton(tr("表格"))), plotTabButton(new QPushButton(tr("图像"))),
      pages(new QStackedWidget), buttonBars(new QStackedWidget), fitPlot(new CustomPlotEx),
      calibrateToolButton(new QToolButton), recordToolButton(new QToolButton), removeToolButton(new QToolButton),
      clearToolButton(new QToolButton), describeToolButton(new QToolButton), fitToolButton(new QToolButton),
      panel(std::make_unique<calibrationWidget>()), calibration(new experimentCalibration(this))
{
    // Polish uses G for the tags on the readouts and has its own apparatus picture.
    const bool polish = savedLanguage() == QLatin1String("pl");
    force1Label = readoutLabel(valueFont, polish ? QStringLiteral("G1") : QStringLiteral("F1"));
    force2Label = readoutLabel(valueFont, polish ? QStringLiteral("G2") : QStringLiteral("F2"));
    force1Label->setText(tr("无传感器"));
    force2Label->setText(tr("无传感器"));

    const QString newton = tr("N");
    const auto header = [&newton](const QString &name) { return headerText(name, newton); };
    const QFont tableText = experimentFont(uiPointSize(18));
    measurementTable = tableOf(kLastRow + 1, kColumns, tableText);
    // The titles stand in the order of the column enum, which indexes them below.
    const QString headers[kColumns] = {tr("次数"),
                                       header(tr("物重") + tr("G1")),
                                       header(tr("F测")),
                                       header(tr("F浮")),
                                       header(tr("杯重") + tr("G2")),
                                       header(tr("G测")),
                                       header(tr("G排"))};
    for (int c = 0; c < kColumns; ++c) {
        measurementTable->item(0, c)->setText(headers[c]);
        fix(measurementTable->item(0, c));
    }
    // Only the number cells and the two weight cells stay enabled in these rows, so a click can
    // choose either a whole row or the weights, never a single calculated or recorded value.
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        measurementTable->item(row, kCount)->setText(QLocale().toString(row));
        for (int c : {kImmersed, kBuoyancy, kCupWithLiquid, kDisplaced})
            fix(measurementTable->item(row, c));
    }
    // One weight serves all five rows: each weight column becomes a single tall cell whose
    // contents are those of row 1, which is why weights are read and written there only.
    measurementTable->setSpan(kFirstRow, kWeight, kLastRow, 1);
    measurementTable->setSpan(kFirstRow, kCup, kLastRow, 1);
    measurementTable->setSelectionMode(QAbstractItemView::SingleSelection);
    measurementTable->setStyleSheet(QStringLiteral(
        "QTableWidget{background:#ffffff;color:#000000;gridline-color:rgb(220,220,220);}"
        "QTableWidget::item:selected{background:#FFFF00;color:#000000;}"));
    // Starting on the weight cell makes the first press of the record button store the two
    // weights, which the differences need.
    measurementTable->setCurrentCell(kFirstRow, kWeight);

    // The point table lies on its side: column 0 holds the titles and column c the pair from
    // measurement row c.
    pointTable = tableOf(2, kLastRow + 1, tableText);
    pointTable->item(0, 0)->setText(header(tr("F浮")));
    pointTable->item(1, 0)->setText(header(tr("G排")));
    pointTable->setSelectionMode(QAbstractItemView::NoSelection);
    pointTable->setStyleSheet(QStringLiteral("QTableWidget{background:#ffffff;gridline-color:rgb(220,220,220);}"));
    installItemToolTip(this, measurementTable);
    installItemToolTip(this, pointTable);

    fitPlot->xAxis->setLabel(header(tr("F浮")));
    fitPlot->yAxis->setLabel(header(tr("G排")));
    for (QCPAxis *axis : {fitPlot->xAxis, fitPlot->yAxis}) {
        axis->setLabelFont(tableFont);
        axis->setTickLabelFont(tableFont);
        axis->setRange(0, 1.5);
    }
    // The rest of the class relies on the graph order: graph 0 carries the points and graph 1 the
    // fitted line.
    addPointsAndFitGraphs(fitPlot);

    const QFont tabFont = experimentFont(uiPointSize(22));
    for (QPushButton *tab : {tableTabButton, plotTabButton}) {
        tab->setFont(tabFont);
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    tableTabButton->setStyleSheet(tabStyle(true));
    plotTabButton->setStyleSheet(tabStyle(false));

    // The texts are only marked for translation here; tr() looks them up in the loop below.
    const std::tuple<QToolButton *, const char *, const char *> tools[] = {
        {calibrateToolButton, QT_TR_NOOP("校准"), "juniorMiddlePhysics_calibrate"},
        {recordToolButton, QT_TR_NOOP("记录"), "juniorMiddlePhysics_record"},
        {removeToolButton, QT_TR_NOOP("删除"), "juniorMiddlePhysics_delete"},
        {clearToolButton, QT_TR_NOOP("清屏"), "juniorMiddlePhysics_clear"},
        {describeToolButton, QT_TR_NOOP("描点"), "juniorMiddlePhysics_dPoint"},
        {fitToolButton, QT_TR_NOOP("绘图"), "juniorMiddlePhysics_dLine"},
    };
    for (const auto &[button, text, icon] : tools) {
        makeToolButton(button, tr(text), buttonFont, icon);
        button->setIconSize(QSize(60, 60));
    }
    setButtonState(calibrateToolButton, false);
    setButtonState(recordToolButton, false);

    const auto box = [](QBoxLayout::Direction direction, std::initializer_list<boxItem> items) {
        return stretchBox(direction, items);
    };
    auto *tablePage = new QWidget;
    QBoxLayout *readouts = box(QBoxLayout::LeftToRight,
                               {boxItem(40), {force1Label, 485}, boxItem(85), {force2Label, 485}, boxItem(27)});
    stretchBox(QBoxLayout::TopToBottom,
               {boxItem(15), {readouts, 270}, boxItem(10), {measurementTable, 585}, boxItem(32)}, tablePage)
        ->setContentsMargins(10, 0, 10, 0);
    auto *plotPage = new QWidget;
    stretchBox(QBoxLayout::TopToBottom, {boxItem(10), {pointTable, 148}, boxItem(19), {fitPlot, 603}, boxItem(20)},
               plotPage)
        ->setContentsMargins(10, 0, 10, 0);
    // Pages and button bars are filled in the same order, table first and plot second, because
    // showPage uses one index for both.
    pages->addWidget(tablePage);
    pages->addWidget(plotPage);

    auto *framed = new QFrame;
    framed->setObjectName(QStringLiteral("backgroundWidget"));
    framed->setStyleSheet(
        QStringLiteral("#backgroundWidget{background:transparent;border:2px solid rgb(160,160,160);border-radius:5px;}"));
    QBoxLayout *tabs = box(QBoxLayout::LeftToRight,
                           {boxItem(135), {tableTabButton, 250}, {plotTabButton, 250}, boxItem(555)});
    stretchBox(QBoxLayout::TopToBottom, {{tabs, 59}, {stripLabel, 44}, {pages, 811}}, framed);

    auto *tableBar = new QWidget;
    stretchBox(QBoxLayout::LeftToRight,
               {boxItem(440), {calibrateToolButton, 100}, boxItem(170), {recordToolButton, 100}, boxItem(170),
                {removeToolButton, 100}, boxItem(170), {clearToolButton, 0}, boxItem(360)},
               tableBar);
    auto *plotBar = new QWidget;
    stretchBox(QBoxLayout::LeftToRight,
               {boxItem(520), {describeToolButton, 100}, boxItem(335), {fitToolButton, 100}, boxItem(660)}, plotBar);
    buttonBars->addWidget(tableBar);
    buttonBars->addWidget(plotBar);

    QBoxLayout *left = box(QBoxLayout::TopToBottom, {boxItem(210), {apparatusLabel, 540}, boxItem(168)});
    QBoxLayout *main = box(QBoxLayout::LeftToRight,
                           {boxItem(113), {left, 262}, boxItem(117), {framed, 1190}, boxItem(36)});
    // The stretch factors add up to 1110, so at a content height of 1110 pixels the main part gets
    // about 913 and the button bar 145, as far as the widgets' size limits allow.
    auto *content = new QVBoxLayout(contentWidget);
    content->addStretch(19);
    content->addLayout(main, 913);
    content->addStretch(33);
    content->addWidget(buttonBars, 145);
    // The pictures fill their labels, whatever their aspect.
    apparatusLabel->setPixmap(QPixmap(polish ? QStringLiteral(":/new/ProprietaryExp/100209Exp_pl")
                                             : QStringLiteral(":/new/ProprietaryExp/100209Exp")));
    stripLabel->setPixmap(QPixmap(QStringLiteral(":/new/ProprietaryExp/changeTypeTable3")));
    // With the Ignored policy the pictures' own pixel sizes have no say in the layout; otherwise a
    // large picture would push its neighbours aside.
    for (QLabel *picture : {apparatusLabel, stripLabel}) {
        picture->setScaledContents(true);
        picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

    // The slots are named by strings that are looked up at run time, so renaming one without
    // changing its entry here still compiles but leaves the button dead.
    const std::pair<QAbstractButton *, const char *> connections[] = {
        {tableTabButton, SLOT(pushButtonClickd1())}, {plotTabButton, SLOT(pushButtonClickd2())},
        {calibrateToolButton, SLOT(calibrationClicked())}, {recordToolButton, SLOT(recordClicked())},
        {removeToolButton, SLOT(removeClicked())}, {clearToolButton, SLOT(clearClicked())},
        {describeToolButton, SLOT(DescriptionClicked())}, {fitToolButton, SLOT(plotClicked())},
    };
    for (const auto &[button, slot] : connections)
        connect(button, SIGNAL(clicked()), this, slot, Qt::QueuedConnection);
    // A queued call stores copies of its arguments until the event loop delivers it, so the vector
    // type must be known to Qt's meta-type system. The sensor may have gone by then, which
    // calibrationValue checks.
    connect(panel.get(), SIGNAL(calibrationValue(int,std::vector<int32>,double)), this,
            SLOT(calibrationValue(int,std::vector<int32>,double)), Qt::QueuedConnection);
    // Counterpart of setBusy(true) in calibrationValue: the end of a calibration is reported back
    // to the panel.
    connect(calibration, &experimentCalibration::finished, panel.get(), &calibrationPanel::finishCalibration);

    // Comes last, when all the labels, buttons and tables that the updates touch exist.
    connectDataLogger();
}

Exp100209::~Exp100209()
{
    panel->close();
}

// The pointer leads into forceSensors itself, so it must not be kept across a sensor update, which
// can empty or refill the slot.
const RealSensorInfo *Exp100209::slotSensor(int slot) const
{
    if (slot < 0 || size_t(slot) >= forceSensors.size() || !forceSensors[size_t(slot)])
        return nullptr;
    return &*forceSensors[size_t(slot)];
}

// No number is not the same as zero: an empty cell gives none, and so does a cell with text alone,
// such as a title or a row number.
std::optional<double> Exp100209::cellNumber(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    const QVariant number = item ? item->data(kNumberRole) : QVariant();
    if (!number.isValid())
        return std::nullopt;
    return number.toDouble();
}

// The text may be shortened for display, while the role keeps the full double for later
// differences and the fit.
void Exp100209::setNumber(QTableWidget *table, int row, int column, double value)
{
    QTableWidgetItem *item = table->item(row, column);
    item->setText(typedNumberText(value));
    item->setData(kNumberRole, value);
}

// Text and number have to go together: recordClicked looks for empty text to find a free row,
// while cellNumber looks at the stored number.
void Exp100209::clearCell(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    item->setText(QString());
    item->setData(kNumberRole, QVariant());
}

void Exp100209::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    for (size_t k : placeSensors(forceSensors, rsInfoMap, isForceSensor)) {
        // Another sensor, or none: what the slot showed is not its reading.
        lastForces[k].reset();
        panel->forgetReading(int(k));
        readout(int(k))->setText(tr("无传感器"));
    }
    // Calibrating and recording both wait for two sensors, since a record always takes the two
    // forces as a pair.
    const bool both = forceSensors[0] && forceSensors[1];
    setButtonState(calibrateToolButton, both);
    setButtonState(recordToolButton, both);
}

void Exp100209::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    for (const auto &[channel, samples] : dataInfoMap) {
        if (samples.empty())
            continue;
        // Only the newest sample of a batch counts; the earlier ones are neither shown nor kept.
        const dataLoggerDataInfo &reading = samples.back();
        for (size_t k = 0; k < forceSensors.size(); ++k) {
            if (!forceSensors[k] || !isReadingOf(reading, *forceSensors[k]))
                continue;
            // The force is rounded before it is stored, so what gets recorded is what the label
            // shows. With 2 decimals, a cup reading of -1.234 becomes 1.23.
            const int decimals = sensorDecimals(*forceSensors[k]);
            // The cup's sensor hangs the other way round.
            const double force = roundedToDecimals(k == 0 ? reading.value : -reading.value, decimals);
            readout(int(k))->setText(shownNumber(force, decimals) + QStringLiteral("N"));
            lastForces[k] = force;
            panel->updataData(int(k), reading.valueList, force);
            break;
        }
    }
}

// Stores the last forces as weights or as one immersion, depending on the current cell, then moves
// that cell on so that repeated presses fill the table. With either force missing nothing happens.
void Exp100209::recordClicked()
{
    if (!lastForces[0] || !lastForces[1])
        return;
    experimentPointsTaken(this);
    const double f1 = *lastForces[0];
    const double f2 = *lastForces[1];
    const int row = measurementTable->currentRow();
    const int column = measurementTable->currentColumn();
    if (isWeightColumn(column)) {
        setNumber(measurementTable, kFirstRow, kWeight, f1);
        setNumber(measurementTable, kFirstRow, kCup, f2);
        // After the weights, the first row without an immersion becomes current. Its number column
        // is chosen because a weight column would make the next press record weights again.
        for (int r = kFirstRow; r <= kLastRow; ++r) {
            if (measurementTable->item(r, kImmersed)->text().isEmpty()) {
                measurementTable->setCurrentCell(r, kCount);
                return;
            }
        }
        // All five rows are full, so nothing stays current, and further presses write no values
        // until the pupil picks a cell.
        measurementTable->setCurrentCell(-1, -1);
        return;
    }
    const std::optional<double> weight = cellNumber(measurementTable, kFirstRow, kWeight);
    const std::optional<double> cup = cellNumber(measurementTable, kFirstRow, kCup);
    // With G1 = 2.0, F测 = 1.2, G2 = 0.5 and G测 = 1.3, the row gets F浮 = 0.8 and G排 = 0.8. The row
    // is -1 when no cell is current.
    if (row >= kFirstRow) {
        setNumber(measurementTable, row, kImmersed, f1);
        setNumber(measurementTable, row, kCupWithLiquid, f2);
        if (weight)
            setNumber(measurementTable, row, kBuoyancy, *weight - f1);
        if (cup)
            setNumber(measurementTable, row, kDisplaced, f2 - *cup);
    }
    if (!weight || !cup)
        warn(tr("提醒"), tr("请记录物重和杯重"));
    // Row 5 has no successor and stays current, so another press records it anew.
    if (row >= kFirstRow && row < kLastRow)
        measurementTable->setCurrentCell(row + 1, kCount);
}

// The current cell does not move, so the next record refills what was just removed.
void Exp100209::removeClicked()
{
    const int row = measurementTable->currentRow();
    const int column = measurementTable->currentColumn();
    if (isWeightColumn(column)) {
        clearCell(measurementTable, kFirstRow, kWeight);
        clearCell(measurementTable, kFirstRow, kCup);
    } else if (row >= kFirstRow) {
        for (int c : {kImmersed, kBuoyancy, kCupWithLiquid, kDisplaced})
            clearCell(measurementTable, row, c);
    }
    // Asking about the four recorded columns is enough: a calculated difference stands only in a
    // row that also holds its recorded immersion.
    experimentReadingsCleared(this, tableHoldsReadings(measurementTable, {kWeight, kImmersed, kCup, kCupWithLiquid},
                                                       kFirstRow));
}

// The run may refuse the clearing, in which case nothing is touched. The last forces are kept, so
// recording can go on at once, beginning with the weights.
void Exp100209::clearClicked()
{
    if (!experimentRunMayClear(this))
        return;
    for (int row = kFirstRow; row <= kLastRow; ++row)
        for (int c = kWeight; c < kColumns; ++c)
            clearCell(measurementTable, row, c);
    measurementTable->setCurrentCell(kFirstRow, kWeight);
    for (int row = 0; row < 2; ++row)
        for (int c = 1; c <= kLastRow; ++c)
            clearCell(pointTable, row, c);
    for (int g = 0; g < fitPlot->graphCount(); ++g)
        fitPlot->graph(g)->data()->clear();
    fitPlot->xAxis->setRange(0, 1.5);
    fitPlot->yAxis->setRange(0, 1.5);
    fitPlot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp100209::showPage(int page)
{
    tableTabButton->setStyleSheet(tabStyle(page == 0));
    plotTabButton->setStyleSheet(tabStyle(page == 1));
    pages->setCurrentIndex(page);
    buttonBars->setCurrentIndex(page);
}

void Exp100209::pushButtonClickd1()
{
    if (pages->currentIndex() != 0)
        showPage(0);
}

// Takes over only rows with both differences and blanks the columns of the others. Old points and
// line are dropped, as they may no longer match the table. If the plot page is already open, the
// early return keeps what is drawn.
void Exp100209::pushButtonClickd2()
{
    if (pages->currentIndex() == 1)
        return;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        const std::optional<double> buoyancy = cellNumber(measurementTable, row, kBuoyancy);
        const std::optional<double> displaced = cellNumber(measurementTable, row, kDisplaced);
        if (buoyancy && displaced) {
            setNumber(pointTable, 0, row, *buoyancy);
            setNumber(pointTable, 1, row, *displaced);
        } else {
            clearCell(pointTable, 0, row);
            clearCell(pointTable, 1, row);
        }
    }
    fitPlot->graph(0)->data()->clear();
    fitPlot->graph(1)->data()->clear();
    fitPlot->replot(QCustomPlot::rpQueuedReplot);
    showPage(1);
}

void Exp100209::DescriptionClicked()
{
    QCPGraph *points = fitPlot->graph(0);
    points->data()->clear();
    // For F浮 values 0.2, 0.4 and 0.6 the span is 0.4, so the x axis runs from -3.8 to 4.6; G排
    // values of the same span give -1.8 to 2.6.
    QCPRange keys, values;
    bool any = false;
    for (int c = 1; c <= kLastRow; ++c) {
        const std::optional<double> buoyancy = cellNumber(pointTable, 0, c);
        const std::optional<double> displaced = cellNumber(pointTable, 1, c);
        if (!buoyancy || !displaced)
            continue;
        points->addData(*buoyancy, *displaced);
        keys = any ? keys.expanded(*buoyancy) : QCPRange(*buoyancy, *buoyancy);
        values = any ? values.expanded(*displaced) : QCPRange(*displaced, *displaced);
        any = true;
    }
    if (!any)
        return;
    // Margins of ten times the points' span either way of F浮 and five times
    // of G排: the view reaches back to the origin, through which the line of
    // G排 = F浮 runs. One point, or points in a line along an axis, keep that
    // range.
    if (keys.size() > 0)
        fitPlot->xAxis->setRange(keys.lower - 10 * keys.size(), keys.upper + 10 * keys.size());
    if (values.size() > 0)
        fitPlot->yAxis->setRange(values.lower - 5 * values.size(), values.upper + 5 * values.size());
    fitPlot->replot(QCustomPlot::rpQueuedReplot);
}

// Fits the drawn points, not the point table, so nothing can be fitted before they are described.
// Points with an equal F浮 count once, with the value inserted last, because the map holds one
// value per key.
void Exp100209::plotClicked()
{
    QCPGraph *line = fitPlot->graph(1);
    line->data()->clear();
    QMap<double, double> points;
    for (auto it = fitPlot->graph(0)->data()->constBegin(); it != fitPlot->graph(0)->data()->constEnd(); ++it)
        points.insert(it->key, it->value);
    // Starting from NaN means that a fit which leaves either coefficient unset is caught by the
    // check below, just like one with an infinite slope.
    double b = qQNaN();
    double k = qQNaN();
    linearFit(points, &b, &k);
    if (!std::isfinite(k) || !std::isfinite(b)) {
        warn(titleLabel->text(), tr("拟合失败,请正确取值"));
        return;
    }
    // The line reaches ten view widths beyond each edge, so its ends stay out of sight when the
    // view is moved a little. A view of 0 to 1.5 gives m = 15 and ends at -15 and 16.5.
    const QCPRange shown = fitPlot->xAxis->range();
    const double m = 10 * shown.size();
    line->addData(shown.lower - m, k * (shown.lower - m) + b);
    line->addData(shown.upper + m, k * (shown.upper + m) + b);
    fitPlot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp100209::calibrationClicked()
{
    panel->open();
}

// The value is turned back to the sensor's own sign: a cup force shown as 0.35 goes on as -0.35,
// with 0.0 as the target. The panel becomes busy only if the calibration accepts the request.
void Exp100209::calibrationValue(int index, std::vector<int32> ADList, double value)
{
    const int slot = index == 0 ? 0 : 1;
    const RealSensorInfo *sensor = slotSensor(slot);
    if (!sensor)
        return;
    // The panel has the cup's reading as shown, sign-reversed.
    if (calibration->calibrate(chain, *sensor, ADList, slot == 0 ? value : -value, 0.0))
        panel->setBusy(true);
}

// Blocks its caller until the box is closed; recordClicked moves to the next row only after that.
void Exp100209::warn(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("Exp100209Message"));
    box.setDefaultButton(box.addButton(tr("确定"), QMessageBox::AcceptRole));
    box.exec();
}

void Exp100209::mainClicked()
{
    close();
}

// Every way of closing passes here, mainClicked included, so closeSignals is emitted for each of
// them.
void Exp100209::closeEvent(QCloseEvent *event)
{
    emit closeSignals();
    event->accept();
}

void Exp100209::resizeEvent(QResizeEvent *event)
{
    JuniorHighPhysics::resizeEvent(event);
    // Icons follow the window height and replace the 60 pixels set at construction: a height of
    // 768 gives 40, and fractions are cut off.
    const int side = int(height() / 1536.0 * 80);
    for (QToolButton *button : {calibrateToolButton, recordToolButton, removeToolButton, clearToolButton,
                                describeToolButton, fitToolButton})
        button->setIconSize(QSize(side, side));
}

} // namespace Exp100209
