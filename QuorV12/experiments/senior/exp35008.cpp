/*
 * Turns the readings of one force sensor and the pupil's typed numbers into two plots and a torque
 * table. Sensor news picks the sensor, each data packet refreshes forceValue, and record() copies
 * that value into the current row of a table. The tables are the store: drawing and calculating
 * read them back through number(), which takes typed and recorded cells alike. The study number
 * indexes the tables, the tabs and the pages of the three stacks, so their order has to match the
 * enum. forceSensor, forceValue and zeroing serve the three studies together, and
 * applyButtonStates() has to run after a change of sensor or of zeroing.
 */
#include "exp35008.h"

#include "custombutton35008.h"
#include "customwordwrapheaderview.h"
#include "displaybox35008.h"

#include "charts/customplotex.h"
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

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kForceSensor = 7;
constexpr int kPositionColumn = 1; // tables 1 and 2
constexpr int kForceColumn = 2;
constexpr double kGravity = 9.8;      // N/kg
constexpr int kTorqueDecimals = 2;
constexpr int kTypedDecimals = 2;
using E = Exp35008;

// The buttons of each study's bar, in their order, with the slot each calls.
struct barButton
{
    // Also the index under which the constructor files the button in buttons[study].
    E::command what;
    const char *text;
    // Text made by SLOT(), which connect() looks up at run time: a renamed slot still compiles and
    // then leaves its button without effect.
    const char *slot;
};
// One bar a study, in enum order. The first two have no calculateCommand and the third has no
// drawCommand or lineCommand, so those entries of buttons stay null. The texts are only marked for
// translation here; the constructor passes them through tr().
const std::vector<barButton> kBars[E::studies] = {
    {{E::calibrateCommand, QT_TRANSLATE_NOOP("Exp35008", "传感器校零"), SLOT(calibrationButtonClicked1())},
     {E::recordCommand, QT_TRANSLATE_NOOP("Exp35008", "记录"), SLOT(recordButtonClicked1())},
     {E::drawCommand, QT_TRANSLATE_NOOP("Exp35008", "描点"), SLOT(drawDotClicked1())},
     {E::lineCommand, QT_TRANSLATE_NOOP("Exp35008", "直线拟合"), SLOT(oneFitClicked1())},
     {E::deleteCommand, QT_TRANSLATE_NOOP("Exp35008", "删除"), SLOT(deleteButtonClicked1())},
     {E::clearCommand, QT_TRANSLATE_NOOP("Exp35008", "清屏"), SLOT(clearButtonClicked1())}},
    {{E::calibrateCommand, QT_TRANSLATE_NOOP("Exp35008", "传感器校零"), SLOT(calibrationButtonClicked1())},
     {E::recordCommand, QT_TRANSLATE_NOOP("Exp35008", "记录"), SLOT(recordButtonClicked2())},
     {E::drawCommand, QT_TRANSLATE_NOOP("Exp35008", "描点"), SLOT(drawDotClicked2())},
     {E::lineCommand, QT_TRANSLATE_NOOP("Exp35008", "连线"), SLOT(drawLineClicked2())},
     {E::deleteCommand, QT_TRANSLATE_NOOP("Exp35008", "删除"), SLOT(deleteButtonClicked2())},
     {E::clearCommand, QT_TRANSLATE_NOOP("Exp35008", "清屏"), SLOT(clearButtonClicked2())}},
    {{E::calibrateCommand, QT_TRANSLATE_NOOP("Exp35008", "传感器校零"), SLOT(calibrationButtonClicked1())},
     {E::recordCommand, QT_TRANSLATE_NOOP("Exp35008", "记录"), SLOT(recordButtonClicked3())},
     {E::calculateCommand, QT_TRANSLATE_NOOP("Exp35008", "计算"), SLOT(calculateButtonClicked3())},
     {E::deleteCommand, QT_TRANSLATE_NOOP("Exp35008", "删除"), SLOT(deleteButtonClicked3())},
     {E::clearCommand, QT_TRANSLATE_NOOP("Exp35008", "清屏"), SLOT(clearButtonClicked3())}},
};

// The typed columns of the torque table.
constexpr int kTypedTorqueColumns[] = {E::loadArmColumn, E::loadColumn, E::cablePositionColumn, E::cableArmColumn};

} // namespace

// Builds tables first, then the pages and stacks that take them in, then the button bars.
// connectDataLoggerOf() comes last, when the boxes and buttons that the data slots write to exist.
Exp35008::Exp35008(QWidget *parent)
    : seniorSecondaryExp(parent, 35008), force(new displayBox35008(tr("力传感器"), tr("N"), false)),
      deckArm(new displayBox35008(tr("桥梁力臂"), tr("cm"), true)),
      deckWeight(new displayBox35008(tr("桥梁自重"), tr("kg"), true)), pageStack(new QStackedWidget),
      plotStack(new QStackedWidget), buttonStack(new QStackedWidget), chain(this),
      calibration(new experimentCalibration(this))
{
    iButton->hide();
    const QFont tableFont = experimentFont(uiPointSize(14));
    const QFont tabFont = experimentFont(uiPointSize(16));
    const QFont axisFont = experimentFont(uiPointSize(18));
    const QFont buttonFont = experimentFont(currentLanguage() == QLatin1String("zh") ? 32 : 20);
    // No reading yet: the invalid QVariant stands where updateDataLoggerData() passes the sample's
    // valueList.
    force->setValue(tr("N/A"), QVariant());

    // Tables 1 and 2: a typed position and the recorded force a row.
    const QString fieldLook =
        QStringLiteral("background:#ffffff;border:2px solid #E88212;color:#000000;margin:1 5 1 5;");
    const QString forceHeader = tr("力") + u' ' + headerText(tr("F"), tr("N"));
    const QString positionHeaders[2] = {tr("负载位置") + u' ' + headerText(tr("x1"), tr("cm")),
                                        tr("斜拉索位置 ") + u' ' + headerText(tr("x2"), tr("cm"))};
    const QString pointHeaders[2] = {tr("检测点"), tr("监测点")};
    for (int which : {loadStudy, cableStudy}) {
        QTableWidget *table = new QTableWidget(kRows, 3);
        tables[which] = table;
        seniorDataTable(table, {pointHeaders[which], positionHeaders[which], forceHeader}, tableFont);
        for (int row = 0; row < kRows; ++row) {
            // item() is used unchecked, here and for the grey cells below, so seniorDataTable()
            // has to run before the cells are filled.
            table->item(row, 0)->setText(QLocale().toString(row + 1));
            addTypedCell(table, row, kPositionColumn, tr("请输入"))->setStyleSheet(fieldLook);
        }
    }
    // The torque table.
    const std::pair<const char *, const char *> torqueHeaders[torqueColumns] = {
        {QT_TR_NOOP("负载力臂"), QT_TR_NOOP("cm")}, {QT_TR_NOOP("负载"), QT_TR_NOOP("kg")},
        {QT_TR_NOOP("桥梁力臂"), QT_TR_NOOP("cm")}, {QT_TR_NOOP("桥梁自重"), QT_TR_NOOP("kg")},
        {QT_TR_NOOP("负载总力矩"), QT_TR_NOOP("Nm")}, {QT_TR_NOOP("斜拉索位置"), QT_TR_NOOP("cm")},
        {QT_TR_NOOP("斜拉索力臂"), QT_TR_NOOP("cm")}, {QT_TR_NOOP("拉力"), QT_TR_NOOP("N")},
        {QT_TR_NOOP("斜拉索力矩"), QT_TR_NOOP("Nm")}};
    QStringList headers;
    for (const auto &[name, unit] : torqueHeaders)
        headers << headerText(tr(name), tr(unit));
    QTableWidget *torques = new QTableWidget(kRows, torqueColumns);
    tables[torqueStudy] = torques;
    // Nine long headers: each on two lines where it needs them.
    torques->setHorizontalHeader(new CustomWordWrapHeaderView(torques));
    seniorDataTable(torques, headers, tableFont);
    // Even grey over the first 100 units, then darker down to 200. It marks the two columns that
    // calculateButtonClicked3() fills, as against the typed ones.
    QLinearGradient computed(0, 0, 0, 200);
    computed.setColorAt(0, QColor(200, 200, 200));
    computed.setColorAt(0.5, QColor(200, 200, 200));
    computed.setColorAt(1, QColor(150, 150, 150));
    for (int row = 0; row < kRows; ++row) {
        for (int column : kTypedTorqueColumns) {
            addTypedCell(torques, row, column, tr("请输入"))->setStyleSheet(fieldLook);
        }
        for (int column : {loadTorqueColumn, cableTorqueColumn})
            torques->item(row, column)->setBackground(computed);
    }
    for (QTableWidget *table : tables) {
        table->horizontalHeader()->setMinimumHeight(50);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Makes row 0 current as well as selected. record() and deleteRow() work on currentRow()
        // and do nothing while it is -1.
        table->selectRow(0);
    }

    // The left pages: a table with its notes, the deck's arm and weight.
    const QString noteTitles[2][2] = {{tr("负载质量"), tr("斜拉索位置")}, {tr("负载质量"), tr("负载位置")}};
    const QString noteUnits[2] = {tr("kg"), tr("cm")};
    // Each page notes the two quantities that its table does not vary: load mass and cable
    // position while x1 changes, load mass and load position while x2 changes. The note boxes are
    // kept in no member and enter no calculation.
    for (int which : {loadStudy, cableStudy}) {
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        column->addWidget(tables[which], 4);
        for (int i = 0; i < 2; ++i)
            column->addWidget(new displayBox35008(noteTitles[which][i], noteUnits[i], true), 1);
        // Added in study order, with the deck page third, because showStudy() uses the study
        // number as the page index.
        pageStack->addWidget(page);
    }
    auto *deckPage = new QWidget;
    auto *deckColumn = new QVBoxLayout(deckPage);
    deckColumn->setContentsMargins(0, 0, 0, 0);
    deckColumn->setSpacing(10);
    deckColumn->addStretch(4);
    deckColumn->addWidget(deckArm, 1);
    deckColumn->addWidget(deckWeight, 1);
    deckColumn->addStretch(4);
    pageStack->addWidget(deckPage);
    pageStack->setMaximumWidth(PtForPx::ptToPxX(400));

    // The plots of F-x1 and F-x2, and the torque table beside them.
    const QString keys[2] = {positionHeaders[0], tr("斜拉索位置") + u' ' + headerText(tr("x2"), tr("cm"))};
    for (int which : {loadStudy, cableStudy}) {
        // plots has entries for these two studies only; torqueStudy must not be used as an index
        // into it.
        plots[which] = seniorPointsAndLinePlot(keys[which], forceHeader, axisFont);
        plotStack->addWidget(plots[which]);
    }
    // Third page of the stack, so that its index equals torqueStudy.
    plotStack->addWidget(torques);

    auto *tabRow = new QHBoxLayout;
    const QString tabTexts[studies] = {tr("斜拉索受力与负载位置关系"), tr("斜拉索受力与斜拉索位置关系"),
                                       tr("探究力矩平衡")};
    const char *const tabSlots[studies] = {SLOT(exp1ButtonClicked()), SLOT(exp2ButtonClicked()),
                                           SLOT(exp3ButtonClicked())};
    for (int which = 0; which < studies; ++which) {
        tabs[which] = new customButton35008;
        seniorOutlinedTab(tabs[which], tabTexts[which], tabFont);
        tabs[which]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        tabRow->addWidget(tabs[which]);
        connect(tabs[which], SIGNAL(clicked()), this, tabSlots[which]);
    }
    tabRow->addStretch(5);
    // Matches the stacks, which start on their first page.
    tabs[0]->setSelected(true);
    QWidget *plotArea = seniorTabbedPlots(tabRow, plotStack);
    // The style sheet selects by this name, so the white rounded background stays off the child
    // widgets.
    plotArea->setObjectName(QStringLiteral("customplotWidget"));
    plotArea->setStyleSheet(QStringLiteral("#customplotWidget{background:#ffffff;border-radius:10px;}"));

    force->setMaximumSize(PtForPx::ptToPxX(400), PtForPx::ptToPxY(70));
    auto *left = new QVBoxLayout;
    left->setSpacing(20);
    left->addStretch(1);
    left->addWidget(force, 2);
    left->addStretch(1);
    left->addWidget(pageStack, 8);
    auto *main = new QHBoxLayout;
    main->setContentsMargins(25, 0, 25, 0);
    main->setSpacing(10);
    main->addLayout(left, 1);
    main->addWidget(plotArea, 3);

    for (int which = 0; which < studies; ++which) {
        auto *bar = new QWidget;
        auto *row = new QHBoxLayout(bar);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(50);
        row->addStretch(1);
        for (const barButton &entry : kBars[which]) {
            auto *button = new QToolButton;
            // Commands that this bar lacks are left null, which applyButtonStates() has to allow
            // for.
            buttons[which][entry.what] = button;
            seniorTextButton(button, tr(entry.text), buttonFont);
            row->addWidget(button, 2);
            // Queued, so the slot runs from the event loop after the button has finished with its
            // click. oneFitClicked1() can then open its modal box outside the click handling.
            connect(button, SIGNAL(clicked()), this, entry.slot, Qt::QueuedConnection);
        }
        row->addStretch(1);
        buttonStack->addWidget(bar);
    }
    // No sensor is known yet, so the buttons start out disabled.
    applyButtonStates();

    seniorBridgeContent(contentWidget, main, buttonStack);

    // Ends what calibrationButtonClicked1() began. Without resetting zeroing here the calibrate
    // buttons would stay disabled and further clicks would be ignored.
    connect(calibration, &experimentCalibration::finished, this, [this](const QString &text) {
        zeroing = false;
        applyButtonStates();
        tipAtCentre(this, text);
    });
    facade = connectDataLoggerOf(this);
}

Exp35008::~Exp35008()
{
    qCDebug(lcQuorExperiments) << "Exp35008::~Exp35008";
}

QLineEdit *Exp35008::field(int which, int row, int column) const
{
    return typedCell(tables[which], row, column);
}

// Compares the newly picked sensor with the one in use. When it is gone, new or has another
// varName, the old force is dropped so that it cannot be recorded as the new sensor's. When the
// same sensor is announced again, the shown value stays.
void Exp35008::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    const std::optional<RealSensorInfo> picked =
        pickSensor(rsInfoMap, [](const RealSensorInfo &s) { return int(s.sensorID) == kForceSensor; });
    if (!picked || !forceSensor || picked->varName != forceSensor->varName) {
        forceValue.reset();
        force->setValue(tr("N/A"), QVariant());
    }
    // Stored even when varName is unchanged, so that the other fields are up to date. It has to
    // follow the comparison above, which needs the old sensor.
    forceSensor = picked;
    applyButtonStates();
}

// Null entries are skipped. While zeroing runs only the calibrate button of each bar is disabled;
// recording, drawing and the rest stay usable as long as there is a sensor.
void Exp35008::applyButtonStates()
{
    for (int which = 0; which < studies; ++which)
        for (QToolButton *button : buttons[which])
            if (button)
                setButtonState(button, forceSensor && !(zeroing && button == buttons[which][calibrateCommand]));
}

void Exp35008::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    // Sensor news has to come first: without a picked sensor there is nothing to match the samples
    // against, and the dereferences below need one.
    if (!forceSensor)
        return;
    for (const auto &[channel, samples] : dataInfoMap) {
        if (samples.empty() || !isReadingOf(samples.back(), *forceSensor))
            continue;
        // Only the last sample of a packet counts; earlier ones in the same packet are passed
        // over.
        const dataLoggerDataInfo &newest = samples.back();
        const int decimals = sensorDecimals(*forceSensor);
        // Rounded to the decimals the box shows, so that the table receives the number the pupil
        // reads. With two decimals 3.146 is kept as 3.15.
        forceValue = roundedToDecimals(newest.value, decimals);
        // The sample's valueList goes into the box beside the shown number; calibration later asks
        // the box for its counts().
        force->setValue(shownNumber(newest.value, decimals), QVariant::fromValue(std::vector<int32>(newest.valueList)));
    }
}

// One index drives the tabs and the three stacks, so table, plot and buttons change together.
// Readings and table contents are untouched.
void Exp35008::showStudy(int which)
{
    for (int i = 0; i < studies; ++i)
        tabs[i]->setSelected(i == which);
    pageStack->setCurrentIndex(which);
    plotStack->setCurrentIndex(which);
    buttonStack->setCurrentIndex(which);
}

void Exp35008::calibrationButtonClicked1()
{
    // Checked again although the buttons are disabled without a sensor: the click is queued, and
    // the sensor may have gone before the slot runs. A sensor that has sent no reading yet also
    // ends here.
    if (!forceSensor || zeroing || !forceValue)
        return;
    // Pairs the present counts and reading with the wanted value 0.0. If the calibration does not
    // start, zeroing stays false and the button can be pressed again.
    if (!calibration->calibrate(chain, *forceSensor, force->counts(), *forceValue, 0.0))
        return;
    zeroing = true;
    applyButtonStates();
    tipAtCentre(this, tr("校准传感器"));
}

// Writes the force into the current row and moves on to the next. In the last row the selection
// stays, so another press overwrites that row's force.
void Exp35008::record(int which)
{
    QTableWidget *table = tables[which];
    const int row = table->currentRow();
    // A set forceValue implies a set forceSensor, since updateDataLoggerSensorInfo() drops the
    // value whenever the sensor goes. The dereference below relies on this.
    if (!forceValue || row < 0)
        return;
    const int decimals = sensorDecimals(*forceSensor);
    // The torque table has its own force column and also takes over the two deck boxes. A box
    // whose text is no number leaves its cell as it was.
    if (which == torqueStudy) {
        setCellNumber(table, row, pullColumn, forceValue, decimals);
        // The deck's arm and weight as typed, each when it is a number.
        for (const auto &[box, column] : {std::pair{deckArm, int(deckArmColumn)}, std::pair{deckWeight, int(deckWeightColumn)}})
            if (const std::optional<double> value = typedNumberOrNone(box->valueEdit->text()))
                setCellNumber(table, row, column, value, kTypedDecimals);
    } else {
        setCellNumber(table, row, kForceColumn, forceValue, decimals);
    }
    experimentPointsTaken(this);
    if (row + 1 < table->rowCount())
        table->setCurrentCell(row + 1, 0);
}

// The line edit decides where there is one: if its text is no number the result is none, and the
// item beneath is not consulted. Cells without an editor give their item's number.
std::optional<double> Exp35008::number(int which, int row, int column) const
{
    if (const QLineEdit *edit = field(which, row, column))
        return typedNumberOrNone(edit->text());
    return cellNumber(tables[which], row, column);
}

// Rebuilds the points from the table. A row lacking either its position or its force gives no
// point, so gaps in the table do no harm.
void Exp35008::drawDots(int which)
{
    CustomPlotEx *plot = plots[which];
    plot->graph(0)->data()->clear();
    // Graph 1 is the line. The fit belongs to the old points and has to go with them; in the cable
    // study it may be the same container as graph 0, and is then simply cleared twice.
    plot->graph(1)->data()->clear();
    for (int row = 0; row < kRows; ++row) {
        const std::optional<double> x = number(which, row, kPositionColumn);
        const std::optional<double> y = number(which, row, kForceColumn);
        if (x && y)
            plot->graph(0)->addData(*x, *y);
    }
    plot->rescaleAxes();
    // Queued replots are merged, so several requests before the next pass of the event loop cost
    // one drawing.
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp35008::oneFitClicked1()
{
    // A false result means that no line could be fitted to the drawn points; the warning is shown
    // for that case only.
    if (fitLineAcrossKeys(plots[loadStudy]))
        return;
    QMessageBox box(QMessageBox::Warning, titleLabel->text(), tr("拟合失败,请正确取值"));
    box.setObjectName(QStringLiteral("exp35008FitFailed"));
    box.addButton(tr("确定"), QMessageBox::AcceptRole);
    box.exec();
}

// data() hands over a shared pointer, not a copy, so a later drawDots() fills points and line at
// once. QCPGraph keeps its data sorted by key: the line runs from the smallest x2 to the largest,
// whatever the order of the rows.
void Exp35008::drawLineClicked2()
{
    // The line shares the points: it follows them from now on.
    plots[cableStudy]->graph(1)->setData(plots[cableStudy]->graph(0)->data());
    plots[cableStudy]->replot(QCustomPlot::rpQueuedReplot);
}

// Works from the table and not from the deck boxes, so a changed arm or weight counts only once it
// has been recorded or typed into the row. Rows are independent of each other.
void Exp35008::calculateButtonClicked3()
{
    for (int row = 0; row < kRows; ++row) {
        const std::optional<double> loadArm = number(torqueStudy, row, loadArmColumn);
        const std::optional<double> load = number(torqueStudy, row, loadColumn);
        const std::optional<double> deckArmCm = number(torqueStudy, row, deckArmColumn);
        const std::optional<double> deckKg = number(torqueStudy, row, deckWeightColumn);
        // The load torque needs these four numbers; the cable position is not part of either
        // formula.
        if (!loadArm || !load || !deckArmCm || !deckKg)
            continue;
        // Masses times arms give kg·cm; 100 turns cm into m and kGravity turns kg into N. A 2 kg
        // deck at 30 cm with a 1 kg load at 20 cm gives (60 + 20) / 100 * 9.8 = 7.84.
        const double loadTorque = (*deckKg * *deckArmCm + *load * *loadArm) / 100 * kGravity; // N·m
        setCellNumber(tables[torqueStudy], row, loadTorqueColumn, loadTorque, kTorqueDecimals);
        const std::optional<double> cableArm = number(torqueStudy, row, cableArmColumn);
        const std::optional<double> pull = number(torqueStudy, row, pullColumn);
        // The pull is already in newtons, so only cm are converted: 10 N at 50 cm gives 5. The
        // load torque above is written even when this one cannot be.
        if (cableArm && pull)
            setCellNumber(tables[torqueStudy], row, cableTorqueColumn, *pull * *cableArm / 100, kTorqueDecimals);
    }
}

// Empties the editor, if the cell has one, and the item as well, so callers need not know which
// kind of cell they hit.
void Exp35008::emptyCell(int which, int row, int column)
{
    if (QLineEdit *edit = field(which, row, column))
        edit->clear();
    setCellNumber(tables[which], row, column, std::nullopt, 0);
}

void Exp35008::deleteRow(int which)
{
    const int row = tables[which]->currentRow();
    if (row < 0)
        return;
    // Column 0 holds the row number in the first two tables and is kept; the torque table has data
    // from column 0 on. The row itself stays and remains current, ready to be recorded again.
    for (int column = which == torqueStudy ? 0 : kPositionColumn; column < tables[which]->columnCount(); ++column)
        emptyCell(which, row, column);
    readingsCleared();
}

void Exp35008::clearStudy(int which)
{
    // Asked before anything is touched: on a refusal table and plot stay as they are.
    if (!experimentRunMayClear(this, clearedPoints::part))
        return;
    for (int row = 0; row < kRows; ++row)
        for (int column = which == torqueStudy ? 0 : kPositionColumn; column < tables[which]->columnCount(); ++column)
            emptyCell(which, row, column);
    readingsCleared();
    // The torque study has no plot, and plots has no entry for it.
    if (which == torqueStudy)
        return;
    // The next record starts again at the top.
    tables[which]->setCurrentCell(0, 0);
    for (int graph = 0; graph < 2; ++graph)
        plots[which]->graph(graph)->data()->clear();
    plots[which]->replot(QCustomPlot::rpQueuedReplot);
}

// Looks at the three tables together, because clearing one study may leave forces in another. Only
// the measured columns count; typed positions or masses left behind do not.
void Exp35008::readingsCleared()
{
    experimentReadingsCleared(this, tableHoldsReadings(tables[loadStudy], {kForceColumn})
                                        || tableHoldsReadings(tables[cableStudy], {kForceColumn})
                                        || tableHoldsReadings(tables[torqueStudy], {pullColumn}));
}

void Exp35008::resizeEvent(QResizeEvent *event)
{
    seniorSecondaryExp::resizeEvent(event);
    // Deferred because fitColumns() measures a table, whose size the layout may still change after
    // this event.
    deferLayout(this, 100, [this] { fitColumns(); });
}

// Takes its measures from the load study's table. A height of 480 gives headers of 60, while 320
// would give 40 and is raised to 50. A width of 304 gives (304 - 4) / 6 = 50 for the number
// column. The torque table gets the header height only.
void Exp35008::fitColumns()
{
    const int height = tables[loadStudy]->height();
    const int first = int((tables[loadStudy]->width() - 4) / 6.0);
    for (QTableWidget *table : tables)
        table->horizontalHeader()->setFixedHeight(std::max(50, height / 8));
    for (int which : {loadStudy, cableStudy}) {
        tables[which]->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
        tables[which]->setColumnWidth(0, first);
    }
}
