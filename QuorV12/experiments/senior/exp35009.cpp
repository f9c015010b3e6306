/*
 * Records four force sensors at once against a typed position, in two studies that differ in
 * table, plot and box titles. One index k links a sensor to its box, its latest force, its table
 * column and its graph; updateDataLoggerSensorInfo() assigns it and the other methods rely on it.
 * Readings pass from the data slot into forces, from there by record() into the table, and by
 * drawDots() from the table into the curves. Both studies share the sensors, the boxes and the
 * zeroing state, so switching between them loses no reading. The buttons work only while the four
 * sensors are present.
 */
#include "exp35009.h"

#include "custombutton35009.h"
#include "customheaderview35009.h"
#include "displaybox35009.h"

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
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kForceSensor = 7;
constexpr int kPositionColumn = 1;
constexpr int kFirstForceColumn = 2;
// Number, position and one column a sensor: has to stay kFirstForceColumn plus kSensors.
constexpr int kColumns = 6;
constexpr int kZeroGapMs = 300; // between the sensors' zero records

// The box titles of each study.
const char *const kBoxTitles[2][Exp35009::kSensors] = {
    {QT_TRANSLATE_NOOP("Exp35009", "桥墩力传感器F₁₁"), QT_TRANSLATE_NOOP("Exp35009", "桥墩力传感器F₁₂"),
     QT_TRANSLATE_NOOP("Exp35009", "桥墩力传感器F₁₃"), QT_TRANSLATE_NOOP("Exp35009", "桥墩力传感器F₁₄")},
    {QT_TRANSLATE_NOOP("Exp35009", "桥面力传感器F₂₁"), QT_TRANSLATE_NOOP("Exp35009", "桥面力传感器F₂₂"),
     QT_TRANSLATE_NOOP("Exp35009", "桥面力传感器F₂₃"), QT_TRANSLATE_NOOP("Exp35009", "桥面力传感器F₂₄")},
};
// The subscripts are not Latin-1 characters, so the headers decode these with fromUtf8(). They are
// symbols and are not translated.
const char *const kForceSymbols[2][Exp35009::kSensors] = {{"F₁₁", "F₁₂", "F₁₃", "F₁₄"}, {"F₂₁", "F₂₂", "F₂₃", "F₂₄"}};

struct commandText
{
    Exp35009::command what;
    const char *text;
};
// The order of the buttons from left to right, the same in both studies.
const commandText kCommands[] = {
    {Exp35009::calibrateCommand, QT_TRANSLATE_NOOP("Exp35009", "传感器校零")},
    {Exp35009::recordCommand, QT_TRANSLATE_NOOP("Exp35009", "记录")},
    {Exp35009::drawCommand, QT_TRANSLATE_NOOP("Exp35009", "描点")},
    {Exp35009::deleteCommand, QT_TRANSLATE_NOOP("Exp35009", "删除")},
    {Exp35009::clearCommand, QT_TRANSLATE_NOOP("Exp35009", "清屏")},
};
// Indexed by the command's value, so the entries have to follow the enum and not the order of
// kCommands. Calibration is the same slot in both rows, as the sensors are shared.
const char *const kSlots[2][Exp35009::commands] = {
    {SLOT(calibrationButtonClicked1()), SLOT(recordButtonClicked1()), SLOT(drawDotClicked1()),
     SLOT(deleteButtonClicked1()), SLOT(clearButtonClicked1())},
    {SLOT(calibrationButtonClicked1()), SLOT(recordButtonClicked2()), SLOT(drawDotClicked2()),
     SLOT(deleteButtonClicked2()), SLOT(clearButtonClicked2())},
};

} // namespace

// Fills the three stacks in study order, which showStudy() relies on, and connects the data logger
// last, after the boxes and buttons that its slots write to have been made.
Exp35009::Exp35009(QWidget *parent)
    : seniorSecondaryExp(parent, 35009), tableStack(new QStackedWidget), plotStack(new QStackedWidget),
      buttonStack(new QStackedWidget), chain(this), calibration(new experimentCalibration(this))
{
    iButton->hide();
    const QFont tableFont = experimentFont(uiPointSize(14));
    const QFont tabFont = experimentFont(uiPointSize(16));
    const QFont axisFont = experimentFont(uiPointSize(18));
    const QFont buttonFont = experimentFont(currentLanguage() == QLatin1String("zh") ? 32 : 20);

    // The four forces.
    auto *boxColumn = new QVBoxLayout;
    boxColumn->setSpacing(10);
    for (int k = 0; k < kSensors; ++k) {
        boxes[k] = new displayBox35009(tr(kBoxTitles[0][k]), tr("N"), false);
        // N/A with an invalid QVariant is the state without a reading;
        // updateDataLoggerSensorInfo() returns to it when the sensors change.
        boxes[k]->setValue(QStringLiteral("N/A"), QVariant());
        boxColumn->addWidget(boxes[k]);
    }
    auto *boxArea = new QWidget;
    boxArea->setMaximumHeight(PtForPx::ptToPxY(300));
    boxArea->setLayout(boxColumn);

    // The tables, a typed position and the four forces a row.
    const QString force = tr("力");
    const QStringList headers[2] = {
        {tr("检测点"), tr("索塔高度") + u' ' + headerText(tr("h"), tr("cm"))},
        {tr("监测点"), tr("负载位置x/cm")},
    };
    for (int study = 0; study < 2; ++study) {
        QStringList columns = headers[study];
        for (int k = 0; k < kSensors; ++k)
            columns << force + u' ' + headerText(QString::fromUtf8(kForceSymbols[study][k]), tr("N"));
        QTableWidget *table = new QTableWidget(kRows, kColumns);
        tables[study] = table;
        table->setHorizontalHeader(new CustomHeaderView35009(Qt::Horizontal, table));
        seniorDataTable(table, columns, tableFont);
        table->horizontalHeader()->setMinimumHeight(50);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Width 0 takes the bar out of sight without switching scrolling off by policy.
        table->verticalScrollBar()->setFixedWidth(0);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int row = 0; row < kRows; ++row) {
            // item() is used unchecked: seniorDataTable() above has to have filled the table.
            table->item(row, 0)->setText(QLocale().toString(row + 1));
            // Each row needs this editor, because drawDots() and emptyRow() use positionField()
            // without a null check.
            addTypedCell(table, row, kPositionColumn, tr("请输入"));
        }
        // Gives record() a current row to begin with.
        table->selectRow(0);
        tableStack->addWidget(table);
    }
    tables[0]->verticalScrollBar()->hide();

    // The plots, a curve a sensor in its column's colour.
    const std::pair<QString, QString> keys[2] = {{tr("索塔高度"), tr("h")}, {tr("负载位置"), tr("x")}};
    for (int study = 0; study < 2; ++study) {
        CustomPlotEx *plot = new CustomPlotEx;
        plots[study] = plot;
        for (int k = 0; k < kSensors; ++k) {
            // Added in sensor order, so that graph(k) is the curve of sensor k.
            QCPGraph *graph = plot->addGraph();
            graph->setPen(QPen(CustomHeaderView35009::sectionColour(kFirstForceColumn + k), 1));
            graph->setLineStyle(QCPGraph::lsLine);
            graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
        }
        seniorAxes(plot, keys[study].first + u' ' + headerText(keys[study].second, tr("cm")),
                   force + u' ' + headerText(tr("F"), tr("N")), axisFont);
        // Ranges for the empty plot; drawDots() replaces them by rescaling to the points.
        plot->xAxis->setRange(0, 2);
        plot->yAxis->setRange(0, 1);
        plotStack->addWidget(plot);
    }
    plotStack->setObjectName(QStringLiteral("customplotStack"));

    auto *tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(25, 0, 0, 0);
    const QString tabTexts[2] = {tr("桥墩受力与索塔高度关系"), tr("桥面受力与负载位置关系")};
    for (int study = 0; study < 2; ++study) {
        tabs[study] = new customButton35009;
        seniorOutlinedTab(tabs[study], tabTexts[study], tabFont);
        tabs[study]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        tabRow->addWidget(tabs[study], 1);
    }
    tabRow->addStretch(5);
    tabs[0]->setSelected(true);
    connect(tabs[0], SIGNAL(clicked()), this, SLOT(exp1ButtonClicked()));
    connect(tabs[1], SIGNAL(clicked()), this, SLOT(exp2ButtonClicked()));
    auto *plotArea = seniorTabbedPlots(tabRow, plotStack);
    plotArea->setObjectName(QStringLiteral("customplotWidget"));
    plotArea->setStyleSheet(QStringLiteral("#customplotWidget{background:#ffffff;border-radius:10px;}"));

    auto *left = new QVBoxLayout;
    left->setSpacing(20);
    left->addWidget(boxArea, 5);
    left->addWidget(tableStack, 6);
    auto *working = new QHBoxLayout;
    working->setContentsMargins(25, 0, 25, 0);
    working->setSpacing(30);
    working->addLayout(left, 2);
    working->addWidget(plotArea, 3);

    for (int study = 0; study < 2; ++study) {
        auto *page = new QWidget;
        auto *row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(50);
        row->addStretch(1);
        for (const commandText &command : kCommands) {
            auto *button = new QToolButton;
            // applyButtonStates() passes each entry on without a null check. A new command
            // therefore needs a line in kCommands as well as its slots in kSlots.
            buttons[study][command.what] = button;
            seniorTextButton(button, tr(command.text), buttonFont);
            row->addWidget(button, 2);
            // Queued: the slot runs from the event loop once the button is done with its click.
            connect(button, SIGNAL(clicked()), this, kSlots[study][command.what], Qt::QueuedConnection);
        }
        row->addStretch(1);
        buttonStack->addWidget(page);
    }
    applyButtonStates();

    seniorBridgeContent(contentWidget, working, buttonStack);

    // The counterpart of calibrationButtonClicked1(): until zeroing is reset here, the calibrate
    // buttons stay disabled and a further request is ignored.
    connect(calibration, &experimentCalibration::finished, this, [this](const QString &text) {
        zeroing = false;
        applyButtonStates();
        tipAtCentre(this, text);
    });
    facade = connectDataLoggerOf(this);
}

Exp35009::~Exp35009()
{
    qCDebug(lcQuorExperiments) << "Exp35009::~Exp35009";
}

QLineEdit *Exp35009::positionField(int study, int row) const
{
    return typedCell(tables[study], row, kPositionColumn);
}

// Gives the first four force sensors the places 0 to 3 and drops the old readings if a place has
// changed hands.
void Exp35009::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    std::array<std::optional<RealSensorInfo>, kSensors> picked;
    size_t next = 0;
    // A std::map runs in key order, so the places follow the channel numbers. Further force
    // sensors beyond the available places are ignored.
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (int(sensor.sensorID) == kForceSensor && next < picked.size())
            picked[next++] = sensor;
    }
    bool changed = false;
    // A place has changed when it was filled or emptied, or holds another varName. The first test
    // also guards the last: when both agree, a picked sensor means an old one to compare with. If
    // B leaves A, B, C, D, the places become A, C, D and none; A has not moved, yet its reading is
    // dropped with the rest until the next packet.
    for (int k = 0; k < kSensors; ++k)
        changed = changed || picked[k].has_value() != sensors[k].has_value() ||
                  (picked[k] && picked[k]->varName != sensors[k]->varName);
    // Taken over even without a change, to keep the other fields of the sensors current.
    sensors = picked;
    // Box k is the k-th force sensor in channel order: when one goes, the
    // others move up, and no box shows its old reading as another's.
    if (changed) {
        for (int k = 0; k < kSensors; ++k) {
            forces[k].reset();
            boxes[k]->setValue(QStringLiteral("N/A"), QVariant());
        }
    }
    applyButtonStates();
}

// One missing sensor disables both bars entirely. While zeroing runs, only the calibrate buttons
// are off.
void Exp35009::applyButtonStates()
{
    const bool all = std::all_of(sensors.begin(), sensors.end(), [](const auto &s) { return s.has_value(); });
    for (int study = 0; study < 2; ++study)
        for (int what = 0; what < commands; ++what)
            setButtonState(buttons[study][what], all && !(zeroing && what == calibrateCommand));
}

void Exp35009::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    for (const auto &[channel, samples] : dataInfoMap) {
        if (samples.empty())
            continue;
        // The newest sample stands for the packet; older ones in it are not used.
        const dataLoggerDataInfo &newest = samples.back();
        for (int k = 0; k < kSensors; ++k) {
            // Finds the place k of the sample by comparing it with each assigned sensor; samples
            // of other sensors match none and are dropped.
            if (!sensors[k] || !isReadingOf(newest, *sensors[k]))
                continue;
            const int decimals = sensorDecimals(*sensors[k]);
            // Keeps the number as the box shows it, so that recorded and displayed forces agree.
            forces[k] = roundedToDecimals(newest.value, decimals);
            // The raw valueList is stored with the shown number; calibration fetches it again
            // through counts().
            boxes[k]->setValue(shownNumber(newest.value, decimals),
                               QVariant::fromValue(std::vector<int32>(newest.valueList)));
        }
    }
}

void Exp35009::showStudy(int study)
{
    tabs[0]->setSelected(study == 0);
    tabs[1]->setSelected(study == 1);
    plotStack->setCurrentIndex(study);
    buttonStack->setCurrentIndex(study);
    tableStack->setCurrentIndex(study);
    // Only the titles change. The values stay, since the same sensors feed both studies.
    for (int k = 0; k < kSensors; ++k)
        boxes[k]->titleLabel->setText(tr(kBoxTitles[study][k]));
}

// Zeroes the four sensors in one go or not at all: a single place without a sensor or a reading
// ends it before anything is sent.
void Exp35009::calibrationButtonClicked1()
{
    if (zeroing || !std::all_of(sensors.begin(), sensors.end(), [](const auto &s) { return s.has_value(); }))
        return;
    std::vector<experimentCalibration::point> points;
    for (int k = 0; k < kSensors; ++k) {
        if (!forces[k])
            return;
        // Sensor, raw counts, present reading and the value that reading should become.
        points.push_back({*sensors[k], boxes[k]->counts(), *forces[k], 0.0});
    }
    if (!calibration->calibrateAll(chain, points, kZeroGapMs))
        return;
    // Set only once the calibration has started, so a failed start leaves the button usable.
    zeroing = true;
    applyButtonStates();
    tipAtCentre(this, tr("校准传感器"));
}

void Exp35009::record(int study)
{
    QTableWidget *table = tables[study];
    const int row = table->currentRow();
    if (row < 0)
        return;
    bool all = true;
    for (int k = 0; k < kSensors; ++k) {
        // A force is set only for an assigned sensor and is reset when its place changes, so
        // sensors[k] can be dereferenced here. A place without a reading leaves its cell as it
        // was.
        if (forces[k])
            setCellNumber(table, row, kFirstForceColumn + k, forces[k], sensorDecimals(*sensors[k]));
        all = all && forces[k].has_value();
    }
    experimentPointsTaken(this);
    // Moves on only from a complete row. With three of four forces present the row stays current,
    // and the next press can add the fourth. The last row also stays current and is overwritten.
    if (all && row + 1 < table->rowCount())
        table->setCurrentCell(row + 1, 0);
}

// Rebuilds the four curves from the table, so later edits there show only after another call.
void Exp35009::drawDots(int study)
{
    CustomPlotEx *plot = plots[study];
    for (int k = 0; k < kSensors; ++k)
        plot->graph(k)->data()->clear();
    for (int row = 0; row < kRows; ++row) {
        const std::optional<double> x = typedNumberOrNone(positionField(study, row)->text());
        // Without a position the whole row is left out; a missing force leaves out that sensor's
        // point alone, and its curve joins the neighbours. QCPGraph sorts by key, so the lines
        // follow the position and not the row order.
        for (int k = 0; k < kSensors && x; ++k) {
            if (const std::optional<double> f = cellNumber(tables[study], row, kFirstForceColumn + k))
                plot->graph(k)->addData(*x, *f);
        }
    }
    plot->rescaleAxes();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Starts at the position column to keep the row number. The position is emptied twice over, as
// text in the editor and as number in the item.
void Exp35009::emptyRow(int study, int row)
{
    positionField(study, row)->clear();
    for (int column = kPositionColumn; column < kColumns; ++column)
        setCellNumber(tables[study], row, column, std::nullopt, 0);
}

// Empties the row without removing it; it stays current, so the next record fills it again.
void Exp35009::deleteRow(int study)
{
    const int row = tables[study]->currentRow();
    if (row < 0)
        return;
    emptyRow(study, row);
    readingsCleared();
}

void Exp35009::clearStudy(int study)
{
    // A refusal has to come before the first change, or table and plot would be half cleared.
    if (!experimentRunMayClear(this, clearedPoints::part))
        return;
    for (int row = 0; row < kRows; ++row)
        emptyRow(study, row);
    readingsCleared();
    // Recording begins again at the first row.
    tables[study]->setCurrentCell(0, 0);
    for (int k = 0; k < kSensors; ++k)
        plots[study]->graph(k)->data()->clear();
    plots[study]->replot(QCustomPlot::rpQueuedReplot);
}

// Tells the kit whether a measured force is left in either table. Typed positions do not count, so
// a table with positions alone is taken as empty.
void Exp35009::readingsCleared()
{
    std::vector<int> forceColumns;
    for (int k = 0; k < kSensors; ++k)
        forceColumns.push_back(kFirstForceColumn + k);
    experimentReadingsCleared(this, std::any_of(std::begin(tables), std::end(tables), [&](const QTableWidget *table) {
        return tableHoldsReadings(table, forceColumns);
    }));
}

void Exp35009::resizeEvent(QResizeEvent *event)
{
    seniorSecondaryExp::resizeEvent(event);
    // fitColumns() reads the size of a table, which the layout may still be changing at this
    // point.
    deferLayout(this, 100, [this] { fitColumns(); });
}

void Exp35009::fitColumns()
{
    // Both tables take their widths from the first: the row numbers a
    // twelfth, the other columns share the rest.
    const int height = tables[0]->height();
    // A width of 604 gives (604 - 4) / 12 = 50 for the number column.
    const int first = int((tables[0]->width() - 4) / 12.0);
    for (QTableWidget *table : tables) {
        // An eighth of the table's height, but at least 50: a height of 480 gives 60, one of 320
        // gives 50.
        table->horizontalHeader()->setFixedHeight(std::max(50, height / 8));
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
        table->setColumnWidth(0, first);
    }
}
