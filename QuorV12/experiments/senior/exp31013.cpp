/*
 * Runs three resistance studies, by length, by cross-section and by material, on one voltage and
 * one current sensor. Sensor updates choose the pair and switch the sensor buttons; data updates
 * keep the latest rounded readings, which an acquisition copies into the current row of the
 * study's table. Calculation, plotting and fitting then work from what came before them: table
 * readings, computed results, drawn points. The study number ties everything together, since it
 * indexes the tables, the button rows, the reading columns and the pages of the stacks.
 */
#include "exp31013.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "charts/smoothgraph.h"
#include "exp31013calibrationwidget.h"
#include "exp31013setwidget1.h"
#include "exp31013setwidget2.h"
#include "exp31013setwidget3.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "seniorwidgets.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include "Telvane.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Fixed number of rows in each study's table; loops over the tables rely on it, and acquisition
// stops advancing at the last row.
constexpr int kRows = 30;
constexpr int kLengthStudy = 0;
constexpr int kAreaStudy = 1;
constexpr int kMaterialStudy = 2;
// The result columns and kReadingColumns must agree with the order of the headers in the
// constructor: a column added or moved there has to be moved here too, or results land under the
// wrong heading.
constexpr int kResistanceColumn = 4; // studies 1 and 2
constexpr int kResistivityColumn = 6; // study 3
constexpr int kLengthPlot = 0;
constexpr int kAreaPlot = 1;
constexpr int kInversePlot = 2;
// Where a study's table keeps the readings: voltage, current.
constexpr int kReadingColumns[3][2] = {{2, 3}, {2, 3}, {4, 5}};
// The plots of each study.
const QList<int> kStudyPlots[3] = {{kLengthPlot}, {kAreaPlot, kInversePlot}, {}};
// π as the experiment's worksheets take it.
constexpr double kPi = 3.14;

// The sensor's id is unsigned and the list holds ints, hence the cast before comparing.
bool contains(std::initializer_list<int> ids, uint32_t id)
{
    return std::find(ids.begin(), ids.end(), int(id)) != ids.end();
}

// Together with isCurrentSensor this is the filter handed to pickSensor. The two id lists share no
// number, so one sensor can never fill both roles.
bool isVoltageSensor(const RealSensorInfo &sensor)
{
    return contains({8, 10, 11, 58, 60}, sensor.sensorID);
}

bool isCurrentSensor(const RealSensorInfo &sensor)
{
    return contains({14, 18, 19, 47, 59}, sensor.sensorID);
}

// The two-line header "name\r\nsymbol[unit]".
QString header(const QString &name, const QString &symbol, const QString &unit)
{
    return name + QStringLiteral("\r\n") + headerText(symbol, unit);
}

} // namespace

// Builds the window from top to bottom and wires it at the end. The widgets made without a parent
// are taken over by the layouts and stacks they are added to, while the three dialogs and the
// calibration panel belong to unique_ptr members.
Exp31013::Exp31013(QWidget *parent)
    : seniorSecondaryExp(parent, 31013), studyChooser(new QListWidget), tableStack(new QStackedWidget),
      plotStack(new QStackedWidget), buttonStack(new QStackedWidget), areaStack(new QStackedWidget),
      voltageLabel(new QLabel(QStringLiteral("N/A"))), currentLabel(new QLabel(QStringLiteral("N/A"))),
      lengthDialog(std::make_unique<Exp31013SetWidget1>()), areaDialog(std::make_unique<Exp31013SetWidget2>()),
      materialDialog(std::make_unique<Exp31013SetWidget3>()), panel(std::make_unique<Exp31013CalibrationWidget>()),
      chain(this), calibration(new experimentCalibration(this))
{
    // The studies and their tables.
    auto *chooserBox = new QWidget;
    chooserBox->setObjectName(QStringLiteral("studyBox"));
    chooserBox->setAttribute(Qt::WA_StyledBackground);
    chooserBox->setStyleSheet(QStringLiteral("#studyBox{background:#ffffff;border:2px solid #39C5CD;border-radius:5px;}"));
    auto *chooserLayout = new QVBoxLayout(chooserBox);
    auto *chooserCaption = new QLabel(tr("界面选择"));
    chooserCaption->setFont(normalFont);
    chooserCaption->setAlignment(Qt::AlignCenter);
    studyChooser->setFont(normalFont);
    studyChooser->setFocusPolicy(Qt::NoFocus);
    studyChooser->setStyleSheet(seniorTableSheet(QString()));
    for (const QString &study : {tr("电阻与长度"), tr("电阻与横截面积"), tr("电阻与材料")}) {
        auto *item = new QListWidgetItem(study);
        item->setTextAlignment(Qt::AlignCenter);
        studyChooser->addItem(item);
    }
    // Chosen before the signal is connected, so selectListChanged does not run for it; the stacks
    // already start on page 0, which matches.
    studyChooser->setCurrentRow(0);
    chooserLayout->addWidget(chooserCaption, 1);
    chooserLayout->addWidget(studyChooser, 3);

    const QString voltageHeader = header(tr("电压"), tr("U"), tr("V"));
    const QString currentHeader = header(tr("电流"), tr("I"), tr("A"));
    const QString resistanceHeader = header(tr("电阻"), tr("R"), tr("Ω"));
    // Column order is what the column constants count on: voltage and current sit at 2 and 3 in
    // the first two tables, but at 4 and 5 in the material table, after material, diameter and
    // length.
    const QStringList headers[3] = {
        {tr("序号"), header(tr("长度"), tr("L"), tr("m")), voltageHeader, currentHeader, resistanceHeader},
        {tr("序号"), header(tr("横截面积"), tr("S"), tr("mm²")), voltageHeader, currentHeader, resistanceHeader},
        {tr("序号"), tr("材料"), header(tr("直径"), tr("D"), tr("mm")), header(tr("长度"), tr("L"), tr("m")),
         voltageHeader, currentHeader, header(tr("电阻率"), tr("p"), tr("Ω*m"))},
    };
    for (int study = 0; study < 3; ++study) {
        QTableWidget *table = new QTableWidget(kRows, int(headers[study].size()));
        tables[study] = table;
        seniorDataTable(table, headers[study], normalFont);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Writes through the items without a null check, so it has to follow seniorDataTable: a
        // new QTableWidget has no items of its own.
        for (int row = 0; row < kRows; ++row)
            table->item(row, 0)->setText(QLocale().toString(row + 1));
        // Acquisition writes to the current row, so a table needs one from the start.
        table->setCurrentCell(0, 0);
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
        table->setColumnWidth(0, (study == kMaterialStudy ? 4 : 3) * QFontMetrics(normalFont).horizontalAdvance(tr("序号")));
    }
    installItemToolTip(this, tables[kLengthStudy]);
    installItemToolTip(this, tables[kAreaStudy]);
    tableStack->addWidget(tables[kLengthStudy]);
    tableStack->addWidget(tables[kAreaStudy]);
    // The material table is too wide for the left side and goes into plotStack instead. The empty
    // page keeps the index of tableStack equal to the study number.
    tableStack->addWidget(new QWidget);
    auto *left = new QVBoxLayout;
    left->setSpacing(10);
    left->addWidget(chooserBox, 3);
    left->addWidget(tableStack, 5);

    // The plots: R-L; R-S and R-1/S under their tabs; the material table.
    const QString xLabels[3] = {headerText(tr("L"), tr("m")), headerText(tr("S"), tr("mm²")),
                                headerText(QStringLiteral("1/") + tr("S"), tr("mm²"))};
    for (int n = 0; n < 3; ++n) {
        plots[n] = new CustomPlotEx;
        seniorAxes(plots[n], xLabels[n], headerText(tr("R"), tr("Ω")), normalFont);
        plots[n]->setBackground(Qt::white);
        plots[n]->xAxis->setRange(0, 0.5);
        plots[n]->yAxis->setRange(0, 15);
        // Graph 0 holds the measured points and graph 1 the line or curve laid over them; the
        // drawing, fitting and clearing code addresses them by these numbers, so the order of the
        // two calls matters.
        seniorStyleGraph(plots[n]->addGraph(), QString(), Qt::black, false, 4);
        seniorStyleGraph(plots[n]->addGraph(), QString(), Qt::black, true, 0);
    }
    // Just the R-S plot gets a smooth curve; the other two overlays are straight lines.
    plots[kAreaPlot]->graph(1)->setSmooth(true);
    auto *areaPage = new QWidget;
    auto *areaLayout = new QVBoxLayout(areaPage);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    const char *tabTexts[2] = {"R-S", "R-1/S"};
    for (int view = 0; view < 2; ++view) {
        areaTabs[view] = new QToolButton;
        seniorTextButton(areaTabs[view], QLatin1String(tabTexts[view]), normalFont);
        tabs->addWidget(areaTabs[view], 1);
    }
    tabs->addStretch(4);
    areaStack->addWidget(plots[kAreaPlot]);
    areaStack->addWidget(plots[kInversePlot]);
    areaLayout->addLayout(tabs, 1);
    areaLayout->addWidget(areaStack, 12);
    plotStack->addWidget(plots[kLengthPlot]);
    plotStack->addWidget(areaPage);
    plotStack->addWidget(tables[kMaterialStudy]);
    auto *plotFrame = new QWidget;
    plotFrame->setObjectName(QStringLiteral("plotFrame"));
    plotFrame->setAttribute(Qt::WA_StyledBackground);
    plotFrame->setStyleSheet(QStringLiteral("#plotFrame{background:#ffffff;border:2px solid #39C5CD;border-radius:5px;}"));
    auto *framed = new QVBoxLayout(plotFrame);
    framed->setContentsMargins(10, 10, 10, 10);
    framed->addWidget(plotStack);

    auto *top = new QHBoxLayout;
    top->setSpacing(20);
    top->addLayout(left, 4);
    top->addWidget(plotFrame, 6);

    // The readouts.
    auto *readouts = new QHBoxLayout;
    readouts->setSpacing(20);
    // The readouts' ground is the window's teal darkened until their white
    // captions read (4.5:1; the teal itself gives 2.1:1).
    const QString readoutGround = QStringLiteral("#228288");
    readouts->addWidget(seniorReadingPanel("voltageBox", tr("电压") + QLatin1Char('='), voltageLabel, tr("V"), normalFont,
                                           readoutGround), 1);
    readouts->addWidget(seniorReadingPanel("currentBox", tr("电流") + QLatin1Char('='), currentLabel, tr("A"), normalFont,
                                           readoutGround), 1);
    readouts->addStretch(2);

    // One row of buttons a study.
    const QString texts[3][studyButtons] = {
        {tr("设置"), tr("校准"), tr("手动采集"), tr("删除"), tr("计算"), tr("描点"), tr("直线拟合"), tr("清屏")},
        {tr("设置"), tr("校准"), tr("手动采集"), tr("删除"), tr("计算"), tr("描点"), tr("曲线"), tr("清屏")},
        {tr("设置"), tr("校准"), tr("手动采集"), tr("删除"), tr("计算"), tr("描点"), tr("直线拟合"), tr("清屏")},
    };
    // The entries must stand in the same order as the captions above and the studyButton values,
    // because one index picks all three. Slots are named as strings, so a wrong name fails at run
    // time, not when compiling. Calibration is shared by the studies and has a single slot.
    const char *wiring[3][studyButtons] = {
        {SLOT(setButton1Clicked()), SLOT(calibrateButton1Clicked()), SLOT(manualAcquisition1Clicked()),
         SLOT(deleteButton1Clicked()), SLOT(calButton1Clicked()), SLOT(drawPointButton1Clicked()),
         SLOT(lineFitButton1Clicked()), SLOT(clearButton1Clicked())},
        {SLOT(setButton2Clicked()), SLOT(calibrateButton1Clicked()), SLOT(manualAcquisition2Clicked()),
         SLOT(deleteButton2Clicked()), SLOT(calButton2Clicked()), SLOT(drawPointButton2Clicked()),
         SLOT(lineFitButton2Clicked()), SLOT(clearButton2Clicked())},
        {SLOT(setButton3Clicked()), SLOT(calibrateButton1Clicked()), SLOT(manualAcquisition3Clicked()),
         SLOT(deleteButton3Clicked()), SLOT(calButton3Clicked()), SLOT(drawPointButton3Clicked()),
         SLOT(lineFitButton3Clicked()), SLOT(clearButton3Clicked())},
    };
    for (int study = 0; study < 3; ++study) {
        auto *page = new QWidget;
        auto *row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        for (int which = 0; which < studyButtons; ++which) {
            QToolButton *button = new QToolButton;
            buttons[study][which] = button;
            seniorTextButton(button, texts[study][which], normalFont);
            // Setting up, deleting and clearing are possible at once. Calibrating and acquiring
            // wait for both sensors, and the remaining buttons for a first acquired row.
            setButtonState(button, which == setButton || which == deleteButton || which == clearButton);
            row->addWidget(button, 1);
            connect(button, SIGNAL(clicked()), this, wiring[study][which], Qt::QueuedConnection);
        }
        buttonStack->addWidget(page);
    }

    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(20, 10, 20, 20);
    content->setSpacing(15);
    content->addLayout(top, 10);
    content->addLayout(readouts, 1);
    content->addWidget(buttonStack, 1);

    // Queued, like the other connections here: the slot runs from the event loop after the sender
    // has finished handling its click or change.
    connect(studyChooser, SIGNAL(currentRowChanged(int)), this, SLOT(selectListChanged(int)), Qt::QueuedConnection);
    connect(areaTabs[0], SIGNAL(clicked()), this, SLOT(plotButton1Clicked()), Qt::QueuedConnection);
    connect(areaTabs[1], SIGNAL(clicked()), this, SLOT(plotButton2Clicked()), Qt::QueuedConnection);
    connect(lengthDialog.get(), SIGNAL(lenChange(double,double)), this, SLOT(lenChange(double,double)),
            Qt::QueuedConnection);
    connect(areaDialog.get(), SIGNAL(areaChange(double)), this, SLOT(areaChange(double)), Qt::QueuedConnection);
    connect(materialDialog.get(), SIGNAL(materialChange(QString,double,double)), this,
            SLOT(materialChange(QString,double,double)), Qt::QueuedConnection);
    panel->bindTo(this, calibration, [this] { applySensorButtons(); });
    // Sets the caption of the area study's fit button, so the button rows must exist by now.
    showAreaView(0);

    // Collection runs while the window lives.
    facade = Telvane::getDataLoggerCommunication();
    // The steps reach the logger through the facade member, which therefore has to be set first.
    // Collection is stopped before it is started anew.
    chain.run({{0, [this] { facade->stopCollect(std::string()); }},
               {500, [this] { facade->startContinuouslyCollect({}); }}});
    connectDataLoggerOf(this);
}

Exp31013::~Exp31013()
{
    qCDebug(lcQuorExperiments) << "Exp31013::~Exp31013";
}

// Factor from the sensor's own unit to the V or A shown in the window: a reading of 250 from a
// sensor in mA becomes 250 * 0.001 = 0.25 A. Other units pass unchanged. calibrationValue divides
// by the same factor to get back.
double Exp31013::shownScale(const RealSensorInfo &sensor)
{
    return sensor.unit == "mA" || sensor.unit == "mV" ? 0.001 : 1.0;
}

void Exp31013::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    const bool bothBefore = voltageSensor && currentSensor;
    // Copies are taken before the members are overwritten, because the panel is given both the old
    // and the new pair.
    const std::optional<RealSensorInfo> voltageSensorBefore = voltageSensor;
    const std::optional<RealSensorInfo> currentSensorBefore = currentSensor;
    voltageSensor = pickSensor(rsInfoMap, isVoltageSensor);
    currentSensor = pickSensor(rsInfoMap, isCurrentSensor);
    panel->followSensors(voltageSensorBefore, voltageSensor, currentSensorBefore, currentSensor);
    const bool both = voltageSensor && currentSensor;
    // Losing either sensor drops both readings, so that acquire cannot pair a fresh value with one
    // from a sensor that is gone. The sensor that remains fills its readout again with its next
    // sample.
    if (!both) {
        voltageValue.reset();
        currentValue.reset();
        voltageLabel->setText(QStringLiteral("N/A"));
        currentLabel->setText(QStringLiteral("N/A"));
    }
    // The buttons change just when the pair becomes complete or breaks up, not at every sensor
    // update.
    if (both != bothBefore)
        applySensorButtons();
}

void Exp31013::applySensorButtons()
{
    const bool both = voltageSensor && currentSensor;
    // Every study's row is set, including the hidden ones, so switching studies needs no refresh.
    for (int study = 0; study < 3; ++study) {
        setButtonState(buttons[study][calibrateButton], both);
        setButtonState(buttons[study][acquireButton], both);
    }
}

// Takes the newest sample of each channel and skips the earlier ones in the batch, since the
// window shows and acquires momentary values. The kept value is rounded as displayed, 2 decimals
// for voltage and 3 for current, so the table receives what the pupil read; the calibration panel
// gets the unrounded one.
void Exp31013::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!voltageSensor && !currentSensor)
        return;
    for (const auto &[channel, samples] : dataInfoMap) {
        if (samples.empty())
            continue;
        const dataLoggerDataInfo &last = samples.back();
        if (voltageSensor && isReadingOf(last, *voltageSensor)) {
            const double value = last.value * shownScale(*voltageSensor);
            voltageValue = roundedToDecimals(value, 2);
            voltageLabel->setText(shownNumber(value, 2));
            if (panel->isVisible())
                panel->updataData(0, last.valueList, value);
        } else if (currentSensor && isReadingOf(last, *currentSensor)) {
            const double value = last.value * shownScale(*currentSensor);
            currentValue = roundedToDecimals(value, 3);
            currentLabel->setText(shownNumber(value, 3));
            if (panel->isVisible())
                panel->updataData(1, last.valueList, value);
        }
    }
}

// Copies the current readings and the study's set-up value into the selected row, then moves down
// one row. Without both readings or a selected row nothing is written. Acquiring on a filled row
// replaces its readings.
void Exp31013::acquire(int study)
{
    if (!voltageValue || !currentValue)
        return;
    QTableWidget *table = tables[study];
    const int row = table->currentRow();
    if (row < 0)
        return;
    switch (study) {
    case kLengthStudy:
        // The length follows from the row, not from the number of acquisitions: with a start of
        // 0.10 m and a step of 0.05 m, row index 2 gets 0.20 m. A row deleted and acquired again
        // thus gets its old length, as long as the set-up is unchanged.
        setCellNumber(table, row, 1, lengthStart + row * lengthStep, 2);
        break;
    case kAreaStudy:
        setCellNumber(table, row, 1, crossSection, 3);
        break;
    default:
        // An empty name means the material dialog has not supplied one. The check leaves before
        // any cell is written, so no half-filled row remains.
        if (materialName.isEmpty()) {
            QMessageBox box(QMessageBox::Warning, tr("提示"), tr("请先设置材料、直径、长度!"));
            box.setObjectName(QStringLiteral("exp31013NoMaterial"));
            box.addButton(tr("确定"), QMessageBox::AcceptRole);
            box.exec();
            return;
        }
        table->item(row, 1)->setText(materialName);
        setCellNumber(table, row, 2, materialDiameter, 2);
        setCellNumber(table, row, 3, materialLength, 2);
        break;
    }
    setCellNumber(table, row, kReadingColumns[study][0], voltageValue, 2);
    setCellNumber(table, row, kReadingColumns[study][1], currentValue, 3);
    experimentPointsTaken(this);
    // On the last row the selection stays put, so a further acquisition overwrites that row.
    if (row < kRows - 1)
        table->setCurrentCell(row + 1, 0);
    setButtonState(buttons[study][calculateButton], true);
    // The material study has no plot, so its point and fit buttons stay disabled.
    if (study != kMaterialStudy) {
        setButtonState(buttons[study][pointsButton], true);
        setButtonState(buttons[study][fitButton], true);
    }
}

// Fills the result column from the readings in the table, passing over rows that lack one. The
// first two studies get R = U / I, so 1.50 V and 0.300 A give 5.00 Ω; the material study gets the
// resistivity. Rows with zero current are skipped to avoid dividing by zero.
void Exp31013::calculate(int study)
{
    QTableWidget *table = tables[study];
    for (int row = 0; row < kRows; ++row) {
        const std::optional<double> u = cellNumber(table, row, kReadingColumns[study][0]);
        const std::optional<double> i = cellNumber(table, row, kReadingColumns[study][1]);
        if (!u || !i)
            continue;
        if (study != kMaterialStudy) {
            if (*i != 0)
                setCellNumber(table, row, kResistanceColumn, *u / *i, 2);
            continue;
        }
        const double d = cellNumber(table, row, 2).value_or(0);
        const double l = cellNumber(table, row, 3).value_or(0);
        // A missing length was read as 0, so this one test covers both an absent length and a zero
        // divisor.
        if (l * *i == 0)
            continue;
        // Halves the diameter and turns mm into m in one division: 0.50 mm gives 0.00025 m. With
        // 1.50 V, 0.300 A and 1.00 m the resistivity is then 1.5 * 3.14 * 0.00025² / 0.3, about
        // 9.81e-7 Ω·m.
        const double radius = d / 2000; // m
        const double resistivity = *u * kPi * radius * radius / (l * *i);
        QTableWidgetItem *item = table->item(row, kResistivityColumn);
        item->setText(typedNumberText(resistivity, 'e', 2));
        // The text is shortened to two decimals in exponent form; the item's user data keeps the
        // full value.
        item->setData(Qt::UserRole, resistivity);
    }
}

// Rebuilds the R-L points from the rows that have both a length and a calculated resistance, so
// rows not yet calculated do not appear.
void Exp31013::drawPointButton1Clicked()
{
    CustomPlotEx *plot = plots[kLengthPlot];
    QCPGraph *points = plot->graph(0);
    points->data()->clear();
    const QTableWidget *table = tables[kLengthStudy];
    for (int row = 0; row < kRows; ++row) {
        const std::optional<double> l = cellNumber(table, row, 1);
        const std::optional<double> r = cellNumber(table, row, kResistanceColumn);
        if (l && r)
            points->addData(*l, *r);
    }
    if (!points->data()->isEmpty() || !plot->graph(1)->data()->isEmpty()) {
        plot->rescaleAxes();
        for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
            const QCPRange range = axis->range();
            // Widens the axis by 1.2 times its span on either side. Points from 0.1 to 0.5 alone
            // have a span of 0.4 and give an axis from -0.38 to 0.98.
            axis->setRange(range.lower - 1.2 * range.size(), range.upper + 1.2 * range.size());
        }
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
    setButtonState(buttons[kLengthStudy][fitButton], points->dataCount() >= 2);
    // A line already on the plot is fitted again, so it follows the new points instead of the
    // earlier ones.
    if (!plot->graph(1)->data()->isEmpty())
        lineFitButton1Clicked();
}

void Exp31013::lineFitButton1Clicked()
{
    fitLine(plots[kLengthPlot]);
}

// Fits a straight line through graph 0 and draws it on graph 1 as two end points. Serves both the
// R-L and the R-1/S plot. linearFit hands back the intercept first and the slope second.
void Exp31013::fitLine(CustomPlotEx *plot)
{
    QList<QPointF> points;
    for (auto it = plot->graph(0)->data()->constBegin(); it != plot->graph(0)->data()->constEnd(); ++it)
        points.append(QPointF(it->key, it->value));
    double b = 0;
    double k = 0;
    linearFit(points, &b, &k);
    // Leaves before the old line is cleared, so a fit without a finite result does not disturb the
    // plot.
    if (!std::isfinite(k) || !std::isfinite(b))
        return;
    const double n = points.size();
    const double x0 = -5 * n;
    // Lets the line run as far past the last point as past the first. For three points from x =
    // 0.1 to 0.3, x0 is -15 and x1 is 0.3 + 15.1 = 15.4, an overhang of 15.1 at both ends.
    const double x1 = points.constLast().x() + std::abs(points.constFirst().x() + 5 * n); // keys come sorted
    QCPGraph *line = plot->graph(1);
    line->data()->clear();
    line->addData(x0, k * x0 + b);
    line->addData(x1, k * x1 + b);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Fills both plots of the area study in one pass, whichever tab is showing, so changing tabs needs
// no redraw.
void Exp31013::drawPointButton2Clicked()
{
    CustomPlotEx *area = plots[kAreaPlot];
    CustomPlotEx *inverse = plots[kInversePlot];
    area->graph(0)->data()->clear();
    inverse->graph(0)->data()->clear();
    const QTableWidget *table = tables[kAreaStudy];
    std::optional<QCPRange> s, r;
    // These ranges start at the origin, unlike s and r, so 0 stays in view over 1/S: areas of 0.5
    // and 1 mm² give 2 and 1, a range of 0 to 2, and an axis from -2.4 to 4.4.
    QCPRange inverseS(0, 0), inverseR(0, 0);
    const auto extend = [](std::optional<QCPRange> &range, double v) {
        range = range ? QCPRange(std::min(range->lower, v), std::max(range->upper, v)) : QCPRange(v, v);
    };
    for (int row = 0; row < kRows; ++row) {
        const std::optional<double> sv = cellNumber(table, row, 1);
        const std::optional<double> rv = cellNumber(table, row, kResistanceColumn);
        if (!sv || !rv)
            continue;
        area->graph(0)->addData(*sv, *rv);
        extend(s, *sv);
        extend(r, *rv);
        // No 1/S of a cross-section that is none.
        if (*sv > 0) {
            inverse->graph(0)->addData(1 / *sv, *rv);
            inverseS.expand(1 / *sv);
            inverseR.expand(*rv);
        }
    }
    const auto widen = [](QCPAxis *axis, const QCPRange &range) {
        axis->setRange(range.lower - 1.2 * range.size(), range.upper + 1.2 * range.size());
    };
    // s and r are extended together, so r holds a value whenever s does. With no points the R-S
    // axes keep their range; a single point has a range of no width, which QCustomPlot's setRange
    // ignores.
    if (s) {
        widen(area->xAxis, *s);
        widen(area->yAxis, *r);
    }
    widen(inverse->xAxis, inverseS);
    widen(inverse->yAxis, inverseR);
    area->replot(QCustomPlot::rpQueuedReplot);
    inverse->replot(QCustomPlot::rpQueuedReplot);
    setButtonState(buttons[kAreaStudy][fitButton], area->graph(0)->dataCount() >= 2);
    if (!area->graph(1)->data()->isEmpty())
        lineFitButton2Clicked();
}

// Acts on the tab in view: a fitted line over R-1/S, where resistance should be proportional to
// 1/S, or a curve over R-S.
void Exp31013::lineFitButton2Clicked()
{
    if (areaStack->currentIndex() == 1) {
        fitLine(plots[kInversePlot]);
        return;
    }
    // Over R-S a smooth curve through the points.
    CustomPlotEx *area = plots[kAreaPlot];
    QCPGraph *curve = area->graph(1);
    // Copies the data itself, not the shared pointer to it, so the curve stays when the points are
    // cleared for redrawing.
    curve->data()->set(*area->graph(0)->data());
    area->replot(QCustomPlot::rpQueuedReplot);
}

// Keeps the visible plot, the look of the tabs and the fit button's caption in step, since that
// button does something different on each tab.
void Exp31013::showAreaView(int view)
{
    areaStack->setCurrentIndex(view);
    seniorTabLook(areaTabs[0], view == 0);
    seniorTabLook(areaTabs[1], view == 1);
    buttons[kAreaStudy][fitButton]->setText(view == 0 ? tr("曲线") : tr("直线拟合"));
}

// Blanks the row but leaves column 0, the row number. The study's plots lose their points and
// their line as well, because these were drawn from a table that included the row; the points have
// to be drawn again.
void Exp31013::emptyRow(int study, int row)
{
    QTableWidget *table = tables[study];
    for (int column = 1; column < table->columnCount(); ++column)
        setCellNumber(table, row, column, std::nullopt, 2);
    for (int plot : kStudyPlots[study]) {
        plots[plot]->graph(0)->data()->clear();
        plots[plot]->graph(1)->data()->clear();
        plots[plot]->replot(QCustomPlot::rpQueuedReplot);
    }
}

bool Exp31013::holdsReadings(int study) const
{
    return tableHoldsReadings(tables[study], {kReadingColumns[study][0], kReadingColumns[study][1]});
}

// Reports whether any of the three studies still holds readings, not just the one changed. It
// looks at the tables, so it must be called after the rows have been emptied.
void Exp31013::readingsCleared()
{
    experimentReadingsCleared(this, holdsReadings(kLengthStudy) || holdsReadings(kAreaStudy)
                                        || holdsReadings(kMaterialStudy));
}

// Empties the selected row in place: rows below do not move up, and the selection stays there for
// a repeat acquisition.
void Exp31013::deleteRow(int study)
{
    const int row = tables[study]->currentRow();
    if (row < 0)
        return;
    emptyRow(study, row);
    readingsCleared();
}

// Asks for consent when the study holds readings, and a refusal leaves everything as it was. The
// request is for a part, since the other two studies keep their tables.
void Exp31013::clearStudy(int study)
{
    if (holdsReadings(study) && !experimentRunMayClear(this, clearedPoints::part))
        return;
    QTableWidget *table = tables[study];
    for (int row = 0; row < kRows; ++row)
        emptyRow(study, row);
    readingsCleared();
    table->setCurrentCell(0, 0);
    // Back to the state before a first acquisition, which enables them again. The sensor buttons
    // are left alone, as they depend on the sensors and not on the table.
    for (studyButton which : {calculateButton, pointsButton, fitButton})
        setButtonState(buttons[study][which], false);
}

void Exp31013::selectListChanged(int row)
{
    // Qt reports row -1 when the list has no current item.
    if (row < 0 || row > 2)
        return;
    tableStack->setCurrentIndex(row);
    plotStack->setCurrentIndex(row);
    buttonStack->setCurrentIndex(row);
    // A stacked layout sizes the page it shows, so a resize made while another study was up may
    // not have reached this table; its rows are fitted again on showing it.
    if (row == kMaterialStudy)
        fitSeniorRows(tables[kMaterialStudy], 7);
}

void Exp31013::showSetUp(int study)
{
    resistanceSetWidget *dialogs[3] = {lengthDialog.get(), areaDialog.get(), materialDialog.get()};
    // Integer division makes this a step, not a smooth scale: heights below 1668 give 1 and a 700
    // by 400 dialog, larger ones give 2 and 1400 by 800.
    const int f = std::clamp(height() / 834, 1, 2);
    dialogs[study]->resize(700 * f, 400 * f);
    showOverWindow(dialogs[study], this);
}

// New values apply to later acquisitions; lengths already in the table stay. The same holds for
// areaChange and materialChange.
void Exp31013::lenChange(double initV, double inc)
{
    lengthStart = initV;
    lengthStep = inc;
}

void Exp31013::areaChange(double area)
{
    crossSection = area;
}

void Exp31013::materialChange(QString m, double d, double l)
{
    qCDebug(lcQuorExperiments) << "materialChange" << "m:" << m << "d:" << d << "l:" << l;
    materialName = m;
    materialDiameter = d;
    materialLength = l;
}

void Exp31013::calibrateButton1Clicked()
{
    panel->openForExperiment();
}

// Index 0 is voltage and 1 is current, the same numbering updateDataLoggerData uses for the panel.
// The sensor may have gone since the panel was opened, so its presence is checked again. For a
// sensor in mA, an entered 0.25 A is passed on as 0.25 / 0.001 = 250.
void Exp31013::calibrationValue(int index, std::vector<int32> ADList, double value)
{
    if (index != 0 && index != 1)
        return;
    const std::optional<RealSensorInfo> &sensor = index == 0 ? voltageSensor : currentSensor;
    if (!sensor)
        return;
    // The panel shows the reading in V or A; the sensor's calibration is in
    // its own unit.
    panel->calibrate(*calibration, chain, &*sensor, ADList, value / shownScale(*sensor));
}

void Exp31013::resizeEvent(QResizeEvent *event)
{
    seniorSecondaryExp::resizeEvent(event);
    fitSeniorRows(tables[kMaterialStudy], 7);
    // Seven rows fill the table's height, and at least one pixel is kept for a table not yet laid
    // out. The length table's height serves both tables, as they share a stack and one of them is
    // hidden.
    const int rowHeight = std::max(1, tables[kLengthStudy]->height() / 7);
    for (QTableWidget *table : {tables[kLengthStudy], tables[kAreaStudy]}) {
        table->verticalHeader()->setDefaultSectionSize(rowHeight);
        // The captions have two lines, so the header may need more than one row's height: with a
        // line spacing of 30 it gets 68 even when the rows are 50 high.
        table->horizontalHeader()->setFixedHeight(
            std::max(rowHeight, 2 * table->horizontalHeader()->fontMetrics().lineSpacing() + 8));
    }
}
