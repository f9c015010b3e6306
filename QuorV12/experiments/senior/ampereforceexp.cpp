/*
 * Runs the Ampère force window: live field, current and force readings are recorded into tables,
 * plotted, fitted and compared with a computed force. One study index, 0 to 3, picks the tab, the
 * stacked pages, the button row and the slots, so the lists have to keep the same order. Sensor
 * descriptions must arrive before data, because samples are matched against the held sensors
 * before they become the last values that the record methods read. The first three studies redraw
 * their plots from their tables, while the fourth works on the summary table alone.
 */
#include "ampereforceexp.h"

#include "ampereforcecustombutton.h"
#include "ampereforcedisplaybox.h"
#include "ampereforcesetwidget.h"
#include "ampereforcesummarytable.h"

#include "charts/customplotex.h"
#include "charts/smoothgraph.h"
#include "dialogs/ptforpx.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "seniorwidgets.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include "Telvane.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace AmpereForce {

namespace {

// These three are compared with a sensor's sensorID when updateDataLoggerSensorInfo looks for the
// channels to show.
constexpr int kFieldSensor = 3;
constexpr int kCurrentSensor = 19;
constexpr int kForceSensor = 7;
// The loops over summaryTable use this count as well as the three study tables, so its row count
// has to agree.
constexpr int kRows = 30;
constexpr int kForceColumn = 1; // F-I, F-L, F-θ
constexpr int kKeyColumn = 2;   // I, L, θ
constexpr int kAngleStep = 15;  // degrees a row, with the set-up's auto-increase
using T = TDMSummaryTableWgt;

// The buttons of a study's row, in their order, and whether they start in
// the blue look.
struct commandText
{
    // Serves as the column index into both buttons and kSlots, so the enum value matters there,
    // not the position in kCommands.
    AmpereForceExp::command what;
    const char *text;
};
// This order decides how the buttons stand in the row. The columns of kSlots follow the enum
// values instead, so moving an entry here changes the display but not which slot it calls.
const commandText kCommands[] = {
    {AmpereForceExp::setCommand, QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "设置")},
    {AmpereForceExp::calibrateCommand, QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "力校准")},
    {AmpereForceExp::recordCommand, QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "记录")},
    {AmpereForceExp::fitCommand, QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "直线拟合")},
    {AmpereForceExp::smoothCommand, QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "平滑连接")},
    {AmpereForceExp::deleteCommand, QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "删除")},
    {AmpereForceExp::calculateCommand, QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "计算")},
    {AmpereForceExp::clearCommand, QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "清屏")},
};

// The slots of each study's buttons (none: the button does nothing there).
const char *const kSlots[AmpereForceExp::studies][AmpereForceExp::commands] = {
    {SLOT(setButtonClicked1()), SLOT(calibrationButtonClicked1()), SLOT(recordButtonClicked1()),
     SLOT(oneFitClicked1()), nullptr, SLOT(deleteButtonClicked1()), nullptr, SLOT(clearButtonClicked1())},
    {SLOT(setButtonClicked1()), SLOT(calibrationButtonClicked1()), SLOT(recordButtonClicked2()),
     SLOT(oneFitClicked2()), nullptr, SLOT(deleteButtonClicked2()), nullptr, SLOT(clearButtonClicked2())},
    {SLOT(setButtonClicked1()), SLOT(calibrationButtonClicked1()), SLOT(recordButtonClicked3()),
     SLOT(oneFitClicked3()), SLOT(SineFitClicked3()), SLOT(deleteButtonClicked3()), nullptr,
     SLOT(clearButtonClicked3())},
    {SLOT(setButtonClicked1()), SLOT(calibrationButtonClicked1()), SLOT(recordButtonClicked4()), nullptr, nullptr,
     SLOT(deleteButtonClicked4()), SLOT(calculateButtonClicked4()), SLOT(clearButtonClicked4())},
};
// SLOT() makes plain strings that Qt looks up at run time. A renamed slot still compiles here, and
// the connection then fails with no more than a warning.
const char *const kTabSlots[] = {SLOT(FIButtonClicked()), SLOT(FLButtonClicked()), SLOT(FOButtonClicked()),
                                 SLOT(formularyButtonClicked())};
// Indexed by study: the first three belong to the study tables, the last to the summary table.
const char *const kSelectionSlots[] = {SLOT(tableSelectChange1()), SLOT(tableSelectChange2()),
                                       SLOT(tableSelectChange3()), SLOT(tableSelectChange4())};

// The tab texts and the conditions shown beside them.
const char *const kTabTexts[] = {
    QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "F-I"), QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "F-L"),
    QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "F-θ"),
    QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "公式验证")};
const char *const kConditions[] = {
    QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "保持L，n不变，θ=90°"),
    QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "保持n=100匝，I不变，θ=90°"),
    QT_TRANSLATE_NOOP("AmpereForce::AmpereForceExp", "保持L=0.25m，n、I不变"), " "};

// The decimals of the recorded numbers.
constexpr int kForceDecimals = 3;
constexpr int kCurrentDecimals = 3;
constexpr int kLengthDecimals = 3;
constexpr int kFieldDecimals = 2;

// The rows of a table's row walk: the next one, the last one staying.
void selectNextRow(QTableWidget *table, int row)
{
    // With 30 rows, recording in row index 28 moves to 29, and recording in 29 gives min(30, 29) =
    // 29. A further record then overwrites that last row.
    table->selectRow(std::min(row + 1, table->rowCount() - 1));
}

// The cell, made when missing, set to a number or emptied.
void writeCell(QTableWidget *table, int row, int column, std::optional<double> value, int decimals)
{
    // QTableWidget gives null for a cell that never had an item. setItem hands the new item to the
    // table, which deletes it later.
    if (!table->item(row, column))
        table->setItem(row, column, seniorCell());
    setCellNumber(table, row, column, value, decimals);
}

// A missing item counts as empty, the same as one with no text. Any text counts as filled, whether
// or not it is a number.
bool filled(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item && !item->text().isEmpty();
}

} // namespace

// Builds the window from the readings down to the button rows, and starts collection last, when
// the widgets that show data exist. Pages go into the three stacks in study order, which lets
// showStudy use one index for them.
AmpereForceExp::AmpereForceExp(QWidget *parent)
    : seniorSecondaryExp(parent, 31020), conditionLabel(new QLabel(tr(kConditions[0]))),
      summaryTable(new TDMSummaryTableWgt), pictureLabel(new QLabel), leftStack(new QStackedWidget),
      rightStack(new QStackedWidget), buttonStack(new QStackedWidget), chain(this),
      calibration(new experimentCalibration(this))
{
    // Closing destroys the window together with its children, so it must be created on the heap
    // and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    const QFont tableFont = experimentFont(uiPointSize(14));
    const QFont tabFont = experimentFont(uiPointSize(16));
    QFont axisFont = QApplication::font();
    axisFont.setPointSize(int(uiPointSize(18)));

    // The live readings.
    const std::pair<QString, QString> readings[] = {{tr("B⊥"), tr("mT")}, {tr("I"), tr("A")}, {tr("F"), tr("N")}};
    auto *readingGroup = new QWidget;
    readingGroup->setMaximumSize(PtForPx::ptToPxX(400), PtForPx::ptToPxY(200));
    auto *readingColumn = new QVBoxLayout(readingGroup);
    readingColumn->setContentsMargins(0, 0, 0, 0);
    readingColumn->setSpacing(10);
    for (int i = 0; i < 3; ++i) {
        // The order B⊥, I, F is repeated in the arrays of both updateDataLogger methods. Index 2
        // has to stay the force.
        boxes[i] = new displayBox(readings[i].first, readings[i].second);
        boxes[i]->setValue(QStringLiteral("N/A"), QVariant());
        readingColumn->addWidget(boxes[i]);
    }

    // The tables of the three studies, the picture of the formula check.
    const QString keyHeaders[] = {headerText(tr("I"), tr("A")), headerText(tr("L"), tr("m")),
                                  headerText(tr("θ"), tr("°"))};
    for (int i = 0; i < 3; ++i) {
        QTableWidget *table = new QTableWidget(kRows, 3);
        tables[i] = table;
        seniorDataTable(table, {tr("序号"), headerText(tr("F"), tr("N")), keyHeaders[i]}, tableFont);
        // One whole row at a time, so currentRow() names the row that recording and deleting act
        // on.
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setStyleSheet(QStringLiteral("QTableWidget{background:#ffffff;border:1px solid rgb(57,196,206);}"
                                            "QTableWidget::item:selected{background:#39C4CE;}"));
        // Column 0 holds the row number and is never emptied by the delete and clear methods. The
        // items are used without a null check, so seniorDataTable has to have made them.
        for (int row = 0; row < kRows; ++row)
            table->item(row, 0)->setText(QLocale().toString(row + 1));
        // Gives the first record a row to write to. The selection slots are connected further
        // down, so they don't run for this.
        table->selectRow(0);
        installItemToolTip(this, table);
        leftStack->addWidget(table);
    }
    pictureLabel->setAlignment(Qt::AlignCenter);
    pictureLabel->setPixmap(QPixmap(QStringLiteral(":/new/ProprietaryExp/APFImage")));
    // Becomes page 3, the place of the formula check, after the three tables.
    leftStack->addWidget(pictureLabel);
    leftStack->setMaximumWidth(PtForPx::ptToPxX(400));
    auto *left = new QVBoxLayout;
    left->setSpacing(20);
    left->addWidget(readingGroup, 2);
    left->addWidget(leftStack, 5);

    // The tabs over the plots and the summary table.
    auto *tabRow = new QHBoxLayout;
    tabRow->setSpacing(0);
    for (int i = 0; i < studies; ++i) {
        tabs[i] = new customButton;
        seniorOutlinedTab(tabs[i], tr(kTabTexts[i]), tabFont);
        tabs[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        tabRow->addWidget(tabs[i], 1);
        connect(tabs[i], SIGNAL(clicked()), this, kTabSlots[i]);
    }
    // A filled QStackedWidget starts on page 0, and the label was given the first condition above,
    // so the window opens on F-I without a call to showStudy.
    tabs[0]->setSelected(true);
    conditionLabel->setFont(tabFont);
    conditionLabel->setAlignment(Qt::AlignCenter);
    // The window's teal darkened to read on the white ground (4.5:1; the
    // teal itself is 2.1:1).
    conditionLabel->setStyleSheet(QStringLiteral("color:#228288;"));
    tabRow->addWidget(conditionLabel, 3);

    for (int i = 0; i < 3; ++i) {
        plots[i] = seniorPointsAndLinePlot(keyHeaders[i], headerText(tr("F"), tr("N")), axisFont);
        rightStack->addWidget(plots[i]);
    }
    // Page 3 again, matching the picture in leftStack.
    rightStack->addWidget(summaryTable);
    auto *plotFrame = new QWidget;
    // The style sheet selects by this name, so the border and rounded corners go to the frame and
    // not to the widgets inside it.
    plotFrame->setObjectName(QStringLiteral("customplotWidget"));
    plotFrame->setAttribute(Qt::WA_StyledBackground);
    plotFrame->setStyleSheet(QStringLiteral("#customplotWidget{background:#ffffff;border:1px solid rgb(57,196,206);"
                                            "border-radius:25px;}"));
    rightStack->setObjectName(QStringLiteral("customplotStack"));
    auto *plotColumn = new QVBoxLayout(plotFrame);
    plotColumn->setContentsMargins(15, 15, 15, 15);
    plotColumn->setSpacing(0);
    plotColumn->addLayout(tabRow, 1);
    plotColumn->addWidget(rightStack, 12);

    auto *top = new QHBoxLayout;
    top->setSpacing(20);
    top->addLayout(left, 3);
    top->addWidget(plotFrame, 7);

    // A row of buttons for each study; the first three have no "计算".
    for (int i = 0; i < studies; ++i) {
        auto *page = new QWidget;
        auto *row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        for (const commandText &command : kCommands) {
            // The entry in buttons stays unfilled by this loop for the first three studies, so
            // calculateCommand may be looked up for formulaStudy only.
            if (command.what == calculateCommand && i != formulaStudy)
                continue;
            auto *button = new QToolButton;
            buttons[i][command.what] = button;
            seniorTextButton(button, tr(command.text), largeFont);
            // Setting up and clearing need no readings, so they start blue; the other looks are
            // changed later as sensors and rows come in.
            setButtonState(button, command.what == setCommand || command.what == clearCommand);
            row->addWidget(button, 1);
            // A null entry leaves the button shown but unconnected. Queued, the slot runs after
            // the click has been handled, which matters because some slots open nested event
            // loops.
            if (kSlots[i][command.what])
                connect(button, SIGNAL(clicked()), this, kSlots[i][command.what], Qt::QueuedConnection);
        }
        buttonStack->addWidget(page);
    }
    for (int i = 0; i < 3; ++i)
        connect(tables[i], SIGNAL(itemSelectionChanged()), this, kSelectionSlots[i]);
    connect(summaryTable, SIGNAL(itemSelectionChanged()), this, kSelectionSlots[formulaStudy]);
    // Done after the connection, so a change of selection here already calls tableSelectChange4,
    // at a point where the buttons exist.
    summaryTable->selectRow(0);

    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(20, 10, 20, 20);
    content->setSpacing(20);
    content->addLayout(top, 10);
    content->addWidget(buttonStack, 1);

    // Ends what calibrationButtonClicked1 began: the idle flag goes up first, because
    // applySensorLook reads it to enable the calibration buttons again.
    connect(calibration, &experimentCalibration::finished, this, [this](const QString &text) {
        calibrationIdle = true;
        applySensorLook();
        tipAtCentre(this, text);
    });

    // Collection runs while the window lives.
    facade = Telvane::getDataLoggerCommunication();
    // Both steps read facade through this when they run, so it is set beforehand. The stop is
    // listed first, so that continuous collection starts from a stopped state.
    chain.run({{0, [this] { facade->stopCollect(std::string()); }},
               {500, [this] { facade->startContinuouslyCollect({}); }}});
    connectDataLoggerOf(this);
}

AmpereForceExp::~AmpereForceExp()
{
    qCDebug(lcQuorExperiments) << "AmpereForceExp::~AmpereForceExp";
}

// Treats the map as the full set of connected sensors: a kind not found in it loses its held
// sensor and its reading, so an empty map clears the three. Channels are visited in ascending
// order, so the lowest channel with a wanted kind settles the logger. With force on logger A at
// channel 1 and current on logger B at channel 2, the current is skipped.
void AmpereForceExp::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    std::optional<RealSensorInfo> picked[3];
    const int kinds[3] = {kFieldSensor, kCurrentSensor, kForceSensor};
    std::string logger;
    bool chosen = false;
    for (const auto &[channel, sensor] : rsInfoMap) {
        const int *kind = std::find(std::begin(kinds), std::end(kinds), int(sensor.sensorID));
        if (kind == std::end(kinds) || (chosen && sensor.deviceMac != logger))
            continue;
        // The first wanted sensor's logger; a later sensor of a kind there
        // takes the place of the earlier one.
        chosen = true;
        logger = sensor.deviceMac;
        // The distance from the start of kinds is the index 0, 1 or 2 shared with boxes, held and
        // last.
        picked[kind - kinds] = sensor;
    }
    std::optional<RealSensorInfo> *held[3] = {&fieldSensor, &currentSensor, &forceSensor};
    std::optional<double> *last[3] = {&lastFieldValue, &lastCurrentValue, &lastForceValue};
    for (int i = 0; i < 3; ++i) {
        // A sensor gone or replaced: what its box showed is no longer its reading.
        if (!picked[i] || !*held[i] || picked[i]->varName != (*held[i])->varName) {
            // Emptying the value makes the record methods return early instead of writing a number
            // from the old sensor. A sensor with the same varName keeps its value, though its
            // description is still refreshed.
            last[i]->reset();
            boxes[i]->setValue(QStringLiteral("N/A"), QVariant());
        }
        *held[i] = picked[i];
    }
    applySensorLook();
}

void AmpereForceExp::applySensorLook()
{
    // Blue with all three sensors, grey otherwise; the buttons stay usable
    // (F-L and F-θ need only the force).
    const bool all = fieldSensor && currentSensor && forceSensor;
    // The hidden button rows are updated too, so changing tabs needs no refresh.
    for (int i = 0; i < studies; ++i) {
        for (command what : {calibrateCommand, recordCommand}) {
            setButtonState(buttons[i][what], all && (what != calibrateCommand || calibrationIdle));
            // Unlike the look, this depends on the calibration alone. A click can therefore come
            // without sensors, and the slots check for their readings themselves.
            buttons[i][what]->setEnabled(what != calibrateCommand || calibrationIdle);
        }
    }
}

// Matches samples to the held sensors by their content and not by the map's channel key. Samples
// of a sensor that is not held are dropped.
void AmpereForceExp::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    const std::optional<RealSensorInfo> *held[3] = {&fieldSensor, &currentSensor, &forceSensor};
    std::optional<double> *last[3] = {&lastFieldValue, &lastCurrentValue, &lastForceValue};
    for (const auto &[channel, samples] : dataInfoMap) {
        if (samples.empty())
            continue;
        // Just the last sample of the batch is used; the earlier ones are neither shown nor kept.
        const dataLoggerDataInfo &reading = samples.back();
        for (int i = 0; i < 3; ++i) {
            if (!*held[i] || !isReadingOf(reading, **held[i]))
                continue;
            // One number of decimals serves both the stored value and the shown text, so recording
            // takes the figure on the screen.
            const int decimals = sensorDecimals(**held[i]);
            *last[i] = roundedToDecimals(reading.value, decimals);
            // Only the force is zeroed: only its box keeps the raw counts.
            boxes[i]->setValue(shownNumber(reading.value, decimals),
                               i == 2 ? QVariant::fromValue(std::vector<int32>(reading.valueList)) : QVariant());
            break;
        }
    }
}

// L is in metres and a in degrees, as runSetDialog and the sine calculation expect. Rows already
// recorded keep their values; the new ones count from the next record.
void AmpereForceExp::inputValue(int n, double L, int a)
{
    coilTurns = n;
    wireLength = L;
    fieldAngle = a;
}

// Needs a valid study index, since the arrays are read without a check. Tables and plots are left
// alone, so a study keeps its rows while another is shown.
void AmpereForceExp::showStudy(int which)
{
    for (customButton *button : tabs)
        button->setSelected(false);
    tabs[which]->setSelected(true);
    rightStack->setCurrentIndex(which);
    buttonStack->setCurrentIndex(which);
    leftStack->setCurrentIndex(which);
    conditionLabel->setText(tr(kConditions[which]));
}

void AmpereForceExp::setButtonClicked1()
{
    runSetDialog();
}

// Shows the set-up dialog and waits in a nested event loop, during which the window still handles
// events. Returns true when new values were taken over; otherwise the settings stay as they were.
bool AmpereForceExp::runSetDialog()
{
    auto *dialog = new setWidget;
    dialog->turnsBox(coilTurns)->setChecked(true);
    const double centimetres = wireLength * 100;
    // Picks the option by range, not by equality: 0.25 m is 25 cm and gives 2, 0.04 m gives 1 and
    // 0.02 m gives 0.
    dialog->lengthBox(centimetres >= 5 ? 2 : centimetres >= 3.75 ? 1 : 0)->setChecked(true);
    dialog->angleField()->setText(typedNumberText(fieldAngle));
    // Offered for F-θ alone, but its state is loaded and read back even when hidden, so opening
    // the dialog in another study does not lose the setting.
    dialog->increaseBox()->setVisible(rightStack->currentIndex() == angleStudy);
    dialog->increaseBox()->setChecked(angleAutoIncrease);
    dialog->setWindowModality(Qt::ApplicationModal);
    showOverWindow(dialog, this);
    QEventLoop loop;
    dialog->setEventLoop(&loop);
    loop.exec();
    bool changed = false;
    // Three values are needed: turns, length in centimetres and angle. A shorter result changes
    // nothing.
    if (dialog->result().size() > 2) {
        coilTurns = int(dialog->result().at(0));
        wireLength = dialog->result().at(1) / 100;
        // The conversion cuts off a fraction, so 45.7 becomes 45.
        fieldAngle = int(dialog->result().at(2));
        angleAutoIncrease = dialog->increaseBox()->isChecked();
        qCDebug(lcQuorExperiments) << "isIncrease:" << angleAutoIncrease;
        changed = true;
    }
    // The dialog has no parent and is deleted here, after its result and check box have been read.
    delete dialog;
    return changed;
}

// Writes the force and the study's key quantity into the selected row, replacing what was there.
// Serves the first three studies; the formula check has recordButtonClicked4.
void AmpereForceExp::record(int which)
{
    // The current has to be live for F-I only, because L and θ come from the set-up.
    if (!lastForceValue || (which == currentStudy && !lastCurrentValue))
        return;
    QTableWidget *table = tables[which];
    const int row = table->currentRow();
    if (row < 0)
        return;
    writeCell(table, row, kForceColumn, lastForceValue, kForceDecimals);
    switch (which) {
    case currentStudy:
        writeCell(table, row, kKeyColumn, lastCurrentValue, kCurrentDecimals);
        break;
    case lengthStudy:
        writeCell(table, row, kKeyColumn, wireLength, kLengthDecimals);
        break;
    default:
        // The angle follows from the row, not from the row before: starting at 0°, row index 6
        // gets 0 + 15 × 6 = 90°. Recording a row again gives the same angle.
        writeCell(table, row, kKeyColumn, fieldAngle + (angleAutoIncrease ? kAngleStep * row : 0), 0);
        break;
    }
    experimentPointsTaken(this);
    selectNextRow(table, row);
    // Comes before expandAxes, which scales to the plotted data. It also empties the second graph,
    // so an old line has no say in the range.
    redrawPoints(which);
    expandAxes(plots[which]);
}

// Rebuilds the points from the table, which holds the real data, so it must follow a change to the
// cells. Rows lacking either number are left out, and gaps between rows do no harm.
void AmpereForceExp::redrawPoints(int which)
{
    CustomPlotEx *plot = plots[which];
    auto *points = static_cast<SmoothGraph *>(plot->graph(0));
    points->data()->clear();
    for (int row = 0; row < kRows; ++row) {
        const std::optional<double> key = cellNumber(tables[which], row, kKeyColumn);
        const std::optional<double> value = cellNumber(tables[which], row, kForceColumn);
        if (key && value)
            points->addData(*key, *value);
    }
    // A line drawn for the earlier points no longer fits the new ones, so it goes until the user
    // asks for it again.
    plot->graph(1)->data()->clear();
    const int count = points->dataCount();
    if (which == angleStudy) {
        // New points need a new click on the smoothing button.
        points->setSmooth(false);
        setButtonState(buttons[which][fitCommand], count >= 3);
        setButtonState(buttons[which][smoothCommand], count >= 3);
    } else {
        setButtonState(buttons[which][fitCommand], count >= 2);
    }
    // Queued replots asked for in the same pass of the event loop are merged, so the second
    // request from expandAxes costs no extra drawing.
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Doubles the range around the data to keep points away from the edges: data from 0 to 4 gives a
// size of 4, so the axis runs from -2 to 6.
void AmpereForceExp::expandAxes(CustomPlotEx *plot)
{
    plot->rescaleAxes(true);
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        const QCPRange range = axis->range();
        axis->setRange(range.lower - range.size() / 2, range.upper + range.size() / 2);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// A false result from the fit leads to a modal warning, which holds this call until the user
// confirms it.
void AmpereForceExp::fitLine(int which)
{
    if (fitLineAcrossKeys(plots[which]))
        return;
    QMessageBox box(QMessageBox::Warning, titleLabel->text(), tr("拟合失败,请正确取值"));
    box.setObjectName(QStringLiteral("ampereForceFitFailed"));
    box.addButton(tr("确定"), QMessageBox::AcceptRole);
    box.exec();
}

// Computes no sine function: the recorded points are joined by a smoothed line. The next
// redrawPoints turns the smoothing off.
void AmpereForceExp::SineFitClicked3()
{
    auto *points = static_cast<SmoothGraph *>(plots[angleStudy]->graph(0));
    points->setLineStyle(QCPGraph::lsLine);
    points->setSmooth(true);
    plots[angleStudy]->replot(QCustomPlot::rpQueuedReplot);
}

// Empties the force and key cells of the selected row. The row itself and its number stay, and
// later rows do not move up.
void AmpereForceExp::deleteRow(int which)
{
    QTableWidget *table = tables[which];
    const int row = table->currentRow();
    if (row < 0)
        return;
    for (int column : {kForceColumn, kKeyColumn})
        writeCell(table, row, column, std::nullopt, 0);
    // Looks through the tables for remaining readings, so the cells have to be emptied first.
    readingsCleared();
    redrawPoints(which);
    updateDeleteButton(which);
}

// Asks before touching anything, so a refusal leaves the table and the plot as they are.
void AmpereForceExp::clearStudy(int which)
{
    if (!experimentRunMayClear(this, clearedPoints::part))
        return;
    QTableWidget *table = tables[which];
    for (int row = 0; row < kRows; ++row)
        for (int column : {kForceColumn, kKeyColumn})
            writeCell(table, row, column, std::nullopt, 0);
    readingsCleared();
    table->selectRow(0);
    // Removes the connecting line that SineFitClicked3 may have switched on, so points recorded
    // afterwards stand alone.
    plots[which]->graph(0)->setLineStyle(QCPGraph::lsNone);
    redrawPoints(which);
}

void AmpereForceExp::recordButtonClicked4()
{
    if (!lastFieldValue || !lastCurrentValue || !lastForceValue)
        return;
    const int row = summaryTable->currentRow();
    if (row < 0)
        return;
    writeCell(summaryTable, row, T::turnsColumn, coilTurns, 0);
    // B from its component across the conductor; none where the conductor
    // lies along the field.
    std::optional<double> field;
    // The whole-number test catches 0°, 180° and their multiples exactly. The sine of 180° in
    // floating point is tiny but not zero, and dividing by it would give a huge field.
    if (fieldAngle % 180 != 0) {
        const double across = std::abs(std::sin(qDegreesToRadians(double(fieldAngle))));
        qCDebug(lcQuorExperiments) << "qAbs(qSin(radian(a))):" << across;
        // At 30° the sine is 0.5, so a reading of 5 mT gives a field of 10 mT. fieldSensor is set
        // here, because its last value is emptied whenever the sensor goes.
        field = roundedToDecimals(*lastFieldValue / across, sensorDecimals(*fieldSensor));
    }
    writeCell(summaryTable, row, T::fieldColumn, field, kFieldDecimals);
    // Keeps the angle at the moment of recording with the field cell, for calculateButtonClicked4.
    // The writeCell above guarantees that the item exists, even when the field is empty.
    summaryTable->item(row, T::fieldColumn)->setData(T::kAngleRole, fieldAngle);
    writeCell(summaryTable, row, T::currentColumn, lastCurrentValue, kCurrentDecimals);
    writeCell(summaryTable, row, T::lengthColumn, wireLength, kLengthDecimals);
    writeCell(summaryTable, row, T::angleColumn, fieldAngle, 0);
    writeCell(summaryTable, row, T::forceColumn, lastForceValue, kForceDecimals);
    experimentPointsTaken(this);
    selectNextRow(summaryTable, row);
    updateCalculateButton();
}

void AmpereForceExp::deleteButtonClicked4()
{
    const int row = summaryTable->currentRow();
    if (row < 0)
        return;
    // Starts at the turns column, leaving what stands before it untouched.
    for (int column = T::turnsColumn; column < T::columns; ++column)
        writeCell(summaryTable, row, column, std::nullopt, 0);
    readingsCleared();
    updateCalculateButton();
    updateDeleteButton(formulaStudy);
}

void AmpereForceExp::clearButtonClicked4()
{
    if (!experimentRunMayClear(this, clearedPoints::part))
        return;
    for (int row = 0; row < kRows; ++row)
        for (int column = T::turnsColumn; column < T::columns; ++column)
            writeCell(summaryTable, row, column, std::nullopt, 0);
    readingsCleared();
    summaryTable->selectRow(0);
    updateCalculateButton();
}

// Reports whether readings are left in any of the four tables, so clearing one study does not
// count as clearing the experiment. The computed column is not in the list, as its numbers are not
// measured.
void AmpereForceExp::readingsCleared()
{
    const std::vector<int> measured{T::turnsColumn, T::fieldColumn, T::currentColumn,
                                    T::lengthColumn, T::angleColumn, T::forceColumn};
    experimentReadingsCleared(this, tableHoldsReadings(summaryTable, measured)
                                        || std::any_of(std::begin(tables), std::end(tables), [](const QTableWidget *table) {
                                               // Column 0 is left out because its row numbers would
                                               // make the table look filled.
                                               return tableHoldsReadings(table, {kForceColumn, kKeyColumn});
                                           }));
}

// Computes n·B·I·L·|sin θ| for the recorded rows. With 100 turns, 10 mT, 1 A, 0.05 m and 90° the
// product is 50, and dividing by 1000 for millitesla gives 0.05 N.
void AmpereForceExp::calculateButtonClicked4()
{
    for (int row = 0; row < kRows; ++row) {
        // Only recorded rows: a row without n holds no measurement.
        const std::optional<double> n = cellNumber(summaryTable, row, T::turnsColumn);
        if (!n)
            continue;
        const std::optional<double> b = cellNumber(summaryTable, row, T::fieldColumn);
        const std::optional<double> i = cellNumber(summaryTable, row, T::currentColumn);
        const std::optional<double> l = cellNumber(summaryTable, row, T::lengthColumn);
        if (!b) {
            // The conductor along the field: no force.
            writeCell(summaryTable, row, T::computedColumn, 0.0, kForceDecimals);
            continue;
        }
        // Without a current or length the row is passed over, and its computed cell stays as it
        // was.
        if (!i || !l)
            continue;
        // Taken from the recording, not from the present set-up, which may have changed since.
        const double angle = summaryTable->item(row, T::fieldColumn)->data(T::kAngleRole).toDouble();
        // A missing or zero force leaves the product with its own sign, as neither branch below
        // applies.
        const double measured = cellNumber(summaryTable, row, T::forceColumn).value_or(0);
        double force = *b * std::abs(std::sin(qDegreesToRadians(angle))) * *n * *i * *l;
        // The computed force takes the direction of the measured one.
        if (measured > 0)
            force = std::abs(force);
        else if (measured < 0)
            force = -std::abs(force);
        writeCell(summaryTable, row, T::computedColumn, force / 1000, kForceDecimals); // B in mT
    }
}

// Judges by column 1, which is the force in the study tables. The row is tested first, so no cell
// is looked up when nothing is selected.
void AmpereForceExp::updateDeleteButton(int which)
{
    QTableWidget *table = which == formulaStudy ? summaryTable : tables[which];
    const int row = table->currentRow();
    setButtonState(buttons[which][deleteCommand], row >= 0 && filled(table, row, 1));
}

// Looks for a filled turns cell, the same mark by which calculateButtonClicked4 knows a recorded
// row. The search stops at the first one.
void AmpereForceExp::updateCalculateButton()
{
    bool any = false;
    for (int row = 0; row < kRows && !any; ++row)
        any = filled(summaryTable, row, T::turnsColumn);
    setButtonState(buttons[formulaStudy][calculateCommand], any);
}

// Takes the present force as the new zero, using the raw counts that updateDataLoggerData left in
// the force box. A second start is refused while one is running.
void AmpereForceExp::calibrationButtonClicked1()
{
    if (!forceSensor || !calibrationIdle || !lastForceValue)
        return;
    // If the calibration does not start, the idle flag stays up and the button remains usable.
    if (!calibration->calibrate(chain, *forceSensor, forceBox()->counts(), *lastForceValue, 0.0))
        return;
    calibrationIdle = false;
    applySensorLook();
    tipAtCentre(this, tr("校准传感器"));
}

// The picture is fitted a little later, because leftStack gets its final size from the layout and
// fitPicture reads that size.
void AmpereForceExp::resizeEvent(QResizeEvent *event)
{
    seniorSecondaryExp::resizeEvent(event);
    deferLayout(this, 10, [this] { fitPicture(); });
}

void AmpereForceExp::fitPicture()
{
    const QPixmap picture(QStringLiteral(":/new/ProprietaryExp/APFImage"));
    if (picture.isNull())
        return;
    // Scales from the freshly loaded picture, not from the one shown, so repeated resizing does
    // not blur it. A 400 × 500 stack gives a box of 320 × 400, which the picture fits without
    // distortion.
    pictureLabel->setPixmap(picture.scaled(leftStack->size() * 0.8, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace AmpereForce
